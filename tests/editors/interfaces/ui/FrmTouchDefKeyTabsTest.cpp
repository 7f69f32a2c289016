// The key-function tabs of the interface editor, on the real editor: short and long press with the
// automatic long press, the "Long" tab and the transparent kinds, New/Edit through the editor dispatch,
// keys 8..15 of type 22, flags, engraving and remarks.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "configfile/ConfigFile.h"
#include "editors/interfaces/FrmTouchDef.h"
#include "editors/interfaces/FunctionNameBox.h"
#include "editors/interfaces/KeyFunctionRules.h"
#include "model/CodePage.h"
#include "model/Creation.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/ui/EditorDispatch.h"
#include "tests/editors/functions/ui/EditorTestSupport.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/SampleInstallation.h"
#include "tests/editors/interfaces/ui/TouchDefTestSupport.h"
#include "tests/support/ui/ScreenShot.h"
#include "texts/ElementCreation.h"

using namespace zeb;

namespace {

// A fresh fixture built inside each test, so changes to one installation do not carry into another
// test. The names are set before an editor opens, because its element lists show them. Output
// numbers count from one and moods from zero: Outputs[4] is picked as dimmer 5, but LocalMoods[2]
// as mood 2.
struct Sample {
    test::Harness H;
    Sample() : H(ModelIndex::Magnora) {
        ApplyLanguage(TableMode{});
        zeb::testing::MakeSampleInstallation(*H.Inst, H.App);
        Installation& inst = *H.Inst;
        inst.Modules[2].Outputs[4].Name = "Stairs";    // dimmer 5
        inst.Modules[2].Outputs[6].Name = "Bedroom";   // dimmer 7
        inst.LocalMoods[2].Name = "Reading";
        inst.LocalMoods[3].Name = "Movie";
        inst.Transparents[0].Name = "Pass hall";
        inst.Transparents[0].TargetKind = ElementKind::Relay;
        inst.Transparents[0].TargetNumber = 1;
    }
    Installation& Inst() { return *H.Inst; }
    // Returns a reference into the installation itself, so a test can go on adjusting the record.
    // Do that before Open: the editor then works on its own copy, and the installation sees
    // nothing of it until OK. The buttons are initialised last, for the type just set.
    InterfaceRec& Put(int address, int type, const std::string& name) {
        InterfaceRec& r = Inst().Interfaces[static_cast<std::size_t>(address)];
        r.Name = name;
        r.Type = static_cast<Byte>(type);
        InitInterfaceButtons(ListGroup::TouchPanels, r, type, true);
        return r;
    }
};

std::unique_ptr<FrmTouchDef> Open(Sample& s, int address) { return test::OpenTouchDef(s.H.Ctx, address); }

// Index i selects the function panel: 0 is the short press, 1 the long press. The controls are
// found by object name, so renaming them in the dialog breaks these lookups.
QComboBox* Kinds(const FrmTouchDef& dlg, int i) { return dlg.findChild<QComboBox*>(QStringLiteral("CboFunc_%1").arg(i)); }
FunctionNameBox* Names(const FrmTouchDef& dlg, int i) {
    return dlg.findChild<FunctionNameBox*>(QStringLiteral("CboFuncName_%1").arg(i));
}
QTabBar* Tabs(const FrmTouchDef& dlg) { return dlg.findChild<QTabBar*>(QStringLiteral("TabStrip")); }
template <typename W>
W* Child(const FrmTouchDef& dlg, const char* name) {
    return dlg.findChild<W*>(QLatin1String(name));
}

// Tabs are told apart by the key in their tab data, because the strip changes with the function
// and the interface type. Here 9a is the short press, 2a the long press, 8a the preview and 7a the
// options with flags, engraving and remark. The keys come back from left to right, so a comparison
// checks the order too.
QStringList TabKeys(const FrmTouchDef& dlg) {
    QStringList keys;
    for (int t = 0; t < Tabs(dlg)->count(); ++t) keys << Tabs(dlg)->tabData(t).toString();
    return keys;
}

// Kind numbers in list order. The transparent test depends on that order to see that kinds put
// back on the list land at its end.
QList<int> KindData(const FrmTouchDef& dlg, int i) {
    QList<int> data;
    for (int n = 0; n < Kinds(dlg, i)->count(); ++n) data << Kinds(dlg, i)->itemData(n).toInt();
    return data;
}

// The installer picks a kind in function list i.
void ChooseKind(FrmTouchDef& dlg, int i, int kind) {
    // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so
    // the signal is emitted by hand afterwards. The index must be set first, since a slot reads
    // the new current entry. A kind that is not offered gives index -1 and is recorded as a
    // failure here.
    QComboBox* box = Kinds(dlg, i);
    const int n = box->findData(kind);
    QVERIFY2(n >= 0, qPrintable(QStringLiteral("kind %1 not offered").arg(kind)));
    box->setCurrentIndex(n);
    emit box->activated(n);
}

// The installer picks the element (kind, number) in element list i.
void ChooseElement(FrmTouchDef& dlg, int i, int kind, int number) {
    // Rows are matched by the kind and number packed into their item data, so the test does not
    // depend on how a name is displayed. Setting the current row makes the list report the change
    // by itself, unlike a combo box and its activated signal. If that row is already current,
    // nothing is reported.
    QListWidget* list = Names(dlg, i)->List();
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->data(Qt::UserRole).toInt() == ElementKey(kind, number)) {
            list->setCurrentRow(r);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("element %1/%2 not listed").arg(kind).arg(number)));
}

