/*
 * A modal window that picks the codes for a recoding run. List1 holds the code set read from
 * g_.CodeTable. The buttons or a drag copy List1's current code into List2 (from) or List3 (to).
 * Option1 and Option2 choose between Individuals and Groups. choice() gathers the two lists and
 * the mode, and FileRecode hands them, with g_ and showProgress_, to the free function
 * ws::FileRecode. The constructor does not call Form_Load, so the caller loads the window before
 * showing it. loaded_ records whether the lists are filled, and recodedThisShowing_ records
 * whether "Go for it!" was pressed.
 */
#include "workstation/tools/windows/Recode.h"

#include "platform/qt/TextBridge.h"
#include "platform/qt/UnboundEscape.h"
#include "workstation/core/ListFile.h"
#include "workstation/tools/FileRecode.h"
#include "workstation/tools/windows/ToolWindowSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ws {
namespace {

using platform::Buttons;
using platform::Icon;

// Order is kept top to bottom, because the lists are read pairwise or as sequences.
std::vector<std::string> itemsOf(const QListWidget& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i) {
        items.push_back(platform::fromDisplay(list.item(i)->text()));
    }
    return items;
}

} // namespace

Recode::Recode(Global& g, platform::Platform& p, std::function<void(const std::string&)> showProgress,
               QWidget* parent)
    : QDialog(parent), g_(g), p_(p), showProgress_(std::move(showProgress)) {
    setObjectName(QStringLiteral("Recode"));
    platform::leaveEscapeUnbound(*this);
    setWindowTitle(QStringLiteral("File Recoder"));
    setModal(true);
    buildControls();
}

