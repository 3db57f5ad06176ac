#pragma once
// A code set whose codes are not unique: every lookup finds only the first line of a repeated
// code and the multi-group tree refuses the set, so both programs say so in one box, naming
// the file and the codes, wherever such a set is taken in or saved.

#include "platform/Dialogs.h"

#include <string>
#include <vector>

namespace platform {

// The codes that stand on more than one line, each named once, in the order of their first
// repetition. Codes compare byte for byte, case and blanks included, as every lookup of a
// code in an event file or a data file compares them.
std::vector<std::string> repeatedCodes(const std::vector<std::string>& codes);

// "The code file <file> holds the code "EAT" more than once." ("the codes "A", "B" and
// "C"" for several); a set with no file yet is "The code set".
std::string repeatedCodesSentence(const std::string& file, const std::vector<std::string>& repeated);

inline constexpr const char* kRepeatedCodesTitle = "Codes Not Unique";

// When a code repeats: one box with the sentence and the advice to make the codes unique.
void tellRepeatedCodes(Dialogs& dialogs, const std::string& file, const std::vector<std::string>& codes);

} // namespace platform
