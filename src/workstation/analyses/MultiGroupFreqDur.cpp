/*
 * Runs the multi-group frequency and duration analysis over one event file or over each file of an
 * event-file list, and writes a section per file and, for a list, a pooled section.
 * MultiGroupFreqDur marks the status busy, holds the output so every section goes out in one
 * append, and drives a MultiGroupRun; any exception ends in a run-aborted box. MultiGroupRun
 * builds the code combinations once. For each file it reads and sorts the events and walks the
 * second-by-second stretches into the combination counts. It then adds those counts to the pooled
 * totals, writes the file's section and clears the counts for the next file.
 */
#include "workstation/analyses/MultiGroupFreqDur.h"

#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "textfile/Paths.h"
#include "textfile/RunError.h"
#include "workstation/analyses/CheckDataFiles.h"
#include "workstation/analyses/EventFilesList.h"
#include "workstation/analyses/MultiGroupSections.h"
#include "workstation/analyses/RunAnalysis.h"
#include "workstation/core/EventFile.h"
#include "workstation/core/ListFile.h"
#include "workstation/core/RunOutput.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>

namespace ws {

namespace {

using platform::Buttons;
using platform::Icon;

// How the run goes on after a step.
enum class Step { Next, EndRun };

// Holds the state one run shares across its files: the combinations, a single counter and section
// writer built from them, and the pooled totals.
class MultiGroupRun {
public:
    MultiGroupRun(Global& g, platform::Platform& p, AnalysisStatus& status, const MultilevModel& tree,
                  const ShowGraph& showGraph)
        : g_(g), p_(p), status_(status), tree_(tree), showGraph_(showGraph) {
        // The date is taken once, so every section of the run carries the same report date.
        const platform::DateTime now = p.clock.now();
        date_ = textfile::reportDate(now.year, now.month, now.day);
    }

    void run() {
        status_.setLabel("Making Code Combinations");
        status_.redraw();
        // A true result ends the run here, before any counter or section writer exists.
        if (MakeCodeCombinations(g_, tree_, p_.dialogs, combos_)) {
            return;
        }
        // Both need the finished combinations, so they are built only now.
        counter_.emplace(combos_, g_);
        sections_.emplace(combos_, tree_);
        // pooled_ is indexed like ComboCounts: slot 0 holds the number of combinations and slots 1
        // to count gather the totals.
        pooled_.assign(combos_.ComboCounts.size(), 0);
        pooled_[0] = combos_.count();
        status_.setLabel("Processing file:" + textfile::FileNameOnly(g_.DataFileName));
        status_.redraw();
        // Single-file input writes its own section inside processFile, and no pooled section
        // follows it.
        if (g_.InputMode != kListFileInput) {
            processFile();
            return;
        }
        runList();
    }

private:
    void runList() {
        std::optional<EventFilesRun> opened = beginEventFilesRun(
            g_, p_.dialogs, status_, "(you must pick an event file list for this analysis)");
        // No result means no list to walk, and the run ends with nothing written.
        if (!opened) {
            return;
        }
        const std::string& listName = opened->listName;
        const int count = opened->count;
        firstFile_ = true;
        const bool walked = opened->list.walkEntries(count, [&](int i, const std::string& entry) {
            // The walk numbers entries from 1, so firstFile_ stays true only for the first entry,
            // and only that CSV section gets the title row unless zeros are left out.
            if (i > 1) {
                firstFile_ = false;
            }
            status_.setLabel("Processing file:" + textfile::FileNameOnly(listName) + "-" +
                             textfile::FileNameOnly(entry) + "-" + std::to_string(i));
            status_.redraw();
            g_.DataFileName = entry;
            // Returning false stops the walk, which then reports false, so a failed file also
            // skips the pooled section.
            if (processFile() == Step::EndRun) {
                return false;
            }
            // For example, entry 3 of 8 gives 37.5, which std::nearbyint rounds to 38 under the
            // default rounding mode.
            status_.setProgress(static_cast<int>(std::nearbyint(static_cast<double>(i) / count * 100.0)));
            return true;
        });
        if (!walked) {
            return;
        }
        // With Skip to Pooled no file section was written, so the pooled row is the first CSV row
        // and needs the titles.
        if (g_.SkipToPooled != 0) {
            firstFile_ = true;
        }
        g_.DataFileName = "Pooled Output for " + textfile::FileNameOnly(listName);
        // The pooled section is written with pooled_, whose totals were gathered file by file in
        // processFile.
        writeSection(pooled_, true, textfile::FileNameOnly(listName), "Pooled");
    }

