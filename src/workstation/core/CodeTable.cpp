/*
 * Lookups on the code table that rely on textfile's value conversions: group numbers, the list of
 * codes, and comparing a code.
 */
#include "workstation/core/CodeTable.h"

#include "textfile/Numeric.h"

namespace ws {

std::int16_t CodeTableData::group(int row) const {
    return textfile::toInt16((*this)(3, row).asNumber());
}

std::vector<std::string> CodeTableData::codes(int count) const {
    std::vector<std::string> all;
    for (int row = 1; row <= count; ++row) {
        all.push_back(code(row));
    }
    return all;
}

bool CodeTableData::codeIs(int row, std::string_view code) const {
    const textfile::Value& value = (*this)(1, row);
    // Text values compare in place; other values are converted to text first.
    if (value.isText()) {
        return value.text == code;
    }
    return value.asText() == code;
}

} // namespace ws
