// One holder per data file, and the leftover of a save that was cut off, as the open and the
// saves of the video coder meet them.
#include "RecordingCodingWindow.h"
#include "platform/LocalTimeText.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "videocoder/core/CodingWindowClose.h"
#include "videocoder/core/DataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using textfile::Value;
using vctest::Coder;

std::string qvd(const std::string& body) {
    return "EVENTS\r\nS1\r\n\r\n\r\n\r\n\r\n\r\n<notes>\r\n</notes>\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + body;
}
const std::string kTwoRows = qvd("2\r\n3\r\n\"00:00:01.00\",\"A\",x\r\n\"00:00:02.00\",\"B\",y\r\n");
const std::string kThreeRowsBody =
    "3\r\n3\r\n\"00:00:01.00\",\"A\",x\r\n\"00:00:02.00\",\"B\",y\r\n\"00:00:03.00\",\"C\",z\r\n";
const std::string kThreeRows = qvd(kThreeRowsBody);

struct OnDisk {
    testsupport::ScratchFolder scratch;
    Coder coder;
    std::string path = scratch.file("a.qvd");

    OnDisk() { textfile::saveFileAtomically(path, kTwoRows); }
    bool open() {
        coder.g.data.gFileName = path;
        return vc::OpenDataFile(coder.g, coder.links);
    }
    const std::vector<testsupport::ShownBox>& boxes() const { return coder.platform.dialogs.boxes; }
};

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void setModified(const std::string& path, std::time_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A lock from another host may be left by a program that ended there or held by one that still
// runs: the box names the holder and its lock file, and only Yes takes the file over.
TEST(DataFileLock, AnotherHostsLockNamesItsHolderAndIsTakenOverOnlyAfterYes) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        OnDisk disk;
        const std::string lockText = "4242\nlab-pc-7\n2026-03-04 05:06:07\n";
        writeBytes(disk.path + ".lock", lockText);
        disk.coder.platform.dialogs.answers = {answer};

        EXPECT_EQ(disk.open(), answer == Answer::Yes);
        ASSERT_EQ(disk.boxes().size(), 1u);
        EXPECT_EQ(disk.boxes()[0].text,
                  "A program on another computer has this data file open:\r\n" + disk.path +
                      "\r\nIt is held by process 4242 on lab-pc-7 since 2026-03-04 05:06:07."
                      "\r\nLock file: " +
                      disk.path +
                      ".lock\r\nWhether it still runs cannot be told from here. If it "
                      "does, both save to this file and the last save wins.\r\nTake the "
                      "file over?");
        EXPECT_EQ(disk.boxes()[0].title, "Warning...");
        EXPECT_EQ(disk.boxes()[0].buttons, Buttons::YesNo);
        EXPECT_EQ(disk.boxes()[0].icon, Icon::Exclamation);
        EXPECT_EQ(disk.boxes()[0].defaultButton, Answer::No) << "Enter leaves the other's lock";
        const std::string held = textfile::readWholeFile(disk.path + ".lock");
        if (answer == Answer::Yes) {
            EXPECT_EQ(disk.coder.g.data.gRowCount.asNumber(), 2);
            EXPECT_TRUE(
                held.starts_with(std::to_string(::getpid()) + "\n" + platform::lockHostName() + "\n"));
        } else {
            EXPECT_EQ(disk.coder.g.data.gFileName, "");
            EXPECT_EQ(disk.coder.g.open.gDataOpen, vc::kFalse);
            EXPECT_EQ(held, lockText);
        }
    }
}

// Where the lock cannot be made (here its name is taken by a folder; a full disk or a
// read-only folder do the same) the open says so and the file opens, but no save, autosave
// or close writes over it; Save As under another name keeps the work, and further saves go
// there.
TEST(DataFileLock, AFileWhoseLockCannotBeMadeOpensSaysSoAndIsNeverSavedOver) {
    OnDisk disk;
    std::filesystem::create_directory(disk.path + ".lock");
    Coder& coder = disk.coder;
    ASSERT_TRUE(disk.open());
    ASSERT_EQ(disk.boxes().size(), 1u);
    EXPECT_EQ(disk.boxes()[0].text, "The lock of this data file cannot be made:\r\n" + disk.path +
                                        ".lock\r\nIs a directory\r\nAnother program could open " + disk.path +
                                        " as well, so nothing will be saved over it.\r\nUse Save As to keep "
                                        "your work under another name.");
    EXPECT_EQ(disk.boxes()[0].title, "Warning...");
    EXPECT_EQ(disk.boxes()[0].icon, Icon::Exclamation);

    // Unchanged, there is nothing to write: "Save and Close" may close.
    EXPECT_TRUE(vc::SaveDataFile(coder.g, coder.links));
    EXPECT_EQ(disk.boxes().size(), 1u);

    coder.g.data.gData.at(2, 1) = Value::ofText("Z");
    EXPECT_FALSE(vc::SaveDataFile(coder.g, coder.links));
    ASSERT_EQ(disk.boxes().size(), 2u);
    const std::string refusal = "Not saved: " + disk.path +
                                " was opened without its lock, so another program may have it open too.\r\n"
                                "Use Save As to keep your work under another name.";
    EXPECT_EQ(disk.boxes()[1].text, refusal);
    EXPECT_EQ(disk.boxes()[1].title, "Warning...");
    vc::AutoSaveTimer_Timer(coder.g, coder.links);
    EXPECT_FALSE(vc::closeCodingWindow(coder.g, coder.links));
    EXPECT_EQ(textfile::readWholeFile(disk.path), kTwoRows);

    // Save As to the same name is the same file.
    coder.g.data.gFileName.clear();
    coder.platform.dialogs.files = {disk.path};
    EXPECT_FALSE(vc::SaveDataFile(coder.g, coder.links));
    EXPECT_EQ(disk.boxes().back().text, refusal);

    const std::string other = disk.scratch.file("b.qvd");
    coder.platform.dialogs.files = {other};
    ASSERT_TRUE(vc::SaveDataFile(coder.g, coder.links));
    EXPECT_EQ(coder.g.data.gFileName, other);
    EXPECT_TRUE(std::filesystem::exists(other + ".lock"));
    coder.g.data.gData.at(2, 2) = Value::ofText("Y");
    EXPECT_TRUE(vc::SaveDataFile(coder.g, coder.links));
    EXPECT_NE(textfile::readWholeFile(other).find("\"Y\""), std::string::npos);
    EXPECT_EQ(textfile::readWholeFile(disk.path), kTwoRows);
}

