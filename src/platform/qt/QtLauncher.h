/*
 * Launcher that starts a program given as an argument vector.
 */
#pragma once

#include "platform/Launcher.h"

namespace platform::qt {

class QtLauncher : public Launcher {
public:
    bool start(const std::vector<std::string>& argv, const FailedExit& onFailedExit) override;
};

} // namespace platform::qt
