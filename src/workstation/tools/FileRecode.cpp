/*
 * Recodes event files with the person's chosen From and To codes and writes each result next to
 * its source. FileRecode checks the choice first. It then either recodes the one file named in
 * g.DataFileName, or walks a list file, pointing g.DataFileName at each entry in turn. The first
 * entry that cannot be read, recoded or written ends the walk. The shared globals are changed
 * along the way, and every failure is told through a message box.
 */
#include "workstation/tools/FileRecode.h"

#include "textfile/Files.h"
#include "textfile/RunError.h"
#include "textfile/TextForms.h"
#include "textfile/UnwrittenFile.h"
#include "workstation/core/EventFile.h"
#include "workstation/core/ListFile.h"
#include "workstation/core/ProgramTitle.h"

namespace ws {
namespace {

using platform::Buttons;
using platform::Icon;

// A tail longer than the text never matches, which also keeps the compare offset from wrapping;
// "day.eve" ends with "eve".
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void notice(platform::Platform& p, const std::string& text) {
    p.dialogs.messageBox(text, kProgramTitle, Buttons::OK, Icon::None);
}

// False when the choice leaves nothing to do; the person is told why.
bool choiceIsUsable(platform::Platform& p, const RecodeChoice& choice) {
    if (choice.to.empty()) {
        notice(p, "No 'To' codes selected, nothing to do...");
        return false;
    }
    if (choice.from.empty()) {
        notice(p, "No 'From' codes selected, nothing to do...");
        return false;
    }
    // In Individuals mode each From code is paired with the To code at the same place, so three
    // From codes need exactly three To codes.
    if (choice.mode == RecodeMode::Individuals && choice.from.size() != choice.to.size()) {
        notice(p, std::string("The number of 'From' codes and 'To' codes do not match.") + "\r" +
                      "When individual is selected, pairs are needed. " + "\r");
        return false;
    }
    return true;
}

// recodeOneFile passes g.EventTimes[0] as the line number shown here.
void writeFailed(platform::Platform& p, const textfile::RunError& error, const std::string& output,
                 int line) {
    notice(p, textfile::withUnwrittenFile(
                  std::string(" There was an error writing your files!") + "\r" +
                      "  Possibly disk is full or has too many" + "\r" + "  file names ..." + "\r" + "\r" +
                      "  ERR Number:" + textfile::joinedNumber(error.number()) + "\r" +
                      "  File:       " + output + "\r" + "  Line:      " + textfile::joinedNumber(line),
                  &error));
}

// False when the run must end here.
bool recodeOneFile(Global& g, platform::Platform& p, const RecodeChoice& choice) {
    std::string header;
    // Reads the file into the shared event arrays in g; the reader's own errors go to
    // g.OutputFileName, which the message points to.
    if (!ReadEventFile(g, p, g.DataFileName, 1, header)) {
        p.dialogs.messageBox("Recoding stopped at " + g.DataFileName + ", which could not be read." + "\r" +
                                 "Its errors are in " + g.OutputFileName,
                             "Sorry", Buttons::OK, Icon::Exclamation);
        return false;
    }
    // Taken from the data as read, before recodeSlot runs: EventTimes[0] indexes the last stored
    // time, so with EventTimes[0] = 40 this is EventTimes[40].
    const std::int32_t endTime = g.EventTimes[static_cast<std::size_t>(g.EventTimes[0])];
    // recodeSlot fails when the recoded events would pass kMaxEvents, and then no output is
    // written.
    if (!recodeSlot(g, choice)) {
        p.dialogs.messageBox("Recoding " + g.DataFileName + " would pass " + std::to_string(kMaxEvents) +
                                 " events; nothing was written for it.",
                             "Sorry", Buttons::OK, Icon::Exclamation);
        return false;
    }
    // The suffix is appended to the whole input name, so "day1.eve" becomes "day1.ever.eve".
    const std::string output = g.DataFileName + "r.eve";
    try {
        // A failed save throws RunError, which is reported with the output name and ends the run.
        textfile::saveFileAtomically(output, recodedFileBytes(g, header, endTime));
    } catch (const textfile::RunError& e) {
        writeFailed(p, e, output, g.EventTimes[0]);
        return false;
    }
    return true;
}

void recodeList(Global& g, platform::Platform& p, const RecodeChoice& choice,
                const std::function<void(const std::string&)>& showProgress) {
    // The list's own name is kept here because g.DataFileName is overwritten with each entry, and
    // the error messages must name the list.
    const std::string listName = g.DataFileName;
    try {
        ListFileReader list(listName);
        // Only a list of event files is recoded; a list of lists is refused with a beep.
        if (list.type() != kEventFilesList) {
            p.dialogs.beep();
            p.dialogs.messageBox("Not a valid list: " + listName, "ERROR!", Buttons::OK, Icon::None);
            return;
        }
        // Each entry is recoded as a single file. After the walk, InputMode and DataFileName stay
        // as the last entry left them.
        g.InputMode = kSingleFileInput;
        // readCount says how many entries follow. The loop stops after that many, or at the first
        // file whose recode fails.
        for (int n = list.readCount(); n > 0; --n) {
            const std::string entry = list.readEntry();
            if (showProgress) {
                showProgress("Processing-" + entry);
            }
            g.DataFileName = entry;
            if (!recodeOneFile(g, p, choice)) {
                return;
            }
        }
    } catch (const textfile::RunError& e) {
        // A report that cannot take the reader's error lines is named after the list.
        p.dialogs.messageBox(textfile::withUnwrittenFile(e.description() + " - " + listName, &e), "ERROR!",
                             Buttons::OK, Icon::Exclamation);
    }
}

} // namespace

void FileRecode(Global& g, platform::Platform& p, const RecodeChoice& choice,
                const std::function<void(const std::string&)>& showProgress) {
    // A name ending in neither "eve" nor "lst" only draws a warning, and the recode still goes on.
    if (!endsWith(g.DataFileName, "eve") && !endsWith(g.DataFileName, "lst")) {
        p.dialogs.messageBox(
            "Any files that are not TALVOR event files are recoded into TALVOR event file format.", "Warning",
            Buttons::OK, Icon::Information);
    }
    if (!choiceIsUsable(p, choice)) {
        return;
    }
    // List input walks the list's entries; any other mode recodes g.DataFileName alone, and its
    // result is not checked.
    if (g.InputMode == kListFileInput) {
        recodeList(g, p, choice, showProgress);
    } else {
        recodeOneFile(g, p, choice);
    }
}

} // namespace ws
