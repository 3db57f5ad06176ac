#include "videocoder/core/CodeEditor.h"

#include "platform/RepeatedCodes.h"
#include "textfile/NumberText.h"
#include "videocoder/core/CellEntry.h"
#include "videocoder/core/TextCase.h"

#include <algorithm>
#include <vector>

namespace vc {
namespace {

using platform::Buttons;
using platform::Icon;

constexpr int kFields = 3;
constexpr int kCodeField = 1;
constexpr int kGroupField = 3;

// A group as kept: digits only, no more than 48.
bool isGroupNumber(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    return text.size() - first <= 2 && std::stoi(text.substr(first)) < kBoundGroupNames;
}

// A field of the code file is one quoted text on one line: a double quote would end it early
// and a line end would split the line, so neither can be saved and read back.
bool admitFieldText(platform::Dialogs& dialogs, const std::string& cell, const std::string& text) {
    const std::size_t at = text.find_first_of("\"\r\n");
    if (at == std::string::npos) {
        return true;
    }
    dialogs.messageBox(
        cell + " cannot hold " + characterName(text[at]) +
            ": the code file would not open again to the same codes. The text was not entered.",
        "Invalid Text", Buttons::OK, Icon::Exclamation);
    return false;
}

// Event files, the coder's cells and the imports all drop the blanks around a code before they
// look it up, so a code that starts or ends with one would never match an event.
bool admitCodeEnds(platform::Dialogs& dialogs, const std::string& cell, const std::string& code) {
    if (code.empty() || (code.front() != ' ' && code.back() != ' ')) {
        return true;
    }
    dialogs.messageBox(cell +
                           " cannot start or end with a blank: events drop the blanks around their codes, so "
                           "none would match it. The text was not entered.",
                       "Invalid Text", Buttons::OK, Icon::Exclamation);
    return false;
}

// The coding grid's cells cannot hold a comma (it would split the data file's row), so a code
// holding one could never be coded.
bool admitCodeComma(platform::Dialogs& dialogs, const std::string& cell, const std::string& code) {
    if (code.find(',') == std::string::npos) {
        return true;
    }
    dialogs.messageBox(cell + " cannot hold " + characterName(',') +
                           ": no cell of the coding grid could hold the code. The text was not entered.",
                       "Invalid Text", Buttons::OK, Icon::Exclamation);
    return false;
}

const std::string kHelpText = "* Leave the mouse over each toolbar \r\n"
                              "  button to show its function. \r\n"
                              "\r\n"
                              "* Loading a code file makes\r\n"
                              "  it the current code file.\r\n"
                              "\r\n"
                              "* File gets saved when editor is closed. \r\n"
                              "  To quit without saving... hit revert first.\r\n"
                              "\r\n";

// The table's rows and count as they stand, to put back when a step that replaces them does
// not happen.
struct TableCopy {
    int count = 0;
    std::vector<textfile::Value> cells; // row by row, fields 1..3

