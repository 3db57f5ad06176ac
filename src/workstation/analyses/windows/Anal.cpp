/*
 * The analysis selection dialog: the person picks a single file or a list, and where the report
 * goes, and then Pick File runs the analysis through RunAnalysis with the dialog itself as its
 * status display. The label holds the analysis name before a run and progress text during one, and
 * RunAnalysis reads the kind back through label(). Radio buttons call their handlers when chosen.
 * Pick File, Cancel, Escape and the close box all end in unload, which resets the controls so each
 * showing starts from single file and text editor.
 */
#include "workstation/analyses/windows/Anal.h"

#include "platform/HandlerGuard.h"
#include "platform/qt/CentreOnScreen.h"
#include "platform/qt/TextBridge.h"
#include "textfile/Numeric.h"

#include "platform/qt/NamedWidget.h"
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <initializer_list>

namespace ws {

using platform::named;
namespace {

const char* const kLoadTimeLabel = "Analysis:";

} // namespace

// The controls are reset straight after they are built, so the first showing starts in the same
// state as any later one.
Anal::Anal(Global& g, platform::Platform& p, AnalysisRoutes& routes, QWidget* parent)
    : QDialog(parent), g_(g), p_(p), routes_(routes) {
    setObjectName(QStringLiteral("Anal"));
    setWindowTitle(QStringLiteral("Analysis File Selection"));
    setModal(true);
    buildControls();
    resetControls();
}

void Anal::buildControls() {
    Label1 = named(new QLabel(QString::fromLatin1(kLoadTimeLabel), this), "Label1");

    Frame1 = named(new QGroupBox(QStringLiteral("Input File Type..."), this), "Frame1");
    Option1 = named(new QRadioButton(QStringLiteral("&Single Data File"), Frame1), "Option1");
    Option4 = named(new QRadioButton(QStringLiteral("&List of Files"), Frame1), "Option4");
    // The Skip to Pooled box is shown only while List of Files is chosen.
    Check1 = named(new QCheckBox(QStringLiteral("Skip to &Pooled"), Frame1), "Check1");
    auto* inputLayout = new QVBoxLayout(Frame1);
    inputLayout->addWidget(Option1);
    inputLayout->addWidget(Option4);
    inputLayout->addWidget(Check1);

    Frame2 = named(new QGroupBox(QStringLiteral("Output to..."), this), "Frame2");
    Option5 = named(new QRadioButton(QStringLiteral("Text Editor"), Frame2), "Option5");
    Option6 = named(new QRadioButton(QStringLiteral("&Spreadsheet Editor"), Frame2), "Option6");
    Option7 = named(new QRadioButton(QStringLiteral("&File..."), Frame2), "Option7");
    // Holds the named report's path, and is shown and enabled only while File... is chosen.
    Text1 = named(new QLineEdit(Frame2), "Text1");
    auto* outputLayout = new QVBoxLayout(Frame2);
    outputLayout->addWidget(Option5);
    outputLayout->addWidget(Option6);
    outputLayout->addWidget(Option7);
    outputLayout->addWidget(Text1);

    OutPrefs = named(new QPushButton(QStringLiteral("Prefs..."), this), "OutPrefs");
    Doit_Btn = named(new QPushButton(QStringLiteral("&Pick File..."), this), "Doit_Btn");
    Cancel_Btn = named(new QPushButton(QStringLiteral("&Cancel"), this), "Cancel_Btn");
    // Enter after typing a report's name picks the data file; otherwise the dialog would make
    // its first button, "Prefs...", the default and open the options instead.
    Doit_Btn->setDefault(true);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    // The range matches the percentages that setProgress receives during a run.
    ProgressBar1->setRange(0, 100);

    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame1);
    frames->addWidget(Frame2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OutPrefs);
    buttons->addStretch();
    buttons->addWidget(Doit_Btn);
    buttons->addWidget(Cancel_Btn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(frames);
    layout->addWidget(ProgressBar1);
    layout->addLayout(buttons);
    keepFixedSize();

    // Choices are bound to the change itself, so merely activating the window fires nothing.
    // An access key that several controls share only moves the focus among them; reaching
    // an option that way chooses it, as any other way of choosing it does.
    for (QRadioButton* option : {Option1, Option4, Option5, Option6, Option7}) {
        // The filter sees each option's focus events, so an access key can choose the option it
        // reaches.
        option->installEventFilter(this);
    }
    // Only a toggle to on calls the handler, so an option being unchecked calls nothing.
    const auto whenChosen = [this](QRadioButton* option, void (Anal::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on) {
                (this->*handler)();
            }
        });
    };
    whenChosen(Option1, &Anal::Option1_GotFocus);
    whenChosen(Option4, &Anal::Option4_GotFocus);
    whenChosen(Option5, &Anal::Option5_GotFocus);
    whenChosen(Option6, &Anal::Option6_GotFocus);
    // Only the person's click asks for a file name, never a programmatic selection.
    connect(Option7, &QRadioButton::clicked, this, [this] { Option7_GotFocus(); });
    // Choosing any other output unchecks File..., and its name box is then cleared and hidden.
    connect(Option7, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) {
            Option7_LostFocus();
        }
    });
    connect(OutPrefs, &QPushButton::clicked, this, [this] { OutPrefs_Click(); });
    connect(Doit_Btn, &QPushButton::clicked, this, [this] { Doit_Btn_Click(); });
    connect(Cancel_Btn, &QPushButton::clicked, this, [this] { Cancel_Btn_Click(); });
}

