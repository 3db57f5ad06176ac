// Through the real window of both programs with real keys and clicks: whatever the text
// box holds when the file is written (a code half typed, stray or pasted text, blank lines,
// a line edited by hand), the file holds only codes with their times, in time order, and
// reads back in the workstation; what it leaves out a box names with the file. A pick from
// a group list is a record of its own. A close takes the session's end first: a box of the
// close left open past the session's end changes nothing, and Escape ends nothing.
#include "collector/CollectorWindowRig.h"
#include "platform/SavedFile.h"
#include "textfile/Files.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace collector {
namespace {

const std::string kSavedWithout = "Saved <file> without this text of the window:\r\n\r\n";
const std::string kNoTime = "No code with its time (a code gets its time when Enter ends it):\r\n";
const std::string kStillThere =
    "\r\n\r\nThe text is still in the window: end a code with Enter or delete the text, then save again.";
const std::string kStillThereStopped =
    "\r\n\r\nThe text is still in the window: delete the text, or start the "
    "timer and end a code with Enter, then save again.";
const std::string kNotKept = "\r\n\r\nThe text is not kept.";

struct Case {
    const char* name;
    std::function<void(WindowRig&)> steps; // after TALK entered at 3, with the clock showing 3
    const char* body;                      // the file's lines between the header and the end record
    const char* events;                    // as the workstation reads the file
    std::string box;                       // the box after the header's, "" for none
    const char* boxText;                   // the window's text box at the end ("" once closed)
};

void save(WindowRig& rig) {
    rig.window->NewFile->trigger(); // the item reads "&Save"
}
void close(WindowRig& rig) {
    rig.window->CloseFile->trigger();
}
// File, Close from the keyboard.
void closeByKeys(WindowRig& rig) {
    QTest::keyClick(rig.window->Text1, Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "the File menu opens";
    QTest::keyClick(menu, Qt::Key_C);
}
// A code half typed at 4 with the clock running, then `close`; its box is left open while
// the clock would run on past the session's end (12) and tick. The file stays as it was
// when the box showed.
void closeWithTheBoxLeftOpen(WindowRig& rig, const std::function<void()>& close) {
    rig.at(4);
    rig.type("QUI");
    std::optional<std::string> whenShown;
    rig.sp.dialogs.onBox = [&rig, &whenShown](const testsupport::ShownBox&) {
        if (!whenShown) {
            whenShown = textfile::readWholeFile(rig.file());
            rig.at(30);
        }
    };
    close();
    rig.sp.dialogs.onBox = nullptr;
    rig.at(40);
    ASSERT_TRUE(whenShown) << "the close showed a box";
    EXPECT_EQ(textfile::readWholeFile(rig.file()), *whenShown);
    EXPECT_FALSE(rig.window->Timer1->isActive());
}
void halfTypedThenStopped(WindowRig& rig) {
    rig.at(5);
    rig.type("QUI");
    rig.window->TimerStart->trigger();
}

TEST(CollectorUnfinishedText, NoLineWithoutItsTimeAndNothingLeftOutSilently) {
    const std::vector<Case> cases = {
        {"half typed, stopped, Save",
         [](WindowRig& rig) {
             halfTypedThenStopped(rig);
             save(rig);
         },
         "TALK,0\r\nTALK,3\r\n", "TALK@0 TALK@3 -500@5", kSavedWithout + kNoTime + "QUI" + kStillThereStopped,
         "Events\nH\nTALK,0\nTALK,3\nQUI"},
        {"half typed, stopped, Close",
         [](WindowRig& rig) {
             halfTypedThenStopped(rig);
             close(rig);
         },
         "TALK,0\r\nTALK,3\r\n", "TALK@0 TALK@3 -500@5", kSavedWithout + kNoTime + "QUI" + kNotKept, ""},
        {"half typed, stopped, Exit: one box though it saves twice",
         [](WindowRig& rig) {
             halfTypedThenStopped(rig);
             rig.window->Exit->trigger();
             EXPECT_EQ(rig.ends, 1);
         },
         "TALK,0\r\nTALK,3\r\n", "TALK@0 TALK@3 -500@5", kSavedWithout + kNoTime + "QUI" + kNotKept,
         "Events\nH\nTALK,0\nTALK,3\nQUI"},
        {"half typed, stopped, the title bar's close",
         [](WindowRig& rig) {
             halfTypedThenStopped(rig);
             rig.window->close();
             EXPECT_FALSE(rig.window->isVisible());
         },
         "TALK,0\r\nTALK,3\r\n", "TALK@0 TALK@3 -500@5", kSavedWithout + kNoTime + "QUI" + kNotKept,
         "Events\nH\nTALK,0\nTALK,3\nQUI"},
        {"half typed, File Close with the clock running, its box left open past the end",
         [](WindowRig& rig) { closeWithTheBoxLeftOpen(rig, [&rig] { closeByKeys(rig); }); },
         "TALK,0\r\nTALK,3\r\n", "TALK@0 TALK@3 -500@4", kSavedWithout + kNoTime + "QUI" + kNotKept, ""},
        {"half typed, Exit (F7) with the clock running, its box left open past the end",
         [](WindowRig& rig) {
             closeWithTheBoxLeftOpen(rig, [&rig] { QTest::keyClick(rig.window->Text1, Qt::Key_F7); });
             EXPECT_EQ(rig.ends, 1);
         },
         "TALK,0\r\nTALK,3\r\n", "TALK@0 TALK@3 -500@4", kSavedWithout + kNoTime + "QUI" + kNotKept,
         "Events\nH\nTALK,0\nTALK,3\nQUI"},
        {"half typed, the window's close with the clock running, its box left open past the end",
         [](WindowRig& rig) {
             closeWithTheBoxLeftOpen(rig, [&rig] { rig.window->close(); });
             EXPECT_FALSE(rig.window->isVisible());
         },
         "TALK,0\r\nTALK,3\r\n", "TALK@0 TALK@3 -500@4", kSavedWithout + kNoTime + "QUI" + kNotKept,
         "Events\nH\nTALK,0\nTALK,3\nQUI"},
        {"Escape ends nothing: the session goes on",
         [](WindowRig& rig) {
             rig.at(5);
             rig.type("QUI");
             QTest::keyClick(rig.window->Text1, Qt::Key_Escape);
             QTest::keyClick(rig.window, Qt::Key_Escape);
             EXPECT_TRUE(rig.window->isVisible());
             EXPECT_TRUE(rig.window->Timer1->isActive());
             EXPECT_FALSE(std::filesystem::exists(rig.file())) << "nothing saved";
             rig.at(6);
             rig.type("ET");
             rig.key(Qt::Key_Return);
             closeByKeys(rig);
         },
         "TALK,0\r\nTALK,3\r\nQUIET,6\r\n", "TALK@0 TALK@3 QUIET@6 -500@6", "", ""},
        {"a pick while a code is half typed, which is then finished",
         [](WindowRig& rig) {
             rig.at(5);
             rig.type("QUI");
             rig.at(7);
             rig.pick(1, "QUIET");
             EXPECT_EQ(rig.window->Text1->toPlainText().toStdString(),
                       "Events\nH\nTALK,0\nTALK,3\nQUIET,7\nQUI");
             rig.at(8);
             rig.type("ET");
             rig.key(Qt::Key_Return);
             save(rig);
         },
         "TALK,0\r\nTALK,3\r\nQUIET,7\r\nQUIET,8\r\n", "TALK@0 TALK@3 QUIET@7 QUIET@8 -500@8", "",
         "Events\nH\nTALK,0\nTALK,3\nQUIET,7\nQUIET,8\n"},
        {"a pick with the caret mid-line",
         [](WindowRig& rig) {
             rig.key(Qt::Key_Up);
             rig.key(Qt::Key_Right);
             rig.key(Qt::Key_Right); // TA|LK,3
             rig.at(7);
             rig.pick(1, "QUIET");
             EXPECT_EQ(rig.window->Text1->textCursor().block().text().toStdString(), "TALK,3")
                 << "the caret stays";
             save(rig);
         },
         "TALK,0\r\nTALK,3\r\nQUIET,7\r\n", "TALK@0 TALK@3 QUIET@7 -500@7", "",
         "Events\nH\nTALK,0\nTALK,3\nQUIET,7\n"},
        {"a pick after an unfinished line, then Save with the clock running",
         [](WindowRig& rig) {
             rig.at(5);
             rig.type("QUI");
             rig.at(7);
             rig.pick(1, "QUIET");
             save(rig);
         },
         "TALK,0\r\nTALK,3\r\nQUIET,7\r\n", "TALK@0 TALK@3 QUIET@7 -500@7",
         kSavedWithout + kNoTime + "QUI" + kStillThere, "Events\nH\nTALK,0\nTALK,3\nQUIET,7\nQUI"},
        {"stray text and blank lines pasted while the clock is stopped",
         [](WindowRig& rig) {
             rig.at(5);
             rig.window->TimerStart->trigger();
             QApplication::clipboard()->setText("\n\nnote to self\n");
             rig.key(Qt::Key_V, Qt::ControlModifier);
             close(rig);
         },
         "TALK,0\r\nTALK,3\r\n", "TALK@0 TALK@3 -500@5", kSavedWithout + kNoTime + "note to self" + kNotKept,
         ""},
        {"a time deleted by hand",
         [](WindowRig& rig) {
             rig.at(5);
             rig.key(Qt::Key_Up);
             rig.key(Qt::Key_End);
             rig.key(Qt::Key_Backspace);
             close(rig);
         },
         "TALK,0\r\n", "TALK@0 -500@5", kSavedWithout + kNoTime + "TALK," + kNotKept, ""},
        {"a time past the session's end typed by hand",
         [](WindowRig& rig) {
             rig.at(6);
             rig.type("TALK,99");
             close(rig);
         },
         "TALK,0\r\nTALK,3\r\n", "TALK@0 TALK@3 -500@6",
         kSavedWithout + "A time past the session's end (6):\r\nTALK,99" + kNotKept, ""},
        {"a code holding a comma is written quoted",
         [](WindowRig& rig) {
             rig.at(6);
             rig.type("A,B");
             rig.key(Qt::Key_Return);
             close(rig);
         },
         "TALK,0\r\nTALK,3\r\n\"A,B\",6\r\n", "TALK@0 TALK@3 A,B@6 -500@6", "", ""},
        {"a code entered above three in order: only it is named",
         [](WindowRig& rig) {
             rig.at(5);
             rig.type("QUIET");
             rig.key(Qt::Key_Return);
             rig.at(7);
             rig.type("TALK");
             rig.key(Qt::Key_Return);
             rig.at(9);
             for (int up = 0; up < 3; ++up) {
                 rig.key(Qt::Key_Up); // |TALK,3
             }
             rig.type("QUIET");
             rig.key(Qt::Key_Return);
             close(rig);
         },
         "TALK,0\r\nTALK,3\r\nQUIET,5\r\nTALK,7\r\nQUIET,9\r\n",
         "TALK@0 TALK@3 QUIET@5 TALK@7 QUIET@9 -500@9",
         "Saved <file>.\r\n\r\nThese lines stand out of time order in the window; the file holds them in the "
         "order of their times:\r\nQUIET,9",
         ""},
    };
    for (const bool workstation : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(workstation ? "ostravel: " : "tapsel: ") + c.name);
            WindowRig rig(workstation);
            rig.startSession();
            rig.at(3);
            rig.type("TALK");
            rig.key(Qt::Key_Return);
            c.steps(rig);

            const std::string end = std::string(c.events).substr(std::string(c.events).rfind('@') + 1);
            EXPECT_EQ(textfile::readWholeFile(rig.file()),
                      "Events\r\nH\r\n" + std::string(c.body) + "-500," + end + "\r\n\r\n");
            EXPECT_EQ(rig.eventsRead(), c.events);
            std::vector<std::string> boxes;
            for (std::size_t i = 1; i < rig.sp.dialogs.boxes.size(); ++i) { // after the header's
                const testsupport::ShownBox& box = rig.sp.dialogs.boxes[i];
                boxes.push_back(box.title + "|" + box.text);
                EXPECT_EQ(box.icon, platform::Icon::Exclamation);
            }
            std::string box = c.box;
            if (const auto at = box.find("<file>"); at != std::string::npos) {
                box.replace(at, 6, rig.file());
            }
            EXPECT_EQ(boxes, box.empty() ? std::vector<std::string>{}
                                         : std::vector<std::string>{"Warning...|" + box});
            EXPECT_EQ(rig.window->Text1->toPlainText().toStdString(), c.boxText);
        }
    }
}

