#include "collector/CollectorSession.h"

#include "collector/EventFileText.h"
#include "collector/SessionClock.h"
#include "platform/SavedFile.h"
#include "platform/UnattendedDialogs.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "textfile/Paths.h"
#include "textfile/RunError.h"
#include "textfile/TextForms.h"
#include "workstation/core/EventFileCodes.h"

#include <cstdio>
#include <limits>
#include <utility>

namespace collector {
namespace {

using platform::Buttons;
using platform::Icon;

// One event line of the session: a picked code, a comma and the time.
std::string recordLine(const std::string& code, const std::string& time) {
    std::string line;
    ws::appendEventRecord(line, code, time);
    return line;
}

constexpr int kEnterKey = 13;
constexpr int kBackspaceKey = 8;
constexpr int kShiftKey = 16;
constexpr int kEscapeKey = 27;
constexpr int kQuoteKey = 222;

std::string headerDefault(platform::Clock& clock) {
    const platform::DateTime now = clock.now();
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return textfile::reportDate(now.year, now.month, now.day) + " " + time + " ";
}

// Only a dot in the file's own name counts as an extension, never one in a folder.
std::string withEventExtension(const std::string& path) {
    return textfile::FileNameOnly(path).find('.') == std::string::npos ? path + ".eve" : path;
}

} // namespace

CollectorSession::CollectorSession(ws::Global& g, platform::Platform& p, TextBox& text1, CollectorLinks links,
                                   std::string programTitle)
    : g_(g), p_(p), text1_(text1), links_(std::move(links)), title_(std::move(programTitle)) {}

void CollectorSession::showBox(const std::string& text, const std::string& title, Icon icon) {
    showBox(p_.dialogs, text, title, icon);
}

void CollectorSession::showBox(platform::Dialogs& dialogs, const std::string& text, const std::string& title,
                               Icon icon) {
    if (changed) {
        changed();
    }
    dialogs.messageBox(text, title, Buttons::OK, icon);
}

void CollectorSession::resetSession() {
    state_.CollectFileName.clear();
    state_.CodeBuffer.clear();
    state_.TimeIsUp = false;
    state_.FileIsOpen = false;
    state_.CombosLive = true;
}

void CollectorSession::Form_Load() {
    if (links_.readSettingsAndCodeSet) {
        links_.readSettingsAndCodeSet();
    }
    // The window's controls as they are at load.
    display_ = CollectorDisplay{};
    text1_.setText("");
    display_.Label1 = "Pick new to start a new file";
    FillCombos();
    resetSession();
}

bool CollectorSession::Form_Unload() {
    endClock();
    if (!state_.CollectFileName.empty() && !save(exiting_ ? AfterSave::Quiet : AfterSave::WindowCloses)) {
        return false;
    }
    return true;
}

void CollectorSession::NewFile_Click() {
    if (display_.newFileCaption == "&Save") {
        SaveData();
        return;
    }
    platform::FileDialogRequest request;
    request.title = "Name Your Data File...";
    request.filter = "Talvor Event Files|*.eve|All Files|*.*";
    request.flags = platform::kOverwritePrompt | platform::kHideReadOnly;
    const std::string chosen = p_.dialogs.saveFile(request);
    if (chosen.empty()) {
        return;
    }
    state_.CollectFileName = chosen;
    const std::optional<std::string> header = p_.dialogs.inputBox("Enter a Header line to label the file",
                                                                  "Header Line...", headerDefault(p_.clock));
    state_.CollectHeader = header.value_or("");
    if (state_.CollectHeader.empty()) {
        state_.CollectFileName.clear();
        return;
    }
    state_.CollectFileName = withEventExtension(state_.CollectFileName);
    display_.caption = kCollectorCaption + "(" + textfile::FileNameOnly(state_.CollectFileName) + ")";
    text1_.setText("Events\r\n" + state_.CollectHeader + "\r\n");
    text1_.moveCaretToEnd();
    state_.KeyCount = 0;
    display_.Label1 = "Start the timer when ready";
    display_.newFileCaption = "&Save";
    state_.TimeIsUp = false;
    state_.FileIsOpen = true;
    state_.PausedSeconds = 0;
    state_.initialLinesWritten = false;
}

bool CollectorSession::SaveData() {
    return save(AfterSave::WindowKeepsText);
}

bool CollectorSession::save(AfterSave after) {
    return save(after, p_.dialogs);
}

bool CollectorSession::save(AfterSave after, platform::Dialogs& dialogs) {
    if (state_.CollectFileName.empty()) {
        return true;
    }
    const CollectedFile file =
        collectedFile(text1_.text(), state_.CollectHeader, display_.Label1, g_.SessionDuration, tenths());
    const std::string savedName = state_.CollectFileName;
    try {
        platform::saveKeptFile(dialogs, savedName, file.bytes);
    } catch (const textfile::RunError& error) {
        // Which file and why, so the person can put it right and save again from the window.
        const std::string reason = error.reason().empty() ? "" : ": " + error.reason();
        showBox(dialogs,
                error.description() + " - " + state_.CollectFileName + reason +
                    (after == AfterSave::ProgramEnds ? "\r\n" + textAtTheEnd("Not saved.")
                                                     : "\r\nThe collected data are still in the window."),
                title_, Icon::None);
        return false;
    }
    // The clock runs on under a box of the save: the session's end may have closed the session
    // meanwhile, with its own save and word, and entered the code this save left out.
    if (state_.CollectFileName != savedName) {
        return true;
    }
    if (!file.allWritten() && after != AfterSave::Quiet) {
        showBox(dialogs, notWrittenText(file, after), "Warning...", Icon::Exclamation);
    }
    return true;
}

std::string CollectorSession::textAtTheEnd(std::string_view why) const {
    return platform::wholeTextAtTheEnd(why, "text of the window", text1_.text());
}

std::string CollectorSession::notWrittenText(const CollectedFile& file, AfterSave after) const {
    const auto lines = [](const std::vector<std::string>& shown) {
        std::string text;
        for (const std::string& line : shown) {
            text += "\r\n" + line;
        }
        return text;
    };
    std::string text;
    if (!file.noRecord.empty() || !file.pastTheEnd.empty()) {
        text = "Saved " + state_.CollectFileName + " without this text of the window:";
        if (!file.noRecord.empty()) {
            text += "\r\n\r\nNo code with its time (a code gets its time when Enter ends it):" +
                    lines(file.noRecord);
        }
        if (!file.pastTheEnd.empty()) {
            text += "\r\n\r\nA time past the session's end (" + file.endTime + "):" + lines(file.pastTheEnd);
        }
        if (after != AfterSave::WindowKeepsText) { // the window closes, or the program ends
            text += "\r\n\r\nThe text is not kept.";
        } else if (display_.timerEnabled) {
            text += "\r\n\r\nThe text is still in the window: end a code with Enter or delete the text, "
                    "then save again.";
        } else {
            // Stopped, the clock takes no typed key: a code gets its time only once it runs again.
            text += "\r\n\r\nThe text is still in the window: delete the text, or start the timer and end a "
                    "code with Enter, then save again.";
        }
    } else {
        text = "Saved " + state_.CollectFileName + ".";
    }
    if (!file.moved.empty()) {
        text += "\r\n\r\nThese lines stand out of time order in the window; the file holds them in the order "
                "of their times:" +
                lines(file.moved);
    }
    return text;
}

void CollectorSession::CloseFile_Click() {
    endClock();
    // A file that could not be saved stays open with its text, so nothing is lost.
    if (!save(AfterSave::WindowCloses)) {
        return;
    }
    closeSession();
}

void CollectorSession::closeSession() {
    display_.newFileCaption = "&New";
    text1_.setText("");
    display_.caption = kCollectorCaption + " ";
    resetSession();
    state_.KeyCount = 0;
}

void CollectorSession::endAtTermination(platform::Dialogs& unattended) {
    endClock();
    if (state_.TimeIsUp) {
        enterCodeCutOffByTimeUp(); // as the time-up does once its box is answered
    }
    if (state_.FileIsOpen) {
        save(AfterSave::ProgramEnds, unattended);
    } else if (!text1_.text().empty()) {
        // No clock runs and no key is taken before a file is named: this is text put into
        // the box by hand (a paste), never a code with its time. It has no file to go to.
        showBox(unattended, textAtTheEnd("No file is named, so the text of the window is not saved."), title_,
                Icon::Exclamation);
    }
    // Closed, the session is written by nothing still on the stack (a box of a close, of the
    // time-up) once that returns.
    closeSession();
}

void CollectorSession::Exit_Click() {
    endClock();
    if (!state_.CollectFileName.empty() && !save(AfterSave::WindowCloses)) {
        return;
    }
    if (links_.unloadWindow) {
        exiting_ = true;
        links_.unloadWindow();
        exiting_ = false;
    }
    if (links_.endProgram) {
        links_.endProgram();
    }
}

void CollectorSession::TimerStart_Click() {
    if (!state_.FileIsOpen) {
        showBox("You must open a file first", "Oops!", Icon::None);
        return;
    }
    if (display_.timerEnabled) {
        pauseClock();
    } else {
        startClock();
    }
}

void CollectorSession::startClock() {
    display_.timerCaption = "&Stop";
    state_.StartTimer = p_.clock.monotonicSeconds();
    display_.timerEnabled = true;
    // The clock shows where it resumes at once, so nothing entered before the first tick
    // is stamped with the prompt or with a time the pause has already passed.
    display_.Label1 = std::to_string(unitsShown(0, state_.PausedSeconds, tenths()));
    text1_.moveCaretToEnd();
    text1_.takeFocus();
    if (!state_.initialLinesWritten) {
        state_.initialLinesWritten = true;
        // The initial lines never join a header line whose line end was deleted.
        if (const std::string text = text1_.text(); !text.empty() && !text.ends_with(textfile::kLineEnd)) {
            text1_.insertAtCaret(textfile::kLineEnd);
        }
        InsertInits();
    }
}

void CollectorSession::pauseClock() {
    display_.timerCaption = "&Start";
    const auto shown = static_cast<std::int64_t>(textfile::leadingNumber(display_.Label1));
    state_.PausedSeconds = secondsKeptAtPause(shown, tenths(), state_.PausedSeconds);
    display_.timerEnabled = false;
    text1_.moveCaretToEnd();
    text1_.takeFocus();
}

void CollectorSession::endClock() {
    if (display_.timerEnabled) {
        pauseClock();
    }
}

void CollectorSession::Timer1_Timer() {
    if (!display_.timerEnabled) {
        return;
    }
    const double elapsed = p_.clock.monotonicSeconds() - state_.StartTimer;
    const std::int64_t shown = unitsShown(elapsed, state_.PausedSeconds, tenths());
    display_.Label1 = std::to_string(shown);
    if (static_cast<double>(shown) > limitUnits(g_.SessionDuration, tenths()) && !state_.TimeIsUp) {
        timeUp();
    }
}

void CollectorSession::timeUp() {
    state_.TimeIsUp = true;
    display_.timerEnabled = false;
    display_.timerCaption = "&Start";
    showBox("Time is up...", "Note...", Icon::Information);
    enterCodeCutOffByTimeUp();
    CloseFile_Click();
}

void CollectorSession::enterCodeCutOffByTimeUp() {
    // A code still being typed belongs to the session: it is entered at the limit, and the
    // file is closed with it.
    if (state_.KeyCount > 0 || !state_.CodeBuffer.empty()) {
        enterCode(limitText(g_.SessionDuration, tenths()));
    }
}

void CollectorSession::enterCode(std::string_view time) {
    text1_.insertAtCaret("," + std::string(time) + "\r\n");
    state_.KeyCount = 0;
    UpdateStatus(state_.CodeBuffer);
    state_.CodeBuffer.clear();
}

void CollectorSession::Text1_KeyPress(std::string_view key) {
    if (key == "'") {
        return;
    }
    if (!display_.timerEnabled) {
        showBox("Timer not started yet", "Oops!", Icon::None);
        return;
    }
    if (key == "\b") {
        text1_.backspace();
        return;
    }
    if (key == "\r") {
        enterCode(display_.Label1);
        if (state_.TimeIsUp) {
            CloseFile_Click();
        }
        return;
    }
    text1_.insertAtCaret(key);
    state_.CodeBuffer += key;
}

void CollectorSession::Text1_KeyUp(int keyCode) {
    // Escape does nothing in the collector window, so it is no keystroke of a code either.
    if (keyCode == kEnterKey || keyCode == 0 || keyCode == kQuoteKey || keyCode == kShiftKey ||
        keyCode == kEscapeKey) {
        return;
    }
    if (keyCode == kBackspaceKey) {
        state_.KeyCount = state_.KeyCount > 0 ? state_.KeyCount - 1 : 0;
        return;
    }
    if (!state_.FileIsOpen || !display_.timerEnabled || g_.gFixedEntry == 0) {
        return;
    }
    if (state_.KeyCount < std::numeric_limits<std::int16_t>::max()) {
        ++state_.KeyCount;
    }
    if (state_.KeyCount == g_.gNumToAuto) {
        enterCode(display_.Label1);
    }
    if (state_.TimeIsUp) {
        CloseFile_Click();
    }
}

void CollectorSession::FillCombos() {
    lists_.FillCombos(g_, p_.dialogs, title_);
}

std::int16_t CollectorSession::GetLevel(const std::string& code) const {
    for (int row = 1; row <= g_.NumCodes; ++row) {
        if (g_.CodeTable.codeIs(row, code)) {
            return groupOfRow(g_, row);
        }
    }
    return -1;
}

void CollectorSession::InsertInits() {
    for (int k = 1; k <= kGroupLists; ++k) {
        const GroupList& list = lists_.list(k);
        if (!list.shown || (k == 1 && lists_.LevelList[1] == 0)) {
            continue;
        }
        text1_.insertAtCaret(recordLine(list.shownText(), "0"));
    }
}

void CollectorSession::UpdateStatus(const std::string& code) {
    std::int16_t group = -1;
    try {
        group = GetLevel(code);
    } catch (const textfile::RunError& error) {
        showBox(error.description() + " in status update", title_, Icon::None);
        return;
    }
    if (group < 0) {
        return;
    }
    state_.CombosLive = false;
    const int k = lists_.listOfGroup(group);
    if (k == 0) {
        return;
    }
    const int item = lists_.itemOf(k, code);
    if (item < 0) {
        return;
    }
    // Selecting runs the list's click, which writes nothing while CombosLive is clear.
    lists_.list(k).selected = item;
    Combo_Click(k);
    state_.CombosLive = true;
}

void CollectorSession::Combo_Click(int k) {
    if (!display_.timerEnabled) {
        return;
    }
    // A pick is a record of its own, after the lines entered: it never joins a code being
    // typed, nor text where the caret stands, and leaves both, and the count of a
    // fixed-length code, as they were.
    if (state_.CombosLive) {
        text1_.insertLine(recordLine(lists_.list(k).shownText(), display_.Label1));
    }
    text1_.takeFocus();
}

void CollectorSession::pick(int k, int item) {
    GroupList& list = lists_.list(k);
    if (item < 0 || item >= static_cast<int>(list.items.size())) {
        return;
    }
    list.selected = item;
    Combo_Click(k);
}

} // namespace collector
