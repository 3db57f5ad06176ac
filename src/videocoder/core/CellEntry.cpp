/*
 * Decides whether texts may go into gData cells or header fields so that a saved file opens again
 * to the same cells and fields, and says why when they cannot. Each cell gets a Place from the
 * file's type, its column count and its column, and unreadable() finds the first character that
 * place cannot hold. entryRefusal() checks the entries and, when an EVENTS count must widen, the
 * cells the widening moves before the last column. The refusal is shown in a box for typing, or
 * thrown as a RunError when reading or saving.
 */
#include "videocoder/core/CellEntry.h"

#include "textfile/FieldReader.h"
#include "textfile/RunError.h"
#include "videocoder/core/CodingWindow.h"
#include "videocoder/core/TextCase.h"

#include <algorithm>
#include <set>
#include <utility>

namespace vc {

// Any character other than the three named is called a line feed, since the only characters
// checked for are a comma, a double quote, a carriage return and a line feed.
std::string characterName(char ch) {
    switch (ch) {
    case ',':
        return "a comma";
    case '"':
        return "a double quote";
    case '\r':
        return "a carriage return";
    default:
        return "a line feed";
    }
}

namespace {

using textfile::Value;

enum class Place { Free, Quoted, Bare, TranscriptPiece, Utterance };

// How a save writes gData column `column` of a file of `type` at `columns` columns.
Place placeOf(const std::string& type, int columns, int column) {
    // For EVENTS at 3 columns, columns 1 and 2 are Quoted, column 3 (the last) is Bare, and column
    // 4 onward is Free. At 1 column, the only column is Quoted.
    if (type == "EVENTS") {
        if (column > columns) {
            return Place::Free;
        }
        return column < columns || columns == 1 ? Place::Quoted : Place::Bare;
    }
    if (type == "TRANSCRIPT") {
        // TRANSCRIPT columns 1 and 2 are pieces, column 3 is the utterance, and any later column
        // is Free. Every other type is Free throughout.
        return column <= 2 ? Place::TranscriptPiece : column == 3 ? Place::Utterance : Place::Free;
    }
    return Place::Free;
}

// The character of `text` that the row split would not read back in its place; 0 for none.
char unreadable(Place place, std::string_view text) {
    const auto first = [&](std::string_view set) {
        const std::size_t at = text.find_first_of(set);
        return at == std::string_view::npos ? '\0' : text[at];
    };
    switch (place) {
    case Place::Free:
        return '\0';
    case Place::Quoted:
        return first(",\"\r\n");
    case Place::TranscriptPiece:
        return first(",\r\n");
    case Place::Utterance:
    case Place::Bare:
        // The last piece of a row takes the rest of its line as written, quotes and commas
        // included.
        return first("\r\n");
    }
    return '\0';
}

constexpr std::string_view kNotEntered = "The text was not entered.";

// The refusal of a character in a cell, `outcome` saying what then happened. Row 0 names the
// column alone, for a reader whose box names the line of the file instead.
std::string refusalText(char ch, int column, int row, std::string_view outcome = kNotEntered) {
    // A row of 0 or less names the column alone. A comma in column 2 of row 5 reads "Row 5, column
    // 2 cannot hold a comma: ...", followed by `outcome`.
    const std::string cell = row > 0 ? "Row " + std::to_string(row) + ", column " + std::to_string(column)
                                     : "Column " + std::to_string(column);
    return cell + " cannot hold " + characterName(ch) +
           ": the data file would not open again to the same cells. " + std::string(outcome);
}

int columnCount(const DataTable& data) {
    return textfile::toInt32(data.gColCount.asNumber());
}

// The column count the entries need: an EVENTS count grows to the last column they fill, and
// to `width`.
int countFor(const DataTable& data, const std::vector<CellEntry>& entries, int width) {
    int columns = columnCount(data);
    if (upperCase(data.gDataType) == "EVENTS") {
        // Both the width and each entry's column are capped at kDataColumns, and an empty text
        // widens nothing. At count 3, "x" for column 5 gives 5, while "" for column 5 leaves 3.
        columns = std::max(columns, std::min(width, kDataColumns));
        for (const CellEntry& entry : entries) {
            if (!entry.text.empty()) {
                columns = std::max(columns, std::min(entry.column, kDataColumns));
            }
        }
    }
    return columns;
}

// cellEntryRefusal(), naming the refused cell's row only when `namesRow`.
std::string entryRefusal(const DataTable& data, const std::vector<CellEntry>& entries, int width,
                         bool namesRow) {
    const std::string type = upperCase(data.gDataType);
    // Entries are checked at the count they will produce, because widening changes which column is
    // last and so how each one is written.
    const int columns = countFor(data, entries, width);
    for (const CellEntry& entry : entries) {
        if (const char ch = unreadable(placeOf(type, columns, entry.column), entry.text); ch != '\0') {
            return refusalText(ch, entry.column, namesRow ? entry.row : 0);
        }
    }
    const int was = columnCount(data);
    if (columns == was) {
        return {};
    }
    // The cells the widened count passes over become columns before the last.
    std::set<std::pair<int, int>> entered;
    for (const CellEntry& entry : entries) {
        entered.insert({entry.column, entry.row});
    }
    // Rows are bounded by both the stored count and the table, so a count above the rows held
    // reads no cell out of range.
    const int rows = std::min(textfile::toInt32(data.gRowCount.asNumber()), data.gData.rows());
    for (int column = std::max(was, 1); column < columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            const char ch = unreadable(Place::Quoted, data.gData.text(column, row));
            if (ch != '\0' && entered.count({column, row}) == 0) {
                return "Column " + std::to_string(columns) + " lies past the " + std::to_string(was) +
                       " columns of this data file, and widening the file would put column " +
                       std::to_string(column) + " before the last, where row " + std::to_string(row) +
                       " holds " + characterName(ch) + " it cannot keep there. " + std::string(kNotEntered);
            }
        }
    }
    return {};
}

} // namespace

