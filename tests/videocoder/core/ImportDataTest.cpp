/*
 * Tests of the import routines: the DORU line helpers, the transcript code splitter, CSV and
 * data-file row appending, and the ImportDoru, TranscriptToEvents and MergeDataFile commands. The
 * command tests run on a vctest::Coder whose scripted dialogs hand over the file each open request
 * picks and the answers to questions, and record every box and request so the tests can check
 * them. Several tests write their input with saveFileAtomically into a ScratchFolder and then read
 * back the saved result. The last test reaches ImportDoru through MainFrm, wired to it by a
 * MainFrmLinks lambda.
 */
#include "videocoder/core/ImportData.h"
#include "RecordingCodingWindow.h"
#include "support/RecordingFileTypes.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "textfile/RunError.h"
#include "videocoder/core/DataFile.h"
#include "videocoder/core/MainFrm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::Answer;
using textfile::Value;
using vctest::Coder;

// DoruTimeOf takes out a brace pair holding a colon and returns what was inside it; DoruCodesOf
// then cuts from the first '[' to the line's end. Traced: "C look {0:12} here [a]." gives "0:12"
// and leaves "C look  here [a]." with both blanks kept, and then gives "[a]." and leaves "C look
// here ".
TEST(DoruLines, TimesAndCodesComeOffTheLine) {
    std::string line = "C look {0:12} here [a].";
    EXPECT_EQ(vc::DoruTimeOf(line), Value::ofText("0:12"));
    EXPECT_EQ(line, "C look  here [a].");
    EXPECT_EQ(vc::DoruCodesOf(line), "[a].");
    EXPECT_EQ(line, "C look  here ");

    // Three outcomes to keep apart: braces without a colon, or an unclosed brace, give empty text
    // and leave the line as it was; a line with no brace gives Value::empty(), a different kind
    // from empty text; a line starting with '-' yields its trimmed time.
    std::string noColon = "C {note} x";
    EXPECT_EQ(vc::DoruTimeOf(noColon), Value::ofText(""));
    EXPECT_EQ(noColon, "C {note} x");
    std::string unclosed = "C {0:12 x";
    EXPECT_EQ(vc::DoruTimeOf(unclosed), Value::ofText(""));
    std::string plain = "A yes.";
    EXPECT_EQ(vc::DoruTimeOf(plain), Value::empty());
    EXPECT_EQ(vc::DoruCodesOf(plain), "");
    EXPECT_EQ(plain, "A yes.");
    std::string timeLine = "-  0:05 ";
    EXPECT_EQ(vc::DoruTimeOf(timeLine), Value::ofText("0:05"));
}

// The line is three quoted fields: time, codes and utterance. The utterance keeps its comma
// because it is quoted. Each code is what lies inside a bracket pair, with its inner blanks kept,
// and a ']' with no '[' before it ("c]") adds no code.
TEST(SplitTranscriptCodes, CutsTheCodesAtEachBracket) {
    std::string time, text;
    std::vector<std::string> codes;
    vc::SplitTranscriptCodes("\"0:01\",\"x[a][ b ]c]\",\"hi, you\"", time, text, codes);
    EXPECT_EQ(time, "0:01");
    EXPECT_EQ(text, "hi, you");
    EXPECT_EQ(codes, (std::vector<std::string>{"a", " b "}));
    // Text outside the brackets is no code: the terminator a DORU import leaves after the
    // last code stays off it.
    vc::SplitTranscriptCodes("\"0:05\",\"[hi][lo].\",\"C hi there \"", time, text, codes);
    EXPECT_EQ(codes, (std::vector<std::string>{"hi", "lo"}));
    // Sixty bracketed codes give fifty codes, so the ones past the fiftieth are dropped. The line
    // after that shows that the vector is emptied at each call, even when the line has no fields
    // to split.
    std::string many = "\"0\",\"";
    for (int i = 0; i < 60; ++i) {
        many += "[c" + std::to_string(i) + "]";
    }
    vc::SplitTranscriptCodes(many + "\",\"t\"", time, text, codes);
    EXPECT_EQ(codes.size(), 50u);
    vc::SplitTranscriptCodes("no commas", time, text, codes); // passes over what it lacks
    EXPECT_TRUE(codes.empty());
}

// Cells are addressed at(column, row), both counted from 1, so the last field of the third line is
// at(3, 3).
TEST(ImportCsv, ThreeLinesOfTwoCommasGiveThreeRowsOfThreeFields) {
    vc::DataTable d;
    d.gRowCount = Value::ofNumber(0);
    vc::appendCsvRows("a,b,c\r\nd,e,f\r\ng,h,i\r\n", d);
    EXPECT_EQ(d.gRowCount.asNumber(), 3);
    EXPECT_EQ(d.gData.at(3, 3).asText(), "i");
}

