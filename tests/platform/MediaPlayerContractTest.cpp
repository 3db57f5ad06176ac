// One table of what the windows rely on from a media player, run on the simulated player
// and on libmpv (no picture, no sound) with the generated clip.
#include "platform/FrameNumbers.h"
#include "platform/qt/MpvPlayer.h"
#include "support/ScriptedPlatform.h"
#include "support/SimulatedPlayer.h"
#include "support/TestMedia.h"
#include "support/WaitFor.h"
#include "textfile/RunError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::PlayerState;
using testsupport::TestClip;

// Lets every contract test drive either player through one interface, which covers the passing of
// time, waiting for a seek to land, making a path fail to open and the clip's path.
class PlayerRig {
public:
    virtual ~PlayerRig() = default;
    virtual platform::MediaPlayer& player() = 0;
    // Lets time pass until ready() holds (true) or a generous ceiling is over (false).
    virtual bool waitUntil(const std::function<bool()>& ready) = 0;
    // Until the last seek has shown its frame.
    virtual void settle() = 0;
    // Makes opening the path fail on the simulated player; the MpvRig version does nothing,
    // because the path the tests give it does not exist.
    virtual void makeUnopenable(const std::string& path) = 0;
    // An empty path makes SetUp skip the test.
    virtual std::string clip() = 0;
};

class SimulatedRig : public PlayerRig {
public:
    SimulatedRig() {
        // The simulated player gets the generated clip's length and rate, so both players meet the
        // same expected numbers.
        simulated.mediaDuration = TestClip::kFrames / TestClip::kFrameRate;
        simulated.frameRate = TestClip::kFrameRate;
    }
    platform::MediaPlayer& player() override { return simulated; }
    // Time passes on the manual clock alone.
    bool waitUntil(const std::function<bool()>& ready) override {
        // Steps the manual clock 10 ms at a time, checking ready() before each step, so a
        // condition already true returns at once with no time passed.
        for (double waited = 0; waited <= testsupport::kWaitCeilingSeconds; waited += 0.01) {
            if (ready()) {
                return true;
            }
            // Only this advance moves the simulated player on: without it, playback would never
            // progress and waits for it would run to the ceiling.
            clock.monotonic += 0.01;
        }
        return false;
    }
    // Nothing is waited for here, so each check made after settle() must already hold on the
    // simulated player straight after the call.
    void settle() override {}
    void makeUnopenable(const std::string& path) override { simulated.unopenable.push_back(path); }
    std::string clip() override { return "clip.mp4"; }

    testsupport::ManualClock clock;
    // Declared after clock so that clock is built first: the player is given clock in its
    // constructor.
    testsupport::SimulatedPlayer simulated{clock};
};

class MpvRig : public PlayerRig {
public:
    platform::MediaPlayer& player() override { return mpv; }
    bool waitUntil(const std::function<bool()>& ready) override { return testsupport::waitFor(ready); }
    void settle() override {
        // A failed ASSERT here returns only from settle(); the test goes on and reports it.
        ASSERT_TRUE(waitUntil([this] { return mpv.seekLanded(); }));
    }
    void makeUnopenable(const std::string&) override {}
    std::string clip() override { return testsupport::generatedClip(); }

    platform::qt::MpvPlayer mpv{platform::qt::MpvPlayer::Options{false, false}};
};

using RigMaker = std::function<std::unique_ptr<PlayerRig>()>;

class MediaPlayerContract : public ::testing::TestWithParam<RigMaker> {
protected:
    void SetUp() override {
        // A fresh rig and player for each test, so no position, rate or state carries over from
        // another test.
        rig = GetParam()();
        if (rig->clip().empty()) {
            GTEST_SKIP() << "ffmpeg could not make the test clip";
        }
        player().openFile(rig->clip());
        // Opening is asynchronous on libmpv: the tests start only once the player has left
        // NotReady. A file that cannot open makes state() throw, and the exception leaves SetUp.
        ASSERT_TRUE(rig->waitUntil([this] { return player().state() != PlayerState::NotReady; }));
    }
    platform::MediaPlayer& player() { return rig->player(); }
    // One frame's length, used as the tolerance wherever the time of a shown frame may differ from
    // the time asked for.
    double frameTime() const { return 1 / TestClip::kFrameRate; }

    std::unique_ptr<PlayerRig> rig;
};

