/*
 * Tests the sort and filter dialogs. The sort dialog offers Time and then Group 0 to 9 in both key
 * lists, with nothing preselected. OK turns each choice into a signed key in the coding state, and
 * Cancel leaves both keys unset. Escape neither closes the dialog nor loses the choice. The filter
 * dialog's OK takes the string and the mode, its Cancel empties the string, and both dialogs open
 * centred on the primary screen.
 */
#include "support/ScriptedPlatform.h"
#include "videocoder/core/Globals.h"
#include "videocoder/core/windows/FilterFrm.h"
#include "videocoder/core/windows/SortFrm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Looks a child up by object name. If none is found it records a test failure and still returns
// the null pointer.
template <class W> W* child(QDialog& dialog, const char* name) {
    W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(SortFrm, OffersTimeAndGroupsZeroToNineForBothKeys) {
    vc::CodingState coding;
    vc::SortFrm sortFrm(coding);
    EXPECT_EQ(sortFrm.windowTitle(), "Sort Data");
    EXPECT_EQ(child<QGroupBox>(sortFrm, "Frame1")->title(), "Sort By");
    EXPECT_EQ(child<QGroupBox>(sortFrm, "Frame2")->title(), "Then By");
    for (const char* name : {"Combo1_0", "Combo1_1"}) {
        QComboBox* combo = child<QComboBox>(sortFrm, name);
        ASSERT_EQ(combo->count(), 11);
        EXPECT_EQ(combo->itemText(0), "Time");
        EXPECT_EQ(combo->itemText(1), "Group 0");
        EXPECT_EQ(combo->itemText(10), "Group 9");
        EXPECT_EQ(combo->currentIndex(), -1);
    }
    EXPECT_EQ(child<QRadioButton>(sortFrm, "Option1_3")->text(), "Descending");
}

// Shown as the coding window shows it: the person picks, then presses a button.
struct SortCase {
    const char* name;
    int first, second;          // list indexes, -1 none
    bool firstDown, secondDown; // "Descending"
    bool ok;
    // The expected keys. std::nullopt means the key is never set.
    std::optional<double> key1, key2;
};

TEST(SortFrm, OkSetsSignedKeysAndCancelNone) {
    // The key is the list index plus one, negated for Descending. Group 2 is index 3, so
    // descending gives -4. Time is index 0, giving 1. Group 0 descending is index 1, giving -2. A
    // list with nothing chosen gives 0 whatever the direction.
    const SortCase cases[] = {
        {"group 2 down, then time", 3, 0, true, false, true, -4, 1},
        {"time, then group 0 down", 0, 1, false, true, true, 1, -2},
        {"nothing chosen", -1, -1, true, true, true, 0, 0},
        {"cancel", 3, 0, false, false, false, std::nullopt, std::nullopt},
    };
    for (const SortCase& c : cases) {
        // Fresh dialogs and state for each case, so one case's handler and keys cannot reach the
        // next.
        testsupport::ScriptedDialogs dialogs;
        vc::CodingState coding;
        dialogs.modalHandlers.push_back([&](QDialog& shown) {
            child<QComboBox>(shown, "Combo1_0")->setCurrentIndex(c.first);
            child<QComboBox>(shown, "Combo1_1")->setCurrentIndex(c.second);
            child<QRadioButton>(shown, c.firstDown ? "Option1_1" : "Option1_0")->setChecked(true);
            child<QRadioButton>(shown, c.secondDown ? "Option1_3" : "Option1_2")->setChecked(true);
            child<QPushButton>(shown, c.ok ? "Command1" : "Command2")->click();
        });
        vc::SortFrm sortFrm(coding);
        dialogs.showModal(sortFrm);
        EXPECT_EQ(dialogs.modalShown, std::vector<std::string>{"SortFrm"});
        EXPECT_EQ(coding.gSortKey1, c.key1) << c.name;
        EXPECT_EQ(coding.gSortKey2, c.key2) << c.name;
    }
}

// Escape is no key of the sort dialog's: the keys chosen stay for OK.
TEST(SortFrm, EscapeKeepsTheDialogAndItsChoice) {
    vc::CodingState coding;
    vc::SortFrm sortFrm(coding);
    sortFrm.show();
    QComboBox* first = child<QComboBox>(sortFrm, "Combo1_0");
    first->setCurrentIndex(3);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_TRUE(sortFrm.isVisible());
    child<QPushButton>(sortFrm, "Command1")->click();
    // Index 3, ascending by default, gives key 4.
    EXPECT_EQ(coding.gSortKey1, 4);
}

TEST(FilterFrm, OkTakesTheStringAndModeCancelEmptiesTheString) {
    testsupport::ScriptedDialogs dialogs;
    vc::CodingState coding;
    dialogs.modalHandlers.push_back([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Filter Data");
        EXPECT_EQ(child<QGroupBox>(shown, "Frame1")->title(), "Rows with string");
        // The string field holds the focus when the dialog opens.
        EXPECT_EQ(shown.focusWidget(), child<QLineEdit>(shown, "Text1"));
        child<QLineEdit>(shown, "Text1")->setText("xy");
        child<QRadioButton>(shown, "Option1_1")->setChecked(true);
        child<QPushButton>(shown, "Command1")->click();
    });
    vc::FilterFrm first(coding);
    dialogs.showModal(first);
    EXPECT_EQ(coding.gFilterText, "xy");
    // Choosing Option1_1 sets the mode to kTrue.
    EXPECT_EQ(coding.gFilterMode, vc::kTrue);

    dialogs.modalHandlers.push_back([](QDialog& shown) {
        child<QLineEdit>(shown, "Text1")->setText("ab");
        child<QPushButton>(shown, "Command2")->click();
    });
    vc::FilterFrm second(coding);
    dialogs.showModal(second);
    // Cancel empties the string, overriding both the "xy" taken before and the "ab" typed now.
    EXPECT_EQ(coding.gFilterText, "");
}

TEST(SortAndFilterFrm, CentreThemselvesOnTheScreen) {
    vc::CodingState coding;
    vc::SortFrm sortFrm(coding);
    vc::FilterFrm filterFrm(coding);
    for (QDialog* dialog : {static_cast<QDialog*>(&sortFrm), static_cast<QDialog*>(&filterFrm)}) {
        dialog->show();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = dialog->frameGeometry();
        // The tolerance allows for rounding when centring.
        EXPECT_NEAR(frame.center().x(), screen.center().x(), 2);
        EXPECT_NEAR(frame.center().y(), screen.center().y(), 2);
        dialog->hide();
    }
}

} // namespace
