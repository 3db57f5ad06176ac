#pragma once
// The import and reading settings a fixture case may set in its case.txt, by their names:
// the import cases and the analysis cases that read imported files share them.

#include "workstation/core/Global.h"

#include <cstdint>
#include <map>
#include <string>

namespace casesettings {

inline std::map<std::string, std::int16_t*> namedSettings(ws::Global& g) {
    return {{"gFileFormat", &g.gFileFormat},
            {"gCutOffEvents", &g.gCutOffEvents},
            {"gNumToUse", &g.gNumToUse},
            {"FramesPerSecond", &g.FramesPerSecond},
            {"gODFConvertTimes", &g.gODFConvertTimes},
            {"gODFZeroJustify", &g.gODFZeroJustify},
            {"gODFKeepScratch", &g.gODFKeepScratch},
            {"gVintro2Secs", &g.gVintro2Secs},
            {"gVTRSStartTime", &g.gVTRSStartTime},
            {"gVTRSEndTime", &g.gVTRSEndTime},
            {"gVTRSCombine", &g.gVTRSCombine},
            {"gVTRSKeepScratch", &g.gVTRSKeepScratch},
            {"gDORUUseTranslation", &g.gDORUUseTranslation},
            {"gDORUConvertTimes", &g.gDORUConvertTimes},
            {"gDORUKeepScratch", &g.gDORUKeepScratch},
            {"gReadCont", &g.gReadCont},
            {"gSaveContMerged", &g.gSaveContMerged},
            {"gZeroCont", &g.gZeroCont},
            {"gContHeader", &g.gContHeader},
            {"gContStateChange", &g.gContStateChange}};
}

// Sets each named setting the case gives; the others keep their values.
inline void applyNamedSettings(ws::Global& g, const std::map<std::string, std::string>& settings) {
    for (const auto& [name, setting] : namedSettings(g)) {
        if (const auto given = settings.find(name); given != settings.end()) {
            *setting = static_cast<std::int16_t>(std::stoi(given->second));
        }
    }
}

} // namespace casesettings
