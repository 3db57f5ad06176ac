#pragma once
// A button's access key (Alt+letter, or a box's plain letter) clicks it as the key is handled.
// Qt's own way presses the button and clicks it a tenth of a second later on a timer of its
// own; a key typed in that time was handled first, and the late click then ran inside the box
// or picker that an earlier key's handler had put up, or on a window that had closed meanwhile.
// Clicked at once, keys typed ahead take their turns in the order they were typed: a box or
// picker that a click puts up is a modal window, which takes (or drops) the keys after it.

class QCoreApplication;

namespace platform::qt {

// Installed once, before any window shows, for every window of the program. An access key
// that several controls share still only moves the focus among them, and that of a disabled
// or hidden button still does nothing.
void clickAccessKeysAtOnce(QCoreApplication& app);

} // namespace platform::qt
