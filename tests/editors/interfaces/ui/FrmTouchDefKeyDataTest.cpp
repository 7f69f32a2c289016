// The sensor, audio-zone and alarm-code panels of the interface editor, on the real editor: what a key
// takes, frees and renames lives in the editor's working records until OK; Cancel leaves a saved file as it
// was.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include <algorithm>

#include "configfile/ConfigFile.h"
#include "editors/interfaces/FrmTouchDef.h"
#include "editors/interfaces/KeyFunctionRules.h"
#include "model/CodePage.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/SampleInstallation.h"
#include "tests/editors/interfaces/ui/TouchDefTestSupport.h"
#include "tests/support/ui/FocusRound.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;

namespace {

// Holds what a test edits: the harness with its installation and the conversions a test needs
// around it. Tests change the records first, then open the editor on an address and drive it with
// toets_Click, Choose and TypeAndLeave. They read the uncommitted state through KeyOf and
// WorkRecords, and the stored state through Inst. The sample installation is filled in for the
// Magnora model; with another model a test puts in the records it needs itself.
struct Fixture {
    test::Harness H;
    explicit Fixture(int model = ModelIndex::Magnora) : H(model) {
        ApplyLanguage(TableMode{});
        if (model == ModelIndex::Magnora) zeb::testing::MakeSampleInstallation(*H.Inst, H.App);
    }
    Installation& Inst() { return *H.Inst; }
    // Overwrites the whole record at the address, so keys left there by the sample are gone and
    // the caller starts from default buttons. The returned reference points into the installation;
    // the caller gives the keys their functions through it before opening the editor.
    InterfaceRec& Put(int address, int type, const std::string& name) {
        InterfaceRec& r = Inst().Interfaces[static_cast<std::size_t>(address)];
        r = InterfaceRec{};
        r.Name = name;
        r.Type = static_cast<Byte>(type);
        return r;
    }
    // The installation in its file encoding. Comparing two of these byte vectors covers every
    // stored record at once, so a Cancel test needs no list of the fields that might have changed.
    std::vector<std::uint8_t> Saved() { return EncodeInstallationFile(Inst()); }
    // Saves, loads the file again and puts the loaded installation in place of the edited one.
    void Reload() {
        // The load works on a new installation and on a copy of the application state. QCOMPARE
        // returns from this function when the load fails, so the edited installation is replaced
        // after a successful load and not otherwise.
        const std::vector<std::uint8_t> bytes = Saved();
        auto reloaded = std::make_unique<Installation>();
        AppStateRec app = H.App;
        QCOMPARE(LoadInstallationBytes(bytes, *reloaded, app), LoadStatus::Loaded);
        *H.Inst = *reloaded;
    }
};

using test::Refer;

std::unique_ptr<FrmTouchDef> Open(Fixture& f, int address) { return test::OpenTouchDef(f.H.Ctx, address); }

// Finds a control by its object name, which ties these tests to the names in the editor's form. A
// name that is not found, or that belongs to another widget type, is logged, so that the test
// output tells which control was meant.
template <typename W>
W* Child(const FrmTouchDef& dlg, const char* name) {
    W* w = dlg.findChild<W*>(QLatin1String(name));
    if (!w) qWarning("no control %s", name);
    return w;
}
QComboBox* List(const FrmTouchDef& dlg, const char* name) { return Child<QComboBox>(dlg, name); }
ValueBox* Box(const FrmTouchDef& dlg, const char* name) { return Child<ValueBox>(dlg, name); }
QLineEdit* Edit(const FrmTouchDef& dlg, const char* name) { return Child<QLineEdit>(dlg, name); }

// Each tab carries its key, such as "4a", as tab data. Comparing the keys instead of the captions
// keeps the checks free of the language, and comparing the whole list also checks the order of the
// tabs.
QStringList TabKeys(const FrmTouchDef& dlg) {
    auto* tabs = Child<QTabBar>(dlg, "TabStrip");
    QStringList keys;
    for (int t = 0; t < tabs->count(); ++t) keys << tabs->tabData(t).toString();
    return keys;
}

// The key of the selected tab, for checking which panel the editor brings forward after a key
// change.
QString CurrentTab(const FrmTouchDef& dlg) {
    auto* tabs = Child<QTabBar>(dlg, "TabStrip");
    return tabs->tabData(tabs->currentIndex()).toString();
}

// The installer picks the entry with the item data from a list.
bool Choose(FrmTouchDef& dlg, const char* list, int data) {
    // Entries are found by their data, not by their position or text. A value that is not in the
    // list returns false and leaves the box as it was, so callers wrap the call in QVERIFY.
    QComboBox* box = List(dlg, list);
    const int i = box->findData(data);
    if (i < 0) return false;
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
    // emitted by hand after the index has moved. Without it a handler tied to activated would not
    // run.
    box->setCurrentIndex(i);
    emit box->activated(i);
    return true;
}

// The installer types text over a box's contents and leaves it (for the name box of the sensor).
void TypeAndLeave(FrmTouchDef& dlg, QLineEdit* edit, const QString& text, QWidget* next) {
    edit->setFocus();
    // With everything selected, the first typed character replaces the old text. An empty text has
    // no characters to type, so the Delete key clears the selection instead.
    edit->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    else QTest::keyClicks(edit, text);
    // Moving the focus to another control is what makes the box settle its contents, such as
    // clamping a number or freeing a zone whose name was emptied. The events are then processed so
    // that the checks after the call see the result.
    next->setFocus();
    QCoreApplication::processEvents();
    Q_UNUSED(dlg);
}

// Reads the key from the editor's working interface, not from the installation: after a choice it
// shows the new function while the stored key is still the old one.
const ButtonRec& KeyOf(const FrmTouchDef& dlg, int k) { return dlg.WorkInterface().Buttons[static_cast<std::size_t>(k)]; }
// The bits of ShortKind outside KindBits are flags. They are masked off here, so a key with no
// function compares as 0 even when a flag is set; tests that care about the flags read ShortKind
// directly.
int KindOf(const ButtonRec& key) { return key.ShortKind & KindBits; }
// Stored names are raw bytes in the installation's code page, so they are trimmed and converted to
// UTF-8 before a comparison with a QString.
QString Name(const NameText& name) { return QString::fromStdString(RawToUtf8(name.Trimmed())); }

}  // namespace

// Each test builds its own Fixture, so the tests share no installation. What they do share is the
// process-wide state: the accepted flag and the registered editors, handled in init and cleanup,
// and the language offset, which the Hebrew test sets back itself.
class FrmTouchDefKeyDataTest : public QObject {
    Q_OBJECT
private slots:
    // The accepted flag lies outside the fixture, so a value left by the test before would
    // otherwise carry over into this one.
    void init() { SetEditAccepted(false); }
    void cleanup() { ClearElementEditors(); }

