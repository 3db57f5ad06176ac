// The sequential settings window through the scripted doubles: from the menu item to the
// report, and its controls one by one.
#include "support/ScriptedPlatform.h"
#include "support/ScriptedRandom.h"
#include "workstation/analyses/AnalTestSupport.h"
#include "workstation/analyses/windows/AnalysisWindows.h"
#include "workstation/core/CodeSetFile.h"
#include "workstation/core/MainWindowLinks.h"
#include "workstation/core/windows/Talvor.h"
#include "workstation/sequential/SeqWindowDriver.h"
#include "workstation/sequential/SeqWiredWindows.h"
#include "workstation/sequential/windows/SequentialWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using namespace analtest;
using platform::Answer;
using seqtest::child;
using seqtest::click;
using seqtest::itemsOf;

// Fixture for the settings window over the wired windows and scripted platform. Each test starts
// from a six-code set and from two event files, named in one list file in a scratch folder, so
// runs read and write real files that the tests check byte for byte.
class SequenceWindow : public ::testing::Test, protected seqtest::WiredWindows {
protected:
    void SetUp() override {
        // The third value is the code's group. The levels box later lists 1 and 3 in order of
        // first appearance and leaves out P's group 0.
        useCodeTable(g, {{"A", "", 1}, {"B", "", 1}, {"C", "", 3}, {"D", "", 1}, {"P", "", 0}, {"Q", "", 3}});
        // one.eve has A, C, B, D at times 1 to 4 and ends at time 5. The per-unit scratch file of
        // the time-window test has five lines, one for each unit up to that end.
        writeEventFile(scratch.file("one.eve"), "first",
                       {{"A", 1}, {"C", 2}, {"B", 3}, {"D", 4}, {"-500", 5}});
        // two.eve has B, C, A, C and ends at time 6, one unit later than one.eve, so its per-unit
        // scratch file has six lines.
        writeEventFile(scratch.file("two.eve"), "second",
                       {{"B", 1}, {"C", 2}, {"A", 3}, {"C", 4}, {"-500", 6}});
        // The heading names the kind of list. A list headed with another kind is refused when the
        // window loads, as the "Toggle Files" test shows.
        writeListFile(scratch.file("study.lst"), "Event Files",
                      {scratch.file("one.eve"), scratch.file("two.eve")});
        // The launcher records this name with the report path, so the end-to-end tests can see
        // that the report went to the editor.
        g.Text_Editor = "editor";
    }

    // The state the runner leaves before it shows the window.
    void pickedForRun(const std::string& name, int inputMode, int outputKind) {
        // Only the state the window reads before it shows is set here, so a test can call
        // showForRun directly without passing through the menu and the analysis window.
        g.DataFileName = scratch.file(name);
        g.InputMode = static_cast<std::int16_t>(inputMode);
        g.OutputKind = static_cast<std::int16_t>(outputKind);
        g.OutputFileName = scratch.file("report.out");
        // Cancel leaves AbortRun at -1. Clearing it here keeps one run's cancel from stopping the
        // next run of the same test.
        g.AbortRun = 0;
    }
    void showWith(std::function<void(QDialog&)> handler) {
        // The scripted dialogs take the queued handlers in order, one for each modal window shown.
        // The handler must be queued before showForRun opens the window, or the window would find
        // nothing to drive it.
        sp.dialogs.modalHandlers.push_back(std::move(handler));
        sequential.sequence().showForRun();
    }

    // Each test has its own scratch folder, so report.out and the scratch files never carry over
    // from another test.
    ScratchFolder scratch;
};

