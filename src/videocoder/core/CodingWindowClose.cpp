#include "videocoder/core/CodingWindowClose.h"

#include "platform/UnattendedDialogs.h"
#include "videocoder/core/CellEntry.h"
#include "videocoder/core/CodeSetFile.h"
#include "videocoder/core/DataFile.h"

namespace vc {

bool closeCodingWindow(Globals& g, CoderLinks& links) {
    CodingWindowPort& window = links.dataFrm.port();
    // A close that comes from outside the window (the main window's Exit) moves no focus
    // that would end the cell edit: the edit is taken as the window's own commands take it.
    if (!window.exitWithoutSaving() && !window.takeOpenEdit(links.dialogs)) {
        return false;
    }
    // The code-set editor goes with the data file: a text its cell refuses stops the close
    // here, once, rather than after the data file has been saved and let go.
    if (!window.exitWithoutSaving() && !links.codeFrmGroups.takeOpenEdit(links.dialogs)) {
        return false;
    }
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

bool keepWorkAtTermination(Globals& g, CoderLinks& links, std::ostream& log) {
    if (g.data.fileInUse) {
        // A save waiting at its name dialog (Save As) has put the file's name aside, and an
        // open waiting at a box has rows half read: either is kept once it has returned.
        return false;
    }
    platform::UnattendedDialogs unattended(log);
    CoderLinks quiet{unattended, links.dataFrm, links.codeFrmGroups, links.RefreshDataGrid};
    if (g.open.gDataOpen != kFalse) {
        // The text typed into a cell is saved with the rest; one the cell cannot hold is told
        // in the log and left out, its editor closed so that nothing checks it again as the
        // program ends.
        links.dataFrm.port().takeOpenEdit(unattended);
        links.dataFrm.port().dropOpenEdit();
        // Notes the file cannot hold would stop the whole save: only their closing lines go.
        leaveOutNotesCloses(unattended, links.dataFrm.Text1[kNotesField]);
    }
    AutoSaveTimer_Timer(g, quiet);
    links.codeFrmGroups.takeOrDropOpenEdit(unattended);
    if (g.open.gCodeOpen != kFalse && !g.codeSet.gCodeFileName.empty() && codeSetChanged(g, quiet)) {
        SaveCodeFile(g, quiet);
    }
    g.data.lock.unlock();
    return true;
}

} // namespace vc
