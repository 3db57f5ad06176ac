#include "platform/UnattendedDialogs.h"

namespace platform {

// Nobody presses Enter here: every question gets its safe answer, whatever its default.
Answer UnattendedDialogs::messageBox(const std::string& text, const std::string& title, Buttons buttons, Icon,
                                     std::optional<Answer>) {
    log_ << title << ": ";
    for (const char c : text) {
        if (c != '\r') {
            log_ << c;
        }
    }
    log_ << "\n";
    log_.flush();
    switch (buttons) {
    case Buttons::OK:
        return Answer::OK;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    case Buttons::OKCancel:
    case Buttons::RetryCancel:
        return Answer::Cancel;
    case Buttons::AbortRetryIgnore:
        return Answer::Abort;
    }
    return Answer::Cancel;
}

} // namespace platform
