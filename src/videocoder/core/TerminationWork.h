#pragma once
// The program told by the system to end keeps its work once, as soon as it can: at once, or,
// when the signal came while an open or save of the data file waited for a person, after the
// event loops ended and that open or save returned (its dialog or box ends with them,
// answered as if cancelled).

#include "videocoder/core/CoderLinks.h"
#include "videocoder/core/Globals.h"

#include <ostream>

namespace vc {

class TerminationWork {
public:
    TerminationWork(Globals& g, CoderLinks& links, std::ostream& log) : g_(g), links_(links), log_(log) {}

    // A termination signal arrived; the caller then ends the event loops.
    void requested();
    // The main event loop has ended: work a running open or save held back is kept now.
    void afterEventLoops();

private:
    Globals& g_;
    CoderLinks& links_;
    std::ostream& log_;
    bool pending_ = false;
};

} // namespace vc
