/*
 * Drives the sequential-analysis window: load checks the data input and sizes the code arrays,
 * copyIntoRun moves the chosen controls into run_, and runPairings and searchTargets run
 * SeqAnalysisRun or SeqSearchRun once per pairing of givens and targets. The File handlers save
 * the shown code setup to setupFileName_, asking for a name when none is held, and open setup
 * files into the view. run_ is the state every run of the session shares, and load must run before
 * any pairing because it sizes gGivens and gTargets. UnsavedChanges decides whether opening,
 * exiting or terminating first saves the shown setup.
 */
#include "workstation/sequential/SequenceSession.h"

#include "platform/SavedFile.h"
#include "platform/UnattendedDialogs.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "textfile/Paths.h"
#include "textfile/RunError.h"
#include "textfile/UnwrittenFile.h"
#include "workstation/analyses/RunAnalysis.h"
#include "workstation/core/ListFile.h"
#include "workstation/core/RunOutput.h"
#include "workstation/sequential/LagPairFiles.h"
#include "workstation/sequential/SeqAnalysisRun.h"
#include "workstation/sequential/SeqSearch.h"

#include <algorithm>

namespace ws {
namespace {

using platform::Buttons;
using platform::Icon;
using textfile::kFalse;
using textfile::kTrue;

// Elements 1..n of a run array get the codes; elements above keep what they held.
void setCodes(std::vector<std::string>& codes, std::int16_t& count, const std::vector<std::string>& chosen) {
    // The count is the number of chosen codes, converted through toInt16.
    count = textfile::toInt16(static_cast<double>(chosen.size()));
    // The array only grows and index 0 stays unused: three codes put into a two-element array grow
    // it to four and fill entries 1 to 3.
    if (codes.size() < chosen.size() + 1) {
        codes.resize(chosen.size() + 1); // the lists may hold more codes than the code set
    }
    std::copy(chosen.begin(), chosen.end(), codes.begin() + 1);
}

// The busy pointer for as long as a run lasts, however it ends.
class BusyPointer {
public:
    // Setting busy here and clearing it in the destructor keeps the pointer right even when a run
    // throws.
    explicit BusyPointer(AnalysisStatus& status) : status_(status) { status_.setBusy(true); }
    ~BusyPointer() { status_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    AnalysisStatus& status_;
};

std::int32_t countOf(const std::string& text) {
    // The count is the number the text starts with, converted to int32.
    return textfile::toInt32(textfile::leadingNumber(text));
}

} // namespace

SequenceSession::SequenceSession(Global& g, platform::Platform& p, platform::Random& random,
                                 AnalysisStatus& anal, SequenceView& view)
    : g_(g), p_(p), random_(random), anal_(anal), view_(view) {}

// Only a list of event files can be counted. A refused list ends the whole analysis.
bool SequenceSession::load() {
    // One entry per code plus the unused entry 0; a negative NumCodes is clamped and gives a
    // single entry.
    const auto arraySize = static_cast<std::size_t>(std::max<int>(g_.NumCodes, 0)) + 1;
    run_.gGivens.assign(arraySize, std::string());
    run_.gTargets.assign(arraySize, std::string());
    setupFileName_.clear();
    g_.UnsavedChanges = kFalse;
    // A single data file is accepted without any check here.
    if (g_.InputMode != kListFileInput) {
        return true;
    }
    std::string type;
    try {
        // A list that throws while its type is read leaves type empty, so it is refused below like
        // a list of another type.
        type = readListType(g_.DataFileName);
    } catch (const textfile::RunError&) {
        // a list that cannot be read is no list of event files
    }
    if (type == kEventFilesList) {
        return true;
    }
    p_.dialogs.messageBox("Not a valid list: " + g_.DataFileName, "Error!", Buttons::OK, Icon::None);
    // Setting AbortRun lets the caller end the whole analysis.
    g_.AbortRun = kTrue;
    return false;
}

void SequenceSession::copyIntoRun(const SequenceControls& chosen) {
    // Every rule is cleared first, so a rule left off in the controls never keeps an earlier
    // value.
    run_.gWindowRules = {};
    if (chosen.windowType >= 0) {
        // Window types count from 1 in the run: chosen type 0 is stored as 1, and a negative type
        // leaves entry 0 at 0.
        run_.gWindowRules[0] = static_cast<std::int16_t>(chosen.windowType + 1);
    }
    for (std::size_t k = 0; k < chosen.rules.size(); ++k) {
        // Rule k goes into entry k + 1, so the chosen rules must number at most one fewer than
        // gWindowRules holds.
        run_.gWindowRules[k + 1] = chosen.rules[k] ? 1 : 0;
    }
    run_.gForward = textfile::toFlag(!chosen.backward);
    run_.gGivensAsGroup = textfile::toFlag(chosen.givensAsGroup);
    run_.gResample = textfile::toFlag(chosen.resample);
    run_.gWithinLevel =
        chosen.withinLevel ? textfile::toInt16(textfile::leadingNumber(chosen.levelText)) : std::int16_t{0};
    run_.gEventLags = textfile::toFlag(chosen.eventLags);
    // The resampling test runs 1000 times when chosen, otherwise 10000 times.
    run_.gResampleCount = chosen.resample1000 ? 1000 : 10000;
    run_.gLagCount = countOf(chosen.countText);
}

// Givens in list order outside, targets inside; a stop request ends the pairings. The
// press's report goes to the file in one append.
void SequenceSession::runPairings(const SequenceControls& chosen) {
    const BusyPointer busy(anal_);
    RunOutputHold output(g_);
    // Both the busy pointer and the held output last until pairEach returns, and only then is the
    // held report written.
    pairEach(chosen);
    output.write();
}

void SequenceSession::pairEach(const SequenceControls& chosen) {
    LagPairFiles reuse(g_); // each file of this press is read once
    // True while no stop was requested, so a false result ends every remaining pairing.
    const auto runOnce = [&] {
        SeqAnalysisRun(g_, p_, random_, anal_, run_, g_.DataFileName, g_.InputMode, &reuse);
        return g_.AbortRun == kFalse;
    };
    const auto forTargets = [&] {
        // Targets as a group make one run with all of them; otherwise each target gets its own
        // run.
        if (chosen.targetsAsGroup) {
            setCodes(run_.gTargets, run_.gTargetCount, chosen.targets);
            return runOnce();
        }
        for (const auto& target : chosen.targets) {
            setCodes(run_.gTargets, run_.gTargetCount, {target});
            if (!runOnce()) {
                return false;
            }
        }
        return true;
    };
    // Givens as a group make one pass over the targets, so a stop there simply ends the pass.
    if (run_.gGivensAsGroup != kFalse) {
        setCodes(run_.gGivens, run_.gGivenCount, chosen.givens);
        forTargets();
        return;
    }
    for (const auto& given : chosen.givens) {
        setCodes(run_.gGivens, run_.gGivenCount, {given});
        if (!forTargets()) {
            return;
        }
    }
}

// Only the fields that the search reads are copied from the controls. Time-based mode and an empty
// list of givens are refused with a message and give no targets.
std::vector<std::string> SequenceSession::searchTargets(const SequenceControls& chosen) {
    run_.gForward = textfile::toFlag(!chosen.backward);
    run_.gGivensAsGroup = textfile::toFlag(chosen.givensAsGroup);
    run_.gEventLags = textfile::toFlag(chosen.eventLags);
    run_.gLagCount = countOf(chosen.countText);
    if (run_.gEventLags == kFalse) {
        p_.dialogs.messageBox("You can't currently do a search in time based mode...", "Sorry Quill...",
                              Buttons::OK, Icon::Information);
        return {};
    }
    if (chosen.givens.empty()) {
        p_.dialogs.messageBox("You need at least one given to search for targets...", "Sorry...", Buttons::OK,
                              Icon::None);
        return {};
    }
    const BusyPointer busy(anal_);
    std::vector<std::string> targets = chosen.targets;
    const std::size_t before = targets.size();
    const auto search = [&] { SeqSearchRun(g_, p_, anal_, run_, g_.DataFileName, g_.InputMode, targets); };
    if (run_.gGivensAsGroup != kFalse) {
        setCodes(run_.gGivens, run_.gGivenCount, chosen.givens);
        search();
    } else {
        for (const auto& given : chosen.givens) {
            setCodes(run_.gGivens, run_.gGivenCount, {given});
            search();
        }
    }
    // SeqSearchRun appends what it finds to targets, so only the new entries are returned: two
    // chosen targets and three found give those three.
    return {targets.begin() + static_cast<std::ptrdiff_t>(before), targets.end()};
}

void SequenceSession::NewFile_Click() {
    view_.clearLists();
    // Forgetting the name makes the next save ask for one.
    setupFileName_.clear();
}

struct SetupNameQuestion {
    const char* prompt;
    const char* title;
};

namespace {

// Each question for a setup file's name says what the name is for, so that a name meant
// for the file to read is never taken for the file to write.
const SetupNameQuestion kSaveName{"Enter a name for the code setup file...", "File Name?"};
const SetupNameQuestion kSaveBeforeOpenName{
    "The current code setup is saved before another file is opened. "
    "Enter a name to save it under, or Cancel to open without saving...",
    "Save Current Setup?"};
const SetupNameQuestion kOpenName{"Enter the name of the code setup file to open...", "Open File?"};

// The message says that any earlier copy was left as it was, and withUnwrittenFile adds the
// error's file details to it.
std::string notSavedText(const std::string& name, const textfile::RunError& error) {
    return textfile::withUnwrittenFile("The code setup file " + name +
                                           " could not be saved: " + error.description() +
                                           ". Any earlier copy of the file was left as it was.",
                                       &error);
}

std::string askName(platform::Dialogs& dialogs, const SetupNameQuestion& question,
                    const std::string& offered) {
    // A cancelled question gives an empty name, the same as an empty answer, and callers treat
    // both as no name.
    return dialogs.inputBox(question.prompt, question.title, offered).value_or("");
}

} // namespace

bool SequenceSession::writeSetup() {
    try {
        // A failed save is reported here and gives false, and setupFileName_ keeps the name that
        // was tried.
        platform::saveKeptFile(p_.dialogs, setupFileName_, seqSetupBytes(shownSetup()));
    } catch (const textfile::RunError& error) {
        p_.dialogs.messageBox(notSavedText(setupFileName_, error), "File Error", Buttons::OK,
                              Icon::Exclamation);
        return false;
    }
    return true;
}

// The setup is read from the controls the view shows now, with flags stored as 0 or 1.
SeqSetup SequenceSession::shownSetup() const {
    const SequenceControls shown = view_.controls();
    SeqSetup setup;
    setup.givens = shown.givens;
    setup.targets = shown.targets;
    setup.merge = shown.merge ? 1 : 0;
    setup.backward = shown.backward ? 1 : 0;
    setup.givensAsGroup = shown.givensAsGroup ? 1 : 0;
    setup.eventLags = shown.eventLags;
    setup.timeWindow = shown.timeWindow;
    setup.countText = shown.countText;
    return setup;
}

// Saves through the unattended dialogs, so nothing waits for an answer. With no name, or when the
// save fails, the message is built from the reason and the setup's bytes. UnsavedChanges is
// cleared in every case.
void SequenceSession::keepAtTermination(platform::Dialogs& unattended) {
    if (g_.UnsavedChanges == kFalse) {
        return;
    }
    const std::string bytes = seqSetupBytes(shownSetup());
    std::string notSaved;
    if (setupFileName_.empty()) {
        notSaved = "No file is named, so the code setup is not saved.";
    } else {
        try {
            platform::saveKeptFile(unattended, setupFileName_, bytes);
        } catch (const textfile::RunError& error) {
            notSaved = notSavedText(setupFileName_, error) + "\r\nNot saved.";
        }
    }
    if (!notSaved.empty()) {
        unattended.messageBox(platform::wholeTextAtTheEnd(notSaved, "code setup", bytes), "File Error",
                              Buttons::OK, Icon::Exclamation);
    }
    g_.UnsavedChanges = kFalse;
}

bool SequenceSession::FileSave_Click() {
    return saveAsking(kSaveName);
}

// Asks only when no name is held. A cancelled question returns true, since nothing failed, so
// callers must check setupFileName_ to know whether a file was written.
bool SequenceSession::saveAsking(const SetupNameQuestion& question) {
    if (setupFileName_.empty()) {
        setupFileName_ = askName(p_.dialogs, question, "");
        if (setupFileName_.empty()) {
            return true;
        }
    }
    return writeSetup();
}

void SequenceSession::FileSaveAs_Click() {
    // Save As always asks, offering the current name without its path; a cancel leaves no name, so
    // the next Save asks again.
    setupFileName_ = askName(p_.dialogs, kSaveName, textfile::FileNameOnly(setupFileName_));
    if (!setupFileName_.empty()) {
        writeSetup();
    }
}

void SequenceSession::FileOpen_Click() {
    // The window keeps its edits only when the save fails; a cancelled save question lets the open
    // go on without saving.
    if (g_.UnsavedChanges != kFalse && !saveAsking(kSaveBeforeOpenName)) {
        return; // the edits that could not be saved stay in the window
    }
    // The lists and the name are cleared before the open question, so a cancelled or failed open
    // leaves an empty, unnamed setup.
    NewFile_Click();
    const std::string name = askName(p_.dialogs, kOpenName, "");
    if (!name.empty()) {
        openSetup(name);
    }
}

// The name is adopted only for a setup file read whole, so a later save never writes over
// a file of another kind or one that could not be read.
void SequenceSession::openSetup(const std::string& name) {
    std::optional<SeqSetup> setup;
    try {
        setup = parseSeqSetup(textfile::readWholeFile(name));
    } catch (const textfile::RunError& error) {
        p_.dialogs.messageBox("The code setup file " + name + " could not be read: " + error.description() +
                                  ".",
                              "File Error", Buttons::OK, Icon::Exclamation);
        return;
    }
    if (!setup) {
        p_.dialogs.beep();
        p_.dialogs.messageBox("Wrong file type:" + name, kProgramTitle, Buttons::OK, Icon::None);
        return;
    }
    setupFileName_ = name;
    view_.showSetup(*setup);
}

// Gives true when the window may close: nothing was unsaved, or a save that had a name succeeded.
bool SequenceSession::FileExit_Click() {
    // A name question that was cancelled saved nothing: the edits stay in the window.
    return g_.UnsavedChanges == kFalse || (FileSave_Click() && !setupFileName_.empty());
}

std::vector<std::string> sequenceCodes(const Global& g) {
    std::vector<std::string> codes;
    // Codes come from rows 1 to NumCodes in table order; with no codes the list is empty.
    for (int r = 1; r <= g.NumCodes; ++r) {
        codes.push_back(g.CodeTable.code(r));
    }
    return codes;
}

// Gives each group text of column 3 once, in the order it is first seen, skipping rows whose group
// is 0: rows with groups 2, 0, 2 and 5 give the texts of 2 and 5.
std::vector<std::string> sequenceLevels(const Global& g) {
    std::vector<std::string> levels;
    for (int r = 1; r <= g.NumCodes; ++r) {
        const std::string group = g.CodeTable(3, r).asText();
        if (g.CodeTable.group(r) != 0 && std::find(levels.begin(), levels.end(), group) == levels.end()) {
            levels.push_back(group);
        }
    }
    return levels;
}

} // namespace ws
