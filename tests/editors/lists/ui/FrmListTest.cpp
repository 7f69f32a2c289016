// The list window on fixture installations: the rows of every mode and group, the buttons, the commands
// New, Edit, Copy and Delete through the editor dispatch and the list's own editors, the test frame and
// Switch ON / OFF against recorded live-link calls, and the screens of every mode.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "editors/lists/FrmList.h"
#include "link/LivePoll.h"
#include "model/Installation.h"
#include "model/Creation.h"
#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"
#include "shell/ShellDialogs.h"
#include "texts/ElementCreation.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;

namespace {

// What a stand-in editor was shown with.
struct EditorCall {
    QString Form;
    // Dynamic properties as found on the dialog. One that was not set reads as an invalid
    // QVariant, so the tests can tell "not passed" from 0 with isValid().
    QVariant NewGroup, NewFnc, NewLd, Action;
    bool WaitCursor = false;  // the wait cursor was up when the editor showed
};
// Global, because the registered factories know nothing of the test that uses them. The Rig
// constructor empties it, so indexes and sizes count from the start of the current test.
std::vector<EditorCall> editorCalls;

// A stand-in for an editor form: notes its parameters when shown and closes with OK (or Cancel).
class StandInEditor : public QDialog {
public:
    StandInEditor(QString form, bool accept, QWidget* parent) : QDialog(parent), form_(std::move(form)), accept_(accept) {}

protected:
    // The parameters are read here and not in the constructor: the factory returns the dialog
    // first, and the properties are put on it afterwards, before it is shown.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        // Null when no override cursor is set, hence the test of the pointer before its shape is
        // read.
        const QCursor* cursor = QApplication::overrideCursor();
        editorCalls.push_back({form_, property("NewGroup"), property("NewFnc"), property("NewLd"), property("Action"),
                               cursor && cursor->shape() == Qt::WaitCursor});
        // Closing waits for the next turn of the event loop, so that the dialog has finished
        // showing and its modal loop is running when accept or reject ends it.
        QTimer::singleShot(0, this, [this] {
            // The outcome is stored before the dialog closes, since code that continues after the
            // close may read it with EditAccepted.
            SetEditAccepted(accept_);
            if (accept_) accept();
            else reject();
        });
    }

private:
    QString form_;
    bool accept_;
};

// The factory outlives this call, so it captures form and accept by value. It makes a new dialog
// each time it is asked. With accept false the editor closes as if cancelled, for tests of what
// remains after Cancel.
void RegisterStandIn(const QString& form, bool accept = true) {
    RegisterElementEditor(form, [form, accept](Installation&, QWidget* parent) -> QDialog* {
        return new StandInEditor(form, accept, parent);
    });
}

// Writes the module record directly, past the list and its creation rules. The base counts blocks
// of eight outputs, and output i of a module gets the number base * 8 + i + 1: base 0 with outputs
// 0 to 2 gives relays 1 to 3. Outputs that are not in the list keep the names they had.
void AddModule(Installation& inst, int slot, int type, int base, std::initializer_list<std::pair<int, const char*>> outputs,
               const char* name = "Module") {
    ModuleRec& m = inst.Modules[static_cast<std::size_t>(slot)];
    m.Name = name;
    m.Type = static_cast<Byte>(type);
    m.Base = static_cast<Byte>(base);
    for (auto [i, n] : outputs) m.Outputs[static_cast<std::size_t>(i)].Name = n;
}

// The window's surroundings: a fixture installation and services that note their calls.
struct Rig {
    // Windows opened from a rig hold pointers to these members and lambdas bound to the rig, so
    // the rig has to outlive them. The tests declare it first for that reason.
    test::Harness h;
    LiveStateTable live;
    bool treeVisible = false;
    int treeBuilt = 0;
    std::vector<std::string> calls;  // live link, poll and transfer dialog, in order

    explicit Rig(int model) : h(model) {
        ApplyLanguage(TableMode{});
        ClearElementEditors();
        RegisterShellEditors(h.Ctx);
        editorCalls.clear();
    }

    // Builds a new set of services on every call, all bound to the same rig. A test can change one
    // of them, as the one for received installations does, without touching the windows opened
    // before.
    ListWindowServices Services() {
        ListWindowServices s;
        s.Inst = h.Inst.get();
        s.App = &h.App;
        s.CentralUpToDate = &h.CentralUpToDate;
        s.LiveStates = &live;
        s.MarkModified = h.Ctx.MarkModified;
        // Read when the list asks and not when the window opens, so a test may switch treeVisible
        // at any time before OK.
        s.TreeVisible = [this] { return treeVisible; };
        s.DrawOutputs = [this] { ++treeBuilt; };
        // The text holds the arguments in the order of the call: switching dimmer 1 on at 100 is
        // noted as "dimmer 1 100". The result is the 0 that Note returns, on which the list shows
        // no message.
        s.SetRelay = [this](int n, int st) { return Note("relay " + std::to_string(n) + " " + std::to_string(st)); };
        s.SetDimmer = [this](int n, int st) { return Note("dimmer " + std::to_string(n) + " " + std::to_string(st)); };
        s.SetFunction = [this](int k, int n, int st) {
            return Note("function " + std::to_string(k) + " " + std::to_string(n) + " " + std::to_string(st));
        };
        s.EndComm = [this] { Note("end"); };
        s.StopPoll = [this] { Note("stop poll"); };
        s.StartPoll = [this] { Note("start poll"); };
        s.ReconnectPoll = [this] { Note("reconnect"); };
        // Stands for a transfer dialog that closes without having received an installation; the
        // test of a received one returns TransferOutcome{true} instead.
        s.ShowTestTransferDialog = [this](QWidget*) {
            Note("transfer dialog");
            return TransferOutcome{};
        };
        return s;
    }
    int Note(std::string c) {
        calls.push_back(std::move(c));
        return 0;
    }
    // The mode comes before the fill, because it decides which groups exist. The window is not
    // shown; tests that measure, click with the mouse or take a screen call show themselves.
    std::unique_ptr<FrmList> Open(int mode, int group) {
        auto w = std::make_unique<FrmList>(Services());
        w->SetMode(mode);
        w->FillList(group);
        return w;
    }
};

