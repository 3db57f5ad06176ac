#pragma once
// While one lives, every message box of the scripted dialogs is also shown as the program
// shows it (QtDialogs, with the default button the question named) and answered by one key
// pressed on it, as a person at the screen would (Enter, Escape); the program gets that answer.
// The key comes once the box has taken the keys typed before it and no click is still to come.

#include "platform/qt/QtDialogs.h"
#include "support/ScriptedPlatform.h"

#include <Qt>

namespace testsupport {

class KeyAnsweredBoxes {
public:
    KeyAnsweredBoxes(ScriptedDialogs& dialogs, Qt::Key key);
    ~KeyAnsweredBoxes();
    KeyAnsweredBoxes(const KeyAnsweredBoxes&) = delete;
    KeyAnsweredBoxes& operator=(const KeyAnsweredBoxes&) = delete;

private:
    ScriptedDialogs& dialogs_;
    platform::qt::QtDialogs shown_;
};

} // namespace testsupport
