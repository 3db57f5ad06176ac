#include "platform/qt/UnboundEscape.h"

#include <QDialog>
#include <QKeyEvent>

namespace platform {
namespace {

// Sees a key only once its way up from the focus widget has reached the dialog, that is once
// no control has taken it: the dialog's own key handler, next, would reject().
class EscapeTaker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void leaveEscapeUnbound(QDialog& dialog) {
    dialog.installEventFilter(new EscapeTaker(&dialog));
}

} // namespace platform
