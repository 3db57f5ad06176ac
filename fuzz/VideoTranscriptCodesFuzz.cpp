// The code lists that turning a transcript into events reads, one per line of any bytes: at
// most 50 codes, none holding a bracket, together no longer than the line.
#include "FuzzSupport.h"

#include "videocoder/core/ImportData.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::bytesOf(data, size));
    std::string time, text;
    std::vector<std::string> codes;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        const std::string_view line = std::string_view(bytes).substr(start, end - start);
        vc::SplitTranscriptCodes(line, time, text, codes);
        if (codes.size() > 50) {
            fuzz::propertyFailed("more than 50 codes");
        }
        std::size_t length = 0;
        for (const std::string& code : codes) {
            if (code.find_first_of("[]") != std::string::npos) {
                fuzz::propertyFailed("a code holds a bracket");
            }
            length += code.size() + 1; // and its opening bracket
        }
        if (length > line.size()) {
            fuzz::propertyFailed("the codes are longer than their line");
        }
        start = end + 1;
    }
    return 0;
}
