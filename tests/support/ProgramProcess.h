#pragma once
// A program of the suite started as a process of its own, with `home` as its home folder (no
// settings stored, no dialog history of the person's), on the window system named (offscreen,
// or xcb for the display the tests run on), its output merged into one channel for the test to
// show when it fails.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

namespace testsupport {

void startProgram(QProcess& process, const QString& program, const QStringList& arguments,
                  const std::string& home, const QString& windowSystem = QStringLiteral("offscreen"));

} // namespace testsupport
