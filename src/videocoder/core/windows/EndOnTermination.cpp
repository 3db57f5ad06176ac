/*
 * On a termination signal the work is kept first, then the event loops are quit.
 */
#include "videocoder/core/windows/EndOnTermination.h"

#include <iostream>

namespace vc {

EndOnTermination::EndOnTermination(Globals& g, CoderLinks& links)
    : work_(g, links, std::cerr), signals_([this] {
          work_.requested();
          platform::qt::quitEventLoops();
      }) {}

} // namespace vc
