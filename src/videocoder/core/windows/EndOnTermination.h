#pragma once
// The video coder told by the system to end (SIGTERM, SIGHUP at a logout): its work is kept
// as Exit keeps it (keepWorkAtTermination, with nobody asked) and the program ends through
// its event loop, as after Exit. Made by the program's main before it opens any file.

#include "platform/qt/TerminationSignals.h"
#include "videocoder/core/CoderLinks.h"
#include "videocoder/core/Globals.h"

namespace vc {

class EndOnTermination {
public:
    EndOnTermination(Globals& g, CoderLinks& links);

private:
    platform::qt::TerminationSignals signals_;
};

} // namespace vc
