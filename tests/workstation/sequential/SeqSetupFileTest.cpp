// Code setup files from the sequential settings window's File menu, driven through the
// scripted doubles: the saved bytes against expected files, then read back into a freshly
// loaded window; and the ways a save or an open can fail.
#include "workstation/sequential/SeqSetupFile.h"
#include "support/FixtureCases.h"
#include "support/ScriptedPlatform.h"
#include "support/ScriptedRandom.h"
#include "support/WaitFor.h"
#include "workstation/analyses/AnalTestSupport.h"
#include "workstation/analyses/windows/AnalysisWindows.h"
#include "workstation/core/MainWindowLinks.h"
#include "workstation/core/windows/EndOnTermination.h"
#include "workstation/core/windows/Talvor.h"
#include "workstation/sequential/SeqWindowDriver.h"
#include "workstation/sequential/windows/SequentialWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sstream>
#include <utility>

namespace {

using namespace analtest;
using seqtest::addCodes;
using seqtest::child;
using seqtest::itemsOf;
using testsupport::sameAsFile;

// A name question is identified by its prompt and title together. The scripted doubles record
// these questions among the boxes shown.
struct Question {
    const char* prompt;
    const char* title;
};
const Question kSaveQuestion{"Enter a name for the code setup file...", "File Name?"};
const Question kSaveBeforeOpenQuestion{"The current code setup is saved before another file is opened. Enter "
                                       "a name to save it under, or Cancel to open without saving...",
                                       "Save Current Setup?"};
const Question kOpenQuestion{"Enter the name of the code setup file to open...", "Open File?"};
// The table of every name question, used to filter them out of the recorded boxes.
const Question kQuestions[] = {kSaveQuestion, kSaveBeforeOpenQuestion, kOpenQuestion};

bool asks(const testsupport::ShownBox& box, const Question& question) {
    return box.text == question.prompt && box.title == question.title;
}

// Splits a settings value at '|' characters. "A|B" gives {"A","B"}. "A||B" keeps the empty middle
// part. A trailing bar adds no empty part. An empty string gives an empty vector.
std::vector<std::string> splitAtBars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from < text.size()) {
        // find returns npos when there are no more bars, and min with size turns that into the end
        // of the text, so the last part is taken whole.
        const std::size_t bar = std::min(text.find('|', from), text.size());
        parts.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    return parts;
}

// Fires the window's menu action with the given object name, the same as choosing it from the File
// menu.
void trigger(QDialog& dialog, const char* item) {
    dialog.findChild<QAction*>(QString::fromLatin1(item))->trigger();
}

// The message boxes shown, without the name questions (the doubles record those too).
std::vector<testsupport::ShownBox> messagesOf(const std::vector<testsupport::ShownBox>& shown) {
    std::vector<testsupport::ShownBox> messages;
    for (const auto& box : shown) {
        if (std::none_of(std::begin(kQuestions), std::end(kQuestions),
                         [&](const Question& q) { return asks(box, q); })) {
            messages.push_back(box);
        }
    }
    return messages;
}

// The check boxes a setup file stores, checked one by one after reading a file back.
const std::vector<std::string> kBoxes{"Check1", "Check2", "Check3"};

// Members are built in declaration order. g, sp and random are declared before analyses and
// sequential, which take them in their constructors.
class SetupWindow {
public:
    SetupWindow() {
        // The code table includes "X,Y", a code containing a comma, so saving and reading back
        // must keep it as one code.
        useCodeTable(g, {{"A", "", 1}, {"B", "", 1}, {"C", "", 3}, {"D", "", 1}, {"X,Y", "", 2}});
        g.DataFileName = scratch.file("one.eve");
        g.InputMode = 1;
        g.OutputKind = 1;
    }
    // Loads the window afresh and lets `handler` work it.
    void show(std::function<void(QDialog&)> handler) {
        sequential.sequence().unload();
        sp.dialogs.modalHandlers.push_back(std::move(handler));
        sequential.sequence().showForRun();
    }

