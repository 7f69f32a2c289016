// The transfer dialog: its controls and rules, a send and a receive with the simulated central unit over a
// pseudo-terminal, Cancel and the close box during a transfer, retries on simulated time, and the
// programming of the central unit's modem.

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "centraltables/CentralTables.h"
#include "link/FinishDownload.h"
#include "link/Transfer.h"
#include "link/ui/FrmCom.h"
#include "link/ui/QtSerialLine.h"
#include "model/IniFile.h"
#include "model/Prompter.h"
#include "model/RecordCodec.h"
#include "tests/support/FakeLine.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/SimModem.h"
#include "tests/support/TablesFixture.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;

namespace {

// A test password, so that no failure message ever shows the program's own.
constexpr const char* TestPassword = "TESTWORD";

// The program's own line on a device, noting whether it was closed at the end.
class WatchedLine : public SerialLine {
public:
    // The flag belongs to the caller and is held by reference, so it must outlive this object.
    // Nothing is written to it here; it changes only when the line is destroyed.
    WatchedLine(const QString& device, long baud, bool& closed) : line_(device, baud), closed_(closed) {}
    // The body runs before the member line_ is destroyed, so it records the state in which the
    // line's user left the device. Reading the state any later would let the wrapped line's own
    // cleanup hide a missing Close.
    ~WatchedLine() override { closed_ = !line_.IsOpen(); }
    bool Open() override { return line_.Open(); }
    void Close() override { line_.Close(); }
    bool IsOpen() const override { return line_.IsOpen(); }
    using SerialLine::Write;
    // Overriding this one overload would hide the other Write functions of the base class; the
    // using declaration above keeps them callable on this type.
    bool Write(const uint8_t* d, size_t n) override { return line_.Write(d, n); }
    int InputCount() override { return line_.InputCount(); }
    int ReadByte() override { return line_.ReadByte(); }
    int OutputCount() override { return line_.OutputCount(); }
    void ClearBuffers() override { line_.ClearBuffers(); }
    bool CarrierDetect() override { return line_.CarrierDetect(); }
    bool Failed() const override { return line_.Failed(); }
    // Waiting and time both come from the wrapped line, so a transfer through this class runs in
    // real time on one consistent clock.
    void Idle(int maxMs) override { line_.Idle(maxMs); }
    LinkClock& Clock() override { return line_.Clock(); }

private:
    QtSerialLine line_;
    // Refers to a local of the test. That local has to be declared before the dialog, so that a
    // line still held by the dialog can write to it while the dialog is destroyed.
    bool& closed_;
};

// Every record of an installation as bytes, for comparing two installations.
std::vector<uint8_t> AllRecords(const Installation& inst) {
    // The records go into one byte vector in a fixed order, so two installations compare equal
    // exactly when their encoded bytes do. Anything that Encode does not write plays no part in
    // the comparison.
    std::vector<uint8_t> out;
    ByteWriter w(out);
    // The lambda is generic because the arrays hold different record types; the matching Encode
    // overload is picked for each element type.
    auto add = [&](const auto& array) {
        for (const auto& r : array) Encode(w, r);
    };
    add(inst.Rooms);
    add(inst.NotConnected);
    add(inst.Interfaces);
    add(inst.Transparents);
    add(inst.Flags);
    add(inst.TimedFunctions);
    add(inst.IfThenElses);
    add(inst.Fans);
    add(inst.Motors);
    add(inst.LocalMoods);
    add(inst.TimedLocalMoods);
    add(inst.GeneralMoods);
    add(inst.Sensors);
    add(inst.AudioZones);
    add(inst.SecurityZoneNames);
    add(inst.Conditions);
    add(inst.Messages);
    add(inst.Modules);
    add(inst.ProcessFunctions);
    // These last three are single records rather than arrays, so they bypass the helper.
    Encode(w, inst.SystemSettings);
    Encode(w, inst.ModemSettings);
    Encode(w, inst.NoActionTimer);
    return out;
}

// Looks up a control by object name and by type, at any depth below the dialog. A wrong name and a
// wrong type both give null, and qFatal then ends the whole test program, so callers can use the
// result without a check. QVERIFY does not fit here, because it leaves through a plain return and
// this function has to return a value.
template <class T>
T* Control(FrmCom& dialog, const char* name) {
    T* c = dialog.findChild<T*>(name);
    if (!c) qFatal("control %s missing", name);
    return c;
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data supplies rows to the slot named without that ending, which then runs once for each row.
// The tests share only the scratch folder and the settings file in it; each builds its own
// installation, dialog and simulated peer.
class FrmComTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test knows this name and calls it once before the first test; if it fails, the tests are
    // not run.
    void initTestCase();
    void captionsInEnglish();
    void portAndBaudRate_data();
    void portAndBaudRate();
    void modemFields_data();
    void modemFields();
    void callBackUntickedStoresEmptyNumber();
    void transmissionOverPseudoTerminal();
    void cancelAndCloseDuringTransfer();
    void failuresTurnOkIntoRetry();
    void receiveReplacesInstallation();
    void receiveDialsTypedNumber();
    void modemProgramming_data();
    void modemProgramming();

private:
    void MapPort(int port, const std::string& device);
    // Lives as long as the test object, so the settings file is there for all the tests; the
    // folder is removed when the object is destroyed.
    QTemporaryDir dir_;
    // Empty until initTestCase has run. What a test writes to this file stays for the tests after
    // it, which is why the tests that map a port use different numbers: 3, 4 and 5.
    QString ini_;
};

// The environment variable must be set before the first dialog is built, so that the program reads
// its settings from the scratch file. The password stored here has to equal the one that the tests
// put into the simulated unit's configuration.
void FrmComTest::initTestCase() {
    QVERIFY(dir_.isValid());
    ini_ = dir_.filePath("Brindel.ini");
    qputenv("ZEB_INI", ini_.toUtf8());
    QVERIFY(WriteSetting("Link", "CallBackPassword", TestPassword, ini_.toStdString()));
}

// Ties a port number to a device: MapPort(3, path) writes the key COM3 in the section Ports. A
// dialog without a line factory then reaches the pseudo-terminal through app.ComPortNumber. The
// peer must be started first, as its device path is the value stored. A failing QVERIFY here
// returns from this helper only; the calling test goes on, already marked as failed.
void FrmComTest::MapPort(int port, const std::string& device) {
    QVERIFY(WriteSetting("Ports", "COM" + std::to_string(port), device, ini_.toStdString()));
}

void FrmComTest::captionsInEnglish() {
    Installation inst = zebtest::EmptyInstallation(3);
    AppStateRec app;
    bool upToDate = false;
    FrmCom dialog(inst, app, upToDate);
    QCOMPARE(dialog.windowTitle(), QString("Communication"));
    const std::pair<const char*, const char*> captions[] = {
        {"cmdSendOK", "OK"},
        {"cmdSendCancel", "Cancel"},
        {"lblProgress", "Progress:"},
        {"FraCom", "Select Baudrate && Port:"},  // the doubled ampersand shows as one
        {"ChkModem", "Connected with modem"},
        {"ChkTimeSet", "Update time in ZEB central with time from PC"},
        {"FraModem", "Modem"},
        {"LblModem", "Modem type"},
        {"LblInitString", "Init string"},
        {"LblTelNr", "Telephone nbr"},
        {"ChkCallBack", "Call-back necessary"},
        {"LblCallBack", "Callback number"},
        {"CmdPrgModem", "Program modem of ZEB-central unit"},
        {"CmdRcv", "Receive"},
    };
    // The controls are found by object name alone, since the table mixes several widget types.
    for (const auto& [name, text] : captions) {
        QObject* c = dialog.findChild<QObject*>(name);
        QVERIFY2(c, name);
        QString shown;
        // These types have no common accessor for their text: a group box has a title, while
        // buttons and labels have a text. For a control of another type the string stays empty and
        // the comparison below fails.
        if (auto* g = qobject_cast<QGroupBox*>(c)) shown = g->title();
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) shown = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c)) shown = l->text();
        QCOMPARE(shown, QString(text));
    }
    // The lists and the hidden clock switch.
    auto* ports = Control<QComboBox>(dialog, "cboPort");
    QCOMPARE(ports->count(), 8);
    QCOMPARE(ports->itemText(0), QString("COM 1"));
    // The item data carries the port number itself, one more than the index: index 7 holds 8.
    QCOMPARE(ports->itemData(7).toInt(), 8);
    auto* bauds = Control<QComboBox>(dialog, "cboBaudrate");
    QStringList baudTexts;
    for (int i = 0; i < bauds->count(); ++i) baudTexts << bauds->itemText(i);
    QCOMPARE(baudTexts, QStringList({"2400", "4800", "9600", "19200"}));
    auto* types = Control<QComboBox>(dialog, "CboModem");
    QCOMPARE(types->itemText(0), QString("Baush Proxima Lite"));
    QCOMPARE(types->itemText(1), QString("Standaard modem"));
    QCOMPARE(types->itemText(2), QString("Specifieke modem"));
    // A child of a window that is not shown counts as invisible, so without this call the check on
    // the clock switch would pass whatever its state.
    dialog.show();
    QVERIFY(!Control<QCheckBox>(dialog, "ChkTimeSet")->isVisible());
    QCOMPARE(Control<QProgressBar>(dialog, "PanProgress")->maximum(), 100);
    QVERIFY(zeb::test::SaveScreen(dialog, "FrmCom"));
}

