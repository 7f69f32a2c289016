#include "model/ui/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "model/FilePaths.h"
#include "model/ui/WaitPointer.h"

namespace zeb {

namespace {

// A name whose folder is not there is refused with the message, over parent; true when refused.
bool RefuseMissingFolder(QWidget* parent, const QString& title, const QString& path) {
    if (path.isEmpty()) return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir()) return false;
    QMessageBox::warning(parent, title, FolderNotFoundText(folder));
    return true;
}

// A save dialog that keeps itself open for a name in a folder that does not exist, as the open dialog
// does for a file that does not exist.
class CheckedFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        if (acceptMode() == QFileDialog::AcceptSave && RefuseMissingFolder(this, windowTitle(), selectedFiles().value(0)))
            return;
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
    // Always a folder of our own: left alone, Qt opens the folder that the last dialog showed (even one of
    // an earlier run), which need not be the working folder that the last chosen file set.
    const QFileInfo preset(spec.Preset);
    dialog.setDirectory(spec.Preset.isEmpty() ? QDir::currentPath() : preset.absolutePath());
    if (!spec.Preset.isEmpty()) dialog.selectFile(preset.fileName());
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
        if (!spec.Save || !RefuseMissingFolder(parent, dialog.windowTitle(), chosen)) return chosen;
    }
}

QString ChooseFileThrough(const std::function<QString()>& dialog) {
    const QString chosen = WhileWaiting(dialog);
    return QString::fromStdString(FollowChosenFile(chosen.toStdString()));
}

}  // namespace zeb
