/*
 * Connects the coding program's code set to a shared code editor: each method hands the work to
 * the code-set file functions, the settings store or the code form's groups. differences()
 * supplies the fixed choices that set this editor apart from others.
 */
#include "videocoder/core/EditorCodeTable.h"

#include "videocoder/core/CodeSetFile.h"
#include "videocoder/core/FileNames.h"
#include "videocoder/core/Settings.h"

namespace vc {

std::string EditorCodeTable::captionName() const {
    return FileNameOf(g_.codeSet.gCodeFileName);
}

// A file that is not read (a cancelled dialog, a damaged file read part way) leaves the set
// as it was; the name is OpenCodeFile's to say.
bool EditorCodeTable::open() {
    // The whole set is copied before the open, so a failed open can put the codes back.
    CodeSet before = g_.codeSet;
    if (OpenCodeFile(g_, links_)) {
        return true;
    }
    // Only the name is carried into the restored copy: the codes return to their earlier state,
    // while gCodeFileName stays as OpenCodeFile left it.
    before.gCodeFileName = g_.codeSet.gCodeFileName;
    g_.codeSet = std::move(before);
    return false;
}

bool EditorCodeTable::save() {
    return SaveCodeFile(g_, links_);
}

void EditorCodeTable::saveSettings() {
    SaveSettings(g_.settings, settings_, links_.dialogs);
}

bool EditorCodeTable::changed() {
    return codeSetChanged(g_, links_);
}

void EditorCodeTable::markLoaded() {
    links_.codeFrmGroups.touch(g_);
}

void EditorCodeTable::unload() {
    discardCodeEditor(g_, links_);
}

void EditorCodeTable::emptyGroupNames() {
    // Clears the group names of the code form, groups 0 through kCodeGroups - 1.
    for (int group = 0; group < kCodeGroups; ++group) {
        links_.codeFrmGroups.at(g_, group).clear();
    }
}

EditorGeometry EditorCodeTable::storedGeometry() const {
    const VideoSettings& s = g_.settings;
    // Returned in the order left, top, width, height, the same order storeGeometry writes.
    return {s.gCodeLeft, s.gCodeTop, s.gCodeWidth, s.gCodeHeight};
}

void EditorCodeTable::storeGeometry(const EditorGeometry& geometry) {
    VideoSettings& s = g_.settings;
    // Stored as single-precision numbers.
    s.gCodeLeft = static_cast<float>(geometry.left);
    s.gCodeTop = static_cast<float>(geometry.top);
    s.gCodeWidth = static_cast<float>(geometry.width);
    s.gCodeHeight = static_cast<float>(geometry.height);
}

const CodeEditorDifferences& EditorCodeTable::differences() const {
    // A function-local static, so the returned reference stays valid after the call; it is built
    // once, on the first call.
    static const CodeEditorDifferences coder{
        .addLimit = 499,
        .placeFromStore = true,
        .emptyLoadCountsOne = true,
        .openReloads = false,
        .saveAsSavesFirst = true,
        .newEmptiesCodes = false,
        .unloadStoresGeometry = true,
        .codeRefusesComma = true,
    };
    return coder;
}

} // namespace vc
