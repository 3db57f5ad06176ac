#pragma once
// The keys a table view answers by moving its current cell when an open cell editor lets them
// through: a grid that keeps a refused text in its editor must take the edit before such a key
// moves away from the cell.

#include <Qt>

namespace platform::qt {

inline bool movesCurrentCell(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace platform::qt
