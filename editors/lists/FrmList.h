#pragma once
// The list window: one kind of installation element as a grid, one group at a time (outputs, interfaces,
// functions or rooms), with the commands New, Edit, Copy and Delete and the on-line test of the selected
// rows on the connected central unit.
//
// The opener makes a new window for each opening, sets the mode (SetMode, 1 to 4), calls FillList with the
// group to show first and shows it modally. The window works on the installation and reaches the main
// window (Save button, tree, live link, poll timer, transfer dialog) through ListWindowServices.
//
// Editors: functions and rooms go through the editor dispatch (NewElement, CopyElementAndEdit,
// EditElement). Not-connected outputs, modules and interfaces are created by the window itself and edited
// in the form registered with the editor dispatch under "FrmName", "FrmOutput" or "FrmTouchDef": the window
// makes the instance (MakeElementEditor), writes NewGroup (FrmOutput only), NewFnc and NewLd as properties,
// never Action, and shows it modally. A form that is not registered opens nothing; the buttons say so in
// their tool tips.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "editors/lists/ListWindowLogic.h"
#include "shell/ShellHooks.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zeb {

struct AppStateRec;
struct Installation;
struct LiveStateTable;

// What the list window uses of the program and its main window; an empty function is skipped.
struct ListWindowServices {
    Installation* Inst = nullptr;
    AppStateRec* App = nullptr;
    bool* CentralUpToDate = nullptr;
    const LiveStateTable* LiveStates = nullptr;  // the states the central unit reported
    std::string ApplicationTitle = "BRINDEL";

    std::function<void()> MarkModified;  // enables the main window's Save button
    std::function<bool()> TreeVisible;   // the main window's installation tree is shown
    std::function<void()> DrawOutputs;   // rebuilds that tree

    // The main window's live link; results are looked at only for the switch after the test transfer.
    std::function<int(int outp, int state)> SetRelay;
    std::function<int(int outp, int percent)> SetDimmer;
    std::function<int(int fnc, int outp, int state)> SetFunction;
    std::function<void()> EndComm;
    // The poll timer Conn: stop, start, and one step in the reconnect mode (which reopens the live link).
    std::function<void()> StopPoll;
    std::function<void()> StartPoll;
    std::function<void()> ReconnectPoll;
    // The transfer dialog in its "TEST" mode, modal over parent.
    std::function<TransferOutcome(QWidget* parent)> ShowTestTransferDialog;
};

class FrmList : public QDialog {
    Q_OBJECT
public:
    explicit FrmList(ListWindowServices services, QWidget* parent = nullptr);

    // The list mode (the Tag of FraListAction), set by the opener before FillList.
    void SetMode(int mode) { mode_ = mode; }
    int Mode() const { return mode_; }

    // Prepares the window for its mode and selects the group whose item data equals menuItem.
    void FillList(int menuItem);

    // The commands.
    void cmdListNew_Click();
    void cmdListEdit_Click();
    void cmdListCopy_Click();
    void cmdListDelete_Click();
    void cmdListOK_Click();
    void CmdOn_Click();
    void CmdOff_Click();

    // The grid's current row (Row) and the end of the selection (RowSel); 0 when nothing is selected.
    int Row() const { return row_; }
    int RowSel() const { return rowSel_; }
    // Selects rows row to rowSel as a click on row and a shift-click on rowSel do.
    void SelectRows(int row, int rowSel);
    void SelectRow(int row) { SelectRows(row, row); }
    // The key (row data) of a grid row; 0 outside the grid.
    int RowKey(int row) const;
    // The group shown (155 before the first fill, 255 while a refill is due).
    int ShownGroup() const { return shownGroup_; }
    // The selected group (the item data of the combo's item), -1 when none.
    int Group() const;

    QTableWidget* Grid() const { return lstListSelect; }
    QComboBox* Groups() const { return cboGroup; }

private:
    void cboGroup_Click();
    void lstListSelect_Click();
    void UpdateButtons();
    void UpdateTestFrame();
    void OnGridSelection();
    void Refill();
    void SelectKey(int key);
    void SelectKeyOrLast(int key);
    void ShowRowAt(int row);
    void SetColumnWidths(const std::array<int, 4>& twips);
    void FitColumns();
    void OpenItemEditor(const ListEditorCall& call);
    void UpdateEditorTips();
    void SwitchRows(bool on);
    void NoSelection();

    ListWindowServices s_;
    int mode_ = 0;
    int shownGroup_ = 155;
    int row_ = 0;
    int rowSel_ = 0;
    bool filling_ = false;
    // The widths the mode or group gives the columns (pixels, 0 hidden); FitColumns widens from them.
    std::array<int, 4> columnWidths_{};

    QGroupBox* FraListAction = nullptr;
    QLabel* lblGroup = nullptr;
    QComboBox* cboGroup = nullptr;
    QGroupBox* fraListSelect = nullptr;
    QTableWidget* lstListSelect = nullptr;
    QPushButton* cmdListNew = nullptr;
    QPushButton* cmdListEdit = nullptr;
    QPushButton* cmdListCopy = nullptr;
    QPushButton* cmdListDelete = nullptr;
    QPushButton* cmdListOK = nullptr;
    QGroupBox* FraTest = nullptr;
    QPushButton* CmdOn = nullptr;
    QPushButton* CmdOff = nullptr;
    QLabel* LblState = nullptr;
    QLabel* LblSt = nullptr;
};

// The services of the list window for a main window: FrmBrindel's installation, Save button, tree, live
// link, poll timer and the transfer dialog. A parent that is not the main window gives the installation of
// ctx only (no live link).
ListWindowServices ListServicesFor(QWidget* parent, const ShellDialogContext& ctx);

// Registers the list window as the main window's ShowListWindow. The context must outlive the registration.
void RegisterListWindows(const ShellDialogContext& ctx);

}  // namespace zeb
