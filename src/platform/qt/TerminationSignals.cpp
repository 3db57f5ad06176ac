/*
 * Keeps the write end and the replaced handlers in file-scope variables, since a signal handler
 * receives no object. The constructor installs the handlers once the socket pair exists, and the
 * destructor restores them before the sockets close.
 */
#include "platform/qt/TerminationSignals.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::qt {
namespace {

constexpr std::array<int, 2> kSignals = {SIGTERM, SIGHUP};

// Stays -1 while no instance exists; a write to -1 fails and, with errno restored, changes
// nothing.
volatile std::sig_atomic_t writeEnd = -1;
struct sigaction previous[2];

// Only what is safe in a signal handler: one write, errno kept.
extern "C" void onTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    // Non-blocking ends keep the handler's write from blocking on a full buffer and let the drain
    // loop in arrived stop once empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_) != 0) {
        throw std::runtime_error("no socket pair for the termination signals");
    }
    writeEnd = sockets_[0];
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { arrived(); });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &action, &previous[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &previous[i], nullptr);
    }
    // Cleared after the old handlers are back and before the sockets close, so no handler writes
    // to a closed descriptor.
    writeEnd = -1;
    notifier_.reset();
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void TerminationSignals::arrived() {
    // Draining every byte makes several signals one arrival and keeps the notifier from firing
    // again for old bytes.
    char bytes[64];
    while (::read(sockets_[1], bytes, sizeof bytes) > 0) {
    }
    if (running_) {
        return; // a second signal while the first one's work runs
    }
    running_ = true;
    onSignal_();
    running_ = false;
}

void quitEventLoops() {
    QCoreApplication::exit(0);
    // Posted: a main loop that has not started yet ends as soon as it does.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace platform::qt