// Takes in the hidden row 0 as well, so the expected lists in the tests start with its key.
std::vector<int> GridKeys(const FrmList& w) {
    std::vector<int> keys;
    for (int r = 0; r < w.Grid()->rowCount(); ++r) keys.push_back(w.RowKey(r));
    return keys;
}

// Gives -1 for a key without a row, which the delete test uses to show that a row has gone.
int RowOf(const FrmList& w, int key) {
    for (int r = 0; r < w.Grid()->rowCount(); ++r)
        if (w.RowKey(r) == key) return r;
    return -1;
}

// Finds the control by its object name, so these names are part of what the tests rely on; an
// unknown name gives null.
QPushButton* Button(const FrmList& w, const char* name) { return w.findChild<QPushButton*>(name); }

// MAGNORA with relays 1, 2, 3, dimmer 1, not-connected outputs 1 and 4, and a few functions and rooms.
void OutputsFixture(Installation& inst) {
    // The slot shows up in the module groups and the output numbers in the group All: slot 2 is
    // the row 2 * 256 + 2 among the relay modules, while its outputs are relays 1 to 3.
    AddModule(inst, 2, ModuleType::RelayA, 0, {{0, "Lamp"}, {1, "Door"}, {2, "Pump"}});
    AddModule(inst, 3, ModuleType::Dimmer8, 0, {{0, "Spot"}}, "Dimmers");
    // The gap between 1 and 4 is used later: New takes the first free number, 2, and the Copy
    // after it takes 3.
    inst.NotConnected[1].Name = "Bell";
    inst.NotConnected[4].Name = "Spare";
    // These are stored from index 0, and the row key carries that index: LocalMoods[3] in group 8
    // has the key 8 * 256 + 3 = 2051. The gap at 1 and 2 again gives New and Copy a predictable
    // place.
    inst.LocalMoods[0].Name = "Morning";
    inst.LocalMoods[3].Name = "Evening";
    inst.GeneralMoods[1].Name = "All off";
    inst.Transparents[0].Name = "Pass";
    inst.Conditions[2].Name = "Dark";
    inst.Flags[5].Name = "Holiday";
    // Two types on purpose: both interfaces appear in group 21, but only the digital input appears
    // in group 23.
    inst.Interfaces[3].Name = "Kitchen";
    inst.Interfaces[3].Type = InterfaceType::Panel8;
    inst.Interfaces[6].Name = "Garage";
    inst.Interfaces[6].Type = InterfaceType::DigitalInput;
}

}  // namespace

class FrmListTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function. The expected texts are those of language offset
    // 0, whatever language the test before it ended in.
    void init() { SetLanguageOffset(0); }
    void cleanup() { ClearElementEditors(); }

    void modesGroupsAndScreens();
    void groupSelectionAndHiddenRow();
    void buttonsOfBuiltInParts();
    void newInRelayModulesFallsBackToMotorInterface();
    void newAndCopyOfOutputsAndInterfaces();
    void editorsThatAreMissingSayIt();
    void deleteAsksClearsPurgesAndRemovesTheRow();
    void functionsAndRoomsThroughTheDispatch();
    void editTakesTheSelectionEnd();
    void editorShowsWithTheNormalCursor();
    void testFrameAndSwitching();
    void okRebuildsTheTree();
    void everyEntryFitsInEveryLanguage();
};

void FrmListTest::modesGroupsAndScreens() {
    Rig rig(0);
    OutputsFixture(*rig.h.Inst);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);

    // One row per window to open. The keys are compared with their order and with the hidden first
    // row; a null screen means that no picture is saved. In the group All the relays come first,
    // then the dimmers, then the not-connected outputs, whose key is the bare number, here 1 and
    // 4.
    struct Case {
        int mode, group;
        const char* title;
        const char* frame;
        std::vector<int> keys;
        const char* screen;
    };
    const Case cases[] = {
        {1, 1, "List Outputs", "Select Output:",
         {0, ElementKey(1, 1), ElementKey(1, 2), ElementKey(1, 3), ElementKey(2, 1), 1, 4}, "FrmList_Outputs"},
        {1, 2, "List Outputs", "Select Relay modules:", {0, 2 * 256 + 2}, "FrmList_Outputs_RelayModules"},
        {1, 0, "List Outputs", "Select Not connected:", {0, 1, 4}, nullptr},
        {2, 21, "List Interfaces", "Select Interface:", {0, 21 * 256 + 0, 21 * 256 + 3, 21 * 256 + 6}, "FrmList_Interfaces"},
        {2, 23, "List Interfaces", "Select Interface:", {0, 23 * 256 + 6}, nullptr},
        {3, 8, "List Functions", "Select Function:", {0, 8 * 256 + 0, 8 * 256 + 3}, "FrmList_Functions"},
        {4, 101, "List Rooms (for PALVEX)", "Select:",
         {101 * 256 + 0, 101 * 256 + 1, 101 * 256 + 2, 101 * 256 + 3, 101 * 256 + 4}, "FrmList_Rooms"},
    };
    for (const Case& c : cases) {
        auto w = rig.Open(c.mode, c.group);
        QCOMPARE(w->windowTitle(), QString(c.title));
        QCOMPARE(w->findChild<QGroupBox*>("fraListSelect")->title(), QString(c.frame));
        QCOMPARE(GridKeys(*w), c.keys);
        QVERIFY(w->Grid()->isRowHidden(0));
        // A freshly filled list has nothing selected, which it expresses as row 0, the hidden one.
        // Edit needs an element and is disabled; New does not and stays enabled.
        QCOMPARE(w->Row(), 0);
        QVERIFY(!Button(*w, "cmdListEdit")->isEnabled());
        QVERIFY(Button(*w, "cmdListNew")->isEnabled());
        if (c.screen) {
            // The first visible row selected, as the installer sees the window at work.
            w->SelectRow(1);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            test::SaveScreen(*w, c.screen);
        }
    }
    // Captions of the window's controls.
    auto w = rig.Open(1, 1);
    QCOMPARE(w->findChild<QLabel*>("lblGroup")->text(), QString("Type of list:"));
    QCOMPARE(Button(*w, "cmdListCopy")->text(), QString("Copie"));
    QCOMPARE(Button(*w, "CmdOff")->text(), QString("Swicth OFF"));
    // The position in the box is not the group number: "Not connected" is group 0 but stands last,
    // at index 3.
    QCOMPARE(w->Groups()->count(), 4);
    QCOMPARE(w->Groups()->itemText(3), QString("Not connected"));
    // The column widths of the group All: four columns; the module groups hide the last two.
    QVERIFY(!w->Grid()->isColumnHidden(3));
    // Changing the index refills the grid for the relay modules at once, so the column can be
    // checked without another call.
    w->Groups()->setCurrentIndex(1);
    QVERIFY(w->Grid()->isColumnHidden(3));
    QVERIFY(prompter.Boxes.empty());
}

