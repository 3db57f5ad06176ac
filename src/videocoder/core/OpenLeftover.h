#pragma once
// A save of a data file that was cut off before it put its bytes in place leaves them beside
// the file; the next open says so and offers them.

#include "platform/Dialogs.h"

#include <string>

namespace vc {

// The file an open of `path` reads: the newer leftover of a save of it when there is one and
// the person takes it, otherwise `path` itself.
std::string dataFileToRead(platform::Dialogs& dialogs, const std::string& path);

} // namespace vc
