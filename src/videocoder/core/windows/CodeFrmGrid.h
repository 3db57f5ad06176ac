#pragma once
// A grid of the code-set editor: a cell's editor keeps a text its cell refuses, and the grid
// shows its cells anew with an open editor kept as it stands.

#include "platform/qt/EditKeepingGrid.h"
#include "platform/qt/TextTableModel.h"

namespace vc {

class CodeFrmGrid : public platform::qt::EditKeepingGrid {
    Q_OBJECT
public:
    CodeFrmGrid(const char* name, QWidget* parent);

    void setTextModel(platform::qt::TextTableModel* model);
    // Shows the model's cells as they stand now, the current cell kept where it still exists;
    // a cell editor open on it stays open with its text.
    void reload();

private:
    platform::qt::TextTableModel* model_ = nullptr;
};

} // namespace vc