// The kind has to be chosen first, because it decides which elements the second list holds.
// KindListGroup translates an element kind into the entry under which the kind list offers it.
void Pick(FrmTouchDef& dlg, int i, int kind, int number) {
    ChooseKind(dlg, i, KindListGroup(kind));
    ChooseElement(dlg, i, kind, number);
}

// Reads the editor's working copy, not the installation, so a value here says nothing about what
// OK has stored. The reference lives only as long as the dialog. Keys 8 to 15 of type 22 have no
// record read here under their own number: key 9 is checked through KeyOf(dlg, 1).
const ButtonRec& KeyOf(const FrmTouchDef& dlg, int k) { return dlg.WorkInterface().Buttons[static_cast<std::size_t>(k)]; }

// A stand-in for a function editor: the test acts on it as the installer would.
void RegisterProbe(const QString& form) {
    // The factory runs later, when the dispatch needs the form, so the form name is captured by
    // value. The bare dialog gets the form as its object name, and OnModalNamed finds it by that
    // name. Parent ownership deletes it with the widget that opened it.
    RegisterElementEditor(form, [form](Installation&, QWidget* parent) -> QDialog* {
        auto* d = new QDialog(parent);
        d->setObjectName(form);
        return d;
    });
}

}  // namespace

class FrmTouchDefKeyTabsTest : public QObject {
    Q_OBJECT
private slots:
    // The accepted flag is global and outlives a test; without this reset an earlier OK could make
    // a later check pass.
    void init() { SetEditAccepted(false); }
    // Registered probes are global as well, and would otherwise still answer for their form in the
    // next test.
    void cleanup() { ClearElementEditors(); }