// In the first row index 2 of the list 2400, 4800, 9600, 19200 is 9600, and that rate is expected
// afterwards although the dialog was cancelled. In the last row neither port 12 nor 38400 is in a
// list: both boxes show nothing, the installation keeps 38400 and the program's own rate stays 0.
void FrmComTest::portAndBaudRate_data() {
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("shownPort");   // empty: no selection
    QTest::addColumn<QString>("shownBaud");
    QTest::addColumn<int>("chosenBaudIndex");  // -1: nothing chosen
    QTest::addColumn<int>("baudAfter");
    QTest::addColumn<int>("iniBaudAfter");
    QTest::newRow("COM 2 at 19200, 9600 chosen and cancelled") << 2 << 19200 << "COM 2" << "19200" << 2 << 9600 << 9600;
    QTest::newRow("listed values copied to the program's rate") << 8 << 2400 << "COM 8" << "2400" << -1 << 2400 << 2400;
    QTest::newRow("unlisted values stay, no selection") << 12 << 38400 << "" << "" << -1 << 38400 << 0;
}

void FrmComTest::portAndBaudRate() {
    QFETCH(int, port);
    QFETCH(int, baud);
    QFETCH(QString, shownPort);
    QFETCH(QString, shownBaud);
    QFETCH(int, chosenBaudIndex);
    QFETCH(int, baudAfter);
    QFETCH(int, iniBaudAfter);
    Installation inst = zebtest::EmptyInstallation(3);
    inst.SystemSettings.BaudRate = baud;
    AppStateRec app;
    app.ComPortNumber = static_cast<int16_t>(port);
    bool upToDate = false;
    {
        // The dialog has its own scope so that the values are checked after its destruction, when
        // nothing it does can change them any more.
        FrmCom dialog(inst, app, upToDate);
        dialog.show();
        QCOMPARE(Control<QComboBox>(dialog, "cboPort")->currentText(), shownPort);
        QCOMPARE(Control<QComboBox>(dialog, "cboBaudrate")->currentText(), shownBaud);
        // A choice of baud rate takes effect at once in the installation and in app.IniBaudRate,
        // unlike the modem fields edited next, which only OK stores.
        if (chosenBaudIndex >= 0) Control<QComboBox>(dialog, "cboBaudrate")->setCurrentIndex(chosenBaudIndex);
        // Field edits are not kept by Cancel.
        Control<QCheckBox>(dialog, "ChkModem")->setChecked(true);
        Control<QLineEdit>(dialog, "TxttelNr")->setText("0999");
        Control<QPushButton>(dialog, "cmdSendCancel")->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(inst.SystemSettings.BaudRate, baudAfter);
    QCOMPARE(app.IniBaudRate, iniBaudAfter);
    QCOMPARE(app.ComPortNumber, static_cast<int16_t>(port));
    // QCOMPARE wants both sides to have the same type, hence the conversion to Byte.
    QCOMPARE(inst.ModemSettings.UseModem, Byte(0));
    QVERIFY(inst.ModemSettings.PhoneNumber.IsBlank());
}

// Every row starts from the stored string "AT&F1" with two blanks in front. List entries 0 and 1
// show a fixed string in a disabled field, and OK then stores that string over the old one. Entry
// 2 shows the stored string and lets it be edited; a stored type outside the list, such as 7,
// behaves the same way.
void FrmComTest::modemFields_data() {
    QTest::addColumn<bool>("useModem");
    QTest::addColumn<int>("type");         // stored type
    QTest::addColumn<int>("chooseType");   // -1: keep
    QTest::addColumn<QString>("initShown");
    QTest::addColumn<bool>("initEnabled");
    QTest::addColumn<bool>("fieldsEnabled");
    QTest::addColumn<QString>("initStored");  // after OK
    QTest::newRow("Proxima: fixed string, stored on OK") << true << 2 << 0 << "AT&F%C0" << false << true << "AT&F%C0";
    QTest::newRow("standard modem") << true << 0 << 1 << "ATZ0" << false << true << "ATZ0";
    // The dialog opens on type 0 here, so this row also proves that the stored string comes back
    // when the specific type is chosen afterwards.
    QTest::newRow("specific modem: stored string, editable") << true << 0 << 2 << "AT&F1" << true << true << "AT&F1";
    QTest::newRow("unknown stored type acts as specific") << true << 7 << -1 << "AT&F1" << true << true << "AT&F1";
    // With the modem switched off the stored string is shown as it is, and OK must not lose it
    // although its field is disabled.
    QTest::newRow("no modem: every field disabled") << false << 2 << -1 << "AT&F1" << false << false << "AT&F1";
}

void FrmComTest::modemFields() {
    QFETCH(bool, useModem);
    QFETCH(int, type);
    QFETCH(int, chooseType);
    QFETCH(QString, initShown);
    QFETCH(bool, initEnabled);
    QFETCH(bool, fieldsEnabled);
    QFETCH(QString, initStored);
    // Message boxes are collected in prompter.Boxes instead of being shown, so none can block the
    // test and their texts can be compared. The recorder is declared before the scope object that
    // uses it and therefore outlives it.
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    Installation inst = zebtest::EmptyInstallation(3);
    inst.ModemSettings.UseModem = useModem ? 1 : 0;
    inst.ModemSettings.ModemType = static_cast<Byte>(type);
    inst.ModemSettings.InitString = "  AT&F1";
    inst.ModemSettings.PhoneNumber = "  0123 4567";
    AppStateRec app;
    bool upToDate = false;
    FrmCom dialog(inst, app, upToDate);
    // A port that cannot be opened: OK stores the fields, then reports the port.
    dialog.SetLineFactory([](int, long) { return sim::UnopenableLine(); });
    dialog.show();
    // The stored texts are shown and stored back without their blanks.
    QCOMPARE(Control<QLineEdit>(dialog, "TxttelNr")->text(), QString("0123 4567"));
    QCOMPARE(inst.ModemSettings.PhoneNumber.TrimmedString(), std::string("0123 4567"));
    if (chooseType >= 0) Control<QComboBox>(dialog, "CboModem")->setCurrentIndex(chooseType);
    auto* init = Control<QLineEdit>(dialog, "TxtInitString");
    QCOMPARE(init->text(), initShown);
    QCOMPARE(init->isEnabled(), initEnabled);
    // TxtInitString is missing from this list because it follows the modem type as well as the
    // switch; it was checked on its own above.
    for (const char* name : {"LblModem", "CboModem", "LblInitString", "TxttelNr", "LblTelNr", "ChkCallBack"})
        QVERIFY2(Control<QWidget>(dialog, name)->isEnabled() == fieldsEnabled, name);

    // Unticking the modem switch disables every modem field, whatever the type.
    if (useModem) {
        Control<QCheckBox>(dialog, "ChkModem")->setChecked(false);
        for (const char* name : {"LblModem", "CboModem", "LblInitString", "TxtInitString", "TxttelNr", "LblTelNr",
                                 "ChkCallBack"})
            QVERIFY2(!Control<QWidget>(dialog, name)->isEnabled(), name);
        // The switch has to be ticked again before OK, since the value expected in UseModem
        // afterwards is the one the row started with.
        Control<QCheckBox>(dialog, "ChkModem")->setChecked(true);
    }

    // The click returns only when the attempt is over, so the results can be checked directly
    // after it.
    Control<QPushButton>(dialog, "cmdSendOK")->click();
    QCOMPARE(inst.ModemSettings.InitString.TrimmedString(), initStored.toStdString());
    QCOMPARE(inst.ModemSettings.UseModem, Byte(useModem ? 1 : 0));
    QCOMPARE(prompter.Boxes.size(), size_t(1));
    QCOMPARE(prompter.Boxes[0].Text, std::string("Select other communication port"));
    // Back to idle, still open.
    QVERIFY(dialog.isVisible());
    QVERIFY(Control<QPushButton>(dialog, "cmdSendOK")->isEnabled());
    QVERIFY(Control<QPushButton>(dialog, "CmdRcv")->isEnabled());
    QVERIFY(Control<QGroupBox>(dialog, "FraModem")->isEnabled());
    QVERIFY(!upToDate);
}

void FrmComTest::callBackUntickedStoresEmptyNumber() {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    Installation inst = zebtest::EmptyInstallation(3);
    inst.ModemSettings.UseModem = 1;
    inst.ModemSettings.CallBackNumber = " 055 123";
    AppStateRec app;
    bool upToDate = false;
    auto failingLine = [](int, long) { return sim::UnopenableLine(); };
    {
        FrmCom dialog(inst, app, upToDate);
        dialog.SetLineFactory(failingLine);
        dialog.show();
        auto* callBack = Control<QCheckBox>(dialog, "ChkCallBack");
        auto* number = Control<QLineEdit>(dialog, "TxtCallBack");
        // There is no stored switch for the call-back: the box is ticked because the stored number
        // is not blank.
        QVERIFY(callBack->isChecked());
        QCOMPARE(number->text(), QString("055 123"));
        QVERIFY(number->isEnabled());
        QVERIFY(Control<QLabel>(dialog, "LblCallBack")->isEnabled());
        // Unticking empties the field at once, but the installation still holds the number until
        // OK is pressed.
        callBack->setChecked(false);
        QCOMPARE(number->text(), QString());
        QVERIFY(!number->isEnabled());
        QVERIFY(!Control<QLabel>(dialog, "LblCallBack")->isEnabled());
        Control<QPushButton>(dialog, "cmdSendOK")->click();
        QVERIFY(inst.ModemSettings.CallBackNumber.IsBlank());
        // The close box while idle closes the dialog.
        dialog.close();
        QVERIFY(!dialog.isVisible());
    }
    // A second dialog on the same installation shows that the blank number alone is enough to
    // bring the box back unticked.
    FrmCom again(inst, app, upToDate);
    QVERIFY(!Control<QCheckBox>(again, "ChkCallBack")->isChecked());
    QVERIFY(!Control<QLineEdit>(again, "TxtCallBack")->isEnabled());
}

void FrmComTest::transmissionOverPseudoTerminal() {
    sim::SimCentralConfig config;
    config.Settings.CallBackPassword = TestPassword;
    sim::SimCentral unit(config);
    sim::PtyPeer peer(unit);
    QVERIFY(peer.Start());
    // No line factory is set in this test, so the dialog opens its own serial line on the device
    // mapped to port 3.
    MapPort(3, peer.SlavePath());
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);

    Installation inst = zebtest::FullInstallation(3, 7);
    inst.SystemSettings.BaudRate = 19200;
    AppStateRec app;
    app.ComPortNumber = 3;
    bool upToDate = false;
    FrmCom dialog(inst, app, upToDate);
    dialog.show();
    // The bar signals only real changes of its value, so the vector holds the distinct steps in
    // the order in which they were shown.
    std::vector<int> progress;
    connect(Control<QProgressBar>(dialog, "PanProgress"), &QProgressBar::valueChanged,
            [&](int v) { progress.push_back(v); });
    // The event loop runs during the transfer: a timer keeps firing and sees the dialog busy.
    int ticks = 0, busyTicks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        // A tick counts as busy only when both the OK button and the port group are disabled, so a
        // dialog that locked just one of them would fail the count below.
        if (!Control<QPushButton>(dialog, "cmdSendOK")->isEnabled() &&
            !Control<QGroupBox>(dialog, "FraCom")->isEnabled())
            ++busyTicks;
    });
    ticker.start(100);

    // This call lasts for the whole transfer. The ticker can fire meanwhile only if the transfer
    // keeps serving the event loop.
    Control<QPushButton>(dialog, "cmdSendOK")->click();
    ticker.stop();
    QVERIFY(upToDate);
    QVERIFY(dialog.Sent());
    QVERIFY(!dialog.Received());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(prompter.Boxes.empty());
    // The ticker fires every 100 ms, so 20 busy ticks mean that the dialog stayed responsive and
    // locked for at least about two seconds of the transfer.
    QVERIFY2(busyTicks >= 20, qPrintable(QString("%1 of %2 ticks busy").arg(busyTicks).arg(ticks)));
    QVERIFY(!progress.empty());
    QCOMPARE(progress.back(), 100);
    // The progress may stand still but never go back, not even between one block and the next.
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));

    CommStore expected;
    BuildAllTables(expected, inst);
    // The unit is in use by the peer, so its state is read through With. A QCOMPARE that fails in
    // here leaves only the lambda, but the test still counts as failed.
    peer.With([&] {
        QCOMPARE(unit.CompletedTransfers, 1);
        for (int t = 0; t <= 20; ++t) {
            // Block 18 is not compared, so a pass says nothing about its contents; the other 20
            // blocks must match byte for byte.
            if (t == 18) continue;
            const CommArea& tx = expected.CommBlocks[static_cast<size_t>(t)].TxArea;
            // Only the first Len bytes of the area belong to the block, so the comparison stops
            // there.
            QCOMPARE(unit.Blocks[static_cast<size_t>(t)],
                     std::vector<uint8_t>(tx.Data.begin(), tx.Data.begin() + tx.Len));
        }
    });
}

