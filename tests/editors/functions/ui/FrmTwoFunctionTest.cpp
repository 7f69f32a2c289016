/*
 * Drives the editor that serves four kinds of function with two targets: process, If-Then-Else,
 * motor and fan. A callback armed with OnModalNamed works the dialog from inside the blocking
 * NewElement or EditElement call; afterwards the test checks the record, in several cases once
 * more after a save and reload. The editor's panels and value boxes are numbered 1 and 2, and what
 * they mean depends on the kind. Callbacks must be armed before the call or click that opens their
 * dialog, and they must close it. Registered editors and the accepted flag are shared between
 * tests and are reset before each one.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <vector>

#include "EditorTestSupport.h"
#include "LogicEditorsFixture.h"
#include "editors/functions/FrmCond.h"
#include "editors/functions/FrmTwoFunction.h"
#include "editors/functions/FunctionEditors.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "shell/FrmOptions.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ui/FocusRound.h"
#include "tests/support/ui/SelectorRows.h"
#include "tests/support/ui/ScreenShot.h"
#include "texts/ElementCreation.h"

using namespace zeb;
using namespace zeb::test;

namespace {

constexpr int Relay = ElementKind::Relay;
constexpr int Flag = ElementKind::Flag;
constexpr int MotorOut = ElementKind::MotorOutput;

// A cast to a reference throws when the dialog is of another type, so a callback that gets the
// wrong dialog stops at once.
FrmTwoFunction& Two(QDialog& d) { return dynamic_cast<FrmTwoFunction&>(d); }

// Looks the frame up by object name. findChild gives null for an unknown name, so the name must
// exist in the dialog.
QString Title(const QWidget& w, const char* frame) { return w.findChild<QGroupBox*>(frame)->title(); }

// Types text into a value box as the installer does (the box is then "modified").
void TypeValue(ValueBox* box, const QString& text) {
    // Selected first so that the typed digits replace the old number and its unit: "300" then
    // stands alone where "20 Sec" was.
    box->LineEdit()->selectAll();
    QTest::keyClicks(box->LineEdit(), text);
}

QString BoxText(FrmTwoFunction& f, int panel) { return f.Box(panel)->LineEdit()->text(); }

// If-Then-Else "Porch at night": while the flag "Night" (0) is on it switches relay 2 on, else its ELSE target
// off.
void StorePorchAtNight(IfThenElseRec& r, int elseKind, int elseNumber) {
    r.Name = "Porch at night";
    r.CondKind = Flag;
    r.CondNumber = 0;
    r.ThenKind = Relay;
    r.ThenNumber = 2;
    // 255 is the level byte for on and 0, given to the ELSE target below, the one for off.
    r.ThenLevel = 255;
    r.ElseKind = static_cast<Byte>(elseKind);
    r.ElseNumber = static_cast<Byte>(elseNumber);
    r.ElseLevel = 0;
}

// One selector of the If-Then-Else editor: the stored reference it shows (listed or not), a choice in it and
// what that choice stores.
struct IteSelectorRow {
    // Names the row in the test output and supplies the selector titles for the data table.
    const char* Name;
    // Changes the stored record before the dialog opens. With listed false it writes a reference
    // that the selector's list does not contain.
    std::function<void(IfThenElseRec&, bool listed)> Store;
    // Makes the choice in the open dialog and returns false when the wanted entry is not there.
    std::function<bool(FrmTwoFunction&)> Choose;
    // Applies to the expected record what the choice should store. It may touch only the fields of
    // its own selector, because every other difference counts as a failure.
    std::function<void(IfThenElseRec&)> Chosen;
};

// Kind and number are written together, since the number alone does not say which element is
// meant.
void StoreCondition(IfThenElseRec& r, int kind, int number) {
    r.CondKind = static_cast<Byte>(kind);
    r.CondNumber = static_cast<Byte>(number);
}

// Choosing the category Flags and in it the flag "Party" (2).
bool ChooseFlagCondition(FrmTwoFunction& f) {
    // The order matters: the category fills the selector list, and only then can the flag be found
    // in it. If the category is missing, the second choice is not tried.
    return ChooseEntry(f.ConditionCategoryList(), Flag) && ChooseEntry(f.SelectorList(), ElementKey(Flag, 2));
}

void FlagConditionChosen(IfThenElseRec& r) { StoreCondition(r, Flag, 2); }

// Built once and used by both the data function and the test. The data carries only a position in
// this vector, so both must read the same order.
const std::vector<IteSelectorRow>& IteSelectorRows() {
    static const std::vector<IteSelectorRow> rows{
        {"THEN target, a relay",
         [](IfThenElseRec& r, bool listed) { r.ThenNumber = static_cast<Byte>(listed ? 2 : 40); },
         [](FrmTwoFunction& f) { return ChooseElement(f.ElementList(1), ElementKey(Relay, 3)); },
         [](IfThenElseRec& r) { r.ThenNumber = 3; }},
        {"ELSE target, a flag",
         [](IfThenElseRec& r, bool listed) { r.ElseNumber = static_cast<Byte>(listed ? 1 : 39); },
         [](FrmTwoFunction& f) { return ChooseElement(f.ElementList(2), ElementKey(Flag, 2)); },
         [](IfThenElseRec& r) { r.ElseNumber = 2; }},
        {"ELSE target, a local mood",
         [](IfThenElseRec& r, bool listed) {
             // The record starts with a flag as ELSE target, so this row has to change the kind as
             // well as the number. Mood 0 gets a name in the test and is listed; mood 30 has none.
             r.ElseKind = ElementKind::LocalMood;
             r.ElseNumber = static_cast<Byte>(listed ? 0 : 30);
         },
         [](FrmTwoFunction& f) { return ChooseElement(f.ElementList(2), ElementKey(ElementKind::LocalMood, 1)); },
         [](IfThenElseRec& r) { r.ElseNumber = 1; }},
        {"condition, a flag",
         [](IfThenElseRec& r, bool listed) { StoreCondition(r, Flag, listed ? 1 : 39); }, ChooseFlagCondition,
         FlagConditionChosen},
        {"condition, a condition",
         [](IfThenElseRec& r, bool listed) { StoreCondition(r, ElementKind::Condition, listed ? 0 : 29); },
         ChooseFlagCondition, FlagConditionChosen},
        {"condition, a relay",
         [](IfThenElseRec& r, bool listed) { StoreCondition(r, Relay, listed ? 4 : 40); }, ChooseFlagCondition,
         FlagConditionChosen},
        // The category Flags chosen (again, for a listed flag) and no element picked: no condition.
        {"condition, a flag, its category chosen",
         [](IfThenElseRec& r, bool listed) { StoreCondition(r, Flag, listed ? 1 : 39); },
         [](FrmTwoFunction& f) {
             // Besides making the choice, this checks that no element was picked along with the
             // category; otherwise the row would not test an empty condition.
             return ChooseEntry(f.ConditionCategoryList(), Flag) && f.SelectorList()->currentIndex() < 0;
         },
         [](IfThenElseRec& r) { StoreCondition(r, 0, 0); }},
    };
    return rows;
}

}  // namespace

// The tests that start from a LogicHarness use the dispatch without further setup, while a plain
// Harness is followed by RegisterFunctionEditors. A check that fails inside a callback leaves only
// the callback, so each one sets a flag near its end that the test verifies after the blocking
// call.
class FrmTwoFunctionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The expected titles and units are the English ones, and typed numbers such as 21.5 use a
        // point.
        ApplyLanguage(TableMode{});
        UsePointSeparator();
    }
    // Runs before each test and each data row, but not between the rounds of a loop inside a test.
    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    // Opens a new element of each of the four kinds, checks what is preselected and cancels. As
    // cancelling leaves no element behind, one harness serves all rounds.
    void NewElementsOpenWithTheirDefaults() {
        LogicHarness h;
        struct Case {
            int Kind;
            const char* Title;
            int Category1, Category2;  // item data of the chosen category, -1 none
            const char* Box2;
        } cases[] = {
            {ElementKind::ProcessFunction, "Define 'Processing Function'", -1, -1, "On"},
            {ElementKind::IfThenElse, "Define 'If-Then-Else Function'", 0, 0, "On"},
            {ElementKind::Motor, "Define Motor Function", Relay, Relay, "20 Sec"},
            {ElementKind::Fan, "Define Fan Function", -1, Relay, "120 Sec"},
        };
        for (const Case& c : cases) {
            bool checked = false;
            // Armed anew in each round and used up by the NewElement call of the same round, so
            // the references to this round's case and flag stay valid.
            OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
                FrmTwoFunction& f = Two(d);
                QCOMPARE(f.windowTitle(), QString::fromLatin1(c.Title));
                // Item data 0 and -1 are different states. If-Then-Else starts with the entry
                // "None" chosen (0), while a process function starts with no category at all (-1).
                // A motor starts with relays in both panels, a fan only in panel 2.
                QCOMPARE(SelectedData(f.CategoryList(1)), c.Category1);
                QCOMPARE(SelectedData(f.CategoryList(2)), c.Category2);
                QCOMPARE(f.ElementList(1)->currentRow(), -1);
                QCOMPARE(f.ElementList(2)->currentRow(), -1);
                QVERIFY(f.ChosenLabel(1)->text().isEmpty());
                QVERIFY(!f.NewButton(1)->isEnabled());
                QCOMPARE(BoxText(f, 2), QString::fromLatin1(c.Box2));
                if (c.Kind == ElementKind::ProcessFunction) {
                    QCOMPARE(SelectedData(f.SelectorList()), int(ProcessEffect::ContinuousOnIfTrue));
                    QCOMPARE(f.SelectorList()->currentText(), QStringLiteral("Continuous ON if TRUE"));
                }
                if (c.Kind == ElementKind::Fan) QCOMPARE(SelectedData(f.SelectorList()), 0);
                if (c.Kind == ElementKind::IfThenElse) QCOMPARE(f.ConditionCategoryList()->currentIndex(), -1);
                // Set before Cancel, as the click ends the dialog and with it the blocking call.
                checked = true;
                f.CancelButton()->click();
            });
            std::string name;
            QCOMPARE(NewElement(*h.Inst, c.Kind, name), -1);
            QVERIFY2(checked, c.Title);
        }
    }

    // Writes one record of each kind directly, opens each in the editor, checks which controls it
    // uses and what they show, and leaves with OK unchanged. The records must then be as they
    // were, which proves that loading and storing are inverse for these values.
    void VariantsShowTheirControls() {
        LogicHarness h;
        // Fan: light = the sensor function "Up" of Living (kind 21, number 1); motor on relays 8 and 7;
        // If-Then-Else with a condition, THEN a dimmer, ELSE an audio command; process on a flag.
        FanRec& fan = h.Inst->Fans[0];
        fan.Name = "Bathroom fan";
        fan.LightKind = ElementKind::SensorUp;
        fan.LightNumber = 1;
        fan.LightLevel = 255;
        // Relay 4 carries the caption "Pump", which panel 2 of the fan and panel 1 of the process
        // function show further down.
        fan.FanRelay = 4;
        fan.Delay = 300;
        fan.Mode = FanMode::OnWhenLightOff;
        MotorRec& motor = h.Inst->Motors[0];
        motor.Name = "Garage door";
        // The fields and the panels cross over. Panel 1, titled "Select Direction:", shows
        // PowerOutput (7), and panel 2, titled "Select Power:", shows DirectionRelay (8). A change
        // to one side of this mapping has to be made on loading and storing alike.
        motor.DirectionRelay = 8;
        motor.PowerOutput = 7;
        motor.RunTime = 35;
        h.Inst->Conditions[0].Name = "Dark";
        h.Inst->Conditions[0].TermKind[0] = Flag;
        IfThenElseRec& ite = h.Inst->IfThenElses[0];
        ite.Name = "Evening lights";
        ite.CondKind = ElementKind::Condition;
        ite.CondNumber = 0;
        ite.ThenKind = ElementKind::Dimmer;
        ite.ThenNumber = 1;
        // Level byte 127 of 255 is 49.8 percent, shown as "50 %".
        ite.ThenLevel = 127;
        // Kind 44 is listed under the category AudioGroup but must be stored again as 44, not as
        // the group.
        ite.ElseKind = 44;
        ite.ElseNumber = 1;
        ite.ElseLevel = 5;
        ProcessFunctionRec& process = h.Inst->ProcessFunctions[0];
        process.Name = "Watch the pump";
        process.MonitorKind = Relay;
        process.MonitorNumber = 4;
        process.MonitorLevel = 255;
        process.Effect = ProcessEffect::OnIfTrueOffIfFalse;
        process.ActionKind = Flag;
        process.ActionNumber = 2;
        process.ActionLevel = 0;

        struct Case {
            int Kind;
            const char* Screen;
            const char* Frame1;
            const char* Frame2;
            const char* Cond;
        } cases[] = {
            {ElementKind::Fan, "FrmTwoFunction_fan", "Select Light:", "Select Motor:", "Setting"},
            {ElementKind::Motor, "FrmTwoFunction_motor", "Select Direction:", "Select Power:", ""},
            {ElementKind::IfThenElse, "FrmTwoFunction_ifthenelse", "Select 'THEN'", "Select 'ELSE'",
             "If condition (true)"},
            {ElementKind::ProcessFunction, "FrmTwoFunction_process", "Select Function to be monitored",
             "Select Function to be executed", "Effect after activation"},
        };
        for (const Case& c : cases) {
            bool checked = false;
            OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
                FrmTwoFunction& f = Two(d);
                QCOMPARE(Title(f, "fraOutput_1"), QString::fromLatin1(c.Frame1));
                QCOMPARE(Title(f, "fraOutput_2"), QString::fromLatin1(c.Frame2));
                QCOMPARE(Title(f, "fraFunction"), QStringLiteral("Name Function:"));
                // A motor has no third selector, so its condition label, selector and first value
                // box are hidden and the label's text is not compared. In exchange it alone shows
                // room and icon.
                const bool motorKind = c.Kind == ElementKind::Motor;
                // Visibility is asked relative to the dialog, so the answer does not depend on the
                // dialog itself being on screen.
                QCOMPARE(f.findChild<QLabel*>("LblCond")->isVisibleTo(&f), !motorKind);
                if (!motorKind) QCOMPARE(f.findChild<QLabel*>("LblCond")->text(), QString::fromLatin1(c.Cond));
                // The same selector serves three kinds: the effect of a process function, the mode
                // of a fan and the condition element of an If-Then-Else function.
                QCOMPARE(f.SelectorList()->isVisibleTo(&f), !motorKind);
                QCOMPARE(f.ConditionCategoryList()->isVisibleTo(&f), c.Kind == ElementKind::IfThenElse);
                QCOMPARE(f.NewConditionButton()->isVisibleTo(&f), c.Kind == ElementKind::IfThenElse);
                QCOMPARE(f.Box(1)->isVisibleTo(&f), !motorKind);
                QCOMPARE(f.RoomList()->isVisibleTo(&f), motorKind);
                QCOMPARE(f.IconList()->isVisibleTo(&f), motorKind);
                // The room is shown for information and cannot be changed here.
                QVERIFY(!f.RoomList()->isEnabled());
                switch (c.Kind) {
                    case ElementKind::Fan:
                        // The sensor function is shown in its group with the same entry chosen.
                        QCOMPARE(SelectedData(f.CategoryList(1)), int(ElementKind::SensorGroup));
                        QCOMPARE(SelectedData(f.ElementList(1)), ElementKey(ElementKind::SensorUp, 1));
                        QCOMPARE(SelectedData(f.ElementList(2)), ElementKey(Relay, 4));
                        QCOMPARE(f.ChosenLabel(2)->text(), QStringLiteral("Pump"));
                        QCOMPARE(BoxText(f, 2), QStringLiteral("300 Sec"));
                        QCOMPARE(f.SelectorList()->currentText(),
                                 QStringLiteral("Ventilator ON when switching light OFF"));
                        break;
                    case ElementKind::Motor:
                        // Panel 1 shows the second byte, panel 2 the first; the room and icon follow panel 2.
                        QCOMPARE(SelectedData(f.ElementList(1)), ElementKey(Relay, 7));
                        QCOMPARE(SelectedData(f.ElementList(2)), ElementKey(Relay, 8));
                        QCOMPARE(BoxText(f, 2), QStringLiteral("35 Sec"));
                        QCOMPARE(f.RoomList()->currentText(), QStringLiteral("Ground floor"));
                        QCOMPARE(SelectedData(f.IconList()), int(DeviceType::Light));
                        break;
                    case ElementKind::IfThenElse:
                        QCOMPARE(SelectedData(f.ConditionCategoryList()), int(ElementKind::Condition));
                        QCOMPARE(SelectedData(f.SelectorList()), ElementKey(ElementKind::Condition, 0));
                        QVERIFY(f.EditConditionButton()->isEnabled());
                        QCOMPARE(f.ChosenLabel(1)->text(), QStringLiteral("Lounge spots"));
                        QCOMPARE(BoxText(f, 1), QStringLiteral("50 %"));
                        QCOMPARE(SelectedData(f.CategoryList(2)), int(ElementKind::AudioGroup));
                        QCOMPARE(SelectedData(f.ElementList(2)), ElementKey(44, 1));
                        // Audio commands cannot be created from here, so New is disabled for the
                        // ELSE panel; with a flag in the process function it is enabled.
                        QVERIFY(!f.NewButton(2)->isEnabled());
                        break;
                    // The remaining case is the process function.
                    default:
                        QCOMPARE(f.SelectorList()->currentText(),
                                 QStringLiteral("ON if TRUE & OFF if FALSE (all edges)"));
                        QCOMPARE(f.ChosenLabel(1)->text(), QStringLiteral("Pump"));
                        QCOMPARE(BoxText(f, 2), QStringLiteral("Off"));
                        QVERIFY(f.NewButton(2)->isEnabled());
                        break;
                }
                QVERIFY(SaveScreen(f, QString::fromLatin1(c.Screen)));
                checked = true;
                // Nothing was changed since loading, so this OK tests the pure round trip through
                // the controls.
                f.OkButton()->click();
            });
            // EditElement returns false when the dialog was accepted and true when it was
            // cancelled, so the negation stands for a successful OK.
            QVERIFY(!EditElement(*h.Inst, c.Kind, 0));
            QVERIFY2(checked, c.Screen);
        }
        // OK without a change stores the records as they were.
        QCOMPARE(h.Inst->Fans[0].LightKind, Byte{21});
        QCOMPARE(h.Inst->Fans[0].Delay, Integer{300});
        QCOMPARE(h.Inst->Motors[0].DirectionRelay, Byte{8});
        QCOMPARE(h.Inst->Motors[0].PowerOutput, Byte{7});
        QCOMPARE(h.Inst->IfThenElses[0].ElseKind, Byte{44});
        QCOMPARE(h.Inst->IfThenElses[0].ElseLevel, Byte{5});
        QCOMPARE(h.Inst->IfThenElses[0].CondKind, Byte{60});
        QCOMPARE(h.Inst->ProcessFunctions[0].Effect, Byte{2});
        QCOMPARE(h.Inst->ProcessFunctions[0].ActionLevel, Byte{0});
    }

    // An If-Then-Else function is accepted with just one target and no condition, while a process
    // function asks for both targets. The test then checks that the empty parts survive the file
    // and reopen as empty.
    void IfThenElseWithOnlyAnElseTarget() {
        LogicHarness h;
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
            FrmTwoFunction& f = Two(d);
            QVERIFY(ChooseEntry(f.CategoryList(2), Flag));
            QVERIFY(f.NewButton(2)->isEnabled());
            QVERIFY(ChooseElement(f.ElementList(2), ElementKey(Flag, 1)));
            QCOMPARE(f.ChosenLabel(2)->text(), QStringLiteral("Away"));
            // The level was not entered: a chosen flag starts at "On", which is the 255 at the end
            // of the expected record.
            QCOMPARE(BoxText(f, 2), QStringLiteral("On"));
            f.findChild<QLineEdit*>("txtFunction")->setText(QStringLiteral("When away"));
            checked = true;
            f.OkButton()->click();
        });
        std::string name;
        const int index = NewElement(*h.Inst, ElementKind::IfThenElse, name);
        QVERIFY(checked);
        QVERIFY(index >= 0);
        const IfThenElseRec& r = h.Inst->IfThenElses[static_cast<std::size_t>(index)];
        // An absent condition or target is stored as zeros in its kind, number and level. The
        // extra parentheses keep the commas of the braced list from being read as separate macro
        // arguments.
        QCOMPARE((std::array<int, 8>{r.CondKind, r.CondNumber, r.ThenKind, r.ThenNumber, r.ThenLevel, r.ElseKind,
                                     r.ElseNumber, r.ElseLevel}),
                 (std::array<int, 8>{0, 0, 0, 0, 0, 15, 1, 255}));

        QTemporaryDir dir;
        // A second harness, so that the reopened dialog works on the reloaded data and not on the
        // objects in memory.
        Harness again(0);
        *again.Inst = SaveAndReload(*h.Inst, h.App, dir);
        RegisterFunctionEditors(again.Ctx);
        bool reopened = false;
        OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
            FrmTwoFunction& f = Two(d);
            QCOMPARE(f.findChild<QLineEdit*>("txtFunction")->text(), QStringLiteral("When away"));
            // THEN: the category "None", nothing listed or chosen, the box disabled.
            QCOMPARE(SelectedData(f.CategoryList(1)), 0);
            QCOMPARE(f.ElementList(1)->count(), 0);
            QVERIFY(f.ChosenLabel(1)->text().isEmpty());
            QVERIFY(!f.Box(1)->isEnabled());
            QCOMPARE(SelectedData(f.CategoryList(2)), int(Flag));
            QCOMPARE(SelectedData(f.ElementList(2)), ElementKey(Flag, 1));
            QCOMPARE(f.ConditionCategoryList()->currentIndex(), -1);
            // Choosing "None" for the ELSE panel clears its target.
            QVERIFY(ChooseEntry(f.CategoryList(2), 0));
            QVERIFY(f.ChosenLabel(2)->text().isEmpty());
            reopened = true;
            // The ELSE target was cleared in the dialog only. Cancel drops that, and the
            // comparison of both installations at the end would reveal it if it had been stored.
            f.CancelButton()->click();
        });
        QVERIFY(EditElement(*again.Inst, ElementKind::IfThenElse, index));
        QVERIFY(reopened);
        QCOMPARE(QString::fromStdString(zeb::testing::InstallationDifference(*h.Inst, *again.Inst)), QString());
    }

    // An ELSE target that its list does not show (relay 40 lies on no module) goes back as stored through OK;
    // a pick in the ELSE panel replaces it, and choosing the category "None" there clears it. The THEN target
    // and the condition are left as they were.
    void IfThenElseKeepsAnUnlistedElseTargetUntilTheElsePanelIsChosenIn() {
        // Act is what is done before OK, and Else holds the expected kind, number and level of the
        // ELSE target afterwards.
        struct Row {
            const char* What;
            std::function<bool(FrmTwoFunction&)> Act;
            std::array<int, 3> Else;
        };
        const Row rows[] = {
            {"OK only", [](FrmTwoFunction&) { return true; }, {Relay, 40, 0}},
            {"another relay picked",
             [](FrmTwoFunction& f) { return ChooseElement(f.ElementList(2), ElementKey(Relay, 3)); },
             {Relay, 3, 0}},
            {"category None chosen", [](FrmTwoFunction& f) { return ChooseEntry(f.CategoryList(2), 0); }, {0, 0, 0}},
        };
        for (const Row& row : rows) {
            LogicHarness h;
            IfThenElseRec& r = h.Inst->IfThenElses[0];
            StorePorchAtNight(r, Relay, 40);
            bool acted = false;
            OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
                FrmTwoFunction& f = Two(d);
                // The panel shows no target although the record holds one, so the editor cannot
                // rebuild the reference from what is on screen and has to remember it.
                QVERIFY(f.ChosenLabel(2)->text().isEmpty());
                // The result is kept and not checked here: a failed check would leave the callback
                // before OK and the dialog would stay open.
                acted = row.Act(f);
                f.OkButton()->click();
            });
            // init does not run between the rows of this loop, so the flag of the row before has
            // to be cleared here.
            SetEditAccepted(false);
            EditElement(*h.Inst, ElementKind::IfThenElse, 0);
            QVERIFY2(acted, row.What);
            QVERIFY2(EditAccepted(), row.What);
            // r refers to the record inside the installation, so it shows what OK stored. For the
            // first row that is still relay 40 at level 0.
            QCOMPARE((std::array<int, 3>{r.ElseKind, r.ElseNumber, r.ElseLevel}), row.Else);
            QCOMPARE((std::array<int, 5>{r.CondKind, r.CondNumber, r.ThenKind, r.ThenNumber, r.ThenLevel}),
                     (std::array<int, 5>{Flag, 0, Relay, 2, 255}));
        }
    }

    // Each selector of an If-Then-Else function, its stored reference listed or not (relay 40 lies on no
    // module, flag 39, condition 29 and local mood 30 have no name): OK, and a walk of 40 Tabs then OK, store
    // the installation byte for byte as it was; a choice in the selector replaces the reference and nothing
    // else.
    void IfThenElseReferencesSurviveOkUntilTheirSelectorIsChosenIn_data() {
        // Combines each selector with a listed and an unlisted reference and with the three ways
        // of leaving the dialog. The order of the ways is their number in the test: 0 is OK, 1 the
        // walk with Tab, 2 the choice.
        QStringList selectors;
        for (const IteSelectorRow& r : IteSelectorRows()) selectors << QLatin1String(r.Name);
        AddSelectorRows(selectors, {"OK", "Tab walk, OK", "choice, OK"});
    }

    void IfThenElseReferencesSurviveOkUntilTheirSelectorIsChosenIn() {
        // The variable names must equal the column names of the data table, because QFETCH looks
        // them up by name.
        QFETCH(int, selector);
        QFETCH(bool, listed);
        QFETCH(int, way);
        const IteSelectorRow& r = IteSelectorRows()[static_cast<std::size_t>(selector)];
        LogicHarness h;
        Installation& inst = *h.Inst;
        // The name puts condition 0 in the list, and the same goes for the two moods below.
        // Without these the rows marked as listed would test unlisted references.
        inst.Conditions[0].Name = "Dark";
        inst.Conditions[0].TermKind[0] = Flag;
        inst.Conditions[0].TermLevel[0] = 255;
        inst.LocalMoods[0].Name = "Evening";
        inst.LocalMoods[1].Name = "Reading";
        IfThenElseRec& rec = inst.IfThenElses[0];
        // The common starting record; the row's Store then replaces just the reference under test.
        StorePorchAtNight(rec, Flag, 1);
        r.Store(rec, listed);
        // Copied after Store and before the dialog opens, so it is the state that OK has to keep.
        // For a choice the copy is then changed the way the choice should change it: a stored
        // condition flag 1 becomes flag 2.
        Installation expected = inst;
        if (way == 2) r.Chosen(expected.IfThenElses[0]);

        bool acted = false;
        OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
            FrmTwoFunction& f = Two(d);
            // Moving the focus through the controls must not count as a choice, even in a list
            // that has nothing selected because its reference is not shown.
            if (way == 1) acted = PressTab(d);
            else if (way == 2) acted = r.Choose(f);
            else acted = true;
            QTest::mouseClick(f.OkButton(), Qt::LeftButton);
        });
        EditElement(inst, ElementKind::IfThenElse, 0);
        QVERIFY(acted);
        QVERIFY(EditAccepted());
        // Compared first because it describes what differs. The byte comparison below then covers
        // the whole encoded file.
        QCOMPARE(QString::fromStdString(zeb::testing::InstallationDifference(expected, inst)), QString());
        QVERIFY(EncodeInstallationFile(inst) == EncodeInstallationFile(expected));
    }

    // Creates a condition from within the If-Then-Else editor, with two modal dialogs open at
    // once, and follows it into both records. Afterwards the condition is opened by itself to show
    // that its terms load again.
    void NewConditionFromTheIfThenElseEditor() {
        LogicHarness h;
        bool inner = false;
        bool outer = false;
        OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
            FrmTwoFunction& f = Two(d);
            // The category has to be chosen first; New is then enabled and creates an element of
            // that category.
            QVERIFY(ChooseEntry(f.ConditionCategoryList(), ElementKind::Condition));
            QVERIFY(f.NewConditionButton()->isEnabled());
            // Armed inside the outer callback and before the click on New, which blocks until this
            // inner dialog is closed.
            OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& n) {
                FrmCond& c = dynamic_cast<FrmCond&>(n);
                QVERIFY(ChooseEntry(c.KindList(), Relay));
                QVERIFY(ChooseElement(c.ElementList(), ElementKey(Relay, 3)));
                c.AddButton()->click();
                QVERIFY(ChooseEntry(c.KindList(), ElementKind::SensorLevels));
                QVERIFY(ChooseElement(c.ElementList(), ElementKey(ElementKind::SensorLevels, 0)));
                c.AddButton()->click();
                QCOMPARE(c.Terms().RowCount(), 2);
                // setText does not pass through the keyboard, so the validation that turns "21.5"
                // into "21.5 °C" is called by hand.
                c.TermLevel(1)->LineEdit()->setText(QStringLiteral("21.5"));
                c.TermLevel(1)->Validate();
                QCOMPARE(c.TermLevel(1)->LineEdit()->text(), QStringLiteral("21.5 °C"));
                // Each click moves the comparison one step on. Three clicks here and one on the
                // logic button give the stored operator 19, which is shown again as ">=" and
                // "AND".
                for (int i = 0; i < 3; ++i) c.CompareButton(1)->click();
                c.LogicButton(1)->click();
                c.NameBox()->setText(QStringLiteral("Warm evening"));
                inner = true;
                c.OkButton()->click();
            });
            f.NewConditionButton()->click();
            // Back in the If-Then-Else editor: the new condition is listed and chosen.
            QCOMPARE(SelectedData(f.SelectorList()), ElementKey(ElementKind::Condition, 0));
            // Only the end is compared, as the entry may carry more text before the name.
            QVERIFY(f.SelectorList()->currentText().endsWith(QStringLiteral("Warm evening")));
            QVERIFY(ChooseEntry(f.CategoryList(1), Relay));
            QVERIFY(ChooseElement(f.ElementList(1), ElementKey(Relay, 1)));
            outer = true;
            f.OkButton()->click();
        });
        std::string name;
        const int index = NewElement(*h.Inst, ElementKind::IfThenElse, name);
        QVERIFY(inner);
        QVERIFY(outer);
        QVERIFY(index >= 0);
        // The reference is kind 60, a condition, with number 0, the first free place.
        QCOMPARE(h.Inst->IfThenElses[static_cast<std::size_t>(index)].CondKind, Byte{60});
        QCOMPARE(h.Inst->IfThenElses[static_cast<std::size_t>(index)].CondNumber, Byte{0});
        const ConditionRec& cond = h.Inst->Conditions[0];
        // Terms fill the arrays from the front and unused places stay 0: relay 3 first, then
        // sensor level 0 of kind 28.
        QCOMPARE(cond.TermKind, (std::array<Byte, 6>{1, 28, 0, 0, 0, 0}));
        QCOMPARE(cond.TermNumber, (std::array<Byte, 6>{3, 0, 0, 0, 0, 0}));
        // The relay term got 255, on, without being edited. The temperature fits in one byte as a
        // code: 21.5 °C is stored as 123 and must read back as the same text below.
        QCOMPARE(cond.TermLevel, (std::array<Byte, 6>{255, 123, 0, 0, 0, 0}));
        QCOMPARE(cond.TermOperator, (std::array<Byte, 6>{0, 19, 0, 0, 0, 0}));

        // Reopened through the dispatch, both terms are there, the last one selected.
        bool reopened = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& c = dynamic_cast<FrmCond&>(d);
            QCOMPARE(c.TermLabel(0)->text(), QStringLiteral("Garden light"));
            QCOMPARE(c.TermLabel(1)->text(), QStringLiteral("Living"));
            QCOMPARE(c.CompareButton(1)->text(), QStringLiteral(">="));
            QCOMPARE(c.LogicButton(1)->text(), QStringLiteral("AND"));
            QCOMPARE(c.TermLevel(1)->LineEdit()->text(), QStringLiteral("21.5 °C"));
            QCOMPARE(c.Terms().SelectedRow(), 1);
            reopened = true;
            c.CancelButton()->click();
        });
        QVERIFY(EditElement(*h.Inst, ElementKind::Condition, 0));
        QVERIFY(reopened);
    }

    // The two panels of a motor depend on each other. With motor outputs both name the same output
    // and move together in either direction; with relays they share only the category and each
    // keeps its own relay.
    void MotorPanelsFollowEachOther() {
        LogicHarness h;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
            FrmTwoFunction& f = Two(d);
            // Chosen in panel 1 only; panel 2 must take over the category without a choice of its
            // own.
            QVERIFY(ChooseEntry(f.CategoryList(1), MotorOut));
            QCOMPARE(SelectedData(f.CategoryList(2)), int(MotorOut));
            QVERIFY(f.NewButton(1)->isEnabled());
            QVERIFY(ChooseElement(f.ElementList(1), ElementKey(MotorOut, 2)));
            QCOMPARE(SelectedData(f.ElementList(2)), ElementKey(MotorOut, 2));
            QCOMPARE(f.ChosenLabel(1)->text(), QStringLiteral("Awning"));
            QCOMPARE(f.ChosenLabel(2)->text(), QStringLiteral("Awning"));
            // Room and icon come from the chosen output, here number 2, the awning on the terrace.
            QCOMPARE(f.RoomList()->currentText(), QStringLiteral("Terrace"));
            QCOMPARE(SelectedData(f.IconList()), int(DeviceType::Motor));
            // Choosing an output in panel 2 moves panel 1 along.
            QVERIFY(ChooseElement(f.ElementList(2), ElementKey(MotorOut, 4)));
            QCOMPARE(SelectedData(f.ElementList(1)), ElementKey(MotorOut, 4));
            // New on motor outputs: "No More MOTOR Output Available!", nothing changes.
            f.NewButton(1)->click();
            QVERIFY(!prompter.Boxes.empty());
            QVERIFY(QString::fromStdString(prompter.Boxes.back().Text).contains(QStringLiteral("MOTOR Output")));
            // The refused New keeps the choice of output 4.
            QCOMPARE(SelectedData(f.ElementList(1)), ElementKey(MotorOut, 4));

            // A run time of 300: the first OK only beeps and selects 250, the second stores it.
            TypeValue(f.Box(2), QStringLiteral("300"));
            // Earlier steps may have beeped already, so the test counts from here.
            const int beeps = prompter.Beeps;
            f.OkButton()->click();
            QVERIFY(f.isVisible());
            QCOMPARE(prompter.Beeps, beeps + 1);
            QCOMPARE(BoxText(f, 2), QStringLiteral("250 Sec"));
            QCOMPARE(f.Box(2)->LineEdit()->selectedText(), QStringLiteral("250 Sec"));
            checked = true;
            f.OkButton()->click();
        });
        std::string name;
        const int index = NewElement(*h.Inst, ElementKind::Motor, name);
        QVERIFY(checked);
        QVERIFY(index >= 0);
        const MotorRec& m = h.Inst->Motors[static_cast<std::size_t>(index)];
        // A motor output needs one number only. It is stored in PowerOutput, and DirectionRelay
        // holds 255 beside it.
        QCOMPARE(m.DirectionRelay, Byte{255});
        QCOMPARE(m.PowerOutput, Byte{4});
        QCOMPARE(m.RunTime, Integer{250});

        // Relays: choosing relays in one panel switches the other to relays and clears its choice.
        bool relays = false;
        OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
            FrmTwoFunction& f = Two(d);
            QCOMPARE(SelectedData(f.ElementList(1)), ElementKey(MotorOut, 4));
            // This time the change starts in panel 2, so the coupling is tested in the opposite
            // direction too.
            QVERIFY(ChooseEntry(f.CategoryList(2), Relay));
            QCOMPARE(SelectedData(f.CategoryList(1)), int(Relay));
            QCOMPARE(f.ElementList(1)->currentRow(), -1);
            QVERIFY(f.ChosenLabel(1)->text().isEmpty());
            QVERIFY(ChooseElement(f.ElementList(1), ElementKey(Relay, 7)));
            QVERIFY(ChooseElement(f.ElementList(2), ElementKey(Relay, 8)));
            // Choosing relay 8 in panel 2 leaves relay 7 in panel 1. The motor outputs above would
            // have moved along.
            QCOMPARE(SelectedData(f.ElementList(1)), ElementKey(Relay, 7));
            relays = true;
            f.OkButton()->click();
        });
        QVERIFY(!EditElement(*h.Inst, ElementKind::Motor, index));
        QVERIFY(relays);
        QCOMPARE(m.PowerOutput, Byte{7});     // "Select Direction"
        // The 255 that went with the motor output has to be replaced, or the record would keep a
        // mix of both forms.
        QCOMPARE(m.DirectionRelay, Byte{8});  // "Select Power"

        QTemporaryDir dir;
        const Installation back = SaveAndReload(*h.Inst, h.App, dir);
        QCOMPARE(back.Motors[static_cast<std::size_t>(index)].PowerOutput, Byte{7});
        QCOMPARE(back.Motors[static_cast<std::size_t>(index)].DirectionRelay, Byte{8});
        QCOMPARE(back.Motors[static_cast<std::size_t>(index)].RunTime, Integer{250});
    }

    // A new fan with a sensor function as its light and a delay above the limit, checked in the
    // reloaded file.
    void FanDelayAndSensorFunctionLight() {
        LogicHarness h;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
            FrmTwoFunction& f = Two(d);
            QVERIFY(ChooseEntry(f.CategoryList(1), ElementKind::SensorGroup));
            QVERIFY(!f.NewButton(1)->isEnabled());
            // The category is the group, but the key of the entry names the single function, and
            // that is what the record has to keep.
            QVERIFY(ChooseElement(f.ElementList(1), ElementKey(ElementKind::SensorDown, 2)));
            QVERIFY(!f.ChosenLabel(1)->text().isEmpty());
            QVERIFY(ChooseElement(f.ElementList(2), ElementKey(Relay, 4)));
            // Index 1 in the selector is the entry stored as Mode 1.
            f.SelectorList()->setCurrentIndex(1);
            TypeValue(f.Box(2), QStringLiteral("8000"));
            f.OkButton()->click();
            // The first OK cut 8000 down to 7200 and left the dialog open; the second one stores
            // the value.
            QCOMPARE(BoxText(f, 2), QStringLiteral("7200 Sec"));
            QVERIFY(f.isVisible());
            checked = true;
            f.OkButton()->click();
        });
        std::string name;
        const int index = NewElement(*h.Inst, ElementKind::Fan, name);
        QVERIFY(checked);
        QVERIFY(index >= 0);
        QTemporaryDir dir;
        const Installation back = SaveAndReload(*h.Inst, h.App, dir);
        const FanRec& fan = back.Fans[static_cast<std::size_t>(index)];
        // 22 is the kind of the chosen entry, SensorDown, not of its category.
        QCOMPARE(fan.LightKind, Byte{22});
        QCOMPARE(fan.LightNumber, Byte{2});
        QCOMPARE(fan.FanRelay, Byte{4});
        // 7200 does not fit in a byte, so this also shows that the file keeps the full width of
        // the field.
        QCOMPARE(fan.Delay, Integer{7200});
        QCOMPARE(fan.Mode, Byte{1});
        // The name was not edited, so the proposed one with index 0 is stored.
        QCOMPARE(fan.Name.TrimmedString(), std::string("FAN 0"));
    }

    // Runs into both refusals of OK, a missing target and an empty name, before the function is
    // accepted. In between it follows one level byte from a relay to a dimmer.
    void ProcessStoresTargetsLevelsAndEffect() {
        LogicHarness h;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
            FrmTwoFunction& f = Two(d);
            QVERIFY(ChooseEntry(f.CategoryList(1), Relay));
            QVERIFY(ChooseElement(f.ElementList(1), ElementKey(Relay, 4)));
            QCOMPARE(BoxText(f, 1), QStringLiteral("On"));
            // Fan, motor and process need both targets.
            f.OkButton()->click();
            // Only panel 1 has a target at this point, so OK asks for an item and the dialog stays
            // open.
            QCOMPARE(prompter.Boxes.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(prompter.Boxes[0].Text), QStringLiteral("Select an item!"));
            // A relay target's level stays when a dimmer is chosen, read as a percentage.
            QVERIFY(ChooseEntry(f.CategoryList(2), Relay));
            QVERIFY(ChooseElement(f.ElementList(2), ElementKey(Relay, 2)));
            // One step down takes a relay from "On" to "Off", which leaves the level byte at 0.
            f.Box(2)->Spin(false);
            QCOMPARE(BoxText(f, 2), QStringLiteral("Off"));
            QVERIFY(ChooseEntry(f.CategoryList(2), ElementKind::Dimmer));
            // Without a target the box is empty and disabled, but the byte 0 is kept and appears
            // as "Off" once the dimmer is chosen.
            QVERIFY(BoxText(f, 2).isEmpty());
            QVERIFY(!f.Box(2)->isEnabled());
            QVERIFY(ChooseElement(f.ElementList(2), ElementKey(ElementKind::Dimmer, 2)));
            QCOMPARE(BoxText(f, 2), QStringLiteral("Off"));
            f.Box(2)->Spin(true);
            QCOMPARE(BoxText(f, 2), QStringLiteral("5 %"));
            f.SelectorList()->setCurrentIndex(0);
            f.findChild<QLineEdit*>("txtFunction")->clear();
            f.OkButton()->click();
            // The recorder keeps the earlier box too, so the newest one is read from the end.
            QCOMPARE(QString::fromStdString(prompter.Boxes.back().Text), QStringLiteral("Enter a name!"));
            f.findChild<QLineEdit*>("txtFunction")->setText(QStringLiteral("Pump watch"));
            checked = true;
            f.OkButton()->click();
        });
        std::string name;
        const int index = NewElement(*h.Inst, ElementKind::ProcessFunction, name);
        QVERIFY(checked);
        QVERIFY(index >= 0);
        // Storing a function also clears the mark that the central is up to date.
        QVERIFY(!h.CentralUpToDate);
        QTemporaryDir dir;
        const Installation back = SaveAndReload(*h.Inst, h.App, dir);
        const ProcessFunctionRec& p = back.ProcessFunctions[static_cast<std::size_t>(index)];
        // The last value is the dimmer's 5 % as a level byte: 5 percent of 255 is 12.75, stored as
        // 12. The 255 is the monitored relay's "On", which was never edited.
        QCOMPARE((std::array<int, 7>{p.MonitorKind, p.MonitorNumber, p.MonitorLevel, p.Effect, p.ActionKind,
                                     p.ActionNumber, p.ActionLevel}),
                 (std::array<int, 7>{1, 4, 255, 0, 2, 2, 12}));
        QCOMPARE(p.Name.TrimmedString(), std::string("Pump watch"));
    }

    // Opens the editor through the New button of another dialog and checks that the created
    // function comes back as the chosen entry there.
    void ReachedFromTheOptionsDialog() {
        LogicHarness h;
        FrmOptions options(h.Ctx);
        options.show();
        // The kind chosen here decides which editor New opens.
        QVERIFY(ChooseEntry(options.StartKindList(), ElementKind::ProcessFunction));
        bool opened = false;
        OnModalNamed(QStringLiteral("FrmTwoFunction"), [&](QDialog& d) {
            FrmTwoFunction& f = Two(d);
            QVERIFY(ChooseEntry(f.CategoryList(1), Relay));
            QVERIFY(ChooseElement(f.ElementList(1), ElementKey(Relay, 2)));
            QVERIFY(ChooseEntry(f.CategoryList(2), Flag));
            // Flag number 0 is a valid target, so the zero must not be taken for a missing one.
            QVERIFY(ChooseElement(f.ElementList(2), ElementKey(Flag, 0)));
            opened = true;
            f.OkButton()->click();
        });
        // The click returns only after the editor is closed, so the callback above had to be armed
        // first.
        options.findChild<QPushButton*>(QStringLiteral("CmdNewStart"))->click();
        QVERIFY(opened);
        // The new process function is listed and chosen in the options dialog.
        QCOMPARE(SelectedData(options.StartElementList()), ElementKey(ElementKind::ProcessFunction, 0));
        // Read before the options dialog is left: the function is in the installation as soon as
        // its own OK is done.
        QCOMPARE(h.Inst->ProcessFunctions[0].MonitorNumber, Byte{2});
        options.reject();
    }
};

// Creates the application object and runs the slots. The generated .moc file is included after it,
// since the class with Q_OBJECT stands in this source file.
QTEST_MAIN(FrmTwoFunctionTest)
#include "FrmTwoFunctionTest.moc"
