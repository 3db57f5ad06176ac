#include "platform/qt/OverActiveWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace platform::qt {

void keepOverActiveWindow(QWidget& dialog) {
    const QWidget* active = QApplication::activeWindow();
    if (active == nullptr || active == &dialog || active->windowHandle() == nullptr) {
        return;
    }
    dialog.winId(); // gives the dialog its own window, which takes the transient parent
    if (QWindow* window = dialog.windowHandle()) {
        window->setTransientParent(active->windowHandle());
    }
}

} // namespace platform::qt
