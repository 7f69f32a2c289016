// The message editor through the editor dispatch: lines, beeps and the panel choice round-trip through a
// saved file; an alarm ignores the panel list; a message for one panel needs its panel; the beeps box;
// the captions in every language and the rendering.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <string>

#include "configfile/ConfigFile.h"
#include "editors/functions/FrmDispmsg.h"
#include "editors/functions/FunctionEditors.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "tests/editors/functions/ui/EditorTestSupport.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/ui/ScreenShot.h"
#include "texts/ElementCreation.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// The sample house with display panels at addresses 3 and 7, a plain panel at 6 and two messages.
void UseSample(Harness& h) {
    zeb::testing::MakeSampleInstallation(*h.Inst, h.App);
    h.Inst->Interfaces[3].Name = "Kitchen display";
    h.Inst->Interfaces[3].Type = InterfaceType::Panel5Lcd;
    h.Inst->Interfaces[7].Name = "Bedroom display";
    h.Inst->Interfaces[7].Type = 26;
    h.Inst->Messages[0].Name = "Door open";
    h.Inst->Messages[0].Line1 = "Front door";
    h.Inst->Messages[0].Line2 = "is open";
    h.Inst->Messages[0].Interface = 7;
    h.Inst->Messages[0].Beeps = 3;
    h.Inst->Messages[1].Name = "Frost";
    h.Inst->Messages[1].Line1 = "FROST ALARM";
    h.Inst->Messages[1].Beeps = 10;
}

FrmDispmsg& Editor(QDialog& d) { return static_cast<FrmDispmsg&>(d); }

void ChoosePanel(FrmDispmsg& e, int address) {
    const int index = e.PanelList()->findData(ElementKey(68, address));
    QVERIFY2(index >= 0, "panel not listed");
    e.PanelList()->setCurrentIndex(index);
}

QString BeepsText(FrmDispmsg& e) { return e.BeepsBox()->LineEdit()->text(); }

}  // namespace

class FrmDispmsgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
        UsePointSeparator();
    }

    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    // Load shows the record: the panel list holds the display panels only; a message selects its panel
    // and the message option, an alarm the alarm option with the list disabled.
    void LoadShowsRecord() {
        Harness h;
        UseSample(h);
        for (int index : {0, 1}) {
            FrmDispmsg e(h.Ctx);
            e.setProperty("NewFnc", 54);
            e.setProperty("NewLd", index);
            e.setProperty("Action", 3);
            e.show();
            QCOMPARE(e.windowTitle(), QStringLiteral("Messages and Alarmen"));
            QCOMPARE(e.PanelList()->count(), 2);
            QCOMPARE(e.PanelList()->itemData(0).toInt(), ElementKey(68, 3));
            QCOMPARE(e.PanelList()->itemData(1).toInt(), ElementKey(68, 7));
            if (index == 0) {
                QCOMPARE(e.NameBox()->text(), QStringLiteral("Door open"));
                QCOMPARE(e.LineBox(1)->text(), QStringLiteral("Front door"));
                QCOMPARE(e.LineBox(2)->text(), QStringLiteral("is open"));
                QVERIFY(e.AlarmOption(1)->isChecked());
                QVERIFY(e.PanelList()->isEnabled());
                QCOMPARE(e.PanelList()->currentData().toInt(), ElementKey(68, 7));
                QCOMPARE(BeepsText(e), QStringLiteral("3"));
            } else {
                QVERIFY(e.AlarmOption(0)->isChecked());
                QVERIFY(!e.PanelList()->isEnabled());
                QCOMPARE(e.PanelList()->currentIndex(), -1);
                QCOMPARE(e.LineBox(2)->text(), QString());
                QCOMPARE(BeepsText(e), QStringLiteral("10"));
            }
            QCOMPARE(e.LineBox(1)->maxLength(), 16);
            QCOMPARE(e.NameBox()->maxLength(), 50);
            e.reject();
        }
    }

    // Lines, beeps and the panel choice go through a saved file and come back; an alarm is stored with
    // panel 0 whatever the list still shows.
    void RoundTripThroughFile() {
        Harness h;
        UseSample(h);
        RegisterFunctionEditors(h.Ctx);
        OnModal([](QDialog& d) {
            FrmDispmsg& e = Editor(d);
            e.NameBox()->setText(QStringLiteral("Garage"));
            e.LineBox(1)->setText(QStringLiteral("HELLO"));
            e.LineBox(2)->setText(QStringLiteral(" car inside"));
            e.AlarmOption(1)->click();
            QVERIFY(e.PanelList()->isEnabled());
            ChoosePanel(e, 3);
            e.BeepsBox()->LineEdit()->setText(QStringLiteral("250"));
            e.BeepsBox()->Validate();
            e.OkButton()->click();
        });
        std::string name;
        QCOMPARE(NewElement(*h.Inst, ElementKind::Message, name), 2);
        OnModal([](QDialog& d) {
            FrmDispmsg& e = Editor(d);
            QVERIFY(e.PanelList()->currentIndex() >= 0);  // still shows address 7
            e.AlarmOption(0)->click();
            QVERIFY(!e.PanelList()->isEnabled());
            e.OkButton()->click();
        });
        QVERIFY(!EditElement(*h.Inst, ElementKind::Message, 0));
        const MessageRec& m = h.Inst->Messages[2];
        QCOMPARE(m.Line1.Raw(), std::string_view("HELLO           "));
        QCOMPARE(m.Line2.Raw(), std::string_view(" car inside     "));
        QCOMPARE(int(m.Interface), 3);
        QCOMPARE(int(m.Beeps), 250);
        QCOMPARE(int(h.Inst->Messages[0].Interface), 0);
        QCOMPARE(h.Modified, 2);
        QVERIFY(!h.CentralUpToDate);

        zeb::testing::ScratchFolder folder("dispmsg");
        h.App.ConfigFileName = folder.Path("house.voz");
        QCOMPARE(SaveInstallationFile(*h.Inst, h.App).Status, SaveStatus::Saved);
        Harness again;
        again.App.ConfigFileName = folder.Path("house.voz");
        QCOMPARE(LoadInstallationFile(*again.Inst, again.App), LoadStatus::Loaded);
        RegisterFunctionEditors(again.Ctx);
        bool shown = false;
        OnModal([&shown](QDialog& d) {
            FrmDispmsg& e = Editor(d);
            QCOMPARE(e.NameBox()->text(), QStringLiteral("Garage"));
            QCOMPARE(e.LineBox(1)->text(), QStringLiteral("HELLO"));
            QCOMPARE(e.LineBox(2)->text(), QStringLiteral(" car inside"));
            QVERIFY(e.AlarmOption(1)->isChecked());
            QCOMPARE(e.PanelList()->currentData().toInt(), ElementKey(68, 3));
            QCOMPARE(BeepsText(e), QStringLiteral("250"));
            shown = true;
            d.reject();
        });
        QVERIFY(EditElement(*again.Inst, ElementKind::Message, 2));
        QVERIFY(shown);
        QVERIFY(again.Inst->Messages[0].Interface == 0);
    }

    // A message for one panel without a chosen panel is refused with "Select an item!" (it would
    // otherwise become an alarm on every panel); a blank name with "Enter a name!". A panel that is no
    // longer a display panel loads with the message option and no panel.
    void RequiredPanelAndName() {
        Harness h;
        UseSample(h);
        h.Inst->Interfaces[7].Type = InterfaceType::Panel8;  // message 0's panel is no display any more
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        FrmDispmsg e(h.Ctx);
        e.setProperty("NewFnc", 54);
        e.setProperty("NewLd", 0);
        e.setProperty("Action", 3);
        e.show();
        QVERIFY(e.AlarmOption(1)->isChecked());
        QCOMPARE(e.PanelList()->currentIndex(), -1);
        const MessageRec before = h.Inst->Messages[0];
        e.OkButton()->click();
        QCOMPARE(prompter.Boxes.size(), std::size_t(1));
        QCOMPARE(prompter.Boxes[0].Text, MsgSelectItemRequest().Text);
        QVERIFY(e.isVisible());
        ChoosePanel(e, 3);
        e.NameBox()->setText(QStringLiteral("  "));
        e.OkButton()->click();
        QCOMPARE(prompter.Boxes.size(), std::size_t(2));
        QCOMPARE(prompter.Boxes[1].Text, MsgEnterNameRequest().Text);
        QVERIFY(h.Inst->Messages[0].Name == before.Name);
        QCOMPARE(int(h.Inst->Messages[0].Interface), 7);
        QCOMPARE(h.Modified, 0);
        e.NameBox()->setText(QStringLiteral("Door"));
        e.OkButton()->click();
        QVERIFY(!e.isVisible());
        QCOMPARE(int(h.Inst->Messages[0].Interface), 3);
    }

    // The beeps box: typed values are checked on OK (also by Enter), clamped to 0..255 and stored without
    // a second OK; the spinner stops at the limits.
    void Beeps() {
        struct Row {
            QString typed;
            int stored;
        };
        for (const Row& row : {Row{"250", 250}, Row{"300", 255}, Row{"0", 0}, Row{"", 3}}) {
            Harness h;
            UseSample(h);
            RecordingPrompter prompter;
            ScopedPrompter scoped(prompter);
            FrmDispmsg e(h.Ctx);
            e.setProperty("NewFnc", 54);
            e.setProperty("NewLd", 0);
            e.setProperty("Action", 3);
            e.show();
            e.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&e));
            e.BeepsBox()->LineEdit()->setFocus();
            e.BeepsBox()->LineEdit()->selectAll();
            if (row.typed.isEmpty()) QTest::keyClick(e.BeepsBox()->LineEdit(), Qt::Key_Backspace);
            else QTest::keyClicks(e.BeepsBox()->LineEdit(), row.typed);
            QTest::keyClick(e.BeepsBox()->LineEdit(), Qt::Key_Return);
            QVERIFY2(!e.isVisible(), qPrintable(row.typed));
            QCOMPARE(int(h.Inst->Messages[0].Beeps), row.stored);
            QCOMPARE(prompter.Beeps, 0);
        }
        Harness h;
        UseSample(h);
        h.Inst->Messages[0].Beeps = 254;
        FrmDispmsg e(h.Ctx);
        e.setProperty("NewFnc", 54);
        e.setProperty("NewLd", 0);
        e.show();
        e.BeepsBox()->Spin(true);
        e.BeepsBox()->Spin(true);
        QCOMPARE(BeepsText(e), QStringLiteral("255"));
        e.BeepsBox()->ShowValue(1, ElementKind::KeyBuzzer);
        e.BeepsBox()->Spin(false);
        e.BeepsBox()->Spin(false);
        QCOMPARE(BeepsText(e), QStringLiteral("0"));
        e.reject();
    }

    // Element index -1: the editor closes at once; nothing is shown, stored or removed.
    void NoElementClosesAtOnce() {
        Harness h;
        UseSample(h);
        SetEditAccepted(true);
        FrmDispmsg e(h.Ctx);
        e.setProperty("NewFnc", 54);
        e.setProperty("NewLd", -1);
        e.setProperty("Action", 1);
        QTimer::singleShot(2000, &e, [&e] { e.done(QDialog::Accepted); });  // never needed when it works
        QCOMPARE(e.exec(), int(QDialog::Rejected));
        QVERIFY(EditAccepted());
        QCOMPARE(h.Modified, 0);
        QVERIFY(ElementExists(*h.Inst, 54, 0));
    }

    // The captions fit in every language; the rendering in English and in the widest language.
    void CaptionsAndScreens() {
        int widest = 0;
        int widestOffset = 0;
        for (int offset : LanguageOffsets) {
            Harness h;
            UseSample(h);
            SetLanguageOffset(offset);
            ApplyLanguage(TableMode{});
            FrmDispmsg e(h.Ctx);
            e.setProperty("NewFnc", 54);
            e.setProperty("NewLd", 0);
            e.setProperty("Action", 3);
            e.show();
            QApplication::processEvents();
            const QStringList unfit = UnfitCaptions(e);
            QVERIFY2(unfit.isEmpty(), qPrintable(QString::number(offset) + ": " + unfit.join("; ")));
            if (offset == 0) QVERIFY(SaveScreen(e, "FrmDispmsg"));
            if (e.width() > widest) {
                widest = e.width();
                widestOffset = offset;
            }
        }
        Harness h;
        UseSample(h);
        SetLanguageOffset(widestOffset);
        ApplyLanguage(TableMode{});
        FrmDispmsg e(h.Ctx);
        e.setProperty("NewFnc", 54);
        e.setProperty("NewLd", 0);
        e.show();
        QVERIFY(SaveScreen(e, "FrmDispmsg_widest_language"));
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
};

QTEST_MAIN(FrmDispmsgTest)
#include "FrmDispmsgTest.moc"
