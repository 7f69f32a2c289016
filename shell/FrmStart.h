#pragma once
// The splash window shown while the main window loads: the logo, the program's version and the
// operating system it runs on.

#include <QDialog>

class QLabel;

namespace zeb {

class FrmStart : public QDialog {
    Q_OBJECT
public:
    explicit FrmStart(QWidget* parent = nullptr);

    QLabel* LblVersion() const { return lblVersion_; }
    QLabel* LblPlatform() const { return lblPlatform_; }

private:
    QLabel* lblVersion_;
    QLabel* lblPlatform_;
};

}  // namespace zeb
