// The shell's dialogs opened on an installation whose names fill their fields and hold the bytes that
// Windows-1252 leaves undefined, then closed with OK and no edit: every stored text keeps its bytes.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "configfile/ConfigFile.h"
#include "link/ui/FrmCom.h"
#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "shell/FrmName.h"
#include "shell/FrmOptions.h"
#include "shell/FrmRoom.h"
#include "tests/support/FakeLine.h"
#include "tests/support/FullWidthNames.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;
using namespace zeb::test;
using zeb::testing::FullWidthName;

namespace {

// The sample house with every name at its field's full width, the site, the installer and the modem
// texts filled as well, then brought to its model as a load does.
void MakeFullWidthInstallation(Harness& h) {
    Installation& inst = *h.Inst;
    zeb::testing::MakeSampleInstallation(inst, h.App);
    SystemSettingsRec& ss = inst.SystemSettings;
    ss.SiteName = "Villa Morgenrood";
    ss.SiteAddress1 = "Lindenlaan 12";
    ss.SiteAddress2 = "9000 Gent";
    ss.InstallerName = "Domotica Peeters";
    ss.InstallerAddress1 = "Stationsstraat 4";
    ss.InstallerAddress2 = "9100 Sint-Niklaas";
    inst.Rooms[1].SensorZones[0] = 1;  // the living temperature
    zeb::testing::MakeNamesFullWidth(inst);
    ModemSettingsRec& modem = inst.ModemSettings;
    modem.UseModem = 1;
    modem.ModemType = 2;  // the specific modem: the box shows the stored init string
    modem.InitString = FullWidthName("AT&F1E0", modem.InitString.Size);
    modem.PhoneNumber = FullWidthName("0032 9 123 45 67", modem.PhoneNumber.Size);
    modem.CallBackNumber = FullWidthName("0032 3 765 43 21", modem.CallBackNumber.Size);
    SetModel(inst, inst.CentralModel);
}

void ClickOk(QWidget& dialog, const char* name = "cmdOk") {
    auto* ok = dialog.findChild<QPushButton*>(name);
    QVERIFY(ok);
    ok->click();
}

void OkOnRooms(Harness& h) {
    for (std::size_t i = 0; i < h.Inst->Rooms.size(); ++i) {
        if (h.Inst->Rooms[i].Name.IsBlank()) continue;
        FrmRoom dialog(h.Ctx);
        dialog.setProperty("NewLd", static_cast<int>(i));
        dialog.setProperty("NewFnc", ElementKind::Room);
        dialog.setProperty("Action", 3);
        dialog.show();
        if (i == 1) QVERIFY(SaveScreen(dialog, QStringLiteral("FrmRoom_FullWidthName")));
        ClickOk(dialog);
    }
}

template <typename Array>
void OkOnNames(Harness& h, const Array& records, int kind) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].Name.IsBlank()) continue;
        FrmName dialog(h.Ctx);
        dialog.setProperty("NewLd", static_cast<int>(i));
        dialog.setProperty("NewFnc", kind);
        dialog.setProperty("Action", 3);
        dialog.show();
        ClickOk(dialog);
    }
}

void OkOnOptions(Harness& h) {
    FrmOptions dialog(h.Ctx);
    dialog.show();
    ClickOk(dialog);
}

// OK of the transfer dialog stores the modem fields before it opens the port, which fails here.
void OkOnTransfer(Harness& h) {
    bool upToDate = false;
    FrmCom dialog(*h.Inst, h.App, upToDate);
    dialog.SetLineFactory([](int, long) { return sim::UnopenableLine(); });
    dialog.show();
    ClickOk(dialog, "cmdSendOK");
}

}  // namespace

class UntouchedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyLanguage(TableMode{}); }

    void okWithoutAnEditKeepsEveryStoredText() {
        struct Row {
            const char* dialog;
            std::function<void(Harness&)> openAndOk;
        };
        const std::vector<Row> rows{
            {"room dialog, every room", OkOnRooms},
            {"name dialog, every flag", [](Harness& h) { OkOnNames(h, h.Inst->Flags, ElementKind::Flag); }},
            {"name dialog, every not-connected output",
             [](Harness& h) { OkOnNames(h, h.Inst->NotConnected, ElementKind::None); }},
            {"options dialog", OkOnOptions},
            {"transfer dialog", OkOnTransfer},
        };
        for (const Row& row : rows) {
            Harness h;
            MakeFullWidthInstallation(h);
            RecordingPrompter prompter;
            ScopedPrompter scoped(prompter);
            const std::vector<std::string> before = zeb::testing::StoredTexts(*h.Inst);
            row.openAndOk(h);
            const std::vector<std::string> after = zeb::testing::StoredTexts(*h.Inst);
            QVERIFY2(after == before, qPrintable(QStringLiteral("%1: %2").arg(
                                          row.dialog, zeb::testing::FirstTextDifference(before, after).c_str())));
        }
    }
};

QTEST_MAIN(UntouchedTextsTest)
#include "UntouchedTextsTest.moc"