    void automaticLongPressFollowsTheShortPress() {
        Sample s;
        auto dlg = Open(s, 6);
        dlg->toets_Click(6);  // an empty key
        Pick(*dlg, 0, ElementKind::Dimmer, 5);
        // A kind byte shares its top two bits (0xC0) with the key's flags, so kinds are compared
        // after masking with KindBits. Choosing dimmer 5 as the short press fills the long press
        // too: kind 2 with number 5 gives kind 16 with number 5.
        QCOMPARE(KeyOf(*dlg, 6).ShortKind & KindBits, 2);
        QCOMPARE(KeyOf(*dlg, 6).ShortNumber, 5);
        QCOMPARE(KeyOf(*dlg, 6).LongKind & KindBits, 16);
        QCOMPARE(KeyOf(*dlg, 6).LongNumber, 5);
        QCOMPARE(Kinds(*dlg, 1)->currentData().toInt(), 16);
        QCOMPARE(Kinds(*dlg, 1)->currentText(), QString::fromStdString(KindNames[16]));
        QVERIFY(dlg->Toets(6)->font().underline());
        QVERIFY(Child<QLabel>(*dlg, "LblOptionsType_1")->text().startsWith("Long: "));

        // Only the element changes here, not the kind. The automatic long press must still follow,
        // from number 5 to 7, or a long press would go on working the old dimmer.
        ChooseElement(*dlg, 0, ElementKind::Dimmer, 7);
        QCOMPARE(KeyOf(*dlg, 6).LongKind & KindBits, 16);
        QCOMPARE(KeyOf(*dlg, 6).LongNumber, 7);

        // A local mood brings no automatic long press, so the one left by the dimmer is taken
        // away, number included. The underline marks a key with a long press and goes with it.
        Pick(*dlg, 0, ElementKind::LocalMood, 2);
        QCOMPARE(KeyOf(*dlg, 6).ShortKind & KindBits, 8);
        QCOMPARE(KeyOf(*dlg, 6).LongKind & KindBits, 0);
        QCOMPARE(KeyOf(*dlg, 6).LongNumber, 0);
        QVERIFY(!dlg->Toets(6)->font().underline());

        // "None" as short kind clears the short press and its automatic long press.
        Pick(*dlg, 0, ElementKind::Dimmer, 5);
        QCOMPARE(KeyOf(*dlg, 6).LongKind & KindBits, 16);
        ChooseKind(*dlg, 0, 0);
        QCOMPARE(KeyOf(*dlg, 6).ShortKind & KindBits, 0);
        QCOMPARE(KeyOf(*dlg, 6).LongKind & KindBits, 0);

        // A long press the installer chose survives later short changes and "None".
        Pick(*dlg, 0, ElementKind::Dimmer, 5);
        // Picking the long press by hand turns it from an automatic one into the installer's own.
        // From here the short press may change to dimmer 7 or to nothing, and the long press stays
        // mood 3.
        Pick(*dlg, 1, ElementKind::LocalMood, 3);
        QCOMPARE(KeyOf(*dlg, 6).LongKind & KindBits, 8);
        ChooseElement(*dlg, 0, ElementKind::Dimmer, 7);
        QCOMPARE(KeyOf(*dlg, 6).ShortNumber, 7);
        QCOMPARE(KeyOf(*dlg, 6).LongKind & KindBits, 8);
        QCOMPARE(KeyOf(*dlg, 6).LongNumber, 3);
        ChooseKind(*dlg, 0, 0);
        QCOMPARE(KeyOf(*dlg, 6).ShortKind & KindBits, 0);
        QCOMPARE(KeyOf(*dlg, 6).LongKind & KindBits, 8);
        QCOMPARE(KeyOf(*dlg, 6).LongNumber, 3);
        // The flag bits stayed through all of it.
        QCOMPARE(KeyOf(*dlg, 6).ShortKind & 0xC0, s.Inst().Interfaces[6].Buttons[6].ShortKind & 0xC0);

        // Nothing reached the installation before OK; OK stores the key.
        QCOMPARE(s.Inst().Interfaces[6].Buttons[6].LongKind & KindBits, 0);
        // OK copies the working key into the installation; the check just before shows that the
        // long press there was still empty.
        dlg->OkButton()->click();
        QCOMPARE(s.Inst().Interfaces[6].Buttons[6].LongKind & KindBits, 8);
    }

    void transparentShortPressAndTheLongTab() {
        Sample s;
        auto dlg = Open(s, 6);
        dlg->toets_Click(7);
        QCOMPARE(TabKeys(*dlg), (QStringList{"9a", "2a", "8a", "7a"}));
        // A key that passes its press on as transparent has no long press of its own, so tab 2a
        // disappears. Picking a relay straight afterwards brings it back in its old place, second
        // from the left.
        Pick(*dlg, 0, ElementKind::Transparent, 0);
        QCOMPARE(TabKeys(*dlg), (QStringList{"9a", "8a", "7a"}));
        Pick(*dlg, 0, ElementKind::Relay, 2);
        QCOMPARE(TabKeys(*dlg), (QStringList{"9a", "2a", "8a", "7a"}));

        // Any long press takes transparent and motion detector off the short list; "None" brings them back
        // at the end.
        QVERIFY(KindData(*dlg, 0).contains(11));
        Pick(*dlg, 1, ElementKind::LocalMood, 0);
        QVERIFY(!KindData(*dlg, 0).contains(11));
        QVERIFY(!KindData(*dlg, 0).contains(12));
        ChooseKind(*dlg, 1, 0);
        QCOMPARE(KeyOf(*dlg, 7).LongKind & KindBits, 0);
        const QList<int> kinds = KindData(*dlg, 0);
        // The last two entries must be 11 and then 12: kinds that return are appended, not put
        // back in their former places.
        QCOMPARE(kinds.mid(kinds.size() - 2), (QList<int>{11, 12}));

        // A key whose stored short press is transparent opens without the "Long" tab.
        Pick(*dlg, 0, ElementKind::Transparent, 0);
        // Going to another key and back makes the editor build its tabs again from the key's
        // record, rather than leave them as the last pick did. The Long tab must show for key 0
        // first, or its absence on key 7 would prove little.
        dlg->toets_Click(0);
        QVERIFY(TabKeys(*dlg).contains("2a"));
        dlg->toets_Click(7);
        QCOMPARE(TabKeys(*dlg), (QStringList{"9a", "8a", "7a"}));
        QCOMPARE(Tabs(*dlg)->currentIndex(), 0);

        // Letters typed into a kind list change nothing; the arrow keys move its selection.
        QComboBox* kindBox = Kinds(*dlg, 0);
        kindBox->setFocus();
        const int before = kindBox->currentIndex();
        // A list that is not editable normally jumps to an entry whose text begins with the typed
        // letters. That would change a key's function by accident, so the index has to stay the
        // same.
        QTest::keyClicks(kindBox, "mt");
        QCOMPARE(kindBox->currentIndex(), before);
        // The arrow moves the list one entry and must not also move the key selection, so the
        // current key is still 7 below.
        QTest::keyClick(kindBox, Qt::Key_Down);
        QCOMPARE(kindBox->currentIndex(), before + 1);
        QCOMPARE(dlg->CurrentKey(), 7);

        // The telephone interface never gets the "Long" tab.
        s.Put(20, InterfaceType::Telephone, "Phone");
        auto phone = Open(s, 20);
        // A relay leaves the Long tab standing on the touch panel above, so its absence here comes
        // from the interface type and not from the function.
        Pick(*phone, 0, ElementKind::Relay, 1);
        QCOMPARE(TabKeys(*phone), (QStringList{"9a", "8a", "7a"}));
    }

