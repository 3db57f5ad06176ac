#pragma once
// The workstation's code-set editor ("&Code File Editor...", F3): the video coder's editor
// bound to the workstation's code set, shown modally. The code set stays the workstation's
// current one after it closes.

#include "platform/Platform.h"
#include "videocoder/core/CodeEditor.h"
#include "workstation/core/Global.h"
#include "workstation/core/MainWindowLinks.h"
#include "workstation/core/windows/CodeSetCodeTable.h"
#include "workstation/core/windows/CodeSetGroupNames.h"

#include <memory>
#include <ostream>

namespace vc {
class CodeFrm;
}

namespace ws {

class CodeEditorWindow {
public:
    CodeEditorWindow(Global& g, platform::Platform& p);
    ~CodeEditorWindow();

    // Sets the editor's link and joins links.keepWorkAtTermination; its settings saves go
    // through the main window's placement and the links' settings calls, as every other save does.
    void wireInto(MainWindowLinks& links, MainWindowPlacement* mainWindow);
    // Loads the editor and shows it modally; returns when it has closed.
    void show();
    // The program told by the system to end, the editor loaded: a cell still being edited is
    // taken in (a text its cell refuses is left out and its editor closed), then a changed set
    // with a name is saved; an untitled one, and one whose save failed, are given whole. What
    // the boxes would say goes to `log`. An unchanged set is not written.
    void keepWorkAtTermination(std::ostream& log);
    vc::CodeEditor& editor() { return editor_; }

private:
    Global& g_;
    platform::Platform& p_;
    CodeSetCodeTable table_;
    CodeSetGroupNames groups_;
    vc::CodeEditor editor_;
    std::unique_ptr<vc::CodeFrm> window_;
};

} // namespace ws
