// The list window's on-line test through the main window's live link, over a pseudo-terminal to the
// simulated central unit: Switch ON of rows 2 to 5 of the group All sends exactly two relay commands and
// one dimmer command at 100; when the unit does not hold the installation the transfer dialog comes first
// in its "TEST" mode, with the live link closed and the poll stopped; a relay beyond the live link's range
// is reported to the installer and not sent.

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "editors/lists/FrmList.h"
#include "link/ui/FrmCom.h"
#include "link/ui/LiveLink.h"
#include "link/ui/LivePollTimer.h"
#include "model/IniFile.h"
#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "shell/FrmBrindel.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimLive.h"
#include "tests/support/ui/TransferDialogDriver.h"

using namespace zeb;
using zeb::sim::LiveFrameBytes;

namespace {

// What the transfer dialog looked like while it was open.
struct DialogSeen {
    bool Shown = false;
    QString Mode;
    bool LinkOpen = true;
    bool PollRunning = true;
};

void AddModule(Installation& inst, int slot, int type, int base, std::initializer_list<std::pair<int, const char*>> outputs) {
    ModuleRec& m = inst.Modules[static_cast<std::size_t>(slot)];
    m.Name = "Module";
    m.Type = static_cast<Byte>(type);
    m.Base = static_cast<Byte>(base);
    for (auto [i, n] : outputs) m.Outputs[static_cast<std::size_t>(i)].Name = n;
}

}  // namespace

class FrmListLiveTest : public QObject {
    Q_OBJECT
private slots:
    void editMenusOpenTheListWindow();
    void switchOnOverThePseudoTerminal();
};

// The Edit menu entries and the toolbar buttons O, I, F and R are enabled once the list window is
// registered, and open it in their mode and group.
void FrmListLiveTest::editMenusOpenTheListWindow() {
    SetLanguageOffset(0);
    auto data = std::make_unique<ProgramData>();
    FrmBrindel window(*data);
    for (int n : {6, 7, 8, 9}) QVERIFY(!window.ToolbarButton(n)->isEnabled());
    RegisterListWindows(window.ShellContext());
    window.UpdateAvailableCommands();
    for (int n : {6, 7, 8, 9}) {
        QVERIFY(window.ToolbarButton(n)->isEnabled());
        QVERIFY(!window.ToolbarButton(n)->toolTip().contains(NotAvailableText()));
    }
    QVERIFY(window.findChild<QAction*>("MnuEditOutputList_3")->isEnabled());
    QVERIFY(window.findChild<QAction*>("MnuEditRooms")->isEnabled());

    struct Case {
        std::function<void()> command;
        int mode, group;
        QString title;
    };
    const Case cases[] = {
        {[&] { window.Tlb_ButtonClick("O"); }, 1, 1, "List Outputs"},
        {[&] { window.MnuEditOutputList_Click(3); }, 1, 0, "List Outputs"},
        {[&] { window.Tlb_ButtonClick("I"); }, 2, 21, "List Interfaces"},
        {[&] { window.MnuEditTouchpanelList_Click(2); }, 2, 23, "List Interfaces"},
        {[&] { window.Tlb_ButtonClick("F"); }, 3, 8, "List Functions"},
        {[&] { window.Tlb_ButtonClick("R"); }, 4, 101, "List Rooms (for PALVEX)"},
    };
    for (const Case& c : cases) {
        int mode = -1, group = -1;
        QString title;
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
            auto* list = qobject_cast<FrmList*>(QApplication::activeModalWidget());
            if (!list) return;
            timer->stop();
            timer->deleteLater();
            mode = list->Mode();
            group = list->Group();
            title = list->windowTitle();
            list->cmdListOK_Click();
        });
        timer->start(5);
        c.command();
        QCOMPARE(mode, c.mode);
        QCOMPARE(group, c.group);
        QCOMPARE(title, c.title);
    }
    Hooks() = ShellHooks{};
}