    ScratchFolder scratch;
    testsupport::ScriptedPlatform sp;
    ws::Global g;
    ws::AnalysisWindows analyses{g, sp.platform};
    testsupport::ScriptedRandom random;
    ws::SequentialWindows sequential{g, sp.platform, random, analyses};
};

// Each case folder in the "seqsetup" family supplies its settings and an expected.txt holding the
// saved bytes.
class SeqSetupFiles : public testsupport::FixtureCase {
protected:
    std::filesystem::path family() const override { return testsupport::fixtureFamily("seqsetup"); }
};

// The givens, targets and ticked settings are '|'-separated lists. count is what is typed into the
// count box. count_read, when given, is what the count box shows after the file is read back.
TEST_P(SeqSetupFiles, SaveWritesTheLayoutAndOpenReadsItBack) {
    auto settings = caseSettings();
    const auto givens = splitAtBars(settings["givens"]);
    const auto targets = splitAtBars(settings["targets"]);
    const auto ticked = splitAtBars(settings["ticked"]);
    const std::string countRead = settings.count("count_read") ? settings["count_read"] : settings["count"];
    SetupWindow w;
    const std::string name = w.scratch.file("codes.set");
    // The queued answer names the file when Save asks for a name.
    w.sp.dialogs.inputs = {name};
    w.show([&](QDialog& s) {
        addCodes(s, givens, "Add1");
        addCodes(s, targets, "Add2");
        for (const auto& box : ticked) {
            child<QCheckBox>(s, box)->setChecked(true);
        }
        child<QLineEdit>(s, "Text1")->setText(QString::fromStdString(settings["count"]));
        trigger(s, "FileSave");
    });
    EXPECT_TRUE(sameAsFile(readBytes(name), folder() / "expected.txt"));
    EXPECT_EQ(w.sequential.sequence().session().SeqSetupFileName(), name);

    // The same name is queued again so that Open reads back the file just written into a newly
    // loaded window.
    w.sp.dialogs.inputs = {name};
    w.show([&](QDialog& s) {
        trigger(s, "FileOpen");
        EXPECT_EQ(itemsOf(s, "List2"), givens);
        EXPECT_EQ(itemsOf(s, "List3"), targets);
        for (const auto& box : kBoxes) {
            const bool wanted = std::find(ticked.begin(), ticked.end(), box) != ticked.end();
            EXPECT_EQ(child<QCheckBox>(s, box)->isChecked(), wanted) << box;
        }
        // Option1 is expected to be selected after reading, whatever the case's settings.
        EXPECT_TRUE(child<QRadioButton>(s, "Option1")->isChecked());
        EXPECT_EQ(child<QLineEdit>(s, "Text1")->text().toStdString(), countRead);
    });
    EXPECT_TRUE(messagesOf(w.sp.dialogs.boxes).empty());
    EXPECT_EQ(w.sequential.sequence().session().SeqSetupFileName(), name);
    EXPECT_EQ(w.g.UnsavedChanges, 0); // a fresh load cleared it and reading leaves it alone
}

SUITE_FIXTURE_CASES(SeqSetupFiles, "seqsetup");

