/*
 * Tests for reading and writing code-set files and the code tables around them. They open, save
 * and round-trip .cod files, check the exact bytes written, the message shown for damaged input,
 * and which path the open and save dialogs choose. Each test builds a fresh `Coder`, whose
 * recorded dialogs queue the paths to answer and keep every box and request shown, so the checks
 * read the outcome back from it. Later tests cover looking up codes, rewriting data cells between
 * codes and descriptions, unloading the code editor, and resetting the tables.
 */
#include "videocoder/core/CodeSetFile.h"
#include "RecordingCodingWindow.h"
#include "support/FixtureCases.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "videocoder/core/EditorGroupNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Buttons;
using platform::Icon;
using textfile::Value;
using vctest::Coder;

// Grows the table so row `code` exists, then sets `gCodeCount` from the table's row count rather
// than from `code`. Filling code 2 of a three-row table therefore leaves the count at 3. Columns 1
// to 3 take the name, description and group.
void setCode(vc::CodeSet& c, int code, Value name, Value description, Value group) {
    if (c.gCodes.rows() < code) {
        c.gCodes.resizeRows(code);
    }
    c.gCodeCount = c.gCodes.rows();
    c.gCodes.at(1, code) = std::move(name);
    c.gCodes.at(2, code) = std::move(description);
    c.gCodes.at(3, code) = std::move(group);
}

// Codes 1 and 2 are text names in group 0. Code 3's name is the number 5 in group 1, so the
// lookups below show that the text "5" finds a numeric code.
vc::CodeSet threeCodes() {
    vc::CodeSet c;
    setCode(c, 1, Value::ofText("A"), Value::ofText("Alpha"), Value::ofNumber(0));
    setCode(c, 2, Value::ofText("B"), Value::ofText("Beta desc"), Value::ofNumber(0));
    setCode(c, 3, Value::ofNumber(5), Value::ofText("Five"), Value::ofNumber(1));
    return c;
}

// Code-set cases, one folder each under fixtures/vcod: input.cod is opened and saved under
// a new name, which must give expected.cod; that file opened and saved again is unchanged.
class CodFileCase : public testsupport::FixtureCase {
protected:
    fs::path family() const override { return testsupport::fixtureFamily("vcod"); }
};

// The first pass saves input.cod as first.cod. The second opens first.cod and saves it as
// second.cod. Both must equal expected.cod, so a file the coder wrote reads back and writes out
// unchanged.
TEST_P(CodFileCase, RoundTrip) {
    testsupport::ScratchFolder scratch;
    std::string from = (folder() / "input.cod").string();
    for (const std::string& to : {scratch.file("first.cod"), scratch.file("second.cod")}) {
        Coder coder;
        coder.g.codeSet.gCodeFileName = from;
        ASSERT_TRUE(vc::OpenCodeFile(coder.g, coder.links));
        coder.g.codeSet.gCodeFileName = to;
        ASSERT_TRUE(vc::SaveCodeFile(coder.g, coder.links));
        EXPECT_TRUE(coder.platform.dialogs.boxes.empty());
        EXPECT_TRUE(testsupport::sameAsFile(textfile::readWholeFile(to), folder() / "expected.cod")) << to;
        // The next pass reads what this one just wrote, rather than the fixture input again.
        from = to;
    }
}

// Registers one RoundTrip instance per case folder of the "vcod" family.
SUITE_FIXTURE_CASES(CodFileCase, "vcod");

TEST(CodeSetText, NullAndEmptyCellsWriteNothing) {
    vc::CodeSet c;
    setCode(c, 1, Value::ofText("A"), Value::null(), Value::ofNumber(0));
    setCode(c, 2, Value::empty(), Value::ofText("B"), Value::ofText("2"));
    // The count is written between spaces. Null and empty cells leave nothing between the commas,
    // text is quoted, and the number 0 is bare. The one group name given becomes the single line
    // after the codes.
    EXPECT_EQ(vc::codeFileText(c, {"g0"}), " 2 \r\n\"A\",,0\r\n,\"B\",\"2\"\r\n\"g0\"\r\n");
}

