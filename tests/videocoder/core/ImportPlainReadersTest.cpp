// The imports read their bytes in one pass, their texts left as views into the bytes the
// table keeps. Here plain readers, field by field through FieldReader and one cell at a time,
// stand beside them: random files of every shape give the same rows, counts and failures.
#include "textfile/FieldReader.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "videocoder/core/CellEntry.h"
#include "videocoder/core/DataFile.h"
#include "videocoder/core/ImportData.h"
#include "videocoder/core/TextCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

using textfile::RunError;
using textfile::Value;

// The row count, not the number of rows held, decides where the new row goes; a negative count is
// taken as 0. Example: with a count of 1 and three rows held, the table is cut to two rows and the
// count becomes 2.
void addPlainRow(vc::DataTable& data) {
    const int rows = std::max(textfile::toInt32(data.gRowCount.asNumber()), 0);
    data.gData.resizeRows(rows + 1);
    data.gRowCount = Value::ofNumber(rows + 1);
}

// The last row's cells, checked first as the imports check a row: one the data file could not
// hold leaves the table (unless it is its only row) and fails the read. An EVENTS file is
// widened to `width` columns.
void putPlainRow(vc::DataTable& data, const std::vector<std::pair<int, Value>>& cells, int width = 0) {
    // The row just made by addPlainRow is the table's last row.
    const int row = data.gData.rows();
    std::vector<vc::CellEntry> entries;
    for (const auto& [column, value] : cells) {
        // Only text values pass their bytes, as a view into the Value still held in `cells`; any
        // other kind passes an empty view.
        entries.push_back({column, row, value.isText() ? std::string_view(value.text) : std::string_view()});
    }
    // admitReadCells checks the whole row before any cell is stored, so a refused row stores no
    // cells.
    try {
        vc::admitReadCells(data, entries, width);
    } catch (const RunError&) {
        // The added row is taken back off, and the count with it, unless it is the table's only
        // row. The error is then rethrown so the caller sees the same error number.
        if (row > 1) {
            data.gData.resizeRows(row - 1);
            data.gRowCount = Value::ofNumber(row - 1);
        }
        throw;
    }
    for (const auto& [column, value] : cells) {
        data.gData.at(column, row) = value;
    }
}

// `quoted` matters because a quoted field is always text, even "5" or an empty "". An unquoted
// field goes through FieldReader and may become a number, an empty value or a failure.
struct PlainCsvField {
    std::string text;
    bool quoted = false;
};

bool plainBlank(char c) {
    return c == ' ' || c == '\t';
}

// One record's fields, a character at a time from `at`: a quoted field's doubled quote is
// one, a quote followed (after blanks) by a comma, a line end or the end closes it, and any
// other quote is text, as is every quote after it in that field.
std::vector<PlainCsvField> plainCsvRecord(std::string_view bytes, std::size_t& at) {
    std::vector<PlainCsvField> fields;
    const std::size_t size = bytes.size();
    // The end of the bytes counts as a delimiter, so the last field needs no line end.
    const auto delimiterAt = [&](std::size_t k) {
        return k == size || bytes[k] == ',' || bytes[k] == '\r' || bytes[k] == '\n';
    };
    for (;;) {
        PlainCsvField field;
        while (at < size && plainBlank(bytes[at])) {
            ++at;
        }
        if (at < size && bytes[at] == '"') {
            field.quoted = true;
            bool quotesAsText = false;
            for (++at; at < size; ++at) {
                if (bytes[at] == '"') {
                    // A doubled quote counts as one quote only until a quote has been taken as
                    // text; after that, each quote is text too.
                    if (!quotesAsText && at + 1 < size && bytes[at + 1] == '"') {
                        field.text += '"';
                        ++at;
                        continue;
                    }
                    // A quote closes the field only when, after any blanks, a comma, a line end or
                    // the end comes next. Traced on "say "hi" now": the quote before h is text and
                    // sets quotesAsText, the quote after hi is followed by " now" and is text too,
                    // and the final quote before \r\n closes the field.
                    std::size_t k = at + 1;
                    while (k < size && plainBlank(bytes[k])) {
                        ++k;
                    }
                    if (delimiterAt(k)) {
                        at = k;
                        break;
                    }
                    quotesAsText = true;
                }
                // A quote that does not close is added as text. A field never closed runs on to
                // the end of the bytes, line ends included, so "two\r\nlines" stays one field.
                field.text += bytes[at];
            }
        } else {
            // An unquoted field runs to the next delimiter and may hold quotes ("a\"b" keeps its
            // quote). Leading blanks were already skipped and trailing blanks are cut, so " 7"
            // reads as "7".
            while (!delimiterAt(at)) {
                field.text += bytes[at++];
            }
            while (!field.text.empty() && plainBlank(field.text.back())) {
                field.text.pop_back();
            }
        }
        fields.push_back(field);
        // A comma means another field follows on the same record; an empty field after a trailing
        // comma still counts.
        if (at < size && bytes[at] == ',') {
            ++at;
            continue;
        }
        if (at < size) {
            // \r\n is taken as one line end; a lone \r or \n also ends the record.
            at += bytes[at] == '\r' && at + 1 < size && bytes[at + 1] == '\n' ? 2 : 1;
        }
        return fields;
    }
}

