#pragma once
// The clock tool's start dialog: read the clocks from a clock file, get them from the central unit, or
// start with the empty table. Each button hides the dialog, runs the main window's command and closes
// the dialog; Cancel keeps the empty table.

#include <QDialog>

class QPushButton;

namespace zeb {

class FrmKlokken;

class FrmSelectClkAct : public QDialog {
    Q_OBJECT
public:
    explicit FrmSelectClkAct(FrmKlokken& main, QWidget* parent = nullptr);

    void cmdOpenF_Click();
    void CmdLoad_Click();
    void CmdNew_Click();
    void CmdCancel_Click();

private:
    void Run(void (FrmKlokken::*command)());

    FrmKlokken& main_;
};

}  // namespace zeb