// Lines of the report that name the file, the givens and the targets of each section.
std::vector<std::string> sectionHeads(const std::string& report) {
    // Example: a section whose heading has " File:one.eve", a givens line " A" and a targets line
    // " C" gives "one.eve: A -> C".
    std::vector<std::string> heads;
    std::size_t at = 0;
    // The search starts at the end of the previous heading, so each " File:" line yields one
    // entry, in report order.
    while ((at = report.find(" File:", at)) != std::string::npos) {
        const std::size_t fileEnd = report.find("\r\n", at);
        // The givens themselves are on the line after the " Givens: N =" heading. Adding 2 steps
        // past that heading's CR LF to the start of the next line.
        const std::size_t givens = report.find("\r\n", report.find(" Givens: N =", at)) + 2;
        const std::size_t targets = report.find("\r\n", report.find(" Targets: N =", at)) + 2;
        // Adding 6 skips " File:" itself, so only the file name stays before the colon.
        heads.push_back(report.substr(at + 6, fileEnd - at - 6) + ":" +
                        report.substr(givens, report.find("\r\n", givens) - givens) + " ->" +
                        report.substr(targets, report.find("\r\n", targets) - targets));
        // Moving on from the end of the heading line, not from the givens or targets, keeps a
        // section's own lines from being searched twice.
        at = fileEnd;
    }
    return heads;
}

TEST_F(SequenceWindow, FromTheMenuItemToTheReportInTheEditor) {
    // This is the file the analysis window's open dialog returns.
    sp.dialogs.files = {scratch.file("study.lst")};
    // The first modal window is the analysis window. It picks a list of files, and the sequence
    // window comes second.
    sp.dialogs.modalHandlers.push_back([](QDialog& anal) {
        child<QRadioButton>(anal, "Option4")->click(); // a list of files
        click(anal, "Doit_Btn");
    });
    sp.dialogs.modalHandlers.push_back([](QDialog& sequence) {
        EXPECT_EQ(sequence.windowTitle().toStdString(), "Sequential Analysis Settings");
        click(sequence, "Add1"); // A, then B: each press walks down the code list
        click(sequence, "Add1");
        // Row 2 is C. Selecting it by hand restarts the walk, so the two Add2 presses take C and
        // D.
        child<QListWidget>(sequence, "List1")->setCurrentRow(2);
        click(sequence, "Add2"); // C, then D
        click(sequence, "Add2");
        click(sequence, "GoForIt");
    });

    // The whole chain runs inside this call, because each modal window is answered by its queued
    // handler.
    window.findChild<QAction*>("SeqMenu")->trigger();

    // Any box would be an error message. Its text is streamed so that a failure shows what went
    // wrong.
    EXPECT_TRUE(sp.dialogs.boxes.empty()) << sp.dialogs.boxes.front().text;
    EXPECT_EQ(sp.dialogs.modalShown, (std::vector<std::string>{"Anal", "Sequence"}));
    // The report is named after the list file with ".txt" added.
    const std::string report = scratch.file("study.lst.txt");
    // Givens go outside and targets inside. Each pairing reports one.eve, then two.eve, then the
    // pooled list, so 2 givens × 2 targets × 3 sections gives 12 heads.
    EXPECT_EQ(sectionHeads(readBytes(report)),
              (std::vector<std::string>{"one.eve: A -> C", "two.eve: A -> C", "study.lst: A -> C",
                                        "one.eve: A -> D", "two.eve: A -> D", "study.lst: A -> D",
                                        "one.eve: B -> C", "two.eve: B -> C", "study.lst: B -> C",
                                        "one.eve: B -> D", "two.eve: B -> D", "study.lst: B -> D"}));
    // One report and one editor start for the whole list, not one for each file.
    ASSERT_EQ(sp.launcher.started.size(), 1u);
    EXPECT_EQ(sp.launcher.started[0], (std::vector<std::string>{"editor", report}));
    EXPECT_EQ(g.gUseFormFeeds, 1);
}

