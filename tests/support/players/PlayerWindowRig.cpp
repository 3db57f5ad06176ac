/*
 * Opens one of the player windows on a generated clip with a real libmpv player and drives it as a
 * user would: through the media window's menus and goto prompt, or through a play-control window's
 * slider and buttons. The constructor builds the windows over the rig's globals and scripted
 * platform, opens the media, and waits for the first frame and the frame index. failure_ records
 * why when either step fails. The frame on screen is read from the burned-in strip, with the
 * player's own position and frame number beside it for comparison.
 */
#include "support/players/PlayerWindowRig.h"

#include "support/BurnedFrameNumber.h"
#include "support/ShownFrame.h"
#include "support/WaitFor.h"
#include "videocoder/coding/windows/PlayControlWindow.h"
#include "videocoder/coding/windows/PlayerWindows.h"
#include "videocoder/coding/windows/VideoFrm3.h"

#include <QCoreApplication>
#include <QSlider>
#include <QThread>

#include <cmath>
#include <cstdio>

namespace testsupport {

namespace {
constexpr int kFitToWindow = 4;
constexpr int kSliderScale = 10000;
} // namespace

PlayerWindowRig::PlayerWindowRig(const GeneratedMedia& clip, vc::PlayerKind window) : kind_(window) {
    // Waits yield to the real event loop; the scripted clock follows the time spent.
    scripted_.dialogs.onYield = [this] {
        QCoreApplication::processEvents();
        QThread::msleep(2);
        scripted_.clock.monotonic += 0.002;
    };
    // The windows own the player they make; player_ keeps a plain pointer to it for the rig's
    // reads and moves.
    windows_ = std::make_unique<vc::PlayerWindows>(g_, scripted_.platform, [this] {
        auto player =
            std::make_unique<platform::qt::MpvPlayer>(platform::qt::MpvPlayer::Options{true, false});
        player_ = player.get();
        return player;
    });
    // Every window shows the picture fitted to its surface, where the strip is read.
    g_.settings.VidSize = window == vc::PlayerKind::MediaWindow ? 1 : kFitToWindow;
    if (clip.dvd) {
        g_.settings.DVDDrive = clip.path;
    } else {
        g_.data.gVideoFileName = clip.path;
    }
    windows_->open(window);
    // When opening fails, the last message box caught by the scripted dialogs gives the reason, if
    // one was shown.
    if (!g_.open.gVideoOpen) {
        failure_ = scripted_.dialogs.boxes.empty() ? "the window did not open the media"
                                                   : scripted_.dialogs.boxes.back().text;
        return;
    }
    this->window().resize(480, 480);
    if (!waitFor([this] { return player_->seekLanded() && player_->frameIndexReady(); })) {
        failure_ = "the window's player did not show its first frame and index the media";
    }
}

PlayerWindowRig::~PlayerWindowRig() = default;

const char* PlayerWindowRig::windowName(vc::PlayerKind window) {
    switch (window) {
    case vc::PlayerKind::MediaWindow:
        return "media window";
    case vc::PlayerKind::FileWindow:
        return "file window";
    case vc::PlayerKind::DvdWindow:
        return "DVD window";
    }
    // Reached only for a value outside the three kinds.
    return "";
}

QWidget& PlayerWindowRig::window() {
    switch (kind_) {
    case vc::PlayerKind::MediaWindow:
        return *windows_->mediaWindow();
    case vc::PlayerKind::FileWindow:
        return *windows_->fileWindow();
    case vc::PlayerKind::DvdWindow:
        return *windows_->dvdWindow();
    }
    return *windows_->mediaWindow();
}

void PlayerWindowRig::seek(double seconds) {
    if (kind_ == vc::PlayerKind::MediaWindow) {
        char answer[32];
        // The media window moves through its goto prompt: the seconds, written to four places, are
        // queued as the scripted answer before the menu item asks for one.
        std::snprintf(answer, sizeof answer, "%.4f", seconds);
        scripted_.dialogs.inputs.push_back(std::string(answer));
        windows_->mediaWindow()->gotoMnu_Click();
        return;
    }
    auto& controls = static_cast<vc::PlayControlWindow&>(window());
    // The slider runs from 0 to kSliderScale over the clip, so 5 s of a 10.01 s clip gives
    // lround(4995.005) = 4995. Here and below, the file and DVD windows are taken as
    // PlayControlWindow.
    controls.PosSlider->setValue(static_cast<int>(std::lround(seconds / player_->duration() * kSliderScale)));
    controls.PosSlider_Change();
}

void PlayerWindowRig::step(bool forward) {
    if (kind_ == vc::PlayerKind::MediaWindow) {
        forward ? player_->nextFrame() : player_->previousFrame();
        return;
    }
    auto& controls = static_cast<vc::PlayControlWindow&>(window());
    forward ? controls.btnNext_Click() : controls.btnPrev_Click();
}

void PlayerWindowRig::seekEnd() {
    if (kind_ == vc::PlayerKind::MediaWindow) {
        player_->seekEnd();
        return;
    }
    static_cast<vc::PlayControlWindow&>(window()).btnEnd_Click();
}

void PlayerWindowRig::seekStart() {
    if (kind_ == vc::PlayerKind::MediaWindow) {
        player_->seekStart();
        return;
    }
    static_cast<vc::PlayControlWindow&>(window()).btnStart_Click();
}

void PlayerWindowRig::play() {
    if (kind_ == vc::PlayerKind::MediaWindow) {
        windows_->mediaWindow()->PlayMnu_Click();
        return;
    }
    static_cast<vc::PlayControlWindow&>(window()).btnPlay_Click();
}

std::optional<int> PlayerWindowRig::shown() {
    // The strip is read where a 320x240 picture lies once fitted to the surface.
    return shownFrame(*player_, [](QSize surface) {
        return fittedVideoRect(surface, QSize(TestClip::kWidth, TestClip::kHeight));
    });
}

// The player's own count, to be set against the frame read from the pixels.
int PlayerWindowRig::reported() {
    return player_->framePosition();
}

double PlayerWindowRig::position() {
    return player_->position();
}

double PlayerWindowRig::duration() {
    return player_->duration();
}

} // namespace testsupport
