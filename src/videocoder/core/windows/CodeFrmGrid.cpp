#include "videocoder/core/windows/CodeFrmGrid.h"

#include <algorithm>

namespace vc {

CodeFrmGrid::CodeFrmGrid(const char* name, QWidget* parent) : EditKeepingGrid(parent) {
    setObjectName(QString::fromLatin1(name));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

void CodeFrmGrid::setTextModel(platform::qt::TextTableModel* model) {
    model_ = model;
    setModel(model);
}

void CodeFrmGrid::reload() {
    const QModelIndex current = currentIndex();
    QWidget* editor = openEditor();
    const bool refused = holdsRefusal(editor);
    const QVariant typed = editor != nullptr ? platform::qt::editorText(*editor) : QVariant();
    if (editor != nullptr) {
        // Closed while its cell is known, so that its own delegate lets it go: after the reset
        // it would still end its edit as it loses the focus.
        releaseEditor(editor);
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
    if (QWidget* reopened = openEditor()) {
        platform::qt::setEditorText(*reopened, typed);
        if (refused) {
            keepRefusal(reopened);
        }
    }
}

} // namespace vc
