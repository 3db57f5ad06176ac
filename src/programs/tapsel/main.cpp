// The stand-alone collector: the collector window on the workstation's stored settings
// and code set, which it reads and never writes.
#include "collector/windows/CollectorPrograms.h"
#include "platform/qt/AccessKeyClicks.h"
#include "platform/qt/QtPlatform.h"
#include "workstation/core/Global.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::qt::clickAccessKeysAtOnce(app);
    platform::qt::QtPlatform qt;
    ws::Global g;
    // The window is the program: closing it, or its Exit, ends the run.
    auto window = collector::standaloneCollector(g, qt.platform, [] { QCoreApplication::quit(); });
    // From here on SIGTERM and SIGHUP end the program as Exit does, keeping the session.
    collector::StandaloneTermination endOnTermination(*window, std::cerr);
    window->Form_Load();
    qt.dialogs.showModal(*window);
    return 0;
}
