/*
 * Shows a frameless splash window with the logo, the program version and the operating system. The
 * constructor fills in everything; showing and closing the window is left to its creator.
 */
#include "shell/FrmStart.h"

#include <QFrame>
#include <QLabel>
#include <QSysInfo>
#include <QVBoxLayout>

#include "resources/pictures/Pictures.h"
#include "shell/ProgramVersion.h"

namespace zeb {

// The empty version text makes the other constructor compose one from the program's own version.
FrmStart::FrmStart(QWidget* parent) : FrmStart(QStringLiteral("BRINDEL"), QString(), parent) {}

FrmStart::FrmStart(const QString& programName, const QString& versionText, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmStart");
    setWindowTitle(programName);

    auto* frame = new QFrame(this);
    frame->setObjectName("fraMainFrame");
    frame->setFrameShape(QFrame::Box);
    auto* logo = new QLabel(frame);
    logo->setObjectName("ImgLogo");
    logo->setPixmap(pictures::SplashLogo(QSize(360, 180)));
    logo->setAlignment(Qt::AlignCenter);

    const ProgramVersion v = CurrentProgramVersion();
    // Version numbers 2 and 5 would give "Version 2.5"; a text from the caller replaces the whole
    // line, the word "Version" included.
    lblVersion_ = new QLabel(versionText.isEmpty() ? QString("Version %1.%2").arg(v.Major).arg(v.Minor) : versionText,
                             frame);
    lblVersion_->setObjectName("lblVersion");
    lblVersion_->setAlignment(Qt::AlignRight);
    lblPlatform_ = new QLabel(frame);
    lblPlatform_->setObjectName("lblPlatform");
    lblPlatform_->setAlignment(Qt::AlignRight);
    const QString product = QSysInfo::prettyProductName();
    // Without a product name the kernel details are dropped too, leaving just the one word.
    lblPlatform_->setText(product.isEmpty() ? QStringLiteral("Unidentified")
                                            : product + ", " + QSysInfo::kernelType() + " " + QSysInfo::kernelVersion());

    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(logo);
    inner->addWidget(lblVersion_);
    inner->addWidget(lblPlatform_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(frame);
    // Keeps the window at its layout's size hint, so it grows with a longer text and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace zeb
