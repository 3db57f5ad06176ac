// The merger: merged files against fixture folders (clock pinned), the limits and refusals,
// the tree's move rules, and the window from the main window's menu item to the merged file.
#include "ToolsTestSupport.h"
#include "support/FixtureCases.h"
#include "support/OpenedEntries.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "support/TestFiles.h"
#include "support/WaitFor.h"
#include "workstation/core/windows/Talvor.h"
#include "workstation/tools/MergeTree.h"
#include "workstation/tools/MergerCode.h"
#include "workstation/tools/windows/MergerFrm.h"
#include "workstation/tools/windows/ToolWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

#include <filesystem>
#include <sstream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ws {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;
using testsupport::ScratchFolder;
using testsupport::writeBytes;

// Root of the merge fixture family. Each case folder holds the inputs, the case settings and an
// "expected" subfolder that holds the merged output file under the same name.
const fs::path kMergeCases = testsupport::fixtureFamily("tools/merge");

// Records every label and percent that a merge reports, in order, so a test can compare the whole
// progress sequence against a vector.
struct Recorded {
    std::vector<std::string> labels;
    std::vector<int> percents;
    // The first callback takes a label and the second takes a percent. Both capture this, so the
    // Recorded object must outlive any MergeGroups call that uses the returned progress.
    MergeProgress progress() {
        return {[this](const std::string& l) { labels.push_back(l); },
                [this](int p) { percents.push_back(p); }};
    }
};

class MergeCase : public testsupport::FixtureCase {
protected:
    fs::path family() const override { return kMergeCases; }
};

TEST_P(MergeCase, MergedFileMatchesExpectedBytes) {
    ScratchFolder scratch;
    fs::copy(folder(), scratch.path(), fs::copy_options::recursive);
    auto settings = caseSettings();
    MergeGroup group;
    std::stringstream names(settings["group"]);
    std::getline(names, group.output, '|');
    // The bare name is kept because both the "Creating" label and the expected file use the bare
    // name, while group.output is replaced by the full scratch path.
    const std::string outputName = group.output;
    group.output = scratch.file(outputName);
    for (std::string input; std::getline(names, input, '|');) {
        group.inputs.push_back(scratch.file(input));
    }
    testsupport::ScriptedPlatform sp;
    Recorded shown;
    int written = 0;
    EXPECT_TRUE(MergeGroups({group}, sp.platform, shown.progress(), written));
    EXPECT_EQ(written, 1);
    // The text after << is built only when the check fails, which is when at least one box exists,
    // so front() always has a box to read.
    EXPECT_TRUE(sp.dialogs.boxes.empty()) << sp.dialogs.boxes.front().text;
    // With one group, the run reports the list step and then the output it creates, at 50 and then
    // 100 percent.
    EXPECT_EQ(shown.labels, (std::vector<std::string>{"Processing list...", "Creating " + outputName}));
    EXPECT_EQ(shown.percents, (std::vector<int>{50, 100}));
    // The expected bytes come from the fixture folder itself, not from the scratch copy, so a run
    // that rewrote its inputs could not hide a difference.
    EXPECT_TRUE(testsupport::sameAsFile(readBytes(group.output), folder() / "expected" / outputName));
}

SUITE_FIXTURE_CASES(MergeCase, "tools/merge");

class MergeGroupsTest : public ::testing::Test {
protected:
    // Builds a minimal event file: a type line, the header "h", records "A,1" through "A,n", then
    // the end record at time n+1, all with CRLF line ends. For example, events = 2 gives
    // "Events\r\nh\r\nA,1\r\nA,2\r\n-500,3\r\n". Passing another type makes a file that has an end
    // record but is not an event file.
    std::string eventFile(const std::string& name, int events, const std::string& type = "Events") {
        std::string bytes = type + "\r\nh\r\n";
        for (int i = 1; i <= events; ++i) {
            bytes += "A," + std::to_string(i) + "\r\n";
        }
        writeBytes(scratch.file(name), bytes + "-500," + std::to_string(events + 1) + "\r\n");
        return scratch.file(name);
    }
    // Each call gets its own Recorded, so progress is not checked here. written is a member so
    // that the test can read the count after the call.
    bool run(const std::vector<MergeGroup>& groups) {
        Recorded shown;
        return MergeGroups(groups, sp.platform, shown.progress(), written);
    }

