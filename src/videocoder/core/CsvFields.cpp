/*
 * Walks the bytes field by field: next() starts at at_, reads a quoted or bare field, takes its
 * delimiter and stores the new position in at_, while pastLineEnd keeps line_ in step with each
 * line end stepped over. A field's text views the bytes or the caller's `own`, so it lasts only
 * while those stay unchanged.
 */
#include "videocoder/core/CsvFields.h"

namespace vc {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

// The caller stands on a CR or LF before end_; a CR LF pair counts as one line.
const char* CsvFields::pastLineEnd(const char* at) {
    if (*at == '\r' && at + 1 != end_ && at[1] == '\n') {
        ++at;
    }
    ++line_;
    return at + 1;
}

bool CsvFields::fieldEndsAt(const char* at) const {
    while (at != end_ && isBlank(*at)) {
        ++at;
    }
    return at == end_ || *at == ',' || isLineEnd(*at);
}

CsvFields::Field CsvFields::next(std::string& own) {
    Field field;
    const char* at = at_;
    while (at != end_ && isBlank(*at)) {
        ++at;
    }
    if (at != end_ && *at == '"') {
        field.quoted = true;
        const char* const begin = ++at;
        bool copied = false; // the text differs from the bytes: it is built in `own`
        bool quotesAsText = false;
        // own gets the text so far only when a doubled quote first makes the text differ from the
        // bytes.
        const auto startCopy = [&] {
            if (!copied) {
                own.assign(begin, at);
                copied = true;
            }
        };
        while (at != end_) {
            if (*at == '"') {
                if (!quotesAsText && at + 1 != end_ && at[1] == '"') {
                    startCopy();
                    own.push_back('"');
                    at += 2;
                    continue;
                }
                // Example: `"a"b",` gives a"b as a view into the bytes; from there on in that
                // field a doubled quote no longer stands for one quote.
                if (fieldEndsAt(at + 1)) {
                    break;
                }
                quotesAsText = true;
            }
            // Kept as text, CR LF whole, yet counted in line_.
            if (isLineEnd(*at)) {
                const char* const next = pastLineEnd(at);
                if (copied) {
                    own.append(at, next);
                }
                at = next;
                continue;
            }
            if (copied) {
                own.push_back(*at);
            }
            ++at;
        }
        field.inOwn = copied;
        field.text =
            copied ? std::string_view(own) : std::string_view(begin, static_cast<std::size_t>(at - begin));
        // Unclosed, the field runs to the end of the bytes.
        if (at != end_) {
            ++at; // the closing quote
        }
        while (at != end_ && isBlank(*at)) {
            ++at;
        }
    } else {
        const char* const begin = at;
        while (at != end_ && *at != ',' && !isLineEnd(*at)) {
            ++at;
        }
        const char* last = at;
        // Trailing blanks are trimmed from a bare field; quotes in it stay plain text.
        while (last != begin && isBlank(last[-1])) {
            --last;
        }
        field.text = std::string_view(begin, static_cast<std::size_t>(last - begin));
    }
    if (at != end_ && *at == ',') {
        ++at;
    } else {
        field.lastOfRecord = true;
        if (at != end_) {
            at = pastLineEnd(at);
        }
    }
    at_ = at;
    return field;
}

} // namespace vc
