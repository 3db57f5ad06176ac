// The player windows on libmpv, drawing into OpenGL: run under a virtual X display.
// Every frame number a window reports is checked against the number burned into the
// picture it shows.
#include "support/ShownFrame.h"
#include "support/TestMedia.h"
#include "support/WaitFor.h"
#include "support/players/MarkRoundTrip.h"
#include "support/players/PlayerWindowRig.h"
#include "videocoder/coding/windows/Backplay.h"
#include "videocoder/coding/windows/PlayControlWindow.h"
#include "videocoder/coding/windows/PlayerWindows.h"
#include "videocoder/coding/windows/VideoFrm3.h"
#include "videocoder/core/TimeConversion.h"

#include <QAction>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

using testsupport::PlayerWindowRig;

// The rig for a generated clip; nullptr (the test skipped) without a display or the clip.
std::unique_ptr<PlayerWindowRig> openIn(std::size_t clip, vc::PlayerKind window) {
    // Only under an X display, such as the one xvfb-run gives, does Qt report the "xcb" platform.
    if (QGuiApplication::platformName() != "xcb") {
        return nullptr;
    }
    const auto media = testsupport::generatedMedium(clip);
    // The DVD clip goes only to the DVD window and every other clip only to the other windows. A
    // pair that does not match, or a clip that could not be generated, also gives nullptr.
    if (!media || media->dvd != (window == vc::PlayerKind::DvdWindow)) {
        return nullptr;
    }
    return std::make_unique<PlayerWindowRig>(*media, window);
}

// Indices into the generated clips. They follow the order of the names in clipInWindowName: H264
// 0, Dvd 4, AviBFrames 5, EditList 6, WrappingTs 7.
constexpr std::size_t kH264 = 0;
constexpr std::size_t kDvd = 4;
constexpr std::size_t kAvi = 5;
constexpr std::size_t kEditList = 6;
constexpr std::size_t kWrappingTs = 7;

TEST(LibmpvWindows, MediaWindowShowsTheFrameItsPositionNames) {
    const auto rig = openIn(kH264, vc::PlayerKind::MediaWindow);
    if (!rig) {
        GTEST_SKIP() << "needs a display (xvfb-run) and ffmpeg";
    }
    ASSERT_EQ(rig->failure(), "");
    vc::VideoFrm3& window = *rig->windows().mediaWindow();
    EXPECT_EQ(window.windowTitle(), "Media: clip.mp4");
    // The Go To menu reads each answer from the scripted inputs. The answers come as a decimal, as
    // clock text and as a number near the end, and after each one the burned-in frame must equal
    // the reported one.
    for (const char* answer : {"5.005", "00:00:01.00", "9.97"}) {
        rig->scripted().dialogs.inputs.push_back(std::string(answer));
        window.gotoMnu_Click();
        const auto frame = rig->shown();
        ASSERT_TRUE(frame) << answer;
        EXPECT_EQ(*frame, rig->reported()) << answer;
    }
    // Closing the window sets gVideoOpen back to kFalse.
    window.close();
    EXPECT_EQ(rig->globals().open.gVideoOpen, vc::kFalse);
}

TEST(LibmpvWindows, DvdWindowOpensTheVideoTsFolderAndPlays) {
    const auto rig = openIn(kDvd, vc::PlayerKind::DvdWindow);
    if (!rig) {
        GTEST_SKIP() << "needs a display (xvfb-run), ffmpeg and dvdauthor";
    }
    ASSERT_EQ(rig->failure(), "");
    vc::PlayControlWindow& window = *rig->windows().dvdWindow();
    EXPECT_EQ(window.windowTitle(), "Media: DVD");
    // The generated DVD runs about 4 s; 0.5 s of slack allows for the DVD's own timing.
    EXPECT_NEAR(rig->duration(), 4.0, 0.5);
    window.btnPlay_Click();
    // waitFor polls the condition and returns whether it came true, so a player that never starts
    // fails here instead of hanging.
    EXPECT_TRUE(testsupport::waitFor([&] { return rig->position() > 0.5; }));
    // Backwards, which libmpv refuses on a DVD, steps back a frame per tick of the window's timer.
    window.btnPause_Click();
    rig->seek(2.0);
    const auto from = rig->shown();
    ASSERT_TRUE(from);
    // As the comment above says, speed 5 makes the window step backwards. No box may appear, since
    // that would mean the window had fallen back to an error.
    window.spdmenu_Click(5);
    EXPECT_TRUE(rig->scripted().dialogs.boxes.empty());
    // The steps must reach at least ten frames before the starting frame.
    EXPECT_TRUE(testsupport::waitFor([&] { return rig->reported() <= *from - 10; }));
    window.btnPause_Click(); // ends the steps
    const int stoppedAt = rig->reported();
    const auto back = rig->shown();
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, stoppedAt);
    EXPECT_LE(*back, *from - 10);
    // Ticks of the window's timer after Pause must leave the frame where it stopped.
    for (int tick = 0; tick < 3; ++tick) {
        window.rstTimer1_Timer();
    }
    EXPECT_EQ(rig->reported(), stoppedAt) << "Pause ends the backwards steps";
    window.spdmenu_Click(3);
}

