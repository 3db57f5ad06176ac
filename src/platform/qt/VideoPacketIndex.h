#pragma once
// The presentation times of a media file's video frames, read by demuxing its video
// packets, in seconds of the stream's own clock as the player reads it: an MP4 edit list
// moves every time, so the frames it hides come before the start; packets a container
// marks as discarded are no frames. A stream whose first packet carries no
// presentation time (AVI stores none) is also decoded, cheaply, to learn the order its
// frames are shown in and when: each at the slot of decoding time at which the decoder lets
// it out, less the decoder's delay, so the slots a capture left empty stay empty.

#include "platform/FrameTimes.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace platform::qt {

struct VideoPacketTimes {
    std::vector<double> times;                   // ascending
    std::vector<FrameTimes::Keyframe> keyframes; // by time ascending
};

// url is a path or a libavformat URL ("concat:a|b"). nullopt when the media has no video
// stream, cannot be read, or cancelled became true on the way.
std::optional<VideoPacketTimes> readVideoPacketTimes(const std::string& url,
                                                     const std::atomic<bool>& cancelled);

} // namespace platform::qt
