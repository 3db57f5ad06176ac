/*
 * Moves grid selections to and from clipboard text and clears them, working directly on gData,
 * where grid column c is gData column c + 1. gridClip writes the selected cells as text, with tabs
 * between cells and CR LF between rows. pasteGridClip reads such text back from the range's top
 * left, checks every cell at once through admitCells, and writes only if all of them pass.
 * eraseGridRange sets a clamped range to Null without any checks.
 */
#include "videocoder/coding/GridClip.h"

#include "videocoder/core/CellEntry.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vc {

using textfile::Value;

namespace {

// Always yields at least one part. An empty text gives one empty part, and "a\t\tb" gives "a", "",
// "b".
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string_view> lines(std::string_view text) {
    // One final line end is dropped, so text that ends in a newline does not paste an extra blank
    // row. Rows may end in LF or CR LF.
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
    }
    std::vector<std::string_view> rows = split(text, '\n');
    for (std::string_view& row : rows) {
        if (!row.empty() && row.back() == '\r') {
            row.remove_suffix(1);
        }
    }
    return rows;
}

// A cell as an edit leaves it: cleared cells hold Null.
Value edited(std::string_view text) {
    return text.empty() ? Value::null() : Value::ofText(std::string(text));
}

} // namespace

std::string gridClip(const CellTable& gData, const GridRange& range) {
    std::string text;
    for (int row = range.row1; row <= range.row2; ++row) {
        if (row > range.row1) {
            text += "\r\n";
        }
        for (int column = range.col1; column <= range.col2; ++column) {
            if (column > range.col1) {
                text += '\t';
            }
            // Example: rows 1 to 2 and grid columns 0 to 1 read gData columns 1 and 2, giving
            // "a\tb\r\nc\td".
            text += gData.at(column + 1, row).asText();
        }
    }
    return text;
}

bool pasteGridClip(DataTable& data, platform::Dialogs& dialogs, int dataRows, const GridRange& range,
                   const std::string& text) {
    CellTable& gData = data.gData;
    const int lastColumn = gData.columns() - 1;
    std::vector<CellEntry> cells;
    int row = range.row1;
    // Only the range's top-left corner is used. The text decides how far the paste reaches, cut
    // off after the last data row and past column gData.columns() - 1.
    for (std::string_view line : lines(text)) {
        if (row > dataRows) {
            break;
        }
        int column = range.col1;
        for (std::string_view cell : split(line, '\t')) {
            if (column > lastColumn) {
                break;
            }
            // Cells that fall on the title row or left of column 0 are skipped but still advance
            // the position, so the remaining cells stay aligned.
            if (row >= 1 && column >= 0) {
                cells.push_back({column + 1, row, cell});
            }
            ++column;
        }
        ++row;
    }
    // The views in cells point into text, which lives for the whole call. A refusal leaves gData
    // exactly as it was.
    if (!admitCells(data, dialogs, cells)) {
        return false;
    }
    for (const CellEntry& cell : cells) {
        gData.at(cell.column, cell.row) = edited(cell.text);
    }
    return true;
}

void eraseGridRange(CellTable& gData, int dataRows, const GridRange& range) {
    // Clamps to data rows 1 through dataRows and to the columns gData holds, so a range that
    // includes the title row or runs past the end clears only real cells.
    const int lastRow = std::min(range.row2, dataRows);
    const int lastColumn = std::min(range.col2, gData.columns() - 1);
    for (int row = std::max(range.row1, 1); row <= lastRow; ++row) {
        for (int column = std::max(range.col1, 0); column <= lastColumn; ++column) {
            gData.at(column + 1, row) = Value::null();
        }
    }
}

} // namespace vc
