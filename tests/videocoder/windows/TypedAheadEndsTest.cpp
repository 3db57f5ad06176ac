// Keys that reach a cell's editor holding a text its cell refuses before the first of them is
// handled (Enter pressed twice, or Enter then Ctrl+S, while the program is busy), with the
// refusal's box a real one that runs its own event loop while it stands, as every box does.
// The same for the coding grid and for the code-set editor's grid.
#include "../core/DataReadBack.h"
#include "WiredCoder.h"
#include "platform/qt/EditKeepingGrid.h"
#include "support/KeyAnsweredBoxes.h"
#include "support/WaitFor.h"
#include "textfile/Files.h"
#include "videocoder/core/CodeSetFile.h"
#include "videocoder/core/windows/CodeFrm.h"
#include "videocoder/core/windows/CodeFrmWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Coder : vctest::WiredCoder {
    vc::CodeFrmWindows codeFrm{g, links, platform.platform};
    std::string qvd;
    std::string cod;

    Coder() {
        qvd = writeSample();
        cod = sampleCodeSetPath();
        g.data.gFileName = qvd;
        EXPECT_TRUE(vc::OpenDataFile(g, links));
    }
    void activate(QWidget& w) {
        w.activateWindow();
        EXPECT_TRUE(testsupport::waitFor([&] { return w.isActiveWindow(); }));
    }
};

// The cell of data row 2, column 1 (a time) as the saved data file reads back.
std::string savedTime(const std::string& path) {
    vc::DataTable data;
    vctest::readDataBack(path, data);
    return std::string(data.gData.text(1, 2));
}

// The description of code 2 as the saved code set reads back.
std::string savedDescription(const std::string& path) {
    vc::CodeSet codes;
    std::vector<std::string> descriptions;
    vc::readCodeFile(textfile::readWholeFile(path), codes, descriptions);
    return codes.gCodes.at(2, 2).asText();
}

struct Grid {
    const char* name;
    // Shows the grid's window active and returns the grid.
    std::function<QTableView*(Coder&)> show;
    QModelIndex (*cell)(QTableView*);
    QString refused;
    std::string refusal;
    QString mended;
    // The cell as its saved file reads back.
    std::function<std::string(Coder&)> saved;
};

const std::vector<Grid> kGrids = {
    {"the coding grid",
     [](Coder& c) {
         c.window.show();
         c.activate(c.window);
         c.window.TS1()->setCurrentIndex(1);
         return c.window.FG1();
     },
     [](QTableView* grid) { return grid->model()->index(1, 0); }, "00:00:02,50",
     "Row 2, column 1 cannot hold a comma", "00:00:02.50", [](Coder& c) { return savedTime(c.qvd); }},
    {"the code-set editor",
     [](Coder& c) {
         c.codeFrm.show();
         c.activate(c.codeFrm.window());
         return c.codeFrm.window().findChild<QTableView*>("Fg2");
     },
     [](QTableView* grid) { return grid->model()->index(1, 1); }, "Say \"hi\"",
     "Row 2, column Description cannot hold a double quote", "Says hi",
     [](Coder& c) { return savedDescription(c.cod); }},
};