// The working folder is the scratch folder here, so the relative names offered and typed resolve
// inside it. Four questions are asked in all: Save, Save As taking the offered bare name, Save As
// cancelled, and Save again.
TEST(SeqSetupFile, SaveAsOffersTheNameWithoutItsFolderAndCancellingLeavesNoName) {
    SetupWindow w;
    const std::string name = w.scratch.file("first.set");
    w.sp.dialogs.inputs = {name};
    w.show([&](QDialog& s) {
        const CurrentFolder here(w.scratch.path());
        trigger(s, "FileSave");
        addCodes(s, {"A"}, "Add1");
        trigger(s, "FileSaveAs"); // no answer scripted: the offered name is taken as it stands
        EXPECT_EQ(w.sequential.sequence().session().SeqSetupFileName(), "first.set");
        w.sp.dialogs.inputs = {std::nullopt, std::string("second.set")};
        trigger(s, "FileSaveAs"); // cancelled
        EXPECT_EQ(w.sequential.sequence().session().SeqSetupFileName(), "");
        trigger(s, "FileSave"); // asks again: a name relative to the current folder
    });
    // A was added before the first Save As, and it reached first.set in the scratch folder through
    // the bare offered name.
    EXPECT_NE(readBytes(name).find("\r\nA\r\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(w.scratch.file("second.set")));
    EXPECT_TRUE(w.sp.dialogs.inputs.empty());
    EXPECT_EQ(w.sp.dialogs.boxes.size(), 4u); // four name questions and nothing else
    EXPECT_TRUE(messagesOf(w.sp.dialogs.boxes).empty());
}

// The program told by the system to end while the window shows unsaved givens and targets keeps
// them as Exit does: written to the setup file the window has, or given whole in the log when
// it has none, since nobody is there to name one.
TEST(SeqSetupFile, TheSystemsEndKeepsUnsavedChangesAsExitDoes) {
    // Both a named and an untitled setup are tried, each in its own window and log.
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "a named setup" : "an untitled setup");
        SetupWindow w;
        ws::MainWindowLinks links;
        w.sequential.wireInto(links);
        int laterWindowKept = 0;
        // This counter is pushed after wireInto. The handler waits until it has been called once
        // before letting the dialog go on.
        links.keepWorkAtTermination.push_back([&](std::ostream&) { ++laterWindowKept; });
        ws::Talvor main{w.g, w.sp.platform, links};
        std::ostringstream log;
        ws::EndOnTermination end(w.g, w.sp.platform, main, links, log);
        const std::string name = w.scratch.file("codes.set");
        w.sp.dialogs.inputs = {name};
        w.show([&](QDialog& s) {
            s.show(); // as the program shows it modally
            if (named) {
                addCodes(s, {"A"}, "Add1");
                trigger(s, "FileSave");
            }
            addCodes(s, {"B"}, "Add1");
            addCodes(s, {"C"}, "Add2");
            ::raise(SIGTERM);
            ASSERT_TRUE(testsupport::waitFor([&] { return laterWindowKept == 1; }));
        });
        EXPECT_EQ(QCoreApplication::exec(), 0);
        if (named) {
            EXPECT_EQ(log.str(), "");
            // In the named case, the A saved earlier, plus the unsaved B and C, all reach the
            // setup file.
            const std::optional<ws::SeqSetup> read = ws::parseSeqSetup(readBytes(name));
            ASSERT_TRUE(read);
            EXPECT_EQ(read->givens, (std::vector<std::string>{"A", "B"}));
            EXPECT_EQ(read->targets, (std::vector<std::string>{"C"}));
        } else {
            EXPECT_TRUE(
                log.str().starts_with("File Error: No file is named, so the code setup is not saved. The "
                                      "code setup when the program was told to end:\nSequential\n 1 \nB\n "
                                      "1 \nC\n"))
                << log.str();
            EXPECT_FALSE(std::filesystem::exists(name));
        }
    }
}

