// The shell's dialogs opened on an installation whose names fill their fields and hold the bytes that
// Windows-1252 leaves undefined, then closed with OK and no edit: every stored text keeps its bytes. The
// same in a Hebrew installation, whose code page leaves bytes undefined that have no character at all,
// and for a no-break space in an address; an edited box still stores what was typed. One character typed
// into such a text keeps every byte it did not touch, in these dialogs and in an element editor alike.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DialogTestSupport.h"
#include "configfile/ConfigFile.h"
#include "editors/functions/FunctionEditors.h"
#include "link/ui/FrmCom.h"
#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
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

// Opens an element dialog (name or room) for editing element index of kind.
void ShowForElement(QDialog& dialog, int kind, std::size_t index) {
    dialog.setProperty("NewLd", static_cast<int>(index));
    dialog.setProperty("NewFnc", kind);
    dialog.setProperty("Action", 3);
    dialog.show();
}

void OkOnRooms(Harness& h) {
    for (std::size_t i = 0; i < h.Inst->Rooms.size(); ++i) {
        if (h.Inst->Rooms[i].Name.IsBlank()) continue;
        FrmRoom dialog(h.Ctx);
        ShowForElement(dialog, ElementKind::Room, i);
        if (i == 1) QVERIFY(SaveScreen(dialog, QStringLiteral("FrmRoom_FullWidthName")));
        ClickOk(dialog);
    }
}

template <typename Array>
void OkOnNames(Harness& h, const Array& records, int kind) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].Name.IsBlank()) continue;
        FrmName dialog(h.Ctx);
        ShowForElement(dialog, kind, i);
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

// The bytes above 0xA0 that Windows-1255 leaves undefined: no character stands for them.
constexpr char HebrewUndefinedBytes[] = "\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xFB\xFC\xFF";

// Elements of the Hebrew installation that the dialogs open.
constexpr std::size_t HebrewFlag = 3;
constexpr std::size_t HebrewOutput = 7;
constexpr std::size_t HebrewRoom = 1;

// A Hebrew installation (language offset 5000) whose texts hold those bytes between Hebrew letters: a flag,
// a not-connected output, a room, the site and the installer with their addresses, an address line with a
// no-break space among them.
void MakeHebrewInstallation(Harness& h) {
    SetLanguageOffset(5000);
    Installation& inst = *h.Inst;
    const std::string odd = HebrewUndefinedBytes;
    inst.Flags[HebrewFlag].Name = "\xE3\xE2\xEC " + odd + " 1";
    inst.NotConnected[HebrewOutput].Name = odd + " \xF4\xF0\xE5\xE9";
    inst.Rooms[HebrewRoom].Name = "\xE7\xE3\xF8 " + odd;
    SystemSettingsRec& ss = inst.SystemSettings;
    ss.LanguageOffset = 5000;
    ss.SiteName = "\xE1\xE9\xFA " + odd;
    ss.SiteAddress1 = "\xF8\xE7\xE5\xE1 " + odd + " 12";
    ss.SiteAddress2 = odd;
    ss.InstallerName = odd + " \xE7\xF9\xEE\xEC";
    ss.InstallerAddress1 = "\xE3\xF8\xEA\xA0" + odd;
    ss.InstallerAddress2 = "\xFA\xEC " + odd + " \xE0\xE1\xE9\xE1";
}

// A Western installation whose address lines hold no-break spaces, the last byte of one among them.
void MakeNoBreakSpaceAddresses(Harness& h) {
    SystemSettingsRec& ss = h.Inst->SystemSettings;
    ss.SiteName = "Villa\xA0Morgenrood";
    ss.SiteAddress1 = "Lindenlaan\xA0" "12";
    ss.SiteAddress2 = "9000\xA0Gent\xA0";
    ss.InstallerAddress1 = "Stationsstraat 4";
    ss.InstallerAddress2 = "B-9100\xA0Sint-Niklaas";
}

