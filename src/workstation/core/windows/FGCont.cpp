/*
 * Backs the options dialog's continuous-variable rule table. ContGridModel serves a grid of
 * strings through TextTableModel and shifts every row by one, so model row r reads and writes rule
 * row r + 1. FGCont is the QTableView that owns that model and sizes its columns and rows. Whole
 * grids are swapped in through setCells, which resets the view.
 */
#include "workstation/core/windows/FGCont.h"

#include "workstation/core/MainWindowGeometry.h"

#include <QHeaderView>

namespace ws {

namespace {

// Header title and starting width of one column, the width in twips as toPixels takes it.
struct ColumnLook {
    const char* title;
    int twips;
};

constexpr ColumnLook kColumns[] = {
    {"CSV Column", 1095}, {"Min Value", 960}, {"Max Value", 960}, {"Talvor Code", 1170}};

} // namespace

ContGridModel::ContGridModel(QObject* parent) : TextTableModel(parent) {}

void ContGridModel::setCells(const ContGridData& cells) {
    beginResetModel();
    cells_ = cells;
    endResetModel();
}

int ContGridModel::rows() const {
    return kContGridRows;
}

int ContGridModel::columns() const {
    return static_cast<int>(std::size(kColumns));
}

std::string ContGridModel::text(int row, int column) const {
    // Model row 0 is rule row 1, so model cell (0, 2) is cells[1][2]; rule row 0 is never shown or
    // written by this model.
    return cells_.cells[static_cast<std::size_t>(row + 1)][static_cast<std::size_t>(column)];
}

bool ContGridModel::setText(int row, int column, const std::string& text) {
    cells_.cells[static_cast<std::size_t>(row + 1)][static_cast<std::size_t>(column)] = text;
    // No cell is refused here: any text is stored, and frmOptions checks the grid only when the
    // dialog is applied.
    return true;
}

QVariant ContGridModel::columnTitle(int column) const {
    return QString::fromLatin1(kColumns[column].title);
}

FGCont::FGCont(QWidget* parent) : QTableView(parent), model_(new ContGridModel(this)) {
    setObjectName(QStringLiteral("FGCont"));
    setModel(model_);
    for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column) {
        setColumnWidth(column, toPixels(kColumns[column].twips));
    }
    horizontalHeader()->setHighlightSections(false);
    // Rows as tall as a line of text, and enough of them in view to edit a set of rules.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // With a 16-pixel font, rows are 22 pixels, so the table is at least the header plus 176
    // pixels tall.
    setMinimumHeight(horizontalHeader()->sizeHint().height() + 8 * verticalHeader()->defaultSectionSize());
}

} // namespace ws
