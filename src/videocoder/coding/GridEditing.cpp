/*
 * Edit-menu handlers of the coding grid: adding rows, converting times, filling in first codes,
 * filtering rows, hiding columns, printing, reverting to the saved file and sorting. Each handler
 * works on the shared Globals (data table, settings, coding state, code set) and on the data
 * window reached through CoderLinks, whose FG1 layout records hidden rows and columns. Most
 * handlers end with refresh(), which redraws through the data window's port. applyFilter is shared
 * by the filter item and by revert, which reapplies it to the rows just read. OpenData snapshots
 * the open data before a revert so that a failed read can be undone.
 */
#include "videocoder/coding/GridEditing.h"

#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "videocoder/core/CellEntry.h"
#include "videocoder/core/ConvertTimeText.h"
#include "videocoder/core/DataFile.h"
#include "videocoder/core/FileDialogs.h"
#include "videocoder/core/FileNames.h"
#include "videocoder/core/SortData.h"
#include "videocoder/core/TextCase.h"

#include <algorithm>
#include <optional>

namespace vc {
namespace {

using platform::Buttons;
using platform::Icon;
using textfile::Value;

// Indexes into the header fields (window.Text1) that the time conversion rewrites, alongside
// column 1 of every row.
constexpr int kStartTimeField = 9;
constexpr int kEndTimeField = 10;
constexpr int kLastGroup = 48; // group g lives in gData column g + 2, at most 50
// Spaces printed after each padded column except the last.
constexpr int kColumnGap = 2;

// A count typed into the input box: a whole number of 16 bits, blanks around it allowed.
std::optional<int> rowsAnswer(const std::string& answer) {
    // Blanks are trimmed before the numeric test, so " 12 " gives 12. The value must also equal
    // its own truncation: "2.5" is rejected because 2.5 differs from 2. Anything outside
    // -32768..32767 is rejected too.
    const std::string text = trimBlanks(answer);
    if (!textfile::isNumeric(text)) {
        return std::nullopt;
    }
    const double value = textfile::leadingNumber(text);
    if (value != static_cast<double>(static_cast<long long>(value)) || value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// What the open data held before a read of the file replaced it.
struct OpenData {
    // Each member is taken from the matching DataTable, window or Globals member when the snapshot
    // is built. restore moves rows, headAsRead, bytesAsRead and codeSet back rather than copying
    // them.
    CellTable rows;
    Value rowCount, colCount;
    std::string type, name, unconfirmedName;
    SavedText baseline;
    DataTable::HeadAsRead headAsRead;
    std::shared_ptr<const std::string> bytesAsRead;
    std::array<std::string, kHeaderFields> header;
    int chkDVD = 0;
    std::int16_t dataOpen = kFalse;
    CodeSet codeSet;

    OpenData(const Globals& g, const CodingWindowModel& window)
        : rows(g.data.gData), rowCount(g.data.gRowCount), colCount(g.data.gColCount), type(g.data.gDataType),
          name(g.data.gFileName), unconfirmedName(g.data.unconfirmedName), baseline(g.data.baseline),
          headAsRead(g.data.headAsRead), bytesAsRead(g.data.bytesAsRead), header(window.Text1),
          chkDVD(window.chkDVD), dataOpen(g.open.gDataOpen), codeSet(g.codeSet) {}

    void restore(Globals& g, CodingWindowModel& window) {
        DataTable& d = g.data;
        d.gData = std::move(rows);
        d.gRowCount = rowCount;
        d.gColCount = colCount;
        d.gDataType = type;
        d.gFileName = name;
        d.unconfirmedName = unconfirmedName;
        d.baseline = baseline;
        d.headAsRead = std::move(headAsRead);
        d.bytesAsRead = std::move(bytesAsRead);
        window.Text1 = header;
        window.chkDVD = chkDVD;
        g.open.gDataOpen = dataOpen;
        g.codeSet = std::move(codeSet);
        // The lock is taken last, once gFileName holds the restored name again.
        d.lock.lock(name);
    }
};

} // namespace

// A plain substring search over data columns 1 to kDataColumns of one row. The first column that
// holds the text ends the search.
bool rowContains(const DataTable& data, int row, const std::string& text) {
    for (int column = 1; column <= kDataColumns; ++column) {
        if (data.gData.at(column, row).asText().find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Rows are capped both by gRowCount and by the table's real size. Only unhidden grid columns are
// printed, and grid column c reads gData column c + 1. The first line holds the column titles, and
// hidden rows are skipped. Every column but the last is padded to its widest entry plus
// kColumnGap. For example, with a title "Time" and a widest cell "0:01:02" (7 characters), "Time"
// is followed by 3 + 2 spaces.
std::vector<std::string> gridPrintLines(const Globals& g, const GridLayout& grid) {
    const int rows = std::min(textfile::toInt32(g.data.gRowCount.asNumber()), g.data.gData.rows());
    std::vector<int> columns;
    for (int column = 0; column < kDataColumns; ++column) {
        if (!grid[column].hidden) {
            columns.push_back(column);
        }
    }
    std::vector<std::vector<std::string>> table;
    table.emplace_back();
    for (const int column : columns) {
        table.back().push_back(grid[column].title);
    }
    for (int row = 1; row <= rows; ++row) {
        if (grid.rowHidden(row)) {
            continue;
        }
        table.emplace_back();
        for (const int column : columns) {
            table.back().push_back(g.data.gData.at(column + 1, row).asText());
        }
    }
    std::vector<std::size_t> widths(columns.size(), 0);
    for (const auto& line : table) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            widths[c] = std::max(widths[c], line[c].size());
        }
    }
    std::vector<std::string> lines;
    for (const auto& line : table) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            text += line[c];
            if (c + 1 < line.size()) {
                text.append(widths[c] - line[c].size() + kColumnGap, ' ');
            }
        }
        lines.push_back(text);
    }
    return lines;
}

GridEditing::GridEditing(Globals& g, CoderLinks& links, platform::Printer& printer, GridEditView& view,
                         GridEditWindows windows)
    : g_(g), links_(links), printer_(printer), view_(view), windows_(std::move(windows)) {}

// The smaller of the recorded count and the table's rows, so that loops over rows never index past
// the table.
int GridEditing::rowCount() const {
    return std::min(textfile::toInt32(g_.data.gRowCount.asNumber()), g_.data.gData.rows());
}

void GridEditing::refresh() {
    links_.dataFrm.port().refresh();
}

void GridEditing::AddRowsMnu_Click() {
    const std::string prompt =
        g_.settings.gIntMode != 0
            ? "Number for rows to add? (Rows with be filled with interval frame values since interval mode "
              "is "
              "on.  See data options in the edit menu to turn of interval data filling.)"
            : "Number for rows to add? (Rows with be not filled with interval frame values since interval "
              "mode "
              "is off.  See data options in the edit menu to turn of interval data filling.)";
    const std::optional<std::string> answer =
        links_.dialogs.inputBox(prompt, "Enter the number for rows", "10");
    // A cancelled box or an empty answer adds nothing and shows no message.
    if (!answer || answer->empty()) {
        return;
    }
    const std::optional<int> rows = rowsAnswer(*answer);
    if (!rows) {
        links_.dialogs.messageBox("\"" + *answer + "\" is not a number of rows: no rows were added.",
                                  kProgramTitle, Buttons::OK, Icon::Information);
        return;
    }
    // Each row is appended by the port's append command, which decides what the row is filled
    // with. A zero or negative count runs no iteration.
    for (int n = 0; n < *rows; ++n) {
        links_.dataFrm.port().ControlSub(kAppendRowCommand);
    }
}

void GridEditing::Cnvrtmnu_Click() {
    CodingWindowModel& window = links_.dataFrm;
    for (const int field : {kStartTimeField, kEndTimeField}) {
        // The two header fields take the converter's text whether or not it succeeded; only the
        // rows' column 1 checks ok.
        window.Text1[field] = ConvertTimeText(window.Text1[field], g_.settings).text;
    }
    for (int row = 1; row <= rowCount(); ++row) {
        CellTable::CellRef cell = g_.data.gData.at(1, row);
        const ConvertedTime converted = ConvertTimeText(cell.asText(), g_.settings);
        // A time the converter cannot read stays as it was, and so does one already converted.
        if (converted.ok && converted.text != cell.asText()) {
            cell = Value::ofText(converted.text);
        }
    }
    refresh();
}

void GridEditing::FillInMnu_Click() {
    platform::Dialogs& dialogs = links_.dialogs;
    if (g_.open.gCodeOpen == kFalse) {
        dialogs.messageBox("No code file is loaded.  Inital codes are not defined.", kProgramTitle,
                           Buttons::OK, Icon::None);
        return;
    }
    // The box defaults to Cancel, so dismissing it fills nothing.
    if (dialogs.messageBox("About to fill in first row with first code from each group", "Warning",
                           Buttons::OKCancel, Icon::Information,
                           platform::Answer::Cancel) == platform::Answer::Cancel) {
        return;
    }
    const CodeSet& codes = g_.codeSet;
    // With gEditInCell 3 the code's description (gCodes column 2) is filled in; otherwise the code
    // itself (column 1).
    const int field = g_.settings.gEditInCell == 3 ? 2 : 1;
    std::string outOfRange;
    std::vector<std::pair<int, std::string>> firsts; // gData column, code
    std::int16_t previous = 0;
    // Codes are walked in order, and a code starts a group when its group number (gCodes column 3)
    // differs from the code before it. The first code is compared against 0. For example, groups
    // 1, 1, 2 fill gData columns 3 and 4 of row 1 with the first and third codes.
    for (int code = 1; code <= codes.gCodeCount; ++code) {
        const std::int16_t group = textfile::toInt16(codes.gCodes.at(3, code).asNumber());
        const bool firstOfGroup = code == 1 ? group != 0 : group != previous;
        previous = group;
        if (!firstOfGroup) {
            continue;
        }
        if (group < 0 || group > kLastGroup) {
            // Only the first out-of-range code is named in the message; the others are skipped
            // silently.
            if (outOfRange.empty()) {
                outOfRange = codes.gCodes.at(1, code).asText() + " (group " + std::to_string(group) + ")";
            }
            continue;
        }
        firsts.emplace_back(group + 2, codes.gCodes.at(field, code).asText());
    }
    std::vector<CellEntry> entries;
    for (const auto& [column, text] : firsts) {
        entries.push_back({column, 1, text});
    }
    // All cells are checked before any is written, so a refused cell leaves row 1 untouched.
    if (!admitCells(g_.data, dialogs, entries)) {
        return;
    }
    for (const auto& [column, text] : firsts) {
        g_.data.gData.at(column, 1) = Value::ofText(text);
    }
    refresh();
    if (!outOfRange.empty()) {
        dialogs.messageBox("The code " + outOfRange +
                               " was not filled in: the grid has columns for groups 0 to " +
                               std::to_string(kLastGroup) + " only.",
                           kProgramTitle, Buttons::OK, Icon::Exclamation);
    }
}

void GridEditing::FilterMnu_Click() {
    GridLayout& grid = links_.dataFrm.FG1;
    // The item toggles. When checked, it shows every row again and unchecks itself.
    if (view_.filterChecked()) {
        grid.showAllRows();
        view_.setFilterItem(false, kFilterCaption);
        refresh();
        return;
    }
    if (windows_.showFilterFrm) {
        windows_.showFilterFrm();
    }
    // The filter window sets gFilterText; leaving it empty means no filter and no change to the
    // item.
    if (g_.coding.gFilterText.empty()) {
        return;
    }
    applyFilter();
    view_.setFilterItem(true, kFilterOnCaption);
    refresh();
}

void GridEditing::applyFilter() {
    GridLayout& grid = links_.dataFrm.FG1;
    const CodingState& coding = g_.coding;
    // A nonzero gFilterMode hides rows that hold the text and leaves the other rows as they were.
    // Mode 0 shows matching rows and hides the rest. For example, with the text "A" in mode 0, a
    // row holding "Ab" is shown and a row holding "B" is hidden.
    const bool hideMatches = coding.gFilterMode != 0;
    for (int row = 1; row <= rowCount(); ++row) {
        if (rowContains(g_.data, row, coding.gFilterText)) {
            grid.setRowHidden(row, hideMatches);
        } else if (!hideMatches) {
            grid.setRowHidden(row, true);
        }
    }
}

void GridEditing::HideColsMnu_Click() {
    // A caption beginning with "Hide" means the next click hides; the caption then switches, so
    // the following click restores the columns.
    if (view_.hideColsCaption().rfind("Hide", 0) == 0) {
        view_.setHideColsCaption(kUnhideCaption);
        const auto [first, last] = view_.selectedColumns();
        // The selected columns are clamped to the grid's range before they are hidden.
        for (int column = std::max(first, 0); column <= std::min(last, kGridColumns - 1); ++column) {
            links_.dataFrm.FG1[column].hidden = true;
        }
    } else {
        // Unhiding rebuilds the grid layout through the data window rather than clearing the
        // hidden flags one by one.
        links_.refreshDataGrid();
        view_.setHideColsCaption(kHideCaption);
    }
    refresh();
}

void GridEditing::PrintMnu_Click() {
    // A cancelled printer setup prints nothing.
    if (!printer_.setup()) {
        return;
    }
    printer_.beginRun();
    printer_.nameDocument(FileNameOf(g_.data.gFileName), platform::PageOrientation::Portrait);
    for (const std::string& line : gridPrintLines(g_, links_.dataFrm.FG1)) {
        printer_.printLine(line);
    }
    const platform::PrintOutcome outcome = printer_.endDoc();
    if (outcome.kind == platform::PrintOutcome::Kind::Failed) {
        links_.dialogs.messageBox("Error Printing: " + outcome.error, kErrorTitle, Buttons::OK,
                                  Icon::Critical);
    }
}

void GridEditing::RevertMnu_Click() {
    DataTable& d = g_.data;
    // Without a confirmed file name there is nothing on disk to reread.
    if (d.gFileName.empty() || d.gFileName == d.unconfirmedName) {
        links_.dialogs.messageBox("The data have not been saved yet: there is no saved file to go back to.",
                                  kProgramTitle, Buttons::OK, Icon::Information);
        return;
    }
    CodingWindowModel& window = links_.dataFrm;
    // Taken before the read, because OpenDataFile replaces the data, header and code set as it
    // loads.
    OpenData before(g_, window);
    if (!OpenDataFile(g_, links_)) {
        // The failure was said; what was open stays open, under its name, a cell being
        // edited with it.
        before.restore(g_, window);
        refresh();
        return;
    }
    // The saved rows are back: a cell still being edited is not entered over them.
    window.port().dropOpenEdit();
    // Row hiding is tied to row numbers, so the old hidden set does not fit the reread rows.
    if (view_.filterChecked()) {
        // The rows read are others than those the filter hid: it hides by what they hold.
        window.FG1.showAllRows();
        applyFilter();
    }
    refresh();
}

void GridEditing::SortMnu_Click() {
    CodingState& coding = g_.coding;
    // Both keys are cleared first, so a sort window closed without a choice leaves both empty and
    // sorts nothing.
    coding.gSortKey1.reset();
    coding.gSortKey2.reset();
    if (windows_.showSortFrm) {
        windows_.showSortFrm();
    }
    if (!coding.gSortKey1 && !coding.gSortKey2) {
        return;
    }
    // A missing key counts as 0. Both keys at -1 also sort nothing.
    const double key1 = coding.gSortKey1.value_or(0);
    const double key2 = coding.gSortKey2.value_or(0);
    if (key1 == -1 && key2 == -1) {
        return;
    }
    SortData(g_, links_, key1, key2);
}

void GridEditing::SortByTimeMnu_Click() {
    // Sorts on key 1 alone, with 0 as the second key.
    SortData(g_, links_, 1, 0);
}

} // namespace vc
