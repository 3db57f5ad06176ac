// The real programs, started offscreen and told by the system to end: each has taken SIGTERM
// and SIGHUP as its own before a window shows, and ends through its event loop as after Exit,
// with its exit code 0, also with a dialog of its start-up still waiting for a person; the
// workstation has saved its settings as its Exit saves them.
#include "support/ProgramProcess.h"
#include "support/ScratchFolder.h"
#include "support/WaitFor.h"
#include "textfile/Files.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>

namespace {

// The signals the process catches, from the kernel's own account of it.
bool catches(qint64 pid, std::initializer_list<int> numbers) {
    std::istringstream status(textfile::readWholeFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:")) {
            const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
            for (const int signal : numbers) {
                if ((caught & (1ULL << (signal - 1))) == 0) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

struct Program {
    const char* path;
    const char* name;
    bool savesSettings; // as the workstation's Exit does; the stand-alone collector writes none
};

TEST(ProgramTermination, SigtermAndSighupEndTapselAndOstravelAsExitDoes) {
    for (const Program& program :
         {Program{TAPSEL_PROGRAM, "tapsel", false}, Program{OSTRAVEL_PROGRAM, "ostravel", true}}) {
        for (const int signal : {SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(program.name) + (signal == SIGTERM ? " SIGTERM" : " SIGHUP"));
            testsupport::ScratchFolder scratch;
            // No stored settings: the workstation asks for a code set at start-up, and its
            // dialog waits for a person.
            const std::string home = scratch.file("home");
            QProcess process;
            process.setWorkingDirectory(QString::fromStdString(scratch.path().string()));
            testsupport::startProgram(process, program.path, {}, home);
            const auto ended = [&] { return process.state() == QProcess::NotRunning; };
            const auto ready = [&] {
                return process.state() == QProcess::Running &&
                       catches(process.processId(), {SIGTERM, SIGHUP});
            };
            (void)testsupport::waitFor([&] { return ready() || ended(); });
            ASSERT_TRUE(ready()) << "exit code " << process.exitCode() << "; it printed:\n"
                                 << process.readAll().toStdString();

            const std::string settings = home + "/.config/OSTRAVEL.ini";
            ASSERT_FALSE(std::filesystem::exists(settings));

            ::kill(static_cast<pid_t>(process.processId()), signal);
            ASSERT_TRUE(testsupport::waitFor(ended)) << process.readAll().toStdString();
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
            EXPECT_EQ(std::filesystem::exists(settings), program.savesSettings);
        }
    }
}

} // namespace
