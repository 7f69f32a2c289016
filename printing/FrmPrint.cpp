/*
 * Builds the section check boxes and, on OK, carries the whole print run through before the dialog
 * finishes. The position of a box in the array is its section number, which the layout, the tab
 * order and Selection all rely on. The run hides the dialog, shows a busy window, passes the
 * ticked sections with a canvas to RunReport and keeps the outcome. ShowPrintDialog wraps this and
 * looks after the printer once the dialog is gone. The installation, the application state and the
 * printer are held by reference and must outlive the dialog.
 */
#include "printing/FrmPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "model/Installation.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/WaitPointer.h"
#include "printing/FrmPrinting.h"
#include "printing/PanelPictureSource.h"
#include "printing/PrinterCanvas.h"

namespace zeb {

FrmPrint::FrmPrint(const Installation& inst, const AppStateRec& app, QPrinter& printer, QWidget* parent)
    : QDialog(parent), inst_(inst), app_(app), printer_(printer) {
    // Covers only the building of the dialog: it ends with the constructor, before the dialog
    // waits for the user.
    WaitPointer busy;
    setObjectName("FrmPrint");
    setWindowTitle("Print Zozodudi file");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* frame = new QGroupBox("Select items to print", this);
    frame->setObjectName("FraPrint");
    const auto label = [&](const char* name, const char* caption) {
        auto* l = new QLabel(caption, frame);
        l->setObjectName(name);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    const auto& sections = ReportSections();
    for (int s = 0; s < ReportSectionCount; ++s) {
        auto* box = new QCheckBox(sections[static_cast<std::size_t>(s)].Control, frame);
        box->setObjectName(sections[static_cast<std::size_t>(s)].Control);
        boxes_[static_cast<std::size_t>(s)] = box;
    }

    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(18);
    // The left column fills rows 0 to 7: a heading, boxes 0 to 3, a heading, boxes 4 and 5. So row
    // ends at 8, below the six function rows beside it, and box 18 goes there across both
    // right-hand columns.
    int row = 0;
    grid->addWidget(label("lblOutput", "Outputs:"), row++, 0);
    for (int s = 0; s <= 3; ++s) grid->addWidget(boxes_[static_cast<std::size_t>(s)], row++, 0);
    grid->addWidget(label("LblInput", "Interfaces:"), row++, 0);
    for (int s = 4; s <= 5; ++s) grid->addWidget(boxes_[static_cast<std::size_t>(s)], row++, 0);
    grid->addWidget(label("LblFunction", "Functions:"), 0, 1, 1, 2);
    // Section 6 + i stands left and 12 + i right, so row 1 holds 6 and 12, and row 6 holds 11 and
    // 17.
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(boxes_[static_cast<std::size_t>(6 + i)], 1 + i, 1);
        grid->addWidget(boxes_[static_cast<std::size_t>(12 + i)], 1 + i, 2);
    }
    grid->addWidget(boxes_[18], row, 1, 1, 2);
    grid->setRowStretch(row + 1, 1);

    cmdOk_ = new QPushButton("OK", this);
    cmdOk_->setObjectName("cmdOk");
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    for (QPushButton* b : {cmdOk_, cmdCancel_}) {
        // A QDialog otherwise makes its push buttons react to Enter, and Enter on a check box
        // would then start the printing.
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(90);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    // Tab order: the output and interface groups, the left column, the right column, Option, OK, Cancel.
    QWidget* previous = boxes_[0];
    for (int s = 1; s < ReportSectionCount; ++s) {
        setTabOrder(previous, boxes_[static_cast<std::size_t>(s)]);
        previous = boxes_[static_cast<std::size_t>(s)];
    }
    setTabOrder(previous, cmdOk_);
    setTabOrder(cmdOk_, cmdCancel_);

    connect(cmdOk_, &QPushButton::clicked, this, &FrmPrint::CmdOkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmPrint::reject);

    // Comes before adjustSize so that the size and the centring are worked out from the texts in
    // the chosen language.
    ApplyLanguage(*this);
    adjustSize();
    QRect area;
    if (QScreen* screen = this->screen()) area = screen->availableGeometry();
    // On a free area of 1920 by 1040 at the origin the centre is (959, 519), so a dialog of 400 by
    // 300 goes to (759, 369). Without a screen the area stays invalid and the dialog is not moved.
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

FrmPrint::~FrmPrint() = default;

ReportSelection FrmPrint::Selection() const {
    ReportSelection ticked{};
    for (std::size_t s = 0; s < ticked.size(); ++s) ticked[s] = boxes_[s]->isChecked();
    return ticked;
}

void FrmPrint::CmdOkClick() {
    hide();
    // Parented to the dialog's own parent, since the dialog itself is hidden by now. The modality
    // has to be set before the window is shown to take effect.
    FrmPrinting busy(parentWidget());
    // While the report is printed only the busy window takes input.
    busy.setWindowModality(Qt::ApplicationModal);
    busy.ShowBusy();

    std::unique_ptr<ReportCanvas> canvas =
        MakeCanvas ? MakeCanvas() : std::make_unique<PrinterCanvas>(printer_, PanelPictureImage);
    ReportSource source;
    source.Inst = &inst_;
    source.PanelPictureSize = PanelPictureSizeMm;
    source.FileName = app_.ConfigFileName;
    source.DateText = QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat).toStdString();
    // Taken after the busy window is up: an hourglass held before a modal window is shown is let
    // go while that window stays open.
    WaitPointer pointer;
    // The first function reports the Cancel request. The second handles pending events; this run
    // blocks the normal event loop, so without it a click on Cancel would not arrive.
    outcome_ = RunReport(
        *canvas, source, Selection(), [&busy] { return busy.CancelRequested(); },
        [] { QCoreApplication::processEvents(); });
    // Ends the hourglass now instead of at the end of the function, which is reached only after
    // the failure message has been answered.
    pointer.Release();
    busy.close();
    if (outcome_ == ReportOutcome::Failed) {
        // Only PDF output has a file to name; for a real printer the name stays empty and picks
        // the first message.
        const QString file = printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName() : QString();
        QMessageBox::warning(parentWidget(), windowTitle(),
                             file.isEmpty()
                                 ? QStringLiteral("The report could not be printed: the printer did not accept it. "
                                                  "Choose a printer or a PDF file with File, Printer Setup.")
                                 : QStringLiteral("The report could not be written whole to %1: the disk may be full "
                                                  "or the file may not be written. The file is left as it was.")
                                       .arg(QDir::toNativeSeparators(file)));
    }
    // Reached after a failed or cancelled run as well, so an accepted dialog does not mean a
    // printed report; Outcome tells them apart.
    accept();
}

void ShowPrintDialog(QWidget* parent, const Installation& inst, const AppStateRec& app,
                     std::unique_ptr<QPrinter>& printer) {
    {
        // The inner block destroys the dialog, which holds a reference to *printer, before
        // KeepPrinterUsable may put another printer in its place.
        FrmPrint dialog(inst, app, *printer, parent);
        dialog.exec();
    }
    KeepPrinterUsable(printer);
}

}  // namespace zeb
