/*
 * Sets up the coding window's grid for the open data file. RefreshDataGrid runs dress and shows
 * any RunError in a box, adding the code and line at fault when the error arose on a code. dress
 * loads the window, shows column 0 and arms the auto-save timer. For transcripts it shows the
 * first three columns and fills the code list. For events it shows the columns of the code set's
 * groups (or, with no code set, the data's own columns), the comments column, interval times and
 * per-column pick lists. A code's group is read from column 3 of the code set, and group n maps to
 * grid column n + 1.
 */
#include "videocoder/core/RefreshDataGrid.h"

#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "videocoder/core/FileDialogs.h"
#include "videocoder/core/TextCase.h"
#include "videocoder/core/TimeConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace vc {
namespace {

using textfile::RunError;

inline constexpr int kCommentsColumn = 49;
inline constexpr int kStartTimeField = 9;
// A code's group column must be one of the grid's: groups 0 to 48 (and -1, the time column).
inline constexpr int kLastGridColumn = 49;
// Groups -1 to 48 give at most 50 distinct values, so a 51st distinct group is refused.
inline constexpr std::size_t kMaxGroups = 50;

bool on(std::int16_t flag) {
    return flag != 0;
}

GridColumn& gridColumn(GridLayout& grid, int column) {
    // Raises the same subscript error for any column outside 0..49; for example, group 60 maps to
    // column 61 and fails.
    if (column < 0 || column > kLastGridColumn) {
        throw RunError(textfile::kSubscriptOutOfRange);
    }
    return grid[column];
}

// Runs a step on one code of the set; a failure says which code of which file, and where:
// code n stands on line n + 1 of its file.
template <class Step> auto onCode(const CodeSet& codes, int code, Step&& step) {
    try {
        return step();
    } catch (const RunError& e) {
        // Keeps the error's number and description. It adds a reason naming the file, the line
        // (code + 1), the code's column-1 text and its group, quoting the group when it is text.
        const textfile::Value& group = codes.gCodes.at(3, code);
        throw RunError(e.number(), e.description(),
                       codes.gCodeFileName + ", line " + std::to_string(code + 1) + ": the code \"" +
                           codes.gCodes.at(1, code).asText() + "\" has the group " +
                           (group.isText() ? "\"" + group.text + "\"" : group.asText()) + ".");
    }
}

// A code's group number read as the classic 16-bit integer: text must be a number.
std::int16_t groupOf(const CodeSet& codes, int code) {
    return onCode(codes, code, [&] {
        const textfile::Value& cell = codes.gCodes.at(3, code);
        // Text that reads as a number, such as "5", is taken; other text, such as "A", is a type
        // mismatch.
        if (cell.isText() && !textfile::isNumeric(cell.text)) {
            throw RunError(textfile::kTypeMismatch);
        }
        return textfile::toInt16(cell.asNumber());
    });
}

void showComments(GridLayout& grid) {
    grid[kCommentsColumn].hidden = false;
    grid[kCommentsColumn].comboList.clear();
    grid[kCommentsColumn].title = "Comments";
}

void dressTranscript(Globals& g, CodingWindowModel& window) {
    GridLayout& grid = window.FG1;
    // Shows columns 0 to 2 and hides 3 to 10. The code list reads "code - description" for codes 1
    // to gCodeCount.
    for (int c = 0; c <= 2; ++c) {
        grid[c].hidden = false;
    }
    for (int c = 3; c <= 10; ++c) {
        grid[c].hidden = true;
    }
    std::vector<std::string> items;
    const CodeSet& codes = g.codeSet;
    for (int code = 1; code <= codes.gCodeCount; ++code) {
        items.push_back(codes.gCodes.at(1, code).asText() + " - " + codes.gCodes.at(2, code).asText());
    }
    window.port().setCodeList(items);
}

void dressGroupColumns(Globals& g, CoderLinks& links) {
    GridLayout& grid = links.dataFrm.FG1;
    std::vector<std::int16_t> groups;
    for (int code = 1; code <= g.codeSet.gCodeCount; ++code) {
        const std::int16_t group = groupOf(g.codeSet, code);
        // Distinct groups are collected in first-seen order. The code that fails is the one whose
        // new group would be the 51st.
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) {
            if (groups.size() == kMaxGroups) {
                onCode(g.codeSet, code, [] { throw RunError(textfile::kSubscriptOutOfRange); });
            }
            groups.push_back(group);
        }
    }
    for (int column = 1; column <= kCommentsColumn; ++column) {
        // Column c shows only when some code has group c - 1, so group 0 shows column 1. Column 49
        // shows only for group 48, unless showComments later shows it.
        const bool used = std::find(groups.begin(), groups.end(), column - 1) != groups.end();
        grid[column].hidden = !used;
    }
    // Column 49 is left out here: its title stays, and its list is cleared below.
    for (int column = 1; column < kCommentsColumn; ++column) {
        grid[column].comboList.clear();
        const std::string& description = links.codeFrmGroups.at(g, column - 1);
        // A blank group description keeps the column's existing title.
        if (!trimBlanks(description).empty()) {
            grid[column].title = description;
        }
    }
    grid[kCommentsColumn].comboList.clear();
}

