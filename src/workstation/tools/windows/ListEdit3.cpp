/*
 * Shows a list-editing session in a modal dialog. Menu items, toolbar buttons and file drops each
 * call one session operation through act, which runs it under guardedHandler and then rebuilds the
 * list, the list-of-lists check and the caption from session state. The session owns the entries,
 * the selection and the flag, and the widget only shows them. The refreshing_ flag keeps row
 * changes made by refresh itself from being written back to the session. Exit, window close and
 * Escape all go through reject, which leaves only when the session's exit agrees.
 */
#include "workstation/tools/windows/ListEdit3.h"

#include "platform/UnattendedDialogs.h"
#include "platform/qt/TextBridge.h"
#include "workstation/tools/windows/ToolWindowSupport.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace ws {

ListEdit3::ListEdit3(platform::Platform& p, QWidget* parent) : QDialog(parent), p_(p), session_(p.dialogs) {
    setObjectName(QStringLiteral("ListEdit3"));
    setWindowTitle(QStringLiteral("Data File List Editor"));
    setModal(true);
    resize(480, 360);

    auto* menuBar = named(new QMenuBar(this), "MenuBar");
    buildMenus(*menuBar);
    auto* toolBar = named(new QToolBar(this), "Toolbar1");
    buildToolbar(*toolBar);
    List1 = named(new QListWidget(this), "List1");
    // Drops land on the viewport, the part of the list that receives them, and are passed on as a
    // list of file paths.
    acceptFileDrops(*List1->viewport(),
                    [this](const std::vector<std::string>& files) { List1_OLEDragDrop(files); });
    // Only a row the user picks updates the session. During refresh, clearing and refilling the
    // list also changes the row, and those changes are ignored.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!refreshing_) {
            session_.selected = row;
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(toolBar);
    layout->addWidget(List1);
    Form_Load();
}

