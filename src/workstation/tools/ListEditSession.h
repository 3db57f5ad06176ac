#pragma once
// What the list editor holds and does, apart from its window: the entries, the list's
// name and its change and cancel flags, and every command of its menus and toolbar.

#include "platform/Dialogs.h"

#include <string>
#include <vector>

namespace ws {

// The question a close asks when the changed list's save did not happen.
inline constexpr const char* kCloseUnsavedQuestion = "Close the list without saving it?";
inline constexpr const char* kCloseUnsavedTitle = "List Editor";

class ListEditSession {
public:
    explicit ListEditSession(platform::Dialogs& dialogs) : dialogs_(dialogs) {}

    std::vector<std::string> entries; // List1, in file order
    int selected = -1;                // List1's ListIndex, -1 for none
    std::string ListName = "Untitled";
    bool ListChanged = false;
    // The latest save, open or add was cancelled or failed.
    bool DialogCancelled = false;
    // The latest save failed (as opposed to a dialog the person cancelled).
    bool SaveFailed = false;
    bool listOfLists = false; // LOLMnu's check mark

    std::string caption() const;
    bool IsInList(const std::string& name) const;
    void ClearList();
    void SaveList() { saveList(false); }
    void OpenList();

    void newList();
    void open();
    void saveAs();
    // Saves a changed list before the window goes. When that save did not happen (its name
    // cancelled, or the write failed) asks whether to close without it: false when the person
    // keeps the list, and the window must stay.
    bool exit();
    // The program told by the system to end keeps a changed list with nobody there: a named
    // one is saved as Save saves it; an untitled one, which nobody can name now, and one whose
    // save failed are given whole through `unattended` (what it shows goes to the log). An
    // unchanged list is not written, nor is an empty one (Save writes none).
    void keepAtTermination(platform::Dialogs& unattended);
    void addFile();
    void dropFiles(const std::vector<std::string>& paths);
    void deleteEntry();
    void moveUp();
    void moveDown();
    void toggleListOfLists();
    void help();

private:
    void saveList(bool askForName);
    std::string fileBytes() const;
    // Says why a name cannot become an entry; true when it can.
    bool acceptsEntry(const std::string& name);

    platform::Dialogs& dialogs_;
};

} // namespace ws
