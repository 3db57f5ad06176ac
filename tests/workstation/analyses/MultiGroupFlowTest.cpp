// The multi-group analysis and the data-file checker as a person runs them: the menu item,
// the pick in the analysis dialog, the group tree (ticks, Go or Quit), a graph per file,
// the report and the editor started on it.
#include "workstation/analyses/MenuFlow.h"
#include "workstation/analyses/windows/GraphDisplay.h"
#include "workstation/core/Settings.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <tuple>

namespace {

namespace fs = std::filesystem;

// ASSERT_NE inside a void helper returns only from the helper, not from the test, so a missing
// button is reported and the caller carries on.
void press(QDialog& dialog, const char* name) {
    QPushButton* button = dialog.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Ticks the group node whose text begins with `text`.
void tickGroup(QDialog& multilev, const QString& text) {
    QTreeWidget* tree = multilev.findChild<QTreeWidget*>("TreeView1");
    ASSERT_NE(tree, nullptr);
    // Exactly one match is required, so a prefix that also begins a second node fails here instead
    // of ticking the wrong group.
    const auto found = tree->findItems(text, Qt::MatchStartsWith);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // The tick goes on column 0, the column the later checks read back with checkState(0).
    found[0]->setCheckState(0, Qt::Checked);
}

class MultiGroupFlow : public analtest::MenuFlow {
protected:
    void SetUp() override {
        // Every test starts from the "list-text-pooled-graph" case of the multigroup family and
        // its code.cod; study.lst then lists a.eve and b.eve under the "Event Files" type.
        openFixture("multigroup", "list-text-pooled-graph", "code.cod");
        analtest::writeListFile(scratch.file("study.lst"), "Event Files",
                                {scratch.file("a.eve"), scratch.file("b.eve")});
    }

    // Option4 is clicked before Doit_Btn, which closes the analysis dialog; the handlers that call
    // this expect the list queued in sp.dialogs.files to be asked for next.
    void pickList(QDialog& anal) {
        anal.findChild<QAbstractButton*>("Option4")->click();
        press(anal, "Doit_Btn");
    }
};

// Escape, which neither window binds, closes neither: the ticks stay for Go.
TEST_F(MultiGroupFlow, TreeGoGraphsReportAndEditor) {
    // One open-file answer is queued per run, so each later run in a test queues its own.
    sp.dialogs.files = {scratch.file("study.lst")};
    std::vector<std::string> graphs;
    std::vector<std::size_t> codesDrawn;
    // Shared by both graph windows: it records the title, checks Escape leaves the window open,
    // counts the records drawn before Close and checks Close emptied them.
    const auto closeGraph = [&](QDialog& graph) {
        graphs.push_back(graph.windowTitle().toStdString());
        // Shown first so the key press goes to a visible window.
        graph.show();
        QTest::keyClick(&graph, Qt::Key_Escape);
        EXPECT_TRUE(graph.isVisible());
        // The cast holds only because the handler is handed the GraphDisplay window itself.
        auto& display = static_cast<ws::GraphDisplay&>(graph);
        codesDrawn.push_back(display.input().records.size());
        press(graph, "CloseBtn");
        EXPECT_TRUE(display.input().records.empty()); // Close forgets the chart it drew
    };
    // Handlers are used in the order the dialogs open: the analysis dialog, the group tree, then
    // one per graph, as the modalShown check after the run confirms.
    sp.dialogs.modalHandlers = {[&](QDialog& anal) { pickList(anal); },
                                [&](QDialog& multilev) {
                                    EXPECT_EQ(multilev.windowTitle(), "Multi-Group Frequency and Duration");
                                    EXPECT_TRUE(multilev.findChild<QCheckBox*>("Check1")->isHidden());
                                    tickGroup(multilev, "Group 1 Talk");
                                    tickGroup(multilev, "Group 2 Look");
                                    multilev.findChild<QCheckBox*>("Check5")->setChecked(true);
                                    // Shown so the Escape sent to the tree reaches a visible
                                    // window.
                                    multilev.show();
                                    QTest::keyClick(multilev.findChild<QTreeWidget*>("TreeView1"),
                                                    Qt::Key_Escape);
                                    EXPECT_TRUE(multilev.isVisible());
                                    press(multilev, "GoForIt");
                                },
                                closeGraph, closeGraph};

    chooseMenuItem("MultiLevel");

    EXPECT_EQ(sp.dialogs.modalShown,
              (std::vector<std::string>{"Anal", "Multilev", "GraphDisplay", "GraphDisplay"}));
    EXPECT_EQ(graphs, (std::vector<std::string>{"Current graph for a.SBS", "Current graph for b.SBS"}));
    // Each file's graph holds its own record count, one entry per graph in file order.
    EXPECT_EQ(codesDrawn, (std::vector<std::size_t>{9, 6}));
    // A run that goes through leaves no message box at all.
    EXPECT_TRUE(sp.dialogs.boxes.empty());
    const std::string report = scratch.file("study.lst.txt");
    EXPECT_EQ(analtest::readBytes(report), analtest::readBytes(scratch.file("expected.txt")));
    // The completed run leaves no a.SBS behind; the cancelled run in a later test does.
    EXPECT_FALSE(fs::exists(scratch.file("a.SBS")));
    ASSERT_EQ(sp.launcher.started.size(), 1u);
    // The editor is launched once, on the report named after the list with .txt added.
    EXPECT_EQ(sp.launcher.started[0], (std::vector<std::string>{"editor", report}));

    // The tree stays as it was left: the next run shows both groups ticked.
    bool ticked = false;
    // The first run used up its queued file, so the second run needs another.
    sp.dialogs.files = {scratch.file("study.lst")};
    sp.dialogs.modalHandlers = {
        [&](QDialog& anal) { pickList(anal); },
        [&](QDialog& multilev) {
            auto* tree = multilev.findChild<QTreeWidget*>("TreeView1");
            ticked = tree->findItems("Group 1 Talk", Qt::MatchStartsWith)[0]->checkState(0) == Qt::Checked;
            // Cancel here keeps the second run from writing or starting anything.
            press(multilev, "Cancel");
        }};
    chooseMenuItem("MultiLevel");
    EXPECT_TRUE(ticked);
}

TEST_F(MultiGroupFlow, QuitWritesAndStartsNothing) {
    sp.dialogs.files = {scratch.file("study.lst")};
    sp.dialogs.modalHandlers = {[&](QDialog& anal) { pickList(anal); },
                                [&](QDialog& multilev) {
                                    tickGroup(multilev, "Group 1 Talk");
                                    press(multilev, "Cancel");
                                }};
    chooseMenuItem("MultiLevel");
    // Quit shows through AbortRun being nonzero.
    EXPECT_NE(g.AbortRun, 0);
    EXPECT_FALSE(fs::exists(scratch.file("study.lst.txt")));
    EXPECT_TRUE(sp.launcher.started.empty());

    // Quit unloaded the tree: the next showing has nothing ticked.
    bool anyTicked = true;
    sp.dialogs.files = {scratch.file("study.lst")};
    sp.dialogs.modalHandlers = {[&](QDialog& anal) { pickList(anal); },
                                [&](QDialog& multilev) {
                                    auto* tree = multilev.findChild<QTreeWidget*>("TreeView1");
                                    // Only the second top-level node is read.
                                    anyTicked = tree->topLevelItem(1)->checkState(0) == Qt::Checked;
                                    press(multilev, "Cancel");
                                }};
    chooseMenuItem("MultiLevel");
    EXPECT_FALSE(anyTicked);
}

// The close box neither stops the run nor keeps the choices: the run reads a tree built
// afresh, in which no group is ticked.
TEST_F(MultiGroupFlow, CloseBoxRunsOnWithAFreshTreeThatChoosesNothing) {
    sp.dialogs.files = {scratch.file("study.lst")};
    sp.dialogs.modalHandlers = {[&](QDialog& anal) { pickList(anal); },
                                [&](QDialog& multilev) {
                                    tickGroup(multilev, "Group 1 Talk");
                                    multilev.show();
                                    // The window's close box, not its Cancel button: the run goes
                                    // on and refuses the tree built afresh.
                                    multilev.close();
                                }};
    chooseMenuItem("MultiLevel");
    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "Multilevel requires picking at least 1 Group");
    EXPECT_FALSE(fs::exists(scratch.file("study.lst.txt")));
    EXPECT_TRUE(sp.launcher.started.empty());
}

// A save of the settings through the main window's calls unloads the tree the last run left.
TEST_F(MultiGroupFlow, SavingTheSettingsUnloadsTheTree) {
    const auto tickAndGo = [&](QDialog& multilev) {
        tickGroup(multilev, "Group 1 Talk");
        press(multilev, "GoForIt");
    };
    // Starts true so the check fails unless the handler actually reads the tree.
    bool ticked = true;
    const auto look = [&](QDialog& multilev) {
        auto* tree = multilev.findChild<QTreeWidget*>("TreeView1");
        ticked = tree->findItems("Group 1 Talk", Qt::MatchStartsWith)[0]->checkState(0) == Qt::Checked;
        press(multilev, "Cancel");
    };
    // One file for each of the two runs.
    sp.dialogs.files = {scratch.file("study.lst"), scratch.file("study.lst")};
    sp.dialogs.modalHandlers = {[&](QDialog& anal) { pickList(anal); }, tickAndGo};
    chooseMenuItem("MultiLevel");
    ASSERT_TRUE(fs::exists(scratch.file("study.lst.txt")));

    // The save goes through the main window and the calls it links to, as the menu would run it.
    ws::SaveSettings(g, sp.platform, &window, links.settingsCalls);
    sp.dialogs.modalHandlers = {[&](QDialog& anal) { pickList(anal); }, look};
    chooseMenuItem("MultiLevel");
    EXPECT_FALSE(ticked);
}

TEST_F(MultiGroupFlow, CancelWhileTheSecondFileIsWalkedKeepsTheFirstSection) {
    sp.dialogs.files = {scratch.file("study.lst")};
    sp.dialogs.modalHandlers = {[&](QDialog& anal) { pickList(anal); },
                                [&](QDialog& multilev) {
                                    tickGroup(multilev, "Group 1 Talk");
                                    multilev.findChild<QCheckBox*>("Check3")->setChecked(true);
                                    press(multilev, "GoForIt");
                                }};
    // Cancel is pressed on the dialog while b.eve's units are walked.
    sp.dialogs.onYield = [&] {
        sp.clock.seconds += 1;
        if (g.DataFileName == scratch.file("b.eve")) {
            g.AbortRun = -1;
        }
    };
    chooseMenuItem("MultiLevel");
    const std::string report = analtest::readBytes(scratch.file("study.lst.txt"));
    // The report keeps a.eve's finished section but has nothing of b.eve and no Pooled section.
    EXPECT_NE(report.find("Event File Name: a.eve"), std::string::npos);
    EXPECT_EQ(report.find("b.eve"), std::string::npos);
    EXPECT_EQ(report.find("Pooled"), std::string::npos);
    // The cancelled run leaves a.SBS on disk and starts no editor.
    EXPECT_TRUE(fs::exists(scratch.file("a.SBS")));
    EXPECT_TRUE(sp.launcher.started.empty());
}

TEST_F(MultiGroupFlow, GraphWithoutItsFileSaysSoAndTheRunGoesOn) {
    ws::GraphDisplay graph(sp.platform);
    // A graph file that does not exist makes the load return false and show an Error! box, rather
    // than ending the run.
    EXPECT_FALSE(graph.GraphDisplay_Form_Load(ws::MultilevModel{}, {scratch.file("gone.SBS"), 1, 1}));
    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].title, "Error!");
}

