// Test main: every test program runs with a QApplication on the offscreen platform,
// so windows can be created and driven without a display.
#include "platform/qt/AccessKeyClicks.h"
#include "support/ScratchFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    // Programs that draw video ask for X; with no display they come up offscreen and skip.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || (std::string(platform) == "xcb" && !std::getenv("DISPLAY"))) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Qt's file dialog keeps its state (the last folder visited, the history) in the user's
    // configuration folder and starts from it. Test programs run side by side, each test in a
    // process of its own: with one folder they would open dialogs in each other's scratch
    // folders and write the person's own file (or /.config with HOME unset). Each program has
    // its own, gone when it ends.
    const testsupport::ScratchFolder configHome;
    setenv("XDG_CONFIG_HOME", configHome.path().c_str(), 1);
    QApplication app(argc, argv);
    platform::qt::clickAccessKeysAtOnce(app);
    // The video library reads and writes numbers only under the "C" convention.
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
