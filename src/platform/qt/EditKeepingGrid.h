#pragma once
// A grid whose cell editor never throws a typed text away. Whatever ends an edit (Enter, Tab,
// a key or a click that moves the current cell, a command that takes the edit), a text its cell
// refuses (the model's box has said why) keeps the editor open on its cell with the text as
// typed; only a drop (Escape, a revert) closes an editor without its text.
//
// A box runs an event loop of its own: ends of the edit queued by keys typed ahead (a second
// Enter, a Tab) run while the box of the first stands. They are folded into the check under
// way, which alone decides whether the editor closes, so one refusal shows one box however
// many keys asked; an end that reaches an editor already closed (Escape typed ahead of Enter's
// queued end) checks nothing. Nothing touches an editor after a check without making sure it
// is still open on its cell.

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVariant>

namespace platform::qt {

// The text a cell editor holds, as its user property (a line's text, a list's current text).
QVariant editorText(const QWidget& editor);
void setEditorText(QWidget& editor, const QVariant& text);

// A grid's cell editors. An editor whose focus goes to a menu, a popup or another window (a
// box among them) keeps its edit open.
class EditKeepingDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The editor's text into its cell: false when the cell refused it (its model said why).
    virtual bool enter(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const override {
        enter(editor, model, cell);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

class EditKeepingGrid : public QTableView {
    Q_OBJECT
public:
    // Edits through an EditKeepingDelegate; a delegate set for a column must be one too.
    explicit EditKeepingGrid(QWidget* parent = nullptr);

    // The editor open on the current cell, or nullptr.
    QWidget* openEditor() const;
    // The open editor's text into its cell, and the editor closes: false when the cell refused
    // it, the editor then open with the text as typed and the focus.
    bool takeEdit();
    // The open editor closes without its text: the cell keeps what it held.
    void dropEdit();

signals:
    // An editor has closed, its text taken or dropped.
    void editEnded();
    // A refused text is kept in its editor, which has the focus.
    void editKept();

protected:
    // The cell an editor of this grid is open on; invalid once it has closed.
    QModelIndex cellOf(const QWidget* editor) const;
    bool holdsRefusal(const QWidget* editor) const { return editor != nullptr && editor == refused_; }
    // An editor reopened in place of one whose text was refused holds that refusal.
    void keepRefusal(QWidget* editor) { refused_ = editor; }
    // Closes an editor with nothing taken, checked or said (a reset of the grid's cells).
    void releaseEditor(QWidget* editor);

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool takeOnce(QWidget* editor);
    bool check(QWidget* editor);
    void keep(QWidget* editor);
    void close(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);

    // The editor whose text is being checked (its box may stand), the one whose text its cell
    // refused, and the same while the event that ended the edit runs on.
    QPointer<QWidget> checking_;
    QPointer<QWidget> refused_;
    QPointer<QWidget> justRefused_;
    QVariant justRefusedText_;
};

} // namespace platform::qt
