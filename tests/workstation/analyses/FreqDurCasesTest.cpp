// Runs every case folder under fixtures/freqdur through the runner as the dialog would:
// case.txt names the input mode, the destination, Skip to Pooled, the file picked, the
// expected report and any input-format settings; the report must match it byte for byte.
#include "AnalTestSupport.h"
#include "support/ScriptedPlatform.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "workstation/analyses/RunAnalysis.h"
#include "workstation/core/CodeSetFile.h"
#include "workstation/core/NamedSettings.h"

#include "support/FixtureCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace ws {
namespace {

using namespace analtest;

// Takes the map by non-const reference because operator[] inserts an empty value for a missing
// key, so an absent key reads as empty: input other than "list" is a single file, skip other than
// "1" is no skip, and named is an empty name.
AnalysisChoices choicesOf(std::map<std::string, std::string>& settings) {
    AnalysisChoices choices;
    choices.listFile = settings["input"] == "list";
    choices.skipToPooled = settings["skip"] == "1";
    const std::string output = settings["output"];
    // Only the exact words "csv" and "file" choose the spreadsheet or the named file;
    // output=editor, a misspelling or no output key at all lands on the text editor.
    choices.destination = output == "csv"    ? ReportDestination::Spreadsheet
                          : output == "file" ? ReportDestination::NamedFile
                                             : ReportDestination::TextEditor;
    choices.namedReport = settings["named"];
    return choices;
}

class FreqDurCase : public testsupport::FixtureCase {
protected:
    fs::path family() const override { return testsupport::fixtureFamily("freqdur"); }
};

TEST_P(FreqDurCase, ReportMatchesExpectedBytes) {
    ScratchFolder scratch;
    // The case runs in a scratch copy so the report and any side files it writes never land in the
    // fixture folder; CurrentFolder then makes the relative names in case.txt, code.cod and the
    // pick, resolve in that copy.
    fs::copy(folder(), scratch.path(), fs::copy_options::recursive);
    CurrentFolder inCase(scratch.path());
    auto settings = testsupport::readCaseSettings("case.txt");

    testsupport::ScriptedPlatform sp;
    Global g;
    g.Code_File = "code.cod";
    // The case's input-format settings go into g before the code file is opened and the run
    // starts, so both see them.
    casesettings::applyNamedSettings(g, settings);
    ASSERT_EQ(OpenCodeFile(g, sp.platform), textfile::kTrue);
    // Queued as the answer the open-file dialog gives when the runner asks for the data or list
    // file.
    sp.dialogs.files.push_back(settings["pick"]);
    QuietStatus status;
    status.text = " Frequency and Duration";

    // No routes are given, so the case runs only what the runner does without any routed window.
    RunAnalysis(choicesOf(settings), g, sp.platform, status, AnalysisRoutes{});

    EXPECT_TRUE(testsupport::boxesAsCaseSays(sp.dialogs.boxes, settings));
    EXPECT_EQ(g.RunCancelled, textfile::kFalse);
    // When the case expects no report, the helper settles it and the byte comparison below is
    // skipped.
    if (testsupport::reportAbsentAsExpected(g.OutputFileName, settings["expected"])) {
        return;
    }
    ASSERT_TRUE(textfile::fileExists(g.OutputFileName)) << g.OutputFileName;
    // A byte comparison, so line endings and trailing spaces count as much as the figures.
    EXPECT_TRUE(testsupport::sameBytes(readBytes(g.OutputFileName), readBytes(settings["expected"])));
}

SUITE_FIXTURE_CASES(FreqDurCase, "freqdur");

} // namespace
} // namespace ws
