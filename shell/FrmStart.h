#pragma once
// The splash window shown while the main window loads: the logo, the program's version and the
// operating system it runs on.

#include <QDialog>
#include <QString>

class QLabel;

namespace zeb {

class FrmStart : public QDialog {
    Q_OBJECT
public:
    explicit FrmStart(QWidget* parent = nullptr);
    // The splash of another program of the product: its name as the window title and its own version text.
    FrmStart(const QString& programName, const QString& versionText, QWidget* parent = nullptr);

    QLabel* LblVersion() const { return lblVersion_; }
    QLabel* LblPlatform() const { return lblPlatform_; }

private:
    QLabel* lblVersion_;
    QLabel* lblPlatform_;
};

}  // namespace zeb