// A save cut off before it put its bytes in place leaves them in "<file>.saving". Newer than
// the file, they are offered at the next open: taken, they open and the next save writes them
// to the file; declined, the file opens as it was and the leftover stays until that save.
TEST(OpenLeftover, ANewerLeftoverIsOfferedAndOpensWhenTaken) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        OnDisk disk;
        Coder& coder = disk.coder;
        const std::string leftover = disk.path + ".saving";
        writeBytes(leftover, kThreeRows);
        setModified(disk.path, 1'700'000'000);
        setModified(leftover, 1'700'000'060);
        coder.platform.dialogs.answers = {answer};

        ASSERT_TRUE(disk.open());
        ASSERT_EQ(disk.boxes().size(), 1u);
        EXPECT_EQ(
            disk.boxes()[0].text,
            "A save of this data file did not finish:\r\n" + disk.path +
                "\r\nThe newer data it was writing are in\r\n" + leftover + "\r\n(written " +
                platform::localTimeText(1'700'000'060) + "; the data file was saved " +
                platform::localTimeText(1'700'000'000) +
                ").\r\nOpen the newer data?\r\nYes opens them, and the next save writes them to the data "
                "file. No opens the data file as it was last saved, and its next save replaces the "
                "newer data.");
        EXPECT_EQ(disk.boxes()[0].title, "Warning...");
        EXPECT_EQ(disk.boxes()[0].buttons, Buttons::YesNo);
        EXPECT_EQ(disk.boxes()[0].icon, Icon::Question);
        if (answer == Answer::Yes) {
            EXPECT_EQ(coder.g.data.gRowCount.asNumber(), 3);
            EXPECT_EQ(coder.g.data.gData.at(2, 3), Value::ofText("C"));
            EXPECT_TRUE(vc::dataChanged(coder.g, coder.links));
            vc::AutoSaveTimer_Timer(coder.g, coder.links);
            EXPECT_TRUE(textfile::readWholeFile(disk.path).ends_with("\r\n" + kThreeRowsBody));
            EXPECT_FALSE(std::filesystem::exists(leftover));
        } else {
            EXPECT_EQ(coder.g.data.gRowCount.asNumber(), 2);
            EXPECT_FALSE(vc::dataChanged(coder.g, coder.links));
            EXPECT_TRUE(vc::closeCodingWindow(coder.g, coder.links));
            EXPECT_EQ(textfile::readWholeFile(disk.path), kTwoRows);
            EXPECT_EQ(textfile::readWholeFile(leftover), kThreeRows);
        }
    }
}

TEST(OpenLeftover, AnOlderLeftoverIsNotOffered) {
    OnDisk disk;
    writeBytes(disk.path + ".saving", kThreeRows);
    setModified(disk.path + ".saving", 1'700'000'000);
    setModified(disk.path, 1'700'000'060);
    ASSERT_TRUE(disk.open());
    EXPECT_TRUE(disk.boxes().empty());
    EXPECT_EQ(disk.coder.g.data.gRowCount.asNumber(), 2);
}

// A leftover cut off in the middle fails to load like any damaged file, named as what was read.
TEST(OpenLeftover, ADamagedLeftoverTakenIsNamedInTheLoadFailure) {
    OnDisk disk;
    writeBytes(disk.path + ".saving", kThreeRows.substr(0, kThreeRows.size() - 30));
    setModified(disk.path, 1'700'000'000);
    setModified(disk.path + ".saving", 1'700'000'060);
    disk.coder.platform.dialogs.answers = {Answer::Yes};
    EXPECT_FALSE(disk.open());
    ASSERT_EQ(disk.boxes().size(), 2u);
    EXPECT_NE(disk.boxes()[1].text.find("File: " + disk.path + ".saving\r\n"), std::string::npos)
        << disk.boxes()[1].text;
    EXPECT_FALSE(std::filesystem::exists(disk.path + ".lock"));
    EXPECT_EQ(textfile::readWholeFile(disk.path), kTwoRows);
}

} // namespace
