/*
 * Checks ListFileReader and readListType against list files written into a temporary folder. A
 * list file holds a type line, a count line and one entry per line. The tests cover how each of
 * these is read: quotes, blanks, line ends and a leading byte-order mark. They also check that a
 * list of lists keeps each whole line as one entry, and that each failure throws a RunError
 * carrying its own error number.
 */
#include "workstation/core/ListFile.h"

#include "textfile/RunError.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <string>

namespace {

// The bytes are written in binary so that "\r\n" reaches the file unchanged. Every call writes the
// same file name, so each case overwrites the last.
std::string writeList(const QTemporaryDir& dir, const std::string& bytes) {
    const std::string path = dir.filePath("list.lst").toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Returns the RunError's number, or 0 when the action finishes without throwing; any other
// exception passes through.
int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const textfile::RunError& e) {
        return e.number();
    }
    return 0;
}

TEST(ListFile, ReadsTypeCountAndWholeLineEntries) {
    QTemporaryDir dir;
    struct Case {
        std::string label, bytes, type;
    };
    // The first entry contains a comma and is still read as one whole entry.
    const std::string entries = "C:\\data\\kid, one.eve\r\n/home/j.smith/kid2.eve\r\n";
    for (const Case& c : {
             // The cases show that quotes around the type are dropped, blanks around the count are
             // dropped, LF-only line ends read the same, the type's case is kept as written, and
             // the labelled leading bytes are skipped.
             Case{"as the editor writes it", "Event Files\r\n 2 \r\n" + entries, ws::kEventFilesList},
             Case{"quoted type, bare count", "\"List Files\"\r\n2\r\n" + entries, ws::kListFilesList},
             Case{"LF line ends", "Event Files\n 2 \nC:\\data\\kid, one.eve\n/home/j.smith/kid2.eve\n",
                  ws::kEventFilesList},
             Case{"type compared as written", "event files\r\n 2 \r\n" + entries, "event files"},
             Case{"after a byte-order mark",
                  "\xEF\xBB\xBF"
                  "Event Files\r\n 2 \r\n" +
                      entries,
                  ws::kEventFilesList},
         }) {
        SCOPED_TRACE(c.label);
        const std::string path = writeList(dir, c.bytes);
        ws::ListFileReader list(path);
        EXPECT_EQ(list.type(), c.type);
        // readListType on the path must give the same type as the reader's own first line.
        EXPECT_EQ(ws::readListType(path), c.type);
        EXPECT_EQ(list.readCount(), 2);
        EXPECT_EQ(list.readEntry(), "C:\\data\\kid, one.eve");
        EXPECT_EQ(list.readEntry(), "/home/j.smith/kid2.eve");
    }
}

// A list of lists names one list a line, whole: a comma belongs to the name, and the next
// line is the next entry. Lists written by hand keep reading as they always have: blanks
// around a name dropped, a quoted name without its quotes.
TEST(ListFile, ListOfListsEntriesAreWholeLines) {
    QTemporaryDir dir;
    struct Case {
        std::string line, entry;
    };
    for (const Case& c : {
             Case{"/lists/a, b.lst", "/lists/a, b.lst"},
             Case{"/lists/kim,obs1,2.lst", "/lists/kim,obs1,2.lst"},
             Case{" \t/lists/c.lst \t", "/lists/c.lst"},
             Case{"\"/lists/d.lst\"", "/lists/d.lst"},
             Case{"  \"/lists/e, f.lst\"", "/lists/e, f.lst"},
             Case{"/lists/caf\xe9 \"g\".lst", "/lists/caf\xe9 \"g\".lst"},
             Case{"", ""},
         }) {
        SCOPED_TRACE(c.line);
        // A second entry after the case's line shows that the reader stays on line boundaries
        // after every form of first line.
        ws::ListFileReader list(writeList(dir, "List Files\r\n 2 \r\n" + c.line + "\r\n/lists/next.lst\r\n"));
        ASSERT_EQ(list.readCount(), 2);
        EXPECT_EQ(list.readListOfListsEntry(), c.entry);
        EXPECT_EQ(list.readListOfListsEntry(), "/lists/next.lst");
    }
}

TEST(ListFile, FailuresCarryTheirErrorNumbers) {
    QTemporaryDir dir;
    const std::string missing = dir.filePath("gone.lst").toStdString();
    // A missing file fails as soon as the reader is constructed, before any read.
    EXPECT_EQ(errorNumberOf([&] { ws::ListFileReader list(missing); }), textfile::kFileNotFound);
    EXPECT_EQ(errorNumberOf([&] { ws::readListType(missing); }), textfile::kFileNotFound);
    // An empty file has no type line to read, so it runs past the end.
    EXPECT_EQ(errorNumberOf([&] { ws::readListType(writeList(dir, "")); }), textfile::kInputPastEndOfFile);

    // A count that is not a number, like "many", is a type mismatch; a count of 40000 overflows.
    EXPECT_EQ(
        errorNumberOf([&] { ws::ListFileReader(writeList(dir, "Event Files\r\nmany\r\n")).readCount(); }),
        textfile::kTypeMismatch);
    EXPECT_EQ(
        errorNumberOf([&] { ws::ListFileReader(writeList(dir, "Event Files\r\n 40000 \r\n")).readCount(); }),
        textfile::kOverflow);
    EXPECT_EQ(errorNumberOf([&] {
                  // The count promises three entries but only two follow, so the third read runs
                  // past the end of the file.
                  ws::ListFileReader list(writeList(dir, "Event Files\r\n 3 \r\na.eve\r\nb.eve\r\n"));
                  for (int i = list.readCount(); i > 0; --i) {
                      list.readEntry();
                  }
              }),
              textfile::kInputPastEndOfFile);
}

} // namespace
