// Text bound for a cell is let in only where the data file reads it back: the rule by type,
// column count and column, a count widened for text past it, and the save refusing what a
// path let in by mistake. Every text let in saves and reads back to the same cells.
#include "videocoder/core/CellEntry.h"
#include "RecordingCodingWindow.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "textfile/RunError.h"
#include "videocoder/core/DataFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using textfile::Value;

struct EntryCase {
    const char* type;
    int columns;
    int column;
    std::string text;
    const char* refused; // the character named, or "" when let in
};

const EntryCase kCases[] = {
    {"EVENTS", 4, 1, "00:00:01,50", "a comma"},
    {"EVENTS", 4, 2, "say \"hi\"", "a double quote"},
    {"EVENTS", 4, 2, "a\rb", "a carriage return"},
    {"EVENTS", 4, 3, "a\nb", "a line feed"},
    {"EVENTS", 4, 4, "a comment, with commas and \"quotes\"", ""},
    {"EVENTS", 4, 4, "\"Hello\", she said", ""},
    {"EVENTS", 4, 4, "\"x\" y, z", ""},
    {"EVENTS", 4, 4, "line\r\nend", "a carriage return"},
    {"EVENTS", 1, 1, "a,b", "a comma"},
    {"Events", 4, 2, "a,b", "a comma"},
    {"TRANSCRIPT", 50, 1, "-00:00:01,50", "a comma"},
    {"TRANSCRIPT", 50, 2, "[a,b]", "a comma"},
    {"TRANSCRIPT", 50, 2, "[\"a\"]", ""},
    {"TRANSCRIPT", 50, 3, "Well, \"no\", not yet", ""},
    {"TRANSCRIPT", 50, 3, "two\nlines", "a line feed"},
    {"TRANSCRIPT", 50, 4, "a,b", ""},
};

TEST(CellEntry, TextIsLetInWhereTheFileReadsItBack) {
    for (const EntryCase& c : kCases) {
        vctest::Coder coder;
        vc::DataTable& d = coder.g.data;
        vc::ClearData(d);
        d.gDataType = c.type;
        d.gColCount = Value::ofNumber(c.columns);
        const bool admitted = vc::admitCell(d, coder.platform.dialogs, c.column, 1, c.text);
        EXPECT_EQ(admitted, std::string(c.refused).empty()) << c.type << " " << c.column << " " << c.text;
        if (!admitted) {
            ASSERT_EQ(coder.platform.dialogs.boxes.size(), 1u);
            EXPECT_EQ(
                coder.platform.dialogs.boxes[0].text,
                "Row 1, column " + std::to_string(c.column) + " cannot hold " + c.refused +
                    ": the data file would not open again to the same cells. The text was not entered.");
            continue;
        }
        d.gData.at(c.column, 1) = Value::ofText(c.text);
        // Saved, the text opens again in its cell.
        std::array<std::string, vc::kHeaderFields> header;
        const std::string saved = vc::dataFileText(d, header);
        vc::DataTable again;
        vc::DataFileReader reader(saved);
        again.gDataType = reader.readType();
        reader.readHeader(header);
        reader.readBody(again.gDataType, again);
        EXPECT_TRUE(reader.mismatches().empty()) << saved;
        if (c.column <= c.columns && (std::string(c.type) != "TRANSCRIPT" || c.column <= 3)) {
            EXPECT_EQ(again.gData.text(c.column, 1), c.text) << saved;
        }
    }
}

// The coder's data: one empty EVENTS row of three columns.
vc::DataTable& threeColumnEvents(vctest::Coder& coder) {
    vc::DataTable& d = coder.g.data;
    vc::ClearData(d);
    d.gDataType = "EVENTS";
    d.gColCount = Value::ofNumber(3);
    return d;
}

// Codes put in a group column past a narrow file's count widen the file to that column, so
// that they are saved; where the columns passed over hold what only a last column can (a
// comment with commas), the entry is refused instead.
TEST(CellEntry, TextPastTheColumnCountWidensTheFileOrIsRefused) {
    vctest::Coder coder;
    vc::DataTable& d = threeColumnEvents(coder);
    d.gData.at(1, 1) = Value::ofText("00:00:01.00");
    d.gData.at(3, 1) = Value::ofText("T");
    ASSERT_TRUE(vc::admitCell(d, coder.platform.dialogs, 5, 1, "Q"));
    EXPECT_EQ(d.gColCount.asNumber(), 5);
    d.gData.at(5, 1) = Value::ofText("Q");
    std::array<std::string, vc::kHeaderFields> header;
    EXPECT_TRUE(vc::dataFileText(d, header).ends_with("\r\n 5 \r\n\"00:00:01.00\",,\"T\",,Q\r\n"));

    d.gData.at(5, 1) = Value::ofText("a comment, with a comma");
    EXPECT_FALSE(vc::admitCell(d, coder.platform.dialogs, 7, 1, "R"));
    EXPECT_EQ(d.gColCount.asNumber(), 5);
    ASSERT_EQ(coder.platform.dialogs.boxes.size(), 1u);
    EXPECT_EQ(coder.platform.dialogs.boxes[0].text,
              "Column 7 lies past the 5 columns of this data file, and widening the file would put column 5 "
              "before the last, where row 1 holds a comma it cannot keep there. The text was not entered.");
    // Clearing a cell past the count needs no room.
    EXPECT_TRUE(vc::admitCell(d, coder.platform.dialogs, 7, 1, ""));
    EXPECT_EQ(d.gColCount.asNumber(), 5);
}

