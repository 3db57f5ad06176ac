// The data-file text editor: byte-for-byte round trips, the caret's line, and the window's
// open, save, quit and drop flows from the main window's menu item.
#include "workstation/tools/windows/FileEdit.h"
#include "ToolsTestSupport.h"
#include "support/KeyAnsweredBoxes.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/TestFiles.h"
#include "support/TypedAhead.h"
#include "support/WaitFor.h"
#include "textfile/Numeric.h"
#include "workstation/core/windows/Talvor.h"
#include "workstation/tools/EditedText.h"
#include "workstation/tools/windows/ToolWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <sys/stat.h>

namespace ws {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using testsupport::readBytes;
using testsupport::ScratchFolder;
using testsupport::writeBytes;

// Each case holds the file's bytes, the text the widget shows, an edit of that text and the bytes
// that edit saves to. A file keeps its own line end (CR LF or LF), a mixed or empty file saves
// with CR LF, and a final line without a line end stays without one.
TEST(EditedText, RoundTripsKeepLineEndsEncodingAndTheMissingFinalLineEnd) {
    struct Case {
        std::string label, bytes, shown, edited, saved;
    };
    const std::vector<Case> cases = {
        {"CR LF", "Events\r\nh\r\nA,1\r\n-500,2", "Events\nh\nA,1\n-500,2", "Events\nh\nB,1\n-500,2",
         "Events\r\nh\r\nB,1\r\n-500,2"},
        {"LF", "Events\nh\nA,1\n-500,2\n", "Events\nh\nA,1\n-500,2\n", "Events\nh\nA,1\nC,2\n-500,2\n",
         "Events\nh\nA,1\nC,2\n-500,2\n"},
        {"not UTF-8", "Events\r\nKind \xe9l\xe8ve\r\n\xa0,1", "Events\nKind \xc3\xa9l\xc3\xa8ve\n\xc2\xa0,1",
         "Events\nKind \xc3\xa9l\xc3\xa8ves\n\xc2\xa0,1", "Events\r\nKind \xe9l\xe8ves\r\n\xa0,1"},
        {"UTF-8", "Kind \xc3\xa9\xe2\x82\xac\n", "Kind \xc3\xa9\xe2\x82\xac\n",
         "Kind \xc3\xa9\xe2\x82\xac!\n", "Kind \xc3\xa9\xe2\x82\xac!\n"},
        {"a lone CR shows as a line end", "a\rb\r\nc", "a\nb\nc", "a\nb\nc\n", "a\r\nb\r\nc\r\n"},
        {"no line end at all", "", "", "one\ntwo", "one\r\ntwo"},
    };
    // SCOPED_TRACE names the case in any failure from the loop body.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const EditedText text(c.bytes);
        // Taken a line at a time, the parts are the file's lines, each with its whole line end.
        std::string parts;
        std::size_t count = 0;
        // The loop ends only because nextLines moves `from` past the bytes it returns.
        for (std::size_t from = 0; from < c.bytes.size(); ++count) {
            parts += text.nextLines(from, 1);
        }
        EXPECT_EQ(parts, c.bytes);
        // The number of parts is the number of LFs in the shown text, plus one for a last line
        // without a line end. For example, "a\nb\nc" gives 2 + 1 = 3.
        EXPECT_EQ(count, std::count(c.shown.begin(), c.shown.end(), '\n') +
                             (c.shown.empty() || c.shown.ends_with('\n') ? 0 : 1));
        EXPECT_EQ(text.shown(), c.shown);
        // Saving the shown text unchanged must give back the original bytes exactly, including
        // bytes that are not UTF-8. Those are shown as two-byte sequences and written back as
        // single bytes.
        EXPECT_EQ(text.bytesFor(c.shown), c.bytes);
        EXPECT_EQ(text.bytesFor(c.edited), c.saved);
    }
}

// firstScreen returns at most three whole lines of pure ASCII from the start. It stops before a
// final CR that might still be followed by LF, and it returns nothing when a line has no line end
// yet or any line holds a non-ASCII byte.
TEST(EditedText, AFirstScreenFromTheStartAloneHasWholeAsciiLines) {
    for (const auto& [start, shown] : std::vector<std::pair<std::string, std::string>>{
             {"A\nB\nC\nD\n", "A\nB\nC\n"},
             {"A\r\nB\r", "A\r\n"}, // the LF of B's line end may come next
             {"A\r\nBC", "A\r\n"},
             {"A\rB\rC", "A\rB\r"},
             {"A\r\n", "A\r\n"},
             {"ABC", ""},
             {"A\n\xe9\n", ""}}) {
        EXPECT_EQ(EditedText::firstScreen(start, 3), shown) << start;
    }
}

