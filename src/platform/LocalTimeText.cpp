/*
 * Formats a moment as local "yyyy-mm-dd hh:mm:ss" text, or an empty string when localtime_r fails.
 */
#include "platform/LocalTimeText.h"

namespace platform {

std::string localTimeText(std::time_t moment) {
    std::tm parts{};
    if (::localtime_r(&moment, &parts) == nullptr) {
        return {};
    }
    char text[32] = {};
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts));
}

} // namespace platform
