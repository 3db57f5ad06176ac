// The system ends the program (SIGTERM, SIGHUP, reaching it through the event loop as the
// programs wire it): the collector window's session ends as Exit ends it, with nobody asked.
// The clock stops and the end is taken first, the file is saved and read back whole by the
// workstation, no box is shown and what a box would say is in the log; nothing is written
// after, whatever box was open. Text the window holds with no file, or whose file cannot be
// written, is given in the log whole.
#include "collector/CollectorWindowRig.h"
#include "support/WaitFor.h"
#include "textfile/Files.h"
#include "workstation/core/windows/EndOnTermination.h"
#include "workstation/core/windows/Talvor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace collector {
namespace {

// A program's own wiring of the termination signals around the rig's window: tapsel's, or
// the workstation's with its collector joined (and one more window after it, which shows
// the list was run through).
class Ending {
public:
    Ending(WindowRig& rig, bool workstation) : rig_(rig) {
        if (workstation) {
            rig.links.keepWorkAtTermination.push_back([this](std::ostream&) { ++laterWindowKept_; });
            mainWindow_ = std::make_unique<ws::Talvor>(rig.g, rig.sp.platform, rig.links);
            workstation_ =
                std::make_unique<ws::EndOnTermination>(rig.g, rig.sp.platform, *mainWindow_, rig.links, log);
        } else {
            standalone_ = std::make_unique<StandaloneTermination>(*rig.window, log);
        }
    }

    // The signal, and the window system run until the program took it.
    void signal(int number) {
        ::raise(number);
        ASSERT_TRUE(testsupport::waitFor([this] {
            return workstation_ ? laterWindowKept_ == 1 : rig_.window->Text1->toPlainText().isEmpty();
        }));
    }
    // What the program's main does once its event loop has ended: the loop the end posted
    // runs out, and the workstation saves its settings.
    void afterEventLoop() {
        EXPECT_EQ(QCoreApplication::exec(), 0);
        if (workstation_) {
            workstation_->afterEventLoop();
        }
    }

