/*
 * Drives the condition editor as a user would and compares both what it shows and what it leaves
 * in the installation record. Each test first queues a callback for the dialog, then calls
 * NewElement or EditElement, which runs the dialog modally and so runs the callback inside that
 * call. The callback reads or changes the dialog and closes it with OK or Cancel; the stored
 * terms, the modified count and the up-to-date flag are read only after the call has returned.
 * Starting records are written straight into the installation, past the editor, so that odd values
 * can be tried too.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "EditorTestSupport.h"
#include "LogicEditorsFixture.h"
#include "editors/functions/FrmCond.h"
#include "editors/functions/FunctionEditors.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ui/ScreenShot.h"
#include "texts/ElementCreation.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// Plain int copies, so that QCOMPARE gets two ints when these are compared with the data of a
// selected list entry.
constexpr int Relay = ElementKind::Relay;
constexpr int Flag = ElementKind::Flag;
constexpr int SensorLevel = ElementKind::SensorLevels;

// The cast to a reference throws std::bad_cast if another dialog has been opened, instead of
// handing on a wrong object.
FrmCond& Cond(QDialog& d) { return dynamic_cast<FrmCond&>(d); }

// Picks the element in the lists and clicks Add.
bool AddTerm(FrmCond& f, int kind, int key) {
    // Sensor functions have no entry of their own in the kind list. They are reached through the
    // sensor group, while the key still carries the kind SensorUp. The order matters: the kind is
    // chosen before the element is looked up, and a click on a disabled Add would do nothing, so
    // that case returns false.
    if (!ChooseEntry(f.KindList(), kind == ElementKind::SensorUp ? ElementKind::SensorGroup : kind)) return false;
    if (!ChooseElement(f.ElementList(), key)) return false;
    if (!f.AddButton()->isEnabled()) return false;
    f.AddButton()->click();
    return true;
}

// Writes a record without any check by the editor. Each term is {kind, number, level, operator}
// and fills the slots from 0 upwards, so {0, 0, 0, 0} makes an empty slot. The loop has no bound
// check and the arrays hold six entries, so a caller must not pass more. In the operator byte the
// high half is the logic part (0 OR, 1 AND) and the low half the comparison (0 =, 1 >, 2 <, 3 >=,
// 4 <=): 0x13 is AND with >=.
void StoreCondition(Installation& inst, int index, const char* name,
                    std::initializer_list<std::array<Byte, 4>> terms) {
    ConditionRec rec;
    rec.Name = name;
    std::size_t i = 0;
    for (const auto& t : terms) {
        rec.TermKind[i] = t[0];
        rec.TermNumber[i] = t[1];
        rec.TermLevel[i] = t[2];
        rec.TermOperator[i] = t[3];
        ++i;
    }
    inst.Conditions[static_cast<std::size_t>(index)] = rec;
}

// The texts come in the order logic, element, comparison, level. An empty row gives "-", "", "-",
// "".
QStringList RowTexts(FrmCond& f, int row) {
    return {f.LogicButton(row)->text(), f.TermLabel(row)->text(), f.CompareButton(row)->text(),
            f.TermLevel(row)->LineEdit()->text()};
}

}  // namespace

// A failing QVERIFY or QCOMPARE inside a callback leaves only the callback, not the test. The flag
// that a callback sets just before its closing click is therefore checked after the modal call,
// which shows that the callback ran and got that far.
class FrmCondTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The expected captions and numbers such as "21.0 °C" depend on
    // this language table and on the point as decimal separator.
    void initTestCase() {
        ApplyLanguage(TableMode{});
        UsePointSeparator();
    }
    // Runs before each test, so that no editor registration and no accepted flag is carried over
    // from the one before.
    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    void NewConditionOpensEmptyAndAsksForATermThenAName() {
        LogicHarness h;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& f = Cond(d);
            QCOMPARE(f.windowTitle(), QStringLiteral("Condition"));
            QCOMPARE(f.findChild<QGroupBox*>("FraSelection")->title(), QStringLiteral("Select Function:"));
            QCOMPARE(f.findChild<QGroupBox*>("fraFormule")->title(), QStringLiteral("Formule"));
            QCOMPARE(f.findChild<QGroupBox*>("fraShema")->title(), QStringLiteral("Shematic inplementation:"));
            QCOMPARE(f.NameBox()->text(), QStringLiteral("CON 0"));
            QList<int> kinds;
            for (int i = 0; i < f.KindList()->count(); ++i) kinds << f.KindList()->itemData(i).toInt();
            // The order of the entries is compared too, not only which kinds are offered.
            QCOMPARE(kinds, (QList<int>{1, 2, 8, 10, 15, 14, 65, 28}));
            QCOMPARE(f.KindList()->currentIndex(), -1);
            QVERIFY(!f.AddButton()->isEnabled());
            QVERIFY(!f.DeleteButton()->isEnabled());
            // The dialog has five rows, although the record has six slots.
            for (int r = 0; r < 5; ++r) {
                QVERIFY(!f.TermLabel(r)->isEnabled());
                QVERIFY(!f.TermLevel(r)->isEnabled());
                QCOMPARE(f.CompareButton(r)->text(), QStringLiteral("-"));
                QCOMPARE(f.LogicButton(r)->text(), QStringLiteral("-"));
            }
            // No term: "Select an item!" even without a name; then a term and a blank name: "Enter a name!".
            f.NameBox()->setText(QStringLiteral("   "));
            f.OkButton()->click();
            QVERIFY(AddTerm(f, Relay, ElementKey(Relay, 1)));
            // A new term: On, "=" and "OR".
            QCOMPARE(RowTexts(f, 0), (QStringList{"OR", "Hall light", "=", "On"}));
            f.OkButton()->click();
            // The first box belongs to the OK without a term, the second to the OK with a term but
            // a blank name. The dialog must survive both.
            QCOMPARE(prompter.Boxes.size(), std::size_t{2});
            QCOMPARE(QString::fromStdString(prompter.Boxes[0].Text), QStringLiteral("Select an item!"));
            QCOMPARE(QString::fromStdString(prompter.Boxes[1].Text), QStringLiteral("Enter a name!"));
            QVERIFY(f.isVisible());
            checked = true;
            f.CancelButton()->click();
        });
        std::string name;
        // Cancelling gives -1 instead of an index. The name "CON 0" was only a proposal, so no
        // condition 0 may remain, and neither the flag nor the count may change.
        QCOMPARE(NewElement(*h.Inst, ElementKind::Condition, name), -1);
        QVERIFY(checked);
        QVERIFY(!ElementExists(*h.Inst, ElementKind::Condition, 0));
        QVERIFY(h.CentralUpToDate);
        QCOMPARE(h.Modified, 0);
    }

    void FiveTermsDisableAddAndADoubleClickAddsNothing() {
        LogicHarness h;
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& f = Cond(d);
            // Relays 1 to 3 and then flag 0 make four different terms, which leaves one row free
            // for the duplicate check below.
            for (int n = 1; n <= 3; ++n) QVERIFY(AddTerm(f, Relay, ElementKey(Relay, n)));
            QVERIFY(AddTerm(f, Flag, ElementKey(Flag, 0)));
            // An element that is already a term: Add stays disabled and a double click adds nothing.
            QVERIFY(ChooseElement(f.ElementList(), ElementKey(Flag, 0)));
            QVERIFY(!f.AddButton()->isEnabled());
            // Emitting the signal bypasses the disabled button, so the double click handler has to
            // refuse the element by itself.
            emit f.ElementList()->itemDoubleClicked(f.ElementList()->currentItem());
            QCOMPARE(f.Terms().RowCount(), 4);
            QVERIFY(AddTerm(f, Flag, ElementKey(Flag, 1)));
            QCOMPARE(f.Terms().RowCount(), 5);
            // The sixth: Add disabled, a double click changes nothing.
            QVERIFY(ChooseElement(f.ElementList(), ElementKey(Flag, 2)));
            QVERIFY(!f.AddButton()->isEnabled());
            // A separate object, so the comparison below is with the rows as they were before the
            // double click.
            const ConditionTerms before = f.Terms();
            emit f.ElementList()->itemDoubleClicked(f.ElementList()->currentItem());
            QCOMPARE(f.Terms().AllRows(), before.AllRows());
            QCOMPARE(f.TermLabel(4)->text(), QStringLiteral("Away"));
            checked = true;
            // The name box still holds the proposed name, so OK has nothing to refuse.
            f.OkButton()->click();
        });
        std::string name;
        const int index = NewElement(*h.Inst, ElementKind::Condition, name);
        QVERIFY(checked);
        QCOMPARE(index, 0);
        const ConditionRec& rec = h.Inst->Conditions[0];
        // The five terms take slots 0 to 4 in the order they were added; slot 5 stays zero.
        QCOMPARE(rec.TermKind, (std::array<Byte, 6>{1, 1, 1, 15, 15, 0}));
        QCOMPARE(rec.TermNumber, (std::array<Byte, 6>{1, 2, 3, 0, 1, 0}));
        QCOMPARE(rec.TermLevel, (std::array<Byte, 6>{255, 255, 255, 255, 255, 0}));
        QVERIFY(EditAccepted());
        QVERIFY(!h.CentralUpToDate);
        QCOMPARE(h.Modified, 1);
    }

    // Checks that element, level and both operators move together. If only the element moved up,
    // row 1 would show Living with the ">=" of the deleted flag.
    void DeletingATermMovesTheNextOneUpWithItsOperators() {
        LogicHarness h;
        // Relay 1 "=" On; flag 2 ">=" "AND"; sensor level of Living "<=" "AND" 21.0 degrees.
        StoreCondition(*h.Inst, 4, "Evening", {{1, 1, 255, 0}, {15, 2, 255, 0x13}, {28, 0, 122, 0x14}});
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& f = Cond(d);
            QCOMPARE(f.NameBox()->text(), QStringLiteral("Evening"));
            // The last term is selected and the lists show its element.
            QCOMPARE(f.Terms().SelectedRow(), 2);
            QCOMPARE(SelectedData(f.KindList()), SensorLevel);
            QCOMPARE(SelectedData(f.ElementList()), ElementKey(SensorLevel, 0));
            QVERIFY(f.DeleteButton()->isEnabled());
            QVERIFY(f.DeleteButton()->isDefault());
            QCOMPARE(RowTexts(f, 2), (QStringList{"AND", "Living", "<=", "21.0 °C"}));
            SaveScreen(f, QStringLiteral("FrmCond"));

            // Selecting a row also moves both lists to its element, and Delete works on this
            // selected row.
            f.LblOutputClick(1);
            QCOMPARE(SelectedData(f.KindList()), Flag);
            QCOMPARE(SelectedData(f.ElementList()), ElementKey(Flag, 2));
            f.DeleteButton()->click();
            QCOMPARE(RowTexts(f, 0), (QStringList{"OR", "Hall light", "=", "On"}));
            QCOMPARE(RowTexts(f, 1), (QStringList{"AND", "Living", "<=", "21.0 °C"}));
            QCOMPARE(RowTexts(f, 2), (QStringList{"-", "", "-", ""}));
            QVERIFY(!f.TermLabel(2)->isEnabled());
            // The selection stays at position 1, which now holds the term that was in row 2, so a
            // second Delete removes that one.
            QCOMPARE(f.Terms().SelectedRow(), 1);
            // Deleting the last term leaves nothing selected.
            f.DeleteButton()->click();
            QCOMPARE(f.Terms().RowCount(), 1);
            QCOMPARE(f.Terms().SelectedRow(), -1);
            QVERIFY(!f.DeleteButton()->isEnabled());
            checked = true;
            f.OkButton()->click();
        });
        // EditElement returns false after OK and true after Cancel, the reverse of what one might
        // expect.
        QVERIFY(!EditElement(*h.Inst, ElementKind::Condition, 4));
        QVERIFY(checked);
        const ConditionRec& rec = h.Inst->Conditions[4];
        QCOMPARE(rec.TermKind, (std::array<Byte, 6>{1, 0, 0, 0, 0, 0}));
        // The operators 0x13 and 0x14 of the deleted terms must not stay behind in the freed
        // slots.
        QCOMPARE(rec.TermOperator, (std::array<Byte, 6>{0, 0, 0, 0, 0, 0}));
    }

    // The row that Delete empties shows an empty level box, also when that box had the focus and Enter
    // (Delete being the default button) deleted its term.
    void DeleteEmptiesTheLevelBoxOfTheFreedRow_data() {
        QTest::addColumn<int>("terms");
        QTest::addColumn<int>("row");       // the term selected, its level box focused
        QTest::addColumn<bool>("byEnter");  // Enter in the level box, else a click on Delete
        QTest::newRow("last of three, Enter") << 3 << 2 << true;
        QTest::newRow("only term, Enter") << 1 << 0 << true;
        QTest::newRow("first of three, Enter") << 3 << 0 << true;
        QTest::newRow("last of three, click") << 3 << 2 << false;
    }
    // Terms move up, so the freed row is the last used one whichever was deleted: with three
    // terms, deleting row 0 frees row 2, which is terms - 1.
    void DeleteEmptiesTheLevelBoxOfTheFreedRow() {
        QFETCH(int, terms);
        QFETCH(int, row);
        QFETCH(bool, byEnter);
        LogicHarness h;
        if (terms == 1)
            StoreCondition(*h.Inst, 3, "Porch", {{1, 6, 0, 0}});
        else
            StoreCondition(*h.Inst, 3, "Porch", {{1, 6, 0, 0}, {15, 0, 255, 0x10}, {1, 1, 0, 0x10}});
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& f = Cond(d);
            // Keyboard focus needs an active window. Without the wait, the focus check below could
            // fail for reasons outside the dialog.
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            f.LblOutputClick(row);
            QCOMPARE(QApplication::focusWidget(), f.TermLevel(row)->LineEdit());
            QVERIFY(f.DeleteButton()->isDefault());
            // Return in the level box triggers the default button while the box keeps the focus. A
            // mouse click reaches Delete by the other way, and both must end with the same empty
            // row.
            if (byEnter)
                QTest::keyClick(f.TermLevel(row)->LineEdit(), Qt::Key_Return);
            else
                QTest::mouseClick(f.DeleteButton(), Qt::LeftButton);
            QCOMPARE(f.Terms().RowCount(), terms - 1);
            QCOMPARE(RowTexts(f, terms - 1), (QStringList{"-", "", "-", ""}));
            QVERIFY(!f.TermLevel(terms - 1)->isEnabled());
            // Nothing refused: the next OK is not held back by the freed row.
            QVERIFY(!f.EntryError());
            checked = true;
            f.CancelButton()->click();
        });
        EditElement(*h.Inst, ElementKind::Condition, 3);
        QVERIFY(checked);
    }

    void OperatorsAndSensorLevelsAreTypedByTheTerm() {
        LogicHarness h;
        // The sensor's type decides how a level is shown and whether it can be edited, so the
        // types are set before the dialog opens.
        h.Inst->Sensors[2].Name = "Garden light sensor";
        h.Inst->Sensors[2].Type = SensorType::LightNormal;
        h.Inst->Sensors[3].Name = "Spare";
        h.Inst->Sensors[3].Type = 6;
        // Unknown operator parts read "=" and "OR"; a sensor of type 6 keeps its stored level untouched.
        StoreCondition(*h.Inst, 1, "Damp", {{28, 1, 70, 0x27}, {28, 2, 100, 0x11}, {28, 3, 77, 0x03}});
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& f = Cond(d);
            // In 0x27 neither half is a known code: 2 falls back to "OR" and 7 to "=". The
            // humidity byte 70 is shown unscaled as 70 %.
            QCOMPARE(RowTexts(f, 0), (QStringList{"OR", "Bathroom", "=", "70 %"}));
            QCOMPARE(RowTexts(f, 1).mid(0, 3), (QStringList{"AND", "Garden light sensor", ">"}));
            // Only the unit is compared here; the stored byte 100 is checked after OK.
            QVERIFY2(f.TermLevel(1)->LineEdit()->text().endsWith(QStringLiteral(" Lux")), qPrintable(f.TermLevel(1)->LineEdit()->text()));
            QCOMPARE(RowTexts(f, 2), (QStringList{"OR", "Spare", ">=", ""}));
            QVERIFY(!f.TermLevel(2)->isEnabled());
            // Five clicks bring the compare button back; the logic button toggles.
            QStringList seen;
            // The button starts at "=", so the clicks pass the codes 1, 2, 3, 4 and return to 0.
            for (int i = 0; i < 5; ++i) {
                f.CompareButton(0)->click();
                seen << f.CompareButton(0)->text();
            }
            QCOMPARE(seen, (QStringList{">", "<", ">=", "<=", "="}));
            f.LogicButton(0)->click();
            QCOMPARE(f.LogicButton(0)->text(), QStringLiteral("AND"));
            // Humidity limits: 150 becomes 100 %.
            f.TermLevel(0)->LineEdit()->setText(QStringLiteral("150"));
            // Setting the text does not check it; Validate applies the limits and writes the unit
            // back.
            f.TermLevel(0)->Validate();
            QCOMPARE(f.TermLevel(0)->LineEdit()->text(), QStringLiteral("100 %"));
            checked = true;
            f.OkButton()->click();
        });
        QVERIFY(!EditElement(*h.Inst, ElementKind::Condition, 1));
        QVERIFY(checked);
        const ConditionRec& rec = h.Inst->Conditions[1];
        // The clamped 150 is stored as 100. The light level comes through its Lux display
        // unchanged, and the disabled level of the third term keeps its 77.
        QCOMPARE(rec.TermLevel, (std::array<Byte, 6>{100, 100, 77, 0, 0, 0}));
        // 0x27 becomes 0x10: the comparison is back at 0 and one click turned OR into AND. The
        // terms that were not clicked keep their bytes.
        QCOMPARE(rec.TermOperator, (std::array<Byte, 6>{0x10, 0x11, 0x03, 0, 0, 0}));
    }

    void ARefusedLevelOnlyBlocksTheFirstOk() {
        LogicHarness h;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        // A temperature byte counts half degrees with 80 standing for zero: (160 - 80) / 2 = 40.0.
        StoreCondition(*h.Inst, 0, "Hot", {{28, 0, 160, 0x01}});  // Living > 40.0 degrees
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& f = Cond(d);
            QCOMPARE(f.TermLevel(0)->LineEdit()->text(), QStringLiteral("40.0 °C"));
            // Selecting the old text makes the typed digits replace it.
            f.TermLevel(0)->LineEdit()->selectAll();
            QTest::keyClicks(f.TermLevel(0)->LineEdit(), QStringLiteral("95"));
            // The count is taken after typing, so the comparison below covers only what OK itself
            // adds.
            const int beeps = prompter.Beeps;
            // 95 is above the limit, so this OK beeps, puts 80.0 in the box and keeps the dialog
            // open, without a message box. The user gets to see the corrected value before the
            // second OK stores it.
            f.OkButton()->click();
            QVERIFY(f.isVisible());
            QCOMPARE(prompter.Beeps, beeps + 1);
            QCOMPARE(f.TermLevel(0)->LineEdit()->text(), QStringLiteral("80.0 °C"));
            QVERIFY(prompter.Boxes.empty());
            checked = true;
            f.OkButton()->click();
        });
        QVERIFY(!EditElement(*h.Inst, ElementKind::Condition, 0));
        QVERIFY(checked);
        // 80.0 degrees is stored as 80 * 2 + 80 = 240.
        QCOMPARE(h.Inst->Conditions[0].TermLevel[0], Byte{240});
        QCOMPARE(h.Inst->Conditions[0].TermOperator[0], Byte{1});
    }

    void AddFillsAGapAndKeepsTheStoredTerms() {
        LogicHarness h;
        // A damaged or foreign record: term 1 empty between used terms.
        StoreCondition(*h.Inst, 2, "Gap", {{1, 1, 255, 0}, {0, 0, 0, 0}, {15, 0, 0, 0x12}});
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& f = Cond(d);
            // RowCount counts the used terms, not the highest slot: slots 0 and 2 are used, which
            // gives 2. It can't serve as the position of the last term here.
            QCOMPARE(f.Terms().RowCount(), 2);
            QCOMPARE(RowTexts(f, 1), (QStringList{"-", "", "-", ""}));
            // The new term goes into empty slot 1. Placing it at index RowCount, which is 2, would
            // overwrite the stored flag.
            QVERIFY(AddTerm(f, Relay, ElementKey(Relay, 4)));
            QCOMPARE(f.TermLabel(1)->text(), QStringLiteral("Pump"));
            QCOMPARE(RowTexts(f, 2), (QStringList{"AND", "Night", "<", "Off"}));
            checked = true;
            f.OkButton()->click();
        });
        EditElement(*h.Inst, ElementKind::Condition, 2);
        QVERIFY(checked);
        const ConditionRec& rec = h.Inst->Conditions[2];
        QCOMPARE(rec.TermKind, (std::array<Byte, 6>{1, 1, 15, 0, 0, 0}));
        QCOMPARE(rec.TermNumber, (std::array<Byte, 6>{1, 4, 0, 0, 0, 0}));
        // The added term starts with operator 0, and the 0x12 behind it stays in its own slot.
        QCOMPARE(rec.TermOperator, (std::array<Byte, 6>{0, 0, 0x12, 0, 0, 0}));
    }

    void TermsRoundTripThroughAFile() {
        LogicHarness h;
        bool checked = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& f = Cond(d);
            QVERIFY(AddTerm(f, ElementKind::SensorUp, ElementKey(ElementKind::SensorUp, 1)));
            QVERIFY(AddTerm(f, ElementKind::Dimmer, ElementKey(ElementKind::Dimmer, 2)));
            f.TermLevel(1)->LineEdit()->setText(QStringLiteral("40"));
            f.TermLevel(1)->Validate();
            // One click on each button turns "=" into ">" and "OR" into "AND", which gives 0x11
            // below.
            f.CompareButton(1)->click();
            f.LogicButton(1)->click();
            // The leading blank is deliberate: it must survive OK, the file and TrimmedString.
            f.NameBox()->setText(QStringLiteral(" Cold and dim"));
            checked = true;
            f.OkButton()->click();
        });
        std::string name;
        const int index = NewElement(*h.Inst, ElementKind::Condition, name);
        QVERIFY(checked);
        QVERIFY(index >= 0);
        QTemporaryDir dir;
        const Installation back = SaveAndReload(*h.Inst, h.App, dir);
        const ConditionRec& rec = back.Conditions[static_cast<std::size_t>(index)];
        QCOMPARE(rec.Name.TrimmedString(), std::string(" Cold and dim"));
        QCOMPARE(rec.TermKind, (std::array<Byte, 6>{21, 2, 0, 0, 0, 0}));
        QCOMPARE(rec.TermNumber, (std::array<Byte, 6>{1, 2, 0, 0, 0, 0}));
        // 40 % of 255 is 102. The sensor function keeps 255, the level of a new term.
        QCOMPARE(rec.TermLevel, (std::array<Byte, 6>{255, 102, 0, 0, 0, 0}));
        QCOMPARE(rec.TermOperator, (std::array<Byte, 6>{0, 0x11, 0, 0, 0, 0}));

        // Reopened from the reloaded file, the sensor-function term selects the "Sensor functions" group.
        Harness h2(0);
        *h2.Inst = back;
        // The second registration uses the context of h2, so the dialog opened below works on the
        // reloaded data.
        RegisterFunctionEditors(h2.Ctx);
        bool reopened = false;
        OnModalNamed(QStringLiteral("FrmCond"), [&](QDialog& d) {
            FrmCond& f = Cond(d);
            f.LblOutputClick(0);
            QCOMPARE(SelectedData(f.KindList()), int(ElementKind::SensorGroup));
            QCOMPARE(SelectedData(f.ElementList()), ElementKey(ElementKind::SensorUp, 1));
            // Joined into one string, so a failure prints the whole row.
            QCOMPARE(RowTexts(f, 1).join('|'), QStringList({"AND", "Table lamp", ">", "40 %"}).join('|'));
            reopened = true;
            f.CancelButton()->click();
        });
        // True because the dialog was cancelled.
        QVERIFY(EditElement(*h2.Inst, ElementKind::Condition, index));
        QVERIFY(reopened);
        // Opening a condition and selecting a term must not change the installation; an empty text
        // means no difference.
        QCOMPARE(QString::fromStdString(zeb::testing::InstallationDifference(back, *h2.Inst)), QString());
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(FrmCondTest)
#include "FrmCondTest.moc"
