// The list editor: saved lists against fixture files, its commands and refusals, and the
// window from the main window's menu item to the file it writes.
#include "ToolsTestSupport.h"
#include "support/FixtureCases.h"
#include "support/KeyAnsweredBoxes.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/TestFiles.h"
#include "workstation/core/ListFile.h"
#include "workstation/core/windows/Talvor.h"
#include "workstation/tools/ListEditSession.h"
#include "workstation/tools/windows/ListEdit3.h"
#include "workstation/tools/windows/ToolWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <utility>

namespace ws {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using testsupport::readBytes;
using testsupport::ScratchFolder;
using testsupport::writeBytes;

// Reads a text file into one string per line. getline drops each '\n' but keeps any '\r' before
// it, and a file that cannot be opened gives an empty vector because the first read already fails.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Runs once for each case folder in the "tools/list-save" fixture family. Each case gives
// entries.txt, expected.lst and the settings read through caseSettings().
class ListSaveCase : public testsupport::FixtureCase {
protected:
    fs::path family() const override { return testsupport::fixtureFamily("tools/list-save"); }
};

// Entries come in through "&Add a File..." (which keeps repeats), the type from the check mark,
// the name from the save dialog.
TEST_P(ListSaveCase, SavedListMatchesExpectedBytes) {
    // The keys used are "listOfLists" ("1" turns the check mark on), "chosen" (the name the save
    // dialog returns) and "written" (the name the saved file must end up with).
    auto settings = caseSettings();
    ScratchFolder scratch;
    testsupport::ScriptedPlatform sp;
    ListEditSession list(sp.dialogs);
    // Each entry is queued as the scripted dialog's next answer, and the addFile call right after
    // takes it. That keeps one queued answer per call, so none is left over for the save dialog.
    for (const std::string& entry : linesOf(folder() / "entries.txt")) {
        sp.dialogs.files.push_back(entry);
        list.addFile();
    }
    if (settings["listOfLists"] == "1") {
        list.toggleListOfLists();
    }
    // Queued last, so only SaveList's dialog takes this name.
    sp.dialogs.files.push_back(scratch.file(settings["chosen"]));
    list.SaveList();

    EXPECT_TRUE(sp.dialogs.boxes.empty());
    EXPECT_EQ(list.ListName, scratch.file(settings["written"]));
    EXPECT_EQ(list.caption(), "List Editor (" + settings["written"] + ")");
    EXPECT_FALSE(list.ListChanged);
    EXPECT_TRUE(
        testsupport::sameAsFile(readBytes(scratch.file(settings["written"])), folder() / "expected.lst"));
    // Exactly one file is left in the scratch folder, so the save leaves no other file beside the
    // list.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);
}

SUITE_FIXTURE_CASES(ListSaveCase, "tools/list-save");

// The session is built from sp.dialogs, so sp must be declared before list. Members are built in
// declaration order, and a session built first would bind to dialogs that do not exist yet.
class ListEditSessionTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
    testsupport::ScriptedPlatform sp;
    ListEditSession list{sp.dialogs};
};