    // Follows one sensor from the choice in the list through its name, compensation, output and
    // temperatures to OK, a save and load, and a second opening. Temperatures are stored as twice
    // the degrees above -40, so 5.0 is (5 + 40) * 2 = 90 and 21.0 is (21 + 40) * 2 = 122.
    void temperatureSensorFromChoiceToReload() {
        Fixture f;
        // Sensors 0 and 1 are in use by the keys of the sample's analog interface.
        Refer(f.Inst().Interfaces[7].Buttons[0], ElementKind::Sensor, 1);
        // The record needs a name and a type besides the key that refers to it. The name is
        // checked again after the reload, to show that editing interface 20 left the other
        // interface's sensor alone.
        f.Inst().Sensors[1].Name = "Bathroom";
        f.Inst().Sensors[1].Type = SensorType::Humidity;
        Refer(f.Inst().Interfaces[7].Buttons[1], ElementKind::Sensor, 2);
        f.Put(20, InterfaceType::AnalogInput, "Cellar inputs");

        auto dlg = Open(f, 20);
        dlg->toets_Click(0);
        // A key without a sensor shows two tabs. The temperature choice below adds "5a" between
        // them.
        QCOMPARE(TabKeys(*dlg), QStringList({"4a", "7a"}));
        QVERIFY(!Edit(*dlg, "TxtSensorName")->isEnabled());
        QCOMPARE(Child<QLabel>(*dlg, "LblHeat")->text(), QString("Heat Relays:"));

        QVERIFY(Choose(*dlg, "CboSens", SensorType::Temperature));
        QCOMPARE(KindOf(KeyOf(*dlg, 0)), int{ElementKind::Sensor});
        // Numbers 1 and 2 are taken by interface 7, so the key gets 3. Key numbers count from 1
        // and records from 0, which is why the record is Sensors[2].
        QCOMPARE(KeyOf(*dlg, 0).ShortNumber, 3);
        const SensorRec& work = dlg->WorkRecords().Sensors[2];
        // The default name uses the record's index, not the key's number: sensor number 3 is
        // called "Sensor 2".
        QCOMPARE(Name(work.Name), QString("Sensor 2"));
        // The low three bits hold the kind of sensor, here 1, and the bits above them the
        // compensation in half degrees with 16 as the minus sign. So -2.0 is 1 | ((16 | 4) << 3) =
        // 161.
        QCOMPARE(int{work.Type}, 161);
        // The box counts in half degrees from -40 like the temperatures do: (-2 + 40) * 2 = 76.
        // That differs from the packed form in the sensor's type.
        QCOMPARE(Box(*dlg, "TxtCompensatie")->RawValue(), 76);  // -2.0 degC
        QVERIFY(Box(*dlg, "TxtCompensatie")->LineEdit()->text().startsWith("-2"));
        QCOMPARE(TabKeys(*dlg), QStringList({"4a", "5a", "7a"}));
        // The name box gets the focus with the proposed name selected, so that typing replaces it
        // at once.
        QCOMPARE(QApplication::focusWidget(), Edit(*dlg, "TxtSensorName"));
        QCOMPARE(Edit(*dlg, "TxtSensorName")->selectedText(), QString("Sensor 2"));
        QCOMPARE(Child<QLabel>(*dlg, "fraToetsFunctie")->text(), QString("Sensor 2"));
        QVERIFY(f.Inst().Sensors[2].Name.IsBlank());  // nothing stored before OK

        // Without an output the temperatures are unset, and shown so.
        QVERIFY(!Box(*dlg, "txtDagTemp")->isEnabled());
        // A raw value of 0 is the bottom of the scale, which the box shows as -40.
        QCOMPARE(Box(*dlg, "txtDagTemp")->RawValue(), 0);
        QVERIFY(Box(*dlg, "txtDagTemp")->LineEdit()->text().startsWith("-40"));

        // A compensation of 7 is clamped to 5.0 degC: magnitude 10, positive.
        TypeAndLeave(*dlg, Box(*dlg, "TxtCompensatie")->LineEdit(), "7", Edit(*dlg, "TxtSensorName"));
        QVERIFY(Box(*dlg, "TxtCompensatie")->LineEdit()->text().startsWith("5.0"));
        // The reference to the working record stays valid across the edits, so it shows the
        // clamped value here: 1 + 80 = 81, the same number that is expected after the reload.
        QCOMPARE(int{work.Type}, 1 | (10 << 3));
        TypeAndLeave(*dlg, Edit(*dlg, "TxtSensorName"), "Cellar", List(*dlg, "CboSens"));
        QCOMPARE(Name(work.Name), QString("Cellar"));
        QCOMPARE(Child<QLabel>(*dlg, "LblOptionsType_0")->text(), QString("Temperture sens.: Cellar"));

        // The heating relay starts day and night at 5.0 degC; a day of 21.0 is kept.
        QVERIFY(Choose(*dlg, "cboHeatR", 6));
        QVERIFY(Box(*dlg, "txtDagTemp")->isEnabled());
        // Choosing an output moves both temperatures from the unset 0 to 90, which is 5.0 degrees.
        QCOMPARE(int{work.DayValue}, 90);
        QCOMPARE(int{work.NightValue}, 90);
        QVERIFY(Box(*dlg, "txtNachtTemp")->LineEdit()->text().startsWith("5.0"));
        TypeAndLeave(*dlg, Box(*dlg, "txtDagTemp")->LineEdit(), "21", List(*dlg, "cboHeatR"));
        // (21 + 40) * 2 = 122. The night value is left alone by this and is still 90 after the
        // reload.
        QCOMPARE(int{work.DayValue}, 122);

        // Key 1 has only a cooling relay: its temperatures are stored as they are shown too.
        dlg->toets_Click(1);
        QVERIFY(Choose(*dlg, "CboSens", SensorType::Temperature));
        // Key 0 already holds number 3 in the working records, though nothing has been stored yet,
        // so the next free number is 4. The search has to look at the working records and not at
        // the installation.
        QCOMPARE(KeyOf(*dlg, 1).ShortNumber, 4);
        QVERIFY(Choose(*dlg, "cboCoolR", 2));
        TypeAndLeave(*dlg, Box(*dlg, "txtDagTemp")->LineEdit(), "21", List(*dlg, "cboCoolR"));
        // Only the day temperature was typed, yet the night value is 90 and not 0: choosing a
        // cooling relay sets the starting values just as a heating relay does.
        QCOMPARE(int{dlg->WorkRecords().Sensors[3].NightValue}, 90);

        dlg->OkButton()->click();
        QCOMPARE(f.Inst().Interfaces[20].Buttons[0].ShortNumber, 3);
        QCOMPARE(Name(f.Inst().Sensors[2].Name), QString("Cellar"));
        // The checks from here on run on the installation read back from its own bytes, so they
        // also cover the encoding of the sensor fields.
        f.Reload();
        const SensorRec& heat = f.Inst().Sensors[2];
        QCOMPARE(int{heat.Type}, 81);
        QCOMPARE(int{heat.DayValue}, 122);
        QCOMPARE(int{heat.NightValue}, 90);
        QCOMPARE(int{heat.HeatOutput}, 6);
        const SensorRec& cool = f.Inst().Sensors[3];
        QCOMPARE(int{cool.CoolOutput}, 2);
        QCOMPARE(int{cool.DayValue}, 122);
        QCOMPARE(int{cool.NightValue}, 90);
        QCOMPARE(Name(f.Inst().Sensors[1].Name), QString("Bathroom"));  // the others' sensors stay

        // A new editor on the reloaded data has to turn the stored numbers back into what was
        // typed: 122 shows as 21.0. The cooling list stands on the entry with data 0, because this
        // sensor has no cooling output.
        auto again = Open(f, 20);
        again->toets_Click(0);
        QVERIFY(Box(*again, "txtDagTemp")->LineEdit()->text().startsWith("21.0"));
        QCOMPARE(List(*again, "cboHeatR")->currentData().toInt(), 6);
        QCOMPARE(List(*again, "cboCoolR")->currentData().toInt(), 0);
        QCOMPARE(Edit(*again, "TxtSensorName")->text(), QString("Cellar"));
    }

