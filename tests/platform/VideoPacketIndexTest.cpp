// The index of a video stream's frames, read from generated clips: one frame per picture
// shown, on the stream's rate in presentation order, with a keyframe to start decoding
// from for each of them.
#include "platform/qt/VideoPacketIndex.h"
#include "support/TestMedia.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct IndexCase {
    std::size_t kind;
    int frames;
    double fps;
    // The first frame's time on the stream's clock, where the clip fixes it (within a few
    // milliseconds: an edit list's start is rounded by the muxer).
    std::optional<double> firstTime;
    // An edit list hides about 2 s before the first frame, and their keyframe with them.
    bool hidesFrames;
};

TEST(VideoPacketIndex, EachClipIndexesTheFramesShownOnItsRateWithTheirKeyframes) {
    const IndexCase cases[] = {
        {0, 300, 30000 / 1001.0, 0.0, false}, // H.264 .mp4
        {5, 250, 25, 0.0, false},             // MPEG-4 Part 2 with B-frames in .avi
        {6, 300, 30000 / 1001.0, 0.0, true},  // edit list hiding 60 frames
        {7, 300, 30000 / 1001.0, {}, false},  // MPEG-TS whose times wrap
    };
    for (const IndexCase& c : cases) {
        const auto clip = testsupport::generatedMedium(c.kind);
        if (!clip) {
            GTEST_SKIP() << "ffmpeg could not make the clips";
        }
        SCOPED_TRACE(clip->name);
        const std::atomic<bool> cancelled{false};
        const auto index = platform::qt::readVideoPacketTimes(clip->path, cancelled);
        ASSERT_TRUE(index);
        ASSERT_EQ(index->times.size(), std::size_t(c.frames));
        if (c.firstTime) {
            EXPECT_NEAR(index->times.front(), *c.firstTime, 0.0025);
        }
        for (std::size_t frame = 1; frame < index->times.size(); ++frame) {
            ASSERT_NEAR(index->times[frame] - index->times[frame - 1], 1 / c.fps, 1e-6) << frame;
        }
        // Decoding a keyframe starts no later than it is shown; the first frame has one.
        ASSERT_FALSE(index->keyframes.empty());
        EXPECT_LE(index->keyframes.front().time, index->times.front() - (c.hidesFrames ? 1.9 : 0));
        for (const auto& keyframe : index->keyframes) {
            EXPECT_LE(keyframe.decodeTime, keyframe.time + 1e-9);
        }
    }
}

} // namespace
