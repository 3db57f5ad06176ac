#include "support/ShownFrame.h"

#include "support/BurnedFrameNumber.h"

#include <QOpenGLWidget>
#include <QThread>

namespace testsupport {

std::optional<int> shownFrame(platform::qt::MpvPlayer& player, const VideoPlacement& placement) {
    auto* surface = qobject_cast<QOpenGLWidget*>(player.surface());
    if (!surface || !waitFor([&] { return player.seekLanded(); })) {
        return std::nullopt;
    }
    // The landed frame may reach the picture a little after mpv says it landed, the more
    // so on a busy machine: the reading counts once it has held for three looks, a few
    // milliseconds apart.
    constexpr int kSteadyLooks = 3;
    std::optional<int> previous;
    std::optional<int> steadyFrame;
    int steady = 0;
    const bool steadied = waitFor([&] {
        QThread::msleep(10);
        const QImage picture = surface->grabFramebuffer();
        const std::optional<int> shown = readBurnedFrameNumber(picture, placement(picture.size()));
        steady = shown && shown == previous ? steady + 1 : 1;
        previous = shown;
        if (shown && steady == kSteadyLooks) {
            steadyFrame = shown;
        }
        return steadyFrame.has_value();
    });
    return steadied ? steadyFrame : std::nullopt;
}

} // namespace testsupport
