// Moving through a function editor with the keyboard changes no stored value: each editor with value boxes
// opens on a record holding levels and times its boxes show only approximately or that lie outside the
// boxes' limits, the focus goes once round the editor with Tab and once with Shift+Tab, and OK stores the
// installation exactly as it was.

#include <QLineEdit>
#include <QtTest>

#include <functional>

#include "EditorTestSupport.h"
#include "LogicEditorsFixture.h"
#include "editors/functions/ElementEditor.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ui/FocusRound.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;
using namespace zeb::test;

namespace {

using Setup = std::function<void(Installation&)>;

// The stored records: dimmer 1 ("Lounge spots") at 128 (shown as 50 %), 200 (79 %), 1 (0 %) and 254
// (100 %); delays and run times above their boxes' limits; a temperature above 80 degC.
void TimedFunction(Installation& i) {
    TimedFunctionRec& r = i.TimedFunctions[0];
    r.Name = "Spots timer";
    r.TargetKind = ElementKind::Dimmer;
    r.TargetNumber = 1;
    r.Level = 128;
    r.Delay = 9000;  // the box takes 0..7200 s
}

void Fan(Installation& i) {
    FanRec& r = i.Fans[0];
    r.Name = "Bathroom fan";
    r.LightKind = ElementKind::Dimmer;
    r.LightNumber = 2;
    r.LightLevel = 200;
    r.FanRelay = 4;
    r.Delay = 9000;
    r.Mode = FanMode::OnWhenLightOn;
}

void Motor(Installation& i) {
    MotorRec& r = i.Motors[0];
    r.Name = "Garage door";
    r.DirectionRelay = 8;
    r.PowerOutput = 7;
    r.RunTime = 300;  // the box takes 0..250 s
    r.Reserved = 7;   // a byte the editor does not show
}

void IfThenElse(Installation& i) {
    i.Flags[0].Name = "Night";
    IfThenElseRec& r = i.IfThenElses[0];
    r.Name = "Night lights";
    r.CondKind = ElementKind::Flag;
    r.CondNumber = 0;
    r.ThenKind = ElementKind::Dimmer;
    r.ThenNumber = 1;
    r.ThenLevel = 1;
    r.ElseKind = ElementKind::Dimmer;
    r.ElseNumber = 2;
    r.ElseLevel = 254;
}

void Process(Installation& i) {
    ProcessFunctionRec& r = i.ProcessFunctions[0];
    r.Name = "Watch the spots";
    r.MonitorKind = ElementKind::Dimmer;
    r.MonitorNumber = 1;
    r.MonitorLevel = 128;
    r.Effect = ProcessEffect::OnIfTrueOffIfFalse;
    r.ActionKind = ElementKind::Relay;
    r.ActionNumber = 4;
    r.ActionLevel = 7;  // a relay level no word shows ("????")
}

void Condition(Installation& i) {
    ConditionRec& r = i.Conditions[0];
    r.Name = "Warm evening";
    r.TermKind = {ElementKind::SensorLevels, ElementKind::Dimmer, 0, 0, 0, 0};
    r.TermNumber = {0, 1, 0, 0, 0, 0};
    r.TermLevel = {255, 128, 0, 0, 0, 0};  // 87.5 degC, above the box's 80 degC
    r.TermOperator = {0, 19, 0, 0, 0, 0};
}

void Message(Installation& i) {
    MessageRec& r = i.Messages[0];
    r.Name = "Doorbell";
    r.Line1 = "Someone at";
    r.Line2 = "the door";
    r.Interface = 0;
    r.Beeps = 200;
}

}  // namespace

Q_DECLARE_METATYPE(Setup)

class StoredValuesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ApplyLanguage(TableMode{});
        UsePointSeparator();
    }
    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    void tabRoundAndOkKeepEveryStoredValue_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("screen");
        QTest::newRow("timed function") << int(ElementKind::TimedFunction) << Setup(TimedFunction)
                                        << "FrmOneFunction_storedValues";
        QTest::newRow("fan") << int(ElementKind::Fan) << Setup(Fan) << "FrmTwoFunction_storedValuesFan";
        QTest::newRow("motor") << int(ElementKind::Motor) << Setup(Motor) << "FrmTwoFunction_storedValuesMotor";
        QTest::newRow("If-Then-Else") << int(ElementKind::IfThenElse) << Setup(IfThenElse)
                                      << "FrmTwoFunction_storedValuesIfThenElse";
        QTest::newRow("process") << int(ElementKind::ProcessFunction) << Setup(Process)
                                 << "FrmTwoFunction_storedValuesProcess";
        QTest::newRow("condition") << int(ElementKind::Condition) << Setup(Condition) << "FrmCond_storedValues";
        QTest::newRow("message") << int(ElementKind::Message) << Setup(Message) << "FrmDispmsg_storedValues";
    }
    void tabRoundAndOkKeepEveryStoredValue() {
        QFETCH(int, kind);
        QFETCH(Setup, setup);
        QFETCH(QString, screen);
        LogicHarness h;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        setup(*h.Inst);
        const Installation before = *h.Inst;
        bool checked = false;
        OnModal([&](QDialog& d) {
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QList<QWidget*> passed = FocusRound(Qt::Key_Tab);
            passed << FocusRound(Qt::Key_Backtab);
            int boxes = 0;
            for (ValueBox* box : d.findChildren<ValueBox*>()) {
                if (!box->isVisible() || !box->isEnabled()) continue;
                QVERIFY2(passed.contains(box->LineEdit()), qPrintable(box->objectName()));
                ++boxes;
            }
            QVERIFY(boxes > 0);
            QVERIFY(SaveScreen(d, screen));
            dynamic_cast<ElementEditor&>(d).CmdOkClick();
            QVERIFY(!d.isVisible());
            checked = true;
        });
        QVERIFY(!EditElement(*h.Inst, kind, 0));
        QVERIFY(checked);
        QVERIFY(prompter.Boxes.empty());
        QCOMPARE(prompter.Beeps, 0);
        QCOMPARE(QString::fromStdString(zeb::testing::InstallationDifference(before, *h.Inst)), QString());
    }
};

QTEST_MAIN(StoredValuesTest)
#include "StoredValuesTest.moc"
