// The driver over lists: status, pooling, the early ends, and what a stop request leaves.
#include "SeqTestSupport.h"
#include "support/ScriptedPlatform.h"
#include "support/ScriptedRandom.h"
#include "workstation/analyses/AnalTestSupport.h"
#include "workstation/sequential/LagPairFiles.h"
#include "workstation/sequential/SeqAnalysisRun.h"

#include <gtest/gtest.h>

namespace {

using namespace analtest;

// Each test builds this fixture afresh: a scratch folder, the scripted platform and random
// doubles, a Global and a SequentialRun. That means no pooled table, form-feed setting or abort
// flag carries over from one test to the next.
class SeqDriver : public ::testing::Test {
protected:
    void SetUp() override {
        useCodeTable(g, {{"A", "", 1}, {"B", "", 1}, {"C", "", 1}, {"P", "", 2}});
        // The three event files differ in order. a.eve has A then B. b.eve has that pair twice.
        // c.eve has B before A, which gives the all-zero first column in its row below.
        writeEventFile(scratch.file("a.eve"), "one", {{"A", 1}, {"B", 2}, {"C", 3}, {"-500", 4}});
        writeEventFile(scratch.file("b.eve"), "two", {{"A", 1}, {"B", 2}, {"A", 3}, {"B", 4}, {"-500", 5}});
        writeEventFile(scratch.file("c.eve"), "three", {{"B", 1}, {"A", 2}, {"-500", 3}});
        // bad.eve has its times going from 5 back to 2. This is the file the reader refuses in the
        // test on refused files.
        writeBytes(scratch.file("bad.eve"), "Events\r\nbroken\r\nA,5\r\nB,2\r\n-500,6\r\n");
        g.OutputFileName = scratch.file("report.out");
        // Test CommaSeparatedAndNamedFileOutputsAre shows that kind 2 and kind 3 write the same
        // bytes, so any expected row here holds for both.
        g.OutputKind = 2;
        // The run has one given, A, and one target, B. kHeader spells out exactly that.
        run = seqtest::runWith({"A"}, {"B"});
    }

    // Writes study.lst listing the named scratch entries under the given type, optionally forges
    // its count, and runs it as a list (input mode 4).
    void runList(const std::vector<std::string>& entries, int count = -1,
                 const std::string& type = "Event Files") {
        std::vector<std::string> paths;
        for (const auto& entry : entries) {
            paths.push_back(scratch.file(entry));
        }
        writeListFile(scratch.file("study.lst"), type, paths);
        // The count sits on the list file's second line, between the first and second CRLF. That
        // whole line is replaced by the number with a space on each side. For example, 5 becomes "
        // 5 ".
        if (count >= 0) { // a count that differs from the entries written
            std::string bytes = readBytes(scratch.file("study.lst"));
            // find gives the first CRLF's position. Adding 2 skips the CR and LF to reach the
            // start of the count line.
            const auto countStart = bytes.find("\r\n") + 2;
            bytes.replace(countStart, bytes.find("\r\n", countStart) - countStart,
                          " " + std::to_string(count) + " ");
            writeBytes(scratch.file("study.lst"), bytes);
        }
        runFile("study.lst", 4);
    }

    // The name and mode are stored in g and are also passed as arguments. This lets a test check
    // that the run leaves g's own input fields as they were.
    void runFile(const std::string& name, int inputMode = 1) {
        g.DataFileName = scratch.file(name);
        g.InputMode = static_cast<std::int16_t>(inputMode);
        ws::SeqAnalysisRun(g, sp.platform, random, status, run, g.DataFileName, g.InputMode);
    }

    // The report is read back as raw bytes, so CRLF endings and quoted names are compared exactly.
    std::string report() const { return readBytes(g.OutputFileName); }

