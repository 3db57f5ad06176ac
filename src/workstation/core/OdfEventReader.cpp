/*
 * Reads ODF event files into a slot. The lines up to "{start}" become the header; each later line
 * splits into a time and a code at its first blank or comma. A "{susp}" line and the line after it
 * cut their gap out of every later time. "{end}" becomes the session end code, which stores the
 * count, may zero-justify the times, checks the codes and ends the read. Codes may be cut off by
 * the settings, and a line whose code ends up empty is skipped without using an index. The whole
 * read runs inside readCatchingFailures.
 */
#include "workstation/core/OdfEventReader.h"

#include "textfile/FieldReader.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/TextCase.h"
#include "workstation/core/EventFileCodes.h"
#include "workstation/core/EventFileEntries.h"
#include "workstation/core/ImportTimes.h"
#include "workstation/core/NativeEventReader.h"
#include "workstation/core/ReadFailures.h"
#include "workstation/core/SpareReadBuffer.h"

namespace ws {
namespace {

constexpr std::string_view kSuspendMarker = "{susp}";
constexpr std::string_view kEndMarker = "{end}";

// The first blank or comma, or npos when the line has neither.
std::size_t separatorOf(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == ' ' || line[at] == ',') {
            return at;
        }
    }
    return std::string_view::npos;
}

std::int32_t timeBefore(std::string_view line, std::size_t separator, std::int16_t convertTimes) {
    // With no separator the whole line is taken as having no time, so it gets time 0.
    if (separator == std::string_view::npos) {
        return 0;
    }
    // The text before the separator holds no blank, so only a line that begins with one has
    // blanks to trim: and then nothing is left.
    const std::string_view text = line.substr(0, separator);
    // A dotted time is taken as seconds and turned into hundredths only when convertTimes is set;
    // otherwise the text goes to wholeTime.
    if (convertTimes != 0 && text.find('.') != std::string_view::npos) {
        return hundredthsOfSeconds(strictNumber(text));
    }
    return wholeTime(text);
}

std::string_view codeAfter(std::string_view line, std::size_t separator) {
    if (separator == std::string_view::npos) {
        // A line with no separator has the literal code "None".
        return "None";
    }
    return textfile::trimmedBlanks(line.substr(separator + 1));
}

} // namespace

OdfLine splitOdfLine(std::string_view line, std::int16_t convertTimes) {
    // Nearly every line opens with a whole time of up to nine digits: it is read on the way to
    // the separator. Any other line is looked through for its separator first.
    constexpr std::size_t kAlwaysFits = 9;
    std::int32_t time = 0;
    std::size_t at = 0;
    // Example: "123,abc" gives time 123 with at stopping at 3, the comma; "12.5 x" stops at the
    // dot and takes the slower path. Nine digits at most, 999999999, always fit in 32 bits.
    for (; at < line.size() && at < kAlwaysFits; ++at) {
        // A character below '0' wraps to a large unsigned value, so the single test digit > 9
        // rejects characters on both sides of the digits.
        const unsigned digit = static_cast<unsigned>(line[at]) - '0';
        if (digit > 9) {
            break;
        }
        time = time * 10 + static_cast<std::int32_t>(digit);
    }
    // At least one digit must come before the separator; a line that opens with a blank or comma,
    // or whose digit run stops at anything else, is split by separatorOf instead.
    if (at != 0 && at < line.size() && (line[at] == ' ' || line[at] == ',')) {
        return {time, codeAfter(line, at)};
    }
    const std::size_t separator = separatorOf(line);
    return {timeBefore(line, separator, convertTimes), codeAfter(line, separator)};
}

