// The coding window offscreen: its menus, shortcuts, toolbar and grid gestures, and what each
// runs, with and without a media window open.
#include "CodingWindowRig.h"
#include "KeyUpGap.h"
#include "support/WaitFor.h"
#include "videocoder/coding/DataFrmMenus.h"
#include "videocoder/coding/windows/HeaderPanel.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// The trace entry a box leaves when it reads "<item> is not available yet."; the menu table and
// the toolbar test use it for items whose handler is not wired.
std::string unavailable(const std::string& item) {
    return "box " + item + " is not available yet.";
}

// What each menu item runs, beyond the numbered commands and boxes in its trace: the probes
// look at the file, the window and the grid after it.
struct ItemCase {
    // The name the window's menuItem looks the action up by, the same name the shortcut test takes
    // from dataFrmMenuItems.
    std::string item;
    // The expected trace when no media window is open. It is also used with media whenever
    // withMedia is empty.
    Trace withoutMedia;
    Trace withMedia; // the same when empty
};

// Built once as a function-local static and shared by the menu test and the shortcut test. Entries
// such as "saved", "closed", "grid dressed", "codes validated" and "selection mode N" come from
// ItemRun::after's probes, not from the rig's trace. For ExportMnu without media, after() puts
// "saved" first, ahead of the trace's "command 2" and its box.
const std::vector<ItemCase>& itemCases() {
    static const std::vector<ItemCase> cases = {
        {"SaveMnu", {"saved"}, {}},
        {"CloseMnu", {"saved", "closed"}, {}},
        {"SaveAsMnu", {"command 3"}, {}},
        {"RevertMnu", {unavailable("Revert to Saved")}, {}},
        {"PrintMnu", {unavailable("Print")}, {}},
        {"ExportMnu", {"saved", "command 2", unavailable("Export")}, {}},
        {"VTRSImport", {unavailable("VTRS Data Import")}, {}},
        {"CSVImport", {unavailable("Comma Seperated File Import")}, {}},
        {"ExitMnu", {"closed"}, {}},
        {"Command(0)", {}, {"command 100"}},
        {"Command(1)", {}, {"command 101"}},
        {"Command(2)", {}, {"command 102"}},
        {"Command(3)", {}, {"command 103"}},
        {"Command(4)", {}, {"command 104"}},
        {"Command(6)", {}, {"command 106"}},
        {"Command(7)", {}, {"command 107"}},
        {"Command(8)", {}, {"command 108"}},
        {"ReverseMnu", {"command 99"}, {}},
        {"ADdMarkStopMnu", {"command 105"}, {}},
        {"HalfSpeedMnu", {"command 22"}, {}},
        {"BackwardsMnu", {"command 98"}, {"command 98", "backwards play"}},
        {"MuteMnu", {"command 21"}, {}},
        {"FilterMnu", {unavailable("Filter Rows")}, {}},
        {"AddRowsMnu", {unavailable("Add Rows")}, {}},
        {"SortMnu", {unavailable("Sort Rows")}, {}},
        {"SortByTimeMnu", {unavailable("Sort Data Grid by Time")}, {}},
        {"ShowCodesMnu", {unavailable("Show Loaded Code File")}, {}},
        {"AdjustGridMnu", {"grid dressed"}, {}},
        {"FillInMnu", {unavailable("Fill in Initial Codes")}, {}},
        {"DataCleanupMnu", {"codes validated"}, {}},
        {"Cnvrtmnu", {unavailable("Convert All Times to Current Time Format")}, {}},
        {"grdMnu(0)", {"command 8"}, {}},
        {"grdMnu(1)", {"command 9"}, {}},
        {"grdMnu(2)", {"command 11"}, {}},
        {"grdMnu(3)",
         {"box Please change the grid selection mode to\r\nselect by rows to use this function (hit F2)"},
         {}},
        {"HideColsMnu", {unavailable("Hide Selected Columns")}, {}},
        {"gridsel(0)", {"selection mode 3"}, {}},
        {"gridsel(1)", {"selection mode 2"}, {}},
        {"gridsel(2)", {"selection mode 0"}, {}},
    };
    return cases;
}