    void newWithATypedNameAndCancel() {
        Sample s;
        RegisterProbe(QStringLiteral("FrmOneFunction"));
        auto dlg = Open(s, 6);
        dlg->toets_Click(7);
        ChooseKind(*dlg, 0, ElementKind::TimedFunction);
        QTest::keyClicks(Names(*dlg, 0)->Edit(), "Hall");
        // The typed text matches no timed function, so nothing is selected. That is what makes New
        // use the text as a name; with an element selected it falls back to the default name, as
        // tested further down.
        QCOMPARE(Names(*dlg, 0)->SelectedIndex(), -1);
        QString editedName;
        int editedKind = 0;
        // The handler must be set before the click, because the click returns only after the
        // nested dialog has closed. By then the dispatch has already made the element: NewFnc
        // carries its kind, NewLd its number, and the record at that number already has the typed
        // name.
        test::OnModalNamed(QStringLiteral("FrmOneFunction"), [&](QDialog& d) {
            editedKind = d.property("NewFnc").toInt();
            editedName = QString::fromStdString(
                RawToUtf8(s.Inst().TimedFunctions[static_cast<std::size_t>(d.property("NewLd").toInt())].Name.Trimmed()));
            // A nested editor reports its result through the accepted flag as well as by closing,
            // so the probe sets both, as it does in the other handlers.
            SetEditAccepted(true);
            d.accept();
        });
        Child<QPushButton>(*dlg, "CmdNewFunction_0")->click();
        QCOMPARE(editedKind, 5);
        QCOMPARE(editedName, QString("Hall"));
        const int idx = KeyOf(*dlg, 7).ShortNumber;
        QCOMPARE(KeyOf(*dlg, 7).ShortKind & KindBits, 5);
        QCOMPARE(QString::fromStdString(s.Inst().TimedFunctions[static_cast<std::size_t>(idx)].Name.TrimmedString()), QString("Hall"));
        // The list is filled again after the nested editor returns, and the new element is the
        // selected one. Its row ends with the name, with other text allowed in front.
        QVERIFY(Names(*dlg, 0)->SelectedText().endsWith("Hall"));
        dlg->OkButton()->click();

        // Saved, loaded and opened again, the key still runs "Hall".
        const std::vector<std::uint8_t> bytes = EncodeInstallationFile(s.Inst());
        // The file is loaded into a separate installation with its own copy of the application
        // state. The result is then assigned into the harness's existing object, so that
        // references such as s.H.Ctx go on reaching the same installation.
        auto reloaded = std::make_unique<Installation>();
        AppStateRec app = s.H.App;
        QCOMPARE(LoadInstallationBytes(bytes, *reloaded, app), LoadStatus::Loaded);
        *s.H.Inst = *reloaded;
        auto again = Open(s, 6);
        again->toets_Click(7);
        QCOMPARE(Kinds(*again, 0)->currentData().toInt(), 5);
        QVERIFY(Names(*again, 0)->SelectedText().endsWith("Hall"));
        QVERIFY(Child<QLabel>(*again, "LblOptionsType_0")->text().endsWith("Hall"));

        // With an element selected, New gives the default name; Cancel of the interface editor drops the
        // key change and keeps the new element.
        const InterfaceRec stored = s.Inst().Interfaces[6];
        int made = -1;
        test::OnModalNamed(QStringLiteral("FrmOneFunction"), [&](QDialog& d) {
            made = d.property("NewLd").toInt();
            SetEditAccepted(true);
            d.accept();
        });
        Child<QPushButton>(*again, "CmdNewFunction_0")->click();
        QVERIFY(made >= 0);
        // The default name is the kind's abbreviation, a space and the number. An element made at
        // number 3 is therefore named with the abbreviation followed by 3.
        QCOMPARE(QString::fromStdString(s.Inst().TimedFunctions[static_cast<std::size_t>(made)].Name.TrimmedString()),
                 QString::fromStdString(KindAbbrev[5] + " " + std::to_string(made)));
        QCOMPARE(KeyOf(*again, 7).ShortNumber, made);
        again->CancelButton()->click();
        QCOMPARE(s.Inst().Interfaces[6].Buttons[7].ShortNumber, stored.Buttons[7].ShortNumber);
        QVERIFY(ElementExists(s.Inst(), ElementKind::TimedFunction, made));

        // A cancelled nested editor changes nothing.
        auto third = Open(s, 6);
        third->toets_Click(7);
        // This probe acts as an editor that is cancelled: it empties the element that New had made
        // and reports not accepted. The key must keep idx, the function stored by the first OK.
        test::OnModalNamed(QStringLiteral("FrmOneFunction"), [&](QDialog& d) {
            ClearElement(s.Inst(), ElementKind::TimedFunction, d.property("NewLd").toInt());
            SetEditAccepted(false);
            d.reject();
        });
        Child<QPushButton>(*third, "CmdNewFunction_0")->click();
        QCOMPARE(KeyOf(*third, 7).ShortNumber, idx);
    }

