/*
 * These gtest cases drive the options dialog and its import-settings windows through a scripted
 * platform. They check what the dialog copies into the global settings, which message boxes and
 * file dialogs it raises, and what it writes to the settings store and the rules file. Each test
 * builds an OptionsRig, queues a handler that operates the dialog while it is modal, and makes its
 * assertions once showDialog has returned. The helpers send keys, select tabs, read grid cells and
 * read files whole.
 */
#include "workstation/core/windows/frmOptions.h"

#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "workstation/core/CodeSetFile.h"
#include "workstation/core/Settings.h"
#include "workstation/core/windows/DORUSettings.h"
#include "workstation/core/windows/FGCont.h"
#include "workstation/core/windows/ODFSettings.h"
#include "workstation/core/windows/VTRSSettings.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

// Reads in binary so the CRLF line ends compare byte for byte; a file that cannot be opened reads
// as an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The options dialog over the scripted platform, with a code set it can reopen and the
// settings stored into the scripted store.
struct OptionsRig {
    // Holds the code set and the rules file; the dialog reads and writes them here instead of
    // anywhere shared.
    testsupport::ScratchFolder folder;
    testsupport::ScriptedPlatform sp;
    ws::Global g;
    // Declared last, so it is destroyed first, before the Global and platform it was built over.
    std::unique_ptr<ws::frmOptions> dialog;

    OptionsRig() {
        g.Code_File = folder.file("kids.cod");
        // A code set whose first line gives a count of 1, then the single code "A"; the tests
        // expect NumCodes to be 1 whenever this set is reopened.
        std::ofstream(g.Code_File, std::ios::binary) << " 1 \r\n\"A\",\"Alone\",1\r\n";
        // The save callback captures this, so the rig must stay where it was built for as long as
        // the dialog lives.
        dialog =
            std::make_unique<ws::frmOptions>(g, sp.platform, [this] { ws::SaveSettings(g, sp.platform); });
    }
    // Counts the saves the scripted store recorded. The tests count one when the dialog is shown
    // and one more after an accepted OK.
    std::size_t settingsSaves() const { return sp.settings.savedAfterWrites.size(); }
    std::string rulesFile() const { return folder.file("ContVarGrid.csv"); }
    // Shows the dialog and operates it while it is up.
    void show(std::function<void(ws::frmOptions&)> operate) {
        // Queued before showDialog so the scripted modal loop finds the handler when the dialog
        // comes up; the cast assumes the dialog shown is this frmOptions.
        sp.dialogs.modalHandlers.push_back(
            [operate](QDialog& shown) { operate(static_cast<ws::frmOptions&>(shown)); });
        dialog->showDialog();
    }
};

void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    // Delivered synchronously to the target itself, with no key release and no change of focus, so
    // the test controls exactly which widget sees the key.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
}

// The controls of a panel take clicks only while its tab is selected.
void selectTab(ws::frmOptions& d, int tab) {
    d.tbsOptions->setCurrentIndex(tab);
}

QString cell(ws::frmOptions& d, int rule, int column) {
    // Rules are numbered from 1 as the grid's row headers show them, so rule 1 is model row 0.
    return d.FGCont->model().index(rule - 1, column).data().toString();
}

