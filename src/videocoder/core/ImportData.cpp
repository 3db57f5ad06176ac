#include "videocoder/core/ImportData.h"

#include "textfile/FieldReader.h"
#include "textfile/Files.h"
#include "textfile/LineEnds.h"
#include "textfile/Numeric.h"
#include "textfile/Paths.h"
#include "textfile/RunError.h"
#include "videocoder/core/CellEntry.h"
#include "videocoder/core/CodeLookup.h"
#include "videocoder/core/CodeSetFile.h"
#include "videocoder/core/CsvFields.h"
#include "videocoder/core/DataFile.h"
#include "videocoder/core/FileDialogs.h"
#include "videocoder/core/RefreshDataGrid.h"
#include "videocoder/core/TextCase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

namespace vc {
namespace {

using textfile::RunError;
using textfile::Value;

constexpr int kTranscriptCodes = 50;
constexpr int kLastCodeColumn = 48;
constexpr int kUtteranceColumn = 49;
constexpr int kLastImportSizedColumn = 10;

// The rows gData holds for gRowCount, one more added at the end; its number.
int addRow(DataTable& data) {
    const int rows = std::max(textfile::toInt32(data.gRowCount.asNumber()), 0);
    data.gData.resizeRows(rows + 1);
    data.gRowCount = Value::ofNumber(rows + 1);
    return rows + 1;
}

// Refuses the transcript imports while a data file is named.
bool refusedWhileNamed(const Globals& g, platform::Dialogs& dialogs) {
    if (g.data.gFileName.empty()) {
        return false;
    }
    dialogs.messageBox("Close the current data file first.", kProgramTitle, platform::Buttons::OK,
                       platform::Icon::None);
    return true;
}

std::string askForSource(platform::Dialogs& dialogs, const std::string& title, const std::string& filter) {
    return dialogs.openFile({title, filter, "", "", kFileDialogFlags});
}

void showLoadFailure(platform::Dialogs& dialogs, const RunError& e, const std::string& path, int line) {
    dialogs.messageBox(loadFailureText(e, path, line), kErrorTitle, platform::Buttons::OK,
                       platform::Icon::Critical);
}

// The coding window laid out anew for the type the data now has.
void layOutFor(Globals& g, CoderLinks& links, const std::string& type) {
    g.data.gDataType = type;
    links.dataFrm.FG1 = GridLayout{};
    links.dataFrm.markUnloaded();
    links.dataFrm.ensureLoaded(g);
}

// A row's texts are checked before they go in (admitReadCells(), the column count widened to
// `width` too): a row refused leaves the table again, unless it is its only row, and the rows
// before it stay.
void admitRow(DataTable& data, int row, const std::vector<CellEntry>& entries, int width = 0) {
    try {
        admitReadCells(data, entries, width);
    } catch (const RunError&) {
        if (row > 1 && row == data.gData.rows()) {
            data.gData.resizeRows(row - 1);
            data.gRowCount = Value::ofNumber(row - 1);
        }
        throw;
    }
}

// The code columns of one transcript row into cells[2..48] (and a group's column past them),
// each column given a code marked in `given`:
// each code in its group's column when the code set knows it (by code or description; no
// lookup when no set is open), otherwise in the column of its place in the list.
void fillCodeColumns(const Globals& g, const CodeLookup* lookup, const std::vector<std::string>& codes,
                     std::array<std::string, kDataColumns + 1>& cells,
                     std::array<bool, kDataColumns + 1>& given) {
    for (int column = 2; column <= kLastCodeColumn; ++column) {
        const auto index = static_cast<std::size_t>(column - 2);
        const std::string code = trimBlanks(index < codes.size() ? codes[index] : std::string());
        int target = column;
        if (lookup != nullptr) {
            const std::int16_t found = lookup->find(code);
            if (found > 0) {
                target = textfile::toInt16(g.codeSet.gCodes.at(3, found).asNumber()) + 2;
            }
        }
        if (target >= 1 && target <= kDataColumns) {
            cells[static_cast<std::size_t>(target)] += code;
            given[static_cast<std::size_t>(target)] = true;
        } else {
            throw RunError(textfile::kSubscriptOutOfRange);
        }
    }
}

// The EVENTS rows of a transcript body.
void readTranscriptAsEvents(DataFileReader& reader, Globals& g) {
    DataTable& data = g.data;
    const Value count = reader.readCountLine();
    const std::int32_t rows = textfile::toInt32(count.asNumber());
    if (rows < 1) {
        throw RunError(textfile::kSubscriptOutOfRange);
    }
    data.gData.reset(kDataColumns, 1);
    data.gRowCount = Value::ofNumber(0);
    // The utterance is the last column written, bare, so that its commas stay in it; a code
    // put in the group column past it widens the file when the utterances allow.
    data.gColCount = Value::ofNumber(kUtteranceColumn);
    // The code set the header opened, looked up through one index for every row.
    std::optional<CodeLookup> lookup;
    if (!g.codeSet.gCodeFileName.empty()) {
        lookup.emplace(g.codeSet);
    }
    std::string time, text;
    std::vector<std::string> codes;
    std::array<std::string, kDataColumns + 1> cells;
    std::array<bool, kDataColumns + 1> given{};
    std::vector<CellEntry> entries;
    for (int row = 1; row <= rows; ++row) {
        const std::string_view line = reader.nextLine();
        if (row > 1) {
            data.gData.addRow();
        }
        data.gRowCount = Value::ofNumber(row);
        if (line == ",,") {
            continue;
        }
        SplitTranscriptCodes(line, time, text, codes);
        for (std::string& cell : cells) {
            cell.clear();
        }
        given.fill(false);
        cells[1] = time;
        cells[kUtteranceColumn] = text;
        given[1] = given[kUtteranceColumn] = true;
        fillCodeColumns(g, lookup ? &*lookup : nullptr, codes, cells, given);
        entries.clear();
        for (int column = 1; column <= kDataColumns; ++column) {
            entries.push_back({column, row, cells[static_cast<std::size_t>(column)]});
        }
        admitRow(data, row, entries);
        for (int column = 1; column <= kDataColumns; ++column) {
            if (given[static_cast<std::size_t>(column)]) {
                data.gData.at(column, row) = Value::ofText(cells[static_cast<std::size_t>(column)]);
            }
        }
    }
    data.gRowCount = count;
}

// Runs an import into the open data: the rows read by a failure stay, and the grid shows them.
// A failure names the line of the file where the row it stopped at starts.
template <class Read> void importIntoOpenData(CoderLinks& links, const std::string& path, Read&& read) {
    int line = 0;
    try {
        read(textfile::readWholeFile(path), &line);
    } catch (const RunError& e) {
        showLoadFailure(links.dialogs, e, path, line);
    }
    links.dataFrm.port().autoSize(0, kLastSizedColumn);
    links.dataFrm.port().refresh();
}

// The next row at the end of gData, which holds gRowCount rows once addRow() made one.
int addRowAtEnd(DataTable& data) {
    data.gData.addRow();
    const int rows = data.gData.rows();
    data.gRowCount = Value::ofNumber(rows);
    return rows;
}

// Room for `rows` more rows, within twice the file's `bytes` in cells, so that a count or a
// guess read from a file never reserves more memory than the file can fill.
void reserveRowsFor(CellTable& table, std::size_t rows, std::size_t bytes) {
    const std::size_t cellBytes =
        sizeof(std::uint32_t) * static_cast<std::size_t>(std::max(table.storedColumns(), 1));
    table.reserveRows(static_cast<std::size_t>(table.rows()) + std::min(rows, bytes * 2 / cellBytes + 1));
}

// A table that holds one row and nothing in it (the open data before anything was typed) is
// made anew holding cells for the columns an import fills only: a transcript's three
// columns then cost twelve bytes a row, not two hundred. Its cells read as before.
void narrowBlankTable(CellTable& table, int columns) {
    if (table.rows() != 1 || table.storedColumns() <= columns) {
        return;
    }
    for (int column = 1; column <= table.storedColumns(); ++column) {
        if (table.kind(column, 1) != Value::Kind::Empty) {
            return;
        }
    }
    table.reset(table.columns(), 1, columns);
}

// A DORU transcript's lines run some 30 to 60 bytes; two make a row of three columns.
constexpr std::size_t kDoruBytesPerRow = 64;
constexpr int kDoruColumns = 3;

// The time DoruTimeOf() takes from a line, found without changing the line: none, or a
// text; braceComment when it came from a brace comment that then leaves the line.
struct DoruTime {
    bool none = true;
    std::string_view text;
    bool braceComment = false;
};

DoruTime doruTimeIn(std::string_view line) {
    if (!line.empty() && line.front() == '-') {
        return {false, textfile::trimmedBlanks(line.substr(1)), false};
    }
    const std::size_t open = line.find('{');
    if (open == std::string_view::npos) {
        return {};
    }
    const std::size_t close = line.find('}', open + 1);
    if (close == std::string_view::npos) {
        return {false, {}, false}; // an unclosed brace holds no time
    }
    const std::string_view inside = line.substr(open + 1, close - open - 1);
    if (inside.find(':') == std::string_view::npos) {
        return {false, {}, false};
    }
    return {false, inside, true};
}

// A line giving the time of the utterance after it: "-" and a clock time or timecode, or a
// time in seconds or frames, as the DORU export writes the time column in whichever form it
// is shown; any other line beginning with "-" is an utterance.
bool isDoruTimeLine(std::string_view line) {
    if (line.empty() || line.front() != '-') {
        return false;
    }
    if (line.find(':') != std::string_view::npos) {
        return true;
    }
    const std::string_view time = textfile::trimmedBlanks(line.substr(1));
    const bool onlyDigitsAndPoints = time.find_first_not_of("0123456789.") == std::string_view::npos;
    return onlyDigitsAndPoints && time.find_first_of("0123456789") != std::string_view::npos &&
           std::count(time.begin(), time.end(), '.') <= 1;
}

// One DORU row as it is read, over one or two lines: its time, codes and utterance as views
// into the kept bytes, or values of their own; put into the table in one call when the next
// row starts.
class DoruRow {
public:
    void start(int row) {
        row_ = row;
        count_ = 0;
        first_ = nullptr;
        last_ = nullptr;
        others_.clear();
    }
    void set(int column, std::string_view text) {
        texts_[static_cast<std::size_t>(column - 1)] = text;
        count_ = std::max(count_, column);
        if (!text.empty()) {
            first_ = first_ == nullptr ? text.data() : std::min(first_, text.data());
            last_ = std::max(last_, text.data() + text.size());
        }
    }
    void set(int column, Value value) {
        set(column, std::string_view());
        others_.push_back({column, std::move(value)});
    }
    void setTime(const DoruTime& time) {
        if (time.none) {
            set(1, Value::empty());
        } else {
            set(1, time.text);
        }
    }
    void putInto(DataTable& data) const {
        if (row_ == 0 || count_ == 0) {
            return;
        }
        std::vector<CellEntry> entries;
        for (int column = 1; column <= count_; ++column) {
            entries.push_back({column, row_, texts_[static_cast<std::size_t>(column - 1)]});
        }
        for (const auto& [column, value] : others_) {
            entries.push_back({column, row_, value.text});
        }
        admitRow(data, row_, entries);
        CellTable& table = data.gData;
        table.putRowTexts(row_, std::string_view(first_, static_cast<std::size_t>(last_ - first_)),
                          texts_.data(), count_);
        for (const auto& [column, value] : others_) {
            table.at(column, row_) = value;
        }
    }

private:
    int row_ = 0;
    std::array<std::string_view, kDoruColumns> texts_;
    int count_ = 0;
    const char* first_ = nullptr;
    const char* last_ = nullptr;
    std::vector<std::pair<int, Value>> others_;
};

// A bare field as FieldReader::readValue() takes it: a whole number of up to 15 characters
// read directly (exact in a double), any other through the general parse.
bool bareNumber(std::string_view text, double& value) {
    constexpr std::size_t kExactLength = 15;
    if (text.size() <= kExactLength) {
        std::int64_t whole = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (error == std::errc() && end == text.data() + text.size()) {
            value = whole == 0 && text.front() == '-' ? -0.0 : static_cast<double>(whole);
            return true;
        }
    }
    if (!textfile::isNumeric(text)) {
        return false;
    }
    value = textfile::leadingNumber(text);
    return true;
}

// The failure of reading a bare field as a number too large for a double; null for any
// other field.
std::exception_ptr overflowOf(std::string_view bare) {
    try {
        double number = 0;
        bareNumber(bare, number);
    } catch (const RunError&) {
        return std::current_exception();
    }
    return nullptr;
}

// One CSV row's fields as the table takes them: texts as views into the kept bytes, put in
// one call; the fields that are no text (nothing, #NULL#, a number) set after them.
class CsvRowCells {
public:
    void clear() { others_.clear(); }
    // Where the text of field `column` (1..kDataColumns) goes.
    std::string_view& text(int column) { return texts_[static_cast<std::size_t>(column - 1)]; }
    // Field `column` was quoted with a text that is not as it stands in the bytes.
    void ownText(int column, std::string_view text) {
        texts_[static_cast<std::size_t>(column - 1)] = {};
        others_.push_back({column, Value::ofText(std::string(text))});
    }
    // Field `column` was bare: nothing, #NULL# and numbers are no texts. A number too large
    // for a double is not taken; its failure comes back to be thrown once the row is in.
    std::exception_ptr bare(int column) {
        const std::string_view text = texts_[static_cast<std::size_t>(column - 1)];
        double number = 0;
        if (text.empty()) {
            others_.push_back({column, Value::empty()});
        } else if (text == "#NULL#") {
            others_.push_back({column, Value::null()});
        } else {
            try {
                if (bareNumber(text, number)) {
                    others_.push_back({column, Value::ofNumber(number)});
                }
            } catch (const RunError&) {
                return std::current_exception();
            }
        }
        return nullptr;
    }
    // Columns 1..count into `row`, their fields all lying in `line`; an EVENTS file widened to
    // `width` columns, so that it keeps every column that holds something.
    void putInto(DataTable& data, int row, std::string_view line, int count, int width) const {
        if (count == 0) {
            return;
        }
        std::vector<CellEntry> entries;
        for (int column = 1; column <= count; ++column) {
            entries.push_back({column, row, texts_[static_cast<std::size_t>(column - 1)]});
        }
        for (const auto& [column, value] : others_) {
            if (column <= count) {
                entries[static_cast<std::size_t>(column - 1)].text = value.text;
            }
        }
        admitRow(data, row, entries, width);
        CellTable& table = data.gData;
        table.putRowTexts(row, line, texts_.data(), count);
        for (const auto& [column, value] : others_) {
            if (column <= count) {
                table.at(column, row) = value;
            }
        }
    }

private:
    std::array<std::string_view, kDataColumns> texts_;
    std::vector<std::pair<int, Value>> others_;
};

} // namespace

Value DoruTimeOf(std::string& line) {
    const DoruTime found = doruTimeIn(line);
    Value time = found.none ? Value::empty() : Value::ofText(std::string(found.text));
    if (found.braceComment) {
        line.erase(static_cast<std::size_t>(found.text.data() - line.data()) - 1, found.text.size() + 2);
    }
    return time;
}

std::string DoruCodesOf(std::string& line) {
    const std::size_t open = line.find('[');
    if (open == std::string::npos) {
        return {};
    }
    std::string codes = line.substr(open);
    line.erase(open);
    return codes;
}

void SplitTranscriptCodes(std::string_view line, std::string& time, std::string& text,
                          std::vector<std::string>& codes) {
    std::string field;
    SplitTranscriptLine(line, time, field, text);
    codes.clear();
    // Only text between brackets is a code: what follows a "]" (the terminator a DORU import
    // keeps after the last code) would otherwise make a code no code set holds.
    bool inCode = false;
    for (const char ch : field) {
        if (ch == '[') {
            codes.emplace_back();
            inCode = true;
        } else if (ch == ']') {
            inCode = false;
        } else if (inCode) {
            codes.back().push_back(ch);
        }
    }
    if (codes.size() > static_cast<std::size_t>(kTranscriptCodes)) {
        codes.resize(kTranscriptCodes);
    }
}

std::int16_t CountCommas(std::string_view text) {
    return textfile::toInt16(static_cast<double>(std::count(text.begin(), text.end(), ',')));
}

void appendDoruRows(std::string_view bytes, DataTable& data, int* line) {
    appendDoruFile(std::string(bytes), data, line);
}

void appendDoruFile(std::string bytes, DataTable& data, int* line) {
    narrowBlankTable(data.gData, kDoruColumns);
    // The texts stay in the file's bytes, which the table keeps.
    const std::string_view kept = data.gData.keep(std::move(bytes));
    reserveRowsFor(data.gData, kept.size() / kDoruBytesPerRow + 1, kept.size());
    DoruRow pending;
    bool first = true;
    int lineRead = 0;
    int pendingLine = 0; // where the pending row starts
    const auto putPending = [&] {
        if (line != nullptr) {
            *line = pendingLine;
        }
        pending.putInto(data);
    };
    const auto startRow = [&] {
        putPending();
        pending.start(first ? addRow(data) : addRowAtEnd(data));
        pendingLine = lineRead;
        first = false;
    };
    bool newRow = true;
    for (std::size_t at = textfile::byteOrderMarkLength(kept); at < kept.size();) {
        ++lineRead;
        const std::size_t end = textfile::lineEndFrom(kept, at);
        const std::string_view line = kept.substr(at, end - at);
        at = textfile::pastLineEnd(kept, end);
        const bool timeLine = isDoruTimeLine(line);
        if (timeLine) {
            startRow();
            pending.setTime(doruTimeIn(line));
            newRow = false;
            continue;
        }
        if (!line.empty() && line.front() == '+') {
            continue;
        }
        const bool startsRow = newRow;
        if (startsRow) {
            startRow();
        }
        const DoruTime time = startsRow ? doruTimeIn(line) : DoruTime{};
        if (time.braceComment) {
            // The comment leaves the line, so its codes and utterance are texts of their own.
            std::string rest(line);
            pending.set(1, DoruTimeOf(rest));
            pending.set(2, Value::ofText(DoruCodesOf(rest)));
            pending.set(3, Value::ofText(std::move(rest)));
        } else {
            if (startsRow) {
                pending.setTime(time);
            }
            const std::size_t open = std::min(line.find('['), line.size());
            pending.set(2, line.substr(open));
            pending.set(3, line.substr(0, open));
        }
        newRow = true;
    }
    putPending();
}

void appendCsvRows(std::string_view bytes, DataTable& data, int* line) {
    appendCsvFile(std::string(bytes), data, line);
}

void appendCsvFile(std::string bytes, DataTable& data, int* line) {
    const std::string_view body = std::string_view(bytes).substr(textfile::byteOrderMarkLength(bytes));
    if (body.empty()) {
        throw RunError(textfile::kInputPastEndOfFile);
    }
    const std::size_t firstLine = std::min(body.find_first_of("\r\n"), body.size());
    const int firstFields = CountCommas(body.substr(0, firstLine)) + 1;
    narrowBlankTable(data.gData, std::min(firstFields, kDataColumns));
    // The texts stay in the file's bytes, which the table keeps.
    const std::string_view kept = data.gData.keep(std::move(bytes));
    CsvFields scan(kept.substr(textfile::byteOrderMarkLength(kept)));
    // As many rows as lines as long as the first, as a guess.
    reserveRowsFor(data.gData, kept.size() / (firstLine + 2) + 1, kept.size());
    CsvRowCells cells;
    std::string own;
    int widest = 0;
    // Every record (a line, with the line ends inside its quoted fields) is one row of all its
    // fields, so that a title line and a header line come in whole, each as a row of its own.
    for (bool first = true; !scan.atEnd(); first = false) {
        const int row = first ? addRow(data) : addRowAtEnd(data);
        if (line != nullptr) {
            *line = scan.line();
        }
        const char* const start = scan.at();
        cells.clear();
        std::exception_ptr failure;
        int taken = 0; // the fields read whole; a row that fails keeps them
        bool recordEnded = false;
        for (int field = 1; !recordEnded; ++field) {
            const CsvFields::Field read = scan.next(own);
            recordEnded = read.lastOfRecord;
            const bool filled = !read.text.empty(); // Empty and "" are not
            if (filled) {
                widest = std::max(widest, field);
            }
            if (field > kDataColumns) {
                // A field is read as a value before its column is checked: a number too large
                // fails first.
                if (filled && (failure = read.quoted ? nullptr : overflowOf(read.text)) == nullptr) {
                    failure = std::make_exception_ptr(RunError(
                        textfile::kSubscriptOutOfRange,
                        textfile::describeError(textfile::kSubscriptOutOfRange),
                        "Column " + std::to_string(field) + " lies past the " + std::to_string(kDataColumns) +
                            " columns a data file holds. The rows from this line on were not read."));
                }
                if (failure != nullptr) {
                    break;
                }
                continue;
            }
            cells.text(field) = read.text;
            if (read.inOwn) {
                cells.ownText(field, read.text);
            } else if (!read.quoted && (failure = cells.bare(field)) != nullptr) {
                break;
            }
            taken = field;
        }
        cells.putInto(data, row, std::string_view(start, static_cast<std::size_t>(scan.at() - start)),
                      std::min(taken, kDataColumns), failure == nullptr ? std::min(widest, kDataColumns) : 0);
        if (failure != nullptr) {
            std::rethrow_exception(failure);
        }
    }
}

namespace {

void appendDataFileBody(DataFileReader& reader, DataTable& data, int& rowLine) {
    reader.readType();
    std::array<std::string, kHeaderFields> header;
    reader.readHeader(header);
    const std::string type = upperCase(data.gDataType);
    if (type == "EVENTS") {
        const std::int32_t rows = textfile::toInt32(reader.readCountLine().asNumber());
        const std::int32_t columns = textfile::toInt32(reader.readCountLine().asNumber());
        const int countLine = reader.line();
        if (columns < 1 || columns > kDataColumns) {
            throw RunError(textfile::kSubscriptOutOfRange);
        }
        narrowBlankTable(data.gData, columns);
        // The rows' texts stay in the file's bytes, which the table keeps.
        const std::size_t body = reader.position();
        const std::string_view kept = data.gData.keep(reader.takeBytes());
        reserveRowsFor(data.gData, static_cast<std::size_t>(std::max(rows, 0)), kept.size() - body);
        textfile::QvdRow split;
        std::size_t at = body;
        for (int n = 1; n <= rows; ++n) {
            rowLine = countLine + n;
            if (at >= kept.size()) {
                throw RunError(textfile::kInputPastEndOfFile);
            }
            const std::size_t end = textfile::lineEndFrom(kept, at);
            const std::string_view line = kept.substr(at, end - at);
            at = textfile::pastLineEnd(kept, end);
            textfile::splitQvdRow(line, split, columns);
            const int row = n == 1 ? addRow(data) : addRowAtEnd(data);
            std::vector<CellEntry> entries;
            for (int column = 1; column <= columns; ++column) {
                entries.push_back({column, row, split.fields[static_cast<std::size_t>(column)]});
            }
            admitRow(data, row, entries, columns);
            data.gData.putRowTexts(row, line, &split.fields[1], columns);
        }
    } else if (type == "TRANSCRIPT") {
        const std::int32_t rows = textfile::toInt32(reader.readCountLine().asNumber());
        const int countLine = reader.line();
        std::string time, codes, utterance;
        for (int n = 1; n <= rows; ++n) {
            rowLine = countLine + n;
            const std::string_view line = reader.nextLine();
            const int row = addRow(data);
            SplitTranscriptLine(line, time, codes, utterance);
            admitRow(data, row, {{1, row, time}, {2, row, codes}, {3, row, utterance}});
            putTranscriptRow(data, row, line);
        }
    }
}

} // namespace

void appendDataFileRows(std::string_view bytes, DataTable& data, int* line) {
    appendDataFile(std::string(bytes), data, line);
}

void appendDataFile(std::string bytes, DataTable& data, int* line) {
    DataFileReader reader{std::move(bytes)};
    int rowLine = 0; // the line of the body row being read; 0 while the reader reads
    try {
        appendDataFileBody(reader, data, rowLine);
    } catch (const RunError&) {
        if (line != nullptr) {
            *line = rowLine > 0 ? rowLine : reader.line();
        }
        throw;
    }
}

bool ImportDoru(Globals& g, CoderLinks& links) {
    if (refusedWhileNamed(g, links.dialogs)) {
        return false;
    }
    const std::string path = askForSource(links.dialogs, "Open the DORU file...",
                                          "DORU data files (*.slt)|*.slt|All Files (*.*)|*.*");
    if (path.empty()) {
        return false;
    }
    std::string bytes;
    try {
        bytes = textfile::readWholeFile(path);
    } catch (const RunError& e) {
        showLoadFailure(links.dialogs, e, path, 0);
        return false;
    }
    g.data.gFileName = textfile::companionName(path, ".qvd");
    g.data.unconfirmedName = g.data.gFileName;
    layOutFor(g, links, "TRANSCRIPT");
    int line = 0;
    try {
        appendDoruFile(std::move(bytes), g.data, &line);
    } catch (const RunError& e) {
        // The rows before the one refused stay.
        showLoadFailure(links.dialogs, e, path, line);
    }
    links.dataFrm.port().autoSize(0, kLastImportSizedColumn);
    return true;
}

bool TranscriptToEvents(Globals& g, CoderLinks& links) {
    if (refusedWhileNamed(g, links.dialogs)) {
        return false;
    }
    const std::string path = askForSource(links.dialogs, "Open the Transcription file...",
                                          "Vintro data files (*.qvd)|*.qvd|All Files (*.*)|*.*");
    if (path.empty()) {
        return false;
    }
    DataTable& data = g.data;
    const std::string previousName = data.gFileName;
    const std::string previousType = data.gDataType;
    const auto restore = [&] {
        data.gFileName = previousName;
        data.unconfirmedName.clear();
        data.gDataType = previousType;
    };
    data.gFileName = textfile::companionName(path, "-events.qvd");
    data.unconfirmedName = data.gFileName;
    std::optional<DataFileReader> reader;
    try {
        reader.emplace(textfile::readWholeFile(path));
        if (reader->readType() != "TRANSCRIPT") {
            links.dialogs.messageBox("File is not a valid Vintro transcript file...", kProgramTitle,
                                     platform::Buttons::OK, platform::Icon::None);
            restore();
            return false;
        }
        layOutFor(g, links, "EVENTS");
        reader->readHeader(links.dataFrm.Text1);
        openHeaderFiles(g, links);
        readTranscriptAsEvents(*reader, g);
    } catch (const RunError& e) {
        showLoadFailure(links.dialogs, e, path, reader ? reader->line() : 0);
        ClearData(data);
        restore();
        return false;
    }
    links.dataFrm.port().autoSize(0, kLastImportSizedColumn);
    return true;
}

void ImportCsv(Globals& g, CoderLinks& links) {
    const std::string path = askForSource(links.dialogs, "Open the CSV data file to import...",
                                          "Comma Seperated Data files (*.csv)|*.csv|All Files (*.*)|*.*");
    if (path.empty()) {
        return;
    }
    importIntoOpenData(links, path,
                       [&](std::string bytes, int* line) { appendCsvFile(std::move(bytes), g.data, line); });
}

void MergeDataFile(Globals& g, CoderLinks& links) {
    const std::string path = askForSource(links.dialogs, "Open the data file to import...",
                                          "Vintrosa data files (*.qvd)|*.qvd|All Files (*.*)|*.*");
    if (path.empty()) {
        return;
    }
    importIntoOpenData(links, path,
                       [&](std::string bytes, int* line) { appendDataFile(std::move(bytes), g.data, line); });
}

void openImportedData(Globals& g, CoderLinks& links) {
    g.open.gDataOpen = kTrue;
    links.refreshDataGrid();
    armAutoSaveTimer(g.settings, links.dataFrm.port());
}

} // namespace vc