void FrmComTest::cancelAndCloseDuringTransfer() {
    // Stop requested by Cancel, by the close box and by Escape, each during the blocks of a full upload on
    // a line paced at 19,200 baud.
    for (const QString how : {"Cancel", "close box", "Escape"}) {
        sim::SimCentralConfig config;
        config.Settings.CallBackPassword = TestPassword;
        sim::SimCentral unit(config);
        // The pacing keeps the upload running long enough for the stop to arrive in the middle of
        // it; an unpaced peer could finish first.
        sim::PtyPeer peer(unit, 19200);
        QVERIFY(peer.Start());
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        Installation inst = zebtest::FullInstallation(3, 3);
        inst.SystemSettings.BaudRate = 19200;
        AppStateRec app;
        app.ComPortNumber = 1;
        bool upToDate = false;
        bool closed = false;
        FrmCom dialog(inst, app, upToDate);
        dialog.SetLineFactory([&](int, long baud) {
            // The port number is ignored and the peer's device used directly, so this test needs
            // no entry in the settings file. The flag starts as false and turns true only when a
            // closed line is destroyed.
            return std::make_unique<WatchedLine>(QString::fromStdString(peer.SlavePath()), baud, closed);
        });
        dialog.show();
        QElapsedTimer sinceStop;
        bool stayedOpen = false;
        bool stopAsked = false;
        connect(Control<QProgressBar>(dialog, "PanProgress"), &QProgressBar::valueChanged, &dialog, [&](int v) {
            // The stop is triggered once, at the first value of 10 or more. The timer being valid
            // doubles as the mark that this has happened, so later progress signals do nothing.
            if (v < 10 || sinceStop.isValid()) return;
            sinceStop.start();
            // The stop is posted to the event loop instead of being made here, so it arrives like
            // a user's action and not from inside the progress signal. The locals it captures by
            // reference still exist then, because the OK click further down has not yet returned.
            QTimer::singleShot(0, &dialog, [&] {
                if (how == "Cancel") Control<QPushButton>(dialog, "cmdSendCancel")->click();
                else if (how == "close box") dialog.close();
                else QTest::keyClick(&dialog, Qt::Key_Escape);
                // Both values are taken right after the stop was asked for: the dialog must still
                // be open with the request noted, because the transfer underneath has yet to
                // unwind.
                stayedOpen = dialog.isVisible();
                stopAsked = dialog.StopComm();
            });
        });
        Control<QPushButton>(dialog, "cmdSendOK")->click();
        // Catches a transfer that ended before reaching 10, in which case no stop was tried and
        // the checks below would mean nothing.
        QVERIFY2(sinceStop.isValid(), qPrintable(how));
        // Measured from the request to the return of the OK click, so it covers the whole
        // unwinding of the transfer. It must take less than one second.
        const qint64 stoppedAfter = sinceStop.elapsed();
        QVERIFY2(stoppedAfter < 1000, qPrintable(QString("%1: %2 ms").arg(how).arg(stoppedAfter)));
        QVERIFY2(stayedOpen && stopAsked, qPrintable(how));
        QVERIFY2(closed, qPrintable(how));
        QVERIFY(prompter.Boxes.empty());  // a stop shows no box
        QVERIFY(!upToDate);
        // Idle again: the dialog is open with its buttons enabled, and Cancel now closes it.
        QVERIFY(dialog.isVisible());
        QVERIFY(Control<QPushButton>(dialog, "cmdSendOK")->isEnabled());
        QVERIFY(Control<QPushButton>(dialog, "CmdRcv")->isEnabled());
        QVERIFY(Control<QGroupBox>(dialog, "FraCom")->isEnabled());
        QCOMPARE(Control<QLabel>(dialog, "lblProgress")->text(), QString("Progress: 0%"));
        // The same button that asked for a stop during the transfer closes the dialog now that
        // nothing is running.
        Control<QPushButton>(dialog, "cmdSendCancel")->click();
        QVERIFY(!dialog.isVisible());
    }
}