    // A sensor freed on one key can be taken by another key in the same session. The first half
    // ends with Cancel and compares the whole file; the second repeats the steps with OK and
    // checks the stored records.
    void freeingAndCancelTouchOnlyTheWorkingRecords() {
        Fixture f;
        InterfaceRec& analog = f.Inst().Interfaces[7];
        Refer(analog.Buttons[0], ElementKind::Sensor, 1);
        f.Inst().Sensors[0].Type = static_cast<Byte>(1 | (6 << 3));  // +3.0 degC
        // The purge comes before the snapshot, so the bytes compared later already lack the zones
        // that no key uses.
        PurgeUnusedZones(f.Inst());
        const std::vector<std::uint8_t> before = f.Saved();

        // "No sensor" frees the sensor in the editor only; Cancel leaves the file as it was.
        auto dlg = Open(f, 7);
        dlg->toets_Click(0);
        QVERIFY(Choose(*dlg, "CboSens", SensorType::NoSensor));
        QCOMPARE(KindOf(KeyOf(*dlg, 0)), 0);
        // The freed record is blank in the working records, while the installation still has the
        // old name on the next line. This difference is what makes Cancel possible without an
        // undo.
        QVERIFY(dlg->WorkRecords().Sensors[0].Name.IsBlank());
        QCOMPARE(Name(f.Inst().Sensors[0].Name), QString("Living temperature"));
        dlg->toets_Click(1);
        QVERIFY(Choose(*dlg, "CboSens", SensorType::Humidity));
        QCOMPARE(KeyOf(*dlg, 1).ShortNumber, 1);  // the freed sensor, taken again
        TypeAndLeave(*dlg, Edit(*dlg, "TxtSensorName"), "Laundry", List(*dlg, "CboSens"));
        dlg->CancelButton()->click();
        QCOMPARE(f.Saved(), before);

        // With OK the freed sensor goes to the second key, and no key shares it.
        auto ok = Open(f, 7);
        ok->toets_Click(0);
        QVERIFY(Choose(*ok, "CboSens", SensorType::NoSensor));
        ok->toets_Click(1);
        QVERIFY(Choose(*ok, "CboSens", SensorType::Temperature));
        ok->OkButton()->click();
        QCOMPARE(int{f.Inst().Interfaces[7].Buttons[0].ShortKind & KindBits}, 0);
        QCOMPARE(int{f.Inst().Interfaces[7].Buttons[1].ShortNumber}, 1);
        // The record was wiped when it was freed: the second key gets the default name and type
        // 161, not "Living temperature" and its 1 | (6 << 3) = 49.
        QCOMPARE(Name(f.Inst().Sensors[0].Name), QString("Sensor 0"));
        QCOMPARE(int{f.Inst().Sensors[0].Type}, 161);
    }

    // Stepping through the list with the keys passes over entries the user does not want,
    // including "No sensor". As long as the focus stays in the list, coming back to the original
    // type restores the sensor's data; leaving the list makes the step final.
    void arrowKeysStepWithoutLosingTheSensor() {
        Fixture f;
        Refer(f.Inst().Interfaces[7].Buttons[0], ElementKind::Sensor, 1);
        f.Inst().Sensors[0].Type = static_cast<Byte>(1 | (6 << 3));
        // A copy and not a reference, so that the comparison below is against the values from
        // before the stepping.
        const SensorRec stored = f.Inst().Sensors[0];
        auto dlg = Open(f, 7);
        dlg->toets_Click(0);
        QComboBox* types = List(*dlg, "CboSens");
        types->setFocus();
        QTest::keyClicks(types, "Light");  // typing changes nothing
        QCOMPARE(types->currentData().toInt(), 1);
        QTest::keyClick(types, Qt::Key_Down);  // humidity: the step is applied
        // The type is now a bare 2, without the compensation bits the temperature sensor had in
        // it. The old value can therefore not come back from this record and must be kept
        // elsewhere while stepping.
        QCOMPARE(int{dlg->WorkRecords().Sensors[0].Type}, 2);
        QCOMPARE(CurrentTab(*dlg), QString("4a"));
        QTest::keyClick(types, Qt::Key_PageUp);  // "No sensor"
        QCOMPARE(KindOf(KeyOf(*dlg, 0)), 0);
        QTest::keyClick(types, Qt::Key_Down);  // back to the temperature sensor, with its data
        // After "No sensor" had freed it, the same sensor number returns to the key with the old
        // type 49 and the old name, where a fresh choice would give 161 and "Sensor 0".
        QCOMPARE(KeyOf(*dlg, 0).ShortNumber, 1);
        const SensorRec& now = dlg->WorkRecords().Sensors[0];
        QCOMPARE(int{now.Type}, int{stored.Type});
        QCOMPARE(int{now.DayValue}, int{stored.DayValue});
        QCOMPARE(int{now.HeatOutput}, int{stored.HeatOutput});
        QCOMPARE(Name(now.Name), QString("Living temperature"));
        // A choice made with Choose moves the focus to the name box. Doing so while stepping would
        // end the stepping after one key press.
        QCOMPARE(QApplication::focusWidget(), types);  // the focus stays in the list while stepping
        QTest::keyClick(types, Qt::Key_Down);
        types->clearFocus();  // leaving the list settles the step: a humidity sensor now
        QTest::keyClick(types, Qt::Key_Up);
        // 161 is the type of a newly set up temperature sensor. The kept 49 is gone because the
        // focus left the list while it stood on humidity.
        QCOMPARE(int{dlg->WorkRecords().Sensors[0].Type}, 161);
    }