TEST_F(SequenceWindow, TimeWindowFromTheMenuItemToThePerLevelReportAndTheScratchFiles) {
    sp.dialogs.files = {scratch.file("study.lst")};
    sp.dialogs.modalHandlers.push_back([](QDialog& anal) {
        child<QRadioButton>(anal, "Option4")->click(); // a list of files
        click(anal, "Doit_Btn");
    });
    sp.dialogs.modalHandlers.push_back([](QDialog& sequence) {
        click(sequence, "Add1");                           // A
        click(sequence, "Add2");                           // B
        // Option2 also replaces the count box with 5, as the last run test checks.
        child<QRadioButton>(sequence, "Option2")->click(); // five time units
        child<QCheckBox>(sequence, "Check2")->click();     // backward
        // Check5 is what shows the levels box, so it must be clicked before Combo1 is set.
        child<QCheckBox>(sequence, "Check5")->click();     // within the levels of group 3
        child<QComboBox>(sequence, "Combo1")->setCurrentText("3");
        // A checked Check7_5 removes the scratch files after the run. Unchecking it here lets the
        // test read one.SBS and the two .YNF files.
        child<QCheckBox>(sequence, "Check7_5")->setChecked(false); // scrap files kept
        click(sequence, "GoForIt");
    });

    window.findChild<QAction*>("SeqMenu")->trigger();

    EXPECT_TRUE(sp.dialogs.boxes.empty()) << sp.dialogs.boxes.front().text;
    // one.eve backward: unit 1 is its last time unit; the given's window holds its first two.
    EXPECT_EQ(readBytes(scratch.file("one.SBS")).substr(0, 20), " 5 ,\"None\",\"D\",\"C\"\r\n");
    // One line per time unit: five for one.eve, which ends at 5, and six for two.eve, which ends
    // at 6. Each line holds two Y/N marks and a code or "None".
    EXPECT_EQ(readBytes(scratch.file("one.YNF")), "N,N,C\r\nN,N,C\r\nN,Y,C\r\nY,N,C\r\nY,N,None\r\n");
    EXPECT_EQ(readBytes(scratch.file("two.YNF")),
              "Y,N,C\r\nY,N,C\r\nY,N,C\r\nY,N,C\r\nY,Y,C\r\nN,N,None\r\n");
    const std::string report = scratch.file("study.lst.txt");
    const std::string text = readBytes(report);
    // The pooled section for level C of group 3, the group chosen in Combo1. Every later search
    // starts here, so the sections for the single files are not matched.
    const std::size_t pooled = text.find(" File:study.lst   Code:C\r\n");
    ASSERT_NE(pooled, std::string::npos);
    EXPECT_NE(text.find(" based on a time window\r\n The number of time units backward was: 5 ", pooled),
              std::string::npos);
    // Comparing with the first " (Y,Y) " row proves that the first row found after the pooled
    // heading carries the count. The pooled counts are the two .YNF files added up: (Y,Y) 0+1,
    // (Y,N) 2+4, (N,N) 2+1, whatever the third column holds.
    EXPECT_EQ(text.find(" (Y,Y)       1 (", pooled), text.find(" (Y,Y) ", pooled));
    EXPECT_EQ(text.find(" (Y,N)       6 (", pooled), text.find(" (Y,N) ", pooled));
    EXPECT_EQ(text.find(" (N,N)       3 (", pooled), text.find(" (N,N) ", pooled));
    ASSERT_EQ(sp.launcher.started.size(), 1u);
    EXPECT_EQ(sp.launcher.started[0], (std::vector<std::string>{"editor", report}));
}

