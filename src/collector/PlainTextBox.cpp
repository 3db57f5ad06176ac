/*
 * The plain box holds its text as bytes with CR LF line ends and its caret as a byte offset into
 * them; each edit moves the caret so that it stays on the text it stood on.
 */
#include "collector/PlainTextBox.h"

namespace collector {

void PlainTextBox::insertAtCaret(std::string_view bytes) {
    text_.insert(caret_, bytes);
    caret_ += bytes.size();
}

void PlainTextBox::insertLine(std::string_view line) {
    // Example: in "a\r\nb" the last line end starts at 1, so the line goes in at 3, before the
    // unfinished "b"; with no line end it goes in at 0.
    const std::size_t lastEnd = text_.rfind("\r\n");
    const std::size_t at = lastEnd == std::string::npos ? 0 : lastEnd + 2;
    text_.insert(at, line);
    // A caret at or after the insertion point moves by the line's size and stays on its text.
    if (caret_ >= at) {
        caret_ += line.size();
    }
}

void PlainTextBox::backspace() {
    if (caret_ == 0) {
        return;
    }
    // A line end is one character to the person.
    const bool lineEnd = caret_ >= 2 && text_.compare(caret_ - 2, 2, "\r\n") == 0;
    const std::size_t width = lineEnd ? 2 : 1;
    text_.erase(caret_ - width, width);
    caret_ -= width;
}

void PlainTextBox::setText(std::string_view bytes) {
    text_.assign(bytes);
    caret_ = 0;
}

} // namespace collector
