/*
 * Edits one line of the clock table in a modal dialog. Load copies the selected line into the
 * controls, choosing a group refills the element list, and choosing an element adjusts the level.
 * Most changes end in ShowSetting, which hands the state of the controls to the shared rules and
 * shows or hides fields by the answer. The table is written when OK has passed its checks, or when
 * a new or copied line is cancelled. Run and Load need SelectedLine to be set beforehand.
 */
#include "clocktool/ui/FrmClkEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "clocktool/ClockBlock.h"
#include "clocktool/ClockDates.h"
#include "clocktool/ClockLineEditor.h"
#include "clocktool/ui/ClockEntryFields.h"
#include "clocktool/ui/ClockPictures.h"
#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ValueKinds.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/ValueBox.h"
#include "texts/ContentsText.h"
#include "texts/ElementLists.h"
#include "texts/KindLists.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

using namespace std::chrono;

// Strips the blanks around a name from the tables, so that it can stand as a list entry.
QString Trimmed(const std::string& s) { return QString::fromStdString(s).trimmed(); }

QDate ToQDate(local_days d) {
    const year_month_day ymd{d};
    return QDate(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
}

// Expects a valid date: an invalid QDate gives 0 for month and day, which is no calendar date.
// CmdOK_Click therefore converts a typed date after checking that it exists.
local_days FromQDate(const QDate& q) {
    return local_days{year{q.year()} / month{static_cast<unsigned>(q.month())} / day{static_cast<unsigned>(q.day())}};
}

}  // namespace

// Builds empty controls only. The captions and the line's values come with Load, so the opener can
// still set Action, Now and PressTableFilter in between.
FrmClkEdit::FrmClkEdit(ClockData& data, const Installation& inst, QWidget* parent)
    : QDialog(parent), Now(PcLocalTime), data_(data), inst_(inst) {
    setObjectName("FrmClkEdit");
    setWindowTitle("Clockline add/edit");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
}

