/*
 * A modal window where two two-by-two count tables are typed in and compared, with the results
 * shown in the Statistics frame and optionally written to a report. Each button press first ends
 * any cell edit, then ReCalc reads the eight cells through readCells, has compareCounts check them
 * and compareStatistics shuffle them 1000 or 10000 times. During the shuffling it reports progress
 * to the bar, Label3 and a repaint. The statistics text is kept in statistics_ for MakeReport, and
 * Make Report always recalculates first, so a report never carries results from cells other than
 * the ones it prints. Loading the form clears those kept results.
 */
#include "workstation/sequential/windows/SeqCompare.h"

#include "platform/HandlerGuard.h"
#include "platform/qt/CentreOnScreen.h"
#include "platform/qt/TextBridge.h"
#include "platform/qt/UnboundEscape.h"
#include "textfile/Files.h"
#include "textfile/Numeric.h"
#include "textfile/RunError.h"
#include "textfile/UnwrittenFile.h"
#include "workstation/core/ShowOutput.h"
#include "workstation/sequential/SeqResampling.h"
#include "workstation/sequential/windows/CountGrid.h"

#include "platform/qt/NamedWidget.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>
#include <filesystem>

namespace ws {

using platform::named;
namespace {

using platform::Buttons;
using platform::Icon;

const std::string kTitle = "Sequential Comparisons";

// Creates a label with the given caption and gives it the object name `name`, so it can be found
// by that name.
QLabel* label(QWidget* parent, const char* name, const char* caption) {
    return named(new QLabel(QString::fromLatin1(caption), parent), QString::fromLatin1(name));
}

// Zero-padded 24-hour time, for example 9, 5, 3 gives "09:05:03"; eight characters and the
// terminator fit the buffer.
std::string clockTime(const platform::DateTime& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

// A table with its "Target", "Y"/"N" column labels and "Y"/"N" row labels.
QGridLayout* tableLayout(QWidget* parent, CountGrid* grid, const std::array<const char*, 5>& names) {
    // The five names go, in order, to the "Target" header, the Y and N column labels, and the Y
    // and N row labels; the grid spans columns 1 and 2 beside the row labels.
    auto* layout = new QGridLayout;
    layout->addWidget(label(parent, names[0], "Target"), 0, 1, 1, 2, Qt::AlignHCenter);
    layout->addWidget(label(parent, names[1], "Y"), 1, 1, Qt::AlignHCenter);
    layout->addWidget(label(parent, names[2], "N"), 1, 2, Qt::AlignHCenter);
    auto* rows = new QVBoxLayout;
    rows->addWidget(label(parent, names[3], "Y"));
    rows->addWidget(label(parent, names[4], "N"));
    layout->addLayout(rows, 2, 0);
    layout->addWidget(grid, 2, 1, 1, 2);
    return layout;
}

} // namespace

SeqCompare::SeqCompare(Global& g, platform::Platform& p, platform::Random& random, QWidget* parent)
    : QDialog(parent), g_(g), p_(p), random_(random) {
    setObjectName(QStringLiteral("SeqCompare"));
    platform::leaveEscapeUnbound(*this);
    setWindowTitle(QString::fromStdString(kTitle));
    setModal(true);
    buildControls();
}

void SeqCompare::buildControls() {
    Label1 = label(this, "Label1", "Matrix One");
    Label2 = label(this, "Label2", "Matrix Two");
    // Two grids, Fg1_0 and Fg1_1, one per matrix; readCells reads exactly these two.
    for (std::size_t k = 0; k < Fg1.size(); ++k) {
        Fg1[k] = named(new CountGrid(this), QStringLiteral("Fg1_%1").arg(k));
    }
    Label3 = label(this, "Label3", "Fill in the matricies and press recalc");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    Frame1 = named(new QGroupBox(QStringLiteral("Statistics"), this), "Frame1");
    Label4 = label(Frame1, "Label4", "Yule's Q One:");
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Wide enough for the longest line the statistics can hold, so none is cut off.
    Label4->setMinimumWidth(
        Label4->fontMetrics().horizontalAdvance(QString::fromLatin1(ResampleUnfinishedLine)) +
        Label4->fontMetrics().averageCharWidth());
    (new QVBoxLayout(Frame1))->addWidget(Label4);
    Frame2 = named(new QGroupBox(QStringLiteral("Shuffle Iterations"), this), "Frame2");
    Option1[0] = named(new QRadioButton(QStringLiteral("1000"), Frame2), "Option1_0");
    Option1[1] = named(new QRadioButton(QStringLiteral("10000"), Frame2), "Option1_1");
    // 1000 is the default; RecalcStats uses 10000 whenever this button is not checked.
    Option1[0]->setChecked(true);
    auto* options = new QVBoxLayout(Frame2);
    options->addWidget(Option1[0]);
    options->addWidget(Option1[1]);
    const std::array<const char*, 3> captions{"&ReCalc Stats", "&Make Report", "&Close"};
    for (std::size_t k = 0; k < Command1.size(); ++k) {
        Command1[k] = named(new QPushButton(QString::fromLatin1(captions[k]), this),
                            QStringLiteral("Command1_%1").arg(k));
        // The button's index picks the action in SeqCompare_Command1_Click: 0 recalculates, 1
        // recalculates and reports, 2 closes.
        connect(Command1[k], &QPushButton::clicked, this,
                [this, k] { SeqCompare_Command1_Click(static_cast<int>(k)); });
    }

    auto* tables = new QVBoxLayout;
    tables->addWidget(Label1);
    tables->addLayout(tableLayout(this, Fg1[0], {"Label5", "Label7", "Label8", "Label9", "Label10"}));
    tables->addWidget(Label2);
    tables->addLayout(tableLayout(this, Fg1[1], {"Label6", "Label11", "Label12", "Label13", "Label14"}));
    tables->addWidget(Label3);
    tables->addWidget(ProgressBar1);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame2);
    right->addStretch();
    for (QPushButton* button : Command1) {
        right->addWidget(button);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(tables);
    layout->addWidget(Frame1, 1);
    layout->addLayout(right);
}

void SeqCompare::SeqCompare_Form_Load() {
    platform::centreOnScreen(*this);
    // Results from an earlier showing are dropped, so the frame starts empty.
    statistics_.clear();
    Label4->clear();
}

void SeqCompare::SeqCompare_Command1_Click(int index) {
    platform::guardHandler(p_.dialogs, {kTitle + " Error"}, [this, index] {
        // Commits any cell still being edited, so readCells sees the text just typed.
        for (CountGrid* grid : Fg1) {
            grid->endEdit();
        }
        switch (index) {
        case 0:
            RecalcStats();
            break;
        case 1:
            // An invalid table stops here with its message, before any report is written.
            if (RecalcStats()) {
                MakeReport();
            }
            break;
        default:
            done(QDialog::Rejected); // the owner lets the window go once it has closed
            break;
        }
    });
}

// The cells are stored table by table, row by row: index = table*4 + row*2 + column, so table 1,
// row 0, column 1 lands in cell 5. A cell with no item reads as empty text.
CompareCells SeqCompare::readCells() const {
    CompareCells cells{};
    for (std::size_t table = 0; table < 2; ++table) {
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                const QTableWidgetItem* item = Fg1[table]->item(row, column);
                const std::string text =
                    item == nullptr ? std::string() : platform::fromDisplay(item->text());
                cells[table * 4 + static_cast<std::size_t>(row * 2 + column)] = textfile::leadingNumber(text);
            }
        }
    }
    return cells;
}