std::string cellEntryRefusal(const DataTable& data, const std::vector<CellEntry>& entries, int width) {
    return entryRefusal(data, entries, width, true);
}

bool admitCells(DataTable& data, platform::Dialogs& dialogs, const std::vector<CellEntry>& entries) {
    if (const std::string refusal = cellEntryRefusal(data, entries); !refusal.empty()) {
        dialogs.messageBox(refusal, kProgramTitle, platform::Buttons::OK, platform::Icon::Exclamation);
        return false;
    }
    // Width 0 here matches the default that cellEntryRefusal() used above, so the count that is
    // set is the one the entries were checked at.
    if (const int columns = countFor(data, entries, 0); columns != columnCount(data)) {
        data.gColCount = Value::ofNumber(columns);
    }
    return true;
}

bool admitCell(DataTable& data, platform::Dialogs& dialogs, int column, int row, std::string_view text) {
    return admitCells(data, dialogs, {{column, row, text}});
}

void admitReadCells(DataTable& data, const std::vector<CellEntry>& entries, int width) {
    // The file reader's box names the line, so this refusal names only the column.
    if (std::string refusal = entryRefusal(data, entries, width, false); !refusal.empty()) {
        // Every refusal entryRefusal() returns ends with kNotEntered, so rfind() finds it and the
        // ending is replaced with the reader's own.
        refusal.replace(refusal.rfind(kNotEntered), kNotEntered.size(),
                        "The rows from this line on were not read.");
        throw textfile::RunError(textfile::kTypeMismatch, textfile::describeError(textfile::kTypeMismatch),
                                 refusal);
    }
    if (const int columns = countFor(data, entries, width); columns != columnCount(data)) {
        data.gColCount = Value::ofNumber(columns);
    }
}

void checkWrittenCell(const std::string& type, int columns, int column, int row, std::string_view text) {
    if (const char ch = unreadable(placeOf(type, columns, column), text); ch != '\0') {
        const std::string reason = refusalText(ch, column, row, "The file was not written.");
        throw textfile::RunError(textfile::kTypeMismatch, textfile::describeError(textfile::kTypeMismatch),
                                 reason);
    }
}

namespace {

// Whether a line of the notes reads as their closing line.
bool closesNotes(std::string_view line) {
    // The whole line, in any case, must read "</notes>". So "</NOTES>" closes the notes, but "
    // </notes>" with a leading blank does not.
    return lowerCase(std::string(line)) == "</notes>";
}

// The first line of the notes that reads as their close, the lines taken as the open takes
// them; empty when none does.
std::string notesCloseIn(std::string_view notes) {
    // FieldReader splits lines the way the file's open does. The line found is returned as
    // written, with its case kept.
    textfile::FieldReader lines{std::string(notes)};
    while (!lines.atEnd()) {
        if (const std::string_view line = lines.readLineView(); closesNotes(line)) {
            return std::string(line);
        }
    }
    return {};
}

// Why a header field cannot hold the text; "" when it can.
std::string headerFieldRefusal(int field, std::string_view text) {
    // The field's name is its caption without the caption's last character.
    const std::string caption = kHeaderCaptions.at(static_cast<std::size_t>(field));
    const std::string name = "The field \"" + caption.substr(0, caption.size() - 1) + "\"";
    if (field == kNotesField) {
        if (const std::string line = notesCloseIn(text); !line.empty()) {
            return name + " cannot hold a line \"" + line +
                   "\": the data file would end the notes there and not open again.";
        }
    } else if (const std::size_t at = text.find_first_of("\r\n"); at != std::string_view::npos) {
        return name + " cannot hold " + characterName(text[at]) +
               ": the data file would not open again to the same fields.";
    }
    return {};
}

} // namespace

void leaveOutNotesCloses(platform::Dialogs& dialogs, std::string& notes) {
    textfile::FieldReader lines{notes};
    std::string kept;
    while (!lines.atEnd()) {
        const std::size_t begin = lines.position();
        const std::string_view line = lines.readLineView();
        if (closesNotes(line)) {
            dialogs.messageBox(headerFieldRefusal(kNotesField, line) + " The line was left out.",
                               kProgramTitle, platform::Buttons::OK, platform::Icon::Exclamation);
        } else {
            // Each line's bytes are copied from its start to where the reader stops. A kept line
            // keeps its own line end, and a left-out line loses its line end with it; one box
            // appears per left-out line.
            kept.append(notes, begin, lines.position() - begin);
        }
    }
    notes = std::move(kept);
}

bool admitHeaderLine(platform::Dialogs& dialogs, int field, std::string_view text) {
    if (field == kNotesField) {
        // The notes pass here, and their closing lines are caught at the save.
        return true;
    }
    if (const std::string refusal = headerFieldRefusal(field, text); !refusal.empty()) {
        dialogs.messageBox(refusal + " " + std::string(kNotEntered), kProgramTitle, platform::Buttons::OK,
                           platform::Icon::Exclamation);
        return false;
    }
    return true;
}

void checkWrittenHeaderField(int field, std::string_view text) {
    if (const std::string refusal = headerFieldRefusal(field, text); !refusal.empty()) {
        throw textfile::RunError(textfile::kTypeMismatch, textfile::describeError(textfile::kTypeMismatch),
                                 refusal + " The file was not written.");
    }
}

} // namespace vc
