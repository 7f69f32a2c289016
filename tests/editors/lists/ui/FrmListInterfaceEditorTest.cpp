// The list window's interfaces mode opens the interface editor for New and Edit.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "editors/interfaces/FrmTouchDef.h"
#include "editors/lists/FrmList.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Reset.h"
#include "model/ui/EditorDispatch.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/SampleInstallation.h"

using namespace zeb;

namespace {

// Callers demand a result above 0: row 0 is the list's hidden row, and -1 means that no row
// carries the key.
int RowOf(const FrmList& w, int key) {
    for (int r = 0; r < w.Grid()->rowCount(); ++r)
        if (w.RowKey(r) == key) return r;
    return -1;
}

// The sample house in the list window's interfaces mode (group All), with the interface editor registered.
struct SampleList {
    // Declared first and so destroyed last: Services holds pointers into it, and the list window
    // works on the same installation.
    test::Harness H{ModelIndex::Magnora};
    ListWindowServices Services;
    std::unique_ptr<FrmList> List;
    SampleList() {
        ApplyLanguage(TableMode{});
        zeb::testing::MakeSampleInstallation(*H.Inst, H.App);
        // The editor registrations are shared by the whole program, so those left by an earlier
        // test go before the sets needed here are added.
        ClearElementEditors();
        RegisterShellEditors(H.Ctx);
        RegisterInterfaceEditor(H.Ctx);
        Services.Inst = H.Inst.get();
        Services.App = &H.App;
        Services.CentralUpToDate = &H.CentralUpToDate;
        Services.MarkModified = H.Ctx.MarkModified;
        List = std::make_unique<FrmList>(Services);
        List->SetMode(2);
        List->FillList(ListGroup::AllInterfaces);
    }
};

}  // namespace

class FrmListInterfaceEditorTest : public QObject {
    Q_OBJECT
private slots:
    void newAndEditOpenTheInterfaceEditor() {
        SampleList sample;
        test::Harness& h = sample.H;
        FrmList& list = *sample.List;

        // Edit: the hall panel (address 6), renamed in the editor.
        const int row = RowOf(list, ListGroup::AllInterfaces * 256 + 6);
        QVERIFY(row > 0);
        list.SelectRow(row);
        int opened = -1;
        // The handler is set up before the click, because cmdListEdit_Click does not come back
        // until the editor has closed. If the dialog is of another type, the failing QVERIFY
        // leaves only this lambda; opened then stays -1 and the comparison after the click fails
        // too.
        test::OnModal([&](QDialog& d) {
            auto* editor = qobject_cast<FrmTouchDef*>(&d);
            QVERIFY(editor);
            opened = editor->WorkAddress();
            // Keyboard focus takes effect in an active window, so the editor is activated and
            // waited for before the name field gets the focus and the key.
            editor->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(editor));
            editor->TxtTouchDefName()->setFocus();
            editor->TxtTouchDefName()->setText("Hall panel left");
            QTest::keyClick(editor->TxtTouchDefName(), Qt::Key_Return);  // Enter: the name, then OK
        });
        list.cmdListEdit_Click();
        QCOMPARE(opened, 6);
        QCOMPARE(h.Inst->Interfaces[6].Name.TrimmedString(), std::string("Hall panel left"));
        QVERIFY(EditAccepted());
        QVERIFY(h.CentralUpToDate);

        // New: the list makes the interface, the editor opens on it; Cancel keeps it.
        int created = -1;
        test::OnModal([&](QDialog& d) {
            auto* editor = qobject_cast<FrmTouchDef*>(&d);
            QVERIFY(editor);
            created = editor->WorkAddress();
            editor->CancelButton()->click();
        });
        list.cmdListNew_Click();
        QVERIFY(created > 0);
        // A name that is not blank shows that the record is still in use after Cancel.
        QVERIFY(!h.Inst->Interfaces[static_cast<std::size_t>(created)].Name.IsBlank());
        QVERIFY(!EditAccepted());
        ClearElementEditors();
    }

    // Copy opens the editor on the copy; renaming the copy's sensor or choosing "No sensor" there leaves the
    // original's sensor as it was.
    void copyOfASensorInterfaceHasSensorsOfItsOwn() {
        SampleList sample;
        Installation& inst = *sample.H.Inst;
        FrmList& list = *sample.List;
        ButtonRec& original = inst.Interfaces[7].Buttons[0];
        // Replaces the low six bits with the sensor kind and keeps the top two: of 0xC5, for
        // instance, 0xC0 survives before the kind is put in.
        original.ShortKind = static_cast<Byte>((original.ShortKind & 0xC0) | ElementKind::Sensor);
        // Key numbers count from 1, so this refers to Sensors[0], whose name and day value are
        // checked below.
        original.ShortNumber = 1;

        auto copyAndEdit = [&](const std::function<void(FrmTouchDef&)>& edit) {
            const int row = RowOf(list, ListGroup::AllInterfaces * 256 + 7);
            QVERIFY(row > 0);
            list.SelectRow(row);
            int opened = -1;
            test::OnModal([&](QDialog& d) {
                auto* editor = qobject_cast<FrmTouchDef*>(&d);
                QVERIFY(editor);
                opened = editor->WorkAddress();
                // Button 0 is chosen before edit runs, so that the sensor fields belong to the
                // copy of the button prepared above.
                editor->toets_Click(0);
                edit(*editor);
                editor->OkButton()->click();
            });
            list.cmdListCopy_Click();
            QVERIFY(opened > 0 && opened != 7);
        };
        copyAndEdit([](FrmTouchDef& editor) {
            auto* name = editor.findChild<QLineEdit*>("TxtSensorName");
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, "Cellar");
        });
        QCOMPARE(inst.Sensors[0].Name.TrimmedString(), std::string("Living temperature"));
        copyAndEdit([](FrmTouchDef& editor) {
            auto* types = editor.findChild<QComboBox*>("CboSens");
            types->setCurrentIndex(types->findData(0));
            // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so
            // the test emits it itself.
            emit types->activated(types->currentIndex());
        });
        // The purge clears sensors that no key refers to. Running it before the checks shows that
        // interface 7 still holds its own reference to the sensor.
        PurgeUnusedZones(inst);
        QCOMPARE(inst.Sensors[0].Name.TrimmedString(), std::string("Living temperature"));
        QCOMPARE(int{inst.Interfaces[7].Buttons[0].ShortNumber}, 1);
        QCOMPARE(int{inst.Sensors[0].DayValue}, 122);
        ClearElementEditors();
    }
};

QTEST_MAIN(FrmListInterfaceEditorTest)
#include "FrmListInterfaceEditorTest.moc"
