#pragma once
// The names a file list shows for a folder. Only the folder's entries and their kinds are
// read, never a file's content: a special file that blocks on read (a FIFO with no writer,
// /proc/kmsg) must not stop the window that lists it.

#include <string>
#include <vector>

namespace ws {

// The regular files of `folder` (a link counts as what it leads to), hidden names left out,
// sorted by name without regard to letter case. Empty when the folder cannot be read.
std::vector<std::string> regularFilesIn(const std::string& folder);

} // namespace ws
