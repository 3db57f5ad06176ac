// The options dialog offscreen: its pages, the controls it never shows, the tab keys, clicks
// that show other controls, OK and a refusal.
#include "videocoder/core/windows/frmOptions.h"
#include "support/ScriptedPlatform.h"
#include "videocoder/core/windows/OptionsWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture that wires the options window into a set of main-window links over a scripted platform,
// so that a test can open the dialog through those links and inspect what it changed.
struct Coder {
    testsupport::ScriptedPlatform platform;
    vc::Globals g;
    // A coding-window port whose overrides all do nothing, so the coding window model can be built
    // without a real window.
    struct NoWindow : vc::CodingWindowPort {
        void load() override {}
        void refresh() override {}
        void autoSize(int, int) override {}
        void setCodeList(const std::vector<std::string>&) override {}
        void setAutoSave(bool, int) override {}
        void ControlSub(int) override {}
        void setCaption(const std::string&) override {}
        void show() override {}
        void unload() override {}
    } port;
    vc::CodingWindowModel dataFrm{port};
    vc::GroupDescriptions groups;
    int refreshes = 0;
    // The lambda given to the links counts refresh requests. A test checks this count: it should
    // be 1 after an accepted OK with data open, and 0 after a refusal followed by Cancel.
    vc::CoderLinks links{platform.dialogs, dataFrm, groups, [this] { ++refreshes; }};
    vc::OptionsWindow options{g, links, platform.platform};
    vc::MainFrmLinks windows;

    // The wiring is done in the constructor so that any later windows.showOptions() call reaches
    // this options window.
    Coder() { options.wireInto(windows); }
    template <class W> W* find(QDialog& d, const char* name) { return d.findChild<W*>(name); }
};

TEST(FrmOptions, PagesHiddenControlsAndTabKeys) {
    Coder c;
    c.platform.settings.values[{"Vintrosa", "Data Settings", "gQKMode"}] = "False";
    std::vector<std::string> seen;
    // Runs when the dialog is shown modally. It records the title, then each tab as "text|tooltip"
    // in tab order.
    c.platform.dialogs.modalHandlers.push_back([&](QDialog& d) {
        seen.push_back(d.windowTitle().toStdString());
        auto* tabs = c.find<QTabWidget>(d, "tbsOptions");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            seen.push_back(tabs->tabText(tab).toStdString() + "|" + tabs->tabToolTip(tab).toStdString());
        }
        for (const char* never : {"Option1(2)", "Option1(3)", "Check10", "Check8", "Combo1"}) {
            EXPECT_TRUE(c.find<QWidget>(d, never)->isHidden()) << never;
        }
        auto* field = c.find<QLineEdit>(d, "Text1");
        // The dialog is shown so that the field can take focus and the key clicks reach it.
        d.show();
        field->setFocus();
        std::vector<int> pages;
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(field, key, modifiers);
            pages.push_back(tabs->currentIndex());
        };
        // Trace from page 0. Ctrl+Tab moves to 1, then 2, and the third press wraps to 0.
        // Ctrl+Shift+Backtab on page 0 stays at 0, and Ctrl+PageDown and Ctrl+Alt+Tab leave the
        // page unchanged, which gives {1,2,0,0,0,0}.
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier);
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        press(Qt::Key_PageDown, Qt::ControlModifier);
        press(Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 0, 0, 0}));

        auto* quickKeys = c.find<QCheckBox>(d, "Check1");
        quickKeys->click();
        EXPECT_FALSE(c.find<QWidget>(d, "Check8")->isHidden());
        EXPECT_FALSE(c.find<QWidget>(d, "Combo1")->isHidden());
        // Rejecting ends the modal loop without OK, so none of the typed or clicked values should
        // be applied.
        d.reject();
    });
    c.windows.showOptions();
    // The scripted dialogs record the object name of each dialog shown modally.
    EXPECT_EQ(c.platform.dialogs.modalShown, std::vector<std::string>{"frmOptions"});
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Vintrosa Options", "Media Control Options|Set Options for Video Control",
                        "Data Options|Set Options for Data Display", "Export Options|"}));
    EXPECT_EQ(c.g.settings.gQKMode, vc::kFalse) << "Cancel applies nothing";
}

