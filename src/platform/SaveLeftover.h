#pragma once
// What a safe save leaves when the program ends between writing its temporary file and
// putting it in place (a kill, a crash, a power cut): the old file whole, and beside it the
// temporary file with the newer bytes. The next open looks for it.

#include <optional>
#include <string>

namespace platform {

struct SaveLeftover {
    std::string path;        // the temporary file of the save
    std::string writtenAt;   // its time, local "yyyy-mm-dd hh:mm:ss"
    std::string fileSavedAt; // the file's own time
};

// The leftover of a save of `path` that is newer than the file itself; an older one (or
// none) gives nothing.
std::optional<SaveLeftover> newerSaveLeftover(const std::string& path);

} // namespace platform
