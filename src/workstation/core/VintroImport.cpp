/*
 * Imports Vintro data files into a slot. The import reads a type line, six header lines, a notes
 * block and six more lines, of which the third and fourth hold the start and end times. It then
 * reads a grid whose first column is the row's time and whose other cells are looked up as codes.
 * In combining mode, joined columns make one event per row and ignored columns are dropped. The
 * slot is then sorted, given an end record, zero-justified to the start, optionally converted, and
 * checked for an end before its last event. The import works on its own copy of the settings,
 * whose time base the result reports.
 */
#include "workstation/core/VintroImport.h"

#include "textfile/FieldReader.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/TextCase.h"
#include "workstation/core/DescriptionLookup.h"
#include "workstation/core/ImportMessages.h"
#include "workstation/core/ImportTimes.h"
#include "workstation/core/ImportedSlot.h"
#include "workstation/core/SpareReadBuffer.h"

#include <algorithm>

namespace ws {
namespace {

// The coder keeps its comment in this column; it never holds a code.
constexpr int kCommentColumn = 50;
// Combining mode keeps a state for code groups 0..50, so for columns up to 52.
constexpr int kCombiningColumns = 52;
// Column group states: 1 joins the column into the combined event, 2 drops it, and any other value
// keeps its cell as an event of its own.
constexpr std::int16_t kJoined = 1;
constexpr std::int16_t kIgnored = 2;

class VintroImport {
public:
    explicit VintroImport(const DataFileRead& read)
        : read_(read), settings_(read.settings), messages_(read.dialogs) {}

    bool run(EventReadResult& result) {
        // The time base is reset first, so a failed import reports 0 unless the conversion has
        // already set it.
        settings_.gVTRStimebase = 0;
        if (read_.fileName.empty()) {
            result.timeBase = settings_.gVTRStimebase;
            return false;
        }
        const bool imported =
            messages_.showingFailures("Error Loading VTRS Data: ", [&] { return import(result); });
        result.timeBase = settings_.gVTRStimebase;
        return imported;
    }

private:
    bool import(EventReadResult& result) {
        SpareBufferReader spare(read_.fileName);
        textfile::FieldReader& reader = spare.get();
        // The type is uppercased, so it matches in any case.
        const std::string type = textfile::upperCase(reader.readLine());
        std::string header;
        // Six lines a to f give the header "a|b|c|d|e|f|".
        for (int line = 0; line < 6; ++line) {
            header += reader.readLine() + "|";
        }
        result.header = header;
        // The marker line is read and ignored; the loop below, with no body, reads up to
        // "</notes>" in any case.
        reader.readLine(); // the notes marker
        while (textfile::lowerCase(reader.readLine()) != "</notes>") {
        }
        std::string startText;
        std::string endText;
        // All six lines are read, and only the third and fourth are kept.
        for (int line = 7; line <= 12; ++line) {
            std::string text = reader.readLine();
            if (line == 9) {
                startText = std::move(text);
            } else if (line == 10) {
                endText = std::move(text);
            }
        }
        // The type is judged only after the header lines have been read.
        if (type == "TRANSCRIPT") {
            messages_.tell(
                "TALVOR can't process Vintro Transcription files.\rYou must convert them to DORU format "
                "first. Sorry");
            return false;
        }
        if (type != "EVENTS") {
            messages_.tell(read_.fileName + " is not a valid Vintro data file.");
            return false;
        }
        readRows(reader);
        // The sort comes before the end record is appended, so that record stays last, as
        // endsBeforeItsLastEvent needs.
        sortSlotByTime(read_.slot);
        appendEndRecord(startText, endText);
        // The conversion comes after the end record, so the end time is converted too.
        if (settings_.gVintro2Secs != 0) {
            ConvertTimeBase(settings_, read_.slot);
        }
        result.endRecordRead = true;
        // The header's end time cuts the session short: the events after it would be counted
        // in a session that ended before them. Compared in the unit the analysis counts, after
        // the conversion, so an end within the last event's second is that second, as the
        // session's event-file form has it.
        if (endsBeforeItsLastEvent()) {
            read_.sink(importWarning(read_.fileName,
                                     "End time " + std::string(textfile::trimmedBlanks(endText)) +
                                         " is before the last event.",
                                     "Run aborted."));
            // The import counts as done, but result.clean is not set, so the run does not go on as
            // clean.
            return true;
        }
        result.clean = true;
        if (settings_.gVTRSKeepScratch != 0) {
            result.copyBaseName = read_.fileName;
        }
        return true;
    }

    void readRows(textfile::FieldReader& reader) {
        const std::int16_t rowCount = textfile::toInt16(reader.readNumber());
        const std::int16_t columnCount = textfile::toInt16(reader.readNumber());
        const bool combining = settings_.gVTRSCombine != 0;
        // Without combining, more columns than kVintroFields throw; with combining up to 52 are
        // allowed, which the cells array of 53 and the group states for columns 2 to 52 cover.
        if (columnCount > (combining ? kCombiningColumns : kVintroFields)) {
            throw textfile::RunError(textfile::kSubscriptOutOfRange);
        }
        // One row is reused for every line.
        VintroRow row;
        for (int rowNumber = 1; rowNumber <= rowCount; ++rowNumber) {
            SplitVintroLine(reader.readLineView(), row, columnCount);
            if (combining) {
                combiningRow(row, columnCount);
            } else {
                plainRow(row, columnCount);
            }
        }
    }