void FrmClkEdit::BuildControls() {
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    LblFnc = label("LblFnc");
    CboFnc = new QComboBox(this);
    CboFnc->setObjectName("CboFnc");
    CboFnc->setMinimumWidth(260);
    LblLd = label("LblLd");
    CboLd = new QComboBox(this);
    CboLd->setObjectName("CboLd");
    CboLd->setMinimumWidth(260);
    FitNamesList(*CboLd, 0);  // as wide as the form gives it, whatever the names
    TxtPrv = new QPlainTextEdit(this);
    TxtPrv->setObjectName("TxtPrv");
    TxtPrv->setReadOnly(true);
    TxtPrv->setMinimumSize(260, 90);
    LblFnc->setBuddy(CboFnc);
    LblLd->setBuddy(CboLd);

    LblLvl = label("LblLvl");
    TxtLvl = new ValueBox(this);
    TxtLvl->setObjectName("TxtLvl");
    TxtLvl->SetValueKind(ValueKindLevel, 0, 100);
    VLAG = label("VLAG");
    VLAG->setFixedSize(clockpictures::FunctionIconWidth * 2, clockpictures::FunctionIconHeight * 2);

    LblTabel = label("LblTabel");
    auto* tables = new QWidget(this);
    auto* tableRow = new QHBoxLayout(tables);
    tableRow->setContentsMargins(0, 0, 0, 0);
    for (int t = 0; t < 5; ++t) {
        OptTabel[t] = new QRadioButton(tables);
        OptTabel[t]->setObjectName(QString("OptTabel_%1").arg(t));
        OptTabel[t]->setIcon(clockpictures::TableIcon(t));
        OptTabel[t]->setIconSize(QSize(20, 20));
        tableRow->addWidget(OptTabel[t]);
        // A change of table toggles two buttons, the old one off and the new one on. Reacting to
        // the one that goes on runs ShowSetting once.
        connect(OptTabel[t], &QRadioButton::toggled, this, [this](bool on) {
            if (on && !filling_) ShowSetting();
        });
        // Qt sends clicked for the user's action but not for setChecked, so the table that Load
        // selects does not count as chosen by the installer.
        connect(OptTabel[t], &QRadioButton::clicked, this, [this] { tableChosenIn_ = true; });
    }

    LblRepeat = label("LblRepeat");
    TxtRepeat = new ValueBox(this);
    TxtRepeat->setObjectName("TxtRepeat");
    TxtRepeat->SetValueKind(ValueKindCount, 1, 100);
    TxtRepeat->setMaximumWidth(90);
    CboRepeat = new QComboBox(this);
    CboRepeat->setObjectName("CboRepeat");
    LblDate = label("LblDate");
    DatePic = new ClockDateField(this);
    DatePic->setObjectName("DatePic");
    DatePic->setMinimumWidth(120);
    LblTijd = label("LblTijd");
    TimePic = new ClockTimeField(this);
    TimePic->setObjectName("TimePic");
    TimePic->setMaximumWidth(90);
    LblDate->setBuddy(DatePic);
    LblTijd->setBuddy(TimePic);

    CmdOK = new QPushButton(this);
    CmdOK->setObjectName("CmdOK");
    CmdOK->setDefault(true);
    CmdCancel = new QPushButton(this);
    CmdCancel->setObjectName("CmdCancel");
    CmdCancel->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(LblFnc, 0, 0);
    grid->addWidget(CboFnc, 0, 1, 1, 3);
    grid->addWidget(LblLd, 1, 0);
    grid->addWidget(CboLd, 1, 1, 1, 3);
    grid->addWidget(TxtPrv, 2, 1, 1, 3);
    grid->addWidget(LblLvl, 3, 0);
    grid->addWidget(TxtLvl, 3, 1);
    grid->addWidget(VLAG, 3, 2, Qt::AlignLeft);
    grid->addWidget(LblTabel, 4, 0);
    grid->addWidget(tables, 4, 1, 1, 3);
    grid->addWidget(LblRepeat, 5, 0);
    grid->addWidget(TxtRepeat, 5, 1);
    grid->addWidget(CboRepeat, 5, 2, 1, 2);
    grid->addWidget(LblDate, 6, 0);
    grid->addWidget(DatePic, 6, 1);
    grid->addWidget(LblTijd, 7, 0);
    grid->addWidget(TimePic, 7, 1);
    grid->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    // The dialog follows its layout's size, so it shrinks and grows as ShowSetting hides and shows
    // rows.
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(CboFnc, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) CboFnc_Click();
    });
    connect(CboLd, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) CboLd_Click();
    });
    connect(TxtLvl, &ValueBox::ValueChanged, this, [this] {
        if (!filling_) ShowSetting();
    });
    connect(CboRepeat, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) ShowSetting();
    });
    // Like clicked on the table buttons, activated comes from the user and not from
    // setCurrentIndex, so loading leaves the flag alone.
    connect(CboRepeat, &QComboBox::activated, this, [this] { repeatChosenIn_ = true; });
    // ShowSetting is given the count as text, so it runs at each change of the text and not just
    // when the box is left.
    connect(TxtRepeat->LineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!filling_) ShowSetting();
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
}

// Sets the range before the date, so that the shown date already lies inside it when it is set.
void FrmClkEdit::SetDateRange(QDate shown) {
    // The picker offers 30 weeks back to 40 weeks ahead; a stored date outside that range widens it, so
    // the line's own date is shown and kept.
    const QDate lower = ToQDate(floor<days>(Now() - weeks{30}));
    // 70 weeks are 490 days. The lower end lies 210 days before today, so the upper end comes 280
    // days after it.
    const QDate upper = lower.addDays(70 * 7);
    DatePic->setDateRange(std::min(lower, shown), std::max(upper, shown));
    DatePic->setDate(shown);
}