// What a row does with the dialog between opening it and OK (nothing when empty).
using DialogEdit = std::function<void(QDialog&)>;

// Replaces a line edit's whole text by typing.
void TypeOver(QDialog& dialog, const char* box, const QString& typed) {
    auto* edit = dialog.findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClicks(edit, typed);
}

// Replaces the site address by typing two lines.
void TypeSiteAddress(QDialog& dialog) {
    auto* address = dialog.findChild<QPlainTextEdit*>(QStringLiteral("TxtAddress_1"));
    QVERIFY(address);
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("Line one"));
    QTest::keyClick(address, Qt::Key_Return);
    QTest::keyClicks(address, QStringLiteral("Line two"));
}

// Tries to put a character without a byte in the code page at the end of the site address.
void InsertUnfitCharacter(QDialog& dialog) {
    auto* address = dialog.findChild<QPlainTextEdit*>(QStringLiteral("TxtAddress_1"));
    QVERIFY(address);
    address->moveCursor(QTextCursor::End);
    address->insertPlainText(QStringLiteral("\u4e2d"));
}

void OpenNameDialog(Harness& h, int kind, std::size_t index, const DialogEdit& edit) {
    FrmName dialog(h.Ctx);
    ShowForElement(dialog, kind, index);
    if (edit) edit(dialog);
    if (!edit) {
        const QString what = kind == ElementKind::Flag ? QStringLiteral("flag") : QStringLiteral("output");
        QVERIFY(SaveScreen(dialog, QStringLiteral("FrmName_Untouched_%1_%2").arg(what).arg(LanguageOffset())));
    }
    ClickOk(dialog);
}

void OpenRoomDialog(Harness& h, const DialogEdit& edit) {
    FrmRoom dialog(h.Ctx);
    ShowForElement(dialog, ElementKind::Room, HebrewRoom);
    if (edit) edit(dialog);
    ClickOk(dialog);
}

void OpenOptionsDialog(Harness& h, const DialogEdit& edit) {
    FrmOptions dialog(h.Ctx);
    dialog.show();
    if (edit) edit(dialog);
    if (!edit) QVERIFY(SaveScreen(dialog, QStringLiteral("FrmOptions_Untouched_%1").arg(LanguageOffset())));
    ClickOk(dialog);
}

// The element editor whose name box the typing table uses: the condition editor on the sample's first
// condition, opened through the editor dispatch.
constexpr std::size_t EditedCondition = 0;

void OpenConditionEditor(Harness& h, const DialogEdit& edit) {
    RegisterFunctionEditors(h.Ctx);
    bool opened = false;
    OnModal([&opened, edit](QDialog& dialog) {
        opened = true;
        if (edit) edit(dialog);
        ClickOk(dialog);
    });
    EditElement(*h.Inst, ElementKind::Condition, static_cast<int>(EditedCondition));
    ClearElementEditors();
    QVERIFY(opened);
}

// The character that the typing table types.
constexpr char TypedCharacter = 'Z';

// Types the character at the end of a line edit and renders the dialog.
DialogEdit TypeAtEnd(const char* box) {
    return [box](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(box);
        QVERIFY(edit);
        edit->setFocus();
        edit->end(false);
        QTest::keyClick(edit, TypedCharacter);
        QVERIFY(SaveScreen(dialog, QStringLiteral("%1_TypedOne_%2").arg(dialog.objectName()).arg(LanguageOffset())));
    };
}

