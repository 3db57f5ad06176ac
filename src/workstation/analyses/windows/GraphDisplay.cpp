/*
 * Shows a modal dialog with the chart of one second-by-second file, and prints the same chart.
 * GraphDisplay_Form_Load fills input_ with the file's title, the codes ticked in the multilevel
 * tree, the unit count and the records read from the file. The drawing widget keeps a reference to
 * that same input_, so each repaint and each printed page draws whatever input_ holds at that
 * moment. Form_Load must therefore run before the dialog is shown, and clearing input_ on close or
 * after a failed read empties what the picture draws.
 */
#include "workstation/analyses/windows/GraphDisplay.h"

#include "platform/qt/QtCanvas.h"
#include "platform/qt/TextBridge.h"
#include "platform/qt/UnboundEscape.h"
#include "textfile/Paths.h"
#include "textfile/RunError.h"
#include "workstation/analyses/SecBySecReader.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace ws {

// The drawing surface: draws the chart whenever it is painted.
class GraphPicture : public QWidget {
public:
    // Holds only a reference to the dialog's input_, so it must not outlive the dialog; as a child
    // widget it is destroyed along with it.
    GraphPicture(const GraphInput& input, QWidget* parent) : QWidget(parent), input_(input) {
        setObjectName(QStringLiteral("Picture1"));
        setMinimumSize(640, 420);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }

protected:
    // The canvas is built at the widget's current size each time, so the chart is scaled again
    // whenever the dialog is resized.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        platform::qt::QtCanvas canvas(painter, QSizeF(width(), height()));
        setPictureScale(canvas);
        DrawGraph(canvas, input_);
    }

private:
    const GraphInput& input_;
};

GraphDisplay::GraphDisplay(platform::Platform& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName(QStringLiteral("GraphDisplay"));
    platform::leaveEscapeUnbound(*this);
    setModal(true);
    Picture1 = new GraphPicture(input_, this);
    PrintBtn = new QPushButton(QStringLiteral("&Print"), this);
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    Command2 = new QPushButton(QStringLiteral("Print &Setup..."), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    CloseBtn = new QPushButton(QStringLiteral("&Close"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PrintBtn);
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture1, 1);
    layout->addLayout(buttons);
    connect(PrintBtn, &QPushButton::clicked, this, [this] { GraphDisplay_PrintBtn_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { GraphDisplay_Command2_Click(); });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { GraphDisplay_CloseBtn_Click(); });
}

bool GraphDisplay::GraphDisplay_Form_Load(const MultilevModel& tree, const GraphFile& file) {
    // Starts from an empty input so nothing from an earlier graph survives into this one.
    input_ = GraphInput{};
    input_.title = textfile::FileNameOnly(file.path);
    setWindowTitle(platform::toDisplay("Current graph for " + input_.title));
    input_.codes = tickedGraphCodes(tree);
    input_.unitCount = file.unitCount;
    try {
        input_.records = ReadSecBySecFile(file.path, file.groupCount);
    } catch (const textfile::RunError& e) {
        p_.dialogs.messageBox(e.description() + ": " + file.path, "Error!", platform::Buttons::OK,
                              platform::Icon::None);
        // Emptied again so the picture, which reads input_ directly, shows nothing of the refused
        // file.
        input_ = GraphInput{};
        return false;
    }
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the dialog on the primary screen: a 1920 by 1080 screen and a 700 by 500 dialog
        // give (610, 290); with no screen the position is left alone.
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    // The picture is not otherwise told that input_ changed, so a repaint is asked for here.
    Picture1->update();
    return true;
}

// One page in the page scale. A printer that fails says so and the run goes on; a cancelled
// set-up prints nothing.
void GraphDisplay::GraphDisplay_PrintBtn_Click() {
    p_.printer.beginRun();
    p_.printer.nameDocument(input_.title, platform::PageOrientation::PrinterDefault);
    // With no page nothing is drawn, but endDoc still runs so the print run is closed.
    if (platform::Canvas* page = p_.printer.drawingPage()) {
        setPageScale(*page);
        DrawGraph(*page, input_);
    }
    const platform::PrintOutcome outcome = p_.printer.endDoc();
    if (outcome.kind == platform::PrintOutcome::Kind::Failed) {
        p_.dialogs.messageBox("Could not print the graph of " + input_.title + "\r" + outcome.error, "Error!",
                              platform::Buttons::OK, platform::Icon::None);
    }
}

void GraphDisplay::GraphDisplay_Command2_Click() {
    p_.dialogs.printerSetup();
}

void GraphDisplay::GraphDisplay_CloseBtn_Click() {
    done(QDialog::Accepted);
    // Cleared after closing so the records are not held until the next load.
    input_ = GraphInput{};
}

} // namespace ws