    // Two refusals of a sensor choice: no record is free, and the key already has a function of
    // another kind. In both the list has to go back to "No sensor" and the key must not be left
    // with a half-made reference.
    void noFreeSensorAndAKeyWithAnotherFunction() {
        Fixture f(ModelIndex::BravoltEducational);  // two sensors
        Installation& inst = f.Inst();
        InterfaceRec& used = f.Put(2, InterfaceType::AnalogInput, "Used");
        for (int k = 0; k < 2; ++k) {
            Refer(used.Buttons[static_cast<std::size_t>(k)], ElementKind::Sensor, k + 1);
            inst.Sensors[static_cast<std::size_t>(k)].Name = "S";
            inst.Sensors[static_cast<std::size_t>(k)].Type = SensorType::Humidity;
        }
        InterfaceRec& other = f.Put(3, InterfaceType::AnalogInput, "Other");
        // The bit 0x80 is a flag next to the kind. It is set here so that the check below can tell
        // a full clearing of ShortKind from one that clears just the kind bits.
        other.Buttons[1].ShortKind = static_cast<Byte>(0x80 | ElementKind::LocalMood);
        other.Buttons[1].ShortNumber = 1;

        // The prompter records message boxes and beeps instead of showing them, and stays in place
        // for the rest of the test. Its list keeps growing, so the second refusal is entry 1.
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        auto dlg = Open(f, 3);
        dlg->toets_Click(0);
        // Choose returns true because the entry exists; the refusal shows in the message, the beep
        // and the list, which is back on data 0.
        QVERIFY(Choose(*dlg, "CboSens", SensorType::Temperature));
        QCOMPARE(prompter.Boxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(prompter.Boxes[0].Text),
                 QString::fromStdString(GetText(910) + " " + KindNames[ElementKind::Sensor] + " " + GetText(911)));
        QCOMPARE(prompter.Beeps, 1);
        QCOMPARE(List(*dlg, "CboSens")->currentData().toInt(), 0);
        QCOMPARE(KindOf(KeyOf(*dlg, 0)), 0);

        dlg->toets_Click(1);
        // Key 1 held a local mood. The choice is refused with its own message, and the key loses
        // that function as well.
        QVERIFY(Choose(*dlg, "CboSens", SensorType::Humidity));
        QCOMPARE(prompter.Boxes.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(prompter.Boxes[1].Text), QString("Problem: Can not change sensor!"));
        QCOMPARE(int{KeyOf(*dlg, 1).ShortKind}, 0);  // flags included
        QCOMPARE(int{KeyOf(*dlg, 1).ShortNumber}, 0);
        QCOMPARE(List(*dlg, "CboSens")->currentData().toInt(), 0);
    }

    // A light sensor has a switched element instead of temperatures: one list picks the kind of
    // element, a second the element itself. The sensor record stores the element's number in both
    // of its output fields.
    void lightSensorSwitchesAnElement() {
        Fixture f;
        f.Put(20, InterfaceType::AnalogInput, "Light");
        auto dlg = Open(f, 20);
        dlg->toets_Click(2);
        QVERIFY(Choose(*dlg, "CboSens", SensorType::LightNormal));
        // The light sensor brings tab "6a" where the temperature sensor has "5a".
        QCOMPARE(TabKeys(*dlg), QStringList({"4a", "6a", "7a"}));
        // isHidden asks whether the box itself was hidden. A check on isVisible would also turn
        // false for a box whose panel is merely not in front.
        QVERIFY(Box(*dlg, "TxtCompensatie")->isHidden());
        // The key's number is one more than the record's index. The reference is kept for the
        // whole test and follows the later choices.
        const SensorRec& s = dlg->WorkRecords().Sensors[static_cast<std::size_t>(KeyOf(*dlg, 2).ShortNumber - 1)];
        QCOMPARE(int{s.Type}, int{SensorType::LightNormal});
        QVERIFY(Choose(*dlg, "CboLightFnc", ElementKind::Dimmer));
        QCOMPARE(List(*dlg, "CboLightLd")->count(), 2);  // the named dimmers
        QCOMPARE(int{s.HeatOutput}, 0);  // nothing stored before an element is chosen
        // The item data packs kind and number as kind * 256 + number, so dimmers and moods with
        // the same number stay distinct in one list.
        QVERIFY(Choose(*dlg, "CboLightLd", ElementKind::Dimmer * 256 + 2));
        QCOMPARE(int{s.HeatOutput}, 2);
        QCOMPARE(int{s.CoolOutput}, 2);
        TypeAndLeave(*dlg, Box(*dlg, "TxtLightOn_0")->LineEdit(), "500", List(*dlg, "CboLightFnc"));
        QCOMPARE(Box(*dlg, "TxtLightOn_0")->Kind(), ValueKindLightLevel);
        // The exact conversion is left to the value box: the record must hold the box's own raw
        // value, and that value must have risen well above 0 for the typed 500.
        QVERIFY(s.DayValue > 100);
        QCOMPARE(int{s.DayValue}, Box(*dlg, "TxtLightOn_0")->RawValue());

        // Another key, then back: the element list shows the stored element.
        dlg->toets_Click(3);
        dlg->toets_Click(2);
        QCOMPARE(CurrentTab(*dlg), QString("4a"));
        // The list is rebuilt when the key is shown again, so its selection has to come from the
        // stored kind and number.
        QCOMPARE(List(*dlg, "CboLightLd")->currentData().toInt(), ElementKind::Dimmer * 256 + 2);
        QVERIFY(Choose(*dlg, "CboLightFnc", 0));
        QCOMPARE(int{s.HeatOutput}, 0);
        QCOMPARE(int{s.CoolOutput}, 0);
    }