// A code set written in Latin-1: its codes go through the lists as the bytes they are, so a
// setup file naming them is opened and saved again byte for byte.
TEST(SeqSetupFile, Latin1CodesKeepTheirBytesThroughTheLists) {
    SetupWindow w;
    useCodeTable(w.g, {{"caf\xe9", "", 1}, {"na\xefve", "", 1}, {"B", "", 2}});
    const std::string name = w.scratch.file("latin.set");
    // A setup file in the layout setupFile builds. It must come back byte for byte after Open and
    // then Save under the same name.
    const std::string bytes = "Sequential\r\n 1 \r\ncaf\xe9\r\n 2 \r\nna\xefve\r\nB\r\n 0 \r\n 0 \r\n 0 \r\n"
                              "True\r\nFalse\r\n1\r\n";
    writeBytes(name, bytes);
    w.sp.dialogs.inputs = {name};
    w.show([&](QDialog& s) {
        trigger(s, "FileOpen");
        trigger(s, "FileSave");
    });
    EXPECT_EQ(readBytes(name), bytes);

    const std::string picked = w.scratch.file("picked.set");
    w.sp.dialogs.inputs = {picked};
    w.show([&](QDialog& s) {
        // After one code is picked and added with Add1, Add2 adds the code that follows it. The
        // saved file shows this, with na\xefve as the target.
        child<QListWidget>(s, "List1")->setCurrentRow(0);
        child<QPushButton>(s, "Add1")->click();
        child<QPushButton>(s, "Add2")->click();
        trigger(s, "FileSave");
    });
    EXPECT_EQ(
        readBytes(picked),
        "Sequential\r\n 1 \r\ncaf\xe9\r\n 1 \r\nna\xefve\r\n 0 \r\n 0 \r\n 0 \r\nTrue\r\nFalse\r\n1\r\n");
    EXPECT_TRUE(messagesOf(w.sp.dialogs.boxes).empty());
}

// The second Save reuses the current name. Only one queued answer is consumed.
TEST(SeqSetupFile, SaveWithACurrentNameWritesWithoutAQuestion) {
    SetupWindow w;
    const std::string name = w.scratch.file("kept.set");
    w.sp.dialogs.inputs = {name};
    w.show([&](QDialog& s) {
        trigger(s, "FileSave");
        addCodes(s, {"D"}, "Add2");
        trigger(s, "FileSave");
    });
    EXPECT_TRUE(w.sp.dialogs.inputs.empty());
    EXPECT_NE(readBytes(name).find("\r\nD\r\n"), std::string::npos);
}

// Opening an event file as a setup file shows "Wrong file type:" with the path and no space. Exit
// then asks for a name, and the nullopt answer cancels it, so the window stays loaded and the
// event file is untouched.
TEST(SeqSetupFile, ARefusedFileIsNeitherAdoptedNorWrittenOverOnExit) {
    SetupWindow w;
    const std::string events = w.scratch.file("one.eve");
    const std::string eventBytes = "Events\r\nfirst\r\nA,1\r\n-500,2\r\n";
    writeBytes(events, eventBytes);
    w.sp.dialogs.inputs = {events, std::nullopt};
    w.show([&](QDialog& s) {
        trigger(s, "FileOpen");
        addCodes(s, {"A"}, "Add1");
        trigger(s, "FileExit"); // unsaved, no name: asks, and Cancel keeps the window, writing nothing
    });
    const auto messages = messagesOf(w.sp.dialogs.boxes);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Wrong file type:" + events);
    EXPECT_EQ(messages[0].buttons, platform::Buttons::OK);
    EXPECT_EQ(w.sp.dialogs.beeps, 1);
    EXPECT_TRUE(w.sp.dialogs.inputs.empty());
    EXPECT_EQ(readBytes(events), eventBytes);
    EXPECT_TRUE(w.sequential.sequence().loaded());
}

// Open first asks to save the unsaved A and B under edits.set. The open question then gets
// nullopt, and the lists are found empty afterward.
TEST(SeqSetupFile, OpenSavesPendingEditsFirstThenClearsTheLists) {
    SetupWindow w;
    const std::string edits = w.scratch.file("edits.set");
    w.sp.dialogs.inputs = {edits, std::nullopt};
    w.show([&](QDialog& s) {
        addCodes(s, {"A", "B"}, "Add1");
        trigger(s, "FileOpen");
        EXPECT_TRUE(itemsOf(s, "List2").empty());
    });
    EXPECT_NE(readBytes(edits).find(" 2 \r\nA\r\nB\r\n"), std::string::npos);
    EXPECT_TRUE(messagesOf(w.sp.dialogs.boxes).empty());
}

