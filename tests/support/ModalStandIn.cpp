#include "support/ModalStandIn.h"

#include "support/TypedAhead.h"
#include "support/WaitFor.h"

#include <QDialog>

namespace testsupport {

void standAsModal() {
    QDialog standIn;
    standIn.setWindowTitle(QStringLiteral("stand-in"));
    // Queued behind the keys typed ahead, so it runs once the stand-in has taken them.
    QMetaObject::invokeMethod(
        &standIn,
        [&standIn] {
            (void)waitFor(noClickPending);
            standIn.reject();
        },
        Qt::QueuedConnection);
    standIn.exec();
}

} // namespace testsupport
