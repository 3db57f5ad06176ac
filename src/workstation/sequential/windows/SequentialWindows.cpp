/*
 * Creates the sequential settings window lazily and wires its entry points into the main window's
 * links and the analysis routes. The Sequence window is built on the first showSequence call and
 * then kept, so later runs find it as it was left. The unload, termination and new-analysis hooks
 * act only once that window exists. The comparison window, by contrast, is built anew on each
 * opening.
 */
#include "workstation/sequential/windows/SequentialWindows.h"

#include "workstation/sequential/windows/SeqCompare.h"

namespace ws {

SequentialWindows::SequentialWindows(Global& g, platform::Platform& p, platform::Random& random,
                                     AnalysisWindows& analyses)
    : g_(g), p_(p), random_(random), analyses_(analyses) {}

SequentialWindows::~SequentialWindows() = default;

Sequence& SequentialWindows::sequence() {
    if (!sequence_) {
        // The unload callback handed to the window closes the analysis status dialog by rejecting
        // it.
        sequence_ = std::make_unique<Sequence>(g_, p_, random_, analyses_.anal(),
                                               [this] { analyses_.anal().reject(); });
    }
    return *sequence_;
}

void SequentialWindows::wireInto(MainWindowLinks& links) {
    // Each opening starts from a fresh window: closing it discards everything typed.
    links.showSeqCompare = [this] {
        SeqCompare compare(g_, p_, random_);
        compare.SeqCompare_Form_Load();
        p_.dialogs.showModal(compare);
    };
    analyses_.routes().showSequence = [this] { sequence().showForRun(); };
    links.settingsCalls.unloadSequence = [this] {
        if (sequence_) {
            sequence_->unload();
        }
    };
    links.keepWorkAtTermination.push_back([this](std::ostream& log) {
        if (sequence_) {
            sequence_->keepWorkAtTermination(log);
        }
    });
    analyses_.routes().newAnalysis = [this] {
        if (sequence_) {
            sequence_->newAnalysis();
        }
    };
}

} // namespace ws
