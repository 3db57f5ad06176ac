// A transcript exported as DORU and read back by the DORU import: every row comes back with
// its time, its speaker and its words whole, in each time form and under each speaker rule.
#include "textfile/RunError.h"
#include "textfile/Utf8Text.h"
#include "videocoder/core/ExportData.h"
#include "videocoder/core/ImportData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using textfile::Value;

struct Row {
    std::string time, codes, text;
};

void fillTranscript(vc::DataTable& data, const std::vector<Row>& rows) {
    data.gDataType = "TRANSCRIPT";
    data.gColCount = Value::ofNumber(3);
    data.gRowCount = Value::ofNumber(static_cast<int>(rows.size()));
    data.gData.reset(vc::kDataColumns, static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        data.gData.at(1, row) = Value::ofText(rows[r].time);
        data.gData.at(2, row) = Value::ofText(rows[r].codes);
        data.gData.at(3, row) = Value::ofText(rows[r].text);
    }
}

// Into `back`, the rows the import makes of an export whose header holds the given start and
// end times.
void exportAndImport(vc::DataTable& back, const std::vector<Row>& rows, int actor, const std::string& start,
                     const std::string& end) {
    vc::HeaderFields header;
    header[9] = start;
    header[10] = end;
    vc::VideoSettings s;
    s.gDoruActor = static_cast<std::int16_t>(actor);
    s.gDoruActorCode = "C";
    vc::DataTable data;
    fillTranscript(data, rows);
    back.gData.reset(vc::kDataColumns, 1);
    back.gRowCount = Value::ofNumber(0);
    vc::appendDoruRows(vc::doruExportText(data, header, s), back);
}

// Each row as time|codes|text.
std::vector<std::string> rowsOf(const vc::DataTable& data) {
    std::vector<std::string> rows;
    for (int row = 1; row <= textfile::toInt32(data.gRowCount.asNumber()); ++row) {
        rows.push_back(data.gData.at(1, row).asText() + "|" + data.gData.at(2, row).asText() + "|" +
                       data.gData.at(3, row).asText());
    }
    return rows;
}

TEST(DoruRoundTrip, EveryTimeFormComesBackAsTheRowsTime) {
    struct Form {
        std::string start, first, second, end;
    };
    const std::vector<Form> forms = {{"00:00:00.00", "00:00:01.50", "00:00:03.00", "00:10:00.00"},
                                     {"00:00:00:00", "00:00:01:15", "00:00:03:00", "00:10:00:00"},
                                     {"0.00", "1.50", "3.00", "600.00"},
                                     {"0", "45", "90", "18000"}};
    for (const Form& form : forms) {
        vc::DataTable back;
        exportAndImport(back, {{form.first, "hi,lo", "C yes."}, {form.second, "", "A no?"}}, 0, form.start,
                        form.end);
        // The first line, and the header's start and end time lines, come as rows of their own.
        const std::vector<std::string> expected = {"|"
                                                   "|$ Child, Adult",
                                                   form.start + "||", form.first + "|[hi][lo].|C yes ",
                                                   form.second + "||A no ?", form.end + "||"};
        EXPECT_EQ(rowsOf(back), expected);
    }
}

TEST(DoruRoundTrip, ASpeakerOutsideAsciiStaysWhole) {
    struct Case {
        int actor;
        Row row;
        std::string line;
    };
    const std::vector<Case> cases = {
        {0, {"00:00:01.00", "a", "Émile dit oui"}, "00:00:01.00|[a].|É mile dit oui "},
        {0, {"00:00:01.00", "a", "Ü"}, "00:00:01.00|[a].|Ü  "},
        {1, {"00:00:01.00", "Ö,hi,lo", "ja"}, "00:00:01.00|[hi][lo].|Ö ja "},
        {1, {"00:00:01.00", "中,hi", "好"}, "00:00:01.00|[hi].|中 好 "},
    };
    for (const Case& c : cases) {
        vc::DataTable back;
        exportAndImport(back, {c.row}, c.actor, "00:00:00.00", "00:00:02.00");
        const std::vector<std::string> rows = rowsOf(back);
        ASSERT_EQ(rows.size(), 4u) << c.line;
        EXPECT_TRUE(textfile::isUtf8(rows[2])) << rows[2];
        EXPECT_EQ(rows[2], c.line);
    }
}

// A line that begins with a blank continues the utterance before it; "+", "$" and "-" begin
// header, speaker and time lines. Codes on such a line would be lost or moved to another
// utterance's time, so the export refuses them; without codes the line is written as before.
TEST(DoruRoundTrip, CodesOnALineThatReadsAsNoUtteranceAreRefused) {
    struct Case {
        int actor;
        std::string actorCode;
        Row row;
        bool refused;
    };
    const std::vector<Case> cases = {
        {0, "C", {"1.00", "b", ""}, true},         {0, "C", {"1.00", "b", " hi"}, true},
        {0, "C", {"1.00", "b", "+1 more"}, true},  {0, "C", {"1.00", "b", "$ aside"}, true},
        {0, "C", {"1.00", "b", "-ok 0:30"}, true}, {1, "C", {"1.00", " ,b", "hi"}, true},
        {2, "", {"1.00", "b", "hi"}, true},        {2, " + ", {"1.00", "b", "hi"}, true},
        {0, "C", {"1.00", "", ""}, false},         {0, "C", {"1.00", "", "+ aside"}, false},
        {2, "", {"1.00", "", "hi"}, false},        {0, "C", {"1.00", "b", "C hi"}, false},
    };
    for (const Case& c : cases) {
        vc::DataTable data;
        fillTranscript(data, {c.row});
        vc::VideoSettings s;
        s.gDoruActor = static_cast<std::int16_t>(c.actor);
        s.gDoruActorCode = c.actorCode;
        bool refused = false;
        try {
            vc::doruExportText(data, vc::HeaderFields{}, s);
        } catch (const textfile::RunError& e) {
            refused = e.number() == textfile::kInvalidArgument;
        }
        EXPECT_EQ(refused, c.refused) << c.actor << " '" << c.row.codes << "' '" << c.row.text << "'";
    }
}

// The import keeps an utterance's terminator with its codes; the export writes it back once, so
// the utterance lines of a transcript read and exported again are the lines it was read from.
TEST(DoruRoundTrip, AnImportedUtteranceIsExportedAsTheLineItCameFrom) {
    const std::vector<std::string> utterances = {"C hi there [hi][lo].", "A what [x]?", "B look [x] [y]!"};
    std::string transcript;
    for (std::size_t u = 0; u < utterances.size(); ++u) {
        transcript += "- 00:00:0" + std::to_string(u + 1) + ".00\r\n" + utterances[u] + "\r\n";
    }
    vc::DataTable read;
    read.gData.reset(vc::kDataColumns, 1);
    read.gRowCount = Value::ofNumber(0);
    vc::appendDoruRows(transcript, read);
    vc::VideoSettings s;
    const std::string exported = vc::doruExportText(read, vc::HeaderFields{}, s);
    for (const std::string& utterance : utterances) {
        EXPECT_NE(exported.find("\r\n" + utterance + "\r\n"), std::string::npos) << utterance << "\n"
                                                                                 << exported;
    }
}

} // namespace