    ScratchFolder scratch;
    testsupport::ScriptedPlatform sp;
    testsupport::ScriptedRandom random;
    ws::Global g;
    RecordingStatus status{" Sequential Analysis"};
    ws::SequentialRun run;
};

// Every output row starts with this header, and the file or list name follows right after it.
const std::string kHeader = " Givens: N = 1 |A| Targets: N = 1 |B|,";

// Progress is the entry's index over the list's count, as a percent: 1 of 3 gives 33, 2 of 3 gives
// 67, 3 of 3 gives 100. Each label joins the list name, the entry name and its index with dashes.
TEST_F(SeqDriver, AListShowsEachEntryAndItsProgressThenPools) {
    runList({"a.eve", "b.eve", "c.eve"});

    EXPECT_EQ(status.labels, (std::vector<std::string>{" Sequential Analysis", "Processing file: study.lst",
                                                       "Processing file: study.lst-a.eve-1",
                                                       "Processing file: study.lst-b.eve-2",
                                                       "Processing file: study.lst-c.eve-3"}));
    EXPECT_EQ(status.progress, (std::vector<int>{33, 67, 100}));
    EXPECT_EQ(status.progressShown, (std::vector<bool>{true}));
    EXPECT_FALSE(status.busy);
    // In the pooled row, the first column is the sum of the files' first columns (1+2+0 = 3), and
    // so is the fourth (1+1+1 = 3).
    EXPECT_EQ(report(), kHeader + "\"a.eve\",1,0,0,1,1,0.70710677,1,1\r\n" +     //
                            kHeader + "\"b.eve\",2,0,0,1,1,0.57735026,1,1\r\n" + //
                            kHeader + "\"c.eve\",0,0,0,1,0,0,0,0\r\n" +          //
                            kHeader + "\"study.lst\",3,0,0,3,1.7320509,0.7071068,1,1\r\n");
    EXPECT_EQ(g.DataFileName, scratch.file("study.lst")); // the run's input is left as it was
    EXPECT_EQ(g.InputMode, 4);
}

// With SkipToPooled set, the per-file rows are left out. A single event file (mode 1) has no
// pooled row, so that run writes no report at all.
TEST_F(SeqDriver, SkipToPooledWritesOnlyThePooledOutput) {
    g.SkipToPooled = 1;
    runList({"a.eve", "b.eve"});
    // Pooling only a.eve and b.eve gives a first column of 1+2 = 3 and a fourth of 1+1 = 2.
    EXPECT_EQ(report(), kHeader + "\"study.lst\",3,0,0,2,1.4142137,0.6324556,1,1\r\n");
    std::filesystem::remove(g.OutputFileName);
    runFile("a.eve");
    EXPECT_FALSE(std::filesystem::exists(g.OutputFileName));
}

// The type line must match exactly. A lower-case "event files" is refused just like another type,
// and so is a list that does not exist. Each refusal shows one OK box and one beep.
TEST_F(SeqDriver, ListsThatAreNoEventListsAreRefusedWithNothingWritten) {
    for (const char* type : {"Toggle Files", "event files"}) {
        runList({"a.eve"}, -1, type);
    }
    runFile("missing.lst", 4);
    ASSERT_EQ(sp.dialogs.boxes.size(), 3u);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "Not a valid list: " + scratch.file("study.lst"));
    EXPECT_EQ(sp.dialogs.boxes[0].title, "ERROR!");
    EXPECT_EQ(sp.dialogs.boxes[0].buttons, platform::Buttons::OK);
    EXPECT_EQ(sp.dialogs.boxes[2].text, "Not a valid list: " + scratch.file("missing.lst"));
    EXPECT_EQ(sp.dialogs.beeps, 3);
    EXPECT_FALSE(std::filesystem::exists(g.OutputFileName));
}

