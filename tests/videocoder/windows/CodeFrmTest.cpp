// The code-set editor's window in the video coder, offscreen: its tabs, grids, toolbar, menus
// and keys, and what its edits do to the coding grid.
#include "videocoder/core/windows/CodeFrm.h"
#include "../core/SampleCoding.h"
#include "WiredCoder.h"
#include "support/RefusedWrites.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/WaitFor.h"
#include "textfile/Files.h"
#include "videocoder/coding/windows/DataFrmWindow.h"
#include "videocoder/core/CodeSetFile.h"
#include "videocoder/core/CodingWindowClose.h"
#include "videocoder/core/DataFile.h"
#include "videocoder/core/RefreshDataGrid.h"
#include "videocoder/core/windows/CodeFrmWindows.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace {

struct Coder : vctest::WiredCoder {
    // Held aside so that a test can let the windows go as the program's end does.
    std::optional<vc::CodeFrmWindows> ownCodeFrm{std::in_place, g, links, platform.platform};
    vc::CodeFrmWindows& codeFrm = *ownCodeFrm;

    Coder() {
        window.controller().later().set(vc::LaterItem::ShowCodesMnu,
                                        [this] { codeFrm.ShowCodesMnu_Click(); });
    }
    // The sample study open in the coding window.
    std::string openSample() {
        g.data.gFileName = writeSample();
        EXPECT_TRUE(vc::OpenDataFile(g, links));
        return sampleCodeSetPath();
    }
    vc::CodeFrm& frm() { return codeFrm.window(); }
    // The editor shown and active, its codes grid holding the focus.
    QTableView* showCodesGrid() {
        codeFrm.show();
        EXPECT_TRUE(testsupport::waitFor([this] { return frm().isActiveWindow(); }));
        QTableView* fg2 = grid("Fg2");
        fg2->setFocus();
        return fg2;
    }
    QTableView* grid(const char* name) { return frm().findChild<QTableView*>(name); }
    std::string cell(const char* name, int row, int column) {
        return grid(name)->model()->index(row, column).data().toString().toStdString();
    }
};

TEST(CodeFrm, ShowsBothTabsOverTheCodeSetWithItsToolbarAndCaption) {
    Coder c;
    c.openSample();
    c.codeFrm.ShowCodesMnu_Click();
    vc::CodeFrm& frm = c.frm();
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.isModal());
    EXPECT_EQ(frm.windowTitle(), "Code File Editor (kids.cod)");

    auto* tabs = frm.findChild<QTabWidget*>("TabStrip1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), "Codes");
    EXPECT_EQ(tabs->tabText(1), "Group Descriptions");

    QAbstractItemModelTester codes(c.grid("Fg2")->model(),
                                   QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(c.grid("Fg2")->model()->rowCount(), 3);
    EXPECT_EQ(c.grid("Fg2")->model()->headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_EQ(c.cell("Fg2", 1, 1), "Talks");
    EXPECT_EQ(c.cell("Fg2", 1, 2), "2");

    QAbstractItemModelTester groups(c.grid("Fg3")->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(c.grid("Fg3")->model()->rowCount(), 49);
    EXPECT_EQ(c.cell("Fg3", 0, 0), "Group 0");
    EXPECT_EQ(c.cell("Fg3", 48, 0), "Group 48");
    EXPECT_EQ(c.cell("Fg3", 2, 1), "Voice");
    EXPECT_EQ(c.grid("Fg3")->model()->headerData(1, Qt::Horizontal).toString(), "Description (optional)");

    auto* toolbar = frm.findChild<QToolBar*>("Toolbar1");
    ASSERT_NE(toolbar, nullptr);
    std::vector<std::string> tips;
    for (QAction* action : toolbar->actions()) {
        tips.push_back(action->isSeparator() ? "|" : action->toolTip().toStdString());
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull());
    }
    EXPECT_EQ(tips,
              (std::vector<std::string>{
                  "Opens a Code File (Saves the Current File)", "Save File to Disk",
                  "Save the Current Codes as a Different File", "|", "Delete the Current Code",
                  "Move the Current Code Up", "Move the Current Code Down", "Add a New Code", "Insert a Code",
                  "|", "Revert to Saved File", "Erase All Codes", "|", "Show the Help Text"}));
}

// The group column edits through a list of the numbers 0 to 48, kept as text.
TEST(CodeFrm, GroupColumnPicksFromItsList) {
    Coder c;
    c.openSample();
    c.codeFrm.show();
    QTableView* fg2 = c.grid("Fg2");
    const QModelIndex group = fg2->model()->index(0, 2);
    fg2->setCurrentIndex(group);
    fg2->edit(group);
    auto* list = fg2->findChild<QComboBox*>("groupList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 49);
    EXPECT_EQ(list->itemText(0), "0");
    EXPECT_EQ(list->itemText(48), "48");
    list->setCurrentIndex(7);
    c.codeFrm.editor().Toolbar1_ButtonClick(vc::kSaveAction);
    EXPECT_EQ(c.g.codeSet.gCodes.at(3, 1), textfile::Value::ofText("7"));
    EXPECT_NE(textfile::readWholeFile(c.g.codeSet.gCodeFileName).find("\"L\",\"Looks at toy\",\"7\""),
              std::string::npos)
        << "the cell being edited reached the table before the save";
}

// The cell's editor open on a cell, or nullptr, and the text it holds.
QWidget* editorOn(QTableView* grid, int row, int column) {
    return grid->indexWidget(grid->model()->index(row, column));
}
QString heldText(QTableView* grid, int row, int column) {
    QWidget* editor = editorOn(grid, row, column);
    return editor == nullptr ? QString() : editor->metaObject()->userProperty().read(editor).toString();
}
bool focusedIn(QWidget* widget) {
    QWidget* focused = QApplication::focusWidget();
    return widget != nullptr && focused != nullptr && (focused == widget || widget->isAncestorOf(focused));
}

// Types into the group cell of the first code as a person does: the first key reaches the
// grid and opens the cell's list, which has the focus for the other keys and Enter. Returns once
// the grid has taken the list's text (the list closed) or refused it (a box said so).
void typeGroup(QTableView* fg2, const QString& typed, const testsupport::ScriptedDialogs& dialogs) {
    const std::size_t boxes = dialogs.boxes.size();
    const QModelIndex cell = fg2->model()->index(0, 2);
    fg2->setCurrentIndex(cell);
    QTest::keyClicks(fg2, typed.left(1));
    // Lists of earlier edits may wait for their deletion: this cell's is the one open on it.
    auto* list = qobject_cast<QComboBox*>(fg2->indexWidget(cell));
    ASSERT_NE(list, nullptr);
    QTest::keyClicks(list, typed.mid(1));
    QTest::keyClick(list, Qt::Key_Return);
    // The grid takes the list's text once the list has handled the key.
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return fg2->indexWidget(cell) == nullptr || dialogs.boxes.size() > boxes; }));
}

