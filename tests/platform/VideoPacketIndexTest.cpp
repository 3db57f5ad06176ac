// The index of a video stream's frames, read from generated clips: one frame per picture,
// on the stream's rate in presentation order and on the clock the player shows (the frames
// an edit list hides before its start), with a keyframe to start decoding from for each.
#include "platform/qt/VideoPacketIndex.h"
#include "support/TestMedia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct IndexCase {
    std::size_t kind;
    int frames;
    double fps;
    // The first frame shown, on the stream's clock, where the clip fixes it.
    std::optional<double> firstTime;
    // The frames an edit list hides: they come first, before the stream's start.
    int hidden;
    // The slots of the rate the frames span, the empty ones a capture dropped included.
    int slots;
};

TEST(VideoPacketIndex, EachClipIndexesTheFramesShownOnItsRateWithTheirKeyframes) {
    const IndexCase cases[] = {
        {0, 300, 30000 / 1001.0, 0.0, 0, 300}, // H.264 .mp4
        {5, 270, 25, 0.0, 0, 300},             // MPEG-4 Part 2 with B-frames in .avi, dropped frames
        // Cut at 2.02 s: the first frame kept starts 15 ms after the cut, as the player shows it.
        {6, 299, 30000 / 1001.0, 61 * 1001 / 30000.0 - 2.02, 61, 360},
        {7, 300, 30000 / 1001.0, {}, 0, 300}, // MPEG-TS whose times wrap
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
        ASSERT_EQ(index->times.size(), std::size_t(c.frames + c.hidden));
        const auto firstShown = std::size_t(c.hidden);
        if (c.firstTime) {
            EXPECT_NEAR(index->times[firstShown], *c.firstTime, 1e-4);
        }
        if (c.hidden > 0) {
            EXPECT_LT(index->times[firstShown - 1], -0.005);
        }
        // Each frame a whole number of slots after the one before, over the slots the clip spans.
        for (std::size_t frame = 1; frame < index->times.size(); ++frame) {
            const double slots = (index->times[frame] - index->times[frame - 1]) * c.fps;
            ASSERT_GE(slots, 1 - 1e-6) << frame;
            ASSERT_NEAR(slots, std::round(slots), 1e-6) << frame;
        }
        EXPECT_NEAR((index->times.back() - index->times.front()) * c.fps, c.slots - 1, 1e-6);
        // Decoding a keyframe starts no later than it is shown; the first frame has one.
        ASSERT_FALSE(index->keyframes.empty());
        EXPECT_LE(index->keyframes.front().time, index->times.front() + 1e-9);
        for (const auto& keyframe : index->keyframes) {
            EXPECT_LE(keyframe.decodeTime, keyframe.time + 1e-9);
        }
    }
}

} // namespace
