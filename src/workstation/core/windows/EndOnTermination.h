#pragma once
// The workstation told by the system to end (SIGTERM, SIGHUP at a logout) ends as its Exit
// does, with nobody there: every window that joined links.keepWorkAtTermination keeps its
// work at once (what its boxes would say goes to the log), the event loops end, and once the
// main one has returned the settings are saved as Exit saves them. The farewell question is
// not asked: nobody is there to answer it. Made by main after the windows are wired; main
// calls afterEventLoop() once its event loop returned.

#include "platform/Platform.h"
#include "platform/qt/TerminationSignals.h"
#include "workstation/core/Global.h"
#include "workstation/core/MainWindowLinks.h"
#include "workstation/core/MainWindowPlacement.h"

#include <ostream>

namespace ws {

class EndOnTermination {
public:
    EndOnTermination(Global& g, platform::Platform& p, MainWindowPlacement& mainWindow,
                     MainWindowLinks& links, std::ostream& log);

    void afterEventLoop();

private:
    Global& g_;
    platform::Platform& p_;
    MainWindowPlacement& mainWindow_;
    MainWindowLinks& links_;
    std::ostream& log_;
    bool requested_ = false;
    platform::qt::TerminationSignals signals_;
};

} // namespace ws
