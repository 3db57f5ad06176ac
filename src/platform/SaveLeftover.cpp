/*
 * Looks for the temporary file a save of a path writes, and reports it with both local times only
 * when it is a regular file modified later than the saved file.
 */
#include "platform/SaveLeftover.h"

#include "platform/LocalTimeText.h"
#include "textfile/Files.h"

#include <sys/stat.h>

namespace platform {
namespace {

bool later(const struct timespec& a, const struct timespec& b) {
    // Seconds decide first and nanoseconds break a tie, so equal times are not later.
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

} // namespace

std::optional<SaveLeftover> newerSaveLeftover(const std::string& path) {
    std::string saved;
    try {
        saved = textfile::savedFileOf(path);
    } catch (const textfile::RunError&) {
        return std::nullopt; // a chain of links that never ends: no save wrote there
    }
    const std::string leftover = textfile::temporaryNameFor(saved);
    struct stat file {};
    struct stat left {};
    // lstat does not follow a link at the temporary name, so such a link fails S_ISREG and gives
    // nothing.
    if (::stat(saved.c_str(), &file) != 0 || ::lstat(leftover.c_str(), &left) != 0 ||
        !S_ISREG(left.st_mode) || !later(left.st_mtim, file.st_mtim)) {
        return std::nullopt;
    }
    return SaveLeftover{leftover, localTimeText(left.st_mtime), localTimeText(file.st_mtime)};
}

} // namespace platform
