#pragma once
// The busy window: a small modeless window with a progress text and a Cancel button, shown while a long
// job runs (the printed report, the rebuild of the installation tree). The job sets the caption and the
// label, lets pending events run now and then, and reads the cancel mark between its steps.
//
// The cancel mark lives in the Tag of the button cmdCancel, as the text of a Boolean ("False" or "True"):
// the window sets it to "False" when it is made, a click on cmdCancel (or the Esc key, or the close box)
// sets it to "True". The window stays open until the job closes it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace zeb {

class FrmPrinting : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrinting(QWidget* parent = nullptr);

    // The cancel mark, read from and written to the Tag of cmdCancel.
    bool CancelRequested() const;
    void SetCancelRequested(bool on);

    // The progress text of LblPrint.
    void SetProgressText(const QString& text);
    QLabel* LblPrint() const { return lblPrint_; }
    QPushButton* CmdCancel() const { return cmdCancel_; }

    // Shows the window without making it modal, centred over its parent, and paints it at once.
    void ShowBusy();

public slots:
    void reject() override;  // Esc: the same as a click on Cancel; the window stays open

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblPrint_;
    QPushButton* cmdCancel_;
};

}  // namespace zeb
