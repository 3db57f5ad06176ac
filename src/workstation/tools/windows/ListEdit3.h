#pragma once
// The list editor window: menus, toolbar and the list of entries over a ListEditSession.

#include "platform/Platform.h"
#include "workstation/tools/ListEditSession.h"

#include <QDialog>

#include <ostream>
#include <string>
#include <vector>

class QAction;
class QListWidget;
class QMenuBar;
class QToolBar;

namespace ws {

class ListEdit3 : public QDialog {
    Q_OBJECT

public:
    explicit ListEdit3(platform::Platform& p, QWidget* parent = nullptr);

    const ListEditSession& session() const { return session_; }

    void Form_Load();
    void NewMnu_Click();
    void OpenMnu_Click();
    void SaveMnu_Click();
    void SaveAsMnu_Click();
    void ExitMnu_Click();
    void UpMnu_Click();
    void DownMnu_Click();
    void AddFileMnu_Click();
    void DeleteMnu_Click();
    void LOLMnu_Click();
    void HelpMnu_Click();
    void Toolbar1_ButtonClick(int index);
    void List1_OLEDragDrop(const std::vector<std::string>& files);

    // Every close (Exit, Escape, the window's own close) comes here: a changed list is saved
    // first, and when that save did not happen the window goes only if the person says so.
    void reject() override;
    // The program told by the system to end: the window, while it is open, keeps its changed
    // list with nobody asked (ListEditSession::keepAtTermination), its boxes going to `log`.
    void keepWorkAtTermination(std::ostream& log);

private:
    void buildMenus(QMenuBar& bar);
    void buildToolbar(QToolBar& bar);
    // Runs a command on the session and shows what it left.
    template <class Command> void act(Command&& command);
    void refresh();

    platform::Platform& p_;
    ListEditSession session_;
    bool refreshing_ = false;
    QListWidget* List1 = nullptr;
    QAction* LOLMnu = nullptr;
};

} // namespace ws
