// The output-module editor driven as the installer drives it, on fixture installations.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <cstdint>
#include <string>
#include <vector>

#include "configfile/ConfigFile.h"
#include "editors/lists/FrmList.h"
#include "editors/lists/FrmOutput.h"
#include "model/Kinds.h"
#include "model/RecordCodec.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "resources/pictures/ModulePictures.h"
#include "shell/FrmBrindel.h"
#include "shell/InstallationTree.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/FullWidthNames.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/ToolRunner.h"
#include "tests/support/ui/FocusRound.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;
using namespace zeb::test;

namespace {

ModuleRec& Put(Installation& inst, int index, int type, int base, std::string_view name = "Module") {
    ModuleRec& m = inst.Modules[static_cast<std::size_t>(index)];
    m.Name = name;
    m.Type = static_cast<Byte>(type);
    m.Base = static_cast<Byte>(base);
    return m;
}

// Opens the editor the way the list window does (NewGroup, NewFnc, NewLd), shown and active.
void Open(FrmOutput& e, int group, int fnc, int ld, QVariant action = QVariant()) {
    e.setProperty("NewGroup", group);
    e.setProperty("NewFnc", fnc);
    e.setProperty("NewLd", ld);
    if (action.isValid()) e.setProperty("Action", action);
    e.show();
    QApplication::setActiveWindow(&e);
    QVERIFY(QTest::qWaitForWindowActive(&e));
}

void ChooseType(FrmOutput& e, int type) {
    QComboBox* box = e.TypeList();
    const int index = box->findData(type);
    QVERIFY2(index >= 0, qPrintable(QStringLiteral("type %1 not offered").arg(type)));
    box->setCurrentIndex(index);
}

// Types text into a value box and leaves it for the given control.
void TypeAndLeave(ValueBox* box, const QString& text, QWidget* next) {
    box->LineEdit()->setFocus(Qt::MouseFocusReason);
    box->LineEdit()->selectAll();
    QTest::keyClicks(box->LineEdit(), text);
    next->setFocus(Qt::MouseFocusReason);
}

QPushButton* OkButton(FrmOutput& e) { return e.findChild<QPushButton*>("cmdOk"); }

}  // namespace

class FrmOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UsePointSeparator();
        ApplyLanguage(TableMode{});
    }
    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    // Relay output 13 lies in block 1: the editor edits that module with row 5 (index 4) selected.
    void OpeningOnAnOutputEditsItsModule() {
        Harness h;
        Put(*h.Inst, 0, ModuleType::RelayA, 0);
        ModuleRec& m = Put(*h.Inst, 3, ModuleType::RelayS, 1, "Hall relays");
        m.Outputs[4].Name = "Porch";
        m.Outputs[4].Power = 60;
        FrmOutput e(h.Ctx);
        Open(e, ListGroup::AllOutputs, ElementKind::Relay, 13);
        QCOMPARE(e.windowTitle(), QStringLiteral("Define Output"));
        QCOMPARE(e.findChild<QGroupBox*>("FraTypes")->title(), QStringLiteral("Type Output:"));
        QCOMPARE(e.findChild<QLabel*>("LblRoom")->text(), QStringLiteral("Room (for PALVEX)"));
        QCOMPARE(e.ModuleIndex(), 3);
        QCOMPARE(e.property("NewLd").toInt(), 3);
        QCOMPARE(e.SelectedOutput(), 4);
        QCOMPARE(e.AddressBox()->text(), QStringLiteral(" 3"));
        QCOMPARE(e.ModuleNameBox()->text(), QStringLiteral("Hall relays"));
        QCOMPARE(e.TypeList()->currentData().toInt(), int(ModuleType::RelayS));
        QCOMPARE(e.TypeList()->count(), 6);
        QCOMPARE(e.NumberLabel(0)->text(), QStringLiteral("9"));
        QCOMPARE(e.NumberLabel(7)->text(), QStringLiteral("16"));
        QCOMPARE(e.OutputName(4)->text(), QStringLiteral("Porch"));
        QCOMPARE(e.PowerBox()->LineEdit()->text(), QStringLiteral("60"));
        QVERIFY(e.OutputName(4)->styleSheet().contains("255, 255, 1"));
        QVERIFY(e.OutputName(3)->styleSheet().isEmpty());
        QCOMPARE(e.FocusFrame()->geometry().center(), e.NumberButton(4)->geometry().center());
        QVERIFY(e.FocusFrame()->isVisible());
        QVERIFY(!e.RampBox()->isVisible());
        QVERIFY(!e.PulseBox()->isVisible());

        // A click on another number button moves the selection and the frame.
        e.NumberButton(1)->click();
        QCOMPARE(e.SelectedOutput(), 1);
        QVERIFY(e.OutputName(4)->styleSheet().isEmpty());
        QCOMPARE(e.FocusFrame()->geometry().center(), e.NumberButton(1)->geometry().center());
        // Entering a row's icon list selects that row.
        e.IconList(6)->setFocus(Qt::TabFocusReason);
        QCOMPARE(e.SelectedOutput(), 6);
        e.reject();

        // A not-connected output is not edited here: the editor closes at once.
        FrmOutput nc(h.Ctx);
        nc.setProperty("NewGroup", ListGroup::AllOutputs);
        nc.setProperty("NewFnc", ElementKind::None);
        nc.setProperty("NewLd", 4);
        nc.show();
        QTRY_VERIFY(!nc.isVisible());
        QCOMPARE(nc.ModuleIndex(), -1);
    }

    // The built-in modules of the QUILLA unit: only their three types, the list locked, and a name the
    // installer cannot type (the unit names them at every load).
    void BuiltInModulesOfTheUnit() {
        Harness h(ModelIndex::Quilla);
        FrmOutput e(h.Ctx);
        Open(e, ListGroup::RelayModules, 0, 1);
        QCOMPARE(e.TypeList()->count(), 3);
        QVERIFY(!e.TypeList()->isEnabled());
        QCOMPARE(e.TypeList()->currentData().toInt(), int(ModuleType::BuiltIn2));
        QVERIFY(e.ModuleNameBox()->isReadOnly());
        QCOMPARE(e.NumberButton(0)->text(), QStringLiteral("9"));
        QCOMPARE(e.NumberLabel(0)->text(), QStringLiteral("9"));
        e.reject();

        FrmOutput other(h.Ctx);
        Put(*h.Inst, 4, ModuleType::RelayA, 3);
        Open(other, ListGroup::RelayModules, 0, 4);
        QVERIFY(!other.ModuleNameBox()->isReadOnly());
        other.reject();
    }

    // A change of class over named outputs asks; No keeps type, block and names; Yes takes the first free
    // motor block, its name, four rows and the motor icons.
    void ClassChangeAsksAndRenumbers() {
        Harness h;
        ModuleRec& m = Put(*h.Inst, 2, ModuleType::RelayA, 1, "Upstairs");
        for (int i = 0; i < 8; ++i) {
            m.Outputs[static_cast<std::size_t>(i)].Name = "Out " + std::to_string(i + 1);
            m.Outputs[static_cast<std::size_t>(i)].Icon = static_cast<Byte>(i % 6);
        }
        Put(*h.Inst, 0, ModuleType::MotorInterface, 0);
        const ModuleRec before = m;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);

        FrmOutput e(h.Ctx);
        Open(e, ListGroup::RelayModules, 0, 2);
        prompter.Answers.push_back(BoxAnswer::No);
        ChooseType(e, ModuleType::MotorInterface);
        QCOMPARE(prompter.Boxes.size(), std::size_t{1});
        QCOMPARE(prompter.Boxes[0].Text, std::string("Data will be lost!\n\rContinue?"));
        QCOMPARE(e.TypeList()->currentData().toInt(), int(ModuleType::RelayA));
        QCOMPARE(e.ModuleNameBox()->text(), QStringLiteral("Upstairs"));
        QCOMPARE(e.NumberLabel(0)->text(), QStringLiteral("9"));
        QVERIFY(e.NumberButton(7)->isVisible());

        prompter.Answers.push_back(BoxAnswer::Yes);
        ChooseType(e, ModuleType::MotorInterface);
        QCOMPARE(prompter.Boxes.size(), std::size_t{2});
        QCOMPARE(e.ModuleNameBox()->text(), QStringLiteral("MOTOR interfaces (5 - 8)"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(e.NumberLabel(i)->text(), QString::number(5 + i));
            QCOMPARE(e.OutputName(i)->text(), QStringLiteral("Out %1").arg(i + 1));
            QCOMPARE(e.NumberButton(i)->text(), QString::number(i + 1));
            QCOMPARE(e.IconList(i)->count(), 2);
            QVERIFY(e.NumberButton(i)->isVisible());
        }
        for (int i = 4; i < 8; ++i) {
            QVERIFY(!e.NumberButton(i)->isVisible());
            QVERIFY(!e.OutputName(i)->isVisible());
        }
        QCOMPARE(e.NumberButton(1)->x() - e.NumberButton(0)->x(), 85);
        QVERIFY(e.PulseBox()->isVisible());
        // Icons 1..5 became 0 ("Not visible").
        QCOMPARE(e.IconList(1)->currentText(), QStringLiteral("Not visible"));
        for (const auto& o : e.Editing()->ModuleCopy.Outputs) QCOMPARE(int(o.Icon), 0);
        // Nothing reached the installation before OK.
        QCOMPARE(h.Inst->Modules[2].Type, before.Type);
        e.CmdOkClick();
        QCOMPARE(int(h.Inst->Modules[2].Type), int(ModuleType::MotorInterface));
        QCOMPARE(int(h.Inst->Modules[2].Base), 1);
        QCOMPARE(h.Inst->Modules[2].Name.TrimmedString(), std::string("MOTOR interfaces (5 - 8)"));
        QVERIFY(EditAccepted());
        QCOMPARE(h.Modified, 1);
        QVERIFY(!h.CentralUpToDate);
    }

    // VARLNK: every ramp 0.5 s at once, and the ramp box holds 0.5 s only.
    void VarlnkRampsAreFixed() {
        Harness h;
        ModuleRec& m = Put(*h.Inst, 1, ModuleType::Dimmer8, 0);
        for (auto& o : m.Outputs) o.Time = 20;
        m.Outputs[2].Icon = 3;
        FrmOutput e(h.Ctx);
        Open(e, ListGroup::DimmerModules, 0, 1);
        QVERIFY(e.RampBox()->isVisible());
        QCOMPARE(e.RampBox()->LineEdit()->text(), QStringLiteral("10.0 s"));
        ChooseType(e, ModuleType::Varlnk);
        for (const auto& o : e.Editing()->ModuleCopy.Outputs) QCOMPARE(int(o.Time), 1);
        QCOMPARE(e.RampBox()->LineEdit()->text(), QStringLiteral("0.5 s"));
        QCOMPARE(e.IconList(2)->currentText(), QStringLiteral("Not visible"));
        e.RampBox()->UpButton()->click();
        QCOMPARE(e.RampBox()->LineEdit()->text(), QStringLiteral("0.5 s"));
        TypeAndLeave(e.RampBox(), "3", e.ModuleNameBox());
        QCOMPARE(e.RampBox()->LineEdit()->text(), QStringLiteral("0.5 s"));
        ChooseType(e, ModuleType::Dimmer8);  // the ramps stay
        QCOMPARE(int(e.Editing()->ModuleCopy.Outputs[7].Time), 1);
        e.CmdOkClick();
        QCOMPARE(int(h.Inst->Modules[1].Type), int(ModuleType::Dimmer8));
        QCOMPARE(int(h.Inst->Modules[1].Outputs[7].Time), 1);
    }

    // Pulse 700 becomes 600 ms; left for OK it makes the first OK beep and return to the box, the second
    // store 15. Power 40000 keeps 32767; a text that is no number keeps the stored power.
    void ValueLimitsAndTheDeferredOk() {
        Harness h;
        Put(*h.Inst, 0, ModuleType::MotorInterface, 0, "Blinds");
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        FrmOutput e(h.Ctx);
        Open(e, ListGroup::MotorInterfaces, 0, 0);
        e.NumberButton(2)->click();

        TypeAndLeave(e.PulseBox(), "700", e.ModuleNameBox());  // left for another field: no pending entry
        QCOMPARE(e.PulseBox()->LineEdit()->text(), QStringLiteral("600 mSec"));
        QCOMPARE(int(e.Editing()->ModuleCopy.Outputs[2].Time), 15);

        e.NumberButton(2)->click();
        TypeAndLeave(e.PulseBox(), "700", OkButton(e));
        QCOMPARE(e.PulseBox()->LineEdit()->text(), QStringLiteral("600 mSec"));
        e.CmdOkClick();
        QCOMPARE(prompter.Beeps, 1);
        QVERIFY(e.isVisible());
        QCOMPARE(int(h.Inst->Modules[0].Outputs[2].Time), 0);  // nothing stored
        QCOMPARE(QApplication::focusWidget(), e.PulseBox()->LineEdit());
        QCOMPARE(e.PulseBox()->LineEdit()->selectedText(), QStringLiteral("600 mSec"));

        e.NumberButton(2)->click();
        TypeAndLeave(e.PowerBox(), "40000", e.ModuleNameBox());
        QCOMPARE(e.PowerBox()->LineEdit()->text(), QStringLiteral("32767"));
        e.NumberButton(1)->click();
        TypeAndLeave(e.PowerBox(), "250", e.ModuleNameBox());
        e.NumberButton(1)->click();
        TypeAndLeave(e.PowerBox(), "lots", e.ModuleNameBox());
        QCOMPARE(e.PowerBox()->LineEdit()->text(), QStringLiteral("250"));

        // A click on another number button leaves the box: the value goes to the row it was typed for.
        e.NumberButton(0)->click();
        e.PowerBox()->LineEdit()->setFocus(Qt::MouseFocusReason);
        e.PowerBox()->LineEdit()->selectAll();
        QTest::keyClicks(e.PowerBox()->LineEdit(), "1200");
        QTest::mouseClick(e.NumberButton(3), Qt::LeftButton);
        QCOMPARE(e.SelectedOutput(), 3);
        QCOMPARE(int(e.Editing()->ModuleCopy.Outputs[0].Power), 1200);

        e.CmdOkClick();
        QVERIFY(!e.isVisible());
        QCOMPARE(prompter.Beeps, 1);
        QCOMPARE(int(h.Inst->Modules[0].Outputs[0].Power), 1200);
        QCOMPARE(int(h.Inst->Modules[0].Outputs[2].Time), 15);
        QCOMPARE(int(h.Inst->Modules[0].Outputs[2].Power), 32767);
        QCOMPARE(int(h.Inst->Modules[0].Outputs[1].Power), 250);
    }

    // A value typed and confirmed with Enter (the focus never left the box) is checked at OK as leaving
    // the box for OK would be.
    void ValueTypedButNotLeftIsCheckedAtOk() {
        Harness h;
        Put(*h.Inst, 0, ModuleType::Dimmer8, 0);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        FrmOutput e(h.Ctx);
        Open(e, ListGroup::DimmerModules, 0, 0);
        e.RampBox()->LineEdit()->setFocus(Qt::MouseFocusReason);
        e.RampBox()->LineEdit()->selectAll();
        QTest::keyClicks(e.RampBox()->LineEdit(), "200");
        QTest::keyClick(e.RampBox()->LineEdit(), Qt::Key_Return);
        QCOMPARE(prompter.Beeps, 1);
        QVERIFY(e.isVisible());
        QCOMPARE(e.RampBox()->LineEdit()->text(), QStringLiteral("127.5 s"));
        QCOMPARE(int(h.Inst->Modules[0].Outputs[0].Time), 0);
        e.CmdOkClick();
        QVERIFY(!e.isVisible());
        QCOMPARE(int(h.Inst->Modules[0].Outputs[0].Time), 255);
    }

    // A ramp or pulse stored outside the box's limits (a ramp of 0, below 0.5 s; a pulse of 20, 800 ms,
    // above 600 ms) stays as stored through leaving the box, and through Tab and Shift+Tab round the whole
    // editor (every row's output holds it, as each row's focus shows its own output's values). A spin button
    // brings it into the limits, steps from there and stores the step, also at a limit.
    void AStoredTimeStaysUntilTypedOrSpun() {
        enum class Act { Leave, TabRound, Down, Up };
        struct Case {
            int type;
            int stored;
            Act act;
            int expected;
            const char* shown;
        };
        const Case cases[] = {
            {ModuleType::Dimmer8, 0, Act::Leave, 0, "0.0 s"},
            {ModuleType::Dimmer8, 0, Act::TabRound, 0, "0.0 s"},
            {ModuleType::Dimmer8, 0, Act::Down, 1, "0.5 s"},
            {ModuleType::Dimmer8, 0, Act::Up, 2, "1.0 s"},
            {ModuleType::MotorInterface, 20, Act::Leave, 20, "800 mSec"},
            {ModuleType::MotorInterface, 20, Act::TabRound, 20, "800 mSec"},
            {ModuleType::MotorInterface, 20, Act::Up, 15, "600 mSec"},
            {ModuleType::MotorInterface, 20, Act::Down, 14, "560 mSec"},
        };
        for (const Case& c : cases) {
            const QString what = QStringLiteral("type %1 stored %2 act %3").arg(c.type).arg(c.stored).arg(int(c.act));
            Harness h;
            ModuleRec& m = Put(*h.Inst, 0, c.type, 0);
            for (OutputRec& o : m.Outputs) o.Time = static_cast<Byte>(c.stored);
            const ModuleRec before = m;
            FrmOutput e(h.Ctx);
            Open(e, c.type == ModuleType::Dimmer8 ? ListGroup::DimmerModules : ListGroup::RelayModules, 0, 0);
            e.NumberButton(2)->click();
            ValueBox* box = c.type == ModuleType::Dimmer8 ? e.RampBox() : e.PulseBox();
            QVERIFY2(box->isVisible(), qPrintable(what));
            switch (c.act) {
                case Act::Leave:
                    box->LineEdit()->setFocus(Qt::MouseFocusReason);
                    e.ModuleNameBox()->setFocus(Qt::MouseFocusReason);
                    break;
                case Act::TabRound:
                    e.ModuleNameBox()->setFocus(Qt::TabFocusReason);
                    QVERIFY2(FocusRound(Qt::Key_Tab).contains(box->LineEdit()), qPrintable(what));
                    QVERIFY2(FocusRound(Qt::Key_Backtab).contains(box->LineEdit()), qPrintable(what));
                    break;
                case Act::Down: box->DownButton()->click(); break;
                case Act::Up: box->UpButton()->click(); break;
            }
            QCOMPARE(box->LineEdit()->text(), QString(c.shown));
            const int row = e.Editing()->SelectedOutput;
            QVERIFY2(e.Editing()->ModuleCopy.Outputs[static_cast<std::size_t>(row)].Time == c.expected, qPrintable(what));
            if (c.act == Act::TabRound) QVERIFY(SaveScreen(e, QStringLiteral("FrmOutput_storedTime_%1").arg(c.type)));
            e.CmdOkClick();
            QVERIFY2(!e.isVisible(), qPrintable(what));
            QVERIFY2(h.Inst->Modules[0].Outputs[static_cast<std::size_t>(row)].Time == c.expected, qPrintable(what));
            if (c.act == Act::Leave || c.act == Act::TabRound) {
                std::vector<std::uint8_t> was, now;
                ByteWriter w(was), v(now);
                Encode(w, before);
                Encode(v, h.Inst->Modules[0]);
                QVERIFY2(now == was, qPrintable(what));
            }
        }
    }

    // OK without an edit stores every name byte for byte: names at their field's full width holding the
    // bytes the code page leaves undefined, and names led by blanks (one of them a motor output's, whose
    // motor function keeps its name too), on every module of the sample. A name the installer typed is
    // stored as typed.
    void OkWithoutAnEditKeepsEveryStoredName() {
        Harness h;
        zeb::testing::MakeSampleInstallation(*h.Inst, h.App);
        // Every named motor-interface output of the sample has its motor function, so OK makes none.
        zeb::testing::MakeNamesFullWidth(*h.Inst);
        h.Inst->Modules[1].Outputs[7].Name = "  Led by blanks";
        h.Inst->Modules[3].Outputs[1].Name = "  Blinds kitchen";
        h.Inst->Motors[1].Name = "  Blinds kitchen";
        const auto bytes = [&h] {
            std::vector<std::uint8_t> out;
            ByteWriter w(out);
            for (const ModuleRec& m : h.Inst->Modules) Encode(w, m);
            for (const MotorRec& m : h.Inst->Motors) Encode(w, m);
            return out;
        };
        const std::vector<std::uint8_t> before = bytes();
        int opened = 0;
        for (int q = 0; q < static_cast<int>(ModuleCount); ++q) {
            if (h.Inst->Modules[static_cast<std::size_t>(q)].Type == 0) continue;
            FrmOutput e(h.Ctx);
            Open(e, ListGroup::RelayModules, 0, q);
            QCOMPARE(e.ModuleIndex(), q);
            e.CmdOkClick();
            QVERIFY(!e.isVisible());
            ++opened;
        }
        QCOMPARE(opened, 3);
        QVERIFY(bytes() == before);

        // Typed names are stored as typed; the other names of the module stay as they were.
        const ModuleRec stored = h.Inst->Modules[1];
        FrmOutput e(h.Ctx);
        Open(e, ListGroup::RelayModules, 0, 1);
        e.OutputName(0)->setFocus();
        e.OutputName(0)->selectAll();
        QTest::keyClicks(e.OutputName(0), "Hall");
        e.ModuleNameBox()->setFocus();
        e.ModuleNameBox()->selectAll();
        QTest::keyClicks(e.ModuleNameBox(), "Ground floor");
        e.CmdOkClick();
        const ModuleRec& now = h.Inst->Modules[1];
        QCOMPARE(now.Name.TrimmedString(), std::string("Ground floor"));
        QCOMPARE(now.Outputs[0].Name.TrimmedString(), std::string("Hall"));
        for (std::size_t i = 1; i < 8; ++i) QVERIFY(now.Outputs[i].Name == stored.Outputs[i].Name);
    }

    // Tab goes in reading order: name, type, each shown row's boxes, the selected output's values, OK and
    // Cancel; the number buttons on the picture are passed over.
    void TabFollowsTheReadingOrder() {
        struct Case {
            int type;
            int rows;
            const char* value;
        };
        const Case cases[] = {
            {ModuleType::RelayA, 8, nullptr},
            {ModuleType::Dimmer8, 8, "TxtRamp"},
            {ModuleType::MotorInterface, 4, "TxtPulse"},
        };
        for (const Case& c : cases) {
            Harness h;
            Put(*h.Inst, 0, c.type, 0);
            FrmOutput e(h.Ctx);
            Open(e, ListGroup::RelayModules, 0, 0);
            QStringList expected{"TxtName", "CmbType"};
            for (int i = 0; i < c.rows; ++i)
                expected << QStringLiteral("TxtNameOut_%1").arg(i) << QStringLiteral("CmbLoad_%1").arg(i)
                         << QStringLiteral("CmbRoom_%1").arg(i) << QStringLiteral("CmdRoom_%1").arg(i);
            expected << "TxtPower";
            if (c.value) expected << c.value;
            expected << "cmdOk" << "cmdCancel";
            e.ModuleNameBox()->setFocus(Qt::TabFocusReason);
            QStringList seen;
            for (int n = 0; n < expected.size(); ++n) {
                QWidget* w = QApplication::focusWidget();
                QVERIFY(w);
                // A value box's text field stands for its box.
                seen << (qobject_cast<ValueBox*>(w->parentWidget()) ? w->parentWidget()->objectName() : w->objectName());
                QTest::keyClick(w, Qt::Key_Tab);
            }
            QCOMPARE(seen, expected);
            QCOMPARE(QApplication::focusWidget(), e.ModuleNameBox());
            e.reject();
        }
    }

    // OK on a motor interface: output 2 named Door gets motor function Door; a later new name renames it.
    void MotorFunctionsFollowTheOutputNames() {
        Harness h;
        Put(*h.Inst, 5, ModuleType::MotorInterface, 2, "Shutters");
        {
            FrmOutput e(h.Ctx);
            Open(e, ListGroup::MotorInterfaces, 0, 5);
            e.OutputName(1)->setFocus();
            QTest::keyClicks(e.OutputName(1), "Door");
            e.CmdOkClick();
        }
        QCOMPARE(h.Inst->Motors[0].Name.TrimmedString(), std::string("Door"));
        QCOMPARE(int(h.Inst->Motors[0].RunTime), 60);
        QCOMPARE(int(h.Inst->Motors[0].DirectionRelay), 255);
        QCOMPARE(int(h.Inst->Motors[0].PowerOutput), 2 * 4 + 2);
        {
            FrmOutput e(h.Ctx);
            Open(e, ListGroup::AllOutputs, ElementKind::MotorOutput, 10);
            QCOMPARE(e.SelectedOutput(), 1);
            e.OutputName(1)->setFocus();
            e.OutputName(1)->selectAll();
            QTest::keyClicks(e.OutputName(1), "Garage");
            e.CmdOkClick();
        }
        QCOMPARE(h.Inst->Motors[0].Name.TrimmedString(), std::string("Garage"));
        QVERIFY(h.Inst->Motors[1].Name == EmptyName);
    }

    // A stored type the list does not offer, a room that names no room: OK stores what the module held.
    void OkWithoutChoicesStoresTheStoredValues() {
        Harness h;
        // Relay blocks 18 and up cannot carry 111..114; with every relay block taken 151 is not offered.
        for (int b = 0; b < 23; ++b) Put(*h.Inst, b, ModuleType::BusRelay, b);
        ModuleRec& m = Put(*h.Inst, 18, ModuleType::RelayA, 18, "Odd");
        m.Outputs[0].Room = 14;  // names no room
        m.Outputs[0].Icon = 4;
        m.Outputs[0].Name = "Fan";
        FrmOutput e(h.Ctx);
        Open(e, ListGroup::RelayModules, 0, 18);
        QCOMPARE(e.TypeList()->count(), 1);
        QCOMPARE(e.TypeList()->currentIndex(), -1);
        QCOMPARE(e.RoomList(0)->currentIndex(), -1);
        QCOMPARE(e.IconList(0)->currentIndex(), -1);
        e.CmdOkClick();
        QVERIFY(!e.isVisible());
        QCOMPARE(int(h.Inst->Modules[18].Type), int(ModuleType::RelayA));
        QCOMPARE(int(h.Inst->Modules[18].Outputs[0].Room), 14);
        QCOMPARE(int(h.Inst->Modules[18].Outputs[0].Icon), 4);
        QCOMPARE(h.Inst->Modules[18].Outputs[0].Name.TrimmedString(), std::string("Fan"));
    }

    // The type list, the stored type offered or not (a relay module on block 18 lies beyond the blocks that
    // carry 111..114): OK, a walk of 40 Tabs then OK, and a type of another class chosen and the question
    // answered No then OK, store the installation byte for byte as it was.
    void StoredTypeSurvivesOkAndARefusedTypeChange_data() {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("way");
        const char* ways[] = {"OK", "Tab walk, OK", "motor interface refused, OK"};
        for (bool listed : {true, false})
            for (int way = 0; way < 3; ++way)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    listed ? QStringLiteral("offered") : QStringLiteral("not offered"), QLatin1String(ways[way]))))
                    << listed << way;
    }

    void StoredTypeSurvivesOkAndARefusedTypeChange() {
        QFETCH(bool, listed);
        QFETCH(int, way);
        Harness h;
        const int module = listed ? 0 : 18;
        if (!listed)
            for (int b = 0; b < 23; ++b) Put(*h.Inst, b, ModuleType::BusRelay, b);
        ModuleRec& m = Put(*h.Inst, module, ModuleType::RelayA, module, "Ground floor");
        m.Outputs[0].Name = "Fan";
        m.Outputs[0].Icon = 4;
        m.Outputs[0].Room = 14;  // names no room
        m.Outputs[1].Name = "Hall";
        m.Outputs[1].Icon = 1;
        const Installation stored = *h.Inst;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);

        FrmOutput e(h.Ctx);
        Open(e, ListGroup::RelayModules, 0, module);
        QCOMPARE(e.TypeList()->currentIndex() >= 0, listed);
        if (way == 1) {
            QVERIFY(PressTab(e));
        } else if (way == 2) {
            prompter.Answers.push_back(BoxAnswer::No);
            ChooseType(e, ModuleType::MotorInterface);
            QCOMPARE(prompter.Boxes.size(), std::size_t{1});
            QCOMPARE(e.TypeList()->currentIndex() >= 0, listed);
            QCOMPARE(e.ModuleNameBox()->text(), QStringLiteral("Ground floor"));
        }
        QTest::mouseClick(OkButton(e), Qt::LeftButton);
        QVERIFY(!e.isVisible());
        QCOMPARE(QString::fromStdString(zeb::testing::InstallationDifference(stored, *h.Inst)), QString());
        QVERIFY(EncodeInstallationFile(*h.Inst) == EncodeInstallationFile(stored));
    }

    // Rooms: "New" with the room dialog cancelled selects room 0; Cancel after New clears the module.
    void RoomsAndCancel() {
        Harness h;
        Put(*h.Inst, 0, ModuleType::RelayA, 0);
        h.Inst->Modules[0].Outputs[3].Room = 2;
        RegisterShellEditors(h.Ctx);
        FrmOutput e(h.Ctx);
        Open(e, ListGroup::RelayModules, 0, 0, EditAction::New);
        QComboBox* rooms = e.RoomList(3);
        QCOMPARE(rooms->currentData().toInt() & 0xFF, 2);
        QCOMPARE(rooms->itemText(rooms->count() - 1), QStringLiteral("New"));
        OnModal([](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("FrmRoom"));
            d.reject();
        });
        rooms->setCurrentIndex(rooms->count() - 1);
        QCOMPARE(rooms->currentIndex(), 0);
        QCOMPARE(int(e.Editing()->ModuleCopy.Outputs[3].Room), 0);
        e.reject();
        QVERIFY(h.Inst->Modules[0].Name == EmptyName);
        QCOMPARE(int(h.Inst->Modules[0].Type), 0);
        QVERIFY(!EditAccepted());
        ClearElementEditors();
    }

    // Everything the editor stores survives a save and a reload, and the blocks carry types, bases, ramp
    // and pulse times.
    void ValuesRoundTripThroughAFileAndTheBlocks() {
        Harness h;
        Put(*h.Inst, 0, ModuleType::RelayA, 0);
        Put(*h.Inst, 1, ModuleType::Dimmer8, 0);
        Put(*h.Inst, 2, ModuleType::MotorInterface, 1);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        {
            FrmOutput e(h.Ctx);
            Open(e, ListGroup::AllOutputs, ElementKind::Relay, 3);
            ChooseType(e, ModuleType::RelayD);
            e.ModuleNameBox()->setText(QStringLiteral("Ground floor"));
            e.OutputName(2)->setText(QStringLiteral("Terrace"));
            e.IconList(2)->setCurrentIndex(e.IconList(2)->findData(2));
            e.RoomList(2)->setCurrentIndex(e.RoomList(2)->findData(ElementKey(ElementKind::Room, 1)));
            TypeAndLeave(e.PowerBox(), "1500", e.ModuleNameBox());
            e.CmdOkClick();
            QVERIFY(!e.isVisible());
        }
        {
            FrmOutput e(h.Ctx);
            Open(e, ListGroup::AllOutputs, ElementKind::Dimmer, 6);
            TypeAndLeave(e.RampBox(), "12.5", e.ModuleNameBox());
            e.CmdOkClick();
        }
        {
            FrmOutput e(h.Ctx);
            Open(e, ListGroup::MotorInterfaces, 0, 2);
            e.NumberButton(3)->click();
            TypeAndLeave(e.PulseBox(), "200", e.ModuleNameBox());
            e.CmdOkClick();
        }
        QTemporaryDir dir;
        h.App.ConfigFileName = dir.filePath("outputs.voz").toStdString();
        QCOMPARE(SaveInstallationFile(*h.Inst, h.App).Status, SaveStatus::Saved);
        Installation back;
        AppStateRec app = h.App;
        QCOMPARE(LoadInstallationFile(back, app), LoadStatus::Loaded);
        const ModuleRec& relay = back.Modules[0];
        QCOMPARE(int(relay.Type), int(ModuleType::RelayD));
        QCOMPARE(relay.Name.TrimmedString(), std::string("Ground floor"));
        QCOMPARE(relay.Outputs[2].Name.TrimmedString(), std::string("Terrace"));
        QCOMPARE(int(relay.Outputs[2].Icon), 2);
        QCOMPARE(int(relay.Outputs[2].Room), 1);
        QCOMPARE(int(relay.Outputs[2].Power), 1500);
        QCOMPARE(int(back.Modules[1].Outputs[5].Time), 25);
        QCOMPARE(int(back.Modules[2].Outputs[3].Time), 5);

        // voztool blocks: block 20 (type and base per slot), block 1 (ramp of dimmer 6 at byte 5),
        // block 11 (pulse of motor output 8 at byte 7).
        const auto run = zeb::testing::RunTool(VOZTOOL_PATH, "blocks '" + h.App.ConfigFileName + "'");
        QCOMPARE(run.status, 0);
        QString b20, b1, b11;
        for (const std::string& line : zeb::testing::Lines(run.out)) {
            const QStringList parts = QString::fromStdString(line).split(' ');
            if (parts.size() < 4) continue;
            if (parts[0] == "20") b20 = parts[3];
            if (parts[0] == "1") b1 = parts[3];
            if (parts[0] == "11") b11 = parts[3];
        }
        QCOMPARE(b20.left(12), QStringLiteral("7200") + QStringLiteral("8300") + QStringLiteral("C901"));
        QCOMPARE(b1, QStringLiteral("000000000019"));  // dimmer 6: 12.5 s = 25 half seconds
        QCOMPARE(b11, QStringLiteral("00000000000000") + QStringLiteral("05"));
    }

    // The tree's double click on an output opens the editor on its module.
    void TreeDoubleClickOnAnOutput() {
        auto data = std::make_unique<ProgramData>();
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        Hooks() = ShellHooks{};
        FrmBrindel w(*data);
        Harness h;
        data->Inst = *h.Inst;
        ModuleRec& m = Put(data->Inst, 0, ModuleType::RelayA, 0, "Hall");
        m.Outputs[0].Name = "Lamp";
        RegisterOutputEditor(w.ShellContext());
        w.SetInstallationModified(false);
        w.View_Click();
        QTreeWidget* outl = w.Outl();
        outl->setCurrentItem(outl->topLevelItem(0)->child(0));  // relay 1
        int module = -2;
        OnModal([&module](QDialog& d) {
            auto& e = static_cast<FrmOutput&>(d);
            module = e.ModuleIndex();
            e.OutputName(0)->setText(QStringLiteral("Ceiling"));
            e.CmdOkClick();
        });
        w.Outl_DblClick();
        QCOMPARE(module, 0);
        QCOMPARE(data->Inst.Modules[0].Outputs[0].Name.TrimmedString(), std::string("Ceiling"));
        QVERIFY(w.InstallationModified());
        // The tree was rebuilt: the edited output is selected and shows its new name.
        QVERIFY(outl->currentItem());
        QCOMPARE(outl->currentItem()->data(0, TreeElementKeyRole).toInt(), ElementKey(ElementKind::Relay, 1));
        QVERIFY(outl->currentItem()->text(0).contains("Ceiling"));
        Hooks() = ShellHooks{};
    }

    // The list window opens the editor for Edit (here a relay output of the group All) and New (a new
    // module, which stays when the editor is cancelled: the list passes no Action).
    void OpenedFromTheListWindow() {
        Harness h;
        Put(*h.Inst, 0, ModuleType::RelayA, 0);
        Put(*h.Inst, 1, ModuleType::RelayA, 1, "First floor").Outputs[4].Name = "Landing";
        RegisterShellEditors(h.Ctx);
        RegisterOutputEditor(h.Ctx);
        ListWindowServices s;
        s.Inst = h.Inst.get();
        s.App = &h.App;
        s.CentralUpToDate = &h.CentralUpToDate;
        s.MarkModified = h.Ctx.MarkModified;
        FrmList list(s);
        list.SetMode(1);
        list.FillList(ListGroup::AllOutputs);
        int row = -1;
        for (int r = 0; r < list.Grid()->rowCount(); ++r)
            if (list.RowKey(r) == ElementKey(ElementKind::Relay, 13)) row = r;
        QVERIFY(row > 0);
        list.SelectRow(row);
        int module = -1, selected = -1;
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmOutput&>(d);
            module = e.ModuleIndex();
            selected = e.SelectedOutput();
            e.OutputName(4)->setText(QStringLiteral("Stairs"));
            e.CmdOkClick();
        });
        list.cmdListEdit_Click();
        QCOMPARE(module, 1);
        QCOMPARE(selected, 4);
        QCOMPARE(h.Inst->Modules[1].Outputs[4].Name.TrimmedString(), std::string("Stairs"));

        FrmList modules(s);
        modules.SetMode(1);
        modules.FillList(ListGroup::DimmerModules);
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmOutput&>(d);
            module = e.ModuleIndex();
            QCOMPARE(e.TypeList()->currentData().toInt(), int(ModuleType::Dimmer8));
            e.reject();
        });
        modules.cmdListNew_Click();
        QCOMPARE(module, 2);
        QCOMPARE(int(h.Inst->Modules[2].Type), int(ModuleType::Dimmer8));
        ClearElementEditors();
    }

    // Every module type rendered: the number buttons sit on the picture's terminals.
    void RenderedForEachModuleType() {
        struct Case {
            int model, type;
            const char* screen;
        };
        const Case cases[] = {
            {3, 101, "FrmOutput_101"}, {3, 102, "FrmOutput_102"}, {4, 103, "FrmOutput_103"},
            {0, 111, "FrmOutput_111"}, {0, 112, "FrmOutput_112"}, {0, 113, "FrmOutput_113"},
            {0, 114, "FrmOutput_114"}, {0, 151, "FrmOutput_151"}, {3, 131, "FrmOutput_131"},
            {0, 131, "FrmOutput_131_MAGNORA"}, {1, 131, "FrmOutput_131_BRAVOLT"}, {0, 140, "FrmOutput_140"},
            {0, 201, "FrmOutput_201"},
        };
        for (const Case& c : cases) {
            Harness h(c.model);
            const int index = c.type <= 103 ? c.type - 101 : 3;
            if (c.type > 103) {
                ModuleRec& m = Put(*h.Inst, index, c.type, c.type == 201 ? 0 : 1, "Module");
                m.Outputs[0].Name = "Kitchen ceiling";
                m.Outputs[1].Name = "Hall";
            }
            FrmOutput e(h.Ctx);
            Open(e, ListGroup::RelayModules, 0, index);
            QCOMPARE(e.TypeList()->currentData().toInt(), c.type);
            const int picture = ModulePictureIndex(c.type, c.model);
            QVERIFY(e.Picture()->isVisible());
            const auto spots = pictures::ModuleTerminalSpots(picture);
            const int rows = c.type == 201 ? 4 : 8;
            QCOMPARE(int(spots.size()), rows);
            const QRect frame(QPoint(0, 0), e.PictureFrame()->size());
            for (int i = 0; i < rows; ++i) {
                const QRect button = e.NumberButton(i)->geometry();
                QCOMPARE(button, spots[static_cast<std::size_t>(i)].translated(e.Picture()->pos()));
                QVERIFY2(frame.contains(button), c.screen);
                QCOMPARE(e.NumberButton(i)->isVisible(), true);
            }
            QVERIFY(SaveScreen(e, QString::fromLatin1(c.screen)));
            e.reject();
        }
    }
};

QTEST_MAIN(FrmOutputTest)
#include "FrmOutputTest.moc"
