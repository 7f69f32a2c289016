#pragma once
// The main window of the configuration program: menus and toolbar from which every command starts, the
// installation tree, the status bar and the connection indicator. The enabled state of the toolbar's Save
// button (button 3) is the program's unsaved-changes state.

#include <QMainWindow>
#include <QPrinter>
#include <functional>
#include <memory>

#include "configfile/ConfigFile.h"
#include "shell/ProgramData.h"
#include "shell/ShellDialogs.h"

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace zeb {

namespace pictures {
class ConnectionAnimation;
}
class FrmPrinting;
class LiveLink;
class LivePollTimer;

class FrmBrindel : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its Load: captions, language tables, layout, dim-level table, the Save
    // button disabled, model 3 selected, screen information.
    explicit FrmBrindel(ProgramData& data, QWidget* parent = nullptr);
    ~FrmBrindel() override;

    // Public methods other windows call.
    void VoorbladLayout();
    void mnuFileNewNew_Click(int index);
    void mnuFileOpen_Click();
    void DrawOutputs();
    void DrawScreenInfo();

    // The other commands.
    void MnuFileSave_Click();
    void MnuFileSaveAs_Click();
    void MnuFilePrint_Click();
    void MnuFilePrinterSetup_Click();
    void MnuFileExit_Click();
    void MnuEditOutputList_Click(int index);
    void MnuEditTouchpanelList_Click(int index);
    void MnuEditFnc_Click();
    void MnuEditRooms_Click();
    void MnuCommunicationTransmit_Click();
    void MnuOptionsOptions_Click();
    void View_Click();
    void MnuHelpIndex_Click();
    void MnuHelpAbout_Click();
    void Outl_DblClick();
    // Toolbar button by key ("New", "Open", "Save", "Print", "O", "I", "F", "R", "Com", "Opt", "View").
    void Tlb_ButtonClick(const QString& key);

    // The live-link reports (number and state as decoded from the reply), stored in the live-state table.
    void MXocx_Relay(int nbr, int state);
    void MXocx_Dimmer(int nbr, int state);
    void MXocx_Proces(int nbr, int state);
    void MXocx_Flag(int nbr, int state);
    void MXocx_Condition(int nbr, int state);

    // Starts the live-state poll over once the serial port is back from the transfer dialog: mode 0, and
    // one step at once, which reopens the port.
    void ReconnectPoll();

    // The unsaved-changes state (the enabled state of toolbar button 3).
    bool InstallationModified() const;
    void SetInstallationModified(bool on);

    // The name the file dialogs start from: the current file's name.
    QString FileDialogName() const { return fileDialogName_; }
    void SetFileDialogName(const QString& name) { fileDialogName_ = name; }

    // Shows the open (save false) or save (save true) dialog and returns the chosen path, or "" when the
    // user cancelled. Tests replace it; the normal pointer and the working folder that follows the chosen
    // file are kept outside it (ChooseFile).
    std::function<QString(bool save, const QString& start)> FileDialog;

    // Let closing the window end the program (set by the start procedure).
    void SetEndProgramOnUnload(bool on) { endProgramOnUnload_ = on; }

    // Commands whose window the program does not provide are disabled; run again after the hooks change.
    void UpdateAvailableCommands();

    // Captions in the current language, then the name tables.
    void ApplyWindowLanguage();

    // What the options, name and room dialogs use of this window and the program.
    ShellDialogContext ShellContext();

    ProgramData& Data() { return data_; }
    // The printer chosen with Printer Setup; a failed print may put a new one with the same choices in
    // its place.
    std::unique_ptr<QPrinter>& Printer() { return printer_; }
    QTreeWidget* Outl() const { return outl_; }
    QTimer* Conn() const { return conn_; }
    LiveLink* MXocx() const { return mxocx_; }
    LivePollTimer* Poll() const { return poll_; }
    pictures::ConnectionAnimation* AviConn() const { return aviConn_; }
    QLabel* PicConn() const { return picConn_; }
    QLabel* ImaBrindelJt() const { return imaBrindelJt_; }
    QAction* ToolbarButton(int n) const;  // Tlb_n, n from 1
    bool Building() const { return building_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void MarkUnavailable(QAction* action, bool available);
    // The file dialog (FileDialog) with the normal pointer; a chosen file moves the working folder to its
    // folder. The chosen path made absolute, or "" when cancelled.
    QString ChooseFile(bool save);
    bool AskAndSave();  // the save question before New and Open; false: stop the command
    // Writes the installation to path; only a written file becomes the installation's file.
    SaveStatus SaveInstallationTo(const QString& path);
    void ShowSaveError(const QString& path, const std::string& errorText);
    void PollStep();

    ProgramData& data_;
    std::unique_ptr<QPrinter> printer_ = std::make_unique<QPrinter>();
    QString fileDialogName_;
    bool endProgramOnUnload_ = false;
    bool building_ = false;
    bool closeAfterBuild_ = false;
    FrmPrinting* busy_ = nullptr;

    QToolBar* tlb_ = nullptr;
    QTreeWidget* outl_ = nullptr;
    QStatusBar* sbr_ = nullptr;
    QLabel* sbrModel_ = nullptr;
    QLabel* sbrVersion_ = nullptr;
    QTimer* conn_ = nullptr;
    LiveLink* mxocx_ = nullptr;
    LivePollTimer* poll_ = nullptr;
    pictures::ConnectionAnimation* aviConn_ = nullptr;
    QLabel* picConn_ = nullptr;
    QLabel* imaBrindelJt_ = nullptr;
    QWidget* client_ = nullptr;
    QAction* view_ = nullptr;
};

}  // namespace zeb