// Escape does nothing in the collector window: released, it is no keystroke of a
// fixed-length code either.
TEST(CollectorKeys, EscapeIsNoKeystrokeOfAFixedLengthCode) {
    for (const bool workstation : {false, true}) {
        SCOPED_TRACE(workstation ? "ostravel" : "tapsel");
        WindowRig rig(workstation, {{"gFixedEntry", "1"}, {"gNumToAuto", "2"}});
        rig.startSession();
        rig.at(3);
        rig.key(Qt::Key_Escape);
        rig.type("T");
        rig.key(Qt::Key_Escape);
        rig.type("A");
        rig.at(5);
        rig.type("QU");
        rig.window->CloseFile->trigger();
        EXPECT_EQ(textfile::readWholeFile(rig.file()),
                  "Events\r\nH\r\nTALK,0\r\nTA,3\r\nQU,5\r\n-500,5\r\n\r\n");
    }
}

// A Save runs with the clock running, so the session's end can come while a box of the save
// stands (here the one saying the file's other hard links were left). The end closes the
// session under it; the save, going on after its box, says nothing about a session that is
// no longer there, nor about text the end has since entered.
TEST(CollectorUnfinishedText, SessionEndedUnderTheSaveBoxGetsNoWordFromTheSave) {
    WindowRig rig(false);
    rig.startSession();
    rig.at(4);
    rig.type("QUIET");
    textfile::saveFileAtomically(rig.file(), "old");
    std::filesystem::create_hard_link(rig.file(), rig.scratch.file("other.eve"));
    rig.sp.dialogs.onBox = [&rig](const testsupport::ShownBox& box) {
        if (box.title == platform::kSeparatedLinksTitle) {
            rig.at(30);
        }
    };
    const std::size_t before = rig.sp.dialogs.boxes.size();
    save(rig);
    rig.sp.dialogs.onBox = nullptr;
    std::vector<std::string> titles;
    for (std::size_t i = before; i < rig.sp.dialogs.boxes.size(); ++i) {
        titles.push_back(rig.sp.dialogs.boxes[i].title);
    }
    // The end enters the half-typed code at the limit: nothing is left out, so no box says so.
    EXPECT_EQ(titles, (std::vector<std::string>{platform::kSeparatedLinksTitle, "Note..."}));
    EXPECT_EQ(rig.window->Text1->toPlainText().toStdString(), "");
    EXPECT_EQ(rig.eventsRead(), "TALK@0 QUIET@12 -500@12");
}

} // namespace
} // namespace collector
