// The coding window's header procedures that ask the player, in each player window.
#include "CodingWindowRig.h"
#include "videocoder/coding/windows/HeaderPanel.h"
#include "videocoder/coding/windows/PlayControlWindow.h"
#include "videocoder/coding/windows/VideoFrm3.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using vc::PlayerKind;

// Runs the coding window's header procedures that read or move the player once for each player
// window: media, file and DVD. kWindows pairs each PlayerKind with the PlayerSelection value that
// picks it, and openWindow opens that window on a scratch clip or "DVD" before a test acts. The
// tests check the simulated players the rig records in rig.sim, which ones were made, what they
// opened, their position, state and log, against the header fields, g.open.gVideoOpen and the
// message boxes. Later tests follow the player across closing one data file and opening the next,
// where the rig keeps the same player alive.
struct Window {
    PlayerKind kind;
    double selection;
    const char* name;
};

const std::vector<Window> kWindows = {
    {PlayerKind::MediaWindow, 0, "media window"},
    {PlayerKind::FileWindow, 1, "file window"},
    {PlayerKind::DvdWindow, 2, "DVD window"},
};

// The DVD window opens the name "DVD", and the other windows a scratch clip. Boxes raised by the
// open are discarded so later newBoxes checks see only the test's own.
void openWindow(vctest::CodingWindowRig& rig, const Window& w) {
    rig.g.settings.PlayerSelection = w.selection;
    rig.g.data.gVideoFileName = w.kind == PlayerKind::DvdWindow ? "DVD" : rig.clip();
    rig.players.open(w.kind);
    rig.newBoxes();
}

TEST(DataFrmMedia, CtrlClickOnATimeFieldWritesThePlayersTimeInEachWindow) {
    for (const Window& w : kWindows) {
        vctest::CodingWindowRig rig;
        rig.openStudy();
        openWindow(rig, w);
        ASSERT_EQ(rig.g.open.gVideoOpen, vc::kTrue) << w.name;
        // The player is paused at a known position so the stamped time does not move between the
        // click and the read.
        rig.sim.last().setPosition(2.5);
        rig.sim.last().pause();
        QTest::mouseClick(rig.window.header()->Text1(vc::kStartTimeField), Qt::LeftButton,
                          Qt::ControlModifier);
        rig.sim.last().setPosition(7.25);
        QTest::mouseClick(rig.window.header()->Text1(vc::kEndTimeField), Qt::RightButton,
                          Qt::ControlModifier);
        // Ctrl with either button stamps the time as hh:mm:ss.ff, and the header widget shows the
        // same text.
        EXPECT_EQ(rig.model.Text1[vc::kStartTimeField], "00:00:02.50") << w.name;
        EXPECT_EQ(rig.model.Text1[vc::kEndTimeField], "00:00:07.27") << w.name;
        EXPECT_EQ(rig.window.header()->fieldText(vc::kStartTimeField), "00:00:02.50") << w.name;
        EXPECT_TRUE(rig.newBoxes().empty()) << w.name;
    }
}

TEST(DataFrmMedia, SeekButtonsHaltEachPlayerOnTheStartOrEndTime) {
    for (const Window& w : kWindows) {
        vctest::CodingWindowRig rig;
        rig.openStudy();
        rig.model.Text1[vc::kStartTimeField] = "00:00:04.00";
        rig.model.Text1[vc::kEndTimeField] = "00:00:06.00";
        // Without media nothing happens.
        rig.window.header()->SeekBtn(0)->click();
        EXPECT_TRUE(rig.sim.made.empty());
        openWindow(rig, w);
        testsupport::SimulatedPlayer& player = rig.sim.last();
        // The player is set playing first to show that each seek leaves it paused. Positions are
        // allowed one frame of error at 29.97 frames per second.
        player.play();
        rig.window.header()->SeekBtn(0)->click();
        EXPECT_NEAR(player.position(), 4.0, 1 / 29.97) << w.name;
        EXPECT_EQ(player.state(), platform::PlayerState::Paused) << w.name;
        rig.window.header()->SeekBtn(1)->click();
        EXPECT_NEAR(player.position(), 6.0, 1 / 29.97) << w.name;
        EXPECT_EQ(player.state(), platform::PlayerState::Paused) << w.name;
        EXPECT_TRUE(rig.newBoxes().empty()) << w.name;
    }
}