void FrmComTest::failuresTurnOkIntoRetry() {
    // On simulated time: eleven failed send attempts, then the box and "Retry"; four failed receive
    // attempts, then the box and the captions left alone.
    sim::SimCentralConfig config;
    config.Settings.CallBackPassword = TestPassword;
    config.Fault = sim::SimFault::WrongEnding;
    sim::SimCentral unit(config);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    Installation inst = zebtest::EmptyInstallation(3);
    inst.SystemSettings.BaudRate = 19200;
    AppStateRec app;
    app.ComPortNumber = 1;
    bool upToDate = false;
    int opens = 0;
    FrmCom dialog(inst, app, upToDate);
    // Counts the lines asked for, not the attempts: the factory is called once for each click, and
    // the attempts that follow share that line.
    dialog.SetLineFactory([&](int, long) {
        ++opens;
        // Every line talks to the same unit, so its connection count and completed transfers add
        // up over the three clicks of this test.
        return std::make_unique<sim::FakeLine>(unit);
    });
    dialog.show();
    auto* ok = Control<QPushButton>(dialog, "cmdSendOK");
    auto* rcv = Control<QPushButton>(dialog, "CmdRcv");

    ok->click();
    QCOMPARE(unit.Connections, 11);
    QCOMPARE(prompter.Boxes.size(), size_t(1));
    QCOMPARE(prompter.Boxes[0].Text, std::string("Communication problem:\nWrong ending"));
    QCOMPARE(ok->text(), QString("Retry"));
    QVERIFY(ok->isEnabled() && ok->isDefault() && rcv->isEnabled());
    QVERIFY(dialog.isVisible());
    QVERIFY(!upToDate);
    // The caption stays when the captions are set again.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&dialog, &activate);
    QCOMPARE(ok->text(), QString("Retry"));

    // A receive that keeps failing: four attempts, the box, the captions left alone, Receive the default.
    unit.Config.Fault = sim::SimFault::BadChecksum;
    // The count already stands at 11 from the send, so the receive is judged by the difference.
    const int before = unit.Connections;
    rcv->click();
    QCOMPARE(unit.Connections - before, 4);
    QCOMPARE(prompter.Boxes.size(), size_t(2));
    QCOMPARE(prompter.Boxes[1].Text, std::string("Communication problem:\nNo Ack"));
    QCOMPARE(ok->text(), QString("Retry"));
    QVERIFY(rcv->isEnabled() && rcv->isDefault() && ok->isEnabled());
    QVERIFY(!dialog.Received());

    // Retry starts a new send, which now completes and closes the dialog.
    unit.Config.Fault = sim::SimFault::None;
    ok->click();
    QVERIFY(upToDate);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(unit.CompletedTransfers, 1);
    // One line for the failed send, one for the failed receive and one for the retry.
    QCOMPARE(opens, 3);
}