    ScratchFolder scratch;
    testsupport::ScriptedPlatform sp;
    int written = 0;
};

TEST_F(MergeGroupsTest, EachLimitStopsTheRunWithABoxNamingTheFileAndEarlierGroupsStay) {
    const std::string good = eventFile("good.eve", 2);
    // This holds one path more than the limit. The same good file repeats, so only the count can
    // cause the refusal.
    std::vector<std::string> manyFiles(kMaxMergeFiles + 1, good);
    // This file has records but no -500 end record.
    writeBytes(scratch.file("cut.eve"), "Events\r\nh\r\nA,1\r\nB,2\r\n");
    struct Case {
        std::string label;
        MergeGroup failing;
        std::string text;
    };
    // Each failing group runs between two good groups. The expected text names the file that
    // breaks the limit. For events, 6000 + 4001 = 10001 passes 10000, so the box names big2.eve,
    // the file that crosses the limit. For the count, the box names the group's output. The
    // unwritable output lies under x.eve, which does not exist as a folder.
    const std::vector<Case> cases = {
        {"not an event file",
         {scratch.file("x.eve"), {good, eventFile("list.lst", 1, "Event Files")}},
         scratch.file("list.lst") +
             " is not a TALVOR event file.  The merger can only merge TALVOR event files."},
        {"no end record",
         {scratch.file("x.eve"), {scratch.file("cut.eve")}},
         scratch.file("cut.eve") + " ends without its -500 record, so it cannot be merged."},
        {"too many files",
         {scratch.file("x.eve"), manyFiles},
         scratch.file("x.eve") + " has more than the 100 input files the merger takes in one group."},
        {"too many events",
         {scratch.file("x.eve"), {eventFile("big1.eve", 6000), eventFile("big2.eve", 4001)}},
         scratch.file("big2.eve") +
             " brings its group past 10000 events, the most the merger can sort in one group."},
        {"no such file",
         {scratch.file("x.eve"), {scratch.file("none.eve")}},
         "File not found - " + scratch.file("none.eve")},
        {"output not writable",
         {scratch.file("x.eve/out.eve"), {good}},
         "Path/File access error - " + scratch.file("x.eve/out.eve") + "\rCannot write " +
             scratch.file("x.eve/out.eve") + "\rNo such file or directory"},
    };
    // The boxes are cleared and first.eve is removed on each pass, so the checks below see only
    // this case's box and this case's write.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        sp.dialogs.boxes.clear();
        fs::remove(scratch.file("first.eve"));
        // written equal to 1 and first.eve present show that the earlier group stays merged. The
        // absence of x.eve shows that the failing group leaves no partial output. The absence of
        // last.eve shows that the run stops instead of skipping ahead.
        EXPECT_FALSE(
            run({{scratch.file("first.eve"), {good}}, c.failing, {scratch.file("last.eve"), {good}}}));
        EXPECT_EQ(written, 1);
        EXPECT_TRUE(fs::exists(scratch.file("first.eve")));
        EXPECT_FALSE(fs::exists(scratch.file("x.eve")));
        EXPECT_FALSE(fs::exists(scratch.file("last.eve")));
        // This is an ASSERT, so boxes[0] is read only when exactly one box was shown.
        ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
        EXPECT_EQ(sp.dialogs.boxes[0].text, c.text);
        EXPECT_EQ(sp.dialogs.boxes[0].title, "Sorry");
        EXPECT_EQ(sp.dialogs.boxes[0].icon, platform::Icon::Exclamation);
    }

    // Exactly 10000 events in a group merge; the 51st group does not run.
    EXPECT_TRUE(
        run({{scratch.file("full.eve"), {eventFile("big3.eve", 6000), eventFile("big4.eve", 4000)}}}));
    // This builds kMaxMergeGroups + 1 one-input groups, out1 through out51, so the last one is
    // past the limit.
    std::vector<MergeGroup> groups;
    for (int i = 1; i <= kMaxMergeGroups + 1; ++i) {
        groups.push_back({scratch.file("out" + std::to_string(i) + ".eve"), {good}});
    }
    // The boxes are cleared here so that at(0) is the box from the over-limit run alone.
    sp.dialogs.boxes.clear();
    EXPECT_FALSE(run(groups));
    // The first 50 groups are merged before the refusal, and the box names the first group that is
    // refused.
    EXPECT_EQ(written, 50);
    EXPECT_TRUE(fs::exists(scratch.file("out50.eve")));
    EXPECT_FALSE(fs::exists(scratch.file("out51.eve")));
    EXPECT_EQ(sp.dialogs.boxes.at(0).text,
              scratch.file("out51.eve") + " is past the 50 output groups the merger takes in one run.");
}

