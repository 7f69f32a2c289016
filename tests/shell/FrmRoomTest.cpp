/*
 * Drives the FrmRoom dialog against an installation built in memory and checks what a click on OK
 * or Cancel leaves in its Rooms record. A test fills the record, opens the dialog on a room index,
 * works the widgets, then compares fields, padded names or the whole encoded file. Two numberings
 * meet throughout: a room stores a zone as its index plus one with 0 for none, while list items
 * carry a key made from the kind and the zero-based index. Nearly all tests open the dialog
 * directly; CancelByAction reaches it through the element functions, where it runs modally.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "configfile/ConfigFile.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "shell/FrmRoom.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ui/FocusRound.h"
#include "tests/support/ui/SelectorRows.h"
#include "texts/ElementCreation.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// Audio zones 0 and 3 and sensors 0 and 2 in use, each the function of a key (so that a model change
// or a reload keeps them).
void AddZones(Harness& h) {
    Installation& inst = *h.Inst;
    inst.AudioZones[0].Name = "Living";
    inst.AudioZones[3].Name = "Kitchen";
    inst.Sensors[0].Name = "Hall";
    inst.Sensors[2].Name = "Attic";
    // Key numbers are one-based like the zones stored in a room, so ShortNumber 1 refers to
    // AudioZones[0] and 4 to AudioZones[3].
    auto& keys = inst.Interfaces[1].Buttons;
    keys[0].ShortKind = ElementKind::AudioZone;
    keys[0].ShortNumber = 1;
    keys[1].ShortKind = ElementKind::AudioZone;
    keys[1].ShortNumber = 4;
    keys[2].ShortKind = ElementKind::Sensor;
    keys[2].ShortNumber = 1;
    keys[3].ShortKind = ElementKind::Sensor;
    keys[3].ShortNumber = 3;
}

// The room index and the other parameters travel as properties, set before show() so that they are
// in place when the dialog appears. show() does not block, so the test goes on to work the widgets
// itself. 101 is the same kind number that CancelByAction passes to NewElement and EditElement for
// rooms.
void Open(FrmRoom& dialog, int index, QVariant action = 3) {
    dialog.setProperty("NewLd", index);
    dialog.setProperty("NewFnc", 101);
    dialog.setProperty("Action", action);
    dialog.show();
}

// findData gives -1 for a key that is not in the list, which clears the selection and is returned.
// A result above 0 therefore proves that the key was found and is not the "None" row at index 0.
int Select(QComboBox* box, int key) {
    box->setCurrentIndex(box->findData(key));
    return box->currentIndex();
}

}  // namespace

// QtTest runs the private slots as separate tests, apart from initTestCase, init and the slot
// ending in _data, which feeds rows to its namesake. Each test builds its own Harness, so no
// stored room carries over to the next.
class FrmRoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyLanguage(TableMode{}); }
    // Runs before each test and each data row. The registered editors and the accepted flag live
    // outside the Harness, so without this reset an earlier OK, or the editors registered by
    // CancelByAction, would still be in effect.
    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    void ControlsAndLists() {
        Harness h;
        AddZones(h);
        h.Inst->Rooms[1].AudioZone = 4;
        // Six entries are stored but the dialog has five sensor lists, CboSens_0 to CboSens_4.
        // Here 3 must select the sensor with index 2, 0 the "None" row, and 1 the sensor with
        // index 0.
        h.Inst->Rooms[1].SensorZones = {3, 0, 1, 0, 0, 9};
        FrmRoom dialog(h.Ctx);
        Open(dialog, 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Define Room (for PALVEX)"));
        QCOMPARE(dialog.findChild<QGroupBox*>("FraData")->title(), QStringLiteral("Data"));
        QCOMPARE(dialog.findChild<QLabel*>("LblAudio")->text(), QStringLiteral("Audio zone:"));
        QCOMPARE(dialog.NameBox()->text(), QString::fromStdString(h.Inst->Rooms[1].Name.TrimmedString()));
        QCOMPARE(dialog.NameBox()->maxLength(), 25);
        // "None" and the used zones, with their keys.
        QComboBox* audio = dialog.AudioList();
        // One "None" row plus audio zones 0 and 3, so the stored zone 4 (index 3) is found at row
        // 2.
        QCOMPARE(audio->count(), 3);
        QCOMPARE(audio->itemText(0), QString::fromStdString(GetText(207)));
        // The key -1 fits the index plus one rule: "None" is stored as 0.
        QCOMPARE(audio->itemData(0).toInt(), -1);
        QCOMPARE(audio->itemData(2).toInt(), ElementKey(31, 3));
        QCOMPARE(audio->currentIndex(), 2);
        QCOMPARE(dialog.SensorList(0)->currentData().toInt(), ElementKey(20, 2));
        QCOMPARE(dialog.SensorList(1)->currentIndex(), 0);
        QCOMPARE(dialog.SensorList(2)->currentData().toInt(), ElementKey(20, 0));
        QVERIFY(dialog.findChild<QComboBox*>("CboSens_4"));
    }

    // OK stores item data + 1 (None gives 0), the name padded to 25, the whole room; entry 5 is kept.
    void OkStoresTheRoom() {
        Harness h;
        AddZones(h);
        h.Inst->Rooms[2].AudioZone = 1;
        // Entries 2 and 4 are left alone below, and the sixth entry, 7, has no list. The result
        // {1, 0, 0, 3, 3, 7} thus mixes chosen and untouched values.
        h.Inst->Rooms[2].SensorZones = {1, 3, 0, 0, 3, 7};
        FrmRoom dialog(h.Ctx);
        Open(dialog, 2);
        dialog.NameBox()->setText(QStringLiteral(" Kitchen & dining"));
        QVERIFY(Select(dialog.AudioList(), ElementKey(31, 3)) > 0);
        QVERIFY(Select(dialog.SensorList(0), ElementKey(20, 0)) > 0);
        QCOMPARE(Select(dialog.SensorList(1), -1), 0);
        QVERIFY(Select(dialog.SensorList(3), ElementKey(20, 2)) > 0);
        dialog.findChild<QPushButton*>("cmdOk")->click();
        const RoomRec& room = h.Inst->Rooms[2];
        // The leading blank is kept: 17 characters are typed and 8 blanks fill the field up to 25.
        QCOMPARE(std::string(room.Name.Raw()), std::string(" Kitchen & dining        "));
        QCOMPARE(int(room.AudioZone), 4);
        QCOMPARE(std::vector<int>(room.SensorZones.begin(), room.SensorZones.end()),
                 (std::vector<int>{1, 0, 0, 3, 3, 7}));
        QVERIFY(EditAccepted());
        // One OK counts as one modification, however many fields it changed.
        QCOMPARE(h.Modified, 1);
        QVERIFY(!h.CentralUpToDate);
        QVERIFY(!dialog.isVisible());
    }

    // A zone that is gone (or beyond the model) shows no selection and is stored again as it was; a room
    // without zones opens with "None".
    void ZonesWithoutItems() {
        struct Row {
            int stored;
            int selected;  // index in the list, -1 none
        };
        // Stored 2 means audio zone 1, which AddZones leaves unused, and 40 lies past the model,
        // so neither has a row. Stored 4 is zone 3, at row 2.
        for (const Row& row : {Row{0, 0}, Row{2, -1}, Row{40, -1}, Row{4, 2}}) {
            Harness h;
        AddZones(h);
            h.Inst->Rooms[0].AudioZone = static_cast<Byte>(row.stored);
            FrmRoom dialog(h.Ctx);
            Open(dialog, 0);
            QCOMPARE(dialog.AudioList()->currentIndex(), row.selected);
            // With no selection the item data is an invalid QVariant that converts to 0, so plain
            // data plus one would turn a stored 2 into 1. OK has to keep the old number instead.
            dialog.findChild<QPushButton*>("cmdOk")->click();
            QCOMPARE(int(h.Inst->Rooms[0].AudioZone), row.stored);
        }
    }

    // The audio zone and each sensor zone, stored listed or not (audio zone 4 and sensor 8 are not
    // defined): OK, and a walk of 40 Tabs then OK, store the installation byte for byte as it was; choosing
    // in the list replaces that zone and nothing else.
    void StoredZonesSurviveOkUntilTheirListIsChosenIn_data() {
        AddSelectorRows({"audio zone", "sensor zone 0", "sensor zone 1", "sensor zone 2", "sensor zone 3",
                         "sensor zone 4"},
                        {"OK", "Tab walk, OK", "choice, OK"});
    }

    void StoredZonesSurviveOkUntilTheirListIsChosenIn() {
        QFETCH(int, selector);
        QFETCH(bool, listed);
        QFETCH(int, way);
        // Selector 1 becomes -1, the audio zone; selectors 2 to 6 become sensor entries 0 to 4.
        const int list = selector - 1;  // -1 the audio zone, 0..4 a sensor zone
        Harness h;
        AddZones(h);
        RoomRec& room = h.Inst->Rooms[1];
        room.Name = "Kitchen";
        room.AudioZone = 1;
        room.SensorZones = {1, 3, 0, 1, 3, 7};
        // A reference into the room, so the assignment below changes just the entry under test.
        Byte& stored = list < 0 ? room.AudioZone : room.SensorZones[static_cast<std::size_t>(list)];
        stored = static_cast<Byte>(list < 0 ? (listed ? 1 : 5) : (listed ? 1 : 9));
        PurgeUnusedZones(*h.Inst);  // as a loaded file is: the purge leaves the room as it is
        // Copied after the purge and before the dialog opens, so that any difference found at the
        // end comes from the dialog alone.
        Installation expected = *h.Inst;
        RoomRec& expectedRoom = expected.Rooms[1];
        // The chosen zone differs from both possible stored values: audio goes from 1 or 5 to 4, a
        // sensor from 1 or 9 to 3. A choice that is not stored therefore cannot pass unnoticed.
        const int chosenKey = list < 0 ? ElementKey(ElementKind::AudioZone, 3) : ElementKey(ElementKind::Sensor, 2);
        if (way == 2) {
            Byte& zone = list < 0 ? expectedRoom.AudioZone : expectedRoom.SensorZones[static_cast<std::size_t>(list)];
            zone = static_cast<Byte>(ElementKeyNumber(chosenKey) + 1);
        }

        FrmRoom dialog(h.Ctx);
        Open(dialog, 1);
        QComboBox* box = list < 0 ? dialog.AudioList() : dialog.SensorList(list);
        QCOMPARE(box->currentIndex() >= 0, listed);
        // Way 0, plain OK, takes neither branch. The Tab walk moves the focus through the lists,
        // which must not count as choosing.
        if (way == 1) {
            QVERIFY(PressTab(dialog));
        } else if (way == 2) {
            QVERIFY(Select(box, chosenKey) > 0);
            // Qt sends activated only when the user picks an item, not after setCurrentIndex, so
            // the test emits it to make the selection count as a user's choice.
            emit box->activated(box->currentIndex());
        }
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The textual difference comes first because a failure then names what differs; the byte
        // comparison after it covers the whole file.
        QCOMPARE(QString::fromStdString(zeb::testing::InstallationDifference(expected, *h.Inst)), QString());
        QVERIFY(EncodeInstallationFile(*h.Inst) == EncodeInstallationFile(expected));
    }

    // The name box shows the field's 25 characters: a name at full width goes back unchanged, a deleted
    // character is all that leaves it, and typing stops at 20.
    void NameAtFullWidth() {
        struct Row {
            const char* stored;
            int deleted;        // characters taken from the end with Backspace
            const char* typed;  // then appended to the name, nullptr for none
            const char* result;
        };
        // The long name fills all 25 characters. With one deleted, 24 remain, still over the
        // typing limit of 20, so "3" is refused. "Attic" has room for 15 more, which ends the
        // typed text after "the ", and 5 blanks pad the result.
        const Row rows[] = {
            {"Master bedroom upstairs 2", 0, nullptr, "Master bedroom upstairs 2"},
            {"Master bedroom upstairs 2", 0, "xyz", "Master bedroom upstairs 2"},
            {"Master bedroom upstairs 2", 1, nullptr, "Master bedroom upstairs  "},
            {"Master bedroom upstairs 2", 1, "3", "Master bedroom upstairs  "},
            {"Attic", 0, "room under the roof tiles", "Atticroom under the      "},
            {"Bathroom", 0, nullptr, "Bathroom                 "},
        };
        for (const Row& row : rows) {
            Harness h;
            AddZones(h);
            h.Inst->Rooms[4].Name = row.stored;
            FrmRoom dialog(h.Ctx);
            Open(dialog, 4);
            QCOMPARE(dialog.NameBox()->text(), QString::fromLatin1(row.stored).trimmed());
            // Real key events are needed, since the limit of 20 applies to typing while the box
            // itself holds 25. The cursor goes to the end without a selection, so Backspace takes
            // the last character and typing appends.
            dialog.NameBox()->setFocus();
            dialog.NameBox()->end(false);
            for (int i = 0; i < row.deleted; ++i) QTest::keyClick(dialog.NameBox(), Qt::Key_Backspace);
            if (row.typed) QTest::keyClicks(dialog.NameBox(), QString::fromLatin1(row.typed));
            dialog.findChild<QPushButton*>("cmdOk")->click();
            QCOMPARE(QString::fromLatin1(h.Inst->Rooms[4].Name.Raw()), QString::fromLatin1(row.result));
        }
    }

    // Tab runs in reading order: the name, the audio zone, the five sensor zones, OK and Cancel.
    void TabFollowsReadingOrder() {
        Harness h;
        AddZones(h);
        FrmRoom dialog(h.Ctx);
        Open(dialog, 1);
        dialog.activateWindow();
        // focusWidget() returns null while no window of the application is active, so the walk
        // waits for activation.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.NameBox()->setFocus();
        QStringList chain;
        // Nine stops and a tenth round, which shows that Tab wraps from Cancel back to the name.
        for (int i = 0; i < 10; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            chain << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(chain, (QStringList{"txtFunction", "CboAudio", "CboSens_0", "CboSens_1", "CboSens_2", "CboSens_3",
                                     "CboSens_4", "cmdOk", "cmdCancel", "txtFunction"}));
    }

    void BlankNameIsRefused() {
        Harness h;
        AddZones(h);
        const RoomRec before = h.Inst->Rooms[0];
        RecordingPrompter prompter;
        // The recording prompter takes the place of a real message box, which would otherwise wait
        // for a user during the click on OK.
        ScopedPrompter scoped(prompter);
        FrmRoom dialog(h.Ctx);
        Open(dialog, 0);
        dialog.NameBox()->setText(QStringLiteral("   "));
        // A valid choice made beside the blank name: it must not be stored either, because a
        // refused OK writes no part of the room.
        Select(dialog.AudioList(), ElementKey(31, 0));
        dialog.findChild<QPushButton*>("cmdOk")->click();
        QCOMPARE(prompter.Boxes.size(), std::size_t(1));
        QCOMPARE(prompter.Boxes[0].Text, MsgEnterNameRequest().Text);
        QVERIFY(dialog.isVisible());
        QCOMPARE(h.Inst->Rooms[0].Name, before.Name);
        QCOMPARE(int(h.Inst->Rooms[0].AudioZone), int(before.AudioZone));
        QCOMPARE(h.Modified, 0);
    }

    // Through the editor dispatch: Cancel after New removes the room, Cancel after Edit changes nothing.
    void CancelByAction() {
        Harness h;
        AddZones(h);
        RegisterShellEditors(h.Ctx);
        // Room 5 has to be free at the start, as both NewElement calls below are expected to use
        // it.
        QVERIFY(!ElementExists(*h.Inst, 101, 5));

        std::string name = "Study";
        QString shown;
        // The handler is set up before the call because NewElement does not return until its modal
        // dialog closes. The name is copied out here since the dialog is out of reach afterwards.
        OnModal([&shown](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("FrmRoom"));
            shown = d.findChild<QLineEdit*>("txtFunction")->text();
            d.findChild<QPushButton*>("cmdCancel")->click();
        });
        // -1 reports the cancelled creation, although the dialog had already opened with the
        // requested name in its box.
        QCOMPARE(NewElement(*h.Inst, 101, name, nullptr), -1);
        QCOMPARE(shown, QStringLiteral("Study"));
        QVERIFY(h.Inst->Rooms[5].Name.IsBlank());

        h.Inst->Rooms[1].AudioZone = 1;
        const RoomRec before = h.Inst->Rooms[1];
        OnModal([](QDialog& d) {
            d.findChild<QLineEdit*>("txtFunction")->setText(QStringLiteral("Other"));
            auto* audio = d.findChild<QComboBox*>("CboAudio");
            audio->setCurrentIndex(0);
            d.findChild<QPushButton*>("cmdCancel")->click();
        });
        // The call returns true even though the edit was cancelled, so only the stored fields show
        // that nothing changed.
        QVERIFY(EditElement(*h.Inst, 101, 1, nullptr));
        QCOMPARE(h.Inst->Rooms[1].Name, before.Name);
        QCOMPARE(int(h.Inst->Rooms[1].AudioZone), 1);

        // Slot 5 is handed out again after the cancel. An empty requested name still gives a named
        // room on a plain OK, which would refuse a blank box.
        OnModal([](QDialog& d) { d.findChild<QPushButton*>("cmdOk")->click(); });
        std::string empty;
        QCOMPARE(NewElement(*h.Inst, 101, empty, nullptr), 5);
        QVERIFY(!h.Inst->Rooms[5].Name.IsBlank());
    }

    // An index outside the rooms edits nothing.
    void IndexOutsideTheRooms() {
        Harness h;
        AddZones(h);
        // Encoding the whole installation also reveals a stray write outside the Rooms array.
        const auto before = EncodeInstallationFile(*h.Inst);
        // OK and Cancel are both tried for each index, because either can alter the installation:
        // OK stores a room and Cancel after New removes one.
        for (int index : {15, -1}) {
            FrmRoom dialog(h.Ctx);
            Open(dialog, index, 1);
            QVERIFY(dialog.NameBox()->text().isEmpty());
            // A name is needed to get OK past the blank name check and on to the storing step.
            dialog.NameBox()->setText(QStringLiteral("Ghost"));
            dialog.findChild<QPushButton*>("cmdOk")->click();
            FrmRoom cancelled(h.Ctx);
            Open(cancelled, index, 1);
            cancelled.findChild<QPushButton*>("cmdCancel")->click();
        }
        QVERIFY(EncodeInstallationFile(*h.Inst) == before);
    }

    void SavedFileShowsTheSameRoom() {
        Harness h;
        AddZones(h);
        {
            FrmRoom dialog(h.Ctx);
            Open(dialog, 3);
            dialog.NameBox()->setText(QStringLiteral("Bedroom"));
            Select(dialog.AudioList(), ElementKey(31, 3));
            Select(dialog.SensorList(4), ElementKey(20, 2));
            dialog.findChild<QPushButton*>("cmdOk")->click();
        }
        Installation loaded;
        AppStateRec app;
        QCOMPARE(LoadInstallationBytes(EncodeInstallationFile(*h.Inst), loaded, app), LoadStatus::Loaded);
        // The copied context differs only in its installation, so the second dialog reads the
        // loaded data and not the one edited above. The zones are still listed because AddZones
        // tied them to keys.
        ShellDialogContext ctx = h.Ctx;
        ctx.Inst = &loaded;
        FrmRoom dialog(ctx);
        Open(dialog, 3);
        QCOMPARE(dialog.NameBox()->text(), QStringLiteral("Bedroom"));
        QCOMPARE(dialog.AudioList()->currentData().toInt(), ElementKey(31, 3));
        QCOMPARE(dialog.SensorList(4)->currentData().toInt(), ElementKey(20, 2));
    }
};

// Supplies main() with a QApplication, which widgets require. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(FrmRoomTest)
#include "FrmRoomTest.moc"
