#pragma once
// The open and save dialogs of both programs.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace zeb {

struct FileDialogSpec {
    bool Save = false;
    QStringList Filters;   // "Name (*.ext)", the first one chosen
    QString Preset;        // the file name the dialog starts with; it opens in the preset's folder, and in
                           // the working folder for a preset without one (or no preset)
    QString DefaultSuffix; // added to a name typed without one (save dialogs)
};

// Shows the dialog modally over parent and returns the chosen path, or "" when the installer cancelled.
// Open: the file must exist. Save: its folder must exist; a name in a folder that does not exist is
// refused with a short message and the dialog stays open; an existing file is replaced only after the
// dialog has asked.
QString RunFileDialog(QWidget* parent, const FileDialogSpec& spec);

// The message of a save dialog for a name whose folder does not exist (Qt's own words, in the language
// of Qt's translations).
QString FolderNotFoundText(const QString& folder);

// How both programs ask for a file: dialog (the program's own, or a test's stand-in) runs with the normal
// pointer, and a file it returns moves the working folder to that file's folder (FollowChosenFile). The
// chosen path made absolute, or "" when the installer cancelled.
QString ChooseFileThrough(const std::function<QString()>& dialog);

}  // namespace zeb