    // Typing the first character of a name takes a free audio zone for the key. The system number
    // belongs to the whole interface: changing it on one key changes it in the zones of that
    // interface's other keys and in no other interface's.
    void audioZoneTakenByTypingAndSystemNumberForAllZones() {
        Fixture f;
        Installation& inst = f.Inst();
        InterfaceRec& audio = f.Put(30, InterfaceType::AudioAccess, "Audio");
        InterfaceRec& other = f.Put(31, InterfaceType::AudioAccess, "Audio 2");
        for (int z = 0; z < 5; ++z) {
            AudioZoneRec& zone = inst.AudioZones[static_cast<std::size_t>(z)];
            zone.Name = "Zone " + std::to_string(z);
            zone.ZoneType = 1;
            // For the five zones this gives 1, 2, 1, 2, 3: two zones on interface 30 and three on
            // interface 31, each interface counting from 1.
            zone.SystemZone = static_cast<Byte>(z < 2 ? z + 1 : z - 1);
        }
        Refer(audio.Buttons[0], ElementKind::AudioZone, 1);
        Refer(audio.Buttons[1], ElementKind::AudioZone, 2);
        for (int k = 0; k < 3; ++k) Refer(other.Buttons[static_cast<std::size_t>(k)], ElementKind::AudioZone, k + 3);
        const std::vector<std::uint8_t> before = f.Saved();

        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        auto dlg = Open(f, 30);
        dlg->toets_Click(3);
        QCOMPARE(TabKeys(*dlg), QStringList({"3a", "7a"}));
        QVERIFY(!Box(*dlg, "TxtAudVQXSystem")->isHidden());
        // The system number lives in the zone record, so the box is shown but stays disabled until
        // the key has a zone.
        QVERIFY(!Box(*dlg, "TxtAudVQXSystem")->isEnabled());
        QLineEdit* name = Edit(*dlg, "TxtAudName");
        name->setFocus();
        QTest::keyClicks(name, "H");
        QCOMPARE(KindOf(KeyOf(*dlg, 3)), int{ElementKind::AudioZone});
        // Records 0 to 4 are taken, so the single typed letter gives the key zone number 6, which
        // is record 5.
        QCOMPARE(KeyOf(*dlg, 3).ShortNumber, 6);
        const AudioZoneRec& zone = dlg->WorkRecords().AudioZones[5];
        QCOMPARE(Name(zone.Name), QString("H"));
        QCOMPARE(int{zone.ZoneType}, 1);
        // The zone number follows the key: key 3 gets 3 + 1 = 4. The system number sits in the
        // bits from 5 upwards and is still 0, so the byte is simply 4.
        QCOMPARE(int{zone.SystemZone}, 4);
        QVERIFY(Box(*dlg, "TxtAudVQXSystem")->isEnabled());
        QCOMPARE(Box(*dlg, "TxtAudVQXSystem")->LineEdit()->text(), QString("0"));
        QCOMPARE(Edit(*dlg, "TxtAudVQXZone")->text(), QString("4"));
        QCOMPARE(Child<QLabel>(*dlg, "LblOptionsType_0")->text(), QString("Audio Zone: H"));
        QVERIFY(prompter.Boxes.empty());

        TypeAndLeave(*dlg, Box(*dlg, "TxtAudVQXSystem")->LineEdit(), "9", name);
        QCOMPARE(Box(*dlg, "TxtAudVQXSystem")->LineEdit()->text(), QString("6"));
        // The typed 9 was clamped to 6, and the byte becomes (6 << 5) | 4 = 192 + 4 = 196. The low
        // bits keep the zone number.
        QCOMPARE(int{zone.SystemZone}, 196);
        QCOMPARE(int{dlg->WorkRecords().AudioZones[0].SystemZone}, (6 << 5) | 1);
        QCOMPARE(int{dlg->WorkRecords().AudioZones[1].SystemZone}, (6 << 5) | 2);
        QCOMPARE(int{dlg->WorkRecords().AudioZones[2].SystemZone}, 1);  // another interface's zone
        QCOMPARE(int{inst.AudioZones[0].SystemZone}, 1);                 // nothing stored before OK

        // Emptying the name and leaving the box frees the zone; typing takes it again.
        dlg->toets_Click(1);
        TypeAndLeave(*dlg, name, QString(), List(*dlg, "CboTypes"));
        // The key loses its function and the zone record its name, both in the working records:
        // the comparison after Cancel still finds the file unchanged.
        QCOMPARE(KindOf(KeyOf(*dlg, 1)), 0);
        QVERIFY(dlg->WorkRecords().AudioZones[1].Name.IsBlank());
        QCOMPARE(name->text(), QString());
        dlg->CancelButton()->click();
        QCOMPARE(f.Saved(), before);

        auto ok = Open(f, 30);
        ok->toets_Click(3);
        Edit(*ok, "TxtAudName")->setFocus();
        QTest::keyClicks(Edit(*ok, "TxtAudName"), "H");
        TypeAndLeave(*ok, Box(*ok, "TxtAudVQXSystem")->LineEdit(), "9", Edit(*ok, "TxtAudName"));
        ok->OkButton()->click();
        f.Reload();
        QCOMPARE(Name(f.Inst().AudioZones[5].Name), QString("H"));
        QCOMPARE(int{f.Inst().AudioZones[5].SystemZone}, 196);
        // Zone 0 was never shown in this session, yet it is stored as (6 << 5) | 1 = 193, because
        // it shares the interface with the key that was edited.
        QCOMPARE(int{f.Inst().AudioZones[0].SystemZone}, 193);
        QCOMPARE(int{f.Inst().Interfaces[30].Buttons[3].ShortNumber}, 6);
    }

    // A key on an audio zone without a name (zone 6: set up, but never named) shows an empty name box.
    // Passing through that box, or a walk of 40 Tabs, then OK stores the installation byte for byte as it
    // was: only a name the installer empties frees the zone.
    void passingThroughTheNameBoxOfAZoneWithoutANameKeepsIt_data() {
        QTest::addColumn<bool>("walk");
        QTest::newRow("into the name box and out with Tab") << false;
        QTest::newRow("Tab walk") << true;
    }
    void passingThroughTheNameBoxOfAZoneWithoutANameKeepsIt() {
        QFETCH(bool, walk);
        Fixture f;
        Installation& inst = f.Inst();
        // Put leaves the other keys empty, so key 0 alone refers to zone 6. The zone's name is not
        // set, which is the case under test.
        Refer(f.Put(30, InterfaceType::AudioAccess, "Audio").Buttons[0], ElementKind::AudioZone, 6);
        inst.AudioZones[5].ZoneType = 1;
        inst.AudioZones[5].SystemZone = 1;
        PurgeUnusedZones(inst);  // as a loaded file is: the key keeps its zone
        const std::vector<std::uint8_t> before = f.Saved();

        auto dlg = Open(f, 30);
        dlg->toets_Click(0);
        QLineEdit* name = Edit(*dlg, "TxtAudName");
        // A hidden or disabled box would be skipped by Tab, and the test would pass without ever
        // entering it.
        QVERIFY(name->isVisible() && name->isEnabled());
        QCOMPARE(name->text(), QString());
        if (walk) {
            QVERIFY(test::PressTab(*dlg));
        } else {
            name->setFocus(Qt::TabFocusReason);
            QTest::keyClick(name, Qt::Key_Tab);
            // The focus must really have left the box, since leaving it is the moment at which an
            // emptied name frees the zone.
            QVERIFY(!name->hasFocus());
        }
        QCOMPARE(KindOf(KeyOf(*dlg, 0)), int{ElementKind::AudioZone});
        QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QVERIFY(f.Saved() == before);
    }

    // On this type of interface a zone has no system or zone number. The second half uses up both
    // zones and checks that the refusal comes from typing and not from showing a key.
    void infraredZoneAndNoFreeZone() {
        Fixture f(ModelIndex::BravoltEducational);  // two audio zones
        InterfaceRec& rc5 = f.Put(2, InterfaceType::Rc5Esi, "Remote");
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        auto dlg = Open(f, 2);
        dlg->toets_Click(4);
        QVERIFY(Box(*dlg, "TxtAudVQXSystem")->isHidden());
        QLineEdit* name = Edit(*dlg, "TxtAudName");
        name->setFocus();
        QTest::keyClicks(name, "TV");
        const AudioZoneRec& zone = dlg->WorkRecords().AudioZones[0];
        QCOMPARE(int{zone.ZoneType}, 2);
        // Key 4 would give zone number 5 on an AudioAccess interface; here the byte stays 0, and
        // the box for the system number stays hidden.
        QCOMPARE(int{zone.SystemZone}, 0);
        QCOMPARE(Name(zone.Name), QString("TV"));
        QVERIFY(Box(*dlg, "TxtAudVQXSystem")->isHidden());
        dlg->toets_Click(5);
        QTest::keyClicks(name, "Radio");
        // "TV" took one zone and not one per letter: the first character takes it and the next
        // ones just change its name. The next key therefore gets number 2, the last one of this
        // model.
        QCOMPARE(KeyOf(*dlg, 5).ShortNumber, 2);

        // Every zone is taken: showing keys says nothing, typing says so once per character typed.
        for (int k = 0; k < 8; ++k) dlg->toets_Click(k);
        dlg->toets_Click(6);
        QVERIFY(prompter.Boxes.empty());
        QVERIFY(name->isEnabled());
        name->setFocus();
        QTest::keyClicks(name, "A");
        QCOMPARE(prompter.Boxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(prompter.Boxes[0].Text), QString("No More Audio Zone Available!"));
        QCOMPARE(prompter.Beeps, 1);
        // The refused character does not stay in the box, so the box never shows a name that no
        // record holds.
        QCOMPARE(name->text(), QString());
        QCOMPARE(KindOf(KeyOf(*dlg, 6)), 0);
        Q_UNUSED(rc5);
    }

