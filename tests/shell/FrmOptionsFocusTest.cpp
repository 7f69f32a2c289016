// The options dialog changes no stored value when the focus only moves through it: values that the dialog
// opens as they are, but that lie outside the limits of a typed value, stay through Tab and Shift+Tab round
// every tab of the dialog and OK.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <vector>

#include "DialogTestSupport.h"
#include "model/RecordCodec.h"
#include "model/NameTables.h"
#include "model/ui/ValueBox.h"
#include "shell/FrmOptions.h"
#include "tests/support/ui/FocusRound.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// The records the dialog's value boxes store into.
std::vector<std::uint8_t> StoredSettings(const Installation& inst) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    Encode(w, inst.SystemSettings);
    Encode(w, inst.NoActionTimer);
    return out;
}

}  // namespace

class FrmOptionsFocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UsePointSeparator();
        ApplyLanguage(TableMode{});
    }

    void tabRoundAndOkKeepTheStoredValues_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("MAGNORA: the bus row edits the long press") << 0;
        QTest::newRow("QUILLA: the direct-inputs row edits it") << 3;
    }
    void tabRoundAndOkKeepTheStoredValues() {
        QFETCH(int, model);
        Harness h(model);
        SystemSettingsRec& ss = h.Inst->SystemSettings;
        ss.RelayDelay = 10;         // 20 ms: opens as it is (up to 200 ms); a typed delay is 25 ms at least
        ss.FrostTemperature = 140;  // 30.0 degC: opens as it is (up to 50); a typed one is 20.0 at most
        ss.AnalogDelta = 50;        // 25.0 degC: likewise
        ss.LongPress = model == 3 ? 13 : 6;  // 6.5 s on the direct inputs; the bus row's 3 s
        ss.SummerTimeAuto = 1;
        ss.HeatCoolDelta = 6;  // 3.0 degC, inside the dialog's limits (OK brings a delta into them)
        const std::vector<std::uint8_t> before = StoredSettings(*h.Inst);

        FrmOptions dialog(h.Ctx);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QList<QWidget*> passed;
        for (int t = 0; t < dialog.Tabs()->count(); ++t) {
            dialog.Tabs()->setCurrentIndex(t);
            dialog.OkButton()->setFocus(Qt::TabFocusReason);
            passed << FocusRound(Qt::Key_Tab) << FocusRound(Qt::Key_Backtab);
        }
        for (ValueBox* box : {dialog.DelayBox(), dialog.FreezeBox(), dialog.AnalogBox()})
            QVERIFY2(passed.contains(box->LineEdit()), qPrintable(box->objectName()));
        QCOMPARE(dialog.DelayBox()->Text(), std::string("20 mSec"));
        QCOMPARE(dialog.FreezeBox()->Text(), std::string("30.0 \u00B0C"));
        QCOMPARE(dialog.AnalogBox()->Text(), std::string("25.0 \u00B0C"));
        dialog.Tabs()->setCurrentIndex(1);
        QVERIFY(SaveScreen(dialog, QStringLiteral("FrmOptions_storedValues_%1").arg(model)));
        dialog.OkButton()->click();
        QVERIFY(StoredSettings(*h.Inst) == before);
    }
};

QTEST_MAIN(FrmOptionsFocusTest)
#include "FrmOptionsFocusTest.moc"
