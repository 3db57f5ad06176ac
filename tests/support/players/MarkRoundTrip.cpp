/*
 * Builds a coding-command set over a one-row data file and the rig's player. It then marks the
 * frame, moves the player away and seeks back, reading the frame on screen at each step once the
 * player has settled.
 */
#include "support/players/MarkRoundTrip.h"

#include "support/WaitFor.h"
#include "videocoder/coding/windows/PlayerWindows.h"

namespace testsupport {

namespace {
// Sets the one-row data file and the form up before the commands are made on it.
vc::Globals& preparedGlobals(PlayerWindowRig& rig, int form) {
    // Called from the initializer list for commands_, so the settings and the one-row data are in
    // place before CodingCommands is built on them.
    vc::Globals& g = rig.globals();
    g.settings.FrameDisplay = form;
    g.settings.PlayerSelection = static_cast<double>(rig.kind());
    g.data.gData.reset(vc::kDataColumns, 1, 1);
    g.data.gRowCount = textfile::Value::ofNumber(1);
    return g;
}
} // namespace

MarkRoundTrip::MarkRoundTrip(PlayerWindowRig& rig, int form)
    : rig_(rig), dataFrm_(view_), coder_{rig.scripted().dialogs, dataFrm_, groups_, {}},
      commands_(preparedGlobals(rig, form), dataFrm_, coder_, rig.windows().links(),
                {rig.scripted().dialogs, clock_}, grid_, {}) {}

MarkRoundTrip::Result MarkRoundTrip::markThenSeekFrom(double elsewhere) {
    Result result;
    result.marked = settledFrame(rig_);
    commands_.ControlSub(vc::kCmdMark);
    result.written = rig_.globals().data.gData.at(1, 1).asText();
    rig_.seek(elsewhere);
    // Waits until the move away has landed, so the seek back starts from elsewhere and soughtTo is
    // not read from the frame still showing since the mark.
    settledFrame(rig_);
    commands_.ControlSub(vc::kCmdSeek);
    result.soughtTo = settledFrame(rig_);
    return result;
}

void MarkRoundTrip::pause() {
    commands_.ControlSub(vc::kCmdPause);
}

std::optional<int> settledFrame(PlayerWindowRig& rig) {
    // Settled means not playing and with the last seek landed; the result is nullopt if that does
    // not come within the wait's ceiling.
    const bool settled = waitFor(
        [&] { return rig.player().state() != platform::PlayerState::Playing && rig.player().seekLanded(); });
    return settled ? rig.shown() : std::nullopt;
}

} // namespace testsupport