void plainCsvRows(std::string_view bytes, vc::DataTable& data) {
    // A byte order mark is skipped first. Bytes with nothing after it fail with
    // kInputPastEndOfFile before any row is added.
    const std::string_view body = bytes.substr(textfile::byteOrderMarkLength(bytes));
    if (body.empty()) {
        throw RunError(textfile::kInputPastEndOfFile);
    }
    // `widest` is the highest field number holding a non-empty value in any row read so far. It is
    // never reset between rows, so the width passed on can only grow.
    int widest = 0;
    for (std::size_t at = 0; at < body.size();) {
        addPlainRow(data);
        std::vector<std::pair<int, Value>> cells;
        std::exception_ptr failure;
        int field = 0;
        for (const PlainCsvField& read : plainCsvRecord(body, at)) {
            ++field;
            Value value;
            try {
                // A quoted field becomes text, an empty unquoted field becomes an empty value, and
                // anything else is whatever FieldReader reads. A RunError from FieldReader stops
                // the record at that field.
                value = read.quoted         ? Value::ofText(read.text)
                        : read.text.empty() ? Value::empty()
                                            : textfile::FieldReader{read.text}.readValue();
            } catch (const RunError&) {
                failure = std::current_exception();
                break;
            }
            const bool empty = value.kind == Value::Kind::Empty || (value.isText() && value.text.empty());
            if (!empty) {
                widest = std::max(widest, field);
            }
            // Past kDataColumns an empty field is skipped, and a filled one fails the read after
            // the earlier cells are put.
            if (field > vc::kDataColumns) {
                if (empty) {
                    continue;
                }
                failure = std::make_exception_ptr(RunError(textfile::kSubscriptOutOfRange));
                break;
            }
            cells.emplace_back(field, value);
        }
        // The cells read before a failure are still put, but without widening. The failure is
        // rethrown only after that, matching the fast reader, which keeps the row read by then.
        putPlainRow(data, cells, failure == nullptr ? std::min(widest, vc::kDataColumns) : 0);
        if (failure != nullptr) {
            std::rethrow_exception(failure);
        }
    }
}

// Open data as an import finds it: some rows with cells in them, the row count at, below or
// above the rows held.
void fillOpenData(std::mt19937 random, vc::DataTable& data) {
    // The engine is taken by value, so two calls with the same engine build the same table. The
    // type is given in mixed case because the readers compare it after upper-casing.
    data.gDataType = random() % 3 == 0 ? "transcript" : "Events";
    const int rows = static_cast<int>(random() % 4);
    data.gData.reset(vc::kDataColumns, rows, static_cast<int>(random() % 3) * 20);
    const int filled = static_cast<int>(random() % 5); // none: a blank table, as a new file's
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= filled; ++column) {
            data.gData.at(static_cast<int>(random() % vc::kDataColumns) + 1, row) =
                Value::ofText("old" + std::to_string(column));
        }
    }
    // The row count is set to one less, the same, or one more than the rows held (never below 0),
    // so the readers must go by the count.
    data.gRowCount = Value::ofNumber(std::max(rows + static_cast<int>(random() % 3) - 1, 0));
    data.gColCount = Value::ofNumber(static_cast<int>(random() % 4) + 1);
}

