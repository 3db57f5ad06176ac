#include "support/KeyAnsweredBoxes.h"

#include "support/TypedAhead.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace testsupport {

KeyAnsweredBoxes::KeyAnsweredBoxes(ScriptedDialogs& dialogs, Qt::Key key) : dialogs_(dialogs) {
    dialogs_.onBox = [this, key](const ShownBox& box) {
        // Runs once the box is up and waits in its own event loop, and has taken the keys
        // typed before it. A person reads the box before answering: whatever was to come
        // meanwhile (a click on its timer) comes while it stands.
        QTimer::singleShot(0, [key] {
            (void)waitFor(noClickPending);
            if (auto* up = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                QTest::keyClick(up, key);
            }
        });
        dialogs_.answers.push_front(
            shown_.messageBox(box.text, box.title, box.buttons, box.icon, box.defaultButton));
    };
}

KeyAnsweredBoxes::~KeyAnsweredBoxes() {
    dialogs_.onBox = nullptr;
}

} // namespace testsupport
