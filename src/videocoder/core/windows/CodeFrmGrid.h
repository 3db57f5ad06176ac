#pragma once
// A grid of the code-set editor whose cell editor never throws a typed text away: when the cell
// refuses the text (its box has said why), the editor stays open on that cell with the text as
// typed, whatever ended the edit (Enter, Tab, a click or a move to another cell, a command).
// Only Escape drops an edit; a menu, a popup or another window (the refusal's box among them)
// ends none.

#include "platform/qt/TextTableModel.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vc {

// A grid's model that says whether the last text entered into one of its cells was refused.
class RefusingTableModel : public platform::qt::TextTableModel {
public:
    using TextTableModel::TextTableModel;
    bool refusedLast() const { return refusedLast_; }
    void forgetRefusal() { refusedLast_ = false; }

protected:
    void noteEntered(bool kept) { refusedLast_ = !kept; }

private:
    bool refusedLast_ = false;
};

// A cell editor whose focus goes to a menu, a popup or another window keeps its edit open.
class EditKeepingDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

class CodeFrmGrid : public QTableView {
    Q_OBJECT
public:
    CodeFrmGrid(const char* name, QWidget* parent);

    void setRefusingModel(RefusingTableModel* model);
    // The cell editor open on the current cell, or nullptr.
    QWidget* cellEditor() const;
    // The cell editor's text into its cell, and the editor closes: false when the cell refused
    // it, the editor then open with the text as typed.
    bool takeEdit();
    // The cell editor closes without its text reaching the cell.
    void dropEdit();
    // Shows the model's cells as they stand now, the current cell kept where it still exists;
    // a cell editor open on it stays open with its text.
    void reload();

signals:
    // A refused text is kept in the cell editor: the window shows this grid, the editor focused.
    void editKept();

protected:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RefusingTableModel* model_ = nullptr;
    // The cell editor whose text its cell refused, and the same while the event that ended
    // the edit runs on.
    QPointer<QWidget> refused_;
    QPointer<QWidget> justRefused_;
    QVariant justRefusedText_;
    bool committing_ = false;
};

} // namespace vc
