// The workstation told by the system to end (SIGTERM) while a modal window holds work: the
// list editor and the code-set editor keep it as the program's end runs them, with no box.
// A changed named list or set is saved and read back; an untitled one, which nobody can name
// now, and one whose file cannot be written are given whole in the log; a text its cell refuses
// is said in the log and left out; an unchanged one, or one the person closed without saving,
// is not written.
#include "ToolsTestSupport.h"
#include "support/ScratchFolder.h"
#include "support/TestFiles.h"
#include "support/WaitFor.h"
#include "textfile/Numeric.h"
#include "workstation/core/CodeSetFile.h"
#include "workstation/core/ListFile.h"
#include "workstation/core/windows/CodeEditorWindow.h"
#include "workstation/core/windows/EndOnTermination.h"
#include "workstation/tools/windows/FileEdit.h"
#include "workstation/tools/windows/ListEdit3.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace ws {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;
using testsupport::writeBytes;

// The workstation as its main wires it: the tools and the code-set editor joined to the end,
// and one window after them, which shows the list was run through.
struct Ending {
    testsupport::ScratchFolder scratch;
    toolstest::Workstation station;
    CodeEditorWindow codeEditor{station.g, station.sp.platform};
    std::ostringstream log;
    int laterWindowKept = 0;
    std::unique_ptr<EndOnTermination> end;

    Ending() {
        codeEditor.wireInto(station.links, &station.main);
        station.links.keepWorkAtTermination.push_back([this](std::ostream&) { ++laterWindowKept; });
        end = std::make_unique<EndOnTermination>(station.g, station.sp.platform, station.main, station.links,
                                                 log);
    }
    // The signal, taken while the modal window is up; then what main does after its loop.
    void signal() {
        ::raise(SIGTERM);
        ASSERT_TRUE(testsupport::waitFor([this] { return laterWindowKept == 1; }));
    }
    void afterEventLoop() {
        EXPECT_EQ(QCoreApplication::exec(), 0);
        end->afterEventLoop();
        EXPECT_TRUE(station.sp.dialogs.boxes.empty()) << "no box at the end";
    }
};

// An expected log with each <file> made the file's path.
std::string withPath(std::string log, const std::string& path) {
    for (std::size_t at; (at = log.find("<file>")) != std::string::npos;) {
        log.replace(at, 6, path);
    }
    return log;
}

std::vector<std::string> listRead(const std::string& path) {
    ListFileReader list(path);
    std::vector<std::string> read{list.type()};
    for (int n = list.readCount(); n > 0; --n) {
        read.push_back(list.readEntry());
    }
    return read;
}

