#include "platform/qt/EditKeepingGrid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QScopeGuard>

namespace platform::qt {
namespace {

inline constexpr char kCell[] = "editKeepingCell";

// The keys a table view answers by moving its current cell when an open cell editor lets them
// through: the edit is taken before such a key moves away from the cell.
bool movesCurrentCell(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

QVariant editorText(const QWidget& editor) {
    return editor.metaObject()->userProperty().read(&editor);
}

void setEditorText(QWidget& editor, const QVariant& text) {
    editor.metaObject()->userProperty().write(&editor, text);
}

bool EditKeepingDelegate::enter(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const {
    return model->setData(cell, editorText(*editor), Qt::EditRole);
}

bool EditKeepingDelegate::eventFilter(QObject* object, QEvent* event) {
    // The delegate's own end of an edit at losing the focus is kept for moves inside the window.
    if (event->type() == QEvent::FocusOut) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
        case Qt::ActiveWindowFocusReason:
            return false;
        default:
            break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

EditKeepingGrid::EditKeepingGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new EditKeepingDelegate(this));
}

QWidget* EditKeepingGrid::openEditor() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? indexWidget(current) : nullptr;
}

QModelIndex EditKeepingGrid::cellOf(const QWidget* editor) const {
    if (editor == nullptr) {
        return {};
    }
    const QModelIndex cell = editor->property(kCell).value<QPersistentModelIndex>();
    return cell.isValid() && indexWidget(cell) == editor ? cell : QModelIndex();
}

bool EditKeepingGrid::takeEdit() {
    const QPointer<QWidget> editor = openEditor();
    if (editor.isNull()) {
        return true;
    }
    // The end the program asks for may come while the box of a check of this same edit stands
    // (the system ending it): it checks the text itself, so that a text it leaves out is said.
    const bool taken = checking_ == editor ? check(editor) : takeOnce(editor);
    if (!cellOf(editor).isValid()) {
        return taken;
    }
    if (!taken) {
        keep(editor);
        return false;
    }
    close(editor, QAbstractItemDelegate::SubmitModelCache);
    return true;
}

void EditKeepingGrid::dropEdit() {
    if (QWidget* editor = openEditor()) {
        close(editor, QAbstractItemDelegate::RevertModelCache);
    }
}

void EditKeepingGrid::releaseEditor(QWidget* editor) {
    if (editor == refused_) {
        refused_ = nullptr;
    }
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool EditKeepingGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableView::edit(index, trigger, event)) {
        return false;
    }
    if (QWidget* editor = indexWidget(index)) {
        editor->setProperty(kCell, QVariant::fromValue(QPersistentModelIndex(index)));
    }
    return true;
}

// A check under way (its box stands) decides for every end of the edit queued meanwhile, and
// one event that ends the edit twice (a tab's change moves the current cell, then the focus)
// checks an unchanged refused text once: false, as for a refusal.
bool EditKeepingGrid::takeOnce(QWidget* editor) {
    if (checking_ != nullptr) {
        return false;
    }
    if (editor == refused_ && editor == justRefused_ && editorText(*editor) == justRefusedText_) {
        return false;
    }
    return check(editor);
}

bool EditKeepingGrid::check(QWidget* editor) {
    const QPersistentModelIndex cell = cellOf(editor);
    if (!cell.isValid() || model() == nullptr) {
        return true;
    }
    const QVariant typed = editorText(*editor);
    const auto* delegate = qobject_cast<const EditKeepingDelegate*>(itemDelegateForIndex(cell));
    // The model's box runs an event loop: the grid, the editor or both may be gone after it.
    const QPointer<EditKeepingGrid> self(this);
    const QPointer<QWidget> alive(editor);
    const QPointer<QWidget> outer = checking_;
    checking_ = editor;
    const auto restore = qScopeGuard([&] {
        if (!self.isNull()) {
            self->checking_ = outer;
        }
    });
    const bool taken = delegate != nullptr ? delegate->enter(editor, model(), cell)
                                           : model()->setData(cell, typed, Qt::EditRole);
    if (self.isNull() || alive.isNull() || cellOf(alive) != cell) {
        return taken;
    }
    if (taken) {
        if (refused_ == alive) {
            refused_ = nullptr;
        }
        return true;
    }
    // The cell's change, refused or not, gave the editor the cell's own text again.
    if (editorText(*alive) != typed) {
        setEditorText(*alive, typed);
    }
    refused_ = alive;
    justRefused_ = alive;
    justRefusedText_ = typed;
    QMetaObject::invokeMethod(
        this, [this] { justRefused_ = nullptr; }, Qt::QueuedConnection);
    return false;
}

// The refused text stays where it was typed, in front of the person.
void EditKeepingGrid::keep(QWidget* editor) {
    const QModelIndex cell = cellOf(editor);
    if (!cell.isValid()) {
        return;
    }
    if (currentIndex() != cell) {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    }
    editor->setFocus();
    emit editKept();
}

void EditKeepingGrid::close(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == refused_) {
        refused_ = nullptr;
    }
    QTableView::closeEditor(editor, hint);
    emit editEnded();
}

void EditKeepingGrid::commitData(QWidget* editor) {
    // An end that reaches an editor already closed (Escape handled before Enter's queued end)
    // has nothing to take.
    if (cellOf(editor).isValid()) {
        takeOnce(editor);
    }
}

void EditKeepingGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (!cellOf(editor).isValid()) {
        return;
    }
    if (hint != QAbstractItemDelegate::RevertModelCache) {
        if (editor == checking_) {
            return; // the check under way decides
        }
        if (editor == refused_) {
            keep(editor);
            return;
        }
    }
    close(editor, hint);
}

void EditKeepingGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    const QPointer<QWidget> editor = previous.isValid() ? indexWidget(previous) : nullptr;
    if (!editor.isNull() && cellOf(editor) == previous) {
        if (!takeOnce(editor)) {
            keep(editor); // comes back to the refused text
            return;
        }
        if (cellOf(editor).isValid()) {
            close(editor, current.row() != previous.row() ? QAbstractItemDelegate::SubmitModelCache
                                                          : QAbstractItemDelegate::NoHint);
        }
    }
    QTableView::currentChanged(current, previous);
}

void EditKeepingGrid::mousePressEvent(QMouseEvent* event) {
    // A text refused in the cell's editor keeps the current cell where it is.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && at != currentIndex() && !takeEdit()) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void EditKeepingGrid::keyPressEvent(QKeyEvent* event) {
    if (movesCurrentCell(event->key()) && !takeEdit()) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// A click on the grid around an open editor (its scroll bars, its empty part) gives the grid
// the focus; the keys still belong to the editor.
void EditKeepingGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (QWidget* editor = openEditor()) {
        editor->setFocus(event->reason());
    }
}

} // namespace platform::qt