// With a count of 5 but only two entries, progress still divides by 5 (20, 40). The run then ends
// quietly at the last entry and still writes the pooled row.
TEST_F(SeqDriver, AListShorterThanItsCountEndsAtItsLastEntry) {
    runList({"a.eve", "b.eve"}, 5);
    EXPECT_TRUE(sp.dialogs.boxes.empty());
    EXPECT_EQ(report(), kHeader + "\"a.eve\",1,0,0,1,1,0.70710677,1,1\r\n" +     //
                            kHeader + "\"b.eve\",2,0,0,1,1,0.57735026,1,1\r\n" + //
                            kHeader + "\"study.lst\",3,0,0,2,1.4142137,0.6324556,1,1\r\n");
    EXPECT_EQ(status.progress, (std::vector<int>{20, 40}));
}

// The report starts with a.eve's row and has bad.eve's error lines. It has nothing for c.eve and
// no pooled row.
TEST_F(SeqDriver, AFileTheReaderRefusesEndsTheRunAfterItsErrorLines) {
    runList({"a.eve", "bad.eve", "c.eve"});
    const std::string out = report();
    EXPECT_EQ(out.rfind(kHeader + "\"a.eve\"", 0), 0u);
    EXPECT_NE(out.find("bad.eve"), std::string::npos);
    EXPECT_EQ(out.find("c.eve"), std::string::npos);
    EXPECT_EQ(out.find("study.lst"), std::string::npos);
}

// The stop is set on the second yield. Only a.eve's row reaches the report.
TEST_F(SeqDriver, AStopRequestWhileCountingWritesNothingMore) {
    int yields = 0;
    sp.dialogs.onYield = [&] {
        if (++yields == 2) {
            g.AbortRun = textfile::kTrue;
        }
    };
    runList({"a.eve", "b.eve", "c.eve"});
    EXPECT_EQ(report(), kHeader + "\"a.eve\",1,0,0,1,1,0.70710677,1,1\r\n");
}

// With no entries, the pooled row is all zeros. With gWithinLevel at 2, only the header is
// written.
TEST_F(SeqDriver, AnEmptyListStillWritesThePooledOutput) {
    runList({});
    EXPECT_EQ(report(), kHeader + "\"study.lst\",0,0,0,0,0,0,0,0\r\n");
    std::filesystem::remove(g.OutputFileName);
    run.gWithinLevel = 2;
    runList({});
    EXPECT_EQ(report(), kHeader + "\r\n"); // header cells alone, their line ended
}

TEST_F(SeqDriver, CommaSeparatedAndNamedFileOutputsAreTheSame) {
    runList({"a.eve", "b.eve"});
    const std::string csv = report();
    std::filesystem::remove(g.OutputFileName);
    g.OutputKind = 3;
    runList({"a.eve", "b.eve"});
    EXPECT_EQ(report(), csv);
}

// The second call's pooled table holds only c.eve's cells, so pooling starts anew on each call.
// The form-feed setting is back to its stored value afterward.
TEST_F(SeqDriver, EachCallPoolsOnlyItsOwnFilesAndTheStoredFormFeedsStay) {
    g.OutputKind = 1;
    g.gUseFormFeeds = 1;
    runList({"a.eve", "b.eve"});
    runList({"c.eve"});
    EXPECT_EQ(seqtest::cellsOf(run.gPooledTable), (std::vector<int>{0, 0, 0, 1})); // c.eve alone
    EXPECT_EQ(g.gUseFormFeeds, 1);
}

} // namespace