void FrmComTest::receiveReplacesInstallation() {
    // The unit holds the blocks of another installation.
    const Installation source = zebtest::FullInstallation(3, 11);
    CommStore sent;
    BuildAllTables(sent, source);
    sim::SimCentralConfig config;
    config.Settings.CallBackPassword = TestPassword;
    sim::SimCentral unit(config);
    // The blocks a sender would transmit are placed in the unit directly, so the receive is tested
    // without relying on an upload.
    for (int t = 0; t <= 20; ++t) {
        const CommArea& tx = sent.CommBlocks[static_cast<size_t>(t)].TxArea;
        unit.Blocks[static_cast<size_t>(t)].assign(tx.Data.begin(), tx.Data.begin() + tx.Len);
    }
    sim::PtyPeer peer(unit);
    QVERIFY(peer.Start());
    MapPort(4, peer.SlavePath());
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);

    // The dialog starts with other contents (99 against 11), so data that the receive failed to
    // replace shows up in the comparison.
    Installation inst = zebtest::FullInstallation(3, 99);
    inst.SystemSettings.BaudRate = 19200;
    AppStateRec app;
    app.ComPortNumber = 4;
    bool upToDate = false;
    FrmCom dialog(inst, app, upToDate);
    QSignalSpy received(&dialog, &FrmCom::InstallationReceived);
    dialog.show();
    Control<QPushButton>(dialog, "CmdRcv")->click();

    QVERIFY(prompter.Boxes.empty());
    QCOMPARE(received.count(), 1);
    QVERIFY(dialog.Received());
    QVERIFY(!dialog.Sent());
    // Only a send sets this flag; a receive leaves it as it was.
    QVERIFY(!upToDate);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // What the unit held, rebuilt as a receive rebuilds it.
    Installation expected = zebtest::FullInstallation(3, 99);
    expected.SystemSettings.BaudRate = 19200;
    CommStore rx;
    BuildAllTables(rx, expected);
    for (int t = 0; t <= 20; ++t) {
        auto& b = rx.CommBlocks[static_cast<size_t>(t)];
        // Each transmit block of the source becomes the received block, as if the unit had just
        // sent it. The tables have to be built first, since that step prepares the store which
        // these areas are put into.
        b.RxArea = sent.CommBlocks[static_cast<size_t>(t)].TxArea;
    }
    FinishDownload(rx, expected, app);
    QVERIFY(AllRecords(inst) == AllRecords(expected));
    QVERIFY(AllRecords(inst) != AllRecords(zebtest::FullInstallation(3, 99)));
}

