/*
 * Checks FieldReader on in-memory bytes: fields split at commas and line ends, whole lines,
 * numbers, typed values and the short code-and-number record, with read errors caught as RunError
 * numbers. Several tests hold one way of reading against another. These pair readNumber with
 * isNumeric and leadingNumber, readInt32 with toInt32 of readNumber, the short record read with a
 * field read followed by a number read, and a run of short reads with one short read at a time.
 * One test counts the bytes the line-end search looks at, through a global counter.
 */
#include "textfile/FieldReader.h"
#include "textfile/LineEnds.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/ShortTextWord.h"
#include "textfile/TextForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace textfile {
namespace {

struct Expected {
    std::string text;
    bool quoted;
};

// Reads fields until atEnd, keeping each one's text and whether it was quoted.
std::vector<Expected> readAllFields(const std::string& bytes) {
    FieldReader reader(bytes);
    std::vector<Expected> fields;
    while (!reader.atEnd()) {
        Field f = reader.readField();
        fields.push_back({f.text, f.quoted});
    }
    return fields;
}

// Passes only when read throws a RunError with that number. A normal return adds a failure, and
// other exceptions are not caught here.
void expectRunError(int number, const std::function<void()>& read) {
    try {
        read();
        ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), number);
    }
}

TEST(FieldReader, SplitsFieldsAtCommasAndLineEnds) {
    const struct {
        const char* bytes;
        std::vector<Expected> fields;
    } cases[] = {
        {"a,b\r\nc", {{"a", false}, {"b", false}, {"c", false}}},
        {"  a  ,\tb \r\n", {{"a", false}, {"b", false}}},
        {"\"x, y\" junk,z\n", {{"x, y", true}, {"z", false}}},
        {" \"q\" \r\n", {{"q", true}}},
        {"\"\",1\r\n", {{"", true}, {"1", false}}},
        {"\r\n", {{"", false}}},
        {"a,\r\n", {{"a", false}, {"", false}}},
        {"a\rb\nc\r\n", {{"a", false}, {"b", false}, {"c", false}}},
        {"\"unclosed\r\nnext", {{"unclosed", true}, {"next", false}}},
        {"", {}},
    };
    // Among the cases: text after a closing quote up to the comma is dropped, a lone CR or a lone
    // LF each ends a field, and an unclosed quote stops at the line end. A bare line end is one
    // empty field, and empty input gives none.
    for (const auto& c : cases) {
        const auto fields = readAllFields(c.bytes);
        ASSERT_EQ(fields.size(), c.fields.size()) << c.bytes;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].text, c.fields[i].text) << c.bytes << " field " << i;
            EXPECT_EQ(fields[i].quoted, c.fields[i].quoted) << c.bytes << " field " << i;
        }
    }
}

// readLine between readText calls takes the whole next line, commas and quotes as they stand, and
// readText gives a numeric field such as -500 as text.
TEST(FieldReader, ReadsAnEventFileHeaderWholeBetweenFields) {
    FieldReader reader("Events\r\nSession 1, \"kid\", day 2\r\nA, 5 \r\n-500,9");
    EXPECT_EQ(reader.readText(), "Events");
    EXPECT_EQ(reader.readLine(), "Session 1, \"kid\", day 2");
    EXPECT_EQ(reader.readText(), "A");
    EXPECT_EQ(reader.readNumber(), 5);
    EXPECT_EQ(reader.readText(), "-500");
    EXPECT_EQ(reader.readNumber(), 9);
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReader, ReadLineTakesEachLineEndAndAFinalLineWithoutOne) {
    FieldReader reader("one\r\n\ntwo, \"2\"\rlast");
    EXPECT_EQ(reader.readLine(), "one");
    // The empty line between the CR LF and the LF reads as an empty string, and the last line ends
    // at the end of the input.
    EXPECT_EQ(reader.readLine(), "");
    EXPECT_EQ(reader.readLine(), "two, \"2\"");
    EXPECT_EQ(reader.readLine(), "last");
    EXPECT_TRUE(reader.atEnd());
}

// Lines of every length up to past two of the search's 16-byte steps, under each line end.
TEST(FieldReader, EveryLineEndSplitsLinesOfAnyLengthAlike) {
    // Makes 41 lines of 0 to 40 bytes, each of one letter chosen by its length, so a line split at
    // the wrong place would not match.
    std::vector<std::string> lines;
    for (int length = 0; length <= 40; ++length) {
        lines.push_back(std::string(static_cast<std::size_t>(length), static_cast<char>('a' + length % 26)));
    }
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        std::string bytes;
        for (const std::string& line : lines) {
            bytes += line + lineEnd;
        }
        FieldReader reader(bytes);
        // linesLeft counts every line before any is read.
        EXPECT_EQ(reader.linesLeft(), lines.size());
        for (const std::string& line : lines) {
            EXPECT_EQ(reader.readLine(), line) << "line of " << line.size();
        }
        EXPECT_TRUE(reader.atEnd());
    }
}