TEST_P(MediaPlayerContract, OpensPausedAtTheStartWithTheClipsLengthFramesAndCapabilities) {
    EXPECT_EQ(player().state(), PlayerState::Paused);
    EXPECT_DOUBLE_EQ(player().position(), 0);
    // The length is where the clock stands at the end: libmpv's is the last frame's time.
    EXPECT_NEAR(player().duration(), TestClip::kFrames / TestClip::kFrameRate, frameTime() + 0.001);
    EXPECT_EQ(player().frameCount(), TestClip::kFrames);
    EXPECT_EQ(player().framePosition(), 0);
    // Returns the asked capabilities the player has: asking for all gives all back, and asking for
    // a subset gives just that subset.
    EXPECT_EQ(player().seekingCapabilities(platform::kAllSeeking), platform::kAllSeeking);
    EXPECT_EQ(player().seekingCapabilities(platform::kSeekForward | platform::kFrameForward),
              platform::kSeekForward | platform::kFrameForward);
}

TEST_P(MediaPlayerContract, ExactSeekReadsItsTargetAtOnceAndShowsTheFrameOfIt) {
    struct Case {
        double target;
        int frame;
    };
    // The expected frames take the clip at 30000/1001 frames a second, rounded to the nearest
    // frame: 3.5 s is 104.9 frames, so 105. The cases -2 and 60 fall outside the clip and clamp to
    // frame 0 and the last frame, 299.
    const Case cases[] = {{3.5, 105}, {150 * 1001 / 30000.0, 150}, {0, 0}, {9.9, 297}, {-2, 0}, {60, 299}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        player().setPosition(c.target);
        // Targets outside the clip clamp to its range before they are compared.
        const double clamped = std::clamp(c.target, 0.0, player().duration());
        // Straight after setPosition, before the seek has landed, the position reads back the
        // clamped target exactly.
        EXPECT_DOUBLE_EQ(player().position(), clamped);
        EXPECT_EQ(player().framePosition(), c.frame);
        EXPECT_EQ(player().frameAt(clamped), c.frame);
        EXPECT_EQ(player().frameAt(player().timeOf(c.frame)), c.frame);
        rig->settle();
        EXPECT_EQ(player().framePosition(), c.frame);
        // Once the frame shows, the position may move to that frame's time. It stays within a
        // frame of the smaller of the target and that time. For 3.5 s, frame 105 is at 3.5035 s,
        // so 3.5 is expected.
        EXPECT_NEAR(player().position(),
                    std::min(clamped, platform::timeOfFrame(c.frame, TestClip::kFrameRate)), frameTime());
    }
}

TEST_P(MediaPlayerContract, FrameStepsGoOneFrameEitherWayAndStopAtBothEnds) {
    player().setFramePosition(100);
    rig->settle();
    const std::pair<bool, int> steps[] = {{true, 101}, {true, 102}, {false, 101}, {false, 100}, {false, 99}};
    for (const auto& [forward, frame] : steps) {
        // A frame step updates framePosition at once and again after it lands; its position is
        // that frame's time.
        forward ? player().nextFrame() : player().previousFrame();
        EXPECT_EQ(player().framePosition(), frame);
        rig->settle();
        EXPECT_EQ(player().framePosition(), frame);
        EXPECT_NEAR(player().position(), platform::timeOfFrame(frame, TestClip::kFrameRate), 0.001);
    }
    player().setFramePosition(0);
    rig->settle();
    // A step back from frame 0, or forward from the last frame, leaves the frame where it is.
    player().previousFrame();
    rig->settle();
    EXPECT_EQ(player().framePosition(), 0);
    player().setFramePosition(TestClip::kFrames - 1);
    rig->settle();
    player().nextFrame();
    rig->settle();
    EXPECT_EQ(player().framePosition(), TestClip::kFrames - 1);
}

TEST_P(MediaPlayerContract, TrackingPositionIsTheShareOfTenThousand) {
    player().setTrackingPosition(5000);
    // The tracking position runs from 0 to 10000 over the duration, so 5000 is the midpoint.
    EXPECT_NEAR(player().position(), player().duration() / 2, 1e-9);
    EXPECT_EQ(player().trackingPosition(), 5000);
    rig->settle();
    // After the seek lands, the position may snap to a frame. The tolerance is one frame expressed
    // in tracking units.
    EXPECT_NEAR(player().trackingPosition(), 5000, 10000 * frameTime() / player().duration());
}

TEST_P(MediaPlayerContract, RatesAboveZeroAreTakenOthersRefused) {
    player().setRate(2.0);
    EXPECT_DOUBLE_EQ(player().rate(), 2.0);
    player().setRate(0.25);
    EXPECT_DOUBLE_EQ(player().rate(), 0.25);
    EXPECT_THROW(player().setRate(0), textfile::RunError);
    EXPECT_THROW(player().setRate(-1), textfile::RunError);
}