    static TableCopy of(CodeTableBinding& table) {
        TableCopy copy{table.count(), {}};
        for (int row = 1; row <= table.rows(); ++row) {
            for (int field = 1; field <= kFields; ++field) {
                copy.cells.push_back(table.cell(field, row));
            }
        }
        return copy;
    }
    void restore(CodeTableBinding& table) const {
        const int rows = static_cast<int>(cells.size()) / kFields;
        table.recreate(rows);
        for (int row = 1; row <= rows; ++row) {
            for (int field = 1; field <= kFields; ++field) {
                table.cell(field, row) = cells[static_cast<std::size_t>((row - 1) * kFields + field - 1)];
            }
        }
        table.setCount(count);
    }
};

} // namespace

std::string CodeEditorDifferences::addRefusal() const {
    // Joined as the box always read: "Only 500allowed!".
    return "Only" + textfile::joinedNumber(addLimit + 1) + "allowed!";
}

std::string groupColumnList() {
    std::string list;
    for (int group = 0; group < kBoundGroupNames; ++group) {
        list += (group == 0 ? "" : "|") + std::to_string(group);
    }
    return list;
}

CodeEditor::CodeEditor(CodeTableBinding& table, GroupNameBinding& groups, platform::Platform& p)
    : table_(table), groups_(groups), p_(p) {}

void CodeEditor::Form_Load() {
    const CodeEditorDifferences& d = table_.differences();
    if (d.placeFromStore) {
        view_->place(table_.storedGeometry());
    } else {
        view_->centre();
    }
    if (table_.count() == 0) {
        if (d.emptyLoadCountsOne) {
            table_.setCount(1);
        }
        table_.recreate(1);
    }
    renewCaption();
    view_->dressGrids(kCodeHeaders, groupColumnList());
    table_.markLoaded();
    loaded_ = true;
    refreshCodes();
    view_->refreshGroups();
}

bool CodeEditor::Form_Unload() {
    if (!loaded_) {
        return true;
    }
    if (!table_.differences().unloadStoresGeometry) {
        table_.saveSettings();
    } else if (view_->normalState()) {
        table_.storeGeometry(view_->geometry());
        table_.saveSettings();
    }
    // A set unchanged since it was read or saved is not written again; one whose save did
    // not happen (a cancelled name, a failed write) keeps the editor open with its codes.
    if (table_.changed() && !saveTelling()) {
        return false;
    }
    loaded_ = false;
    table_.unload();
    return true;
}

void CodeEditor::Toolbar1_ButtonClick(int index) {
    if (takesEditFirst(index)) {
        ToolbarAction(index);
    }
}

void CodeEditor::MenuAction(int index) {
    if (takesEditFirst(index)) {
        ToolbarAction(index);
    }
}

// Revert drops the cell's edit once it has read the file, so a text the cell refuses does not
// stop it; every other action takes the edit first and stops at a refusal.
bool CodeEditor::takesEditFirst(int index) {
    return index == kRevertAction || view_->commitEdit();
}

void CodeEditor::ToolbarAction(int index) {
    const int row = view_->currentRow();
    switch (index) {
    case kOpenAction:
        open();
        break;
    case kSaveAction:
        saveTelling();
        break;
    case kSaveAsAction:
        saveAs();
        break;
    case kDeleteAction:
        deleteRow(row);
        break;
    case kMoveUpAction:
        if (row == 1) {
            p_.dialogs.beep();
        } else if (row > 1) {
            moveRow(row, row - 1);
            view_->setCurrentRow(row - 1);
            refreshCodes();
        }
        break;
    case kMoveDownAction:
        // A workstation set of no codes shows one empty row that has none below it.
        if (row >= table_.count()) {
            p_.dialogs.beep();
        } else if (row >= 1) {
            moveRow(row + 1, row);
            view_->setCurrentRow(row + 1);
            refreshCodes();
        }
        break;
    case kAddAction:
        addRow();
        break;
    case kInsertAction:
        insertRow(row);
        break;
    case kRevertAction:
        revert();
        break;
    case kEraseAllAction:
        eraseAll();
        break;
    case kHelpAction:
        help();
        break;
    default:
        break;
    }
}

void CodeEditor::renewCaption() {
    view_->setCaption(kCodeEditorCaption + " (" + table_.captionName() + ")");
}

void CodeEditor::refreshCodes() {
    view_->refreshCodes();
}

// Open and Revert read a file; one that is not read leaves the set as it was. Open first saves
// a changed set, as its tip says; a save that did not happen stops it, the edits kept.
void CodeEditor::open() {
    if (table_.changed() && !saveTelling()) {
        return;
    }
    const std::string kept = table_.fileName();
    table_.fileName() = std::string(1, '\x1b');
    if (!table_.open() && table_.fileName().empty()) {
        table_.fileName() = kept;
    }
    renewCaption();
    if (table_.differences().openReloads) {
        Form_Load();
    }
    refreshCodes();
    view_->refreshGroups();
}

void CodeEditor::revert() {
    const std::string kept = table_.fileName();
    if (table_.open()) {
        view_->dropEdit(); // what was typed goes with the edits the file replaced
    } else if (table_.fileName().empty()) {
        table_.fileName() = kept;
    }
    Form_Load();
}

// One box for the action, naming the file the codes now belong to, however many saves it took.
void CodeEditor::saveAs() {
    bool wrote = table_.differences().saveAsSavesFirst && table_.save();
    const std::string kept = table_.fileName();
    table_.fileName().clear();
    wrote = table_.save() || wrote;
    if (table_.fileName().empty()) {
        table_.fileName() = kept;
    }
    if (wrote) {
        tellRepeatedCodes();
    }
    Form_Load();
}

bool CodeEditor::saveTelling() {
    if (!table_.save()) {
        return false;
    }
    tellRepeatedCodes();
    return true;
}

// The set is saved as it stands, as a person may be midway through a change; the box says
// what the analyses will make of it.
void CodeEditor::tellRepeatedCodes() {
    std::vector<std::string> codes;
    for (int row = 1; row <= std::min(table_.count(), table_.rows()); ++row) {
        codes.push_back(table_.cell(1, row).asText());
    }
    platform::tellRepeatedCodes(p_.dialogs, table_.fileName(), codes);
}

void CodeEditor::NewMnu_Click() {
    if (!view_->commitEdit()) {
        return;
    }
    if (table_.differences().newEmptiesCodes) {
        newEmptySet();
    } else {
        saveAs();
    }
}

// The workstation's New: the current set is saved, then a file of no codes with the current
// group names is named. Cancelled, everything stays as it was; named, the group names go.
void CodeEditor::newEmptySet() {
    if (!saveTelling() && table_.changed()) {
        return; // the old set's changes would go with its codes
    }
    const std::string kept = table_.fileName();
    const TableCopy table = TableCopy::of(table_);
    table_.fileName().clear();
    table_.setCount(0);
    table_.save();
    if (table_.fileName().empty()) {
        table_.fileName() = kept;
        table.restore(table_);
    } else {
        table_.emptyGroupNames();
    }
    Form_Load();
}

void CodeEditor::deleteRow(int row) {
    if (table_.count() <= 0) {
        table_.setCount(1);
    }
    if (row <= 0) {
        return;
    }
    int count = table_.count();
    if (row != count) {
        for (int code = row; code <= count - 1; ++code) {
            for (int field = 1; field <= kFields; ++field) {
                table_.cell(field, code) = table_.cell(field, code + 1);
            }
        }
    }
    count = count - 1 == 0 ? 1 : count - 1;
    table_.setCount(count);
    table_.resizeKeeping(count);
    refreshCodes();
}

// Swaps two rows: `from` goes to `to` through a text (its fields become texts), `to` takes
// its place as it was.
void CodeEditor::moveRow(int from, int to) {
    for (int field = 1; field <= kFields; ++field) {
        const std::string moved = table_.cell(field, from).asText();
        table_.cell(field, from) = table_.cell(field, to);
        table_.cell(field, to) = textfile::Value::ofText(moved);
    }
}

void CodeEditor::addRow() {
    const CodeEditorDifferences& d = table_.differences();
    if (table_.count() == d.addLimit) {
        p_.dialogs.messageBox(d.addRefusal(), "Too Many!", Buttons::OK, Icon::None);
        return;
    }
    table_.setCount(table_.count() + 1);
    table_.resizeKeeping(table_.count());
    refreshCodes();
}

void CodeEditor::insertRow(int row) {
    if (row <= 0) {
        return; // with no current row there is nowhere to insert
    }
    const int count = table_.count() + 1;
    table_.setCount(count);
    table_.resizeKeeping(count);
    for (int code = count; code >= row + 1; --code) {
        for (int field = 1; field <= kFields; ++field) {
            table_.cell(field, code) = table_.cell(field, code - 1);
        }
    }
    for (int field = 1; field <= kFields; ++field) {
        table_.cell(field, row) = textfile::Value::null();
    }
    refreshCodes();
}

void CodeEditor::eraseAll() {
    if (p_.dialogs.messageBox("Really erase all codes?", "Verify", Buttons::OKCancel, Icon::None,
                              platform::Answer::Cancel) == platform::Answer::Cancel) {
        return;
    }
    table_.setCount(1);
    table_.recreate(1);
    refreshCodes();
    table_.fileName().clear();
}

void CodeEditor::help() {
    p_.dialogs.messageBox(kHelpText, "Code file editor...", Buttons::OK, Icon::Information);
}

void CodeEditor::PrintMnu_Click() {
    if (!view_->commitEdit()) {
        return;
    }
    platform::Printer& printer = p_.printer;
    if (!printer.setup()) {
        return;
    }
    printer.beginRun();
    printer.nameDocument(table_.fileName(), platform::PageOrientation::Portrait);
    printer.printLine(kCodeHeaders[0] + "\t" + kCodeHeaders[1] + "\t" + kCodeHeaders[2]);
    for (int row = 1; row <= table_.rows(); ++row) {
        printer.printLine(table_.cell(1, row).asText() + "\t" + table_.cell(2, row).asText() + "\t" +
                          table_.cell(3, row).asText());
    }
    const platform::PrintOutcome outcome = printer.endDoc();
    if (outcome.kind == platform::PrintOutcome::Kind::Failed) {
        p_.dialogs.messageBox("The codes of " + table_.fileName() + " could not be printed: " + outcome.error,
                              "Error!", Buttons::OK, Icon::Exclamation);
    }
}

void CodeEditor::ExitMnu_Click() {
    if (view_->commitEdit()) {
        view_->closeWindow();
    }
}

bool CodeEditor::Fg2_KeyDown(int keyCode, int shift) {
    const bool copy = shift == kEditorCtrlAlone &&
                      (keyCode == kEditorKeyC || keyCode == kEditorKeyX || keyCode == kEditorKeyInsert);
    const bool paste = (shift == kEditorCtrlAlone && keyCode == kEditorKeyV) ||
                       (shift == kEditorShiftAlone && keyCode == kEditorKeyInsert);
    if (!copy && !paste) {
        return false;
    }
    const int row = view_->currentRow();
    const int field = view_->currentField();
    if (row < 1 || row > table_.rows() || field < 1 || field > kFields) {
        return true;
    }
    if (copy) {
        p_.clipboard.clear();
        p_.clipboard.setText(table_.cell(field, row).asText());
    } else if (typeCell(row, field, p_.clipboard.text())) {
        refreshCodes();
    }
    return true;
}

bool CodeEditor::typeCell(int row, int field, const std::string& text) {
    textfile::Value& cell = table_.cell(field, row);
    const bool unchanged = text == cell.asText(); // what a file held is left in peace
    if (field != kGroupField && !unchanged) {
        const std::string name = "Row " + std::to_string(row) + ", column " + kCodeHeaders[field - 1];
        const bool code = field == kCodeField;
        if (!admitFieldText(refusals(), name, text) || (code && !admitCodeEnds(refusals(), name, text)) ||
            (code && table_.differences().codeRefusesComma && !admitCodeComma(refusals(), name, text))) {
            return false;
        }
    }
    if (field != kGroupField || unchanged) {
        cell = textfile::Value::ofText(text);
        return true;
    }
    const std::string group = trimBlanks(text);
    if (!isGroupNumber(group)) {
        refusals().messageBox("The group of code" + textfile::joinedNumber(row) +
                                  " must be a number from 0 to " + std::to_string(kBoundGroupNames - 1) +
                                  "; \"" + text + "\" was not kept.",
                              "Invalid Group", Buttons::OK, Icon::Exclamation);
        return false;
    }
    cell = textfile::Value::ofText(group);
    return true;
}

bool CodeEditor::takeOpenEdit(platform::Dialogs& refusals, bool drop) {
    if (view_ == nullptr) {
        return true;
    }
    struct Restore {
        platform::Dialogs*& to;
        ~Restore() { to = nullptr; }
    } restore{refusals_};
    refusals_ = &refusals;
    if (view_->commitEdit()) {
        return true;
    }
    if (drop) {
        view_->dropEdit();
    }
    return false;
}

void CodeEditor::Fg3_CellEdited() {
    view_->refreshGroups();
}

std::string CodeEditor::groupDescription(int group) const {
    return loaded_ ? groups_.groupName(group) : std::string();
}

bool CodeEditor::setGroupDescription(int group, const std::string& text) {
    if (!loaded_ || !admitFieldText(refusals(), "The description of group " + std::to_string(group), text)) {
        return false;
    }
    groups_.setGroupName(group, text);
    return true;
}

} // namespace vc
