/*
 * Each Qt event is passed to a CollectorSession handler through handle(). This covers menu
 * actions, list picks, clock ticks, key presses and releases in Text1, and the title bar's close.
 * After the handler runs, refresh() copies the session's display state into the controls. The
 * session reaches the text only through textBox_, the adapter over Text1. It closes the window
 * through the unloadWindow link that the constructor puts in place of the program's. Positions and
 * sizes are given in twips.
 */
#include "collector/windows/MiniBrondel.h"

#include "collector/SessionClock.h"
#include "collector/windows/KeyCodes.h"
#include "platform/UnattendedDialogs.h"
#include "platform/qt/TextBridge.h"
#include "platform/qt/UnboundEscape.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace collector {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kListWidth = 1000;
// Wide enough for the fourth column of lists, tall enough for the status label.
constexpr int kFormWidth = 9520;
constexpr int kFormHeight = 2700;

// Integer division truncates: 4935 twips give 329 pixels and 2055 give 137.
int px(int twips) {
    return twips / kTwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

QFont sansSerifBold(double points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

// The widget's QPlainTextEdit(QWidget*) constructor would need a live parent; this keeps
// the text box's adapter valid before the controls are built.
QPlainTextEdit& newTextBox() {
    auto* edit = new QPlainTextEdit;
    edit->setObjectName(QStringLiteral("Text1"));
    return *edit;
}

} // namespace

// Text1 is declared before textBox_ and session_, so the edit exists when they are built on it.
// The session's links keep the program's readSettingsAndCodeSet and endProgram and take the
// window's own unloadWindow.
MiniBrondel::MiniBrondel(ws::Global& g, platform::Platform& p, CollectorLinks links,
                         const std::string& programTitle, QWidget* parent)
    : QDialog(parent), Text1(&newTextBox()), textBox_(*Text1),
      session_(g, p, textBox_,
               CollectorLinks{links.readSettingsAndCodeSet, [this] { unloadWindow(); }, links.endProgram},
               programTitle) {
    setObjectName(QStringLiteral("MiniBrondel"));
    // Changes the session reports outside a handler also reach the controls.
    session_.changed = [this] { refresh(); };
    // A dialog only to be shown modally: the window binds no Escape, which would end the session.
    platform::leaveEscapeUnbound(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildMenus(*layout);
    buildControls();
    // buildControls made the form Text1's parent, so the form is found through it.
    auto* form = Text1->parentWidget();
    layout->addWidget(form);
    refresh();
}

void MiniBrondel::buildMenus(QVBoxLayout& layout) {
    auto* bar = new QMenuBar(this);
    layout.setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMnu"));
    NewFile = file->addAction(QStringLiteral("&New..."));
    NewFile->setObjectName(QStringLiteral("NewFile"));
    NewFile->setShortcut(Qt::Key_F6);
    CloseFile = file->addAction(QStringLiteral("&Close"));
    CloseFile->setObjectName(QStringLiteral("CloseFile"));
    file->addSeparator()->setObjectName(QStringLiteral("sep1"));
    Exit = file->addAction(QStringLiteral("E&xit"));
    Exit->setObjectName(QStringLiteral("Exit"));
    Exit->setShortcut(Qt::Key_F7);
    QMenu* timer = bar->addMenu(QStringLiteral("&Timer"));
    timer->setObjectName(QStringLiteral("TimerMnu"));
    TimerStart = timer->addAction(QStringLiteral("&Start"));
    TimerStart->setObjectName(QStringLiteral("TimerStart"));
    TimerStart->setShortcut(Qt::Key_F3);

    // Every action goes through handle, so the window shows the session's state after each one.
    connect(NewFile, &QAction::triggered, this, [this] { handle([this] { session_.NewFile_Click(); }); });
    connect(CloseFile, &QAction::triggered, this, [this] { handle([this] { session_.CloseFile_Click(); }); });
    connect(Exit, &QAction::triggered, this, [this] { handle([this] { session_.Exit_Click(); }); });
    connect(TimerStart, &QAction::triggered, this,
            [this] { handle([this] { session_.TimerStart_Click(); }); });
}

void MiniBrondel::buildControls() {
    auto* form = new QWidget(this);
    form->setFixedSize(px(kFormWidth), px(kFormHeight));
    Text1->setParent(form);
    Text1->setGeometry(twipsRect(120, 240, 4935, 2055));
    // The window's eventFilter sees Text1's keys before the widget does, so the session decides
    // what a key press enters.
    Text1->installEventFilter(this);

    Label2 = new QLabel(QStringLiteral("Current Status..."), form);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The labels reach the form's right edge: their design widths clip the texts in any
    // font wider than the design's.
    Label2->setGeometry(twipsRect(5160, 0, kFormWidth - 5160, 300));
    Label2->setFont(sansSerifBold(12));

    Label1 = new QLabel(form);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(5400, 2280, kFormWidth - 5400, 270));
    Label1->setFont(sansSerifBold(9.75));

    // The lists fill Combo[1] to Combo[kGroupLists], and Combo[0] stays null. Each list starts
    // hidden until refreshLists shows it. activated is emitted only when the person picks an item.
    for (int k = 1; k <= kGroupLists; ++k) {
        auto* list = new QComboBox(form);
        list->setObjectName(QStringLiteral("Combo%1").arg(k));
        list->hide();
        connect(list, &QComboBox::activated, this,
                [this, k](int index) { handle([this, k, index] { session_.pick(k, index); }); });
        Combo[k] = list;
    }

    // The clock is not started here: refresh starts and stops it from the session's timerEnabled.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMilliseconds);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { handle([this] { session_.Timer1_Timer(); }); });
}

// refresh runs after every handler, whether or not the handler changed anything.
template <class Handler> void MiniBrondel::handle(Handler&& handler) {
    handler();
    refresh();
}

void MiniBrondel::Form_Load() {
    handle([this] { session_.Form_Load(); });
}

void MiniBrondel::endAtTermination(std::ostream& log) {
    // A hidden window holds no session, so there is nothing to end.
    if (!isVisible()) {
        return;
    }
    // The session's boxes are answered unattended, and what they would say goes to log.
    platform::UnattendedDialogs unattended(log);
    handle([this, &unattended] { session_.endAtTermination(unattended); });
}

void MiniBrondel::refresh() {
    const CollectorDisplay& shown = session_.display();
    const QString caption = platform::toDisplay(shown.caption);
    // Unchanged texts are not set again, so a refresh after every tick leaves the title and label
    // alone.
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
    const QString label = platform::toDisplay(shown.Label1);
    if (Label1->text() != label) {
        Label1->setText(label);
    }
    NewFile->setText(QString::fromStdString(shown.newFileCaption));
    TimerStart->setText(QString::fromStdString(shown.timerCaption));
    // The clock is started only when it is idle, because start() on a running QTimer restarts its
    // interval. Without this check, a refresh on every tick would keep resetting the clock.
    if (shown.timerEnabled && !Timer1->isActive()) {
        Timer1->start();
    } else if (!shown.timerEnabled && Timer1->isActive()) {
        Timer1->stop();
    }
    refreshLists();
}

void MiniBrondel::refreshLists() {
    const GroupLists& lists = session_.lists();
    // The items are cleared and rebuilt only when the lists' generation has changed. Otherwise
    // only the selection, the place and the visibility are updated.
    const bool rebuilt = listsShownGeneration_ != lists.generation();
    listsShownGeneration_ = lists.generation();
    for (int k = 1; k <= kGroupLists; ++k) {
        const GroupList& list = lists.list(k);
        QComboBox* combo = Combo[k];
        // While the blocker lasts, clearing, refilling and selecting here emit none of the combo's
        // signals.
        const QSignalBlocker quiet(combo);
        if (rebuilt) {
            combo->clear();
            for (const std::string& item : list.items) {
                combo->addItem(platform::toDisplay(item));
            }
        }
        if (combo->currentIndex() != list.selected) {
            combo->setCurrentIndex(list.selected);
        }
        // left and top are twips. The height is the combo's own size hint.
        combo->setGeometry(px(list.left), px(list.top), px(kListWidth), combo->sizeHint().height());
        combo->setVisible(list.shown);
    }
}

bool MiniBrondel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Text1) {
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const std::string typed = typedCharacter(static_cast<const QKeyEvent&>(*event));
        // Keys that give no character, such as the arrow keys, are left to the widget.
        if (typed.empty()) {
            return false;
        }
        // The event is consumed, so the widget does not insert the character as well. The session
        // enters it through textBox_.
        handle([this, &typed] { session_.Text1_KeyPress(typed); });
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Auto-repeat releases are skipped, so each physical release gives one KeyUp, with the Qt
        // key mapped by classicKeyCode.
        if (!key.isAutoRepeat()) {
            handle([this, &key] { session_.Text1_KeyUp(classicKeyCode(key.key())); });
        }
    }
    return false;
}

void MiniBrondel::unloadWindow() {
    // A false unload keeps the window open. The refresh shows the outcome either way.
    if (session_.Form_Unload()) {
        QDialog::done(QDialog::Rejected);
    }
    refresh();
}

void MiniBrondel::reject() {
    // The title bar's close goes through the session's unload instead of closing the dialog
    // directly.
    unloadWindow();
}

} // namespace collector
