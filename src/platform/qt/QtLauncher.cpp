#include "platform/qt/QtLauncher.h"

#include "platform/qt/TextBridge.h"

#include <QProcess>
#include <QStringList>

namespace platform::qt {

bool QtLauncher::start(const std::vector<std::string>& argv, const FailedExit& onFailedExit) {
    if (argv.empty() || argv.front().empty()) {
        return false;
    }
    QStringList arguments;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        arguments << toPath(argv[i]);
    }
    // Watched rather than detached, to hear of its failure whenever it ends: an opener that finds
    // no program for the file may take seconds to say so. Nothing waits for it. With its streams
    // on the null device the program outlives this one as a detached one would; the object goes
    // when it ends.
    auto* process = new QProcess;
    process->setProgram(toPath(argv.front()));
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, onFailedExit](int exitCode, QProcess::ExitStatus status) {
                         const bool failed = status != QProcess::NormalExit || exitCode != 0;
                         if (failed && onFailedExit) {
                             onFailedExit(exitCode);
                         }
                         process->deleteLater();
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

} // namespace platform::qt
