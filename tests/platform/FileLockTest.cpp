#include "platform/FileLock.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <latch>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using platform::FileLock;
using Outcome = FileLock::Outcome;

const std::string kOtherHost = "another-host.example";

struct Folder {
    testsupport::ScratchFolder scratch;
    std::string path = scratch.file("a.qvd");
    std::string lockPath = platform::lockFileOf(path);

    void writeLock(const std::string& text) const {
        std::ofstream(lockPath, std::ios::binary | std::ios::trunc) << text;
    }
    std::string lockText() const { return textfile::readWholeFile(lockPath); }
};

std::string ownPid() {
    return std::to_string(::getpid());
}

// A lock left by a program that ended holds no kernel lock, whatever its text says: the pid
// of a live process (1 runs always) on this host does not keep it.
TEST(FileLock, ALockWhoseHolderEndedIsTakenOverWhateverItsPidNames) {
    Folder f;
    for (const std::string& stale : {"1\n" + platform::lockHostName() + "\n", std::string("99999999\n"),
                                     std::string(), std::string("not a lock")}) {
        f.writeLock(stale);
        FileLock lock;
        ASSERT_EQ(lock.lock(f.path).outcome, Outcome::Taken) << stale;
        EXPECT_TRUE(f.lockText().starts_with(ownPid() + "\n" + platform::lockHostName() + "\n")) << stale;
        lock.unlock();
        EXPECT_FALSE(std::filesystem::exists(f.lockPath));
    }
}

// Two programs racing for one stale lock: exactly one holds the file each time. Threads each
// with their own lock stand for them (the kernel lock belongs to the open file, not the
// process).
TEST(FileLock, RacingTakeoversOfAStaleLockGiveExactlyOneHolder) {
    Folder f;
    for (int round = 0; round < 2000; ++round) {
        f.writeLock("99999999\n" + platform::lockHostName() + "\n");
        std::array<FileLock, 2> locks;
        std::array<FileLock::Result, 2> results;
        std::latch start(2);
        auto racer = [&](std::size_t i) {
            start.arrive_and_wait();
            results[i] = locks[i].lock(f.path);
        };
        std::thread first(racer, 0);
        std::thread second(racer, 1);
        first.join();
        second.join();
        const int holders = (results[0].outcome == Outcome::Taken) + (results[1].outcome == Outcome::Taken);
        ASSERT_EQ(holders, 1) << "round " << round;
        const std::size_t loser = results[0].outcome == Outcome::Taken ? 1 : 0;
        ASSERT_EQ(results[loser].outcome, Outcome::HeldHere) << "round " << round;
    }
}

TEST(FileLock, ARunningHolderKeepsItAndIsNamed) {
    Folder f;
    FileLock first;
    ASSERT_EQ(first.lock(f.path).outcome, Outcome::Taken);
    FileLock second;
    const FileLock::Result result = second.lock(f.path);
    EXPECT_EQ(result.outcome, Outcome::HeldHere);
    EXPECT_EQ(result.holder.pid, ::getpid());
    EXPECT_EQ(result.holder.host, platform::lockHostName());
    EXPECT_EQ(result.holder.since.size(), std::string("2026-01-01 00:00:00").size());
    EXPECT_FALSE(second.holds(f.path));

    // A lock that holds one file and cannot have another keeps the first.
    FileLock other;
    ASSERT_EQ(other.lock(f.scratch.file("b.qvd")).outcome, Outcome::Taken);
    EXPECT_EQ(other.lock(f.path).outcome, Outcome::HeldHere);
    EXPECT_TRUE(other.holds(f.scratch.file("b.qvd")));
    EXPECT_TRUE(std::filesystem::exists(platform::lockFileOf(f.scratch.file("b.qvd"))));
}

// Another host's lock is never taken by itself: it names its holder and is taken over only
// for the holder the person was shown.
TEST(FileLock, AnotherHostsLockIsTakenOverOnlyForTheHolderShown) {
    Folder f;
    f.writeLock("4242\n" + kOtherHost + "\n2026-03-04 05:06:07\n");
    FileLock lock;
    const FileLock::Result result = lock.lock(f.path);
    ASSERT_EQ(result.outcome, Outcome::HeldOnOtherHost);
    EXPECT_EQ(result.holder.pid, 4242);
    EXPECT_EQ(result.holder.host, kOtherHost);
    EXPECT_EQ(result.holder.since, "2026-03-04 05:06:07");

    platform::LockHolder changed = result.holder;
    changed.text = "4243\n" + kOtherHost + "\n";
    EXPECT_EQ(lock.takeOver(f.path, changed).outcome, Outcome::HeldOnOtherHost);
    EXPECT_EQ(lock.takeOver(f.path, result.holder).outcome, Outcome::Taken);
    EXPECT_TRUE(f.lockText().starts_with(ownPid() + "\n"));
}

// A holder on another host that still runs keeps its kernel lock on its file: taken over, the
// lock is a new file, which that holder's letting go does not remove.
TEST(FileLock, AnotherHostsRunningHolderIsReplacedByANewLockFile) {
    Folder f;
    f.writeLock("4242\n" + kOtherHost + "\n2026-03-04 05:06:07\n");
    const int remote = ::open(f.lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(remote, 0);
    ASSERT_EQ(::flock(remote, LOCK_EX | LOCK_NB), 0);

    FileLock lock;
    const FileLock::Result result = lock.lock(f.path);
    ASSERT_EQ(result.outcome, Outcome::HeldOnOtherHost);
    ASSERT_EQ(lock.takeOver(f.path, result.holder).outcome, Outcome::Taken);
    ::close(remote);
    EXPECT_TRUE(f.lockText().starts_with(ownPid() + "\n"));
    FileLock second;
    EXPECT_EQ(second.lock(f.path).outcome, Outcome::HeldHere);
}

// A file opened by a link and by its own name is one file, written by both saves: one lock.
TEST(FileLock, EveryNameOfAFileSharesItsLock) {
    Folder f;
    textfile::saveFileAtomically(f.path, "x");
    const std::string link = f.scratch.file("link.qvd");
    std::filesystem::create_symlink("a.qvd", link);
    EXPECT_EQ(platform::lockFileOf(link), f.lockPath);
    for (const bool byLink : {true, false}) {
        FileLock first;
        ASSERT_EQ(first.lock(byLink ? link : f.path).outcome, Outcome::Taken) << byLink;
        FileLock second;
        EXPECT_EQ(second.lock(byLink ? f.path : link).outcome, Outcome::HeldHere) << byLink;
        first.unlock();
        EXPECT_FALSE(std::filesystem::exists(f.lockPath)) << byLink;
    }
}

// Where no lock file can be made the lock says so, with the system's reason.
TEST(FileLock, ALockThatCannotBeMadeGivesTheReason) {
    Folder f;
    std::filesystem::create_directory(f.lockPath);
    FileLock lock;
    const FileLock::Result result = lock.lock(f.path);
    EXPECT_EQ(result.outcome, Outcome::NotPossible);
    EXPECT_EQ(result.reason, "Is a directory");
    EXPECT_FALSE(lock.holds(f.path));

    FileLock missing;
    const FileLock::Result gone = missing.lock(f.scratch.file("gone/a.qvd"));
    EXPECT_EQ(gone.outcome, Outcome::NotPossible);
    EXPECT_EQ(gone.reason, "No such file or directory");
}

} // namespace
