// Quick keys and the grid's other keys through the key adapter, on the simulated players
// and the scripted platform.
#include "KeyRigs.h"
#include "KeyUpGap.h"
#include "support/FixtureCases.h"
#include "support/ScratchFolder.h"
#include "textfile/Files.h"
#include "videocoder/coding/GridKeys.h"
#include "videocoder/coding/windows/GridKeyAdapter.h"
#include "videocoder/core/DataFile.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using platform::Answer;

// One code as setCodes writes it: code text, description and group. The cases show that the group
// picks the data column as group plus two, so group 0 writes column 2 and group 5 writes column 7.
struct Code {
    const char* code;
    const char* description;
    int group;
};

// The cases match codes against the typed character at the start of the code text, and the match
// is case sensitive. "A" writes both A1 and AB, "a" writes only a, and "b" writes nothing.
const std::vector<Code> kCodes{{"A1", "Arm up", 2}, {"AB", "Away", 5},   {"B", "Bye", 0},
                               {"", "blank", 1},    {"a", "at rest", 1}, {"\xc3\xa9t\xc3\xa9", "summer", 3},
                               {"p", "points", 4}};

// Rig shared by the quick-key cases: quick keys on for every group, one data row stamped
// 00:00:01.00, and the media window parked at 2.5 s, the time kAt expects on each coded row.
struct KeyRig : vctest::CodingRig {
    KeyRig() {
        g.settings.gQKMode = vc::kTrue;
        g.settings.gQKGroup = -1;
        setCodes(kCodes);
        setRows({{"00:00:01.00"}});
        // Rows written by a key take this position as their time, giving "00:00:02.50" in column
        // 1.
        players[vc::PlayerKind::MediaWindow].setPosition(2.5);
        model.setRowCount(3);
        model.setColumnCount(3);
        view.setModel(&model);
        // Keys the adapter lets through start cell editing, so the cases with reachesView true are
        // the ones that edit rather than code.
        view.setEditTriggers(QAbstractItemView::AnyKeyPressed);
    }
    void setCodes(const std::vector<Code>& codes) {
        // Code rows are 1-based: field 1 holds the code, field 2 the description and field 3 the
        // group.
        g.codeSet.gCodes.reset(vc::kCodeFields, static_cast<int>(codes.size()));
        // The count is kept in step with the table's rows, so an empty list gives zero codes.
        g.codeSet.gCodeCount = static_cast<int>(codes.size());
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            g.codeSet.gCodes.at(1, row) = textfile::Value::ofText(codes[i].code);
            g.codeSet.gCodes.at(2, row) = textfile::Value::ofText(codes[i].description);
            g.codeSet.gCodes.at(3, row) = textfile::Value::ofNumber(codes[i].group);
        }
    }
    // Every row of gData as its filled cells, "column:text" joined by blanks.
    std::vector<std::string> rows() const {
        // A row with no filled cell gives an empty line, which the out-of-range case expects as
        // its last entry.
        std::vector<std::string> out;
        for (int r = 1; r <= g.data.gData.rows(); ++r) {
            std::string line;
            for (int c = 1; c <= vc::kDataColumns; ++c) {
                const std::string text = cell(c, r);
                if (!text.empty()) {
                    // For example, a row with its time in column 1 and code A1 in column 4 reads
                    // "1:00:00:02.50 4:A1".
                    line += (line.empty() ? "" : " ") + std::to_string(c) + ":" + text;
                }
            }
            out.push_back(line);
        }
        return out;
    }
    // Presses and releases through the view's adapter; true when the press reached the view.
    bool press(int key, Qt::KeyboardModifiers modifiers, const QString& text, quint64 timestamp = 0) {
        // The timestamp stays 0 unless the caller sets one; the down-up cases pass milliseconds so
        // that a release and the following press can share a stamp.
        return send(QEvent::KeyPress, key, modifiers, text, false, timestamp);
    }
    // The key-up follows once the release is known to be no auto-repeat's.
    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        send(QEvent::KeyRelease, key, modifiers, text, false, 0);
        // Until this wait ends the key-up is still pending, so rows read straight after would not
        // yet hold the offset.
        vctest::waitOutKeyUpGap(adapter);
    }
    // An auto-repeat: a release and a press at one moment, marked by Qt or not.
    void repeat(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool marked,
                quint64 timestamp) {
        // An unmarked repeat can only be told from a real release by the release and the next
        // press carrying the same timestamp, so both are sent with it.
        send(QEvent::KeyRelease, key, modifiers, text, marked, timestamp);
        send(QEvent::KeyPress, key, modifiers, text, marked, timestamp);
    }
    bool send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
              bool autoRepeat, quint64 timestamp) {
        QKeyEvent event(type, key, modifiers, text, autoRepeat);
        event.setTimestamp(timestamp);
        // eventFilter returns true when it consumed the event, so the negation reports whether the
        // view would have received it.
        return !adapter.eventFilter(&view, &event);
    }
    // The result is that of the press alone; the release, including its key-up wait, always
    // follows.
    bool type(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const bool reached = press(key, modifiers, text);
        release(key, modifiers, text);
        return reached;
    }

    // Command numbers the keys sent, in order. Examples are 101 after a pausing quick key, 9 after
    // an insert, and 11 then 10 for Enter in a transcript.
    std::vector<int> sent;
    testsupport::RecordingClipboard& clipboard = scripted.clipboard;
    // Members initialise in declaration order, and the adapter below binds to view and keys, so
    // both are declared before it.
    vc::GridKeys keys{g, grid, scripted.dialogs, clipboard, keyCommands(sent)};
    QStandardItemModel model;
    QTableView view;
    // Tests drive it by calling eventFilter directly with the view as the watched object.
    vc::GridKeyAdapter adapter{view, keys};
};

