// The sensor boxes of the interface editor keep what a sensor stores: a compensation, day and night
// temperatures and light levels outside the boxes' limits are shown as they are, and moving the focus into
// and out of every box and OK leave them as they were.
#include <QLineEdit>
#include <QTabBar>
#include <QtTest>

#include "configfile/ConfigFile.h"
#include "editors/interfaces/FrmTouchDef.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "tests/editors/interfaces/ui/TouchDefTestSupport.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;

namespace {

const QString degC = QStringLiteral(" \u00B0C");

// An analog interface at address 20: key 0 holds a temperature sensor that heats with relay 1, key 1 a
// light sensor.
struct Fixture {
    test::Harness H{ModelIndex::Magnora};
    Fixture() {
        ApplyLanguage(TableMode{});
        Installation& inst = *H.Inst;
        ModuleRec& relays = inst.Modules[0];
        relays.Name = "Relays";
        relays.Type = ModuleType::RelayA;
        relays.Outputs[0].Name = "Heating";
        InterfaceRec& panel = inst.Interfaces[20];
        panel.Name = "Cellar inputs";
        panel.Type = InterfaceType::AnalogInput;
        panel.Buttons[0].ShortKind = ElementKind::Sensor;
        panel.Buttons[0].ShortNumber = 1;
        panel.Buttons[1].ShortKind = ElementKind::Sensor;
        panel.Buttons[1].ShortNumber = 2;
        SensorRec& heat = inst.Sensors[0];
        heat.Name = "Cellar";
        heat.Type = SensorType::Temperature | (12 << 3);  // +6.0 degC, beyond the box's 5.0
        heat.HeatOutput = 1;
        heat.DayValue = 0;      // -40.0 degC, below the box's 5.0
        heat.NightValue = 255;  // 87.5 degC, above the box's 30.0
        SensorRec& light = inst.Sensors[1];
        light.Name = "Stairs";
        light.Type = SensorType::LightDark;
        light.DayValue = 250;  // above the box's 239
        light.NightValue = 0;
    }
    Installation& Inst() { return *H.Inst; }
};

// Tab into the box and on, then Shift+Tab back into it and back again.
void FocusInAndOut(ValueBox* box) {
    box->LineEdit()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box->LineEdit(), Qt::Key_Tab);
    QApplication::focusWidget()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(box->LineEdit(), Qt::Key_Backtab);
}

// Every tab of the key's panel in turn, with the focus moved through each of its value boxes; the texts of
// the boxes shown on the way, by object name.
QMap<QString, QString> VisitKey(FrmTouchDef& dlg, int key, const QString& screen) {
    QTest::mouseClick(dlg.Toets(key), Qt::LeftButton);
    QMap<QString, QString> shown;
    auto* tabs = dlg.findChild<QTabBar*>("TabStrip");
    for (int t = 0; t < tabs->count(); ++t) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(t).center());
        for (ValueBox* box : dlg.findChildren<ValueBox*>()) {
            if (!box->isVisible() || !box->isEnabled()) continue;
            FocusInAndOut(box);
            shown[box->objectName()] = box->LineEdit()->text();
        }
        if (t == 1) test::SaveScreen(dlg, screen);
    }
    return shown;
}

}  // namespace

class StoredSensorValuesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetEditAccepted(false); }
    void cleanup() { ClearElementEditors(); }

    void sensorValuesStayThroughFocusAndOk() {
        Fixture f;
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        const Installation stored = f.Inst();
        const std::vector<std::uint8_t> before = EncodeInstallationFile(f.Inst());
        auto dlg = test::OpenTouchDef(f.H.Ctx, 20);

        const QMap<QString, QString> temperature = VisitKey(*dlg, 0, "FrmTouchDef_storedTemperatures");
        QCOMPARE(temperature.value("TxtCompensatie"), "6.0" + degC);
        QCOMPARE(temperature.value("txtDagTemp"), "-40.0" + degC);
        QCOMPARE(temperature.value("txtNachtTemp"), "87.5" + degC);
        const QMap<QString, QString> light = VisitKey(*dlg, 1, "FrmTouchDef_storedLightLevels");
        QVERIFY(light.contains("TxtLightOn_0"));
        QVERIFY(light.contains("TxtLightOn_1"));
        QCOMPARE(dlg->findChild<ValueBox*>("TxtLightOn_0")->RawValue(), 250);

        QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
        QVERIFY(EditAccepted());
        QCOMPARE(prompter.Beeps, 0);
        QVERIFY2(EncodeInstallationFile(f.Inst()) == before,
                 zeb::testing::InstallationDifference(stored, f.Inst()).c_str());
    }
};

QTEST_MAIN(StoredSensorValuesTest)
#include "StoredSensorValuesTest.moc"