// Controls that come and go keep their room, and the progress texts wrap inside the
// label's two lines, so the dialog keeps one size and its controls never move.
void Anal::keepFixedSize() {
    // Hidden controls keep their room in the layout, so showing them later moves nothing.
    for (QWidget* comesAndGoes : std::initializer_list<QWidget*>{Check1, Text1, ProgressBar1}) {
        QSizePolicy policy = comesAndGoes->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        comesAndGoes->setSizePolicy(policy);
    }
    Label1->setWordWrap(true);
    Label1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The label is fixed at the height of two text lines, so longer progress texts wrap inside
    // that height instead of resizing the dialog.
    Label1->setFixedHeight(2 * Label1->fontMetrics().lineSpacing());
    // The size is fixed from the layout's hint, which is taken only after all controls exist.
    setFixedSize(sizeHint());
}

bool Anal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::ShortcutFocusReason) {
        auto* option = qobject_cast<QRadioButton*>(watched);
        if (option != nullptr && !option->isChecked()) {
            // click() is used rather than setChecked, so File... also fires its clicked signal and
            // asks for a report name.
            option->click();
        }
    }
    // The event still goes on to the base filter, so the option gets its focus as usual.
    return QDialog::eventFilter(watched, event);
}

// Brings the dialog back to its first state: the analysis label, single file, text editor, no
// report name, and a hidden progress bar at 0 with Pick enabled.
void Anal::resetControls() {
    Label1->setText(QString::fromLatin1(kLoadTimeLabel));
    Option1->setChecked(true);
    Check1->setChecked(false);
    Check1->hide();
    Option5->setChecked(true);
    hideNamedReport();
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    Doit_Btn->setEnabled(true);
}

void Anal::hideNamedReport() {
    Text1->clear();
    Text1->setEnabled(false);
    Text1->hide();
}

AnalysisChoices Anal::choices() const {
    AnalysisChoices c;
    c.listFile = !Option1->isChecked();
    c.skipToPooled = Check1->isChecked();
    // When neither the text editor nor the spreadsheet is chosen, the report goes to the named
    // file.
    c.destination = Option5->isChecked()   ? ReportDestination::TextEditor
                    : Option6->isChecked() ? ReportDestination::Spreadsheet
                                           : ReportDestination::NamedFile;
    c.namedReport = platform::fromDisplay(Text1->text());
    return c;
}

