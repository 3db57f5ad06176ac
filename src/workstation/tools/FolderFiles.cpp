/*
 * Lists a folder's regular, non-hidden file names, sorted without regard to case. Only directory
 * entries and their kinds are read.
 */
#include "workstation/tools/FolderFiles.h"

#include "textfile/TextCase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace ws {

std::vector<std::string> regularFilesIn(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code failed;
    fs::directory_iterator entry(fs::path(folder), fs::directory_options::skip_permission_denied, failed);
    // Passing the error_code to increment ends the loop at the first iteration error and keeps the
    // names found so far. A folder that cannot be opened gives an empty list.
    for (; !failed && entry != fs::directory_iterator(); entry.increment(failed)) {
        std::string name = entry->path().filename().string();
        std::error_code unknown;
        // is_regular_file stats the entry (following a link); it never opens it.
        if (!name.empty() && name.front() != '.' && entry->is_regular_file(unknown)) {
            names.push_back(std::move(name));
        }
    }
    // Names that are equal ignoring case fall back to byte order, so the order is total: "B" sorts
    // before "b", and both sort before "c".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = textfile::lowerCase(a);
        const std::string lb = textfile::lowerCase(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

} // namespace ws
