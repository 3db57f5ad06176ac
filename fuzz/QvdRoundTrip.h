#pragma once
// The round trip every way into the video coder's rows must keep: what the rows hold saves,
// and the saved text opens again to the same rows and cells.

#include "FuzzSupport.h"

#include "textfile/NumberText.h"
#include "textfile/RunError.h"
#include "videocoder/core/DataFile.h"
#include "videocoder/core/TextCase.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace fuzz {

using Header = std::array<std::string, vc::kHeaderFields>;
using Cells = std::vector<std::vector<std::string>>;

// The columns a save writes: the column count's for EVENTS, three for TRANSCRIPT, none else.
inline int writtenColumns(const vc::DataTable& data) {
    const std::string type = vc::upperCase(data.gDataType);
    return type == "EVENTS" ? textfile::toInt32(data.gColCount.asNumber()) : type == "TRANSCRIPT" ? 3 : 0;
}

// The rows a save writes, each cell as the text that reads back from it (a number as the
// save prints it, Null and Empty as "").
inline Cells writtenCells(const vc::DataTable& data) {
    const int columns = writtenColumns(data);
    const int rows =
        columns == 0 ? 0 : std::min(textfile::toInt32(data.gRowCount.asNumber()), data.gData.rows());
    Cells cells(static_cast<std::size_t>(std::max(rows, 0)));
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const textfile::Value cell = data.gData.at(column, row);
            const bool bare = column == columns && vc::upperCase(data.gDataType) == "EVENTS";
            cells[static_cast<std::size_t>(row - 1)].push_back(
                cell.isNumber()
                    ? (bare ? textfile::printNumber(cell.number) : textfile::doubleText(cell.number))
                    : cell.asText());
        }
    }
    return cells;
}

// Reads a data file's text as the open does, the head as read kept for the next save.
inline void readDataText(const std::string& bytes, vc::DataTable& data, Header& header) {
    vc::DataFileReader reader(bytes);
    data.gDataType = reader.readType();
    reader.readHeader(header);
    data.headAsRead = reader.headAsRead();
    reader.readBody(data.gDataType, data);
}

// Saves the rows and opens the text again: the cells read back are the cells held.
inline void expectSaveReadsBack(vc::DataTable& data, const Header& header) {
    std::string saved;
    try {
        saved = vc::dataFileText(data, header);
    } catch (const textfile::RunError& e) {
        std::fprintf(stderr, "%s\n", e.reason().c_str());
        propertyFailed("rows let in could not be saved");
    }
    vc::DataTable again;
    Header readHeader;
    try {
        readDataText(saved, again, readHeader);
    } catch (const textfile::RunError&) {
        propertyFailed("a saved data file was refused");
    }
    if (writtenCells(again) != writtenCells(data)) {
        propertyFailed("a saved data file opens to other rows or cells");
    }
}

} // namespace fuzz
