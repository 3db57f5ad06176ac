/*
 * Builds one collector window over a scripted platform and drives it as a person would. The
 * constructor writes a code file into the scratch folder and points the stored settings at it,
 * then opens the window either inside a workstation collector or as the stand-alone program, and
 * waits until it is the active window. Both paths send the window's end to the `ends` counter.
 * Time moves only through at(), which sets the scripted clock and fires one tick. eventsRead()
 * reads the session file back with the workstation's own reader, so it belongs after a save, close
 * or end has written s.eve.
 */
#include "collector/CollectorWindowRig.h"

#include "support/WaitFor.h"
#include "textfile/Files.h"
#include "workstation/core/EventFile.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace collector {

// The double-click interval is an application-wide setting, so the current value is kept here and
// put back by the destructor; otherwise later tests would inherit 0.
WindowRig::WindowRig(bool workstation, const std::map<std::string, std::string>& collection)
    : doubleClick_(QApplication::doubleClickInterval()) {
    // A list opened by a click takes the next click at once, not a double-click's time later.
    QApplication::setDoubleClickInterval(0);
    const std::string codes = scratch.file("codes.cod");
    // Three codes, TALK, QUIET and "A,B", each with 1 in its third field; "A,B" is quoted because
    // it holds a comma.
    textfile::saveFileAtomically(codes, " 3 \r\n\"TALK\",\"\",1\r\n\"QUIET\",\"\",1\r\n\"A,B\",\"\",1\r\n");
    sp.settings.values[{"OSTRAVEL", "StartUp", "Code_File"}] = codes;
    sp.settings.values[{"OSTRAVEL", "Collection Settings", "SessionDuration"}] = "12";
    // These come after the defaults, so a `collection` entry named SessionDuration replaces the
    // 12.
    for (const auto& [name, value] : collection) {
        sp.settings.values[{"OSTRAVEL", "Collection Settings", name}] = value;
    }
    if (workstation) {
        inWorkstation = std::make_unique<WorkstationCollector>(g, sp.platform, [this] { ++ends; });
        inWorkstation->wireInto(links, nullptr, nullptr);
        window = &inWorkstation->window();
        // Only the workstation path calls Form_Load here.
        window->Form_Load();
    } else {
        standalone = loadStandaloneCollector(g, sp.platform, [this] { ++ends; });
        window = standalone.get();
    }
    window->show();
    window->activateWindow(); // takes its shortcut keys
    EXPECT_TRUE(testsupport::waitFor([this] { return window->isActiveWindow(); }));
}

WindowRig::~WindowRig() {
    QApplication::setDoubleClickInterval(doubleClick_);
}

void WindowRig::startSession() {
    sp.dialogs.files.push_back(file());
    sp.dialogs.inputs.push_back("H");
    window->NewFile->trigger();
    at(0);
    window->TimerStart->trigger();
}

void WindowRig::at(double seconds) {
    sp.clock.monotonic = seconds;
    // Emits the timeout directly, so a tick runs even while Timer1 is stopped; the tests use this
    // to show that a stopped clock writes nothing.
    QMetaObject::invokeMethod(window->Timer1, "timeout");
}

void WindowRig::type(const char* keys) {
    QTest::keyClicks(window->Text1, keys);
}

void WindowRig::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->Text1, key, modifiers);
}

void WindowRig::pick(int k, const QString& code) {
    QComboBox* list = window->Combo[k];
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible()) << "the list opens";
    // The opening click has to finish before the list takes the click on an item.
    QCoreApplication::processEvents(); // the list takes clicks once the opening click is over
    const QRect item = view->visualRect(view->model()->index(list->findText(code), 0));
    // Clicked inside the popup, which is narrower than the item's rectangle.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(view->viewport()->width() / 2, item.center().y()));
    EXPECT_EQ(list->currentText(), code);
}

std::string WindowRig::eventsRead() {
    // The reader reports its errors into this file, and an unreadable session returns that text
    // instead of events.
    g.OutputFileName = scratch.file("errors.txt");
    std::string header;
    if (!ws::ReadEventFile(g, sp.platform, file(), 1, header)) {
        return "unreadable: " + textfile::readWholeFile(g.OutputFileName);
    }
    std::string events;
    // EventTimes[0] holds the count, with events from index 1 on; for example "TALK@0 TALK@3
    // -500@4".
    for (int i = 1; i <= g.EventTimes[0]; ++i) {
        events += (i > 1 ? " " : "") + g.EventCodes[i] + "@" + std::to_string(g.EventTimes[i]);
    }
    return events;
}

} // namespace collector
