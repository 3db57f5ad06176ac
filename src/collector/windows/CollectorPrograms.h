#pragma once
// The collector window as each program starts it: opened from the workstation's menu, or
// as the stand-alone program's only window.

#include "collector/windows/MiniBrondel.h"
#include "platform/Platform.h"
#include "platform/qt/TerminationSignals.h"
#include "workstation/core/Global.h"
#include "workstation/core/MainWindowLinks.h"
#include "workstation/core/MainWindowPlacement.h"
#include "workstation/core/ProgramTitle.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace collector {

inline const std::string kStandaloneTitle = "tapsel";

// The workstation's collector: every showing loads it afresh on the stored settings and
// the code set (asking for one when it is missing), and its Exit ends the whole program
// through `endProgram`, the main window's end.
class WorkstationCollector {
public:
    WorkstationCollector(ws::Global& g, platform::Platform& p, std::function<void()> endProgram);
    ~WorkstationCollector();

    // Sets the main window's "Collect &Data..." link. The collector opens over `parent`,
    // and its loads place `mainWindow` and make the links' settings calls as the main
    // window's own start-up does. At the system's end of the program the window, when
    // shown, keeps its session (links.keepWorkAtTermination).
    void wireInto(ws::MainWindowLinks& links, QWidget* parent, ws::MainWindowPlacement* mainWindow);
    // Created on first use and kept for the rest of the run.
    MiniBrondel& window();

private:
    ws::Global& g_;
    platform::Platform& p_;
    std::function<void()> endProgram_;
    QWidget* parent_ = nullptr;
    ws::MainWindowPlacement* mainWindow_ = nullptr;
    const ws::SettingsCalls* settingsCalls_ = nullptr;
    std::unique_ptr<MiniBrondel> window_;
};

// The stand-alone program's window, not loaded yet.
std::unique_ptr<MiniBrondel> standaloneCollector(ws::Global& g, platform::Platform& p,
                                                 std::function<void()> endProgram);
// The stand-alone program's window, loaded: the settings are read without writing them
// and the code set without a dialog.
std::unique_ptr<MiniBrondel> loadStandaloneCollector(ws::Global& g, platform::Platform& p,
                                                     std::function<void()> endProgram);

// The stand-alone program told by the system to end (SIGTERM, SIGHUP at a logout): its
// window's session ends as Exit ends it, with nobody asked and its boxes written to `log`,
// and the program ends through its event loop. Made by main before the window loads (a box
// of the load is ended with the loops).
class StandaloneTermination {
public:
    StandaloneTermination(MiniBrondel& window, std::ostream& log);

private:
    platform::qt::TerminationSignals signals_;
};

} // namespace collector
