#pragma once
// SIGTERM and SIGHUP (a logout, a kill) as a normal event: the signal handler only writes a
// byte to a socket pair, and a QSocketNotifier on its other end runs `onSignal` on the window
// thread from the event loop, where a save may run. The first signal runs it; later ones are
// dropped while it runs. One instance at a time; the previous handlers come back with its end.

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform::qt {

class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void arrived();

    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int sockets_[2] = {-1, -1};
    bool running_ = false;
};

// Ends the program's event loops, the ones running now and the main one even when it has not
// started yet, so that main() returns as after Exit.
void quitEventLoops();

} // namespace platform::qt
