// The real programs on the test display, typed into through the X server as a person types
// (xdotool): a live session with a code half typed, then the system ends the program. The
// program ends at once, with no box; the file holds the session up to its end, as the
// workstation reads it, and the log names the code left out.
#include "support/ProgramProcess.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/WaitFor.h"
#include "textfile/Files.h"
#include "workstation/core/CodeSetFile.h"
#include "workstation/core/EventFile.h"
#include "workstation/core/Global.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs xdotool to its end; what it printed, without the line end.
std::string xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    EXPECT_TRUE(testsupport::waitFor([&] { return tool.state() == QProcess::NotRunning; }));
    return tool.readAllStandardOutput().trimmed().toStdString();
}

// Waits until the window that has the keyboard has a title that begins with `title`.
void waitForFocus(const std::string& title) {
    ASSERT_TRUE(testsupport::waitFor([&] {
        return xdotool({"getwindowfocus", "getwindowname"}).starts_with(title);
    })) << "the focus is on \""
        << xdotool({"getwindowfocus", "getwindowname"}) << "\", not \"" << title << "\"";
}

// Gives the keyboard to the window called `title` (or whose title begins with it) once it is
// there, as a click on it would: with no window manager, a window that shows or closes may
// leave the keyboard to nobody.
void focus(const std::string& title, bool wholeTitle = true) {
    const QString exactly =
        "^" + QRegularExpression::escape(QString::fromStdString(title)) + (wholeTitle ? "$" : "");
    std::string window;
    ASSERT_TRUE(testsupport::waitFor([&] {
        window = xdotool({"search", "--name", exactly});
        return !window.empty();
    })) << title;
    xdotool({"windowfocus", QString::fromStdString(window.substr(0, window.find('\n')))});
    waitForFocus(title);
}

void keys(const QString& names) {
    xdotool(QStringList{"key"} + names.split(' '));
}

void type(const QString& text) {
    xdotool({"type", text});
}

struct Case {
    const char* name;
    const char* program;
    bool fromWorkstation; // the collector window opened with F2
    int signal;
};

TEST(SessionTermination, ALiveSessionIsSavedToItsEndAndTheProgramEndsWithNoBox) {
    if (!std::getenv("DISPLAY") || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        GTEST_SKIP() << "needs a display (xvfb-run) and xdotool";
    }
    const Case cases[] = {
        {"tapsel, SIGTERM", TAPSEL_PROGRAM, false, SIGTERM},
        {"tapsel, SIGHUP", TAPSEL_PROGRAM, false, SIGHUP},
        {"ostravel, SIGTERM", OSTRAVEL_PROGRAM, true, SIGTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScratchFolder scratch;
        const std::string home = scratch.file("home");
        const std::string codes = scratch.file("kids.cod");
        const std::string file = scratch.file("s1.eve");
        textfile::saveFileAtomically(codes, " 2 \r\n\"TALK\",\"\",1\r\n\"QUIET\",\"\",1\r\n");
        std::filesystem::create_directories(home + "/.config");
        textfile::saveFileAtomically(home + "/.config/OSTRAVEL.ini",
                                     "[StartUp]\nCode_File=" + codes + "\ngStartBanner=0\n");
        QProcess program;
        testsupport::startProgram(program, c.program, {}, home, QStringLiteral("xcb"));
        if (c.fromWorkstation) {
            focus("TALVOR for Windows", false);
            keys("F2");
        }
        focus("Talvor Data Collector");
        keys("F6");
        focus("Name Your Data File...");
        type(QString::fromStdString(file));
        keys("Return");
        focus("Header Line...");
        keys("ctrl+a");
        type("H");
        keys("Return");
        focus("Talvor Data Collector(s1.eve)");
        keys("F3");
        type("TALK");
        keys("Return");
        type("QUI");
        // A Save whose box names the code being typed shows that every key has arrived; the
        // box answered, the session runs on.
        keys("F6");
        focus("Warning...");
        keys("Return");
        focus("Talvor Data Collector(s1.eve)");

        ::kill(static_cast<pid_t>(program.processId()), c.signal);
        ASSERT_TRUE(testsupport::waitFor([&] { return program.state() == QProcess::NotRunning; }))
            << "a box waits for a person";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const std::string log = program.readAll().toStdString();
        EXPECT_NE(log.find("Warning...: Saved " + file +
                           " without this text of the window:\n\nNo code with its "
                           "time (a code gets its time when Enter ends it):\nQUI\n\nThe text is not kept.\n"),
                  std::string::npos)
            << log;

        ws::Global g;
        testsupport::ScriptedPlatform sp;
        g.OutputFileName = scratch.file("errors.txt");
        g.Code_File = codes;
        ASSERT_TRUE(ws::OpenCodeFile(g, sp.platform));
        std::string header;
        ASSERT_TRUE(ws::ReadEventFile(g, sp.platform, file, 1, header))
            << textfile::readWholeFile(g.OutputFileName);
        EXPECT_EQ(header, "H");
        ASSERT_EQ(g.EventTimes[0], 3);
        EXPECT_EQ(g.EventCodes[1], "TALK"); // the group's initial line
        EXPECT_EQ(g.EventTimes[1], 0);
        EXPECT_EQ(g.EventCodes[2], "TALK");
        EXPECT_EQ(g.EventCodes[3], "-500"); // the end, taken at the signal
        EXPECT_LE(g.EventTimes[2], g.EventTimes[3]);
    }
}

} // namespace