    // An alarm key keeps its code in the long-press fields and its function in the short-press
    // fields. Names belong to the code and not to the key, so keys on two interfaces with the same
    // code share one name, and that name goes when the last key lets go of the code.
    void alarmCodesAndTheirSharedNames() {
        Fixture f;
        Installation& inst = f.Inst();
        InterfaceRec& alarm = f.Put(40, InterfaceType::Galaxy, "Alarm");
        InterfaceRec& other = f.Put(41, InterfaceType::Galaxy, "Alarm 2");
        other.Buttons[0].LongKind = ElementKind::SecurityZone;
        other.Buttons[0].LongNumber = 130;
        inst.SecurityZoneNames[130].Name = "Front door";
        alarm.Buttons[2].LongKind = static_cast<Byte>(0x40 | ElementKind::SecurityZone);  // inverted input
        alarm.Buttons[2].LongNumber = 17;
        Refer(alarm.Buttons[2], ElementKind::LocalMood, 1);
        inst.SecurityZoneNames[17].Name = "Garage";

        auto dlg = Open(f, 40);
        dlg->toets_Click(0);
        QCOMPARE(TabKeys(*dlg), QStringList({"10a", "7a"}));
        QVERIFY(Edit(*dlg, "TxtSec")->isHidden());
        QComboBox* codes = List(*dlg, "CboGalaxy");
        // "None", 248 zones and five events make 254 entries.
        QCOMPARE(codes->count(), 1 + 248 + 5);
        QCOMPARE(codes->itemText(codes->findData(130)), QString("2002"));
        QCOMPARE(codes->itemText(codes->findData(1)), QString("1001"));
        QCOMPARE(codes->itemText(codes->findData(128)), QString("1158"));
        QCOMPARE(codes->itemText(codes->findData(248)), QString("2148"));
        // 249 lies between the last zone and the first event and belongs to neither, so the list
        // has no entry for it.
        QCOMPARE(codes->findData(249), -1);
        QCOMPARE(codes->itemText(codes->findData(250)), QString::fromStdString(GetText(1039)));

        QVERIFY(Choose(*dlg, "CboGalaxy", 130));
        QCOMPARE(int{KeyOf(*dlg, 0).LongKind & KindBits}, int{ElementKind::SecurityZone});
        QCOMPARE(int{KeyOf(*dlg, 0).LongNumber}, 130);
        // The code adds the tab "9a" for the key's function; it goes again when the code is
        // removed.
        QCOMPARE(TabKeys(*dlg), QStringList({"10a", "7a", "9a"}));
        auto* tabs = Child<QTabBar>(*dlg, "TabStrip");
        QCOMPARE(tabs->tabText(2), QString::fromStdString(GetText(205)));
        // The name was entered for the other interface. SecurityZoneNames is indexed by the code
        // itself, without the offset of 1 that sensors and audio zones have.
        QCOMPARE(Edit(*dlg, "TxtSec")->text(), QString("Front door"));
        TypeAndLeave(*dlg, Edit(*dlg, "TxtSec"), "Porch door", codes);
        QCOMPARE(Child<QLabel>(*dlg, "fraToetsFunctie")->text(), QString("Porch door"));
        QCOMPARE(Child<QLabel>(*dlg, "LblOptionsType_1")->text(), QString("Security zone: Porch door"));

        // "None" on key 2: its code 17 is used by nobody else, so its name goes; the function stays.
        dlg->toets_Click(2);
        QCOMPARE(Edit(*dlg, "TxtSec")->text(), QString("Garage"));
        QVERIFY(Choose(*dlg, "CboGalaxy", 0));
        // The kind is cleared but the flag 0x40 stays, since the inverted input does not depend on
        // the code.
        QCOMPARE(int{KeyOf(*dlg, 2).LongKind}, 0x40);
        QCOMPARE(KindOf(KeyOf(*dlg, 2)), int{ElementKind::LocalMood});
        QVERIFY(dlg->WorkRecords().SecurityZoneNames[17].Name.IsBlank());
        QVERIFY(!TabKeys(*dlg).contains("9a"));
        // The tab "9a" has just vanished, so the editor has to stand on one that still exists.
        QCOMPARE(CurrentTab(*dlg), QString("10a"));
        dlg->OkButton()->click();
        QCOMPARE(Name(inst.SecurityZoneNames[130].Name), QString("Porch door"));

        // The other alarm interface shows the new name; its "None" leaves the name that key 0 of the first
        // interface still uses.
        auto second = Open(f, 41);
        second->toets_Click(0);
        QCOMPARE(Edit(*second, "TxtSec")->text(), QString("Porch door"));
        QVERIFY(Choose(*second, "CboGalaxy", 0));
        // Whether a name is still in use has to be decided over all interfaces: key 0 of interface
        // 40 has had code 130 since the OK above.
        QCOMPARE(Name(second->WorkRecords().SecurityZoneNames[130].Name), QString("Porch door"));
        // Cancel keeps interface 41 on code 130, which the last part of the test relies on.
        second->CancelButton()->click();

        // Emptying the name of a code and leaving the box removes the key's code and its function.
        Refer(inst.Interfaces[40].Buttons[0], ElementKind::Flag, 1);
        auto third = Open(f, 40);
        third->toets_Click(0);
        TypeAndLeave(*third, Edit(*third, "TxtSec"), QString(), List(*third, "CboGalaxy"));
        QCOMPARE(int{KeyOf(*third, 0).LongKind}, 0);
        QCOMPARE(int{KeyOf(*third, 0).ShortKind}, 0);
        QCOMPARE(Name(third->WorkRecords().SecurityZoneNames[130].Name), QString("Porch door"));  // interface 41 uses it
        third->CancelButton()->click();
    }