TEST_F(ListEditSessionTest, SaveAsksOnlyWhenItMustAndWritesNoEmptyList) {
    list.SaveList(); // untitled, unchanged, empty: nothing at all
    EXPECT_TRUE(sp.dialogs.saveRequests.empty());
    list.ListChanged = true;
    list.SaveList(); // empty: nothing written, nothing shown, the change forgotten
    EXPECT_TRUE(sp.dialogs.saveRequests.empty());
    EXPECT_FALSE(list.ListChanged);

    // dropFiles marks the list changed. Clearing the flag shows that an untitled list with entries
    // still asks for a name.
    list.dropFiles({"/d/a.eve"});
    list.ListChanged = false;
    list.SaveList(); // untitled with entries asks even when unchanged
    ASSERT_EQ(sp.dialogs.saveRequests.size(), 1u);
    const auto& request = sp.dialogs.saveRequests[0];
    EXPECT_EQ(request.title, "Name the list file...");
    EXPECT_EQ(request.filter, "TALVOR List Files (*.lst)|*.lst|All Files(*.*)|*.*");
    EXPECT_EQ(request.flags, platform::kOverwritePrompt | platform::kHideReadOnly);
    // No file name is queued, so the scripted save dialog answers as a cancel. The name stays
    // "Untitled" and nothing is written.
    EXPECT_TRUE(list.DialogCancelled);
    EXPECT_EQ(list.ListName, "Untitled");
    EXPECT_FALSE(fs::exists(scratch.file("Untitled")));

    // A name with no extension gets ".lst" added, so "kids" becomes "kids.lst".
    sp.dialogs.files.push_back(scratch.file("kids"));
    list.SaveList();
    EXPECT_EQ(list.ListName, scratch.file("kids.lst"));
    // Putting "stale" over the file and saving again proves the rewrite. The expected bytes are
    // the type line, the count padded by a space on each side, then one line per entry, all ending
    // in CRLF.
    writeBytes(list.ListName, "stale");
    list.SaveList(); // a named list is written again even when unchanged
    EXPECT_EQ(readBytes(list.ListName), "Event Files\r\n 1 \r\n/d/a.eve\r\n");
    // The second request is the one that named "kids". The save of the already named list did not
    // ask.
    EXPECT_EQ(sp.dialogs.saveRequests.size(), 2u);
}

TEST_F(ListEditSessionTest, ASaveThatPartsTheListFromItsHardLinksSaysSoOnce) {
    const std::string path = scratch.file("kids.lst");
    const std::string old = "Event Files\r\n 1 \r\n/d/old.eve\r\n";
    writeBytes(path, old);
    // link() gives the same file a second name. The test then expects shared.lst to keep the old
    // bytes, so the save must give kids.lst a new file rather than rewrite the shared one.
    ASSERT_EQ(::link(path.c_str(), scratch.file("shared.lst").c_str()), 0);
    sp.dialogs.files.push_back(path);
    list.OpenList();
    list.dropFiles({"/d/a.eve"});
    list.SaveList();
    // After the first save kids.lst has no other links, so this save shows no second box.
    list.SaveList();
    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "Saved " + path +
                                            ".\r\nThe file had other hard links: they keep the old "
                                            "contents, and only this name holds what was saved.");
    EXPECT_EQ(sp.dialogs.boxes[0].title, "File Saved");
    EXPECT_EQ(readBytes(scratch.file("shared.lst")), old);
    EXPECT_EQ(readBytes(path), "Event Files\r\n 2 \r\n/d/old.eve\r\n/d/a.eve\r\n");
}

TEST_F(ListEditSessionTest, FailedSaveSaysSoKeepsTheOldFileAndStopsNewAndOpen) {
    const std::string old = scratch.file("kids.lst");
    writeBytes(old, "Event Files\r\n 1 \r\n/d/old.eve\r\n");
    sp.dialogs.files.push_back(old);
    list.OpenList();
    list.dropFiles({"/d/a.eve", "/d/b.eve"});
    {
        // While this object is in scope, a write past 8 bytes fails with EFBIG, so every save
        // attempt here fails.
        toolstest::FileSizeLimit full(8); // a disk that takes no more than 8 bytes per file
        // SaveList, newList, open and exit each try to save first. Each failure shows one error
        // box and one beep, which gives the four error boxes and four beeps checked below.
        list.SaveList();
        list.newList();
        sp.dialogs.files.push_back(scratch.file("other.lst"));
        list.open();
        // No answer is queued, so the question after the failed save gets its default, which keeps
        // the list.
        EXPECT_FALSE(list.exit()); // the close asks, and its default keeps the list
    }
    ASSERT_EQ(sp.dialogs.boxes.size(), 5u);
    for (int box = 0; box < 4; ++box) {
        EXPECT_EQ(sp.dialogs.boxes[box].text,
                  "Error Saving " + old + "\rCannot write " + old + "\r" + std::strerror(EFBIG));
        EXPECT_EQ(sp.dialogs.boxes[box].title, "ERROR!");
    }
    EXPECT_EQ(sp.dialogs.boxes[4].text, "Close the list without saving it?");
    EXPECT_EQ(sp.dialogs.beeps, 4);
    EXPECT_EQ(readBytes(old), "Event Files\r\n 1 \r\n/d/old.eve\r\n");
    // The failed saves lose nothing in memory: the opened entry and both dropped ones are still
    // there, and the list is still marked changed.
    EXPECT_EQ(list.entries, (std::vector<std::string>{"/d/old.eve", "/d/a.eve", "/d/b.eve"}));
    EXPECT_TRUE(list.ListChanged);
    // The queued other.lst is still waiting, which proves open gave up before showing its dialog.
    EXPECT_EQ(sp.dialogs.files.size(), 1u); // Open never asked for the other list

    // A folder that is not there, and one that is a file: the box names the file and the reason.
    writeBytes(scratch.file("plain"), "");
    // One path goes under a folder that does not exist (ENOENT) and one under a regular file
    // (ENOTDIR). Each box ends with strerror of that errno.
    for (const auto& [folder, reason] : {std::pair{"gone", ENOENT}, std::pair{"plain", ENOTDIR}}) {
        list.ListName = scratch.file(std::string(folder) + "/kids.lst");
        list.SaveList();
        EXPECT_EQ(sp.dialogs.boxes.back().text, "Error Saving " + list.ListName + "\rCannot write " +
                                                    list.ListName + "\r" + std::strerror(reason));
        EXPECT_TRUE(list.SaveFailed);
        EXPECT_TRUE(list.ListChanged);
    }
    // OK answers the failed save's error box and Yes answers the question, so exit closes without
    // writing.
    sp.dialogs.answers = {Answer::OK, Answer::Yes};
    EXPECT_TRUE(list.exit()); // the failed save's box, then Yes lets the list go unsaved
    EXPECT_EQ(readBytes(old), "Event Files\r\n 1 \r\n/d/old.eve\r\n");
}