// "Jump Backwards" steps the chosen player's window 0.1 s back a tick, whichever it is.
class BackplayInEveryWindow : public ::testing::TestWithParam<std::pair<std::size_t, vc::PlayerKind>> {};

TEST_P(BackplayInEveryWindow, EachTickShowsThePictureATenthEarlier) {
    const auto [clip, kind] = GetParam();
    const auto rig = openIn(clip, kind);
    if (!rig) {
        GTEST_SKIP() << "needs a display (xvfb-run), ffmpeg and dvdauthor";
    }
    ASSERT_EQ(rig->failure(), "");
    // PlayerSelection picks which window Backplay drives, so it is set to the window under test.
    rig->globals().settings.PlayerSelection = static_cast<std::int16_t>(kind);
    rig->seek(2.0);
    const double from = rig->position();
    // The handler runs when showBackplay opens the dialog: it ticks the timer three times and then
    // clicks Command1.
    rig->scripted().dialogs.modalHandlers.push_back([](QDialog& dialog) {
        auto& window = static_cast<vc::Backplay&>(dialog);
        for (int tick = 0; tick < 3; ++tick) {
            window.Timer1_Timer();
        }
        window.Command1_Click();
    });
    rig->windows().showBackplay();
    const auto shown = rig->shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, rig->reported());
    // Three steps of 0.1 s, less what each short play moved on before its pause.
    EXPECT_LT(rig->position(), from - 0.15);
    EXPECT_GT(rig->position(), from - 0.35);
    // Backplay must leave the player paused, not playing on.
    EXPECT_EQ(rig->player().state(), platform::PlayerState::Paused);
}

// One clip for each kind of player window; clip 1 is shown only in the file window.
INSTANTIATE_TEST_SUITE_P(Windows, BackplayInEveryWindow,
                         ::testing::Values(std::make_pair(kH264, vc::PlayerKind::MediaWindow),
                                           std::make_pair(std::size_t{1}, vc::PlayerKind::FileWindow),
                                           std::make_pair(kDvd, vc::PlayerKind::DvdWindow)));

// Per clip and window, read from the picture: a seek, a step each way, the last frame and
// the first; the frame the player reports is the one shown every time.
struct ClipInWindow {
    std::size_t clip;
    vc::PlayerKind window;
};

// Test names come from two tables: clips[] is indexed by clip number and windows[] by PlayerKind's
// integer value, so both must keep that order. For example, {5, FileWindow} gives
// "AviBFramesInFileWindow".
std::string clipInWindowName(const ::testing::TestParamInfo<ClipInWindow>& info) {
    static const char* const clips[] = {"H264", "Webm",       "VariableRate", "Mpeg2",
                                        "Dvd",  "AviBFrames", "EditList",     "WrappingTs"};
    static const char* const windows[] = {"InMediaWindow", "InFileWindow", "InDvdWindow"};
    return std::string(clips[info.param.clip]) + windows[static_cast<int>(info.param.window)];
}

class EveryClipInEveryWindow : public ::testing::TestWithParam<ClipInWindow> {};

