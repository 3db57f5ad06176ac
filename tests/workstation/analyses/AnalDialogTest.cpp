// The analysis dialog offscreen: its controls as they load, the choices that show and
// hide controls, and its two buttons driven through a modal showing.
#include "AnalTestSupport.h"
#include "support/ModalStandIn.h"
#include "support/ScriptedPlatform.h"
#include "support/TypedAhead.h"
#include "support/WaitFor.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "workstation/analyses/windows/Anal.h"
#include "workstation/analyses/windows/ShowAnalysis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace ws {
namespace {

using namespace analtest;

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
// void. A missing or differently typed child is still reported, naming it, and null is returned.
template <class W> W* control(QDialog& dialog, const char* name) {
    W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// SetUp loads a one-code table and writes an event file with two entries, plus a list file naming
// it, for the analyses that Pick runs. The fields are constructed in declaration order, so
// scratch, sp, g and routes exist before anal, which is built from them, and are destroyed after
// it.
class AnalDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        useCodeTable(g, {{"A", "Apple", 1}});
        writeEventFile(scratch.file("a.eve"), "one", {{"A", 1}, {"-500", 9}});
        writeListFile(scratch.file("study.lst"), "Event Files", {scratch.file("a.eve")});
    }

    QRadioButton* option(const char* name) { return control<QRadioButton>(anal, name); }
    QCheckBox* check1() { return control<QCheckBox>(anal, "Check1"); }
    QLineEdit* text1() { return control<QLineEdit>(anal, "Text1"); }

    // This is the state Form_Load sets, and also the state the dialog returns to after a showing
    // ends by Cancel or Pick.
    void expectLoadTimeState() {
        EXPECT_EQ(control<QLabel>(anal, "Label1")->text(), "Analysis:");
        EXPECT_TRUE(option("Option1")->isChecked());
        EXPECT_TRUE(option("Option5")->isChecked());
        EXPECT_TRUE(check1()->isHidden());
        EXPECT_FALSE(check1()->isChecked());
        EXPECT_TRUE(text1()->isHidden());
        EXPECT_FALSE(text1()->isEnabled());
        EXPECT_TRUE(text1()->text().isEmpty());
        EXPECT_TRUE(control<QProgressBar>(anal, "ProgressBar1")->isHidden());
        EXPECT_TRUE(control<QPushButton>(anal, "Doit_Btn")->isEnabled());
    }

    ScratchFolder scratch;
    testsupport::ScriptedPlatform sp;
    Global g;
    AnalysisRoutes routes;
    Anal anal{g, sp.platform, routes};
};

// Captions and frame titles exist from construction. The loaded state needs Form_Load first.
TEST_F(AnalDialogTest, ControlsCarryTheirCaptionsAndLoadState) {
    EXPECT_EQ(anal.objectName(), "Anal");
    EXPECT_EQ(anal.windowTitle(), "Analysis File Selection");
    const std::vector<std::pair<const char*, const char*>> captions{
        {"Option1", "&Single Data File"}, {"Option4", "&List of Files"},      {"Check1", "Skip to &Pooled"},
        {"Option5", "Text Editor"},       {"Option6", "&Spreadsheet Editor"}, {"Option7", "&File..."},
        {"OutPrefs", "Prefs..."},         {"Doit_Btn", "&Pick File..."},      {"Cancel_Btn", "&Cancel"},
    };
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(control<QAbstractButton>(anal, name)->text(), caption) << name;
    }
    EXPECT_EQ(control<QGroupBox>(anal, "Frame1")->title(), "Input File Type...");
    EXPECT_EQ(control<QGroupBox>(anal, "Frame2")->title(), "Output to...");
    anal.Form_Load();
    expectLoadTimeState();
}

// Returning to the single-file choice hides the box and unchecks it, so the skip-to-pooled choice
// does not carry over.
TEST_F(AnalDialogTest, ListChoiceShowsSkipToPooledAndSingleFileClearsIt) {
    option("Option4")->click();
    EXPECT_FALSE(check1()->isHidden());
    check1()->click();

    option("Option1")->click();
    EXPECT_TRUE(check1()->isHidden());
    EXPECT_FALSE(check1()->isChecked());
}

// The position is the screen minus the dialog size, halved. For example, a 1920x1080 screen and a
// 400x300 dialog give (760, 390). Equal minimum and maximum sizes fix the size.
TEST_F(AnalDialogTest, KeepsOneSizeAndLoadsCentred) {
    anal.Form_Load();
    const QSize loaded = anal.size();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(anal.pos(),
              QPoint((screen.width() - loaded.width()) / 2, (screen.height() - loaded.height()) / 2));
    EXPECT_EQ(anal.minimumSize(), anal.maximumSize()) << "the person cannot resize it";

    // Every control that comes and goes, and a long progress text, leave the size alone.
    sp.dialogs.files.push_back("/data/all runs.csv");
    option("Option4")->click();
    option("Option7")->click();
    anal.showProgress(true);
    anal.setLabel(
        "Please pick the file to compare to a very long name of an event file from an observer.eve");
    anal.show();
    // Processing events lets any deferred layout run before the sizes are compared.
    QApplication::processEvents();
    EXPECT_EQ(anal.size(), loaded);
    const QPoint checkAt = check1()->pos();
    option("Option1")->click();
    option("Option5")->click();
    anal.showProgress(false);
    QApplication::processEvents();
    EXPECT_EQ(anal.size(), loaded);
    EXPECT_EQ(check1()->pos(), checkAt) << "controls stay where they were";
    anal.hide();
}