// A study open (with the media window when asked), a cell edited so that a save writes, a
// code cell that validating puts right, the grid's dressing wiped so that dressing it shows.
struct ItemRun {
    // The offscreen coding window with its scripted platform; its trace records the numbered
    // commands and boxes.
    vctest::CodingWindowRig rig;
    // The study's data file, read before and after the item runs to tell whether it wrote.
    std::string path;
    // The file's contents just after the in-memory cell edit, so any later write shows up as a
    // difference.
    std::string bytes;

    // The order matters. The study must be open before gFileName is read. The cell edit gives a
    // save something new to write and gives the data cleanup a cell to trim back to "L". The
    // cleared column title lets a dressing of the grid show. Mode -1 is set only here, so any
    // other value after the item means the item set a mode.
    explicit ItemRun(bool media) {
        rig.openStudy();
        path = rig.g.data.gFileName;
        if (media) {
            rig.openMedia();
        }
        rig.g.data.gData.at(3, 2) = textfile::Value::ofText(" L ");
        bytes = textfile::readWholeFile(path);
        rig.model.FG1[1].title.clear();
        rig.window.setSelectionMode(-1);
    }
    // Turns side effects into trace entries. "saved" goes in front because a save comes before the
    // commands an item sends after it. Every other probe is appended. The grid and code probes run
    // only while the window is still visible.
    Trace after() {
        Trace trace = rig.trace();
        if (textfile::readWholeFile(path) != bytes) {
            trace.insert(trace.begin(), "saved");
        }
        if (!rig.window.isVisible()) {
            trace.push_back("closed");
        }
        if (rig.window.isVisible() && rig.model.FG1[1].title == "Looking") {
            trace.push_back("grid dressed");
        }
        // Checks rows() >= 2 first because the cell probed is at row 2.
        if (rig.window.isVisible() && rig.g.data.gData.rows() >= 2 &&
            rig.g.data.gData.at(3, 2).asText() == "L") {
            trace.push_back("codes validated");
        }
        if (rig.window.selectionMode() != -1) {
            trace.push_back("selection mode " + std::to_string(rig.window.selectionMode()));
        }
        return trace;
    }
};

// Runs every table row twice, without and then with media. Each row gets a fresh ItemRun, so no
// save, close or mode change carries over to the next item.
TEST(DataFrmWindow, EveryMenuItemRunsWhatItsTableSaysWithAndWithoutMedia) {
    for (const bool media : {false, true}) {
        for (const ItemCase& c : itemCases()) {
            ItemRun run(media);
            QAction* action = run.rig.window.menuItem(c.item);
            ASSERT_NE(action, nullptr) << c.item;
            action->trigger();
            // BackwardsMnu with media expects {"command 98", "backwards play"}. SaveMnu has an
            // empty withMedia, so with media it still expects {"saved"}.
            const Trace& expected = media && !c.withMedia.empty() ? c.withMedia : c.withoutMedia;
            EXPECT_EQ(run.after(), expected) << c.item << (media ? " with media" : " without media");
        }
    }
}