    std::ostringstream log;

private:
    WindowRig& rig_;
    int laterWindowKept_ = 0;
    std::unique_ptr<ws::Talvor> mainWindow_;
    std::unique_ptr<ws::EndOnTermination> workstation_;
    std::unique_ptr<StandaloneTermination> standalone_;
};

const std::string kLeftOut = "Warning...: Saved <file> without this text of the window:\n\n"
                             "No code with its time (a code gets its time when Enter ends it):\nQUI\n\n"
                             "The text is not kept.\n";

void replace(std::string& text, const std::string& mark, const std::string& by) {
    if (const auto at = text.find(mark); at != std::string::npos) {
        text.replace(at, mark.size(), by);
    }
}

struct Case {
    const char* name;
    bool named; // a session named and started, TALK entered at 3
    std::function<void(WindowRig&, Ending&)> steps;
    const char* events;             // as the workstation reads the file; "" for no file
    std::vector<std::string> boxes; // shown to the person (before the end), after the header's
    std::string log;
};

TEST(CollectorTermination, EndsTheSessionAsExitDoesWithNobodyAsked) {
    const std::vector<Case> cases = {
        {"SIGTERM, a live session with a code half typed",
         true,
         [](WindowRig& rig, Ending& end) {
             rig.at(4);
             rig.type("QUI");
             end.signal(SIGTERM);
             rig.at(30); // a tick, had the clock run on
         },
         "TALK@0 TALK@3 -500@4",
         {},
         kLeftOut},
        {"SIGHUP, a live session with a code half typed",
         true,
         [](WindowRig& rig, Ending& end) {
             rig.at(4);
             rig.type("QUI");
             end.signal(SIGHUP);
         },
         "TALK@0 TALK@3 -500@4",
         {},
         kLeftOut},
        {"while the time-up box stands open: the code being typed is entered at the limit",
         true,
         [](WindowRig& rig, Ending& end) {
             rig.at(12);
             rig.type("QUIET");
             rig.sp.dialogs.onBox = [&end](const testsupport::ShownBox&) { end.signal(SIGTERM); };
             rig.at(13);
         },
         "TALK@0 TALK@3 QUIET@12 -500@12",
         {"Note...|Time is up..."},
         ""},
        {"while the box of File Close stands open",
         true,
         [](WindowRig& rig, Ending& end) {
             rig.at(4);
             rig.type("QUI");
             rig.sp.dialogs.onBox = [&end](const testsupport::ShownBox&) { end.signal(SIGTERM); };
             rig.window->CloseFile->trigger();
         },
         "TALK@0 TALK@3 -500@4",
         {"Warning...|Saved <file> without this text of the window:\r\n\r\nNo code with its time (a code "
          "gets "
          "its time when Enter ends it):\r\nQUI\r\n\r\nThe text is not kept."},
         kLeftOut},
        {"the file cannot be written: the log holds the window's text",
         true,
         [](WindowRig& rig, Ending& end) {
             std::filesystem::remove_all(rig.scratch.file("gone"));
             rig.at(4);
             rig.type("QUI");
             end.signal(SIGTERM);
         },
         "",
         {},
         "<title>: Path/File access error - <file>: No such file or directory\nNot saved. The text of the "
         "window "
         "when the program was told to end:\nEvents\nH\nTALK,0\nTALK,3\nQUI\n"},
        {"no file named, text pasted into the window",
         false,
         [](WindowRig& rig, Ending& end) {
             QApplication::clipboard()->setText("loose notes");
             rig.key(Qt::Key_V, Qt::ControlModifier);
             end.signal(SIGTERM);
         },
         "",
         {},
         "<title>: No file is named, so the text of the window is not saved. The text of the window "
         "when the program was told to end:\nloose notes\n"},
    };
    for (const bool workstation : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(workstation ? "ostravel: " : "tapsel: ") + c.name);
            WindowRig rig(workstation);
            Ending end(rig, workstation);
            const bool unwritable = c.events[0] == '\0' && c.named;
            const std::string file = unwritable ? rig.scratch.file("gone/s.eve") : rig.file();
            if (unwritable) {
                std::filesystem::create_directory(rig.scratch.file("gone"));
            }
            if (c.named) {
                rig.sp.dialogs.files.push_back(file);
                rig.sp.dialogs.inputs.push_back("H");
                rig.window->NewFile->trigger();
                rig.at(0);
                rig.window->TimerStart->trigger();
                rig.at(3);
                rig.type("TALK");
                rig.key(Qt::Key_Return);
            }
            const std::size_t boxesBefore = rig.sp.dialogs.boxes.size();
            const std::size_t settingsSaves = rig.sp.settings.savedAfterWrites.size();
            c.steps(rig, end);
            rig.sp.dialogs.onBox = nullptr;
            const std::string writtenAtTheEnd = c.events[0] ? textfile::readWholeFile(file) : "";
            end.afterEventLoop();

            EXPECT_FALSE(rig.window->Timer1->isActive());
            EXPECT_EQ(rig.window->Text1->toPlainText(), "") << "the session is closed";
            std::vector<std::string> boxes;
            for (std::size_t i = boxesBefore; i < rig.sp.dialogs.boxes.size(); ++i) {
                boxes.push_back(rig.sp.dialogs.boxes[i].title + "|" + rig.sp.dialogs.boxes[i].text);
            }
            std::vector<std::string> expectedBoxes = c.boxes;
            for (std::string& box : expectedBoxes) {
                replace(box, "<file>", file);
            }
            EXPECT_EQ(boxes, expectedBoxes) << "no box at the end";
            std::string log = c.log;
            replace(log, "<file>", file);
            replace(log, "<title>", workstation ? "TALVOR" : "tapsel");
            EXPECT_EQ(end.log.str(), log);
            if (c.events[0]) {
                EXPECT_EQ(rig.eventsRead(), c.events);
                EXPECT_EQ(textfile::readWholeFile(file), writtenAtTheEnd) << "nothing written after the end";
            } else {
                EXPECT_FALSE(std::filesystem::exists(file));
                EXPECT_FALSE(std::filesystem::exists(rig.file()));
            }
            // The workstation's Exit saves its settings; the stand-alone program writes none.
            EXPECT_EQ(rig.sp.settings.savedAfterWrites.size(), settingsSaves + (workstation ? 1 : 0));
        }
    }
}

// A collector window the workstation has closed holds no session: its close saved it, and
// the end writes it no more.
TEST(CollectorTermination, AClosedWorkstationCollectorIsNotWrittenAgain) {
    WindowRig rig(true);
    Ending end(rig, true);
    rig.startSession();
    rig.at(4);
    rig.type("QUI");
    rig.window->close();
    ASSERT_FALSE(rig.window->isVisible());
    const std::string saved = textfile::readWholeFile(rig.file());
    const std::size_t boxes = rig.sp.dialogs.boxes.size();
    end.signal(SIGTERM);
    end.afterEventLoop();
    EXPECT_EQ(textfile::readWholeFile(rig.file()), saved);
    EXPECT_EQ(end.log.str(), "");
    EXPECT_EQ(rig.sp.dialogs.boxes.size(), boxes);
}

} // namespace
} // namespace collector