// A file that cannot be read whole is reported with its name and the reason; the lists stay
// empty and its name is not taken.
TEST(SeqSetupFile, AFileThatCannotBeReadIsReported) {
    struct Case {
        const char* name;
        const char* bytes; // null: no such file
        const char* reason;
    };
    // short.set claims 3 givens but has only two lines. text.set has a word where the count
    // belongs. Each gives its own reason in the same message form.
    for (const Case& c : {Case{"missing.set", nullptr, "File not found"},
                          Case{"short.set", "Sequential\r\n 3 \r\nA\r\nB\r\n", "Input past end of file"},
                          Case{"text.set", "Sequential\r\n two \r\n", "Type mismatch"}}) {
        SetupWindow w;
        const std::string path = w.scratch.file(c.name);
        if (c.bytes != nullptr) {
            writeBytes(path, c.bytes);
        }
        w.sp.dialogs.inputs = {path};
        w.show([&](QDialog& s) {
            trigger(s, "FileOpen");
            EXPECT_TRUE(itemsOf(s, "List2").empty()) << c.name;
        });
        const auto messages = messagesOf(w.sp.dialogs.boxes);
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].text, "The code setup file " + path + " could not be read: " + c.reason + ".");
        EXPECT_EQ(w.sequential.sequence().session().SeqSetupFileName(), "") << c.name;
    }
}

// The folder in the path does not exist, so the write fails. The message joins the save reason and
// the write error with CRs. Exit then keeps the window loaded with its list.
TEST(SeqSetupFile, AFailedWriteIsReportedAndExitKeepsTheWindow) {
    SetupWindow w;
    const std::string nowhere = w.scratch.file("no-folder/codes.set");
    w.sp.dialogs.inputs = {nowhere};
    w.show([&](QDialog& s) {
        addCodes(s, {"A"}, "Add1");
        trigger(s, "FileExit");
        EXPECT_EQ(itemsOf(s, "List2"), std::vector<std::string>{"A"});
    });
    EXPECT_TRUE(w.sequential.sequence().loaded());
    const auto messages = messagesOf(w.sp.dialogs.boxes);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "The code setup file " + nowhere +
                  " could not be saved: Path/File access error. Any earlier copy of the file "
                  "was left as it was.\rCannot write " +
                  nowhere + "\rNo such file or directory");
}

// The bytes of a setup file holding these lists, no box ticked, event lags and the count 1.
std::string setupFile(const std::vector<std::string>& givens, const std::vector<std::string>& targets) {
    std::vector<std::string> lines{"Sequential", " " + std::to_string(givens.size()) + " "};
    lines.insert(lines.end(), givens.begin(), givens.end());
    lines.push_back(" " + std::to_string(targets.size()) + " ");
    lines.insert(lines.end(), targets.begin(), targets.end());
    lines.insert(lines.end(), {" 0 ", " 0 ", " 0 ", "True", "False", "1"});
    return crlfLines(lines);
}