TEST_F(ListEditSessionTest, OpenTakesAnyTypeAndAShortListLoadsWhatItHas) {
    const std::string lists = scratch.file("lists.lst");
    // The "List Files" type line is accepted, and the repeated entry is kept as it is. Opening
    // does not remove duplicates.
    writeBytes(lists, "List Files\r\n 2 \r\n/l/a.lst\r\n/l/a.lst\r\n");
    sp.dialogs.files.push_back(lists);
    list.open();
    EXPECT_EQ(list.entries, (std::vector<std::string>{"/l/a.lst", "/l/a.lst"}));
    EXPECT_FALSE(list.listOfLists); // the check mark is never taken from a file
    EXPECT_EQ(list.caption(), "List Editor (lists.lst)");
    EXPECT_EQ(sp.dialogs.openRequests.at(0).title, "Pick the list file to open...");
    EXPECT_EQ(sp.dialogs.openRequests.at(0).filter, "TALVOR List Files (*.lst)|*.lst|All Files (*.*)|*.*");

    const std::string shortList = scratch.file("short.lst");
    // The file declares 5 entries but holds 3. Open shows the error box, keeps the 3 it read, and
    // resets the name to "Untitled" so a later save cannot overwrite the short file without
    // asking.
    writeBytes(shortList, "Event Files\r\n 5 \r\n/d/a.eve\r\n/d/b.eve\r\n/d/c.eve\r\n");
    sp.dialogs.files.push_back(shortList);
    list.open();
    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "Error loading short.lst\rUntitled will be used...");
    EXPECT_EQ(sp.dialogs.boxes[0].title, "ERROR!");
    EXPECT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.ListName, "Untitled");
    list.SaveList(); // Save asks for a name now
    EXPECT_EQ(sp.dialogs.saveRequests.size(), 1u);
}

