#pragma once
// The collector's text box as its handlers use it. Texts are bytes with CR LF line ends;
// the window's box and the plain box of tests and benchmarks both keep that form.

#include <string>
#include <string_view>

namespace collector {

class TextBox {
public:
    virtual ~TextBox() = default;
    // Replaces the selection (if any) at the caret and leaves the caret after the text.
    virtual void insertAtCaret(std::string_view bytes) = 0;
    // Inserts a whole line (ended by its line break) as a line of its own after the last line
    // that is ended: at the end of the text, or just before an unfinished last line. The
    // caret and the selection stay on the text they were on.
    virtual void insertLine(std::string_view line) = 0;
    // What the Backspace key does in the box: the selection, or the character before the caret.
    virtual void backspace() = 0;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view bytes) = 0;
    virtual void moveCaretToEnd() = 0;
    virtual void takeFocus() = 0;
};

} // namespace collector
