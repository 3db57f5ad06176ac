/*
 * Opens a list of event files and checks its type before an analysis walks it. beginEventFilesRun
 * builds on that check: it switches the run to single-file input, reads the entry count and turns
 * on progress. showRunAborted reports a print run that stopped.
 */
#include "workstation/analyses/EventFilesList.h"

#include "textfile/UnwrittenFile.h"

namespace ws {

std::optional<ListFileReader> openEventFilesList(const std::string& listName, platform::Dialogs& dialogs,
                                                 const std::string& tail) {
    ListFileReader list(listName);
    // A list of the wrong type gets a beep and a box with tail added to the name, and an empty
    // result.
    if (list.type() != kEventFilesList) {
        dialogs.beep();
        dialogs.messageBox("Not a valid list: " + listName + tail, "ERROR!", platform::Buttons::OK,
                           platform::Icon::None);
        return std::nullopt;
    }
    return list;
}

std::optional<EventFilesRun> beginEventFilesRun(AnalysisRun& run, platform::Dialogs& dialogs,
                                                AnalysisStatus& status, const std::string& tail) {
    std::string listName = run.DataFileName;
    std::optional<ListFileReader> opened = openEventFilesList(listName, dialogs, tail);
    if (!opened) {
        return std::nullopt;
    }
    // The input mode changes only after the list has passed the check, so a rejected list leaves
    // the run untouched.
    run.InputMode = kSingleFileInput;
    const int count = opened->readCount();
    status.showProgress(true);
    return EventFilesRun{std::move(listName), std::move(*opened), count};
}

void showRunAborted(const std::string& dataFileName, platform::Dialogs& dialogs,
                    const std::exception* cause) {
    const std::string text = textfile::withUnwrittenFile(
        "Error: Printing File: " + dataFileName + "\r" + "Print aborted...", cause);
    dialogs.beep();
    dialogs.messageBox(text, "ERROR!", platform::Buttons::OK, platform::Icon::None);
}

} // namespace ws
