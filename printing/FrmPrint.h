#pragma once
// The print dialog: the user ticks the parts of the installation that go into the printed report; OK
// hides the dialog, shows the busy window and prints the ticked sections in their fixed order on the
// printer chosen with Printer Setup (Report.h). The busy window's Cancel abandons the whole document.

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

#include "printing/Report.h"

class QCheckBox;
class QPrinter;
class QPushButton;

namespace zeb {

struct Installation;
struct AppStateRec;
class ReportCanvas;

class FrmPrint : public QDialog {
    Q_OBJECT
public:
    FrmPrint(const Installation& inst, const AppStateRec& app, QPrinter& printer, QWidget* parent = nullptr);
    ~FrmPrint() override;

    // The check box of section s of ReportSections().
    QCheckBox* SectionBox(int s) const { return boxes_[static_cast<std::size_t>(s)]; }
    ReportSelection Selection() const;

    // Tests replace the printer by a canvas of their own; the run then prints onto what this returns.
    std::function<std::unique_ptr<ReportCanvas>()> MakeCanvas;
    // What the last OK did.
    ReportOutcome Outcome() const { return outcome_; }

    void CmdOkClick();

private:
    const Installation& inst_;
    const AppStateRec& app_;
    QPrinter& printer_;
    std::array<QCheckBox*, ReportSectionCount> boxes_{};
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
    ReportOutcome outcome_ = ReportOutcome::Cancelled;
};

// File, Print...: shows the print dialog modally over parent and prints on printer. A printer that a
// failed run has left unusable is replaced by one with the same choices (KeepPrinterUsable), so that the
// next Printer Setup and the next print take effect.
void ShowPrintDialog(QWidget* parent, const Installation& inst, const AppStateRec& app,
                     std::unique_ptr<QPrinter>& printer);

}  // namespace zeb