// Only a focus-in with ShortcutFocusReason, as an Alt key gives, chooses the option and runs the
// same handling as a click. The list choice shows Check1 and the file choice asks for a name.
TEST_F(AnalDialogTest, AnOptionReachedByItsAccessKeyIsChosen) {
    const auto reach = [](QRadioButton* option, Qt::FocusReason reason) {
        QFocusEvent focusIn(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(option, &focusIn);
    };
    // Activating the window or tabbing through chooses nothing.
    reach(option("Option4"), Qt::ActiveWindowFocusReason);
    reach(option("Option6"), Qt::TabFocusReason);
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_TRUE(option("Option5")->isChecked());

    reach(option("Option4"), Qt::ShortcutFocusReason);
    EXPECT_TRUE(option("Option4")->isChecked());
    EXPECT_FALSE(check1()->isHidden());
    reach(option("Option6"), Qt::ShortcutFocusReason);
    EXPECT_TRUE(option("Option6")->isChecked());
    reach(option("Option1"), Qt::ShortcutFocusReason);
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_TRUE(check1()->isHidden());

    // Queued so that reaching the file option by its key gets a name back.
    sp.dialogs.files.push_back("/data/all runs.csv");
    reach(option("Option7"), Qt::ShortcutFocusReason);
    EXPECT_EQ(sp.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(text1()->text(), "/data/all runs.csv");
    reach(option("Option5"), Qt::ShortcutFocusReason);
    EXPECT_TRUE(option("Option5")->isChecked());
    EXPECT_TRUE(text1()->isHidden());
}

// The filter is a pipe-separated list of description and pattern pairs. No file name is suggested.
TEST_F(AnalDialogTest, FileChoiceAsksForTheReportName) {
    sp.dialogs.files.push_back("/data/all runs.csv");
    option("Option7")->click();

    ASSERT_EQ(sp.dialogs.saveRequests.size(), 1u);
    const auto& request = sp.dialogs.saveRequests[0];
    EXPECT_EQ(request.title, "Name the output file (if file exists it will be appended)...");
    EXPECT_EQ(request.filter, "Comma Seperated Values (*.csv)|*.csv|All Files(*.*)|*.*");
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.flags, platform::kHideReadOnly);
    EXPECT_TRUE(option("Option7")->isChecked());
    EXPECT_EQ(text1()->text(), "/data/all runs.csv");
    EXPECT_FALSE(text1()->isHidden());
    EXPECT_TRUE(text1()->isEnabled());

    option("Option6")->click(); // leaving "&File..." forgets the name
    EXPECT_TRUE(text1()->text().isEmpty());
    EXPECT_TRUE(text1()->isHidden());
}

// No answer is queued, so the save request returns no name. The choice then falls to the text
// editor, not to the spreadsheet option chosen before.
TEST_F(AnalDialogTest, CancelledFileNameFallsBackToTextEditor) {
    option("Option6")->click();
    option("Option7")->click(); // no name given

    EXPECT_TRUE(option("Option5")->isChecked());
    EXPECT_TRUE(text1()->isHidden());
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_EQ(anal.choices().destination, ReportDestination::TextEditor);
}

// The handler runs while the dialog is shown modally. After Cancel, the run is marked aborted, one
// yield is recorded, and even the list choice made inside is undone.
TEST_F(AnalDialogTest, CancelButtonStopsTheRunAndResetsTheDialog) {
    const auto show = makeShowAnalysis(anal, sp.platform);
    sp.dialogs.modalHandlers.push_back([](QDialog& dialog) {
        dialog.findChild<QRadioButton*>("Option4")->click();
        dialog.findChild<QPushButton*>("Cancel_Btn")->click();
    });
    show(" Frequency and Duration");

    EXPECT_EQ(sp.dialogs.modalShown, std::vector<std::string>{"Anal"});
    EXPECT_EQ(g.AbortRun, textfile::kTrue);
    EXPECT_EQ(sp.dialogs.yields, 1);
    expectLoadTimeState();
}

// Each showing consumes its queued file and handler, so both are queued again per round. This
// shows the same dialog can be used twice. With these choices, OutputKind is expected to be 2 and
// the report is named after the input plus ".csv".
TEST_F(AnalDialogTest, PickButtonRunsTheChosenAnalysisAndTheDialogLivesOn) {
    const auto show = makeShowAnalysis(anal, sp.platform);
    for (int showing = 0; showing < 2; ++showing) {
        sp.dialogs.files.push_back(scratch.file("study.lst"));
        sp.dialogs.modalHandlers.push_back([](QDialog& dialog) {
            dialog.findChild<QRadioButton*>("Option4")->click();
            dialog.findChild<QCheckBox*>("Check1")->click();
            dialog.findChild<QRadioButton*>("Option6")->click();
            dialog.findChild<QPushButton*>("Doit_Btn")->click();
        });
        show(" Data File Checking");

        EXPECT_EQ(g.SkipToPooled, 1);
        EXPECT_EQ(g.OutputKind, 2);
        EXPECT_EQ(g.OutputFileName, scratch.file("study.lst.csv"));
        expectLoadTimeState();
    }
    // The check ran each time, into a report of its own.
    EXPECT_EQ(readBytes(scratch.file("study.lst.csv")), "No error in file:" + scratch.file("a.eve") + "\r\n");
}

// With the default choices, the report goes beside the event file with ".txt" appended. No boxes
// means no error was shown.
TEST_F(AnalDialogTest, PickButtonRunsTheFrequencyReportWithTheDialogAsItsStatus) {
    sp.dialogs.files.push_back(scratch.file("a.eve"));
    sp.dialogs.modalHandlers.push_back(
        [](QDialog& dialog) { dialog.findChild<QPushButton*>("Doit_Btn")->click(); });
    makeShowAnalysis(anal, sp.platform)(" Frequency and Duration");

    EXPECT_TRUE(sp.dialogs.boxes.empty());
    EXPECT_NE(readBytes(scratch.file("a.eve.txt")).find(" File name: a.eve"), std::string::npos);
    expectLoadTimeState();
}

// Alt+P and then Alt+C or Escape typed at once: the second key comes while the picker stands,
// which keeps it from the dialog, so neither closes the dialog under its picker nor before it.
TEST_F(AnalDialogTest, KeysTypedAfterPickDoNotCloseTheDialogBehindItsPicker) {
    // The test runs once with Alt+C and once with Escape as the key typed after Alt+P.
    for (const QKeyCombination second : {Qt::ALT | Qt::Key_C, QKeyCombination(Qt::Key_Escape)}) {
        SCOPED_TRACE(QKeySequence(second).toString().toStdString());
        sp.dialogs.files = {scratch.file("a.eve")};
        std::vector<bool> dialogBehindPicker; // as the picker comes, and as it goes
        // standAsModal holds the picker up as a modal would, and the typed-ahead second key
        // arrives during that time. Visibility is recorded before and after.
        sp.dialogs.onFileDialog = [&](const platform::FileDialogRequest&) {
            dialogBehindPicker.push_back(anal.isVisible());
            testsupport::standAsModal();
            dialogBehindPicker.push_back(anal.isVisible());
        };
        sp.dialogs.modalHandlers.push_back([&](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(testsupport::waitFor([&] { return dialog.isActiveWindow(); }));
            // Both keys are queued at the dialog's window at once. The wait lasts until both have
            // been handled.
            const testsupport::TypedAhead keys(*dialog.windowHandle(), {Qt::ALT | Qt::Key_P, second});
            ASSERT_TRUE(testsupport::waitFor([&] { return keys.handled(); }));
        });
        makeShowAnalysis(anal, sp.platform)(" Frequency and Duration");

        // The dialog was visible both as the picker came and as it went, so neither second key
        // closed it early.
        EXPECT_EQ(dialogBehindPicker, (std::vector<bool>{true, true}));
        // Hidden again so the next round starts as the first one did.
        anal.hide();
    }
}

// Enter goes to the default button, Doit_Btn, and not to OutPrefs. The one open request is the
// data-file pick, and the options callback never runs.
TEST_F(AnalDialogTest, EnterInTheReportNamePicksTheDataFileNotThePrefs) {
    int prefsOpened = 0;
    anal.setShowOptions([&prefsOpened] { ++prefsOpened; });
    anal.setLabel(" Frequency and Duration");
    anal.show();
    sp.dialogs.files.push_back(scratch.file("all runs.csv"));
    option("Option7")->click();
    text1()->setFocus();

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(text1(), &enter);

    EXPECT_EQ(prefsOpened, 0);
    EXPECT_EQ(sp.dialogs.openRequests.size(), 1u); // the pick asked for the data file
    EXPECT_TRUE(control<QPushButton>(anal, "Doit_Btn")->isDefault());
}

TEST_F(AnalDialogTest, PrefsButtonOpensTheOptions) {
    int opened = 0;
    anal.setShowOptions([&opened] { ++opened; });
    control<QPushButton>(anal, "OutPrefs")->click();
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace ws
