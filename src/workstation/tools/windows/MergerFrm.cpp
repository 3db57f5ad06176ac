/*
 * A modal window that builds merge groups and runs the merge. The left column picks input files: a
 * combo of mounted volume roots plus the home folder, a folder tree over a QFileSystemModel, and
 * File1 listing the chosen folder's regular files. The right column shows tree_, a MergeTree of
 * output groups and their input files. Each edit from the five Command1 buttons, or from a file
 * dropped on the tree, goes through report, which rebuilds TreeView1 from tree_. refreshing_ stops
 * that rebuild's own selection signals from writing back into tree_. DoIt_Click passes
 * tree_.groups() to MergeGroups, with callbacks that drive Label2 and ProgressBar1.
 */
#include "workstation/tools/windows/MergerFrm.h"

#include "platform/qt/TextBridge.h"
#include "platform/qt/UnboundEscape.h"
#include "textfile/TextForms.h"
#include "workstation/core/ProgramTitle.h"
#include "workstation/tools/FolderFiles.h"
#include "workstation/tools/windows/ToolWindowSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace ws {
namespace {

using platform::Buttons;
using platform::Icon;

// The hourglass for as long as a run lasts, however it ends.
class BusyCursor {
public:
    // Override cursors stack, so each object pushes exactly one cursor and its destructor pops
    // that one, even when the run leaves by an exception. Copying is deleted so that no second
    // destructor pops a cursor it never pushed.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

MergerFrm::MergerFrm(Global& g, platform::Platform& p, QWidget* parent) : QDialog(parent), g_(g), p_(p) {
    setObjectName(QStringLiteral("MergerFrm"));
    platform::leaveEscapeUnbound(*this);
    setWindowTitle(QStringLiteral("Talvor File Merger..."));
    setModal(true);
    resize(760, 480);
    buildControls();
    // Runs after buildControls because it reads Drive1 and rebuilds TreeView1.
    Form_Load();
}

// The folder model goes first: its worker uses the icon provider until it has stopped.
MergerFrm::~MergerFrm() {
    // Children are otherwise deleted by the QObject base destructor, which runs after the member
    // folderIcons_ is already gone. Deleting a child also takes it out of its parent's children,
    // so it is not deleted a second time.
    delete dirModel_;
}

void MergerFrm::buildControls() {
    Drive1 = named(new QComboBox(this), "Drive1");
    // A std::set sorts the roots and drops duplicates, so a home folder that is itself a volume
    // root appears only once.
    std::set<QString> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) {
            roots.insert(volume.rootPath());
        }
    }
    // Added so that Form_Load can always find and select it.
    roots.insert(QDir::homePath());
    for (const QString& root : roots) {
        Drive1->addItem(root);
    }

    dirModel_ = new QFileSystemModel(this);
    dirModel_->setIconProvider(&folderIcons_);
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // An empty root path lets the model serve indexes from the top of the file system, so index()
    // resolves any root path picked in Drive1.
    dirModel_->setRootPath(QString());
    Dir1 = named(new QTreeView(this), "Dir1");
    Dir1->setModel(dirModel_);
    // Column 0 is the name; the model's other columns (size, type, date) are hidden.
    for (int column = 1; column < dirModel_->columnCount(); ++column) {
        Dir1->hideColumn(column);
    }
    Dir1->setHeaderHidden(true);

    File1 = named(new QListWidget(this), "File1");
    File1->setDragEnabled(true);
    File1->setDragDropMode(QAbstractItemView::DragOnly);

