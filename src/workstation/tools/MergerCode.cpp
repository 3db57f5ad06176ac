/*
 * Merges groups of TALVOR event files into one time-sorted file per group. For each group,
 * MergeGroups resets a single MergerCode, lets ReadMergeSource append every input's records to
 * MergeCodes and MergeTimes from slot 1 on, stores the count in MergeTimes[0], sorts, and saves
 * the text from mergedFileBytes atomically. Slot 0 must hold the count before SortMergedEvents or
 * mergedFileBytes run, since both read it from there. Any failure shows a "Sorry" box and ends the
 * whole run, and groupsWritten counts only the groups already saved.
 */
#include "workstation/tools/MergerCode.h"

#include "textfile/FieldReader.h"
#include "textfile/Files.h"
#include "textfile/Paths.h"
#include "textfile/RunError.h"
#include "textfile/TextForms.h"
#include "textfile/UnwrittenFile.h"
#include "workstation/core/EventFileCodes.h"
#include "workstation/core/ProgramTitle.h"

#include <algorithm>
#include <cctype>

namespace ws {
namespace {

using platform::Buttons;
using platform::Icon;

// Each char goes through unsigned char, so bytes above 127 never reach toupper as negative values.
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Only spaces are trimmed, and an all-space string gives an empty one. For "  ab ", first is 2 and
// the last non-space is 3, so substr(2, 2) gives "ab".
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void sorry(platform::Dialogs& dialogs, const std::string& text) {
    dialogs.messageBox(text, "Sorry", Buttons::OK, Icon::Exclamation);
}

} // namespace

// Index 0 of MergeTimes holds the event count, so events use slots 1 to kMaxMergeEvents and both
// arrays need one extra slot.
MergerCode::MergerCode() : MergeCodes(kMaxMergeEvents + 1), MergeTimes(kMaxMergeEvents + 1) {}

// Appends one file's events after those already read for the group and returns false once a
// message has been shown. MergeEndTime keeps the largest -500 time across the group's files.
bool MergerCode::ReadMergeSource(const std::string& fileName, platform::Dialogs& dialogs) {
    try {
        textfile::FieldReader reader = textfile::FieldReader::fromFile(fileName);
        // The first field must read "EVENTS" in any letter case.
        if (upperCase(reader.readText()) != "EVENTS") {
            sorry(dialogs,
                  fileName + " is not a TALVOR event file.  The merger can only merge TALVOR event files.");
            return false;
        }
        reader.readLine(); // the header
        for (;;) {
            std::string code = reader.readText();
            const double time = reader.readNumber();
            // The code is trimmed only for this test. The -500 record's time becomes a candidate
            // end time and is never stored as an event.
            if (trimmed(code) == "-500") {
                MergeEndTime = std::max(MergeEndTime, time);
                return true;
            }
            // The check comes before the increment, so MergeCount never passes kMaxMergeEvents.
            // With a limit of 3, the fourth event of the group is refused.
            if (MergeCount >= kMaxMergeEvents) {
                sorry(dialogs, fileName + " brings its group past " + std::to_string(kMaxMergeEvents) +
                                   " events, the most the merger can sort in one group.");
                return false;
            }
            ++MergeCount;
            MergeCodes[static_cast<std::size_t>(MergeCount)] = std::move(code);
            MergeTimes[static_cast<std::size_t>(MergeCount)] = time;
        }
    } catch (const textfile::RunError& e) {
        // Input that runs out before the -500 record gets its own message, and every other read
        // error shows the error's description.
        if (e.number() == textfile::kInputPastEndOfFile) {
            sorry(dialogs, fileName + " ends without its -500 record, so it cannot be merged.");
        } else {
            sorry(dialogs, e.description() + " - " + fileName);
        }
        return false;
    }
}

// Exchange sort by time, O(n²). Each time swap is paired with a code swap so records stay whole.
// For times 5,3,4: i=1 swaps in 3 (3,5,4), then i=2 swaps 5 and 4 (3,4,5).
void MergerCode::SortMergedEvents() {
    // The count comes from slot 0, which MergeGroups sets. With 0 or 1 events the loops do
    // nothing.
    const int n = static_cast<int>(MergeTimes[0]);
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (MergeTimes[static_cast<std::size_t>(i)] > MergeTimes[static_cast<std::size_t>(j)]) {
                textfile::SwapValues(MergeTimes[static_cast<std::size_t>(i)],
                                     MergeTimes[static_cast<std::size_t>(j)]);
                textfile::SwapValues(MergeCodes[static_cast<std::size_t>(i)],
                                     MergeCodes[static_cast<std::size_t>(j)]);
            }
        }
    }
}