TEST(frmOptions, InputFormatButtonFollowsTheChosenFormat) {
    OptionsRig rig;
    rig.g.gFileFormat = 2;
    rig.show([](ws::frmOptions& d) {
        EXPECT_EQ(d.windowTitle(), "TALVOR Preferences");
        // Centred at the size its layout gives it, not at a window's default size.
        const QPoint middle = d.screen()->geometry().center();
        EXPECT_LE(std::abs(d.frameGeometry().center().x() - middle.x()), 1);
        EXPECT_LE(std::abs(d.frameGeometry().center().y() - middle.y()), 1);
        EXPECT_NE(d.size(), QSize(640, 480));
        EXPECT_TRUE(d.Option1[2]->isChecked());
        EXPECT_FALSE(d.VTRSBtn->isHidden());
        EXPECT_EQ(d.VTRSBtn->text(), "ODF Settings");
        // Indexed by format number. Index 0 is never read, because format 0 hides the button.
        const char* const captions[] = {"", "Vintro Settings", "ODF Settings", "Doru Settings"};
        for (int format : {1, 3, 0}) {
            d.Option1[static_cast<std::size_t>(format)]->click();
            EXPECT_EQ(d.VTRSBtn->isHidden(), format == 0);
            if (format != 0) {
                EXPECT_EQ(d.VTRSBtn->text(), captions[format]);
            }
        }
        // Format 3 makes the button open the DORU window, which the scripted platform records as a
        // second modal dialog after frmOptions.
        d.Option1[3]->click();
        d.VTRSBtn->click();
        d.cmdOK->click();
    });
    EXPECT_EQ(rig.g.gFileFormat, 3);
    EXPECT_EQ(rig.sp.dialogs.modalShown, (std::vector<std::string>{"frmOptions", "DORUSettings"}));
    EXPECT_EQ(rig.settingsSaves(), 2u); // on showing, and after OK
    // The value the person picked last, 3, not the starting 2, is what reaches the store.
    EXPECT_EQ(rig.sp.settings.values.at({"OSTRAVEL", "Analysis Settings", "gFileFormat"}), "3");
}

TEST(frmOptions, CutOffBoxesAndRefusedOk) {
    OptionsRig rig;
    rig.g.gNumToUse = 100;
    rig.show([&rig](ws::frmOptions& d) {
        // The expectations fit Text3 holding the hundreds of gNumToUse and Text2 the remainder:
        // 100 shows as 1 and 0, and 2 and 3 entered later come back as 203.
        EXPECT_EQ(d.Text2->text(), " 0");
        EXPECT_EQ(d.Text3->text(), " 1");
        EXPECT_TRUE(d.Text2->isHidden()); // cut-off not ticked
        d.Check3->click();
        EXPECT_FALSE(d.Text2->isHidden());
        // Text2 at 0 is out of range once the cut-off is ticked, so OK is refused even though
        // Text1 holds a valid 7.
        d.Text2->setText("0");
        d.Text1->setText("7");
        d.cmdOK->click();
        ASSERT_EQ(rig.sp.dialogs.boxes.size(), 1u);
        EXPECT_EQ(rig.sp.dialogs.boxes[0].text, "X= must be a whole number from 1 to 99.");
        EXPECT_EQ(rig.sp.dialogs.boxes[0].title, "TALVOR Preferences");
        EXPECT_EQ(rig.sp.dialogs.boxes[0].buttons, platform::Buttons::OK);
        // The refusal comes before anything is copied: gIOAWindow keeps 3, and only the save made
        // on showing has happened.
        EXPECT_EQ(rig.g.gIOAWindow, 3); // nothing copied
        EXPECT_EQ(rig.settingsSaves(), 1u);
        // Refused, the dialog must not have closed with an accepted result.
        EXPECT_FALSE(d.isHidden() && d.result() == QDialog::Accepted);
        d.Text2->setText("3");
        d.Text3->setText("2");
        d.cmdOK->click();
    });
    EXPECT_EQ(rig.g.gNumToUse, 203);
    EXPECT_EQ(rig.g.gCutOffEvents, 1);
    EXPECT_EQ(rig.g.gIOAWindow, 7);
    EXPECT_EQ(rig.settingsSaves(), 2u);
    EXPECT_EQ(rig.g.NumCodes, 1); // the code set reopened
}

