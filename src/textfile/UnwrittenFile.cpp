/*
 * Builds a failure box's text: a FileWriteError adds its path and reason, each on a CR-ended line;
 * other failures leave the text unchanged.
 */
#include "textfile/UnwrittenFile.h"

#include "textfile/Files.h"

namespace textfile {

std::string withUnwrittenFile(const std::string& text, const std::exception* failure) {
    const auto* unwritten = dynamic_cast<const FileWriteError*>(failure);
    if (unwritten == nullptr) {
        return text;
    }
    return (text.empty() ? "" : text + "\r") + "Cannot write " + unwritten->path() + "\r" +
           unwritten->reason();
}

} // namespace textfile
