/*
 * Watches one folder for open events on a non-blocking inotify descriptor. names() drains every
 * pending event on each call and adds to a list that keeps all names seen so far.
 */
#include "support/OpenedEntries.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

OpenedEntries::OpenedEntries(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
}

OpenedEntries::~OpenedEntries() {
    close(fd_);
}

std::vector<std::string> OpenedEntries::names() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // Events for the folder itself carry no name (len 0).
            if (event->len > 0) {
                names_.emplace_back(event->name);
            }
            at += sizeof(inotify_event) + event->len;
        }
    }
    return names_;
}

} // namespace testsupport
