/*
 * Starts the program with the caller's environment, except that HOME and the XDG config and data
 * folders point into `home` and QT_QPA_PLATFORM is set. Output and errors are merged into one
 * channel.
 */
#include "support/ProgramProcess.h"

#include <QProcessEnvironment>

namespace testsupport {

void startProgram(QProcess& process, const QString& program, const QStringList& arguments,
                  const std::string& home, const QString& windowSystem) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString homeFolder = QString::fromStdString(home);
    environment.insert("HOME", homeFolder);
    environment.insert("XDG_CONFIG_HOME", homeFolder + "/.config");
    environment.insert("XDG_DATA_HOME", homeFolder + "/.local/share");
    environment.insert("QT_QPA_PLATFORM", windowSystem);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
}

} // namespace testsupport
