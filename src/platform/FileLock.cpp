#include "platform/FileLock.h"

#include "platform/LocalTimeText.h"
#include "textfile/Files.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using Outcome = FileLock::Outcome;

FileLock::Result notPossible(int error) {
    return {Outcome::NotPossible, {}, std::strerror(error)};
}

// Whether the open lock file is still the one its name leads to: a holder that let go
// removed it, and a taken-over lock from another host was replaced.
bool isNamedBy(int fd, const std::string& lockPath) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(lockPath.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

LockHolder holderIn(int fd) {
    LockHolder holder;
    char bytes[4096];
    const ssize_t n = ::pread(fd, bytes, sizeof bytes, 0);
    if (n > 0) {
        holder.text.assign(bytes, static_cast<std::size_t>(n));
    }
    std::istringstream lines(holder.text);
    std::string pid;
    std::getline(lines, pid);
    std::getline(lines, holder.host);
    std::getline(lines, holder.since);
    try {
        holder.pid = std::stol(pid);
    } catch (const std::exception&) {
        holder.pid = 0;
    }
    // A lock written before the time went into it: the file's own time.
    struct stat info {};
    if (holder.since.empty() && !holder.host.empty() && ::fstat(fd, &info) == 0) {
        holder.since = localTimeText(info.st_mtime);
    }
    return holder;
}

// Writes this program as the holder; false (errno set) when the file cannot hold it, as on a
// full disk, where the write itself fails. Not flushed: the kernel lock, not the text, keeps
// the file, and the text only has to be there for whoever reads it later.
bool writeHolder(int fd) {
    const std::string text =
        std::to_string(::getpid()) + "\n" + lockHostName() + "\n" + localTimeText(std::time(nullptr)) + "\n";
    return ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

bool fromOtherHost(const LockHolder& holder) {
    return !holder.host.empty() && holder.host != lockHostName();
}

bool agreedTo(const LockHolder* agreed, const LockHolder& holder) {
    return agreed != nullptr && agreed->text == holder.text;
}

// Opens the lock file, making it when there is none. A lock file this program may not write
// (another user's) is opened to read, so that its holder can still be seen.
int openLockFile(const std::string& lockPath, bool& writable) {
    const int flags = O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(lockPath.c_str(), O_RDWR | flags, 0644);
    writable = fd >= 0;
    if (fd < 0 && errno == EACCES) {
        fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            errno = EACCES;
        }
    }
    return fd;
}

} // namespace

std::string lockFileOf(const std::string& path) {
    try {
        return textfile::savedFileOf(path) + ".lock";
    } catch (const textfile::RunError&) {
        return path + ".lock"; // links in a loop: no file to open or save, so none to share
    }
}

std::string lockHostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

FileLock::Result FileLock::lock(const std::string& path) {
    return take(path, nullptr);
}

FileLock::Result FileLock::takeOver(const std::string& path, const LockHolder& holder) {
    return take(path, &holder);
}

// The kernel lock decides who holds the file; the file's text only says who that is. Whoever
// gets the kernel lock of the file the name leads to holds it, so of two programs taking over
// the same stale lock exactly one does: the other finds it held, or finds its name gone or
// replaced and starts again.
FileLock::Result FileLock::take(const std::string& path, const LockHolder* agreed) {
    if (path.empty()) {
        unlock();
        return {};
    }
    if (holds(path)) {
        return {};
    }
    const std::string lockPath = lockFileOf(path);
    // Each round ends with a lock, a holder or a reason unless the file was replaced meanwhile;
    // a bound keeps a folder that never settles from holding the program.
    for (int round = 0; round < 1000; ++round) {
        bool writable = false;
        const int fd = openLockFile(lockPath, writable);
        if (fd < 0) {
            return notPossible(errno);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error != EWOULDBLOCK) {
                ::close(fd);
                return notPossible(error);
            }
            const LockHolder holder = holderIn(fd);
            const bool named = isNamedBy(fd, lockPath);
            ::close(fd);
            if (!named) {
                continue;
            }
            if (!fromOtherHost(holder)) {
                return {Outcome::HeldHere, holder, {}};
            }
            if (!agreedTo(agreed, holder)) {
                return {Outcome::HeldOnOtherHost, holder, {}};
            }
            // Its holder there keeps its kernel lock: the agreed lock gives way to a new one.
            if (::unlink(lockPath.c_str()) != 0) {
                return notPossible(errno);
            }
            continue;
        }
        if (!isNamedBy(fd, lockPath)) {
            ::close(fd);
            continue;
        }
        const LockHolder holder = holderIn(fd);
        if (fromOtherHost(holder) && !agreedTo(agreed, holder)) {
            ::close(fd);
            return {Outcome::HeldOnOtherHost, holder, {}};
        }
        if (!writable) {
            // Nobody holds it, but it cannot be written: under its kernel lock it gives way
            // to a new one, where the folder lets it go.
            const bool removed = ::unlink(lockPath.c_str()) == 0;
            const int error = errno;
            ::close(fd);
            if (!removed) {
                return notPossible(error);
            }
            continue;
        }
        if (!writeHolder(fd)) {
            const int error = errno;
            ::unlink(lockPath.c_str());
            ::close(fd);
            return notPossible(error);
        }
        unlock();
        held_ = path;
        lockPath_ = lockPath;
        fd_ = fd;
        return {};
    }
    return {Outcome::HeldHere, {}, {}};
}

void FileLock::unlock() {
    if (fd_ < 0) {
        return;
    }
    // Removed under the kernel lock, so a program waiting for it finds the name gone. A lock
    // taken over from this host by another keeps its file.
    if (isNamedBy(fd_, lockPath_)) {
        ::unlink(lockPath_.c_str());
    }
    ::close(fd_);
    fd_ = -1;
    held_.clear();
    lockPath_.clear();
}

} // namespace platform
