#pragma once
// The bytes of the event file the collector writes at every save.

#include <string>
#include <string_view>
#include <vector>

namespace collector {

// What one save writes, and what of the box it does not write as the box shows it.
struct CollectedFile {
    std::string bytes;
    // Lines of the box the file leaves out, as the box shows them: text that is no code with
    // its time (a code half typed, stray or edited text), the end code, and records whose
    // time is past the session's end. Blank lines are left out without a word.
    std::vector<std::string> noRecord;
    std::vector<std::string> pastTheEnd;
    // Records written, but not where the box shows them: the file holds its records in the
    // order of their times (a record typed or edited higher up in the box). Only the fewest
    // lines whose moving puts the rest in order are named, in the order the box shows them.
    std::vector<std::string> moved;
    std::string endTime; // the end record's time; empty when the file has no end record
    bool allWritten() const { return noRecord.empty() && pastTheEnd.empty() && moved.empty(); }
};

// The file of a session: the box's type line "Events" and its header line as they stand
// (both from the session, "Events" and `header`, when the box no longer starts with a type
// line); then every line of the box that is a code, a comma and its time, in the order of
// their times (a code holding a comma written quoted, so that it reads back whole); then
// the end record "-500," and the end time (the clock value, capped at the session limit)
// with an empty line after it. A clock that never ran ("Start ..." shown) gives no end
// record. Every line written reads back in the workstation as the code and time it shows.
CollectedFile collectedFile(std::string_view boxText, std::string_view header, std::string_view clockShown,
                            float sessionDuration, bool tenths);

} // namespace collector