void fixIntervalTimes(Globals& g, const std::string& startTime) {
    const VideoSettings& s = g.settings;
    const bool frames = s.FrameDisplay == 2 || s.FrameDisplay == 3;
    const double base = frames ? TimecodeToFrames(startTime, s) : TimeTextToSeconds(startTime, s);
    const int rows = textfile::toInt32(g.data.gRowCount.asNumber());
    for (int r = 1; r <= rows; ++r) {
        // Column 1 of row r becomes start + r × gIntSeconds, counted in frames for FrameDisplay 2
        // or 3 and in seconds otherwise. For example, a start of 10 s with 5 s intervals gives row
        // 1 15 s and row 2 20 s.
        const double value = base + r * s.gIntSeconds;
        g.data.gData.at(1, r) =
            textfile::Value::ofText(frames ? FramesToTimecode(value, s) : SecondsToClockText(value, s));
    }
}

void fillPickLists(Globals& g, GridLayout& grid) {
    // gEditInCell 3 lists descriptions (column 2); any other value lists codes (column 1).
    const bool descriptions = g.settings.gEditInCell == 3;
    for (int code = 1; code <= g.codeSet.gCodeCount; ++code) {
        const std::string item = g.codeSet.gCodes.at(descriptions ? 2 : 1, code).asText();
        if (!trimBlanks(item).empty()) {
            const int group = groupOf(g.codeSet, code);
            // Each item ends with "|", so a column's list builds up as "A|B|". A group outside
            // -1..48 fails here and names the code.
            onCode(g.codeSet, code, [&] { gridColumn(grid, group + 1).comboList += item + "|"; });
        }
    }
    for (int column = 1; column <= kCommentsColumn; ++column) {
        // Every column from 1 to 49, used or not, gets a blank last entry, so the list becomes
        // "A|B| |".
        grid[column].comboList += " |";
    }
}

void dress(Globals& g, CoderLinks& links) {
    CodingWindowModel& window = links.dataFrm;
    // The window is loaded first, because every later step writes into its grid or port.
    window.ensureLoaded(g);
    GridLayout& grid = window.FG1;
    const VideoSettings& s = g.settings;

    grid[0].hidden = false;
    // The timer is armed for every data type, before the type decides the rest.
    armAutoSaveTimer(s, window.port());

    const std::string& type = g.data.gDataType;
    if (type == "TRANSCRIPT") {
        dressTranscript(g, window);
        return;
    }
    // Any type other than TRANSCRIPT or EVENTS keeps only column 0 and the timer.
    if (type != "EVENTS") {
        return;
    }
    const bool codeSet = !g.codeSet.gCodeFileName.empty();
    if (codeSet) {
        dressGroupColumns(g, links);
    } else {
        // The data's own column count decides which columns show. For example, 5 shows columns 0
        // to 4, and more than 50 raises a subscript error.
        const int columns = textfile::toInt32(g.data.gColCount.asNumber());
        for (int column = 0; column < columns; ++column) {
            gridColumn(grid, column).hidden = false;
        }
    }
    if (on(s.gCommentField)) {
        showComments(grid);
    }
    if (on(s.gIntMode) && on(s.gIntTimeFix)) {
        fixIntervalTimes(g, window.Text1[kStartTimeField]);
    }
    // gEditInCell 1 means no pick lists, and without a code set there is nothing to list.
    if (!codeSet || s.gEditInCell == 1) {
        return;
    }
    fillPickLists(g, grid);
    // Runs a second time because fillPickLists appended items to column 49's list, and
    // showComments clears that list again.
    if (on(s.gCommentField)) {
        showComments(grid);
    }
}

} // namespace

void armAutoSaveTimer(const VideoSettings& s, CodingWindowPort& window) {
    if (on(s.gAutoSave) && s.gSaveTimerDuration > 0) {
        // An interval longer than the timer counts waits as long as it counts, rather than
        // failing every open and every refresh of the grid.
        constexpr double kLongestTimer = std::numeric_limits<std::int32_t>::max();
        // For example, 300 s gives 300000 ms. Anything above about 2147483 s is held at the 32-bit
        // maximum.
        const double milliseconds = std::min(static_cast<double>(s.gSaveTimerDuration) * 1000, kLongestTimer);
        window.setAutoSave(true, textfile::toInt32(milliseconds));
    } else {
        // Auto-save switched off, or a duration of 0 or less, stops the timer.
        window.setAutoSave(false, 0);
    }
}

void RefreshDataGrid(Globals& g, CoderLinks& links) {
    try {
        dress(g, links);
    } catch (const RunError& e) {
        // The error's reason appears on a second line only when there is one.
        links.dialogs.messageBox("Error Adjusting Grid:" + e.description() +
                                     (e.reason().empty() ? "" : "\r\n" + e.reason()),
                                 kErrorTitle, platform::Buttons::OK, platform::Icon::None);
    }
}

} // namespace vc
