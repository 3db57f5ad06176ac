#pragma once
// A lock beside a file that a program has open for writing back: "<file>.lock", holding the
// process id, host name and time of its holder, and held for as long as that program holds
// the file by a kernel lock (flock) on it. The kernel lock goes with its process, so a lock
// left by a program that ended (a crash, a kill, a reboot) is free and is taken over, and a
// process id used again by another program cannot keep it. Only one of two programs racing
// for a free lock gets its kernel lock: the takeover is atomic. A lock naming another host
// may come from a program that still runs there, which this host cannot see: it is taken
// over only on request (takeOver, after the person agreed).
// The lock guards only against programs that take it too.

#include <string>

namespace platform {

// Who holds a lock, as its file says.
struct LockHolder {
    long pid = 0;      // 0 = not written yet
    std::string host;  // "" = not written yet
    std::string since; // when it was taken, local time "yyyy-mm-dd hh:mm:ss"
    std::string text;  // the lock file's bytes, which a takeover compares
};

class FileLock {
public:
    enum class Outcome {
        Taken,           // this lock now holds the file
        HeldHere,        // a running program on this host holds it
        HeldOnOtherHost, // the lock names another host: whether its holder still runs is unknown
        NotPossible,     // no lock can be made there (a read-only folder, a full disk)
    };
    struct Result {
        Outcome outcome = Outcome::Taken;
        LockHolder holder;  // HeldHere, HeldOnOtherHost
        std::string reason; // NotPossible: the system's reason
    };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { unlock(); }

    // Takes the lock of `path`. Once it is taken, any other file this lock held is let go;
    // a lock that could not be taken keeps the one held. Taking the file this lock already
    // holds changes nothing; an empty path lets go of the lock held.
    Result lock(const std::string& path);
    // As lock(), but a lock from another host that still names `holder` (as lock() reported
    // it) is taken over: the person agreed that its holder no longer works on the file.
    Result takeOver(const std::string& path, const LockHolder& holder);
    // Removes the lock file and lets go of its kernel lock, when this lock holds one.
    void unlock();
    bool holds(const std::string& path) const { return fd_ >= 0 && held_ == path; }

private:
    Result take(const std::string& path, const LockHolder* agreed);

    std::string held_;     // the file held, by the name it was taken under; "" = none
    std::string lockPath_; // its lock file, as it was found then
    int fd_ = -1;          // the lock file, under its kernel lock
};

// The lock file of a file: beside the file a save of it writes, links followed, so that every
// name of one file (a link to it, the file itself) shares one lock.
std::string lockFileOf(const std::string& path);
// This host's name, as locks name it.
std::string lockHostName();

} // namespace platform
