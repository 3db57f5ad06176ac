#pragma once
// The scripted dialogs answer a picker at once, where a person takes time over the real one.
// Called from their onFileDialog (or onBox), this puts a modal window up in its place until
// the keys queued before it have been handled and no click is still to come: the keys that
// reach the program meanwhile go where they would go with the real picker up. The scripted
// answer is given when it has gone.

namespace testsupport {

void standAsModal();

} // namespace testsupport
