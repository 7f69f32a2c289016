// The editor base on a small probe editor: the OK protocol and its order of checks, the pending entry,
// Cancel by button, Escape and close box, the target pick list with nested New and Edit through the
// dispatch, and the room selector.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <string>

#include "editors/functions/ElementEditor.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/ValueBox.h"
#include "tests/editors/functions/ui/EditorTestSupport.h"
#include "tests/shell/DialogTestSupport.h"
#include "texts/ElementCreation.h"
#include "texts/ElementLists.h"
#include "texts/ElementTexts.h"
#include "texts/KindLists.h"
#include "texts/ui/ListAdapters.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// Edits the name, target and delay of a timed function, or the name of any other element that
// InitNewElement knows; the categories are those of a kind-list context.
class ProbeEditor : public ElementEditor {
public:
    ProbeEditor(const ShellDialogContext& ctx, int context, QWidget* parent = nullptr)
        : ElementEditor(ctx, parent), context_(context) {
        setObjectName(QStringLiteral("FrmProbe"));
        name = MakeRecordTextBox(this, QStringLiteral("txtFunction"), 50);
        SetNameBox(name);
        pick.Category = new QComboBox(this);
        pick.Category->setObjectName(QStringLiteral("cboOutput"));
        pick.Elements = new QListWidget(this);
        pick.Elements->setObjectName(QStringLiteral("lstOutput"));
        pick.Chosen = new QLabel(this);
        pick.New = new QPushButton(QStringLiteral("New"), this);
        pick.New->setObjectName(QStringLiteral("CmdNew"));
        pick.Edit = new QPushButton(QStringLiteral("Edit"), this);
        pick.Edit->setObjectName(QStringLiteral("CmdEdit"));
        pick.CategoryClick = [this] {
            ++categoryClicks;
            pick.Chosen->clear();
            FillTargetElements(pick, CategoryData(pick) & 0xFF);
        };
        pick.ElementClick = [this] {
            ++elementClicks;
            const int key = ElementData(pick);
            pick.Chosen->setText(Inst() && pick.Elements->currentRow() >= 0
                                     ? QString::fromStdString(
                                           ElementText(*Inst(), ElementKeyKind(key), ElementKeyNumber(key)))
                                     : QString());
        };
        ConnectTargetPickList(pick);
        delay = new ValueBox(this);
        delay->setObjectName(QStringLiteral("TxtDelay"));
        delay->SetValueKind(ValueKindSeconds15, 0, 7200);
        WatchValueBox(delay);
        rooms = new QComboBox(this);
        rooms->setObjectName(QStringLiteral("CmbRoom"));
        cmdRoom = new QPushButton(QStringLiteral("Room"), this);
        ConnectRoomSelector(*rooms, cmdRoom);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(pick.Category),
                           static_cast<QWidget*>(pick.Elements), static_cast<QWidget*>(pick.Chosen),
                           static_cast<QWidget*>(pick.New), static_cast<QWidget*>(pick.Edit),
                           static_cast<QWidget*>(delay), static_cast<QWidget*>(rooms),
                           static_cast<QWidget*>(cmdRoom)})
            layout->addWidget(w);
        layout->addLayout(MakeButtonRow());
    }

    using ElementEditor::ElementData;
    using ElementEditor::SelectRoom;

    QLineEdit* name;
    TargetPickList pick;
    ValueBox* delay;
    QComboBox* rooms;
    QPushButton* cmdRoom;
    int categoryClicks = 0;
    int elementClicks = 0;