TEST_F(ListEditSessionTest, EditsMoveDeleteDropAndToggle) {
    // A drop skips names already in the list and repeats within the same drop, so three names give
    // two entries. The comparison is case-sensitive.
    list.dropFiles({"/d/a.eve", "/d/b.eve", "/d/a.eve"});
    EXPECT_EQ(list.entries, (std::vector<std::string>{"/d/a.eve", "/d/b.eve"}));
    EXPECT_TRUE(list.IsInList("/d/b.eve"));
    EXPECT_FALSE(list.IsInList("/D/b.eve"));
    list.ListChanged = false;
    // A drop that adds nothing leaves ListChanged false.
    list.dropFiles({"/d/b.eve"});
    EXPECT_FALSE(list.ListChanged);

    struct Move {
        int selected;
        bool up;
        int after;
        std::vector<std::string> entries;
    };
    // Each row gives the selection, the direction, and the expected selection and order
    // afterwards. A move at either end, or with no selection (-1), changes nothing. Moving index 1
    // up swaps to [b, a] and the selection follows to 0, and moving 0 down swaps back with the
    // selection at 1.
    for (const Move& m :
         {Move{0, true, 0, {"/d/a.eve", "/d/b.eve"}}, Move{1, false, 1, {"/d/a.eve", "/d/b.eve"}},
          Move{-1, false, -1, {"/d/a.eve", "/d/b.eve"}}, Move{1, true, 0, {"/d/b.eve", "/d/a.eve"}},
          Move{0, false, 1, {"/d/a.eve", "/d/b.eve"}}}) {
        list.selected = m.selected;
        m.up ? list.moveUp() : list.moveDown();
        EXPECT_EQ(list.selected, m.after);
        EXPECT_EQ(list.entries, m.entries);
    }

    list.ListChanged = false;
    list.selected = -1;
    // With no selection nothing is removed, yet the list is still marked changed.
    list.deleteEntry();
    EXPECT_TRUE(list.ListChanged);
    EXPECT_EQ(list.entries.size(), 2u);
    list.selected = 0;
    list.deleteEntry();
    EXPECT_EQ(list.entries, std::vector<std::string>{"/d/b.eve"});

    list.toggleListOfLists();
    EXPECT_TRUE(list.listOfLists);
    // ListChanged is still set from the delete and the toggle. The untitled list asks for a name,
    // and since none is queued the cancel stops newList with the entry kept.
    list.newList(); // changed and untitled: the save asks, and a cancel keeps everything
    EXPECT_EQ(list.entries.size(), 1u);
    list.ListChanged = false;
    list.newList();
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.ListName, "Untitled");
}

// A name that would not read back as the one entry it is, added or dropped, is refused with
// a box and leaves the list as it was.
TEST_F(ListEditSessionTest, NamesWithLineEndsOrNulBytesAreRefused) {
    // The fourth name is built with an explicit length of 20, so the bytes after the embedded NUL
    // stay in the string.
    for (const std::string& name : {std::string("/d/a\r\nb.eve"), std::string("/d/a\rb.eve"),
                                    std::string("/d/a\nb.eve"), std::string("/d/a.eve\0/etc/passwd", 20)}) {
        SCOPED_TRACE(testing::PrintToString(name));
        // A fresh session for each name keeps entries and flags from one name out of the next.
        ListEditSession session(sp.dialogs);
        sp.dialogs.boxes.clear();
        sp.dialogs.files.push_back(name);
        session.addFile();
        // The bad name is refused inside the drop, but "/d/ok.eve" in the same drop is still
        // added. Together with addFile's refusal this gives two boxes.
        session.dropFiles({name, "/d/ok.eve"});
        EXPECT_EQ(session.entries, std::vector<std::string>{"/d/ok.eve"});
        ASSERT_EQ(sp.dialogs.boxes.size(), 2u);
        for (const testsupport::ShownBox& box : sp.dialogs.boxes) {
            EXPECT_EQ(box.text,
                      "A list cannot keep a file name that holds a line break or a NUL byte:\r" + name);
            EXPECT_EQ(box.title, "ERROR!");
            EXPECT_EQ(box.buttons, Buttons::OK);
        }
        // The refusal leaves DialogCancelled set.
        EXPECT_TRUE(session.DialogCancelled);
    }
}

