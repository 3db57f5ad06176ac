/*
 * Builds the code-set editor window and serves CodeEditor as its view. Every menu item, toolbar
 * button, key and close runs through guarded, which shows an unexpected failure in a box and then
 * reloads the codes grid. The grid fg2_ shows CodeTableModel and the grid fg3_ shows
 * GroupGridModel. The editor sees 1-based rows and fields and measures in twips, which are
 * converted at 15 per pixel. Closing first takes any open cell edit and then asks Form_Unload. The
 * event filter sends letter keys and Insert in fg2_ to Fg2_KeyDown, and it holds Ctrl+X away from
 * cell editors so that Exit gets it.
 */
#include "videocoder/core/windows/CodeFrm.h"

#include "platform/HandlerGuard.h"
#include "platform/qt/CentreOnScreen.h"
#include "platform/qt/TextBridge.h"
#include "platform/qt/UnboundEscape.h"
#include "videocoder/core/windows/CodeFrmGrid.h"
#include "videocoder/core/windows/CodeFrmIcons.h"
#include "videocoder/core/windows/CodeFrmModels.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace vc {
namespace {

constexpr double kTwipsPerPixel = 15;
constexpr int kCodeColumnTwips = 960;

// Rounds to the nearest pixel: 960 twips give 64 pixels, and 870 give 58.
int pixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Not rounded, so the result is always a multiple of 15: 420 pixels give 6300 twips.
double twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The key code a classic key-down event gives for the keys the codes grid handles.
int keyCodeOf(int qtKey) {
    // Qt gives the same key value for a letter with or without Shift; Shift reaches the editor
    // through shiftStateOf instead.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return qtKey; // 65..90, as the classic codes
    }
    // 0 marks a key the editor is not asked about; eventFilter then leaves it to the grid.
    return qtKey == Qt::Key_Insert ? kEditorKeyInsert : 0;
}