// The file ends after the group-0 line, so only group 0 is replaced. Group 1 keeps the name it had
// before the open.
TEST(OpenCodeFile, FewerThan49GroupsKeepTheRestOfTheGrid) {
    testsupport::ScratchFolder scratch;
    const std::string path = scratch.file("set.cod");
    textfile::saveFileAtomically(
        path, " 3 \r\n\"A\",\"a\",0\r\n\"B\",\"b\",0\r\n\"C\",\"c\",1\r\n\"New zero\"\r\n");
    Coder coder;
    coder.codeFrmGroups.at(coder.g, 0) = "old zero";
    coder.codeFrmGroups.at(coder.g, 1) = "old one";
    coder.g.codeSet.gCodeFileName = path;
    ASSERT_TRUE(vc::OpenCodeFile(coder.g, coder.links));
    EXPECT_EQ(coder.g.codeSet.gCodeCount, 3);
    EXPECT_EQ(coder.codeFrmGroups.at(coder.g, 0), "New zero");
    EXPECT_EQ(coder.codeFrmGroups.at(coder.g, 1), "old one");
}

// The groups of a code set saved by the coder: the 49 description lines after its codes.
std::string groupLines() {
    // Group 0 is named "Play" and groups 1 to 48 are empty quoted lines, 49 lines in all.
    std::string lines = "\"Play\"\r\n";
    for (int group = 1; group < 49; ++group) {
        lines += "\"\"\r\n";
    }
    return lines;
}

TEST(OpenCodeFile, DamagedFilesShowTheBoxAndForgetTheName) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string description; // "@" stands for the file's path
        int codesKept;
    };
    const std::string twoCodes = "\"A\",\"a\",0\r\n\"B\",\"b\",0\r\n";
    // `codesKept` is the table's size after the failure. It is 1 where no full code was read, as
    // with a count of 0, a non-number count or an empty file. Otherwise it is the number of whole
    // code lines read before the file ran short.
    const std::vector<Case> cases = {
        {"count of 0", " 0 \r\n", "Subscript out of range", 1},
        {"count not a number", "\"many\"\r\n", "Type mismatch", 1},
        {"empty file", "", "Input past end of file", 1},
        // A count above the codes: the group lines are never read as codes.
        {"count above the codes, groups after them", " 4 \r\n" + twoCodes + groupLines(),
         "@\r\nThe count on line 1 says 4, but line 4 holds no code.", 2},
        {"a counted code cut short", " 3 \r\n\"A\",\"a\",0\r\n\"B\"\r\n",
         "@\r\nThe count on line 1 says 3, but line 3 holds no code.", 1},
        {"fewer codes than counted, LF lines", "3\n\"A\",\"a\",0\n\"B\",\"b\",0\n",
         "@\r\nThe count on line 1 says 3, but the file ends with line 3.", 2},
        {"fewer codes, no last line end", " 2 \r\n\"A\",\"a\",0",
         "@\r\nThe count on line 1 says 2, but the file ends with line 2.", 1},
    };
    for (const Case& c : cases) {
        testsupport::ScratchFolder scratch;
        const std::string path = scratch.file("bad.cod");
        textfile::saveFileAtomically(path, c.bytes);
        Coder coder;
        coder.g.codeSet.gCodeFileName = path;
        EXPECT_FALSE(vc::OpenCodeFile(coder.g, coder.links)) << c.name;
        ASSERT_EQ(coder.platform.dialogs.boxes.size(), 1u) << c.name;
        const testsupport::ShownBox& box = coder.platform.dialogs.boxes[0];
        std::string description = c.description;
        // Only a leading "@" is replaced by the scratch path, since that path differs on each run.
        if (description.starts_with('@')) {
            description.replace(0, 1, path);
        }
        EXPECT_EQ(box.text, "Error reading code file...\r\n" + description +
                                "\r\nCode file is possibly damaged or corrupt")
            << c.name;
        EXPECT_EQ(box.title, "Vintrosa");
        EXPECT_EQ(box.buttons, Buttons::OK);
        EXPECT_EQ(box.icon, Icon::None);
        // A failed read clears the file name, so a later save cannot write over the damaged file
        // without asking.
        EXPECT_EQ(coder.g.codeSet.gCodeFileName, "") << c.name;
        EXPECT_EQ(coder.g.codeSet.gCodeCount, c.codesKept) << c.name;
        EXPECT_EQ(coder.g.codeSet.gCodes.rows(), c.codesKept) << c.name;
    }
}

