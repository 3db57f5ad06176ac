// The collector's handlers without a window: naming the file, the clock's pauses, typed
// entry, saving, closing and exiting.
#include "collector/CollectorRig.h"
#include "collector/EventFileText.h"
#include "textfile/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace collector {
namespace {

using Boxes = std::vector<std::string>;

TEST(CollectorNewFile, AsksForTheFileThenTheHeader) {
    CollectorRig rig;
    rig.session.Form_Load();
    EXPECT_EQ(rig.session.display().Label1, "Pick new to start a new file");
    EXPECT_EQ(rig.session.display().caption, "Talvor Data Collector");

    // rig.newFile answers the save dialog with "kid" and the header box with "Kid 1".
    rig.newFile("kid", "Kid 1");
    ASSERT_EQ(rig.sp.dialogs.saveRequests.size(), 1u);
    const auto& request = rig.sp.dialogs.saveRequests[0];
    EXPECT_EQ(request.title, "Name Your Data File...");
    EXPECT_EQ(request.filter, "Talvor Event Files|*.eve|All Files|*.*");
    EXPECT_EQ(request.flags, platform::kOverwritePrompt | platform::kHideReadOnly);
    EXPECT_EQ(rig.sp.dialogs.boxes[0].buttons, platform::Buttons::OKCancel);

    EXPECT_EQ(rig.session.state().CollectFileName, rig.scratch.file("kid.eve"));
    EXPECT_EQ(rig.session.display().caption, "Talvor Data Collector(kid.eve)");
    EXPECT_EQ(rig.session.display().Label1, "Start the timer when ready");
    EXPECT_EQ(rig.session.display().newFileCaption, "&Save");
    // The window's text starts with "Events" and the header line, each ending in CRLF.
    EXPECT_EQ(rig.text1.text(), "Events\r\nKid 1\r\n");
    EXPECT_FALSE(std::filesystem::exists(rig.scratch.file("kid.eve"))) << "nothing is written before a save";
}

TEST(CollectorNewFile, OnlyADotInTheFileNameKeepsTheName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"kid", "kid.eve"}, {"kid.txt", "kid.txt"}, {"j.smith/kid", "j.smith/kid.eve"}};
    for (const auto& [chosen, named] : cases) {
        CollectorRig rig;
        rig.session.Form_Load();
        rig.newFile(chosen, "H");
        EXPECT_EQ(rig.session.state().CollectFileName, rig.scratch.file(named)) << chosen;
    }
}

TEST(CollectorNewFile, CancelOrAnEmptyHeaderNamesNoFile) {
    CollectorRig rig;
    rig.session.Form_Load();
    // No file is queued, so the save dialog returns nothing, which counts as a cancel.
    rig.session.NewFile_Click(); // save dialog cancelled
    EXPECT_TRUE(rig.sp.dialogs.boxes.empty()) << "no header is asked for";
    rig.sp.dialogs.files.push_back(rig.scratch.file("a.eve"));
    // std::nullopt stands for the header box being cancelled.
    rig.sp.dialogs.inputs.push_back(std::nullopt);
    rig.session.NewFile_Click();
    EXPECT_TRUE(rig.session.state().CollectFileName.empty());
    EXPECT_FALSE(rig.session.state().FileIsOpen);
    EXPECT_EQ(rig.session.display().newFileCaption, "&New...");
}

TEST(CollectorClock, RefusesToStartOrTakeKeysWithoutAFileOrAClock) {
    CollectorRig rig;
    rig.session.Form_Load();
    rig.session.TimerStart_Click();
    rig.newFile("kid.eve", "H");
    rig.type("A");
    rig.type("'"); // dropped without a word
    // The boxes come in order: starting the clock with no file, the header prompt from newFile,
    // and typing "A" before the clock runs. The "'" key adds no box.
    EXPECT_EQ(rig.boxTexts(),
              (Boxes{"Oops!|You must open a file first",
                     "Header Line...|Enter a Header line to label the file", "Oops!|Timer not started yet"}));
    EXPECT_EQ(rig.text1.text(), "Events\r\nH\r\n");
}

TEST(CollectorClock, PausesNeverTakeTheCountBackNorRepeatTheInitialLines) {
    struct Case {
        const char* tenths;
        double pauseAt;
        const char* resumesAt;
    };
    // Seconds keep the count shown; tenths go up to the next whole second.
    const std::vector<Case> cases = {{"0", 0.3, "0"},  {"0", 57.2, "57"}, {"1", 0.3, "10"},
                                     {"1", 5.4, "60"}, {"1", 5.7, "60"},  {"1", 6.0, "60"}};
    for (const Case& c : cases) {
        CollectorRig rig;
        rig.settings["TenthsofSeconds"] = c.tenths;
        rig.useCodes({{"A", 1}});
        rig.session.Form_Load();
        rig.newFile("kid.eve", "H");
        rig.session.TimerStart_Click();
        rig.at(c.pauseAt);
        rig.session.TimerStart_Click();
        // The clock jumps while paused; the resumed count still starts from the paused value, so
        // paused time is not counted.
        rig.sp.clock.monotonic = 1000;
        rig.session.TimerStart_Click();
        EXPECT_EQ(rig.session.display().Label1, c.resumesAt) << c.tenths << " " << c.pauseAt;
        // A pause before any tick of the resumed clock keeps what the first pause kept.
        rig.session.TimerStart_Click();
        rig.session.TimerStart_Click();
        EXPECT_EQ(rig.session.display().Label1, c.resumesAt);
        EXPECT_EQ(rig.text1.text(), "Events\r\nH\r\nA,0\r\n") << "initial lines once per file";
    }
}