void FrmComTest::receiveDialsTypedNumber() {
    // Through a modem on simulated time: the receive dials the number and init string as the dialog
    // shows them, typed over the stored ones, and stores neither.
    sim::SimCentralConfig config;
    config.Settings.CallBackPassword = TestPassword;
    sim::SimCentral unit(config);
    // The unit sits behind the modem, so the receive can reach it only after the modem has been
    // dialled.
    sim::SimModem modem({}, &unit);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    Installation inst = zebtest::EmptyInstallation(3);
    inst.SystemSettings.BaudRate = 9600;
    inst.ModemSettings.UseModem = 1;
    // Type 2 is the one whose init string can be edited; with a fixed type the text typed below
    // would not count.
    inst.ModemSettings.ModemType = 2;
    inst.ModemSettings.InitString = "ATZ";
    inst.ModemSettings.PhoneNumber = "111";
    AppStateRec app;
    app.ComPortNumber = 1;
    bool upToDate = false;
    FrmCom dialog(inst, app, upToDate);
    dialog.SetLineFactory([&](int, long) { return std::make_unique<sim::FakeLine>(modem); });
    dialog.show();
    // The blanks at both ends are dropped before dialling while the inner one stays: "  0800 222 "
    // is dialled as "0800 222".
    Control<QLineEdit>(dialog, "TxttelNr")->setText("  0800 222 ");
    Control<QLineEdit>(dialog, "TxtInitString")->setText("AT&F9");
    Control<QPushButton>(dialog, "CmdRcv")->click();
    QVERIFY(prompter.Boxes.empty());
    QVERIFY(dialog.Received());
    QCOMPARE(modem.DialedNumber, std::string("0800 222"));
    // The typed init string must have reached the modem as a line of its own, not as part of a
    // longer one.
    QVERIFY(std::find(modem.Lines.begin(), modem.Lines.end(), "AT&F9") != modem.Lines.end());
}

