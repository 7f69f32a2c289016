#pragma once
// The name dialog: edits the name of a flag (kind 15) or of a not-connected output (kind 0). One of the
// element editors: the opener sets NewFnc (the kind), NewLd (the index) and Action (1 new, 2 copy,
// 3 edit; may be left empty) before showing it; it reads them when it is shown.

#include <QDialog>
#include <QVariant>

#include <optional>

#include "shell/ShellDialogs.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zeb {

class FrmName : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QVariant NewLd MEMBER newLd_)
    Q_PROPERTY(QVariant NewFnc MEMBER newFnc_)
    Q_PROPERTY(QVariant Action MEMBER action_)

public:
    explicit FrmName(const ShellDialogContext& ctx, QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return txtFunction_; }

public slots:
    // Cancel, Escape and the close box.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormLoad();
    void CmdOkClick();
    int Kind() const;

    ShellDialogContext ctx_;
    QVariant newLd_;
    QVariant newFnc_;
    QVariant action_;
    bool loaded_ = false;

    QGroupBox* fraName_;
    QLineEdit* txtFunction_;
    QPushButton* cmdOk_;
    QPushButton* cmdCancel_;
};

// A variant holding a whole number (an int, or a text that reads as one); nullopt otherwise.
std::optional<int> VariantNumber(const QVariant& v);

}  // namespace zeb