void FrmListTest::groupSelectionAndHiddenRow() {
    Rig rig(0);
    OutputsFixture(*rig.h.Inst);
    auto w = rig.Open(1, 1);
    QCOMPARE(w->ShownGroup(), 1);
    // Seven rows at this point: the hidden one, three relays, one dimmer and two not-connected
    // outputs.
    const int rows = w->Grid()->rowCount();
    // Selecting the group already shown does not refill.
    rig.h.Inst->NotConnected[9].Name = "Later";
    // The index does not change, so the combo box sends no signal and the output named just before
    // stays out of the grid.
    w->Groups()->setCurrentIndex(0);
    QCOMPARE(w->Grid()->rowCount(), rows);
    // Another group and back refills.
    w->Groups()->setCurrentIndex(3);
    // The refill reads the installation again and now finds NotConnected[9], which makes eight
    // rows.
    w->Groups()->setCurrentIndex(0);
    QCOMPARE(w->Grid()->rowCount(), rows + 1);
    // A selection on the hidden row changes nothing.
    w->SelectRow(0);
    // The hidden row stands for "no selection", so Edit stays disabled and the test frame stays
    // hidden.
    QVERIFY(!Button(*w, "cmdListEdit")->isEnabled());
    QVERIFY(!w->findChild<QGroupBox*>("FraTest")->isVisibleTo(w.get()));
    // A group the mode does not offer: nothing selected, an empty grid.
    auto none = rig.Open(1, 4);
    // Group 4 is one of the functions and not of the outputs. The one row that remains in the grid
    // is the hidden row.
    QCOMPARE(none->Groups()->currentIndex(), -1);
    QCOMPARE(none->Grid()->rowCount(), 1);
    // The rooms mode hides room 0 itself; room 1 is the first visible row.
    auto rooms = rig.Open(4, 101);
    // In the other modes row 0 is a placeholder with the key 0; here it carries a real room key,
    // which a loop over the rows will meet.
    QCOMPARE(rooms->RowKey(0), 101 * 256 + 0);
    QVERIFY(rooms->Grid()->isRowHidden(0));
    QVERIFY(!rooms->Grid()->isRowHidden(1));
}

void FrmListTest::buttonsOfBuiltInParts() {
    // No fixture is added for these two models: interface 2 and module 1 come with the model
    // itself. Such parts can be edited but not deleted, and the module cannot be copied either.
    for (int model : {3, 4}) {
        Rig rig(model);
        auto itf = rig.Open(2, 21);
        itf->SelectRow(RowOf(*itf, 21 * 256 + 2));
        QVERIFY(Button(*itf, "cmdListEdit")->isEnabled());
        QVERIFY(!Button(*itf, "cmdListDelete")->isEnabled());
        auto mod = rig.Open(1, 2);
        mod->SelectRow(RowOf(*mod, 2 * 256 + 1));
        QVERIFY(!Button(*mod, "cmdListDelete")->isEnabled());
        QVERIFY(!Button(*mod, "cmdListCopy")->isEnabled());
    }
    // The counterpart on model 0: an interface named by the fixture can be deleted, while
    // interface 0, which the fixture did not add, cannot.
    Rig magnora(0);
    OutputsFixture(*magnora.h.Inst);
    auto itf = magnora.Open(2, 21);
    itf->SelectRow(RowOf(*itf, 21 * 256 + 3));
    QVERIFY(Button(*itf, "cmdListDelete")->isEnabled());
    itf->SelectRow(RowOf(*itf, 21 * 256 + 0));
    QVERIFY(!Button(*itf, "cmdListDelete")->isEnabled());
    auto all = magnora.Open(1, 1);
    // In the group All the Delete button depends on the kind of the row: a not-connected output
    // stands on its own, whereas a relay is one output of a module and can only be edited here.
    all->SelectRow(RowOf(*all, 4));  // not connected
    QVERIFY(Button(*all, "cmdListDelete")->isEnabled());
    all->SelectRow(RowOf(*all, ElementKey(1, 2)));
    QVERIFY(!Button(*all, "cmdListDelete")->isEnabled());
    QVERIFY(Button(*all, "cmdListEdit")->isEnabled());
}