TEST(EditedText, CurrentLineCountsLineEndsBeforeTheCaret) {
    for (const auto& [text, line] : std::vector<std::pair<std::string, int>>{
             {"", 1}, {"abc", 1}, {"a\r\nb\r\n", 3}, {"a\nb\n", 3}, {"a\r\nb\nc", 3}, {"a\r", 2}}) {
        EXPECT_EQ(CurrentLine(text), line) << text;
    }
}

// A save that writes a new file shows up as a changed inode. A failed stat leaves the zeroed
// value.
ino_t inodeOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_ino;
}

class FileEditWindow : public ::testing::Test {
protected:
    // Every test starts from the original bytes on disk.
    void SetUp() override { writeBytes(file, original); }
    // Shows the editor from the main window's menu item and operates it.
    void show(std::function<void(FileEdit&)> operate) {
        // The handler runs when the editor shows as a modal dialog. The cast fails if another
        // dialog comes first.
        sp.dialogs.modalHandlers.push_back(
            [operate](QDialog& dialog) { operate(dynamic_cast<FileEdit&>(dialog)); });
        station.choose("DataEditor");
    }
    static QPlainTextEdit& text(FileEdit& editor) { return *editor.findChild<QPlainTextEdit*>("Text1"); }
    static QPushButton& button(FileEdit& editor, const char* name) {
        return *editor.findChild<QPushButton*>(name);
    }
    // Inserting through a cursor on the widget changes the document the way typing does, so the
    // unsaved flag is set.
    static void typeAtEnd(FileEdit& editor, const QString& typed) {
        QTextCursor cursor = text(editor).textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(typed);
    }

    ScratchFolder scratch;
    const std::string file = scratch.file("kid.eve");
    // CR LF line ends, a non-ASCII byte and no final line end, so any round trip that loses one of
    // these is caught.
    const std::string original = "Events\r\nKid \xe9\r\nA,1\r\n-500,2";
    toolstest::Workstation station;
    testsupport::ScriptedPlatform& sp = station.sp;
    Global& g = station.g;
};

TEST_F(FileEditWindow, OpenChangeSaveWritesTheTextBack) {
    sp.dialogs.files.push_back(file);
    show([&](FileEdit& editor) {
        EXPECT_EQ(editor.windowTitle().toStdString(), "TALVOR File Editor");
        EXPECT_FALSE(text(editor).isEnabled());
        EXPECT_FALSE(button(editor, "Save_Btn").isEnabled());
        // Edit_btn opens the file queued in sp.dialogs.files.
        button(editor, "Edit_btn").click();
        EXPECT_EQ(editor.windowTitle().toStdString(), "TALVOR File Editor (kid.eve)");
        EXPECT_TRUE(text(editor).isEnabled());
        EXPECT_FALSE(button(editor, "Edit_btn").isEnabled());
        EXPECT_EQ(g.UnsavedChanges, textfile::kFalse);

        QTextCursor cursor = text(editor).textCursor();
        cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2);
        text(editor).setTextCursor(cursor);
        EXPECT_EQ(editor.CurrentLine(), 3);
        EXPECT_EQ(editor.findChild<QLabel*>("StatusPanel1")->text().toStdString(), "Line: 3");
        // The typed LF is saved as CR LF, taking the line end of the file.
        cursor.insertText("B,0\n");
        EXPECT_EQ(g.UnsavedChanges, textfile::kTrue);
        // Saving also closes the file: the title loses its name and the text is cleared.
        button(editor, "Save_Btn").click();
        EXPECT_EQ(editor.windowTitle().toStdString(), "TALVOR File Editor");
        EXPECT_TRUE(text(editor).toPlainText().isEmpty());
        EXPECT_FALSE(button(editor, "Save_Btn").isEnabled());
        EXPECT_TRUE(editor.editFileName().empty());
        EXPECT_EQ(g.UnsavedChanges, textfile::kFalse);
    });
    EXPECT_EQ(readBytes(file), "Events\r\nKid \xe9\r\nB,0\r\nA,1\r\n-500,2");
    EXPECT_TRUE(sp.dialogs.boxes.empty());
    EXPECT_EQ(sp.dialogs.openRequests.at(0).title, "Pick the file to edit...");
    EXPECT_EQ(sp.dialogs.openRequests.at(0).filter, "TALVOR Event Files (*.eve)|*.eve|All Files(*.*)|*.*");
}