// Types the character at the end of the first line of the site address.
void TypeAtEndOfAddressLine(QDialog& dialog) {
    auto* address = dialog.findChild<QPlainTextEdit*>(QStringLiteral("TxtAddress_1"));
    QVERIFY(address);
    address->setFocus();
    QTextCursor cursor = address->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock);
    address->setTextCursor(cursor);
    QTest::keyClick(address, TypedCharacter);
    QVERIFY(SaveScreen(dialog, QStringLiteral("FrmOptions_TypedOne_Address_%1").arg(LanguageOffset())));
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

    // Texts whose bytes the code page gives no character (Hebrew) or that a box turns into another
    // character (a no-break space in an address): OK without an edit keeps every one byte for byte, and
    // after an edit the edited texts are stored as typed while the others stay as they were.
    void okKeepsTheBytesOfEveryTextNotEdited() {
        struct Row {
            const char* what;
            std::function<void(Harness&)> make;
            std::function<void(Harness&, const DialogEdit&)> open;
            DialogEdit edit;
            std::function<void(Installation&)> edited;  // the texts the edit changes
        };
        const auto flag = [](Harness& h, const DialogEdit& e) { OpenNameDialog(h, ElementKind::Flag, HebrewFlag, e); };
        const auto output = [](Harness& h, const DialogEdit& e) {
            OpenNameDialog(h, ElementKind::None, HebrewOutput, e);
        };
        const DialogEdit typeName = [](QDialog& d) { TypeOver(d, "txtFunction", QStringLiteral("Edited")); };
        const DialogEdit typeSite = [](QDialog& d) {
            TypeOver(d, "TxtName_1", QStringLiteral("Edited"));
            TypeSiteAddress(d);
        };
        const std::vector<Row> rows{
            {"Hebrew, name dialog, flag", MakeHebrewInstallation, flag, {}, {}},
            {"Hebrew, name dialog, not-connected output", MakeHebrewInstallation, output, {}, {}},
            {"Hebrew, room dialog", MakeHebrewInstallation, OpenRoomDialog, {}, {}},
            {"Hebrew, options dialog", MakeHebrewInstallation, OpenOptionsDialog, {}, {}},
            {"Western, options dialog, no-break spaces", MakeNoBreakSpaceAddresses, OpenOptionsDialog, {}, {}},
            {"Hebrew, name dialog, flag edited", MakeHebrewInstallation, flag, typeName,
             [](Installation& inst) { inst.Flags[HebrewFlag].Name = "Edited"; }},
            {"Hebrew, name dialog, not-connected output edited", MakeHebrewInstallation, output, typeName,
             [](Installation& inst) { inst.NotConnected[HebrewOutput].Name = "Edited"; }},
            {"Hebrew, room dialog edited", MakeHebrewInstallation, OpenRoomDialog, typeName,
             [](Installation& inst) { inst.Rooms[HebrewRoom].Name = "Edited"; }},
            {"Hebrew, options dialog, a refused character", MakeHebrewInstallation, OpenOptionsDialog,
             InsertUnfitCharacter, {}},
            {"Hebrew, options dialog, site edited", MakeHebrewInstallation, OpenOptionsDialog, typeSite,
             [](Installation& inst) {
                 inst.SystemSettings.SiteName = "Edited";
                 inst.SystemSettings.SiteAddress1 = "Line one";
                 inst.SystemSettings.SiteAddress2 = "Line two";
             }},
        };
        for (const Row& row : rows) {
            Harness h;
            row.make(h);
            RecordingPrompter prompter;
            ScopedPrompter scoped(prompter);
            const auto expected = std::make_unique<Installation>(*h.Inst);
            if (row.edited) row.edited(*expected);
            row.open(h, row.edit);
            const std::vector<std::string> want = zeb::testing::StoredTexts(*expected);
            const std::vector<std::string> got = zeb::testing::StoredTexts(*h.Inst);
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1: %2").arg(
                                      row.what, zeb::testing::FirstTextDifference(want, got).c_str())));
            QVERIFY2(prompter.Boxes.empty(), row.what);
        }
    }

    // One character typed at the end of a text that holds bytes the code page leaves undefined and
    // no-break spaces: the stored text is the old bytes with that character added, and every other text
    // keeps its bytes (the second address line, which holds the same text, among them).
    void typingOneCharacterKeepsEveryOtherByte() {
        struct Box {
            const char* what;
            std::function<void(Harness&, const DialogEdit&)> open;
            DialogEdit type;
            std::function<void(Installation&, const std::string&)> set;  // the text the box shows
        };
        const auto flag = [](Harness& h, const DialogEdit& e) { OpenNameDialog(h, ElementKind::Flag, HebrewFlag, e); };
        const auto output = [](Harness& h, const DialogEdit& e) {
            OpenNameDialog(h, ElementKind::None, HebrewOutput, e);
        };
        const std::vector<Box> boxes{
            {"name dialog, flag", flag, TypeAtEnd("txtFunction"),
             [](Installation& inst, const std::string& t) { inst.Flags[HebrewFlag].Name = t; }},
            {"name dialog, not-connected output", output, TypeAtEnd("txtFunction"),
             [](Installation& inst, const std::string& t) { inst.NotConnected[HebrewOutput].Name = t; }},
            {"room dialog", OpenRoomDialog, TypeAtEnd("txtFunction"),
             [](Installation& inst, const std::string& t) { inst.Rooms[HebrewRoom].Name = t; }},
            {"options dialog, site name", OpenOptionsDialog, TypeAtEnd("TxtName_1"),
             [](Installation& inst, const std::string& t) { inst.SystemSettings.SiteName = t; }},
            {"options dialog, site address", OpenOptionsDialog, TypeAtEndOfAddressLine,
             [](Installation& inst, const std::string& t) { inst.SystemSettings.SiteAddress1 = t; }},
            {"condition editor, name", OpenConditionEditor, TypeAtEnd("TxtName"),
             [](Installation& inst, const std::string& t) { inst.Conditions[EditedCondition].Name = t; }},
        };
        struct Page {
            int languageOffset;
            std::vector<std::string> texts;
        };
        const std::vector<Page> pages{
            {0, {"\xA0Lindenlaan\xA0" "12", "Caf\xE9\xA0\x81\x8D\x8F\x90\x9D\xDC\xDF\xFC"}},
            {5000,
             {"Night\xDD",
              "\xDC" "ber Gr\xFC\xDF",  // a Western text in a Hebrew installation
              "\xE7\xE3\xF8\xA0\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xFB\xFC\xFF\x8A\x8C"}},
        };
        QStringList failures;
        for (const Page& page : pages) {
            for (const std::string& text : page.texts) {
                for (const Box& box : boxes) {
                    Harness h;
                    zeb::testing::MakeSampleInstallation(*h.Inst, h.App);
                    SetLanguageOffset(page.languageOffset);
                    SystemSettingsRec& ss = h.Inst->SystemSettings;
                    ss.LanguageOffset = page.languageOffset;
                    for (NameText* field : {&ss.SiteAddress1, &ss.SiteAddress2, &ss.InstallerAddress1,
                                            &ss.InstallerAddress2, &ss.InstallerName})
                        *field = text;
                    box.set(*h.Inst, text);
                    RecordingPrompter prompter;
                    ScopedPrompter scoped(prompter);
                    const auto expected = std::make_unique<Installation>(*h.Inst);
                    box.set(*expected, text + TypedCharacter);
                    box.open(h, box.type);
                    const QString row = QStringLiteral("%1, language %2, text %3")
                                            .arg(box.what)
                                            .arg(page.languageOffset)
                                            .arg(QString::fromLatin1(QByteArray::fromStdString(text).toHex(' ')));
                    const std::vector<std::string> want = zeb::testing::StoredTexts(*expected);
                    const std::vector<std::string> got = zeb::testing::StoredTexts(*h.Inst);
                    if (got != want)
                        failures << row + QStringLiteral(": ") +
                                        QString::fromStdString(zeb::testing::FirstTextDifference(want, got));
                    if (!prompter.Boxes.empty()) failures << row + QStringLiteral(": a message box");
                }
            }
        }
        for (const QString& failure : failures) qWarning("%s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 rows failed").arg(failures.size())));
    }

    void cleanup() { SetLanguageOffset(0); }
};

QTEST_MAIN(UntouchedTextsTest)
#include "UntouchedTextsTest.moc"