TEST(WindowTermination, TheListEditorKeepsAChangedListOnly) {
    // Not written again by a save: LF line ends and a count with no blanks.
    const std::string kOld = "Event Files\n1\n/d/old.eve\n";
    struct Case {
        const char* name;
        const char* list;                      // opened into the window; "" for untitled
        std::function<void(ListEdit3&)> steps; // in the window, before the signal
        std::vector<std::string> read;         // the file read back; {} for kOld's bytes
        std::string log;                       // <file> for the list's path
    };
    const auto add = [](ListEdit3& w) { w.findChild<QAction*>("AddFileMnu")->trigger(); };
    const std::vector<Case> cases = {
        {"a named list changed", "kids.lst", add, {"Event Files", "/d/old.eve", "/d/new.eve"}, ""},
        {"a named list unchanged", "kids.lst", [](ListEdit3&) {}, {}, ""},
        {"an untitled list",
         "",
         add,
         {},
         "List Editor: No file is named, so the list is not saved. The list when the program was told "
         "to end:\nEvent Files\n 1 \n/d/new.eve\n"},
        {"a named list whose folder has gone",
         "gone/kids.lst",
         [](ListEdit3& w) {
             w.findChild<QAction*>("AddFileMnu")->trigger();
             fs::remove_all(fs::path(w.session().ListName).parent_path());
         },
         {},
         "List Editor: Error Saving <file>\nCannot write <file>\nNo such file or directory\nNot saved. The "
         "list "
         "when the program was told to end:\nEvent Files\n 2 \n/d/old.eve\n/d/new.eve\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ending e;
        auto& dialogs = e.station.sp.dialogs;
        const std::string path = e.scratch.file(c.list[0] ? c.list : "kids.lst");
        fs::create_directories(fs::path(path).parent_path());
        writeBytes(path, kOld);
        dialogs.modalHandlers.push_back([&](QDialog& dialog) {
            auto& window = dynamic_cast<ListEdit3&>(dialog);
            window.show();
            if (c.list[0]) {
                dialogs.files.push_back(path);
                window.findChild<QAction*>("OpenMnu")->trigger();
            }
            dialogs.files.push_back("/d/new.eve");
            c.steps(window);
            e.signal();
            EXPECT_FALSE(window.session().ListChanged);
        });
        e.station.choose("ListEditor");
        e.afterEventLoop();

        EXPECT_EQ(e.log.str(), withPath(c.log, path));
        if (!c.read.empty()) {
            EXPECT_EQ(listRead(path), c.read);
        } else if (fs::exists(path)) {
            EXPECT_EQ(readBytes(path), kOld);
        }
    }
}

// A list the person let go unsaved ("Close the list without saving it?", Yes) is not written
// by the end that comes later.
TEST(WindowTermination, AListClosedWithoutSavingIsNotWrittenAtTheEnd) {
    Ending e;
    auto& dialogs = e.station.sp.dialogs;
    const std::string path = e.scratch.file("kids.lst");
    writeBytes(path, "Event Files\n1\n/d/old.eve\n");
    dialogs.files = {path, "/d/new.eve"};
    dialogs.answers = {platform::Answer::OK, platform::Answer::Yes};
    dialogs.modalHandlers.push_back([&](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QAction*>("OpenMnu")->trigger();
        dialog.findChild<QAction*>("AddFileMnu")->trigger();
        fs::remove(path);
        fs::create_directory(path); // the save fails: its box, then Yes to the close
        dialog.findChild<QAction*>("ExitMnu")->trigger();
        ASSERT_FALSE(dialog.isVisible());
        fs::remove(path);
    });
    e.station.choose("ListEditor");
    dialogs.boxes.clear();
    e.signal();
    e.afterEventLoop();
    EXPECT_EQ(e.log.str(), "");
    EXPECT_FALSE(fs::exists(path));
}

// The data-file editor's changed text is saved as Quit's Yes saves it; unchanged, the file is
// not written; where it cannot be written, the text is given whole in the log.
TEST(WindowTermination, TheDataFileEditorKeepsChangedText) {
    const std::string kOld = "Events\r\nKid\r\nA,1\r\n-500,2";
    struct Case {
        const char* name;
        const char* typed; // at the end of the text, by keys
        bool folderGone;   // before the signal
        std::string read;  // the file read back; "" for kOld's bytes
        std::string log;   // <file> for the file's path
    };
    const std::vector<Case> cases = {
        {"changed text", "\nB,2", false, "Events\r\nKid\r\nA,1\r\n-500,2\r\nB,2", ""},
        {"nothing changed", "", false, "", ""},
        {"a file whose folder has gone", "\nB,2", true, "",
         "TALVOR: Error Saving <file>\nCannot write <file>\nNo such file or directory\nNot saved. The text "
         "when the program was told to end:\nEvents\nKid\nA,1\n-500,2\nB,2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ending e;
        auto& dialogs = e.station.sp.dialogs;
        const std::string path = e.scratch.file("kid/kid.eve");
        fs::create_directories(fs::path(path).parent_path());
        writeBytes(path, kOld);
        dialogs.files.push_back(path);
        dialogs.modalHandlers.push_back([&](QDialog& dialog) {
            dialog.show();
            dialog.findChild<QPushButton*>("Edit_btn")->click();
            auto* text = dialog.findChild<QPlainTextEdit*>("Text1");
            text->moveCursor(QTextCursor::End);
            for (const char* key = c.typed; *key; ++key) {
                if (*key == '\n') {
                    QTest::keyClick(text, Qt::Key_Return);
                } else {
                    QTest::keyClicks(text, QString(QChar(*key)));
                }
            }
            if (c.folderGone) {
                fs::remove_all(fs::path(path).parent_path());
            }
            e.signal();
        });
        e.station.choose("DataEditor");
        e.afterEventLoop();

        EXPECT_EQ(e.log.str(), withPath(c.log, path));
        if (!c.folderGone) {
            EXPECT_EQ(readBytes(path), c.read.empty() ? kOld : c.read);
        }
    }
}

const std::string kSet = " 2 \r\n\"A\",\"Alpha\",1\r\n\"B\",\"Beta\",2\r\n\"Talk\"\r\n\"Move\"\r\n";

// Types into a cell as a person does, without Enter: the first key opens the cell's editor.
void typeInto(QTableView* grid, int row, int column, const QString& typed) {
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClicks(grid, typed.left(1));
    QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
}

std::string repeated(const std::string& line, int times) {
    std::string lines;
    for (int n = 0; n < times; ++n) {
        lines += line;
    }
    return lines;
}

std::vector<std::string> codesRead(const std::string& path) {
    CodeSetReading reading = readCodeSetFile(path);
    EXPECT_TRUE(reading.read) << reading.failure;
    std::vector<std::string> codes;
    for (int row = 1; row <= reading.contents.numCodes; ++row) {
        codes.push_back(reading.contents.table(1, row).asText() + "," +
                        reading.contents.table(2, row).asText() + "," +
                        reading.contents.table(3, row).asText());
    }
    return codes;
}

TEST(WindowTermination, TheCodeSetEditorTakesTheOpenEditAndKeepsAChangedSetOnly) {
    const std::string kRefused =
        "Invalid Group: The group of code 2 must be a number from 0 to 48; \"Talks loudly\" was not kept.\n";
    struct Case {
        const char* name;
        bool named;
        std::function<void(QTableView*)> steps; // on the codes grid, before the signal
        std::vector<std::string> read;          // the set read back; {} for kSet's bytes
        std::string log;
    };
    const auto enterCode = [](QTableView* fg2) {
        typeInto(fg2, 0, 0, "TALK");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(
            testsupport::waitFor([fg2] { return fg2->indexWidget(fg2->model()->index(0, 0)) == nullptr; }));
    };
    const std::vector<Case> cases = {
        {"a cell still being edited",
         true,
         [](QTableView* fg2) { typeInto(fg2, 0, 1, "Quiet"); },
         {"A,Quiet,1", "B,Beta,2"},
         ""},
        {"a change and a refused text in the cell being edited",
         true,
         [&](QTableView* fg2) {
             enterCode(fg2);
             typeInto(fg2, 1, 2, "Talks loudly");
         },
         {"TALK,Alpha,1", "B,Beta,2"},
         kRefused},
        {"only a refused text",
         true,
         [](QTableView* fg2) { typeInto(fg2, 1, 2, "Talks loudly"); },
         {},
         kRefused},
        {"nothing changed", true, [](QTableView*) {}, {}, ""},
        {"an untitled set",
         false,
         enterCode,
         {},
         "Code File Editor: No file is named, so the code set is not saved. The code set when the program "
         "was told to end:\n 2 \n\"TALK\",\"Alpha\",1\n\"B\",\"Beta\",2\n\"Talk\"\n\"Move\"\n" +
             repeated("\"\"\n", 47)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ending e;
        const std::string path = e.scratch.file("set.cod");
        writeBytes(path, kSet);
        e.station.g.Code_File = path;
        ASSERT_EQ(OpenCodeFile(e.station.g, e.station.sp.platform), textfile::kTrue);
        if (!c.named) {
            e.station.g.Code_File.clear();
        }
        e.station.sp.dialogs.modalHandlers.push_back([&](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(testsupport::waitFor([&] { return dialog.isActiveWindow(); }));
            auto* fg2 = dialog.findChild<QTableView*>("Fg2");
            fg2->setFocus();
            c.steps(fg2);
            e.signal();
            EXPECT_EQ(fg2->indexWidget(fg2->currentIndex()), nullptr) << "the cell's editor is closed";
        });
        e.station.choose("CodeEditor");
        e.afterEventLoop();

        EXPECT_EQ(e.log.str(), c.log);
        if (c.read.empty()) {
            EXPECT_EQ(readBytes(path), kSet);
        } else {
            EXPECT_EQ(codesRead(path), c.read);
        }
        EXPECT_FALSE(e.codeEditor.editor().loaded());
    }
}

} // namespace
} // namespace ws