    TreeView1 = named(new QTreeWidget(this), "TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setFrameShape(QFrame::Box);
    // A File1 row dropped on the tree runs the Add button's handler, which adds File1's current
    // row.
    acceptRowDrops(*TreeView1->viewport(), *File1, [this] { Command1_Click(0); });

    auto* Label1 = named(new QLabel(QStringLiteral("Files to process..."), this), "Label1");
    Label2 = named(new QLabel(this), "Label2");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    const auto button = [this](const char* name, const char* caption) {
        return named(new QPushButton(QString::fromLatin1(caption), this), name);
    };
    auto* buttons = new QHBoxLayout;
    // All five buttons are then renamed Command1_0 to Command1_4. Their index is the case that
    // Command1_Click switches on, so this caption order must match that switch.
    const char* const captions[] = {"&Add", "&Del", "&New Output File...", "Move &Up", "Move &Dn"};
    for (int index = 0; index < 5; ++index) {
        QPushButton* b = button("Command1", captions[index]);
        b->setObjectName(QStringLiteral("Command1_%1").arg(index));
        connect(b, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
        buttons->addWidget(b);
    }
    QPushButton* DoIt = button("DoIt", "&Do it!");
    QPushButton* Quit = button("Quit", "&Quit");
    connect(DoIt, &QPushButton::clicked, this, [this] { DoIt_Click(); });
    connect(Quit, &QPushButton::clicked, this, [this] { Quit_Click(); });

    connect(Drive1, &QComboBox::currentTextChanged, this, [this] { Drive1_Change(); });
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Dir1_Change(); });
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // clear() and setCurrentItem() inside refreshTree emit this signal. Without the guard, a
        // rebuild would reset tree_.selected to -1 or to a stale row.
        if (refreshing_) {
            return;
        }
        // Each item holds its node's place in tree_.nodes(), which is set in refreshTree.
        tree_.selected = item == nullptr ? -1 : item->data(0, Qt::UserRole).toInt();
    });

    auto* browse = new QVBoxLayout;
    browse->addWidget(Drive1);
    browse->addWidget(Dir1);
    browse->addWidget(File1);
    auto* groups = new QVBoxLayout;
    groups->addWidget(Label1);
    groups->addWidget(TreeView1);
    groups->addLayout(buttons);
    groups->addWidget(Label2);
    groups->addWidget(ProgressBar1);
    auto* run = new QHBoxLayout;
    run->addStretch();
    run->addWidget(DoIt);
    run->addWidget(Quit);
    groups->addLayout(run);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(browse, 1);
    layout->addLayout(groups, 2);
}

void MergerFrm::Form_Load() {
    centreOnScreen(*this);
    tree_.clear();
    refreshTree();
    // findText gives -1 when the home folder is not listed, and the combo then keeps its first
    // root. Drive1_Change is still called by hand, because setting an index that is already
    // current emits no change signal.
    const int home = Drive1->findText(QDir::homePath());
    if (home >= 0) {
        Drive1->setCurrentIndex(home);
    }
    Drive1_Change();
}

void MergerFrm::Drive1_Change() {
    // A path the model does not know gives an invalid index. The folder path is then empty, and
    // Dir1_Change leaves File1 as it was.
    const QModelIndex root = dirModel_->index(Drive1->currentText());
    Dir1->setCurrentIndex(root);
    Dir1->scrollTo(root);
    Dir1_Change();
}

void MergerFrm::Dir1_Change() {
    const QString folder = dirModel_->filePath(Dir1->currentIndex());
    if (!folder.isEmpty()) {
        setFilePath(platform::fromPath(folder));
    }
}

