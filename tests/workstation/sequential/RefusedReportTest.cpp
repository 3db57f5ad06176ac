// Every analysis and tool that writes a report, run from its menu item as a person runs it,
// with the report where no file can be made: the box keeps its own text and goes on with the
// report's path and the system's reason.
#include "support/ScratchFolder.h"
#include "support/TestFiles.h"
#include "workstation/core/CodeSetFile.h"
#include "workstation/sequential/SeqWindowDriver.h"
#include "workstation/sequential/SeqWiredWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using seqtest::child;
using seqtest::click;

class RefusedReport : public ::testing::Test, protected seqtest::WiredWindows {
protected:
    void SetUp() override {
        const fs::path study = fs::path(SUITE_FIXTURES_DIR) / "multigroup" / "list-text-pooled-graph";
        for (const char* name : {"a.eve", "b.eve", "code.cod"}) {
            fs::copy_file(study / name, scratch.path() / name);
        }
        testsupport::writeListFile(scratch.file("study.lst"), "Event Files",
                                   {scratch.file("a.eve"), scratch.file("b.eve")});
        g.Code_File = scratch.file("code.cod");
        ASSERT_NE(ws::OpenCodeFile(g, sp.platform), 0);
        g.Text_Editor = "editor";
        // A folder that is a plain file takes no file, whoever runs the test (root included).
        testsupport::writeBytes(scratch.file("reports"), "not a folder");
    }

    // The analysis dialog: the report named (its save dialog answered with `report`), then
    // the data file or list picked.
    void pickInAnal(bool list) {
        sp.dialogs.modalHandlers.push_back([list](QDialog& anal) {
            click(anal, list ? "Option4" : "Option1");
            click(anal, "Option7");
            click(anal, "Doit_Btn");
        });
    }

    testsupport::ScratchFolder scratch;
    const std::string report = scratch.file("reports") + "/report.txt";
};

TEST_F(RefusedReport, EachBoxNamesTheReportAndTheSystemsReason) {
    struct Case {
        const char* menuItem;
        bool list;
        std::string data;
        std::function<void(testsupport::ScriptedDialogs&)> rest; // the windows after the analysis dialog
        std::string ownText;
        std::string title;
        std::size_t boxes = 1; // the failure's box last
    };
    const std::string a = scratch.file("a.eve");
    const std::string printing = "Error: Printing File: " + a + "\rPrint aborted...";
    const std::vector<Case> cases{
        {"DataCheck", true, "study.lst", nullptr, "Path/File access error-" + a, "ERROR!"},
        {"FreqDurMenu", false, "a.eve", nullptr, printing, "ERROR!"},
        // A list of pairs, with the Kappa matrix (the box asking for it gets Yes).
        {"IOAMenu", true, "study.lst", nullptr,
         "Fatal error in IOA Routine\rCall Pell Dask and Report IOA Error # 75", "ERROR!", 2},
        {"MultiLevel", false, "a.eve",
         [](testsupport::ScriptedDialogs& dialogs) {
             dialogs.modalHandlers.push_back([](QDialog& multilev) {
                 auto* tree = child<QTreeWidget>(multilev, "TreeView1");
                 tree->findItems("Group 1 Talk", Qt::MatchStartsWith)[0]->setCheckState(0, Qt::Checked);
                 click(multilev, "GoForIt");
             });
         },
         printing, "ERROR!"},
        {"SeqMenu", false, "a.eve",
         [](testsupport::ScriptedDialogs& dialogs) {
             dialogs.modalHandlers.push_back([](QDialog& sequence) {
                 click(sequence, "Add1");
                 click(sequence, "Add2");
                 click(sequence, "GoForIt");
             });
         },
         "Path/File access error", "TALVOR Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuItem);
        sp.dialogs.boxes.clear();
        sp.dialogs.modalHandlers.clear();
        sp.dialogs.files = {report, scratch.file(c.data)};
        pickInAnal(c.list);
        if (c.rest) {
            c.rest(sp.dialogs);
        }
        window.findChild<QAction*>(c.menuItem)->trigger();

        ASSERT_EQ(sp.dialogs.boxes.size(), c.boxes)
            << (sp.dialogs.boxes.empty() ? "" : sp.dialogs.boxes[0].text);
        EXPECT_EQ(sp.dialogs.boxes.back().text, c.ownText + "\rCannot write " + report + "\rNot a directory");
        EXPECT_EQ(sp.dialogs.boxes.back().title, c.title);
    }
}

// The comparison's report has a fixed name in the current folder: a folder there under that
// name leaves no room for it.
TEST_F(RefusedReport, TheComparisonNamesItsReportInTheCurrentFolder) {
    testsupport::CurrentFolder here(scratch.path());
    fs::create_directory(scratch.file("redevuzoro.txt"));
    sp.dialogs.modalHandlers.push_back([](QDialog& compare) {
        for (const char* grid : {"Fg1_0", "Fg1_1"}) {
            auto* table = child<QTableWidget>(compare, grid);
            for (int cell = 0; cell < 4; ++cell) {
                table->item(cell / 2, cell % 2)->setText(QString::number(cell + 1));
            }
        }
        click(compare, "Command1_1");
    });
    window.findChild<QAction*>("SeqCompareMnu")->trigger();

    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].text,
              "The report redevuzoro.txt could not be written: Path/File access error.\rCannot write " +
                  (fs::current_path() / "redevuzoro.txt").string() + "\rIs a directory");
    EXPECT_EQ(sp.dialogs.boxes[0].title, "Sequential Comparisons");
    EXPECT_TRUE(sp.launcher.started.empty());
}

} // namespace
