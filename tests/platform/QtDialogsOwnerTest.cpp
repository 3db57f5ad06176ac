// The boxes and dialogs of QtDialogs outlive the window that was active when they opened: a
// splash that closes and deletes itself while a box is up takes nothing of the box with it.
#include "platform/qt/QtDialogs.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Answer;

// Rounds of the event loop a deferred deletion may take: it needs one.
constexpr int kMostRounds = 1000;

// Shown as the splash is: a frameless window deleted when it closes, active while it shows.
QPointer<QDialog> showSplashLikeWindow() {
    auto* splash = new QDialog(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    splash->activateWindow();
    QApplication::processEvents();
    return splash;
}

// Once the window is gone, records whether the box is still up and answers it.
void answerOnceGone(const QPointer<QDialog>& gone, const QPointer<QDialog>& box,
                    const std::function<void(QDialog&)>& answer, bool& upAfterwards, int round = 0) {
    if (!gone.isNull() && round < kMostRounds) {
        QTimer::singleShot(
            0, [=, &upAfterwards] { answerOnceGone(gone, box, answer, upAfterwards, round + 1); });
        return;
    }
    upAfterwards = gone.isNull() && !box.isNull() && box->isVisible();
    if (!box.isNull()) {
        answer(*box);
    }
}

struct Case {
    const char* label;
    std::function<std::string(platform::qt::QtDialogs&)> ask;
    std::function<void(QDialog&)> answer;
    std::string expected;
};

TEST(QtDialogsOwner, ABoxOutlivesTheSplashThatWasActiveWhenItOpened) {
    testsupport::ScratchFolder scratch;
    const std::string chosen = scratch.file("held.qvd");
    std::ofstream(chosen) << "EVENTS\r\n";
    const std::vector<Case> cases = {
        {"message box",
         [](platform::qt::QtDialogs& d) {
             return d.messageBox("Held by another coder", "Sorry", platform::Buttons::YesNo,
                                 platform::Icon::Information) == Answer::No
                        ? "No"
                        : "another answer";
         },
         [](QDialog& box) { static_cast<QMessageBox&>(box).button(QMessageBox::No)->click(); }, "No"},
        {"input box",
         [](platform::qt::QtDialogs& d) { return d.inputBox("Name?", "Name", "").value_or("cancelled"); },
         [](QDialog& box) {
             static_cast<QInputDialog&>(box).setTextValue("typed");
             box.accept();
         },
         "typed"},
        {"file dialog",
         [&](platform::qt::QtDialogs& d) {
             return d.openFile({"Open", "All Files (*.*)|*.*", chosen, "", 0});
         },
         [](QDialog& box) { box.QDialog::accept(); }, // as the Open button does
         chosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QPointer<QDialog> splash = showSplashLikeWindow();
        ASSERT_EQ(QApplication::activeWindow(), splash.data());
        platform::qt::QtDialogs dialogs;
        bool keptOverSplash = false;
        bool upAfterwards = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            const QPointer<QDialog> box = qobject_cast<QDialog*>(modal);
            if (box.isNull()) {
                ADD_FAILURE() << "no dialog up";
                if (modal != nullptr) {
                    modal->close();
                }
                return;
            }
            keptOverSplash = box->parent() == nullptr && box->windowHandle() != nullptr &&
                             box->windowHandle()->transientParent() == splash->windowHandle();
            splash->close(); // its deletion comes while the box is up
            answerOnceGone(splash, box, c.answer, upAfterwards);
        });
        EXPECT_EQ(c.ask(dialogs), c.expected);
        EXPECT_TRUE(keptOverSplash);
        EXPECT_TRUE(upAfterwards);
        EXPECT_TRUE(splash.isNull());
    }
}

} // namespace