void Recode::buildControls() {
    auto* Label1 = named(new QLabel(QStringLiteral("Code Set:"), this), "Label1");
    auto* Label2 = named(new QLabel(QStringLiteral("This code or sequence:"), this), "Label2");
    auto* Label3 = named(new QLabel(QStringLiteral("Will become this code or sequence:"), this), "Label3");
    List1 = named(new QListWidget(this), "List1");
    List2 = named(new QListWidget(this), "List2");
    List3 = named(new QListWidget(this), "List3");
    // A code dragged from the code set onto either list adds it there.
    List1->setDragEnabled(true);
    List1->setDragDropMode(QAbstractItemView::DragOnly);
    // Dropping onto List2 or List3 does what "1 Add" or "3 Add" does: it adds List1's current row,
    // whichever row was dragged.
    acceptRowDrops(*List2->viewport(), *List1, [this] { Command1_Click(); });
    acceptRowDrops(*List3->viewport(), *List1, [this] { Command3_Click(); });

    // Each button is wired to the member function passed in, so one helper serves all seven.
    const auto button = [this](const char* name, const char* caption, void (Recode::*handler)()) {
        auto* b = named(new QPushButton(QString::fromLatin1(caption), this), name);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    QPushButton* Command1 = button("Command1", "&1 Add", &Recode::Command1_Click);
    QPushButton* Command2 = button("Command2", "&2 Del", &Recode::Command2_Click);
    QPushButton* Command3 = button("Command3", "&3 Add", &Recode::Command3_Click);
    QPushButton* Command4 = button("Command4", "&4 Del", &Recode::Command4_Click);
    Command5 = button("Command5", "&Go for it!", &Recode::Command5_Click);
    QPushButton* Command6 = button("Command6", "&Cancel", &Recode::Command6_Click);
    QPushButton* Command7 = button("Command7", "Explain", &Recode::Command7_Click);
    Option1 = named(new QRadioButton(QStringLiteral("&Individuals"), this), "Option1");
    Option2 = named(new QRadioButton(QStringLiteral("G&roups"), this), "Option2");

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(List1, 1, 0, 4, 1);
    grid->addWidget(Label2, 0, 1, 1, 2);
    grid->addWidget(List2, 1, 1);
    auto* fromButtons = new QVBoxLayout;
    fromButtons->addWidget(Command1);
    fromButtons->addWidget(Command2);
    grid->addLayout(fromButtons, 1, 2);
    grid->addWidget(Label3, 2, 1, 1, 2);
    grid->addWidget(List3, 3, 1);
    auto* toButtons = new QVBoxLayout;
    toButtons->addWidget(Command3);
    toButtons->addWidget(Command4);
    grid->addLayout(toButtons, 3, 2);
    auto* modes = new QHBoxLayout;
    modes->addWidget(Option1);
    modes->addWidget(Option2);
    grid->addLayout(modes, 4, 1, 1, 2);
    auto* actions = new QHBoxLayout;
    actions->addWidget(Command7);
    actions->addStretch();
    actions->addWidget(Command5);
    actions->addWidget(Command6);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(actions);
}

bool Recode::Form_Load() {
    List1->clear();
    List2->clear();
    List3->clear();
    // Groups is chosen again on every load.
    Option2->setChecked(true);
    centreOnScreen(*this);
    // Set before the list check, and unload clears it again on refusal, so a refused window is
    // loaded afresh next time.
    loaded_ = true;
    // Only list-file input is checked. Any list type other than an event-files list, including
    // none, is refused.
    if (g_.InputMode == kListFileInput && listTypeOrNothing(g_.DataFileName) != kEventFilesList) {
        p_.dialogs.messageBox("Not a valid list: " + g_.DataFileName, "Error!", Buttons::OK, Icon::None);
        unload();
        return false;
    }
    // Codes are numbered from 1 up to NumCodes. With NumCodes at 0 the list stays empty and no row
    // is current.
    for (int row = 1; row <= g_.NumCodes; ++row) {
        List1->addItem(platform::toDisplay(g_.CodeTable.code(row)));
    }
    List1->setCurrentRow(List1->count() > 0 ? 0 : -1);
    return true;
}

void Recode::unload() {
    loaded_ = false;
    List1->clear();
    List2->clear();
    List3->clear();
    hide();
}

RecodeChoice Recode::choice() const {
    RecodeChoice c;
    c.mode = Option1->isChecked() ? RecodeMode::Individuals : RecodeMode::Groups;
    c.from = itemsOf(*List2);
    c.to = itemsOf(*List3);
    return c;
}

void Recode::addSelectedCode(QListWidget& target) {
    const QListWidgetItem* code = List1->currentItem();
    if (code == nullptr) {
        return;
    }
    // Each list holds at most one entry per code of the set.
    if (target.count() >= g_.NumCodes) {
        p_.dialogs.beep();
        return;
    }
    target.addItem(code->text());
}

void Recode::deleteSelected(QListWidget& list) {
    const int row = list.currentRow();
    if (row < 0) {
        return;
    }
    delete list.takeItem(row);
    // Selects the row that took the deleted row's place, or else the new last row. For example,
    // deleting row 2 of 3 leaves 2 rows and selects row 1. Deleting the only row gives -1, which
    // clears the selection.
    list.setCurrentRow(std::min(row, list.count() - 1));
}

void Recode::Command1_Click() {
    addSelectedCode(*List2);
}
void Recode::Command2_Click() {
    deleteSelected(*List2);
}
void Recode::Command3_Click() {
    addSelectedCode(*List3);
}
void Recode::Command4_Click() {
    deleteSelected(*List3);
}

void Recode::Command5_Click() {
    // Disabled for the length of the run. The flag is set before the run starts, so the showing
    // counts as recoded however the run ends.
    Command5->setEnabled(false);
    recodedThisShowing_ = true;
    FileRecode();
    Command5->setEnabled(true);
}

void Recode::Command6_Click() {
    hide();
    // hide() alone does not end a modal exec loop; reject() does.
    if (isModal()) {
        reject();
    }
}

void Recode::Command7_Click() {
    const std::string end = "\r\n";
    p_.dialogs.messageBox("If you select 'Individual' here, all the codes in" + end +
                              "the 'From' list will be recoded to the corresponding" + end +
                              "(can be the same) code in the 'To' list. This is done pairwise," + end +
                              "so there must be an equal number of codes in the from and to boxes." + end +
                              end + "If 'Groups' are selected, the codes sequence in the 'from' box will" +
                              end + "be changed to the code sequence in the 'to' box. Numbers can be" + end +
                              "unequal but the existing times from the 'From' codes are used." + end +
                              "If the 'To' sequence is longer, the last 'From' time will be repeated.",
                          "File recoding...", Buttons::OK, Icon::Information);
}

void Recode::FileRecode() {
    // The namespace prefix calls the free function, not this member of the same name, which would
    // call itself.
    guardedHandler(p_.dialogs, [this] { ws::FileRecode(g_, p_, choice(), showProgress_); });
}

} // namespace ws