// A title without the (hidden) mark means the menu-bar action is visible. The listed helper writes
// each item as its text plus its shortcut, and a separator as "-".
TEST(DataFrmWindow, MenusHoldTheirItemsInOrderWithTheEditMenuHidden) {
    vctest::CodingWindowRig rig;
    std::vector<std::string> bar;
    for (QAction* menu : rig.window.menuBar()->actions()) {
        bar.push_back(menu->text().toStdString() + (menu->isVisible() ? "" : " (hidden)"));
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Edit (hidden)", "&Media Control", "&Data"}));
    auto listed = [&](const char* menu) {
        std::vector<std::string> items;
        // The menus are found by their object names (FileMnu, ImpMenu, ControlMnu, s3, GridSel0),
        // not by their titles.
        for (QAction* a : rig.window.findChild<QMenu*>(menu)->actions()) {
            std::string line = a->isSeparator() ? "-" : a->text().toStdString();
            if (!a->shortcut().isEmpty()) {
                line += " " + a->shortcut().toString().toStdString();
            }
            items.push_back(line);
        }
        return items;
    };
    EXPECT_EQ(listed("FileMnu"),
              (std::vector<std::string>{"&Save Ctrl+S", "Save and &Close Ctrl+W", "Save &As...",
                                        "Revert to Saved", "-", "Print... Ctrl+P", "-", "&Export File...",
                                        "&Import File...", "-", "E&xit without saving"}));
    EXPECT_EQ(listed("ImpMenu"),
              (std::vector<std::string>{"VTRS Data Import...", "Comma Seperated File Import..."}));
    EXPECT_EQ(
        listed("ControlMnu"),
        (std::vector<std::string>{"Play Ctrl+D", "Stop Ctrl+F", "Go to Start Ctrl+G", "Frame Back F7",
                                  "Frame Ahead F8", "-", "Mark Ctrl+E", "Find/Seek Ctrl+R", "Replay Ctrl+A",
                                  "Pre-Roll and play Ctrl+B", "Add - Mark - Stop Ctrl+X", "-",
                                  "Three Quarter Speed F5", "Jump Backwards F6", "Mute F9"}));
    EXPECT_EQ(listed("s3"),
              (std::vector<std::string>{
                  "&Filter Rows...", "&Add Rows...", "&Sort Rows...", "Sort Data Grid by Time F12", "-",
                  "Show Loaded Code File Ctrl+L", "Adjust Data Grid for Current Codes and Settings Ctrl+J",
                  "Fill in Initial Codes Ctrl+I", "Adjust Codes/Descriptions To Current Display Options",
                  "Convert All Times to Current Time Format", "-", "Delete current row Ctrl+K",
                  "Insert a Row Ctrl+N", "Add a Row Ctrl+M", "Delete Selected Rows",
                  "Hide Selected Columns Ctrl+H", "Grid Selection Mode"}));
    EXPECT_EQ(listed("GridSel0"),
              (std::vector<std::string>{"Select Rows F2", "Select Columns F3", "Select Ranges F4"}));
}

// Where the focus can be when a shortcut is pressed.
enum class Focus { Grid, CellEditor, HeaderField, Notes };

// Puts the keyboard focus where asked and returns the widget that should receive the key press.
// The grid cases call TS1_Click(2) first, as the other grid tests do. The cell editor case opens
// an editor on the grid's top-left cell and focuses its QLineEdit.
QWidget* focus(vctest::CodingWindowRig& rig, Focus where) {
    vc::DataFrmWindow& w = rig.window;
    switch (where) {
    case Focus::Grid:
        rig.dataFrm.TS1_Click(2);
        w.FG1()->setFocus();
        return w.FG1();
    case Focus::CellEditor: {
        rig.dataFrm.TS1_Click(2);
        w.FG1()->setCurrentIndex(w.gridModel()->index(0, 0));
        w.FG1()->edit(w.FG1()->currentIndex());
        QWidget* editor = w.FG1()->findChild<QLineEdit*>();
        editor->setFocus();
        return editor;
    }
    case Focus::HeaderField:
        w.header()->Text1(0)->setFocus();
        return w.header()->Text1(0);
    case Focus::Notes:
        w.header()->notes()->setFocus();
        return w.header()->notes();
    }
    // Reached only for a value outside the four enumerators.
    return nullptr;
}

// Presses every menu shortcut whose item has a click handler, with the focus in each of four
// places and a media window open. It expects the same trace as triggering the item.
TEST(DataFrmWindow, ShortcutsRunTheirItemWhereverTheFocusIs) {
    std::map<std::string, Trace> expected;
    for (const ItemCase& c : itemCases()) {
        // Every run here has media, so withMedia wins whenever it is non-empty.
        expected[c.item] = c.withMedia.empty() ? c.withoutMedia : c.withMedia;
    }
    for (const vc::DataFrmMenuItem& item : vc::dataFrmMenuItems()) {
        // Items with no shortcut, or no click handler, have nothing to press.
        if (item.shortcut.empty() || !item.click) {
            continue;
        }
        for (const Focus where : {Focus::Grid, Focus::CellEditor, Focus::HeaderField, Focus::Notes}) {
            // A fresh run for each item and focus, so one key's effects never reach the next.
            ItemRun run(true);
            run.rig.window.show();
            run.rig.window.activateWindow();
            // Shortcuts only fire in the active window, so the test waits until the window reports
            // that it is active before sending keys.
            ASSERT_TRUE(testsupport::waitFor([&] { return run.rig.window.isActiveWindow(); }));
            QWidget* target = focus(run.rig, where);
            // The shortcut text is parsed into its first key combination. "Ctrl+S", for example,
            // gives key S with the Control modifier.
            const QKeyCombination keys = QKeySequence(QString::fromStdString(item.shortcut))[0];
            QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
            EXPECT_EQ(run.after(), expected[item.name]) << item.name << " focus " << static_cast<int>(where);
        }
    }
}

// Walks the toolbar table. A button is a separator exactly when its caption is empty. Each other
// button must have an icon and, when triggered, send "command <index>" plus whatever that command
// does without media. Each comparison expects only this button's entries, so the test relies on
// trace() returning only what came since the previous read.
TEST(DataFrmWindow, ToolbarButtonsSendTheirIndexAndSeparatorsNothing) {
    ItemRun run(false);
    std::vector<std::string> shown;
    for (const vc::ToolbarButton& button : vc::toolbarButtons()) {
        QAction* action = run.rig.window.toolbarButton(button.index);
        ASSERT_EQ(action->isSeparator(), button.caption.empty());
        if (action->isSeparator()) {
            continue;
        }
        shown.push_back(action->text().toStdString() + "|" + action->toolTip().toStdString());
        EXPECT_FALSE(action->icon().isNull());
        action->trigger();
        // What the command set does after the routing, without media.
        const std::map<int, std::string> then{
            {2, unavailable("Export")}, {4, "media asked"}, {10, "box No video file is open"}};
        Trace expected{"command " + std::to_string(button.index)};
        if (then.count(button.index)) {
            expected.push_back(then.at(button.index));
        }
        EXPECT_EQ(run.rig.trace(), expected);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Save|Saves the current file", "Export|Export File",
                         "Media|Selects the associated video file", "Replay|Plays the selected event",
                         "Seek|Go to the selected frame", "Delete|Delete Current Row", "Insert|Insert a Row",
                         "Mark|Set time mark for this row", "Add Row|Add a row to the data file"}));
}