// Maps a kind to the rig's accessor for that window. The final nullptr is reached only for a value
// outside the three enumerators.
vc::PlayerWindow* windowOf(vc::PlayerWindows& players, PlayerKind kind) {
    switch (kind) {
    case PlayerKind::MediaWindow:
        return players.mediaWindow();
    case PlayerKind::FileWindow:
        return players.fileWindow();
    case PlayerKind::DvdWindow:
        return players.dvdWindow();
    }
    return nullptr;
}

// Another player chosen in the options while one plays, then "Media!": the open window
// closes with its player before the chosen one opens the same media, alone.
TEST(DataFrmMedia, MediaAfterAnotherPlayerIsChosenClosesTheOpenWindowFirst) {
    // Covers all six ordered pairs of distinct windows. The first ControlSub(4) call opens the
    // window named by the old selection on the clip.
    for (const Window& from : kWindows) {
        for (const Window& to : kWindows) {
            if (from.kind == to.kind) {
                continue;
            }
            const std::string pair = std::string(from.name) + " to " + to.name;
            vctest::CodingWindowRig rig;
            rig.openStudy();
            rig.g.settings.PlayerSelection = from.selection;
            const std::string media = rig.clip();
            rig.g.data.gVideoFileName = media;
            rig.dataFrm.ControlSub(4);
            testsupport::SimulatedPlayer& old = rig.sim.last();
            ASSERT_TRUE(windowOf(rig.players, from.kind)->isVisible()) << pair;
            old.play();

            rig.g.settings.PlayerSelection = to.selection;
            rig.dataFrm.ControlSub(4);
            // The old player must be closed, with its opened name cleared and "Close" as its last
            // logged call, and its window hidden and unloaded before the new one is made.
            EXPECT_EQ(old.opened, "") << pair;
            EXPECT_EQ(old.log.back(), "Close") << pair;
            EXPECT_FALSE(windowOf(rig.players, from.kind)->isVisible()) << pair;
            EXPECT_FALSE(windowOf(rig.players, from.kind)->loaded()) << pair;
            ASSERT_NE(&rig.sim.last(), &old) << pair;
            // The DVD window opens the configured DVD drive and not the clip path, while the other
            // windows open the clip.
            EXPECT_EQ(rig.sim.last().opened,
                      to.kind == PlayerKind::DvdWindow ? rig.g.settings.DVDDrive : media)
                << pair;
            EXPECT_TRUE(windowOf(rig.players, to.kind)->isVisible()) << pair;
            EXPECT_EQ(rig.g.open.gVideoOpen, vc::kTrue) << pair;
            EXPECT_TRUE(rig.newBoxes().empty()) << pair;

            // The same player again only brings its window forward.
            const std::size_t made = rig.sim.made.size();
            rig.dataFrm.ControlSub(4);
            EXPECT_EQ(rig.sim.made.size(), made) << pair;
            EXPECT_TRUE(windowOf(rig.players, to.kind)->loaded()) << pair;
        }
    }
}

// A clip of the rig's folder under its own name.
std::string clipNamed(vctest::CodingWindowRig& rig, const std::string& name) {
    const std::string path = rig.scratch.file(name);
    // The file only needs to exist under that name, and its bytes are not video.
    std::ofstream(path) << "not really a video";
    return path;
}