void FrmListTest::newInRelayModulesFallsBackToMotorInterface() {
    Rig rig(3);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    // Fills slots 3 to 11 with relay modules of blocks 3 to 11. New then finds no block for
    // another relay module and makes a motor interface in slot 12, the next one free.
    for (int slot = 3, block = 3; block < 12; ++slot, ++block) AddModule(*rig.h.Inst, slot, ModuleType::RelayA, block, {});
    RegisterStandIn("FrmOutput", false);  // cancelled: the new element stays all the same
    auto w = rig.Open(1, 2);
    const int before = w->Grid()->rowCount();
    w->cmdListNew_Click();
    QVERIFY(prompter.Boxes.empty());
    QCOMPARE(rig.h.Inst->Modules[12].Type, ModuleType::MotorInterface);
    QCOMPARE(editorCalls.size(), size_t(1));
    QCOMPARE(editorCalls[0].Form, QString("FrmOutput"));
    // For an output module the list's group travels in NewGroup, NewFnc holds 4 for the module
    // made here, and NewLd is its slot.
    QCOMPARE(editorCalls[0].NewGroup.toInt(), 2);
    QCOMPARE(editorCalls[0].NewFnc.toInt(), 4);
    QCOMPARE(editorCalls[0].NewLd.toInt(), 12);
    QVERIFY(!editorCalls[0].Action.isValid());  // the list never writes Action
    // The installation counts as changed although the editor was cancelled, because the list had
    // already made the module.
    QCOMPARE(rig.h.Modified, 1);
    QCOMPARE(w->Grid()->rowCount(), before + 1);
    QCOMPARE(w->RowKey(w->Row()), 2 * 256 + 12);

    // Dimmer modules with no slot left: the message, nothing changes.
    for (int slot = 13; slot < 20; ++slot) AddModule(*rig.h.Inst, slot, ModuleType::Dimmer8, slot - 13, {});
    auto d = rig.Open(1, 3);
    const int dimmerRows = d->Grid()->rowCount();
    d->cmdListNew_Click();
    QCOMPARE(prompter.Boxes.size(), size_t(1));
    QCOMPARE(d->Grid()->rowCount(), dimmerRows);
    // Still the 1 from the motor interface: a New that fails must not mark the installation as
    // modified.
    QCOMPARE(rig.h.Modified, 1);
}

void FrmListTest::newAndCopyOfOutputsAndInterfaces() {
    Rig rig(0);
    OutputsFixture(*rig.h.Inst);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    RegisterStandIn("FrmTouchDef");

    // New in the group All: a not-connected output, named by default, in the name dialog.
    auto all = rig.Open(1, 1);
    test::OnModal([](QDialog& d) {
        QCOMPARE(d.objectName(), QString("FrmName"));
        QCOMPARE(d.findChild<QLineEdit*>()->text(), QString("Not connected 2"));
        d.reject();
    });
    all->cmdListNew_Click();
    QCOMPARE(rig.h.Inst->NotConnected[2].Name.TrimmedString(), std::string("Not connected 2"));
    // The selection follows the new element, so the next command would act on it.
    QCOMPARE(all->RowKey(all->Row()), 2);
    QCOMPARE(rig.h.Modified, 1);

    // Copy of a not-connected output.
    all->SelectRow(RowOf(*all, 4));
    test::OnModal([](QDialog& d) {
        QCOMPARE(d.findChild<QLineEdit*>()->text(), QString("Copie Of Spare"));
        d.reject();
    });
    all->cmdListCopy_Click();
    // Numbers 1, 2 and 4 are in use by now, the 2 from the New above, so the copy goes to 3.
    QCOMPARE(rig.h.Inst->NotConnected[3].Name.TrimmedString(), std::string("Copie Of Spare"));
    QCOMPARE(all->RowKey(all->Row()), 3);
    QCOMPARE(rig.h.Modified, 2);

    // New and Copy of an interface open the interface editor with the group and the number.
    auto itf = rig.Open(2, 22);
    // Interface 0 is in use, so New takes 1, and its type is the one that belongs to the group
    // shown.
    itf->cmdListNew_Click();
    QCOMPARE(rig.h.Inst->Interfaces[1].Type, InterfaceType::Panel8);
    QCOMPARE(editorCalls.back().NewFnc.toInt(), 22);
    QCOMPARE(editorCalls.back().NewLd.toInt(), 1);
    // Unlike an output module, an interface gets its group in NewFnc, and NewGroup is not set at
    // all.
    QVERIFY(!editorCalls.back().NewGroup.isValid());
    itf->SelectRow(RowOf(*itf, 22 * 256 + 3));
    itf->cmdListCopy_Click();
    // With 0, 1 and 3 taken, the copy of interface 3 goes to 2.
    QCOMPARE(rig.h.Inst->Interfaces[2].Name.TrimmedString(), std::string("Copie Of Kitchen"));
    QCOMPARE(itf->RowKey(itf->Row()), 22 * 256 + 2);
    // Two changes to outputs and two to interfaces; each New and Copy counts once.
    QCOMPARE(rig.h.Modified, 4);
    QVERIFY(prompter.Boxes.empty());
}