// Each row keeps its name's bytes, which a name that is not valid in the file system's
// encoding would not give back from its shown text.
void MergerFrm::setFilePath(const std::string& folder) {
    folder_ = folder;
    File1->clear();
    for (const std::string& name : regularFilesIn(folder)) {
        auto* row = new QListWidgetItem(platform::toPath(name), File1);
        row->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
}

std::string MergerFrm::filePath() const {
    return folder_;
}

bool MergerFrm::selectFile(const std::string& name) {
    for (int row = 0; row < File1->count(); ++row) {
        // Matches on the stored bytes, not on the shown text.
        if (File1->item(row)->data(Qt::UserRole).toByteArray().toStdString() == name) {
            File1->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

std::string MergerFrm::selectedFile() const {
    const QListWidgetItem* row = File1->currentItem();
    return row != nullptr ? row->data(Qt::UserRole).toByteArray().toStdString() : std::string();
}

void MergerFrm::selectNode(int index) {
    tree_.selected = index;
    refreshTree();
}

// tree_.nodes() is flat. A group node opens a new top-level item, and the file nodes after it
// become that item's children. For example, [G1, f1, f2, G2, f3] shows as G1{f1, f2} and G2{f3}. A
// file node before any group becomes a top-level item and takes the following files as its
// children. If no row matches tree_.selected, current stays null and nothing is selected.
void MergerFrm::refreshTree() {
    refreshing_ = true;
    TreeView1->clear();
    QTreeWidgetItem* group = nullptr;
    QTreeWidgetItem* current = nullptr;
    const auto& nodes = tree_.nodes();
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        const MergeNode& node = nodes[static_cast<std::size_t>(i)];
        QTreeWidgetItem* item = nullptr;
        if (node.isGroup() || group == nullptr) {
            item = new QTreeWidgetItem(TreeView1);
            group = item;
        } else {
            item = new QTreeWidgetItem(group);
        }
        item->setText(0, platform::toDisplay(node.text));
        item->setData(0, Qt::UserRole, i);
        if (i == tree_.selected) {
            current = item;
        }
    }
    TreeView1->expandAll();
    TreeView1->setCurrentItem(current);
    // Cleared only after setCurrentItem, whose signal would otherwise be handled.
    refreshing_ = false;
}

void MergerFrm::report(TreeEdit edit) {
    switch (edit) {
    case TreeEdit::Done:
        break;
    case TreeEdit::Refused:
        p_.dialogs.beep();
        break;
    case TreeEdit::NoSelection:
        p_.dialogs.messageBox("Can't add, output file not definded or selected.", "Sorry Quillan",
                              Buttons::OK, Icon::Information);
        break;
    }
    // Every outcome rebuilds the tree, Done included, so the view always follows tree_.
    refreshTree();
}

void MergerFrm::addSelectedFile() {
    const std::string name = selectedFile();
    if (name.empty()) {
        return;
    }
    std::string folder = filePath();
    // Gives the name exactly one separator. For example, "/data" with "kid.eve" becomes
    // "/data/kid.eve", and "/" stays as it is.
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    report(tree_.addFile(folder + name));
}

void MergerFrm::newOutputFile() {
    platform::FileDialogRequest request;
    request.title = "Name an output file...";
    request.filter = "Event Files (*.eve)|*.eve";
    std::string folder = filePath();
    // Unlike addSelectedFile, an empty folder stays empty here, so the dialog gets no starting
    // folder.
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    request.fileName = folder; // the dialog opens in File1's folder
    request.flags = platform::kHideReadOnly | platform::kOverwritePrompt;
    const std::string chosen = p_.dialogs.saveFile(request);
    // An empty result is taken as a cancelled dialog: nothing changes.
    if (chosen.empty()) {
        return;
    }
    // g_.OutputFileName holds the most recently named output file.
    g_.OutputFileName = chosen;
    report(tree_.newGroup(chosen));
}

void MergerFrm::Command1_Click(int index) {
    guardedHandler(p_.dialogs, [&] {
        switch (index) {
        case 0:
            addSelectedFile();
            break;
        case 1:
            // On an empty tree, Del only refreshes the view and never calls removeSelected.
            report(tree_.nodes().empty() ? TreeEdit::Done : tree_.removeSelected());
            break;
        case 2:
            newOutputFile();
            break;
        case 3:
            report(tree_.moveUp());
            break;
        case 4:
            report(tree_.moveDown());
            break;
        default:
            break;
        }
    });
}

void MergerFrm::DoIt_Click() {
    guardedHandler(p_.dialogs, [this] {
        if (tree_.nodes().empty()) {
            p_.dialogs.messageBox(std::string("Nothing to do.") + "\r" +
                                      "You need to add some output file groups.",
                                  kProgramTitle, Buttons::OK, Icon::Question);
            return;
        }
        // It lives to the end of the lambda, so the hourglass stays up while the result box is
        // open too.
        BusyCursor busy;
        MergeProgress progress;
        progress.label = [this](const std::string& text) {
            Label2->setText(platform::toDisplay(text));
            // repaint() paints at once, so each step shows while the merge keeps control, without
            // the event loop running in between.
            Label2->repaint();
        };
        progress.percent = [this](int percent) {
            ProgressBar1->setValue(percent);
            ProgressBar1->repaint();
        };
        int written = 0;
        // The count box appears only when MergeGroups returns true; written is set by that call.
        if (MergeGroups(tree_.groups(), p_, progress, written)) {
            p_.dialogs.messageBox(textfile::joinedNumber(written) + " Groups Processed", kProgramTitle,
                                  Buttons::OK, Icon::None);
        }
        // Label and bar are reset whether the run succeeded or not.
        Label2->clear();
        ProgressBar1->setValue(0);
        setFilePath(folder_); // a merged file written into the listed folder shows there
    });
}

void MergerFrm::Quit_Click() {
    QDialog::reject();
}

} // namespace ws