void FrmComTest::modemProgramming_data() {
    QTest::addColumn<bool>("callBack");
    QTest::addColumn<int>("failAt");  // -1: every command answered "OK"
    QTest::addColumn<bool>("echo");
    QTest::addColumn<bool>("closeMeanwhile");  // the close box is pressed while the first command goes out
    QTest::addColumn<QString>("raw");          // what the modem received (with closeMeanwhile: how it starts)
    QTest::addColumn<QString>("box");
    // The number is typed with two blanks on each side, and the command must carry it without
    // them.
    const QString cb1 = QString("AT*P0:") + TestPassword + ":0123 45\n\r";
    const QString all = "\n\r" + cb1 + "ATS200=16\n\rAT&D0&K0K0S0=1%C0E0&W\n\r";
    QTest::newRow("call-back series") << true << -1 << false << false << all << "OK";
    QTest::newRow("echoed replies confirm") << true << -1 << true << false << all << "OK";
    // Without a call-back the whole setup is a single command, so there is no password or number
    // in it.
    QTest::newRow("plain series") << false << -1 << false << false << "\n\rAT&F&D0&K0K0S0=1%C0E0&W\n\r" << "OK";
    // Commands are counted from 0 and the opening "\n\r" is not one of them. With the first
    // refused, the modem has received only that opening and the first command.
    QTest::newRow("missing OK stops the series")
        << true << 0 << false << false << "\n\r" + cb1 << "Communication problem:\nModem connected?";
    // Here the first command is confirmed and the second is not, so two commands arrive and the
    // last is never sent.
    QTest::newRow("second command refused")
        << true << 1 << false << false << "\n\r" + cb1 + "ATS200=16\n\r" << "Communication problem:\nModem connected?";
    QTest::newRow("close box stops it")
        << true << -1 << false << true << "\n\r" + cb1 << "Communication problem:\nStopped by user";
}