protected:
    void FormLoad() override {
        ++loads;
        if (!Inst()) return;
        if (NewFnc() == ElementKind::TimedFunction) {
            const TimedFunctionRec& r = Inst()->TimedFunctions[static_cast<std::size_t>(NewLd())];
            ShowRecordText(*name, r.Name);
            delay->ShowValue(r.Delay);
        } else {
            name->setText(QString::fromStdString(ElementText(*Inst(), NewFnc(), NewLd())));
        }
        {
            ComboBoxList list(*pick.Category);
            FillKindLists(context_, &list);
        }
        pick.Category->setCurrentIndex(-1);
        FillTargetElements(pick, 0);
        FillRoomList(*rooms, 2, true);
        SelectRoom(*rooms, 0);
    }
    bool RequiredChoicesMade() const override {
        return NewFnc() != ElementKind::TimedFunction || !pick.Chosen->text().trimmed().isEmpty();
    }
    bool WriteBack() override {
        if (!Inst()) return true;
        if (NewFnc() == ElementKind::TimedFunction) {
            TimedFunctionRec r;
            StoreRecordText(r.Name, *name);
            r.TargetKind = static_cast<Byte>(ElementKeyKind(ElementData(pick)));
            r.TargetNumber = static_cast<Byte>(ElementKeyNumber(ElementData(pick)));
            r.Delay = static_cast<Integer>(delay->Tag());
            Inst()->TimedFunctions[static_cast<std::size_t>(NewLd())] = r;
        } else if (NewFnc() == ElementKind::LocalMood) {
            StoreRecordText(Inst()->LocalMoods[static_cast<std::size_t>(NewLd())].Name, *name);
        }
        return true;
    }

public:
    int loads = 0;

private:
    int context_;
};

// Relays 9 and 10 (model 3 has eight built-in relays), a local mood, a motor output and a room.
void AddElements(Harness& h) {
    Installation& i = *h.Inst;
    i.Modules[1].Name = "Relays A";
    i.Modules[1].Type = ModuleType::RelayA;
    i.Modules[1].Outputs[0].Name = "Hall light";
    i.Modules[1].Outputs[1].Name = "Porch";
    i.Modules[3].Name = "Motors";
    i.Modules[3].Type = ModuleType::MotorInterface;
    i.Modules[3].Outputs[1].Name = "Blind";
    i.LocalMoods[0].Name = "Evening";
    i.Rooms[1].Name = "Kitchen";
}

void RegisterProbe(Harness& h, const QString& form, int context) {
    ShellDialogContext ctx = h.Ctx;
    RegisterElementEditor(form, [ctx, context](Installation& inst, QWidget* parent) -> QDialog* {
        ShellDialogContext c = ctx;
        c.Inst = &inst;
        return new ProbeEditor(c, context, parent);
    });
}

struct ElementEditorTestAccess : ElementEditor {
    static QLineEdit* Box(QWidget* parent, int bytes) {
        return MakeRecordTextBox(parent, QStringLiteral("Txt1"), bytes);
    }
};

ProbeEditor& Probe(QDialog& d) { return static_cast<ProbeEditor&>(d); }

void Activate(QDialog& d) {
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

void ChooseCategory(ProbeEditor& e, int kind) {
    const int index = e.pick.Category->findData(kind);
    QVERIFY(index >= 0);
    e.pick.Category->setCurrentIndex(index);
    emit e.pick.Category->activated(index);
}

void ChooseElement(ProbeEditor& e, int key) {
    for (int row = 0; row < e.pick.Elements->count(); ++row) {
        if (e.pick.Elements->item(row)->data(Qt::UserRole).toInt() == key) e.pick.Elements->setCurrentRow(row);
    }
}

void TypeInto(QWidget* edit, const QString& text) {
    edit->setFocus();
    auto* line = qobject_cast<QLineEdit*>(edit);
    line->selectAll();
    QTest::keyClicks(line, text);
}

}  // namespace

class ElementEditorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ApplyLanguage(TableMode{});
        UsePointSeparator();
    }

    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    // OK runs its checks in order (pending entry, target, name) and stores only when all pass; then the
    // Save button, CentralUpToDate and EditAccepted follow.
    void OkProtocolOrder() {
        Harness h(3);
        AddElements(h);
        RegisterProbe(h, "FrmOneFunction", 5);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        bool checked = false;
        OnModal([&](QDialog& d) {
            ProbeEditor& e = Probe(d);
            Activate(d);
            QCOMPARE(e.loads, 1);
            QCOMPARE(e.delay->LineEdit()->text(), QStringLiteral("60 Sec"));
            // No target: 905.
            QTest::mouseClick(e.OkButton(), Qt::LeftButton);
            QCOMPARE(prompter.Boxes.size(), std::size_t(1));
            QCOMPARE(prompter.Boxes[0].Text, MsgSelectItemRequest().Text);
            ChooseCategory(e, ElementKind::Relay);
            ChooseElement(e, ElementKey(1, 10));
            QCOMPARE(e.pick.Chosen->text(), QStringLiteral("Porch"));
            // Blank name: 906.
            e.name->setText(QStringLiteral("   "));
            QTest::mouseClick(e.OkButton(), Qt::LeftButton);
            QCOMPARE(prompter.Boxes.size(), std::size_t(2));
            QCOMPARE(prompter.Boxes[1].Text, MsgEnterNameRequest().Text);
            e.name->setText(QStringLiteral(" Stairs"));
            // A delay beyond the limit, then OK: the first OK only beeps and selects the corrected value.
            TypeInto(e.delay->LineEdit(), QStringLiteral("9000"));
            QTest::mouseClick(e.OkButton(), Qt::LeftButton);
            QVERIFY(d.isVisible());
            QCOMPARE(prompter.Beeps, 1);
            QCOMPARE(e.delay->LineEdit()->text(), QStringLiteral("7200 Sec"));
            QCOMPARE(e.delay->LineEdit()->selectedText(), QStringLiteral("7200 Sec"));
            QCOMPARE(QApplication::focusWidget(), e.delay->LineEdit());
            QCOMPARE(h.Modified, 0);
            QVERIFY(h.CentralUpToDate);
            // The second OK stores.
            QTest::mouseClick(e.OkButton(), Qt::LeftButton);
            QVERIFY(!d.isVisible());
            checked = true;
        });
        std::string name;
        QCOMPARE(NewElement(*h.Inst, ElementKind::TimedFunction, name), 0);
        QVERIFY(checked);
        const TimedFunctionRec& r = h.Inst->TimedFunctions[0];
        QCOMPARE(r.Name.TrimmedString(), std::string(" Stairs"));
        QCOMPARE(int(r.TargetKind), 1);
        QCOMPARE(int(r.TargetNumber), 10);
        QCOMPARE(int(r.Delay), 7200);
        QVERIFY(EditAccepted());
        QCOMPARE(h.Modified, 1);
        QVERIFY(!h.CentralUpToDate);
        QCOMPARE(prompter.Beeps, 1);
    }

    // A corrected entry only blocks OK when the focus went to a push button; OK pressed with Enter still
    // checks the typed value first.
    void PendingEntryRule() {
        struct Row {
            const char* name;
            bool viaNameBox;  // leave the box for the name box before OK
            bool enterKey;    // OK by Enter while the box has the focus
            int beeps;
            bool closedFirst;
        };
        for (const Row& row : {Row{"to a text box", true, false, 0, true}, Row{"enter", false, true, 1, false},
                               Row{"typed fine", false, false, 0, true}}) {
            Harness h(3);
            AddElements(h);
            h.Inst->TimedFunctions[0].Name = "T";
            h.Inst->TimedFunctions[0].TargetKind = 1;
            h.Inst->TimedFunctions[0].TargetNumber = 9;
            RecordingPrompter prompter;
            ScopedPrompter scoped(prompter);
            ProbeEditor e(h.Ctx, 5);
            e.setProperty("NewFnc", 5);
            e.setProperty("NewLd", 0);
            e.setProperty("Action", 3);
            e.show();
            Activate(e);
            ChooseCategory(e, 1);
            ChooseElement(e, ElementKey(1, 9));
            TypeInto(e.delay->LineEdit(), row.beeps || row.viaNameBox ? QStringLiteral("9000") : QStringLiteral("90"));
            if (row.viaNameBox) QTest::mouseClick(e.name, Qt::LeftButton);
            if (row.enterKey) QTest::keyClick(e.delay->LineEdit(), Qt::Key_Return);
            else QTest::mouseClick(e.OkButton(), Qt::LeftButton);
            QVERIFY2(e.isVisible() != row.closedFirst, row.name);
            QCOMPARE(prompter.Beeps, row.beeps);
            if (!row.closedFirst) QTest::mouseClick(e.OkButton(), Qt::LeftButton);
            QVERIFY2(!e.isVisible(), row.name);
            QCOMPARE(int(h.Inst->TimedFunctions[0].Delay), row.beeps || row.viaNameBox ? 7200 : 90);
        }
    }

    // Cancel, Escape and the close box: a new or copied element is removed, an edited one is left as it
    // was; EditAccepted is false in every case.
    void CancelWays() {
        enum Way { Button, Escape, CloseBox };
        for (Way way : {Button, Escape, CloseBox}) {
            Harness h(3);
            AddElements(h);
            RegisterProbe(h, "FrmOneFunction", 5);
            h.Inst->TimedFunctions[0].Name = "Kept";
            h.Inst->TimedFunctions[0].Delay = 33;
            const TimedFunctionRec before = h.Inst->TimedFunctions[0];
            auto cancel = [way](QDialog& d) {
                Probe(d).name->setText(QStringLiteral("Changed"));
                if (way == Button) Probe(d).CancelButton()->click();
                else if (way == Escape) QTest::keyClick(&d, Qt::Key_Escape);
                else d.close();
            };
            SetEditAccepted(true);
            std::string name;
            OnModal(cancel);
            QCOMPARE(NewElement(*h.Inst, 5, name), -1);
            QVERIFY(!ElementExists(*h.Inst, 5, 1));
            QVERIFY(!EditAccepted());
            SetEditAccepted(true);
            OnModal(cancel);
            QCOMPARE(CopyElementAndEdit(*h.Inst, 5, 0), -1);
            QVERIFY(!ElementExists(*h.Inst, 5, 1));
            QVERIFY(!EditAccepted());
            SetEditAccepted(true);
            OnModal(cancel);
            QVERIFY(EditElement(*h.Inst, 5, 0));
            QVERIFY(h.Inst->TimedFunctions[0].Name == before.Name);
            QCOMPARE(h.Inst->TimedFunctions[0].Delay, before.Delay);
            QVERIFY(!EditAccepted());
            QCOMPARE(h.Modified, 0);
            QVERIFY(h.CentralUpToDate);
        }
    }

    // New beside the target list opens the nested editor through the dispatch; a kept element is listed
    // and chosen, a cancelled one changes nothing. Edit relists the renamed element and keeps it chosen.
    void NestedNewAndEdit() {
        Harness h(3);
        AddElements(h);
        RegisterProbe(h, "FrmOneFunction", 5);
        RegisterProbe(h, "FrmLocMood", 5);
        h.Inst->TimedFunctions[0].Name = "T";
        ProbeEditor e(h.Ctx, 5);
        e.setProperty("NewFnc", 5);
        e.setProperty("NewLd", 0);
        e.setProperty("Action", 3);
        e.setObjectName(QStringLiteral("Outer"));  // the nested editors are found by name
        e.show();
        QVERIFY(!e.pick.New->isEnabled());
        ChooseCategory(e, ElementKind::Relay);
        QVERIFY(!e.pick.New->isEnabled());  // relays have no editor of their own
        ChooseCategory(e, ElementKind::LocalMood);
        QVERIFY(e.pick.New->isEnabled());
        QCOMPARE(e.pick.Elements->count(), 1);

        // Cancelled: nothing changes.
        OnModalNamed("FrmProbe", [](QDialog& d) { d.reject(); });
        e.pick.New->click();
        QCOMPARE(e.pick.Elements->count(), 1);
        QCOMPARE(e.pick.Elements->currentRow(), -1);
        QVERIFY(!ElementExists(*h.Inst, 8, 1));

        // Kept under a typed name: listed and chosen.
        OnModalNamed("FrmProbe", [](QDialog& d) {
            Probe(d).name->setText(QStringLiteral("Night"));
            Probe(d).OkButton()->click();
        });
        e.pick.New->click();
        QCOMPARE(e.pick.Elements->count(), 2);
        QCOMPARE(e.ElementData(e.pick), ElementKey(8, 1));
        QCOMPARE(e.pick.Chosen->text(), QStringLiteral("Night"));

        // Edit renames it; the list shows the new name and the same element stays chosen.
        OnModalNamed("FrmProbe", [](QDialog& d) {
            Probe(d).name->setText(QStringLiteral("Late night"));
            Probe(d).OkButton()->click();
        });
        e.pick.Edit->click();
        QCOMPARE(e.ElementData(e.pick), ElementKey(8, 1));
        QVERIFY(e.pick.Elements->currentItem()->text().contains(QStringLiteral("Late night")));
        QCOMPARE(e.pick.Chosen->text(), QStringLiteral("Late night"));
        e.reject();
    }

    // Motor-interface outputs are listed as elements but have no editor: New says "No More MOTOR Output
    // Available!" and changes nothing, Edit only beeps.
    void KindsWithoutEditor() {
        Harness h(3);
        AddElements(h);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        ProbeEditor e(h.Ctx, 6);
        e.setProperty("NewFnc", 6);
        e.setProperty("NewLd", 0);
        e.show();
        ChooseCategory(e, ElementKind::MotorOutput);
        QVERIFY(e.pick.New->isEnabled());
        QCOMPARE(e.pick.Elements->count(), 1);
        e.pick.New->click();
        QCOMPARE(prompter.Boxes.size(), std::size_t(1));
        QCOMPARE(prompter.Boxes[0].Text, std::string("No More MOTOR Output Available!"));
        QCOMPARE(e.pick.Elements->count(), 1);
        ChooseElement(e, ElementKey(103, 2));
        e.pick.Edit->click();
        QCOMPARE(prompter.Beeps, 1);
        QCOMPARE(e.ElementData(e.pick), ElementKey(103, 2));
        e.reject();
    }

    // The room list's "New" entry opens the room dialog; a cancelled room chooses the first entry, a kept
    // one is listed and chosen. Room 0 cannot be edited with the room button.
    void RoomSelector() {
        Harness h(3);
        AddElements(h);
        RegisterShellEditors(h.Ctx);
        ProbeEditor e(h.Ctx, 5);
        e.setProperty("NewFnc", 8);
        e.setProperty("NewLd", 0);
        e.show();
        const int newEntry = e.rooms->findData(NewItemData);
        const int freeRoom = FindFreeElement(*h.Inst, 101, true);
        QVERIFY(freeRoom > 1);
        QCOMPARE(newEntry, e.rooms->count() - 1);

        OnModalNamed("FrmRoom", [](QDialog& d) { d.reject(); });
        e.rooms->setCurrentIndex(newEntry);
        emit e.rooms->activated(newEntry);
        QCOMPARE(e.rooms->currentIndex(), 0);
        QVERIFY(!ElementExists(*h.Inst, 101, freeRoom));

        OnModalNamed("FrmRoom", [](QDialog& d) {
            d.findChild<QLineEdit*>("txtFunction")->setText(QStringLiteral("Garage"));
            d.findChild<QPushButton*>("cmdOk")->click();
        });
        e.rooms->setCurrentIndex(newEntry);
        emit e.rooms->activated(newEntry);
        QCOMPARE(e.rooms->currentData().toInt(), ElementKey(101, freeRoom));
        QVERIFY(e.rooms->currentText().contains(QStringLiteral("Garage")));

        // Room 0: the button opens nothing.
        e.SelectRoom(*e.rooms, 0);
        bool opened = false;
        QTimer watch;  // rejects a room dialog that should not open, and stops with the click
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&opened] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && d->objectName() == QStringLiteral("FrmRoom")) {
                opened = true;
                d->reject();
            }
        });
        watch.start();
        e.cmdRoom->click();
        QTest::qWait(50);
        watch.stop();
        QVERIFY(!opened);
        // Room 1: edited and relisted.
        e.SelectRoom(*e.rooms, 1);
        OnModalNamed("FrmRoom", [](QDialog& d) {
            d.findChild<QLineEdit*>("txtFunction")->setText(QStringLiteral("Pantry"));
            d.findChild<QPushButton*>("cmdOk")->click();
        });
        e.cmdRoom->click();
        QCOMPARE(e.rooms->currentData().toInt(), ElementKey(101, 1));
        QVERIFY(e.rooms->currentText().contains(QStringLiteral("Pantry")));
        e.reject();
    }

    // Record-text boxes hold the field's bytes and refuse control characters and characters that the
    // code page lacks.
    void RecordTextBox() {
        QWidget parent;
        QLineEdit* box = ElementEditorTestAccess::Box(&parent, 16);
        QCOMPARE(box->maxLength(), 16);
        int pos = 0;
        struct Row {
            QString text;
            QValidator::State state;
        };
        for (const Row& row : {Row{"Caf\u00e9 open", QValidator::Acceptable}, Row{"Tab\there", QValidator::Invalid},
                               Row{"line\nbreak", QValidator::Invalid}, Row{"\u0416uk", QValidator::Invalid},
                               Row{QString(17, 'x'), QValidator::Invalid}}) {
            QString t = row.text;
            QCOMPARE(box->validator()->validate(t, pos), row.state);
        }
    }
};

QTEST_MAIN(ElementEditorTest)
#include "ElementEditorTest.moc"