// Clicks one grid cell with each mouse button (coded 1, 2, 4) under all eight Shift/Ctrl/Alt
// combinations. The combination is coded as bit 1 for Shift, 2 for Ctrl and 4 for Alt. Only the
// left button with Ctrl alone (2) gives command 6, and only the left button with Alt alone (4)
// gives command 10. Ctrl+Alt (6) gives nothing.
TEST(DataFrmWindow, GridMouseUpSeeksWithCtrlAloneAndMarksWithAltAlone) {
    ItemRun run(true);
    run.rig.dataFrm.TS1_Click(2);
    run.rig.window.show();
    QWidget* viewport = run.rig.window.FG1()->viewport();
    // The centre of model row 1, column 0.
    const QPoint cell = run.rig.window.FG1()->visualRect(run.rig.window.gridModel()->index(1, 0)).center();
    const std::vector<std::pair<Qt::MouseButton, int>> buttons = {
        {Qt::LeftButton, 1}, {Qt::RightButton, 2}, {Qt::MiddleButton, 4}};
    for (const auto& [button, vbButton] : buttons) {
        for (int shift = 0; shift < 8; ++shift) {
            Qt::KeyboardModifiers modifiers;
            modifiers.setFlag(Qt::ShiftModifier, (shift & 1) != 0);
            modifiers.setFlag(Qt::ControlModifier, (shift & 2) != 0);
            modifiers.setFlag(Qt::AltModifier, (shift & 4) != 0);
            QTest::mouseClick(viewport, button, modifiers, cell);
            Trace expected;
            if (vbButton == 1 && shift == 2) {
                expected = {"command 6"};
            } else if (vbButton == 1 && shift == 4) {
                expected = {"command 10"};
            }
            EXPECT_EQ(run.rig.trace(), expected) << "button " << vbButton << " shift " << shift;
        }
    }
    // The model's row 1 comes back as Row() 2: the model and the window count rows one apart.
    EXPECT_EQ(run.rig.dataFrm.Row(), 2);
}

