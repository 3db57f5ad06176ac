/*
 * Starts one analysis run from the selection dialog's choices. RunAnalysis resets the run flags
 * and reads the analysis kind from the status label. It asks for the input file, names and clears
 * the report, and then makes one pass for each entry of a list of lists, or a single pass
 * otherwise, through runOnePass. The first file of an inter-observer pair is only stored; the
 * SecondAgreementFile kind later joins it to the second file. The flags AbortRun, RunCancelled and
 * ListOfListsMode in g carry the state among these steps and the routes they call.
 */
#include "workstation/analyses/RunAnalysis.h"

#include "platform/NotAvailable.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/TextCase.h"
#include "workstation/analyses/AnalysisKind.h"
#include "workstation/analyses/CheckDataFiles.h"
#include "workstation/analyses/FreqDurReport.h"
#include "workstation/analyses/InterObserverAgreement.h"
#include "workstation/core/ListFile.h"

#include <optional>

namespace ws {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using textfile::kFalse;
using textfile::kTrue;

const std::string kAgreementLabel = " Inter-observer Agreement Report";

bool blankName(const std::string& name) {
    return name.find_first_not_of(' ') == std::string::npos;
}

platform::FileDialogRequest inputFileRequest(bool listFile) {
    platform::FileDialogRequest request;
    request.flags = platform::kHideReadOnly;
    if (listFile) {
        request.title = "Pick the list file to open...";
        request.filter = "TALVOR List Files (*.lst)|*.lst|All Files (*.*)|*.*";
    } else {
        request.title = "Pick the data file to open...";
        request.filter =
            "TALVOR/VTRS Data Files (*.eve;*.qvd;*.txt;*.slt;*.odf)|*.eve;*.qvd;*.txt;*.slt;*.odf|"
            "All Files (*.*)|*.*";
    }
    return request;
}

// Whether the analysis the title names can be started at all in this program.
bool routeReady(AnalysisKind kind, const AnalysisRoutes& routes) {
    // The four built-in kinds can always start; each of the others needs every route it calls to
    // be set.
    switch (kind) {
    case AnalysisKind::SecondAgreementFile:
    case AnalysisKind::DataFileChecking:
    case AnalysisKind::FrequencyAndDuration:
    case AnalysisKind::InterObserverAgreement:
        return true;
    case AnalysisKind::DataFileRecoding:
        return routes.showRecode && routes.fileRecode;
    case AnalysisKind::MultiGroup:
        return routes.multiLevSetup && routes.showMultilev && routes.multiGroupFreqDur;
    case AnalysisKind::Sequential:
        return static_cast<bool>(routes.showSequence);
    }
    return false;
}

// The report takes the data file's name plus an extension, for example "data.eve" gives
// "data.eve.txt", unless the person named a file.
void nameReport(const AnalysisChoices& choices, Global& g) {
    switch (choices.destination) {
    case ReportDestination::TextEditor:
        g.OutputFileName = g.DataFileName + ".txt";
        g.OutputKind = kTextOutput;
        break;
    case ReportDestination::Spreadsheet:
        g.OutputFileName = g.DataFileName + ".csv";
        g.OutputKind = kCsvOutput;
        break;
    case ReportDestination::NamedFile:
        g.OutputFileName = choices.namedReport;
        g.OutputKind = kNamedFileOutput;
        break;
    }
}

// False when the person gave up on a report that another program holds open.
bool clearOldReport(Global& g, platform::Platform& p, const RemoveReport& removeReport) {
    if (g.OutputKind == kNamedFileOutput) {
        return true; // a named report is appended to, run after run
    }
    // Each Retry tries the removal again; any other answer sets AbortRun and the run ends with no
    // pass made.
    while (removeReport(g.OutputFileName) == RemovalResult::InUse) {
        const Answer answer = p.dialogs.messageBox(
            "The output file is already open\r\nYou need to close it in your helper program.", "Oops!",
            Buttons::RetryCancel, Icon::None);
        if (answer != Answer::Retry) {
            g.AbortRun = kTrue;
            return false;
        }
    }
    return true;
}

// The list-of-lists flag lives only as long as the run, whichever way the run ends.
class ListOfListsScope {
public:
    explicit ListOfListsScope(Global& g) : g_(g) {}
    ListOfListsScope(const ListOfListsScope&) = delete;
    ListOfListsScope& operator=(const ListOfListsScope&) = delete;
    // Runs on every return from RunAnalysis after the scope is made, so no early exit leaves the
    // flag set.
    ~ListOfListsScope() { g_.ListOfListsActive = kFalse; }

private:
    Global& g_;
};

enum class PassEnd { Continue, EndRun };

// EndRun asks RunAnalysis to return at once, skipping the clearing of DataFileName; Continue lets
// the next pass run unless AbortRun is set.
PassEnd runOnePass(AnalysisKind kind, bool firstPass, std::int16_t& kappaMatrixWanted, Global& g,
                   platform::Platform& p, AnalysisStatus& status, const AnalysisRoutes& routes) {
    // Outside a list of lists every pass shows its setup windows; inside one only the first pass
    // does, and the later lists reuse its choices.
    const bool everyPass = g.ListOfListsMode == kFalse;
    switch (kind) {
    case AnalysisKind::SecondAgreementFile:
        // The carriage return joins the stored first file and the second file into one name for
        // the agreement run.
        g.DataFileName = g.IOAFirstFileName + '\r' + g.DataFileName;
        status.setLabel(kAgreementLabel);
        status.redraw();
        InterObserverAgreement(g, p, status, kappaMatrixWanted);
        break;
    case AnalysisKind::DataFileChecking:
        CheckDataFiles(g, p, status);
        break;
    case AnalysisKind::DataFileRecoding: {
        // The window recodes only when asked; a list of lists carries its choice to the later lists.
        const bool recodedInWindow = (firstPass || everyPass) && routes.showRecode();
        // AbortRun is read after the recode window, so cancelling there ends the run before any
        // file recoding.
        if (g.AbortRun != kFalse) {
            return PassEnd::EndRun;
        }
        if (!recodedInWindow) {
            routes.fileRecode();
        }
        break;
    }
    case AnalysisKind::FrequencyAndDuration:
        FreqDurReport(g, p, status);
        break;
    case AnalysisKind::InterObserverAgreement:
        InterObserverAgreement(g, p, status, kappaMatrixWanted);
        status.setLabel(kAgreementLabel);
        break;
    case AnalysisKind::MultiGroup:
        if (firstPass || everyPass) {
            // Cleared first so that only a cancel in this setup ends the run.
            g.RunCancelled = kFalse;
            routes.multiLevSetup();
            if (g.RunCancelled != kFalse) {
                return PassEnd::EndRun;
            }
            routes.showMultilev();
        }
        if (g.AbortRun != kFalse) {
            return PassEnd::EndRun;
        }
        routes.multiGroupFreqDur();
        break;
    case AnalysisKind::Sequential:
        if (g.InputMode == kListFileInput) {
            const std::string type = listTypeOrNothing(g.DataFileName);
            // Any other kind of list, or a file that is no list at all, gets a box and ends only
            // this pass.
            if (type != "Interval Files" && type != kEventFilesList && type != "Toggle Files") {
                p.dialogs.messageBox("Not a valid list: " + g.DataFileName, "Error!", Buttons::OK,
                                     Icon::None);
                break;
            }
        }
        routes.showSequence();
        break;
    }
    return PassEnd::Continue;
}

} // namespace

