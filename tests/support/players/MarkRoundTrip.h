#pragma once
// The coding window's mark and seek commands on a one-row data file, driving the player
// of a PlayerWindowRig: the frame on screen is marked on the row in one of the time forms,
// the player is moved away, and the row's seek command brings it back.

#include "platform/qt/SystemClock.h"
#include "support/SilentCodingWindow.h"
#include "support/players/PlayerWindowRig.h"
#include "videocoder/coding/CodingCommands.h"

#include <optional>
#include <string>

namespace testsupport {

class MarkRoundTrip {
public:
    // form: the time form the row is written in (0 to 3).
    MarkRoundTrip(PlayerWindowRig& rig, int form);

    struct Result {
        std::string written;         // the row's text
        std::optional<int> marked;   // the frame on screen at the mark
        std::optional<int> soughtTo; // the frame on screen after the row's seek
    };
    // Marks the frame on screen, moves the player to `elsewhere`, and seeks to the row.
    Result markThenSeekFrom(double elsewhere);
    // The coding window's pause command.
    void pause();

private:
    class OneRowGrid : public vc::CommandGrid {
    public:
        int Row() const override { return 1; }
        void setRow(int) override {}
        int Col() const override { return 1; }
        void setCol(int) override {}
        std::vector<int> selectedRows() const override { return {}; }
        void refresh() override {}
        void refreshRow(int) override {}
        void setCaption(const std::string&) override {}
    };

    PlayerWindowRig& rig_;
    SilentCodingWindow view_;
    vc::CodingWindowModel dataFrm_;
    vc::GroupDescriptions groups_;
    vc::CoderLinks coder_;
    OneRowGrid grid_;
    // The DVD seek's waits are busy waits: they need a clock that runs by itself.
    platform::qt::SystemClock clock_;
    vc::CodingCommands commands_;
};

// The picture's frame once the player has settled: a pause asked for has taken hold and
// the last seek has landed.
std::optional<int> settledFrame(PlayerWindowRig& rig);

} // namespace testsupport
