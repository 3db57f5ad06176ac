// The video coder's data-file reader on any bytes. A file it takes is saved; that text read
// and saved again must come out byte for byte the same (a save is where cells settle), and
// every save writes CR LF lines and its EVENTS rows to the column count. Then
// one edit, as a person makes it, and a save: the text opens again to the rows held, every
// row the first read gave keeps its cells, and the edited cell reads back as entered or was
// refused; a text typed into a header field reads back as entered or the save refuses it and
// writes nothing. The input is the file, a NUL, then the edit: its first byte chooses adding a
// row, typing into a cell, pasting or typing into a header field, the next two the column (or
// field) and the row, the rest is the text.
#include "FuzzSupport.h"
#include "QvdRoundTrip.h"

#include "support/ScriptedPlatform.h"
#include "textfile/RunError.h"
#include "videocoder/coding/GridClip.h"
#include "videocoder/core/CellEntry.h"
#include "videocoder/core/DataFile.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Read {
    vc::DataTable data;
    fuzz::Header header;
};

bool readInto(const std::string& bytes, Read& read) {
    try {
        fuzz::readDataText(bytes, read.data, read.header);
        return true;
    } catch (const textfile::RunError&) {
        if (read.data.gRowCount.asNumber() != read.data.gData.rows()) {
            fuzz::propertyFailed("a failed read left a row count that is not the rows held");
        }
        return false;
    }
}

// A save writes every line with CR LF, whatever ends the file was read with, and every EVENTS
// row to the column count: the columns before the last each end at a comma. Header fields read
// from a file hold no line end, so only a typed header could hold one.
void expectWholeLines(const std::string& saved, const vc::DataTable& data) {
    for (std::size_t at = 0; at < saved.size(); ++at) {
        if ((saved[at] == '\r') != (at + 1 < saved.size() && saved[at + 1] == '\n')) {
            fuzz::propertyFailed("a save wrote a line end other than CR LF");
        }
        if (saved[at] == '\n' && (at == 0 || saved[at - 1] != '\r')) {
            fuzz::propertyFailed("a save wrote a line end other than CR LF");
        }
    }
    if (fuzz::writtenColumns(data) < 2 || vc::upperCase(data.gDataType) != "EVENTS") {
        return;
    }
    // The rows are the last lines of the text.
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < saved.size();) {
        const std::size_t end = saved.find("\r\n", at);
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(std::string_view(saved).substr(at, end - at));
        at = end + 2;
    }
    const auto commas = static_cast<std::ptrdiff_t>(fuzz::writtenColumns(data) - 1);
    const auto rows = static_cast<std::size_t>(
        std::max(0, std::min(textfile::toInt32(data.gRowCount.asNumber()), data.gData.rows())));
    for (std::size_t row = lines.size() - std::min(rows, lines.size()); row < lines.size(); ++row) {
        if (std::count(lines[row].begin(), lines[row].end(), ',') < commas) {
            fuzz::propertyFailed("a save wrote a row short of the column count");
        }
    }
}

void saveAndSaveAgain(Read& first) {
    std::string saved;
    try {
        saved = vc::dataFileText(first.data, first.header);
    } catch (const textfile::RunError&) {
        fuzz::propertyFailed("a data file that was read could not be written");
    }
    expectWholeLines(saved, first.data);
    Read second;
    if (!readInto(saved, second)) {
        fuzz::propertyFailed("a saved data file was refused");
    }
    if (vc::dataFileText(second.data, second.header) != saved) {
        fuzz::propertyFailed("a saved data file reads back and saves differently");
    }
}

// The rows before an edit keep their cells after it, but for the rows in [from, to) and, in
// row `row`, the cell of `column`.
void expectRowsKept(const fuzz::Cells& before, const fuzz::Cells& after, int from, int to, int row = 0,
                    int column = 0) {
    for (std::size_t r = 0; r < before.size(); ++r) {
        const int number = static_cast<int>(r) + 1;
        if (number >= from && number < to) {
            continue;
        }
        if (r >= after.size()) {
            fuzz::propertyFailed("an edit and a save lost a row");
        }
        for (std::size_t c = 0; c < before[r].size(); ++c) {
            if (number == row && static_cast<int>(c) + 1 == column) {
                continue;
            }
            if (c >= after[r].size() || after[r][c] != before[r][c]) {
                fuzz::propertyFailed("an edit and a save changed a cell nobody edited");
            }
        }
    }
}

