// A cell still being edited when a command of the coding window runs: the command takes the
// text into its cell first, through Enter's checks; Revert drops it, the autosave tick leaves
// it open. A text its cell refuses stays in its editor whatever ends the edit. Real keys and
// mouse clicks on the window; what each command leaves on disk is read back by the data
// file's reader.
#include "../core/DataReadBack.h"
#include "CodingWindowRig.h"
#include "support/RecordingFileTypes.h"
#include "support/WaitFor.h"
#include "textfile/Numeric.h"
#include "videocoder/coding/GridEditingItems.h"
#include "videocoder/coding/windows/GridKeyAdapter.h"
#include "videocoder/core/CodingWindowClose.h"
#include "videocoder/core/windows/MainFrmWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// The rows a data file holds as the open reads them: each row's cells joined by commas.
std::string rowsOnDisk(const std::string& path) {
    vc::DataTable data;
    vctest::readDataBack(path, data);
    const int columns = textfile::toInt32(data.gColCount.asNumber());
    std::string rows;
    for (int r = 1; r <= data.gData.rows(); ++r) {
        rows += r > 1 ? " | " : "";
        for (int c = 1; c <= columns; ++c) {
            rows += c > 1 ? "," : "";
            rows += data.gData.text(c, r);
        }
    }
    return rows;
}

// What is typed into the last row before the command: a time, a time the cell cannot hold,
// or a code picked from the group column's list.
enum class Edit { Time, Refused, Pick };

// The study open on its "Data" tab with row 1's time entered (Enter) and, the editor still
// open, row 2 edited as asked.
struct EditOpen {
    vctest::CodingWindowRig rig;
    vc::GridEditingItems items{rig.dataFrm, rig.sim.scripted.platform, {}};
    std::string path;
    std::string bytes;

