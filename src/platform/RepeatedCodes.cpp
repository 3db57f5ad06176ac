/*
 * Finds the codes that appear more than once, phrases them in one sentence, and shows that
 * sentence in a box only when some code repeats.
 */
#include "platform/RepeatedCodes.h"

#include <unordered_set>

namespace platform {

std::vector<std::string> repeatedCodes(const std::vector<std::string>& codes) {
    std::unordered_set<std::string> seen;
    std::unordered_set<std::string> named;
    std::vector<std::string> repeated;
    for (const std::string& code : codes) {
        // seen marks each code met; named lets only its second sighting add it, so A, B, A, A, B
        // gives A, B.
        if (!seen.insert(code).second && named.insert(code).second) {
            repeated.push_back(code);
        }
    }
    return repeated;
}

std::string repeatedCodesSentence(const std::string& file, const std::vector<std::string>& repeated) {
    std::string codes;
    for (std::size_t at = 0; at < repeated.size(); ++at) {
        if (at > 0) {
            // The last gap takes " and ", earlier ones ", ": three codes read "A", "B" and "C".
            codes += at + 1 == repeated.size() ? " and " : ", ";
        }
        codes += "\"" + repeated[at] + "\"";
    }
    const std::string set = file.empty() ? "The code set" : "The code file " + file;
    // "codes" is plural only for more than one code; an empty file name means the set has no file
    // yet.
    return set + " holds the code" + (repeated.size() > 1 ? "s " : " ") + codes + " more than once.";
}

void tellRepeatedCodes(Dialogs& dialogs, const std::string& file, const std::vector<std::string>& codes) {
    const std::vector<std::string> repeated = repeatedCodes(codes);
    if (repeated.empty()) {
        return;
    }
    dialogs.messageBox(repeatedCodesSentence(file, repeated) + " Check to be sure all your codes are unique.",
                       kRepeatedCodesTitle, Buttons::OK, Icon::Exclamation);
}

} // namespace platform
