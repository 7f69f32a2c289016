/*
 * Checks the options dialog from its captions to the saved file. Most tests build a Harness,
 * change its installation, construct FrmOptions on it, act on the controls and press OK or Cancel,
 * then read the installation and the counters of the Harness. The stored values must be set before
 * the dialog is constructed, since it fills its controls then. Tests that open a modal dialog call
 * OnModal() before the blocking call. Language, name tables, editor registry and hooks are global,
 * so tests that change them put them back at their end.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "configfile/ConfigFile.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Utilities.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "shell/FrmBrindel.h"
#include "shell/FrmOptions.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ui/FocusRound.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// The temperature boxes show this after the number, including the blank.
const std::string degC = " \u00B0C";

// Types a text and leaves the field.
void Type(ValueBox* box, const QString& text) {
    // Setting the text alone does not have it checked; the check comes when the field loses the
    // focus. The event is sent straight to the line edit, so this also works in a dialog that was
    // not shown.
    box->LineEdit()->setText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box->LineEdit(), &out);
}

// Comparing the encoded file covers the whole stored installation, including values a test does
// not name.
std::vector<std::uint8_t> Bytes(const Installation& inst) { return EncodeInstallationFile(inst); }

}  // namespace

class FrmOptionsTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts have a point as decimal separator, as in "7.5", so it is fixed here
    // before any value is shown or read.
    void initTestCase() {
        UsePointSeparator();
        ApplyLanguage(TableMode{});
    }
    // The language is global, so a test that failed before putting it back would otherwise change
    // the captions the next one expects.
    void init() { SetLanguageOffset(0); }

    void ControlsAndCaptions() {
        Harness h;
        FrmOptions dialog(h.Ctx);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(dialog.OkButton()->text(), QStringLiteral("Close"));
        QCOMPARE(dialog.Tabs()->objectName(), QStringLiteral("TabOption"));
        QCOMPARE(dialog.Tabs()->count(), 3);
        QCOMPARE(dialog.Tabs()->tabText(0), QStringLiteral("System setup"));
        QCOMPARE(dialog.Tabs()->tabText(2), QStringLiteral("Sensor"));
        QCOMPARE(dialog.Tabs()->currentIndex(), 0);
        // Model buttons 0, 1, 3, 4 with the model names; none for model 2.
        QCOMPARE(dialog.findChild<QRadioButton*>("OptSystem_3")->text(), QStringLiteral("QUILLA"));
        // Model 2 exists as a model but has no button, which is why ModelButton(2) is handled as a
        // null pointer further down.
        QVERIFY(!dialog.findChild<QRadioButton*>("OptSystem_2"));
        QVERIFY(dialog.findChild<QRadioButton*>("OptSystem_0")->isChecked());
        QCOMPARE(dialog.findChild<QCheckBox*>("ChkWorkday_6")->text(), QStringLiteral("Sunday"));
        // These object names are also the handles by which tests find controls, such as CboTaal
        // and TxtName_1.
        for (const char* name : {"FraUser_1", "LblName_2", "TxtName_2", "TxtAddress_1", "FraSystem", "FraSpecial",
                                 "LblDelay", "TxtDelay", "LblLongPress_1", "TxtLongPress_1", "FraSocial",
                                 "TxtActieDelay", "CboService", "CboServiceLd", "CmdNewService", "CmdEditService",
                                 "CboStartFnc", "CboStartLd", "CmdNewStart", "CmdEditStart", "FraWorkdays",
                                 "FraLanguage", "CboTaal", "ChkSummerAuto", "FraTemp", "CmbHeat", "CmbCool",
                                 "TxtDeltaWarmCool", "TxtFreeze", "FraAnalog", "TxtAnalog", "FraOther", "TxtLight",
                                 "TxtHum", "cmdOk", "cmdCancel"})
            QVERIFY2(dialog.findChild<QWidget*>(name), name);
        // Fixed lists.
        QComboBox* taal = dialog.LanguageList();
        QCOMPARE(taal->count(), 8);
        QCOMPARE(taal->itemText(0), QStringLiteral("Nederlands"));
        // The item data is the language offset itself, not the position in the list: the first
        // entry carries 10000, and the selected one carries 0, the offset the Harness sets.
        QCOMPARE(taal->itemData(0).toInt(), 10000);
        QCOMPARE(taal->itemData(7).toInt(), 5000);
        QCOMPARE(taal->currentData().toInt(), 0);
        QCOMPARE(dialog.HeatingList()->count(), 4);
        QCOMPARE(dialog.HeatingList()->itemText(1), QStringLiteral("Floor heating"));
        QCOMPARE(dialog.CoolingList()->count(), 1);
        QCOMPARE(dialog.StartKindList()->count(), 6);
        // The position in the list and the kind number differ: position 5 holds kind 3. Tests
        // therefore select a kind with findData().
        QCOMPARE(dialog.ServiceKindList()->itemData(5).toInt(), 3);
    }

    // Values brought into the opening limits, and typed or spun values into the entry limits.
    void ValuesOnOpenTypedAndSpun() {
        // TypedThenSpinDown clicks the button while the typed text is still unchecked; the other
        // spin actions start from the value the dialog opened with.
        enum class Act { None, Type, SpinUp, SpinDown, TypedThenSpinDown };
        // One value from start to end: store prepares the installation, box picks the control,
        // text is what it shows after the action, and stored reads the number that OK wrote.
        struct Row {
            const char* name;
            int model;
            std::function<void(Installation&)> store;
            std::function<ValueBox*(FrmOptions&)> box;
            Act act;
            QString typed;
            std::string text;                                // shown after the action
            std::function<int(const Installation&)> stored;  // read after OK
            int expected;
        };
        // The return type is written out so that the lambda gives a reference instead of a copy of
        // the settings.
        auto ss = [](const Installation& i) -> const SystemSettingsRec& { return i.SystemSettings; };
        auto delay = [](FrmOptions& d) { return d.DelayBox(); };
        auto freeze = [](FrmOptions& d) { return d.FreezeBox(); };
        // Row 0 is the bus row and row 1 the direct inputs; both edit the one stored LongPress.
        auto longBus = [](FrmOptions& d) { return d.LongPressBox(0); };
        auto longDirect = [](FrmOptions& d) { return d.LongPressBox(1); };
        // The delay is stored in steps of 2 ms: 150 is 300 ms, and the opening limit of 200 ms is
        // stored as 100.
        auto storedDelay = [ss](const Installation& i) { return int(ss(i).RelayDelay); };
        // Stored as twice the temperature plus 80: 140 is 30.0 degrees, 120 is 20.0 and 95 is 7.5.
        auto storedFrost = [ss](const Installation& i) { return int(ss(i).FrostTemperature); };
        // Stored in half seconds: 3 is 1.5 s, 14 is 7.0 s.
        auto storedLong = [ss](const Installation& i) { return int(ss(i).LongPress); };
        // Leaves the values a new installation starts with, which some rows rely on, such as the
        // delta of 1.5 degrees.
        auto keep = [](Installation&) {};
        // Opening and entry have different limits. A stored frost value of 30.0 degrees stays when
        // untouched, but typing 30 or spinning gives 20.0. The delay is the other way round: it
        // opens at 200 ms at most, while up to 500 ms can be typed. A direct long press of 7.0 s
        // may be typed, but spinning starts from 5.0 s, so one step up shows 5.0 and one step down
        // 4.5. The no-action delay counts quarter hours: 250 of them are 62 hours and 30 minutes.
        const std::vector<Row> rows = {
            {"delay 300 ms opens as 200", 0, [](Installation& i) { i.SystemSettings.RelayDelay = 150; }, delay,
             Act::None, {}, "200 mSec", storedDelay, 100},
            // The lowest limit, 25 ms, falls between two 2 ms steps: the box holds the step above it.
            {"delay typed 10 ms", 0, keep, delay, Act::Type, "10", "26 mSec", storedDelay, 13},
            {"delay typed 600 ms", 0, keep, delay, Act::Type, "600", "500 mSec", storedDelay, 250},
            {"delay typed 5000 ms", 0, keep, delay, Act::Type, "5000", "500 mSec", storedDelay, 250},
            {"delay typed 498 ms", 0, keep, delay, Act::Type, "498", "498 mSec", storedDelay, 249},
            {"delay 600 ms spun down", 0, keep, delay, Act::TypedThenSpinDown, "600", "498 mSec", storedDelay, 249},
            {"delay typed 26 ms", 0, keep, delay, Act::Type, "26", "26 mSec", storedDelay, 13},
            {"delta 1.5 opens as 2", 0, keep, [](FrmOptions& d) { return d.DeltaBox(); }, Act::None, {},
             "2.0" + degC, [ss](const Installation& i) { return int(ss(i).HeatCoolDelta); }, 4},
            {"analog 2.5 kept", 0, keep, [](FrmOptions& d) { return d.AnalogBox(); }, Act::None, {}, "2.5" + degC,
             [ss](const Installation& i) { return int(ss(i).AnalogDelta); }, 5},
            {"frost 30 kept untouched", 0, [](Installation& i) { i.SystemSettings.FrostTemperature = 140; }, freeze,
             Act::None, {}, "30.0" + degC, storedFrost, 140},
            {"frost 30 spun", 0, [](Installation& i) { i.SystemSettings.FrostTemperature = 140; }, freeze,
             Act::SpinUp, {}, "20.0" + degC, storedFrost, 120},
            {"frost typed 30", 0, keep, freeze, Act::Type, "30", "20.0" + degC, storedFrost, 120},
            {"no-action 250 hours", 0, keep, [](FrmOptions& d) { return d.NoActionBox(); }, Act::Type, "250",
             "62u 30m", [](const Installation& i) { return int(i.NoActionTimer.Delay); }, 250},
            {"light 30 % opens as 25", 0, [](Installation& i) { i.SystemSettings.LightHysteresis = 30; },
             [](FrmOptions& d) { return d.LightBox(); }, Act::None, {}, "25 %",
             [ss](const Installation& i) { return int(ss(i).LightHysteresis); }, 25},
            // The bus row on models without direct inputs: only 1.5 s and 3 s.
            {"long press 0.5 s opens as 1.5", 0, keep, longBus, Act::None, {}, "1.5 s", storedLong, 3},
            {"long press typed 2", 1, keep, longBus, Act::Type, "2", "1.5 s", storedLong, 3},
            {"long press typed 2.5", 0, keep, longBus, Act::Type, "2.5", "3.0 s", storedLong, 6},
            {"long press typed 12", 0, keep, longBus, Act::Type, "12", "3.0 s", storedLong, 6},
            {"long press spun up", 0, keep, longBus, Act::SpinUp, {}, "3.0 s", storedLong, 6},
            {"long press 3 s on model 2", 2, [](Installation& i) { i.SystemSettings.LongPress = 6; }, longBus,
             Act::None, {}, "3.0 s", storedLong, 6},
            // QUILLA and TERRAX: the direct-inputs row edits any time of 1 s to 10 s.
            {"direct typed 7", 3, keep, longDirect, Act::Type, "7", "7.0 s", storedLong, 14},
            {"direct typed 2", 4, keep, longDirect, Act::Type, "2", "2.0 s", storedLong, 4},
            {"direct typed 12", 3, keep, longDirect, Act::Type, "12", "10.0 s", storedLong, 20},
            {"direct 7 spun up", 3, [](Installation& i) { i.SystemSettings.LongPress = 14; }, longDirect,
             Act::SpinUp, {}, "5.0 s", storedLong, 10},
            {"direct 7 spun down", 4, [](Installation& i) { i.SystemSettings.LongPress = 14; }, longDirect,
             Act::SpinDown, {}, "4.5 s", storedLong, 9},
            {"direct 15 s opens as 10", 3, [](Installation& i) { i.SystemSettings.LongPress = 30; }, longDirect,
             Act::None, {}, "10.0 s", storedLong, 20},
        };
        for (const Row& row : rows) {
            // A new installation for each row, so a value stored by one row cannot reach the next.
            Harness h(row.model);
            row.store(*h.Inst);
            FrmOptions dialog(h.Ctx);
            ValueBox* box = row.box(dialog);
            switch (row.act) {
                case Act::None: break;
                case Act::Type: Type(box, row.typed); break;
                case Act::SpinUp: box->Spin(true); break;
                case Act::SpinDown: box->Spin(false); break;
                case Act::TypedThenSpinDown:
                    // No focus event is sent here, so the button itself has to have the text
                    // checked first: 600 becomes 500, and one step of 2 ms down gives 498.
                    box->LineEdit()->setText(row.typed);
                    box->DownButton()->click();
                    break;
            }
            // The text is read before OK is pressed, since OK checks values too and could hide a
            // box that had not corrected itself.
            QVERIFY2(box->Text() == row.text, (std::string(row.name) + ": shows " + box->Text()).c_str());
            dialog.OkButton()->click();
            QVERIFY2(row.stored(*h.Inst) == row.expected,
                     (std::string(row.name) + ": stored " + std::to_string(row.stored(*h.Inst))).c_str());
        }
    }

    // OK pressed while a typed value was not yet checked stores the checked value.
    void OkChecksATypedValue() {
        // Both values are compared in every row, so the one that was not typed must keep what the
        // dialog opened with: a delay of 25 steps, or a long press raised to 3 half seconds.
        struct Row {
            int model;
            const char* box;
            QString typed;
            int delay;
            int longPress;
        };
        for (const Row& row : {Row{0, "TxtDelay", "600", 250, 3}, Row{0, "TxtDelay", "10", 13, 3},
                               Row{1, "TxtLongPress_0", "2.5", 25, 6}, Row{4, "TxtLongPress_1", "7", 25, 14}}) {
            Harness h(row.model);
            FrmOptions dialog(h.Ctx);
            // Only the text is set, without leaving the field, so OK is the first to check it:
            // "10" is below the limit and is stored as 13 steps, or 26 ms.
            dialog.findChild<ValueBox*>(row.box)->LineEdit()->setText(row.typed);
            dialog.OkButton()->click();
            QCOMPARE(int(h.Inst->SystemSettings.RelayDelay), row.delay);
            QCOMPARE(int(h.Inst->SystemSettings.LongPress), row.longPress);
        }
    }

    // The rows of the long press follow the model the installation had when the dialog opened.
    void LongPressRowsByModel() {
        struct Row {
            int model;
            bool directShown;
            const char* busText;  // after typing 7 in the row that edits the time
        };
        // On models 0 to 2 the 7 is typed in the bus row and ends at 3.0 s, stored as 6. On models
        // 3 and 4 it goes in the direct row and is stored as 14, while the disabled bus row shows
        // its highest choice, 3.0 s.
        for (const Row& row : {Row{0, false, "3.0 s"}, Row{1, false, "3.0 s"}, Row{2, false, "3.0 s"},
                               Row{3, true, "3.0 s"}, Row{4, true, "3.0 s"}}) {
            Harness h(row.model);
            FrmOptions dialog(h.Ctx);
            // isHidden() is used because the dialog is not shown here: isVisible() would be false
            // for every control in it.
            QCOMPARE(!dialog.LongPressBox(1)->isHidden(), row.directShown);
            QCOMPARE(dialog.findChild<QWidget*>("LblLongPress_1")->isHidden(), !row.directShown);
            QCOMPARE(dialog.LongPressBox(0)->isEnabled(), !row.directShown);
            Type(row.directShown ? dialog.LongPressBox(1) : dialog.LongPressBox(0), "7");
            QCOMPARE(dialog.LongPressBox(0)->Text(), std::string(row.busText));
            dialog.OkButton()->click();
            QCOMPARE(int(h.Inst->SystemSettings.LongPress), row.directShown ? 14 : 6);
        }
        // Choosing another model button does not change the rows.
        Harness h(0);
        FrmOptions dialog(h.Ctx);
        dialog.ModelButton(3)->click();
        QVERIFY(dialog.LongPressBox(1)->isHidden());
        QVERIFY(dialog.LongPressBox(0)->isEnabled());
    }

    void ModelQuestion() {
        struct Row {
            int from;
            int to;
            bool asks;
        };
        // The question depends on the direction: 1 to 3 asks but 3 to 1 does not. Keeping the
        // model, as in 3 to 3, raises no question.
        const std::vector<Row> rows = {
            {0, 4, true},   // MAGNORA to TERRAX
            {4, 0, false},  // TERRAX to MAGNORA
            {3, 1, false},  // QUILLA to BRAVOLT
            {1, 3, true},   // BRAVOLT to QUILLA
            {0, 1, true},   // from MAGNORA every change asks
            {2, 0, false},  // BRAVOLT Educational to MAGNORA
            {2, 3, true},
            {3, 3, false},
        };
        for (const Row& row : rows) {
            // Each change runs with both answers. Where no question is asked the answer stays
            // unused, and both runs must end with the new model.
            for (BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No}) {
                const QByteArray what = QByteArray::number(row.from) + " to " + QByteArray::number(row.to) +
                                        (answer == BoxAnswer::Yes ? " yes" : " no");
                Harness h(row.from);
                RecordingPrompter prompter;
                prompter.Answers = {answer};
                ScopedPrompter scoped(prompter);
                FrmOptions dialog(h.Ctx);
                dialog.show();
                // Leaves the first tab, so that a refused change can be seen to bring it back.
                dialog.Tabs()->setCurrentIndex(2);
                dialog.ModelButton(row.to)->click();
                dialog.NameBox(1)->setText(QStringLiteral("Site"));
                dialog.OkButton()->click();
                QVERIFY2(int(prompter.Boxes.size()) == (row.asks ? 1 : 0), what.constData());
                if (row.asks) QCOMPARE(prompter.Boxes[0].Text, AskDataLostRequest().Text);
                // A change that raises no question counts as accepted, whatever answer was
                // prepared.
                const bool changed = !row.asks || answer == BoxAnswer::Yes;
                QVERIFY2(int(h.Inst->CentralModel) == (changed ? row.to : row.from), what.constData());
                QVERIFY2(dialog.isVisible() == !changed, what.constData());
                // The names of step 1 are stored either way.
                QCOMPARE(h.Inst->SystemSettings.SiteName.TrimmedString(), std::string("Site"));
                // After No the dialog stays open on the first tab with the old model chosen again,
                // and neither the modified count nor the up-to-date mark has moved.
                if (!changed) {
                    QCOMPARE(dialog.Tabs()->currentIndex(), 0);
                    QCOMPARE(dialog.SelectedModel(), row.from);
                    QRadioButton* old = dialog.ModelButton(row.from);
                    // The button is null when the old model is 2.
                    if (old) QVERIFY(old->isChecked());
                    QVERIFY(!dialog.ModelButton(row.to)->isChecked());
                    QCOMPARE(h.Modified, 0);
                    QVERIFY(h.CentralUpToDate);
                } else {
                    QCOMPARE(h.Modified, 1);
                    QVERIFY(!h.CentralUpToDate);
                    QCOMPARE(h.ScreenInfo, 1);
                    QCOMPARE(h.Layouts, 1);
                }
            }
        }
    }

    // A model-2 installation shows no model button as chosen and keeps its model unless one is clicked.
    void ModelWithoutButton() {
        Harness h(2);
        FrmOptions dialog(h.Ctx);
        for (int m : {0, 1, 3, 4}) QVERIFY(!dialog.ModelButton(m)->isChecked());
        // The selected model is kept apart from the buttons, so it is 2 although none of them is
        // checked.
        QCOMPARE(dialog.SelectedModel(), 2);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        dialog.OkButton()->click();
        QVERIFY(prompter.Boxes.empty());
        QCOMPARE(int(h.Inst->CentralModel), 2);
    }

    void DefaultFileNameFollowsTheModel() {
        struct Row {
            std::string file;
            std::string after;
        };
        // A file name that is the default of the old model is exchanged for the default of the new
        // one; a name the user chose stays as it is.
        for (const Row& row : {Row{MakeVozFileName(0), MakeVozFileName(4)}, Row{"/home/x/house.voz", "/home/x/house.voz"}}) {
            Harness h(0);
            h.App.ConfigFileName = row.file;
            // Plays the part of the main window's file name. The two callbacks hold a reference to
            // it, so it has to outlive the dialog. Both this name and the one in App must follow
            // the model.
            std::string shown = row.file;
            h.Ctx.FileName = [&shown] { return shown; };
            h.Ctx.SetFileName = [&shown](const std::string& n) { shown = n; };
            RecordingPrompter prompter;
            // Going from model 0 to 4 asks about lost data, and only Yes lets the change through.
            prompter.Answers = {BoxAnswer::Yes};
            ScopedPrompter scoped(prompter);
            FrmOptions dialog(h.Ctx);
            dialog.ModelButton(4)->click();
            dialog.OkButton()->click();
            QCOMPARE(h.App.ConfigFileName, row.after);
            QCOMPARE(shown, row.after);
        }
        QCOMPARE(MakeVozFileName(4), std::string("TERRAX.VOZ"));
    }

    // An address is one text box over two stored fields of 50 characters. Opening joins them with
    // a line break, and OK splits them again at the first one.
    void NamesAndAddresses() {
        Harness h;
        h.Inst->SystemSettings.SiteName = "  Villa  ";
        h.Inst->SystemSettings.InstallerAddress1 = " Street 1";
        h.Inst->SystemSettings.InstallerAddress2 = "Town";
        FrmOptions dialog(h.Ctx);
        QCOMPARE(dialog.NameBox(1)->text(), QStringLiteral("Villa"));
        QCOMPARE(dialog.AddressBox(2)->toPlainText(), QStringLiteral("Street 1\nTown"));
        // Two blank fields still give the line break between them, so the box holds one empty line
        // above another.
        QCOMPARE(dialog.AddressBox(1)->toPlainText(), QStringLiteral("\n"));

        const QString longLine(60, QLatin1Char('x'));
        dialog.NameBox(1)->setText(QStringLiteral(" Caf\u00e9 ") + longLine);
        dialog.AddressBox(1)->setPlainText(QStringLiteral("Line 1\nLine 2\n") + longLine);
        dialog.AddressBox(2)->setPlainText(QStringLiteral("Only line"));
        dialog.OkButton()->click();
        const auto& ss = h.Inst->SystemSettings;
        // The name is stored in the one-byte code page, with the leading blank kept. " Caf\xe9 "
        // takes 6 of the 50 characters, so 44 of the 60 times x fit.
        QCOMPARE(std::string(ss.SiteName.Raw()), (" Caf\xe9 " + std::string(44, 'x')));
        QCOMPARE(ss.SiteAddress1.TrimmedString(), std::string("Line 1"));
        QCOMPARE(std::string(ss.SiteAddress2.Raw()), "Line 2\r\n" + std::string(42, 'x'));
        QCOMPARE(ss.InstallerAddress1.TrimmedString(), std::string("Only line"));
        // A single line has to clear the second field, which still held "Town".
        QVERIFY(ss.InstallerAddress2.IsBlank());

        // Characters the code page cannot hold are refused at entry.
        dialog.AddressBox(1)->setPlainText(QStringLiteral("abc"));
        // Inserted at the cursor as typed text would be; the box must drop the character and keep
        // the rest.
        dialog.AddressBox(1)->insertPlainText(QStringLiteral("\u4e2d"));
        QCOMPARE(dialog.AddressBox(1)->toPlainText(), QStringLiteral("abc"));
        // validate() takes both arguments by reference so that it may change them, hence the
        // variables.
        int pos = 0;
        QString chinese = QStringLiteral("\u4e2d");
        QCOMPARE(dialog.NameBox(1)->validator()->validate(chinese, pos), QValidator::Invalid);
    }

    // Every control stores what it shows; a second opening shows it again and Cancel stores nothing.
    void OkThenCancelRoundTrip() {
        Harness h(0);
        Installation& inst = *h.Inst;
        inst.Flags[3].Name = "Holiday";
        inst.LocalMoods[2].Name = "Evening";
        {
            // The block ends the first dialog before the second is built, so the second can show
            // only what was stored.
            FrmOptions dialog(h.Ctx);
            Type(dialog.DelayBox(), "100");
            Type(dialog.NoActionBox(), "8u 30m");
            Type(dialog.DeltaBox(), "3");
            Type(dialog.FreezeBox(), "7.5");
            Type(dialog.AnalogBox(), "12");
            Type(dialog.LightBox(), "9");
            Type(dialog.HumidityBox(), "11");
            Type(dialog.LongPressBox(0), "3");
            dialog.WorkdayBox(0)->setChecked(false);
            dialog.WorkdayBox(5)->setChecked(true);
            dialog.SummerBox()->setChecked(false);
            dialog.HeatingList()->setCurrentIndex(2);
            // Selecting a kind fills the element list beside it. Only local mood 2 has a name, so
            // the list gets one entry, although the mood's number is 2.
            dialog.StartKindList()->setCurrentIndex(dialog.StartKindList()->findData(8));
            QCOMPARE(dialog.StartElementList()->count(), 1);
            dialog.StartElementList()->setCurrentIndex(0);
            // findData() gives -1 for a kind that is not offered, which clears the selection and
            // leaves the element list empty. Kind 8 is then chosen so that OK stores a real
            // reference.
            dialog.ServiceKindList()->setCurrentIndex(dialog.ServiceKindList()->findData(int(ElementKind::Flag)));
            QCOMPARE(dialog.ServiceElementList()->count(), 0);  // flags are not in the kind list
            dialog.ServiceKindList()->setCurrentIndex(dialog.ServiceKindList()->findData(8));
            dialog.ServiceElementList()->setCurrentIndex(0);
            dialog.OkButton()->click();
        }
        const auto& ss = inst.SystemSettings;
        // The stored forms of what was typed: 100 ms is 50 steps of 2 ms, 8 hours 30 is 34 quarter
        // hours, 3 degrees of difference is 6 halves, and 7.5 degrees of frost is 15 halves plus
        // 80, so 95.
        QCOMPARE(int(ss.RelayDelay), 50);
        QCOMPARE(int(inst.NoActionTimer.Delay), 34);
        QCOMPARE(int(ss.HeatCoolDelta), 6);
        QCOMPARE(int(ss.FrostTemperature), 95);
        QCOMPARE(int(ss.AnalogDelta), 24);
        QCOMPARE(int(ss.LightHysteresis), 9);
        QCOMPARE(int(ss.HumidityHysteresis), 11);
        QCOMPARE(int(ss.LongPress), 6);
        // The list runs from Monday to Sunday; day 0 was cleared and day 5 set, and the other five
        // are as they were in the new installation.
        QCOMPARE(std::vector<int>(ss.Workdays.begin(), ss.Workdays.end()), (std::vector<int>{0, 1, 1, 1, 1, 1, 0}));
        QCOMPARE(int(ss.SummerTimeAuto), 0);
        QCOMPARE(int(ss.HeatingType), 2);
        QCOMPARE(int(ss.StartKind), 8);
        QCOMPARE(int(ss.StartNumber), 2);
        QCOMPARE(int(inst.NoActionTimer.ServiceKind), 8);
        QCOMPARE(int(inst.NoActionTimer.ServiceNumber), 2);

        const auto before = Bytes(inst);
        const int modified = h.Modified;
        // OK cleared this mark; it is set again so that a Cancel which touched it would show.
        h.CentralUpToDate = true;
        {
            FrmOptions dialog(h.Ctx);
            QCOMPARE(dialog.DelayBox()->Text(), std::string("100 mSec"));
            // The box writes the hours with two digits, although "8u 30m" was typed.
            QCOMPARE(dialog.NoActionBox()->Text(), std::string("08u 30m"));
            QCOMPARE(dialog.FreezeBox()->Text(), "7.5" + degC);
            QCOMPARE(dialog.StartKindList()->currentData().toInt(), 8);
            // The item data of an element list joins kind and number in one key, so element 2 of
            // kind 8 cannot be confused with element 2 of another kind.
            QCOMPARE(dialog.StartElementList()->currentData().toInt(), ElementKey(8, 2));
            QCOMPARE(dialog.ServiceElementList()->currentData().toInt(), ElementKey(8, 2));
            QVERIFY(!dialog.WorkdayBox(0)->isChecked());
            QVERIFY(dialog.WorkdayBox(5)->isChecked());
            QCOMPARE(dialog.HeatingList()->currentIndex(), 2);
            // Change everything, then Cancel.
            Type(dialog.DelayBox(), "400");
            dialog.NameBox(2)->setText(QStringLiteral("Someone"));
            dialog.ModelButton(1)->click();
            // Choosing a language in the list must not switch the program yet: after Cancel the
            // offset is still 0.
            dialog.LanguageList()->setCurrentIndex(0);
            dialog.WorkdayBox(1)->setChecked(false);
            dialog.StartKindList()->setCurrentIndex(0);
            dialog.CancelButton()->click();
        }
        QVERIFY(Bytes(inst) == before);
        QCOMPARE(int(inst.CentralModel), 0);
        QCOMPARE(LanguageOffset(), 0);
        QCOMPARE(h.Modified, modified);
        QVERIFY(h.CentralUpToDate);
    }

    // A stored function whose element is gone, or whose kind the list does not offer, shows no selection,
    // and OK keeps it; so does a heating type the list does not offer.
    void ReferencesWithoutItems() {
        // An empty selection on OK means that nothing was chosen, not that the reference should be
        // cleared. Storing the selection blindly would lose the references prepared here.
        Harness h(0);
        h.Inst->SystemSettings.StartKind = 8;
        h.Inst->SystemSettings.StartNumber = 7;  // a free local mood
        h.Inst->NoActionTimer.ServiceKind = 15;  // flags are not offered
        h.Inst->NoActionTimer.ServiceNumber = 0;
        h.Inst->SystemSettings.HeatingType = 9;
        FrmOptions dialog(h.Ctx);
        QCOMPARE(dialog.StartKindList()->currentData().toInt(), 8);
        // The kind is offered but its element is not, so only the element list is without a
        // selection; for the service function the kind itself is missing and its element list is
        // empty.
        QCOMPARE(dialog.StartElementList()->currentIndex(), -1);
        QCOMPARE(dialog.ServiceKindList()->currentIndex(), -1);
        QCOMPARE(dialog.ServiceElementList()->count(), 0);
        QCOMPARE(dialog.HeatingList()->currentIndex(), -1);
        dialog.OkButton()->click();
        QCOMPARE(int(h.Inst->SystemSettings.StartKind), 8);
        QCOMPARE(int(h.Inst->SystemSettings.StartNumber), 7);
        QCOMPARE(int(h.Inst->NoActionTimer.ServiceKind), 15);
        QCOMPARE(int(h.Inst->NoActionTimer.ServiceNumber), 0);
        QCOMPARE(int(h.Inst->SystemSettings.HeatingType), 9);
    }

    // The automatic start function and the no-action alarm, each stored listed or not (local mood 30 has no
    // name, relay 40 lies on no module): OK, and a walk of 40 Tabs through the tab that shows them then OK,
    // store the installation byte for byte as it was; choosing in the selector replaces the reference and
    // nothing else, choosing its kind again (no element) stores none.
    void StoredReferencesSurviveOkUntilTheirSelectorIsChosenIn_data() {
        // The four columns give 2 x 2 x 2 x 4 = 32 rows: which selector, which kind, listed or
        // not, and what the user does before OK.
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("way");
        const char* ways[] = {"OK", "Tab walk, OK", "another element chosen, OK", "kind chosen again, OK"};
        for (bool start : {true, false})
            for (int kind : {int(ElementKind::LocalMood), int(ElementKind::Relay)})
                for (bool listed : {true, false})
                    for (int way = 0; way < 4; ++way)
                        QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3, %4")
                                                     .arg(start ? QStringLiteral("start function")
                                                                : QStringLiteral("no-action alarm"),
                                                          kind == ElementKind::Relay ? QStringLiteral("a relay")
                                                                                     : QStringLiteral("a local mood"),
                                                          listed ? QStringLiteral("listed")
                                                                 : QStringLiteral("not listed"),
                                                          QLatin1String(ways[way]))))
                            << start << kind << listed << way;
    }

    void StoredReferencesSurviveOkUntilTheirSelectorIsChosenIn() {
        QFETCH(bool, start);
        QFETCH(int, kind);
        QFETCH(bool, listed);
        QFETCH(int, way);
        Harness h(0);
        Installation& inst = *h.Inst;
        // Values that the dialog opens as they are, so that only the selectors are in question.
        inst.SystemSettings.LongPress = 3;
        // 4 half degrees is 2.0. The 1.5 of a new installation would be raised to that on opening,
        // and OK would then change the file for a reason that has nothing to do with the
        // selectors.
        inst.SystemSettings.HeatCoolDelta = 4;
        inst.SystemSettings.SummerTimeAuto = 1;
        inst.LocalMoods[0].Name = "Evening";
        inst.LocalMoods[1].Name = "Reading";
        ModuleRec& relays = inst.Modules[0];
        relays.Name = "Relays";
        relays.Type = ModuleType::RelayA;
        // This is relay number 2, as relays count from 1 while the outputs of the first module are
        // indexed from 0. Relay 40 has no module behind it.
        relays.Outputs[1].Name = "Hall light";
        const int number = kind == ElementKind::Relay ? (listed ? 2 : 40) : (listed ? 0 : 30);
        // References into the installation, so that the same lines can prepare either selector;
        // writing through them changes the data the dialog will read.
        Byte& storedKind = start ? inst.SystemSettings.StartKind : inst.NoActionTimer.ServiceKind;
        Byte& storedNumber = start ? inst.SystemSettings.StartNumber : inst.NoActionTimer.ServiceNumber;
        storedKind = static_cast<Byte>(kind);
        storedNumber = static_cast<Byte>(number);
        // The other selector holds a listed reference throughout.
        Byte& otherKind = start ? inst.NoActionTimer.ServiceKind : inst.SystemSettings.StartKind;
        Byte& otherNumber = start ? inst.NoActionTimer.ServiceNumber : inst.SystemSettings.StartNumber;
        otherKind = ElementKind::LocalMood;
        otherNumber = 1;
        // The copy has to be taken after all preparation and before the dialog is built. From here
        // on it changes only by what the chosen way should store.
        Installation expected = inst;
        Byte& expectedKind = start ? expected.SystemSettings.StartKind : expected.NoActionTimer.ServiceKind;
        Byte& expectedNumber = start ? expected.SystemSettings.StartNumber : expected.NoActionTimer.ServiceNumber;
        // Way 2 chooses local mood 1 whatever was stored before, and way 3 expects no reference;
        // ways 0 and 1 keep the copy unchanged.
        if (way == 2) {
            expectedKind = ElementKind::LocalMood;
            expectedNumber = 1;
        } else if (way == 3) {
            expectedKind = 0;
            expectedNumber = 0;
        }

        FrmOptions dialog(h.Ctx);
        QComboBox* kinds = start ? dialog.StartKindList() : dialog.ServiceKindList();
        QComboBox* elements = start ? dialog.StartElementList() : dialog.ServiceElementList();
        QCOMPARE(kinds->currentData().toInt(), kind);
        QCOMPARE(elements->currentIndex() >= 0, listed);
        dialog.show();
        // The Tab walk and the mouse click need a dialog that is shown, with the tab of the two
        // selectors in front.
        dialog.Tabs()->setCurrentIndex(1);
        if (way == 1) {
            QVERIFY(PressTab(dialog));
        } else if (way == 2) {
            kinds->setCurrentIndex(kinds->findData(int(ElementKind::LocalMood)));
            // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the
            // user. The test emits it so that the dialog can tell the choice from its own filling
            // of the list, also when the kind was already the current one.
            emit kinds->activated(kinds->currentIndex());
            elements->setCurrentIndex(elements->findData(ElementKey(ElementKind::LocalMood, 1)));
            QVERIFY(elements->currentIndex() >= 0);
            emit elements->activated(elements->currentIndex());
        } else if (way == 3) {
            // The kind shown chosen once more: its element list is filled anew (start function) or kept
            // with its selection (no-action alarm); a listed no-action alarm keeps its element.
            emit kinds->activated(kinds->currentIndex());
            // The one exception to storing no reference: choosing the kind again leaves the listed
            // alarm element selected, so OK stores the same reference as before.
            if (!start && listed) {
                expectedKind = static_cast<Byte>(kind);
                expectedNumber = static_cast<Byte>(number);
            }
        }
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The difference is compared as text first because a failure then names what differs; the
        // byte comparison after it covers the whole file.
        QCOMPARE(QString::fromStdString(zeb::testing::InstallationDifference(expected, inst)), QString());
        QVERIFY(Bytes(inst) == Bytes(expected));
    }

    // New beside a kind list creates the element in its editor and selects it; Edit reopens it.
    void NewAndEditFromTheKindLists() {
        Harness h(0);
        ClearElementEditors();
        int opened = 0;
        // A small editor in place of the real one for local moods. When it finishes it names the
        // element whose index the dispatch put in NewLd and marks the edit as accepted, as an
        // editor closed with OK would.
        RegisterElementEditor(QStringLiteral("FrmLocMood"), [&opened](Installation& inst, QWidget* parent) {
            auto* editor = new QDialog(parent);
            QObject::connect(editor, &QDialog::finished, [&inst, editor, &opened](int) {
                ++opened;
                const int index = editor->property("NewLd").toInt();
                inst.LocalMoods[static_cast<std::size_t>(index)].Name = "Renamed";
                SetEditAccepted(true);
            });
            return editor;
        });
        FrmOptions dialog(h.Ctx);
        dialog.ServiceKindList()->setCurrentIndex(dialog.ServiceKindList()->findData(8));
        // Prepared before the click, because the New button does not return until the editor has
        // closed.
        OnModal([](QDialog& editor) { editor.accept(); });
        dialog.findChild<QPushButton*>("CmdNewService")->click();
        QCOMPARE(opened, 1);
        QCOMPARE(dialog.ServiceElementList()->count(), 1);
        QCOMPARE(dialog.ServiceElementList()->currentData().toInt(), ElementKey(8, 0));
        // The editor gave the name after the element was created, so the list has to be filled
        // again after it closes to show "Renamed".
        QVERIFY(dialog.ServiceElementList()->currentText().contains(QStringLiteral("Renamed")));

        OnModal([](QDialog& editor) { editor.accept(); });
        dialog.findChild<QPushButton*>("CmdEditService")->click();
        QCOMPARE(opened, 2);
        QCOMPARE(dialog.ServiceElementList()->currentData().toInt(), ElementKey(8, 0));

        // "None" creates nothing.
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        // The first entry is "None". New has to answer with a beep and open no editor.
        dialog.StartKindList()->setCurrentIndex(0);
        dialog.findChild<QPushButton*>("CmdNewStart")->click();
        QCOMPARE(prompter.Beeps, 1);
        // Kind 0 is also the number of the not connected elements, so this would catch "None"
        // being taken for a kind and an element being created.
        QVERIFY(h.Inst->NotConnected[0].Name.IsBlank());
        // The registered editor refers to the local counter, so it must not stay behind when this
        // test ends.
        ClearElementEditors();
    }

    // The Options command: after the dialog the settings file is written and every open window takes
    // the chosen language.
    void LanguageChangeReachesOpenWindows() {
        Harness h(0);
        QMainWindow main;
        // A plain window with the object names of the main window and its File menu is enough
        // here: captions are found by these names, and the "x" must give way to the translated
        // text.
        main.setObjectName(QStringLiteral("FrmBrindel"));
        QMenu* file = main.menuBar()->addMenu(QStringLiteral("x"));
        file->setObjectName(QStringLiteral("MnuFile"));
        main.show();

        OnModal([](QDialog& d) {
            auto* taal = d.findChild<QComboBox*>("CboTaal");
            taal->setCurrentIndex(taal->findData(30000));
            d.findChild<QPushButton*>("cmdOk")->click();
        });
        // True tells that the dialog ended with OK. The command itself, not the dialog, then
        // writes the settings and gives the open windows their captions.
        QVERIFY(ShowOptionsDialog(h.Ctx, &main));
        // The chosen language has to arrive in three places: the running program, the installation
        // and the program settings.
        QCOMPARE(LanguageOffset(), 30000);
        QCOMPARE(int(h.Inst->SystemSettings.LanguageOffset), 30000);
        QCOMPARE(h.App.IniLanguage, 30000);
        QCOMPARE(h.SettingsWritten, 1);
        QCOMPARE(file->title(), QStringLiteral("Datei"));
        QCOMPARE(KindNames[1], GetText(101));  // the name tables follow the language too

        // Cancel also writes the settings file and re-captions, in the language that holds.
        OnModal([](QDialog& d) {
            auto* taal = d.findChild<QComboBox*>("CboTaal");
            taal->setCurrentIndex(taal->findData(0));
            d.findChild<QPushButton*>("cmdCancel")->click();
        });
        // After Cancel the result is false and the language stays at 30000, yet the settings are
        // written a second time.
        QVERIFY(!ShowOptionsDialog(h.Ctx, &main));
        QCOMPARE(h.SettingsWritten, 2);
        QCOMPARE(LanguageOffset(), 30000);
        QCOMPARE(file->title(), QStringLiteral("Datei"));
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }

    // The program's wiring: the main window's Options command and the name dialog of the dispatch work on
    // the main window's data and mark it modified; the window takes the new language.
    void OptionsCommandOfTheMainWindow() {
        QTemporaryDir dir;
        // Sends the settings file to a temporary folder, so the test does not touch the one of the
        // machine. It is set before the program data and the window exist, and the folder is
        // removed with dir.
        qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        Hooks() = ShellHooks{};
        ProgramData data;
        FrmBrindel main(data);
        // The dispatch gets the context of this very window, so an edit made through it marks this
        // window modified.
        RegisterShellEditors(main.ShellContext());
        main.show();
        main.UpdateAvailableCommands();
        // Both marks are put in the unmodified state first, so that the checks after the dialog
        // show what the dialog did.
        main.SetInstallationModified(false);
        data.CentralUpToDate = true;
        QAction* options = main.findChild<QAction*>("MnuOptionsOptions");
        QVERIFY(options && options->isEnabled());

        OnModal([](QDialog& d) {
            auto* taal = d.findChild<QComboBox*>("CboTaal");
            taal->setCurrentIndex(taal->findData(30000));
            d.findChild<QLineEdit*>("TxtName_1")->setText(QStringLiteral("Haus Sonne"));
            d.findChild<QPushButton*>("cmdOk")->click();
        });
        // Returns only after the modal dialog has closed, so the results can be read directly
        // below.
        options->trigger();
        QCOMPARE(data.Inst.SystemSettings.SiteName.TrimmedString(), std::string("Haus Sonne"));
        QCOMPARE(int(data.Inst.SystemSettings.LanguageOffset), 30000);
        QVERIFY(main.InstallationModified());
        QVERIFY(!data.CentralUpToDate);
        QCOMPARE(main.findChild<QMenu*>("MnuFile")->title(), QStringLiteral("Datei"));
        // Reads the settings file back from disk: it has to contain the chosen offset.
        QFile ini(dir.filePath("Brindel.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("30000"));

        // A flag edited through the dispatch marks the same window modified.
        main.SetInstallationModified(false);
        data.Inst.Flags[0].Name = "Night";
        OnModal([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("FrmName"));
            d.findChild<QLineEdit*>("txtFunction")->setText(QStringLiteral("Nacht"));
            d.findChild<QPushButton*>("cmdOk")->click();
        });
        // False means that the edit was accepted.
        QVERIFY(!EditElement(data.Inst, ElementKind::Flag, 0, &main));
        QCOMPARE(data.Inst.Flags[0].Name.TrimmedString(), std::string("Nacht"));
        QVERIFY(main.InstallationModified());

        // Hooks, editors, offset and name tables are global and would otherwise reach later tests,
        // with editors that refer to a window that is gone.
        Hooks() = ShellHooks{};
        ClearElementEditors();
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }

    // What the dialog stores survives a save and a reload.
    void SavedFileShowsTheSameOptions() {
        // Model 3 edits the long press in the direct-inputs row, where 4.5 s is a possible value;
        // the bus row would bring it to 1.5 or 3.0 s.
        Harness h(3);
        {
            RecordingPrompter prompter;
            ScopedPrompter scoped(prompter);
            FrmOptions dialog(h.Ctx);
            dialog.NameBox(1)->setText(QStringLiteral("Villa Nova"));
            dialog.AddressBox(2)->setPlainText(QStringLiteral("Road 5\nHilltown"));
            Type(dialog.LongPressBox(1), "4.5");
            Type(dialog.DelayBox(), "60");
            dialog.LanguageList()->setCurrentIndex(dialog.LanguageList()->findData(0));
            dialog.OkButton()->click();
        }
        // Kept to the end: the dialog has to show the loaded values, and encoding the loaded
        // installation has to give the same bytes again.
        const auto bytes = EncodeInstallationFile(*h.Inst);
        Installation loaded;
        AppStateRec app;
        QCOMPARE(LoadInstallationBytes(bytes, loaded, app), LoadStatus::Loaded);
        // The second dialog works on the loaded installation, with the other services of the
        // context unchanged.
        ShellDialogContext ctx = h.Ctx;
        ctx.Inst = &loaded;
        FrmOptions dialog(ctx);
        QCOMPARE(dialog.NameBox(1)->text(), QStringLiteral("Villa Nova"));
        QCOMPARE(dialog.AddressBox(2)->toPlainText(), QStringLiteral("Road 5\nHilltown"));
        QCOMPARE(dialog.LongPressBox(1)->Text(), std::string("4.5 s"));
        QCOMPARE(dialog.DelayBox()->Text(), std::string("60 mSec"));
        QVERIFY(dialog.ModelButton(3)->isChecked());
        QVERIFY(EncodeInstallationFile(loaded) == bytes);
    }
};

QTEST_MAIN(FrmOptionsTest)
#include "FrmOptionsTest.moc"