// Open saves pending edits first and then asks for the file to read, each in its own words:
// the file named to be read is read and keeps its bytes, whatever the save-first step did.
TEST(SeqSetupFile, NewThenOpenAsksToSaveAndWhichFileToReadApart) {
    // Both answers to the save-first question are tried. Either way, the file named to be read is
    // read, adopted and left with its bytes.
    for (const bool saveFirst : {false, true}) {
        SCOPED_TRACE(saveFirst ? "saved first" : "not saved");
        SetupWindow w;
        const std::string wanted = w.scratch.file("setup2.seq");
        const std::string wantedBytes = setupFile({"A", "B"}, {"C"});
        writeBytes(wanted, wantedBytes);
        const std::string edits = w.scratch.file("edits.seq");
        std::vector<std::string> asked;
        // Answers are chosen by which question is asked, not by queue order. Any other question
        // fails the test.
        w.sp.dialogs.answerInput = [&](const testsupport::ShownBox& box) -> std::optional<std::string> {
            asked.push_back(box.title);
            if (asks(box, kSaveBeforeOpenQuestion)) {
                return saveFirst ? std::optional<std::string>(edits) : std::nullopt;
            }
            if (asks(box, kOpenQuestion)) {
                return wanted;
            }
            ADD_FAILURE() << "unexpected question " << box.title << ": " << box.text;
            return std::nullopt;
        };
        w.show([&](QDialog& s) {
            addCodes(s, {"D"}, "Add1");
            // The save-first question is still asked after New, because New leaves the window
            // marked as having unsaved changes (see the New test below).
            trigger(s, "NewFile");
            trigger(s, "FileOpen");
            EXPECT_EQ(itemsOf(s, "List2"), (std::vector<std::string>{"A", "B"}));
            EXPECT_EQ(itemsOf(s, "List3"), std::vector<std::string>{"C"});
        });
        EXPECT_EQ(asked, (std::vector<std::string>{kSaveBeforeOpenQuestion.title, kOpenQuestion.title}));
        EXPECT_EQ(readBytes(wanted), wantedBytes);
        EXPECT_EQ(w.sequential.sequence().session().SeqSetupFileName(), wanted);
        EXPECT_TRUE(messagesOf(w.sp.dialogs.boxes).empty());
        if (saveFirst) { // what the window held after New
            // What is saved first is the empty window New left, not the D added before it.
            EXPECT_EQ(readBytes(edits), setupFile({}, {}));
        } else {
            EXPECT_FALSE(std::filesystem::exists(edits));
        }
    }
}

// Read without the duplicate test, a setup file may hold more givens and targets than the
// code set has codes: they swap, save and run whole.
TEST(SeqSetupFile, ListsLongerThanTheCodeSetSwapSaveAndRunWhole) {
    // Seven givens and six targets, with repeats, drawn from a code table of five codes.
    SetupWindow w;
    const std::vector<std::string> givens{"A", "B", "C", "D", "A", "B", "C"};
    const std::vector<std::string> targets{"D", "C", "B", "A", "D", "C"};
    const std::string name = w.scratch.file("long.set");
    writeBytes(name, setupFile(givens, targets));
    writeEventFile(w.g.DataFileName, "long", {{"A", 1}, {"D", 2}, {"B", 3}, {"C", 4}, {"-500", 5}});
    w.g.OutputFileName = w.scratch.file("report.out");
    const std::string swapped = w.scratch.file("swapped.set");
    // The second answer names the Save As file after the lists are swapped.
    w.sp.dialogs.inputs = {name, swapped};
    w.show([&](QDialog& s) {
        trigger(s, "FileOpen");
        child<QPushButton>(s, "SwapBtn")->click();
        EXPECT_EQ(itemsOf(s, "List2"), targets);
        EXPECT_EQ(itemsOf(s, "List3"), givens);
        trigger(s, "FileSaveAs");
        child<QCheckBox>(s, "Check3")->setChecked(true); // givens as one group
        child<QCheckBox>(s, "Check6")->setChecked(true); // targets as one group
        child<QPushButton>(s, "GoForIt")->click();
    });
    EXPECT_EQ(readBytes(swapped), setupFile(targets, givens));
    const std::string report = readBytes(w.g.OutputFileName);
    // The report shows the swapped lists whole: six givens and seven targets, repeats included.
    EXPECT_NE(report.find(" Givens: N = 6\r\n D C B A D C\r\n"), std::string::npos);
    EXPECT_NE(report.find(" Targets: N = 7\r\n A B C D A B C\r\n"), std::string::npos);
    EXPECT_TRUE(messagesOf(w.sp.dialogs.boxes).empty());
}

