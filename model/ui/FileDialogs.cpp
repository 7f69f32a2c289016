#include "model/ui/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace zeb {

namespace {

// The folder of a chosen file, when it is not there; empty when it is.
QString MissingFolderOf(const QString& path) {
    if (path.isEmpty()) return {};
    const QString folder = QFileInfo(path).absolutePath();
    return QFileInfo(folder).isDir() ? QString() : folder;
}

// A save dialog that keeps itself open for a name in a folder that does not exist, as the open dialog
// does for a file that does not exist.
class CheckedFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        if (acceptMode() == QFileDialog::AcceptSave) {
            const QString missing = MissingFolderOf(selectedFiles().value(0));
            if (!missing.isEmpty()) {
                QMessageBox::warning(this, windowTitle(), FolderNotFoundText(missing));
                return;
            }
        }
        QFileDialog::accept();
    }
};

}  // namespace

QString FolderNotFoundText(const QString& folder) {
    return QCoreApplication::translate("QFileDialog",
                                       "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
        .arg(QDir::toNativeSeparators(folder));
}

QString RunFileDialog(QWidget* parent, const FileDialogSpec& spec) {
    CheckedFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("File"));
    dialog.setNameFilters(spec.Filters);
    if (!spec.Preset.isEmpty()) dialog.selectFile(spec.Preset);
    if (spec.Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!spec.DefaultSuffix.isEmpty()) dialog.setDefaultSuffix(spec.DefaultSuffix);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        const QString chosen = dialog.selectedFiles().first();
        // A desktop's own dialog does not pass through accept() above: the same check, and it opens again.
        const QString missing = spec.Save ? MissingFolderOf(chosen) : QString();
        if (missing.isEmpty()) return chosen;
        QMessageBox::warning(parent, dialog.windowTitle(), FolderNotFoundText(missing));
    }
}

}  // namespace zeb
