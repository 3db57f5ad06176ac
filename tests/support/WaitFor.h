#pragma once
// The one way a test waits for something that comes in its own time (a player's frame, a
// folder's listing, a timer of the code under test): the window system runs until the event
// has happened, for at most a ceiling that no busy machine reaches. A test asserts what
// happened, never how long it took.

#include <functional>

namespace testsupport {

inline constexpr double kWaitCeilingSeconds = 60;

// Lets the window system run until happened() holds (true) or the ceiling has passed (false).
[[nodiscard]] bool waitFor(const std::function<bool()>& happened);

// waitFor() with a limit of the caller's (seconds), for the benches, which time what they do.
bool pumpUntil(const std::function<bool()>& ready, double limit);

} // namespace testsupport