// Closing the coding window leaves the player open. A data file opened next gets the media
// its own header names; one naming the same media (by any path), or none, leaves the open
// video playing where it was.
TEST(DataFrmMedia, EachDataFileGetsTheMediaItsHeaderNames) {
    // A first file plays "a" at 3.5 s and is closed, then a second file names the media in second.
    // playing is the clip expected afterwards, and playsOn says whether the position 3.5 must
    // survive.
    struct Case {
        const char* name;
        std::string second; // the next file's media field: "a", "b", "a by another path" or ""
        const char* playing;
        bool playsOn;
    };
    const std::vector<Case> cases = {
        {"other media", "b", "b", false},
        {"same media", "a", "a", true},
        {"same media by another path", "./a", "a", true},
        {"no media", "", "a", true},
    };
    // Only the media and file windows are tried, and the DVD window takes no file path.
    for (const double selection : {0.0, 1.0}) {
        for (const Case& c : cases) {
            const std::string label =
                std::string(c.name) + (selection == 0 ? " (media window)" : " (file window)");
            vctest::CodingWindowRig rig;
            rig.g.settings.PlayerSelection = selection;
            const std::string a = clipNamed(rig, "a.mp4");
            const std::string b = clipNamed(rig, "b.mp4");
            const std::string codes = rig.codeFile();
            rig.open(rig.dataFile("A.qvd", a, codes));
            testsupport::SimulatedPlayer& player = rig.sim.last();
            ASSERT_EQ(player.opened, a) << label;
            player.setPosition(3.5);
            player.pause();
            rig.window.close();
            ASSERT_EQ(rig.g.open.gVideoOpen, vc::kTrue) << label;

            // "./a" is built as the scratch folder plus "/./a.mp4", which is textually different
            // from a but names the same file.
            const std::string media = c.second == "b"     ? b
                                      : c.second == "a"   ? a
                                      : c.second == "./a" ? rig.scratch.file(".") + "/a.mp4"
                                                          : "";
            const std::size_t boxes = rig.dialogs.boxes.size();
            rig.open(rig.dataFile("C.qvd", media, codes));
            const std::string expected = std::string(c.playing) == "a" ? a : b;
            // Only one player is ever made across both opens, so a new medium is loaded into the
            // existing player.
            EXPECT_EQ(rig.sim.made.size(), 1u) << label;
            EXPECT_EQ(player.opened, expected) << label;
            EXPECT_EQ(rig.g.open.gVideoOpen, vc::kTrue) << label;
            EXPECT_EQ(rig.dialogs.boxes.size(), boxes) << label;
            if (c.playsOn) {
                EXPECT_NEAR(player.position(), 3.5, 1e-9) << label;
            } else {
                EXPECT_EQ(rig.g.data.gVideoFileName, b) << label;
            }
        }
    }
}

// A media file missing at one open is named once, and the video open before it is let go:
// nothing then plays under no name, and later opens, even of files whose media is there,
// play their own media without a box.
TEST(DataFrmMedia, AMissingMediaFileLeavesNothingALaterOpenTripsOver) {
    vctest::CodingWindowRig rig;
    const std::string a = clipNamed(rig, "a.mp4");
    const std::string codes = rig.codeFile();
    rig.open(rig.dataFile("A.qvd", a, codes));
    testsupport::SimulatedPlayer& player = rig.sim.last();
    ASSERT_EQ(player.opened, a);
    rig.window.close();

    // Renaming the clip away makes it missing for B's open while B's header still names it.
    std::filesystem::rename(a, a + ".away");
    rig.open(rig.dataFile("B.qvd", a, codes));
    ASSERT_EQ(rig.dialogs.boxes.size(), 1u);
    EXPECT_EQ(rig.dialogs.boxes[0].text, a + " not found");
    EXPECT_EQ(rig.dialogs.boxes[0].title, "File Load Error");
    // After the failed load the earlier video is released: not open, no file name, and the player
    // has nothing loaded.
    EXPECT_EQ(rig.g.open.gVideoOpen, vc::kFalse);
    EXPECT_EQ(rig.g.data.gVideoFileName, "");
    EXPECT_EQ(player.opened, "");
    // Marking now finds no video and says so, instead of acting on a player with nothing loaded.
    rig.dataFrm.ControlSub(vc::kCmdMark);
    EXPECT_EQ(rig.newBoxes(), std::vector<std::string>{"No video file is open"});
    rig.window.close();

    std::filesystem::rename(a + ".away", a);
    const std::string b = clipNamed(rig, "b.mp4");
    // b is opened first, then a, which is back in place, and each must load without any box even
    // though a failed before.
    for (const std::string& media : {b, a}) {
        const std::size_t boxes = rig.dialogs.boxes.size();
        rig.open(rig.dataFile("C.qvd", media, codes));
        EXPECT_EQ(rig.dialogs.boxes.size(), boxes) << media;
        EXPECT_EQ(player.opened, media);
        EXPECT_EQ(rig.g.data.gVideoFileName, media);
        EXPECT_EQ(rig.g.open.gVideoOpen, vc::kTrue);
        rig.window.close();
    }
}

} // namespace