TEST(FrmOptions, OkAppliesStoresAndRefreshesWithDataAndRefusesABadFrameRate) {
    Coder c;
    // With data open, an accepted OK is expected to request exactly one refresh.
    c.g.open.gDataOpen = vc::kTrue;
    bool openAfterRefusal = false;
    c.platform.dialogs.modalHandlers.push_back([&](QDialog& d) {
        // "fast" is not a number, so the first OK must be refused. The dialog stays open, one box
        // is shown and the text is kept.
        c.find<QLineEdit>(d, "Text1")->setText("fast");
        c.find<QLineEdit>(d, "Text2(0)")->setText("6");
        c.find<QRadioButton>(d, "Option4(1)")->click();
        c.find<QPushButton>(d, "cmdOK")->click();
        openAfterRefusal = d.result() != QDialog::Accepted;
        EXPECT_EQ(c.find<QLineEdit>(d, "Text1")->text(), "fast");
        // The second OK succeeds. FrameRate becomes 25, PreRoll becomes 6 from Text2(0) and
        // PlayerSelection becomes 1 from Option4(1). PreRoll is also stored as "6" under Video
        // Settings.
        c.find<QLineEdit>(d, "Text1")->setText("25");
        c.find<QPushButton>(d, "cmdOK")->click();
    });
    c.windows.showOptions();
    EXPECT_TRUE(openAfterRefusal);
    // Exactly one box is shown in total, the refusal, so the accepted OK shows none.
    ASSERT_EQ(c.platform.dialogs.boxes.size(), 1u);
    EXPECT_EQ(c.g.settings.FrameRate, 25);
    EXPECT_EQ(c.g.settings.PreRoll, 6);
    EXPECT_EQ(c.g.settings.PlayerSelection, 1);
    EXPECT_EQ((c.platform.settings.values[{"Vintrosa", "Video Settings", "PreRoll"}]), "6");
    EXPECT_EQ(c.refreshes, 1);
}

// A number too large for its setting is refused with the dialog kept open; what the fields
// before it held is not applied either, so Cancel then leaves every setting as it was. Escape,
// which the dialog does not bind, is no Cancel: it leaves the dialog up with what was typed.
TEST(FrmOptions, AFieldRefusedOnOkAppliesNothingBeforeIt) {
    Coder c;
    c.g.open.gDataOpen = vc::kTrue;
    bool openAfterRefusal = false;
    c.platform.dialogs.modalHandlers.push_back([&](QDialog& d) {
        d.show();
        c.find<QRadioButton>(d, "Option1(0)")->click(); // seconds
        c.find<QLineEdit>(d, "Text1")->setText("25");
        c.find<QLineEdit>(d, "Text2(1)")->setText("1e999");
        // Return presses the dialog's OK, and the out-of-range value in Text2(1) makes it refuse.
        QTest::keyClick(c.find<QLineEdit>(d, "Text2(1)"), Qt::Key_Return);
        openAfterRefusal = d.result() != QDialog::Accepted;
        QTest::keyClick(c.find<QLineEdit>(d, "Text2(1)"), Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(c.find<QLineEdit>(d, "Text2(1)")->text(), "1e999");
        c.find<QPushButton>(d, "cmdCancel")->click();
    });
    c.windows.showOptions();
    EXPECT_TRUE(openAfterRefusal);
    ASSERT_EQ(c.platform.dialogs.boxes.size(), 1u);
    // The refusal is reported in a box with this title.
    EXPECT_EQ(c.platform.dialogs.boxes[0].title, "VTRS Error");
    EXPECT_EQ(c.g.settings.FrameDisplay, 1);
    // The 25 typed into Text1 before the refused field was never applied.
    EXPECT_EQ(c.g.settings.FrameRate, 29.97);
    EXPECT_EQ(c.refreshes, 0);
    EXPECT_TRUE(c.platform.settings.values.empty()) << "nothing stored";
}

} // namespace