void FrmListLiveTest::switchOnOverThePseudoTerminal() {
    SetLanguageOffset(0);
    ApplyLanguage(TableMode{});
    QTemporaryDir dir;
    const std::string ini = dir.filePath("Brindel.ini").toStdString();
    qputenv("ZEB_INI", QByteArray::fromStdString(ini));
    sim::SimLive unit;
    sim::PtyPeer peer(unit);
    QVERIFY(peer.Start());
    QVERIFY(WriteSetting("Ports", "COM2", peer.SlavePath(), ini));

    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    auto data = std::make_unique<ProgramData>();
    FrmBrindel window(*data);  // its Load selects QUILLA; the fixture comes after it
    ResetInstallation(data->Inst, data->App);
    SetModel(data->Inst, 0);
    data->Inst.SystemSettings.BaudRate = 19200;
    data->App.ComPortNumber = 2;
    data->CentralUpToDate = false;
    // Relays 1, 2 and 3, dimmer 1 and not-connected output 1: rows 1 to 5 of the group All.
    AddModule(data->Inst, 1, ModuleType::RelayA, 0, {{0, "Lamp"}, {1, "Door"}, {2, "Pump"}});
    AddModule(data->Inst, 2, ModuleType::Dimmer8, 0, {{0, "Spot"}});
    data->Inst.NotConnected[1].Name = "Bell";

    const ShellDialogContext ctx = window.ShellContext();
    window.Conn()->start();  // the program enables the poll last at start-up
    window.Poll()->Step();   // whose first step opens the live link
    QVERIFY(window.MXocx()->IsOpen());

    auto setFrames = [&] {
        std::vector<std::string> sets;
        for (const std::string& f : peer.With([&] { return unit.Frames; }))
            if (f.size() > 2 && static_cast<unsigned char>(f[2]) == LiveCommandSet) sets.push_back(f);
        return sets;
    };

    {
        FrmList list(ListServicesFor(&window, ctx), &window);
        list.SetMode(ListMode::Outputs);
        list.FillList(ListGroup::AllOutputs);
        QCOMPARE(list.RowKey(5), 1);  // the not-connected output
        list.SelectRows(2, 5);
        DialogSeen seen;
        zebtest::TransferDialogDriver cancel("cmdSendCancel", 10000, [&](FrmCom& dialog) {
            seen.Shown = true;
            seen.Mode = dialog.Mode();
            seen.LinkOpen = window.MXocx()->IsOpen();
            seen.PollRunning = window.Conn()->isActive();
        });
        list.CmdOn_Click();
        QVERIFY(seen.Shown);
        QCOMPARE(seen.Mode, QString("TEST"));
        QVERIFY(!seen.LinkOpen);     // closed before the dialog took the port
        QVERIFY(!seen.PollRunning);  // and the poll stopped
        QVERIFY(window.Conn()->isActive());  // started again afterwards
        QVERIFY(window.MXocx()->IsOpen());   // and the link reopened by one poll step
        QVERIFY(QTest::qWaitFor([&] { return setFrames().size() >= 3; }, 5000));
        QTest::qWait(300);
        const std::vector<std::string> want{LiveFrameBytes({1, 1, 2, 1}), LiveFrameBytes({1, 1, 3, 1}),
                                            LiveFrameBytes({1, 2, 1, 100})};
        QCOMPARE(setFrames(), want);
        QVERIFY(prompter.Boxes.empty());
    }

    // Relay 173 of the largest model is beyond the live link's range: told once, not sent.
    window.Conn()->stop();
    peer.With([&] { unit.Frames.clear(); });
    AddModule(data->Inst, 3, ModuleType::BusRelay, 21, {{3, "Garden"}, {4, "Gate"}});  // relays 172..173
    data->CentralUpToDate = true;
    {
        FrmList list(ListServicesFor(&window, ctx), &window);
        list.SetMode(ListMode::Outputs);
        list.FillList(ListGroup::AllOutputs);
        QCOMPARE(list.RowKey(4), ElementKey(1, 172));
        QCOMPARE(list.RowKey(5), ElementKey(1, 173));
        list.SelectRows(3, 5);
        list.CmdOn_Click();
        QCOMPARE(prompter.Boxes.size(), size_t(1));
        QVERIFY2(QString::fromStdString(prompter.Boxes[0].Text).contains("173 (Gate)"), prompter.Boxes[0].Text.c_str());
        QVERIFY(QTest::qWaitFor([&] { return setFrames().size() >= 2; }, 5000));
        QTest::qWait(300);
        const std::vector<std::string> want{LiveFrameBytes({1, 1, 3, 1}), LiveFrameBytes({1, 1, 172, 1})};
        QCOMPARE(setFrames(), want);
    }
    window.Conn()->stop();
    window.MXocx()->EndComm();
}

QTEST_MAIN(FrmListLiveTest)
#include "FrmListLiveTest.moc"
