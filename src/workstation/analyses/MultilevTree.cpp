/*
 * Builds the group tree of the multi-group dialog from a code set and answers small questions
 * about node texts. BuildMultilevTree first adds one group node per listed group, then one code
 * node per code-table row whose parent is its group node's index. NodeCheck and FreqOnlyClick then
 * edit the tree in place as the window reports clicks. A group node is told from a code node only
 * by its text beginning "Group", and the frequency-only mark is a "*" at the end of a group's
 * text.
 */
#include "workstation/analyses/MultilevTree.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/RepeatedCodes.h"
#include "textfile/RunError.h"
#include "workstation/core/CodeSetFile.h"

namespace ws {
namespace {

bool blankText(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

std::string treeBuildFailure(const CodeSet& set, const std::string& codeFile) {
    // The failure text names the code-set file and its repeated codes only when repeats are found;
    // otherwise it is the bare message.
    const std::vector<std::string> repeated = platform::repeatedCodes(set.CodeTable.codes(set.NumCodes));
    if (repeated.empty()) {
        return kTreeBuildFailed;
    }
    return kTreeBuildFailed + " " + platform::repeatedCodesSentence(codeFile, repeated);
}

bool BuildMultilevTree(const CodeSet& set, MultilevModel& model) {
    // The model starts empty, so none of the old nodes or ticked options survive a rebuild.
    model = MultilevModel{};
    std::int16_t count = 0;
    std::array<std::int16_t, 51> groups{};
    try {
        // ListCodeGroups fills groups from index 1 to count, which is the range the loop reads.
        ListCodeGroups(set, count, groups);
        std::unordered_map<int, int> groupNode;
        for (int k = 1; k <= count; ++k) {
            const int group = groups[static_cast<std::size_t>(k)];
            // The group number must index GroupNames, because the node text takes that group's
            // name.
            if (group < 0 || group >= static_cast<int>(set.GroupNames.size())) {
                return false; // no place for its name
            }
            const std::string& name = set.GroupNames[static_cast<std::size_t>(group)];
            std::string text = "Group " + std::to_string(group);
            if (!blankText(name)) {
                text += " " + name;
            }
            // The map gives each group number its node index, which its code rows later store as
            // their parent.
            groupNode[group] = static_cast<int>(model.nodes.size());
            model.nodes.push_back({"L_" + std::to_string(group), text, false, -1});
        }
        std::unordered_set<std::string> codeKeys;
        for (int row = 1; row <= set.NumCodes; ++row) {
            std::string key = "C_" + set.CodeTable.code(row);
            const auto parent = groupNode.find(set.CodeTable.group(row));
            // Fails when a row's group was not listed, or when its key repeats: two rows with code
            // "A" both give "C_A".
            if (parent == groupNode.end() || !codeKeys.insert(key).second) {
                return false;
            }
            model.nodes.push_back({std::move(key),
                                   set.CodeTable.code(row) + " " + set.CodeTable.description(row), false,
                                   parent->second});
        }
    } catch (const textfile::RunError&) {
        return false;
    }
    return true;
}

bool isGroupText(std::string_view text) {
    return text.substr(0, 5) == "Group";
}

bool hasFrequencyOnlyMark(std::string_view text) {
    // Only the last two characters are searched: "Group 3 A*" has size 10, so the search starts at
    // 8 and finds the mark in "A*"; a text shorter than two is searched whole.
    const std::size_t from = text.size() >= 2 ? text.size() - 2 : 0;
    return text.substr(from).find('*') != std::string_view::npos;
}

bool anyFrequencyOnlyMark(const MultilevModel& model) {
    for (const MultilevNode& node : model.nodes) {
        if (hasFrequencyOnlyMark(node.text)) {
            return true;
        }
    }
    return false;
}

int groupNumberOfText(std::string_view text) {
    int number = 0;
    // Digits are read from index 6, just after "Group ", and stop at the first non-digit, so
    // "Group 12 Talk" gives 12. Reading also stops once the value reaches 100000, so "Group
    // 1234567" gives 123456.
    for (std::size_t at = 6; at < text.size() && text[at] >= '0' && text[at] <= '9' && number < 100000;
         ++at) {
        number = number * 10 + (text[at] - '0');
    }
    return number;
}

std::string codeOfText(std::string_view text) {
    // Without a blank, find gives npos and the whole text is returned.
    return std::string(text.substr(0, text.find(' ')));
}

void NodeCheck(MultilevModel& model, int index) {
    MultilevNode& node = model.nodes.at(static_cast<std::size_t>(index));
    // A group's code nodes take its new state, ticked or clear.
    if (isGroupText(node.text)) {
        for (MultilevNode& child : model.nodes) {
            if (child.parent == index) {
                child.checked = node.checked;
            }
        }
    }
    // Any node with a parent ticks that parent, even when the node itself was just cleared.
    if (node.parent >= 0) {
        model.nodes.at(static_cast<std::size_t>(node.parent)).checked = true;
    }
}

void FreqOnlyClick(MultilevModel& model, int selected, platform::Dialogs& dialogs) {
    if (selected < 0 || selected >= static_cast<int>(model.nodes.size())) {
        return;
    }
    std::string& text = model.nodes[static_cast<std::size_t>(selected)].text;
    if (!isGroupText(text)) {
        dialogs.messageBox("Only whole groups can be marked as frequency only", "Oops!",
                           platform::Buttons::OK, platform::Icon::None);
        return;
    }
    // The button toggles: a group text ending in "*" loses it, and any other group text gains one.
    if (!text.empty() && text.back() == '*') {
        text.pop_back();
    } else {
        text += '*';
    }
}

} // namespace ws
