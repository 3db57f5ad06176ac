// Reads every case folder under fixtures/imports through ReadEventFile: the data file is the
// case's one file named input.*, copied into a scratch folder so that copies kept beside it
// land there. case.txt names the format and the settings by their names; the expected error
// entries, slot and kept copy are compared byte for byte.
#include "workstation/core/EventFile.h"

#include "NamedSettings.h"
#include "SlotDump.h"

#include "support/FixtureCases.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "textfile/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace ws {
namespace {

namespace fs = std::filesystem;

// Loads a fixed set of seven codes into the global. Row r holds the code in column 1 and its
// description in column 2, with rows counted from 1. NumCodes is set to the same row count, so
// every case imports against exactly these codes whatever codes.cod holds.
void useImportCodeSet(Global& g) {
    const std::vector<std::pair<std::string, std::string>> codes = {
        {"A", "Look Away"}, {"B", "Babble"},     {"C", "Cry"},         {"D", "Down"},
        {"CD", "Cry Down"}, {"[cry]", "Crying"}, {"[look]", "Looking"}};
    // The table is sized before it is filled because the loop writes rows 1 through n by index;
    // row 1 takes codes[0].
    g.CodeTable.resize(static_cast<int>(codes.size()));
    for (std::size_t row = 1; row <= codes.size(); ++row) {
        g.CodeTable(1, static_cast<int>(row)) = textfile::Value::ofText(codes[row - 1].first);
        g.CodeTable(2, static_cast<int>(row)) = textfile::Value::ofText(codes[row - 1].second);
    }
    g.NumCodes = static_cast<std::int16_t>(codes.size());
}

// "joined=0,1" and "ignored=2" set those code groups' states for combining mode.
void setGroupStates(Global& g, const std::string& groups, std::int16_t state) {
    // Each comma-separated piece is a group index. stoi throws on a piece that is not a number,
    // and at() throws on an index past ColumnGroupStates, so a bad case.txt fails the test instead
    // of writing out of range. An empty list yields no pieces and sets nothing.
    std::stringstream list(groups);
    for (std::string group; std::getline(list, group, ',');) {
        g.ColumnGroupStates.at(static_cast<std::size_t>(std::stoi(group))) = state;
    }
}

// Takes the first entry whose stem is "input" and whose extension is not .csv. Directory order is
// unspecified, so a case folder should hold only one such file. An empty path means none was
// found, which the test turns into a failure.
fs::path inputOf(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().stem() == "input" && entry.path().extension() != ".csv") {
            return entry.path();
        }
    }
    return {};
}

// Each test instance gets its own scratch folder, so kept copies and the report from one case
// never meet another's.
class ImportCase : public testsupport::FixtureCase {
protected:
    fs::path family() const override { return testsupport::fixtureFamily("imports"); }
    testsupport::ScratchFolder scratchFolder_;
    // This reference relies on being declared after scratchFolder_, because members are
    // initialised in declaration order.
    const fs::path& scratch_ = scratchFolder_.path();
};

TEST_P(ImportCase, ReadsAsExpected) {
    const fs::path folder = this->folder();
    auto settings = caseSettings();
    const fs::path input = inputOf(folder);
    ASSERT_FALSE(input.empty()) << "every case folder needs its input.* file";

    Global g;
    testsupport::ScriptedPlatform sp;
    useImportCodeSet(g);
    // The report file goes in the scratch folder, so the error entries this case writes can be
    // compared on their own.
    g.OutputFileName = (scratch_ / "report.txt").string();
    casesettings::applyNamedSettings(g, settings);
    // operator[] on the settings map inserts "" for an absent key, so a case without joined= or
    // ignored= leaves every group state as it was.
    setGroupStates(g, settings["joined"], 1);
    setGroupStates(g, settings["ignored"], 2);
    // The case's own files go to its data folder (folder= names one below the scratch folder).
    const fs::path dataFolder = scratch_ / settings["folder"];
    // Without folder=, settings["folder"] is "" and the data folder is the scratch folder itself.
    fs::create_directories(dataFolder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Everything except case.txt and the expected-* files is copied, so the input, codes.cod
        // and any translation file sit beside the data file the reader is given.
        if (name != "case.txt" && !name.starts_with("expected-")) {
            fs::copy_file(entry.path(), dataFolder / name);
        }
    }
    const fs::path dataFile = dataFolder / input.filename();
    if (settings.contains("translation")) {
        g.gDORUTransFile = (dataFolder / settings["translation"]).string();
    }
    // Code_File always names codes.cod in the data folder. It is read into ContGrid before the
    // import runs.
    g.Code_File = (dataFolder / "codes.cod").string();
    ReadContGrid(g.ContGrid, g.Code_File);
    if (settings.contains("message")) {
        // withPath fills the expected message with the path of the scratch copy, because the
        // message will name that copy and not the fixture.
        settings["message"] = withPath(settings["message"], dataFile.string());
    }

    // The header starts as "untouched", so the slot dump shows whether ReadEventFile wrote to it.
    std::string header = "untouched";
    const bool result = ReadEventFile(g, sp.platform, dataFile.string(), 1, header);

    // Only result=true expects success; any other value, or no result= at all, expects false.
    EXPECT_EQ(result, settings["result"] == "true");
    const fs::path expectedOutput = folder / "expected-output.txt";
    // A missing report counts as empty. A case without expected-output.txt therefore asserts that
    // nothing was written to the report.
    const std::string output = fs::exists(g.OutputFileName) ? textfile::readWholeFile(g.OutputFileName) : "";
    EXPECT_TRUE(testsupport::sameBytes(
        output, fs::exists(expectedOutput)
                    ? withPath(textfile::readWholeFile(expectedOutput.string()), dataFile.string())
                    : std::string()));
    if (fs::exists(folder / "expected-slot.txt")) {
        EXPECT_TRUE(testsupport::sameAsFile(slotDump(g, 1, header), folder / "expected-slot.txt"));
    }
    // Kept copies are named by appending .eve, and merged ones .evm.eve, to the data file's name.
    // Each must exist exactly when the case folder holds its expected file, and must be absent
    // otherwise.
    const fs::path copy = dataFile.string() + ".eve";
    if (fs::exists(folder / "expected-copy.eve")) {
        ASSERT_TRUE(fs::exists(copy));
        EXPECT_TRUE(
            testsupport::sameAsFile(textfile::readWholeFile(copy.string()), folder / "expected-copy.eve"));
    } else {
        EXPECT_FALSE(fs::exists(copy));
    }
    const fs::path merged = dataFile.string() + ".evm.eve";
    if (fs::exists(folder / "expected-merged.eve")) {
        ASSERT_TRUE(fs::exists(merged));
        EXPECT_TRUE(testsupport::sameAsFile(textfile::readWholeFile(merged.string()),
                                            folder / "expected-merged.eve"));
    } else {
        EXPECT_FALSE(fs::exists(merged));
    }
    EXPECT_TRUE(testsupport::boxesAsCaseSays(sp.dialogs.boxes, settings));
    const std::vector<std::string> farewell = {"File /opt/suite/Marnet.wav", "Open", "Play", "Close"};
    // The sound commands must be this four-step sequence when sound=farewell, and empty in every
    // other case.
    EXPECT_EQ(sp.sound.commands, settings["sound"] == "farewell" ? farewell : std::vector<std::string>{});
}

// Registers one test instance for each case folder in the imports family.
SUITE_FIXTURE_CASES(ImportCase, "imports");

} // namespace
} // namespace ws
