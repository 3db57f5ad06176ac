#pragma once
// How a box tells a file that could not be written: after the box's own text, the file's path
// and the system's reason, so the person knows which file and what to change. Every report
// writer and every guarded handler tells it this one way.

#include <exception>
#include <string>

namespace textfile {

// `text`, then, when `failure` is a FileWriteError, "Cannot write " & its path and its reason,
// each on a line of its own; `text` alone for any other failure or none.
std::string withUnwrittenFile(const std::string& text, const std::exception* failure);

} // namespace textfile