// A table's worth of lines, mostly of one width and plain cells, now and then not.
std::string randomCsvTable(std::mt19937& random) {
    // The first five cells are the plain ones, drawn three times in four; the full list, with
    // unclosed, doubled and stray quotes, multi-line and oversized values, is drawn the rest of
    // the time.
    static const std::vector<std::string> cells = {
        "\"A\"",   "\"\"", "",      "5",          "#NULL#",           "\"x,y\"",
        "a b",     "-0",   " 7",    "b ",         "\"q\"junk",        "a\"b",
        "\"open",  "\xe9", "1e400", "\"a\"\"b\"", "\"two\r\nlines\"", "\"say \"hi\" now\"",
        "\"\"\"\""};
    // Widths run from 1 to 55, so some tables pass the 50-column limit. One line in eight is one
    // cell shorter or longer than the rest.
    const auto width = random() % 55 + 1;
    std::string text;
    for (auto rows = random() % 6 + 1; rows > 0; --rows) {
        const auto cellsInLine = random() % 8 == 0 ? width + random() % 3 - 1 : width;
        for (unsigned cell = 0; cell < cellsInLine; ++cell) {
            text += (cell > 0 ? "," : "") + cells[random() % (random() % 4 == 0 ? cells.size() : 5)];
        }
        text += random() % 5 == 0 ? "\n" : "\r\n";
    }
    return text;
}