TEST_F(SequenceWindow, LoadsWithTheCodeSetAndItsLevels) {
    pickedForRun("one.eve", 1, 2);
    showWith([](QDialog& s) {
        EXPECT_EQ(itemsOf(s, "List1"), (std::vector<std::string>{"A", "B", "C", "D", "P", "Q"}));
        EXPECT_EQ(child<QListWidget>(s, "List1")->currentRow(), 0);
        auto* levels = child<QComboBox>(s, "Combo1");
        // Six codes, but only two levels: group 1 appears first with A, group 3 with C, and P's
        // group 0 is left out.
        ASSERT_EQ(levels->count(), 2); // first appearance, no group 0
        EXPECT_EQ(levels->itemText(0).toStdString(), "1");
        EXPECT_EQ(levels->itemText(1).toStdString(), "3");
        // The levels box stays hidden until Check5 is clicked, as the last step of this handler
        // shows.
        EXPECT_TRUE(levels->isHidden());
        EXPECT_TRUE(child<QRadioButton>(s, "Option1")->isChecked());
        EXPECT_EQ(child<QLineEdit>(s, "Text1")->text().toStdString(), "1");
        EXPECT_EQ(child<QLabel>(s, "Label3")->text().toStdString(), "Event(s)");
        EXPECT_TRUE(child<QGroupBox>(s, "Frame2")->isHidden());
        EXPECT_TRUE(child<QRadioButton>(s, "Option5_0")->isChecked());
        // These are the default states of Check7_0 to Check7_5, in index order.
        const std::vector<bool> rules{true, false, false, true, false, true};
        for (std::size_t k = 0; k < rules.size(); ++k) {
            EXPECT_EQ(child<QCheckBox>(s, ("Check7_" + std::to_string(k)).c_str())->isChecked(), rules[k]);
        }
        for (const char* hidden : {"Check1", "Check4", "Option3", "Option4"}) {
            EXPECT_TRUE(child<QWidget>(s, hidden)->isHidden()) << hidden;
        }
        child<QCheckBox>(s, "Check5")->click();
        EXPECT_FALSE(levels->isHidden());
    });
    // Loading and looking set no unsaved change. Adding a code is what sets the flag to -1, as the
    // next test shows.
    EXPECT_EQ(g.UnsavedChanges, 0);
}