// Each trigger flips the item's caption and then sends its command. Three presses give Normal,
// Three Quarter, Normal, and command 22 is sent every time, whichever caption is shown.
TEST(DataFrmWindow, SpeedAndMuteChangeTheirCaptionsBeforeTheirCommands) {
    ItemRun run(true);
    std::vector<std::string> captions;
    for (const char* item : {"HalfSpeedMnu", "MuteMnu"}) {
        QAction* action = run.rig.window.menuItem(item);
        for (int i = 0; i < 3; ++i) {
            action->trigger();
            captions.push_back(action->text().toStdString());
        }
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Normal Speed", "Three Quarter Speed", "Normal Speed",
                                                  "Mute Off", "Mute", "Mute Off"}));
    EXPECT_EQ(run.rig.trace(),
              (Trace{"command 22", "command 22", "command 22", "command 21", "command 21", "command 21"}));
}

// A handler set through later() for RevertMnu replaces its "not available" box. PrintMnu has no
// handler set and still shows its box, which is the only entry left in the trace.
TEST(DataFrmWindow, ItemsBuiltElsewhereRunTheirWiredHandlerInPlaceOfTheBox) {
    ItemRun run(false);
    int reverts = 0;
    run.rig.dataFrm.later().set(vc::LaterItem::RevertMnu, [&] { ++reverts; });
    run.rig.window.menuItem("RevertMnu")->trigger();
    run.rig.window.menuItem("PrintMnu")->trigger();
    EXPECT_EQ(reverts, 1);
    EXPECT_EQ(run.rig.trace(), Trace{unavailable("Print")});
}

// Model index (row r, column c) is data cell at(c + 1, r + 1), so index(0, 1) is the group-0 cell
// at(2, 1) that holds "L".
TEST(DataFrmWindow, GridKeysReachTheirHandlersThroughTheKeyAdapter) {
    ItemRun run(false);
    run.rig.dataFrm.TS1_Click(2);
    run.rig.window.show();
    QTableView* grid = run.rig.window.FG1();
    grid->setFocus();
    grid->setCurrentIndex(run.rig.window.gridModel()->index(0, 1));
    // Delete asks before it erases; No keeps the cell.
    run.rig.dialogs.answers = {platform::Answer::No};
    QTest::keyClick(grid, Qt::Key_Delete);
    vctest::waitOutKeyUpGap(*grid); // the erase runs at the key-up
    EXPECT_EQ(run.rig.trace(), Trace{"box Really Erase Selection?  Can't be undone..."});
    EXPECT_EQ(run.rig.g.data.gData.at(2, 1).asText(), "L");
    // Ctrl+C copies the grid's selection, though the Edit menu holds the same shortcut.
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // The clipboard receives the selected cell's text, so the grid's own handler took the key.
    EXPECT_EQ(run.rig.sim.scripted.clipboard.held, "L");
    // Quick keys on without a video: the key edits the cell.
    run.rig.g.settings.gQKMode = vc::kTrue;
    grid->setCurrentIndex(run.rig.window.gridModel()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_A, Qt::NoModifier);
    EXPECT_NE(grid->findChild<QLineEdit*>(), nullptr);
}

