#pragma once
// Which entries of a folder were opened while it watched: a listing of a folder must not
// open its files, since a special one (a FIFO with no writer, /proc/kmsg) blocks the reader.

#include <string>
#include <vector>

namespace testsupport {

class OpenedEntries {
public:
    explicit OpenedEntries(const std::string& folder);
    ~OpenedEntries();
    OpenedEntries(const OpenedEntries&) = delete;
    OpenedEntries& operator=(const OpenedEntries&) = delete;

    // The names of the entries opened so far (the folder's own openings, to list it, are not
    // counted).
    std::vector<std::string> names();

private:
    int fd_;
    std::vector<std::string> names_;
};

} // namespace testsupport
