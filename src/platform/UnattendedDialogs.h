#pragma once
// Dialogs for work done with nobody at the screen (the program told by the system to end):
// nothing is shown or waited for. Every box goes to a log as its title and text and is
// answered with its safe choice (No, Cancel or OK); file dialogs give no name.

#include "platform/Dialogs.h"

#include <ostream>
#include <string>
#include <string_view>

namespace platform {

// What the program's end hands to the log of work it could not save: `why` (no file is named,
// or the failed save's reason), then the whole `text` of the `what` on the lines after, its
// last line end dropped, so that the person can still take it from there.
std::string wholeTextAtTheEnd(std::string_view why, std::string_view what, std::string_view text);

class UnattendedDialogs : public Dialogs {
public:
    explicit UnattendedDialogs(std::ostream& log) : log_(log) {}

    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
                      std::optional<Answer> defaultButton = std::nullopt) override;
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::string openFile(const FileDialogRequest&) override { return {}; }
    std::string saveFile(const FileDialogRequest&) override { return {}; }
    bool printerSetup() override { return false; }
    int showModal(QDialog&) override { return 0; }
    void yieldToUi() override {}
    void waitForEvents(int) override {}
    void beep() override {}

private:
    std::ostream& log_;
};

} // namespace platform