// New clears the lists and the name but leaves check boxes as they were, and it marks the setup as
// unsaved.
TEST(SeqSetupFile, NewEmptiesTheListsAndTheNameOnly) {
    SetupWindow w;
    w.sp.dialogs.inputs = {w.scratch.file("a.set")};
    w.show([&](QDialog& s) {
        addCodes(s, {"A"}, "Add1");
        addCodes(s, {"B"}, "Add2");
        child<QCheckBox>(s, "Check2")->setChecked(true);
        trigger(s, "FileSave");
        trigger(s, "NewFile");
        EXPECT_TRUE(itemsOf(s, "List2").empty());
        EXPECT_TRUE(itemsOf(s, "List3").empty());
        EXPECT_TRUE(child<QCheckBox>(s, "Check2")->isChecked());
    });
    EXPECT_EQ(w.sequential.sequence().session().SeqSetupFileName(), "");
    EXPECT_NE(w.g.UnsavedChanges, 0);
}

// Exit and the window's own close are one: pending edits are saved first, under the current
// name without a question, and a save that did not happen (the name cancelled) keeps the
// window with its lists and writes nothing.
TEST(SeqSetupFile, ExitAndTheWindowsCloseSaveFirstAndKeepWhatCouldNotBeSaved) {
    // Three ways of closing are run through the same two-window check: Ctrl+X from a list, Ctrl+X
    // from the count box, and the window's own close.
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> closes{
        {"File, Exit by Ctrl+X",
         [](QDialog& s) { QTest::keyClick(child<QListWidget>(s, "List2"), Qt::Key_X, Qt::ControlModifier); }},
        // The menu's shortcut wins over the count box's own Cut, which would empty the box.
        {"Ctrl+X in the count box",
         [](QDialog& s) {
             auto* count = child<QLineEdit>(s, "Text1");
             count->setFocus();
             count->selectAll();
             QTest::keyClick(count, Qt::Key_X, Qt::ControlModifier);
             EXPECT_EQ(count->text().toStdString(), "1");
         }},
        {"the window's close", [](QDialog& s) { s.close(); }},
    };
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        SetupWindow w;
        const std::string named = w.scratch.file("named.set");
        writeBytes(named, setupFile({"A"}, {"C"}));
        // The first answer opens named.set. The second, nullopt, cancels the name question in the
        // second window.
        w.sp.dialogs.inputs = {named, std::nullopt};
        w.show([&, close = close](QDialog& s) {
            s.show();
            s.activateWindow();
            // The window must be active before a key click is sent, or its shortcut would not
            // reach it.
            ASSERT_TRUE(testsupport::waitFor([&] { return s.isActiveWindow(); }));
            trigger(s, "FileOpen");
            addCodes(s, {"B"}, "Add1");
            close(s);
        });
        // The close saved B into named.set under its current name without asking.
        EXPECT_EQ(readBytes(named), setupFile({"A", "B"}, {"C"}));
        EXPECT_FALSE(w.sequential.sequence().loaded());

        w.show([&, close = close](QDialog& s) {
            s.show();
            s.activateWindow();
            ASSERT_TRUE(testsupport::waitFor([&] { return s.isActiveWindow(); }));
            addCodes(s, {"D"}, "Add2");
            close(s); // no name yet: the question is cancelled
            // With the name question cancelled, the window stays visible with its D. It is hidden
            // so that the modal show can return.
            EXPECT_TRUE(s.isVisible());
            EXPECT_EQ(itemsOf(s, "List3"), std::vector<std::string>{"D"});
            s.hide();
        });
        EXPECT_TRUE(w.sequential.sequence().loaded());
        EXPECT_TRUE(w.sp.dialogs.inputs.empty());
        EXPECT_TRUE(messagesOf(w.sp.dialogs.boxes).empty());
        // named.set is the only file in the scratch folder, so the cancelled close wrote nothing.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(w.scratch.path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

} // namespace