namespace {

OdfLine nextLine(textfile::FieldReader& reader, std::int16_t convertTimes) {
    return splitOdfLine(reader.readLineView(), convertTimes);
}

std::string preambleOf(textfile::FieldReader& reader) {
    std::string header;
    // The start line is matched with blanks trimmed and in any case, and is itself left out of the
    // header.
    for (std::string line = reader.readLine(); textfile::lowerCase(textfile::trimBlanks(line)) != "{start}";
         line = reader.readLine()) {
        // Each preamble line is joined after a single blank; the trim at the end removes the first
        // one.
        header += " " + line;
    }
    return textfile::trimBlanks(header);
}

void readOdfRecords(const DataFileRead& read, EventReadResult& result) {
    const WorkstationSettings& settings = read.settings;
    SpareBufferReader spare(read.fileName);
    textfile::FieldReader& reader = spare.get();
    result.header = preambleOf(reader);

    SlotWriter& slot = read.slot;
    std::int32_t suspended = 0; // the time cut out by the suspensions so far
    bool clean = true;
    // index is a reference into result, so the index reached stays stored there even when a read
    // throws.
    int& index = result.index;
    for (index = 1; index <= kMaxEvents;) {
        OdfLine line = nextLine(reader, settings.gODFConvertTimes);
        // A line after a resume line is a body line like any other: it may suspend again.
        while (line.code == kSuspendMarker) {
            // Only the time of the line after a suspend line is used; its code is dropped.
            const std::int32_t stopped = line.time;
            const std::int32_t resumed = nextLine(reader, settings.gODFConvertTimes).time;
            // Example: a suspend line at 100 and the next line at 160 add 60 to suspended, so a
            // later event at 200 is stored as 140.
            suspended = timeDifference(suspended, timeDifference(stopped, resumed));
            line = nextLine(reader, settings.gODFConvertTimes);
        }
        // "{end}" is matched in its exact case, unlike "{start}".
        if (line.code == kEndMarker) {
            line.code = kSessionEndCode;
        }
        slot.time(index) = timeDifference(line.time, suspended);
        std::string& code = slot.code(index);
        code.clear(); // and appended: cheaper than a replacement
        code.append(line.code);
        // The session end code is never cut off.
        if (settings.gCutOffEvents != 0 && code != kSessionEndCode) {
            code = cutOffCode(code, settings.gNumToUse);
        }
        // The time already written at this index is overwritten by the next line.
        if (code.empty()) {
            continue; // the next line takes this index
        }
        // A time lower than the previous record's is reported and marks the read unclean, but the
        // record is still kept.
        if (slot.times()[static_cast<std::size_t>(index)] <
            slot.times()[static_cast<std::size_t>(index - 1)]) {
            read.sink(sequenceErrorEntryWithPath(read.fileName, index, code));
            clean = false;
        }
        if (code == kSessionEndCode) {
            // Slot time 0 holds the record count, the end record included.
            slot.time(0) = index;
            result.endRecordRead = true;
            if (settings.gODFZeroJustify != 0) {
                std::int32_t offset = 0;
                ZeroJustifyTimes(slot, offset);
            }
            // The codes are checked only when the rows noted so far are not all defined.
            if (!read.rows.allDefined() &&
                !checkEventCodes(read.codeSet, slot.codes(), index, read.fileName, read.sink)) {
                clean = false;
            }
            result.clean = clean;
            // A copy base name is given only for a clean read with the keep-scratch setting on.
            if (clean && settings.gODFKeepScratch != 0) {
                result.copyBaseName = read.fileName;
            }
            return;
        }
        read.rows.note(index, code);
        ++index;
    }
    // Reaching kMaxEvents without an end code reports the file as too long and leaves clean and
    // endRecordRead unset.
    read.sink(fileTooLongEntry(read.fileName));
}

} // namespace

// Unlike splitOdfLine, these two always search for the separator, with no digit fast path.
std::int32_t OdfLineTime(std::string_view line, std::int16_t convertTimes) {
    return timeBefore(line, separatorOf(line), convertTimes);
}

std::string OdfLineCode(std::string_view line) {
    return std::string(codeAfter(line, separatorOf(line)));
}

EventReadResult readOdfFile(const DataFileRead& read) {
    return readCatchingFailures([&](EventReadResult& result) { readOdfRecords(read, result); });
}

} // namespace ws
