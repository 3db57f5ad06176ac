// The multi-group dialog over a code set whose codes repeat: its own box, then the file and
// the codes, for the cases of tests/fixtures/repeated-codes whose place= is multigroup.
#include "support/FixtureCases.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "textfile/Numeric.h"
#include "workstation/analyses/windows/Multilev.h"
#include "workstation/core/CodeSetFile.h"

#include <gtest/gtest.h>

namespace {

class MultiGroupRepeatedCodes : public testsupport::FixtureCase {
protected:
    std::filesystem::path family() const override { return testsupport::fixtureFamily("repeated-codes"); }
};

TEST_P(MultiGroupRepeatedCodes, TheTreeIsRefusedNamingTheFileAndTheCode) {
    testsupport::ScratchFolder scratch;
    const std::string path = scratch.file("study.cod");
    std::filesystem::copy_file(folder() / "input.cod", path);
    testsupport::ScriptedPlatform sp;
    ws::Global g;
    g.Code_File = path;
    ASSERT_EQ(ws::OpenCodeFile(g, sp.platform), textfile::kTrue);
    sp.dialogs.boxes.clear(); // the load's own word on the set

    ws::Multilev multilev(g, sp.platform);
    multilev.Form_Load();
    auto settings = caseSettings();
    settings["message"].replace(settings["message"].find("{file}"), 6, path);
    EXPECT_TRUE(testsupport::boxesAsCaseSays(sp.dialogs.boxes, settings));
    EXPECT_EQ(g.RunCancelled, textfile::kTrue);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MultiGroupRepeatedCodes,
                         ::testing::ValuesIn(testsupport::caseFolderNamesWhere(
                             testsupport::fixtureFamily("repeated-codes"), "place", {"multigroup"})),
                         testsupport::caseTestName);

} // namespace
