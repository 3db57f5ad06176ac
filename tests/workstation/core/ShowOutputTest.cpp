/*
 * Tests how ws::ShowOutput and ws::helperCommandFor start a helper program on a finished report,
 * using scripted doubles. SetUp writes a small CSV report into a temporary folder and points
 * g.OutputFileName at it. Each test then sets the output kind, the run flags and the helper
 * settings on the shared Global, calls the code, and checks three things: the argument vector the
 * launcher recorded, the message boxes shown, and AbortRun. HelperWatch swaps in the real Qt
 * launcher and shell scripts, so failures that are reported later can be waited for. Because
 * doubles and g carry over from case to case, each loop clears what it checks.
 */
#include "workstation/core/ShowOutput.h"

#include "platform/qt/QtLauncher.h"
#include "support/ScriptedPlatform.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace {

using platform::Buttons;
using platform::Icon;

class ShowOutputRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The report's name holds a blank, so the tests also check that its path stays one
        // argument and is quoted in messages.
        report = folder.filePath("kid 1.csv").toStdString();
        // Writes a header line only so that the report exists; cases that need a missing report
        // point g.OutputFileName elsewhere.
        std::ofstream(report, std::ios::binary) << "\"Code\",\"Frequency\"\r\n";
        g.OutputFileName = report;
    }

    // Shows the report of the kind; the one box that says the helper failed, or "" with a failure.
    std::string helperErrorAfterShowing(std::int16_t kind) {
        // Cleared so that the count below reflects only this call.
        doubles.dialogs.boxes.clear();
        g.OutputKind = kind;
        // Reset because a launch sets AbortRun, and a set AbortRun makes the next ShowOutput start
        // nothing.
        g.AbortRun = 0;
        ws::ShowOutput(g, doubles.platform);
        // Returns an empty string after recording the failure, so the caller's comparison also
        // fails without indexing past the end.
        if (doubles.dialogs.boxes.size() != 1u) {
            ADD_FAILURE() << doubles.dialogs.boxes.size() << " boxes";
            return {};
        }
        const auto& box = doubles.dialogs.boxes[0];
        EXPECT_EQ(box.title, "Helper Application Error");
        EXPECT_EQ(box.icon, Icon::Exclamation);
        EXPECT_EQ(box.buttons, Buttons::OK);
        return box.text;
    }

    // Temporary folder holding the report and helper scripts; it is removed when the fixture ends.
    QTemporaryDir folder;
    std::string report;
    testsupport::ScriptedPlatform doubles;
    ws::Global g;
};