TEST_F(FileEditWindow, SaveWithoutChangeWritesNothingAndOpenReloadsWithoutADialog) {
    sp.dialogs.files.push_back(file);
    // The inode is read before the editor runs, so that the last check can tell whether the second
    // save wrote.
    const ino_t before = inodeOf(file);
    show([&](FileEdit& editor) {
        button(editor, "Edit_btn").click();
        button(editor, "Save_Btn").click();
        EXPECT_TRUE(text(editor).toPlainText().isEmpty());
        EXPECT_TRUE(button(editor, "Save_Btn").isEnabled());
        EXPECT_TRUE(button(editor, "Edit_btn").isEnabled());
        // The second open reloads the same file without asking, as the single open request shows.
        button(editor, "Edit_btn").click();
        EXPECT_EQ(text(editor).toPlainText().toStdString(), "Events\nKid \xc3\xa9\nA,1\n-500,2");
        // Typing and taking it back leaves the same text, which goes back as the same bytes.
        typeAtEnd(editor, "x");
        text(editor).undo();
        button(editor, "Save_Btn").click();
    });
    EXPECT_EQ(sp.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(readBytes(file), original);
    EXPECT_NE(inodeOf(file), before); // the second save did write
}

TEST_F(FileEditWindow, QuitFlows) {
    struct Case {
        std::string label;
        std::vector<Answer> answers;
        int questions;
        bool closed;
        bool saved;
    };
    // Each case holds the answers given in order, the number of "Save Changes?" questions, whether
    // the editor closed and whether the file was saved. A No is asked again when the window
    // unloads.
    const std::vector<Case> cases = {
        {"Yes saves and closes", {Answer::Yes}, 1, true, true},
        {"No asks again on unload, No closes", {Answer::No, Answer::No}, 2, true, false},
        {"No then Cancel keeps the window", {Answer::No, Answer::Cancel}, 2, false, false},
        {"Cancel keeps the window", {Answer::Cancel}, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        writeBytes(file, original);
        sp.dialogs.boxes.clear();
        sp.dialogs.files.push_back(file);
        // The answers are replaced for each case, so none is left over from the previous one.
        sp.dialogs.answers.assign(c.answers.begin(), c.answers.end());
        bool stillOpen = false;
        show([&](FileEdit& editor) {
            // The editor is shown so that isVisible tells whether Quit closed it.
            editor.show();
            button(editor, "Edit_btn").click();
            typeAtEnd(editor, "\nZ,3");
            button(editor, "Quit_Btn").click();
            stillOpen = editor.isVisible();
            // Hiding the editor ends the modal run, so the next case shows the editor again.
            editor.hide();
        });
        EXPECT_EQ(static_cast<int>(sp.dialogs.boxes.size()), c.questions);
        for (const auto& box : sp.dialogs.boxes) {
            EXPECT_EQ(box.text, "Do you want to save your changes?");
            EXPECT_EQ(box.title, "Save Changes?");
            EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
        }
        EXPECT_EQ(stillOpen, !c.closed);
        // The saved change carries a CR LF before "Z,3", the line end of the file.
        EXPECT_EQ(readBytes(file), c.saved ? original + "\r\nZ,3" : original);
    }
}

TEST_F(FileEditWindow, AFailedSaveKeepsTheTextAndTheWindow) {
    sp.dialogs.files.push_back(file);
    sp.dialogs.answers = {Answer::Yes};
    bool stillOpen = false;
    std::string kept;
    show([&](FileEdit& editor) {
        editor.show();
        button(editor, "Edit_btn").click();
        typeAtEnd(editor, "\nZ,3");
        {
            // While the guard lives, a write that grows a file past 8 bytes fails, so the save
            // answered with Yes fails.
            toolstest::FileSizeLimit full(8);
            button(editor, "Quit_Btn").click();
        }
        stillOpen = editor.isVisible();
        kept = text(editor).toPlainText().toStdString();
        editor.hide();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(kept, "Events\nKid \xc3\xa9\nA,1\n-500,2\nZ,3");
    // Box 0 is the save question and box 1 the save error.
    ASSERT_EQ(sp.dialogs.boxes.size(), 2u);
    EXPECT_EQ(sp.dialogs.boxes[1].text,
              "Error Saving " + file + "\rCannot write " + file + "\r" + std::strerror(EFBIG) + "\r");
    EXPECT_EQ(sp.dialogs.boxes[1].title, "ERROR!");
    EXPECT_EQ(readBytes(file), original);
}

// Alt+S and Alt+Q typed at once over a save that fails: Quit does not run inside the first
// key's "Error Saving" box, asking "Save Changes?" over it and closing the editor under it. The
// second key comes while the box stands and goes no further; the editor keeps its text.
TEST_F(FileEditWindow, AQuitTypedAheadOfAFailingSaveDoesNotRunInsideItsBox) {
    sp.dialogs.files.push_back(file);
    bool stillOpen = false;
    std::string kept;
    show([&](FileEdit& editor) {
        editor.show();
        // The typed keys go to the active window, so the test waits until the editor is active.
        editor.activateWindow();
        ASSERT_TRUE(testsupport::waitFor([&] { return editor.isActiveWindow(); }));
        button(editor, "Edit_btn").click();
        typeAtEnd(editor, "x");
        {
            toolstest::FileSizeLimit full(8);
            // Boxes are answered by Return typed at them, so the error box stays up while the
            // second key arrives.
            const testsupport::KeyAnsweredBoxes enter(sp.dialogs, Qt::Key_Return);
            const testsupport::TypedAhead keys(*editor.windowHandle(),
                                               {Qt::ALT | Qt::Key_S, Qt::ALT | Qt::Key_Q});
            // The scope ends only after both keys are handled, and only then is the size limit
            // lifted.
            ASSERT_TRUE(testsupport::waitFor([&] { return keys.handled(); }));
        }
        stillOpen = editor.isVisible();
        kept = text(editor).toPlainText().toStdString();
        editor.hide();
    });
    std::vector<std::string> titles;
    for (const auto& box : sp.dialogs.boxes) {
        titles.push_back(box.title);
    }
    EXPECT_EQ(titles, std::vector<std::string>{"ERROR!"});
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(kept, "Events\nKid \xc3\xa9\nA,1\n-500,2x");
    EXPECT_EQ(readBytes(file), original);
}

TEST_F(FileEditWindow, ADropLoadsTheFirstFileAfterAskingAboutUnsavedChanges) {
    const std::string other = scratch.file("other.eve");
    writeBytes(other, "Events\nother\n");
    QMimeData data;
    // Two files are dropped, and only the first (other.eve) is loaded.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(other)),
                  QUrl::fromLocalFile(QString::fromStdString(file))});
    // The first answer (Cancel) goes to the second drop and the No to the third. The first drop
    // asks nothing.
    sp.dialogs.answers = {Answer::Cancel, Answer::No};
    show([&](FileEdit& editor) {
        toolstest::dropFiles(*text(editor).viewport(), data); // nothing open: no question
        EXPECT_EQ(editor.editFileName(), other);
        typeAtEnd(editor, "x");
        toolstest::dropFiles(editor, data); // Cancel: the drop is ignored
        EXPECT_EQ(text(editor).toPlainText().toStdString(), "Events\nother\nx");
        toolstest::dropFiles(editor, data); // No: the dropped file replaces the text
        EXPECT_EQ(text(editor).toPlainText().toStdString(), "Events\nother\n");
    });
    // Only the two drops over typed text asked. Nothing was saved, so other.eve keeps its bytes.
    EXPECT_EQ(sp.dialogs.boxes.size(), 2u);
    EXPECT_EQ(readBytes(other), "Events\nother\n");
}

// A file that cannot be read leaves no file open, whether it came from "&Open" or was dropped
// over another file's unsaved text: "&Open" asks again, and "&Save " writes nothing anywhere.
TEST_F(FileEditWindow, AFileThatCannotBeReadLeavesTheEditorEmpty) {
    const std::string gone = scratch.file("gone.eve");
    // The first open gets a file that does not exist, and the second open gets the real file.
    sp.dialogs.files = {gone, file};
    // OK for the first load error, No for the save question on the drop, then OK for the second
    // load error.
    sp.dialogs.answers = {Answer::OK, Answer::No, Answer::OK};
    const auto expectNoFileOpen = [&](FileEdit& editor) {
        EXPECT_FALSE(text(editor).isEnabled());
        EXPECT_TRUE(text(editor).toPlainText().isEmpty());
        EXPECT_TRUE(button(editor, "Edit_btn").isEnabled());
        EXPECT_FALSE(button(editor, "Save_Btn").isEnabled());
        EXPECT_TRUE(editor.editFileName().empty());
        EXPECT_EQ(g.UnsavedChanges, textfile::kFalse);
    };
    show([&](FileEdit& editor) {
        button(editor, "Edit_btn").click();
        expectNoFileOpen(editor);
        button(editor, "Edit_btn").click(); // asks for a file again
        EXPECT_EQ(editor.editFileName(), file);
        typeAtEnd(editor, "\nZ,3");
        // The drop answers No to saving. The typed line is dropped, and the unreadable file leaves
        // nothing open.
        editor.OLEDragDrop({gone}); // No: the changes go, and the dropped file cannot be read
        expectNoFileOpen(editor);
        // With no file open, Save writes nothing, so the file stays as it was.
        button(editor, "Save_Btn").click();
    });
    EXPECT_EQ(sp.dialogs.openRequests.size(), 2u);
    ASSERT_EQ(sp.dialogs.boxes.size(), 3u);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "Error loading!\r");
    EXPECT_EQ(sp.dialogs.boxes[1].text, "Do you want to save your changes?");
    EXPECT_EQ(sp.dialogs.boxes[2].text, "Error loading!\r");
    // Each of the two load errors beeps once.
    EXPECT_EQ(sp.dialogs.beeps, 2);
    EXPECT_EQ(readBytes(file), original);
    EXPECT_FALSE(fs::exists(gone));
}

// A long file whose rest cannot be read once its first screen shows: the box comes over an
// empty editor, which is then as before any open, "&Open" asking for a file again.
TEST_F(FileEditWindow, ALateReadFailureShowsNothingOfTheFileAndOpenAsksAgain) {
    std::string longFile = "Events\r\nLong\r\n";
    for (int line = 1; line <= 30'000; ++line) {
        longFile += "A," + std::to_string(line) + "\r\n";
    }
    writeBytes(file, longFile);
    // The same file is queued twice: one for the failed open, one for the open that reads.
    sp.dialogs.files = {file, file};
    show([&](FileEdit& editor) {
        int firstScreenLines = 0;
        // The first yield comes once the first screen shows. It records the lines shown then and
        // makes the later reads of the file fail.
        sp.dialogs.onYield = [&] {
            if (firstScreenLines == 0) {
                firstScreenLines = text(editor).document()->blockCount();
                EXPECT_TRUE(toolstest::failReadsOf(file));
            }
        };
        std::string shownBehindTheBox = "no box";
        bool enabledBehindTheBox = true;
        // This records what the editor holds at the moment the error box shows.
        sp.dialogs.onBox = [&](const testsupport::ShownBox&) {
            shownBehindTheBox = text(editor).toPlainText().toStdString();
            enabledBehindTheBox = text(editor).isEnabled();
        };
        button(editor, "Edit_btn").click();
        // The hooks capture locals of this handler, so they are cleared before those locals go out
        // of scope.
        sp.dialogs.onYield = nullptr;
        sp.dialogs.onBox = nullptr;
        EXPECT_GT(firstScreenLines, 1); // the first screen was there while the rest was read
        EXPECT_EQ(shownBehindTheBox, "");
        EXPECT_FALSE(enabledBehindTheBox);

        EXPECT_FALSE(text(editor).isEnabled());
        EXPECT_FALSE(text(editor).isReadOnly());
        EXPECT_FALSE(editor.findChild<QProgressBar*>("LoadProgress")->isVisibleTo(&editor));
        EXPECT_TRUE(button(editor, "Edit_btn").isEnabled());
        EXPECT_FALSE(button(editor, "Save_Btn").isEnabled());
        EXPECT_EQ(editor.windowTitle().toStdString(), "TALVOR File Editor");
        EXPECT_TRUE(editor.editFileName().empty());
        EXPECT_EQ(g.UnsavedChanges, textfile::kFalse);

        button(editor, "Edit_btn").click(); // asks for a file, and this time it reads
        EXPECT_EQ(sp.dialogs.openRequests.size(), 2u);
        // 30'002 lines, each ending with CR LF, leave an empty block after the last, so there are
        // 30'003 blocks.
        EXPECT_EQ(text(editor).document()->blockCount(), 30'003);
        EXPECT_FALSE(button(editor, "Edit_btn").isEnabled());
        EXPECT_TRUE(button(editor, "Save_Btn").isEnabled());
    });
    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "Error loading!\r");
    EXPECT_EQ(sp.dialogs.beeps, 1);
    EXPECT_EQ(readBytes(file), longFile);
}

// The widget's text as the editor reads it back: each line end one LF.
std::string shownText(QPlainTextEdit& widget) {
    // toRawText separates blocks with paragraph separators and leaves other characters as they
    // are. Turning each separator into LF gives the same form as EditedText's shown text.
    return widget.document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')).toStdString();
}

// Random lines of printable ASCII and `extra` bytes, with the given line end, over more than
// a screenful and a part, so that a long file goes in by parts.
std::string randomLongFile(std::mt19937& random, const std::string& lineEnd, const std::string& extra,
                           int asciiLines, bool endsWithLineEnd) {
    const std::string ascii = "ABC xyz,0123456789-";
    const std::string characters = ascii + extra;
    std::string bytes;
    // 20'000 to 26'000 lines of up to 12 characters is more than a screenful and a part, so the
    // editor loads the file in parts.
    const int lines = std::uniform_int_distribution<int>(20'000, 26'000)(random);
    for (int line = 0; line < lines; ++line) {
        // The first asciiLines lines use only ASCII. A first screen can then show before the
        // non-ASCII bytes begin.
        const std::string& from = line < asciiLines ? ascii : characters;
        const int length = std::uniform_int_distribution<int>(0, 12)(random);
        for (int c = 0; c < length; ++c) {
            bytes += from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
        }
        // The last line gets its line end only when the case asks for one.
        if (line + 1 < lines || endsWithLineEnd) {
            bytes += lineEnd;
        }
    }
    return bytes;
}

// A long file filled in by parts shows the same text as the whole file converted at once, and
// unchanged it saves back its own bytes.
TEST_F(FileEditWindow, ALongFileShownByPartsIsTheWholeFile) {
    struct Case {
        std::string label, lineEnd, extra;
        int asciiLines;
        bool endsWithLineEnd;
    };
    const std::vector<Case> cases = {
        {"CR only", "\r", "", 0, true},
        {"LF", "\n", "", 0, true},
        {"CR LF, the last line without an end", "\r\n", "", 0, false},
        {"Latin-1 bytes", "\r\n", "\xe9\xa0\xff", 0, true},
        {"Latin-1 bytes after a first screen of ASCII", "\n", "\xe9\xa0\xff", 5'000, true},
        {"UTF-8", "\n", "\xc3\xa9\xe2\x82\xac", 0, false},
        {"UTF-8 after a first screen of ASCII", "\r\n", "\xc3\xa9\xe2\x82\xac", 5'000, true},
    };
    // A fixed seed gives the same files on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string bytes = randomLongFile(random, c.lineEnd, c.extra, c.asciiLines, c.endsWithLineEnd);
        writeBytes(file, bytes);
        int yields = 0;
        show([&](FileEdit& editor) {
            sp.dialogs.onYield = [&] { ++yields; };
            // A drop loads the file without an open dialog, so no file needs queuing.
            editor.OLEDragDrop({file});
            sp.dialogs.onYield = nullptr;
            // The text filled in by parts must equal the whole file converted at once.
            EXPECT_EQ(shownText(text(editor)), EditedText(bytes).shown());
            typeAtEnd(editor, "x");
            text(editor).undo();
            button(editor, "Save_Btn").click();
        });
        // More than two yields show that the file went in by parts, not at once.
        EXPECT_GT(yields, 2);
        EXPECT_EQ(readBytes(file), bytes);
    }
}

// A change typed and then taken away by hand (not undone) leaves the text as loaded, which saves
// back as the file's own bytes, whatever characters the widget takes as line ends.
TEST_F(FileEditWindow, TextChangedBackByHandSavesTheFileUnchanged) {
    // The pieces mix plain characters, each kind of line end, a NUL, a tab, the BOM and other
    // multi-byte sequences the widget may treat on its own.
    const std::vector<std::string> pieces = {"a",
                                             "\xc3\xa9",
                                             "\r",
                                             "\n",
                                             "\r\n",
                                             "\xe2\x80\xa9",
                                             "\xe2\x80\xa8",
                                             "\xef\xb7\x90",
                                             "\xef\xb7\x91",
                                             std::string(1, '\0'),
                                             "\xef\xbb\xbf",
                                             "\t"};
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        // Odd rounds start with a BOM, so both forms of file are covered.
        std::string bytes = round % 2 == 0 ? "" : "\xef\xbb\xbf"; // with and without a BOM first
        const int count = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < count; ++i) {
            bytes += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        }
        SCOPED_TRACE(::testing::PrintToString(bytes));
        writeBytes(file, bytes);
        sp.dialogs.files.push_back(file);
        show([&](FileEdit& editor) {
            button(editor, "Edit_btn").click();
            typeAtEnd(editor, "x");
            QTextCursor cursor = text(editor).textCursor();
            cursor.movePosition(QTextCursor::End);
            // Deleting the typed character by hand leaves the document marked as modified, unlike
            // undo, so the save really writes.
            cursor.deletePreviousChar();
            EXPECT_TRUE(text(editor).document()->isModified());
            EXPECT_EQ(g.UnsavedChanges, textfile::kTrue);
            button(editor, "Save_Btn").click();
        });
        EXPECT_EQ(readBytes(file), bytes);
    }
}