TEST_F(SequenceWindow, AddRemoveAndSwapKeepTheListsAsTheyShould) {
    pickedForRun("one.eve", 1, 2);
    showWith([this](QDialog& s) {
        // Each Add1 press adds the selected code and moves the selection down one, so three
        // presses give A, B, C and leave row 3 (D) selected.
        for (int k = 0; k < 3; ++k) {
            click(s, "Add1");
        }
        EXPECT_EQ(itemsOf(s, "List2"), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(child<QListWidget>(s, "List1")->currentRow(), 3);
        EXPECT_EQ(g.UnsavedChanges, -1);

        child<QListWidget>(s, "List1")->setCurrentRow(1);
        // A code already in the list beeps. The list stays as it was and the selection does not
        // move.
        click(s, "Add1"); // B is there already
        EXPECT_EQ(sp.dialogs.beeps, 1);
        EXPECT_EQ(itemsOf(s, "List2").size(), 3u);
        EXPECT_EQ(child<QListWidget>(s, "List1")->currentRow(), 1);

        auto* givens = child<QListWidget>(s, "List2");
        givens->setCurrentRow(2);
        click(s, "Del1"); // the last: the new last is selected
        EXPECT_EQ(itemsOf(s, "List2"), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(givens->currentRow(), 1);

        // Row 3 is D. The three presses add D, P, Q, because each press moves on one row and skips
        // nothing.
        child<QListWidget>(s, "List1")->setCurrentRow(3);
        click(s, "Add2");
        click(s, "Add2");
        click(s, "Add2");
        // The swap exchanges the whole contents of the two lists.
        click(s, "SwapBtn");
        EXPECT_EQ(itemsOf(s, "List2"), (std::vector<std::string>{"D", "P", "Q"}));
        EXPECT_EQ(itemsOf(s, "List3"), (std::vector<std::string>{"A", "B"}));

        auto* targets = child<QListWidget>(s, "List3");
        child<QListWidget>(s, "List1")->setCurrentRow(2);
        // The double-click goes to the viewport of the targets list, where the list widget
        // receives mouse events. It adds the code selected in List1, not a row of the targets
        // list.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(targets->viewport(), &doubleClick); // adds C, the code chosen
        EXPECT_EQ(itemsOf(s, "List3"), (std::vector<std::string>{"A", "B", "C"}));
        targets->setCurrentRow(2);
        click(s, "Del2");
        // With no row selected, Del2 must remove nothing.
        targets->setCurrentRow(-1);
        click(s, "Del2"); // nothing selected: nothing removed
        EXPECT_EQ(targets->count(), 2);
        targets->setCurrentRow(0);
        click(s, "Del2");
        targets->setCurrentRow(0);
        click(s, "Del2"); // the only one: nothing left selected
        EXPECT_EQ(targets->count(), 0);
        EXPECT_EQ(targets->currentRow(), -1);
    });
}

TEST_F(SequenceWindow, PairingsRunGivensOutsideTargetsInsideOrAsGroups) {
    struct Grouping {
        bool givensAsGroup;
        bool targetsAsGroup;
        std::vector<std::string> headers;
    };
    // Unchecked grouping pairs each given with each target (3 × 2 = 6 sections). Givens as a group
    // give one section per target. Both as groups give a single section with N = 2 targets.
    const std::vector<Grouping> groupings{
        {false,
         false,
         {"|A| Targets: N = 1 |C|", "|A| Targets: N = 1 |D|", "|B| Targets: N = 1 |C|",
          "|B| Targets: N = 1 |D|", "|P| Targets: N = 1 |C|", "|P| Targets: N = 1 |D|"}},
        {true, false, {"|A|B|P| Targets: N = 1 |C|", "|A|B|P| Targets: N = 1 |D|"}},
        {true, true, {"|A|B|P| Targets: N = 2 |C|D|"}},
    };
    // The first show only builds the lists (givens A, B, P from rows 0, 1, 4; targets C, D from
    // row 2 on) and cancels. Every later show finds them kept.
    pickedForRun("one.eve", 1, 2);
    showWith([](QDialog& s) {
        click(s, "Add1");
        click(s, "Add1");
        child<QListWidget>(s, "List1")->setCurrentRow(4);
        click(s, "Add1");
        child<QListWidget>(s, "List1")->setCurrentRow(2);
        click(s, "Add2");
        click(s, "Add2");
        click(s, "Cancel");
    });
    for (const Grouping& grouping : groupings) {
        // Removing the report means that each grouping reads only the headers its own run wrote.
        std::filesystem::remove(scratch.file("report.out"));
        pickedForRun("one.eve", 1, 2);
        showWith([&grouping](QDialog& s) {
            child<QCheckBox>(s, "Check3")->setChecked(grouping.givensAsGroup);
            child<QCheckBox>(s, "Check6")->setChecked(grouping.targetsAsGroup);
            click(s, "GoForIt");
        });
        std::vector<std::string> headers;
        const std::string report = readBytes(scratch.file("report.out"));
        // Each header runs from the '|' after "N =" up to the next comma. Searching again from the
        // end of that line keeps one header per section.
        for (std::size_t at = 0; (at = report.find("N =", at)) != std::string::npos;) {
            const std::size_t from = report.find('|', at);
            headers.push_back(report.substr(from, report.find(",", from) - from));
            at = report.find("\r\n", at);
        }
        EXPECT_EQ(headers, grouping.headers);
        // With givens run one by one, the run data keeps only the last given, P, with a count of
        // 1.
        if (!grouping.givensAsGroup) { // the last pairing's given stays in element 1
            EXPECT_EQ(sequential.sequence().run().gGivenCount, 1);
            EXPECT_EQ(sequential.sequence().run().gGivens[1], "P");
        }
    }
}

TEST_F(SequenceWindow, TheCountBoxRoundsHalvesToEvenAndReadsLettersAsZero) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text that is not a number
    // gives 0.
    for (const auto& [typed, lag] :
         std::vector<std::pair<std::string, int>>{{"2.5", 2}, {"3.5", 4}, {"abc", 0}}) {
        pickedForRun("one.eve", 1, 2);
        showWith([&typed](QDialog& s) {
            child<QLineEdit>(s, "Text1")->setText(QString::fromStdString(typed));
            click(s, "GoForIt");
        });
        // The count is read from the run data after the press, not from the box.
        EXPECT_EQ(sequential.sequence().run().gLagCount, lag) << typed;
    }
}

TEST_F(SequenceWindow, AListOfAnotherKindIsRefusedAtLoad) {
    writeListFile(scratch.file("toggle.lst"), "Toggle Files", {scratch.file("one.eve")});
    // Input mode 4 with a list headed "Toggle Files": a list whose kind does not match.
    pickedForRun("toggle.lst", 4, 1);
    // No handler is queued, because the window must not show at all.
    sequential.sequence().showForRun();
    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "Not a valid list: " + scratch.file("toggle.lst"));
    EXPECT_EQ(sp.dialogs.boxes[0].title, "Error!");
    EXPECT_TRUE(sp.dialogs.modalShown.empty());
    EXPECT_FALSE(sequential.sequence().loaded());
    // The refusal comes before any output is opened, so no report file is created.
    EXPECT_FALSE(std::filesystem::exists(g.OutputFileName));
}

