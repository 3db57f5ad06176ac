// The video coder told by the system to end keeps the work as an autosave would, asking nobody,
// and gives its lock back.
#include "RecordingCodingWindow.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "videocoder/core/CodingWindowClose.h"
#include "videocoder/core/DataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

using textfile::Value;
using vctest::Coder;

const std::string kData =
    "EVENTS\r\nS1\r\n\r\n\r\n\r\n\r\n\r\n<notes>\r\n</notes>\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
    "2\r\n3\r\n\"00:00:01.00\",\"A\",x\r\n\"00:00:02.00\",\"B\",y\r\n";

struct Case {
    const char* name;
    bool edited;
    bool lockCannotBeMade; // opened without its lock: never saved over
    bool fileInUse;        // an open or save of it was running, and then returned
    bool saved;
};

TEST(KeepWorkAtTermination, SavesWhatAnAutosaveWouldAndGivesTheLockBack) {
    const Case cases[] = {
        {"edited", true, false, false, true},
        {"unchanged", false, false, false, false},
        {"opened without its lock", true, true, false, false},
        {"while a save runs", true, false, true, true},
    };
    for (const Case& c : cases) {
        testsupport::ScratchFolder scratch;
        const std::string path = scratch.file("a.qvd");
        textfile::saveFileAtomically(path, kData);
        if (c.lockCannotBeMade) {
            std::filesystem::create_directory(path + ".lock");
        }
        Coder coder;
        coder.g.data.gFileName = path;
        ASSERT_TRUE(vc::OpenDataFile(coder.g, coder.links)) << c.name;
        const std::size_t boxesAtOpen = coder.platform.dialogs.boxes.size();
        if (c.edited) {
            coder.g.data.gData.at(2, 2) = Value::ofText("Z");
        }
        coder.g.data.fileInUse = c.fileInUse;

        std::ostringstream log;
        // An open or save that runs is let be: the work is kept once it returned.
        EXPECT_EQ(vc::keepWorkAtTermination(coder.g, coder.links, log), !c.fileInUse) << c.name;
        EXPECT_EQ(coder.g.data.lock.holds(path), c.fileInUse) << c.name;
        if (c.fileInUse) {
            EXPECT_EQ(textfile::readWholeFile(path), kData) << c.name;
            coder.g.data.fileInUse = false;
            EXPECT_TRUE(vc::keepWorkAtTermination(coder.g, coder.links, log)) << c.name;
        }
        EXPECT_EQ(coder.platform.dialogs.boxes.size(), boxesAtOpen) << c.name; // nobody is asked
        EXPECT_EQ(std::filesystem::exists(path + ".lock"), c.lockCannotBeMade) << c.name;
        EXPECT_FALSE(coder.g.data.lock.holds(path)) << c.name;
        if (c.lockCannotBeMade) {
            EXPECT_EQ(log.str(), "Warning...: Not saved: " + path +
                                     " was opened without its lock, so another program may have it open "
                                     "too.\nUse Save As to keep your work under another name.\n");
        } else {
            EXPECT_EQ(log.str(), "") << c.name;
        }

        Coder again;
        again.g.data.gFileName = path;
        ASSERT_TRUE(vc::OpenDataFile(again.g, again.links)) << c.name;
        EXPECT_EQ(again.g.data.gRowCount.asNumber(), 2) << c.name;
        EXPECT_EQ(again.g.data.gData.at(2, 2), Value::ofText(c.saved ? "Z" : "B")) << c.name;
        if (!c.edited) {
            EXPECT_EQ(textfile::readWholeFile(path), kData) << c.name;
        }
    }
}

// Notes holding a line that would end them stop every save until the person mends them; the
// end the system asks for cannot wait for that: it leaves out only those lines, says so in the
// log, and saves the rows and the rest of the notes.
TEST(KeepWorkAtTermination, LeavesOutANotesLineTheFileCannotHoldAndSavesTheRest) {
    testsupport::ScratchFolder scratch;
    const std::string path = scratch.file("a.qvd");
    textfile::saveFileAtomically(path, kData);
    Coder coder;
    coder.g.data.gFileName = path;
    ASSERT_TRUE(vc::OpenDataFile(coder.g, coder.links));
    coder.g.data.gData.at(2, 2) = Value::ofText("Z");
    coder.dataFrm.Text1[vc::kNotesField] = "calm\r\n</NOTES>\r\nthen loud\r\n</notes>";

    std::ostringstream log;
    EXPECT_TRUE(vc::keepWorkAtTermination(coder.g, coder.links, log));
    const std::string told = log.str();
    EXPECT_NE(told.find("The field \"Notes\" cannot hold a line \"</NOTES>\""), std::string::npos) << told;
    EXPECT_NE(told.find("The field \"Notes\" cannot hold a line \"</notes>\""), std::string::npos) << told;
    EXPECT_EQ(told.find("not written"), std::string::npos) << told;

    Coder again;
    again.g.data.gFileName = path;
    ASSERT_TRUE(vc::OpenDataFile(again.g, again.links));
    EXPECT_EQ(again.g.data.gData.at(2, 2), Value::ofText("Z"));
    EXPECT_EQ(again.dataFrm.Text1[vc::kNotesField], "calm\r\nthen loud\r\n");
}

} // namespace