bool SeqCompare::RecalcStats() {
    const std::optional<CompareCounts> counts = compareCounts(readCells());
    // No counts means the cells were refused; the old statistics stay and Make Report does not go
    // on.
    if (!counts) {
        p_.dialogs.messageBox(
            "Each cell must hold a count of 0 or more, and the eight cells together no more "
            "than 2147483647.",
            kTitle, Buttons::OK, Icon::Exclamation);
        return false;
    }
    // The bar takes the percent, Label3 the current step's text, and repaint paints both at once
    // while the computation is still running.
    const CompareProgress progress{
        [this](int percent) { ProgressBar1->setValue(percent); },
        [this](const std::string& text) { Label3->setText(platform::toDisplay(text)); },
        [this] { repaint(); },
    };
    const int iterations = Option1[0]->isChecked() ? 1000 : 10000;
    // Kept for MakeReport, which prints these statistics beside the cells.
    statistics_ = compareStatistics(*counts, iterations, random_, progress);
    Label4->setText(platform::toDisplayLines(statistics_));
    return true;
}

void SeqCompare::MakeReport() {
    // The date and the time are taken from one reading of the clock, so they agree.
    const platform::DateTime now = p_.clock.now();
    const std::string report = compareReport(
        readCells(), statistics_, textfile::reportDate(now.year, now.month, now.day), clockTime(now));
    // Saved by its full name, so that a failure names the folder it was meant for.
    std::error_code noFolder;
    // The error_code form of absolute does not throw; when it fails the short name is used
    // instead.
    const std::filesystem::path path = std::filesystem::absolute(kCompareReportName, noFolder);
    try {
        // A failed write throws RunError, which is reported here; in that case the editor is not
        // started.
        textfile::saveFileAtomically(noFolder ? kCompareReportName : path.string(), report);
    } catch (const textfile::RunError& error) {
        p_.dialogs.messageBox(
            textfile::withUnwrittenFile("The report " + kCompareReportName +
                                            " could not be written: " + error.description() + ".",
                                        &error),
            kTitle, Buttons::OK, Icon::Exclamation);
        return;
    }
    // The editor is given the short name, the one the report was just written under.
    startHelper(p_, textEditorCommand(g_, kCompareReportName));
}

} // namespace ws
