/*
 * Reads and writes list files. A reader takes the type line when it is built, and its caller must
 * then read the count before any entry, because the file holds them in that order; entries are
 * read one line at a time, alone or through walkEntries. The free functions either read just the
 * type or build a whole file's bytes and save them in one call.
 */
#include "workstation/core/ListFile.h"

#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/TextForms.h"

namespace ws {

// type_ is read from reader_ in the initializer list, which works only because reader_ is declared
// before type_.
ListFileReader::ListFileReader(const std::string& path)
    : reader_(textfile::FieldReader::fromFile(path)), type_(reader_.readText()) {}

bool ListFileReader::walkEntries(int count,
                                 const std::function<bool(int number, const std::string& entry)>& step,
                                 bool shortListEnds) {
    for (int n = 1; n <= count; ++n) {
        std::string entry;
        // Only readEntry is inside the try, so a RunError thrown by step itself still propagates
        // even with shortListEnds.
        try {
            entry = readEntry();
        } catch (const textfile::RunError&) {
            if (shortListEnds) {
                // A short list gives true, the same answer as a walk that read every entry.
                return true;
            }
            throw;
        }
        if (!step(n, entry)) {
            return false;
        }
    }
    return true;
}

std::string ListFileReader::readListOfListsEntry() {
    const std::string_view line = reader_.readLineView();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    if (line[first] == '"') {
        // The whole line, leading blanks included, goes to a fresh FieldReader, which reads its
        // first field.
        return textfile::FieldReader(std::string(line)).readText();
    }
    // Blanks and tabs are cut from both ends: "  x y \t" gives first 2 and last 4, so 4+1-2 = 3
    // characters, "x y".
    return std::string(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
}

std::int16_t ListFileReader::readCount() {
    // The count is read as a number field and then narrowed to 16 bits.
    return textfile::toInt16(reader_.readNumber());
}

std::string readListType(const std::string& path) {
    return ListFileReader(path).type();
}

std::string listTypeOrNothing(const std::string& path) {
    try {
        return readListType(path);
    } catch (const textfile::RunError&) {
        return {};
    }
}

std::string listFileBytes(const std::string& type, const std::vector<std::string>& entries) {
    std::string bytes = type;
    bytes += textfile::kLineEnd;
    // The count written is the number of entries given, in print form.
    bytes += textfile::printNumber(static_cast<double>(entries.size()));
    bytes += textfile::kLineEnd;
    for (const std::string& entry : entries) {
        bytes += entry;
        bytes += textfile::kLineEnd;
    }
    return bytes;
}

void writeListFile(const std::string& path, const std::string& type,
                   const std::vector<std::string>& entries) {
    // The bytes are built whole before the save.
    textfile::saveFileAtomically(path, listFileBytes(type, entries));
}

} // namespace ws
