/*
 * Reads and writes code-set files and keeps the code-set editor in step with them. readCodeFile
 * parses the count, the code lines and the group descriptions into gCodes and a vector, and
 * codeFileText writes the same form back. OpenCodeFile and saveCodeFile wrap both with dialogs and
 * set baseline to the text as read or written. codeSetChanged compares baseline against a freshly
 * built codeSetText, and unloadCodeEditor uses that result to decide whether to save before
 * discarding. FindCode and ValidateCodes match event cells against the loaded codes.
 */
#include "videocoder/core/CodeSetFile.h"

#include "platform/RepeatedCodes.h"
#include "platform/SavedFile.h"
#include "textfile/FieldReader.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/TextForms.h"
#include "videocoder/core/FileDialogs.h"
#include "videocoder/core/TextCase.h"

namespace vc {
namespace {

const std::string kCodeFilter = "Vintrosa Code files (*.cod)|*.cod|All Files (*.*)|*.*";
const std::string kCodeSaveFilter = "Vintrosa code files (*.cod)|*.cod|All Files (*.*)|*.*";

// The codes 1..gCodeCount that the table holds.
int codesHeld(const CodeSet& codes) {
    // Taking the smaller of the two keeps a lookup inside the table's rows even when gCodeCount
    // runs past them.
    return std::min(codes.gCodeCount, codes.gCodes.rows());
}

void showDamagedCodeFile(platform::Dialogs& dialogs, const std::string& description) {
    dialogs.messageBox("Error reading code file...\r\n" + description +
                           "\r\nCode file is possibly damaged or corrupt",
                       kProgramTitle, platform::Buttons::OK, platform::Icon::None);
}

} // namespace

namespace {

// Whether the line starting at `at` holds the three fields of a code (a group line holds one).
bool isCodeLine(std::string_view bytes, std::size_t at) {
    const std::size_t end = bytes.find_first_of("\r\n", at);
    // When no line break follows, `end` is npos and is passed as the length, so the view takes the
    // rest of the bytes.
    const std::string_view text = bytes.substr(at, end == std::string_view::npos ? end : end - at);
    textfile::FieldReader line{std::string(text)};
    int fields = 0;
    // Reading stops one field past kCodeFields, so any longer line counts kCodeFields + 1 and is
    // rejected just like a one-field group line.
    while (!line.atEnd() && fields <= kCodeFields) {
        line.readField();
        ++fields;
    }
    // A comma at the end opens one more field, empty: ',,' is a code of three empty cells.
    const std::size_t last = text.find_last_not_of(' ');
    if (fields > 0 && last != std::string_view::npos && text[last] == ',') {
        ++fields;
    }
    return fields == kCodeFields;
}

// The line of the file that the byte at `at` stands on, counting from 1; CR LF, LF and a
// lone CR each end a line, as the field reader takes them.
int lineAt(std::string_view bytes, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

void readCode(textfile::FieldReader& in, CodeSet& codes) {
    // The row is added and counted before its fields are filled, so a readValue that throws
    // mid-line still leaves gCodeCount equal to the rows held.
    codes.gCodes.addRow();
    ++codes.gCodeCount;
    for (int field = 1; field <= kCodeFields; ++field) {
        codes.gCodes.at(field, codes.gCodeCount) = in.readValue();
    }
}

} // namespace

CodeCountError::CodeCountError(std::int32_t counted, int line, bool fileEnded)
    : RunError(textfile::kInputPastEndOfFile), counted_(counted), line_(line), fileEnded_(fileEnded) {}

std::string CodeCountError::describe(const std::string& path) const {
    const std::string shortBy = fileEnded_ ? "the file ends with line " + std::to_string(line_)
                                           : "line " + std::to_string(line_) + " holds no code";
    return path + "\r\nThe count on line 1 says " + std::to_string(counted_) + ", but " + shortBy + ".";
}

int readCodeFile(const std::string& bytes, CodeSet& codes, std::vector<std::string>& groups) {
    textfile::FieldReader in(bytes);
    const std::int32_t count = textfile::toInt32(in.readNumber());
    // A count below 1 throws before the reset below, so the table already in `codes` stays as it
    // was.
    if (count < 1) {
        throw textfile::RunError(textfile::kSubscriptOutOfRange);
    }
    codes.gCodes.reset(kCodeFields, 0);
    codes.gCodeCount = 0;
    for (int code = 1; code <= count; ++code) {
        // A counted code read from lines that hold none would take its fields from the group
        // descriptions after the codes.
        if (in.atEnd()) {
            const bool lastLineEnded = bytes.ends_with('\n') || bytes.ends_with('\r');
            throw CodeCountError(count, lineAt(bytes, bytes.size()) - (lastLineEnded ? 1 : 0), true);
        }
        if (!isCodeLine(bytes, in.position())) {
            throw CodeCountError(count, lineAt(bytes, in.position()), false);
        }
        readCode(in, codes);
    }
    // Code lines past the count are codes still, never group names.
    while (!in.atEnd() && isCodeLine(bytes, in.position())) {
        readCode(in, codes);
    }
    groups.clear();
    // Each remaining line is read as one text, up to kCodeGroups of them; any lines after that are
    // ignored.
    while (groups.size() < kCodeGroups && !in.atEnd()) {
        groups.push_back(in.readText());
    }
    return codes.gCodeCount;
}

std::string codeFileText(const CodeSet& codes, const std::vector<std::string>& groups) {
    // The count written is gCodeCount, so saving a file that was opened with extra codes also
    // corrects its count line.
    std::string text = textfile::printNumber(codes.gCodeCount);
    text += textfile::kLineEnd;
    for (int code = 1; code <= codes.gCodeCount; ++code) {
        textfile::WriteLine line;
        for (int field = 1; field <= kCodeFields; ++field) {
            const textfile::Value& cell = codes.gCodes.at(field, code);
            line.value(cell.kind == textfile::Value::Kind::Null ? textfile::Value::empty() : cell);
        }
        text += line.str();
    }
    for (const std::string& description : groups) {
        text += textfile::WriteLine().text(description).str();
    }
    return text;
}

namespace {

// The file's text as SaveCodeFile writes it, with the editor's 49 group descriptions (read
// without loading the editor: one not loaded holds none).
std::string codeSetText(const Globals& g, const CoderLinks& links) {
    std::vector<std::string> groups;
    for (int group = 0; group < kCodeGroups; ++group) {
        // peek reads the editor's group grid without loading it, so building this text never loads
        // the editor.
        groups.push_back(links.codeFrmGroups.peek(group));
    }
    return codeFileText(g.codeSet, groups);
}

} // namespace

bool OpenCodeFile(Globals& g, CoderLinks& links) {
    CodeSet& c = g.codeSet;
    // This name forces the open dialog even when the coding window's Code File field names a file.
    if (c.gCodeFileName == kAskForCodeFile) {
        c.gCodeFileName.clear();
    } else if (c.gCodeFileName.empty()) {
        links.dataFrm.ensureLoaded(g);
        c.gCodeFileName = links.dataFrm.Text1[kCodeFileField];
    }
    // A name whose file is gone also leads to the dialog rather than to a read error.
    if (c.gCodeFileName.empty() || !textfile::fileExists(c.gCodeFileName)) {
        const std::string chosen =
            links.dialogs.openFile({"Open the Code file...", kCodeFilter, "", "", kFileDialogFlags});
        if (chosen.empty()) {
            return false;
        }
        c.gCodeFileName = chosen;
    }
    try {
        std::vector<std::string> groups;
        const std::string bytes = textfile::readWholeFile(c.gCodeFileName);
        const int held = readCodeFile(bytes, c, groups);
        // The count is read again with a fresh reader because readCodeFile does not return it;
        // readCodeFile has already checked it.
        const std::int32_t counted = textfile::FieldReader(bytes).readInt32();
        for (std::size_t group = 0; group < groups.size(); ++group) {
            links.codeFrmGroups.at(g, static_cast<int>(group)) = groups[group];
        }
        // The baseline is taken after the descriptions are in the editor, so a set that has just
        // been opened compares as unchanged.
        c.baseline = codeSetText(g, links);
        std::vector<std::string> codes;
        for (int code = 1; code <= held; ++code) {
            // Field 1 of each code is collected so that codes appearing more than once can be
            // named in one box.
            codes.push_back(c.gCodes.at(1, code).asText());
        }
        platform::tellRepeatedCodes(links.dialogs, c.gCodeFileName, codes);
        if (held != counted) {
            links.dialogs.messageBox(c.gCodeFileName + "\r\nThe count on line 1 says " +
                                         std::to_string(counted) + ", but the file holds " +
                                         std::to_string(held) +
                                         " codes.\r\nAll of them are open. The file is written only once "
                                         "the codes are changed.",
                                     "Warning...", platform::Buttons::OK, platform::Icon::Exclamation);
        }
        return true;
    } catch (const textfile::RunError& e) {
        // A count shortfall gets its detailed message naming the line; any other RunError shows
        // its own description.
        const auto* shortOfCount = dynamic_cast<const CodeCountError*>(&e);
        showDamagedCodeFile(links.dialogs,
                            shortOfCount ? shortOfCount->describe(c.gCodeFileName) : e.description());
        // The name is cleared so no later save overwrites the damaged file. The empty baseline
        // makes codeSetChanged report a change.
        c.gCodeFileName.clear();
        c.baseline.clear();
        return false;
    }
}

namespace {

enum class Saved { Written, Cancelled, Failed };

Saved saveCodeFile(Globals& g, CoderLinks& links) {
    CodeSet& c = g.codeSet;
    // The old name is restored on failure, so a name picked in the dialog for a write that failed
    // is not kept.
    const std::string previousName = c.gCodeFileName;
    if (c.gCodeFileName.empty()) {
        const std::string chosen =
            links.dialogs.saveFile({"Name the Code file...", kCodeSaveFilter, "", ".cod", kSaveDialogFlags});
        if (chosen.empty()) {
            return Saved::Cancelled;
        }
        c.gCodeFileName = chosen;
    }
    try {
        links.codeFrmGroups.touch(g);
        std::string text = codeSetText(g, links);
        platform::saveKeptFile(links.dialogs, c.gCodeFileName, text);
        // The baseline becomes exactly the text written, so codeSetChanged is false until the
        // codes or descriptions are edited again.
        c.baseline = std::move(text);
        return Saved::Written;
    } catch (const textfile::RunError& e) {
        showSaveFailure(links.dialogs, "Error Saving Code File: ", e, c.gCodeFileName);
        c.gCodeFileName = previousName;
        return Saved::Failed;
    }
}

} // namespace

bool SaveCodeFile(Globals& g, CoderLinks& links) {
    return saveCodeFile(g, links) == Saved::Written;
}

std::int16_t FindCode(const CodeSet& codes, const std::string& text) {
    // The cell's text is trimmed, but the stored code and description are compared as stored and
    // in the same case; the first row that matches wins.
    const std::string wanted = trimBlanks(text);
    if (wanted.empty()) {
        return -1;
    }
    // The limit is the largest int16, so the returned index always fits the return type.
    const int held = std::min(codesHeld(codes), 32767);
    for (int code = 1; code <= held; ++code) {
        if (codes.gCodes.at(1, code).asText() == wanted || codes.gCodes.at(2, code).asText() == wanted) {
            return static_cast<std::int16_t>(code);
        }
    }
    return -1;
}

void ValidateCodes(Globals& g, CoderLinks& links) {
    if (g.data.gDataType != "EVENTS") {
        return;
    }
    DataTable& d = g.data;
    // When gEditInCell is 3, a matched cell takes the description (field 2); otherwise it takes
    // the code (field 1).
    const int field = g.settings.gEditInCell == 3 ? 2 : 1;
    const int rows = textfile::toInt32(d.gRowCount.asNumber());
    const int columns = textfile::toInt32(d.gColCount.asNumber());
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            // CellRef writes through to gData. A cell holding " x " that matches code "x" is
            // rewritten as the code's stored value.
            CellTable::CellRef cell = d.gData.at(column, row);
            const std::int16_t code = FindCode(g.codeSet, cell.asText());
            if (code > 0) {
                cell = g.codeSet.gCodes.at(field, code);
            }
        }
    }
    links.dataFrm.port().refresh();
}

