// The real program, started offscreen on a data file and told by the system to end: it ends
// through its event loop as after Exit, and its lock goes with it.
#include "support/ProgramProcess.h"
#include "support/ScratchFolder.h"
#include "support/WaitFor.h"
#include "textfile/Files.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <csignal>
#include <filesystem>
#include <string>

namespace {

const std::string kData =
    "EVENTS\r\nS1\r\n\r\n\r\n\r\n\r\n\r\n<notes>\r\n</notes>\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    "2\r\n3\r\n\"00:00:01.00\",\"A\",x\r\n\"00:00:02.00\",\"B\",y\r\n";

TEST(VintrosaProgram, SigtermAndSighupEndItAndRemoveTheLock) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        testsupport::ScratchFolder scratch;
        const std::string path = scratch.file("a.qvd");
        textfile::saveFileAtomically(path, kData);
        QProcess program;
        testsupport::startProgram(program, VINTROSA_PROGRAM, {QString::fromStdString(path)},
                                  scratch.file("home"));
        // A program that ends or stalls before it holds the file says so, with what it printed.
        const auto ended = [&] { return program.state() == QProcess::NotRunning; };
        const auto locked = [&] { return std::filesystem::exists(path + ".lock"); };
        (void)testsupport::waitFor([&] { return locked() || ended(); });
        ASSERT_TRUE(locked()) << (ended() ? "ended: " + program.errorString().toStdString()
                                          : "still starting")
                              << ", exit code " << program.exitCode() << "; it printed:\n"
                              << program.readAll().toStdString();

        ::kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(testsupport::waitFor(ended));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(program.exitCode(), 0) << signal;
        EXPECT_FALSE(std::filesystem::exists(path + ".lock")) << signal;
        EXPECT_EQ(textfile::readWholeFile(path), kData) << signal; // nothing changed, nothing written
    }
}

} // namespace