    void editShowsTheNewNameAndCopyOnlyForMoods() {
        Sample s;
        RegisterProbe(QStringLiteral("FrmLocMood"));
        auto dlg = Open(s, 6);
        dlg->toets_Click(1);  // local mood 0 "Evening"
        QCOMPARE(Kinds(*dlg, 0)->currentData().toInt(), 8);
        QVERIFY(Child<QPushButton>(*dlg, "CmdCopyFunction_0")->isEnabled());
        // The probe renames the mood in the installation while the key still points at number 0.
        // The interface editor must read the names again when the probe closes, or its list would
        // go on showing the old one.
        test::OnModalNamed(QStringLiteral("FrmLocMood"), [&](QDialog& d) {
            s.Inst().LocalMoods[static_cast<std::size_t>(d.property("NewLd").toInt())].Name = "Evening light";
            SetEditAccepted(true);
            d.accept();
        });
        Child<QPushButton>(*dlg, "CmdEditFunction_0")->click();
        QVERIFY(Names(*dlg, 0)->SelectedText().endsWith("Evening light"));
        QCOMPARE(KeyOf(*dlg, 1).ShortKind & KindBits, 8);
        QCOMPARE(KeyOf(*dlg, 1).ShortNumber, 0);

        // Copy makes a new mood and gives it to the key.
        int copy = -1;
        test::OnModalNamed(QStringLiteral("FrmLocMood"), [&](QDialog& d) {
            copy = d.property("NewLd").toInt();
            QCOMPARE(d.property("Action").toInt(), EditAction::Copy);
            SetEditAccepted(true);
            d.accept();
        });
        Child<QPushButton>(*dlg, "CmdCopyFunction_0")->click();
        // The source is mood 0, so a real copy has a number above 0. The starting value -1 fails
        // here too, which shows that the handler ran.
        QVERIFY(copy > 0);
        QCOMPARE(KeyOf(*dlg, 1).ShortNumber, copy);

        // Relays offer neither New nor Edit nor Copy; a flag only Edit.
        dlg->toets_Click(0);
        QVERIFY(Child<QPushButton>(*dlg, "CmdNewFunction_0")->isHidden());
        dlg->toets_Click(3);
        QVERIFY(Child<QPushButton>(*dlg, "CmdEditFunction_0")->isEnabled());
        QVERIFY(!Child<QPushButton>(*dlg, "CmdCopyFunction_0")->isEnabled());
    }

