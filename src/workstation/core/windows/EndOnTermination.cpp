#include "workstation/core/windows/EndOnTermination.h"

#include "platform/HandlerGuard.h"
#include "platform/UnattendedDialogs.h"
#include "workstation/core/ProgramTitle.h"
#include "workstation/core/Settings.h"

namespace ws {

EndOnTermination::EndOnTermination(Global& g, platform::Platform& p, MainWindowPlacement& mainWindow,
                                   MainWindowLinks& links, std::ostream& log)
    : g_(g), p_(p), mainWindow_(mainWindow), links_(links), log_(log), signals_([this] {
          requested_ = true;
          // One window's failure keeps neither the others' work nor the end from happening.
          platform::UnattendedDialogs unattended(log_);
          for (const auto& keepWork : links_.keepWorkAtTermination) {
              platform::guardHandler(unattended, {kProgramTitle}, [&] { keepWork(log_); });
          }
          platform::qt::quitEventLoops();
      }) {}

// The settings wait for the loops to end: a window that saving them unloads is then no
// longer inside a handler of its own.
void EndOnTermination::afterEventLoop() {
    if (!requested_) {
        return;
    }
    platform::UnattendedDialogs unattended(log_);
    platform::Platform quiet = p_.withDialogs(unattended);
    platform::guardHandler(unattended, {kProgramTitle},
                           [&] { SaveSettings(g_, quiet, &mainWindow_, links_.settingsCalls); });
}

} // namespace ws