TEST_F(SequenceWindow, AWithinLevelRunWritesItsPerLevelTextReport) {
    // Output kind 1 with the within-levels check gives the multi-group heading in the text report.
    pickedForRun("one.eve", 1, 1);
    showWith([](QDialog& s) {
        click(s, "Add1");
        click(s, "Add2");
        child<QCheckBox>(s, "Check5")->click();
        click(s, "GoForIt");
    });
    EXPECT_TRUE(sp.dialogs.boxes.empty());
    EXPECT_NE(readBytes(g.OutputFileName).find(" *** Multi-Group Sequential Analysis Results *** Date: "),
              std::string::npos);
}

// The codes of a Latin-1 code set, picked in the window, are the bytes the data holds.
TEST_F(SequenceWindow, Latin1CodesPickedInTheListsAreFoundInTheData) {
    // A code with a byte outside ASCII. The run must match the code chosen in the list with the
    // same byte in the data.
    useCodeTable(g, {{"caf\xe9", "", 1}, {"B", "", 1}});
    writeEventFile(scratch.file("latin.eve"), "latin",
                   {{"caf\xe9", 1}, {"B", 2}, {"caf\xe9", 3}, {"B", 4}, {"-500", 5}});
    pickedForRun("latin.eve", 1, 1);
    showWith([](QDialog& s) {
        click(s, "Add1");
        click(s, "Add2");
        click(s, "GoForIt");
    });
    EXPECT_TRUE(sp.dialogs.boxes.empty()) << sp.dialogs.boxes.front().text;
    const std::string report = readBytes(g.OutputFileName);
    // One given and one target give a single section head, with the code spelled exactly as in the
    // data.
    EXPECT_EQ(sectionHeads(report), std::vector<std::string>{"latin.eve: caf\xe9 -> B"});
}

// The killed run comes second, over the scratch files the first one left: they go too.
TEST_F(SequenceWindow, TimeWindowRunsAndLeavesItsScratchFilesUnlessKilled) {
    // The run without killing comes first, so the killed run starts with scratch files already on
    // disk, and the test sees that those go too.
    for (const bool kill : {false, true}) {
        pickedForRun("one.eve", 1, 1);
        std::filesystem::remove(g.OutputFileName);
        showWith([kill](QDialog& s) {
            if (!kill) { // the window keeps its choice for the second run
                // Whatever was typed, choosing the time window puts 5 in the count box and
                // relabels its unit.
                child<QLineEdit>(s, "Text1")->setText("3");
                child<QRadioButton>(s, "Option2")->click();
                EXPECT_EQ(child<QLineEdit>(s, "Text1")->text().toStdString(), "5");
                EXPECT_EQ(child<QLabel>(s, "Label3")->text().toStdString(), "Time Unit(s)");
                EXPECT_FALSE(child<QGroupBox>(s, "Frame2")->isHidden());
            }
            // Checked means the run removes its scratch files, so their existence is checked
            // against !kill.
            child<QCheckBox>(s, "Check7_5")->setChecked(kill);
            click(s, "Add1");
            click(s, "Add2");
            click(s, "GoForIt");
        });
        EXPECT_TRUE(sp.dialogs.boxes.empty());
        EXPECT_NE(readBytes(g.OutputFileName).find(" from the Given(s), based on a time window"),
                  std::string::npos);
        // The scratch files are named after the event file, with .SBS and .YNF replacing its
        // extension.
        EXPECT_EQ(std::filesystem::exists(scratch.file("one.SBS")), !kill);
        EXPECT_EQ(std::filesystem::exists(scratch.file("one.YNF")), !kill);
    }
}

