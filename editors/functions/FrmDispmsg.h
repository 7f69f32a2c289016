#pragma once
// The message editor: one display message or alarm (kind 54): its name, two display lines of 16
// characters, whether it is an alarm on every display panel or a message on one chosen panel, and the
// number of beeps.

#include <array>

#include "editors/functions/ElementEditor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zeb {

class ValueBox;

class FrmDispmsg : public ElementEditor {
    Q_OBJECT

public:
    explicit FrmDispmsg(const ShellDialogContext& ctx, QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return txtFunction_; }
    QLineEdit* LineBox(int line) const { return line == 1 ? txt1_ : txt2_; }
    QRadioButton* AlarmOption(int index) const { return optAlarm_[static_cast<std::size_t>(index & 1)]; }
    QComboBox* PanelList() const { return cmbTp_; }
    ValueBox* BeepsBox() const { return txtBeeps_; }

protected:
    void FormLoad() override;
    bool RequiredChoicesMade() const override;
    bool WriteBack() override;
    PendingEntry PendingEntryOrder() const override { return PendingEntry::Never; }

private:
    void OptAlarmClick();

    QGroupBox* fraName_;
    QLineEdit* txtFunction_;
    QGroupBox* fraFormule_;
    std::array<QLabel*, 2> lblLine_{};
    QLineEdit* txt1_;
    QLineEdit* txt2_;
    std::array<QRadioButton*, 2> optAlarm_{};
    QComboBox* cmbTp_;
    QLabel* lblBeeps_;
    ValueBox* txtBeeps_;
    QLabel* picture1_;
};

}  // namespace zeb