// A long file shows its first lines at once, then fills in parts while the window answers,
// with a bar of how far it got; Cancel leaves no file open and the file as it was.
TEST_F(FileEditWindow, ALongFileShowsAtOnceFillsWithProgressAndCanBeCancelled) {
    // 30'000 data lines between a two-line header and a last line without a line end.
    std::string longFile = "Events\r\nLong\r\n";
    for (int line = 1; line <= 30'000; ++line) {
        longFile += "A," + std::to_string(line) + "\r\n";
    }
    longFile += "-500,30001";
    writeBytes(file, longFile);
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "loaded whole");
        std::vector<int> linesShownAtYield;
        show([&](FileEdit& editor) {
            sp.dialogs.onYield = [&] {
                // Each yield records the blocks shown. While loading, the bar shows, the text is
                // read-only and Save is disabled.
                linesShownAtYield.push_back(text(editor).document()->blockCount());
                EXPECT_TRUE(editor.findChild<QProgressBar*>("LoadProgress")->isVisibleTo(&editor));
                EXPECT_TRUE(text(editor).isReadOnly());
                EXPECT_FALSE(button(editor, "Save_Btn").isEnabled());
                // Cancel is pressed at the second yield, after the first screen and one part.
                if (cancel && linesShownAtYield.size() == 2) {
                    button(editor, "CancelLoad").click();
                }
            };
            editor.OLEDragDrop({file});
            sp.dialogs.onYield = nullptr;
            EXPECT_FALSE(editor.findChild<QProgressBar*>("LoadProgress")->isVisibleTo(&editor));
            if (cancel) {
                EXPECT_TRUE(text(editor).toPlainText().isEmpty());
                EXPECT_FALSE(text(editor).isEnabled());
                EXPECT_FALSE(button(editor, "Save_Btn").isEnabled());
                EXPECT_TRUE(button(editor, "Edit_btn").isEnabled());
                EXPECT_TRUE(editor.editFileName().empty());
            } else {
                EXPECT_FALSE(text(editor).isReadOnly());
                // 2 header lines, 30'000 data lines and the last line make 30'003 blocks, with no
                // empty block because the file has no final line end.
                EXPECT_EQ(text(editor).document()->blockCount(), 30'003);
                // The load is not an undoable step, so undo cannot clear the text.
                EXPECT_FALSE(text(editor).document()->isUndoAvailable());
                typeAtEnd(editor, "0");
                button(editor, "Save_Btn").click();
            }
        });
        ASSERT_GE(linesShownAtYield.size(), 2u);
        EXPECT_GT(linesShownAtYield.front(), 1); // the first screen is there before the rest loads
        EXPECT_LT(linesShownAtYield.front(), 30'003);
        // Both passes end with the bytes saved by the whole load, because the cancelled load
        // writes nothing.
        EXPECT_EQ(readBytes(file), longFile + "0"); // saved by the whole load, untouched by the cancelled one
        EXPECT_EQ(g.UnsavedChanges, textfile::kFalse);
    }
    // Neither a full load nor a cancelled one shows a box.
    EXPECT_TRUE(sp.dialogs.boxes.empty());
}

} // namespace
} // namespace ws
