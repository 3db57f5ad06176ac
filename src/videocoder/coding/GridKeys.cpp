/*
 * Keyboard handling for the coding grid. Ctrl+C or Ctrl+Insert copies the selection through
 * gridClip, and Ctrl+V or Shift+Insert pastes through pasteGridClip. Backspace and Delete erase
 * the selection after a confirmation, and Enter in a transcript moves right or appends a marked
 * row. In quick-key up/down mode, key-down codes an onset and sets gKeyDownCoded, so the following
 * key-press is swallowed by QuickKeys::GridKeyPress; key-up clears the flag and codes the offset.
 */
#include "videocoder/coding/GridKeys.h"

#include "textfile/Numeric.h"
#include "videocoder/coding/CommandCodes.h"
#include "videocoder/coding/GridClip.h"

namespace vc {

namespace {

constexpr int kTranscriptionColumn = 2;

bool isCopy(int keyCode, int shift) {
    // shift must equal kCtrlDown exactly, so added modifiers do not count as a copy.
    return (keyCode == kKeyC || keyCode == kKeyInsert) && shift == kCtrlDown;
}

bool isPaste(int keyCode, int shift) {
    return (keyCode == kKeyV && shift == kCtrlDown) || (keyCode == kKeyInsert && shift == kShiftDown);
}

} // namespace

bool isClipboardKey(int keyCode, int shift) {
    return isCopy(keyCode, shift) || isPaste(keyCode, shift);
}

int keyDownCharacter(int keyCode) {
    // A code in 'A'..'Z', or in 0xC0..0xDE other than 0xD7, gets 0x20 added: 'A' (65) becomes 97.
    // Any other code is returned unchanged.
    const bool latinCapital = keyCode >= 0xC0 && keyCode <= 0xDE && keyCode != 0xD7;
    return (keyCode >= 'A' && keyCode <= 'Z') || latinCapital ? keyCode + 0x20 : keyCode;
}

bool GridKeys::upDownCoding() const {
    return g_.settings.gQKMode && g_.settings.gQKUpDown;
}

void GridKeys::FG1_KeyDown(int keyCode, int shift) {
    if (keyCode == 0) {
        return;
    }
    // Taken from gRowCount as recorded, without capping it to the table's size.
    const int rows = textfile::toInt32(g_.data.gRowCount.asNumber());
    if (isCopy(keyCode, shift)) {
        clipboard_.clear();
        clipboard_.setText(gridClip(g_.data.gData, grid_.GetSelection()));
    } else if (isPaste(keyCode, shift)) {
        // Whether the paste was refused or not, the grid is redrawn.
        pasteGridClip(g_.data, dialogs_, rows, grid_.GetSelection(), clipboard_.text());
        grid_.refresh();
    } else if (upDownCoding()) {
        int key = keyDownCharacter(keyCode);
        quickKeys_.GridKeyPress(key, true);
        g_.coding.gKeyDownCoded = kTrue;
    }
}

void GridKeys::FG1_KeyPress(int& keyAscii) {
    quickKeys_.GridKeyPress(keyAscii, true);
}

void GridKeys::FG1_KeyUp(int keyCode, int /*shift*/) {
    if (g_.data.gDataType == "TRANSCRIPT" && keyCode == kKeyEnter) {
        enterInTranscript();
    }
    if (keyCode == kKeyBackspace || keyCode == kKeyDelete) {
        eraseSelection();
    }
    if (upDownCoding()) {
        g_.coding.gKeyDownCoded = kFalse;
        int key = keyDownCharacter(keyCode);
        quickKeys_.GridKeyPress(key, false);
    }
}

void GridKeys::keepKeyUpMoment(bool keep) {
    quickKeys_.keepTime(keep && upDownCoding());
}

void GridKeys::enterInTranscript() {
    // Enter before the transcription column moves one column right. In that column it appends a
    // row, moves to the new last row and marks it.
    if (grid_.Col() != kTranscriptionColumn) {
        grid_.setCol(grid_.Col() + 1);
    } else {
        ControlSub(kCmdAppendRow);
        grid_.setRow(textfile::toInt32(g_.data.gRowCount.asNumber()));
        grid_.refresh();
        ControlSub(kCmdMark);
    }
    grid_.refresh();
}

void GridKeys::eraseSelection() {
    // The box defaults to No, so only an explicit Yes erases.
    const platform::Answer answer = dialogs_.messageBox(kEraseQuestion, "VTRS", platform::Buttons::YesNo,
                                                        platform::Icon::Exclamation, platform::Answer::No);
    if (answer != platform::Answer::Yes) {
        return;
    }
    eraseGridRange(g_.data.gData, textfile::toInt32(g_.data.gRowCount.asNumber()), grid_.GetSelection());
    grid_.refresh();
}

} // namespace vc
