#pragma once
// Keys typed faster than the program takes them. Each press and release is queued as the
// window system queues input, all before any is handled, and goes to the window in turn from
// whatever event loop runs then: the program's own, or that of a box or picker that an
// earlier key's handler has put up. A key for a window that a modal window blocks is dropped
// there, as the window system drops it.

#include <QKeyCombination>

#include <initializer_list>
#include <memory>

class QWindow;

namespace testsupport {

class TypedAhead {
public:
    // The window must be the active one for its access keys to be found.
    TypedAhead(QWindow& window, std::initializer_list<QKeyCombination> keys);
    // Every key has been delivered and its handling has returned, and no click is still to come.
    [[nodiscard]] bool handled() const;

private:
    std::shared_ptr<int> undelivered_;
};

// No button is held down, so no click waits on a timer to come.
[[nodiscard]] bool noClickPending();

} // namespace testsupport
