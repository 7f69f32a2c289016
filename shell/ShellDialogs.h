#pragma once
// The options, name and room dialogs of the configuration program, and what they use of the program:
// the installation, the program state and the main window's services. The program fills one context at
// start (after its main window exists), registers the name and room dialogs with the editor dispatch
// (RegisterShellEditors) and lets the main window's Options command call ShowOptionsDialog.

#include <functional>
#include <string>

class QWidget;

namespace zeb {

struct Installation;
struct AppStateRec;

struct ShellDialogContext {
    Installation* Inst = nullptr;
    AppStateRec* App = nullptr;
    // False after every accepted edit: the central unit no longer holds the installation.
    bool* CentralUpToDate = nullptr;

    // The main window's services; an empty one is skipped.
    std::function<void()> MarkModified;     // enables the Save button (the unsaved-changes state)
    std::function<void()> DrawScreenInfo;   // caption, status panels, New tool tip
    std::function<void()> VoorbladLayout;   // the main window's layout
    // The main window's current file name; without these the program state's ConfigFileName serves.
    std::function<std::string()> FileName;
    std::function<void(const std::string&)> SetFileName;
    // Writes the settings file; the Options command runs it after the dialog, OK or Cancel.
    std::function<void()> WriteSettings;
};

// The running program's name, the title of the boxes the model shows ("BRINDEL" when none is set).
std::string ApplicationTitle(const ShellDialogContext& ctx);
// An accepted edit: the Save button enabled and the central unit no longer up to date.
void MarkInstallationEdited(const ShellDialogContext& ctx);
// The main window's current file name and its change (which also sets the program state's name).
std::string CurrentFileName(const ShellDialogContext& ctx);
void ChangeFileName(const ShellDialogContext& ctx, const std::string& name);

// Registers FrmName (flags) and FrmRoom (rooms) with the editor dispatch. The context must outlive the
// registrations.
void RegisterShellEditors(const ShellDialogContext& ctx);

// The Options command: shows FrmOptions modally over parent, then, whether it was closed with OK or
// Cancel, writes the settings file and applies the current language to the name tables and to every
// open window. True when the dialog was closed with OK.
bool ShowOptionsDialog(const ShellDialogContext& ctx, QWidget* parent = nullptr);

// The name tables and the captions of every open window in the current language.
void ApplyLanguageToOpenWindows();

}  // namespace zeb