// The item helper adds an action with an object name and binds its trigger to a member function of
// this dialog.
void ListEdit3::buildMenus(QMenuBar& bar) {
    const auto item = [this](QMenu* menu, const char* name, const char* caption,
                             void (ListEdit3::*handler)()) {
        QAction* action = named(menu->addAction(QString::fromLatin1(caption)), name);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    QMenu* file = named(bar.addMenu(QStringLiteral("&File")), "FileMnu");
    item(file, "NewMnu", "&New List", &ListEdit3::NewMnu_Click);
    item(file, "OpenMnu", "&Open a List...", &ListEdit3::OpenMnu_Click);
    file->addSeparator();
    item(file, "SaveMnu", "Save", &ListEdit3::SaveMnu_Click);
    item(file, "SaveAsMnu", "Save As...", &ListEdit3::SaveAsMnu_Click);
    file->addSeparator();
    item(file, "ExitMnu", "E&xit List Editor", &ListEdit3::ExitMnu_Click);

    QMenu* edit = named(bar.addMenu(QStringLiteral("&Edit")), "EditMnu");
    item(edit, "UpMnu", "Move &Up", &ListEdit3::UpMnu_Click);
    item(edit, "DownMnu", "Move &Down", &ListEdit3::DownMnu_Click);
    item(edit, "AddFileMnu", "&Add a File...", &ListEdit3::AddFileMnu_Click);
    item(edit, "DeleteMnu", "&Delete", &ListEdit3::DeleteMnu_Click);
    edit->addSeparator();
    named(edit->addAction(QStringLiteral("Hide &Folder Names")), "ShowMnu");
    // The action is kept so refresh can set its check mark from session_.listOfLists.
    LOLMnu = item(edit, "LOLMnu", "List of List Files", &ListEdit3::LOLMnu_Click);
    // Qt flips the check mark on each trigger, but act's refresh then sets it back to the
    // session's own value.
    LOLMnu->setCheckable(true);

    // Help is an action placed on the menu bar itself, not a menu with items.
    QAction* help = named(bar.addAction(QStringLiteral("&Help")), "HelpMnu");
    connect(help, &QAction::triggered, this, [this] { HelpMnu_Click(); });
}

void ListEdit3::buildToolbar(QToolBar& bar) {
    struct Button {
        int index;
        const char* tip;
    };
    // Entries with no tip become separators. Indexes 4 and 7 are kept for them so the other
    // indexes match the cases in Toolbar1_ButtonClick.
    for (const Button& button :
         {Button{1, "Open a List File"}, Button{2, "New List File"}, Button{3, "Save List File"},
          Button{4, nullptr}, Button{5, "Add Data File"}, Button{6, "Remove Data File"}, Button{7, nullptr},
          Button{8, "Move File Up"}, Button{9, "Move File Down"}}) {
        if (button.tip == nullptr) {
            bar.addSeparator();
            continue;
        }
        QAction* action = bar.addAction(QString::fromLatin1(button.tip));
        action->setObjectName(QStringLiteral("Toolbar1_%1").arg(button.index));
        action->setToolTip(QString::fromLatin1(button.tip));
        // The index is copied so the lambda keeps its own value after the loop's temporary entries
        // are gone.
        const int index = button.index;
        connect(action, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
    }
}

// refresh runs once guardedHandler returns, whatever the command did, so the view always shows the
// state the session was left in.
template <class Command> void ListEdit3::act(Command&& command) {
    guardedHandler(p_.dialogs, [&] { command(); });
    refresh();
}

void ListEdit3::refresh() {
    refreshing_ = true;
    List1->clear();
    for (const std::string& entry : session_.entries) {
        List1->addItem(platform::toDisplay(entry));
    }
    // Restores the session's selection after the rebuild, since clearing the list drops the
    // current row.
    List1->setCurrentRow(session_.selected);
    LOLMnu->setChecked(session_.listOfLists);
    setWindowTitle(platform::toDisplay(session_.caption()));
    refreshing_ = false;
}

void ListEdit3::Form_Load() {
    refresh();
    centreOnScreen(*this);
}

void ListEdit3::NewMnu_Click() {
    act([this] { session_.newList(); });
}
void ListEdit3::OpenMnu_Click() {
    act([this] { session_.open(); });
}
void ListEdit3::SaveMnu_Click() {
    act([this] { session_.SaveList(); });
}
void ListEdit3::SaveAsMnu_Click() {
    act([this] { session_.saveAs(); });
}
void ListEdit3::UpMnu_Click() {
    act([this] { session_.moveUp(); });
}
void ListEdit3::DownMnu_Click() {
    act([this] { session_.moveDown(); });
}
void ListEdit3::AddFileMnu_Click() {
    act([this] { session_.addFile(); });
}
void ListEdit3::DeleteMnu_Click() {
    act([this] { session_.deleteEntry(); });
}
void ListEdit3::LOLMnu_Click() {
    act([this] { session_.toggleListOfLists(); });
}
void ListEdit3::HelpMnu_Click() {
    act([this] { session_.help(); });
}
// Capturing files by reference is fine because act runs the command before this handler returns.
void ListEdit3::List1_OLEDragDrop(const std::vector<std::string>& files) {
    act([&] { session_.dropFiles(files); });
}

// Exit goes through reject, so it asks the same question as closing the window.
void ListEdit3::ExitMnu_Click() {
    reject();
}

void ListEdit3::reject() {
    bool leave = false;
    act([&] { leave = session_.exit(); });
    if (leave) {
        QDialog::reject();
    }
}

// Only a visible window has work to keep. The session's questions go to dialogs that write to the
// log, and refresh then shows whatever state the session is left in.
void ListEdit3::keepWorkAtTermination(std::ostream& log) {
    if (!isVisible()) {
        return;
    }
    platform::UnattendedDialogs unattended(log);
    session_.keepAtTermination(unattended);
    refresh();
}

// Indexes 4 and 7 belong to separators and never produce clicks, and any other index falls to
// default and is ignored.
void ListEdit3::Toolbar1_ButtonClick(int index) {
    switch (index) {
    case 1:
        OpenMnu_Click();
        break;
    case 2:
        NewMnu_Click();
        break;
    case 3:
        SaveMnu_Click();
        break;
    case 5:
        AddFileMnu_Click();
        break;
    case 6:
        DeleteMnu_Click();
        break;
    case 8:
        UpMnu_Click();
        break;
    case 9:
        DownMnu_Click();
        break;
    default:
        break;
    }
}

} // namespace ws