// One quick-key case: an optional set-up, one key typed, then whether the press reached the view,
// the rows, the sent commands and the error box text.
struct QuickKeyCase {
    const char* name;
    std::function<void(KeyRig&)> arrange;
    int key;
    const char* text;
    bool reachesView;
    std::vector<std::string> rows;
    std::vector<int> commands;
    const char* box; // "" none
};

class QuickKeys : public ::testing::TestWithParam<QuickKeyCase> {};

// Each case builds a fresh rig, so settings changed by arrange do not carry into the next case.
TEST_P(QuickKeys, CodeTheKeyIntoRows) {
    const QuickKeyCase& c = GetParam();
    KeyRig rig;
    if (c.arrange) {
        c.arrange(rig);
    }
    // type presses and releases, so the rows checked include anything the key-up writes.
    EXPECT_EQ(rig.type(c.key, QString::fromUtf8(c.text)), c.reachesView);
    EXPECT_EQ(rig.rows(), c.rows);
    EXPECT_EQ(rig.sent, c.commands);
    // A non-empty box text means exactly one error box with that text is expected.
    if (*c.box) {
        ASSERT_EQ(rig.scripted.dialogs.boxes.size(), 1u);
        EXPECT_EQ(rig.scripted.dialogs.boxes[0].text, c.box);
        EXPECT_EQ(rig.scripted.dialogs.boxes[0].title, "VTRS Error");
        EXPECT_EQ(rig.scripted.dialogs.boxes[0].icon, platform::Icon::Exclamation);
    } else {
        // gtest evaluates the streamed message only when the check fails, which is when a box
        // exists, and then shows the unexpected box's text.
        EXPECT_TRUE(rig.scripted.dialogs.boxes.empty()) << rig.scripted.dialogs.boxes[0].text;
    }
}

// kFirst is the rig's own row; kAt starts each row coded at the 2.5 s position.
const std::string kFirst = "1:00:00:01.00";
const std::string kAt = "1:00:00:02.50";

// Three stamped rows for the insert cases, so there is a row below the current one.
void threeRows(KeyRig& rig) {
    rig.setRows({{"00:00:01.00"}, {"00:00:02.00"}, {"00:00:03.00"}});
}