// The notes as the open gives them back: their lines that are not blank, each ended by CR LF.
std::string notesAsRead(std::string_view notes) {
    std::string lines;
    std::size_t start = 0;
    while (start < notes.size()) {
        const std::size_t end = std::min(notes.find_first_of("\r\n", start), notes.size());
        const std::string_view line = notes.substr(start, end - start);
        if (line.find_first_not_of(' ') != std::string_view::npos) {
            lines.append(line).append("\r\n");
        }
        start = end + (notes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// A text typed into a header field: the save refuses it, or the file opens again to the same
// rows and to the field as typed (the notes as the open gives notes back).
void typeIntoHeader(Read& file, int field, const std::string& text) {
    const fuzz::Cells before = fuzz::writtenCells(file.data);
    file.header[static_cast<std::size_t>(field)] = text;
    std::string saved;
    try {
        saved = vc::dataFileText(file.data, file.header);
    } catch (const textfile::RunError&) {
        return;
    }
    Read again;
    if (!readInto(saved, again)) {
        fuzz::propertyFailed("a header field let in made a file that does not open");
    }
    expectRowsKept(before, fuzz::writtenCells(again.data), 0, 0);
    const std::string& read = again.header[static_cast<std::size_t>(field)];
    if (field == vc::kNotesField ? read != notesAsRead(text) : read != text) {
        fuzz::propertyFailed("a header field let in reads back otherwise");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = fuzz::splitParts(fuzz::bytesOf(data, size), 2);
    Read first;
    if (!readInto(std::string(parts[0]), first)) {
        return 0;
    }
    saveAndSaveAgain(first);

    vc::DataTable& d = first.data;
    const fuzz::Cells before = fuzz::writtenCells(d);
    const std::string_view edit = parts[1];
    const auto byte = [&](std::size_t at) {
        return at < edit.size() ? static_cast<unsigned char>(edit[at]) : 0;
    };
    const int rows = d.gData.rows();
    const int column = 1 + byte(1) % vc::kDataColumns;
    const int row = 1 + byte(2) % rows;
    const std::string text(edit.size() > 3 ? edit.substr(3) : std::string_view());
    testsupport::ScriptedDialogs dialogs;
    switch (byte(0) % 4) {
    case 0:
        d.gData.addRow();
        d.gRowCount = textfile::Value::ofNumber(rows + 1);
        fuzz::expectSaveReadsBack(d, first.header);
        expectWholeLines(vc::dataFileText(d, first.header), d);
        expectRowsKept(before, fuzz::writtenCells(d), 0, 0);
        break;
    case 1: {
        const bool admitted = vc::admitCell(d, dialogs, column, row, text);
        if (admitted) {
            d.gData.at(column, row) = text.empty() ? textfile::Value::null() : textfile::Value::ofText(text);
        }
        fuzz::expectSaveReadsBack(d, first.header);
        expectWholeLines(vc::dataFileText(d, first.header), d);
        const fuzz::Cells after = fuzz::writtenCells(d);
        expectRowsKept(before, after, 0, 0, row, column);
        // A type with no body saves no rows, and a transcript no column past the third.
        if (admitted && static_cast<std::size_t>(row) <= after.size()) {
            const auto& cells = after[static_cast<std::size_t>(row - 1)];
            if (column <= static_cast<int>(cells.size()) &&
                cells[static_cast<std::size_t>(column - 1)] != text) {
                fuzz::propertyFailed("a typed text reads back otherwise");
            }
        }
        break;
    }
    case 3:
        typeIntoHeader(first, byte(1) % vc::kHeaderFields, text);
        break;
    default: {
        const vc::GridRange range{row, column - 1, rows, vc::kDataColumns - 1};
        vc::pasteGridClip(d, dialogs, rows, range, text);
        fuzz::expectSaveReadsBack(d, first.header);
        expectWholeLines(vc::dataFileText(d, first.header), d);
        const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        expectRowsKept(before, fuzz::writtenCells(d), row, row + lines);
        break;
    }
    }
    return 0;
}
