#include "platform/qt/AccessKeyClicks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcutEvent>

namespace platform::qt {
namespace {

// The focus that a deferred click gives a check box or option first stays part of the click.
void clickNow(QAbstractButton& button) {
    if (button.isCheckable() && (button.focusPolicy() & Qt::ClickFocus)) {
        button.setFocus();
    }
    button.click();
}

// A shortcut event for the button's own access key, found by no other control. A button that
// is already down (held by the mouse) is left to Qt, as is a shared key, which moves the focus.
QAbstractButton* ownAccessKey(QObject* watched, const QShortcutEvent& shortcut) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || shortcut.isAmbiguous() || button->isDown() ||
        shortcut.key() != button->shortcut()) {
        return nullptr;
    }
    return button;
}

// A message box takes a button's letter without Alt as well, by the same late click. The key
// reaches the box once its focus button has passed it on.
QAbstractButton* boxButtonOfLetter(QObject* watched, const QKeyEvent& key) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr || (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        return nullptr;
    }
    for (QAbstractButton* button : box->buttons()) {
        const QKeySequence letter = button->shortcut();
        if (!letter.isEmpty() && letter[0].key() == key.key()) {
            return button->isDown() ? nullptr : button;
        }
    }
    return nullptr;
}

class AccessKeyClicker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QAbstractButton* button = nullptr;
        if (event->type() == QEvent::Shortcut) {
            button = ownAccessKey(watched, *static_cast<QShortcutEvent*>(event));
        } else if (event->type() == QEvent::KeyPress) {
            button = boxButtonOfLetter(watched, *static_cast<QKeyEvent*>(event));
        }
        if (button == nullptr) {
            return QObject::eventFilter(watched, event);
        }
        event->accept();
        clickNow(*button);
        return true;
    }
};

} // namespace

void clickAccessKeysAtOnce(QCoreApplication& app) {
    app.installEventFilter(new AccessKeyClicker(&app));
}

} // namespace platform::qt
