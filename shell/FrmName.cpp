/*
 * Edits one name record of the installation in place. NameOf turns the opener's kind and index
 * into a pointer to that record, or null. Loading, OK and cancel all go through this lookup, so a
 * pair it does not know shows an empty box and never touches an element. OK stores the name and
 * marks the installation edited, while cancel clears an element that was being created or copied.
 */
#include "shell/FrmName.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/Reset.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/WaitPointer.h"
#include "shell/DialogText.h"

namespace zeb {

namespace {

constexpr int NameLength = 50;

// The name of element (kind, index) when the dialog edits one: flags and not-connected outputs.
NameText* NameOf(Installation& inst, int kind, int index) {
    if (kind == ElementKind::Flag && index >= 0 && index < static_cast<int>(inst.Flags.size()))
        return &inst.Flags[static_cast<std::size_t>(index)].Name;
    if (kind == ElementKind::None && index >= 0 && index < static_cast<int>(inst.NotConnected.size()))
        return &inst.NotConnected[static_cast<std::size_t>(index)].Name;
    return nullptr;
}

}  // namespace

std::optional<int> VariantNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    // QVariant::toInt returns 0 on failure as well, so ok is what tells a text such as "abc" from
    // a real 0, which is a valid kind and index.
    const int n = v.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

FrmName::FrmName(const ShellDialogContext& ctx, QWidget* parent)
    : QDialog(parent),
      ctx_(ctx),
      fraName_(new QGroupBox(QStringLiteral("Name"), this)),
      txtFunction_(new QLineEdit(fraName_)),
      cmdOk_(new QPushButton(QStringLiteral("OK"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("FrmName"));
    setWindowTitle(QStringLiteral("Name"));
    setModal(true);
    fraName_->setObjectName(QStringLiteral("fraName"));
    txtFunction_->setObjectName(QStringLiteral("txtFunction"));
    txtFunction_->setMaxLength(NameLength);
    txtFunction_->setValidator(new RawTextValidator(txtFunction_));
    txtFunction_->setMinimumWidth(txtFunction_->fontMetrics().averageCharWidth() * 40);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdOk_->setDefault(true);

    auto* frame = new QVBoxLayout(fraName_);
    frame->addWidget(txtFunction_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraName_);
    layout->addLayout(buttons);

    connect(cmdOk_, &QPushButton::clicked, this, &FrmName::CmdOkClick);
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmName::reject);
}

// The fallback is -1 and not 0, because 0 is the kind of the not-connected outputs and an empty
// variant would then name a real element.
int FrmName::Kind() const { return VariantNumber(newFnc_).value_or(-1); }

void FrmName::showEvent(QShowEvent* event) {
    // Loading waits for the first show because the properties are set after construction; showing
    // the dialog again keeps the typed text.
    if (!loaded_) {
        loaded_ = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

void FrmName::FormLoad() {
    WaitPointer busy;
    ApplyLanguage(*this, VariantNumber(newFnc_));
    txtFunction_->clear();
    if (ctx_.Inst) {
        if (const NameText* name = NameOf(*ctx_.Inst, Kind(), VariantNumber(newLd_).value_or(-1)))
            ShowRawText(*txtFunction_, name->Trimmed());
    }
}

void FrmName::CmdOkClick() {
    const QString text = txtFunction_->text();
    // A name of blanks only is refused: nothing is stored and the dialog stays open.
    if (TrimTrailingBlanks(text).isEmpty()) {
        MsgEnterName();
        return;
    }
    if (ctx_.Inst) {
        if (NameText* name = NameOf(*ctx_.Inst, Kind(), VariantNumber(newLd_).value_or(-1)))
            name->Assign(RawTextOf(*txtFunction_));
    }
    MarkInstallationEdited(ctx_);
    SetEditAccepted(true);
    accept();
}

void FrmName::reject() {
    // An action left empty counts as 0, so cancelling then removes nothing.
    const int action = VariantNumber(action_).value_or(0);
    const int index = VariantNumber(newLd_).value_or(-1);
    // Only an element the dialog can name is removed again; an index outside its array is left alone.
    if ((action == 1 || action == 2) && ctx_.Inst && NameOf(*ctx_.Inst, Kind(), index)) {
        ClearElement(*ctx_.Inst, Kind(), index, ApplicationTitle(ctx_));
    }
    SetEditAccepted(false);
    QDialog::reject();
}

}  // namespace zeb