void FrmListTest::editorsThatAreMissingSayIt() {
    Rig rig(0);
    OutputsFixture(*rig.h.Inst);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    auto mods = rig.Open(1, 2);
    QVERIFY(Button(*mods, "cmdListNew")->toolTip().contains("not available"));
    mods->SelectRow(1);
    QVERIFY(Button(*mods, "cmdListEdit")->toolTip().contains("output-module editor is not available"));
    mods->cmdListEdit_Click();
    // Edit without an editor beeps and opens nothing, and the tooltip tells the reason.
    QCOMPARE(prompter.Beeps, 1);
    // New still makes the module, with its default name.
    mods->cmdListNew_Click();
    // The fixture's relay module has block 0 and covers relays 1 to 8, so the new one gets block
    // 1, relays 9 to 16. It goes to slot 0, the first that is free, which shows that slot and
    // block are chosen apart from each other.
    QCOMPARE(rig.h.Inst->Modules[0].Name.TrimmedString(), std::string("Relay modules (9 - 16)"));
    auto itf = rig.Open(2, 21);
    itf->SelectRow(1);
    QVERIFY(Button(*itf, "cmdListEdit")->toolTip().contains("interface editor is not available"));
    // The not-connected outputs have their editor.
    auto nc = rig.Open(1, 0);
    nc->SelectRow(1);
    QVERIFY(Button(*nc, "cmdListEdit")->toolTip().isEmpty());
    QVERIFY(Button(*nc, "cmdListNew")->toolTip().isEmpty());
}

void FrmListTest::deleteAsksClearsPurgesAndRemovesTheRow() {
    Rig rig(0);
    OutputsFixture(*rig.h.Inst);
    Installation& inst = *rig.h.Inst;
    inst.Sensors[1].Name = "Hall";
    // The only key that refers to the sensor named above. Key numbers count from 1, so 2 means
    // Sensors[1]; once the interface is deleted, the purge has to clear that sensor as well.
    inst.Interfaces[3].Buttons[0].ShortKind = 20;
    inst.Interfaces[3].Buttons[0].ShortNumber = 2;
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);

    auto w = rig.Open(2, 21);
    const int row = RowOf(*w, 21 * 256 + 3);
    const int rows = w->Grid()->rowCount();
    w->SelectRow(row);
    // The answer is queued before the click, because the question is asked and answered within
    // cmdListDelete_Click.
    prompter.Answers.push_back(BoxAnswer::Cancel);
    w->cmdListDelete_Click();
    QCOMPARE(prompter.Boxes.size(), size_t(1));
    const BoxRequest& box = prompter.Boxes[0];
    QCOMPARE(box.Title, std::string("MORVANIX Domotic System"));
    // The text is compared whole, with its two spaces after "Delete" and the 43 spaces at the end.
    QCOMPARE(box.Text, "Delete  Kitchen" + std::string(43, ' '));
    QVERIFY(box.Buttons == BoxButtons::OkCancel);
    // The second button is Cancel, so a hasty Enter deletes nothing.
    QCOMPARE(box.DefaultButton, 2);
    QVERIFY(box.Icon == BoxIcon::Warning);
    QCOMPARE(inst.Interfaces[3].Name.TrimmedString(), std::string("Kitchen"));
    QCOMPARE(rig.h.Modified, 0);

    prompter.Answers.push_back(BoxAnswer::Ok);
    w->cmdListDelete_Click();
    QCOMPARE(inst.Interfaces[3].Name, EmptyName);
    QCOMPARE(inst.Sensors[1].Name, EmptyName);  // no key refers to it any more
    QCOMPARE(w->Grid()->rowCount(), rows - 1);
    QCOMPARE(RowOf(*w, 21 * 256 + 3), -1);
    // The row is taken out in place, so the next interface, number 6, moves up to the row number
    // that number 3 had.
    QCOMPARE(w->RowKey(row), 21 * 256 + 6);  // the other rows keep their order; no refill
    // Nothing is selected after a delete; otherwise a second click would act on the row that moved
    // up.
    QCOMPARE(w->Row(), 0);
    QVERIFY(!Button(*w, "cmdListDelete")->isEnabled());
    QVERIFY(!Button(*w, "cmdListEdit")->isEnabled());
    QCOMPARE(rig.h.Modified, 1);

    // A module row.
    auto m = rig.Open(1, 3);
    m->SelectRow(1);
    prompter.Answers.push_back(BoxAnswer::Ok);
    m->cmdListDelete_Click();
    QCOMPARE(prompter.Boxes.back().Text, "Delete  Dimmers" + std::string(43, ' '));
    // Type 0 marks an empty module slot. The dimmer module was the only row of its group, so just
    // the hidden row is left.
    QCOMPARE(inst.Modules[3].Type, 0);
    QCOMPARE(m->Grid()->rowCount(), 1);
}

