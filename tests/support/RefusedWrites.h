#pragma once
// While one lives, every save over an existing file is refused as the system refuses a person
// who may not write it (EACCES), whoever runs the test: the super-user may write any file.

#include "textfile/Files.h"

#include <cerrno>
#include <string>

namespace testsupport {

class RefusedWrites {
public:
    RefusedWrites() : replaced_(textfile::replaceWriteRefusal([](const std::string&) { return EACCES; })) {}
    ~RefusedWrites() { textfile::replaceWriteRefusal(replaced_); }
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;

private:
    textfile::WriteRefusalCheck replaced_;
};

} // namespace testsupport