TEST(frmOptions, ChooseTakesEffectEvenOnCancel) {
    OptionsRig rig;
    const std::string chosen = rig.folder.file("other.cod");
    std::ofstream(chosen, std::ios::binary) << " 2 \r\n\"A\",\"Alone\",1\r\n\"B\",\"Both\",1\r\n";
    // The scripted file dialog answers in queue order: the first Choose gets the new code set, the
    // second gets only blanks, which count as no choice.
    rig.sp.dialogs.files = {chosen, "  "};
    rig.show([&](ws::frmOptions& d) {
        selectTab(d, 1);
        d.Choose_Btn[0]->click();
        EXPECT_EQ(d.Label4->text().toStdString(), chosen);
        d.Choose_Btn[1]->click(); // blanks only: nothing changes
        EXPECT_EQ(d.Label6->text(), "xdg-open");
        selectTab(d, 2);
        d.Check4->click();
        d.cmdCancel->click();
    });
    // The code set chosen by Choose was applied at once, so Cancel does not undo it.
    EXPECT_EQ(rig.g.Code_File, chosen);
    EXPECT_EQ(rig.g.NumCodes, 2); // the name and the codes counted by go together
    EXPECT_EQ(rig.g.Text_Editor, "xdg-open");
    // Unlike the code set, the sounds box is only applied by OK, so Cancel leaves it on.
    EXPECT_EQ(rig.g.gSoundsOn, 1); // ticked off, then cancelled
    const platform::FileDialogRequest& request = rig.sp.dialogs.openRequests.at(0);
    EXPECT_EQ(request.title, "Select the code file to use");
    EXPECT_EQ(request.filter, "TALVOR/VTRS Code Files (*.cod)|*.cod|All Files (*.*)|*.*");
    EXPECT_EQ(request.flags, platform::kHideReadOnly | platform::kFileMustExist);
    EXPECT_EQ(rig.sp.dialogs.openRequests.at(1).title, "Select the text editor executable to use");
    // Programs here are executable files of any name: those first, then every file.
    EXPECT_EQ(rig.sp.dialogs.openRequests.at(1).filter, "Programs (executable files)|*|All Files (*.*)|*.*");
    EXPECT_TRUE(rig.sp.dialogs.openRequests.at(1).programs);
    EXPECT_FALSE(request.programs);
    // Cancel stores nothing; the one save is the one made on showing.
    EXPECT_EQ(rig.settingsSaves(), 1u);
}