// A file whose lines end in CR alone reads in one pass, as the same lines ended in LF do: the
// search for each line's end looks at that line and at most a block past it, never through
// the rest of the file, whatever the file's length.
TEST(FieldReader, CrOnlyLinesReadInOnePassAsLfLinesDo) {
    constexpr std::uint64_t kBlock = 16; // the most the search looks past a line's end
    for (const int lineCount : {10'000, 100'000}) {
        std::string lf;
        for (int i = 0; i < lineCount; ++i) {
            lf += std::to_string(i * 25) + " A\n";
        }
        std::string cr = lf;
        std::replace(cr.begin(), cr.end(), '\n', '\r');
        // Counts the bytes searched through the global counter, before and after one full read.
        // Every line here is non-empty, so the count of non-empty lines must equal lineCount.
        const auto searched = [lineCount](const std::string& bytes) {
            const std::uint64_t before = lineEndBytesSearched();
            FieldReader reader(bytes);
            int lines = 0;
            while (!reader.atEnd()) {
                lines += reader.readLineView().empty() ? 0 : 1;
            }
            EXPECT_EQ(lines, lineCount);
            return lineEndBytesSearched() - before;
        };
        const std::uint64_t crSearched = searched(cr);
        EXPECT_EQ(crSearched, searched(lf)) << lineCount << " lines";
        // The bound is the file plus one block per line: for 10,000 lines, the file's size plus
        // 160,000 bytes.
        EXPECT_LE(crSearched, cr.size() + kBlock * static_cast<std::uint64_t>(lineCount))
            << lineCount << " lines";
    }
}

TEST(FieldReader, EveryRecordFormGivesTheSameCodeAndTime) {
    // Quoted, padded, without a line end or written as 40.0, the record gives the same code and
    // number.
    for (const char* record :
         {"A,40\r\n", "A, 40 \r\n", "\"A\",40\r\n", "  A  ,40\n", "\"A\" , 40", "A,40.0"}) {
        FieldReader reader(record);
        EXPECT_EQ(reader.readText(), "A") << record;
        EXPECT_EQ(reader.readNumber(), 40) << record;
        EXPECT_TRUE(reader.atEnd()) << record;
    }
}

TEST(FieldReader, ReadNumberTakesBothFormsAndRefusesText) {
    // The empty field between two commas reads as 0. Both abc and 12abc are refused as a type
    // mismatch, so trailing text spoils a number.
    FieldReader reader("-3 ,12.5, 7 ,,1E+15\r\nabc,12abc");
    EXPECT_EQ(reader.readNumber(), -3);
    EXPECT_EQ(reader.readNumber(), 12.5);
    EXPECT_EQ(reader.readNumber(), 7);
    EXPECT_EQ(reader.readNumber(), 0);
    EXPECT_EQ(reader.readNumber(), 1e15);
    expectRunError(kTypeMismatch, [&] { reader.readNumber(); });
    expectRunError(kTypeMismatch, [&] { reader.readNumber(); });
}

// What a number field reads as, whichever way it is taken: its value or the error, and where
// the next field starts.
struct NumberRead {
    double value = 0;
    int error = 0;
    std::size_t next = 0;
};

// The result is turned to double so that an int32 read and a double read compare alike. position
// is taken after the read even when it threw.
template <class Read> NumberRead readNumberWith(const std::string& bytes, Read read) {
    FieldReader reader(bytes);
    NumberRead result;
    try {
        result.value = static_cast<double>(read(reader));
    } catch (const RunError& e) {
        result.error = e.number();
    }
    result.next = reader.position();
    return result;
}

// The field's text taken as a whole number text, the way any number field has always read.
NumberRead expectedNumber(const std::string& text, std::size_t next) {
    NumberRead result;
    result.next = next;
    try {
        // The reference: text that isNumeric refuses is a type mismatch, and otherwise
        // leadingNumber gives the value.
        if (!isNumeric(text)) {
            throw RunError(kTypeMismatch);
        }
        result.value = leadingNumber(text);
    } catch (const RunError& e) {
        result.error = e.number();
    }
    return result;
}

