// The local, timed local and general mood editors through the editor dispatch: step levels by target kind,
// the ten-row limit, deleting rows, event starts, the room list's New entry, the general mood's output
// lists with shared values and the Uncoupled box, the extra-function rows, the checks of OK, Cancel that
// leaves the installation as it was, and values that come back from a saved file.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

#include <string>

#include "configfile/ConfigFile.h"
#include "editors/functions/FrmGenMood.h"
#include "editors/functions/FrmLocMood.h"
#include "editors/functions/FunctionEditors.h"
#include "editors/functions/MoodRowControls.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/RecordCodec.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "tests/editors/functions/ui/EditorTestSupport.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/ui/FocusRound.h"
#include "tests/support/ui/ScreenShot.h"
#include "texts/ElementLists.h"
#include "texts/ElementTexts.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// An installation with eight named relays and eight named dimmers, three rooms, two local moods and a
// timed function, registered editors and a recording prompter.
struct Fixture {
    // Members are built in the order they are declared, and the constructor body works on the
    // installation and context inside h, so the harness comes first and is torn down last.
    Harness h{0};
    RecordingPrompter prompter;
    // Takes a reference to prompter, so it has to stay below it: it is then built after the
    // prompter and destroyed before it. The tests read the recorded messages from prompter.Boxes.
    ScopedPrompter scoped{prompter};

    Fixture() {
        // Applies the texts for the language offset in force at this moment. A test that wants
        // another language has to set the offset and call ApplyLanguage again after building the
        // fixture, and before it opens an editor.
        ApplyLanguage(TableMode{});
        RegisterFunctionEditors(h.Ctx);
        RegisterShellEditors(h.Ctx);
        Installation& inst = *h.Inst;
        ModuleRec& relays = inst.Modules[0];
        relays.Name.Assign("Relays");
        relays.Type = 111;
        // With Base 0 the outputs of this module are relays 1 to 8, and those of the next one
        // dimmers 1 to 8. Tests that need a relay without a module behind it use a higher number,
        // such as 40.
        relays.Base = 0;
        ModuleRec& dimmers = inst.Modules[1];
        dimmers.Name.Assign("Dimmers");
        dimmers.Type = 131;
        dimmers.Base = 0;
        for (int i = 0; i < 8; ++i) {
            // Array index and output number differ by one: Outputs[0] is "Light 1" and is
            // addressed as relay 1. Moods are counted from 0 instead, so "Evening" is mood 0 and
            // "Reading" mood 1.
            relays.Outputs[static_cast<size_t>(i)].Name.Assign("Light " + std::to_string(i + 1));
            dimmers.Outputs[static_cast<size_t>(i)].Name.Assign("Lamp " + std::to_string(i + 1));
        }
        inst.LocalMoods[0].Name.Assign("Evening");
        // The two moods differ in Toggle on purpose. As a step of a local mood, "Evening" has a
        // fixed level with its box disabled, while "Reading" has a level that can be edited; tests
        // that need a live level box on a mood row use mood 1.
        inst.LocalMoods[0].Toggle = 0;
        inst.LocalMoods[1].Name.Assign("Reading");
        inst.LocalMoods[1].Toggle = 1;
        inst.TimedFunctions[0].Name.Assign("Hall timer");
    }
    Installation& Inst() { return *h.Inst; }
};

// Types a text into a value box and leaves it (what moving to another field does).
void Enter(ValueBox* box, const QString& text) {
    // Emptied first because key clicks are inserted into the text that is already there. The new
    // text is typed rather than set, since setText in code does not send the textEdited signal
    // that typing does.
    box->LineEdit()->setText(QString());
    QTest::keyClicks(box->LineEdit(), text);
    // Stands in for the focus leaving the box. This is where the typed text is turned into a level
    // and shown in its final form, for example "off" as "Off".
    box->Validate();
}

// Picks the element with the given key in the editor's pick lists and adds it as a row.
void AddTarget(QDialog& d, int group, int key) {
    // Works on the local and timed local mood editors, whose group list is cboOutput; the general
    // mood has other lists and must not be passed here, because the casts below assume FrmLocMood.
    auto* groups = d.findChild<QComboBox*>("cboOutput");
    groups->setCurrentIndex(groups->findData(group, Qt::UserRole));
    // Setting the index in code does not send activated, which Qt keeps for a choice made by the
    // user. Without this line the editor would not be told of the new group and the element list
    // could still hold the old one.
    emit groups->activated(groups->currentIndex());
    auto* list = d.findChild<QListWidget*>("lstOutput");
    for (int i = 0; i < list->count(); ++i) {
        // Each list entry carries its key, the kind times 256 plus the number: relay 3 is 256 + 3
        // = 259, dimmer 1 is 512 + 1 = 513 and local mood 0 is 8 * 256 = 2048.
        if (list->item(i)->data(Qt::UserRole).toInt() == key) {
            // PickElement takes the row in the list, not the key. The pick has to come before the
            // add, which uses the picked element.
            static_cast<FrmLocMood&>(d).PickElement(i);
            static_cast<FrmLocMood&>(d).CmdAddClick();
            return;
        }
    }
    // QFAIL marks the test as failed but returns from this helper alone, so the calling lambda
    // carries on; its later checks then run with one row fewer.
    QFAIL("target not listed");
}

// The stored bytes of a mood record.
template <class Rec>
std::vector<std::uint8_t> Encoded(const Rec& r) {
    // Uses the program's own record encoding, so two results compare equal when every byte the
    // encoder writes for the record is equal. That covers fields a test does not name one by one.
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    Encode(w, r);
    return out;
}

// A file that cannot be opened gives an empty array, just as an empty file does, so callers first
// check that the save succeeded.
QByteArray Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The target path travels in the application state, not as an argument, and stays set there after
// the call. Any status other than Saved counts as a failure.
bool Save(Fixture& f, const QString& path) {
    f.h.App.ConfigFileName = path.toStdString();
    return SaveInstallationFile(f.Inst(), f.h.App).Status == SaveStatus::Saved;
}

// Loads into the fixture's own installation, replacing what it held, so an editor opened
// afterwards shows what came from the file. Element indexes found before the save can still be
// used.
bool Reload(Fixture& f, const QString& path) {
    f.h.App.ConfigFileName = path.toStdString();
    return LoadInstallationFile(f.Inst(), f.h.App) == LoadStatus::Loaded;
}

}  // namespace