TEST_F(SequenceWindow, ExplainShowsTheCheckboxExplanations) {
    pickedForRun("one.eve", 1, 2);
    // Command1 is the explain button. It only shows a box and starts no run.
    showWith([](QDialog& s) { click(s, "Command1"); });
    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].title, "Checkbox Explainations");
    EXPECT_EQ(sp.dialogs.boxes[0].icon, platform::Icon::Information);
    // Only the first 49 characters of the explanation are compared.
    EXPECT_EQ(sp.dialogs.boxes[0].text.substr(0, 49), "Picking Backwards Search makes the analysis look ");
}

TEST_F(SequenceWindow, CancelStopsTheAnalysisAndALaterOneFindsTheListsUntilSettingsAreWritten) {
    pickedForRun("one.eve", 1, 2);
    showWith([](QDialog& s) {
        click(s, "Add1");
        click(s, "Cancel");
    });
    // Cancel marks the run as aborted with -1, so the analysis stops.
    EXPECT_EQ(g.AbortRun, -1);
    pickedForRun("one.eve", 1, 2);
    // After a cancel the window stays loaded, and a later show finds the givens as they were left.
    showWith([](QDialog& s) { EXPECT_EQ(itemsOf(s, "List2"), (std::vector<std::string>{"A"})); });
    // Writing the settings unloads the window through the main window's links. The next show loads
    // it again with empty lists.
    links.settingsCalls.unloadSequence();
    EXPECT_FALSE(sequential.sequence().loaded());
    showWith([](QDialog& s) { EXPECT_TRUE(itemsOf(s, "List2").empty()); });
}

TEST_F(SequenceWindow, AListOfListsRepeatsThePressOnlyWithinItsOwnRun) {
    writeListFile(scratch.file("lists.lst"), "List Files",
                  {scratch.file("study.lst"), scratch.file("study.lst")});
    // Option4 picks a list of files and Option6 the spreadsheet output, which writes the report as
    // lists.lst.csv.
    const auto listToSpreadsheet = [](QDialog& anal) {
        child<QRadioButton>(anal, "Option4")->click();
        child<QRadioButton>(anal, "Option6")->click();
        click(anal, "Doit_Btn");
    };
    sp.dialogs.files = {scratch.file("lists.lst")};
    // Only one handler is queued for the sequence window: a second showing would find none to
    // drive it.
    sp.dialogs.modalHandlers = {listToSpreadsheet, [](QDialog& s) {
                                    click(s, "Add1");
                                    click(s, "Add2");
                                    click(s, "GoForIt");
                                }};
    window.findChild<QAction*>("SeqMenu")->trigger();

    // One press covers both lists: the window shows once, the second list runs by itself.
    EXPECT_EQ(std::count(sp.dialogs.modalShown.begin(), sp.dialogs.modalShown.end(), "Sequence"), 1);
    const std::string report = readBytes(scratch.file("lists.lst.csv"));
    // Two inner lists of two files each, plus a pooled line for each list, make six lines.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 6); // two lists of two files, each pooled

    // A new analysis starts with the flags cleared: the window waits for a press again.
    sp.dialogs.modalShown.clear();
    sp.dialogs.files = {scratch.file("lists.lst")};
    // The second analysis cancels, and the window must show for it once more.
    sp.dialogs.modalHandlers = {listToSpreadsheet, [](QDialog& s) { click(s, "Cancel"); }};
    window.findChild<QAction*>("SeqMenu")->trigger();
    EXPECT_EQ(std::count(sp.dialogs.modalShown.begin(), sp.dialogs.modalShown.end(), "Sequence"), 1);
}

} // namespace
