#include "videocoder/core/CodingWindowClose.h"

#include "platform/UnattendedDialogs.h"
#include "videocoder/core/CodeSetFile.h"
#include "videocoder/core/DataFile.h"

namespace vc {

bool closeCodingWindow(Globals& g, CoderLinks& links) {
    CodingWindowPort& window = links.dataFrm.port();
    window.storePosition();
    if (!window.exitWithoutSaving() && dataChanged(g, links) && !SaveDataFile(g, links)) {
        return false;
    }
    discardCodingWindow(g, links);
    return true;
}

void discardCodingWindow(Globals& g, CoderLinks& links) {
    g.data.gFileName.clear();
    g.data.unconfirmedName.clear();
    g.data.unguardedName.clear();
    g.data.baseline.clear();
    g.data.headAsRead = {};
    g.data.bytesAsRead.reset();
    g.data.lock.unlock();
    g.open.gDataOpen = kFalse;
    ResetEventArray(g.data);
    unloadCodeEditor(g, links);
    links.dataFrm.resetToLoadTime(g);
    links.dataFrm.port().unload();
    links.dataFrm.markUnloaded();
}

void AutoSaveTimer_Timer(Globals& g, CoderLinks& links) {
    if (!g.data.gFileName.empty() && dataChanged(g, links)) {
        SaveDataFile(g, links);
    }
}

void keepWorkAtTermination(Globals& g, CoderLinks& links, std::ostream& log) {
    platform::UnattendedDialogs unattended(log);
    CoderLinks quiet{unattended, links.dataFrm, links.codeFrmGroups, links.RefreshDataGrid};
    if (!g.data.fileInUse) {
        AutoSaveTimer_Timer(g, quiet);
    }
    if (g.open.gCodeOpen != kFalse && !g.codeSet.gCodeFileName.empty() && codeSetChanged(g, quiet)) {
        SaveCodeFile(g, quiet);
    }
    g.data.lock.unlock();
}

} // namespace vc
