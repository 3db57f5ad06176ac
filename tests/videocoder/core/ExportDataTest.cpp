/*
 * Tests the export path: how codes are bracketed, the proposed export name, CSV time conversion
 * and header building, then the whole ExportData flow on the `Exporting` fixture, a two-row EVENTS
 * table open in a recording coder window. Each flow test first stores any export settings, then
 * queues the file the save dialog will answer with (queuing none acts as a cancel), then calls
 * run. It checks the dialog request, the file left on disk, the message boxes shown and the
 * programs started.
 */
#include "videocoder/core/ExportData.h"
#include "RecordingCodingWindow.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "textfile/RunError.h"
#include "videocoder/core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Icon;
using textfile::Value;
using vctest::Coder;

// Commas split the codes into bracketed pieces. Blanks inside a piece stay ("a, b" gives "[a][
// b]"), empty pieces stay as "[]", outer blanks are trimmed, an all-blank list gives "", and text
// that already holds a bracket passes unchanged.
TEST(BracketCodes, CommasBecomeBracketsAndBracketedListsStay) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a,b", "[a][b]"}, {"a, b", "[a][ b]"}, {"a,,b", "[a][][b]"},
        {"a,", "[a][]"},   {"  x  ", "[x]"},    {"   ", ""},
        {"", ""},          {"[x] y", "[x] y"}};
    for (const auto& [codes, bracketed] : cases) {
        EXPECT_EQ(vc::BracketCodes(codes), bracketed) << codes;
    }
}

// A ".qvd" ending is swapped for the export's, in either letter case and after either kind of path
// separator. Any other name keeps its ending and gets the new one added. The second argument picks
// ".csv" when true and ".slt" when false.
TEST(ExportData, ProposesTheDataFilesNameWithTheExportsExtension) {
    EXPECT_EQ(vc::defaultExportName("/data/Session4.qvd", true), "Session4.csv");
    EXPECT_EQ(vc::defaultExportName("C:\\data\\Session4.QVD", false), "Session4.slt");
    EXPECT_EQ(vc::defaultExportName("notes.txt", true), "notes.txt.csv");
    EXPECT_EQ(vc::defaultExportName("", true), ".csv");
}

// Under default settings a clock time counts hundredths of a second (1.50 s gives 150). A
// four-part timecode counts frames, and the numbers fit 30 a second (2 × 30 + 10 = 70). Bare
// digits are taken as frames, an empty cell as 0, and anything else throws.
TEST(ExportData, CsvTimesConvertByTheirForm) {
    vc::VideoSettings s;
    EXPECT_FLOAT_EQ(vc::csvTimeNumber("00:00:01.50", s), 150);
    EXPECT_FLOAT_EQ(vc::csvTimeNumber("00:00:02:10", s), 70); // a timecode: its frames
    EXPECT_FLOAT_EQ(vc::csvTimeNumber("125", s), 125);        // frames as they are
    EXPECT_FLOAT_EQ(vc::csvTimeNumber("", s), 0);
    EXPECT_THROW(vc::csvTimeNumber("soon", s), textfile::RunError);
}

// Kind 1 is one CSV line of all thirteen quoted fields. Kind 2 is the DORU block: its first 34
// characters are the 16-character speaker line plus the 18-character subject line built from field
// 0, and it ends with a time line from field 9. Kind 3 gives nothing.
TEST(BuildExportHeader, CsvLineAndDoruBlock) {
    vc::HeaderFields header;
    for (int i = 0; i < vc::kHeaderFields; ++i) {
        header[static_cast<std::size_t>(i)] = "f" + std::to_string(i);
    }
    vc::VideoSettings s;
    EXPECT_EQ(
        vc::BuildExportHeader(1, header, s),
        "\"f0\",\"f1\",\"f2\",\"f3\",\"f4\",\"f5\",\"f6\",\"f7\",\"f8\",\"f9\",\"f10\",\"f11\",\"f12\"");
    const std::string block = vc::BuildExportHeader(2, header, s);
    EXPECT_EQ(block.substr(0, 34), "$ Child, Adult\r\n+ Subject ID: f0\r\n");
    EXPECT_EQ(block.substr(block.size() - 6), "\r\n- f9");
    EXPECT_EQ(vc::BuildExportHeader(3, header, s), "");
}