namespace {

// When writing b.eve's .SBS scratch file fails, the whole press stops. The box names the path and
// the system's reason, separated by a CR.
TEST_F(SeqDriver, AScratchFileThatCannotBeWrittenEndsThePressWithItsPath) {
    // Time units rather than event lags, with the last window rule at 0. Under these settings the
    // press writes .SBS scratch files next to each event file.
    run.gEventLags = textfile::kFalse;
    run.gWindowRules = {1, 1, 0, 0, 1, 0, 0};
    std::filesystem::create_directory(scratch.file("b.SBS")); // no file can take that name
    runList({"a.eve", "b.eve", "c.eve"});

    ASSERT_EQ(sp.dialogs.boxes.size(), 1u);
    EXPECT_EQ(sp.dialogs.boxes[0].text, "Cannot write " + scratch.file("b.SBS") + "\rIs a directory");
    EXPECT_EQ(sp.dialogs.boxes[0].title, "ERROR!");
    EXPECT_NE(g.AbortRun, textfile::kFalse); // no further pairing of the press
    // The first file's row only: nothing for the file that failed, after it, or pooled.
    EXPECT_EQ(report().find("b.eve"), std::string::npos);
    EXPECT_EQ(report().find("study.lst"), std::string::npos);
    EXPECT_NE(report().find("\"a.eve\""), std::string::npos);
}

// Counted in memory, a press makes no scrap files; those an earlier press left beside its
// files go all the same, plain or within levels, and a folder of that name stays.
TEST_F(SeqDriver, KilledScrapFilesLeaveNoneOfTheirNamesBehind) {
    // The same cleanup is checked for a plain run and for a run within level 2.
    for (const std::int16_t level : {0, 2}) {
        SCOPED_TRACE(level);
        run.gEventLags = textfile::kFalse;
        // With the last window rule at 1, counting happens in memory, so no scrap files are
        // written in this test.
        run.gWindowRules = {1, 1, 0, 0, 1, 0, 1};
        run.gWithinLevel = level;
        // Stale scrap files left by an earlier press. b.YNF is made a folder instead, and it must
        // survive.
        for (const char* stale : {"a.SBS", "a.YNF", "b.SBS"}) {
            writeBytes(scratch.file(stale), "1,\"A\"\r\n");
        }
        std::filesystem::create_directory(scratch.file("b.YNF"));
        // A LagPairFiles object is handed to the run as an extra argument, unlike the runs made
        // through runFile.
        ws::LagPairFiles reuse(g);
        g.DataFileName = scratch.file("study.lst");
        writeListFile(g.DataFileName, "Event Files", {scratch.file("a.eve"), scratch.file("b.eve")});
        ws::SeqAnalysisRun(g, sp.platform, random, status, run, g.DataFileName, 4, &reuse);

        EXPECT_TRUE(sp.dialogs.boxes.empty());
        for (const char* stale : {"a.SBS", "a.YNF", "b.SBS"}) {
            EXPECT_FALSE(std::filesystem::exists(scratch.file(stale))) << stale;
        }
        EXPECT_TRUE(std::filesystem::is_directory(scratch.file("b.YNF")));
        // The folder is removed so that the next level starts from the same scratch contents.
        std::filesystem::remove(scratch.file("b.YNF"));
    }
}

// With time units and the last rule at 0, each unit walked can yield, because the clock advances
// on every yield.
TEST_F(SeqDriver, AStopRequestWhileTimeUnitsAreWalkedLeavesNothingAfterIt) {
    run.gEventLags = textfile::kFalse;
    run.gWindowRules = {1, 1, 0, 0, 1, 0, 0};
    int yields = 0;
    sp.dialogs.onYield = [&] {
        sp.clock.seconds += 0.1; // every unit may yield
        if (++yields == 6) {     // b.eve's second unit: a.eve has four
            g.AbortRun = textfile::kTrue;
        }
    };
    runList({"a.eve", "b.eve", "c.eve"});
    // Only a.eve's row is written. b.eve was stopped partway, and c.eve was never reached.
    EXPECT_EQ(report(), kHeader + "\"a.eve\",0,1,1,2,-0.57735026,0.28867513,-1,-1\r\n");
    // The units walked before the stop, and no yes/no file made from them.
    EXPECT_EQ(readBytes(scratch.file("b.SBS")).find("\r\n") + 2, readBytes(scratch.file("b.SBS")).size());
    EXPECT_FALSE(std::filesystem::exists(scratch.file("b.YNF")));
    EXPECT_FALSE(std::filesystem::exists(scratch.file("c.SBS")));
}

} // namespace