// Each case starts from an empty one-column EVENTS table. The loop checks the last row read, and
// one column past the expected cells must stay empty, so no field spills into the next column. A
// line shorter than the one before it must not keep that line's later cells.
TEST(ImportCsv, QuotedFieldsReadAsSpreadsheetsAndEarlierExportsWroteThem) {
    struct Case {
        const char* csv;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases = {
        {"\"x\",\"a\"\"b, c\"\r\n", {"x", "a\"b, c"}},           // a doubled quote is one
        {"x,\"\"\"\"\r\n", {"x", "\""}},                         // a field that is one quote
        {" \"a\" ,b \r\n", {"a", "b"}},                          // blanks around the fields
        {"x,\"say \"hi\" now\"\r\n", {"x", "say \"hi\" now"}},   // an earlier export's quotes
        {"x,\"she said \"hi\"\"\r\n", {"x", "she said \"hi\""}}, // ... the last one closing it
        {"a,b,c,d\r\ne\r\n", {"e"}},                             // a short line does not run on
    };
    for (const Case& c : cases) {
        vc::DataTable d;
        d.gDataType = "EVENTS";
        d.gColCount = Value::ofNumber(1);
        d.gRowCount = Value::ofNumber(0);
        try {
            vc::appendCsvRows(c.csv, d);
        } catch (const textfile::RunError& e) {
            ADD_FAILURE() << c.csv << ": " << e.reason();
            continue;
        }
        const int row = d.gData.rows();
        for (std::size_t column = 0; column < c.cells.size() + 1; ++column) {
            EXPECT_EQ(d.gData.at(static_cast<int>(column) + 1, row).asText(),
                      column < c.cells.size() ? c.cells[column] : "")
                << c.csv;
        }
    }
}

// Fifty quoted fields each followed by a comma make a 51st field that is empty, and that field is
// dropped. Any filled 51st field throws kSubscriptOutOfRange, and the fifty cells read before it
// on that line are still kept.
TEST(ImportCsv, AnEmptyFieldPastColumn50IsDroppedAndAFilledOneFails) {
    std::string line;
    for (int i = 1; i <= 50; ++i) {
        line += "\"c" + std::to_string(i) + "\",";
    }
    vc::DataTable d;
    d.gRowCount = Value::ofNumber(0);
    vc::appendCsvRows(line + "\r\n" + line + "\r\n", d); // our own 50-column export's trailing comma
    EXPECT_EQ(d.gRowCount.asNumber(), 2);
    EXPECT_EQ(d.gData.at(50, 2).asText(), "c50");
    try {
        vc::appendCsvRows(line + "\"c51\"\r\n", d);
        FAIL() << "a 51st field was taken";
    } catch (const textfile::RunError& e) {
        EXPECT_EQ(e.number(), textfile::kSubscriptOutOfRange);
    }
    EXPECT_EQ(d.gRowCount.asNumber(), 3); // the row read by then stays
}

// The body is a whole data file: a type line, six blank header lines, a notes block, six more
// blank lines, then the row count (5) and column count (2), then the rows. The new rows are added
// after the ten rows held, as rows 11 to 15.
TEST(MergeDataFile, FiveRowsJoinTenAtElevenToFifteen) {
    std::string body =
        "EVENTS\r\n\r\n\r\n\r\n\r\n\r\n\r\n<notes>\r\n</notes>\r\n\r\n\r\n\r\n\r\n\r\n\r\n5\r\n2\r\n";
    for (int i = 1; i <= 5; ++i) {
        body += "\"t" + std::to_string(i) + "\",x\r\n";
    }
    vc::DataTable d;
    d.gDataType = "EVENTS";
    d.gRowCount = Value::ofNumber(10);
    d.gColCount = Value::ofNumber(2);
    d.gData.reset(vc::kDataColumns, 10);
    vc::appendDataFileRows(body, d);
    EXPECT_EQ(d.gRowCount.asNumber(), 15);
    EXPECT_EQ(d.gData.at(1, 11).asText(), "t1");
    EXPECT_EQ(d.gData.at(1, 15).asText(), "t5");
}

// The file declares three rows but holds one. The read stops at the missing line and reports
// through a "VTRS Error" box whose text starts "Error Loading Data: ", and it keeps what it read
// before that.
TEST(MergeDataFile, AShortFileKeepsTheRowsReadAndSaysSo) {
    testsupport::ScratchFolder scratch;
    Coder coder;
    const std::string path = scratch.file("short.qvd");
    textfile::saveFileAtomically(
        path, "EVENTS\r\n\r\n\r\n\r\n\r\n\r\n\r\n<notes>\r\n</notes>\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              "3\r\n2\r\n\"a\",1\r\n");
    coder.g.data.gDataType = "EVENTS";
    coder.platform.dialogs.files.push_back(path);
    vc::MergeDataFile(coder.g, coder.links);
    EXPECT_EQ(coder.g.data.gRowCount.asNumber(), 2); // the empty row held, and the one read
    ASSERT_EQ(coder.platform.dialogs.boxes.size(), 1u);
    EXPECT_EQ(coder.platform.dialogs.boxes[0].title, "VTRS Error");
    EXPECT_EQ(coder.platform.dialogs.boxes[0].text.rfind("Error Loading Data: ", 0), 0u);
    EXPECT_EQ(coder.platform.dialogs.openRequests[0].title, "Open the data file to import...");
}

// While gFileName names a file, both conversions refuse before any file dialog opens: each refusal
// shows one box and no open request is made.
TEST(TranscriptImports, AreRefusedWhileADataFileIsNamed) {
    Coder coder;
    coder.g.data.gFileName = "/data/open.qvd";
    EXPECT_FALSE(vc::ImportDoru(coder.g, coder.links));
    EXPECT_FALSE(vc::TranscriptToEvents(coder.g, coder.links));
    ASSERT_EQ(coder.platform.dialogs.boxes.size(), 2u);
    EXPECT_EQ(coder.platform.dialogs.boxes[1].text, "Close the current data file first.");
    EXPECT_TRUE(coder.platform.dialogs.openRequests.empty());
}

// A file whose type line is EVENTS is not taken as a transcript. The data file's name stays empty
// and its type is untouched. Next, an empty pick counts as a cancel: the call returns false with
// no new box, and it is not refused as though a file were named.
TEST(TranscriptToEvents, AFileThatIsNoTranscriptLeavesNameAndTypeAsTheyWere) {
    testsupport::ScratchFolder scratch;
    Coder coder;
    coder.g.data.gDataType = "EVENTS";
    const std::string path = scratch.file("kid1.qvd");
    textfile::saveFileAtomically(path, "EVENTS\r\n");
    coder.platform.dialogs.files.push_back(path);
    EXPECT_FALSE(vc::TranscriptToEvents(coder.g, coder.links));
    EXPECT_EQ(coder.platform.dialogs.boxes.at(0).text, "File is not a valid Vintro transcript file...");
    EXPECT_EQ(coder.g.data.gFileName, "");
    EXPECT_EQ(coder.g.data.gDataType, "EVENTS");
    EXPECT_EQ(coder.platform.dialogs.openRequests[0].title, "Open the Transcription file...");
    // and the next conversion is not refused
    coder.platform.dialogs.files.push_back("");
    EXPECT_FALSE(vc::TranscriptToEvents(coder.g, coder.links));
    EXPECT_EQ(coder.platform.dialogs.boxes.size(), 1u);
}

// With the header cut short after one line, the read fails with a "VTRS Error" box and gFileName
// goes back to empty.
TEST(TranscriptToEvents, AFailedReadSaysSoAndRestoresTheName) {
    testsupport::ScratchFolder scratch;
    Coder coder;
    const std::string path = scratch.file("kid1.qvd");
    textfile::saveFileAtomically(path, "TRANSCRIPT\r\nS1\r\n"); // the header stops short
    coder.platform.dialogs.files.push_back(path);
    EXPECT_FALSE(vc::TranscriptToEvents(coder.g, coder.links));
    EXPECT_EQ(coder.platform.dialogs.boxes.at(0).title, "VTRS Error");
    EXPECT_EQ(coder.g.data.gFileName, "");
}

// The utterance is the last column written, whatever width an earlier file left, so that its
// commas stay in it when the file is opened again.
TEST(TranscriptToEvents, WritesTheUtteranceLastWhateverAnEarlierFileLeft) {
    // The codes fill the columns from column 2 on, so "[a][b]" puts "a" in column 2 and "b" in
    // column 3. The column count is set to 49 whatever the earlier count was, and the saved row
    // ends with the utterance, its comma included.
    testsupport::ScratchFolder scratch;
    Coder coder;
    coder.g.data.gColCount = Value::ofNumber(1);
    const std::string path = scratch.file("kid1.qvd");
    textfile::saveFileAtomically(
        path, "TRANSCRIPT\r\n\r\n\r\n\r\n\r\n\r\n\r\n<notes>\r\n</notes>\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              "1\r\n\"0:01\",\"[a][b]\",\"hi, you\"\r\n");
    coder.platform.dialogs.files.push_back(path);
    ASSERT_TRUE(vc::TranscriptToEvents(coder.g, coder.links));
    EXPECT_EQ(coder.g.data.gColCount.asNumber(), 49);
    EXPECT_EQ(coder.g.data.gData.at(3, 1).asText(), "b");
    const std::string saved = vc::dataFileText(coder.g.data, coder.dataFrm.Text1);
    EXPECT_TRUE(saved.ends_with(",hi, you\r\n")) << saved;
}

// The derived name names a file that is there already: the first save asks first.
TEST(ImportDoru, TheFirstSaveOverAnExistingFileAsksAndNoKeepsItWhole) {
    // The data file's name comes from the source name up to its first dot: kid.session.slt gives
    // kid.qvd in the same folder.
    testsupport::ScratchFolder scratch;
    Coder coder;
    const std::string source = scratch.file("kid.session.slt");
    textfile::saveFileAtomically(source, "- 0:01\r\nC hi.\r\n");
    const std::string derived = scratch.file("kid.qvd");
    textfile::saveFileAtomically(derived, "kept\r\n");
    coder.platform.dialogs.files.push_back(source);
    ASSERT_TRUE(vc::ImportDoru(coder.g, coder.links));
    EXPECT_EQ(coder.g.data.gFileName, derived);

    // The scripted No turns down the replace question, so the save returns false and leaves the
    // existing file's bytes as they were. The question uses YesNo buttons with No as the default.
    coder.platform.dialogs.answers.push_back(Answer::No);
    EXPECT_FALSE(vc::SaveDataFile(coder.g, coder.links));
    EXPECT_EQ(textfile::readWholeFile(derived), "kept\r\n");
    ASSERT_EQ(coder.platform.dialogs.boxes.size(), 1u);
    EXPECT_EQ(coder.platform.dialogs.boxes[0].text,
              derived + " already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(coder.platform.dialogs.boxes[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(coder.platform.dialogs.boxes[0].defaultButton, Answer::No) << "Enter keeps the file";

    // After a Yes the file is written. A third save asks nothing, so the box count stays at two:
    // the question shown first and the one answered Yes.
    coder.platform.dialogs.answers.push_back(Answer::Yes);
    EXPECT_TRUE(vc::SaveDataFile(coder.g, coder.links));
    EXPECT_NE(textfile::readWholeFile(derived), "kept\r\n");
    EXPECT_TRUE(vc::SaveDataFile(coder.g, coder.links)); // asked once only
    EXPECT_EQ(coder.platform.dialogs.boxes.size(), 2u);
}

// MainFrm's import items: the imported data counts as open, dressed, autosave armed.
TEST(ImportDoru, FromTheMainWindowOpensTheDataAsANewFile) {
    // MainFrm is built with the coder's settings, a recording FileTypes and a program path. Its
    // ImportDoru link runs the real import, so the menu item goes all the way through. With
    // autosave on, the coding window receives "setAutoSave on 60000", and "show" is the last call
    // it gets. The single source line lands in column 3 of row 2.
    testsupport::ScratchFolder scratch;
    Coder coder;
    coder.g.settings.gAutoSave = vc::kTrue;
    const std::string source = scratch.file("kid.slt");
    textfile::saveFileAtomically(source, "C hi.\r\n");
    coder.platform.dialogs.files.push_back(source);
    vctest::QuietMainView view;
    testsupport::RecordingFileTypes fileTypes;
    vc::MainFrmLinks windows;
    windows.ImportDoru = [&] { return vc::ImportDoru(coder.g, coder.links); };
    vc::MainFrm mainFrm(coder.g, coder.links, {coder.platform.settings, fileTypes, "/opt/Vintrosa"}, view,
                        windows);
    mainFrm.DoruImportMnu_Click();
    EXPECT_EQ(coder.g.open.gDataOpen, vc::kTrue);
    EXPECT_EQ(coder.g.data.gDataType, "TRANSCRIPT");
    EXPECT_EQ(coder.g.data.gData.at(3, 2).asText(), "C hi.");
    const std::vector<std::string>& calls = coder.view.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RefreshDataGrid"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "setAutoSave on 60000"), calls.end());
    EXPECT_EQ(calls.back(), "show");
}

} // namespace
