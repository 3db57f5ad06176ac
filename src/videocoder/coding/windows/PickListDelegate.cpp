#include "videocoder/coding/windows/PickListDelegate.h"

#include "platform/qt/TextBridge.h"

#include <QComboBox>
#include <QEvent>
#include <QMetaProperty>

namespace vc {
namespace {

inline constexpr char kFilled[] = "filled";

} // namespace

QStringList pickListItems(const std::string& comboList) {
    QStringList items;
    std::size_t from = 0;
    while (from < comboList.size()) {
        const std::size_t bar = comboList.find('|', from);
        const std::size_t end = bar == std::string::npos ? comboList.size() : bar;
        items.append(platform::toDisplay(comboList.substr(from, end - from)));
        from = end + 1;
    }
    return items;
}

PickListDelegate::PickListDelegate(const GridLayout& layout, QObject* parent)
    : EditKeepingDelegate(parent), layout_(layout) {}

QWidget* PickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    if (index.column() < 0 || index.column() >= kGridColumns || layout_[index.column()].comboList.empty()) {
        return EditKeepingDelegate::createEditor(parent, option, index);
    }
    auto* combo = new QComboBox(parent);
    combo->setObjectName("FG1 pick list");
    combo->addItems(pickListItems(layout_[index.column()].comboList));
    return combo;
}

// A menu, a box or another window taking the focus must not end the edit behind the person's
// back; the keys that end an edit (Enter, Tab, Escape) still do.
bool PickListDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        return false;
    }
    return EditKeepingDelegate::eventFilter(object, event);
}

// An editor is filled once, as it opens: the rows drawn again while it is open (a refresh, a
// revert that did not happen) leave what is typed in it.
void PickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (editor->property(kFilled).toBool()) {
        return;
    }
    editor->setProperty(kFilled, true);
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo == nullptr) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::EditRole).toString();
    const int found = combo->findText(text);
    // A cell holding text the list lacks keeps it until another item is chosen.
    if (found < 0 && !text.isEmpty()) {
        combo->insertItem(0, text);
        combo->setCurrentIndex(0);
    } else {
        combo->setCurrentIndex(found);
    }
}

bool PickListDelegate::enter(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    QVariant text;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->currentIndex() < 0) {
            return true;
        }
        text = combo->currentText();
    } else {
        text = editor->metaObject()->userProperty().read(editor);
    }
    if (text == index.data(Qt::EditRole)) {
        return true;
    }
    return model->setData(index, text, Qt::EditRole);
}

} // namespace vc