// Print draws the chart once more on one page in the page scale; a printer that fails says
// so and the window stays; a cancelled set-up prints and says nothing.
TEST_F(MultiGroupFlow, GraphPrintsOnePageInThePageScale) {
    using Kind = platform::PrintOutcome::Kind;
    const ws::GraphFile file{scratch.file("a.SBS"), 1, 3};
    // The graph file is written with CRLF line ends.
    analtest::writeBytes(file.path, " 0 ,\"Ta\"\r\n 1 ,\"None\"\r\n 2 ,\"Ta\"\r\n");
    ws::MultilevModel tree;
    tree.nodes = {{"L_1", "Group 1 Talk", true, -1}, {"C_Ta", "Ta Talking", true, 0}};

    testsupport::RecordingCanvas picture;
    // The reference picture is drawn once in the picture scale, so the printed page can be
    // compared with it line for line.
    ws::setPictureScale(picture);
    ws::DrawGraph(picture, {"a.SBS", {"Ta"}, 3, ws::ReadSecBySecFile(file.path, 1)});

    // One pass per printer outcome; the trace labels a failure with the outcome's number.
    for (const Kind kind : {Kind::Printed, Kind::Failed, Kind::Cancelled}) {
        SCOPED_TRACE(static_cast<int>(kind));
        testsupport::ScriptedPlatform printing;
        // Only the Failed outcome carries a message, which the error box is expected to append.
        printing.printer.outcome = {kind,
                                    kind == Kind::Failed ? "The printer did not accept the document." : ""};
        ws::GraphDisplay graph(printing.platform);
        ASSERT_TRUE(graph.GraphDisplay_Form_Load(tree, file));
        graph.GraphDisplay_PrintBtn_Click();
        // The printer is run once whatever the outcome, a cancelled set-up included.
        EXPECT_EQ(printing.printer.runs, 1);
        if (kind == Kind::Printed) {
            ASSERT_EQ(printing.printer.documents,
                      (std::vector<std::vector<std::string>>{{testsupport::RecordingPrinter::kDrawnPage}}));
            EXPECT_EQ(printing.printer.names, (std::vector<testsupport::DocumentName>{{"a.SBS"}}));
            const testsupport::RecordingCanvas& page = printing.printer.pages.at(0);
            // Tying the four bounds compares them in one assertion and prints all four on a
            // mismatch.
            EXPECT_EQ(std::tie(page.left, page.top, page.right, page.bottom),
                      std::make_tuple(-150.0, 1100.0, 1100.0, -1200.0));
            EXPECT_EQ(page.lines, picture.lines); // two axes, a tick, two strokes
            EXPECT_EQ(page.lines.size(), 5u);
            ASSERT_FALSE(page.texts.empty());
            EXPECT_EQ(page.texts[0].text, "a.SBS");
        } else {
            // A failed or cancelled print hands over no document.
            EXPECT_TRUE(printing.printer.documents.empty());
        }
        if (kind == Kind::Failed) {
            ASSERT_EQ(printing.dialogs.boxes.size(), 1u);
            EXPECT_EQ(printing.dialogs.boxes[0].title, "Error!");
            EXPECT_EQ(printing.dialogs.boxes[0].text,
                      "Could not print the graph of a.SBS\rThe printer did not accept the document.");
        } else {
            EXPECT_TRUE(printing.dialogs.boxes.empty());
        }
    }
}

