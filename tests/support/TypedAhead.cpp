#include "support/TypedAhead.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace testsupport {

TypedAhead::TypedAhead(QWindow& window, std::initializer_list<QKeyCombination> keys)
    : undelivered_(std::make_shared<int>(0)) {
    const QPointer<QWindow> target(&window);
    for (const QKeyCombination key : keys) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            ++*undelivered_;
            // Delivered by the window system's own road, which finds the access keys and
            // drops a key for a blocked window; QTest's key functions would also run the
            // events queued behind it.
            QMetaObject::invokeMethod(
                qApp,
                [target, type, key, undelivered = undelivered_] {
                    // A window that has gone from the screen gets no keys.
                    if (target && target->isVisible()) {
                        qt_handleKeyEvent(target, type, key.key(), key.keyboardModifiers());
                    }
                    --*undelivered;
                },
                Qt::QueuedConnection);
        }
    }
}

bool TypedAhead::handled() const {
    return *undelivered_ == 0 && noClickPending();
}

bool noClickPending() {
    const QWidgetList widgets = QApplication::allWidgets();
    return std::none_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        return button != nullptr && button->isDown();
    });
}

} // namespace testsupport
