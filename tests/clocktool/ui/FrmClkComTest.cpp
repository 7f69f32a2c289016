// The clock transfer dialog over a pseudo-terminal with the simulated central unit: a send transmits
// block 18 alone (13 N + 5 bytes, or 13 N + 12 with the PC's clock), a receive fills the clock table from
// the unit's block 18, and failed attempts (on simulated time) leave the dialog open with "Retry" and the
// table as it was.

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "centraltables/CentralTables.h"
#include "clocktool/ClockBlock.h"
#include "clocktool/ClockDates.h"
#include "clocktool/ui/FrmClkCom.h"
#include "model/IniFile.h"
#include "model/ModelSetup.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ClockFixtures.h"
#include "tests/support/FakeLine.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;
using namespace std::chrono;

namespace {

constexpr const char* TestPassword = "TESTWORD";

// Sunday 7 January 2024, 23:05:09.
ClockDateTime TestNow() { return local_days{year{2024} / 1 / 7} + hours{23} + minutes{5} + seconds{9}; }

template <class T>
T* Control(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(name);
    if (!c) qFatal("control %s missing", name);
    return c;
}


struct Clocks {
    Clocks() {
        SetLanguageOffset(0);
        inst = zeb::testing::MakeEmptyInstallation(3);  // 50 clock lines
        inst.SystemSettings.BaudRate = 19200;
        app.ComPortNumber = 3;
        // A daily relay line from last week, a one-time line yesterday (freed by the send), a dimmer line
        // that is not sent twice.
        data.ClockTable[0] = zeb::testing::MakeClockLine(1, 4, 255, 0, 3, 1, TestNow() - days{10} - hours{3});
        data.ClockTable[1] = zeb::testing::MakeClockLine(1, 5, 0, 3, 0, 1, TestNow() - days{1});
        data.ClockTable[7] = zeb::testing::MakeClockLine(2, 2, 255, 4, 4, 2, TestNow() + days{20});
        data.ClockState.ClkFileName = "week.clk";
    }
    Installation inst;
    AppStateRec app;
    ClockData data;
};

}  // namespace

class FrmClkComTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        ini_ = dir_.filePath("Brindel.ini");
        qputenv("ZEB_INI", ini_.toUtf8());
        QVERIFY(WriteSetting("Link", "CallBackPassword", TestPassword, ini_.toStdString()));
    }

    void controls() {
        Clocks c;
        c.data.ClockState.TimeSetFlag = 1;
        FrmClkCom dialog(c.data, c.inst, c.app);
        QVERIFY(!Control<QCheckBox>(dialog, "ChkTimeSet")->isHidden());
        QVERIFY(Control<QCheckBox>(dialog, "ChkTimeSet")->isChecked());
        QCOMPARE(Control<QCheckBox>(dialog, "ChkTimeSet")->text(), QString::fromStdString(GetText(1010)));
        QVERIFY(Control<QPushButton>(dialog, "CmdRcv")->isHidden());
        QCOMPARE(dialog.windowTitle(), QString::fromStdString(GetText(615)));
        // Cancel while idle stores neither the box nor the modem settings.
        Control<QCheckBox>(dialog, "ChkTimeSet")->setChecked(false);
        Control<QPushButton>(dialog, "cmdSendCancel")->click();
        QCOMPARE(int(c.data.ClockState.TimeSetFlag), 1);
        FrmClkCom shown(c.data, c.inst, c.app);
        QVERIFY(zeb::test::SaveScreen(shown, "FrmClkCom"));
    }

    void sendOverPseudoTerminal_data() {
        QTest::addColumn<bool>("timeSet");
        QTest::newRow("without the PC clock") << false;
        QTest::newRow("with the PC clock") << true;
    }

    void sendOverPseudoTerminal() {
        QFETCH(bool, timeSet);
        sim::SimCentralConfig config;
        config.Settings.CallBackPassword = TestPassword;
        sim::SimCentral unit(config);
        sim::PtyPeer peer(unit);
        QVERIFY(peer.Start());
        QVERIFY(WriteSetting("Ports", "COM3", peer.SlavePath(), ini_.toStdString()));
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        Clocks c;
        // A line at 30:75 (from a damaged file or a receive) is never sent as a used line.
        c.data.ClockTable[9] = zeb::testing::MakeClockLine(1, 6, 255, 0, 3, 1, TestNow() - days{2});
        c.data.ClockTable[9].Hour = 30;
        c.data.ClockTable[9].Minute = 75;
        FrmClkCom dialog(c.data, c.inst, c.app);
        dialog.Now = TestNow;
        dialog.SetTag("T");
        dialog.show();
        Control<QCheckBox>(dialog, "ChkTimeSet")->setChecked(timeSet);
        Control<QPushButton>(dialog, "cmdSendOK")->click();
        QVERIFY(prompter.Boxes.empty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.Sent());
        QCOMPARE(int(c.data.ClockState.TimeSetFlag), timeSet ? 1 : 0);

        std::vector<std::uint8_t> block;
        std::vector<int> headers;
        peer.With([&] {
            block = unit.Blocks[18];
            headers = unit.Headers;
            QCOMPARE(unit.CompletedTransfers, 1);
        });
        // Block 18 alone.
        QCOMPARE(headers, std::vector<int>{0xA0 | 18});
        const int n = 50;
        QCOMPARE(int(block.size()), timeSet ? 13 * n + 12 : 13 * n + 5);
        // Line 0 normalised to its last occurrence before now (Sunday 7 January 20:05), sent hour first.
        QCOMPARE((std::vector<int>(block.begin(), block.begin() + 7)), (std::vector<int>{20, 5, 7, 1, 0, 24, 0}));
        // The one-time line of yesterday was freed; the kinds of lines 0, 1 and 7.
        QCOMPARE(int(block[9 * n + 0]), 1);
        QCOMPARE(int(block[9 * n + 1]), 0);
        QCOMPARE(int(block[9 * n + 7]), 2);
        QCOMPARE(int(block[9 * n + 9]), 0);
        QVERIFY(!c.data.ClockTable[9].IsUsed());
        // Levels on the wire: relay On as 1, dimmer 255 as 100 %.
        QCOMPARE(int(block[11 * n + 0]), 1);
        QCOMPARE(int(block[11 * n + 7]), 100);
        // Heads: Continue starts at line 0, Special at line 7, the others are empty.
        QCOMPARE((std::vector<int>(block.begin() + 13 * n, block.begin() + 13 * n + 5)),
                 (std::vector<int>{0, 254, 254, 254, 7}));
        if (timeSet)
            QCOMPARE((std::vector<int>(block.end() - 7, block.end())), (std::vector<int>{23, 5, 7, 1, 9, 24, 1}));
        // The table keeps what was sent and counts as modified.
        QVERIFY(!c.data.ClockTable[1].IsUsed());
        QCOMPARE(int(c.data.ClockTable[0].Day), 7);
        QVERIFY(c.data.ClockState.ClockModified);
    }

    void receiveOverPseudoTerminal() {
        sim::SimCentralConfig config;
        config.Settings.CallBackPassword = TestPassword;
        sim::SimCentral unit(config);
        // The unit's block 18 for 50 lines: line 2 a dimmer at 50 % in the Weekend table, 07:15 on 3.2.24,
        // every 3 weeks; the rest of the block (chains, heads) as the unit keeps it, sent up to the heads.
        std::vector<std::uint8_t> image(13 * 50 + 5, 0);
        const int n = 50;
        const std::uint8_t line2[7] = {7, 15, 3, 2, 0, 24, 2};
        std::copy(line2, line2 + 7, image.begin() + 14);
        image[7 * n + 2] = 4;
        image[8 * n + 2] = 3;
        image[9 * n + 2] = 2;
        image[10 * n + 2] = 6;
        image[11 * n + 2] = 50;
        for (int i = 0; i < n; ++i) image[static_cast<std::size_t>(12 * n + i)] = i == 2 ? 254 : 255;
        for (int t = 0; t < 5; ++t) image[static_cast<std::size_t>(13 * n + t)] = t == 2 ? 2 : 254;
        unit.Blocks[18] = image;
        sim::PtyPeer peer(unit);
        QVERIFY(peer.Start());
        QVERIFY(WriteSetting("Ports", "COM3", peer.SlavePath(), ini_.toStdString()));
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        Clocks c;
        c.data.ClockTable[60] = zeb::testing::MakeClockLine(1, 9, 255, 0, 0, 1, TestNow());  // beyond the model's lines: kept
        const ClockLine beyond = c.data.ClockTable[60];
        FrmClkCom dialog(c.data, c.inst, c.app);
        dialog.Now = TestNow;
        dialog.SetTag("R");
        dialog.show();
        Control<QPushButton>(dialog, "cmdSendOK")->click();
        QVERIFY(prompter.Boxes.empty());
        QVERIFY(dialog.Received());
        peer.With([&] { QCOMPARE(unit.Headers, std::vector<int>{0x80 | 18}); });
        const ClockLine& l = c.data.ClockTable[2];
        QCOMPARE((std::array<int, 13>{l.Minute, l.Hour, l.Day, l.Month, l.Year, l.Table, l.RepeatKind, l.RepeatCount,
                                      l.Kind, l.Number, l.Level, l.Next, l.Head}),
                 (std::array<int, 13>{15, 7, 3, 2, 24, 2, 4, 3, 2, 6, 127, 254, 2}));
        // Nothing of the old table is left in the model's lines (the one-time line of yesterday was not
        // freed by a normalisation: it was replaced by the unit's free line 1).
        QVERIFY(!c.data.ClockTable[0].IsUsed());
        QVERIFY(!c.data.ClockTable[7].IsUsed());
        QCOMPARE(c.data.ClockTable[60], beyond);
    }

    void failedAttemptsLeaveTheDialogOpenAndTheTableAsItWas() {
        sim::SimCentralConfig config;
        config.Settings.CallBackPassword = TestPassword;
        config.Fault = sim::SimFault::WrongEnding;
        sim::SimCentral unit(config);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        Clocks c;
        const ClockLineArray before = c.data.ClockTable;
        FrmClkCom dialog(c.data, c.inst, c.app);
        dialog.Now = TestNow;
        dialog.SetLineFactory([&](int, long) { return std::make_unique<sim::FakeLine>(unit); });
        dialog.SetTag("T");
        dialog.show();
        auto* ok = Control<QPushButton>(dialog, "cmdSendOK");
        ok->click();
        QCOMPARE(unit.Connections, 11);
        QCOMPARE(prompter.Boxes.size(), size_t(1));
        QCOMPARE(prompter.Boxes[0].Text, std::string("Communication problem:\nWrong ending"));
        QCOMPARE(ok->text(), QString::fromStdString(GetText(38)));
        QVERIFY(ok->isEnabled());
        QVERIFY(dialog.isVisible());
        QCOMPARE(c.data.ClockTable, before);
        QVERIFY(!c.data.ClockState.ClockModified);
        // The label and the bar agree, also once the dialog is active again after the error box.
        auto* label = Control<QLabel>(dialog, "lblProgress");
        auto* bar = Control<QProgressBar>(dialog, "PanProgress");
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(label->text(), QString::fromStdString(GetText(674) + ": 0%"));

        // A failed receive: four attempts, and nothing of the table changes either.
        unit.Config.Fault = sim::SimFault::BadChecksum;
        dialog.SetTag("R");
        const int connections = unit.Connections;
        ok->click();
        QCOMPARE(unit.Connections - connections, 4);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.Received());
        QCOMPARE(c.data.ClockTable, before);

        // Retry, now with a unit that answers: the send completes and closes the dialog.
        unit.Config.Fault = sim::SimFault::None;
        dialog.SetTag("T");
        ok->click();
        QVERIFY(dialog.Sent());
        QVERIFY(!dialog.isVisible());
    }

private:
    QTemporaryDir dir_;
    QString ini_;
};

QTEST_MAIN(FrmClkComTest)
#include "FrmClkComTest.moc"