TEST_P(MediaPlayerContract, PlayPauseAndStopChangeTheStateAndRaiseTheEvent) {
    int events = 0;
    player().setStateChangedHandler([&] { ++events; });
    player().play();
    ASSERT_TRUE(rig->waitUntil([this] { return player().state() == PlayerState::Playing; }));
    // The state alone does not show that playback ran, so the test also waits for the clock to
    // pass 0.2 s.
    ASSERT_TRUE(rig->waitUntil([this] { return player().position() > 0.2; }));
    EXPECT_GT(events, 0);
    player().pause();
    EXPECT_EQ(player().state(), PlayerState::Paused);
    player().stop();
    EXPECT_EQ(player().state(), PlayerState::Stopped);
    // stop() rewinds to 0 as well as changing the state.
    EXPECT_DOUBLE_EQ(player().position(), 0);
    rig->settle();
    EXPECT_EQ(player().framePosition(), 0);
    player().setMuted(true);
    EXPECT_TRUE(player().muted());
    player().setMuted(false);
    EXPECT_FALSE(player().muted());
}

TEST_P(MediaPlayerContract, TheEndHoldsTheLastFrameAtTheDuration) {
    player().setPosition(player().duration() - 0.3);
    rig->settle();
    player().play();
    // Playing from 0.3 s before the end stops on its own. The position then holds at the duration,
    // not past it, and the frame is the last one.
    ASSERT_TRUE(rig->waitUntil([this] { return player().state() != PlayerState::Playing; }));
    EXPECT_DOUBLE_EQ(player().position(), player().duration());
    EXPECT_EQ(player().framePosition(), TestClip::kFrames - 1);
    player().seekStart();
    rig->settle();
    EXPECT_EQ(player().framePosition(), 0);
    player().seekEnd();
    rig->settle();
    EXPECT_DOUBLE_EQ(player().position(), player().duration());
    EXPECT_EQ(player().framePosition(), TestClip::kFrames - 1);
}

TEST_P(MediaPlayerContract, PlaysBackwardsAndForwardsAgain) {
    player().setPosition(5);
    rig->settle();
    player().playBackwards(1.0);
    ASSERT_TRUE(rig->waitUntil([this] { return player().position() < 4.5; }));
    player().playForwards(1.0);
    // Read after the switch to forwards, so the later rise is measured from where forward play
    // began.
    const double from = player().position();
    ASSERT_TRUE(rig->waitUntil([&] { return player().position() > from + 0.3; }));
    player().pause();
}

TEST_P(MediaPlayerContract, MediaThatCannotOpenRaisesTheReasonFromTheState) {
    const std::string missing = "/no/such/folder/clip.mp4";
    rig->makeUnopenable(missing);
    player().openFile(missing);
    // The exception comes from state() inside the predicate and passes out through waitUntil.
    EXPECT_THROW(rig->waitUntil([this] { return player().state() != PlayerState::NotReady; }),
                 textfile::RunError);
    EXPECT_DOUBLE_EQ(player().position(), 0);
    // A medium that failed to open offers no seeking of any kind.
    EXPECT_EQ(player().seekingCapabilities(platform::kAllSeeking), 0);
}

// The index is 0 for the simulated rig and 1 for libmpv, which gives the test names the suffixes
// Simulated and Mpv.
INSTANTIATE_TEST_SUITE_P(Players, MediaPlayerContract,
                         ::testing::Values(RigMaker([] { return std::make_unique<SimulatedRig>(); }),
                                           RigMaker([] { return std::make_unique<MpvRig>(); })),
                         [](const auto& info) { return info.index == 0 ? "Simulated" : "Mpv"; });

// The DVD side of libmpv: a VIDEO_TS folder opens, plays, seeks and has a length.
TEST(MpvDvd, GeneratedVideoTsFolderOpensPlaysSeeksAndHasALength) {
    const std::string dvd = testsupport::generatedDvd();
    if (dvd.empty()) {
        GTEST_SKIP() << "ffmpeg and dvdauthor could not make the DVD folder";
    }
    MpvRig rig;
    platform::MediaPlayer& player = rig.player();
    player.openDvd(dvd + "/VIDEO_TS");
    ASSERT_TRUE(rig.waitUntil([&] { return player.state() != PlayerState::NotReady; }));
    // The generated DVD is about four seconds long; the wide tolerance absorbs the DVD's own
    // timing.
    EXPECT_NEAR(player.duration(), 4.0, 0.5);
    player.play();
    ASSERT_TRUE(rig.waitUntil([&] { return player.position() > 0.3; }));
    player.pause();
    player.setPosition(2.0);
    rig.settle();
    EXPECT_NEAR(player.position(), 2.0, 0.1);
    // Backward play is refused on a DVD and raises RunError.
    EXPECT_THROW(player.playBackwards(1.0), textfile::RunError);
}

TEST(MpvDvd, AMissingFolderFailsThroughTheState) {
    MpvRig rig;
    rig.player().openDvd("/no/such/dvd");
    // Here state() is read once without waiting, and it already throws for a folder that is not
    // there.
    EXPECT_THROW(rig.player().state(), textfile::RunError);
}

} // namespace
