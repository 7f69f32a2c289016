#pragma once
// The start dialog: a new installation of one of the offered central-unit models, or an existing file.
// Opening it already creates a new installation of model 4, which Cancel keeps.

#include <QDialog>

namespace zeb {

class FrmBrindel;

class FrmSelectAct : public QDialog {
    Q_OBJECT
public:
    explicit FrmSelectAct(FrmBrindel& main, QWidget* parent = nullptr);

    void CmdNewSystem_Click(int index);
    void cmdOpenF_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    FrmBrindel& main_;
    bool centred_ = false;
};

}  // namespace zeb