// Sums the classic bits Shift 1, Ctrl 2 and Alt 4: Ctrl+Shift gives 3.
int shiftStateOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) +
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) + (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace

CodeFrm::CodeFrm(CodeEditor& editor, platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), editor_(editor), dialogs_(dialogs) {
    setObjectName(QStringLiteral("CodeFrm"));
    setWindowTitle(QString::fromStdString(kCodeEditorCaption));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // The menus are built before the toolbar, so only menu actions become window actions in
    // buildMenus.
    buildMenus();
    layout->setMenuBar(menuBar_);
    buildToolbar();
    layout->addWidget(toolbar_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabStrip1"));
    layout->addWidget(tabs_);

    codes_ = new CodeTableModel(editor_, this);
    fg2_ = new CodeFrmGrid("Fg2", tabs_);
    fg2_->setTextModel(codes_);
    auto* groupList = new GroupListDelegate(fg2_);
    groupList->setObjectName(QStringLiteral("groupColumnList"));
    // Column 2 is the group column; its list stays empty until dressGrids fills it.
    fg2_->setItemDelegateForColumn(2, groupList);
    for (int column = 0; column < 3; ++column) {
        // All three columns start at 64 pixels.
        fg2_->setColumnWidth(column, pixels(kCodeColumnTwips));
    }
    // The description takes the room the window gives beyond the code and group.
    fg2_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Lets eventFilter see fg2_'s key presses before the grid starts a cell edit on them.
    fg2_->installEventFilter(this);
    tabs_->addTab(fg2_, QStringLiteral("Codes"));

    groups_ = new GroupGridModel(editor_, this);
    fg3_ = new CodeFrmGrid("Fg3", tabs_);
    fg3_->setTextModel(groups_);
    // 58 and 117 pixels, from 870 and 1755 twips.
    fg3_->setColumnWidth(0, pixels(870));
    fg3_->setColumnWidth(1, pixels(1755));
    fg3_->horizontalHeader()->setStretchLastSection(true);
    fg3_->verticalHeader()->hide();
    // After the edit has finished: the redraw closes every editor of the grid.
    connect(
        groups_, &QAbstractItemModel::dataChanged, this,
        [this] { guarded([this] { editor_.Fg3_CellEdited(); }); }, Qt::QueuedConnection);
    tabs_->addTab(fg3_, QStringLiteral("Group Descriptions"));
    // Once the event that ended the edit has run its course (a tab's change among them).
    for (CodeFrmGrid* grid : {fg2_, fg3_}) {
        connect(
            grid, &CodeFrmGrid::editKept, this, [this, grid] { showKeptEdit(grid); }, Qt::QueuedConnection);
    }

    // A dialog only so that the workstation can show it modally: the window binds no Escape
    // (a cell's editor takes it to drop its edit).
    platform::leaveEscapeUnbound(*this);

    // The connection is kept so that the destructor can cut it before the grids are destroyed.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* focused) { leaveExitKeyToWindow(focused); });

    // The default size; place may override any side that the editor stored.
    resize(420, 420);
}

CodeFrm::~CodeFrm() {
    disconnect(focusWatch_); // the grids go before the window's connections do
    // An editor destroyed with the window would enter its text as it loses the focus, with
    // the program's end under way: it closes untaken.
    dropEdit();
}

void CodeFrm::buildMenus() {
    menuBar_ = new QMenuBar(this);
    auto addItem = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> handler) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        // Each menu handler also runs through guarded, so the codes grid is reloaded after it.
        connect(action, &QAction::triggered, this, [this, handler] { guarded(handler); });
        return action;
    };
    CodeEditor& e = editor_;
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMnu"));
    addItem(file, "NewMnu", "New...", [&e] { e.NewMnu_Click(); });
    addItem(file, "OpenMnu", "&Open", [&e] { e.MenuAction(kOpenAction); });
    QAction* save = addItem(file, "SaveMnu", "&Save", [&e] { e.MenuAction(kSaveAction); });
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(file, "SaveAsMnu", "Save &As...", [&e] { e.MenuAction(kSaveAsAction); });
    addItem(file, "RevertMnu", "&Revert", [&e] { e.MenuAction(kRevertAction); });
    file->addSeparator()->setObjectName(QStringLiteral("s1"));
    addItem(file, "PrintMnu", "&Print...", [&e] { e.PrintMnu_Click(); });
    file->addSeparator()->setObjectName(QStringLiteral("s2"));
    exit_ = addItem(file, "ExitMnu", "E&xit", [&e] { e.ExitMnu_Click(); });
    // Ctrl+X is Exit here, not Cut; leaveExitKeyToWindow and eventFilter keep it that way inside
    // the cell editors.
    exit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* data = menuBar_->addMenu(QStringLiteral("&Data"));
    data->setObjectName(QStringLiteral("DateMnu"));
    addItem(data, "AddMnu", "Add Row", [&e] { e.MenuAction(kAddAction); });
    addItem(data, "InsertRowMnu", "Insert Row", [&e] { e.MenuAction(kInsertAction); });
    addItem(data, "DeleteRowMnu", "Delete Row", [&e] { e.MenuAction(kDeleteAction); });
    addItem(data, "MoveUpMnu", "Move Row Up", [&e] { e.MenuAction(kMoveUpAction); });
    addItem(data, "RowDownMnu", "Move Row Down", [&e] { e.MenuAction(kMoveDownAction); });
    // The shortcuts work wherever the focus is in the window, the grids included.
    for (QAction* action : findChildren<QAction*>()) {
        addAction(action);
    }
}

void CodeFrm::buildToolbar() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setIconSize(QSize(24, 24));
    // An entry without a tooltip becomes a separator. It is still named by its index, so the
    // Button names keep the numbering of the table.
    for (const CodeEditorButton& button : kCodeEditorToolbar) {
        if (button.tooltip == nullptr) {
            toolbar_->addSeparator()->setObjectName(QStringLiteral("Button%1").arg(button.index));
            continue;
        }
        QAction* action = toolbar_->addAction(codeEditorIcon(button.index), QString());
        action->setObjectName(QStringLiteral("Button%1").arg(button.index));
        action->setToolTip(QString::fromLatin1(button.tooltip));
        // Copied, so that each lambda keeps its own button's index.
        const int index = button.index;
        connect(action, &QAction::triggered, this,
                [this, index] { guarded([this, index] { editor_.Toolbar1_ButtonClick(index); }); });
    }
}

void CodeFrm::guarded(const std::function<void()>& handler) {
    platform::guardHandler(dialogs_, {"Error!"}, handler);
    // Whatever the handler did to the table, the grid shows it.
    refreshCodes();
}

