/*
 * Connects the code editor to the main window. wireInto hands over show and a termination hook,
 * both keeping this pointer, so the window must outlive the links. show builds the frame once and
 * attaches it, then loads and shows it modally each time. At termination an open edit is taken and
 * a changed set is saved without asking anyone, or reported to the log.
 */
#include "workstation/core/windows/CodeEditorWindow.h"

#include "platform/UnattendedDialogs.h"
#include "textfile/Numeric.h"
#include "videocoder/core/windows/CodeFrm.h"
#include "workstation/core/CodeSetFile.h"

namespace ws {

CodeEditorWindow::CodeEditorWindow(Global& g, platform::Platform& p)
    : g_(g), p_(p), table_(g, p), groups_(g), editor_(table_, groups_, p) {}

CodeEditorWindow::~CodeEditorWindow() = default;

void CodeEditorWindow::wireInto(MainWindowLinks& links, MainWindowPlacement* mainWindow) {
    table_.saveSettingsThrough(mainWindow, &links.settingsCalls);
    links.showCodeEditor = [this] { show(); };
    links.keepWorkAtTermination.push_back([this](std::ostream& log) { keepWorkAtTermination(log); });
}

void CodeEditorWindow::show() {
    // The frame is built on first use and reused afterwards.
    if (!window_) {
        window_ = std::make_unique<vc::CodeFrm>(editor_, p_.dialogs);
        editor_.attach(*window_);
    }
    window_->guarded([this] { editor_.Form_Load(); });
    p_.dialogs.showModal(*window_);
}

void CodeEditorWindow::keepWorkAtTermination(std::ostream& log) {
    // There is nothing to keep unless the frame exists and the editor is loaded.
    if (!window_ || !editor_.loaded()) {
        return;
    }
    platform::UnattendedDialogs unattended(log);
    editor_.takeOpenEdit(unattended, true);
    if (table_.changed()) {
        // quiet sends every dialog of the save to the unattended log.
        platform::Platform quiet = p_.withDialogs(unattended);
        // An Open asking for its file has marked the name with an escape: it names no file.
        const bool named = !g_.Code_File.empty() && g_.Code_File != std::string(1, '\x1b');
        // SaveCodeFile is called only when a file is named; when it is not called or it fails, the
        // message carries the whole code set bytes so the work reaches the log.
        if (!named || SaveCodeFile(g_, quiet) == textfile::kFalse) {
            unattended.messageBox(
                platform::wholeTextAtTheEnd(named ? "Not saved."
                                                  : "No file is named, so the code set is not saved.",
                                            "code set", codeSetBytes(g_)),
                vc::kCodeEditorCaption, platform::Buttons::OK, platform::Icon::Exclamation);
        }
    }
    // Saved or given whole, the set is not asked about again as the windows go.
    editor_.markUnloaded();
    table_.unload();
}

} // namespace ws
