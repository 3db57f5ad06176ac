#pragma once
// The video coder told by the system to end (SIGTERM, SIGHUP at a logout): its work is kept
// as Exit keeps it (TerminationWork, with nobody asked) and the program ends through its
// event loop, as after Exit. Made by the program's main before it opens any file; main calls
// afterEventLoop() once its event loop returned.

#include "platform/qt/TerminationSignals.h"
#include "videocoder/core/CoderLinks.h"
#include "videocoder/core/Globals.h"
#include "videocoder/core/TerminationWork.h"

namespace vc {

class EndOnTermination {
public:
    EndOnTermination(Globals& g, CoderLinks& links);

    void afterEventLoop() { work_.afterEventLoops(); }

private:
    TerminationWork work_;
    platform::qt::TerminationSignals signals_;
};

} // namespace vc
