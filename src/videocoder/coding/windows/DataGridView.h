#pragma once
// The coding grid's view. An edit of a cell ends only with its text in its cell: whatever
// ends it (Enter, Tab, an arrow key, the current cell moved, a command), a text the cell
// refuses (the model said why in a box) keeps its editor open on its cell with the text as
// typed and the focus, so that it can be mended. Only a drop (the person's Escape, a revert)
// closes an editor without its text. The focus leaving the editor ends nothing: a menu,
// another window or another control of the window leave the edit open for the command that
// next needs it; the grid itself hands the keyboard back to the open editor.

#include <QAbstractItemDelegate>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

namespace vc {

class DataGridView : public QTableView {
    Q_OBJECT

public:
    explicit DataGridView(QWidget* parent = nullptr);

    // The editor open on the current cell, or none.
    QWidget* openEditor() const;
    // Takes the open editor's text into its cell, as Enter does, and closes it: false when the
    // cell refused it, and the editor stays open with it and has the focus.
    bool takeOpenEdit();
    // Closes the open editor without its text: the cell keeps what it held.
    void dropOpenEdit();

signals:
    // An editor has closed, its text taken or dropped.
    void editEnded();

protected:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool takeInto(QWidget* editor, const QModelIndex& cell);
    void keep(const QPointer<QWidget>& editor, const QPersistentModelIndex& cell);

    // The editor whose text its cell just refused: the close that follows keeps it.
    QPointer<QWidget> refused_;
};

} // namespace vc
