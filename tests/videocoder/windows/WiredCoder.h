#pragma once
// The coding window wired to the coder's links as the program wires it, over scripted dialogs
// and a scratch folder; the window tests build on it.

#include "../core/SampleCoding.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPlatform.h"
#include "textfile/Files.h"
#include "videocoder/coding/windows/DataFrmWindow.h"
#include "videocoder/core/RefreshDataGrid.h"

#include <string>

namespace vctest {

struct WiredCoder {
    testsupport::ScratchFolder scratch;
    testsupport::ScriptedPlatform platform;
    testsupport::ScriptedDialogs& dialogs = platform.dialogs;
    vc::Globals g;
    vc::PlayerLinks players;
    vc::DataFrmWindow window{g, platform.platform, players};
    vc::CodingWindowModel dataFrm{window.controller()};
    vc::GroupDescriptions groups;
    vc::CoderLinks links{dialogs, dataFrm, groups, {}};

    WiredCoder() {
        links.RefreshDataGrid = [this] { vc::RefreshDataGrid(g, links); };
        window.attach(links, {});
    }
    // The sample study written to the scratch folder: its data file's path, with the code set
    // it names (sampleCodeSetPath()) beside it.
    std::string writeSample() {
        textfile::saveFileAtomically(sampleCodeSetPath(), sampleCodeSet());
        const std::string path = scratch.file("kids.qvd");
        textfile::saveFileAtomically(path, sampleData(sampleCodeSetPath(), 2, kSampleRows));
        return path;
    }
    std::string sampleCodeSetPath() { return scratch.file("kids.cod"); }
};

} // namespace vctest