// The tree as "G" for a group node and "f" for a file node, the selected node's number, and
// what a move leaves.
std::string shape(const MergeTree& tree) {
    std::string text;
    for (const MergeNode& node : tree.nodes()) {
        // Group nodes are bracketed and file nodes are bare. For example, group o1 with files a
        // and b gives "[o1]ab".
        text += node.isGroup() ? "[" + node.text + "]" : node.text;
    }
    return text;
}

TEST(MergeTreeMoves, OnlyInputFilesTradePlaces) {
    // selected and selectedAfter are 0-based node indexes, with -1 meaning no selection. after is
    // the shape expected once the move is done.
    struct Case {
        std::vector<std::vector<std::string>> groups; // output first, then its inputs
        int selected;                                 // 0-based node
        bool up;
        TreeEdit result;
        std::string after;
        int selectedAfter;
    };
    // Worked traces. In "[o1]ab", b at index 2 moving up gives "[o1]ba", and the selection follows
    // b to 1. In "[o1]a[o2]cd", c at index 3 moving up trades with a across the group node, giving
    // "[o1]c[o2]ad" with the selection at 1. In "[o1]ab[o2]cd", b at index 2 moving down trades
    // with c, giving "[o1]ac[o2]bd" with the selection at 4. Group nodes, and files with no input
    // to trade with, are refused and left unchanged.
    const std::vector<Case> cases = {
        {{{"o1", "a", "b"}}, 2, true, TreeEdit::Done, "[o1]ba", 1},
        {{{"o1", "a", "b"}}, 1, true, TreeEdit::Refused, "[o1]ab", 1}, // node 2
        {{{"o1", "a", "b"}}, 0, true, TreeEdit::Refused, "[o1]ab", 0}, // node 1
        {{{"o1", "a"}, {"o2", "c", "d"}}, 3, true, TreeEdit::Done, "[o1]c[o2]ad", 1},
        {{{"o1"}, {"o2", "c"}}, 2, true, TreeEdit::Refused, "[o1][o2]c", 2}, // would trade with an output
        {{{"o1", "a"}, {"o2", "c"}}, 2, true, TreeEdit::Refused, "[o1]a[o2]c", 2}, // a group node
        {{{"o1", "a", "b"}, {"o2", "c", "d"}}, 1, false, TreeEdit::Done, "[o1]ba[o2]cd", 2},
        {{{"o1", "a", "b"}, {"o2", "c", "d"}}, 2, false, TreeEdit::Done, "[o1]ac[o2]bd", 4},
        {{{"o1", "a", "b"}, {"o2", "c", "d"}}, 5, false, TreeEdit::Refused, "[o1]ab[o2]cd", 5}, // N - 1
        {{{"o1", "a"}, {"o2"}, {"o3", "e"}}, 1, false, TreeEdit::Refused, "[o1]a[o2][o3]e", 1},
        {{{"o1", "a"}, {"o2", "c"}}, 0, false, TreeEdit::Refused, "[o1]a[o2]c", 0},
        {{{"o1", "a"}, {"o2", "c"}}, -1, false, TreeEdit::NoSelection, "[o1]a[o2]c", -1},
    };
    // After each newGroup, the new group node is selected so that the following addFile calls put
    // their inputs into that group.
    for (const Case& c : cases) {
        MergeTree tree;
        for (const auto& group : c.groups) {
            tree.newGroup(group[0]);
            tree.selected = static_cast<int>(tree.nodes().size()) - 1;
            for (std::size_t i = 1; i < group.size(); ++i) {
                tree.addFile(group[i]);
            }
        }
        // Outputs are named as the tree names them.
        std::string start = shape(tree);
        // Both shapes are stripped of ".eve" because newGroup gives outputs that extension. This
        // lets the cases and the trace use bare names.
        for (std::string::size_type at; (at = start.find(".eve")) != std::string::npos;) {
            start.erase(at, 4);
        }
        // Failures are labelled with the starting shape, the direction and the index, so a broken
        // case can be found within the loop.
        SCOPED_TRACE(start + (c.up ? " up " : " down ") + std::to_string(c.selected));
        tree.selected = c.selected;
        EXPECT_EQ(c.up ? tree.moveUp() : tree.moveDown(), c.result);
        std::string after = shape(tree);
        for (std::string::size_type at; (at = after.find(".eve")) != std::string::npos;) {
            after.erase(at, 4);
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(tree.selected, c.selectedAfter);
    }
}

TEST(MergeTreeEdits, NamesAreNeverTwiceInTheTree) {
    MergeTree tree;
    // A fresh tree has no selection, so a file has no group to join.
    EXPECT_EQ(tree.addFile("/d/a.eve"), TreeEdit::NoSelection);
    // newGroup gives the output the .eve extension, turning /d/my.data.txt into /d/my.eve, and
    // keys the first group G1.
    EXPECT_EQ(tree.newGroup("/d/my.data.txt"), TreeEdit::Done);
    EXPECT_EQ(tree.nodes().at(0).text, "/d/my.eve");
    EXPECT_EQ(tree.nodes().at(0).key, "G1");
    // The same output name is refused a second time, even though the caller passed it already
    // ending in .eve.
    EXPECT_EQ(tree.newGroup("/d/my.eve"), TreeEdit::Refused);
    tree.selected = 0;
    EXPECT_EQ(tree.addFile("/d/my.eve"), TreeEdit::Refused); // an output is no input
    EXPECT_EQ(tree.addFile("/d/a.eve"), TreeEdit::Done);
    EXPECT_EQ(tree.addFile("/d/a.eve"), TreeEdit::Refused);
    EXPECT_EQ(tree.newGroup("/d/a.eve"), TreeEdit::Refused); // nor an input an output
    EXPECT_EQ(tree.newGroup("/d/two"), TreeEdit::Done);
    // Index 1 is file a of group 1. b is placed after a, so group 2's node moves from index 2 to
    // index 3.
    tree.selected = 1; // a file of group 1: the new file joins that group
    EXPECT_EQ(tree.addFile("/d/b.eve"), TreeEdit::Done);
    EXPECT_EQ(tree.nodes().at(2).text, "/d/b.eve");
    EXPECT_EQ(tree.nodes().at(3).key, "G2");
    ASSERT_EQ(tree.groups().size(), 2u);
    EXPECT_EQ(tree.groups()[0].inputs, (std::vector<std::string>{"/d/a.eve", "/d/b.eve"}));
    tree.selected = 0;
    // Node 0 is group 1. Removing it also removes its two files, and group 2 keeps its key G2
    // instead of being renumbered.
    tree.removeSelected(); // a group goes with its files
    ASSERT_EQ(tree.nodes().size(), 1u);
    EXPECT_EQ(tree.nodes()[0].key, "G2");
}

// The window lists its folder in its own time.
bool selectWhenListed(MergerFrm& merger, const std::string& name) {
    // selectFile keeps failing until the window's file list has been filled. waitFor polls it, and
    // the name is then checked against the real selection.
    return testsupport::waitFor([&] { return merger.selectFile(name); }) && merger.selectedFile() == name;
}

TEST(MergerFrmWindow, MenuItemToMergedFile) {
    ScratchFolder scratch;
    fs::copy(kMergeCases / "equal-and-fractional-times", scratch.path(), fs::copy_options::recursive);
    toolstest::Workstation station;
    auto& sp = station.sp;
    // This queued answer is consumed by the save request that names the output. The group's merged
    // file comes out as both.eve, while the chosen path itself ends up in g.OutputFileName.
    sp.dialogs.files = {scratch.file("both.final.txt")};
    // This handler runs while the merger is shown modally. station.choose returns only after the
    // handler has finished.
    sp.dialogs.modalHandlers.push_back([&](QDialog& dialog) {
        auto& merger = dynamic_cast<MergerFrm&>(dialog);
        EXPECT_EQ(merger.windowTitle().toStdString(), "Talvor File Merger...");
        // The tree is still empty, so this produces the first box: "Nothing to do", with a
        // question icon.
        merger.findChild<QPushButton*>("DoIt")->click(); // nothing yet
        merger.setFilePath(scratch.path().string());
        ASSERT_TRUE(selectWhenListed(merger, "a.eve"));
        // Adding a file while no group exists produces the second box. Index 2 then asks for an
        // output name through a save request.
        merger.Command1_Click(0); // no group yet
        merger.Command1_Click(2);
        ASSERT_EQ(sp.dialogs.saveRequests.size(), 1u);
        EXPECT_EQ(sp.dialogs.saveRequests[0].title, "Name an output file...");
        EXPECT_EQ(sp.dialogs.saveRequests[0].filter, "Event Files (*.eve)|*.eve");
        // Node 0 is the new group. Clicking add on the same file twice beeps on the duplicate
        // instead of showing a box, so exactly one beep is counted.
        merger.selectNode(0);
        merger.findChild<QPushButton*>("Command1_0")->click();
        merger.findChild<QPushButton*>("Command1_0")->click(); // twice: a beep
        ASSERT_TRUE(selectWhenListed(merger, "b.eve"));
        merger.findChild<QPushButton*>("Command1_0")->click();
        merger.findChild<QPushButton*>("DoIt")->click();
    });
    // This triggers the main window's menu item, which opens the merger window that the handler
    // above then drives.
    station.choose("Filemerger");

    EXPECT_EQ(station.g.OutputFileName, scratch.file("both.final.txt"));
    EXPECT_EQ(sp.dialogs.beeps, 1);
    ASSERT_EQ(sp.dialogs.boxes.size(), 3u);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "Nothing to do.\rYou need to add some output file groups.");
    EXPECT_EQ(sp.dialogs.boxes[0].icon, platform::Icon::Question);
    EXPECT_EQ(sp.dialogs.boxes[1].text, "Can't add, output file not definded or selected.");
    EXPECT_EQ(sp.dialogs.boxes[1].title, "Sorry Quillan");
    EXPECT_EQ(sp.dialogs.boxes[2].text, " 1 Groups Processed");
    // The merged file is compared with the expected file from the copied fixture, which sits in
    // scratch/expected.
    EXPECT_EQ(readBytes(scratch.file("both.eve")), readBytes(scratch.file("expected/both.eve")));
}

