// The workstation's "&Code File Editor..." (F3): the video coder's editor window over the
// workstation's code set, shown modally through the scripted dialogs.
#include "workstation/core/windows/CodeEditorWindow.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/WaitFor.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "videocoder/core/windows/CodeFrm.h"
#include "workstation/core/CodeSetFile.h"

#include <QAction>
#include <QApplication>
#include <QMetaProperty>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const std::string kSet = " 2 \r\n\"A\",\"Alpha\",1\r\n\"B\",\"Beta\",2\r\n\"Talk\"\r\n\"Move\"\r\n";

// The workstation with kSet read as its code set and the editor wired to F3's link.
struct Workstation {
    testsupport::ScratchFolder scratch;
    testsupport::ScriptedPlatform p;
    ws::Global g;
    std::string path = scratch.file("set.cod");
    ws::MainWindowLinks links;
    ws::CodeEditorWindow editor{g, p.platform};

    Workstation() {
        textfile::saveFileAtomically(path, kSet);
        g.Code_File = path;
        EXPECT_EQ(ws::OpenCodeFile(g, p.platform), textfile::kTrue);
        editor.wireInto(links, nullptr);
    }
};

TEST(CodeEditorWindow, F3ShowsTheEditorModallyOverTheCodeSet) {
    Workstation w;
    auto& [scratch, p, g, path, links, editor] = w;
    std::vector<std::string> seen;
    p.dialogs.modalHandlers.push_back([&](QDialog& dialog) {
        seen.push_back(dialog.windowTitle().toStdString());
        auto* tabs = dialog.findChild<QTabWidget*>("TabStrip1");
        seen.push_back(tabs->tabText(0).toStdString() + "/" + tabs->tabText(1).toStdString());
        auto* fg2 = dialog.findChild<QTableView*>("Fg2");
        auto* fg3 = dialog.findChild<QTableView*>("Fg3");
        seen.push_back(fg2->model()->index(1, 1).data().toString().toStdString());
        seen.push_back(fg3->model()->index(1, 1).data().toString().toStdString());
        fg2->setCurrentIndex(fg2->model()->index(1, 0));
        dialog.findChild<QAction*>("MoveUpMnu")->trigger();
        dialog.findChild<QAction*>("ExitMnu")->trigger();
        seen.push_back(editor.editor().loaded() ? "open" : "closed");
    });
    links.showCodeEditor();
    EXPECT_EQ(p.dialogs.modalShown, std::vector<std::string>{"CodeFrm"});
    EXPECT_EQ(seen, (std::vector<std::string>{"Code File Editor (set.cod)", "Codes/Group Descriptions",
                                              "Beta", "Move", "closed"}));
    EXPECT_EQ(g.CodeTable(1, 1), textfile::Value::ofText("B"));
    EXPECT_EQ(g.CodeTable(3, 1), textfile::Value::ofText("2"));
    const std::string written = textfile::readWholeFile(path);
    EXPECT_EQ(written.substr(0, written.find("\"Talk\"")),
              " 2 \r\n\"B\",\"Beta\",\"2\"\r\n\"A\",\"Alpha\",1\r\n");
    EXPECT_EQ(g.Code_File, path) << "the set stays the workstation's current one";
    EXPECT_TRUE(p.dialogs.boxes.empty());
}

// Types into a cell as a person does, without Enter: the first key opens the cell's editor.
void typeInto(QTableView* grid, int row, int column, const QString& typed) {
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClicks(grid, typed.left(1));
    QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
}

// The workstation's editor takes a code with a comma (event files hold it in quotes); a group
// that is no number is refused at Ctrl+X with one box, the window staying with the text in the
// cell's editor and the file as it was; mended, Ctrl+X saves and closes.
TEST(CodeEditorWindow, ARefusedTextStopsExitAndStaysInItsEditor) {
    Workstation w;
    auto& [scratch, p, g, path, links, editor] = w;
    p.dialogs.modalHandlers.push_back([&](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(testsupport::waitFor([&] { return dialog.isActiveWindow(); }));
        auto* fg2 = dialog.findChild<QTableView*>("Fg2");
        fg2->setFocus();
        typeInto(fg2, 0, 0, "TALK,LOUD");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(
            testsupport::waitFor([&] { return fg2->indexWidget(fg2->model()->index(0, 0)) == nullptr; }));
        EXPECT_TRUE(p.dialogs.boxes.empty());

        typeInto(fg2, 1, 2, "Talks loudly");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        ASSERT_EQ(p.dialogs.boxes.size(), 1u);
        EXPECT_EQ(p.dialogs.boxes[0].text,
                  "The group of code 2 must be a number from 0 to 48; \"Talks loudly\" was not kept.");
        EXPECT_EQ(p.dialogs.boxes[0].title, "Invalid Group");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(editor.editor().loaded());
        EXPECT_EQ(textfile::readWholeFile(path), kSet);
        QWidget* cellEditor = fg2->indexWidget(fg2->model()->index(1, 2));
        ASSERT_NE(cellEditor, nullptr);
        EXPECT_EQ(cellEditor->metaObject()->userProperty().read(cellEditor).toString(), "Talks loudly");

        ASSERT_TRUE(testsupport::waitFor([&] {
            return cellEditor->isAncestorOf(QApplication::focusWidget()) ||
                   QApplication::focusWidget() == cellEditor;
        }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_FALSE(editor.editor().loaded());
    });
    links.showCodeEditor();
    const std::string written = textfile::readWholeFile(path);
    EXPECT_EQ(written.substr(0, written.find("\"Talk\"")),
              " 2 \r\n\"TALK,LOUD\",\"Alpha\",1\r\n\"B\",\"Beta\",\"7\"\r\n");
    EXPECT_EQ(p.dialogs.boxes.size(), 1u);
}

} // namespace
