#pragma once
// What the data file's rows can hold, checked where text enters gData (typing, paste, the
// imports and the merge, codes the keys and menus put), so that what is saved opens again to
// the same rows and cells. The save checks every cell it writes anew by the same rule, so
// text that a path let in by mistake is refused there, never written.

#include "platform/Dialogs.h"
#include "videocoder/core/Globals.h"

#include <string>
#include <string_view>
#include <vector>

namespace vc {

// How a refusal names a comma, a double quote, a carriage return or (any other) a line feed.
std::string characterName(char ch);

// One text bound for a cell of gData.
struct CellEntry {
    int column = 0;
    int row = 0;
    std::string_view text;
};

// Why the texts cannot go into their cells as the open data lays its rows out; "" when they
// can. EVENTS columns before the last (and the only one) cannot hold a comma, which splits the
// row, a double quote, which the split drops, or a line end; the last, written bare and read
// as the rest of its line, cannot hold a line end. TRANSCRIPT times and codes cannot hold a comma or a line
// end, the utterance a line end. Text past an EVENTS column count needs the count widened to it (and to
// `width`, the columns a file's rows fill, when that is more): the cells it then passes over are checked as
// columns before the last.
std::string cellEntryRefusal(const DataTable& data, const std::vector<CellEntry>& entries, int width = 0);
// cellEntryRefusal() said in a box: true when the texts may go in, the column count then
// widened to the last column they fill.
bool admitCells(DataTable& data, platform::Dialogs& dialogs, const std::vector<CellEntry>& entries);
bool admitCell(DataTable& data, platform::Dialogs& dialogs, int column, int row, std::string_view text);
// The same for a file's rows: RunError 13 with the refusal as its reason, which names the
// column and leaves the line to the reader's box.
void admitReadCells(DataTable& data, const std::vector<CellEntry>& entries, int width = 0);

// A cell the save writes at `columns` columns of a file of `type`: RunError 13 naming the
// character and the cell when the file could not read it back.
void checkWrittenCell(const std::string& type, int columns, int column, int row, std::string_view text);
// A header field (0 .. kHeaderFields - 1) the save writes anew: RunError 13 naming the field
// when the file could not read it back. Each field but the notes is one line, so it cannot
// hold a line end; a line of the notes that reads as "</notes>" would end them there and move
// every later line of the file into the wrong field.
void checkWrittenHeaderField(int field, std::string_view text);
// A text typed or pasted into a one-line header field, refused in a box when it holds a line
// end. The notes are checked only at the save: a line "</notes>" is on its way to longer
// text as it is typed, and a box then would stop the typing.
bool admitHeaderLine(platform::Dialogs& dialogs, int field, std::string_view text);
// The notes as a save made with nobody to mend them (the program told to end) can write them:
// each line that reads as "</notes>" is left out, said in a box, and every other byte is kept.
void leaveOutNotesCloses(platform::Dialogs& dialogs, std::string& notes);

} // namespace vc
