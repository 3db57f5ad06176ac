/*
 * Runs the Qt event loop in short turns until a condition holds or a time limit passes.
 */
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace testsupport {

bool pumpUntil(const std::function<bool()>& ready, double limit) {
    QElapsedTimer timer;
    timer.start();
    // Events run before each check, so even the first check sees what was already queued, and the
    // 1 ms sleep keeps the loop from spinning.
    while (timer.elapsed() <= limit * 1000) {
        QCoreApplication::processEvents();
        if (ready()) {
            return true;
        }
        QThread::msleep(1);
    }
    return false;
}

bool waitFor(const std::function<bool()>& happened) {
    return pumpUntil(happened, kWaitCeilingSeconds);
}

} // namespace testsupport
