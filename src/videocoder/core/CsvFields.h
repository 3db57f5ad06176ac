#pragma once
// The fields of comma-separated bytes, one record at a time, as a spreadsheet writes them: a
// field in double quotes holds commas and line ends as text, and a doubled quote inside it
// stands for one. Files written before quotes were doubled hold a quote as it stands: a quote
// inside a quoted field that is neither doubled nor followed by the field's end is text, and
// from there on every quote in that field is text unless the field ends after it.

#include <string>
#include <string_view>

namespace vc {

class CsvFields {
public:
    explicit CsvFields(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    struct Field {
        // A view into the bytes, or into `own` when a doubled quote made the text differ.
        std::string_view text;
        bool quoted = false;
        bool inOwn = false;
        // The field was the last of its record: a line end or the end of the bytes followed it.
        bool lastOfRecord = false;
    };

    bool atEnd() const { return at_ == end_; }
    const char* at() const { return at_; }
    // The line (from 1) at() stands on; a line end inside a quoted field counts.
    int line() const { return line_; }
    // The next field, its delimiter (a comma, CR LF, LF or a lone CR) taken. Blanks before a
    // field are skipped, and so are blanks after a bare field and after a closing quote.
    Field next(std::string& own);

private:
    // Past the line end at `at` (CR LF, LF or CR), counted.
    const char* pastLineEnd(const char* at);
    // Whether nothing but blanks stands between `at` and the next comma, line end or the end.
    bool fieldEndsAt(const char* at) const;

    const char* at_;
    const char* end_;
    int line_ = 1;
};

} // namespace vc
