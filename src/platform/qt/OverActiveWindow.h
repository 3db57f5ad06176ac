#pragma once
// Boxes and dialogs that the platform layer makes for the length of one question.

class QWidget;

namespace platform::qt {

// Keeps a box or dialog made without a parent over the window that is active now. A window
// that owned the box as its child could close and delete itself while the box is up (the
// splash does, on its timer) and would take the box with it; as the box's transient parent
// it only places the box, and lets go of it when it goes.
void keepOverActiveWindow(QWidget& dialog);

} // namespace platform::qt