TEST(OpenCodeFile, WhichFileItReads) {
    testsupport::ScratchFolder scratch;
    const std::string first = scratch.file("first.cod");
    const std::string second = scratch.file("second.cod");
    textfile::saveFileAtomically(first, " 1 \r\n\"F\",\"f\",0\r\n");
    textfile::saveFileAtomically(second, " 1 \r\n\"S\",\"s\",0\r\n");

    // The code-27 text asks even though the named file exists.
    Coder forced;
    // The ask text makes the open dialog appear even though both files exist. The queued path in
    // `files` is the dialog's answer.
    forced.g.codeSet.gCodeFileName = vc::kAskForCodeFile;
    forced.platform.dialogs.files.push_back(second);
    ASSERT_TRUE(vc::OpenCodeFile(forced.g, forced.links));
    ASSERT_EQ(forced.platform.dialogs.openRequests.size(), 1u);
    const platform::FileDialogRequest& request = forced.platform.dialogs.openRequests[0];
    EXPECT_EQ(request.title, "Open the Code file...");
    EXPECT_EQ(request.filter, "Vintrosa Code files (*.cod)|*.cod|All Files (*.*)|*.*");
    EXPECT_EQ(request.flags, 4102);
    EXPECT_EQ(forced.g.codeSet.gCodeFileName, second);

    // Cancelled: false, the code-27 text gone, nothing read.
    Coder cancelled;
    cancelled.g.codeSet.gCodeFileName = vc::kAskForCodeFile;
    // No path is queued, so the dialog is cancelled.
    EXPECT_FALSE(vc::OpenCodeFile(cancelled.g, cancelled.links));
    EXPECT_EQ(cancelled.g.codeSet.gCodeFileName, "");
    EXPECT_EQ(cancelled.g.codeSet.gCodes.at(1, 1), Value::empty());

    // No name: the coding window's Code File field, without a dialog.
    Coder fromField;
    // With no code-file name set, the path comes from the coding window's Code File field.
    fromField.dataFrm.Text1[vc::kCodeFileField] = first;
    ASSERT_TRUE(vc::OpenCodeFile(fromField.g, fromField.links));
    EXPECT_TRUE(fromField.platform.dialogs.openRequests.empty());
    EXPECT_EQ(fromField.g.codeSet.gCodes.at(1, 1), Value::ofText("F"));

    // A missing file asks.
    Coder missing;
    // A name that points to no file falls back to the open dialog, which then answers with
    // `first`.
    missing.g.codeSet.gCodeFileName = scratch.file("gone.cod");
    missing.platform.dialogs.files.push_back(first);
    ASSERT_TRUE(vc::OpenCodeFile(missing.g, missing.links));
    EXPECT_EQ(missing.platform.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(missing.g.codeSet.gCodeFileName, first);
}

TEST(SaveCodeFile, NamesAndWritesTheCodesAndGroups) {
    testsupport::ScratchFolder scratch;
    Coder coder;
    coder.g.codeSet = threeCodes();
    // No name and no queued answer, so the save dialog is cancelled and nothing is written.
    EXPECT_FALSE(vc::SaveCodeFile(coder.g, coder.links)) << "cancelled";
    ASSERT_EQ(coder.platform.dialogs.saveRequests.size(), 1u);
    const platform::FileDialogRequest& request = coder.platform.dialogs.saveRequests[0];
    EXPECT_EQ(request.title, "Name the Code file...");
    EXPECT_EQ(request.defaultExt, ".cod");
    EXPECT_EQ(request.filter, "Vintrosa code files (*.cod)|*.cod|All Files (*.*)|*.*");
    // The save dialog must not require the file to exist, since it names a new one.
    EXPECT_EQ(request.flags & platform::kFileMustExist, 0);

    const std::string path = scratch.file("named.cod");
    coder.platform.dialogs.files.push_back(path);
    // Group 48 is the last of the 49, so the expected text has 48 empty lines and then "Last".
    coder.codeFrmGroups.at(coder.g, 48) = "Last";
    ASSERT_TRUE(vc::SaveCodeFile(coder.g, coder.links));
    EXPECT_EQ(coder.g.codeSet.gCodeFileName, path);
    std::string expected = " 3 \r\n\"A\",\"Alpha\",0\r\n\"B\",\"Beta desc\",0\r\n5,\"Five\",1\r\n";
    for (int group = 0; group < 48; ++group) {
        expected += "\"\"\r\n";
    }
    expected += "\"Last\"\r\n";
    EXPECT_EQ(textfile::readWholeFile(path), expected);
}

TEST(SaveCodeFile, FailedWriteKeepsTheOldFileAndSaysSo) {
    testsupport::ScratchFolder scratch;
    const std::string old = scratch.file("old.cod");
    textfile::saveFileAtomically(old, "old bytes");
    Coder coder;
    coder.g.codeSet = threeCodes();
    // The file `old` stands where a folder should be, so the write fails. The old bytes and the
    // three codes must both survive.
    coder.g.codeSet.gCodeFileName = old + "/inside.cod"; // a folder that is a file
    EXPECT_FALSE(vc::SaveCodeFile(coder.g, coder.links));
    ASSERT_EQ(coder.platform.dialogs.boxes.size(), 1u);
    EXPECT_EQ(coder.platform.dialogs.boxes[0].title, "VTRS Error");
    EXPECT_EQ(coder.platform.dialogs.boxes[0].text.rfind("Error Saving Code File: ", 0), 0u);
    EXPECT_EQ(textfile::readWholeFile(old), "old bytes");
    EXPECT_EQ(coder.g.codeSet.gCodeCount, 3);
}

TEST(FindCode, ByCodeOrDescriptionExactly) {
    const vc::CodeSet c = threeCodes();
    // A lookup matches a code name or a description exactly. Surrounding spaces are ignored, but
    // case and prefixes are not, so "a" and "Bet" miss. Blank or unknown text gives -1.
    const std::vector<std::pair<std::string, int>> cases = {
        {"A", 1}, {"  B  ", 2}, {"Beta desc", 2}, {" Beta desc ", 2}, {"5", 3},    {"Five", 3},
        {"", -1}, {"   ", -1},  {"a", -1},        {"alpha", -1},      {"Bet", -1},
    };
    for (const auto& [text, index] : cases) {
        EXPECT_EQ(vc::FindCode(c, text), index) << '"' << text << '"';
    }
}

TEST(ValidateCodes, CellsBecomeCodesOrDescriptions) {
    Coder coder;
    coder.g.codeSet = threeCodes();
    vc::DataTable& d = coder.g.data;
    d.gDataType = "EVENTS";
    d.gRowCount = Value::ofNumber(2);
    d.gColCount = Value::ofNumber(3);
    d.gData.reset(vc::kDataColumns, 2);
    d.gData.at(1, 1) = Value::ofText("00:00:01.00");
    d.gData.at(2, 1) = Value::ofText("Alpha");
    d.gData.at(3, 1) = Value::ofText(" Five");
    d.gData.at(2, 2) = Value::ofText("B");
    d.gData.at(3, 2) = Value::ofText("nothing known");
    // Column 4 lies past `gColCount` of 3, so it shows that cells beyond the count are never
    // rewritten.
    d.gData.at(4, 2) = Value::ofText("Alpha"); // past gColCount: untouched

    // In the default mode, descriptions become their codes: "Alpha" becomes "A" and " Five"
    // becomes the number 5. Text that matches nothing stays as it is, and the time column 1 is
    // left alone.
    vc::ValidateCodes(coder.g, coder.links);
    EXPECT_EQ(d.gData.at(2, 1), Value::ofText("A"));
    EXPECT_EQ(d.gData.at(3, 1), Value::ofNumber(5));
    EXPECT_EQ(d.gData.at(2, 2), Value::ofText("B"));
    EXPECT_EQ(d.gData.at(3, 2), Value::ofText("nothing known"));
    EXPECT_EQ(d.gData.at(4, 2), Value::ofText("Alpha"));
    EXPECT_EQ(d.gData.at(1, 1), Value::ofText("00:00:01.00"));

    // Edit mode 3 turns codes back into descriptions. Each EVENTS pass asks the view to refresh
    // once, so two passes give two refreshes.
    coder.g.settings.gEditInCell = 3;
    vc::ValidateCodes(coder.g, coder.links);
    EXPECT_EQ(d.gData.at(2, 1), Value::ofText("Alpha"));
    EXPECT_EQ(d.gData.at(2, 2), Value::ofText("Beta desc"));
    EXPECT_EQ(coder.view.calls, (std::vector<std::string>{"refresh", "refresh"}));

    d.gDataType = "TRANSCRIPT";
    d.gData.at(2, 1) = Value::ofText("A");
    // TRANSCRIPT data is not rewritten and adds no refresh, so the call count stays at 2.
    vc::ValidateCodes(coder.g, coder.links);
    EXPECT_EQ(d.gData.at(2, 1), Value::ofText("A"));
    EXPECT_EQ(coder.view.calls.size(), 2u);
}

TEST(CodeEditor, TouchLoadsAndUnloadSavesThenClears) {
    testsupport::ScratchFolder scratch;
    const std::string path = scratch.file("set.cod");
    Coder coder;
    // With the editor never loaded, unloading saves nothing and asks for no path.
    EXPECT_EQ(vc::unloadCodeEditor(coder.g, coder.links), vc::CodeEditorUnload::Unloaded)
        << "not loaded: nothing to do";
    EXPECT_TRUE(coder.platform.dialogs.saveRequests.empty());

    coder.g.codeSet = threeCodes();
    coder.g.codeSet.gCodeFileName = path;
    // Writing a group name through the binding loads the editor, which the `gCodeOpen` check on
    // the next line confirms.
    coder.codeFrmGroups.at(coder.g, 2) = "Third";
    EXPECT_EQ(coder.g.open.gCodeOpen, vc::kTrue);

    // Unloading saves to the set's named path, and the group name proves the save happened. It
    // then clears the name, resets to one empty code, and unloads the group grid.
    ASSERT_EQ(vc::unloadCodeEditor(coder.g, coder.links), vc::CodeEditorUnload::Unloaded);
    EXPECT_NE(textfile::readWholeFile(path).find("\"Third\""), std::string::npos);
    EXPECT_EQ(coder.g.open.gCodeOpen, vc::kFalse);
    EXPECT_EQ(coder.g.codeSet.gCodeFileName, "");
    EXPECT_EQ(coder.g.codeSet.gCodeCount, 1);
    EXPECT_EQ(coder.g.codeSet.gCodes.at(1, 1), Value::empty());
    EXPECT_FALSE(coder.codeFrmGroups.loaded());
    EXPECT_EQ(coder.codeFrmGroups.at(coder.g, 2), "");
}

// The group grid is a view over the binding: an edit through it is the description itself,
// and touching it loads the editor as the grid does.
TEST(CodeEditor, GroupGridBindingEditsTheDescriptionsInPlace) {
    Coder coder;
    // Edits flow both ways: a name set through `names` shows in the grid, and a grid edit shows
    // through `names`.
    vc::EditorGroupNames names(coder.g, coder.codeFrmGroups);
    names.setGroupName(4, "Fifth");
    EXPECT_EQ(coder.g.open.gCodeOpen, vc::kTrue);
    EXPECT_EQ(coder.codeFrmGroups.at(coder.g, 4), "Fifth");
    coder.codeFrmGroups.at(coder.g, 0) = "First";
    EXPECT_EQ(names.groupName(0), "First");
}

TEST(CodeEditor, FailedSaveOnUnloadKeepsTheCodes) {
    testsupport::ScratchFolder scratch;
    const std::string blocker = scratch.file("file");
    textfile::saveFileAtomically(blocker, "x");
    Coder coder;
    coder.g.codeSet = threeCodes();
    coder.g.codeSet.gCodeFileName = blocker + "/set.cod";
    // Loading the editor explicitly forces unload to save. The blocked path makes that save fail,
    // so unload reports Failed and keeps the codes, name and loaded state.
    coder.codeFrmGroups.touch(coder.g);
    EXPECT_EQ(vc::unloadCodeEditor(coder.g, coder.links), vc::CodeEditorUnload::Failed);
    EXPECT_EQ(coder.g.codeSet.gCodeCount, 3);
    EXPECT_EQ(coder.g.codeSet.gCodeFileName, blocker + "/set.cod");
    EXPECT_TRUE(coder.codeFrmGroups.loaded());
    EXPECT_EQ(coder.g.open.gCodeOpen, vc::kTrue);
}

TEST(ResetTables, LeaveOneEmptyRowOrCode) {
    vc::Globals g;
    g.codeSet = threeCodes();
    // The row count is given as the text "9". The reset must replace it with the number 1 and
    // leave one empty row of `kDataColumns` cells.
    g.data.gRowCount = Value::ofText("9");
    g.data.gData.reset(vc::kDataColumns, 9);
    vc::ResetEventArray(g.data);
    vc::ResetCodeTable(g.codeSet);
    EXPECT_EQ(g.data.gRowCount, Value::ofNumber(1));
    EXPECT_EQ(g.data.gData, vc::CellTable(vc::kDataColumns, 1));
    EXPECT_EQ(g.codeSet.gCodeCount, 1);
    EXPECT_EQ(g.codeSet.gCodes, vc::ValueTable(vc::kCodeFields, 1));
}

} // namespace
