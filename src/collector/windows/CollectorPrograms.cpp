/*
 * Builds the collector window for each program and passes it a CollectorLinks. Its
 * readSettingsAndCodeSet reads the settings and the code set in that program's way, and its
 * endProgram ends the program. The workstation's window is made on first use and shown modally
 * through the link that wireInto sets. The stand-alone window is made and loaded directly. Call
 * wireInto before the first window(), because the parent is read only when the window is made.
 */
#include "collector/windows/CollectorPrograms.h"

#include "collector/StandaloneReaders.h"
#include "workstation/core/CodeSetFile.h"
#include "workstation/core/Settings.h"

#include <utility>

namespace collector {

WorkstationCollector::WorkstationCollector(ws::Global& g, platform::Platform& p,
                                           std::function<void()> endProgram)
    : g_(g), p_(p), endProgram_(std::move(endProgram)) {}

WorkstationCollector::~WorkstationCollector() = default;

MiniBrondel& WorkstationCollector::window() {
    if (!window_) {
        CollectorLinks links;
        links.readSettingsAndCodeSet = [this] {
            // The settings calls are read at each load, not when the window is made. Before
            // wireInto they are the default SettingsCalls. After it they point into the main
            // window's links, which must outlive this object.
            ws::LoadSettings(g_, p_, mainWindow_, settingsCalls_ ? *settingsCalls_ : ws::SettingsCalls{});
            ws::OpenCodeFile(g_, p_);
        };
        links.endProgram = [this] {
            if (endProgram_) {
                endProgram_();
            }
        };
        // parent_ is read only here, so a window made before wireInto has no parent.
        window_ = std::make_unique<MiniBrondel>(g_, p_, std::move(links), ws::kProgramTitle, parent_);
    }
    return *window_;
}

void WorkstationCollector::wireInto(ws::MainWindowLinks& links, QWidget* parent,
                                    ws::MainWindowPlacement* mainWindow) {
    parent_ = parent;
    mainWindow_ = mainWindow;
    settingsCalls_ = &links.settingsCalls;
    links.showCollector = [this] {
        // Each showing runs the load before the modal showing, which returns once the window has
        // closed.
        MiniBrondel& collector = window();
        collector.Form_Load();
        p_.dialogs.showModal(collector);
    };
    links.keepWorkAtTermination.push_back([this](std::ostream& log) {
        // A window never made has no session to keep.
        if (window_) {
            window_->endAtTermination(log);
        }
    });
}

std::unique_ptr<MiniBrondel> standaloneCollector(ws::Global& g, platform::Platform& p,
                                                 std::function<void()> endProgram) {
    CollectorLinks links;
    links.readSettingsAndCodeSet = [&g, &p] { readStandaloneSettings(g, p, kStandaloneTitle); };
    links.endProgram = std::move(endProgram);
    return std::make_unique<MiniBrondel>(g, p, std::move(links), kStandaloneTitle);
}

std::unique_ptr<MiniBrondel> loadStandaloneCollector(ws::Global& g, platform::Platform& p,
                                                     std::function<void()> endProgram) {
    auto window = standaloneCollector(g, p, std::move(endProgram));
    window->Form_Load();
    return window;
}

StandaloneTermination::StandaloneTermination(MiniBrondel& window, std::ostream& log)
    : signals_([&window, &log] {
          window.endAtTermination(log);
          platform::qt::quitEventLoops();
      }) {}

} // namespace collector