TEST(FieldReader, NumbersReadAlikeWhateverTheirFormAndEnding) {
    const std::vector<std::string> texts = {
        // whole numbers of up to nine digits
        "0", "-0", "7", "-12", "007", "123456789", "-123456789",
        // past nine and past fifteen digits, near and past the 32-bit limits
        "1234567890", "2147483647", "2147483648", "-2147483648", "-2147483649", "999999999999999",
        "9999999999999999", "12345678901234567890",
        // no whole digits alone
        "2.5", "3.5", "1e3", "+5", "-", "5a", "1e999"};
    const char* const forms[][2] = {{"", ""}, {" ", " "}, {"\"", "\""}};
    // Each field is followed by the next one ("9") or stands at the end of the input.
    const char* const endings[] = {",9", "\r\n9", "\n9", "\r9", ""};
    // There are 22 texts in 3 forms with 5 endings: 330 inputs.
    for (const std::string& text : texts) {
        for (const auto& form : forms) {
            for (const char* ending : endings) {
                const std::string bytes = form[0] + text + form[1] + ending;
                // next is where the 9 starts, which is the last byte after a separator of one or
                // two bytes; with no ending the reader must stop at the end. For 7 followed by CR
                // LF 9, the size is 4 and next is 3.
                const std::size_t next = bytes.size() - (*ending == '\0' ? 0 : 1);
                SCOPED_TRACE(::testing::PrintToString(bytes));

                const NumberRead expected = expectedNumber(text, next);
                const NumberRead number =
                    readNumberWith(bytes, [](FieldReader& r) { return r.readNumber(); });
                EXPECT_EQ(number.error, expected.error);
                EXPECT_EQ(number.value, expected.value);
                // -0 must keep its sign, which EXPECT_EQ on doubles cannot tell from 0.
                EXPECT_EQ(std::signbit(number.value), std::signbit(expected.value));
                EXPECT_EQ(number.next, expected.next);

                const NumberRead whole = readNumberWith(bytes, [](FieldReader& r) { return r.readInt32(); });
                const NumberRead rounded =
                    readNumberWith(bytes, [](FieldReader& r) { return toInt32(r.readNumber()); });
                // readInt32 must match toInt32 of readNumber in its error, its value and where it
                // stops, past the 32-bit limits too.
                EXPECT_EQ(whole.error, rounded.error);
                EXPECT_EQ(whole.value, rounded.value);
                EXPECT_EQ(whole.next, rounded.next);
            }
        }
    }
}

