/*
 * Carries out the list editor's commands on its in-memory entries, and reads or writes them as
 * list files through the Dialogs given at construction. ListChanged records unsaved edits.
 * DialogCancelled and SaveFailed tell newList, open, saveAs and exit whether the latest save, open
 * or add went through. Saving an untitled list always asks for a name first, and the list-of-lists
 * flag decides the type of list written.
 */
#include "workstation/tools/ListEditSession.h"

#include "platform/SavedFile.h"
#include "platform/UnattendedDialogs.h"
#include "textfile/Paths.h"
#include "textfile/RunError.h"
#include "textfile/UnwrittenFile.h"
#include "workstation/core/ListFile.h"

#include <algorithm>
#include <cctype>

namespace ws {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// This is the name of a list with no file yet. isUntitled matches it in any case, so the lowercase
// name that open sets counts too.
const std::string kUntitled = "Untitled";

bool isUntitled(const std::string& name) {
    // Each byte passes through unsigned char, so a byte above 127 never reaches tolower as a
    // negative value.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "untitled";
}

// A list file keeps one entry a line: a name holding a line end would read back as other
// entries, and one holding a NUL byte would open the file its first bytes name.
bool entryFitsAList(const std::string& name) {
    // The explicit length 3 keeps the NUL, which a plain literal would stop at; the set is "\r",
    // "\n" and NUL.
    return name.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

platform::FileDialogRequest listDialog(const char* title, const char* filter, int flags) {
    platform::FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.flags = flags;
    return request;
}

} // namespace

// Only the file part of ListName is shown, e.g. "List Editor (day.lst)".
std::string ListEditSession::caption() const {
    return "List Editor (" + textfile::FileNameOnly(ListName) + ")";
}

bool ListEditSession::IsInList(const std::string& name) const {
    return std::find(entries.begin(), entries.end(), name) != entries.end();
}

void ListEditSession::ClearList() {
    entries.clear();
    // The selection is reset along with the entries, so no index is left pointing past the end.
    selected = -1;
}

void ListEditSession::saveList(bool askForName) {
    // SaveFailed is reset first, so it reports only this save. An empty list writes nothing and is
    // simply marked unchanged.
    SaveFailed = false;
    if (entries.empty()) {
        ListChanged = false;
        return;
    }
    // An untitled list is never written under the name "Untitled", changed or not.
    if (askForName || isUntitled(ListName)) {
        DialogCancelled = false;
        const std::string chosen = dialogs_.saveFile(
            listDialog("Name the list file...", "TALVOR List Files (*.lst)|*.lst|All Files(*.*)|*.*",
                       platform::kOverwritePrompt | platform::kHideReadOnly));
        if (chosen.empty()) {
            DialogCancelled = true;
            return;
        }
        ListName = textfile::companionName(chosen, ".lst");
    }
    try {
        // On a failed write the list stays marked as changed, and both flags are set. That way
        // saveAs keeps the new name and exit asks before closing.
        platform::saveKeptFile(dialogs_, ListName, fileBytes());
        ListChanged = false;
    } catch (const textfile::RunError& error) {
        dialogs_.beep();
        dialogs_.messageBox(textfile::withUnwrittenFile("Error Saving " + ListName, &error), "ERROR!",
                            Buttons::OK, Icon::None);
        DialogCancelled = true;
        SaveFailed = true;
    }
}

std::string ListEditSession::fileBytes() const {
    // The file type written follows the list-of-lists check mark.
    return listFileBytes(listOfLists ? kListFilesList : kEventFilesList, entries);
}

void ListEditSession::keepAtTermination(platform::Dialogs& unattended) {
    // Nothing is written or shown when the list is unchanged or empty.
    if (!ListChanged || entries.empty()) {
        return;
    }
    std::string notSaved;
    if (isUntitled(ListName)) {
        notSaved = "No file is named, so the list is not saved.";
    } else {
        try {
            platform::saveKeptFile(unattended, ListName, fileBytes());
        } catch (const textfile::RunError& error) {
            notSaved = textfile::withUnwrittenFile("Error Saving " + ListName, &error) + "\r\nNot saved.";
        }
    }
    if (!notSaved.empty()) {
        // The message carries the whole list text, so its entries reach the log even though no
        // file holds them.
        unattended.messageBox(platform::wholeTextAtTheEnd(notSaved, "list", fileBytes()), kCloseUnsavedTitle,
                              Buttons::OK, Icon::Exclamation);
    }
    // Saved or given whole, the list is not asked about again as the windows go.
    ListChanged = false;
}

void ListEditSession::OpenList() {
    DialogCancelled = false;
    // An empty or untitled name asks for a file first; a named list is read directly.
    if (ListName.empty() || isUntitled(ListName)) {
        const std::string chosen = dialogs_.openFile(
            listDialog("Pick the list file to open...", "TALVOR List Files (*.lst)|*.lst|All Files (*.*)|*.*",
                       platform::kHideReadOnly));
        if (chosen.empty()) {
            DialogCancelled = true;
            return;
        }
        ListName = chosen;
    }
    try {
        ListFileReader list(ListName); // any type is taken; the check mark stays as it is
        // Entries are appended, not replaced; open clears the list before calling this.
        for (int n = list.readCount(); n > 0; --n) {
            entries.push_back(list.readEntry());
        }
        ListChanged = false;
    } catch (const textfile::RunError&) {
        dialogs_.beep();
        dialogs_.messageBox("Error loading " + textfile::FileNameOnly(ListName) + "\r" +
                                "Untitled will be used...",
                            "ERROR!", Buttons::OK, Icon::None);
        ListName = kUntitled;
        DialogCancelled = true;
    }
}

void ListEditSession::newList() {
    // A changed list is saved first. When that save is cancelled or fails, the current list and
    // its name stay.
    if (ListChanged) {
        SaveList();
        if (DialogCancelled) {
            return;
        }
    }
    ClearList();
    ListName = kUntitled;
    ListChanged = false;
}

void ListEditSession::open() {
    if (ListChanged) {
        SaveList();
        // Opening would throw the unsaved list away.
        if (DialogCancelled) {
            return;
        }
    }
    // The lowercase name still counts as untitled, so OpenList always shows its open dialog here.
    ListName = "untitled";
    ClearList();
    OpenList();
}

void ListEditSession::saveAs() {
    // Save As always asks for a name. A cancelled dialog brings the old name back, while a failed
    // write keeps the new one. DialogCancelled is cleared either way.
    const std::string remembered = ListName;
    saveList(true);
    if (DialogCancelled && !SaveFailed) {
        ListName = remembered;
    }
    DialogCancelled = false;
}

bool ListEditSession::exit() {
    if (!ListChanged) {
        return true;
    }
    // SaveList clears ListChanged only when the list was written or was empty.
    SaveList();
    if (!ListChanged) {
        return true;
    }
    // The save did not happen (its name cancelled, or the write failed): the window is modal,
    // so keeping it with no way out would hold the whole workstation until the list is saved.
    // The person says whether the list may go; the answer that keeps it is the default.
    return dialogs_.messageBox(kCloseUnsavedQuestion, kCloseUnsavedTitle, Buttons::YesNo, Icon::None,
                               Answer::No) == Answer::Yes;
}

void ListEditSession::addFile() {
    DialogCancelled = false;
    const std::string chosen = dialogs_.openFile(listDialog(
        "Pick the file to add to the list...",
        "TALVOR Readable Files (*.eve;*.qvd;*.txt;*.slt)|*.eve;*.qvd;*.txt;*.slt|All Files(*.*)|*.*",
        platform::kOverwritePrompt | platform::kHideReadOnly));
    if (chosen.empty()) {
        DialogCancelled = true;
        return;
    }
    if (!acceptsEntry(chosen)) {
        DialogCancelled = true;
        return;
    }
    entries.push_back(chosen);
    // The new entry becomes the selection. Unlike dropFiles, this path adds a name even when it is
    // already in the list.
    selected = static_cast<int>(entries.size()) - 1;
    ListChanged = true;
}

bool ListEditSession::acceptsEntry(const std::string& name) {
    if (entryFitsAList(name)) {
        return true;
    }
    dialogs_.beep();
    dialogs_.messageBox("A list cannot keep a file name that holds a line break or a NUL byte:\r" + name,
                        "ERROR!", Buttons::OK, Icon::None);
    return false;
}

void ListEditSession::dropFiles(const std::vector<std::string>& paths) {
    // Names already in the list are skipped, each refused name gets its own message, and
    // ListChanged is set only when some name is added.
    for (const std::string& path : paths) {
        if (!IsInList(path) && acceptsEntry(path)) {
            entries.push_back(path);
            ListChanged = true;
        }
    }
}

void ListEditSession::deleteEntry() {
    // With no valid selection nothing is removed, yet the list is still marked as changed.
    if (selected >= 0 && selected < static_cast<int>(entries.size())) {
        entries.erase(entries.begin() + selected);
        selected = -1;
    }
    ListChanged = true;
}

void ListEditSession::moveUp() {
    // The entry swaps with the one above and the selection follows it. Entry 0, or no selection,
    // leaves everything as it was.
    if (selected >= 1 && selected < static_cast<int>(entries.size())) {
        textfile::SwapValues(entries[selected], entries[selected - 1]);
        --selected;
        ListChanged = true;
    }
}

void ListEditSession::moveDown() {
    // The entry swaps with the one below and the selection follows it. The last entry, or no
    // selection, leaves everything as it was.
    if (selected >= 0 && selected + 1 < static_cast<int>(entries.size())) {
        textfile::SwapValues(entries[selected], entries[selected + 1]);
        ++selected;
        ListChanged = true;
    }
}

void ListEditSession::toggleListOfLists() {
    listOfLists = !listOfLists;
    // Flipping the type counts as a change because the type written to the file depends on it.
    ListChanged = true;
}

void ListEditSession::help() {
    const std::string end = "\r\n";
    const std::string text = "List Editor Help" + end + end +
                             " The list editor lets you make lists of event files to " + end +
                             " process with the different Talvor analyses. " + end + end +
                             " You can drag files from the Windows Explorer folder " + end +
                             " onto the list area to put files in the list quickly. " + end + end +
                             " The toolbar buttons have pop-up tool tips that explain " + end +
                             " what they do if you hover over each button with the mouse.  " + end +
                             " The buttons mimic the drop down menu options." + end + end +
                             " If the list file is a list of list files be sure the " + end +
                             " 'List of List Files' menu item is checked on the Edit Menu " + end +
                             " when you save the list." + end + end;
    dialogs_.messageBox(text, "List Editor", Buttons::OK, Icon::Information);
}

} // namespace ws