TEST_F(MultiGroupFlow, PrintSetupShowsThePrinterDialog) {
    const ws::GraphFile file{scratch.file("a.SBS"), 1, 1};
    analtest::writeBytes(file.path, " 0 ,\"Ta\"\r\n");
    ws::GraphDisplay graph(sp.platform);
    ASSERT_TRUE(graph.GraphDisplay_Form_Load(ws::MultilevModel{}, file));
    // Command2 must bring up the printer set-up dialog and neither print nor show a box.
    graph.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(sp.dialogs.printerSetups, 1);
    EXPECT_TRUE(sp.printer.documents.empty());
    EXPECT_TRUE(sp.dialogs.boxes.empty());
}

TEST_F(MultiGroupFlow, CheckerOnAList) {
    // Lo at 3 follows Ta at 5, so time runs backwards at the second entry, which the expected
    // report names as Line: 2 Code:Lo.
    analtest::writeEventFile(scratch.file("bad.eve"), "Bad", {{"Ta", 5}, {"Lo", 3}, {"-500", 8}});
    analtest::writeListFile(scratch.file("check.lst"), "Event Files",
                            {scratch.file("a.eve"), scratch.file("bad.eve")});
    sp.dialogs.files = {scratch.file("check.lst")};
    sp.dialogs.modalHandlers = {[&](QDialog& anal) { pickList(anal); }};
    chooseMenuItem("DataCheck");
    const std::string report = analtest::readBytes(scratch.file("check.lst.txt"));
    // The clean file is named by its full path and the faulty one by its full path in the closing
    // line but by bare name in the line that names the fault; every line ends in CRLF.
    EXPECT_EQ(report,
              "No error in file:" + scratch.file("a.eve") +
                  "\r\nError: Times out of sequence!\r\n File:bad.eve Line: 2 Code:Lo\r\n\r\nError in file:" +
                  scratch.file("bad.eve") + "\r\n");
    // The checker's report is opened in the editor once.
    ASSERT_EQ(sp.launcher.started.size(), 1u);
}

} // namespace
