/*
 * Puts the code-set editor's data into Qt item models. Qt's 0-based rows and columns become the
 * editor's 1-based rows and fields, except in the group grid, whose rows are numbered from 0. The
 * group column of the codes grid is edited with an editable drop-down list.
 */
#include "videocoder/core/windows/CodeFrmModels.h"

#include "platform/qt/TextBridge.h"

#include <QComboBox>
#include <QLineEdit>

namespace vc {

void CodeTableModel::setHeaders(const std::array<std::string, 3>& headers) {
    for (std::size_t column = 0; column < headers.size(); ++column) {
        headers_[column] = platform::toDisplay(headers[column]);
    }
    // Columns 0 to 2 are the only header sections.
    emit headerDataChanged(Qt::Horizontal, 0, 2);
}

int CodeTableModel::rows() const {
    // An unloaded editor shows an empty grid instead of reading the table.
    return editor_.loaded() ? editor_.table().rows() : 0;
}

std::string CodeTableModel::text(int row, int column) const {
    // The table's cell takes the column before the row.
    return editor_.table().cell(column + 1, row + 1).asText();
}

bool CodeTableModel::setText(int row, int column, const std::string& text) {
    return editor_.typeCell(row + 1, column + 1, text);
}

QVariant CodeTableModel::columnTitle(int column) const {
    return headers_[static_cast<std::size_t>(column)];
}

std::string GroupGridModel::text(int row, int column) const {
    // Row 3 shows "Group 3" and that group's description.
    return column == 0 ? "Group " + std::to_string(row) : editor_.groupDescription(row);
}

bool GroupGridModel::setText(int row, int, const std::string& text) {
    // The column is not used, because editable allows column 1 only.
    return editor_.setGroupDescription(row, text);
}

bool GroupGridModel::editable(int, int column) const {
    return column == 1;
}

QVariant GroupGridModel::columnTitle(int column) const {
    return column == 0 ? QStringLiteral("Column") : QStringLiteral("Description (optional)");
}

QVariant GroupGridModel::rowTitle(int) const {
    return {};
}

QWidget* GroupListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("groupList"));
    list->addItems(entries_);
    // Digits typed go into the cell as typed: no jump to the next entry that starts with the
    // digit, no completion to a longer number, and no entry added by Enter.
    list->setEditable(true);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

void GroupListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* list = static_cast<QComboBox*>(editor);
    const QString value = index.data(Qt::EditRole).toString();
    // A value that is not among the entries gives index -1 and no selection; setEditText still
    // puts the value in the field.
    list->setCurrentIndex(list->findText(value));
    list->setEditText(value);
    // The first key typed replaces the group the cell held.
    list->lineEdit()->selectAll();
}

} // namespace vc
