/*
 * Adapts TextBox to a QPlainTextEdit. Incoming bytes become display text with LF line ends, and
 * text read back has each LF turned into CR LF before it becomes bytes again. Edits at the caret
 * use the widget's own cursor.
 */
#include "collector/windows/QtTextBox.h"

#include "platform/qt/TextBridge.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace collector {
namespace {

QString widgetText(std::string_view bytes) {
    QString text = platform::toDisplay(std::string(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

void QtTextBox::insertAtCaret(std::string_view bytes) {
    edit_.insertPlainText(widgetText(bytes));
    edit_.ensureCursorVisible(); // the line just entered stays in sight
}

void QtTextBox::insertLine(std::string_view line) {
    // A cursor of its own: the box's caret moves along with the text it stands on.
    QTextCursor at(edit_.document());
    // End and then StartOfBlock reaches the start of the last line. After a finished line that
    // line is empty, so the text goes at the end; otherwise it goes before the unfinished line.
    at.movePosition(QTextCursor::End);
    at.movePosition(QTextCursor::StartOfBlock);
    at.insertText(widgetText(line));
    edit_.ensureCursorVisible();
}

void QtTextBox::backspace() {
    QTextCursor cursor = edit_.textCursor();
    if (cursor.hasSelection()) {
        cursor.removeSelectedText();
    } else {
        // In the widget a line end is the single LF, so one deletion removes it.
        cursor.deletePreviousChar();
    }
    // textCursor() returns a copy, so the edited cursor is set back to place the caret.
    edit_.setTextCursor(cursor);
}

std::string QtTextBox::text() const {
    QString text = edit_.toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return platform::fromDisplay(text);
}

void QtTextBox::setText(std::string_view bytes) {
    edit_.setPlainText(widgetText(bytes));
}

void QtTextBox::moveCaretToEnd() {
    edit_.moveCursor(QTextCursor::End);
    edit_.ensureCursorVisible();
}

void QtTextBox::takeFocus() {
    edit_.setFocus();
}

} // namespace collector