    // The code list in its order: "None", the five events, the zones of line 1 (modules 00..15), then those of
    // line 2 (modules 00..14); the item data is the code.
    void alarmCodeListOrder() {
        // Builds the expected list from the numbering rule and compares it whole, so a missing,
        // doubled or misplaced entry shows up, where the lookups by data in the test above would
        // miss a wrong order.
        Fixture f;
        f.Put(40, InterfaceType::Galaxy, "Alarm");
        auto dlg = Open(f, 40);
        dlg->toets_Click(0);
        QList<QPair<QString, int>> expected{{QString::fromStdString(GetText(207)), 0}};
        for (int code = 250; code <= 254; ++code) expected.append({QString::fromStdString(GetText(1039 + code - 250)), code});
        for (int line = 1; line <= 2; ++line)
            for (int module = 0; module <= (line == 1 ? 15 : 14); ++module)
                for (int zone = 1; zone <= 8; ++zone)
                    expected.append({QStringLiteral("%1%2%3").arg(line).arg(module, 2, 10, QLatin1Char('0')).arg(zone),
                                     (line - 1) * 128 + module * 8 + zone});
        QComboBox* codes = List(*dlg, "CboGalaxy");
        QList<QPair<QString, int>> shown;
        for (int i = 0; i < codes->count(); ++i) shown.append({codes->itemText(i), codes->itemData(i).toInt()});
        QCOMPARE(shown, expected);
        // "None" and the five events take the indexes 0 to 5, so the first zone stands at 6.
        QCOMPARE(shown[6], (QPair<QString, int>{QStringLiteral("1001"), 1}));
        QCOMPARE(shown.last(), (QPair<QString, int>{QStringLiteral("2148"), 248}));
        dlg->CancelButton()->click();
    }

    // The three name boxes of the key panels show a stored name of any length whole; deleting a character
    // stores the name without it; typing and pasting stop at 16 characters.
    void keyDataNameBoxesShowStoredNamesWhole() {
        struct Panel {
            const char* box;
            // The address opens the interface and also selects, in storedName, which record holds
            // the name.
            int address;
        };
        const Panel panels[] = {{"TxtSensorName", 20}, {"TxtAudName", 30}, {"TxtSec", 40}};
        const QString names[] = {"Kitchen humidity", "Bathroom humidity", "Master bedroom humidity"};  // 16, 17, 23
        for (const Panel& panel : panels) {
            for (const QString& stored : names) {
                const QString what = QStringLiteral("%1, %2 characters").arg(panel.box).arg(stored.size());
                // Each pair of panel and name gets a fresh installation with all three interfaces
                // set up, so no typed or pasted name reaches the next round.
                Fixture f;
                Installation& inst = f.Inst();
                Refer(f.Put(20, InterfaceType::AnalogInput, "Inputs").Buttons[0], ElementKind::Sensor, 6);
                inst.Sensors[5].Name = stored.toStdString();
                inst.Sensors[5].Type = SensorType::Humidity;
                Refer(f.Put(30, InterfaceType::AudioAccess, "Audio").Buttons[0], ElementKind::AudioZone, 6);
                inst.AudioZones[5].Name = stored.toStdString();
                inst.AudioZones[5].ZoneType = 1;
                inst.AudioZones[5].SystemZone = 1;
                InterfaceRec& alarm = f.Put(40, InterfaceType::Galaxy, "Alarm");
                alarm.Buttons[0].LongKind = ElementKind::SecurityZone;
                alarm.Buttons[0].LongNumber = 130;
                inst.SecurityZoneNames[130].Name = stored.toStdString();
                // Takes the records as an argument so that it can be pointed at the editor's
                // working records, where a typed name arrives before OK.
                auto storedName = [&](const Installation& records) {
                    switch (panel.address) {
                        case 20: return Name(records.Sensors[5].Name);
                        case 30: return Name(records.AudioZones[5].Name);
                        default: return Name(records.SecurityZoneNames[130].Name);
                    }
                };

                auto dlg = Open(f, panel.address);
                // The window is shown because the next check asks for isVisible, which is false
                // for the controls of a window that is not shown.
                dlg->show();
                dlg->toets_Click(0);
                QLineEdit* box = Edit(*dlg, panel.box);
                QVERIFY2(box->isVisible() && box->isEnabled(), qPrintable(what));
                // The limit of 16 applies to what the user enters. A longer stored name must not
                // be cut when it is shown, or a later edit would store the shortened text.
                QVERIFY2(box->text() == stored, qPrintable(what + ": " + box->text()));

                // The third character deleted.
                box->setFocus();
                box->home(false);
                box->cursorForward(false, 2);
                QTest::keyClick(box, Qt::Key_Delete);
                QString expected = stored;
                expected.remove(2, 1);
                // The record follows each key press without the box being left: the focus is still
                // in it here.
                QVERIFY2(storedName(dlg->WorkRecords()) == expected, qPrintable(what));

                // Typed at the end: only what fits in 16 characters.
                box->end(false);
                QTest::keyClicks(box, "xyz");
                // Deleting left 15, 16 or 22 characters. The first has room for "x", the other two
                // for nothing; the maximum with 0 keeps 16 - 22 from becoming a negative length,
                // and the 22 characters stay uncut.
                expected += QStringLiteral("xyz").left(std::max<qsizetype>(0, 16 - expected.size()));
                QVERIFY2(box->text() == expected, qPrintable(what + ": " + box->text()));
                QVERIFY2(storedName(dlg->WorkRecords()) == expected, qPrintable(what));

                // Pasted over the whole text: the first 16 characters.
                QGuiApplication::clipboard()->setText(QStringLiteral("Guest room on the second floor"));
                box->selectAll();
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                // The paste replaces the whole selection, so all 16 places are free and the text
                // is cut after "th".
                QVERIFY2(box->text() == QStringLiteral("Guest room on th"), qPrintable(what + ": " + box->text()));
                QVERIFY2(storedName(dlg->WorkRecords()) == QStringLiteral("Guest room on th"), qPrintable(what));
                dlg->CancelButton()->click();
            }
        }
    }

    // In a Hebrew installation a name holding a no-break space and bytes the code page leaves undefined
    // takes one typed character and keeps every other byte; the panel's captions show the name without
    // the stand-ins that only the box holds.
    void keyDataNameBoxesKeepTheBytesNotTyped() {
        struct Panel {
            const char* box;
            int address;
        };
        const Panel panels[] = {{"TxtSensorName", 20}, {"TxtAudName", 30}, {"TxtSec", 40}};
        // The name must survive as bytes. Text converted to characters and back would lose those
        // the code page does not define, so the box has to hold replacements for them and turn
        // these back when it stores the name.
        const std::string stored = "\xE7\xA0\xDD\xFF";  // het, no-break space, two undefined bytes
        for (const Panel& panel : panels) {
            Fixture f;
            // Set after the fixture, whose constructor applies a language of its own, and also in
            // the installation's settings below, so that both agree.
            SetLanguageOffset(5000);
            Installation& inst = f.Inst();
            inst.SystemSettings.LanguageOffset = 5000;
            Refer(f.Put(20, InterfaceType::AnalogInput, "Inputs").Buttons[0], ElementKind::Sensor, 6);
            inst.Sensors[5].Name = stored;
            inst.Sensors[5].Type = SensorType::Humidity;
            Refer(f.Put(30, InterfaceType::AudioAccess, "Audio").Buttons[0], ElementKind::AudioZone, 6);
            inst.AudioZones[5].Name = stored;
            inst.AudioZones[5].ZoneType = 1;
            inst.AudioZones[5].SystemZone = 1;
            InterfaceRec& alarm = f.Put(40, InterfaceType::Galaxy, "Alarm");
            alarm.Buttons[0].LongKind = ElementKind::SecurityZone;
            alarm.Buttons[0].LongNumber = 130;
            inst.SecurityZoneNames[130].Name = stored;
            // TrimmedString gives the raw bytes. The Name helper used elsewhere converts to UTF-8,
            // where a changed undefined byte might not be noticed.
            auto storedName = [&panel](const Installation& records) {
                switch (panel.address) {
                    case 20: return records.Sensors[5].Name.TrimmedString();
                    case 30: return records.AudioZones[5].Name.TrimmedString();
                    default: return records.SecurityZoneNames[130].Name.TrimmedString();
                }
            };

            auto dlg = Open(f, panel.address);
            dlg->show();
            dlg->toets_Click(0);
            QLineEdit* box = Edit(*dlg, panel.box);
            box->setFocus();
            box->end(false);
            QTest::keyClick(box, 'Z');
            // One typed letter adds one byte at the end, and the four bytes before it are the same
            // as before.
            QVERIFY2(storedName(dlg->WorkRecords()) == stored + "Z", panel.box);
            for (const QLabel* label : dlg->findChildren<QLabel*>()) {
                const bool standIn = std::any_of(label->text().cbegin(), label->text().cend(),
                                                 [](QChar c) { return c.unicode() >= 0xF700 && c.unicode() <= 0xF7FF; });
                QVERIFY2(!standIn, qPrintable(QStringLiteral("%1: %2").arg(panel.box, label->objectName())));
            }
            dlg->CancelButton()->click();
        }
        // The offset outlives the fixture, so it is set back for the tests that follow.
        SetLanguageOffset(0);
    }

