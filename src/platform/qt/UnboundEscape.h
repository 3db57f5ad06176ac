#pragma once
// Dialogs that are dialogs only to be shown modally: Escape there does what their window binds
// to it, and where it binds nothing, nothing. A QDialog of its own would take an Escape that no
// control wanted as its close, and close the window with the person's work in it.

class QDialog;

namespace platform {

// From now on an Escape that reaches `dialog` itself does nothing. An Escape that a control
// takes first (a cell editor dropping its edit, an open drop-down list) stays the control's,
// and the window's own close goes on as before.
void leaveEscapeUnbound(QDialog& dialog);

} // namespace platform