// Random records, most of them "code,time" with a line end, many a byte off that form: the
// short read either takes a record as a field read and a number read take it, or leaves it
// whole to them. It never takes a record they refuse, so their errors stand. A run of short
// reads takes what one short read after another takes.
TEST(FieldReader, ShortRecordReadsAsAFieldAndANumberOrLeavesTheRecord) {
    // A fixed seed, so each run reads the same 4000 inputs.
    std::mt19937 random(20261211);
    const std::string odd = "09AZ,\r\n \t\"-+.e#\x01\x7F\xC3\xA9";
    const auto oddByte = [&] { return odd[random() % odd.size()]; };
    // The line ends listed twice come up twice as often.
    const char* const ends[] = {"\r\n", "\n", "\r\n", "\n", "\r", ",", ""};
    int taken = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string bytes;
        for (int records = 1 + static_cast<int>(random() % 6); records > 0; --records) {
            // A record is up to 8 bytes, one in eight of them an odd byte. Then come a comma and a
            // time: under 100000 two times in three, else any 32-bit value.
            std::string record(random() % 9, ' ');
            for (char& c : record) {
                c = random() % 8 != 0 ? static_cast<char>('A' + random() % 26) : oddByte();
            }
            const std::uint32_t time =
                random() % 3 != 0 ? random() % 100000 : static_cast<std::uint32_t>(random());
            record += "," + std::to_string(time) + ends[random() % std::size(ends)];
            // One record in four then has a byte overwritten, which may fall in its code, its
            // comma, its time or its end.
            if (random() % 4 == 0) {
                record[random() % record.size()] = oddByte();
            }
            bytes += record;
        }
        SCOPED_TRACE(::testing::PrintToString(bytes));
        FieldReader shortReader(bytes);
        FieldReader plainReader(bytes);
        // The records a run of short reads takes from the start, and where it stops.
        std::vector<std::pair<std::string, std::int32_t>> leading;
        std::size_t leadingEnd = 0;
        bool leadingGoesOn = true;
        // Both readers go record by record in step, plainReader by a field read and then a number
        // read.
        while (!plainReader.atEnd()) {
            const std::size_t at = shortReader.position();
            std::string_view field;
            std::int32_t number = 0;
            const bool tookShort = shortReader.readShortRecord(field, number);
            std::string plainField;
            std::int32_t plainNumber = 0;
            try {
                plainField = std::string(plainReader.readFieldView().text);
                plainNumber = toInt32(plainReader.readNumber());
            } catch (const RunError&) {
                // When the plain reads refuse a record, the short read must have refused it too,
                // and the round ends there.
                ASSERT_FALSE(tookShort);
                break;
            }
            // leading holds only the records taken before the first one that the short read
            // leaves.
            leadingGoesOn = leadingGoesOn && tookShort;
            if (tookShort) {
                ++taken;
                ASSERT_EQ(field, plainField);
                ASSERT_EQ(number, plainNumber);
                if (leadingGoesOn) {
                    leading.emplace_back(plainField, plainNumber);
                    leadingEnd = shortReader.position();
                }
            } else {
                // A refused record is left untouched, and reading it the plain way keeps both
                // readers at the same place.
                ASSERT_EQ(shortReader.position(), at);
                shortReader.readFieldView();
                shortReader.readInt32();
            }
            ASSERT_EQ(shortReader.position(), plainReader.position());
        }
        FieldReader runReader(bytes);
        std::vector<std::pair<std::string, std::int32_t>> run;
        // The callback returns true to keep going. The run must take exactly the leading records
        // and stop where they end, which is 0 when the first record is refused.
        runReader.readShortRecords([&](std::string_view field, std::int32_t number) {
            // Each field's word from shortRecordFieldWord must equal shortTextWord of the same
            // text.
            EXPECT_EQ(FieldReader::shortRecordFieldWord(field), shortTextWord(field)) << field;
            run.emplace_back(field, number);
            return true;
        });
        ASSERT_EQ(run, leading);
        ASSERT_EQ(runReader.position(), leadingEnd);
    }
    EXPECT_GT(taken, 1000); // the short form was met often enough to say something
}

TEST(FieldReader, ReadingPastTheEndFails) {
    // The first readField takes the line end with the field, so every kind of read after it fails
    // with kInputPastEndOfFile.
    FieldReader reader("A\r\n");
    reader.readField();
    expectRunError(kInputPastEndOfFile, [&] { reader.readField(); });
    expectRunError(kInputPastEndOfFile, [&] { reader.readLine(); });
    expectRunError(kInputPastEndOfFile, [&] { reader.readNumber(); });
    expectRunError(kInputPastEndOfFile, [&] { reader.readValue(); });
}

TEST(FieldReader, ReadValueByKind) {
    // Quotes decide the kind: a quoted 5 and a quoted #NULL# stay text, a bare #NULL# is null, an
    // empty field is empty and a padded 12 is a number.
    FieldReader reader("\"5\",#NULL#,, 12 ,abc,\"#NULL#\"");
    EXPECT_EQ(reader.readValue(), Value::ofText("5"));
    EXPECT_EQ(reader.readValue(), Value::null());
    EXPECT_EQ(reader.readValue(), Value::empty());
    EXPECT_EQ(reader.readValue(), Value::ofNumber(12));
    EXPECT_EQ(reader.readValue(), Value::ofText("abc"));
    EXPECT_EQ(reader.readValue(), Value::ofText("#NULL#"));
}

TEST(FieldReader, ReadsBackWhatWriteLineWrote) {
    const std::vector<Value> values = {Value::ofText("A, B"), Value::ofText(""),    Value::ofNumber(-0.25),
                                       Value::null(),         Value::empty(),       Value::ofNumber(3),
                                       Value::ofText("12"),   Value::ofNumber(1e20)};
    WriteLine line;
    for (const auto& v : values) {
        line.value(v);
    }
    // Two copies back to back, so the end of each line must part the last value of one copy from
    // the first of the next. The text 12 must come back as text, and -0.25 and 1e20 as numbers.
    FieldReader reader(line.str() + line.str());
    for (int copy = 0; copy < 2; ++copy) {
        for (const auto& v : values) {
            EXPECT_EQ(reader.readValue(), v) << v.asText();
        }
    }
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReader, MissingFileIsFileNotFound) {
    // fromFile on a path that does not exist throws kFileNotFound.
    expectRunError(kFileNotFound, [] { FieldReader::fromFile("/nonexistent/folder/none.eve"); });
}

} // namespace
} // namespace textfile