void FrmListTest::functionsAndRoomsThroughTheDispatch() {
    Rig rig(0);
    OutputsFixture(*rig.h.Inst);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    RegisterStandIn("FrmLocMood");

    auto w = rig.Open(3, 8);
    w->cmdListNew_Click();
    // Functions also receive an Action, which output modules do not. NewFnc is the kind and NewLd
    // the index: local moods 0 and 3 are in use, so New takes 1.
    QCOMPARE(editorCalls.size(), size_t(1));
    QCOMPARE(editorCalls[0].NewFnc.toInt(), 8);
    QCOMPARE(editorCalls[0].NewLd.toInt(), 1);
    QCOMPARE(editorCalls[0].Action.toInt(), EditAction::New);
    QVERIFY(RowOf(*w, 8 * 256 + 1) > 0);
    QCOMPARE(w->RowKey(w->Row()), 8 * 256 + 1);
    QCOMPARE(rig.h.Modified, 1);

    w->SelectRow(RowOf(*w, 8 * 256 + 3));
    w->cmdListCopy_Click();
    QCOMPARE(editorCalls.back().Action.toInt(), EditAction::Copy);
    // Index 1 was filled by the New above and 3 is the source, so the copy lands on 2.
    QCOMPARE(rig.h.Inst->LocalMoods[2].Name.TrimmedString(), std::string("Copie Of Evening"));
    QCOMPARE(w->RowKey(w->Row()), 8 * 256 + 2);
    QCOMPARE(rig.h.Modified, 2);

    w->SelectRow(RowOf(*w, 8 * 256 + 0));
    w->cmdListEdit_Click();
    QCOMPARE(editorCalls.back().Action.toInt(), EditAction::Edit);
    // Index 0 is a valid element here, so a 0 in NewLd must not be taken for "nothing chosen".
    QCOMPARE(editorCalls.back().NewLd.toInt(), 0);
    QCOMPARE(w->RowKey(w->Row()), 8 * 256 + 0);
    QCOMPARE(rig.h.Modified, 2);  // Edit leaves it to the editor

    // Rooms go through the real room dialog.
    auto rooms = rig.Open(4, 101);
    // The name typed here reaches the installation through the dialog's OK button, not through the
    // list.
    test::OnModal([](QDialog& d) {
        QCOMPARE(d.objectName(), QString("FrmRoom"));
        auto* name = d.findChild<QLineEdit*>("txtFunction");
        name->setText("Attic");
        d.findChild<QPushButton*>("cmdOk")->click();
    });
    rooms->cmdListNew_Click();
    // Rooms 0 to 4 exist already, as the keys of the rooms list show, so the new one is number 5.
    QCOMPARE(rig.h.Inst->Rooms[5].Name.TrimmedString(), std::string("Attic"));
    QCOMPARE(rooms->RowKey(rooms->Row()), 101 * 256 + 5);
    QVERIFY(rooms->Grid()->item(rooms->Row(), 3)->text().contains("Attic"));
    QVERIFY(prompter.Boxes.empty());
}

void FrmListTest::editTakesTheSelectionEnd() {
    Rig rig(0);
    Installation& inst = *rig.h.Inst;
    for (int i = 0; i < 8; ++i) inst.Flags[static_cast<std::size_t>(i)].Name = ("Flag " + std::to_string(i)).c_str();
    RegisterStandIn("FrmName");
    auto w = rig.Open(3, 15);
    // Flags 0 to 7 fill rows 1 to 8. Row gives the start of the selection, 3, and RowSel its end,
    // 7.
    w->SelectRows(3, 7);
    QCOMPARE(w->Row(), 3);
    QCOMPARE(w->RowSel(), 7);
    w->cmdListEdit_Click();
    // Edit opens the element at the end of the selection: row 7 holds flag 6, because row 0 is the
    // hidden row. Afterwards the selection starts at that row.
    QCOMPARE(editorCalls.back().NewLd.toInt(), ElementKeyNumber(w->RowKey(7)));
    QCOMPARE(w->RowKey(w->Row()), w->RowKey(7));
}

