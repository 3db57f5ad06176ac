#pragma once
// The frame a libmpv player shows in its surface, read from the pixels once its last
// seek has landed and three pictures in a row agree.

#include "platform/qt/MpvPlayer.h"
#include "support/WaitFor.h"

#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

namespace testsupport {

// Where the video lies in the surface, given the surface's size.
using VideoPlacement = std::function<QRect(QSize)>;
// nullopt when the seek never lands or no picture reads steadily before the wait's ceiling.
std::optional<int> shownFrame(platform::qt::MpvPlayer& player, const VideoPlacement& placement);

} // namespace testsupport