    // Returns EndRun when the file cannot be read, the stretches cannot all be walked, or a count
    // fails; otherwise the file's counts are pooled, written and cleared.
    Step processFile() {
        std::string header;
        if (!ReadEventFile(g_, p_, g_.DataFileName, 1, header)) {
            return Step::EndRun;
        }
        SortEventsByTime(g_);
        CheckSameSecondCodes(g_, p_, g_.DataFileName, tree_.options.Check8);
        g_.SecBySecFileName = SecBySecFileNameOf(g_.DataFileName);
        const std::string sbsFile = g_.SecBySecFileName;
        // The groups are passed from index 1 on, CodeGroupCount of them, and the tree is passed
        // only when some group carries the frequency-only mark.
        const SecBySecRequest request{
            std::span<const std::int16_t>(combos_.CodeGroups.data() + 1,
                                          static_cast<std::size_t>(combos_.CodeGroupCount)),
            anyFrequencyOnlyMark(tree_) ? &tree_ : nullptr};

        // broken latches the first failed count: later stretches still add to units, but nothing
        // more is counted.
        bool broken = false;
        std::int32_t units = 0;
        // Equal records come a stretch at a time: each stretch is counted once.
        const auto count = [&](std::int32_t, std::int32_t stretch, const SecBySecStates& states,
                               const SecBySecRows& rows) {
            // units is the total length walked, for example stretches of 5, 3 and 2 give 10, and
            // the graph is told this total.
            units += stretch;
            if (!broken && !counter_->count(states, rows, combos_.ComboCounts, stretch)) {
                broken = true;
            }
        };
        // The file is only needed when it is kept or drawn; the counts come from memory.
        const bool fileWanted = tree_.options.Check3 != 0 || tree_.options.Check5 != 0;
        const bool whole = fileWanted ? WriteSecBySecStretches(g_, p_, status_, sbsFile, request, count)
                                      : WalkSecBySecStretches(g_, p_, status_, request, count);
        if (!whole) {
            return Step::EndRun;
        }
        // After a failed count the scratch file is dropped unless kept, and the whole run ends,
        // skipping any pooled section.
        if (broken) {
            p_.dialogs.messageBox(kCountBrokenMessage, kProgramTitle, Buttons::OK, Icon::None);
            removeUnkept(sbsFile);
            return Step::EndRun;
        }
        // The graph needs both its box ticked and a display callback to be set.
        if (tree_.options.Check5 != 0 && showGraph_) {
            g_.SecBySecFileName = sbsFile;
            showGraph_(GraphFile{sbsFile, combos_.CodeGroupCount, units});
        }
        removeUnkept(sbsFile);
        // addInt32 throws a RunError when a pooled total would pass the 32-bit limit, and
        // MultiGroupFreqDur catches it and aborts the run.
        for (int i = 1; i <= combos_.count(); ++i) {
            const auto at = static_cast<std::size_t>(i);
            pooled_[at] = addInt32(pooled_[at], combos_.ComboCounts[at]);
        }
        if (g_.SkipToPooled == 0) {
            writeSection(combos_.ComboCounts, false, textfile::FileNameOnly(g_.DataFileName), header);
        }
        // Slots 1 onwards are cleared for the next file, and slot 0 is left as it is.
        std::fill(combos_.ComboCounts.begin() + 1, combos_.ComboCounts.end(), 0);
        return Step::Next;
    }

    void removeUnkept(const std::string& sbsFile) {
        if (tree_.options.Check3 == 0) {
            textfile::removeScratchFile(sbsFile);
        }
    }

    // The sum is taken in 64 bits so it can be tested before narrowing: 2147483000 plus 1000 gives
    // 2147484000, which is above 2147483647 and throws.
    static std::int32_t addInt32(std::int32_t a, std::int32_t b) {
        const std::int64_t sum = static_cast<std::int64_t>(a) + b;
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            throw textfile::RunError(textfile::kOverflow);
        }
        return static_cast<std::int32_t>(sum);
    }

    void writeSection(const std::vector<std::int32_t>& counts, bool pooled, const std::string& name,
                      const std::string& header) {
        // With the report box not ticked, no section is written for any file or for the pool.
        if (tree_.options.Check6 != 1) {
            return;
        }
        if (g_.OutputKind == kTextOutput) {
            // Text sections label a pool with its list name and a file with its event name plus
            // its header, and use the pooled or per-file page length.
            appendToOutput(g_, sections_->text(counts, date_,
                                               (pooled ? "  List File Name: " : "  Event File Name: ") + name,
                                               "  " + header, pooled ? kPooledPageLength : kFilePageLength));
            return;
        }
        // Without zeros each row holds its own combinations, so each row needs its own titles.
        const bool titleRow = firstFile_ || tree_.options.Check4 != 0;
        // A pooled CSV row is told apart by the "-Pooled" suffix on its name.
        appendToOutput(g_, sections_->csv(counts, pooled ? name + "-Pooled" : name, titleRow));
    }

    Global& g_;
    platform::Platform& p_;
    AnalysisStatus& status_;
    const MultilevModel& tree_;
    const ShowGraph& showGraph_;
    std::string date_;
    CodeCombinations combos_;
    std::optional<SecBySecCounter> counter_; // one for the run: the combinations stay
    std::optional<MultiGroupSections> sections_;
    std::vector<std::int32_t> pooled_;
    bool firstFile_ = false;
};

} // namespace

// The busy cursor and the disabled Pick button are undone after the try block, so a run that
// throws also restores them.
void MultiGroupFreqDur(Global& g, platform::Platform& p, AnalysisStatus& status, const MultilevModel& tree,
                       const ShowGraph& showGraph) {
    status.redraw();
    status.setBusy(true);
    status.enablePick(false);
    try {
        RunOutputHold output(g); // the run's sections go out in one append
        MultiGroupRun run(g, p, status, tree, showGraph);
        run.run();
        // Reached whenever run returns, even after an early stop, so the sections made before the
        // stop still go out.
        output.write();
    } catch (const std::exception& error) {
        showRunAborted(g.DataFileName, p.dialogs, &error);
    }
    status.setBusy(false);
    status.enablePick(true);
}

} // namespace ws
