// Data-file cases, one folder each under fixtures/qvd: input.qvd (or new=<type> for a file
// made by the New menu), case.txt with the edits made between opening and saving, and the
// bytes expected after the save (expected-1.qvd after the first of two saves). Each saved
// file is then opened and saved again: it must come out as expected-reopened.qvd where the
// case has one (cells that a reopen turns into texts), else unchanged. A case whose open shows
// a box names it with message= and title= ("@FILE@" standing for the file's path); with
// refused=1 the open fails and the file must keep its bytes. With readonly= the first save
// is refused as to a person who may not write the file, with that box ("@FILE@" for the
// path), the file keeping its bytes; the save after it, allowed, writes the expected bytes.
#include "CellEdits.h"
#include "RecordingCodingWindow.h"
#include "support/FixtureCases.h"
#include "support/RefusedWrites.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "videocoder/core/DataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string openAndSaveAgain(const std::string& path) {
    vctest::Coder coder;
    coder.g.data.gFileName = path;
    EXPECT_TRUE(vc::OpenDataFile(coder.g, coder.links));
    EXPECT_TRUE(vc::SaveDataFile(coder.g, coder.links));
    EXPECT_TRUE(coder.platform.dialogs.boxes.empty());
    return textfile::readWholeFile(path);
}

// A message of the case file: "@FILE@" is the file's path, line ends are written \r\n.
std::string caseMessage(std::string text, const std::string& path) {
    text.replace(text.find("@FILE@"), 6, path);
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

class QvdCase : public testsupport::FixtureCase {
protected:
    fs::path family() const override { return testsupport::fixtureFamily("qvd"); }
};

TEST_P(QvdCase, SavesTheExpectedBytes) {
    const fs::path folder = this->folder();
    const auto settings = caseSettings();
    testsupport::ScratchFolder scratch;
    const std::string saved = scratch.file("data.qvd");

    vctest::Coder coder;
    if (const auto type = settings.find("new"); type != settings.end()) {
        vc::ClearData(coder.g.data);
        coder.g.data.gDataType = type->second;
        coder.platform.dialogs.files.push_back(saved);
    } else {
        const std::string input = textfile::readWholeFile((folder / "input.qvd").string());
        textfile::saveFileAtomically(saved, input);
        coder.g.data.gFileName = saved;
        const bool opened = vc::OpenDataFile(coder.g, coder.links);
        auto said = settings;
        if (const auto message = said.find("message"); message != said.end()) {
            std::string& text = message->second;
            text = caseMessage(text, saved);
        }
        EXPECT_TRUE(testsupport::boxesAsCaseSays(coder.platform.dialogs.boxes, said));
        coder.platform.dialogs.boxes.clear();
        if (settings.count("refused") != 0) {
            EXPECT_FALSE(opened);
            EXPECT_FALSE(vc::SaveDataFile(coder.g, coder.links)) << "a refused file has no name to save to";
            EXPECT_EQ(textfile::readWholeFile(saved), input);
            return;
        }
        ASSERT_TRUE(opened);
    }
    vctest::applyEdits(coder.g.data, settings);

    if (const auto refusal = settings.find("readonly"); refusal != settings.end()) {
        // The person may not write the file: the save is refused, the file and the rows kept.
        const std::string before = textfile::readWholeFile(saved);
        {
            testsupport::RefusedWrites refused;
            EXPECT_FALSE(vc::SaveDataFile(coder.g, coder.links));
        }
        const std::string text = caseMessage(refusal->second, saved);
        EXPECT_TRUE(testsupport::boxesAsCaseSays(coder.platform.dialogs.boxes,
                                                 {{"message", text}, {"title", "VTRS Error"}}));
        coder.platform.dialogs.boxes.clear();
        EXPECT_EQ(textfile::readWholeFile(saved), before);
        EXPECT_EQ(coder.g.data.gFileName, saved);
    }
    if (settings.count("saves") != 0) {
        ASSERT_TRUE(vc::SaveDataFile(coder.g, coder.links));
        EXPECT_EQ(textfile::readWholeFile(saved),
                  textfile::readWholeFile((folder / "expected-1.qvd").string()));
    }
    ASSERT_TRUE(vc::SaveDataFile(coder.g, coder.links));
    EXPECT_TRUE(coder.platform.dialogs.boxes.empty());
    EXPECT_TRUE(testsupport::sameAsFile(textfile::readWholeFile(saved), folder / "expected.qvd"));

    coder.g.data.lock.unlock(); // as the program does when its coding window closes
    const fs::path reopened = folder / "expected-reopened.qvd";
    const std::string again = openAndSaveAgain(saved);
    EXPECT_EQ(again,
              textfile::readWholeFile((fs::exists(reopened) ? reopened : folder / "expected.qvd").string()));
    EXPECT_EQ(openAndSaveAgain(saved), again) << "a file saved after a reopen is saved unchanged";
}

SUITE_FIXTURE_CASES(QvdCase, "qvd");

} // namespace
