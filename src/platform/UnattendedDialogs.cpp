#include "platform/UnattendedDialogs.h"

#include <cstddef>

namespace platform {

std::string wholeTextAtTheEnd(std::string_view why, std::string_view what, std::string_view text) {
    if (text.ends_with("\r\n")) {
        text.remove_suffix(2);
    }
    std::string whole(why);
    whole += " The ";
    whole += what;
    whole += " when the program was told to end:\r\n";
    whole += text;
    return whole;
}

// Nobody presses Enter here: every question gets its safe answer, whatever its default.
Answer UnattendedDialogs::messageBox(const std::string& text, const std::string& title, Buttons buttons, Icon,
                                     std::optional<Answer>) {
    log_ << title << ": ";
    // A box breaks its lines with "\r\n" or a lone "\r"; the log with "\n".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            log_ << text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            log_ << '\n';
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