void post(QObject* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

void postClick(QTableView* grid, const QModelIndex& cell) {
    const QPointF at = grid->visualRect(cell).center();
    const QPointF global = grid->viewport()->mapToGlobal(at);
    QCoreApplication::postEvent(grid->viewport(),
                                new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(grid->viewport(),
                                new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                Qt::NoButton, Qt::NoModifier));
}

struct TypedAhead {
    const char* keys;
    std::function<void(QTableView*, QWidget*)> post;
    bool drops; // the edit is dropped, with no box
};

const std::vector<TypedAhead> kTypedAhead = {
    {"Return twice",
     [](QTableView*, QWidget* e) {
         post(e, Qt::Key_Return);
         post(e, Qt::Key_Return);
     },
     false},
    {"Return three times",
     [](QTableView*, QWidget* e) {
         for (int i = 0; i < 3; ++i) {
             post(e, Qt::Key_Return);
         }
     },
     false},
    {"Return, then Ctrl+S",
     [](QTableView*, QWidget* e) {
         post(e, Qt::Key_Return);
         post(e, Qt::Key_S, Qt::ControlModifier);
     },
     false},
    {"Return, then Tab",
     [](QTableView*, QWidget* e) {
         post(e, Qt::Key_Return);
         post(e, Qt::Key_Tab);
     },
     false},
    {"Return, then Escape",
     [](QTableView*, QWidget* e) {
         post(e, Qt::Key_Return);
         post(e, Qt::Key_Escape);
     },
     true},
    {"Return, then a click on another cell",
     [](QTableView* grid, QWidget* e) {
         post(e, Qt::Key_Return);
         postClick(grid, grid->model()->index(0, 0));
     },
     false},
};

// One box at most, the editor alive on its cell with the text as typed (dropped after Escape,
// with no box), nothing written; then mended with keys, saved and read back.
void typeAhead(const Grid& grid, const TypedAhead& ahead) {
    Coder c;
    const std::string qvdBytes = textfile::readWholeFile(c.qvd);
    const std::string codBytes = textfile::readWholeFile(c.cod);
    QTableView* view = grid.show(c);
    const QModelIndex cell = grid.cell(view);
    const QString held = cell.data().toString();
    view->setCurrentIndex(cell);
    view->edit(cell);
    QWidget* editor = view->indexWidget(cell);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    platform::qt::setEditorText(*editor, grid.refused);

    {
        const testsupport::KeyAnsweredBoxes boxes(c.dialogs, Qt::Key_Return);
        ahead.post(view, editor);
        for (int pass = 0; pass < 4; ++pass) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    EXPECT_EQ(textfile::readWholeFile(c.qvd), qvdBytes);
    EXPECT_EQ(textfile::readWholeFile(c.cod), codBytes);
    if (ahead.drops) {
        EXPECT_EQ(c.dialogs.boxes.size(), 0u);
        EXPECT_EQ(view->indexWidget(cell), nullptr);
        EXPECT_EQ(cell.data().toString(), held);
    } else {
        ASSERT_EQ(c.dialogs.boxes.size(), 1u);
        EXPECT_NE(c.dialogs.boxes[0].text.find(grid.refusal), std::string::npos) << c.dialogs.boxes[0].text;
        // The code-set editor's grid shows its cells anew after each command, with the
        // open edit reopened as it stood.
        QWidget* open = view->indexWidget(cell);
        ASSERT_NE(open, nullptr) << "an editor open on its cell";
        EXPECT_EQ(platform::qt::editorText(*open).toString(), grid.refused);
        EXPECT_EQ(view->currentIndex(), cell);
    }

    // Mended as a person would, entered and saved.
    c.activate(*view->window());
    if (view->indexWidget(cell) == nullptr) {
        view->edit(cell);
    }
    QWidget* open = view->indexWidget(cell);
    ASSERT_NE(open, nullptr);
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Home);
    QTest::keyClick(open, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(open, grid.mended);
    QTest::keyClick(open, Qt::Key_Return);
    ASSERT_TRUE(testsupport::waitFor([&] { return view->indexWidget(cell) == nullptr; }));
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(grid.saved(c), grid.mended.toStdString());
    EXPECT_EQ(c.dialogs.boxes.size(), ahead.drops ? 0u : 1u) << "no box for the mended text";
}

TEST(TypedAheadEnds, OneBoxTheRefusedTextKeptInItsLiveEditorNothingWritten) {
    for (const Grid& grid : kGrids) {
        for (const TypedAhead& ahead : kTypedAhead) {
            SCOPED_TRACE(std::string(grid.name) + ", " + ahead.keys);
            typeAhead(grid, ahead);
        }
    }
}

} // namespace