TEST(CollectorEntry, BackspaceEditsTheBoxButNotTheCodeLookedUp) {
    CollectorRig rig;
    rig.useCodes({{"Q", 1}, {"AB", 1}});
    rig.session.Form_Load();
    rig.newFile("kid.eve", "H");
    rig.session.TimerStart_Click();
    rig.at(2);
    // "AX", then Backspace, then "B" leaves "AB" in the box, but the lookup saw "AXB", so list 1
    // keeps showing Q.
    rig.type("AX");
    rig.session.Text1_KeyPress("\b");
    rig.session.Text1_KeyUp(8);
    rig.type("B");
    rig.enter();
    // The second Enter writes ",2", and ',"' is written exactly as typed.
    rig.enter(); // nothing typed: a line with an empty code
    rig.type(",\"");
    rig.enter();
    EXPECT_EQ(rig.text1.text(), "Events\r\nH\r\nQ,0\r\nAB,2\r\n,2\r\n,\",2\r\n");
    EXPECT_EQ(rig.session.lists().list(1).shownText(), "Q") << "the lookup was for AXB";
    rig.type("AB");
    rig.enter();
    EXPECT_EQ(rig.session.lists().list(1).shownText(), "AB");
}

TEST(CollectorEntry, FixedLengthEndsTheCodeByItselfAndEnterStillEndsItEarly) {
    CollectorRig rig;
    // With fixed entry and gNumToAuto at 2, the second keystroke ends a code without Enter.
    rig.settings = {{"gFixedEntry", "1"}, {"gNumToAuto", "2"}};
    rig.session.Form_Load();
    rig.newFile("kid.eve", "H");
    rig.session.TimerStart_Click();
    rig.at(3);
    rig.type("AB");
    rig.type("C");
    // One key after "C" would end it, but Shift's key-up does not count, so Enter ends "C". Ctrl's
    // key-up does count, and it ends "D".
    rig.session.Text1_KeyUp(16); // Shift is not a keystroke of the code
    rig.enter();
    rig.type("D");
    rig.session.Text1_KeyUp(17); // Ctrl is
    EXPECT_EQ(rig.text1.text(), "Events\r\nH\r\nAB,3\r\nC,3\r\nD,3\r\n");
}

TEST(CollectorTimeUp, ACodeHalfTypedIsEnteredAtTheLimit) {
    CollectorRig rig;
    // gNumToAuto 3 leaves "AB" one keystroke short when the session's 180 seconds run out.
    rig.settings = {{"gFixedEntry", "1"}, {"gNumToAuto", "3"}, {"SessionDuration", "180"}};
    rig.session.Form_Load();
    rig.newFile("kid.eve", "H");
    rig.session.TimerStart_Click();
    rig.at(180.4);
    rig.type("AB");
    rig.at(180.5); // shows 180 (halves to even)
    EXPECT_FALSE(rig.session.state().TimeIsUp);
    // 180.6 shows 181, past the 180 limit, so "AB" is written with the limit's time, the file is
    // saved and closed, and the captions return to their idle text.
    rig.at(180.6);
    EXPECT_EQ(rig.written("kid.eve"), "Events\r\nH\r\nAB,180\r\n-500,180\r\n\r\n");
    EXPECT_FALSE(rig.session.state().FileIsOpen);
    EXPECT_EQ(rig.session.display().Label1, "181") << "the clock keeps its last value";
    EXPECT_EQ(rig.session.display().newFileCaption, "&New");
    EXPECT_EQ(rig.session.display().caption, "Talvor Data Collector ");
    EXPECT_EQ(rig.session.display().timerCaption, "&Start");
    EXPECT_EQ(rig.sp.dialogs.boxes.back().icon, platform::Icon::Information);
}

