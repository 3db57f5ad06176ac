#include "videocoder/coding/windows/DataGridView.h"

#include "platform/qt/CellMoveKeys.h"
#include "videocoder/coding/windows/PickListDelegate.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vc {

DataGridView::DataGridView(QWidget* parent) : QTableView(parent) {}

QWidget* DataGridView::openEditor() const {
    const QModelIndex at = currentIndex();
    return at.isValid() ? indexWidget(at) : nullptr;
}

bool DataGridView::takeOpenEdit() {
    const QPointer<QWidget> editor = openEditor();
    if (editor.isNull()) {
        return true;
    }
    const QPersistentModelIndex cell = currentIndex();
    if (!takeInto(editor, cell)) {
        keep(editor, cell);
        return false;
    }
    if (!editor.isNull()) {
        closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    }
    return true;
}

void DataGridView::dropOpenEdit() {
    if (QWidget* editor = openEditor()) {
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
}

bool DataGridView::takeInto(QWidget* editor, const QModelIndex& cell) {
    const auto* delegate = qobject_cast<const PickListDelegate*>(itemDelegateForIndex(cell));
    if (delegate == nullptr || model() == nullptr || !cell.isValid()) {
        return true;
    }
    return delegate->takeEdit(editor, model(), cell);
}

// The refused text stays where it was typed, in front of the person; unless the editor was
// closed while its box stood open (the program told to end).
void DataGridView::keep(const QPointer<QWidget>& editor, const QPersistentModelIndex& cell) {
    if (editor.isNull() || !cell.isValid() || indexWidget(cell) != editor) {
        return;
    }
    if (currentIndex() != cell) {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    }
    editor->setFocus();
}

void DataGridView::commitData(QWidget* editor) {
    const QModelIndex cell = PickListDelegate::cellOf(editor);
    if (!cell.isValid()) {
        QTableView::commitData(editor);
        return;
    }
    refused_ = takeInto(editor, cell) ? nullptr : editor;
}

// Every end of an edit but a drop commits first (Enter, Tab, the current cell moving): the
// close that follows a refused commit keeps the editor.
void DataGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool refused =
        editor != nullptr && editor == refused_ && hint != QAbstractItemDelegate::RevertModelCache;
    refused_ = nullptr;
    const QPersistentModelIndex cell = PickListDelegate::cellOf(editor);
    if (refused) {
        keep(editor, cell);
        return;
    }
    const bool open = editor != nullptr && cell.isValid() && indexWidget(cell) == editor;
    QTableView::closeEditor(editor, hint);
    if (open) {
        emit editEnded();
    }
}

void DataGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    const QPointer<QWidget> editor = previous.isValid() ? indexWidget(previous) : nullptr;
    if (!editor.isNull() && !takeInto(editor, previous)) {
        keep(editor, previous);
        return;
    }
    QTableView::currentChanged(current, previous);
}

void DataGridView::keyPressEvent(QKeyEvent* event) {
    if (platform::qt::movesCurrentCell(event->key()) && !takeOpenEdit()) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// A click on the grid around an open editor (its scroll bars, its empty part) gives the grid
// the focus; the keys still belong to the editor.
void DataGridView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (QWidget* editor = openEditor()) {
        editor->setFocus(event->reason());
    }
}

} // namespace vc