// The tests share a pattern: OnModal is given the actions first, then NewElement or EditElement
// opens the editor and returns when it has closed. A failing QVERIFY or QCOMPARE inside such a
// lambda leaves the lambda only. Many tests therefore set a checked flag at its end and test it
// outside, which also shows that the dialog was opened at all.
class MoodEditorsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Runs once before the first test, so the English texts the tests compare with are in force. A
    // test that changes the offset has to put it back itself.
    void initTestCase() { SetLanguageOffset(0); }
    // Runs after each test, failed ones included, and removes the editors its Fixture registered,
    // so that the next Fixture starts with an empty dispatch.
    void cleanup() { ClearElementEditors(); }

    void localMoodStepLevelsByTargetKind() {
        Fixture f;
        // Left empty, so the name that is stored in the end can only come from the name box filled
        // in below.
        std::string name;
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmLocMood&>(d);
            QCOMPARE(e.windowTitle(), QString("Define LOCAL MOOD function"));
            QVERIFY(e.RowDelay(0)->isHidden());
            // Three relays, a dimmer and a mood give rows 0 to 4 in the order they are added; the
            // level checks below go by these row numbers.
            AddTarget(d, ElementKind::Relay, 256 + 1);
            AddTarget(d, ElementKind::Relay, 256 + 2);
            AddTarget(d, ElementKind::Relay, 256 + 3);
            AddTarget(d, ElementKind::Dimmer, 512 + 1);
            AddTarget(d, ElementKind::LocalMood, 8 * 256 + 0);  // a mood without Toggle: level fixed
            QCOMPARE(e.Rows().Count(), 5);
            QCOMPARE(e.RowLevel(0)->LineEdit()->text(), QString("On"));
            // The same kind of input ends differently by target. On a relay, "off" gives Off, 75
            // gives On and 120 gives Uncoupled, since a relay has no levels in between. On the
            // dimmer, 42 stays a percentage.
            Enter(e.RowLevel(0), "off");
            Enter(e.RowLevel(1), "75");
            Enter(e.RowLevel(2), "120");
            Enter(e.RowLevel(3), "42");
            QCOMPARE(e.RowLevel(0)->LineEdit()->text(), QString("Off"));
            QCOMPARE(e.RowLevel(1)->LineEdit()->text(), QString("On"));
            QCOMPARE(e.RowLevel(2)->LineEdit()->text(), QString("Uncoupled"));
            QCOMPARE(e.RowLevel(3)->LineEdit()->text(), QString("42 %"));
            QVERIFY(!e.RowLevel(4)->isEnabled());
            QCOMPARE(e.RowTarget(0)->text(), QString::fromStdString(ElementText(f.Inst(), 1, 1, 3)));
            auto* nameBox = d.findChild<QLineEdit*>("TxtName");
            nameBox->setText("Dinner");
            e.CmdOkClick();
        });
        // Opens the editor on a new mood and returns its index after OK, or -1 after Cancel. The
        // lambda above has to be in place before this call, which does not return while the dialog
        // is open.
        const int n = NewElement(f.Inst(), ElementKind::LocalMood, name);
        QVERIFY(n >= 0);
        QVERIFY(EditAccepted());
        const LocalMoodRec& m = f.Inst().LocalMoods[static_cast<size_t>(n)];
        QCOMPARE(m.Name.TrimmedString(), std::string("Dinner"));
        // The stored levels of rows 0 to 4: Off is 0, On is 255 and Uncoupled is 3, the dimmer's
        // percentage is converted, and the mood with the fixed level keeps 255.
        const int levels[] = {0, 255, 3, PercentToDimLevel(42), 255};
        for (int j = 0; j < 5; ++j) QCOMPARE(int(m.Steps[static_cast<size_t>(j)].Level), levels[j]);
        QCOMPARE(int(m.Steps[3].Kind), 2);
        // Kind 0 marks an unused step, so nothing was written beyond the five rows.
        QCOMPARE(int(m.Steps[5].Kind), 0);
        // An accepted edit does two things besides storing the record: it marks the central as no
        // longer up to date and counts one modification. After a Cancel the count stays at 0, as
        // generalMoodOkAndCancel checks.
        QVERIFY(!f.h.CentralUpToDate);
        QCOMPARE(f.h.Modified, 1);

        // The same mood comes back from a saved file, and reopens with its rows.
        const QString path = dir_.filePath("levels.voz");
        QVERIFY(Save(f, path));
        QVERIFY(Reload(f, path));
        // The record is looked up again by its index, because the load has replaced the contents
        // of the installation.
        QCOMPARE(int(f.Inst().LocalMoods[static_cast<size_t>(n)].Steps[3].Level), PercentToDimLevel(42));
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmLocMood&>(d);
            QCOMPARE(e.RowLevel(2)->LineEdit()->text(), QString("Uncoupled"));
            QCOMPARE(e.RowLevel(3)->LineEdit()->text(), QString("42 %"));
            QVERIFY(SaveScreen(e, "FrmLocMood_local"));
            e.reject();
        });
        EditElement(f.Inst(), ElementKind::LocalMood, n);
    }

    void tenRowsAndDeletingAMiddleRow() {
        Fixture f;
        // The name is passed in, so OK gets past the name check without the lambda having to fill
        // in the name box.
        std::string name = "Ten";
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmLocMood&>(d);
            // Eight relays fill rows 0 to 7 and two dimmers rows 8 and 9, which is the limit of
            // ten.
            for (int i = 1; i <= 8; ++i) AddTarget(d, ElementKind::Relay, 256 + i);
            AddTarget(d, ElementKind::Dimmer, 512 + 1);
            AddTarget(d, ElementKind::Dimmer, 512 + 2);
            QCOMPARE(e.Rows().Count(), 10);
            auto* add = d.findChild<QPushButton*>("cmdAdd");
            auto* list = d.findChild<QListWidget*>("lstOutput");
            // A pick normally enables Add. With ten rows in use it must stay disabled even though
            // an element has been picked.
            e.PickElement(0);
            QVERIFY(!add->isEnabled());
            // Double-clicking is a second way to add and does not pass through the button, so the
            // row limit has to hold here as well and not just in the button's enabled state.
            emit list->itemDoubleClicked(list->item(0));  // adds nothing
            QCOMPARE(e.Rows().Count(), 10);

            // Row 4 deleted: the rows after it move up, row 4 stays selected and shows the next step.
            e.SelectLocalMoodRow(4);
            // Rows count from 0, so row 4 holds relay 5. After the deletion it holds relay 6, and
            // the second dimmer moves from row 9 to row 8, leaving row 9 empty.
            QVERIFY(e.RowTarget(4)->Highlighted());
            e.CmdDeleteClick();
            QCOMPARE(e.Rows().Count(), 9);
            QCOMPARE(e.SelectedRow(), 4);
            QVERIFY(e.RowTarget(4)->Highlighted());
            QCOMPARE(e.Rows().Row(4).Number, 6);
            QCOMPARE(e.Rows().Row(8).Kind, 2);
            QVERIFY(!e.Rows().Row(9).Used());
            QVERIFY(!e.RowTarget(9)->isEnabled());
            QVERIFY(d.findChild<QPushButton*>("cmdDelete")->isEnabled());
            // The group list follows the selected row.
            QCOMPARE(d.findChild<QComboBox*>("cboOutput")->currentData().toInt(), int(ElementKind::Relay));
            // The low byte of the key is the element number: 256 + 6 = 262 gives 6. The element
            // list has thus followed the selection to the step that moved up.
            QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt() & 0xFF, 6);
            e.CmdOkClick();
        });
        const int n = NewElement(f.Inst(), ElementKind::LocalMood, name);
        QVERIFY(n >= 0);
        QCOMPARE(int(f.Inst().LocalMoods[static_cast<size_t>(n)].Steps[4].Number), 6);
    }

    void addFillsAGapAndNeverOverwritesAStoredStep() {
        Fixture f;
        LocalMoodRec& m = f.Inst().LocalMoods[2];
        m.Name.Assign("Gappy");
        // Steps 0 and 2 are in use and step 1 is empty, a record with a hole in it. The three
        // values are kind, number and level.
        m.Steps[0] = {1, 1, 255};
        m.Steps[2] = {1, 3, 0};
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmLocMood&>(d);
            // Count gives the number of rows in use, not the position after the last one: it is 2
            // here although row 2 is occupied. Using it as the place for a new row would overwrite
            // the stored step.
            QCOMPARE(e.Rows().Count(), 2);
            QVERIFY(!e.RowTarget(1)->isEnabled());
            // The first addition goes to the hole at row 1. The second has to step over row 2,
            // which is in use, and lands in row 3.
            AddTarget(d, ElementKind::Relay, 256 + 5);
            AddTarget(d, ElementKind::Relay, 256 + 6);
            e.CmdOkClick();
        });
        EditElement(f.Inst(), ElementKind::LocalMood, 2);
        QCOMPARE(int(m.Steps[1].Number), 5);
        // Step 2 still has its own number and its level 0, so filling the gap neither moved nor
        // reset it. As m refers to the record in the installation, it shows what OK wrote.
        QCOMPARE(int(m.Steps[2].Number), 3);
        QCOMPARE(int(m.Steps[2].Level), 0);
        QCOMPARE(int(m.Steps[3].Number), 6);
    }

    void timedMoodEventStarts() {
        Fixture f;
        std::string name = "Wake up";
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmLocMood&>(d);
            QCOMPARE(e.windowTitle(), QString("Define TIMED LOCAL MOOD function"));
            // The delay boxes are the visible difference to the untimed editor, which uses the
            // same form with them hidden.
            QVERIFY(!e.RowDelay(0)->isHidden());
            for (int i = 1; i <= 3; ++i) AddTarget(d, ElementKind::Relay, 256 + i);
            QCOMPARE(e.RowTotal(2)->text(), QString("0 s"));
            // Each total is the sum of the delays up to and including its own row: 10, then 10 +
            // 20 = 30, then 30 + 30 = 60.
            Enter(e.RowDelay(0), "10");
            Enter(e.RowDelay(1), "20");
            Enter(e.RowDelay(2), "30");
            QCOMPARE(e.RowTotal(0)->text(), QString("10 s"));
            QCOMPARE(e.RowTotal(1)->text(), QString("30 s"));
            QCOMPARE(e.RowTotal(2)->text(), QString("60 s"));
            Enter(e.RowDelay(2), "9000");  // the box's limit
            QCOMPARE(e.RowDelay(2)->RawValue(), 7200);
            QVERIFY(SaveScreen(e, "FrmLocMood_timed"));
            e.CmdOkClick();
        });
        const int n = NewElement(f.Inst(), ElementKind::TimedLocalMood, name);
        QVERIFY(n >= 0);
        const TimedLocalMoodRec& m = f.Inst().TimedLocalMoods[static_cast<size_t>(n)];
        QCOMPARE(int(m.Steps[0].Delay), 10);
        QCOMPARE(int(m.Steps[2].Delay), 7200);

        // Ten delays of two hours: the event start of the last step is 72000 s.
        TimedLocalMoodRec& full = f.Inst().TimedLocalMoods[static_cast<size_t>(n)];
        // Written straight into the record, past the editor. The relay numbers run from 1 to 8 and
        // then repeat with 1 and 2. The sum, 10 * 7200, is above 65535, so the totals must be
        // added up in a type wider than 16 bits.
        for (int j = 0; j < 10; ++j) full.Steps[static_cast<size_t>(j)] = {1, static_cast<Byte>(j % 8 + 1), 255, 7200};
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmLocMood&>(d);
            QCOMPARE(e.RowTotal(9)->text(), QString("72000 s"));
            e.reject();
        });
        EditElement(f.Inst(), ElementKind::TimedLocalMood, n);
    }

    void roomListNewEntry() {
        Fixture f;
        std::string name = "Rooms";
        OnModal([&](QDialog& d) {
            auto* rooms = d.findChild<QComboBox*>("CmbRoom");
            // The New entry is found by its data value, as its text depends on the language and
            // its position on the number of rooms.
            const int newEntry = rooms->findData(zeb::NewItemData, Qt::UserRole);
            QVERIFY(newEntry >= 0);
            // The room editor opens on top of this one while activated is being handled, so its
            // answer has to be arranged before the signal is sent.
            OnModalNamed("FrmRoom", [](QDialog& room) { room.reject(); });
            rooms->setCurrentIndex(newEntry);
            emit rooms->activated(newEntry);
            // The room editor was cancelled, so the list must not stay on New, which is not a
            // room; it goes back to its first entry.
            QCOMPARE(rooms->currentIndex(), 0);
            d.reject();
        });
        // A cancelled new element is reported as -1 and EditAccepted turns false; callers must not
        // use the result as an index before checking it.
        QCOMPARE(NewElement(f.Inst(), ElementKind::LocalMood, name), -1);
        QVERIFY(!EditAccepted());
    }

    void okRefusesAnEmptyFirstRowAndAnEmptyName() {
        Fixture f;
        std::string name;
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmLocMood&>(d);
            // Both the first row and the name are empty here, and the message is the one about the
            // row: the rows are checked before the name.
            e.CmdOkClick();
            QCOMPARE(f.prompter.Boxes.back().Text, GetText(905));
            AddTarget(d, ElementKind::Relay, 256 + 1);
            // Blanks alone count as no name. With a row now in place, the check of the name is
            // reached.
            d.findChild<QLineEdit*>("TxtName")->setText("   ");
            e.CmdOkClick();
            QCOMPARE(f.prompter.Boxes.back().Text, GetText(906));
            // A refused OK leaves the editor open with its contents, so the installer can correct
            // the entry.
            QVERIFY(d.isVisible());
            d.reject();
        });
        QCOMPARE(NewElement(f.Inst(), ElementKind::LocalMood, name), -1);
    }

    void generalMoodOutputsAndSharedValues() {
        Fixture f;
        GeneralMoodRec& g = f.Inst().GeneralMoods[0];
        g.Name.Assign("Leaving home");
        for (int n = 1; n <= 8; ++n) {
            // The state arrays are indexed by output number, so the loop starts at 1. All eight
            // relays are On and all dimmers at 50 %, except relay 2, which is switched off below
            // to give a mixed selection.
            g.RelayState[static_cast<size_t>(n)] = 255;
            g.DimmerState[static_cast<size_t>(n)] = static_cast<Byte>(PercentToDimLevel(50));
        }
        g.RelayState[2] = 0;
        // A copy, not a reference, so it keeps the values from before the editor was opened.
        const GeneralMoodRec before = g;
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmGenMood&>(d);
            QCOMPARE(e.OutputList(0)->count(), 8);
            // An entry is the value, a tab and then the output's name. Relays without a name are
            // not listed, which leaves eight entries.
            QCOMPARE(e.OutputList(0)->item(0)->text(), QString("On\t") + QString::fromStdString(ElementText(f.Inst(), 1, 1, 2)));
            // Opening leaves the stored mood alone (unnamed relays are Uncoupled only in the editor).
            QCOMPARE(g.RelayState[100], before.RelayState[100]);
            // The editor works on a copy of its own, where relay 100 is already Uncoupled while
            // the record still has its old value. The record takes over the copy with OK.
            QCOMPARE(e.Outputs().State(GeneralMoodRelays, 100), int(UncoupledLevel));

            // Two dimmers at 50 %: "****", 50 %; a typed 75 sets both, both stay selected.
            e.OutputList(1)->item(0)->setSelected(true);
            e.OutputList(1)->item(1)->setSelected(true);
            QCOMPARE(e.OutputName(1)->text(), QString("****"));
            QCOMPARE(e.OutputValue(1)->LineEdit()->text(), QString("50 %"));
            Enter(e.OutputValue(1), "75");
            QVERIFY(e.OutputList(1)->item(0)->text().startsWith("75 %\t"));
            QVERIFY(e.OutputList(1)->item(1)->text().startsWith("75 %\t"));
            // Changing the value rewrites the entries' texts. The selection must survive that, or
            // a second value typed in a row would reach no output or fewer outputs.
            QVERIFY(e.OutputList(1)->item(0)->isSelected() && e.OutputList(1)->item(1)->isSelected());
            QVERIFY(e.OutputList(1)->item(2)->text().startsWith("50 %\t"));

            // Relays 1 and 2 differ: "????"; leaving the marker untouched keeps both as they are.
            e.OutputList(0)->item(0)->setSelected(true);
            e.OutputList(0)->item(1)->setSelected(true);
            QCOMPARE(e.OutputValue(0)->LineEdit()->text(), QString("????"));
            // Leaving the box applies its text to every selected output. The marker for differing
            // values has to be exempt from this, or relays 1 and 2 would be given a common level
            // just because the focus passed by.
            e.OutputValue(0)->Validate();
            QCOMPARE(e.Outputs().State(GeneralMoodRelays, 1), 255);
            QCOMPARE(e.Outputs().State(GeneralMoodRelays, 2), 0);

            // Uncoupled over three relays, and back: On.
            e.OutputList(0)->item(2)->setSelected(true);
            e.Uncoupled(0)->setChecked(true);
            // setChecked does not send the clicked signal, so the click handler is called
            // directly, after the box has its new state.
            e.ChkUncoupledClick(0);
            for (int n = 1; n <= 3; ++n) QCOMPARE(e.Outputs().State(GeneralMoodRelays, n), int(UncoupledLevel));
            QVERIFY(e.OutputList(0)->item(1)->text().startsWith("Uncoupled\t"));
            e.Uncoupled(0)->setChecked(false);
            e.ChkUncoupledClick(0);
            // Clearing the box does not bring back the earlier values: relay 2 was Off and is now
            // On like the others, because Uncoupled had replaced its level.
            for (int n = 1; n <= 3; ++n) QCOMPARE(e.Outputs().State(GeneralMoodRelays, n), 255);
            QCOMPARE(e.OutputValue(0)->LineEdit()->text(), QString("On"));
            QVERIFY(SaveScreen(e, "FrmGenMood_relays"));
            e.CmdOkClick();
        });
        // EditElement returns false after OK and true after Cancel, hence the negation here and
        // its absence in generalMoodOkAndCancel.
        QVERIFY(!EditElement(f.Inst(), ElementKind::GeneralMood, 0));
        QCOMPARE(int(g.DimmerState[1]), PercentToDimLevel(75));
        QCOMPARE(int(g.DimmerState[2]), PercentToDimLevel(75));
        QCOMPARE(int(g.DimmerState[3]), PercentToDimLevel(50));
        QCOMPARE(int(g.RelayState[2]), 255);
        QCOMPARE(int(g.RelayState[100]), int(UncoupledLevel));  // written with OK
    }

    void generalMoodExtraFunctions() {
        Fixture f;
        f.Inst().GeneralMoods[1].Name.Assign("Night");
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmGenMood&>(d);
            d.findChild<QTabWidget*>("fraOutput")->setCurrentIndex(2);
            auto* groups = d.findChild<QComboBox*>("cboFncGroup");
            auto* names = d.findChild<QComboBox*>("cboFncName");
            auto* add = d.findChild<QPushButton*>("cmdAdd");
            groups->setCurrentIndex(groups->findData(int(ElementKind::LocalMood)));
            e.CboFncGroupClick();
            // The first function of the group is chosen along with the group, so Add can be used
            // without touching the name list.
            QVERIFY(add->isEnabled());
            e.CmdAddClick();  // Evening
            QCOMPARE(e.Rows().Count(), 1);
            QVERIFY(e.RowTarget(0)->Highlighted());
            names->setCurrentIndex(0);
            e.CboFncNameClick();
            // A function may be a row once. Add is disabled as long as the chosen name is already
            // among the rows, and works again with the next name.
            QVERIFY(!add->isEnabled());  // already a row
            names->setCurrentIndex(1);
            e.CboFncNameClick();
            e.CmdAddClick();  // Reading
            groups->setCurrentIndex(groups->findData(int(ElementKind::TimedFunction)));
            e.CboFncGroupClick();
            e.CmdAddClick();  // Hall timer
            QCOMPARE(e.Rows().Count(), 3);
            QCOMPARE(e.RowLevel(2)->LineEdit()->text(), QString("On"));

            // An emptied level refuses OK once and shows the old value again.
            e.RowLevel(1)->LineEdit()->clear();
            // clear empties the text from code; the key press is added so that the box also
            // receives input from the keyboard, as it would from an installer emptying it.
            QTest::keyClick(e.RowLevel(1)->LineEdit(), Qt::Key_Backspace);
            e.CmdOkClick();
            QVERIFY(d.isVisible());
            // The refusal puts the old text back, so the next OK, at the end of this dialog, finds
            // a valid level and goes through.
            QCOMPARE(e.RowLevel(1)->LineEdit()->text(), QString("On"));

            // Deleting row 0 moves the others up and selects row 0 again.
            e.SelectGeneralMoodRow(0);
            e.CmdDeleteClick();
            QCOMPARE(e.Rows().Count(), 2);
            // Number 1 is "Reading", which stood in row 1; "Hall timer" follows in row 1.
            QCOMPARE(e.Rows().Row(0).Number, 1);
            QCOMPARE(e.SelectedRow(), 0);
            QVERIFY(e.RowTarget(0)->Highlighted());
            QVERIFY(SaveScreen(e, "FrmGenMood_extras"));
            e.CmdOkClick();
        });
        QVERIFY(!EditElement(f.Inst(), ElementKind::GeneralMood, 1));
        const GeneralMoodRec& g = f.Inst().GeneralMoods[1];
        QCOMPARE(int(g.Extras[0].Kind), int(ElementKind::LocalMood));
        QCOMPARE(int(g.Extras[0].Number), 1);
        QCOMPARE(int(g.Extras[1].Kind), int(ElementKind::TimedFunction));
        // After one deletion from three rows, two extra functions remain, stored without a gap
        // from index 0; the rest are marked unused.
        QCOMPARE(int(g.Extras[2].Kind), 0);
        QCOMPARE(int(g.Extras[5].Kind), 0);
    }

    // The general-mood editor keeps the width it opens with, in every language: through each of its tabs
    // and each type of the extra-function list (the longest type names included).
    void generalMoodKeepsItsWidthThroughTabsAndTypes() {
        for (int offset : LanguageOffsets) {
            Fixture f;
            // The offset comes first and the texts are applied afterwards, both before the editor
            // is opened, so that it is laid out with the words of this language. The Fixture above
            // has still applied the previous one.
            SetLanguageOffset(offset);
            ApplyLanguage(TableMode{});
            f.Inst().GeneralMoods[1].Name.Assign("Night");
            bool checked = false;
            OnModal([&](QDialog& d) {
                auto& e = static_cast<FrmGenMood&>(d);
                // Lets pending layout work finish, so the width noted is the one the installer
                // sees and not an interim size.
                QApplication::processEvents();
                const int opened = d.width();
                auto* tabs = d.findChild<QTabWidget*>("fraOutput");
                auto* groups = d.findChild<QComboBox*>("cboFncGroup");
                auto widthAfter = [&](const QString& what) {
                    QApplication::processEvents();
                    // Returns from the helper lambda alone on failure; the message names the
                    // language and the step, since the loop continues with the next one.
                    QVERIFY2(d.width() == opened, qPrintable(QStringLiteral("language %1, %2: %3 px, opened %4 px")
                                                                 .arg(offset)
                                                                 .arg(what)
                                                                 .arg(d.width())
                                                                 .arg(opened)));
                };
                // Visits each tab and reaches the extra-function tab from both of the others. It
                // ends there, so the type list is on show in the loop that follows.
                for (int t : {1, 2, 0, 2}) {
                    tabs->setCurrentIndex(t);
                    widthAfter(QStringLiteral("tab %1").arg(t));
                }
                for (int g = 0; g < groups->count(); ++g) {
                    groups->setCurrentIndex(g);
                    // Sends the choice to the editor, so the dependent name list is filled for
                    // this type too and can affect the width.
                    emit groups->activated(g);
                    widthAfter(groups->itemText(g));
                }
                // A second round with the last type still chosen: a tab could have taken on a
                // larger size while the types were changed.
                for (int t : {0, 1, 2}) {
                    tabs->setCurrentIndex(t);
                    widthAfter(QStringLiteral("tab %1 after the types").arg(t));
                }
                if (offset == 0) QVERIFY(SaveScreen(e, "FrmGenMood_extras_widest_type"));
                checked = true;
                e.reject();
            });
            EditElement(f.Inst(), ElementKind::GeneralMood, 1);
            QVERIFY(checked);
        }
        // cleanup removes the editors but leaves the language alone, so the tests that follow
        // would otherwise run in the last language of the loop.
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }

    void generalMoodOkAndCancel() {
        Fixture f;
        f.Inst().GeneralMoods[2].Name.Assign("Party");
        // Opening the editor makes unnamed relays Uncoupled in its copy. Relay 50 has another
        // value, so the file would differ if a cancelled edit let that copy through.
        f.Inst().GeneralMoods[2].RelayState[50] = 255;  // an output no module covers
        const QString path = dir_.filePath("cancel.voz");
        QVERIFY(Save(f, path));
        const QByteArray saved = Slurp(path);
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmGenMood&>(d);
            e.OutputList(0)->item(0)->setSelected(true);
            Enter(e.OutputValue(0), "off");
            // With an output already changed, the empty name makes OK fail. This covers two cases
            // at once: neither the refused OK nor the Cancel after it may write the new level.
            d.findChild<QLineEdit*>("TxtName")->clear();
            e.CmdOkClick();
            QCOMPARE(f.prompter.Boxes.back().Text, GetText(906));
            e.reject();
        });
        QVERIFY(EditElement(f.Inst(), ElementKind::GeneralMood, 2));
        QVERIFY(Save(f, path));
        // Comparing the whole file covers the entire installation, not just this mood.
        QCOMPARE(Slurp(path), saved);
        QCOMPARE(f.h.Modified, 0);
    }

    // The icon list after loading: the stored icon's entry, or none when the list does not offer it (4
    // and 5); OK keeps the stored icon then unless the installer picks one.
    void moodIconKeptUnlessPicked_data() {
        // Each row gives the kind of mood, the icon stored beforehand, the icon picked in the
        // editor and the one expected after OK. Without a pick, stored and expected are equal,
        // whether or not the list offers the icon.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("picked");  // -1: no pick
        QTest::addColumn<int>("expected");
        QTest::newRow("local mood, icon 4 not offered") << int(ElementKind::LocalMood) << 4 << -1 << 4;
        QTest::newRow("local mood, icon 5 not offered") << int(ElementKind::LocalMood) << 5 << -1 << 5;
        QTest::newRow("local mood, icon 4, Light picked") << int(ElementKind::LocalMood) << 4 << 2 << 2;
        QTest::newRow("local mood, Motor offered") << int(ElementKind::LocalMood) << 6 << -1 << 6;
        QTest::newRow("timed local mood, icon 4 not offered") << int(ElementKind::TimedLocalMood) << 4 << -1 << 4;
        QTest::newRow("timed local mood, Mood offered") << int(ElementKind::TimedLocalMood) << 7 << -1 << 7;
        QTest::newRow("general mood, icon 5 not offered") << int(ElementKind::GeneralMood) << 5 << -1 << 5;
        QTest::newRow("general mood, icon 5, Not visible picked") << int(ElementKind::GeneralMood) << 5 << 0 << 0;
        QTest::newRow("general mood, Heating/Cooling offered") << int(ElementKind::GeneralMood) << 3 << -1 << 3;
    }
    void moodIconKeptUnlessPicked() {
        QFETCH(int, kind);
        QFETCH(int, stored);
        QFETCH(int, picked);
        QFETCH(int, expected);
        Fixture f;
        // Returns a reference, so the same helper can set the icon before the edit and read it
        // back from the record afterwards. Without the explicit return type it would yield a copy
        // that cannot be assigned to.
        auto iconOf = [&f, kind]() -> Byte& {
            if (kind == ElementKind::LocalMood) return f.Inst().LocalMoods[3].Icon;
            if (kind == ElementKind::TimedLocalMood) return f.Inst().TimedLocalMoods[3].Icon;
            return f.Inst().GeneralMoods[3].Icon;
        };
        if (kind == ElementKind::LocalMood) {
            f.Inst().LocalMoods[3].Name.Assign("Icon test");
            // The local and timed moods need a first step, or OK would refuse them. The general
            // mood below gets by with a name alone.
            f.Inst().LocalMoods[3].Steps[0] = {ElementKind::Relay, 1, 255};
        } else if (kind == ElementKind::TimedLocalMood) {
            f.Inst().TimedLocalMoods[3].Name.Assign("Icon test");
            f.Inst().TimedLocalMoods[3].Steps[0] = {ElementKind::Relay, 1, 255, 10};
        } else {
            f.Inst().GeneralMoods[3].Name.Assign("Icon test");
        }
        iconOf() = static_cast<Byte>(stored);
        bool checked = false;
        OnModal([&](QDialog& d) {
            auto* icons = d.findChild<QComboBox*>("CmbLoad");
            const bool offered = icons->findData(stored, Qt::UserRole) >= 0;
            if (offered) {
                QCOMPARE(icons->currentData(Qt::UserRole).toInt(), stored);
            } else {
                // The index is compared rather than the data: with no current entry the data is
                // invalid and reads as 0, which is also the value of the icon "Not visible".
                QCOMPARE(icons->currentIndex(), -1);
            }
            if (picked >= 0) {
                icons->setCurrentIndex(icons->findData(picked, Qt::UserRole));
                // The pick is announced as a user's choice, because the editor has to tell it
                // apart from an entry set while loading.
                emit icons->activated(icons->currentIndex());
            }
            checked = true;
            // The cast goes to the common base class, as the dialog may be any of the three mood
            // editors.
            static_cast<ElementEditor&>(d).CmdOkClick();
        });
        QVERIFY(!EditElement(f.Inst(), kind, 3));
        QVERIFY(checked);
        QCOMPARE(int(iconOf()), expected);
    }

    // Enter in the level box of the last row deletes that row (Delete is the default button); the freed
    // row shows an empty level box and nothing is held back for OK.
    void moodDeleteByEnterEmptiesTheFreedRow_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("local mood") << int(ElementKind::LocalMood);
        QTest::newRow("timed local mood") << int(ElementKind::TimedLocalMood);
        QTest::newRow("general mood") << int(ElementKind::GeneralMood);
    }
    void moodDeleteByEnterEmptiesTheFreedRow() {
        QFETCH(int, kind);
        Fixture f;
        const MoodStepRec first{ElementKind::Relay, 1, 0};
        // The row to be deleted targets "Reading", whose level can be edited, so its box can take
        // the focus. The first row stays in place and leaves the deleted one as the last.
        const MoodStepRec second{ElementKind::LocalMood, 1, 255};
        if (kind == ElementKind::LocalMood) {
            f.Inst().LocalMoods[3].Name.Assign("Two steps");
            f.Inst().LocalMoods[3].Steps[0] = first;
            f.Inst().LocalMoods[3].Steps[1] = second;
        } else if (kind == ElementKind::TimedLocalMood) {
            f.Inst().TimedLocalMoods[3].Name.Assign("Two steps");
            f.Inst().TimedLocalMoods[3].Steps[0] = {first.Kind, first.Number, first.Level, 5};
            f.Inst().TimedLocalMoods[3].Steps[1] = {second.Kind, second.Number, second.Level, 5};
        } else {
            f.Inst().GeneralMoods[3].Name.Assign("Two steps");
            f.Inst().GeneralMoods[3].Extras[0] = first;
            f.Inst().GeneralMoods[3].Extras[1] = second;
        }
        bool checked = false;
        OnModal([&](QDialog& d) {
            auto& e = static_cast<ElementEditor&>(d);
            // The local and timed editors have no such tab widget, so the search finds nothing
            // there and the step is skipped. In the general mood the rows can be clicked only when
            // their tab is in front.
            if (auto* tabs = d.findChild<QTabWidget*>("fraOutput")) tabs->setCurrentIndex(2);
            d.activateWindow();
            // Focus and the default button are tied to the active window; the focus check below
            // would fail in a window still waiting to be activated.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            auto* label = d.findChild<RowLabel*>("lblOutput_1");
            auto* level = d.findChild<ValueBox*>("txtOnNiveau_1");
            // A click on the row's label selects the row, moves the focus into its level box and
            // makes Delete the default button. These three together let Enter delete the row.
            QTest::mouseClick(label, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), level->LineEdit());
            QCOMPARE(level->LineEdit()->text(), QString("On"));
            QVERIFY(d.findChild<QPushButton*>("cmdDelete")->isDefault());
            // The key goes to the level box, and the dialog passes it on to the default button.
            // The row thus vanishes while its own box is being edited.
            QTest::keyClick(level->LineEdit(), Qt::Key_Return);
            QVERIFY(!label->isEnabled());
            QCOMPARE(level->LineEdit()->text(), QString());
            QVERIFY(!level->isEnabled());
            // The emptied box belongs to a row that is no longer in use, so its blank text must
            // not be taken for an invalid entry that blocks the next OK.
            QVERIFY(!e.EntryError());
            checked = true;
            e.reject();
        });
        EditElement(f.Inst(), kind, 3);
        QVERIFY(checked);
    }

    // Moving the element list's selection with the arrow keys acts as a click: Add enabled and the
    // default button, the selected row no longer highlighted, Delete disabled.
    void localMoodArrowKeysPickAsAClickDoes() {
        Fixture f;
        f.Inst().LocalMoods[3].Name.Assign("Keys");
        // Relay 2 has a neighbour on either side in the list, so both Up and Down lead to another
        // entry.
        f.Inst().LocalMoods[3].Steps[0] = {ElementKind::Relay, 2, 255};
        bool checked = false;
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmLocMood&>(d);
            auto* list = d.findChild<QListWidget*>("lstOutput");
            auto* add = d.findChild<QPushButton*>("cmdAdd");
            auto* del = d.findChild<QPushButton*>("cmdDelete");
            e.SelectLocalMoodRow(0);
            QVERIFY(list->currentItem());
            QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), 256 + 2);  // the row's target
            // Kept as the starting point: selecting the step makes its target the current entry,
            // and each key is expected to move exactly one row from there.
            const int targetRow = list->currentRow();
            QVERIFY(targetRow >= 1);
            QVERIFY(!add->isEnabled());
            QVERIFY(del->isDefault());
            struct Step {
                Qt::Key key;
                int row;
            };
            for (const Step& step : {Step{Qt::Key_Down, targetRow + 1}, Step{Qt::Key_Up, targetRow - 1}}) {
                // Selecting the step again brings the list back to its target and undoes the pick,
                // so Up does not start from where Down ended: from row 1 the keys lead to 2 and 0,
                // not to 2 and 1.
                e.SelectLocalMoodRow(0);
                QCOMPARE(list->currentRow(), targetRow);
                QVERIFY(!add->isEnabled());
                QTest::keyClick(list, step.key);
                QCOMPARE(list->currentRow(), step.row);
                QVERIFY(add->isEnabled());
                QVERIFY(add->isDefault());
                QVERIFY(!del->isEnabled());
                QVERIFY(!e.RowTarget(0)->Highlighted());
            }
            // The loop ended with Up, so the entry above the target is the one picked. The click
            // on the button itself works only while it is enabled.
            add->click();
            QCOMPARE(e.Rows().Count(), 2);
            QCOMPARE(e.Rows().Row(1).Key(), list->item(targetRow - 1)->data(Qt::UserRole).toInt());
            checked = true;
            e.reject();
        });
        EditElement(f.Inst(), ElementKind::LocalMood, 3);
        QVERIFY(checked);
    }

    // Moving through a mood editor with the keyboard changes no stored byte: Tab and Shift+Tab round the
    // editor (round every tab of the general mood, with the outputs at 128 and 255 shown), then OK. Levels
    // the boxes show only approximately stay as stored: a dimmer at 128 (shown as 50 %), 200 (79 %) and 1
    // (0 %), a mood at 128 ("????"), and a delay beyond the box's 7200 s. A spin step then starts from the
    // stored level's percentage: 128 steps up to 55 %, stored as 140.
    void moodTabRoundKeepsEveryLevel_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("local mood") << int(ElementKind::LocalMood);
        QTest::newRow("timed local mood") << int(ElementKind::TimedLocalMood);
        QTest::newRow("general mood") << int(ElementKind::GeneralMood);
    }
    void moodTabRoundKeepsEveryLevel() {
        QFETCH(int, kind);
        Fixture f;
        Installation& inst = f.Inst();
        // Each of the first five rows gets one of these steps, in the local mood and the timed one
        // alike; the texts expected for them further down are in the same order.
        const MoodStepRec steps[] = {{ElementKind::Dimmer, 1, 128}, {ElementKind::Dimmer, 2, 200},
                                     {ElementKind::Dimmer, 3, 1},   {ElementKind::Relay, 1, 255},
                                     {ElementKind::LocalMood, 1, 128}};
        const int delays[] = {0, 30, 9000, 5, 0};
        LocalMoodRec& local = inst.LocalMoods[4];
        TimedLocalMoodRec& timed = inst.TimedLocalMoods[0];
        GeneralMoodRec& general = inst.GeneralMoods[0];
        local.Name.Assign("Levels");
        local.Toggle = 1;
        timed.Name.Assign("Levels in turn");
        general.Name.Assign("Levels everywhere");
        // The timed steps hold the same kind, number and level plus a delay, so one table serves
        // both records.
        for (std::size_t j = 0; j < std::size(steps); ++j) {
            local.Steps[j] = steps[j];
            timed.Steps[j] = {steps[j].Kind, steps[j].Number, steps[j].Level, static_cast<Integer>(delays[j])};
        }
        // Outputs without a name are Uncoupled in a general mood; the named ones hold levels the boxes show
        // only approximately, and the extra functions a mood at 128.
        general.RelayState.fill(UncoupledLevel);
        general.DimmerState.fill(UncoupledLevel);
        general.RelayState[0] = general.DimmerState[0] = 0;
        for (int n = 1; n <= 8; ++n) {
            // The relays alternate, odd ones On and even ones Off. Dimmers 1 and 2 get 128 and
            // 200, and dimmers 3 to 8 their own number as a raw level, so most of the list holds
            // values close to zero.
            general.RelayState[static_cast<std::size_t>(n)] = n % 2 ? 255 : 0;
            general.DimmerState[static_cast<std::size_t>(n)] = static_cast<Byte>(n == 1 ? 128 : n == 2 ? 200 : n);
        }
        general.Extras[0] = {ElementKind::LocalMood, 1, 128};
        general.Extras[1] = {ElementKind::LocalMood, 0, 255};
        // Has to match the records prepared above: the local mood sits at 4, so that "Evening" and
        // "Reading" stay as they are, the other two at 0.
        const int index = kind == ElementKind::LocalMood ? 4 : 0;
        // Encodes the record at the moment of the call, so the same helper gives the bytes before
        // the edit and after it.
        auto stored = [&] {
            return kind == ElementKind::LocalMood        ? Encoded(local)
                   : kind == ElementKind::TimedLocalMood ? Encoded(timed)
                                                         : Encoded(general);
        };
        const std::vector<std::uint8_t> before = stored();

        // The box that shows the dimmer at 128.
        auto dimmerBox = [kind](QDialog& d) -> ValueBox* {
            // In the local editors the dimmer is row 0. In the general mood a value box shows the
            // selected outputs, so the dimmer's tab has to be opened and its entry selected before
            // the box shows anything of it.
            if (kind != ElementKind::GeneralMood) return static_cast<FrmLocMood&>(d).RowLevel(0);
            auto& e = static_cast<FrmGenMood&>(d);
            d.findChild<QTabWidget*>("fraOutput")->setCurrentIndex(1);
            e.OutputList(1)->item(0)->setSelected(true);
            return e.OutputValue(1);
        };
        bool checked = false;
        OnModal([&](QDialog& d) {
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QList<QWidget*> passed;
            if (kind == ElementKind::GeneralMood) {
                auto& e = static_cast<FrmGenMood&>(d);
                auto* tabs = d.findChild<QTabWidget*>("fraOutput");
                for (int t = 0; t < tabs->count(); ++t) {
                    tabs->setCurrentIndex(t);
                    // Tabs 0 and 1 hold the relay and dimmer lists. With an entry selected the
                    // value box has a level to show, and passing through it could change that
                    // level; tab 2 has rows instead.
                    if (t < 2) e.OutputList(t)->item(0)->setSelected(true);
                    d.findChild<QLineEdit*>("TxtName")->setFocus(Qt::TabFocusReason);
                    // The round is made in both directions, starting at the name box. The widgets
                    // that had the focus are collected over all tabs.
                    passed << FocusRound(Qt::Key_Tab) << FocusRound(Qt::Key_Backtab);
                }
                QCOMPARE(e.OutputValue(1)->LineEdit()->text(), QString("50 %"));
                QCOMPARE(e.RowLevel(0)->LineEdit()->text(), QString("????"));
                // Shows that the focus really went through these boxes; unchanged bytes would mean
                // nothing if the round had skipped them.
                for (ValueBox* box : {e.OutputValue(0), e.OutputValue(1), e.RowLevel(0), e.RowLevel(1)})
                    QVERIFY(passed.contains(box->LineEdit()));
                tabs->setCurrentIndex(1);
                QVERIFY(SaveScreen(e, "FrmGenMood_storedLevels"));
                e.CmdOkClick();
            } else {
                auto& e = static_cast<FrmLocMood&>(d);
                d.findChild<QLineEdit*>("TxtName")->setFocus(Qt::TabFocusReason);
                passed << FocusRound(Qt::Key_Tab) << FocusRound(Qt::Key_Backtab);
                const QString shown[] = {"50 %", "79 %", "0 %", "On", "????"};
                for (int j = 0; j < 5; ++j) {
                    QCOMPARE(e.RowLevel(j)->LineEdit()->text(), shown[j]);
                    QVERIFY(passed.contains(e.RowLevel(j)->LineEdit()));
                }
                if (kind == ElementKind::TimedLocalMood) {
                    // A stored delay is shown and kept although it is beyond the limit. The limit
                    // applies to typed input, where 9000 becomes 7200, as timedMoodEventStarts
                    // checks.
                    QCOMPARE(e.RowDelay(2)->LineEdit()->text(), QString("9000 Sec"));
                    QVERIFY(passed.contains(e.RowDelay(2)->LineEdit()));
                }
                QVERIFY(SaveScreen(e, kind == ElementKind::LocalMood ? "FrmLocMood_storedLevels" : "FrmLocMood_storedLevelsTimed"));
                e.CmdOkClick();
            }
            // The dialog has closed, so OK was accepted and did write the record; the comparison
            // of the bytes below relies on that.
            QVERIFY(!d.isVisible());
            checked = true;
        });
        QVERIFY(!EditElement(inst, kind, index));
        QVERIFY(checked);
        QVERIFY(stored() == before);

        // A spin step from 128 starts at its percentage, 50 %.
        checked = false;
        OnModal([&](QDialog& d) {
            ValueBox* box = dimmerBox(d);
            QCOMPARE(box->LineEdit()->text(), QString("50 %"));
            // One click adds five points to the shown percentage: 50 becomes 55. Unlike the focus
            // round this is a real change, so the exact stored level 128 gives way to 140, the
            // level for 55 %.
            box->UpButton()->click();
            QCOMPARE(box->LineEdit()->text(), QString("55 %"));
            QCOMPARE(box->RawValue(), 140);
            if (kind == ElementKind::GeneralMood) static_cast<FrmGenMood&>(d).CmdOkClick();
            else static_cast<FrmLocMood&>(d).CmdOkClick();
            checked = true;
        });
        QVERIFY(!EditElement(inst, kind, index));
        QVERIFY(checked);
        // Reads the level of dimmer 1 from where each kind of mood keeps it: in the first step, or
        // under its output number in the general mood.
        const int spun = kind == ElementKind::LocalMood        ? local.Steps[0].Level
                         : kind == ElementKind::TimedLocalMood ? timed.Steps[0].Level
                                                               : general.DimmerState[1];
        QCOMPARE(spun, 140);
    }

    // The focus reaching the element list from the keyboard picks nothing, even when the list has no current
    // entry (the selected step's target is not listed): the step stays highlighted with Delete enabled and
    // default. The first arrow key then picks, as a click does.
    void localMoodFocusByTabPicksNothing_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Tab from the group list") << "tab";
        QTest::newRow("Shift+Tab from the step's level box") << "backtab";
        QTest::newRow("setFocus by Tab") << "setFocus";
    }
    void localMoodFocusByTabPicksNothing() {
        QFETCH(QString, way);
        Fixture f;
        f.Inst().LocalMoods[3].Name.Assign("Keys");
        f.Inst().LocalMoods[3].Steps[0] = {ElementKind::Relay, 40, 255};  // no module holds relay 40
        // Relay 2 keeps a listed target in the second step; the step selected below is the first,
        // for which the list has no entry.
        f.Inst().LocalMoods[3].Steps[1] = {ElementKind::Relay, 2, 255};
        bool checked = false;
        OnModal([&](QDialog& d) {
            auto& e = static_cast<FrmLocMood&>(d);
            auto* groups = d.findChild<QComboBox*>("cboOutput");
            auto* list = d.findChild<QListWidget*>("lstOutput");
            auto* add = d.findChild<QPushButton*>("cmdAdd");
            auto* del = d.findChild<QPushButton*>("cmdDelete");
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // Selects the step and puts the focus in its level box, which is also where the
            // Shift+Tab case starts from.
            QTest::mouseClick(e.RowTarget(0), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), e.RowLevel(0)->LineEdit());
            QVERIFY(e.RowTarget(0)->Highlighted());
            QCOMPARE(list->currentRow(), -1);
            // The list lies between the group list and the level boxes in the tab order, so it is
            // reached forwards from one and backwards from the other. The third way gives it the
            // focus directly, with the same focus reason as Tab.
            if (way == "tab") {
                groups->setFocus(Qt::TabFocusReason);
                QTest::keyClick(groups, Qt::Key_Tab);
            } else if (way == "backtab") {
                QTest::keyClick(e.RowLevel(0)->LineEdit(), Qt::Key_Backtab);
            } else {
                list->setFocus(Qt::TabFocusReason);
            }
            // Checked first, because the states below say nothing about the arrival of the focus
            // unless the list really has it.
            QCOMPARE(QApplication::focusWidget(), list);
            QCOMPARE(e.SelectedRow(), 0);
            QVERIFY(e.RowTarget(0)->Highlighted());
            QVERIFY(del->isEnabled());
            QVERIFY(del->isDefault());
            QVERIFY(!add->isEnabled());
            QTest::keyClick(list, Qt::Key_Down);
            // With no entry picked before, the first Down lands on the first entry and does not
            // skip to the second.
            QCOMPARE(list->currentRow(), 0);
            QVERIFY(add->isEnabled());
            QVERIFY(add->isDefault());
            QVERIFY(!del->isEnabled());
            QVERIFY(!e.RowTarget(0)->Highlighted());
            checked = true;
            e.reject();
        });
        EditElement(f.Inst(), ElementKind::LocalMood, 3);
        QVERIFY(checked);
    }
};

// Supplies a main function that creates the application object the dialogs need and runs the test
// slots. The .moc file has to be included after it, because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(MoodEditorsTest)
#include "MoodEditorsTest.moc"