    void secondFunctionOfType22() {
        Sample s;
        InterfaceRec& beo = s.Put(12, InterfaceType::Beo, "Beo");
        // On type 22, key k from 8 upwards is stored as the long press of button k - 8. Key 9 is
        // thus the long half of Buttons[1], and it shares that button's engraving and remark.
        beo.Buttons[1].LongKind = ElementKind::LocalMood;
        beo.Buttons[1].LongNumber = 0;
        beo.Buttons[1].EngravingTop = "TV";
        beo.Buttons[1].Comment = "Lounge";
        auto dlg = Open(s, 12);
        dlg->toets_Click(9);
        QCOMPARE(dlg->CurrentKey(), 9);
        // Key 9 is itself a long press, so it gets no short-press tab and no preview: its function
        // sits on tab 2a and is reached through panel 1.
        QCOMPARE(TabKeys(*dlg), (QStringList{"2a", "7a"}));
        QCOMPARE(Kinds(*dlg, 1)->currentData().toInt(), 8);
        QCOMPARE(Names(*dlg, 1)->SelectedData(), ElementKey(8, 0));
        QCOMPARE(Child<QLineEdit>(*dlg, "TxtFuncEngrTOP")->text(), QString("TV"));
        QVERIFY(Child<QPlainTextEdit>(*dlg, "TxtFuncComment")->isHidden());
        QVERIFY(!Child<QLineEdit>(*dlg, "TxtFuncEngrTOP")->isHidden());
        QVERIFY(Child<QLabel>(*dlg, "fraToetsFunctie")->text().startsWith("TV"));
        QVERIFY(Child<QLabel>(*dlg, "LblOptionsType_0")->text().startsWith("Function: "));

        ChooseElement(*dlg, 1, ElementKind::LocalMood, 1);
        // Selecting the old text first makes the typed word replace "TV" instead of being added to
        // it.
        Child<QLineEdit>(*dlg, "TxtFuncEngrTOP")->selectAll();
        QTest::keyClicks(Child<QLineEdit>(*dlg, "TxtFuncEngrTOP"), "Radio");
        QCOMPARE(KeyOf(*dlg, 1).LongKind & KindBits, 8);
        QCOMPARE(KeyOf(*dlg, 1).LongNumber, 1);
        QCOMPARE(QString::fromStdString(KeyOf(*dlg, 1).EngravingTop.TrimmedString()), QString("Radio"));
        // 9 - 8 is button 1. Its remark box is hidden for this key, so the remark must come
        // through the edits unchanged.
        QCOMPARE(QString::fromStdString(KeyOf(*dlg, 9 - 8).Comment.TrimmedString()), QString("Lounge"));
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_keys_type22_key9"));
    }

    void flagsEngravingAndRemarks() {
        Sample s;
        // Both flags and the main infrared enable start switched on, so the boxes open ticked and
        // each click below has exactly one bit to clear.
        s.Inst().Interfaces[6].Buttons[2].ShortKind |= ButtonControlBit | RemoteControlBit;
        s.Inst().Interfaces[6].AudioZoneIr |= InfraredBit;
        auto dlg = Open(s, 6);
        dlg->toets_Click(2);
        Tabs(*dlg)->setCurrentIndex(TabKeys(*dlg).indexOf("7a"));
        auto* top = Child<QLineEdit>(*dlg, "TxtFuncEngrTOP");
        top->clear();
        // Nine letters are typed into a field of seven; the box stops at "ABCDEFG" and the record
        // holds the same text.
        QTest::keyClicks(top, "ABCDEFGHI");
        QCOMPARE(top->text(), QString("ABCDEFG"));
        QCOMPARE(QString::fromStdString(std::string(KeyOf(*dlg, 2).EngravingTop.Raw())), QString("ABCDEFG"));
        auto* bottom = Child<QLineEdit>(*dlg, "TxtFuncEngrDOWN");
        QTest::keyClicks(bottom, "Up");
        // Raw shows the stored field with its padding: two letters and five blanks make up the
        // full seven.
        QCOMPARE(QString::fromStdString(std::string(KeyOf(*dlg, 2).EngravingBottom.Raw())), QString("Up     "));

        auto* remarks = Child<QPlainTextEdit>(*dlg, "TxtFuncComment");
        // The box separates lines by a line feed, the record by carriage return and line feed. The
        // key's tooltip takes the first line only.
        remarks->setPlainText("Hall\nleft");
        QCOMPARE(QString::fromStdString(KeyOf(*dlg, 2).Comment.TrimmedString()), QString("Hall\r\nleft"));
        QCOMPARE(dlg->Toets(2)->toolTip(), QString("Hall"));
        // Sixty characters are cut to the field's fifty, and the box is cut as well, so the
        // installer sees what will be stored.
        remarks->setPlainText(QString(60, QLatin1Char('x')));
        QCOMPARE(QString::fromStdString(KeyOf(*dlg, 2).Comment.TrimmedString()), QString(50, QLatin1Char('x')));
        QCOMPARE(remarks->toPlainText().size(), 50);

        // The flags: button control and remote control recolour the key.
        auto* but = Child<QCheckBox>(*dlg, "ChkFuncBut");
        auto* rc = Child<QCheckBox>(*dlg, "ChkFuncRC");
        QVERIFY(but->isChecked());
        QVERIFY(rc->isChecked());
        but->click();
        // With button control off and remote control on the key turns pink (255, 192, 192). With
        // both off it turns grey (192, 192, 192).
        QCOMPARE(KeyOf(*dlg, 2).ShortKind & ButtonControlBit, 0);
        QCOMPARE(dlg->Toets(2)->BackColor(), QColor(255, 192, 192));
        rc->click();
        QCOMPARE(dlg->Toets(2)->BackColor(), QColor(192, 192, 192));
        QCOMPARE(KeyOf(*dlg, 2).ShortKind & KindBits, 10);  // the function stays
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_keys_touchpanel_options"));

        // Remote control can be set only with the main IR enable on.
        dlg->ChkIR()->click();
        dlg->toets_Click(2);
        QVERIFY(!rc->isEnabled());

        // Inverted input on an input interface strikes the key through.
        s.Put(30, InterfaceType::Inputs1To8, "Inputs");
        auto inputs = Open(s, 30);
        inputs->toets_Click(4);
        auto* invert = Child<QCheckBox>(*inputs, "ChkInvert");
        QVERIFY(!invert->isHidden());
        invert->click();
        // Inversion is a bit in the long-press kind byte, beside the kind itself. The key is
        // struck through for it although it has no long press.
        QCOMPARE(KeyOf(*inputs, 4).LongKind & InputInvertedBit, InputInvertedBit);
        QVERIFY(inputs->Toets(4)->font().strikeOut());
    }

