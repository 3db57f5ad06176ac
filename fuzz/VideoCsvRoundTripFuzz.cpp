// The coder's CSV export read back by its CSV import: random rows, titles and header fields
// (quotes, commas, line breaks, Latin-1 and UTF-8), the header line on or off, exported,
// imported into a new data file, saved and opened again. Every exported cell comes back the
// same, or the import stops with a box naming the file, the line and the column, the rows
// before it whole; text without a comma, a quote or a line end is never refused.
#include "VideoImportChecks.h"

#include "videocoder/core/DataFile.h"
#include "videocoder/core/ExportData.h"
#include "videocoder/core/ImportData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Bytes 1 to 12 of the input stand for the pieces a cell is most often made of; byte 0 ends
// a cell.
const std::vector<std::string> kPieces = {"",  "\"",   ",",        "\r\n", "\n",     "\r", " ",
                                          "a", "\xe9", "\xc3\xa9", "\"\"", "\"q\",", "B c"};

// The cells the input spells, one at a time; "" once it is used up.
class CellSource {
public:
    CellSource(const std::uint8_t* data, std::size_t size) : at_(data), end_(data + size) {}
    std::string next() {
        std::string cell;
        while (at_ != end_ && *at_ != 0) {
            const std::uint8_t byte = *at_++;
            cell += byte < kPieces.size() ? kPieces[byte] : std::string(1, static_cast<char>(byte));
        }
        if (at_ != end_) {
            ++at_;
        }
        return cell;
    }
    bool atEnd() const { return at_ == end_; }

private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
};

bool plain(const std::string& text) {
    return text.find_first_of(",\"\r\n") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const int columns = data[0] % 6 + 1;
    vc::VideoSettings settings;
    settings.gExportHeader = (data[0] & 0x80) != 0 ? vc::kTrue : vc::kFalse;
    settings.gTimeConvert = vc::kFalse;
    CellSource source(data + 1, size - 1);

    // What the export writes, row by row: the titles, the data rows, the header fields.
    fuzz::Cells expected;
    bool allPlain = true;
    const auto take = [&](std::vector<std::string>& row) {
        row.push_back(source.next());
        allPlain = allPlain && plain(row.back());
    };
    vc::GridLayout grid;
    expected.emplace_back();
    for (int column = 0; column < columns; ++column) {
        take(expected.back());
        grid[column].title = expected.back().back();
    }
    vc::HeaderFields header;
    std::vector<std::string> headerRow;
    for (std::string& field : header) {
        take(headerRow);
        field = headerRow.back();
    }
    vc::DataTable exported;
    exported.gDataType = "EVENTS";
    exported.gData.reset(vc::kDataColumns, 0);
    exported.gColCount = textfile::Value::ofNumber(columns);
    for (int row = 1; row <= 40 && !source.atEnd(); ++row) {
        exported.gData.addRow();
        expected.emplace_back();
        for (int column = 1; column <= columns; ++column) {
            take(expected.back());
            exported.gData.at(column, row) = textfile::Value::ofText(expected.back().back());
        }
    }
    exported.gRowCount = textfile::Value::ofNumber(exported.gData.rows());
    if (settings.gExportHeader != 0) {
        // The notes' last line end closes them; it is not exported.
        std::string& notes = headerRow[vc::kNotesField];
        notes = notes.substr(0, notes.size() -
                                    (notes.size() >= 2 && notes.ends_with("\r\n")                       ? 2
                                     : !notes.empty() && (notes.back() == '\n' || notes.back() == '\r') ? 1
                                                                                                        : 0));
        expected.push_back(headerRow);
    }
    const std::string csv = vc::csvExportText(exported, grid, header, settings);

    // Imported into a new file: one empty row, the rows of the CSV after it.
    vc::DataTable table;
    fuzz::openData(table, "EVENTS");
    int line = 0;
    std::size_t whole = expected.size();
    try {
        vc::appendCsvRows(csv, table, &line);
    } catch (const textfile::RunError& e) {
        if (allPlain) {
            fuzz::propertyFailed("an export of plain text was refused");
        }
        const std::string box = vc::loadFailureText(e, "/study/x.csv", line);
        if (line < 1 || box.find("File: /study/x.csv") == std::string::npos ||
            box.find("\r\nLine: " + std::to_string(line) + "\r\n") == std::string::npos ||
            e.reason().rfind("Column ", 0) != 0) {
            fuzz::propertyFailed("a refused import does not name the file, the line and the column");
        }
        // The rows before the refused one are whole; the refused one left.
        whole = static_cast<std::size_t>(table.gData.rows() - 1);
        if (whole >= expected.size()) {
            fuzz::propertyFailed("a refused import kept the row it refused");
        }
    }
    if (table.gRowCount.asNumber() != table.gData.rows() ||
        table.gData.rows() != static_cast<int>(whole) + 1) {
        fuzz::propertyFailed("the import did not bring one row per exported line");
    }
    for (std::size_t row = 0; row < whole; ++row) {
        const auto& cells = expected[row];
        for (std::size_t column = 0; column < vc::kDataColumns; ++column) {
            const std::string held =
                table.gData.at(static_cast<int>(column) + 1, static_cast<int>(row) + 2).asText();
            if (held != (column < cells.size() ? cells[column] : std::string())) {
                fuzz::propertyFailed("an imported cell is not the exported cell");
            }
        }
    }
    fuzz::expectSaveReadsBack(table, fuzz::Header{});
    return 0;
}