void ResetEventArray(DataTable& data) {
    data.gRowCount = textfile::Value::ofNumber(1);
    data.gData.reset(kDataColumns, 1);
}

void ResetCodeTable(CodeSet& codes) {
    codes.gCodeCount = 1;
    codes.gCodes.reset(kCodeFields, 1);
}

bool codeSetChanged(Globals& g, CoderLinks& links) {
    // An empty baseline means the set was never read or saved here, so it always counts as changed
    // and an unload offers a save.
    return g.codeSet.baseline.empty() || codeSetText(g, links) != g.codeSet.baseline;
}

void discardCodeEditor(Globals& g, CoderLinks& links) {
    links.codeFrmGroups.unload(g);
    g.codeSet.gCodeFileName.clear();
    g.codeSet.baseline.clear();
    ResetCodeTable(g.codeSet);
}

bool reopenFieldCodeSet(Globals& g, CoderLinks& links) {
    // This runs only when no set is open and none is named, so a set already in use is never
    // replaced.
    if (g.open.gCodeOpen != kFalse || !g.codeSet.gCodeFileName.empty()) {
        return false;
    }
    links.dataFrm.ensureLoaded(g);
    const std::string& field = links.dataFrm.Text1[kCodeFileField];
    if (trimBlanks(field).empty() || !textfile::fileExists(field)) {
        return false;
    }
    return OpenCodeFile(g, links);
}

CodeEditorUnload unloadCodeEditor(Globals& g, CoderLinks& links) {
    if (!links.codeFrmGroups.loaded()) {
        return CodeEditorUnload::Unloaded;
    }
    // The cell being edited is committed first, so its text is part of what codeSetChanged
    // compares and what gets saved.
    if (!links.codeFrmGroups.takeOpenEdit(links.dialogs)) {
        return CodeEditorUnload::Cancelled; // the refused text stays in the editor to be mended
    }
    if (codeSetChanged(g, links)) {
        switch (saveCodeFile(g, links)) {
        case Saved::Cancelled:
            return CodeEditorUnload::Cancelled;
        case Saved::Failed:
            return CodeEditorUnload::Failed;
        case Saved::Written:
            break;
        }
    }
    // This is reached only when the set was unchanged or its save succeeded, so discarding loses
    // no edits.
    discardCodeEditor(g, links);
    return CodeEditorUnload::Unloaded;
}

} // namespace vc