void Anal::Form_Load() {
    platform::centreOnScreen(*this);
    // While a pair's first file is waiting, the choices are left as they are; otherwise the dialog
    // starts from single file and text editor.
    if (g_.IOAFirstFileTaken == textfile::kFalse) {
        Option1->setChecked(true);
        Option5->setChecked(true);
    }
}

void Anal::Form_Unload() {
    setBusy(false);
}

void Anal::Option1_GotFocus() {
    Option1->setChecked(true);
    // Skip to Pooled is unticked and hidden only when List of Files is no longer chosen.
    if (!Option4->isChecked()) {
        Check1->setChecked(false);
        Check1->hide();
    }
}

void Anal::Option4_GotFocus() {
    Option4->setChecked(true);
    Check1->show();
}

void Anal::Option5_GotFocus() {
    Option5->setChecked(true);
    hideNamedReport();
}

void Anal::Option6_GotFocus() {
    Option6->setChecked(true);
    hideNamedReport();
}

void Anal::Option7_GotFocus() {
    Option7->setChecked(true);
    Text1->setEnabled(true);
    Text1->show();
    platform::FileDialogRequest request;
    request.title = "Name the output file (if file exists it will be appended)...";
    request.filter = "Comma Seperated Values (*.csv)|*.csv|All Files(*.*)|*.*";
    request.flags = platform::kHideReadOnly;
    // A cancelled save dialog gives an empty name: the box is hidden and Text Editor is chosen
    // again, and that choice clears the name through Option5's handler.
    const std::string name = p_.dialogs.saveFile(request);
    Text1->setText(platform::toDisplay(name));
    if (name.empty()) {
        Text1->setEnabled(false);
        Text1->hide();
        Option5->setChecked(true);
    }
}

void Anal::Option7_LostFocus() {
    // The name box is hidden only when File... really lost its choice.
    if (!Option7->isChecked()) {
        hideNamedReport();
    }
}

void Anal::OutPrefs_Click() {
    if (showOptions_) {
        showOptions_();
    }
}

void Anal::Doit_Btn_Click() {
    // The run goes through platform::guardHandler with the program's error title, and the dialog
    // closes as accepted once that call returns.
    platform::guardHandler(p_.dialogs, {kProgramTitle + " Error"},
                           [this] { RunAnalysis(choices(), g_, p_, *this, routes_, removeReport_); });
    unload(QDialog::Accepted);
}

void Anal::Cancel_Btn_Click() {
    // The dialog is unloaded first, and AbortRun is set after it.
    unload(QDialog::Rejected);
    g_.AbortRun = textfile::kTrue;
    p_.dialogs.yieldToUi();
}

// Escape and the close box end the dialog as its Cancel button does.
void Anal::reject() {
    Cancel_Btn_Click();
}

void Anal::unload(int result) {
    // The cursor is restored before the reset and the close, so a run cut short cannot leave the
    // wait cursor behind.
    Form_Unload();
    resetControls();
    done(result);
}

void Anal::setLabel(const std::string& text) {
    Label1->setText(platform::toDisplay(text));
}

std::string Anal::label() const {
    return platform::fromDisplay(Label1->text());
}

void Anal::redraw() {
    // A synchronous repaint lets progress show during a long run, and it is skipped while the
    // dialog is hidden.
    if (isVisible()) {
        repaint();
    }
}

void Anal::showProgress(bool visible) {
    ProgressBar1->setVisible(visible);
}

void Anal::setProgress(int percent) {
    ProgressBar1->setValue(percent);
}

void Anal::enablePick(bool enabled) {
    Doit_Btn->setEnabled(enabled);
}

void Anal::setBusy(bool busy) {
    // busy_ keeps each set of the override cursor matched by one restore: Qt stacks override
    // cursors, so a second set would need a second restore.
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace ws
