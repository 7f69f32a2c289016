/*
 * Lays out the start dialog in its constructor and wires each action button to a click handler,
 * which passes a member pointer of FrmKlokken to Run(). The chosen command runs on the main window
 * inside that handler, so a caller waiting in exec() gets control back after the command has
 * finished.
 */
#include "clocktool/ui/FrmSelectClkAct.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "clocktool/ui/FrmKlokken.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/CenterForm.h"
#include "resources/pictures/Pictures.h"

namespace zeb {

FrmSelectClkAct::FrmSelectClkAct(FrmKlokken& main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName("FrmSelectClkAct");
    // The title, the frame and Cancel are the same in every language.
    setWindowTitle("MORVANIX Domotic System");
    setWindowIcon(pictures::ClockToolIcon());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* frame = new QGroupBox("&Select action: ", this);
    frame->setObjectName("fraSelectA");
    auto* buttons = new QVBoxLayout(frame);
    // The button is returned so that one of them can be made the default below; the frame owns it.
    auto add = [&](const char* name, const char* caption, auto handler) {
        auto* b = new QPushButton(caption, frame);
        b->setObjectName(name);
        b->setMinimumSize(320, 34);
        connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* open = add("cmdOpenF", "Read Clocks from file", [this] { cmdOpenF_Click(); });
    add("CmdLoad_0", "Get Clocks from memory of ZEB-central", [this] { CmdLoad_Click(); });
    add("CmdNew_1", "Start with empty table", [this] { CmdNew_Click(); });
    auto* cancel = new QPushButton("CANCEL", this);
    cancel->setObjectName("CmdCancel");
    // Push buttons in a QDialog are auto-default, so without this Cancel would take over Enter
    // whenever it had the focus.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Sizing follows ApplyLanguage so that any text changed there is measured, and precedes
    // centring, which depends on the final size.
    ApplyLanguage(*this);
    open->setDefault(true);
    open->setFocus();
    adjustSize();
    CenterForm(*this);
}

// Hiding first keeps this dialog from standing in front of boxes the command opens. The command
// returns nothing, so the dialog ends as accepted even when the user cancels a file choice.
void FrmSelectClkAct::Run(void (FrmKlokken::*command)()) {
    hide();
    (main_.*command)();
    accept();
}

void FrmSelectClkAct::cmdOpenF_Click() { Run(&FrmKlokken::mmuFileOpenCLK_Click); }
void FrmSelectClkAct::CmdLoad_Click() { Run(&FrmKlokken::mmuComGet_Click); }
void FrmSelectClkAct::CmdNew_Click() { Run(&FrmKlokken::mmuFileNew_Click); }
void FrmSelectClkAct::CmdCancel_Click() { reject(); }

}  // namespace zeb
