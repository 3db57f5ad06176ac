// A save writes the rows and parts of a data file that were not edited as they were read:
// random deletes, sorts, cell edits and added rows against a file whose rows are not all in
// the form the program writes (empty cells as nothing, bare numbers, a row cut short), and
// every row that none of them touched keeps its bytes. Saving an unchanged file writes the
// bytes it was read from.
#include "RecordingCodingWindow.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "videocoder/core/DataFile.h"
#include "videocoder/core/SortData.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using textfile::Value;

const std::string kHead =
    "EVENTS\r\nS01\r\n12-10-2026\r\n09:30\r\nLab 2\r\nA1\r\njm\r\n<notes>\r\nfirst visit\r\n"
    "</NOTES>\r\n\r\n\r\n00:00:00.00\r\n00:10:00.00\r\n12-10-2026\r\n\r\n";

// Row lines of many forms; each holds its row number in its last column, found again after
// the sorts.
std::vector<std::string> rowLines(int rows) {
    std::vector<std::string> lines;
    for (int row = 1; row <= rows; ++row) {
        const std::string time =
            "\"00:00:" + std::string(row < 10 ? "0" : "") + std::to_string(row) + ".00\"";
        const std::string mark = "row" + std::to_string(row);
        switch (row % 4) {
        case 0:
            lines.push_back(time + ",\"A\",\"B\"," + mark);
            break;
        case 1:
            lines.push_back(time + ",,," + mark);
            break;
        case 2:
            lines.push_back(time + ",5,\"\"," + mark + ", with a comma");
            break;
        default:
            lines.push_back(time + ",\"C\",," + mark);
            break;
        }
    }
    return lines;
}

std::string fileOf(const std::vector<std::string>& lines) {
    std::string text = kHead + std::to_string(lines.size()) + "\r\n4\r\n";
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

struct OpenFile {
    testsupport::ScratchFolder scratch;
    std::string path = scratch.file("data.qvd");
    vctest::Coder coder;

    explicit OpenFile(const std::string& bytes) {
        textfile::saveFileAtomically(path, bytes);
        coder.g.data.gFileName = path;
        EXPECT_TRUE(vc::OpenDataFile(coder.g, coder.links));
    }
    std::string saved() {
        EXPECT_TRUE(vc::SaveDataFile(coder.g, coder.links));
        return textfile::readWholeFile(path);
    }
};

TEST(UntouchedRows, KeepTheirBytesAcrossDeletesSortsAndEdits) {
    std::mt19937 random(40);
    for (int round = 0; round < 40; ++round) {
        const std::vector<std::string> lines = rowLines(12);
        OpenFile file(fileOf(lines));
        vc::DataTable& d = file.coder.g.data;
        std::set<std::string> touched; // the marks of rows edited or deleted
        const auto markOf = [&](int row) {
            const std::string_view last = d.gData.text(4, row);
            return std::string(last.substr(0, last.find(',')));
        };
        for (int step = 0; step < 4; ++step) {
            const int rows = d.gData.rows();
            const int row = std::uniform_int_distribution<int>(1, rows)(random);
            switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0: {
                touched.insert(markOf(row));
                std::vector<bool> flags(static_cast<std::size_t>(rows), false);
                flags[static_cast<std::size_t>(row - 1)] = true;
                d.gData.eraseRows(flags);
                d.gRowCount = Value::ofNumber(d.gData.rows());
                break;
            }
            case 1:
                vc::SortData(file.coder.g, file.coder.links, -1, 0);
                vc::SortData(file.coder.g, file.coder.links, 1, 0);
                break;
            case 2:
                touched.insert(markOf(row));
                d.gData.at(2, row) = Value::ofText("edited");
                break;
            default:
                d.gData.addRow();
                d.gRowCount = Value::ofNumber(d.gData.rows());
                d.gData.at(1, d.gData.rows()) = Value::ofText("00:00:59.00");
                break;
            }
        }
        const std::string saved = file.saved();
        EXPECT_EQ(saved.substr(0, kHead.size()), kHead) << "the head was not edited";
        for (const std::string& line : lines) {
            const std::size_t mark = line.find("row");
            const std::string name = line.substr(mark, line.find(',', mark) - mark);
            if (touched.count(name) == 0) {
                EXPECT_NE(saved.find("\r\n" + line + "\r\n"), std::string::npos)
                    << "round " << round << ": " << line;
            }
        }
    }
}

TEST(UntouchedRows, AnUnchangedFileSavesAsItWasRead) {
    const std::vector<std::string> lines = rowLines(6);
    std::string lf = fileOf(lines);
    for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) {
        lf.erase(at, 1);
        ++at;
    }
    const std::string files[] = {fileOf(lines), "\xEF\xBB\xBF" + fileOf(lines), lf,
                                 // counts the body outgrows, a last row cut short
                                 kHead + "2\r\n2\r\n" + lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] +
                                     "\r\n",
                                 kHead + "2\r\n4\r\n\"00:00:01.00\",\"A\",,x\r\n\"00:00:05.00\","};
    for (const std::string& bytes : files) {
        OpenFile file(bytes);
        EXPECT_FALSE(vc::dataChanged(file.coder.g, file.coder.links));
        EXPECT_EQ(file.saved(), bytes);
    }
}

} // namespace
