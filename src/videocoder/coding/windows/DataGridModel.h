#pragma once
// The coding grid's rows as a table model over gData: grid column c shows gData column
// c + 1, titles come from the GridLayout that RefreshDataGrid dresses. Cells edit as text;
// a cell cleared becomes Null, as the grid control leaves it.

#include "videocoder/core/CodingWindow.h"
#include "videocoder/core/Globals.h"

#include <QAbstractTableModel>

#include <functional>
#include <string_view>

namespace vc {

class DataGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    DataGridModel(DataTable& data, const GridLayout& layout, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Asked before a text typed into gData column `column`, row `row` is kept; a text it
    // refuses (having said why) leaves the cell as it was.
    void setEntryCheck(std::function<bool(int column, int row, std::string_view text)> check) {
        entryCheck_ = std::move(check);
    }

    // gData was replaced or re-dressed under the model.
    void reload();
    // Only the cells of one row (from 0) changed; false when the table's shape changed too,
    // and nothing was drawn.
    bool reloadRow(int row);

private:
    bool held(const QModelIndex& index) const;

    DataTable& data_;
    const GridLayout& layout_;
    std::function<bool(int, int, std::string_view)> entryCheck_;
    // The shape the view last saw.
    int shownRows_ = 0;
    int shownColumns_ = 0;
};

} // namespace vc