// Edit and a double click on a row: the editor is used with the normal cursor, and none is left over after
// it closed.
void FrmListTest::editorShowsWithTheNormalCursor() {
    Rig rig(0);
    OutputsFixture(*rig.h.Inst);
    RegisterStandIn("FrmOutput");
    RegisterStandIn("FrmName");
    struct Case {
        int mode, group;
        bool doubleClick;
        const char* form;
    };
    const Case cases[] = {
        {1, 1, false, "FrmOutput"}, {1, 1, true, "FrmOutput"}, {1, 0, false, "FrmName"},
        {3, 15, false, "FrmName"},  {3, 15, true, "FrmName"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases run through the same checks.
        const QString what = QStringLiteral("mode %1 group %2%3").arg(c.mode).arg(c.group).arg(c.doubleClick ? " double click" : "");
        auto w = rig.Open(c.mode, c.group);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        editorCalls.clear();
        if (c.doubleClick) {
            QTableWidget* grid = w->Grid();
            // Row 1 is the first visible one. visualRect gives viewport coordinates, which is why
            // the mouse events go to the viewport and not to the table.
            const QPoint at = grid->visualRect(grid->model()->index(1, 0)).center();
            // A plain click comes before the double click, as with a real mouse. The row is not
            // selected by code here, so the mouse alone has to do it.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        } else {
            w->SelectRow(1);
            w->cmdListEdit_Click();
        }
        // Checked before the first entry is read; it also shows that a double click opens the
        // editor once and not twice.
        QVERIFY2(editorCalls.size() == 1, qPrintable(what));
        QCOMPARE(editorCalls[0].Form, QString(c.form));
        QVERIFY2(!editorCalls[0].WaitCursor, qPrintable(what));
        QVERIFY2(!QApplication::overrideCursor(), qPrintable(what));
    }
}

void FrmListTest::testFrameAndSwitching() {
    Rig rig(0);
    OutputsFixture(*rig.h.Inst);
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    // The table has 256 entries per kind and the number counts from 1: relay 2 is kind 1, entry (1
    // - 1) * 256 + 2 = 2.
    rig.live.Entries[(1 - 1) * 256 + 2] = 3;
    // Entry 59 * 256 + 2 = 15106. The first visible row of group 60 reads it and shows "On",
    // further below.
    rig.live.Entries[(60 - 1) * 256 + 2] = 255;

    auto w = rig.Open(1, 1);
    auto* frame = w->findChild<QGroupBox*>("FraTest");
    auto* state = w->findChild<QLabel*>("LblSt");
    w->SelectRow(RowOf(*w, ElementKey(1, 2)));
    QVERIFY(frame->isVisibleTo(w.get()));
    QCOMPARE(state->text(), QString("Uncoupled"));
    w->SelectRow(RowOf(*w, 4));
    QVERIFY(!frame->isVisibleTo(w.get()));

    // Rows 2 to 5 of the group All, the unit not up to date: the transfer dialog first, then two relays
    // and one dimmer at 100; nothing for the not-connected output.
    rig.h.CentralUpToDate = false;
    // Row 1 is relay 1, so rows 2 to 5 are relay 2, relay 3, dimmer 1 and not-connected output 1.
    w->SelectRows(2, 5);
    w->CmdOn_Click();
    // The order matters: the link is closed and the poll stopped before the dialog opens, and both
    // are back before the first command is sent.
    QCOMPARE(rig.calls, (std::vector<std::string>{"end", "stop poll", "transfer dialog", "start poll", "reconnect",
                                                  "relay 2 1", "relay 3 1", "dimmer 1 100"}));
    rig.calls.clear();
    w->CmdOff_Click();  // never the transfer dialog
    QCOMPARE(rig.calls, (std::vector<std::string>{"relay 2 0", "relay 3 0", "dimmer 1 0"}));
    // A selection dragged upwards switches the same rows.
    rig.calls.clear();
    // The start lies below the end here; the commands still go out from the upper row to the lower
    // one.
    w->SelectRows(3, 2);
    w->CmdOff_Click();
    QCOMPARE(rig.calls, (std::vector<std::string>{"relay 2 0", "relay 3 0"}));
    QVERIFY(prompter.Boxes.empty());
    // An installation received in the transfer dialog replaces the rows: nothing is switched.
    auto received = rig.Services();
    // Replaced before the window is built from these services.
    received.ShowTestTransferDialog = [&rig](QWidget*) {
        rig.Note("transfer dialog");
        return TransferOutcome{true};
    };
    FrmList r(received);
    r.SetMode(1);
    r.FillList(1);
    r.SelectRows(1, 2);
    rig.calls.clear();
    const int modified = rig.h.Modified;
    r.CmdOn_Click();
    QCOMPARE(rig.calls, (std::vector<std::string>{"end", "stop poll", "transfer dialog", "start poll", "reconnect"}));
    // Receiving an installation counts as one change, and the row that was selected no longer
    // stands for the same element, so the selection is gone.
    QCOMPARE(rig.h.Modified, modified + 1);
    QCOMPARE(r.Row(), 0);

    // Functions.
    rig.h.CentralUpToDate = true;
    auto f = rig.Open(3, 60);
    f->SelectRow(1);
    QVERIFY(!f->findChild<QPushButton*>("CmdOn")->isVisibleTo(f.get()));
    QCOMPARE(f->findChild<QLabel*>("LblSt")->text(), QString("On"));
    rig.calls.clear();
    // Calls the handler although its button is hidden: for this kind it must beep and send
    // nothing.
    f->CmdOn_Click();
    QCOMPARE(prompter.Beeps, 1);
    QVERIFY(rig.calls.empty());
    auto g = rig.Open(3, 10);
    g->SelectRow(1);
    QVERIFY(!g->findChild<QPushButton*>("CmdOff")->isEnabled());
    QVERIFY(g->findChild<QPushButton*>("CmdOn")->isVisibleTo(g.get()));
    g->CmdOn_Click();
    // Switch OFF is disabled for this kind, and its handler sends nothing and does not beep
    // either; the count of beeps stays at 1.
    g->CmdOff_Click();
    QCOMPARE(rig.calls, (std::vector<std::string>{"function 10 1 1"}));
    QCOMPARE(prompter.Beeps, 1);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.get()));
    test::SaveScreen(*g, "FrmList_Functions_GeneralMood");
    auto t = rig.Open(3, 11);
    t->SelectRow(1);
    QVERIFY(!t->findChild<QPushButton*>("CmdOn")->isEnabled());
    QVERIFY(!t->findChild<QLabel*>("LblSt")->isVisibleTo(t.get()));
}

void FrmListTest::okRebuildsTheTree() {
    Rig rig(0);
    auto w = rig.Open(3, 8);
    // The tree is not visible, so OK must not spend time on building it.
    w->cmdListOK_Click();
    QCOMPARE(rig.treeBuilt, 0);
    rig.treeVisible = true;
    auto v = rig.Open(3, 8);
    v->cmdListOK_Click();
    QCOMPARE(rig.treeBuilt, 1);
    QCOMPARE(v->result(), int(QDialog::Accepted));
    auto x = rig.Open(3, 8);
    x->reject();  // the title bar's close: no rebuild
    QCOMPARE(rig.treeBuilt, 1);
}

namespace {

// The cells and group names of the window whose text does not show whole: wider than its cell (the span of
// a cell that runs over the empty columns after it) or its cell not wholly inside the list.
QStringList ClippedEntries(const FrmList& w) {
    // Works on the laid-out window: the cell sizes and the viewport width are meaningful only
    // after the window has been shown.
    const QTableWidget* g = w.Grid();
    const QFontMetrics fm(g->font());
    // The space that the style keeps on both sides of the text: with a focus margin of 2 this is 2
    // * (2 + 1) = 6 pixels.
    const int margin = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    QStringList clipped;
    for (int r = 0; r < g->rowCount(); ++r) {
        if (g->isRowHidden(r)) continue;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QTableWidgetItem* item = g->item(r, c);
            if (g->isColumnHidden(c) || !item || item->text().isEmpty()) continue;
            const QRect cell = g->visualRect(g->model()->index(r, c));
            // right() is the last pixel inside the cell, so it has to stay below the width: in a
            // viewport of 300 pixels the last one that fits is 299.
            if (fm.horizontalAdvance(item->text()) + margin > cell.width() || cell.left() < 0 ||
                cell.right() >= g->viewport()->width())
                clipped << item->text();
        }
    }
    const QComboBox* groups = w.Groups();
    // Room for the drop-down arrow and the frame of the box, which the text of a group name cannot
    // use.
    const int arrow = groups->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, groups) + 12;
    for (int i = 0; i < groups->count(); ++i)
        if (groups->fontMetrics().horizontalAdvance(groups->itemText(i)) + arrow > groups->width())
            clipped << groups->itemText(i);
    return clipped;
}

}  // namespace

