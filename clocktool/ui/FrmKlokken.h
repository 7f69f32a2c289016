#pragma once
// The clock tool's main window: the week view of the clock table (ClockWeekView), the toolbar with its
// five table filter buttons, the menus, the four action buttons, the status labels, the status timer
// (Save button, caption "HOURVANE - " and the clock file, the configuration file's name), the on-line
// test of the selected line through the live link, and closing with the save question.
//
// The commands behind menus and buttons are ClockCommands; this window is their ClockToolView. Tests
// replace the file dialogs, the clock line editor and the transfer dialog through the hooks below.

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "clocktool/ClockCommands.h"
#include "clocktool/ClockTable.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

namespace zeb {

struct AppStateRec;
struct Installation;
class ClockWeekView;
class ImageList;
class LiveLink;
class WaitPointer;

class FrmKlokken : public QMainWindow, public ClockToolView {
    Q_OBJECT
public:
    FrmKlokken(ClockData& data, Installation& inst, AppStateRec& app, QWidget* parent = nullptr);
    ~FrmKlokken() override;

    ClockCommands& Commands() { return commands_; }

    // The public commands of the window (menus, toolbar, start procedure and start dialog).
    void mmuFileNew_Click() { commands_.FileNew(); }
    void mmuFileOpenCLK_Click() { commands_.FileOpenClock(); }
    void mmuFileOpenVOZ_Click() { commands_.FileOpenConfig(); }
    void mmuFileSave_Click() { commands_.FileSave(); }
    void mmuFileSaveAs_Click() { commands_.FileSaveAs(); }
    void mmuComGet_Click() { commands_.Receive(); }
    void mmuComSend_Click() { commands_.Send(); }
    void mmuNieuw_Click(int table) { commands_.AddLine(table); }
    void mmuEditProp_Click() { commands_.EditLine(); }
    void mmuDelete_Click() { commands_.DeleteLine(); }
    void mnuHelpAbout_Click();
    void CmdTest_Click();
    // Full redraw of the week (ScrWeeks_Change).
    void ScrWeeks_Change() { RedrawWeek(); }
    // Dispatch of a toolbar button by its key (compared exactly).
    void Tlb_ButtonClick(const QString& key);
    // The status timer's work, also run at once by tests.
    void GlobalTimer_Timer();

    // Toolbar button n (1..12) and its key; the filter button of table t is button t + 8.
    QAction* ToolbarButton(int n) const;
    // Whether table t's filter button is pressed; pressing it (the clock line editor does) redraws.
    bool TableShown(int table) const;
    void PressTableFilter(int table);

    // The week view (nullptr while the program has none) and the menu that is also its context menu.
    ClockWeekView* WeekView() const { return week_; }
    QMenu* EditMenu() const { return mmuEdit_; }
    // The live-link control of the on-line test.
    LiveLink* MXOcx() const { return mxOcx_; }

    // When set, closing the window ends the program (the program sets it; tests leave it off).
    void SetEndProgramOnUnload(bool on) { endProgram_ = on; }
    // True once the window has unloaded (the settings were written).
    bool Unloaded() const { return unloaded_; }

    // Hooks that tests replace. FileDialog: kind 0 open clock file, 1 save clock file (preset name),
    // 2 open configuration file; an empty result is a cancel (the normal pointer and the working folder
    // that follows the chosen file are kept outside it, so they hold with a test's hook too). LineEditor: the clock line editor on the
    // selected line with an action, true on OK. ClockTransfer: the transfer dialog, true when received.
    std::function<QString(int kind, const QString& preset)> FileDialog;
    std::function<bool(int action)> LineEditor;
    std::function<bool(bool receive)> ClockTransfer;

    // ClockToolView
    std::optional<std::string> ChooseClockFileToOpen() override;
    std::optional<std::string> ChooseClockFileToSave(const std::string& preset) override;
    std::optional<std::string> ChooseConfigFile() override;
    void RedrawWeek() override;
    void SetDayBands() override;
    void ScrollToLine(int index) override;
    void SelectLine(int index) override;
    void RefreshSelection() override;
    void ClearSelection() override;
    void LanguageChanged() override;
    bool EditClockLine(int action) override;
    bool TransferClocks(bool receive) override;
    void SetBusyPointer(bool busy) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildClient();
    void SetCaptions();
    void UpdateWeekCommands();
    std::optional<std::string> AskFile(int kind, const std::string& preset);

    ClockData& data_;
    Installation& inst_;
    AppStateRec& app_;
    ClockCommands commands_;
    ClockWeekView* week_ = nullptr;
    QWidget* client_ = nullptr;
    QWidget* weekPlace_ = nullptr;
    QToolBar* tlb_ = nullptr;
    ImageList* imgList_ = nullptr;
    ImageList* imgClk_ = nullptr;
    QMenu* mmuEdit_ = nullptr;
    QAction* mmuEditProp_ = nullptr;
    QAction* mmuDelete_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdEdit_ = nullptr;
    QPushButton* cmdTest_ = nullptr;
    std::array<QLabel*, 2> lblBrindel_{};
    QTimer* globalTimer_ = nullptr;
    LiveLink* mxOcx_ = nullptr;
    bool endProgram_ = false;
    bool unloaded_ = false;
    std::unique_ptr<WaitPointer> busy_;  // the hourglass over this window while a command works
};

}  // namespace zeb
