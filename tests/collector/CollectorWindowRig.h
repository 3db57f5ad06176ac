#pragma once
// One collector window, as tapsel or as the workstation opens it, on a code set of one group
// (TALK, QUIET, "A,B") and sessions of 12 s, driven offscreen with real keys and clicks.

#include "collector/windows/CollectorPrograms.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "workstation/core/Global.h"
#include "workstation/core/MainWindowLinks.h"

#include <QString>
#include <Qt>

#include <map>
#include <memory>
#include <string>

namespace collector {

class WindowRig {
public:
    // `collection`: further values of "Collection Settings" stored before the load.
    explicit WindowRig(bool workstation, const std::map<std::string, std::string>& collection = {});
    ~WindowRig();
    WindowRig(const WindowRig&) = delete;
    WindowRig& operator=(const WindowRig&) = delete;

    // Names file() with the header "H" and starts the clock at 0.
    void startSession();
    void at(double seconds); // sets the clock and ticks
    void type(const char* keys);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens list k with the mouse and clicks its item `code`.
    void pick(int k, const QString& code);
    // The events the workstation's reader takes from the file, "code@time" each, or what it said.
    std::string eventsRead();
    std::string file() const { return scratch.file("s.eve"); }

    testsupport::ScratchFolder scratch;
    testsupport::ScriptedPlatform sp;
    ws::Global g;
    int ends = 0;
    // The workstation's links, which its collector joins.
    ws::MainWindowLinks links;
    std::unique_ptr<WorkstationCollector> inWorkstation;
    std::unique_ptr<MiniBrondel> standalone;
    MiniBrondel* window = nullptr;

private:
    int doubleClick_;
};

} // namespace collector