// A code set that cannot be read is refused as it is chosen and again at OK (the file may
// change while the dialog is up): neither the setting nor the store ever names it, and a
// start whose stored code set cannot be read asks for one.
TEST(frmOptions, ARefusedCodeSetIsNeverStoredAndAStartAsksForAnother) {
    OptionsRig rig;
    const std::string kids = rig.g.Code_File;
    // First confirms the rig's own code set opens, so any later refusal can only come from
    // bad.cod.
    ASSERT_EQ(ws::OpenCodeFile(rig.g, rig.sp.platform), -1);
    const std::string bad = rig.folder.file("bad.cod");
    // The first line is not a number, which is the refusal the message below names.
    std::ofstream(bad, std::ios::binary) << "many\r\n";
    const std::string refusal = "The code file " + bad +
                                " could not be read: its first line does not give the number of codes."
                                " The code set in use was kept.";
    rig.sp.dialogs.files = {bad};
    rig.show([&](ws::frmOptions& d) {
        selectTab(d, 1);
        d.Choose_Btn[0]->click();
        // Refused as it was chosen, so the label still shows the set in use.
        EXPECT_EQ(d.Label4->text().toStdString(), kids);
        // Writing the label directly skips Choose, so only the check made at OK can refuse it.
        d.Label4->setText(QString::fromStdString(bad)); // as if chosen before the file went bad
        d.cmdOK->click();
    });
    // One box from the refused Choose and one from the refused OK, with the same text.
    ASSERT_EQ(rig.sp.dialogs.boxes.size(), 2u);
    for (const auto& box : rig.sp.dialogs.boxes) {
        EXPECT_EQ(box.text, refusal);
        EXPECT_EQ(box.title, "File Load Error");
    }
    EXPECT_EQ(rig.g.Code_File, kids);
    EXPECT_EQ(rig.g.NumCodes, 1);
    EXPECT_EQ(rig.sp.settings.values.at({"OSTRAVEL", "StartUp", "Code_File"}), kids);

    // Next start, with a stored code set that cannot be read: refused, then asked for.
    rig.sp.settings.values[{"OSTRAVEL", "StartUp", "Code_File"}] = bad;
    rig.sp.dialogs.boxes.clear();
    rig.sp.dialogs.openRequests.clear();
    rig.sp.dialogs.files = {kids};
    // A fresh Global, so everything it ends with comes from LoadSettings: the refusal, the file
    // dialog that asks for a set, and the set picked there.
    ws::Global started;
    ws::LoadSettings(started, rig.sp.platform);
    ASSERT_EQ(rig.sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(rig.sp.dialogs.boxes[0].text, refusal);
    ASSERT_EQ(rig.sp.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(rig.sp.dialogs.openRequests[0].title, "Open the Code file...");
    EXPECT_EQ(started.Code_File, kids);
    EXPECT_EQ(started.NumCodes, 1);
}

// The rule grid's model keeps the item-model rules through a load and edits, and takes no
// edit outside its 99 rows and 4 columns.
TEST(FGCont, ModelKeepsTheItemModelRulesThroughLoadsAndEdits) {
    ws::FGCont grid;
    ws::ContGridModel& model = grid.model();
    // In fatal mode the tester aborts the test at the first item-model rule the model breaks
    // during the calls below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ws::ContGridData rules;
    // The cells are indexed from 1: cells[1] is model row 0, as the next check shows.
    rules.cells[1] = {"2", "0", "60", "LOW"};
    model.setCells(rules);
    EXPECT_EQ(model.index(0, 3).data().toString(), "LOW");
    // Row 98 is the last of the 99 rows and lands in cells[99].
    EXPECT_TRUE(model.setData(model.index(98, 0), QStringLiteral("3"), Qt::EditRole));
    EXPECT_EQ(model.cells().cells[99][ws::ContGridData::CsvColumn], "3");
    // Row 99 and column 4 are both one past the end, so both edits are refused; cells[100] stays
    // empty to show nothing was written past the rows.
    EXPECT_FALSE(model.setData(model.index(99, 0), QStringLiteral("4"), Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(0, 4), QStringLiteral("4"), Qt::EditRole));
    EXPECT_TRUE(model.cells().cells[100][ws::ContGridData::CsvColumn].empty());
    EXPECT_TRUE(model.flags(model.index(5, 2)).testFlag(Qt::ItemIsEditable));
}

TEST(frmOptions, RulesGridShowsTheFileAndOkSavesItOnlyWhenReadingMeasures) {
    for (bool readCont : {false, true}) {
        SCOPED_TRACE(readCont);
        OptionsRig rig;
        std::ofstream(rig.g.Code_File, std::ios::binary)
            << " 2 \r\n\"LOW\",\"Low rate\",1\r\n\"HIGH\",\"High rate\",1\r\n";
        // A short rules file: the cells it holds are read, the rest stay empty.
        const std::string shortFile = "\"2\",\"0\",\"60\",\"LOW\"\r\n\"2\",\"60\"";
        std::ofstream(rig.rulesFile(), std::ios::binary) << shortFile;
        rig.show([readCont](ws::frmOptions& d) {
            const ws::ContGridModel& grid = d.FGCont->model();
            EXPECT_EQ(grid.rowCount(), 99);
            const char* const titles[] = {"CSV Column", "Min Value", "Max Value", "Talvor Code"};
            const int widths[] = {73, 64, 64, 78};
            for (int column = 0; column < 4; ++column) {
                EXPECT_EQ(grid.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                          titles[column]);
                EXPECT_EQ(d.FGCont->columnWidth(column), widths[column]);
            }
            // Row headers count from 1, so model row 98 is headed 99.
            EXPECT_EQ(grid.headerData(98, Qt::Vertical, Qt::DisplayRole).toInt(), 99);
            EXPECT_EQ(cell(d, 1, 3), "LOW");
            EXPECT_EQ(cell(d, 2, 1), "60");
            EXPECT_EQ(cell(d, 2, 2), "");
            selectTab(d, 3);
            // Edits rule 2's Max Value and Talvor Code, filling the cells the short file left
            // empty.
            d.FGCont->model().setData(d.FGCont->model().index(1, 2), "200", Qt::EditRole);
            d.FGCont->model().setData(d.FGCont->model().index(1, 3), "HIGH", Qt::EditRole);
            d.ContCheck[0]->setChecked(readCont);
            // The merged-save box is stored whichever way the read box goes.
            d.ContCheck[4]->setChecked(true);
            d.cmdOK->click();
        });
        EXPECT_EQ(rig.g.gReadCont, readCont ? 1 : 0);
        EXPECT_EQ(rig.g.gSaveContMerged, 1);
        // The merge counts by the edited rules at once when it reads measures.
        EXPECT_EQ(rig.g.ContGrid.cells[2][ws::ContGridData::TalvorCode], readCont ? "HIGH" : "");
        const std::string saved = fileText(rig.rulesFile());
        if (!readCont) {
            // With measures not read, OK leaves the rules file exactly as written, short row
            // included.
            EXPECT_EQ(saved, shortFile);
            continue;
        }
        // With measures read, OK rewrites all 99 rows, each as four quoted cells ending in CRLF;
        // the rows without rules are written as empty cells.
        std::string expected = "\"2\",\"0\",\"60\",\"LOW\"\r\n\"2\",\"60\",\"200\",\"HIGH\"\r\n";
        for (int row = 3; row <= 99; ++row) {
            expected += "\"\",\"\",\"\",\"\"\r\n";
        }
        EXPECT_EQ(saved, expected);
    }
}

// A rule whose code the code set lacks would have the merge insert a code no analysis knows,
// and a quote would come back from the file cut: OK names the row and stays, whichever code
// set the person chose, until the rule is mended.
TEST(frmOptions, OkRefusesRulesTheFileCannotCarryOrTheCodeSetLacks) {
    struct Case {
        const char* code;
        const char* box;
    };
    // Three ways rule 2 can fail: a code missing from the loaded set, an empty code, and a quote
    // the file format cannot carry. Each has its own message.
    for (const Case& c : {Case{"B", "Rule 2 of ContVarGrid.csv: the code \"B\" is not in the code file."},
                          Case{"", "Rule 2 of ContVarGrid.csv: the code \"\" is not in the code file."},
                          Case{"A\"", "Row 2 of ContVarGrid.csv: a cell cannot hold a double quote."}}) {
        SCOPED_TRACE(c.code);
        OptionsRig rig;
        const std::string chosenSet = rig.folder.file("other.cod");
        std::ofstream(chosenSet, std::ios::binary) << " 1 \r\n\"B\",\"Babble\",1\r\n";
        // Queued for the Choose made after the first refusal.
        rig.sp.dialogs.files.push_back(chosenSet);
        // Rule 1 uses A, which the rig's loaded set has, so only rule 2 can be refused at the
        // first OK.
        const std::string oldRules = "\"2\",\"0\",\"60\",\"A\"\r\n";
        std::ofstream(rig.rulesFile(), std::ios::binary) << oldRules;
        bool stayed = false;
        rig.show([&](ws::frmOptions& d) {
            ws::ContGridModel& grid = d.FGCont->model();
            grid.setData(grid.index(1, 0), "2", Qt::EditRole);
            grid.setData(grid.index(1, 1), "60", Qt::EditRole);
            grid.setData(grid.index(1, 2), "99", Qt::EditRole);
            grid.setData(grid.index(1, 3), QString::fromUtf8(c.code), Qt::EditRole);
            d.ContCheck[0]->setChecked(true);
            d.cmdOK->click(); // rule 1's A is in the loaded set, rule 2 in neither
            stayed = !(d.isHidden() && d.result() == QDialog::Accepted);
            selectTab(d, 1);
            // Choosing the set that has only B makes the second OK check the rules against that
            // set, not the loaded one; both rules are changed to B to match it.
            d.Choose_Btn[0]->click(); // the set OK will open has B, not A
            grid.setData(grid.index(0, 3), "B", Qt::EditRole);
            grid.setData(grid.index(1, 3), "B", Qt::EditRole);
            d.cmdOK->click();
        });
        EXPECT_TRUE(stayed);
        // Only the first OK raises a box. The second is accepted once both rules name a code in
        // the chosen set.
        ASSERT_EQ(rig.sp.dialogs.boxes.size(), 1u) << rig.sp.dialogs.boxes.back().text;
        EXPECT_EQ(rig.sp.dialogs.boxes[0].text, c.box);
        EXPECT_EQ(rig.sp.dialogs.boxes[0].title, "TALVOR Preferences");
        const std::string rules = "\"2\",\"0\",\"60\",\"B\"\r\n\"2\",\"60\",\"99\",\"B\"\r\n";
        // Only the first two rows are compared; the rest of the 99 rows follow them in the file.
        EXPECT_EQ(fileText(rig.folder.file("ContVarGrid.csv")).substr(0, rules.size()), rules);
        EXPECT_EQ(rig.g.gReadCont, 1);
    }
}

TEST(frmOptions, FailedRulesSaveIsSaidAndOkGoesOn) {
    OptionsRig rig;
    // A folder where the rules file should be: no file can replace it.
    std::filesystem::create_directory(rig.rulesFile());
    rig.g.gReadCont = 1;
    // Zeroed so the final check can show OK reopened the code set despite the failed save.
    rig.g.NumCodes = 0;
    rig.show([](ws::frmOptions& d) {
        d.Check1->click();
        d.cmdOK->click();
    });
    ASSERT_EQ(rig.sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(rig.sp.dialogs.boxes[0].text, "Unable to save continous variable grid.\rIf you are not merging "
                                            "continous varible, ignore this message");
    EXPECT_EQ(rig.sp.dialogs.boxes[0].title, "TALVOR");
    EXPECT_EQ(rig.settingsSaves(), 2u);
    // The settings are saved after the failure, including the start banner the click changed.
    EXPECT_EQ(rig.sp.settings.values.at({"OSTRAVEL", "StartUp", "gStartBanner"}),
              rig.g.gStartBanner != 0 ? "1" : "0");
    EXPECT_EQ(rig.g.NumCodes, 1); // the code set reopened
}

TEST(frmOptions, OnlyCtrlTabChangesTabsAndOnlyTheSelectedPanelShows) {
    OptionsRig rig;
    rig.show([](ws::frmOptions& d) {
        EXPECT_EQ(d.tbsOptions->tabText(3), "Continous Variables");
        EXPECT_EQ(d.tbsOptions->tabToolTip(1), "Set Helper Application Locations");
        auto shownPanels = [&d] {
            std::vector<int> shown;
            for (int i = 0; i < 4; ++i) {
                QWidget* panel = d.picOptions[static_cast<std::size_t>(i)];
                // A panel counts as shown only if it is both visible and enabled.
                if (!panel->isHidden() && panel->isEnabled()) {
                    shown.push_back(i);
                }
            }
            return shown;
        };
        EXPECT_EQ(shownPanels(), std::vector<int>{0});
        selectTab(d, 3);
        EXPECT_EQ(shownPanels(), std::vector<int>{3});
        // Ctrl+Tab from the last of the four tabs wraps round to the first, even when pressed
        // inside a panel's control.
        press(d.ContCheck[1], Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(d.tbsOptions->currentIndex(), 0);
        EXPECT_EQ(shownPanels(), std::vector<int>{0});
        // None of these four presses is a plain Ctrl+Tab. The tab is checked once, after all of
        // them, and is still the first.
        press(d.Text1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        press(d.Text1, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        press(d.tbsOptions, Qt::Key_Right, Qt::NoModifier);
        press(&d, Qt::Key_Tab, Qt::NoModifier);
        EXPECT_EQ(d.tbsOptions->currentIndex(), 0);
        // Ctrl+Tab sent to a field, not the tab bar, still moves on one tab.
        press(d.Text1, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(d.tbsOptions->currentIndex(), 1);
        // A rule cell being edited does not take Ctrl+Tab for itself either.
        selectTab(d, 3);
        // Opening the editor makes a QLineEdit inside the viewport, which is where the key is sent
        // next.
        d.FGCont->edit(d.FGCont->model().index(0, 0));
        QWidget* editor = d.FGCont->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        press(editor, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(d.tbsOptions->currentIndex(), 0);
        d.cmdCancel->click();
    });
    // Shown again, it starts afresh on the first tab.
    rig.show([](ws::frmOptions& d) { EXPECT_EQ(d.tbsOptions->currentIndex(), 0); });
}

// Escape is no key of the dialog's: pressed in a field it leaves the dialog up with what was
// typed, and in a rule cell being edited it drops only that cell's edit. The import settings
// windows shown from it keep their Escape unbound too.
TEST(frmOptions, EscapeClosesNoWindowAndLosesNoTypedText) {
    OptionsRig rig;
    rig.show([](ws::frmOptions& d) {
        // Shown for real so that isVisible can tell whether Escape closed it.
        d.show();
        d.Text1->setText("7");
        QTest::keyClick(d.Text1, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        selectTab(d, 3);
        d.FGCont->setFocus();
        d.FGCont->setCurrentIndex(d.FGCont->model().index(0, 0));
        // Typing into the current cell opens its editor with the typed 2.
        QTest::keyClicks(d.FGCont, "2");
        QWidget* editor = d.FGCont->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Escape);
        // Escape dropped the edit, so rule 1's CSV column is still empty.
        EXPECT_EQ(cell(d, 1, 0), "");
        QTest::keyClick(d.FGCont, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        for (QDialog* window :
             std::initializer_list<QDialog*>{&d.vtrsSettings(), &d.odfSettings(), &d.doruSettings()}) {
            SCOPED_TRACE(window->objectName().toStdString());
            window->show();
            QTest::keyClick(window, Qt::Key_Escape);
            EXPECT_TRUE(window->isVisible());
            window->hide();
        }
        d.cmdOK->click();
    });
    // The 7 typed before the first Escape survived and was applied by OK.
    EXPECT_EQ(rig.g.gIOAWindow, 7);
}

TEST(frmOptions, RulesMessage) {
    OptionsRig rig;
    rig.show([](ws::frmOptions& d) {
        selectTab(d, 3);
        d.Command1->click();
    });
    ASSERT_EQ(rig.sp.dialogs.boxes.size(), 1u);
    const std::string& text = rig.sp.dialogs.boxes[0].text;
    EXPECT_EQ(rig.sp.dialogs.boxes[0].title, "The Rules");
    // rfind from position 0 succeeds only at 0, so this checks that the text starts with this
    // sentence.
    EXPECT_EQ(text.rfind("TALVOR can read in a comma seperated file", 0), 0u);
    EXPECT_NE(text.find("into a TALVOR code.\r\n\r\nThe first column"), std::string::npos);
    EXPECT_NE(text.find("in the same folder.\r\n\r\nIf the \"first time as zero\" box"), std::string::npos);
    const std::string last = "subtracted from all the other times.\r\n";
    // The text ends with this line, trailing CRLF included.
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(ImportSettings, IgnoredGroupsShowRedAndToggle) {
    OptionsRig rig;
    rig.g.gFileFormat = 1;
    rig.g.gVTRSCombine = 1;
    // Group 4 starts with state 2, which shows below as unchecked, red and named Ignored; group
    // 5's state 1 shows as checked and white.
    rig.g.ColumnGroupStates[4] = 2;
    rig.g.ColumnGroupStates[5] = 1;
    rig.show([](ws::frmOptions& d) {
        ws::VTRSSettings& v = d.vtrsSettings();
        // There are fifty groups, and each item's position is its group number: item 4 is Group 4.
        ASSERT_EQ(v.tView1->topLevelItemCount(), 50);
        QTreeWidgetItem* ignored = v.tView1->topLevelItem(4);
        EXPECT_EQ(ignored->text(0), "Group 4 Ignored");
        EXPECT_EQ(ignored->checkState(0), Qt::Unchecked);
        EXPECT_EQ(ignored->background(0).color(), QColor(255, 0, 0));
        EXPECT_EQ(v.tView1->topLevelItem(5)->checkState(0), Qt::Checked);
        EXPECT_EQ(v.tView1->topLevelItem(5)->background(0).color(), QColor(255, 255, 255));

        v.tView1->setCurrentItem(ignored);
        // Each press of the button flips the current group between ignored and not, changing its
        // label and its colour together.
        v.IggyBtn->click();
        EXPECT_EQ(ignored->text(0), "Group 4");
        EXPECT_EQ(ignored->background(0).color(), QColor(255, 255, 255));
        v.IggyBtn->click();
        EXPECT_EQ(ignored->text(0), "Group 4 Ignored");
        EXPECT_EQ(ignored->background(0).color(), QColor(255, 0, 0));

        // Checked and red stores 2; clearing the combine box hides the tree, keeps its marks.
        QTreeWidgetItem* both = v.tView1->topLevelItem(6);
        both->setCheckState(0, Qt::Checked);
        v.tView1->setCurrentItem(both);
        v.IggyBtn->click();
        // Clearing the combine box hides the tree and the button but keeps the groups' marks,
        // which OK then stores.
        v.CombineChk->click();
        EXPECT_TRUE(v.tView1->isHidden());
        EXPECT_TRUE(v.IggyBtn->isHidden());
        v.Command1->click();
        d.cmdOK->click();
    });
    EXPECT_EQ(rig.g.gVTRSCombine, 0);
    EXPECT_EQ(rig.g.ColumnGroupStates[4], 2);
    EXPECT_EQ(rig.g.ColumnGroupStates[5], 1);
    // Group 6, checked and then marked ignored, is stored as 2, the same state group 4 started
    // with.
    EXPECT_EQ(rig.g.ColumnGroupStates[6], 2);
}

TEST(ImportSettings, CancelledBrowseKeepsThePathAndCancelStoresNothing) {
    OptionsRig rig;
    rig.g.gDORUUseTranslation = 1;
    rig.g.gODFConvertTimes = 1;
    rig.show([&rig](ws::frmOptions& d) {
        ws::DORUSettings& doru = d.doruSettings();
        EXPECT_EQ(doru.windowTitle(), "DORU Import Settings");
        EXPECT_EQ(doru.Label2->text(), "Browse to pick the translation file...");
        // No file is queued yet, so this browse is cancelled and the label keeps its prompt.
        doru.Command1->click(); // cancelled
        EXPECT_EQ(doru.Label2->text(), "Browse to pick the translation file...");
        EXPECT_EQ(rig.sp.dialogs.openRequests.at(0).title, "Select the code translation file to use");
        rig.sp.dialogs.files.push_back("/data/trans.txt");
        doru.Command1->click();
        EXPECT_EQ(doru.Label2->text(), "/data/trans.txt");
        // Clearing the translation box hides the path row.
        doru.Check2->click();
        EXPECT_TRUE(doru.Label2->isHidden());
        d.odfSettings().Check1->click();
        d.vtrsSettings().Check1[0]->click();
        d.cmdCancel->click();
    });
    // Cancel stores none of the windows' changes: not the browsed path, the translation box, the
    // ODF box or the Vintro box.
    EXPECT_EQ(rig.g.gDORUTransFile, "Browse to pick the translation file...");
    EXPECT_EQ(rig.g.gDORUUseTranslation, 1);
    EXPECT_EQ(rig.g.gODFConvertTimes, 1);
    EXPECT_EQ(rig.g.gVintro2Secs, 0);
}

} // namespace

namespace {

// The translation file's row, shown by its box, makes the window taller instead of squeezing
// the explanation above it.
TEST(ImportSettings, DoruWindowGrowsToShowTheTranslationRow) {
    testsupport::ScriptedPlatform sp;
    ws::DORUSettings doru(sp.platform);
    // A long path, so its label needs room; processEvents lets the layout settle before and after
    // the click.
    doru.fill({0, 0, 0, "/data/a rather long folder name/for the translation/trans.txt"});
    doru.show();
    QApplication::processEvents();
    // The click shows the translation row, as the visible browse button then confirms.
    doru.Check2->click();
    QApplication::processEvents();
    EXPECT_FALSE(doru.Command1->isHidden());
    // The explanation label gets at least the height its text needs at its width, so showing the
    // row made the window taller instead of squeezing the label.
    EXPECT_GE(doru.Label1->height(), doru.Label1->heightForWidth(doru.Label1->width()));
    for (QWidget* w :
         std::initializer_list<QWidget*>{doru.Label1, doru.Label2, doru.Command1, doru.Command2}) {
        // Each control of the window lies wholly inside the window's rectangle.
        EXPECT_TRUE(doru.rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

} // namespace
