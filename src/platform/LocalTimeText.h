#pragma once
// A moment as the person reads it in a box: local time, "yyyy-mm-dd hh:mm:ss".

#include <ctime>
#include <string>

namespace platform {

std::string localTimeText(std::time_t moment);

} // namespace platform