TEST(CollectorSave, KeepsAnEditedLastLineWholeAndRewritesTheFile) {
    CollectorRig rig;
    rig.session.Form_Load();
    rig.newFile("kid.eve", "H");
    rig.session.TimerStart_Click();
    rig.at(57);
    rig.text1.moveCaretToEnd();
    rig.text1.insertAtCaret("Note,12");
    rig.session.NewFile_Click(); // the item reads "&Save"
    // The first save writes the edited line as the box shows it and closes the file with the
    // clock's 57.
    EXPECT_EQ(rig.written("kid.eve"), "Events\r\nH\r\nNote,12\r\n-500,57\r\n\r\n");
    rig.type("A");
    rig.enter();
    rig.session.SaveData();
    // The code is what stands before the last comma; holding a comma, it is written quoted,
    // so that the workstation reads the line back as the box shows it.
    EXPECT_EQ(rig.written("kid.eve"), "Events\r\nH\r\n\"Note,12A\",57\r\n-500,57\r\n\r\n");
}

TEST(CollectorSave, AFailedSaveSaysSoAndKeepsTheFileOpen) {
    CollectorRig rig;
    rig.session.Form_Load();
    // A file in a folder that does not exist makes the save fail.
    rig.sp.dialogs.files.push_back(rig.scratch.file("missing/kid.eve"));
    rig.sp.dialogs.inputs.push_back("H");
    rig.session.NewFile_Click();
    rig.session.TimerStart_Click();
    rig.at(4);
    rig.type("A");
    rig.enter();
    rig.session.CloseFile_Click();
    // The file and the system's reason, so the person can put it right and save again.
    EXPECT_EQ(rig.sp.dialogs.boxes.back().text, "Path/File access error - " +
                                                    rig.scratch.file("missing/kid.eve") +
                                                    ": No such file or directory\r\n"
                                                    "The collected data are still in the window.");
    EXPECT_EQ(rig.sp.dialogs.boxes.back().title, "TALVOR");
    EXPECT_TRUE(rig.session.state().FileIsOpen);
    // The close took the session's end before it tried to save: the next save keeps it.
    EXPECT_FALSE(rig.session.clockRunning());
    rig.at(9);
    // The clock stopped at 4 and does not move on at 9.
    EXPECT_EQ(rig.session.display().Label1, "4");
    EXPECT_EQ(rig.text1.text(), "Events\r\nH\r\nA,4\r\n");
    rig.session.Exit_Click();
    EXPECT_EQ(rig.ends, 0) << "the program does not end over unsaved data";
    EXPECT_FALSE(rig.session.Form_Unload());
}

TEST(CollectorSave, NamesOnlyTheLinesThatStandOutOfTimeOrder) {
    struct Case {
        const char* box; // the lines after the header
        std::vector<std::string> named;
    };
    // Only a line that breaks the order is named: a late line moved down or an early line moved
    // up. In "c,30 b,20 a,10", c and b are named and a, already last among the lower times, is
    // not. Equal times count as in order.
    const std::vector<Case> cases = {
        {"z,90\na,10\nb,20\nc,30\n", {"z,90"}},
        {"a,10\nb,20\nc,30\nx,5\n", {"x,5"}},
        {"a,10\nz,90\nb,20\nc,30\ny,80\n", {"z,90"}},
        {"c,30\nb,20\na,10\n", {"c,30", "b,20"}},
        {"a,10\nb,10\na,10\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const CollectedFile file = collectedFile(std::string("Events\nH\n") + c.box, "H", "95", 180, false);
        EXPECT_EQ(file.moved, c.named);
    }
    // The lines are written sorted by time, so z,90 moves to the end, before the closing line with
    // the given "95".
    EXPECT_EQ(collectedFile("Events\nH\nz,90\na,10\nb,20\nc,30\n", "H", "95", 180, false).bytes,
              "Events\r\nH\r\na,10\r\nb,20\r\nc,30\r\nz,90\r\n-500,95\r\n\r\n");
}

TEST(CollectorExit, SavesUnloadsAndEndsTheProgram) {
    CollectorRig rig;
    rig.session.Form_Load();
    rig.newFile("kid.eve", "H");
    rig.session.Exit_Click();
    // Exiting with an open file saves it, even with only the header, then unloads once and ends
    // the program once.
    EXPECT_EQ(rig.written("kid.eve"), "Events\r\nH\r\n");
    EXPECT_EQ(rig.unloads, 1);
    EXPECT_EQ(rig.ends, 1);
}

TEST(CollectorClock, CountsPastThe16BitRangeInTenths) {
    CollectorRig rig;
    rig.settings = {{"TenthsofSeconds", "1"}, {"SessionDuration", "36000"}};
    rig.session.Form_Load();
    rig.newFile("kid.eve", "H");
    rig.sp.clock.monotonic = 86000; // the session crosses midnight: only elapsed time counts
    rig.session.TimerStart_Click();
    // 9.5 hours is 34200 seconds, shown as 342000 tenths, which is beyond 32767. 34200 seconds is
    // below the 36000-second session, so time is not up.
    rig.at(86000 + 3600 * 9.5);
    EXPECT_EQ(rig.session.display().Label1, "342000");
    EXPECT_FALSE(rig.session.state().TimeIsUp);
}

} // namespace
} // namespace collector