    // A remark of a Hebrew installation holding no-break spaces and bytes the code page leaves undefined on
    // both lines: a character typed at the end of the first line is stored with every other byte kept.
    void aTypedRemarkKeepsTheBytesNotTyped() {
        Sample s;
        // The offset lives outside the fixture, so it is set here for the text conversion and in
        // the installation for its records, and is put back to 0 at the end.
        SetLanguageOffset(5000);
        s.Inst().SystemSettings.LanguageOffset = 5000;
        s.Inst().Interfaces[6].Buttons[2].Comment = "\xE7\xA0\xDD\r\n\xA0\xFF\x8A";
        auto dlg = Open(s, 6);
        dlg->show();
        dlg->toets_Click(2);
        Tabs(*dlg)->setCurrentIndex(TabKeys(*dlg).indexOf("7a"));
        auto* remarks = Child<QPlainTextEdit>(*dlg, "TxtFuncComment");
        remarks->setFocus();
        QTextCursor cursor = remarks->textCursor();
        // The caret goes to the end of the first block, just in front of the line break. The new
        // character therefore lands between two runs of bytes that both have to be kept.
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::EndOfBlock);
        remarks->setTextCursor(cursor);
        QTest::keyClick(remarks, 'Z');
        // Z is not a hexadecimal digit, so the escape before it ends at DD and the Z stands as a
        // character of its own.
        QCOMPARE(KeyOf(*dlg, 2).Comment.TrimmedString(), std::string("\xE7\xA0\xDDZ\r\n\xA0\xFF\x8A"));
        SetLanguageOffset(0);
    }

    // A key may hold a kind that its kind list does not offer: the sample's hall panel has a sensor on key
    // 6, and a panel without a display may hold a display function. Shown after a key with a function, such
    // a key shows no kind and no element (not the element of the key before) and OK keeps its bytes; a
    // function the installer picks for it is stored, with the key's flags.
    void aKindTheListDoesNotOfferShowsNoElement() {
        struct Case {
            int panel;  // 0 short press, 1 long press
            int kind;
            bool pick;
        };
        // The short-press cases use the sensor already on the sample's key; the long-press cases
        // write their kind below. Each is run once left alone and once with a function picked.
        for (const Case c : {Case{0, ElementKind::Sensor, false}, Case{0, ElementKind::Sensor, true},
                             Case{1, ElementKind::Lcd, false}, Case{1, ElementKind::Lcd, true}}) {
            const QString what = QStringLiteral("panel %1%2").arg(c.panel).arg(c.pick ? ", picked" : "");
            Sample s;
            InterfaceRec& hall = s.Inst().Interfaces[6];
            hall.Buttons[4].LongKind = ElementKind::LocalMood;  // key 5: the porch light, long press Dinner
            hall.Buttons[4].LongNumber = 1;
            if (c.panel == 1) {
                // The inverted bit is stored along with the kind, so the pick later has a flag it
                // could lose.
                hall.Buttons[5].LongKind = static_cast<Byte>(InputInvertedBit | c.kind);
                hall.Buttons[5].LongNumber = 2;
            }
            const ButtonRec stored = hall.Buttons[5];
            const std::vector<std::uint8_t> before = EncodeInstallationFile(s.Inst());

            auto dlg = Open(s, 6);
            // The key with functions is shown first, so both panels hold a selected element.
            // Opening the other key directly would not reveal an element left over from the key
            // before.
            QTest::mouseClick(dlg->Toets(4), Qt::LeftButton);
            QVERIFY2(Names(*dlg, c.panel)->SelectedIndex() >= 0, qPrintable(what));
            QTest::mouseClick(dlg->Toets(5), Qt::LeftButton);
            QCOMPARE(Kinds(*dlg, c.panel)->currentIndex(), -1);
            QCOMPARE(Names(*dlg, c.panel)->List()->count(), 0);
            QCOMPARE(Names(*dlg, c.panel)->SelectedIndex(), -1);
            QCOMPARE(Names(*dlg, c.panel)->Edit()->text(), QString());
            for (const char* button : {"CmdNewFunction", "CmdEditFunction", "CmdCopyFunction"})
                QVERIFY2(dlg->findChild<QPushButton*>(QStringLiteral("%1_%2").arg(button).arg(c.panel))->isHidden(), button);
            // The label still names the stored kind by its abbreviation, with an empty element
            // name. Text 922 belongs to the short press and 923 to the long press.
            const QString summary = QString::fromStdString(
                KeySummaryText(GetText(c.panel == 0 ? 922 : 923), KindAbbrev[static_cast<std::size_t>(c.kind)], ""));
            QCOMPARE(Child<QLabel>(*dlg, c.panel == 0 ? "LblOptionsType_0" : "LblOptionsType_1")->text(), summary);
            if (!c.pick && c.panel == 0) {
                Tabs(*dlg)->setCurrentIndex(0);
                test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_keys_kind_not_offered"));
            }

            if (c.pick) Pick(*dlg, c.panel, ElementKind::LocalMood, 0);
            dlg->OkButton()->click();
            QVERIFY(EditAccepted());
            const ButtonRec& now = s.Inst().Interfaces[6].Buttons[5];
            if (!c.pick) {
                QVERIFY2(EncodeInstallationFile(s.Inst()) == before, qPrintable(what));
            } else if (c.panel == 0) {
                // The expected byte is the old flag bits joined with the new kind: flags 0xC0 and
                // kind 8 give 0xC8, or 200. The braces widen bytes to int, so both sides of the
                // comparison have one type.
                QCOMPARE(int{now.ShortKind}, (stored.ShortKind & 0xC0) | ElementKind::LocalMood);
                QCOMPARE(int{now.ShortNumber}, 0);
                QCOMPARE(int{now.LongKind}, int{stored.LongKind});
            } else {
                // The same check for the long half. The short press must keep its sensor, kind and
                // number, since the pick was made on the other panel.
                QCOMPARE(int{now.LongKind}, (stored.LongKind & 0xC0) | ElementKind::LocalMood);
                QCOMPARE(int{now.LongNumber}, 0);
                QCOMPARE(int{now.ShortKind}, int{stored.ShortKind});
                QCOMPARE(int{now.ShortNumber}, int{stored.ShortNumber});
            }
        }
    }

    void screens() {
        Sample s;
        s.Inst().Interfaces[6].Buttons[0].LongKind = ElementKind::LocalMood;
        s.Inst().Interfaces[6].Buttons[0].LongNumber = 1;
        s.Inst().Interfaces[6].Buttons[0].EngravingTop = "Hall";
        s.Inst().Interfaces[6].Buttons[0].EngravingBottom = "light";
        auto dlg = Open(s, 6);
        dlg->toets_Click(0);
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_keys_touchpanel_short"));
        // The tabs are taken by place here: with a relay on the key the order is short, long,
        // preview, options, so index 1 is the long press and index 2 the preview.
        Tabs(*dlg)->setCurrentIndex(1);
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_keys_touchpanel_long"));
        Tabs(*dlg)->setCurrentIndex(2);
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_keys_touchpanel_preview"));
        QVERIFY(!Child<QPlainTextEdit>(*dlg, "TxtPreview_0")->toPlainText().isEmpty());

        InterfaceRec& phone = s.Put(20, InterfaceType::Telephone, "Phone");
        // The kind is joined to the byte, so flag bits set by the initialisation stay.
        phone.Buttons[0].ShortKind |= ElementKind::LocalMood;
        auto tel = Open(s, 20);
        test::SaveScreen(*tel, QStringLiteral("FrmTouchDef_keys_telephone"));
    }
};

// QTEST_MAIN supplies main with an application object. The moc output is included after it because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(FrmTouchDefKeyTabsTest)
#include "FrmTouchDefKeyTabsTest.moc"
