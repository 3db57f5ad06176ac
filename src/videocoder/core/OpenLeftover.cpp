/*
 * Picks the file that an open of a data file reads. When platform::newerSaveLeftover finds a
 * leftover from an unfinished save, a Yes/No box offers its newer data. Yes reads the leftover;
 * otherwise the path itself is read.
 */
#include "videocoder/core/OpenLeftover.h"

#include "platform/SaveLeftover.h"

namespace vc {

std::string dataFileToRead(platform::Dialogs& dialogs, const std::string& path) {
    const std::optional<platform::SaveLeftover> leftover = platform::newerSaveLeftover(path);
    if (!leftover) {
        return path;
    }
    const std::string question =
        "A save of this data file did not finish:\r\n" + path +
        "\r\nThe newer data it was writing are in\r\n" + leftover->path + "\r\n(written " +
        leftover->writtenAt + "; the data file was saved " + leftover->fileSavedAt +
        ").\r\nOpen the newer data?\r\nYes opens them, and the next save writes them to the data file. "
        "No opens the data file as it was last saved, and its next save replaces the newer data.";
    const platform::Answer answer =
        dialogs.messageBox(question, "Warning...", platform::Buttons::YesNo, platform::Icon::Question);
    // Any answer other than Yes reads the data file as it was last saved.
    return answer == platform::Answer::Yes ? leftover->path : path;
}

} // namespace vc