// Qt's first row, 0, is the editor's row 1; 0 means no current cell.
int CodeFrm::currentRow() const {
    const QModelIndex current = fg2_->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int CodeFrm::currentField() const {
    const QModelIndex current = fg2_->currentIndex();
    return current.isValid() ? current.column() + 1 : 0;
}

void CodeFrm::setCurrentRow(int row) {
    // The column is kept. With no current cell the column is -1, and column 0 is used.
    const int column = std::max(0, fg2_->currentIndex().column());
    // Row 0 gives an invalid index, which leaves no current cell.
    fg2_->setCurrentIndex(codes_->index(row - 1, column));
}

bool CodeFrm::commitEdit() {
    // If fg2_ refuses its edit, fg3_ is not tried; the result is true only when both grids take or
    // have no edit.
    return fg2_->takeEdit() && fg3_->takeEdit();
}

void CodeFrm::dropEdit() {
    fg2_->dropEdit();
    fg3_->dropEdit();
}

void CodeFrm::showKeptEdit(CodeFrmGrid* grid) {
    // The editor may already be gone or the window hidden by the time this queued call runs; then
    // nothing is shown.
    QWidget* editor = grid->openEditor();
    if (editor == nullptr || !isVisible()) {
        return;
    }
    tabs_->setCurrentWidget(grid);
    editor->setFocus();
}

void CodeFrm::refreshCodes() {
    fg2_->reload();
}

void CodeFrm::refreshGroups() {
    fg3_->reload();
}

void CodeFrm::setCaption(const std::string& caption) {
    setWindowTitle(platform::toDisplay(caption));
}

void CodeFrm::dressGrids(const std::array<std::string, 3>& headers, const std::string& groupList) {
    codes_->setHeaders(headers);
    // This relies on the GroupListDelegate that the constructor set on column 2.
    auto* list = static_cast<GroupListDelegate*>(fg2_->itemDelegateForColumn(2));
    // The entries are separated by '|': "1|2|3" gives three entries.
    list->setEntries(platform::toDisplay(groupList).split(QLatin1Char('|')));
}

void CodeFrm::place(const EditorGeometry& g) {
    // A zero in any field keeps the current value, so each side is placed on its own. Values are
    // in twips: a width of 6300 gives 420 pixels.
    if (g.left != 0) {
        move(pixels(g.left), y());
    }
    if (g.top != 0) {
        move(x(), pixels(g.top));
    }
    if (g.height != 0) {
        resize(width(), pixels(g.height));
    }
    if (g.width != 0) {
        resize(pixels(g.width), height());
    }
}

void CodeFrm::centre() {
    platform::centreOnScreen(*this);
}

EditorGeometry CodeFrm::geometry() const {
    // Returned in twips, for the editor to store.
    return {twips(x()), twips(y()), twips(width()), twips(height())};
}

bool CodeFrm::normalState() const {
    return !isMinimized() && !isMaximized();
}

void CodeFrm::closeWindow() {
    close();
}

void CodeFrm::closeEvent(QCloseEvent* event) {
    // An edit that its cell refuses keeps the window open, with the editor still showing the
    // refused text.
    if (!commitEdit()) {
        event->ignore();
        return;
    }
    bool unloaded = false;
    // If Form_Unload throws, guarded shows the failure, unloaded stays false and the window stays.
    guarded([&] { unloaded = editor_.Form_Unload(); });
    if (!unloaded) {
        event->ignore();
        return;
    }
    event->accept();
    // This also ends the dialog's exec when the window was shown modally.
    QDialog::done(QDialog::Rejected);
}

void CodeFrm::leaveExitKeyToWindow(QWidget* focused) {
    // The walk goes up from the focused widget to the grid. A widget outside both grids stops it
    // at once, so only the cell editor and the widgets between it and the grid get the filter.
    for (QWidget* w = focused; w != nullptr && w != fg2_ && w != fg3_; w = w->parentWidget()) {
        if (!fg2_->isAncestorOf(w) && !fg3_->isAncestorOf(w)) {
            return;
        }
        w->installEventFilter(this); // once: a filter installed again replaces itself
    }
}

bool CodeFrm::eventFilter(QObject* watched, QEvent* event) {
    // Filtered and not accepted, the key goes on to the window's shortcuts: Exit then takes the
    // cell's edit, saves and closes, as it does from the grid.
    if (event->type() == QEvent::ShortcutOverride && watched != fg2_ && watched != fg3_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == exit_->shortcut()) {
            return true;
        }
    }
    // Only for fg2_: a key that Fg2_KeyDown handles is stopped, so AnyKeyPressed does not open an
    // edit with it; otherwise the grid handles the key as usual.
    if (watched == fg2_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = keyCodeOf(key->key());
        bool handled = false;
        if (code != 0) {
            guarded([&] { handled = editor_.Fg2_KeyDown(code, shiftStateOf(key->modifiers())); });
        }
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vc
