// A code set whose codes repeat, taken in or saved at each place a person does so, against
// the box of tests/fixtures/repeated-codes/<case>/case.txt (message= with {file} for the
// code-set file's path; no message= when no box is due). place= names where: the first
// start's choice, Preferences' choice and OK, each program's editor opening or saving it.
// The multi-group cases run with the analyses' tests.
#include "workstation/core/CodeEditorRigs.h"

#include "support/FixtureCases.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "workstation/core/CodeSetFile.h"
#include "workstation/core/Settings.h"
#include "workstation/core/windows/frmOptions.h"

#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

class RepeatedCodesCase : public testsupport::FixtureCase {
protected:
    std::filesystem::path family() const override { return testsupport::fixtureFamily("repeated-codes"); }

    // The case's settings with {file} in the message made the path of the set in use.
    std::map<std::string, std::string> expected(const std::string& path) const {
        auto settings = caseSettings();
        const auto message = settings.find("message");
        if (message != settings.end()) {
            const std::size_t at = message->second.find("{file}");
            message->second.replace(at, 6, path);
        }
        return settings;
    }
};

TEST_P(RepeatedCodesCase, TheBoxNamesTheFileAndTheCodesAndTheSetIsUsedAsItStands) {
    const auto settings = caseSettings();
    testsupport::ScratchFolder scratch;
    const std::string path = scratch.file("study.cod");
    std::filesystem::copy_file(folder() / "input.cod", path);
    const ws::CodeSetReading file = ws::readCodeSetFile(path);
    ASSERT_TRUE(file.read);
    const std::string place = settings.at("place");

    if (place == "first-start" || place == "preferences") {
        testsupport::ScriptedPlatform sp;
        ws::Global g;
        if (place == "first-start") {
            sp.dialogs.files = {path};
            ws::LoadSettings(g, sp.platform);
        } else {
            g.Code_File = scratch.file("kids.cod");
            textfile::saveFileAtomically(g.Code_File, " 1 \r\n\"A\",\"Alone\",1\r\n");
            ASSERT_EQ(ws::OpenCodeFile(g, sp.platform), textfile::kTrue);
            ws::frmOptions options(g, sp.platform, [] {});
            sp.dialogs.files = {path};
            sp.dialogs.modalHandlers.push_back([](QDialog& shown) {
                auto& d = static_cast<ws::frmOptions&>(shown);
                d.tbsOptions->setCurrentIndex(1);
                d.Choose_Btn[0]->click();
                d.cmdOK->click(); // the same set read anew says nothing more
            });
            options.showDialog();
        }
        EXPECT_TRUE(testsupport::boxesAsCaseSays(sp.dialogs.boxes, expected(path)));
        EXPECT_EQ(g.Code_File, path);
        EXPECT_EQ(g.NumCodes, file.contents.numCodes) << "the set is in use as it stands";
        return;
    }

    std::unique_ptr<testsupport::EditorRig> rig =
        settings.at("program") == "coder" ? testsupport::coderRig() : testsupport::workstationRig();
    auto& boxes = rig->doubles().dialogs.boxes;
    rig->read(path);
    if (place == "editor-save") {
        boxes.clear();
        rig->editor().Toolbar1_ButtonClick(vc::kSaveAction);
    }
    EXPECT_TRUE(testsupport::boxesAsCaseSays(boxes, expected(path)));
    EXPECT_EQ(rig->table().count(), file.contents.numCodes);
    EXPECT_EQ(ws::readCodeSetFile(path).contents.numCodes, file.contents.numCodes)
        << "the editor saves the set as it stands";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RepeatedCodesCase,
                         ::testing::ValuesIn(testsupport::caseFolderNamesWhere(
                             testsupport::fixtureFamily("repeated-codes"), "place",
                             {"first-start", "preferences", "editor-open", "editor-save"})),
                         testsupport::caseTestName);

} // namespace