// A path that put such text in without asking is refused at the save, which writes nothing.
TEST(CellEntry, TheSaveRefusesTextAPathLetInUnchecked) {
    vctest::Coder coder;
    vc::DataTable& d = threeColumnEvents(coder);
    d.gData.at(2, 1) = Value::ofText("a,b");
    std::array<std::string, vc::kHeaderFields> header;
    try {
        vc::dataFileText(d, header);
        ADD_FAILURE() << "written";
    } catch (const textfile::RunError& e) {
        EXPECT_EQ(e.reason(),
                  "Row 1, column 2 cannot hold a comma: the data file would not open again to the "
                  "same cells. The file was not written.");
    }
}

// A header field is written as one line and the notes end at a line "</notes>": a field that
// would break them is refused at the save, which leaves the file as it was; one that reads
// back is saved and opens again to the same header.
TEST(CellEntry, TheSaveWritesNoHeaderTheOpenWouldReadShifted) {
    const std::string input =
        "EVENTS\r\nS01\r\n12-10-2026\r\n09:30\r\nLab 2\r\nA1\r\njm\r\n<notes>\r\nfirst\r\n"
        "</notes>\r\n\r\n\r\n00:00:00.00\r\n00:10:00.00\r\n12-10-2026\r\n\r\n 1 \r\n 2 \r\n"
        "\"00:00:01.00\",x\r\n";
    struct HeaderCase {
        int field;
        std::string text;
        const char* refusal; // "" when the field is written
    };
    const std::vector<HeaderCase> cases = {
        {0, "S01\nfirst visit", "The field \"Subject Identifier\" cannot hold a line feed"},
        {5, "jm\r\n", "The field \"Observer/Coder\" cannot hold a carriage return"},
        {7, "clip\r.mp4", "The field \"Media File\" cannot hold a carriage return"},
        {12, "\n", "The field \"Date Completed\" cannot hold a line feed"},
        {vc::kNotesField, "first\r\n</notes>\r\nafter",
         "The field \"Notes\" cannot hold a line \"</notes>\""},
        {vc::kNotesField, "first\r</NOTES>", "The field \"Notes\" cannot hold a line \"</NOTES>\""},
        {vc::kNotesField, "</notes>", "The field \"Notes\" cannot hold a line \"</notes>\""},
        {vc::kNotesField, "first\r\n</notes> and more\r\n<notes>\r\n", ""},
        {3, "Lab \"2\", upstairs </notes>", ""},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::ScratchFolder scratch;
        const std::string path = scratch.file("data.qvd");
        textfile::saveFileAtomically(path, input);
        {
            vctest::Coder coder;
            coder.g.data.gFileName = path;
            ASSERT_TRUE(vc::OpenDataFile(coder.g, coder.links));
            coder.links.dataFrm.Text1[static_cast<std::size_t>(c.field)] = c.text;
            const bool saved = vc::SaveDataFile(coder.g, coder.links);
            if (*c.refusal != '\0') {
                EXPECT_FALSE(saved);
                ASSERT_EQ(coder.platform.dialogs.boxes.size(), 1u);
                EXPECT_NE(coder.platform.dialogs.boxes[0].text.find(c.refusal), std::string::npos)
                    << coder.platform.dialogs.boxes[0].text;
                EXPECT_EQ(textfile::readWholeFile(path), input);
                continue;
            }
            ASSERT_TRUE(saved);
            EXPECT_TRUE(coder.platform.dialogs.boxes.empty());
            coder.g.data.lock.unlock();
        }
        vctest::Coder again;
        again.g.data.gFileName = path;
        ASSERT_TRUE(vc::OpenDataFile(again.g, again.links));
        EXPECT_TRUE(again.platform.dialogs.boxes.empty());
        EXPECT_EQ(again.links.dataFrm.Text1[static_cast<std::size_t>(c.field)], c.text);
        EXPECT_EQ(again.links.dataFrm.Text1[vc::kMediaField], "");
        EXPECT_EQ(again.g.data.gData.text(2, 1), "x");
    }
}

} // namespace