// Reads the display text of column 0 in File1's model, in row order.
std::vector<std::string> listedFiles(MergerFrm& merger) {
    const QAbstractItemModel* rows = merger.findChild<QListView*>("File1")->model();
    std::vector<std::string> names;
    for (int row = 0; row < rows->rowCount(); ++row) {
        names.push_back(rows->index(row, 0).data().toString().toStdString());
    }
    return names;
}

// A FIFO with no writer blocks whoever opens it, and /proc/kmsg blocks a reader while nothing
// is logged: listing a folder opens no entry, and the list holds only regular files.
TEST(MergerFrmWindow, ListingAFolderOpensNoEntryAndShowsOnlyRegularFiles) {
    ScratchFolder scratch;
    writeBytes(scratch.file("b.eve"), "Events\r\nh\r\n-500,1\r\n");
    writeBytes(scratch.file("A notes.txt"), "x");
    writeBytes(scratch.file(".hidden.eve"), "x");
    fs::create_directory(scratch.file("sub"));
    // A FIFO with no writer: opening it for reading would block, which is what the listing must
    // never do.
    ASSERT_EQ(mkfifo(scratch.file("pipe.eve").c_str(), 0600), 0);
    fs::create_symlink(scratch.file("pipe.eve"), scratch.file("to-pipe.eve"));
    fs::create_symlink(scratch.file("b.eve"), scratch.file("to-b.eve"));
    fs::create_symlink(scratch.file("gone.eve"), scratch.file("dangling.eve"));
    // Binding this unix socket puts a socket entry named socket.eve into the folder.
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketName = scratch.file("socket.eve");
    // The address is zero-initialised and the name is kept strictly shorter than sun_path, so the
    // copied path stays NUL-terminated.
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    socketName.copy(address.sun_path, socketName.size());
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    testsupport::ScriptedPlatform sp;
    Global g;
    {
        // opened is checked at the end to hold no names, which means nothing under the folder was
        // opened while the window listed it.
        testsupport::OpenedEntries opened(scratch.path().string());
        MergerFrm merger(g, sp.platform);
        merger.setFilePath(scratch.path().string());
        // Only the regular files and the link to a regular file are listed. The dot file, the
        // folder, the FIFO, the link to the FIFO, the dangling link and the socket are all left
        // out.
        EXPECT_EQ(listedFiles(merger), (std::vector<std::string>{"A notes.txt", "b.eve", "to-b.eve"}));

        // The folder list walks into the folder as a person opens it there.
        auto* folders = merger.findChild<QTreeView*>("Dir1");
        auto* model = qobject_cast<QFileSystemModel*>(folders->model());
        const QModelIndex here = model->index(QString::fromStdString(scratch.path().string()));
        folders->setCurrentIndex(here);
        folders->expand(here);
        // fetchMore is called by hand because no tree is shown here to request the rows.
        model->fetchMore(here); // what a shown tree asks as it opens the folder
        EXPECT_TRUE(testsupport::waitFor([&] { return model->rowCount(here) > 0; }));
        // The first row under the folder is sub.
        EXPECT_EQ(model->index(0, 0, here).data().toString().toStdString(), "sub");
        // Walking the folder tree leaves the file path as it was set.
        EXPECT_EQ(merger.filePath(), scratch.path().string());
        EXPECT_TRUE(opened.names().empty()) << opened.names().front();
    } // the window closes: no worker of its folder list is left waiting on a read

    // Run as root, the workstation may list /proc, whose kmsg is a regular file by its kind.
    if (access("/proc/kmsg", R_OK) == 0) {
        MergerFrm merger(g, sp.platform);
        merger.setFilePath("/proc");
        const auto names = listedFiles(merger);
        // kmsg is listed because its kind is regular, even though reading it can block.
        EXPECT_NE(std::find(names.begin(), names.end(), "kmsg"), names.end());
    }
    // This closes the descriptor. The bound socket entry is left in the scratch folder.
    close(listening);
}

} // namespace
} // namespace ws