bool FrmClkEdit::Load() {
    if (data_.SelectedLine <= 0 || data_.SelectedLine > static_cast<int>(ClockTableSize)) return false;
    NewLd = data_.SelectedLine - 1;
    const ClockLine line = data_.ClockTable[static_cast<std::size_t>(NewLd)];
    setCursor(Qt::WaitCursor);
    ApplyLanguage(*this);

    // The signal handlers made in BuildControls look at this flag, so the values set below do not
    // run ShowSetting on a half-filled form.
    filling_ = true;
    {
        const QSignalBlocker b1(CboRepeat), b2(CboFnc), b3(CboLd);
        CboRepeat->clear();
        for (int k = 0; k < RepeatKindCount; ++k) CboRepeat->addItem(Trimmed(RepeatUnitNames[static_cast<std::size_t>(k)]));
        ComboBoxList groups(*CboFnc);
        FillKindLists(KindListContextClockLine, &groups);
        // Starts without a group, so a line whose group is not in the list leaves the box empty
        // and the element steps below are skipped.
        CboFnc->setCurrentIndex(-1);
        CboLd->clear();
    }
    // A table outside 0..4 opens as the Continue table; a repeat unit outside 0..7 as "Once". Either is
    // stored again by OK until the installer chooses a table or a repeat unit.
    OptTabel[line.Table <= 4 ? line.Table : 0]->setChecked(true);
    TxtLvl->ShowValue(line.Level, line.Kind);
    TxtRepeat->ShowValue(line.RepeatCount);
    CboRepeat->setCurrentIndex(line.RepeatKind < RepeatKindCount ? line.RepeatKind : 0);

    const auto d0 = ClockLineDate(line);
    // A line without a usable reference date opens at the current date and time.
    const ClockDateTime shown = d0 ? *d0 : Now();
    SetDateRange(ToQDate(floor<days>(shown)));
    // What remains after taking off the start of the day is the time of day: for 14:35 that is 875
    // minutes, split into 14 hours and 35 minutes. Seconds are not passed on to the field.
    const hh_mm_ss hms{shown - floor<days>(shown)};
    TimePic->setTime(QTime(int(hms.hours().count()), int(hms.minutes().count())));
    filling_ = false;

    // The line's group and element, each choice running its own reaction.
    ComboBoxList groups(*CboFnc);
    {
        // The signal is held back because the reaction is called by hand below. Without this,
        // CboFnc_Click would run twice and fill the element list twice.
        const QSignalBlocker b(CboFnc);
        SelectListItemByData(groups, ClockEditGroupOf(line.Kind));
    }
    if (CboFnc->currentIndex() >= 0) {
        CboFnc_Click();
        ComboBoxList elements(*CboLd);
        // Read before CboLd_Click, which may put another level in the box. The tag holds the level
        // in its low byte and the kind in the byte above: 356 is kind 1 with level 100.
        const std::int32_t levelTag = TxtLvl->Tag();
        {
            const QSignalBlocker b(CboLd);
            // List entries carry kind and number in one value: kind 2, number 5 is 2 * 256 + 5 =
            // 517. If no entry has that value, no element is selected and OK asks for one.
            SelectListItemByData(elements, line.Kind * 256 + line.Number);
        }
        if (CboLd->currentIndex() >= 0) {
            CboLd_Click();
            // Loading keeps the stored level byte, in the format of the line's kind.
            TxtLvl->ShowValue(levelTag & 0xFF, (levelTag >> 8) & 0xFF);
        }
    }
    ShowSetting();
    unsetCursor();
    return true;
}

bool FrmClkEdit::Run() {
    if (!Load()) return false;
    return exec() == QDialog::Accepted;
}

// Refills the element list for the chosen group. The old element does not belong to the new list,
// so the selection and the contents preview are emptied, and OK is refused until an element is
// chosen.
void FrmClkEdit::CboFnc_Click() {
    const int group = CboFnc->currentData().toInt();
    {
        // Filling a combo box can move its current index. With the signal blocked, CboLd_Click
        // does not run for an entry nobody chose.
        const QSignalBlocker b(CboLd);
        ComboBoxList elements(*CboLd);
        FillElementList(inst_, elements, group, 2, false, 2);
        CboLd->setCurrentIndex(-1);
    }
    TxtPrv->clear();
    ShowSetting();
}

