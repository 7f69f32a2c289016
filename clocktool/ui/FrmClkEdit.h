#pragma once
// The clock line editor: the modal dialog in which one line of the clock table is set up (the function
// group and element, the level, the day-type table, the repeat, the reference date and the time). It
// works on its controls only and writes the line in one go on OK; Cancel of a new line frees the line.
// The date and the time are taken as typed (ClockEntryFields.h): OK refuses, with a message, a date that
// does not exist or lies outside the range offered, and a time that is not a time of day; nothing is
// stored then. A hidden date field stands for the last date it held in the range. OK, by a click or by
// Enter, first checks a level or count typed and not yet checked, as leaving its box does.
// Its rules (ShowSetting, the level when the element changes, the reference date) are ClockLineEditor.

#include <QDialog>
#include <array>
#include <functional>

#include "clocktool/ClockTable.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zeb {

struct Installation;
class ClockDateField;
class ClockEntryField;
class ClockTimeField;
class ValueBox;

class FrmClkEdit : public QDialog {
    Q_OBJECT
public:
    FrmClkEdit(ClockData& data, const Installation& inst, QWidget* parent = nullptr);

    // Set by the opener before Run: 1 new line, 3 edit (2, copy, frees the line on Cancel as well).
    int Action = 3;
    // The edited line (0-based), set by the load from SelectedLine.
    int NewLd = -1;
    // The PC's local time (tests fix it).
    std::function<ClockDateTime()> Now;
    // Presses the main window's filter button of a table (OK does, for the table it stores the line in).
    std::function<void(int table)> PressTableFilter;

    // Loads the selected line and shows the dialog modally. Without a selected line the dialog closes at
    // once and changes nothing. True when closed with OK.
    bool Run();
    // Loading (also run by Run); false when no line is selected.
    bool Load();

    void CboFnc_Click();
    void CboLd_Click();
    void ShowSetting();
    void CmdOK_Click();
    void CmdCancel_Click();

    // The icon VLAG shows (0 when hidden); the level box's tag.
    int ShownIcon() const { return shownIcon_; }

public:
    void reject() override;

private:
    void BuildControls();
    void SetDateRange(QDate shown);
    // Refuses a typed value: the message, then the field gets the focus with its text selected (the
    // dialog is the active window again).
    void Refuse(ClockEntryField* field, const std::string& text);

    ClockData& data_;
    const Installation& inst_;
    bool filling_ = false;
    // Whether the installer has chosen a table option or a repeat unit since the load
    // (ClockEditKeptChoice).
    bool tableChosenIn_ = false;
    bool repeatChosenIn_ = false;
    int shownIcon_ = 0;

    QLabel* LblFnc = nullptr;
    QComboBox* CboFnc = nullptr;
    QLabel* LblLd = nullptr;
    QComboBox* CboLd = nullptr;
    QPlainTextEdit* TxtPrv = nullptr;
    QLabel* LblLvl = nullptr;
    ValueBox* TxtLvl = nullptr;
    QLabel* VLAG = nullptr;
    QLabel* LblTabel = nullptr;
    std::array<QRadioButton*, 5> OptTabel{};
    QLabel* LblRepeat = nullptr;
    ValueBox* TxtRepeat = nullptr;
    QComboBox* CboRepeat = nullptr;
    QLabel* LblDate = nullptr;
    ClockDateField* DatePic = nullptr;
    QLabel* LblTijd = nullptr;
    ClockTimeField* TimePic = nullptr;
    QPushButton* CmdOK = nullptr;
    QPushButton* CmdCancel = nullptr;
};

}  // namespace zeb