void RunAnalysis(const AnalysisChoices& choices, Global& g, platform::Platform& p, AnalysisStatus& status,
                 const AnalysisRoutes& routes, const RemoveReport& removeReport) {
    // Each flag starts clear, so nothing from the last run decides this one.
    g.RunCancelled = kFalse;
    g.ListOfListsMode = kFalse;
    g.AbortRun = kFalse;
    // The kind comes from the dialog label, which names the analysis chosen before the dialog
    // opened.
    const AnalysisKind kind = analysisKindOf(status.label());
    if (!routeReady(kind, routes)) {
        platform::sayNotAvailable(p.dialogs, "The " + textfile::trimBlanks(status.label()), kProgramTitle);
        g.AbortRun = kTrue; // nothing ran, so there is no report to show
        return;
    }

    const std::string picked = p.dialogs.openFile(inputFileRequest(choices.listFile));
    // A blank name means the file dialog was cancelled.
    if (blankName(picked)) {
        g.RunCancelled = kTrue;
        return;
    }
    // A typed name that names nothing must not cost the person the report of that name.
    if (!textfile::fileExists(picked)) {
        p.dialogs.messageBox(picked, "File Not Found", Buttons::OK, Icon::Exclamation);
        g.RunCancelled = kTrue;
        return;
    }
    g.DataFileName = picked;

    // The first file of a pair only waits for its partner; the second step owns the report.
    // This step writes none, so whatever the last run named must not be shown, whichever
    // way the second showing of the dialog ends.
    if (kind == AnalysisKind::InterObserverAgreement && !choices.listFile) {
        g.IOAFirstFileName = g.DataFileName;
        g.IOAFirstFileTaken = kTrue;
        g.OutputFileName.clear();
        g.AbortRun = kTrue;
        return;
    }

    // From here on, every return leaves ListOfListsActive false.
    ListOfListsScope listOfListsScope(g);
    g.OutputFileName.clear();
    if (choices.listFile) {
        g.InputMode = kListFileInput;
        g.SkipToPooled = choices.skipToPooled ? 1 : 0;
        // A list whose type is a list of lists switches the run to one pass per entry.
        if (listTypeOrNothing(g.DataFileName) == kListFilesList) {
            g.ListOfListsMode = kTrue;
            g.ListOfListsActive = kTrue;
        }
    } else {
        g.InputMode = kSingleFileInput;
        g.SkipToPooled = 0;
    }
    nameReport(choices, g);
    if (!clearOldReport(g, p, removeReport)) {
        return;
    }

    std::optional<ListFileReader> lists;
    int passes = 1;
    if (g.ListOfListsMode != kFalse) {
        try {
            lists.emplace(g.DataFileName);
            // The count the list gives sets the number of passes; a single file or a plain list
            // keeps one.
            passes = lists->readCount();
        } catch (const textfile::RunError& e) {
            p.dialogs.messageBox(e.description() + " - " + g.DataFileName, "ERROR!", Buttons::OK,
                                 Icon::Exclamation);
            // The run ends with no pass made and no data file named.
            g.DataFileName.clear();
            return;
        }
    }

    g.AbortRun = kFalse;
    std::int16_t kappaMatrixWanted = kFalse;
    // The question is asked once, before any pass, so every pass of a list of lists writes the
    // same matrix choice.
    if ((kind == AnalysisKind::InterObserverAgreement && g.InputMode == kListFileInput) ||
        kind == AnalysisKind::SecondAgreementFile) {
        if (p.dialogs.messageBox("Do you want the Kappa Matrix in the file?", kProgramTitle, Buttons::YesNo,
                                 Icon::None) == Answer::Yes) {
            kappaMatrixWanted = kTrue;
        }
    }

    // The list of lists keeps its own name for the error boxes, since each pass puts its entry in
    // DataFileName.
    const std::string listOfLists = g.DataFileName;
    for (int pass = 1; pass <= passes; ++pass) {
        if (lists) {
            try {
                g.DataFileName = lists->readListOfListsEntry();
            } catch (const textfile::RunError& e) {
                // The list promised more entries than it holds.
                p.dialogs.messageBox(e.description() + " - " + listOfLists, "ERROR!", Buttons::OK,
                                     Icon::Exclamation);
                break;
            }
            // Each pass takes its entry as a list of data files. One that is a list of lists
            // again (the list itself, say) would fail every pass alike, with a box each time.
            if (listTypeOrNothing(g.DataFileName) == kListFilesList) {
                p.dialogs.messageBox("A list of lists cannot name a list of lists: " + g.DataFileName + "\r" +
                                         "The run stops here.",
                                     "ERROR!", Buttons::OK, Icon::Exclamation);
                break;
            }
            // Each entry is taken as a list of data files, whatever mode the pass before it left.
            g.InputMode = kListFileInput;
        }
        // Only the first pass counts as first, which runOnePass uses to show its setup windows
        // once.
        if (runOnePass(kind, pass == 1, kappaMatrixWanted, g, p, status, routes) == PassEnd::EndRun) {
            return;
        }
        // A pass that set AbortRun stops the remaining passes, but DataFileName is still cleared
        // below.
        if (g.AbortRun != kFalse) {
            break;
        }
    }
    g.DataFileName.clear();
}

} // namespace ws
