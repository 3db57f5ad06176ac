#include "videocoder/core/windows/CodeFrmGrid.h"

#include "platform/qt/CellMoveKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace vc {
namespace {

QVariant typedText(QWidget& editor) {
    return editor.metaObject()->userProperty().read(&editor);
}

} // namespace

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

CodeFrmGrid::CodeFrmGrid(const char* name, QWidget* parent) : QTableView(parent) {
    setObjectName(QString::fromLatin1(name));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setItemDelegate(new EditKeepingDelegate(this));
}

void CodeFrmGrid::setRefusingModel(RefusingTableModel* model) {
    model_ = model;
    setModel(model);
}

QWidget* CodeFrmGrid::cellEditor() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? indexWidget(current) : nullptr;
}

bool CodeFrmGrid::takeEdit() {
    QWidget* editor = cellEditor();
    if (editor == nullptr) {
        return true;
    }
    if (committing_) {
        // The box of an earlier end of this edit stands (the program told to end meanwhile): the
        // take checks the text itself, past the view's guard against a second commit, so that
        // the end's log names a text it leaves out.
        model_->forgetRefusal();
        itemDelegateForIndex(currentIndex())->setModelData(editor, model_, currentIndex());
        refused_ = model_->refusedLast() ? editor : nullptr;
    } else {
        commitData(editor);
    }
    const bool taken = editor != refused_;
    closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    return taken;
}

void CodeFrmGrid::dropEdit() {
    if (QWidget* editor = cellEditor()) {
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
}

void CodeFrmGrid::reload() {
    const QModelIndex current = currentIndex();
    QWidget* editor = cellEditor();
    const bool refused = editor != nullptr && editor == refused_;
    const QVariant typed = editor != nullptr ? typedText(*editor) : QVariant();
    if (editor != nullptr) {
        // Closed while its cell is known, so that its own delegate lets it go: after the reset
        // it would still end its edit as it loses the focus.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    model_->reload();
    if (!current.isValid() || model_->rowCount() == 0) {
        return;
    }
    const QModelIndex kept = model_->index(std::min(current.row(), model_->rowCount() - 1), current.column());
    setCurrentIndex(kept);
    if (editor == nullptr || kept.row() != current.row() || !edit(kept, AllEditTriggers, nullptr)) {
        return;
    }
    if (QWidget* reopened = cellEditor()) {
        reopened->metaObject()->userProperty().write(reopened, typed);
        if (refused) {
            refused_ = reopened;
        }
    }
}

void CodeFrmGrid::commitData(QWidget* editor) {
    // A box shown by the commit moves the focus, and one event may end an edit twice (a tab's
    // change moves the current cell, then the focus): the text is checked once.
    if (committing_ || model_ == nullptr ||
        (editor != nullptr && editor == justRefused_ && typedText(*editor) == justRefusedText_)) {
        return;
    }
    const QScopedValueRollback<bool> once(committing_, true);
    const QVariant typed = typedText(*editor);
    model_->forgetRefusal();
    QTableView::commitData(editor);
    refused_ = model_->refusedLast() ? editor : nullptr;
    if (refused_ != nullptr) {
        // The cell's change, refused or not, gave the editor the cell's own text again.
        editor->metaObject()->userProperty().write(editor, typed);
        justRefused_ = editor;
        justRefusedText_ = typed;
        QMetaObject::invokeMethod(
            this, [this] { justRefused_ = nullptr; }, Qt::QueuedConnection);
    }
}

void CodeFrmGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor != nullptr && editor == refused_) {
        if (hint != QAbstractItemDelegate::RevertModelCache) {
            emit editKept();
            return;
        }
        refused_ = nullptr; // Escape
    }
    QTableView::closeEditor(editor, hint);
}

void CodeFrmGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // A move that did not take the edit first (a header's click) comes back to the refused text.
    if (refused_ != nullptr && previous.isValid() && indexWidget(previous) == refused_) {
        selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
    }
}

void CodeFrmGrid::mousePressEvent(QMouseEvent* event) {
    // The press has taken the focus from the cell's editor, which has ended the edit already: a
    // text refused there keeps the current cell where it is.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid() && at != currentIndex() && !takeEdit()) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void CodeFrmGrid::keyPressEvent(QKeyEvent* event) {
    if (platform::qt::movesCurrentCell(event->key()) && !takeEdit()) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace vc