void FrmComTest::modemProgramming() {
    QFETCH(bool, callBack);
    QFETCH(int, failAt);
    QFETCH(bool, echo);
    QFETCH(bool, closeMeanwhile);
    QFETCH(QString, raw);
    QFETCH(QString, box);
    sim::SimModemConfig config;
    config.FailAtCommand = failAt;
    config.Echo = echo;
    sim::SimModem modem(config);
    sim::PtyPeer peer(modem);
    QVERIFY(peer.Start());
    MapPort(5, peer.SlavePath());
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    Installation inst = zebtest::EmptyInstallation(3);
    inst.SystemSettings.BaudRate = 9600;
    inst.ModemSettings.UseModem = 1;
    AppStateRec app;
    app.ComPortNumber = 5;
    bool upToDate = false;
    FrmCom dialog(inst, app, upToDate);
    dialog.show();
    if (callBack) {
        // The box is ticked before the number is typed, because the field is disabled and empty
        // while it is unticked.
        Control<QCheckBox>(dialog, "ChkCallBack")->setChecked(true);
        Control<QLineEdit>(dialog, "TxtCallBack")->setText("  0123 45  ");
    }
    // While the modem is programmed nothing else may start, and closing is refused.
    QStringList enabledMeanwhile;
    bool closeRefused = false;
    // Fires while the click below is still busy with the series, so it sees the dialog as a user
    // would at that moment. The names are collected so that a failure can tell which controls were
    // left enabled.
    QTimer::singleShot(50, &dialog, [&] {
        for (const char* name : {"cmdSendOK", "CmdRcv", "CmdPrgModem", "FraCom", "FraModem"})
            if (Control<QWidget>(dialog, name)->isEnabled()) enabledMeanwhile << name;
        // close() returns false when the dialog refuses it. The request still counts as a stop,
        // which the row with the close box recognises by the text of its message.
        if (closeMeanwhile) closeRefused = !dialog.close() && dialog.isVisible();
    });
    Control<QPushButton>(dialog, "CmdPrgModem")->click();

    QVERIFY2(enabledMeanwhile.isEmpty(), qPrintable(enabledMeanwhile.join(",")));
    // True is expected only in the row that pressed the close box; in the others nothing was there
    // to refuse.
    QCOMPARE(closeRefused, closeMeanwhile);
    QVERIFY(dialog.isVisible());
    for (const char* name : {"cmdSendOK", "CmdRcv", "CmdPrgModem", "FraCom", "FraModem"})
        QVERIFY2(Control<QWidget>(dialog, name)->isEnabled(), name);
    QCOMPARE(prompter.Boxes.size(), size_t(1));
    QCOMPARE(QString::fromStdString(prompter.Boxes[0].Text), box);
    QCOMPARE(prompter.Boxes[0].Icon, box == "OK" ? BoxIcon::None : BoxIcon::Critical);
    // Returns a copy made inside With, because the peer may still be adding to the modem's text
    // while the test compares it.
    auto got = [&] { return peer.With([&] { return QString::fromStdString(modem.Raw); }); };
    // A stopped series returns as soon as its last line is written; the modem may still be reading it.
    if (closeMeanwhile) QTRY_VERIFY2_WITH_TIMEOUT(got().startsWith(raw), qPrintable(got()), 2000);
    else QCOMPARE(got(), raw);
    // The call-back number is stored trimmed at the start, whatever the outcome.
    QCOMPARE(inst.ModemSettings.CallBackNumber.TrimmedString(), std::string(callBack ? "0123 45" : ""));
    // TrimmedString would hide blanks in front, so the raw characters are checked as well: "0123
    // 45" fills the first seven places, and without a call-back those seven are blanks.
    QCOMPARE(inst.ModemSettings.CallBackNumber.Raw().substr(0, 7), std::string_view(callBack ? "0123 45" : "       "));
    // The dialog stays usable: Cancel closes it now.
    Control<QPushButton>(dialog, "cmdSendCancel")->click();
    QVERIFY(!dialog.isVisible());
}

// Supplies main with the application object that the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(FrmComTest)
#include "FrmComTest.moc"