// Takes the element's value apart again: 517 gives number 517 & 0xFF = 5 and kind 517 >> 8 = 2.
// Without a selected element both are 0.
void FrmClkEdit::CboLd_Click() {
    const int group = CboFnc->currentData().toInt();
    const QVariant item = CboLd->currentData();
    const std::int32_t data = item.isValid() ? item.toInt() : 0;
    const int number = CboLd->currentIndex() >= 0 ? (data & 0xFF) : 0;
    const int kind = (data >> 8) & 0xFF;
    TxtLvl->setEnabled(true);
    // The level byte stays when the new element's kind can hold it, else it takes that kind's default.
    const int level = ClockEditLevelForKind(kind, TxtLvl->Tag() & 0xFF);
    // The kind decides which level is kept, but the group is passed as the format. Load shows the
    // stored level again afterwards in the format of the line's own kind.
    TxtLvl->ShowValue(level, group);
    ShowSetting();
    TxtPrv->setPlainText(QString::fromStdString(FunctionContentsText(inst_, group, number)));
}

// Collects the state of the controls in a plain record, lets ClockEditShowSetting decide and
// applies its answer. It can be called at any moment after BuildControls, also without a group or
// element.
void FrmClkEdit::ShowSetting() {
    ClockEditChoice c;
    c.GroupChosen = CboFnc->currentIndex() >= 0;
    if (CboLd->currentIndex() >= 0) c.ElementData = CboLd->currentData().toInt();
    c.LevelTag = TxtLvl->Tag();
    c.Table = 0;
    for (int t = 0; t < 5; ++t)
        if (OptTabel[t]->isChecked()) {
            c.Table = t;
            break;
        }
    // An empty combo box has index -1, which is passed on as unit 0.
    c.RepeatUnit = std::max(CboRepeat->currentIndex(), 0);
    c.RepeatText = TxtRepeat->Text();
    const ClockEditSetting s = ClockEditShowSetting(c);

    LblLvl->setVisible(s.LevelShown);
    TxtLvl->setVisible(s.LevelShown);
    // CmdOK_Click takes the level from this tag, so a forced level is stored even when the level
    // box is hidden.
    if (s.ForcedLevelTag) TxtLvl->SetTag(*s.ForcedLevelTag);
    shownIcon_ = s.Icon;
    VLAG->setVisible(s.Icon != 0);
    if (s.Icon != 0) VLAG->setPixmap(clockpictures::FunctionIcon(s.Icon, 2));
    LblRepeat->setVisible(s.RepeatShown);
    CboRepeat->setVisible(s.RepeatShown);
    TxtRepeat->setVisible(s.RepeatCountShown);
    LblDate->setVisible(s.DateShown);
    DatePic->setVisible(s.DateShown);
    LblTijd->setVisible(true);
    TimePic->setVisible(true);
}

