// The file tools' windows bind no Escape: it closes none of them, and the data-file editor's
// typed text stays without a question.
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/TestFiles.h"
#include "workstation/core/Global.h"
#include "workstation/tools/windows/FileEdit.h"
#include "workstation/tools/windows/MergerFrm.h"
#include "workstation/tools/windows/Recode.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <initializer_list>

namespace ws {
namespace {

// Sends Escape to each of the three windows in turn; none may close, and no question box may
// appear, even with unsaved typing in the editor.
TEST(ToolWindowsEscape, ClosesNoWindowAndAsksNothing) {
    testsupport::ScratchFolder scratch;
    testsupport::ScriptedPlatform sp;
    Global g;
    const std::string file = scratch.file("kid.eve");
    testsupport::writeBytes(file, "Events\r\nA,1\r\n");
    FileEdit editor(g, sp.platform);
    MergerFrm merger(g, sp.platform);
    Recode recode(g, sp.platform, {});

    editor.show();
    // Queued as the scripted chooser's answer for the open that the Edit button starts.
    sp.dialogs.files = {file};
    editor.findChild<QPushButton*>("Edit_btn")->click();
    auto* text = editor.findChild<QPlainTextEdit*>("Text1");
    text->setFocus();
    QTest::keyClicks(text, "Z");
    for (QDialog* window : std::initializer_list<QDialog*>{&editor, &merger, &recode}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        // Escape goes to the focused widget, as a key press would, or to the window itself when
        // nothing has focus.
        QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        window->hide();
    }
    EXPECT_TRUE(sp.dialogs.boxes.empty());
    // The typed Z still leading the text shows Escape dropped nothing.
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("Z")));
}

} // namespace
} // namespace ws
