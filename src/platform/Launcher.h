#pragma once
// Starts a helper program on a file: an argument vector, never a shell.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Told the exit code of a started program that ended with an error, however long after its
// start that was (a desktop opener that finds no program for the file ends so, slowly on a
// busy machine); never called for a program that ends well or is still running.
using FailedExit = std::function<void(int exitCode)>;

class Launcher {
public:
    virtual ~Launcher() = default;
    // argv[0] is the program. Returns false when it could not be started; the program runs on
    // without being waited for. Its failure is told later, from the event loop.
    virtual bool start(const std::vector<std::string>& argv, const FailedExit& onFailedExit) = 0;
};

} // namespace platform