// Half the inputs are table-like. The other half are up to 119 random pieces, with a byte order
// mark in one case of eight, which covers stray quotes, lone \r and \n, and runs of commas.
std::string randomCsv(std::mt19937& random) {
    if (random() % 2 == 0) {
        return randomCsvTable(random);
    }
    static const std::vector<std::string> pieces = {"\"",
                                                    ",",
                                                    ",",
                                                    ",",
                                                    "\r\n",
                                                    "\r",
                                                    "\n",
                                                    " ",
                                                    "\t",
                                                    "a",
                                                    "B c",
                                                    "5",
                                                    "-0",
                                                    "-12",
                                                    "3.25",
                                                    " 7 ",
                                                    "#NULL#",
                                                    "1e400",
                                                    "12345678901234567",
                                                    "+4",
                                                    "\xe9t\xe9",
                                                    "\"\"",
                                                    "\"x,y\"",
                                                    ",,,,,,,,,,"};
    std::string text = random() % 8 == 0 ? "\xef\xbb\xbf" : "";
    const auto count = random() % 120;
    for (unsigned piece = 0; piece < count; ++piece) {
        text += pieces[random() % pieces.size()];
    }
    if (random() % 6 == 0) {
        // Up to 59 commas, then a filled field, which places a value past column 50 when the line
        // is long enough.
        text += std::string(static_cast<std::size_t>(random() % 60), ',') + "\"z\"\r\n"; // past column 50
    }
    if (random() % 100 == 0) {
        text += "\"" + std::string(70'000, 'x') + "\",y,\"z\"\r\n"; // texts too far into their line to view
    }
    return text;
}

void plainDataFileRows(std::string_view bytes, vc::DataTable& data) {
    // DataFileReader reads the type and header, then the counts, then one line for each row.
    vc::DataFileReader reader{std::string(bytes)};
    reader.readType();
    std::array<std::string, vc::kHeaderFields> header;
    reader.readHeader(header);
    // Only an EVENTS table (in any case) gets rows; other types return once the header has been
    // read.
    if (vc::upperCase(data.gDataType) != "EVENTS") {
        return; // transcript rows are read as they always were
    }
    const std::int32_t rows = textfile::toInt32(reader.readCountLine().asNumber());
    const std::int32_t columns = textfile::toInt32(reader.readCountLine().asNumber());
    // A column count outside 1 to kDataColumns fails before any row is read. A row count that is
    // not a number, such as "x" or "2.5", fails in the count read above.
    if (columns < 1 || columns > vc::kDataColumns) {
        throw RunError(textfile::kSubscriptOutOfRange);
    }
    std::vector<std::string> fields;
    for (int n = 1; n <= rows; ++n) {
        const std::string line(reader.nextLine());
        // `fields` has one extra slot so that it can be indexed from 1, as columns are.
        fields.assign(vc::kSplitFields + 1, "");
        vc::SplitEventLine(line, fields, columns);
        addPlainRow(data);
        std::vector<std::pair<int, Value>> cells;
        for (int column = 1; column <= columns; ++column) {
            // Every declared column is put as text, even when SplitEventLine left it empty, and
            // the table is widened to the declared column count.
            cells.emplace_back(column, Value::ofText(fields[static_cast<std::size_t>(column)]));
        }
        putPlainRow(data, cells, columns);
    }
}

std::string randomDataFile(std::mt19937& random) {
    // The counts include ones that cannot be used ("x", "2.5", "60"), so the failures are compared
    // too.
    static const std::vector<std::string> counts = {"3", " 12 ", "0", "x", "60", "2.5", "1"};
    static const std::vector<std::string> pieces = {"\"",          ",",    ",",         "\r\n", "\r\n",
                                                    "\r",          "\n",   " ",         "A",    "\xe9t\xe9",
                                                    "00:00:01.50", "\"\"", ",,,,,,,,,,"};
    // The notes close with "</NOTES>" in capitals, and the blank lines are bare \n, so the header
    // reader must accept both.
    std::string text = (random() % 8 == 0 ? "\xef\xbb\xbf" : "") + std::string("EVENTS\r\n") +
                       std::string(6, '\n') + "<notes>\r\nx\r\n</NOTES>\r\n" + std::string(6, '\n');
    text += counts[random() % counts.size()] + "\r\n" + counts[random() % counts.size()] + "\r\n";
    const auto count = random() % 80;
    for (unsigned piece = 0; piece < count; ++piece) {
        text += pieces[random() % pieces.size()];
    }
    if (random() % 50 == 0) {
        text += "\"" + std::string(70'000, 'x') + "\",y\r\n";
    }
    return text;
}

void plainDoruRows(std::string_view bytes, vc::DataTable& data) {
    textfile::FieldReader in{std::string(bytes)};
    bool newRow = true;
    // A row's cells are put only when the next row starts or the input ends, because a time line
    // and the text line after it fill one row.
    std::vector<std::pair<int, Value>> cells; // the last row's, put when the next one starts
    const auto startRow = [&] {
        if (!cells.empty()) {
            putPlainRow(data, cells);
            cells.clear();
        }
        addPlainRow(data);
    };
    while (!in.atEnd()) {
        std::string line = in.readLine();
        // A '-' line is a time line when it holds a colon or is just a plain number, such as "-
        // 12.5" or "-45"; "- a" is not.
        static const std::regex timeInSecondsOrFrames(R"(- *(\d+\.?\d*|\d*\.\d+) *)");
        if (!line.empty() && line.front() == '-' &&
            (line.find(':') != std::string::npos || std::regex_match(line, timeInSecondsOrFrames))) {
            startRow();
            // Traced: "- 0:01" then "C hi [a]." make one row holding "0:01", "[a]." and "C hi ".
            // The time is taken off first and the codes come from what is left.
            cells.emplace_back(1, vc::DoruTimeOf(line));
            newRow = false;
            continue;
        }
        // Lines starting with '+' add nothing and do not end the row.
        if (!line.empty() && line.front() == '+') {
            continue;
        }
        // A text line with no time line before it starts its own row, and any brace time it holds
        // goes into column 1.
        if (newRow) {
            startRow();
            cells.emplace_back(1, vc::DoruTimeOf(line));
        }
        cells.emplace_back(2, Value::ofText(vc::DoruCodesOf(line)));
        cells.emplace_back(3, Value::ofText(line));
        newRow = true;
    }
    if (!cells.empty()) {
        putPlainRow(data, cells);
    }
}

std::string randomDoru(std::mt19937& random) {
    static const std::vector<std::string> pieces = {
        "- ", "-",    ":",    "0:12", "{",  "}", "{1:02}", "[",         "]", "[a]",  "+ ",
        "+",  "\r\n", "\r\n", "\r",   "\n", " ", "C hi",   "\xe9t\xe9", ".", "12.5", "45"};
    std::string text = random() % 8 == 0 ? "\xef\xbb\xbf" : "";
    const auto count = random() % 60;
    for (unsigned piece = 0; piece < count; ++piece) {
        text += pieces[random() % pieces.size()];
    }
    if (random() % 50 == 0) {
        // A time line followed by a 70,000-character '+' line and a 70,000-character text line, to
        // check long lines.
        text += "- 0:01\r\n" + std::string(70'000, '+') + "\r\nC " + std::string(70'000, 'x') + " [a].\r\n";
    }
    return text;
}

// Returns the RunError's number, or nullopt when the read succeeds. Any other exception passes
// through.
template <class Read> std::optional<int> failureOf(Read&& read) {
    try {
        read();
    } catch (const RunError& e) {
        return e.number();
    }
    return std::nullopt;
}

// Rounds of random bytes read into random open data by both readers: the same failure (or
// none), counts and cells. A type of nullptr keeps the random data's type.
template <class Bytes, class Fast, class Plain>
void expectReadersAgree(unsigned seed, const char* type, Bytes randomBytes, Fast fastRead, Plain plainRead) {
    // A fixed seed makes each run give the same 3000 inputs.
    std::mt19937 random(seed);
    for (int round = 0; round < 3000; ++round) {
        vc::DataTable fast, plain;
        fillOpenData(random, fast);
        fillOpenData(random, plain);
        // Both tables were filled from copies of the same engine state. This one step moves the
        // shared engine on so the bytes, and the next round, differ.
        random.discard(1);
        if (type != nullptr) {
            fast.gDataType = plain.gDataType = type;
        }
        const std::string bytes = randomBytes(random);
        const auto fastFailure = failureOf([&] { fastRead(bytes, fast); });
        const auto plainFailure = failureOf([&] { plainRead(bytes, plain); });
        // The input is printed with each failed check so that a failing case can be rebuilt.
        const std::string shown = testing::PrintToString(bytes);
        EXPECT_EQ(fastFailure, plainFailure) << shown;
        // The type is not compared; only the failure number, both counts and every cell are.
        EXPECT_EQ(fast.gRowCount, plain.gRowCount) << shown;
        EXPECT_EQ(fast.gColCount, plain.gColCount) << shown;
        EXPECT_TRUE(fast.gData == plain.gData) << shown;
    }
}

// A type of nullptr keeps the random "transcript" or "Events" type.
TEST(ImportPlainReaders, CsvRowsAreTheFieldReadersRows) {
    expectReadersAgree(
        5, nullptr, randomCsv,
        [](const std::string& bytes, vc::DataTable& d) { vc::appendCsvRows(bytes, d); }, plainCsvRows);
}

// The type is forced to EVENTS because the plain reader reads rows only for that type.
TEST(ImportPlainReaders, MergedRowsAreTheSplitRows) {
    expectReadersAgree(
        7, "EVENTS", randomDataFile,
        [](const std::string& bytes, vc::DataTable& d) { vc::appendDataFileRows(bytes, d); },
        plainDataFileRows);
}

TEST(ImportPlainReaders, DoruRowsAreTheLineByLineRows) {
    expectReadersAgree(
        9, nullptr, randomDoru,
        [](const std::string& bytes, vc::DataTable& d) { vc::appendDoruRows(bytes, d); }, plainDoruRows);
}

} // namespace