TEST_P(EveryClipInEveryWindow, SeeksStepsAndEndsLandOnTheFrameShown) {
    const auto opened = openIn(GetParam().clip, GetParam().window);
    if (!opened) {
        GTEST_SKIP() << "needs a display (xvfb-run), ffmpeg and dvdauthor";
    }
    PlayerWindowRig& rig = *opened;
    ASSERT_EQ(rig.failure(), "");
    // Frames count from 0, so the last frame is frames - 1.
    const int frames = testsupport::generatedMedium(GetParam().clip)->frames;
    // Each check compares the number burned into the picture and the frame the player reports. An
    // ASSERT inside this lambda returns only from the lambda, so the test goes on.
    const auto expectShown = [&rig](int frame, const char* action) {
        const auto shown = rig.shown();
        ASSERT_TRUE(shown) << action;
        EXPECT_EQ(*shown, frame) << action;
        EXPECT_EQ(rig.reported(), frame) << action;
    };
    // Seeking to 60% of the duration leaves room for steps both ways.
    rig.seek(rig.duration() * 0.6);
    const auto middle = rig.shown();
    ASSERT_TRUE(middle);
    EXPECT_EQ(rig.reported(), *middle);
    // One step forward, then two back, must land one frame before the middle.
    rig.step(true);
    expectShown(*middle + 1, "a step forward");
    rig.step(false);
    rig.step(false);
    expectShown(*middle - 1, "two steps back");
    rig.seekEnd();
    expectShown(frames - 1, "the end");
    // At the end the position must equal the duration exactly.
    EXPECT_DOUBLE_EQ(rig.position(), rig.duration());
    // A step past the last frame must stay on it.
    rig.step(true);
    expectShown(frames - 1, "a step past the end");
    rig.seekStart();
    expectShown(0, "the start");
}

// The DVD clip runs only in the DVD window, and every other clip runs in both the media and the
// file windows.
INSTANTIATE_TEST_SUITE_P(
    Clips, EveryClipInEveryWindow,
    ::testing::Values(
        ClipInWindow{0, vc::PlayerKind::MediaWindow}, ClipInWindow{0, vc::PlayerKind::FileWindow},
        ClipInWindow{1, vc::PlayerKind::MediaWindow}, ClipInWindow{1, vc::PlayerKind::FileWindow},
        ClipInWindow{2, vc::PlayerKind::MediaWindow}, ClipInWindow{2, vc::PlayerKind::FileWindow},
        ClipInWindow{3, vc::PlayerKind::MediaWindow}, ClipInWindow{3, vc::PlayerKind::FileWindow},
        ClipInWindow{4, vc::PlayerKind::DvdWindow}, ClipInWindow{kAvi, vc::PlayerKind::MediaWindow},
        ClipInWindow{kAvi, vc::PlayerKind::FileWindow}, ClipInWindow{kEditList, vc::PlayerKind::MediaWindow},
        ClipInWindow{kEditList, vc::PlayerKind::FileWindow},
        ClipInWindow{kWrappingTs, vc::PlayerKind::MediaWindow},
        ClipInWindow{kWrappingTs, vc::PlayerKind::FileWindow}),
    clipInWindowName);

// On the clips whose frames are not simply their packets in order, a mark in frames,
// written as a timecode, names the frame on screen, and the row's seek shows it again.
class MarkOnClip : public ::testing::TestWithParam<std::size_t> {};

TEST_P(MarkOnClip, TheTimecodeWrittenNamesTheFrameShownAndSeeksBackToIt) {
    const auto opened = openIn(GetParam(), vc::PlayerKind::FileWindow);
    if (!opened) {
        GTEST_SKIP() << "needs a display (xvfb-run) and ffmpeg";
    }
    PlayerWindowRig& rig = *opened;
    ASSERT_EQ(rig.failure(), "");
    constexpr int kTimecodeForm = 3;
    testsupport::MarkRoundTrip marks(rig, kTimecodeForm);
    // The mark is taken at 60% of the duration and the seek back to it starts from 10%, so
    // reaching the marked frame needs a real seek.
    rig.seek(rig.duration() * 0.6);
    const auto result = marks.markThenSeekFrom(rig.duration() * 0.1);
    ASSERT_TRUE(result.marked && result.soughtTo);
    // The text written for the mark must be the frame timecode of the marked frame.
    EXPECT_EQ(result.written, vc::FramesToFrameTimecode(*result.marked, rig.globals().settings));
    EXPECT_EQ(*result.soughtTo, *result.marked);
}

// Names are indexed by clip minus kAvi, so 5, 6 and 7 give AviBFrames, EditList and WrappingTs.
std::string markClipName(const ::testing::TestParamInfo<std::size_t>& info) {
    static const char* const names[] = {"AviBFrames", "EditList", "WrappingTs"};
    return names[info.param - kAvi];
}

INSTANTIATE_TEST_SUITE_P(Clips, MarkOnClip, ::testing::Values(kAvi, kEditList, kWrappingTs), markClipName);

} // namespace