// Model column 3 is data column 4, whose editor is a combo of the group's codes followed by a
// blank. Choosing index 1 and pressing Return commits "Q". processEvents lets the commit reach the
// data before it is checked.
TEST(DataFrmWindow, GroupColumnsEditThroughTheirPickLists) {
    ItemRun run(false);
    run.rig.dataFrm.TS1_Click(2);
    run.rig.window.show();
    QTableView* grid = run.rig.window.FG1();
    grid->setCurrentIndex(run.rig.window.gridModel()->index(0, 3));
    grid->edit(grid->currentIndex());
    auto* combo = grid->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items.append(combo->itemText(i));
    }
    EXPECT_EQ(items, (QStringList{"T", "Q", " "}));
    EXPECT_EQ(combo->currentText(), "T");
    combo->setCurrentIndex(1);
    QTest::keyClick(combo, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(run.rig.g.data.gData.at(4, 1).asText(), "Q");
    // The time column has no list: a line.
    grid->setCurrentIndex(run.rig.window.gridModel()->index(1, 0));
    grid->edit(grid->currentIndex());
    EXPECT_NE(grid->findChild<QLineEdit*>(), nullptr);
}

} // namespace

namespace {

// select(2, 3) works in window rows and columns, which report back unchanged as a one-cell range.
TEST(DataFrmWindow, TheGridGivesItsSelectionAsARangeAndAsClipText) {
    ItemRun run(false);
    vc::DataFrmView& grid = run.rig.window;
    grid.select(2, 3);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 3);
    const vc::GridRange one = grid.selection();
    EXPECT_EQ(std::vector<int>({one.row1, one.col1, one.row2, one.col2}), std::vector<int>({2, 3, 2, 3}));

    QItemSelectionModel* chosen = run.rig.window.FG1()->selectionModel();
    const auto* model = run.rig.window.gridModel();
    // Model rows 0–1 and columns 0–3 come back as window rows 1–2 and columns 0–3: rows shift by
    // one, columns do not.
    chosen->select(QItemSelection(model->index(0, 0), model->index(1, 3)),
                   QItemSelectionModel::ClearAndSelect);
    const vc::GridRange range = grid.selection();
    EXPECT_EQ(std::vector<int>({range.row1, range.col1, range.row2, range.col2}),
              std::vector<int>({1, 0, 2, 3}));
    // Cells are joined by tabs and rows by "\r". The " L " from ItemRun keeps its spaces.
    EXPECT_EQ(grid.clip(), "00:00:05.20\tL\t\tT\r00:00:06.00\t\t L \tQ");

    // Pasting fills the selection from its top left and no further.
    chosen->select(QItemSelection(model->index(0, 1), model->index(1, 2)),
                   QItemSelectionModel::ClearAndSelect);
    // The selection is data columns 2–3 and rows 1–2. Rows split on "\r\n" or "\r". Trace of the
    // paste: "a" and "b" fill row 1, and "c" would land in data column 4, outside the selection,
    // so that cell keeps "T". "d" and "e" fill row 2. The third row, "f\tg", is dropped, and the
    // row count stays 2.
    grid.setClip("a\tb\tc\r\nd\te\rf\tg");
    EXPECT_EQ(run.rig.g.data.gData.at(2, 1).asText(), "a");
    EXPECT_EQ(run.rig.g.data.gData.at(3, 1).asText(), "b");
    EXPECT_EQ(run.rig.g.data.gData.at(4, 1).asText(), "T");
    EXPECT_EQ(run.rig.g.data.gData.at(2, 2).asText(), "d");
    EXPECT_EQ(run.rig.g.data.gData.at(3, 2).asText(), "e");
    EXPECT_EQ(run.rig.g.data.gRowCount.asNumber(), 2);

    // Hiding works per window row and leaves the other rows as they were.
    grid.setRowHidden(2, true);
    EXPECT_TRUE(grid.rowHidden(2));
    EXPECT_FALSE(grid.rowHidden(1));
    grid.setRowHidden(2, false);
    EXPECT_FALSE(grid.rowHidden(2));
}

} // namespace

