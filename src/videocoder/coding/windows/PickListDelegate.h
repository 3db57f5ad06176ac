#pragma once
// The coding grid's cell editors: a column with a pick list (GridLayout's comboList, items
// followed by "|") edits through a drop-down of its items; any other column as text. The focus
// leaving an editor ends nothing (the grid ends edits).

#include "platform/qt/EditKeepingGrid.h"
#include "videocoder/core/CodingWindow.h"

#include <QStringList>

namespace vc {

// The items of a pick list: "A|B| |" gives A, B and a blank.
QStringList pickListItems(const std::string& comboList);

class PickListDelegate : public platform::qt::EditKeepingDelegate {
    Q_OBJECT

public:
    PickListDelegate(const GridLayout& layout, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The editor's text into its cell, as Enter puts it: true when the cell holds it (a text
    // the cell held already is not entered again, a pick list with nothing chosen enters
    // nothing), false when the model refused it.
    bool enter(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    const GridLayout& layout_;
};

} // namespace vc