// An EVENTS file of two rows, open as if read, with its grid titles.
struct Exporting {
    // Owns the folder the data file and the exports live in, so a test's files do not reach other
    // tests.
    testsupport::ScratchFolder scratch;
    Coder coder;
    Exporting() {
        vc::DataTable& d = coder.g.data;
        // The save dialog's proposed name is built from this path, giving "kid.csv" or "kid.slt".
        d.gFileName = scratch.file("kid.qvd");
        d.gDataType = "EVENTS";
        d.gColCount = Value::ofNumber(2);
        d.gRowCount = Value::ofNumber(2);
        d.gData.reset(vc::kDataColumns, 2);
        d.gData.at(1, 1) = Value::ofText("00:00:01.00");
        d.gData.at(2, 1) = Value::ofText("A");
        d.gData.at(1, 2) = Value::ofText("00:00:02.00");
        // These titles become the quoted first line of a CSV export.
        coder.dataFrm.FG1[0].title = "Time";
        coder.dataFrm.FG1[1].title = "Group 0";
    }
    // Settings go under "Export Settings", where run reads them, so they must be stored before run
    // is called.
    void store(const std::string& name, const std::string& value) {
        coder.platform.settings.set(vc::kSettingsApp, "Export Settings", name, value);
    }
    // Hands the coder's globals and links, plus the platform's settings and launcher, to the
    // export.
    void run() { vc::ExportData(coder.g, coder.links, {coder.platform.settings, coder.platform.launcher}); }
    const std::vector<testsupport::ShownBox>& boxes() const { return coder.platform.dialogs.boxes; }
};

// No file is queued, so the save dialog answers as cancelled. The request must still carry the
// proposed name and the CSV filter, with no box shown and no file written.
TEST(ExportData, AsksWithTheProposedNameAndCancelWritesNothing) {
    Exporting x;
    x.run();
    ASSERT_EQ(x.coder.platform.dialogs.saveRequests.size(), 1u);
    const platform::FileDialogRequest& asked = x.coder.platform.dialogs.saveRequests[0];
    EXPECT_EQ(asked.title, "Name the export file...");
    EXPECT_EQ(asked.fileName, "kid.csv");
    EXPECT_EQ(asked.defaultExt, ".csv");
    EXPECT_EQ(asked.filter, "Comma Seperated files (*.csv)|*.csv|All Files (*.*)|*.*");
    EXPECT_TRUE(x.boxes().empty());
    EXPECT_FALSE(textfile::fileExists(x.scratch.file("kid.csv")));
}

// A data type other than EVENTS or TRANSCRIPT returns before any save dialog is opened.
TEST(ExportData, OtherTypesExportNothing) {
    Exporting x;
    x.coder.g.data.gDataType = "NOTES";
    x.run();
    EXPECT_TRUE(x.coder.platform.dialogs.saveRequests.empty());
}

// The atomic save cannot create its temporary file, so the target keeps its old bytes. One
// critical box names the file.
TEST(ExportData, AFailedWriteKeepsTheOldFileWholeAndSaysSo) {
    Exporting x;
    const std::string target = x.scratch.file("out.csv");
    textfile::saveFileAtomically(target, "old export\r\n");
    // A folder where the save's temporary file would go: no file can be made there, root or not.
    std::filesystem::create_directory(textfile::temporaryNameFor(target));
    x.coder.platform.dialogs.files.push_back(target);
    x.run();
    EXPECT_EQ(textfile::readWholeFile(target), "old export\r\n");
    ASSERT_EQ(x.boxes().size(), 1u);
    EXPECT_EQ(x.boxes()[0].title, "Error Exporting");
    EXPECT_EQ(x.boxes()[0].icon, Icon::Critical);
    EXPECT_NE(x.boxes()[0].text.find(target), std::string::npos);
}

