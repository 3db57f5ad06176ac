// The video coder's questions whose first answer throws work away, shown as the program shows
// them and answered by Enter or Escape: both keep the work.
#include "../coding/KeyUpGap.h"
#include "../core/SampleCoding.h"
#include "WiredCoder.h"
#include "support/KeyAnsweredBoxes.h"
#include "support/RecordingFileTypes.h"
#include "support/RefusedWrites.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "textfile/Files.h"
#include "videocoder/coding/GridEditingItems.h"
#include "videocoder/coding/windows/DataFrmWindow.h"
#include "videocoder/core/DataFile.h"
#include "videocoder/core/RefreshDataGrid.h"
#include "videocoder/core/windows/CodeFrm.h"
#include "videocoder/core/windows/CodeFrmWindows.h"
#include "videocoder/core/windows/FrmSplash.h"
#include "videocoder/core/windows/MainFrmWindow.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Answer;
using textfile::Value;

// The coder wired as the program wires it, over scripted dialogs and a scratch folder.
struct Coder : vctest::WiredCoder {
    // Records file-type registrations. It is handed to the main window along with the scripted
    // settings and an install folder.
    testsupport::RecordingFileTypes fileTypes;
    std::optional<vc::GridEditingItems> gridEditing; // once the coding window is attached
    vc::CodeFrmWindows codeFrm{g, links, platform.platform};
    vc::MainFrmLinks windows;
    vc::MainFrmWindow mainFrm{g, links, {platform.settings, fileTypes, "/opt/Vintrosa"}, windows};
    bool ended = false;

    Coder() {
        // Grid editing needs the coding window's controller, so it is created here and wired into
        // that controller's deferred queue.
        gridEditing.emplace(window.controller(), platform.platform, vc::GridEditWindows{});
        gridEditing->wireInto(window.controller().later());
        codeFrm.wireInto(windows);
        // Exit ending the program only sets this flag, which the Exit questions check stays false.
        mainFrm.onEndProgram = [this] { ended = true; };
    }
    // Closes any splash window still open, so that none lingers into the next case's fixture.
    ~Coder() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<vc::FrmSplash*>(w)) {
                splash->close();
            }
        }
    }
    // The sample study open in the coding window, shown.
    void openSample() {
        // Writes the sample study and opens it. The ASSERT returns early from this void helper if
        // opening fails.
        g.data.gFileName = writeSample();
        ASSERT_TRUE(vc::OpenDataFile(g, links));
        window.show();
    }
    // Finds a named action anywhere under the owner and triggers it as the menu or toolbar would.
    void trigger(QWidget& owner, const char* name) {
        QAction* action = owner.findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    // The text of the code at this field and row of the loaded code set.
    std::string code(int field, int row) { return g.codeSet.gCodes.at(field, row).asText(); }
};

// One question that could throw work away, with its expected prompt text and default button, how
// to reach it, and how to check that the work survived.
struct Question {
    const char* name;
    std::string asks; // how the question's text starts
    Answer keeps;     // its default button, and what Escape gives
    // Drives the program until the question is asked.
    std::function<void(Coder&)> ask;
    // True when the work the question could discard is still intact.
    std::function<bool(Coder&)> kept;
};

TEST(KeepingAnswers, EnterAndEscapeKeepTheWorkAtEveryQuestionThatWouldThrowItAway) {
    const std::vector<Question> questions = {
        {"Exit, a read-only data file with a row added", "The data file ", Answer::No,
         [](Coder& c) {
             c.openSample();
             // Adds a row, which takes the sample to 3 rows; the kept check looks for that count.
             c.trigger(c.window, "Tb1(11)"); // Add Row
             // While this object lives, writes are refused, so Exit meets a file it cannot save.
             const testsupport::RefusedWrites readOnly;
             c.trigger(c.mainFrm, "ExitMnu");
         },
         [](Coder& c) {
             return !c.ended && c.g.open.gDataOpen != vc::kFalse && c.g.data.gRowCount.asNumber() == 3;
         }},
        {"Exit, a read-only code file with a code changed", "The code file ", Answer::No,
         [](Coder& c) {
             c.openSample();
             c.codeFrm.show();
             // Changes a code in memory only, so the code file now differs from what is loaded.
             c.g.codeSet.gCodes.at(1, 1) = Value::ofText("Z");
             const testsupport::RefusedWrites readOnly;
             c.trigger(c.mainFrm, "ExitMnu");
         },
         [](Coder& c) { return !c.ended && c.codeFrm.editor().loaded() && c.code(1, 1) == "Z"; }},
        {"Erase All Codes", "Really erase all codes?", Answer::Cancel,
         [](Coder& c) {
             c.openSample();
             c.codeFrm.show();
             c.trigger(c.codeFrm.window(), "Button12");
         },
         [](Coder& c) { return c.g.codeSet.gCodeCount == 3 && c.code(1, 1) == "L"; }},
        {"Reset all options", "All options will be reset", Answer::No,
         [](Coder& c) {
             // Stored values that Form_Load reads in. Reset would replace them, so the kept check
             // looks for 7 and this recent path.
             c.platform.settings.values[{"Vintrosa", "Video Settings", "PreRoll"}] = "7";
             c.platform.settings.values[{"Vintrosa", "Data Settings", "recent1"}] = "/old/b.qvd";
             c.mainFrm.controller().Form_Load("");
             c.trigger(c.mainFrm, "ResetMnu");
         },
         [](Coder& c) { return c.g.settings.PreRoll == 7 && c.g.settings.gRecent[1] == "/old/b.qvd"; }},
        {"Delete on the coding grid", "Really Erase Selection?", Answer::No,
         [](Coder& c) {
             c.openSample();
             QTableView* grid = c.window.FG1();
             grid->setFocus();
             grid->setCurrentIndex(c.window.gridModel()->index(0, 1));
             QTest::keyClick(grid, Qt::Key_Delete);
             vctest::waitOutKeyUpGap(*grid); // the erase asks at the key-up
         },
         [](Coder& c) { return c.g.data.gData.at(2, 1).asText() == "L"; }},
        {"Fill in Initial Codes over a coded first row", "About to fill in first row", Answer::Cancel,
         [](Coder& c) {
             c.openSample();
             // Gives the first row a code, so Fill in Initial Codes must ask before overwriting
             // it.
             c.g.data.gData.at(4, 1) = Value::ofText("Q");
             c.trigger(c.window, "FillInMnu");
         },
         [](Coder& c) { return c.g.data.gData.at(4, 1).asText() == "Q"; }},
    };
    // Each question is answered once by Enter and once by Escape, each time in a fresh fixture.
    for (const Question& q : questions) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(q.name) + (key == Qt::Key_Return ? ", Enter" : ", Escape"));
            Coder c;
            {
                const testsupport::KeyAnsweredBoxes pressing(c.dialogs, key);
                q.ask(c);
            }
            std::vector<testsupport::ShownBox> asked;
            // rfind at position 0 is a prefix test. It picks out this question's box from any
            // others shown, and exactly one must match.
            for (const testsupport::ShownBox& box : c.dialogs.boxes) {
                if (box.text.rfind(q.asks, 0) == 0) {
                    asked.push_back(box);
                }
            }
            ASSERT_EQ(asked.size(), 1u);
            // Enter chooses the default button, so that button must be the answer that keeps the
            // work.
            EXPECT_EQ(asked[0].defaultButton, q.keeps);
            EXPECT_TRUE(q.kept(c));
        }
    }
}

} // namespace