    // Edits a sensor, an audio and an alarm interface one after the other in the same
    // installation, cancelling each time. The snapshot is taken once, so each comparison also
    // covers the editors before it.
    void cancelAfterEveryPanelLeavesTheFile() {
        Fixture f;
        Refer(f.Inst().Interfaces[7].Buttons[0], ElementKind::Sensor, 1);
        f.Put(30, InterfaceType::Beo, "Beo");
        InterfaceRec& alarm = f.Put(40, InterfaceType::Galaxy, "Alarm");
        alarm.Buttons[0].LongKind = ElementKind::SecurityZone;
        alarm.Buttons[0].LongNumber = 5;
        f.Inst().SecurityZoneNames[5].Name = "Hall";
        // Purged before the snapshot, so that the comparison starts from a file without unused
        // zones.
        PurgeUnusedZones(f.Inst());
        const std::vector<std::uint8_t> before = f.Saved();

        auto sensor = Open(f, 7);
        sensor->toets_Click(0);
        TypeAndLeave(*sensor, Edit(*sensor, "TxtSensorName"), "Renamed", List(*sensor, "CboSens"));
        QVERIFY(Choose(*sensor, "cboHeatR", 0));
        sensor->toets_Click(1);
        QVERIFY(Choose(*sensor, "CboSens", SensorType::Temperature));
        sensor->CancelButton()->click();
        QCOMPARE(f.Saved(), before);

        auto beo = Open(f, 30);
        beo->toets_Click(2);
        QTest::keyClicks(Edit(*beo, "TxtAudName"), "Kitchen");
        // The zone type follows the type of interface: 4 here, 1 for AudioAccess and 2 for Rc5Esi.
        // The zone number follows the key again, 2 + 1 = 3.
        QCOMPARE(int{beo->WorkRecords().AudioZones[0].ZoneType}, 4);
        QCOMPARE(int{beo->WorkRecords().AudioZones[0].SystemZone}, 3);
        beo->CancelButton()->click();
        QCOMPARE(f.Saved(), before);

        auto alarmDlg = Open(f, 40);
        alarmDlg->toets_Click(0);
        TypeAndLeave(*alarmDlg, Edit(*alarmDlg, "TxtSec"), "Entrance", List(*alarmDlg, "CboGalaxy"));
        // Renaming and then dropping the code touches both the shared name and the key, and Cancel
        // has to undo the two together.
        QVERIFY(Choose(*alarmDlg, "CboGalaxy", 0));
        alarmDlg->CancelButton()->click();
        QCOMPARE(f.Saved(), before);
    }

    // Saves pictures of the panels for looking at; nothing compares them. The checks in between
    // just make sure that the choices took effect.
    void screens() {
        Fixture f;
        Refer(f.Inst().Interfaces[7].Buttons[0], ElementKind::Sensor, 1);
        auto dlg = Open(f, 7);
        dlg->toets_Click(0);
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_sensor_temperature"));
        // With a temperature sensor the tabs are "4a", "5a" and "7a", so index 1 is the sensor's
        // data.
        Child<QTabBar>(*dlg, "TabStrip")->setCurrentIndex(1);
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_sensor_temperature_data"));
        dlg->toets_Click(1);
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_sensor_none"));
        QVERIFY(Choose(*dlg, "CboSens", SensorType::LightSun));
        QVERIFY(Choose(*dlg, "CboLightFnc", ElementKind::LocalMood));
        QVERIFY(Choose(*dlg, "CboLightLd", ElementKind::LocalMood * 256 + 1));
        // The same index now means "6a", because the light sensor has that tab in place of "5a".
        Child<QTabBar>(*dlg, "TabStrip")->setCurrentIndex(1);
        test::SaveScreen(*dlg, QStringLiteral("FrmTouchDef_sensor_light_data"));
        dlg->CancelButton()->click();

        InterfaceRec& audio = f.Put(30, InterfaceType::AudioAccess, "Audio");
        f.Inst().AudioZones[0].Name = "Living";
        f.Inst().AudioZones[0].ZoneType = 1;
        // System 2, zone 1: (2 << 5) | 1 = 65.
        f.Inst().AudioZones[0].SystemZone = (2 << 5) | 1;
        Refer(audio.Buttons[0], ElementKind::AudioZone, 1);
        auto au = Open(f, 30);
        au->toets_Click(0);
        test::SaveScreen(*au, QStringLiteral("FrmTouchDef_audio_zone"));
        au->CancelButton()->click();

        InterfaceRec& alarm = f.Put(40, InterfaceType::Galaxy, "Alarm");
        alarm.Buttons[0].LongKind = ElementKind::SecurityZone;
        alarm.Buttons[0].LongNumber = 130;
        Refer(alarm.Buttons[0], ElementKind::LocalMood, 1);
        f.Inst().SecurityZoneNames[130].Name = "Front door";
        auto al = Open(f, 40);
        al->toets_Click(0);
        test::SaveScreen(*al, QStringLiteral("FrmTouchDef_alarm_code"));
        // The tabs are "10a", "7a" and "9a" once the key has a code, so index 2 is the function.
        Child<QTabBar>(*al, "TabStrip")->setCurrentIndex(2);
        test::SaveScreen(*al, QStringLiteral("FrmTouchDef_alarm_function"));
    }
};

// Supplies main with a QApplication, which the widgets need. The class is declared in a source
// file, so its moc output has to be included below for Q_OBJECT to link.
QTEST_MAIN(FrmTouchDefKeyDataTest)
#include "FrmTouchDefKeyDataTest.moc"