// Works in two stages: first all checks, each of which can leave with a message, then the writing.
// A refusal therefore leaves the table line as it was and the dialog open.
void FrmClkEdit::CmdOK_Click() {
    // Enter presses OK while the box typed in still has the focus: its text is checked first, as leaving
    // the box checks it before a click on OK, so that Enter stores (or refuses) what a click would.
    TxtLvl->ValidateEdited();
    TxtRepeat->ValidateEdited();
    if (CboFnc->currentIndex() < 0 || CboLd->currentIndex() < 0) {
        BoxRequest box;
        box.Title = ClockToolTitle;
        box.Text = GetText(905);
        CurrentPrompter().Show(box);
        return;
    }
    // NewLd stays -1 until Load has found a selected line, and then there is no entry to write to.
    if (NewLd < 0 || NewLd >= static_cast<int>(ClockTableSize)) return;
    const ClockLine& stored = data_.ClockTable[static_cast<std::size_t>(NewLd)];
    const std::int32_t item = CboLd->currentData().toInt();
    int t = 0;
    for (int k = 0; k < 5; ++k)
        if (OptTabel[k]->isChecked()) {
            t = k;
            break;
        }
    // The radio buttons cannot show a table number outside 0 to 4. The stored number is passed
    // along with the choice flag, so that an untouched choice does not overwrite it with the
    // button shown.
    t = ClockEditKeptChoice(t, stored.Table, static_cast<int>(OptTabel.size()), tableChosenIn_);
    const int repeatKind =
        ClockEditKeptChoice(std::max(CboRepeat->currentIndex(), 0), stored.RepeatKind, RepeatKindCount, repeatChosenIn_);
    const int count = TxtRepeat->Tag();
    // The date as typed, when the field is shown; a hidden field stands for the last date it held.
    QDate date = DatePic->LastDate();
    // isHidden asks whether the field itself was hidden by ShowSetting. isVisible would also be
    // false while the dialog is not on screen, and the date check would then be skipped.
    if (!DatePic->isHidden()) {
        const std::optional<QDate> typed = DatePic->date();
        if (!typed) return Refuse(DatePic, ClockEditBadDateText(DatePic->text().toStdString()));
        if (!DatePic->InRange(*typed))
            return Refuse(DatePic, ClockEditDateRangeText(FromQDate(DatePic->minimumDate()),
                                                          FromQDate(DatePic->maximumDate())));
        date = *typed;
    }
    const std::optional<QTime> time = TimePic->time();
    if (!time) return Refuse(TimePic, ClockEditBadTimeText(TimePic->text().toStdString()));
    // Built from the table and repeat values that will be stored, so both must be settled first.
    // Now supplies the moment the date is compared with.
    const ClockDateTime d =
        ClockEditReferenceDate(t, FromQDate(date), time->hour(), time->minute(), repeatKind, count, Now());
    if (PressTableFilter) PressTableFilter(t);

    ClockLine& line = data_.ClockTable[static_cast<std::size_t>(NewLd)];
    line.Table = static_cast<std::uint8_t>(t);
    line.Kind = static_cast<std::uint8_t>((item >> 8) & 0xFF);
    line.Number = static_cast<std::uint8_t>(item & 0xFF);
    line.Level = static_cast<std::uint8_t>(TxtLvl->Tag() & 0xFF);
    // The count goes into one byte. Clamping makes 300 into 255, where a bare cast would give 44.
    line.RepeatCount = static_cast<std::uint8_t>(std::clamp(count, 0, 255));
    line.RepeatKind = static_cast<std::uint8_t>(repeatKind);
    StoreLineDateTime(line, d);
    // The main window reads this flag to enable its Save button.
    data_.ClockState.ClockModified = true;
    accept();
}

// Takes the common base of the date and time fields, so one routine serves both. The message comes
// first, because the box takes the focus that the field has to end up with.
void FrmClkEdit::Refuse(ClockEntryField* field, const std::string& text) {
    BoxRequest box;
    box.Title = ClockToolTitle;
    box.Text = text;
    box.Icon = BoxIcon::Warning;
    CurrentPrompter().Show(box);
    // Not every window system gives the dialog back the keyboard when the box has gone; without it the
    // field would neither see the focus leave (and show its text in its form) nor come back.
    if (isVisible() && !isActiveWindow()) activateWindow();
    field->EnterSelected();
}

// Kind 0 marks the table entry as free. With Action 3 the line existed before the dialog opened,
// so it is left untouched.
void FrmClkEdit::CmdCancel_Click() {
    if ((Action == 1 || Action == 2) && NewLd >= 0 && NewLd < static_cast<int>(ClockTableSize))
        data_.ClockTable[static_cast<std::size_t>(NewLd)].Kind = 0;
    // Named with its class on purpose: a plain reject() would call the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// Qt routes Escape and the window's close button through reject, so these free a new line just as
// the Cancel button does.
void FrmClkEdit::reject() { CmdCancel_Click(); }

}  // namespace zeb