// The outputs of the group All and every group of the functions, in each of the eight languages: every
// entry shows whole, the icon and room texts of the language, the not-connected outputs' default names
// and names of kind names and numbers included.
void FrmListTest::everyEntryFitsInEveryLanguage() {
    RegisterStandIn("FrmName");
    const int groups[] = {5, 6, 7, 8, 9, 10, 11, 54, 60, 3, 4, 15};
    for (int offset : {0, 5000, 10000, 20000, 30000, 40000, 50000, 60000}) {
        Rig rig(0);
        Installation& inst = *rig.h.Inst;
        // Set before the reset, which reads it to select the language; the check of LanguageOffset
        // below confirms that it did.
        rig.h.App.IniLanguage = offset;
        ResetInstallation(inst, rig.h.App);  // a new installation in the language, which it selects
        ApplyLanguage(TableMode{});
        QCOMPARE(LanguageOffset(), offset);
        // After the reset, because that would clear the model's settings and the parts added from
        // here on.
        SetModel(inst, ModelIndex::Magnora);
        inst.Rooms[1].Name = "Living room";
        inst.Rooms[2].Name = "Master bedroom upstairs 2";
        AddModule(inst, 1, ModuleType::RelayA, 0, {}, "Relays");
        AddModule(inst, 2, ModuleType::Dimmer8, 0, {}, "Dimmers");
        for (std::size_t i = 0; i < 8; ++i) {
            for (ModuleRec* m : {&inst.Modules[1], &inst.Modules[2]}) {
                OutputRec& o = m->Outputs[i];
                // Kind 1 names the relays and kind 2 the dimmers, with the number from 1 to 8
                // behind it, so the length of the names changes with the language.
                o.Name = KindNames[m == &inst.Modules[1] ? 1 : 2] + " " + std::to_string(i + 1);
                // Cycles through six icons for relays and four for dimmers: output 7 gets icon 1
                // as a relay and 3 as a dimmer. The rooms cycle through 0, 1 and 2 in the same
                // way, so the long room name occurs too.
                o.Icon = static_cast<Byte>(i % (m == &inst.Modules[1] ? 6 : 4));
                o.Room = static_cast<Byte>(i % 3);
            }
        }
        std::uint8_t type = 0;
        // Numbers of one, two and three digits, to cover the widths of the default names.
        for (int n : {1, 12, 250}) {
            std::string name;
            CreateModuleOrInterface(inst, 0, n, name, type, true);
        }
        for (int kind : groups) {
            // Up to seven elements per kind, one for each icon from 0 to 6. A kind with fewer free
            // places stops early, when the search gives a negative index.
            for (int icon = 0; icon <= 6; ++icon) {
                const int index = FindFreeElement(inst, kind, true);
                if (index < 0) break;
                InitNewElement(inst, kind, index, KindNames[static_cast<std::size_t>(kind)] + " " + std::to_string(index));
                if (kind == 8) inst.LocalMoods[static_cast<std::size_t>(index)].Icon = static_cast<Byte>(icon);
                if (kind == 9) inst.TimedLocalMoods[static_cast<std::size_t>(index)].Icon = static_cast<Byte>(icon);
                if (kind == 10) inst.GeneralMoods[static_cast<std::size_t>(index)].Icon = static_cast<Byte>(icon);
                if (kind == 8) inst.LocalMoods[static_cast<std::size_t>(index)].Room = static_cast<Byte>(icon % 3);
            }
        }

        const QString language = QString::number(offset);
        auto outputs = rig.Open(1, 1);
        outputs->show();
        QVERIFY(QTest::qWaitForWindowExposed(outputs.get()));
        // The hidden row, eight relays, eight dimmers and three not-connected outputs: 20 rows. A
        // missing row would otherwise go unnoticed, since a shorter list clips nothing.
        QCOMPARE(outputs->Grid()->rowCount(), 1 + 8 + 8 + 3);
        QStringList clipped = ClippedEntries(*outputs);
        QVERIFY2(clipped.isEmpty(), qPrintable(language + ": " + clipped.join(" | ")));
        test::SaveScreen(*outputs, "FrmList_Outputs_All_" + language);

        auto functions = rig.Open(3, 5);
        functions->show();
        QVERIFY(QTest::qWaitForWindowExposed(functions.get()));
        for (int group : groups) {
            // The box is addressed by group number through the item data, as the position of a
            // group differs from its number.
            functions->Groups()->setCurrentIndex(functions->Groups()->findData(group));
            QCOMPARE(functions->Group(), group);
            // Lets the layout settle after the refill, before the cells are measured.
            QApplication::processEvents();
            clipped = ClippedEntries(*functions);
            QVERIFY2(clipped.isEmpty(), qPrintable(language + " group " + QString::number(group) + ": " + clipped.join(" | ")));
            if (group == 8) {
                functions->SelectRow(1);
                test::SaveScreen(*functions, "FrmList_Functions_LocalMood_" + language);
            }
        }
    }
    // The offset and the tables belong to the whole program, so both go back to the first language
    // for whatever runs next.
    SetLanguageOffset(0);
    ApplyLanguage(TableMode{});
}

QTEST_MAIN(FrmListTest)
#include "FrmListTest.moc"
