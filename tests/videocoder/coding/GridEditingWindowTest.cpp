// The grid-editing items in the coding window as the program wires them: its menu items, the
// real sort and filter dialogs shown through the scripted platform, the grid as drawn.
#include "CodingWindowRig.h"
#include "videocoder/coding/GridEditingItems.h"
#include "videocoder/core/windows/FilterFrm.h"
#include "videocoder/core/windows/SortFrm.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Holds a coding window rig with the grid-editing items wired into it, so that each menu item runs
// the real sort and filter dialogs. Members build in declaration order, so rig exists before items
// reads its data window, platform and the callbacks from windows().
struct WiredRig {
    vctest::CodingWindowRig rig;
    // windows() is called here, during construction; its lambdas capture this and reach rig only
    // when a menu item later shows a dialog.
    vc::GridEditingItems items{rig.dataFrm, rig.sim.scripted.platform, windows()};

    WiredRig() {
        // The items are wired and the study opened once per rig, so every test starts from the
        // same open study with the items' menus in place.
        items.wireInto(rig.dataFrm.later());
        rig.openStudy();
    }
    // Each callback builds its dialog on the stack over rig.g.coding and hands it to
    // rig.dialogs.showModal, which records its name in modalShown and runs the next handler the
    // test queued in modalHandlers.
    vc::GridEditWindows windows() {
        vc::GridEditWindows shown;
        shown.showSortFrm = [this] {
            vc::SortFrm sortFrm(rig.g.coding);
            rig.dialogs.showModal(sortFrm);
        };
        shown.showFilterFrm = [this] {
            vc::FilterFrm filterFrm(rig.g.coding);
            rig.dialogs.showModal(filterFrm);
        };
        return shown;
    }
    // Fires the named menu item as a click would, so the item's own check-mark toggle happens too.
    void trigger(const std::string& item) { rig.window.menuItem(item)->trigger(); }
    QTableView* grid() { return rig.window.FG1(); }
};

// Finds a dialog control by its object name; the tests use it on controls they expect to exist.
template <class W> W* child(QDialog& dialog, const char* name) {
    return dialog.findChild<W*>(QString::fromLatin1(name));
}

TEST(GridEditingWindow, TheFilterHidesRowsAndItsItemTurnsItOffAgain) {
    WiredRig w;
    w.rig.dialogs.modalHandlers.push_back([](QDialog& shown) {
        child<QLineEdit>(shown, "Text1")->setText("Q");
        child<QRadioButton>(shown, "Option1_0")->setChecked(true); // "Are shown"
        child<QPushButton>(shown, "Command1")->click();
    });
    // Opening the filter dialog runs the handler queued above: it types Q, picks the option and
    // presses Command1, which these tests treat as OK.
    w.trigger("FilterMnu");
    EXPECT_EQ(w.rig.dialogs.modalShown, std::vector<std::string>{"FilterFrm"});
    EXPECT_TRUE(w.grid()->isRowHidden(0));
    EXPECT_FALSE(w.grid()->isRowHidden(1));
    QAction* item = w.rig.window.menuItem("FilterMnu");
    EXPECT_EQ(item->text(), "Turn of Filtering");
    EXPECT_TRUE(item->isChecked());

    w.trigger("FilterMnu"); // the click toggles the mark itself; the filter goes off all the same
    EXPECT_FALSE(w.grid()->isRowHidden(0));
    EXPECT_EQ(item->text(), "Filter Rows...");
    EXPECT_FALSE(item->isChecked());
    // Turning the filter off shows no dialog: still only the first one is recorded.
    EXPECT_EQ(w.rig.dialogs.modalShown.size(), 1u);

    // Command2 is treated as Cancel: the item must stay unchecked with its plain text.
    w.rig.dialogs.modalHandlers.push_back(
        [](QDialog& shown) { child<QPushButton>(shown, "Command2")->click(); });
    w.trigger("FilterMnu"); // Cancel: no filter, no mark
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(item->text(), "Filter Rows...");
}

// A filter dialog left by Escape or its title bar's close is a Cancel: no string from an
// earlier filter (of this file or one coded before) comes back to hide rows.
TEST(GridEditingWindow, TheFilterDialogLeftWithoutOkFiltersNothing) {
    // The two ways to leave the dialog without OK, each run on a fresh rig.
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> leaves = {
        {"Escape", [](QDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }},
        {"close", [](QDialog& shown) { shown.close(); }},
    };
    // A new rig per way keeps one pass's filter string from reaching the next.
    for (const auto& [name, leave] : leaves) {
        WiredRig w;
        w.rig.dialogs.modalHandlers.push_back([](QDialog& shown) {
            QTest::keyClicks(child<QLineEdit>(shown, "Text1"), "Q");
            child<QPushButton>(shown, "Command1")->click();
        });
        w.trigger("FilterMnu");
        ASSERT_TRUE(w.grid()->isRowHidden(0)) << name;
        w.trigger("FilterMnu"); // off again

        // leave is captured by reference, which holds because trigger runs the handler before this
        // loop pass ends.
        w.rig.dialogs.modalHandlers.push_back([&leave](QDialog& shown) {
            shown.show();
            QTest::keyClicks(child<QLineEdit>(shown, "Text1"), "T");
            leave(shown);
        });
        w.trigger("FilterMnu");
        // A second dialog did open; only its outcome is checked.
        EXPECT_EQ(w.rig.dialogs.modalShown.size(), 2u) << name;
        // Neither the earlier Q nor the T typed this time hides a row.
        EXPECT_FALSE(w.grid()->isRowHidden(0)) << name;
        EXPECT_FALSE(w.grid()->isRowHidden(1)) << name;
        QAction* item = w.rig.window.menuItem("FilterMnu");
        EXPECT_FALSE(item->isChecked()) << name;
        EXPECT_EQ(item->text(), "Filter Rows...") << name;
    }
}

TEST(GridEditingWindow, TheSortDialogsKeysSortTheRows) {
    WiredRig w;
    w.rig.dialogs.modalHandlers.push_back([](QDialog& shown) {
        // The cell checks read column 4 as the group and column 1 as the time; after this sort row
        // 1 holds Q with time 00:00:06.00.
        child<QComboBox>(shown, "Combo1_0")->setCurrentIndex(3); // Group 2, ascending
        child<QPushButton>(shown, "Command1")->click();
    });
    w.trigger("SortMnu");
    EXPECT_EQ(w.rig.g.data.gData.at(4, 1).asText(), "Q");
    EXPECT_EQ(w.rig.g.data.gData.at(1, 1).asText(), "00:00:06.00");
    // Sorting by time then puts the T row first.
    w.trigger("SortByTimeMnu");
    EXPECT_EQ(w.rig.g.data.gData.at(4, 1).asText(), "T");
    EXPECT_TRUE(w.rig.newBoxes().empty());
}

TEST(GridEditingWindow, HideSelectedColumnsThenGiveThemBack) {
    WiredRig w;
    // Column 3 is made the selection, which HideColsMnu hides; a second trigger shows the hidden
    // columns again and restores the item's text.
    w.rig.dataFrm.setCol(3);
    w.trigger("HideColsMnu");
    EXPECT_TRUE(w.grid()->isColumnHidden(3));
    EXPECT_EQ(w.rig.window.menuItem("HideColsMnu")->text(), "Un-Hide Columns");
    w.trigger("HideColsMnu");
    EXPECT_FALSE(w.grid()->isColumnHidden(3));
    EXPECT_EQ(w.rig.window.menuItem("HideColsMnu")->text(), "Hide Selected Columns");
}

} // namespace