TEST_F(ListEditSessionTest, SaveAsKeepsTheOldNameWhenCancelledAndExitKeepsAListItsCancelLeftUnsaved) {
    list.dropFiles({"/d/a.eve"});
    sp.dialogs.files.push_back(scratch.file("a.lst"));
    list.SaveList();
    // No file is queued, so the dialog cancels. The list keeps its old name, and DialogCancelled
    // is left false after a cancelled Save As.
    list.saveAs(); // cancelled
    EXPECT_EQ(list.ListName, scratch.file("a.lst"));
    EXPECT_FALSE(list.DialogCancelled);
    // Everything from the first dot of the chosen file name is replaced by ".lst", so "b.x.y"
    // becomes "b.lst", just as "day.2.lst" becomes "day.lst" in the window test below.
    sp.dialogs.files.push_back(scratch.file("b.x.y"));
    list.saveAs();
    EXPECT_EQ(list.ListName, scratch.file("b.lst"));
    EXPECT_TRUE(fs::exists(scratch.file("b.lst")));

    ListEditSession untitled(sp.dialogs);
    untitled.dropFiles({"/d/a.eve"});
    // exit tries to save, the name dialog cancels with nothing queued, and the unanswered question
    // defaults to keeping the list.
    EXPECT_FALSE(untitled.exit()); // the name cancelled, and the question's default keeps the list
    EXPECT_EQ(untitled.entries, std::vector<std::string>{"/d/a.eve"});
}

TEST_F(ListEditSessionTest, HelpText) {
    list.help();
    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].title, "List Editor");
    EXPECT_EQ(sp.dialogs.boxes[0].icon, platform::Icon::Information);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "List Editor Help\r\n\r\n"
                                        " The list editor lets you make lists of event files to \r\n"
                                        " process with the different Talvor analyses. \r\n\r\n"
                                        " You can drag files from the Windows Explorer folder \r\n"
                                        " onto the list area to put files in the list quickly. \r\n\r\n"
                                        " The toolbar buttons have pop-up tool tips that explain \r\n"
                                        " what they do if you hover over each button with the mouse.  \r\n"
                                        " The buttons mimic the drop down menu options.\r\n\r\n"
                                        " If the list file is a list of list files be sure the \r\n"
                                        " 'List of List Files' menu item is checked on the Edit Menu \r\n"
                                        " when you save the list.\r\n\r\n");
}

// From the main window's menu item to the list file, through the window's own menus, toolbar
// and a drop from the file manager.
TEST(ListEdit3Window, MenuItemToSavedList) {
    ScratchFolder scratch;
    // The workstation's scripted platform answers the editor's dialogs. The first queued file
    // answers "Add a File", and the second answers the save dialog.
    toolstest::Workstation station;
    auto& sp = station.sp;
    sp.dialogs.files = {scratch.file("one.eve"), scratch.file("day.2.lst")};
    std::string caption;
    // This runs when the editor is shown modally. It drives the window and ends with Exit, so the
    // modal call returns to the test.
    sp.dialogs.modalHandlers.push_back([&](QDialog& dialog) {
        auto& editor = dynamic_cast<ListEdit3&>(dialog);
        EXPECT_EQ(editor.windowTitle().toStdString(), "List Editor (Untitled)");
        editor.findChild<QAction*>("AddFileMnu")->trigger();

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(scratch.file("two.eve"))),
                      QUrl::fromLocalFile(QString::fromStdString(scratch.file("one.eve")))});
        auto* list = editor.findChild<QListWidget*>("List1");
        // two.eve is new, but one.eve was already added through the menu, so the drop adds only
        // two.eve and the list is [one, two].
        toolstest::dropFiles(*list->viewport(), data);
        ASSERT_EQ(list->count(), 2);

        // Row 1 is two.eve. Moving it up gives [two, one], the order the saved file must have.
        list->setCurrentRow(1);
        editor.findChild<QAction*>("Toolbar1_8")->trigger(); // Move File Up
        // Toggling twice leaves the check mark off, so the file is saved as "Event Files".
        editor.findChild<QAction*>("LOLMnu")->trigger();
        editor.findChild<QAction*>("LOLMnu")->trigger();
        editor.findChild<QAction*>("Toolbar1_3")->trigger(); // Save List File
        caption = editor.windowTitle().toStdString();
        editor.findChild<QAction*>("ExitMnu")->trigger();
    });
    // Triggers the main window's "ListEditor" menu item, which shows the editor modally and runs
    // the handler above.
    station.choose("ListEditor");

    // Exactly one modal window was shown, and it was the list editor.
    EXPECT_EQ(sp.dialogs.modalShown, std::vector<std::string>{"ListEdit3"});
    EXPECT_EQ(caption, "List Editor (day.lst)");
    EXPECT_EQ(
        readBytes(scratch.file("day.lst")),
        testsupport::crlfLines({"Event Files", " 2 ", scratch.file("two.eve"), scratch.file("one.eve")}));
    EXPECT_TRUE(sp.dialogs.boxes.empty());
}

