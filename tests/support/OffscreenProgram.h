#pragma once
// A program of the suite started as a process of its own, offscreen, with `home` as its home
// folder (no settings stored, no dialog history of the person's), its output merged into one
// channel for the test to show when it fails.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

namespace testsupport {

void startOffscreen(QProcess& process, const QString& program, const QStringList& arguments,
                    const std::string& home);

} // namespace testsupport