    static std::string_view cellOf(const VintroRow& row, int column) {
        // The comment column always gives an empty view; other cells are trimmed views into
        // row.fields, used only before the next line is split.
        return column == kCommentColumn ? std::string_view() : textfile::trimmedBlanks(row.fields[column]);
    }

    void takeRowTime(std::string_view cell) {
        // An empty time cell keeps the previous row's time: a row with time 10 and a next row with
        // no time put both rows' events at 10.
        if (!cell.empty()) {
            time_ = parse(cell);
        }
    }

    void plainRow(const VintroRow& row, int columnCount) {
        // Each cell after the time becomes an event at the row's time, in column order.
        for (int column = 1; column <= columnCount; ++column) {
            const std::string_view cell = cellOf(row, column);
            if (column == 1) {
                takeRowTime(cell);
            } else {
                appendEventOf(cell);
            }
        }
    }

    void combiningRow(const VintroRow& row, int columnCount) {
        std::array<std::string_view, kCombiningColumns + 1> cells;
        for (int column = 1; column <= columnCount; ++column) {
            cells[column] = cellOf(row, column);
            if (column == 1) {
                takeRowTime(cells[column]);
            }
        }
        combined_.clear();
        for (int column = 2; column <= columnCount; ++column) {
            // Joined cells are concatenated in column order with nothing between: joined "A" in
            // column 2 and "B" in column 4 give "AB". Their cells are emptied so the pass below
            // skips them.
            if (!textfile::isBlank(cells[column]) && stateOf(column) == kJoined) {
                combined_ += cells[column];
                cells[column] = {};
            }
        }
        if (!textfile::isBlank(combined_)) {
            appendEventOf(combined_);
        }
        for (int column = 2; column <= columnCount; ++column) {
            // Every column that is not ignored goes through appendEventOf, where the emptied
            // joined cells produce nothing.
            if (stateOf(column) != kIgnored) {
                appendEventOf(cells[column]);
            }
        }
    }

    std::int16_t stateOf(int column) const {
        // Column 2 is group 0, so columns 2 to 52 use states 0 to 50.
        return settings_.ColumnGroupStates[static_cast<std::size_t>(column - 2)];
    }

    void appendEventOf(std::string_view text) {
        if (text.empty()) {
            return; // an empty cell, as most rows have: no code to look up
        }
        const std::string& code = codes_.codeOf(text);
        // An empty code or one of blanks only is skipped; the front test spares the blank scan for
        // codes that do not open with a blank.
        if (!code.empty() && (code.front() != ' ' || !textfile::isBlank(code))) {
            append(code, time_);
        }
    }

    void append(const std::string& code, std::int32_t time) { appendImportedEvent(read_.slot, code, time); }

    void appendEndRecord(const std::string& startText, const std::string& endText) {
        std::int32_t end = 0;
        // The end time is taken only when its setting is 1 and the text is not blank.
        if (settings_.gVTRSEndTime == 1 && !textfile::isBlank(endText)) {
            end = parse(endText);
        }
        std::int32_t start = 0;
        if (settings_.gVTRSStartTime == 1 && !textfile::isBlank(startText)) {
            start = parse(startText);
        }
        const int last = read_.slot.times()[0];
        // After the sort the last entry holds the latest time; an empty slot gives 0.
        const std::int32_t lastTime = last >= 1 ? read_.slot.times()[static_cast<std::size_t>(last)] : 0;
        // A parsed end of 0 also falls back to the last event's time.
        if (end == 0) {
            end = lastTime;
        }
        append(kSessionEndCode, end);
        // The start time, or 0, is handed to ZeroJustifyTimes after the end record has been added.
        ZeroJustifyTimes(read_.slot, start);
    }

    // The end record (the slot's last entry) comes before the event ahead of it, the latest.
    bool endsBeforeItsLastEvent() const {
        const auto& times = read_.slot.times();
        const int end = times[0];
        // At least two records are needed: an event and the end record.
        return end >= 2 && times[static_cast<std::size_t>(end)] < times[static_cast<std::size_t>(end - 1)];
    }

    std::int32_t parse(std::string_view text) { return ParseTimeString(settings_, text, timeErrors_); }

    const DataFileRead& read_;
    WorkstationSettings settings_; // the import's own copy: it sets the time base as it goes
    ImportMessages messages_;
    const ImportMessageSink timeErrors_ = messages_.timeErrors(); // made once, not per time
    // read_ is declared first, so it is already set when this lookup is built.
    DescriptionLookup codes_{read_.codeSet, read_.fileName, read_.sink};
    // The current row's time, carried into rows whose time cell is empty.
    std::int32_t time_ = 0;
    std::string combined_; // a combining row's joined cells, kept from row to row
};

} // namespace

void SplitVintroLine(std::string_view line, VintroRow& row, std::int16_t columnCount) {
    textfile::splitQvdRow(line, row, columnCount);
}

EventReadResult ImportVintroFile(const DataFileRead& read) {
    EventReadResult result;
    // run's answer is dropped: the result carries the outcome.
    VintroImport(read).run(result);
    return result;
}

} // namespace ws