std::string MergerCode::mergedFileBytes(const std::string& firstInput, const std::string& mergedAt) const {
    const std::string end(textfile::kLineEnd);
    std::string bytes = "Events" + end;
    bytes += "First file in group: " + textfile::FileNameOnly(firstInput) + " Merged:" + mergedAt + end;
    const int n = static_cast<int>(MergeTimes[0]);
    for (int i = 1; i <= n; ++i) {
        appendEventRecord(bytes, MergeCodes[static_cast<std::size_t>(i)],
                          textfile::printNumber(MergeTimes[static_cast<std::size_t>(i)]));
    }
    // The closing record carries the largest end time read from the group's inputs, or 0 if none
    // was read.
    bytes += "-500," + textfile::printNumber(MergeEndTime) + end;
    return bytes;
}

bool MergeGroups(const std::vector<MergeGroup>& groups, platform::Platform& p, const MergeProgress& progress,
                 int& groupsWritten) {
    groupsWritten = 0;
    progress.label("Processing list...");
    MergerCode merge;
    for (const MergeGroup& group : groups) {
        // The test runs at the start of the next group, so exactly kMaxMergeGroups groups can be
        // written before the run is refused.
        if (groupsWritten == kMaxMergeGroups) {
            sorry(p.dialogs, group.output + " is past the " + std::to_string(kMaxMergeGroups) +
                                 " output groups the merger takes in one run.");
            return false;
        }
        if (static_cast<int>(group.inputs.size()) > kMaxMergeFiles) {
            sorry(p.dialogs, group.output + " has more than the " + std::to_string(kMaxMergeFiles) +
                                 " input files the merger takes in one group.");
            return false;
        }
        progress.label("Creating " + textfile::FileNameOnly(group.output));
        // The same object serves every group, so these resets drop the previous group's events and
        // end time.
        merge.MergeCount = 0;
        merge.MergeEndTime = 0;
        const int files = static_cast<int>(group.inputs.size());
        for (int k = 1; k <= files; ++k) {
            // The progress value is the share of files begun; with 4 files it shows 25, 50, 75,
            // 100. A group with no inputs never enters the loop, so there is no division by zero.
            progress.percent(100 * k / files);
            if (!merge.ReadMergeSource(group.inputs[static_cast<std::size_t>(k - 1)], p.dialogs)) {
                return false;
            }
        }
        // The count is stored where SortMergedEvents and mergedFileBytes read it.
        merge.MergeTimes[0] = merge.MergeCount;
        merge.SortMergedEvents();
        const platform::DateTime now = p.clock.now();
        const std::string mergedAt = p.clock.shortDateText(now) + " " + p.clock.shortTimeText(now);
        const std::string firstInput = group.inputs.empty() ? std::string() : group.inputs.front();
        try {
            textfile::saveFileAtomically(group.output, merge.mergedFileBytes(firstInput, mergedAt));
        } catch (const textfile::RunError& e) {
            sorry(p.dialogs, textfile::withUnwrittenFile(e.description() + " - " + group.output, &e));
            return false;
        }
        // A group counts only once its file has been saved.
        ++groupsWritten;
    }
    return true;
}

} // namespace ws
