#include "videocoder/core/windows/EndOnTermination.h"

#include "videocoder/core/CodingWindowClose.h"

#include <iostream>

namespace vc {

EndOnTermination::EndOnTermination(Globals& g, CoderLinks& links)
    : signals_([&g, &links] {
          keepWorkAtTermination(g, links, std::cerr);
          platform::qt::quitEventLoops();
      }) {}

} // namespace vc
