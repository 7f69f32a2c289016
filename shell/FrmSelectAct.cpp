/*
 * Builds the start dialog and carries its choices out on the main window, whose program data it
 * changes directly. The constructor already runs the main window's New command, so there is an
 * installation before any button is pressed and Cancel has nothing to undo. A model button resets
 * that installation and gives it the chosen model; Open file passes control to the main window's
 * own command.
 */
#include "shell/FrmSelectAct.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "configfile/ConfigFile.h"
#include "model/ModelSetup.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "model/Utilities.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/CenterForm.h"
#include "resources/pictures/Pictures.h"
#include "shell/FrmBrindel.h"

namespace zeb {

FrmSelectAct::FrmSelectAct(FrmBrindel& main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName("FrmSelectAct");
    setWindowTitle("MORVANIX");
    setWindowIcon(pictures::ApplicationIcon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Twips to pixels at the screen's resolution (1440 twips an inch).
    const double tpp = 1440.0 / std::max(1, logicalDpiY());
    // The fraction is cut off: at 96 dpi a pixel is 15 twips, so 450 twips give 30 pixels and 4325
    // give 288.
    auto px = [tpp](int twips) { return static_cast<int>(twips / tpp); };

    auto* frame = new QGroupBox("Select Action:", this);
    frame->setObjectName("fraSelectA");
    frame->setFixedHeight(px(3750));
    // Open file at the top of the frame; the model buttons one under the other, 600 twips apart, the first
    // 1200 twips from the frame's top.
    auto* open = new QPushButton("Open file...", frame);
    open->setObjectName("cmdOpenF");
    open->setAutoDefault(false);
    open->setGeometry(px(300), px(450), px(3000), px(450));
    connect(open, &QPushButton::clicked, this, [this] { cmdOpenF_Click(); });
    int top = px(1200);
    // k is the model number handed to SetModel as well as the name's suffix, and it skips 2, so
    // the position is counted separately in top.
    for (int k : {0, 1, 3, 4}) {
        auto* b = new QPushButton("New", frame);
        b->setObjectName(QString("CmdNewSystem_%1").arg(k));
        b->setAutoDefault(false);
        b->setGeometry(px(300), top, px(3000), px(450));
        top += px(600);
        connect(b, &QPushButton::clicked, this, [this, k] { CmdNewSystem_Click(k); });
    }
    frame->setFixedWidth(px(3600));

    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdCancel");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    setFixedHeight(std::max(px(4325), sizeHint().height()));

    ApplyLanguage(*this);
    main_.SetInstallationModified(false);
    main_.mnuFileNewNew_Click(4);
}

void FrmSelectAct::showEvent(QShowEvent* event) {
    // Centred on the screen at its final size, not over the main window, which may not fill the screen yet.
    if (!centred_) {
        // Set on the first show only, so a later show leaves the dialog where the user moved it.
        centred_ = true;
        CenterForm(*this);
    }
    QDialog::showEvent(event);
}

void FrmSelectAct::CmdNewSystem_Click(int index) {
    ProgramData& d = main_.Data();
    main_.SetInstallationModified(false);
    d.App.FileVersion = CurrentFileVersion;
    ResetInstallation(d.Inst, d.App);
    SetModel(d.Inst, index);
    // The name is built from the model stored in the installation, so this has to follow SetModel.
    d.App.ConfigFileName = MakeVozFileName(d.Inst.CentralModel);
    main_.SetFileDialogName(QString::fromStdString(d.App.ConfigFileName));
    main_.DrawScreenInfo();
    hide();
    accept();
}

void FrmSelectAct::cmdOpenF_Click() {
    // Hidden first, so this modal dialog does not stay on screen while the open command runs.
    hide();
    main_.mnuFileOpen_Click();
    accept();
}

void FrmSelectAct::cmdCancel_Click() { reject(); }

}  // namespace zeb
