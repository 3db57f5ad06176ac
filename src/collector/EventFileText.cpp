#include "collector/EventFileText.h"

#include "collector/SessionClock.h"
#include "textfile/FieldReader.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/TextForms.h"
#include "workstation/core/EventFileCodes.h"
#include "workstation/core/EventSlots.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace collector {
namespace {

constexpr std::size_t kMostTimeDigits = 9; // any nine digits fit the reader's 32-bit times

struct Record {
    std::string text; // as the file writes it
    std::int32_t time = 0;
    std::string shown; // the line as the box shows it
};

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool isTypeLine(std::string_view line) {
    const std::string_view word = withoutBlanks(line);
    constexpr std::string_view kType = "events";
    return word.size() == kType.size() &&
           std::equal(word.begin(), word.end(), kType.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The code and time the workstation's event reader takes from `line`, when the line holds
// exactly those two fields.
std::optional<std::pair<std::string, std::int32_t>> readBack(std::string_view line) {
    try {
        textfile::FieldReader reader{std::string(line)};
        std::string code(ws::codeWithoutBlanks(reader.readFieldView().text));
        const std::int32_t time = reader.readInt32();
        if (!reader.atEnd()) {
            return std::nullopt;
        }
        return std::make_pair(std::move(code), time);
    } catch (const textfile::RunError&) {
        return std::nullopt;
    }
}

// The record a line of the box holds: a code, a comma and a time of the clock (digits
// only). A line the reader takes as that code and time is written as it stands; a code
// that holds a comma is written quoted, as the readers take it. Anything else, and the end
// code, is no record.
std::optional<Record> recordOf(std::string_view line) {
    const std::size_t comma = line.rfind(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view timeText = withoutBlanks(line.substr(comma + 1));
    if (timeText.empty() || timeText.size() > kMostTimeDigits ||
        !std::all_of(timeText.begin(), timeText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int32_t time = 0;
    std::from_chars(timeText.data(), timeText.data() + timeText.size(), time);
    if (const auto read = readBack(line); read && read->second == time) {
        if (read->first == ws::kSessionEndCode) {
            return std::nullopt;
        }
        return Record{std::string(line), time, std::string(line)};
    }
    const std::string_view code = withoutBlanks(line.substr(0, comma));
    if (code.find('"') != std::string_view::npos) {
        return std::nullopt; // a quoted code cannot hold a quote
    }
    Record record{{}, time, std::string(line)};
    ws::appendEventRecordCode(record.text, code);
    record.text += ',';
    record.text += timeText;
    const auto read = readBack(record.text);
    if (!read || read->first != code || read->second != time) {
        return std::nullopt;
    }
    return record;
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Marks the records that stay where the box shows them: a longest run, in box order, of
// times that never fall. Only the others moved, so one late line typed above many in order
// is named alone. Of equally long runs the one ending at the lowest time stays: a line with a
// late time typed above others is the one named.
std::vector<bool> keptInPlace(const std::vector<Record>& records) {
    std::vector<std::size_t> tails;                         // last record of the best run of each length
    std::vector<std::ptrdiff_t> before(records.size(), -1); // the record ahead of each in its run
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto at =
            std::upper_bound(tails.begin(), tails.end(), records[i].time,
                             [&](std::int32_t time, std::size_t t) { return time < records[t].time; });
        if (at != tails.begin()) {
            before[i] = static_cast<std::ptrdiff_t>(*(at - 1));
        }
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<bool> kept(records.size(), false);
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0;
         i = before[static_cast<std::size_t>(i)]) {
        kept[static_cast<std::size_t>(i)] = true;
    }
    return kept;
}

} // namespace

CollectedFile collectedFile(std::string_view boxText, std::string_view header, std::string_view clockShown,
                            float sessionDuration, bool tenths) {
    CollectedFile file;
    std::vector<std::string_view> lines = linesOf(boxText);
    std::size_t body = 0;
    if (!lines.empty() && isTypeLine(lines[0])) {
        file.bytes.append(lines[0]);
        file.bytes += textfile::kLineEnd;
        file.bytes.append(lines.size() > 1 ? lines[1] : std::string_view());
        body = 2;
    } else {
        // The type line is gone from the box: the file still starts as an event file does.
        file.bytes += "Events";
        file.bytes += textfile::kLineEnd;
        file.bytes.append(header);
        body = !lines.empty() && lines[0] == header ? 1 : 0;
    }
    file.bytes += textfile::kLineEnd;

    std::optional<std::string> endText;
    std::int64_t endTime = 0;
    if (!clockShown.starts_with("Start")) {
        const double shown = textfile::leadingNumber(clockShown);
        endText = shown < limitUnits(sessionDuration, tenths) ? std::string(clockShown)
                                                              : limitText(sessionDuration, tenths);
        endTime = static_cast<std::int64_t>(textfile::leadingNumber(*endText));
        file.endTime = *endText;
    }

    std::vector<Record> records;
    for (std::size_t i = body; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (withoutBlanks(line).empty()) {
            continue; // holds nothing, and would read as a code of its own
        }
        std::optional<Record> record = recordOf(line);
        if (!record) {
            file.noRecord.emplace_back(line);
        } else if (endText && record->time > endTime) {
            file.pastTheEnd.emplace_back(line);
        } else {
            records.push_back(std::move(*record));
        }
    }
    const std::vector<bool> inPlace = keptInPlace(records);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!inPlace[i]) {
            file.moved.push_back(records[i].shown);
        }
    }
    std::vector<Record> inOrder = records;
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const Record& a, const Record& b) { return a.time < b.time; });
    for (const Record& record : inOrder) {
        file.bytes += record.text;
        file.bytes += textfile::kLineEnd;
    }
    if (endText) {
        file.bytes += "-500,";
        file.bytes += *endText;
        file.bytes += textfile::kLineEnd;
        file.bytes += textfile::kLineEnd;
    }
    return file;
}

} // namespace collector
