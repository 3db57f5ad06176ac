/*
 * Keeps the work at a termination signal; a keep that failed then is tried again after the event
 * loops.
 */
#include "videocoder/core/TerminationWork.h"

#include "videocoder/core/CodingWindowClose.h"

namespace vc {

void TerminationWork::requested() {
    pending_ = !keepWorkAtTermination(g_, links_, log_);
}

void TerminationWork::afterEventLoops() {
    if (pending_) {
        pending_ = !keepWorkAtTermination(g_, links_, log_);
    }
}

} // namespace vc
