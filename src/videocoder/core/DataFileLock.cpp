/*
 * Takes a data file's lock before an open or save, and explains in message boxes when it cannot.
 * lockDataFile first refuses a save to the file recorded in d.unguardedName, then asks d.lock for
 * the lock. While another host holds it, a Yes/No question decides whether to take it over, and
 * the takeover's outcome is checked again. When no lock can be made, a save goes on without a box,
 * while an open goes on after a warning and records the path in d.unguardedName, so every later
 * save to that path is refused.
 */
#include "videocoder/core/DataFileLock.h"

namespace vc {
namespace {

using platform::Buttons;
using platform::FileLock;
using platform::Icon;

const std::string kWarningTitle = "Warning...";

// A holder without a pid or host cannot be named, so a general sentence replaces its name; the
// time is added only when the lock records one.
std::string holderLine(const platform::LockHolder& holder) {
    if (holder.pid == 0 || holder.host.empty()) {
        return "Its holder has not yet written its name into the lock.";
    }
    std::string line = "It is held by process " + std::to_string(holder.pid) + " on " + holder.host;
    if (!holder.since.empty()) {
        line += " since " + holder.since;
    }
    return line + ".";
}

// Each part stands on its own CR LF line: the opening sentence, the data file, the holder, then
// the lock file's path.
std::string heldText(const std::string& first, const std::string& path, const platform::LockHolder& holder) {
    return first + "\r\n" + path + "\r\n" + holderLine(holder) +
           "\r\nLock file: " + platform::lockFileOf(path);
}

void refuseUnguarded(platform::Dialogs& dialogs, const std::string& path) {
    dialogs.messageBox("Not saved: " + path +
                           " was opened without its lock, so another program may have it open too.\r\n" +
                           kSaveUnderAnotherName,
                       kWarningTitle, Buttons::OK, Icon::Exclamation);
}

} // namespace

bool lockDataFile(DataTable& d, platform::Dialogs& dialogs, const std::string& path, LockPurpose purpose) {
    if (purpose == LockPurpose::Save && path == d.unguardedName) {
        refuseUnguarded(dialogs, path);
        return false;
    }
    FileLock::Result result = d.lock.lock(path);
    // A lock from another host is asked about again if it changed while the question stood.
    while (result.outcome == FileLock::Outcome::HeldOnOtherHost) {
        const std::string question =
            heldText("A program on another computer has this data file open:", path, result.holder) +
            "\r\nWhether it still runs cannot be told from here. If it does, both save to this file "
            "and the last save wins.\r\nTake the file over?";
        // No is the default answer, and any answer but Yes gives up the open or save, leaving the
        // other host's lock in place.
        if (dialogs.messageBox(question, kWarningTitle, Buttons::YesNo, Icon::Exclamation,
                               platform::Answer::No) != platform::Answer::Yes) {
            return false;
        }
        result = d.lock.takeOver(path, result.holder);
    }
    // A holder on this host is refused outright, with no offer to take the lock over.
    switch (result.outcome) {
    case FileLock::Outcome::Taken:
        return true;
    case FileLock::Outcome::HeldHere:
    case FileLock::Outcome::HeldOnOtherHost:
        dialogs.messageBox(heldText("Another program has this data file open:", path, result.holder), "Sorry",
                           Buttons::OK, Icon::Information);
        return false;
    case FileLock::Outcome::NotPossible:
        break;
    }
    if (purpose == LockPurpose::Save) {
        // A program that opens the file meanwhile cannot make its lock either, and does not
        // save over it; a save that cannot write there says so itself.
        return true;
    }
    dialogs.messageBox("The lock of this data file cannot be made:\r\n" + platform::lockFileOf(path) +
                           "\r\n" + result.reason + "\r\nAnother program could open " + path +
                           " as well, so nothing will be saved over it.\r\n" + kSaveUnderAnotherName,
                       kWarningTitle, Buttons::OK, Icon::Exclamation);
    // Recording the path makes the first check of every later save to it refuse.
    d.unguardedName = path;
    return true;
}

} // namespace vc
