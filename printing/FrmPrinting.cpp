/*
 * Gathers the click, Esc and a close from the window system into one cancel mark held by the
 * button. Cancelling changes nothing but that mark, so the job has to let events run and poll
 * CancelRequested. ShowBusy does not clear the mark: a window shown for a second run keeps an
 * earlier cancel until SetCancelRequested(false) is called.
 */
#include "printing/FrmPrinting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "model/Strings.h"
#include "model/ui/ApplyLanguage.h"

namespace zeb {

namespace {
constexpr const char* tagProperty = "Tag";

// Centres the window over its parent, or on the screen when it has none.
void CenterOver(QWidget& w) {
    // The size must be final before the centring below uses it.
    w.adjustSize();
    QRect area;
    if (QWidget* p = w.parentWidget(); p && p->isVisible()) area = p->frameGeometry();
    else if (QScreen* s = w.screen()) area = s->availableGeometry();
    // Without a visible parent or a screen the area stays invalid and the window keeps its place.
    // Around a centre of (500, 400), a 300 x 100 window goes to (350, 350).
    if (area.isValid()) w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
}
}  // namespace

FrmPrinting::FrmPrinting(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmPrinting");
    setWindowTitle("Printing ...");
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lblPrint_ = new QLabel("Printing ... ...", this);
    lblPrint_->setObjectName("LblPrint");
    lblPrint_->setMinimumWidth(260);
    lblPrint_->setAlignment(Qt::AlignCenter);
    lblPrint_->setWordWrap(true);

    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    // Otherwise Enter in the dialog would press Cancel.
    cmdCancel_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrint_);
    layout->addWidget(cmdCancel_, 0, Qt::AlignHCenter);

    SetCancelRequested(false);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { SetCancelRequested(true); });

    ApplyLanguage(*this);
}

bool FrmPrinting::CancelRequested() const {
    // A missing property reads as an empty text, which means not cancelled.
    return cmdCancel_->property(tagProperty).toString().compare("True", Qt::CaseInsensitive) == 0;
}

void FrmPrinting::SetCancelRequested(bool on) { cmdCancel_->setProperty(tagProperty, on ? "True" : "False"); }

void FrmPrinting::SetProgressText(const QString& text) { lblPrint_->setText(text); }

void FrmPrinting::ShowBusy() {
    CenterOver(*this);
    show();
    raise();
    repaint();
}

// The base version is not called, because QDialog::reject would hide the window while the job
// still runs.
void FrmPrinting::reject() { cmdCancel_->click(); }

void FrmPrinting::closeEvent(QCloseEvent* event) {
    // Closing from outside asks the job to stop; the job closes the window when it has stopped.
    if (event->spontaneous()) {
        SetCancelRequested(true);
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace zeb