    explicit EditOpen(Edit edit) {
        items.wireInto(rig.dataFrm.later());
        rig.openStudy();
        path = rig.g.data.gFileName;
        rig.window.show();
        rig.window.activateWindow();
        EXPECT_TRUE(testsupport::waitFor([&] { return rig.window.isActiveWindow(); }));
        QTabBar* tabs = rig.window.TS1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        type(0, 0, "00:00:04.00");
        QTest::keyClick(editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (edit == Edit::Pick) {
            doubleClick(1, 3);
            auto* list = qobject_cast<QComboBox*>(editor());
            QTest::mouseClick(list, Qt::LeftButton);
            QAbstractItemView* shown = list->view();
            EXPECT_TRUE(testsupport::waitFor([&] { return shown->isVisible(); }));
            QTest::keyClick(shown, Qt::Key_Up); // from Q to T
            QTest::keyClick(shown, Qt::Key_Return);
            EXPECT_TRUE(testsupport::waitFor([&] { return !shown->isVisible(); }));
            EXPECT_EQ(list->currentText(), "T");
        } else {
            type(1, 0, edit == Edit::Time ? "00:00:03.50" : "00:00:03,50");
        }
        bytes = textfile::readWholeFile(path);
        rig.newBoxes();
    }

    QTableView* grid() { return rig.window.FG1(); }
    QRect cell(int row, int column) { return grid()->visualRect(rig.window.gridModel()->index(row, column)); }
    QWidget* editor() { return grid()->indexWidget(grid()->currentIndex()); }
    void doubleClick(int row, int column) {
        const QRect cell = grid()->visualRect(rig.window.gridModel()->index(row, column));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        // The double click's own release comes with the editor open.
        QTest::mouseRelease(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_NE(editor(), nullptr);
    }
    void type(int row, int column, const char* text) {
        doubleClick(row, column);
        QTest::keyClicks(editor(), text); // the editor opens with its text selected
    }
    void clickToolbar(int index) {
        QTest::mouseClick(rig.window.Tb1()->widgetForAction(rig.window.toolbarButton(index)), Qt::LeftButton);
    }
    void clickMenu(const char* menuName, const char* item) { clickMenuOf(rig.window, menuName, item); }
    static void clickMenuOf(QMainWindow& window, const char* menuName, const char* item) {
        QMenu* menu = window.findChild<QMenu*>(menuName);
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(testsupport::waitFor([&] { return menu->isVisible(); }));
        clickItem(*menu, window.findChild<QAction*>(item));
    }
    static void clickItem(QMenu& menu, QAction* item) {
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
    }
    void activate(QWidget& window) {
        window.activateWindow();
        EXPECT_TRUE(testsupport::waitFor([&] { return window.isActiveWindow(); }));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The refused time mended in its editor as a person would, entered and saved: the boxes
    // shown and what the file then holds.
    Trace mendAndSave() {
        activate(rig.window);
        QWidget* open = editor();
        if (open == nullptr) {
            return {"no editor"};
        }
        QTest::keyClick(open, Qt::Key_Home);
        QTest::keyClick(open, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(open, "00:00:03.50");
        QTest::keyClick(open, Qt::Key_Return);
        QCoreApplication::processEvents();
        press(Qt::Key_S, Qt::ControlModifier);
        Trace trace;
        for (const std::string& box : rig.newBoxes()) {
            trace.push_back("box " + box);
        }
        trace.push_back("file " + rowsOnDisk(path));
        return trace;
    }

    // The boxes shown, the editor still open, the window closed; then what the file holds,
    // saved with Ctrl+S first where the window shows the rows with no editor open.
    Trace after() {
        Trace trace;
        for (const std::string& box : rig.newBoxes()) {
            trace.push_back("box " + box);
        }
        if (QWidget* open = editor()) {
            const auto* list = qobject_cast<QComboBox*>(open);
            const QString text = list != nullptr ? list->currentText() : open->property("text").toString();
            trace.push_back("editor " + text.toStdString());
        } else if (rig.window.isVisible()) {
            QTest::keyClick(grid(), Qt::Key_S, Qt::ControlModifier);
        }
        if (!rig.window.isVisible()) {
            trace.push_back("closed");
        }
        const std::string now = textfile::readWholeFile(path);
        trace.push_back(now == bytes ? "file as it was" : "file " + rowsOnDisk(path));
        return trace;
    }
};

struct CommandCase {
    std::string name;
    Edit edit;
    std::function<void(EditOpen&)> command;
    Trace expected;
};

const std::string kTaken = "file 00:00:04.00,L,,T | 00:00:03.50,,,Q";
const std::string kRefusal =
    "box Row 2, column 1 cannot hold a comma: the data file would not open again to the "
    "same cells. The text was not entered.";
const std::string kAdded = "file 00:00:04.00,L,,T | 00:00:03.50,,,Q | ,,,";
const std::string kInserted = "file 00:00:04.00,L,,T | ,,, | 00:00:03.50,,,Q";

TEST(OpenCellEdit, EveryCommandTakesTheEditIntoItsCellRevertDropsItTheAutosaveLeavesIt) {
    const std::vector<CommandCase> cases = {
        {"Ctrl+S", Edit::Time, [](EditOpen& w) { w.press(Qt::Key_S, Qt::ControlModifier); }, {kTaken}},
        {"toolbar Save", Edit::Time, [](EditOpen& w) { w.clickToolbar(vc::kCmdSave); }, {kTaken}},
        {"File > Save", Edit::Time, [](EditOpen& w) { w.clickMenu("FileMnu", "SaveMnu"); }, {kTaken}},
        {"Ctrl+W",
         Edit::Time,
         [](EditOpen& w) { w.press(Qt::Key_W, Qt::ControlModifier); },
         {"closed", kTaken}},
        {"the window's close", Edit::Time, [](EditOpen& w) { w.rig.window.close(); }, {"closed", kTaken}},
        {"toolbar Add Row", Edit::Time, [](EditOpen& w) { w.clickToolbar(vc::kCmdAppendRow); }, {kAdded}},
        {"toolbar Insert", Edit::Time, [](EditOpen& w) { w.clickToolbar(vc::kCmdInsertRow); }, {kInserted}},
        {"Ctrl+M", Edit::Time, [](EditOpen& w) { w.press(Qt::Key_M, Qt::ControlModifier); }, {kAdded}},
        {"Ctrl+N", Edit::Time, [](EditOpen& w) { w.press(Qt::Key_N, Qt::ControlModifier); }, {kInserted}},
        {"F12",
         Edit::Time,
         [](EditOpen& w) { w.press(Qt::Key_F12); },
         {"file 00:00:03.50,,,Q | 00:00:04.00,L,,T"}},
        {"a code picked, Ctrl+S",
         Edit::Pick,
         [](EditOpen& w) { w.press(Qt::Key_S, Qt::ControlModifier); },
         {"file 00:00:04.00,L,,T | 00:00:06.00,,,T"}},
        {"a refused text, Ctrl+S",
         Edit::Refused,
         [](EditOpen& w) { w.press(Qt::Key_S, Qt::ControlModifier); },
         {kRefusal, "editor 00:00:03,50", "file as it was"}},
        {"Revert to Saved",
         Edit::Time,
         [](EditOpen& w) { w.clickMenu("FileMnu", "RevertMnu"); },
         {"file as it was"}},
        {"the autosave tick",
         Edit::Time,
         [](EditOpen& w) {
             QMetaObject::invokeMethod(w.rig.window.AutoSaveTimer(), "timeout", Qt::DirectConnection);
         },
         {"editor 00:00:03.50", "file 00:00:04.00,L,,T | 00:00:06.00,,,Q"}},
        // The main window's Exit and the end the system asks for close the window from outside,
        // with no focus moved away from the editor.
        {"the main window's Exit",
         Edit::Time,
         [](EditOpen& w) { EXPECT_TRUE(vc::closeCodingWindow(w.rig.g, w.rig.links)); },
         {"closed", kTaken}},
        {"the main window's Exit, a refused text",
         Edit::Refused,
         [](EditOpen& w) { EXPECT_FALSE(vc::closeCodingWindow(w.rig.g, w.rig.links)); },
         {kRefusal, "editor 00:00:03,50", "file as it was"}},
        {"SIGTERM",
         Edit::Time,
         [](EditOpen& w) {
             std::ostringstream log;
             EXPECT_TRUE(vc::keepWorkAtTermination(w.rig.g, w.rig.links, log));
             EXPECT_EQ(log.str(), "");
             EXPECT_EQ("file " + rowsOnDisk(w.path), kTaken); // before the Ctrl+S of after()
         },
         {kTaken}},
        // The program ends: the refused text is told once in the log and its editor closed, so
        // that nothing checks it again as the windows go.
        {"SIGTERM, a refused text",
         Edit::Refused,
         [](EditOpen& w) {
             std::ostringstream log;
             EXPECT_TRUE(vc::keepWorkAtTermination(w.rig.g, w.rig.links, log));
             const std::string told = log.str();
             const std::string refusal = "Row 2, column 1 cannot hold a comma";
             const std::size_t at = told.find(refusal);
             EXPECT_NE(at, std::string::npos) << told;
             EXPECT_EQ(told.find(refusal, at + 1), std::string::npos) << told;
             w.rig.dialogs.onBox = [](const testsupport::ShownBox& box) {
                 ADD_FAILURE() << "a box as the program ends: " << box.text;
             };
         },
         {"file 00:00:04.00,L,,T | 00:00:06.00,,,Q"}},
    };
    for (const CommandCase& c : cases) {
        EditOpen w(c.edit);
        c.command(w);
        EXPECT_EQ(w.after(), c.expected) << c.name;
    }
}

// The main window beside the coding window, over the same links, as the program wires it.
struct MainWindowBeside {
    testsupport::RecordingFileTypes fileTypes;
    vc::MainFrmLinks windows;
    vc::MainFrmWindow window;
    bool ended = false;

    explicit MainWindowBeside(EditOpen& w)
        : window(w.rig.g, w.rig.links, {w.rig.sim.scripted.settings, fileTypes, "/opt/suite/Vintrosa"},
                 windows) {
        window.onEndProgram = [this] { ended = true; };
        window.show();
    }
};

QMenu* fileMenu(EditOpen& w) {
    return w.rig.window.findChild<QMenu*>("FileMnu");
}

void openFileMenuByKey(EditOpen& w) {
    w.press(Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(testsupport::waitFor([&] { return fileMenu(w)->isVisible(); }));
}

struct EndCase {
    std::string name;
    std::function<void(EditOpen&)> end;
    Trace expected;
};

// Whatever ends the edit of a text its cell refuses, the box says so once and the editor stays
// open on its cell with the text as typed; a menu or another window ends nothing. Nothing is
// written until the text is mended.
TEST(OpenCellEdit, ARefusedTextStaysInItsEditorWhateverEndsTheEdit) {
    const Trace kept = {kRefusal, "editor 00:00:03,50", "file as it was"};
    const Trace untouched = {"editor 00:00:03,50", "file as it was"};
    const std::vector<EndCase> cases = {
        {"Enter",
         [](EditOpen& w) {
             w.press(Qt::Key_Return);
             QCoreApplication::processEvents();
         },
         kept},
        {"Tab", [](EditOpen& w) { w.press(Qt::Key_Tab); }, kept},
        {"an arrow key", [](EditOpen& w) { w.press(Qt::Key_Up); }, kept},
        {"a click on another cell",
         [](EditOpen& w) {
             QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {}, w.cell(0, 2).center());
         },
         kept},
        {"a Ctrl+click on another cell",
         [](EditOpen& w) {
             QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                               w.cell(0, 0).center());
             EXPECT_EQ(w.rig.commands, std::vector<std::string>{}) << "no seek";
         },
         kept},
        {"a click on a column title",
         [](EditOpen& w) {
             QHeaderView* titles = w.grid()->horizontalHeader();
             const QPoint at(titles->sectionViewportPosition(2) + titles->sectionSize(2) / 2,
                             titles->height() / 2);
             QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
         },
         kept},
        {"Alt+F, then Escape",
         [](EditOpen& w) {
             openFileMenuByKey(w);
             QTest::keyClick(fileMenu(w), Qt::Key_Escape);
             QTest::keyClick(w.rig.window.menuBar(), Qt::Key_Escape);
         },
         untouched},
        {"Alt+F, then Save",
         [](EditOpen& w) {
             openFileMenuByKey(w);
             EditOpen::clickItem(*fileMenu(w), w.rig.window.menuItem("SaveMnu"));
         },
         kept},
        {"another window",
         [](EditOpen& w) {
             QWidget other;
             other.show();
             w.activate(other);
         },
         untouched},
        {"the main window, then its Exit",
         [](EditOpen& w) {
             MainWindowBeside main(w);
             w.activate(main.window);
             EditOpen::clickMenuOf(main.window, "FileMnu", "ExitMnu");
             EXPECT_FALSE(main.ended);
         },
         kept},
        // Closed by the window manager or a script, with no focus moved.
        {"the main window's close",
         [](EditOpen& w) {
             MainWindowBeside main(w);
             EXPECT_FALSE(main.window.close());
             EXPECT_FALSE(main.ended);
             EXPECT_TRUE(main.window.isVisible());
         },
         kept},
    };
    for (const EndCase& c : cases) {
        EditOpen w(Edit::Refused);
        c.end(w);
        for (std::size_t i = w.rig.boxesSeen; i < w.rig.dialogs.boxes.size(); ++i) {
            const testsupport::ShownBox& box = w.rig.dialogs.boxes[i];
            EXPECT_EQ(box.title, vc::kProgramTitle) << c.name;
            EXPECT_EQ(box.buttons, platform::Buttons::OK) << c.name;
            EXPECT_EQ(box.icon, platform::Icon::Exclamation) << c.name;
        }
        EXPECT_EQ(w.after(), c.expected) << c.name;
        EXPECT_EQ(w.mendAndSave(), Trace{kTaken}) << c.name;
    }
}

// Revert to Saved leaves a refused text in its editor until it really reverts.
TEST(OpenCellEdit, RevertDropsARefusedTextOnlyOnceItReverts) {
    const std::string unreadable = "EVENTS\r\nS01\r\n";
    const std::vector<EndCase> cases = {
        {"no saved file",
         [](EditOpen& w) {
             w.rig.g.data.unconfirmedName = w.rig.g.data.gFileName;
             w.clickMenu("FileMnu", "RevertMnu");
             w.rig.dialogs.answers = {platform::Answer::Yes}; // the later save replaces the file named
         },
         {"box The data have not been saved yet: there is no saved file to go back to.", "editor 00:00:03,50",
          "file as it was"}},
        {"a saved file that does not open",
         [&unreadable](EditOpen& w) {
             textfile::saveFileAtomically(w.path, unreadable);
             w.bytes = unreadable;
             w.clickMenu("FileMnu", "RevertMnu");
         },
         {"box Error Loading Data: Input past end of file\r\nFile: {path}\r\nLine: 3", "editor 00:00:03,50",
          "file as it was"}},
        {"a revert", [](EditOpen& w) { w.clickMenu("FileMnu", "RevertMnu"); }, {"file as it was"}},
    };
    for (const EndCase& c : cases) {
        EditOpen w(Edit::Refused);
        c.end(w);
        Trace expected = c.expected;
        if (const std::size_t at = expected.front().find("{path}"); at != std::string::npos) {
            expected.front().replace(at, 6, w.path);
        }
        EXPECT_EQ(w.after(), expected) << c.name;
        if (expected.size() > 1) {
            // The row entered before the revert and the mended text are saved together.
            const Trace saved = w.mendAndSave();
            EXPECT_EQ(saved.back(), kTaken) << c.name;
        }
    }
}

// A window going with a refused text still in a cell's editor checks the text no more.
TEST(OpenCellEdit, AWindowGoingWithARefusedTextSaysNothing) {
    std::vector<std::string> late;
    {
        EditOpen w(Edit::Refused);
        w.rig.dialogs.onBox = [&late](const testsupport::ShownBox& box) { late.push_back(box.text); };
    }
    EXPECT_EQ(late, std::vector<std::string>{});
}

// In a transcript the release of Enter goes on to the next cell, or to a new marked row: not
// from an editor that kept a refused text.
TEST(OpenCellEdit, EnterOnARefusedTextInATranscriptGoesNowhere) {
    vctest::CodingWindowRig rig;
    const std::string path = rig.scratch.file("talk.qvd");
    textfile::saveFileAtomically(
        path, "TRANSCRIPT\r\nS01\r\n\r\n\r\n\r\n\r\n\r\n<notes>\r\n</notes>\r\n\r\n" + rig.codeFile() +
                  "\r\n\r\n\r\n\r\n\r\n1\r\n\"00:00:01.00\",\"[L] \",\"hello\"\r\n");
    rig.open(path);
    const std::string bytes = textfile::readWholeFile(path);
    rig.window.show();
    rig.window.activateWindow();
    ASSERT_TRUE(testsupport::waitFor([&] { return rig.window.isActiveWindow(); }));
    rig.window.TS1()->setCurrentIndex(1);
    QTableView* grid = rig.window.FG1();
    const QRect cell = grid->visualRect(rig.window.gridModel()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "00:00:02,50");
    QTest::keyClick(editor, Qt::Key_Return);
    const auto* keys = grid->findChild<vc::GridKeyAdapter*>();
    ASSERT_TRUE(testsupport::waitFor([&] { return !keys->holdsRelease(); }));

    EXPECT_EQ(rig.newBoxes(),
              std::vector<std::string>{"Row 1, column 1 cannot hold a comma: the data file would not "
                                       "open again to the same cells. The text was not entered."});
    EXPECT_EQ(grid->indexWidget(grid->currentIndex()), editor);
    EXPECT_EQ(editor->property("text").toString(), "00:00:02,50");
    EXPECT_EQ(grid->currentIndex().column(), 0);
    EXPECT_EQ(rig.commands, std::vector<std::string>{});
    EXPECT_EQ(rig.g.data.gRowCount.asNumber(), 1);
    EXPECT_EQ(textfile::readWholeFile(path), bytes);
}

} // namespace
