#pragma once
// A saved data file read back into `data` as the coder's open reads it: its rows and cells.

#include "textfile/Files.h"
#include "videocoder/core/DataFile.h"

#include <array>
#include <string>

namespace vctest {

inline void readDataBack(const std::string& path, vc::DataTable& data) {
    vc::DataFileReader reader(textfile::readWholeFile(path));
    data.gDataType = reader.readType();
    std::array<std::string, vc::kHeaderFields> header;
    reader.readHeader(header);
    reader.readBody(data.gDataType, data);
}

} // namespace vctest