// Every way of closing the window passes through one save. When the changed list's name is
// cancelled there, one question says what may become of it, answered by a key on the real box:
// Escape and Enter keep the window with the list, Y closes it, and nothing is written either
// way. A kept list named at the next close is saved and the window goes.
TEST(ListEdit3Window, ACloseWhoseNameIsCancelledAsksWhetherToCloseWithoutSaving) {
    // These are the three ways to close the window, each expected to pass through the same save.
    const std::vector<std::pair<const char*, std::function<void(ListEdit3&)>>> closes{
        {"File, Exit", [](ListEdit3& e) { e.findChild<QAction*>("ExitMnu")->trigger(); }},
        {"Escape", [](ListEdit3& e) { QTest::keyClick(e.findChild<QListWidget*>("List1"), Qt::Key_Escape); }},
        {"the window's close", [](ListEdit3& e) { e.close(); }},
    };
    // The key pressed on the question box. Escape and Return both give the default No and keep the
    // window, while Y closes it.
    struct Answered {
        Qt::Key key;
        bool closes;
    };
    for (const auto& [how, close] : closes) {
        for (const Answered answered :
             {Answered{Qt::Key_Escape, false}, Answered{Qt::Key_Return, false}, Answered{Qt::Key_Y, true}}) {
            SCOPED_TRACE(std::string(how) + ", question answered by " +
                         QKeySequence(answered.key).toString().toStdString());
            ScratchFolder scratch;
            toolstest::Workstation station;
            auto& sp = station.sp;
            // This presses the given key on the real question box instead of answering from a
            // script.
            testsupport::KeyAnsweredBoxes keys(sp.dialogs, answered.key);
            // The one queued file is taken by "Add a File", so the save dialog at the first close
            // finds nothing queued and cancels.
            sp.dialogs.files = {"/d/one.eve"};
            // close is copied into the lambda through an init-capture, so the handler holds its
            // own copy of this loop's close function.
            sp.dialogs.modalHandlers.push_back([&, close = close](QDialog& dialog) {
                auto& editor = dynamic_cast<ListEdit3&>(dialog);
                // The window is shown so that isVisible() tells whether the close went through.
                editor.show();
                editor.findChild<QAction*>("AddFileMnu")->trigger();
                close(editor); // the save dialog is cancelled
                EXPECT_EQ(editor.isVisible(), !answered.closes);
                EXPECT_EQ(editor.findChild<QListWidget*>("List1")->count(), 1);
                if (!answered.closes) {
                    // A name is queued for the save dialog of the second close, so that close
                    // saves without asking and the window goes.
                    sp.dialogs.files = {scratch.file("day.lst")};
                    close(editor);
                    EXPECT_FALSE(editor.isVisible());
                }
            });
            station.choose("ListEditor");

            // Only one question is shown in total, because the second close in the kept-window
            // branch saves without asking.
            ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
            const testsupport::ShownBox& question = sp.dialogs.boxes[0];
            EXPECT_EQ(question.text, "Close the list without saving it?");
            EXPECT_EQ(question.title, "List Editor");
            EXPECT_EQ(question.buttons, Buttons::YesNo);
            EXPECT_EQ(question.icon, platform::Icon::None);
            EXPECT_EQ(question.defaultButton, Answer::No);
            if (answered.closes) {
                // When Y closes the window, nothing is written and the only save request is the
                // cancelled one.
                EXPECT_TRUE(fs::is_empty(scratch.path()));
                EXPECT_EQ(sp.dialogs.saveRequests.size(), 1u);
                continue;
            }
            // The saved list is read back through ListFileReader: its type, a count of 1, then the
            // single entry.
            ListFileReader saved(scratch.file("day.lst"));
            EXPECT_EQ(saved.type(), "Event Files");
            ASSERT_EQ(saved.readCount(), 1);
            EXPECT_EQ(saved.readEntry(), "/d/one.eve");
            // The saved list is the only file in the scratch folder.
            EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);
        }
    }
}

} // namespace
} // namespace ws