// Each group from 0 to 48 typed over each group that starts with the same digit is kept as
// typed, never the next entry of the list that starts with the digit; a number outside the
// list is refused with one box, and the cell keeps its group, the number kept in its list.
TEST(CodeFrm, GroupTypedIntoTheCellIsKeptAsTypedAndOneOutsideTheListRefused) {
    Coder c;
    c.openSample();
    c.codeFrm.show();
    vc::CodeFrm& frm = c.frm();
    ASSERT_TRUE(testsupport::waitFor([&] { return frm.isActiveWindow(); }));
    QTableView* fg2 = c.grid("Fg2");
    fg2->setFocus();
    textfile::Value& group = c.g.codeSet.gCodes.at(3, 1);
    std::vector<std::string> wrong;
    for (int typed = 0; typed <= 48; ++typed) {
        for (int held = 0; held <= 48; ++held) {
            const std::string typedText = std::to_string(typed), heldText = std::to_string(held);
            if (held == typed || typedText[0] != heldText[0]) {
                continue;
            }
            group = textfile::Value::ofText(heldText);
            frm.refreshCodes();
            typeGroup(fg2, QString::fromStdString(typedText), c.dialogs);
            if (group.asText() != typedText || c.cell("Fg2", 0, 2) != typedText) {
                wrong.push_back(typedText + " over " + heldText + " gave " + group.asText());
            }
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
    EXPECT_TRUE(c.dialogs.boxes.empty());

    group = textfile::Value::ofText("12");
    frm.refreshCodes();
    typeGroup(fg2, "49", c.dialogs);
    ASSERT_EQ(c.dialogs.boxes.size(), 1u);
    EXPECT_EQ(c.dialogs.boxes[0].text,
              "The group of code 1 must be a number from 0 to 48; \"49\" was not kept.");
    EXPECT_EQ(c.dialogs.boxes[0].title, "Invalid Group");
    EXPECT_EQ(group, textfile::Value::ofText("12"));
    EXPECT_EQ(c.cell("Fg2", 0, 2), "12");
    EXPECT_EQ(heldText(fg2, 0, 2), "49") << "the list stays open with the number typed";
}

// Ctrl+S saves; Ctrl+X is Exit, which saves and closes; the clipboard keys work on the grid.
TEST(CodeFrm, KeysSaveExitAndCopy) {
    Coder c;
    const std::string cod = c.openSample();
    c.codeFrm.show();
    vc::CodeFrm& frm = c.frm();
    ASSERT_TRUE(testsupport::waitFor([&] { return frm.isActiveWindow(); }));
    QTableView* fg2 = c.grid("Fg2");
    fg2->setFocus();
    fg2->setCurrentIndex(fg2->model()->index(1, 0));
    QTest::keyClick(fg2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(c.platform.clipboard.calls, (std::vector<std::string>{"Clear", "Set T"}));
    fg2->setCurrentIndex(fg2->model()->index(2, 1));
    QTest::keyClick(fg2, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(c.g.codeSet.gCodes.at(2, 3), textfile::Value::ofText("T"));
    EXPECT_EQ(c.cell("Fg2", 2, 1), "T");

    QTest::keyClick(fg2, Qt::Key_S, Qt::ControlModifier);
    EXPECT_NE(textfile::readWholeFile(cod).find("\"Q\",\"T\",2"), std::string::npos);
    EXPECT_TRUE(frm.isVisible());

    c.g.codeSet.gCodes.at(1, 3) = textfile::Value::ofText("Z");
    QTest::keyClick(fg2, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(c.g.open.gCodeOpen, vc::kFalse);
    EXPECT_NE(textfile::readWholeFile(cod).find("\"Z\",\"T\",2"), std::string::npos);
}

// The code file as the program reads it back: code, description and group of each code, and
// the descriptions of the groups.
std::vector<std::string> readBack(const std::string& path, std::vector<std::string>* groups = nullptr) {
    vc::CodeSet codes;
    std::vector<std::string> descriptions;
    vc::readCodeFile(textfile::readWholeFile(path), codes, descriptions);
    std::vector<std::string> rows;
    for (int row = 1; row <= codes.gCodeCount; ++row) {
        rows.push_back(codes.gCodes.at(1, row).asText() + "," + codes.gCodes.at(2, row).asText() + "," +
                       codes.gCodes.at(3, row).asText());
    }
    if (groups != nullptr) {
        *groups = descriptions;
    }
    return rows;
}

// Types into a cell of the codes grid as a person does, without Enter: the first key reaches
// the grid and opens the cell's editor, which has the focus for the others and stays open.
void typeWithoutEnter(QTableView* fg2, int row, int column, const QString& typed) {
    const QModelIndex cell = fg2->model()->index(row, column);
    fg2->setCurrentIndex(cell);
    QTest::keyClicks(fg2, typed.left(1));
    ASSERT_NE(fg2->indexWidget(cell), nullptr) << "the cell's editor is open";
    QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
    ASSERT_NE(fg2->indexWidget(cell), nullptr) << "the cell's editor is still open";
}

// Ctrl+X (Exit) pressed in a cell's editor, a text field or the group list, saves the set with
// the edit and closes the window, as it does from the grid.
TEST(CodeFrm, CtrlXInACellsEditorSavesTheEditAndCloses) {
    struct Case {
        const char* cell;
        int column;
        QString typed;
        std::vector<std::string> saved;
    };
    const std::vector<Case> cases = {
        {"description", 1, "Chats", {"L,Looks at toy,0", "T,Chats,2", "Q,Quiet,2"}},
        {"group", 2, "5", {"L,Looks at toy,0", "T,Talks,5", "Q,Quiet,2"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cell);
        Coder c;
        const std::string cod = c.openSample();
        c.codeFrm.show();
        vc::CodeFrm& frm = c.frm();
        ASSERT_TRUE(testsupport::waitFor([&] { return frm.isActiveWindow(); }));
        QTableView* fg2 = c.grid("Fg2");
        fg2->setFocus();
        typeWithoutEnter(fg2, 1, k.column, k.typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_FALSE(frm.isVisible());
        EXPECT_EQ(c.g.open.gCodeOpen, vc::kFalse);
        EXPECT_EQ(readBack(cod), k.saved);
        EXPECT_TRUE(c.dialogs.boxes.empty());
    }
}

// A text its cell cannot hold, whatever ended the edit (a key, a click on another cell, a
// command of the window, or a command after a menu or another window had the focus): the box
// once, then the cell's editor open again on that cell with the text as typed and the focus;
// the command stopped and the code file byte for byte as it was. Mended there, it is saved.
TEST(CodeFrm, ATextTheCellRefusesStaysInItsEditorWhateverEndsTheEdit) {
    struct Text {
        const char* grid;
        int row, column;
        QString typed;
        std::string box, title;
        QString mended;
        std::string saved; // the code's row, or the group's description, read back
    };
    const std::vector<Text> texts = {
        {"Fg2", 1, 0, "TALK,LOUD",
         "Row 2, column Code cannot hold a comma: no cell of the coding grid could hold the code. The text "
         "was "
         "not entered.",
         "Invalid Text", "TALK_LOUD", "TALK_LOUD,Talks,2"},
        {"Fg2", 1, 2, "Talks loudly",
         "The group of code 2 must be a number from 0 to 48; \"Talks loudly\" was not kept.", "Invalid Group",
         "5", "T,Talks,5"},
        {"Fg3", 2, 1, "Say \"hi\"",
         "The description of group 2 cannot hold a double quote: the code file would not open again to the "
         "same codes. The text was not entered.",
         "Invalid Text", "Say hi", "Say hi"},
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m](Coder&, QTableView*) { QTest::keyClick(QApplication::focusWidget(), k, m); };
    };
    const std::vector<std::pair<const char*, std::function<void(Coder&, QTableView*)>>> ends = {
        {"Enter", key(Qt::Key_Return)},
        {"Tab", key(Qt::Key_Tab)},
        {"a click on another cell",
         [](Coder&, QTableView* grid) {
             const QPoint at = grid->visualRect(grid->model()->index(0, 1)).center();
             QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
         }},
        {"a click on the other tab",
         [](Coder& c, QTableView* grid) {
             QTabBar* bar = c.frm().findChild<QTabWidget*>("TabStrip1")->tabBar();
             const int other = grid->objectName() == "Fg2" ? 1 : 0;
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(other).center());
         }},
        {"Ctrl+X", key(Qt::Key_X, Qt::ControlModifier)},
        {"Ctrl+S", key(Qt::Key_S, Qt::ControlModifier)},
        {"the window's close", [](Coder& c, QTableView*) { EXPECT_FALSE(c.frm().close()); }},
        {"the toolbar's Open",
         [](Coder& c, QTableView*) {
             auto* toolbar = c.frm().findChild<QToolBar*>("Toolbar1");
             QTest::mouseClick(toolbar->widgetForAction(c.frm().findChild<QAction*>("Button1")),
                               Qt::LeftButton);
         }},
        {"Alt+F, then Save",
         [](Coder& c, QTableView*) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
             ASSERT_TRUE(testsupport::waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
             EXPECT_TRUE(c.dialogs.boxes.empty()) << "the menu ended no edit";
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
         }},
        {"another window, then Ctrl+S",
         [](Coder& c, QTableView* grid) {
             QWidget other;
             other.show();
             other.activateWindow();
             ASSERT_TRUE(testsupport::waitFor([&] { return other.isActiveWindow(); }));
             EXPECT_TRUE(c.dialogs.boxes.empty()) << "the other window ended no edit";
             EXPECT_NE(grid->indexWidget(grid->currentIndex()), nullptr);
             c.frm().activateWindow();
             ASSERT_TRUE(testsupport::waitFor([&] { return c.frm().isActiveWindow(); }));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
         }},
    };
    for (const Text& t : texts) {
        for (const auto& [how, end] : ends) {
            SCOPED_TRACE(t.typed.toStdString() + ", " + how);
            Coder c;
            const std::string cod = c.openSample();
            const std::string original = textfile::readWholeFile(cod);
            c.showCodesGrid();
            QTableView* grid = c.grid(t.grid);
            c.frm().findChild<QTabWidget*>("TabStrip1")->setCurrentWidget(grid);
            grid->setFocus();
            typeWithoutEnter(grid, t.row, t.column, t.typed);
            end(c, grid);

            ASSERT_TRUE(testsupport::waitFor([&] { return focusedIn(editorOn(grid, t.row, t.column)); }))
                << "the editor is open again with the focus";
            ASSERT_EQ(c.dialogs.boxes.size(), 1u);
            EXPECT_EQ(c.dialogs.boxes[0].text, t.box);
            EXPECT_EQ(c.dialogs.boxes[0].title, t.title);
            EXPECT_EQ(c.dialogs.boxes[0].buttons, platform::Buttons::OK);
            EXPECT_EQ(heldText(grid, t.row, t.column), t.typed);
            EXPECT_EQ(grid->currentIndex(), grid->model()->index(t.row, t.column));
            EXPECT_TRUE(c.frm().isVisible());
            EXPECT_TRUE(grid->isVisible()) << "its tab is shown";
            EXPECT_TRUE(c.dialogs.openRequests.empty());
            EXPECT_EQ(textfile::readWholeFile(cod), original);

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), t.mended);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            std::vector<std::string> groups;
            const std::vector<std::string> codes = readBack(cod, &groups);
            EXPECT_EQ(t.grid == std::string("Fg3") ? groups.at(2) : codes.at(1), t.saved);
            EXPECT_EQ(c.dialogs.boxes.size(), 1u);
        }
    }
}

// Escape is the one key that drops an edit, a refused text's among them, and Revert the one
// command; on the grid Escape does nothing: the window binds no Escape of its own, so it
// neither closes nor saves.
TEST(CodeFrm, EscapeAndRevertDropTheCellsEditAndNothingElseDoes) {
    Coder c;
    const std::string cod = c.openSample();
    const std::string original = textfile::readWholeFile(cod);
    QTableView* fg2 = c.showCodesGrid();
    typeWithoutEnter(fg2, 1, 0, "TALK,LOUD");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitFor([&] { return !c.dialogs.boxes.empty(); }));
    ASSERT_TRUE(testsupport::waitFor([&] { return focusedIn(editorOn(fg2, 1, 0)); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(testsupport::waitFor([&] { return editorOn(fg2, 1, 0) == nullptr; }));
    EXPECT_EQ(c.cell("Fg2", 1, 0), "T");

    c.g.codeSet.gCodes.at(1, 3) = textfile::Value::ofText("Z"); // a change Escape must not save
    QTest::keyClick(fg2, Qt::Key_Escape);
    EXPECT_TRUE(c.frm().isVisible());
    EXPECT_EQ(c.g.open.gCodeOpen, vc::kTrue);
    EXPECT_EQ(textfile::readWholeFile(cod), original);
    EXPECT_EQ(c.dialogs.boxes.size(), 1u);

    typeWithoutEnter(fg2, 1, 0, "TALK,LOUD");
    auto* toolbar = c.frm().findChild<QToolBar*>("Toolbar1");
    QTest::mouseClick(toolbar->widgetForAction(c.frm().findChild<QAction*>("Button11")), Qt::LeftButton);
    EXPECT_EQ(editorOn(fg2, 1, 0), nullptr);
    EXPECT_EQ(c.cell("Fg2", 1, 0), "T");
    EXPECT_EQ(c.cell("Fg2", 2, 0), "Q") << "the file's codes are back";
    EXPECT_EQ(c.dialogs.boxes.size(), 1u);
}

// The toolbar's Open ("Opens a Code File (Saves the Current File)") saves the edited set
// first, asking for a name when it has none; a save that does not happen (its name dialog
// cancelled, a file that may not be written) stops the Open with the edits kept.
TEST(CodeFrm, OpenSavesTheEditedSetFirstAndStopsWhenThatSaveDoesNotHappen) {
    struct Case {
        const char* name;
        bool untitled;
        bool readOnly;
        std::vector<std::string> names; // given at the save and open dialogs, in turn
        bool opens;
    };
    const std::vector<Case> cases = {
        {"named set", false, false, {"other.cod"}, true},
        {"untitled set, named at the save", true, false, {"named.cod", "other.cod"}, true},
        {"untitled set, the name cancelled", true, false, {}, false},
        {"a file that may not be written", false, true, {"other.cod"}, false},
    };
    const std::vector<std::string> edited = {"L,Looks at toy,0", "T,Chats,2", "Q,Quiet,2"};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Coder c;
        const std::string cod = c.openSample();
        const std::string original = textfile::readWholeFile(cod);
        const std::string other = c.scratch.file("other.cod");
        textfile::saveFileAtomically(other, " 1 \r\n\"X\",\"Ex\",5\r\n");
        for (const std::string& name : k.names) {
            c.dialogs.files.push_back(c.scratch.file(name));
        }
        if (k.untitled) {
            c.g.codeSet.gCodeFileName.clear();
        }
        QTableView* fg2 = c.showCodesGrid();
        vc::CodeFrm& frm = c.frm();
        typeWithoutEnter(fg2, 1, 1, "Chats");
        std::optional<testsupport::RefusedWrites> readOnly;
        if (k.readOnly) {
            readOnly.emplace();
        }
        auto* toolbar = frm.findChild<QToolBar*>("Toolbar1");
        QTest::mouseClick(toolbar->widgetForAction(frm.findChild<QAction*>("Button1")), Qt::LeftButton);
        readOnly.reset();

        EXPECT_EQ(c.dialogs.saveRequests.size(), k.untitled ? 1u : 0u);
        if (k.opens) {
            EXPECT_EQ(readBack(k.untitled ? c.scratch.file("named.cod") : cod), edited) << "saved first";
            EXPECT_EQ(c.g.codeSet.gCodeFileName, other);
            EXPECT_EQ(c.cell("Fg2", 0, 0), "X");
        } else {
            EXPECT_TRUE(c.dialogs.openRequests.empty()) << "the Open stopped";
            EXPECT_EQ(c.cell("Fg2", 1, 1), "Chats") << "the edit is kept";
            EXPECT_EQ(c.g.codeSet.gCodeFileName, k.untitled ? "" : cod);
            EXPECT_EQ(textfile::readWholeFile(cod), original);
            EXPECT_EQ(c.dialogs.boxes.size(), k.readOnly ? 1u : 0u) << "a failed save says so";
        }
        EXPECT_TRUE(frm.isVisible());
    }
}

// A data file opened while the editor holds another set: the header's set takes the editor's
// place only once the editor's edits are saved; a save that does not happen, or a text still in
// a cell's editor that the cell refuses, keeps the editor, its set and its edits, and the data
// file opens without its own set.
TEST(CodeFrm, ADataFileOpenedOverAnEditedSetSavesItFirstOrLeavesItInTheEditor) {
    struct Case {
        const char* how;
        bool readOnly;
        QString leftInCode; // typed into the code cell, no Enter
    };
    const std::vector<Case> cases = {
        {"a named set", false, ""},
        {"a set that may not be written", true, ""},
        {"a code its cell refuses left in the editor", false, "M,N"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        Coder c;
        const std::string data = c.writeSample();
        const std::string mine = c.scratch.file("mine.cod");
        textfile::saveFileAtomically(mine, " 1 \r\n\"M\",\"Mine\",3\r\n");
        c.g.codeSet.gCodeFileName = mine;
        ASSERT_TRUE(vc::OpenCodeFile(c.g, c.links));
        QTableView* fg2 = c.showCodesGrid();
        vc::CodeFrm& frm = c.frm();
        typeWithoutEnter(fg2, 0, 1, "Mine edited");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(testsupport::waitFor([&] { return c.cell("Fg2", 0, 1) == "Mine edited"; }));
        if (!k.leftInCode.isEmpty()) {
            typeWithoutEnter(fg2, 0, 0, k.leftInCode);
        }
        const std::string before = textfile::readWholeFile(mine);

        std::optional<testsupport::RefusedWrites> refused;
        if (k.readOnly) {
            refused.emplace();
        }
        c.g.data.gFileName = data;
        EXPECT_TRUE(vc::OpenDataFile(c.g, c.links));
        refused.reset();

        if (!k.readOnly && k.leftInCode.isEmpty()) {
            EXPECT_EQ(readBack(mine), std::vector<std::string>{"M,Mine edited,3"});
            EXPECT_EQ(c.g.codeSet.gCodeFileName, c.sampleCodeSetPath());
            EXPECT_EQ(c.g.codeSet.gCodeCount, 3);
            EXPECT_FALSE(frm.isVisible());
            EXPECT_TRUE(c.dialogs.boxes.empty());
            continue;
        }
        EXPECT_EQ(textfile::readWholeFile(mine), before);
        EXPECT_EQ(c.g.codeSet.gCodeFileName, mine);
        EXPECT_TRUE(frm.isVisible());
        EXPECT_EQ(frm.windowTitle(), "Code File Editor (mine.cod)");
        EXPECT_EQ(c.cell("Fg2", 0, 1), "Mine edited") << "the edit is kept";
        EXPECT_EQ(heldText(fg2, 0, 0), k.leftInCode) << "the refused text is kept in its editor";
        ASSERT_EQ(c.dialogs.boxes.size(), 1u) << "the failed save, or the refusal, says so once";
    }
}

// Ctrl+L shows the loaded code set; a changed description and a new code reach the coding
// grid's title and pick list with Ctrl+J ("Adjust Data Grid for Current Codes and Settings").
TEST(CodeFrm, CtrlLShowsTheSetAndCtrlJTakesItsEditsIntoTheCodingGrid) {
    Coder c;
    c.openSample();
    c.g.settings.gEditInCell = 2;
    c.window.menuItem("ShowCodesMnu")->trigger();
    ASSERT_TRUE(c.frm().isVisible());
    EXPECT_EQ(c.frm().windowTitle(), "Code File Editor (kids.cod)");
    QAbstractItemModel* groups = c.grid("Fg3")->model();
    EXPECT_TRUE(groups->setData(groups->index(2, 1), "Speech", Qt::EditRole));
    c.codeFrm.editor().Toolbar1_ButtonClick(vc::kAddAction);
    QAbstractItemModel* codes = c.grid("Fg2")->model();
    ASSERT_EQ(codes->rowCount(), 4);
    codes->setData(codes->index(3, 0), "S", Qt::EditRole);
    codes->setData(codes->index(3, 1), "Sings", Qt::EditRole);
    codes->setData(codes->index(3, 2), "2", Qt::EditRole);

    EXPECT_EQ(c.window.gridModel()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Voice");
    c.window.menuItem("AdjustGridMnu")->trigger();
    EXPECT_EQ(c.window.gridModel()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Speech");
    EXPECT_EQ(c.dataFrm.FG1[3].title, "Speech");
    EXPECT_NE(c.dataFrm.FG1[3].comboList.find("S|"), std::string::npos);
}

// Closing the editor saves the set and lets it go; Ctrl+J then reads the set the Code File
// field names again, so the edits stay in the grid and its pick lists. A field naming no file
// leaves the grid without a set, asking nothing.
TEST(CodeFrm, CtrlJAfterTheEditorClosedReadsTheFieldsSetAgain) {
    Coder c;
    const std::string cod = c.openSample();
    c.g.settings.gEditInCell = 2;
    c.window.menuItem("ShowCodesMnu")->trigger();
    QAbstractItemModel* groups = c.grid("Fg3")->model();
    EXPECT_TRUE(groups->setData(groups->index(2, 1), "Speech", Qt::EditRole));
    c.codeFrm.editor().Toolbar1_ButtonClick(vc::kAddAction);
    QAbstractItemModel* codes = c.grid("Fg2")->model();
    codes->setData(codes->index(3, 0), "S", Qt::EditRole);
    codes->setData(codes->index(3, 2), "2", Qt::EditRole);
    ASSERT_TRUE(c.frm().close());
    EXPECT_EQ(c.g.codeSet.gCodeFileName, "");

    c.window.menuItem("AdjustGridMnu")->trigger();
    EXPECT_EQ(c.g.codeSet.gCodeFileName, cod);
    EXPECT_EQ(c.g.codeSet.gCodeCount, 4);
    EXPECT_EQ(c.dataFrm.FG1[3].title, "Speech");
    EXPECT_NE(c.dataFrm.FG1[3].comboList.find("S|"), std::string::npos);
    EXPECT_FALSE(c.frm().isVisible()) << "read, not shown";

    vc::discardCodeEditor(c.g, c.links);
    c.dataFrm.Text1[vc::kCodeFileField] = c.scratch.file("gone.cod");
    c.window.menuItem("AdjustGridMnu")->trigger();
    EXPECT_EQ(c.g.codeSet.gCodeFileName, "");
    EXPECT_TRUE(c.dialogs.openRequests.empty());
    EXPECT_TRUE(c.dialogs.boxes.empty());
}

// Closed by the program (the coding window's close), the editor's window goes with it; a set
// whose save was cancelled keeps it open with its codes.
// The testers watch every signal the grids' models send while the toolbar reshapes the set,
// the cells take edits and the editor unloads.
TEST(CodeFrm, BothGridsKeepTheItemModelRulesThroughEveryEdit) {
    Coder c;
    c.openSample();
    c.codeFrm.show();
    QAbstractItemModel* codes = c.grid("Fg2")->model();
    QAbstractItemModel* groups = c.grid("Fg3")->model();
    QAbstractItemModelTester codesTester(codes, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester groupsTester(groups, QAbstractItemModelTester::FailureReportingMode::Fatal);

    c.grid("Fg2")->setCurrentIndex(codes->index(1, 0));
    for (int action :
         {vc::kAddAction, vc::kInsertAction, vc::kMoveUpAction, vc::kMoveDownAction, vc::kDeleteAction}) {
        c.codeFrm.editor().Toolbar1_ButtonClick(action);
    }
    EXPECT_EQ(codes->rowCount(), 4);
    EXPECT_TRUE(codes->setData(codes->index(0, 1), QStringLiteral("Chats"), Qt::EditRole));
    EXPECT_EQ(c.cell("Fg2", 0, 1), "Chats");
    EXPECT_FALSE(
        codes->setData(codes->index(codes->rowCount(), 1), QStringLiteral("past the end"), Qt::EditRole));
    EXPECT_FALSE(groups->setData(groups->index(3, 0), QStringLiteral("Group 9"), Qt::EditRole));
    EXPECT_FALSE(groups->flags(groups->index(3, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(groups->setData(groups->index(3, 1), QStringLiteral("Gesture"), Qt::EditRole));
    EXPECT_EQ(c.cell("Fg3", 3, 1), "Gesture");
    EXPECT_EQ(c.cell("Fg3", 3, 0), "Group 3");

    c.dialogs.answers = {platform::Answer::OK};
    c.codeFrm.editor().Toolbar1_ButtonClick(vc::kEraseAllAction);
    c.dialogs.files = {c.scratch.file("new.cod")};
    EXPECT_EQ(vc::unloadCodeEditor(c.g, c.links), vc::CodeEditorUnload::Unloaded);
    EXPECT_EQ(codes->rowCount(), 0);
}

TEST(CodeFrm, ClosesWithTheProgramsUnloadAndStaysWhenTheSaveDidNotHappen) {
    Coder c;
    c.openSample();
    c.codeFrm.show();
    c.dialogs.answers = {platform::Answer::OK};
    c.codeFrm.editor().Toolbar1_ButtonClick(vc::kEraseAllAction); // untitled
    c.codeFrm.editor().Toolbar1_ButtonClick(vc::kAddAction);
    EXPECT_FALSE(c.frm().close());
    EXPECT_TRUE(c.frm().isVisible());
    EXPECT_EQ(c.g.codeSet.gCodeCount, 2);

    c.dialogs.files = {c.scratch.file("new.cod")};
    EXPECT_EQ(vc::unloadCodeEditor(c.g, c.links), vc::CodeEditorUnload::Unloaded);
    EXPECT_FALSE(c.frm().isVisible());
    EXPECT_FALSE(c.codeFrm.editor().loaded());
    EXPECT_EQ(c.grid("Fg2")->model()->rowCount(), 0);
}

} // namespace

namespace {

// A cell still being edited in the editor when the set is unloaded from outside its window (the
// coding window's close, the main window's Exit) or the system ends the program: no focus moves
// to end the edit, yet the set is saved with it. A text the cell cannot hold stops the unload
// after its box, kept in the cell's editor with nothing written; at the program's end it is
// told in the log and left out, the rest saved, and its editor closed so that nothing checks it
// again as the windows go.
TEST(CodeFrm, AnEditOpenInTheEditorIsSavedWhenTheSetIsUnloadedFromOutsideOrTheProgramEnds) {
    struct Case {
        const char* how;
        QString typed;
        bool atTermination;
        std::vector<std::string> saved; // empty: nothing written
    };
    const std::string refusal = "Row 2, column Description cannot hold a double quote";
    const std::vector<Case> cases = {
        {"unloaded", "Chats", false, {"L,Looks at toy,0", "T,Chats,2", "Z,Quiet,2"}},
        {"ended", "Chats", true, {"L,Looks at toy,0", "T,Chats,2", "Z,Quiet,2"}},
        {"unloaded, refused", "Say \"hi\"", false, {}},
        {"ended, refused", "Say \"hi\"", true, {"L,Looks at toy,0", "T,Talks,2", "Z,Quiet,2"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        Coder c;
        const std::string cod = c.openSample();
        const std::string original = textfile::readWholeFile(cod);
        QTableView* fg2 = c.showCodesGrid();
        typeWithoutEnter(fg2, 1, 1, k.typed);
        c.g.codeSet.gCodes.at(1, 3) = textfile::Value::ofText("Z"); // a change beside the edit
        std::ostringstream told; // in the boxes, or in the termination's log
        if (k.atTermination) {
            EXPECT_TRUE(vc::keepWorkAtTermination(c.g, c.links, told));
            EXPECT_EQ(editorOn(fg2, 1, 1), nullptr) << "the cell's editor is closed";
            c.ownCodeFrm.reset(); // the windows go as the program ends
        } else {
            EXPECT_EQ(vc::unloadCodeEditor(c.g, c.links),
                      k.saved.empty() ? vc::CodeEditorUnload::Cancelled : vc::CodeEditorUnload::Unloaded);
            for (const auto& box : c.dialogs.boxes) {
                told << box.text;
            }
        }
        const bool refused = k.typed.contains('"');
        EXPECT_EQ(c.dialogs.boxes.size(), refused && !k.atTermination ? 1u : 0u);
        EXPECT_EQ(told.str().find(refusal) != std::string::npos, refused) << told.str();
        if (k.saved.empty()) {
            EXPECT_EQ(textfile::readWholeFile(cod), original);
            EXPECT_TRUE(c.frm().isVisible());
            EXPECT_EQ(c.g.open.gCodeOpen, vc::kTrue);
            EXPECT_EQ(heldText(fg2, 1, 1), k.typed) << "the refused text is kept in its editor";
            vc::discardCodeEditor(c.g, c.links); // the person lets the set go unsaved
            EXPECT_EQ(editorOn(fg2, 1, 1), nullptr) << "no stale edit over the next set";
            EXPECT_EQ(textfile::readWholeFile(cod), original);
        } else {
            EXPECT_EQ(readBack(cod), k.saved);
        }
    }
}

// The end the system asks for may come while the box of the person's own Enter stands over a
// refused text: the log still names the text it leaves out, and the rest is saved.
TEST(CodeFrm, TheProgramsEndWhileARefusalsBoxStandsTellsTheTextItLeavesOut) {
    Coder c;
    const std::string cod = c.openSample();
    QTableView* fg2 = c.showCodesGrid();
    typeWithoutEnter(fg2, 1, 1, "Say \"hi\"");
    c.g.codeSet.gCodes.at(1, 3) = textfile::Value::ofText("Z"); // a change beside the edit
    std::ostringstream log;
    c.dialogs.onBox = [&](const testsupport::ShownBox&) {
        c.dialogs.onBox = nullptr;
        EXPECT_TRUE(vc::keepWorkAtTermination(c.g, c.links, log));
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitFor([&] { return !c.dialogs.boxes.empty(); }));
    EXPECT_EQ(c.dialogs.boxes.size(), 1u);
    const std::string refusal = "Row 2, column Description cannot hold a double quote";
    const std::size_t at = log.str().find(refusal);
    EXPECT_NE(at, std::string::npos) << log.str();
    EXPECT_EQ(log.str().find(refusal, at + 1), std::string::npos) << log.str();
    EXPECT_EQ(readBack(cod), (std::vector<std::string>{"L,Looks at toy,0", "T,Talks,2", "Z,Quiet,2"}));
}

} // namespace

namespace {

// A text the editor's cell refuses, left open while the person went to the coding window: the
// commands there that read the set (Ctrl+J, the codes clean-up) and the coding window's close
// take the edit first; each says the refusal once and stops, the data file still open and
// unsaved, the text kept. Mended, the close saves both files with it.
TEST(CodeFrm, TheCodingWindowsCloseAndItsCodeSetCommandsStopAtATextTheEditorRefuses) {
    Coder c;
    const std::string cod = c.openSample();
    const std::string codBytes = textfile::readWholeFile(cod);
    const std::string qvd = c.g.data.gFileName;
    const std::string qvdBytes = textfile::readWholeFile(qvd);
    c.g.data.gData.at(2, 1) = textfile::Value::ofText("Z"); // a change the close would save
    QTableView* fg2 = c.showCodesGrid();
    typeWithoutEnter(fg2, 1, 1, "Say \"hi\"");

    const auto reopened = [&] { return editorOn(fg2, 1, 1) != nullptr; };
    c.window.menuItem("AdjustGridMnu")->trigger();
    ASSERT_TRUE(testsupport::waitFor(reopened));
    c.window.menuItem("DataCleanupMnu")->trigger();
    ASSERT_TRUE(testsupport::waitFor(reopened));
    EXPECT_FALSE(vc::closeCodingWindow(c.g, c.links));
    ASSERT_TRUE(testsupport::waitFor(reopened));
    ASSERT_EQ(c.dialogs.boxes.size(), 3u) << "the refusal once for each";
    for (const auto& box : c.dialogs.boxes) {
        EXPECT_NE(box.text.find("cannot hold a double quote"), std::string::npos) << box.text;
    }
    EXPECT_EQ(c.g.open.gDataOpen, vc::kTrue);
    EXPECT_EQ(textfile::readWholeFile(qvd), qvdBytes);
    EXPECT_EQ(textfile::readWholeFile(cod), codBytes);
    EXPECT_EQ(heldText(fg2, 1, 1), "Say \"hi\"");

    QWidget* editor = editorOn(fg2, 1, 1);
    editor->metaObject()->userProperty().write(editor, QStringLiteral("Says hi"));
    EXPECT_TRUE(vc::closeCodingWindow(c.g, c.links));
    EXPECT_EQ(c.dialogs.boxes.size(), 3u);
    EXPECT_EQ(readBack(cod), (std::vector<std::string>{"L,Looks at toy,0", "T,Says hi,2", "Q,Quiet,2"}));
    EXPECT_NE(textfile::readWholeFile(qvd), qvdBytes);
}

} // namespace