TEST_F(ShowOutputRun, StartsTheHelperThatSuitsTheReport) {
    struct Case {
        const char* what;
        std::int16_t kind;
        std::int16_t runCancelled, abortRun;
        bool reportExists;
        std::string textEditor, spreadsheet;
        std::vector<std::string> argvBeforeFile; // empty: nothing started
        // The expected AbortRun afterwards. Per the table it ends set in every case not cancelled,
        // even where nothing starts (kind 3, missing report), and a cancelled run leaves it 0.
        std::int16_t abortAfter;
    };
    // "/e" is added only when the spreadsheet program's own file name is Excel, in either case and
    // after a backslash path too. A folder named excel-like adds nothing.
    const std::vector<Case> cases = {
        {"text report", 1, 0, 0, true, "gedit", "xdg-open", {"gedit"}, 1},
        {"comma-separated report", 2, 0, 0, true, "gedit", "xdg-open", {"xdg-open"}, 1},
        {"spreadsheet that knows /e", 2, 0, 0, true, "gedit", "EXCEL.EXE", {"EXCEL.EXE", "/e"}, 1},
        {"excel in a Windows path",
         2,
         0,
         0,
         true,
         "gedit",
         "C:\\Office\\Excel.exe",
         {"C:\\Office\\Excel.exe", "/e"},
         1},
        {"excel only in a folder name",
         2,
         0,
         0,
         true,
         "gedit",
         "/opt/excel-like/calc",
         {"/opt/excel-like/calc"},
         1},
        {"named report file", 3, 0, 0, true, "gedit", "xdg-open", {}, 1},
        {"cancelled run", 1, 1, 0, true, "gedit", "xdg-open", {}, 0},
        {"aborted run", 2, 0, 1, true, "gedit", "xdg-open", {}, 1},
        {"no report written", 1, 0, 0, false, "gedit", "xdg-open", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doubles.launcher.started.clear();
        g.OutputKind = c.kind;
        g.RunCancelled = c.runCancelled;
        g.AbortRun = c.abortRun;
        g.Text_Editor = c.textEditor;
        g.Spreadsheet_Editor = c.spreadsheet;
        // Points at a file that was never written, for the "no report written" case.
        g.OutputFileName = c.reportExists ? report : folder.filePath("never.txt").toStdString();

        ws::ShowOutput(g, doubles.platform);

        if (c.argvBeforeFile.empty()) {
            EXPECT_TRUE(doubles.launcher.started.empty());
        } else {
            std::vector<std::string> argv = c.argvBeforeFile;
            // The report path is always the last element, as one word.
            argv.push_back(report);
            ASSERT_EQ(doubles.launcher.started.size(), 1u);
            EXPECT_EQ(doubles.launcher.started[0], argv);
        }
        // Compares truth values, because only whether AbortRun is set matters.
        EXPECT_EQ(g.AbortRun != 0, c.abortAfter != 0);
        EXPECT_TRUE(doubles.dialogs.boxes.empty());
    }
}

// Settings split at blanks, and double quotes keep blanks inside one word. A tripled quote yields
// one literal quote. An empty or blank setting gives a single empty program word. The spreadsheet
// "/e" comes after the program's own options and before the file.
TEST_F(ShowOutputRun, HelperSettingsAreSplitIntoArgumentVectors) {
    struct Case {
        const char* what;
        std::int16_t kind;
        std::string setting;
        std::vector<std::string> argvBeforeFile;
    };
    const std::vector<Case> cases = {
        {"plain program", 1, "gedit", {"gedit"}},
        {"program with an option", 2, "libreoffice --calc", {"libreoffice", "--calc"}},
        {"script path and an option", 1, "/home/ana/bin/view.sh --wait", {"/home/ana/bin/view.sh", "--wait"}},
        {"quoted path with blanks", 1, "\"/opt/My Tools/view\" -n", {"/opt/My Tools/view", "-n"}},
        {"blanks around the words", 1, "  kate   -b  ", {"kate", "-b"}},
        {"three quotes give one", 1, "show \"\"\"hi\"\"\"", {"show", "\"hi\""}},
        {"spreadsheet switch after the program's own options",
         2,
         "\"C:\\Program Files\\Office\\EXCEL.EXE\" /safe",
         {"C:\\Program Files\\Office\\EXCEL.EXE", "/safe", "/e"}},
        {"empty setting", 1, "", {""}},
        {"blank setting", 2, "   ", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g.OutputKind = c.kind;
        (c.kind == 1 ? g.Text_Editor : g.Spreadsheet_Editor) = c.setting;
        std::vector<std::string> argv = c.argvBeforeFile;
        argv.push_back(report); // its blank keeps it one word
        // helperCommandFor builds the command without starting anything, so no doubles are
        // involved.
        EXPECT_EQ(ws::helperCommandFor(g).argv, argv);
    }
}

TEST_F(ShowOutputRun, ASettingThatNamesNoProgramCannotExecute) {
    g.OutputKind = 1;
    // A lone blank splits to an empty program word, which ShowOutput reports instead of launching.
    g.Text_Editor = " ";
    ws::ShowOutput(g, doubles.platform);
    EXPECT_TRUE(doubles.launcher.started.empty());
    ASSERT_EQ(doubles.dialogs.boxes.size(), 1u);
    EXPECT_EQ(
        doubles.dialogs.boxes[0].text,
        "  \"" + report +
            "\" cannot execute\r\n You may need to pick your helper application in the analysis settings");
    // Left at 0, so a later call would try again.
    EXPECT_EQ(g.AbortRun, 0);
}

TEST_F(ShowOutputRun, ASecondCallAfterOneRunStartsNothing) {
    g.OutputKind = 2;
    // The first call starts the helper and sets AbortRun, so the second finds it set and starts
    // nothing.
    ws::ShowOutput(g, doubles.platform);
    ws::ShowOutput(g, doubles.platform);
    EXPECT_EQ(doubles.launcher.started.size(), 1u);
}

TEST_F(ShowOutputRun, AHelperThatCannotStartIsReportedWithItsCommandLine) {
    struct Case {
        std::int16_t kind;
        std::string commandLine;
    };
    // Makes the scripted launcher refuse every start while still recording each attempt.
    doubles.launcher.succeed = false;
    g.Text_Editor = "notepad";
    g.Spreadsheet_Editor = "oocalc";
    const std::vector<Case> cases = {
        {1, "notepad \"" + report + "\""},
        {2, "oocalc /e  \"" + report + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(
            helperErrorAfterShowing(c.kind),
            c.commandLine +
                " cannot execute\r\n You may need to pick your helper application in the analysis settings");
        // A refused start leaves AbortRun 0.
        EXPECT_EQ(g.AbortRun, 0);
    }
    // Left unset, the next call tries again.
    ws::ShowOutput(g, doubles.platform);
    // Three recorded attempts: the two refused ones from the loop and this retry.
    EXPECT_EQ(doubles.launcher.started.size(), 3u);
}

// The message names the setting that holds the program, so the user knows which one to change.
TEST_F(ShowOutputRun, AHelperThatFailsAtOnceNamesTheReportAndItsSetting) {
    struct Case {
        std::int16_t kind;
        std::string setting;
    };
    // The scripted helper starts but ends at once with exit code 4.
    doubles.launcher.failedExitCode = 4;
    for (const auto& c : {Case{1, "Text_Editor"}, Case{2, "Spreadsheet_Editor"}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(helperErrorAfterShowing(c.kind),
                  "xdg-open ended with an error (exit code 4) and may not have opened the file:\r\n" +
                      report + "\r\n The program is the " + c.setting +
                      " setting: you may pick another in the analysis settings");
    }
}

// The real launcher watches a helper until it ends: a failure is told whenever it comes,
// and a helper that keeps running (an editor showing the report) is told nothing meanwhile.
class HelperWatch : public ShowOutputRun {
protected:
    // A shell script as the Text_Editor setting; it gets the report as its argument.
    std::string helper(const char* name, const std::string& body) {
        // The script lives in the test's temporary folder and is removed with it.
        const std::filesystem::path path = folder.filePath(name).toStdString();
        std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << body;
        // owner_all gives the execute bit the launcher needs to run the script.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        // Quoted so the setting splitter keeps the path as one word even if the folder path has
        // blanks.
        return "\"" + path.string() + "\"";
    }
    void showWith(const std::string& textEditor, const std::string& reportName) {
        g.Text_Editor = textEditor;
        g.OutputFileName = folder.filePath(QString::fromStdString(reportName)).toStdString();
        // A fresh report is written for each call, so each watched helper gets its own file.
        std::ofstream(g.OutputFileName, std::ios::binary) << " Frequency and Duration Report\r\n";
        g.OutputKind = 1;
        // Reset because the previous successful start set it, and a set AbortRun would block this
        // call.
        g.AbortRun = 0;
        ws::ShowOutput(g, real);
    }
    // A helper left running by a failed assertion is ended here and its end heard, so that no
    // watch outlives the test still holding its doubles.
    void TearDown() override {
        // Waits only when a helper is still recorded and the signal reached it. The wait's result
        // is ignored, so TearDown goes on even on a timeout.
        if (runningPid > 0 && ::kill(runningPid, SIGTERM) == 0) {
            const std::size_t told = doubles.dialogs.boxes.size();
            (void)testsupport::waitFor([&] { return doubles.dialogs.boxes.size() > told; });
        }
    }
    // Reads the whole file as bytes; a missing file yields an empty string.
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The pid of the editor script still running, or 0 once the test has ended it itself.
    pid_t runningPid = 0;
    platform::qt::QtLauncher launcher;
    // Every member is a scripted double except the real launcher, so boxes from the watches land
    // in doubles.dialogs.
    platform::Platform real{doubles.dialogs, doubles.settings, launcher,        doubles.sound,
                            doubles.clock,   "/opt/suite",     doubles.printer, doubles.clipboard};
};

TEST_F(HelperWatch, AFailureAfterSecondsIsToldAndARunningHelperIsNot) {
    // The script writes its own pid beside the report, then execs sleep, which keeps that pid, so
    // a SIGTERM to it reaches the sleeping helper.
    showWith(helper("editor.sh", "echo $$ > \"$1.pid\"\nexec sleep 600\n"), "shown.txt");
    const std::string pidFile = folder.filePath("shown.txt.pid").toStdString();
    // Waits for the closing newline so the whole pid has been written before it is parsed.
    ASSERT_TRUE(testsupport::waitFor([&] { return contents(pidFile).ends_with("\n"); }));
    runningPid = static_cast<pid_t>(std::stol(contents(pidFile)));
    // The second helper fails only after five seconds, long after ShowOutput has returned.
    showWith(helper("slow-opener.sh", "sleep 5\nexit 4\n"), "not shown.txt");

    ASSERT_TRUE(testsupport::waitFor([&] { return !doubles.dialogs.boxes.empty(); }));
    // Exactly one box: the failure. The editor, still sleeping, has produced none.
    ASSERT_EQ(doubles.dialogs.boxes.size(), 1u); // the editor still runs, untold
    const std::string& told = doubles.dialogs.boxes[0].text;
    EXPECT_NE(told.find("ended with an error (exit code 4)"), std::string::npos) << told;
    EXPECT_NE(told.find(folder.filePath("not shown.txt").toStdString()), std::string::npos) << told;
    EXPECT_EQ(doubles.dialogs.boxes[0].title, "Helper Application Error");

    // Ended by a signal, the editor did fail: that is told too, as late as it comes.
    ASSERT_EQ(::kill(std::exchange(runningPid, 0), SIGTERM), 0);
    // Ending by SIGTERM counts as a failure, so a second box arrives naming shown.txt.
    ASSERT_TRUE(testsupport::waitFor([&] { return doubles.dialogs.boxes.size() == 2u; }));
    EXPECT_NE(doubles.dialogs.boxes[1].text.find(folder.filePath("shown.txt").toStdString()),
              std::string::npos);
}

} // namespace
