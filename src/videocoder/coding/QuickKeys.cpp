/*
 * Turns a typed key into coded rows. A code matches when the first character shown of its code
 * text equals the key, and, unless gQKGroup is kAnyGroup, when the code's group equals gQKGroup.
 * Each match writes its entry (code or description, with an offset suffix on key-up) and the
 * current time text into a row, either appended at the end or inserted after the current row. The
 * time comes from the command links' mark, or from a time kept by keepTime. Errors thrown while
 * coding are shown in a box by GridKeyPress.
 */
#include "videocoder/coding/QuickKeys.h"

#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/Utf8Text.h"
#include "videocoder/coding/CommandCodes.h"
#include "videocoder/core/CellEntry.h"
#include "videocoder/core/FileDialogs.h"

#include <exception>

namespace vc {

using textfile::RunError;
using textfile::Value;

namespace {

constexpr int kAnyGroup = -1;
constexpr int kDescriptionsInCell = 3;

int rowCount(const Globals& g) {
    return textfile::toInt32(g.data.gRowCount.asNumber());
}

} // namespace

char32_t firstShownCharacter(std::string_view text) {
    // An empty text yields 0, which no pressed key should equal.
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    // ASCII text, or text that is not valid UTF-8, yields its first byte.
    if (lead < 0x80 || !textfile::isUtf8(text)) {
        return lead;
    }
    const std::string_view bytes = textfile::firstCharacters(text, 1);
    // The lead byte keeps 5, 4 or 3 bits by sequence length, and each continuation byte adds 6.
    // For example, bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = lead & (bytes.size() == 2 ? 0x1F : bytes.size() == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    return code;
}

void QuickKeys::GridKeyPress(int& keyAscii, bool onset) {
    // Set by a key-down already coded in up/down mode; the key is swallowed so it is not coded
    // twice.
    if (g_.coding.gKeyDownCoded) {
        keyAscii = 0;
        return;
    }
    try {
        codeKey(keyAscii, onset);
    } catch (const RunError& error) {
        dialogs_.messageBox(kQuickKeyErrorPrefix + error.description(), kErrorTitle, platform::Buttons::OK,
                            platform::Icon::Exclamation);
    } catch (const std::exception& error) {
        dialogs_.messageBox(kQuickKeyErrorPrefix + error.what(), kErrorTitle, platform::Buttons::OK,
                            platform::Icon::Exclamation);
    }
}

void QuickKeys::codeKey(int& keyAscii, bool onset) {
    const VideoSettings& s = g_.settings;
    // Inserting needs insert mode, quick-key mode, an open video and a current row before the
    // last. Otherwise, appending needs quick-key mode and an open video.
    const bool insert = s.gQKInsert && s.gQKMode && g_.open.gVideoOpen && grid_.Row() < rowCount(g_);
    if (!insert && (!s.gQKMode || !g_.open.gVideoOpen)) {
        return;
    }
    const int key = keyAscii; // every code is matched against the key pressed
    const ValueTable& codes = g_.codeSet.gCodes;
    // The loop is not stopped at the first match: every code whose first character matches writes
    // its own row.
    for (int i = 1; i <= g_.codeSet.gCodeCount; ++i) {
        const std::string code = codes.at(1, i).asText();
        if (code.empty() || static_cast<int>(firstShownCharacter(code)) != key) {
            continue;
        }
        const int group = textfile::toInt32(codes.at(3, i).asNumber());
        if (s.gQKGroup != kAnyGroup && group != s.gQKGroup) {
            continue;
        }
        // With a fixed gQKGroup every entry goes to that group's column; with any group, to the
        // code's own group column.
        const int column = (s.gQKGroup == kAnyGroup ? group : s.gQKGroup) + 2;
        if (insert) {
            insertRow(column, entryOf(i, onset));
        } else {
            appendRow(column, entryOf(i, onset));
        }
        keyAscii = 0;
    }
    if (s.gQKPause) {
        commands_.ControlSub(kCmdPause);
    }
    // Zeroed whenever quick-key coding ran, so the grid never types the key itself.
    keyAscii = 0;
}

std::string QuickKeys::entryOf(int code, bool onset) const {
    if (g_.settings.gEditInCell == kDescriptionsInCell) {
        const std::string description = g_.codeSet.gCodes.at(2, code).asText();
        // An offset entry adds " off" to a description, or "f" to a code: "A" becomes "Af".
        return onset ? description : description + " off";
    }
    const std::string text = g_.codeSet.gCodes.at(1, code).asText();
    return onset ? text : text + "f";
}

void QuickKeys::appendRow(int column, const std::string& entry) {
    const int row = rowCount(g_) + 1;
    const std::string time = timeText();
    // Both cells are checked first, so a refused entry leaves the row count and table unchanged.
    if (!admitCells(g_.data, dialogs_, {{column, row, entry}, {1, row, time}})) {
        return;
    }
    // The count is raised before the table is grown to the new row. The grid then selects its last
    // row, in column 1.
    g_.data.gRowCount = Value::ofNumber(row);
    g_.data.gData.resizeRows(row);
    g_.data.gData.at(column, row) = Value::ofText(entry);
    g_.data.gData.at(1, row) = Value::ofText(time);
    grid_.refresh();
    grid_.Select(grid_.Rows() - 1, 1);
}

void QuickKeys::insertRow(int column, const std::string& entry) {
    const int r = grid_.Row();
    const std::string time = timeText();
    // The cells are checked at r + 1, the row the insert command is expected to create.
    if (!admitCells(g_.data, dialogs_, {{column, r + 1, entry}, {1, r + 1, time}})) {
        return;
    }
    if (r <= rowCount(g_) - 1) {
        // Unless the current row is the last, the cursor moves down one first; the row written is
        // whatever row is current after the insert command.
        grid_.setRow(r + 1);
    }
    commands_.ControlSub(kCmdInsertRow);
    const int row = grid_.Row();
    g_.data.gData.at(column, row) = Value::ofText(entry);
    g_.data.gData.at(1, row) = Value::ofText(time);
    grid_.refresh();
    if (g_.settings.gQKGroup == kAnyGroup) {
        grid_.Select(grid_.Rows() - 1, 1);
    }
}

void QuickKeys::keepTime(bool keep) {
    // Keeps the mark time of this moment, or clears it. While kept, every entry uses that time.
    keptTime_ = keep ? commands_.markText() : std::nullopt;
}

std::string QuickKeys::timeText() {
    if (keptTime_) {
        return *keptTime_;
    }
    std::optional<std::string> text = commands_.markText();
    if (!text) {
        // Raised when no mark is available; GridKeyPress catches it and reports it.
        throw RunError(textfile::kInvalidArgument, "No video file is open");
    }
    return *std::move(text);
}

} // namespace vc