// Cases are named by their name field, so gtest reports a failure under that name.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuickKeys,
    ::testing::Values(QuickKeyCase{"AnyGroupGivesARowPerCode",
                                   {},
                                   Qt::Key_A,
                                   "A",
                                   false,
                                   {kFirst, kAt + " 4:A1", kAt + " 7:AB"},
                                   {},
                                   ""},
                      QuickKeyCase{"OneGroup",
                                   [](KeyRig& r) { r.g.settings.gQKGroup = 5; },
                                   Qt::Key_A,
                                   "A",
                                   false,
                                   {kFirst, kAt + " 7:AB"},
                                   {},
                                   ""},
                      QuickKeyCase{"Descriptions",
                                   [](KeyRig& r) { r.g.settings.gEditInCell = 3; },
                                   Qt::Key_B,
                                   "B",
                                   false,
                                   {kFirst, kAt + " 2:Bye"},
                                   {},
                                   ""},
                      QuickKeyCase{"CaseMatters", {}, Qt::Key_B, "b", false, {kFirst}, {}, ""},
                      QuickKeyCase{"BeyondAscii",
                                   {},
                                   Qt::Key_Eacute,
                                   "\xc3\xa9",
                                   false,
                                   {kFirst, kAt + " 5:\xc3\xa9t\xc3\xa9"},
                                   {},
                                   ""},
                      QuickKeyCase{"PauseAfterTheRows",
                                   [](KeyRig& r) { r.g.settings.gQKPause = vc::kTrue; },
                                   Qt::Key_B,
                                   "B",
                                   false,
                                   {kFirst, kAt + " 2:B"},
                                   {101},
                                   ""},
                      QuickKeyCase{"NoMatchStillPauses",
                                   [](KeyRig& r) { r.g.settings.gQKPause = vc::kTrue; },
                                   Qt::Key_Z,
                                   "z",
                                   false,
                                   {kFirst},
                                   {101},
                                   ""},
                      QuickKeyCase{"NoCodeSet",
                                   [](KeyRig& r) {
                                       // An empty code set writes no row, but pausing still sends
                                       // command 101.
                                       r.setCodes({});
                                       r.g.codeSet.gCodeCount = 0;
                                       r.g.settings.gQKPause = vc::kTrue;
                                   },
                                   Qt::Key_A,
                                   "A",
                                   false,
                                   {kFirst},
                                   {101},
                                   ""},
                      QuickKeyCase{"NoMediaEditsTheCell",
                                   [](KeyRig& r) { r.g.open.gVideoOpen = vc::kFalse; },
                                   Qt::Key_A,
                                   "A",
                                   true,
                                   {kFirst},
                                   {},
                                   ""},
                      QuickKeyCase{"QuickKeysOffEditTheCell",
                                   [](KeyRig& r) { r.g.settings.gQKMode = vc::kFalse; },
                                   Qt::Key_A,
                                   "A",
                                   true,
                                   {kFirst},
                                   {},
                                   ""},
                      QuickKeyCase{"InsertAfterTheCurrentRow",
                                   [](KeyRig& r) {
                                       // Group 0 holds only B. The coded row goes in after current
                                       // row 1, pushing 00:00:02.00 and 00:00:03.00 down, and
                                       // command 9 is sent.
                                       threeRows(r);
                                       r.g.settings.gQKInsert = vc::kTrue;
                                       r.g.settings.gQKGroup = 0;
                                   },
                                   Qt::Key_B,
                                   "B",
                                   false,
                                   {kFirst, kAt + " 2:B", "1:00:00:02.00", "1:00:00:03.00"},
                                   {9},
                                   ""},
                      QuickKeyCase{"InsertOnTheLastRowAppends",
                                   [](KeyRig& r) {
                                       // With row 3 current there is no row below, so the coded
                                       // row is appended at the end and no command is sent.
                                       threeRows(r);
                                       r.grid.row = 3;
                                       r.g.settings.gQKInsert = vc::kTrue;
                                   },
                                   Qt::Key_B,
                                   "B",
                                   false,
                                   {kFirst, "1:00:00:02.00", "1:00:00:03.00", kAt + " 2:B"},
                                   {},
                                   ""},
                      QuickKeyCase{"GroupOutOfRangeKeepsEarlierRows",
                                   [](KeyRig& r) {
                                       // Z1 in group 1 lands in column 3, but Z2's group 49 lies
                                       // past the table's columns. Its new row stays empty, the Z1
                                       // row is kept, and the error box names QKMode.
                                       r.setCodes({{"Z1", "fine", 1}, {"Z2", "too far", 49}});
                                   },
                                   Qt::Key_Z,
                                   "Z",
                                   false,
                                   {kFirst, kAt + " 3:Z1", ""},
                                   {},
                                   "Error in QKMode:Subscript out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

// With insert on, any group (-1) leaves the current row on the last row, 4. Group 0 leaves it on
// the row inserted after row 1, which is row 2.
TEST(QuickKeyEntry, InsertWithAnyGroupMovesTheSelectionToTheLastRow) {
    for (const int group : {-1, 0}) {
        KeyRig rig;
        threeRows(rig);
        rig.g.settings.gQKInsert = vc::kTrue;
        rig.g.settings.gQKGroup = static_cast<std::int16_t>(group);
        rig.type(Qt::Key_B, "B");
        EXPECT_EQ(rig.grid.row, group == -1 ? 4 : 2);
    }
}

// The rig's one row plus the coded row make two rows, and the grid's last call selects row 2 at
// column 1.
TEST(QuickKeyEntry, AppendSelectsTheNewLastRowAtColumnOne) {
    KeyRig rig;
    rig.type(Qt::Key_B, "B");
    EXPECT_EQ(rig.grid.calls.back(), "Select 2 1");
}

// One key-down-up case: the key, modifiers and text typed, the edit-in-cell setting and the
// expected rows.
struct UpDownCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    std::int16_t editInCell;
    std::vector<std::string> rows;
};

class KeyDownUp : public ::testing::TestWithParam<UpDownCase> {};

// The key goes down at 1 s of play, repeats (Qt marking only some of the repeats), and
// comes up at 3 s; its key-up, raised a moment later, still stamps 3 s.
TEST_P(KeyDownUp, OneOnsetAtThePressAndOneOffsetAtTheRelease) {
    const UpDownCase& c = GetParam();
    KeyRig rig;
    // In up-down mode the key's going down writes an onset row and its coming up writes an offset
    // row, whose code carries an f suffix.
    rig.g.settings.gQKUpDown = vc::kTrue;
    rig.g.settings.gEditInCell = c.editInCell;
    auto& player = rig.players[vc::PlayerKind::MediaWindow];
    // Playing from 0 with the clock at 1.0 puts the press at 1 s of play.
    player.setPosition(0);
    player.play();
    rig.scripted.clock.monotonic = 1.0;
    // A key that types a character never reaches the view; F1 types none and goes on.
    const QString text = QString::fromUtf8(c.text);
    // The press is stamped 1000 ms. F1's empty text makes the expected result true.
    EXPECT_EQ(rig.press(c.key, c.modifiers, text, 1000), *c.text == '\0');
    EXPECT_EQ(rig.g.coding.gKeyDownCoded, vc::kTrue);
    // The twenty repeats are 0.1 s apart on the clock and 100 ms apart on the stamps, ending at
    // 3.0 s and 3000 ms. Only i = 3, 6, …, 18 are marked, six of the twenty, so the other fourteen
    // must be recognised by their paired stamps.
    for (int i = 1; i <= 20; ++i) {
        rig.scripted.clock.monotonic += 0.1;
        rig.repeat(c.key, c.modifiers, text, i % 3 == 0, 1000 + 100 * i);
    }
    // This release at 3100 ms has no press after it, so it is the real one. The clock still reads
    // 3.0 s here, the time the offset row must carry.
    rig.send(QEvent::KeyRelease, c.key, c.modifiers, text, false, 3100);
    rig.scripted.clock.monotonic += 0.5; // the clip plays on while the key-up waits
    vctest::waitOutKeyUpGap(rig.adapter);
    EXPECT_EQ(rig.rows(), c.rows);
    // The key-down flag clears once the key-up has been written.
    EXPECT_EQ(rig.g.coding.gKeyDownCoded, vc::kFalse);
}

// The code a is in group 1, so every case but F1 writes column 3; F1's code p is in group 4,
// column 6. Edit-in-cell 3 writes descriptions, with " off" instead of the f suffix.
INSTANTIATE_TEST_SUITE_P(Cases, KeyDownUp,
                         ::testing::Values(UpDownCase{"LetterMatchesLowerCase",
                                                      Qt::Key_A,
                                                      Qt::NoModifier,
                                                      "a",
                                                      0,
                                                      {kFirst, "1:00:00:01.00 3:a", "1:00:00:03.00 3:af"}},
                                           UpDownCase{"ShiftedLetterStillLowerCase",
                                                      Qt::Key_A,
                                                      Qt::ShiftModifier,
                                                      "A",
                                                      0,
                                                      {kFirst, "1:00:00:01.00 3:a", "1:00:00:03.00 3:af"}},
                                           UpDownCase{"KeypadOneIsA",
                                                      Qt::Key_1,
                                                      Qt::KeypadModifier,
                                                      "1",
                                                      0,
                                                      {kFirst, "1:00:00:01.00 3:a", "1:00:00:03.00 3:af"}},
                                           UpDownCase{"FunctionKeyOneIsP",
                                                      Qt::Key_F1,
                                                      Qt::NoModifier,
                                                      "",
                                                      0,
                                                      {kFirst, "1:00:00:01.00 6:p", "1:00:00:03.00 6:pf"}},
                                           UpDownCase{"DescriptionsEndInOff",
                                                      Qt::Key_A,
                                                      Qt::NoModifier,
                                                      "a",
                                                      3,
                                                      {kFirst, "1:00:00:01.00 3:at rest",
                                                       "1:00:00:03.00 3:at rest off"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Playback never starts here, so both the onset and the offset stamp 2.5 s.
TEST(KeyDownUpCoding, AKeyHeldWhenABoxTakesTheFocusComesUpThen) {
    KeyRig rig;
    rig.g.settings.gQKUpDown = vc::kTrue;
    rig.press(Qt::Key_A, Qt::NoModifier, "a");
    // Losing focus, as when a box opens, ends the held key at once: the offset is written and the
    // flag cleared.
    QFocusEvent focusOut(QEvent::FocusOut);
    rig.adapter.eventFilter(&rig.view, &focusOut);
    EXPECT_EQ(rig.g.coding.gKeyDownCoded, vc::kFalse);
    EXPECT_EQ(rig.rows(), (std::vector<std::string>{kFirst, kAt + " 3:a", kAt + " 3:af"}));
    // The release then finds no held key and adds no row, leaving three.
    rig.release(Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(rig.g.data.gData.rows(), 3) << "the late release writes nothing";
}

// Switching up-down off while a key is down leaves the flag set after the release. While it stays
// set, presses are swallowed even with quick keys off, until up-down is back on and one key is
// typed.
TEST(KeyDownUpCoding, SwitchedOffWhileAKeyIsDownEveryPressIsSwallowedUntilItIsOnAgain) {
    KeyRig rig;
    rig.g.settings.gQKUpDown = vc::kTrue;
    rig.press(Qt::Key_A, Qt::NoModifier, "a");
    rig.g.settings.gQKUpDown = vc::kFalse;
    rig.release(Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(rig.g.coding.gKeyDownCoded, vc::kTrue);
    rig.g.settings.gQKMode = vc::kFalse;
    // type returns false because the adapter consumed the press.
    EXPECT_FALSE(rig.type(Qt::Key_X, "x")) << "swallowed though quick keys are off";
    rig.g.settings.gQKMode = vc::kTrue;
    rig.g.settings.gQKUpDown = vc::kTrue;
    rig.type(Qt::Key_X, "x");
    EXPECT_EQ(rig.g.coding.gKeyDownCoded, vc::kFalse);
}

// A key at any frame of a playing clip writes a time that the seek command reads back to
// the frame that was on screen, in every player and time form.
class KeyStamping : public ::testing::TestWithParam<std::tuple<vc::PlayerKind, int>> {};

TEST_P(KeyStamping, TheSeekGoesBackToTheFrameOnScreenAtTheKey) {
    const auto [kind, form] = GetParam();
    // Frame counts at 30000/1001 frames a second, including fractional counts that fall between
    // frames.
    for (const double frame : {0.0, 2.4, 100.5, 1795.0, 1799.7, 3597.0, 107890.3}) {
        KeyRig rig;
        rig.g.settings.PlayerSelection = static_cast<double>(kind);
        rig.g.settings.FrameDisplay = form;
        auto& player = rig.players[kind];
        player.mediaDuration = 5000;
        // Seconds from frames; for example, 100.5 × 1001 / 30000 ≈ 3.35335 s.
        player.setPosition(frame * 1001 / 30000.0);
        player.play();
        // 0.004 s is less than one frame period of 1001/30000 ≈ 0.0334 s.
        rig.scripted.clock.monotonic += 0.004; // it plays on a little
        // The frame on screen at the moment of the key, read before the press.
        const int32_t shown = player.framePosition();
        rig.press(Qt::Key_B, Qt::NoModifier, "B");
        // The coded row is row 2, below the rig's row, and its column 1 holds the time in the
        // selected form.
        const std::string text = rig.cell(1, 2);
        player.pause();
        // Pausing and moving away first means the frame checked afterwards comes from the seek and
        // not from the old position.
        player.setPosition(1.0);
        rig.grid.row = 2;
        // Row 2 was made current just before, so the seek reads that row's time.
        rig.commands.ControlSub(6);
        EXPECT_EQ(player.framePosition(), shown) << "frame " << frame << " text " << text;
        EXPECT_TRUE(rig.scripted.dialogs.boxes.empty());
    }
}

// Builds names such as "MediaForm0" or "DvdForm3", indexing kinds by the player kind's integer
// value.
std::string stampingName(const ::testing::TestParamInfo<std::tuple<vc::PlayerKind, int>>& info) {
    static const char* const kinds[] = {"Media", "File", "Dvd"};
    return std::string(kinds[static_cast<int>(std::get<0>(info.param))]) + "Form" +
           std::to_string(std::get<1>(info.param));
}

// Three players by four time forms give twelve instantiations, each running all seven frames.
INSTANTIATE_TEST_SUITE_P(Players, KeyStamping,
                         ::testing::Combine(::testing::Values(vc::PlayerKind::MediaWindow,
                                                              vc::PlayerKind::FileWindow,
                                                              vc::PlayerKind::DvdWindow),
                                            ::testing::Values(0, 1, 2, 3)),
                         stampingName);

// ---- copy, paste, erase, Enter ----

struct ClipRig : KeyRig {
    // Quick keys are off, so clipboard, erase and Enter keys go to the grid's own handling. The
    // three rows hold t, a and b values in data columns 1 to 3.
    ClipRig() {
        g.settings.gQKMode = vc::kFalse;
        setRows({{"t1", "a1", "b1"}, {"t2", "a2", "b2"}, {"t3", "a3", "b3"}});
    }
};

TEST(GridKeys, CopyTakesTheSelectionWithTabsAndLineEndsOnlyWithCtrlExactly) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool copies;
    };
    // Ctrl+C and Ctrl+Insert copy; adding Shift or Alt to Ctrl+C copies nothing.
    for (const Case& c :
         {Case{Qt::Key_C, Qt::ControlModifier, true}, Case{Qt::Key_Insert, Qt::ControlModifier, true},
          Case{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, false},
          Case{Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, false}}) {
        ClipRig rig;
        // Range columns are zero-based against 1-based data columns. {1,0,2,1} covers rows 1 to 2
        // and data columns 1 to 2, giving "t1\ta1\r\nt2\ta2".
        rig.grid.selection = vc::GridRange{1, 0, 2, 1};
        rig.type(c.key, "", c.modifiers);
        if (c.copies) {
            // The clipboard is cleared before the text is set.
            EXPECT_EQ(rig.clipboard.calls, (std::vector<std::string>{"Clear", "Set t1\ta1\r\nt2\ta2"}));
        } else {
            EXPECT_TRUE(rig.clipboard.calls.empty());
        }
    }
}

TEST(GridKeys, PasteFromTheFirstCellClippedToTheTable) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        vc::GridRange at;
        std::string text;
        std::vector<std::string> rows;
    };
    // Pasting starts at the selection's first cell; tabs split columns, and CR LF or LF split
    // rows. A trailing LF adds no empty row, so t3 survives. From data column 49, u and v fill
    // columns 49 and 50, while w and the second line are dropped. A lone tab yields two empty
    // cells that clear data columns 2 and 3 of row 1.
    const std::vector<Case> cases{
        {"CtrlV",
         Qt::Key_V,
         Qt::ControlModifier,
         {2, 1, 3, 2},
         "x\ty\r\nz\tw",
         {"1:t1 2:a1 3:b1", "1:t2 2:x 3:y", "1:t3 2:z 3:w"}},
        {"ShiftInsertLineFeeds",
         Qt::Key_Insert,
         Qt::ShiftModifier,
         {1, 0, 1, 0},
         "p\nq\n",
         {"1:p 2:a1 3:b1", "1:q 2:a2 3:b2", "1:t3 2:a3 3:b3"}},
        {"LargerThanTheTable",
         Qt::Key_V,
         Qt::ControlModifier,
         {3, 48, 3, 48},
         "u\tv\tw\r\nnew row",
         {"1:t1 2:a1 3:b1", "1:t2 2:a2 3:b2", "1:t3 2:a3 3:b3 49:u 50:v"}},
        {"EmptyCellsClear",
         Qt::Key_V,
         Qt::ControlModifier,
         {1, 1, 1, 1},
         "\t",
         {"1:t1", "1:t2 2:a2 3:b2", "1:t3 2:a3 3:b3"}},
    };
    for (const Case& c : cases) {
        ClipRig rig;
        rig.clipboard.held = c.text;
        rig.grid.selection = c.at;
        // Paste keys never reach the view.
        EXPECT_FALSE(rig.type(c.key, "", c.modifiers)) << c.name;
        EXPECT_EQ(rig.rows(), c.rows) << c.name;
        // No paste adds rows, even when the clipboard holds more lines than rows remain.
        EXPECT_EQ(rig.g.data.gData.rows(), 3) << c.name;
    }
    // With Shift added nothing is pasted, so cell (2,1) keeps a1.
    ClipRig rig; // Ctrl+Shift+V is no paste
    rig.clipboard.held = "x";
    rig.type(Qt::Key_V, "", Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(rig.cell(2, 1), "a1");
}

// Delete and Backspace both ask first. Selection {1,1,2,2} covers rows 1 to 2 and data columns 2
// to 3, so Yes leaves only t1 and t2 in those rows.
TEST(GridKeys, EraseAsksAndClearsTheSelectionOnYesOnly) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        for (const int key : {Qt::Key_Delete, Qt::Key_Backspace}) {
            ClipRig rig;
            rig.grid.selection = vc::GridRange{1, 1, 2, 2};
            // One scripted answer for the one confirmation box.
            rig.scripted.dialogs.answers = {answer};
            EXPECT_FALSE(rig.type(key, ""));
            ASSERT_EQ(rig.scripted.dialogs.boxes.size(), 1u);
            const auto& box = rig.scripted.dialogs.boxes[0];
            EXPECT_EQ(box.text, "Really Erase Selection?  Can't be undone...");
            EXPECT_EQ(box.title, "VTRS");
            EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
            EXPECT_EQ(box.icon, platform::Icon::Exclamation);
            EXPECT_EQ(box.defaultButton, Answer::No) << "Enter keeps the cells";
            const std::vector<std::string> erased{"1:t1", "1:t2", "1:t3 2:a3 3:b3"};
            const std::vector<std::string> kept{"1:t1 2:a1 3:b1", "1:t2 2:a2 3:b2", "1:t3 2:a3 3:b3"};
            EXPECT_EQ(rig.rows(), answer == Answer::Yes ? erased : kept);
        }
    }
    // Grid column 2 is data column 3, so only b2 is cleared and a2 stays.
    ClipRig rig; // nothing selected: the current cell
    rig.grid.row = 2;
    rig.grid.col = 2;
    rig.scripted.dialogs.answers = {Answer::Yes};
    rig.type(Qt::Key_Delete, "");
    EXPECT_EQ(rig.cell(3, 2), "");
    EXPECT_EQ(rig.cell(2, 2), "a2");
}

// In a transcript, Return at grid column 1 only moves to column 2. At column 2 it sends commands
// 11 and 10 and lands on new row 4, stamped with the player's 2.5 s.
TEST(GridKeys, EnterInATranscriptMovesRightThenAddsAndStampsARow) {
    ClipRig rig;
    rig.g.data.gDataType = "TRANSCRIPT";
    rig.grid.row = 2;
    rig.grid.col = 1;
    rig.type(Qt::Key_Return, "\r");
    EXPECT_EQ(rig.grid.col, 2);
    EXPECT_TRUE(rig.sent.empty());
    rig.type(Qt::Key_Return, "\r");
    EXPECT_EQ(rig.sent, (std::vector<int>{11, 10}));
    EXPECT_EQ(rig.grid.row, 4);
    EXPECT_EQ(rig.cell(1, 4), "00:00:02.50");

    // Without TRANSCRIPT as the data type, Return sends no command.
    ClipRig events; // not in an EVENTS file
    events.grid.col = 2;
    events.type(Qt::Key_Return, "\r");
    EXPECT_TRUE(events.sent.empty());
}

// ---- a coded session saved ----

// Key sessions, one folder each under fixtures/coding-keys: input.qvd, case.txt with the quick-key
// settings (updown=1, insert=1, editincell=n) and keys=<+|-><key>@<seconds of play> ... (A-Z
// a letter, k0-k9 a keypad digit, F1-F12), and the bytes expected after the save.
class KeySession : public testsupport::FixtureCase {
protected:
    // Each case's folder comes from the coding-keys fixture family.
    std::filesystem::path family() const override { return testsupport::fixtureFamily("coding-keys"); }
};

struct ScriptedKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Maps a key name to its event. "k7" gives Key_7 with the keypad modifier and text "7", and "F3"
// gives Key_F1 + 2 with no text. "C" gives Key_C with text "C", since Qt numbers letter, digit and
// function keys consecutively.
ScriptedKey scriptedKey(const std::string& name) {
    if (name.size() == 2 && name[0] == 'k') {
        return {Qt::Key_0 + (name[1] - '0'), Qt::KeypadModifier, QString(name[1])};
    }
    if (name[0] == 'F') {
        return {Qt::Key_F1 + std::stoi(name.substr(1)) - 1, Qt::NoModifier, {}};
    }
    return {Qt::Key_A + (name[0] - 'A'), Qt::NoModifier, QString(name[0])};
}

TEST_P(KeySession, SavesTheRowsTheKeysWrote) {
    const auto settings = caseSettings();
    testsupport::ScratchFolder scratch;
    const std::string saved = scratch.file("session.qvd");
    // The input is copied into a scratch folder, so the save overwrites the copy and not the
    // fixture.
    textfile::saveFileAtomically(saved, textfile::readWholeFile((folder() / "input.qvd").string()));
    KeyRig rig;
    rig.g.data.gFileName = saved;
    ASSERT_TRUE(vc::OpenDataFile(rig.g, rig.coder));
    // Set after opening because, as NoMediaEditsTheCell shows, keys edit cells instead of coding
    // when no video is open.
    rig.g.open.gVideoOpen = vc::kTrue;
    rig.setCodes(kCodes);
    // Only the value "1" turns a setting on; an absent key or any other value leaves it off.
    const auto flag = [&](const char* key) {
        return settings.count(key) != 0 && settings.at(key) == "1" ? vc::kTrue : vc::kFalse;
    };
    rig.g.settings.gQKUpDown = flag("updown");
    rig.g.settings.gQKInsert = flag("insert");
    if (settings.count("editincell") != 0) {
        rig.g.settings.gEditInCell = static_cast<std::int16_t>(std::stoi(settings.at("editincell")));
    }
    auto& player = rig.players[vc::PlayerKind::MediaWindow];
    player.setPosition(0);
    player.play();
    std::istringstream keys(settings.at("keys"));
    for (std::string step; keys >> step;) {
        const auto at = step.find('@');
        rig.scripted.clock.monotonic = std::stod(step.substr(at + 1));
        const ScriptedKey key = scriptedKey(step.substr(1, at - 1));
        if (step[0] == '+') {
            rig.press(key.key, key.modifiers, key.text);
        } else {
            // release waits out the key-up gap, so the key-up is handled before the next step
            // moves the clock.
            rig.release(key.key, key.modifiers, key.text);
        }
    }
    ASSERT_TRUE(vc::SaveDataFile(rig.g, rig.coder));
    EXPECT_TRUE(rig.scripted.dialogs.boxes.empty());
    // The saved bytes must equal expected.qvd in the case folder.
    EXPECT_TRUE(testsupport::sameAsFile(textfile::readWholeFile(saved), folder() / "expected.qvd"));
}

SUITE_FIXTURE_CASES(KeySession, "coding-keys");

} // namespace