// The stored helper line is split with quotes kept together, and the chosen path is added as one
// last argument even though it holds a blank.
TEST(ExportData, TheHelperProgramGetsItsWordsAndTheFileAsOneArgument) {
    Exporting x;
    x.store("gOpenCsv", "True");
    x.store("gHelperApp", "\"/opt/my calc/calc\" --view");
    const std::string target = x.scratch.file("my data.csv");
    x.coder.platform.dialogs.files.push_back(target);
    x.run();
    const std::vector<std::vector<std::string>> started = {{"/opt/my calc/calc", "--view", target}};
    EXPECT_EQ(x.coder.platform.launcher.started, started);
    EXPECT_TRUE(x.boxes().empty()); // the program shows the file: no " created" box
    EXPECT_TRUE(textfile::fileExists(target));
}

// With no helper stored, the failed start is reported as an export error that quotes the xdg-open
// command for the file.
TEST(ExportData, AHelperThatCannotStartIsAnExportError) {
    Exporting x;
    x.store("gOpenCsv", "True");
    x.coder.platform.launcher.succeed = false;
    x.coder.platform.dialogs.files.push_back(x.scratch.file("out.csv"));
    x.run();
    ASSERT_EQ(x.boxes().size(), 1u);
    EXPECT_EQ(x.boxes()[0].title, "Error Exporting");
    EXPECT_NE(x.boxes()[0].text.find("xdg-open \"" + x.scratch.file("out.csv") + "\""), std::string::npos);
}

// Row 2's time "later" cannot be converted, so the CSV text fails before anything is saved. The
// error is reported in one box.
TEST(ExportData, AnUnreadableTimeWritesNoFile) {
    Exporting x;
    x.store("gTimeConvert", "True");
    x.coder.g.data.gData.at(1, 2) = Value::ofText("later");
    x.coder.platform.dialogs.files.push_back(x.scratch.file("out.csv"));
    x.run();
    EXPECT_FALSE(textfile::fileExists(x.scratch.file("out.csv")));
    ASSERT_EQ(x.boxes().size(), 1u);
    EXPECT_EQ(x.boxes()[0].title, "Error Exporting");
}

// Row 1 holds 00:00:09 and row 2 holds the fixture's 00:00:02. The export sorts the table in
// place, so row 1 afterwards holds the early utterance, and the file lists it first, with a blank
// written before its terminator.
TEST(ExportData, ATranscriptIsSortedByTimeAndTheSortIsKept) {
    Exporting x;
    vc::DataTable& d = x.coder.g.data;
    d.gDataType = "TRANSCRIPT";
    d.gData.at(1, 1) = Value::ofText("00:00:09.00");
    d.gData.at(3, 1) = Value::ofText("C late.");
    d.gData.at(3, 2) = Value::ofText("C early.");
    x.coder.platform.dialogs.files.push_back(x.scratch.file("out.slt"));
    x.run();
    EXPECT_EQ(d.gData.at(3, 1).asText(), "C early.");
    EXPECT_EQ(x.coder.platform.dialogs.saveRequests[0].fileName, "kid.slt");
    const std::string text = textfile::readWholeFile(x.scratch.file("out.slt"));
    EXPECT_LT(text.find("C early ."), text.find("C late ."));
}

// Row 2 has codes but no text, so its utterance line would begin with a blank. The whole export is
// refused, the old file stays as it was, and the box gives the row, the column and the reason.
TEST(ExportData, CodesOnALineThatReadsAsNoUtteranceAreRefusedAndNothingIsWritten) {
    Exporting x;
    vc::DataTable& d = x.coder.g.data;
    d.gDataType = "TRANSCRIPT";
    d.gData.at(1, 1) = Value::ofText("00:00:01.00");
    d.gData.at(3, 1) = Value::ofText("C hi.");
    d.gData.at(2, 2) = Value::ofText("b"); // codes, and no text to take the speaker from
    const std::string target = x.scratch.file("out.slt");
    textfile::saveFileAtomically(target, "old export\r\n");
    x.coder.platform.dialogs.files.push_back(target);
    x.run();
    EXPECT_EQ(textfile::readWholeFile(target), "old export\r\n");
    ASSERT_EQ(x.boxes().size(), 1u);
    EXPECT_EQ(x.boxes()[0].title, "Error Exporting");
    EXPECT_EQ(x.boxes()[0].text, "Invalid procedure call or argument\r\nFile: " + target +
                                     "\r\nRow 2, column 3 makes the utterance line begin with a blank, which "
                                     "DORU readers do not take for an utterance: its codes would be lost. "
                                     "Nothing was written.");
}

} // namespace