namespace {

// Text the data file could not hold is refused as it is typed or pasted: a box names the
// character and the cell, and the cells keep what they held (a typed text stays in its editor).
TEST(DataFrmWindow, TypedOrPastedTextTheFileCannotHoldIsRefused) {
    ItemRun run(false);
    run.rig.window.show();
    const std::size_t before = run.rig.dialogs.boxes.size();
    QTableView* grid = run.rig.window.FG1();
    // Model index (1, 0) is data column 1, row 2, which is the cell the box names.
    grid->setCurrentIndex(run.rig.window.gridModel()->index(1, 0));
    grid->edit(grid->currentIndex());
    auto* line = grid->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    line->setText("00:00:06,50");
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The comma version is refused, so the cell keeps its earlier time.
    EXPECT_EQ(run.rig.g.data.gData.at(1, 2).asText(), "00:00:06.00");
    ASSERT_EQ(run.rig.dialogs.boxes.size(), before + 1);
    EXPECT_EQ(run.rig.dialogs.boxes.back().text,
              "Row 2, column 1 cannot hold a comma: the data file would not open again to the same cells. "
              "The text was not entered.");
    EXPECT_EQ(run.rig.dialogs.boxes.back().title, "Vintrosa");
    // The editor keeps the text to be mended; Escape gives it up.
    ASSERT_EQ(grid->indexWidget(grid->currentIndex()), line);
    EXPECT_EQ(line->text(), "00:00:06,50");
    QTest::keyClick(line, Qt::Key_Escape);
    EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr);
    EXPECT_EQ(run.rig.g.data.gData.at(1, 2).asText(), "00:00:06.00");

    // The same text pasted with Ctrl+V: nothing of the paste is written.
    run.rig.sim.scripted.clipboard.setText("x\t\"y\"");
    // The paste starts at row 1, column 1. "x" alone could be written, yet the quoted "y", which
    // lands in data column 3, makes the whole paste be refused, so at(2, 1) keeps "L".
    run.rig.window.select(1, 1);
    run.rig.dataFrm.gridKeys().FG1_KeyDown(vc::kKeyV, vc::kCtrlDown);
    EXPECT_EQ(run.rig.g.data.gData.at(2, 1).asText(), "L");
    ASSERT_EQ(run.rig.dialogs.boxes.size(), before + 2);
    EXPECT_EQ(run.rig.dialogs.boxes.back().text,
              "Row 1, column 3 cannot hold a double quote: the data file would not open again to the same "
              "cells. The text was not entered.");
}

// A line end pasted into a one-line header field would shift every later line of the file:
// a box names the field and the field shows what it held. The notes take line ends.
TEST(DataFrmWindow, ALineEndPastedIntoAOneLineHeaderFieldIsRefused) {
    ItemRun run(false);
    run.rig.window.show();
    vc::HeaderPanel& header = *run.rig.window.header();
    // Field 0 is a one-line QLineEdit. The notes field, cast further down, is a QPlainTextEdit.
    auto* subject = static_cast<QLineEdit*>(header.Text1(0));
    subject->setText("S01");
    subject->insert("-a");
    // A plain insert reaches the model at once.
    ASSERT_EQ(run.rig.model.Text1[0], "S01-a");
    const std::size_t before = run.rig.dialogs.boxes.size();
    subject->insert("\nS02");
    EXPECT_EQ(run.rig.model.Text1[0], "S01-a");
    EXPECT_EQ(subject->text(), "S01-a");
    ASSERT_EQ(run.rig.dialogs.boxes.size(), before + 1);
    EXPECT_EQ(
        run.rig.dialogs.boxes.back().text,
        "The field \"Subject Identifier\" cannot hold a line feed: the data file would not open again to "
        "the same fields. The text was not entered.");

    auto* notes = static_cast<QPlainTextEdit*>(header.Text1(vc::kNotesField));
    notes->setPlainText("first\nsecond");
    // The notes store a typed "\n" as "\r\n", and no box is added.
    EXPECT_EQ(run.rig.model.Text1[vc::kNotesField], "first\r\nsecond");
    EXPECT_EQ(run.rig.dialogs.boxes.size(), before + 1);
}

} // namespace
