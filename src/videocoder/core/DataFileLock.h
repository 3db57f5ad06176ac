#pragma once
// One holder per data file: the lock a data file's open or save takes first, and what the
// person is told when it cannot be had. The texts name the file, the lock file and, where
// another program holds it, that program's process, host and time.

#include "platform/Dialogs.h"
#include "videocoder/core/Globals.h"

#include <string>

namespace vc {

enum class LockPurpose { Open, Save };

// The advice of every box that refuses a save over the file the person has open.
inline const std::string kSaveUnderAnotherName = "Use Save As to keep your work under another name.";

// Takes the lock of `path` into d.lock; true when the open or save may go on.
// - Held by a program on this host: refused, with a box naming it.
// - Held by a program on another host: a question names it; Yes takes the lock over.
// - No lock can be made there (a read-only folder, a full disk): an open goes on after a box
//   says so, and the file becomes d.unguardedName, which is never saved over. A save goes on:
//   whoever opens the file meanwhile cannot make its lock either and so does not save over it.
// A save to d.unguardedName is refused with a box that says why.
bool lockDataFile(DataTable& d, platform::Dialogs& dialogs, const std::string& path, LockPurpose purpose);

} // namespace vc
