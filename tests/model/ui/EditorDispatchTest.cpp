// The editor dispatch with fake editors that keep the editor contract.
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <vector>

#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"

using namespace zeb;

namespace {

// Checks how editing an element picks a dialog form, hands it kind, number and mode as dynamic
// properties, and turns the dialog's answer into a return value. Registered factories build a
// FakeEditor; when shown, it records what it was given in opened and schedules the scripted
// answer, so the modal show ends by itself. The tests steer it through answerOk and then look at
// the installation, the recorded opens and the recording prompter. The fakes must be registered
// before a test runs, and init() gives each test a new installation and an empty record.
struct Opened {
    QString form;
    QVariant newFnc, newLd, action;
    // Only good for a null check: the dialog is already gone when a test looks at it.
    const QDialog* instance;
};

std::vector<Opened> opened;
// QPointer turns null when its dialog is destroyed, which makes the deletion visible. init() does
// not empty this list.
std::vector<QPointer<QDialog>> instances;
bool answerOk = true;  // what the next editor does

// A stand-in editor: reads its members when it is shown, then takes OK or Cancel as scripted.
class FakeEditor : public QDialog {
public:
    FakeEditor(Installation& inst, QString form, QWidget* parent) : QDialog(parent), inst_(inst), form_(std::move(form)) {}

protected:
    // The properties are read here, so the dispatch has to set them before it shows the dialog.
    // The zero timer lets the show finish first and answers from the event loop; answerOk is read
    // when the timer fires.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        opened.push_back({form_, property("NewFnc"), property("NewLd"), property("Action"), this});
        QTimer::singleShot(0, this, [this] { answerOk ? Ok() : Cancel(); });
    }

private:
    void Ok() {
        SetEditAccepted(true);
        accept();
    }
    // A new or copied element already exists when its editor opens, so Cancel has to clear it
    // again, while a plain edit (action 3) leaves the element alone. FrmTouchDef clears nothing in
    // any mode and reports the cancel by setting NewLd to -1.
    void Cancel() {
        const int action = property("Action").toInt();
        if (form_ == QLatin1String("FrmTouchDef")) {
            setProperty("NewLd", -1);
        } else if (action == EditAction::New || action == EditAction::Copy) {
            ClearElement(inst_, property("NewFnc").toInt(), property("NewLd").toInt());
        }
        SetEditAccepted(false);
        reject();
    }

    Installation& inst_;
    QString form_;
};

void RegisterFakes() {
    for (const char* form : {"FrmOneFunction", "FrmTwoFunction", "FrmLocMood", "FrmGenMood", "FrmDispmsg", "FrmCond",
                             "FrmName", "FrmTouchDef", "FrmRoom"}) {
        const QString name = QString::fromLatin1(form);
        // The name is captured by value because the factory is called long after this loop has
        // ended.
        RegisterElementEditor(name, [name](Installation& inst, QWidget* parent) {
            auto* editor = new FakeEditor(inst, name, parent);
            instances.emplace_back(editor);
            return editor;
        });
    }
}

}  // namespace

class EditorDispatchTest : public QObject {
    Q_OBJECT

private:
    Installation inst;
    RecordingPrompter rec;

private slots:
    void initTestCase() {
        SetPrompter(&rec);
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
        RegisterFakes();
    }
    // Takes the pointer to the member rec back before the test object goes away.
    void cleanupTestCase() { SetPrompter(nullptr); }

    void init() {
        inst = Installation{};
        inst.ModelLimits = ModelCapacities[0];
        AppStateRec app;
        ResetInstallation(inst, app);
        opened.clear();
        rec.Boxes.clear();
        rec.Beeps = 0;
        answerOk = true;
    }

    void formsByKind() {
        const std::pair<int, const char*> table[] = {
            {5, "FrmOneFunction"}, {11, "FrmOneFunction"}, {12, "FrmOneFunction"}, {3, "FrmTwoFunction"},
            {4, "FrmTwoFunction"}, {6, "FrmTwoFunction"},  {7, "FrmTwoFunction"},  {8, "FrmLocMood"},
            {9, "FrmLocMood"},     {10, "FrmGenMood"},     {54, "FrmDispmsg"},     {60, "FrmCond"},
            {15, "FrmName"},       {100, "FrmTouchDef"},   {101, "FrmRoom"},       {1, ""},
            {2, ""},               {200, ""},              {55, ""},               {0, ""},
        };
        // An empty form name means that the kind has no editor.
        for (const auto& [kind, form] : table) QCOMPARE(ElementEditorForm(kind), QString::fromLatin1(form));
    }

    void newElementCreatesNamesAndOpensInNewMode() {
        std::string name;
        QCOMPARE(NewElement(inst, 3, name), 0);
        QCOMPARE(name, std::string("PRS 0"));
        QCOMPARE(inst.ProcessFunctions[0].Name, NameText("PRS 0"));
        QCOMPARE(inst.ProcessFunctions[0].Effect, Byte{1});
        QCOMPARE(opened.size(), std::size_t{1});
        QCOMPARE(opened[0].form, QStringLiteral("FrmTwoFunction"));
        QCOMPARE(opened[0].newFnc.toInt(), 3);
        QCOMPARE(opened[0].newLd.toInt(), 0);
        QCOMPARE(opened[0].action.toInt(), 1);

        answerOk = false;
        std::string second;
        // Element 0 was accepted and keeps its place, so this call took element 1. The name is
        // filled in even though the result is -1.
        QCOMPARE(NewElement(inst, 3, second), -1);  // cancelled: cleared again
        QCOMPARE(second, std::string("PRS 1"));
        QVERIFY(inst.ProcessFunctions[1].Name.IsBlank());
        QVERIFY(!EditAccepted());
    }

    void newRoomKeepsTheGivenName() {
        std::string name = "Cellar";
        // The result is the zero-based element number: after the reset, the first free room is 5.
        QCOMPARE(NewElement(inst, 101, name), 5);
        QCOMPARE(opened.back().form, QStringLiteral("FrmRoom"));
        QCOMPARE(inst.Rooms[5].Name, Text<25>("Cellar"));
        std::string blank = "  ";
        // The editor answers OK here, so the -1 comes from the blank name and not from a cancel.
        QCOMPARE(NewElement(inst, 15, blank), -1);  // a name of blanks is kept: the flag does not exist
        QCOMPARE(opened.back().newLd.toInt(), 0);
    }

    void outputsOnlyBeep() {
        for (int kind : {1, 2}) {
            std::string name;
            QCOMPARE(NewElement(inst, kind, name), -1);
        }
        QCOMPARE(rec.Beeps, 2);
        QVERIFY(rec.Boxes.empty());
        QVERIFY(opened.empty());
        QCOMPARE(CopyElementAndEdit(inst, 1, 1), -1);  // no beep guard: simply no free element
        QCOMPARE(rec.Boxes.size(), std::size_t{1});
    }

    void fullKindShowsTheBoxAndOpensNothing() {
        // A blank name marks a free element, so naming every message leaves none to take.
        for (auto& m : inst.Messages) m.Name.Assign("Used");
        std::string name;
        QCOMPARE(NewElement(inst, 54, name), -1);
        QCOMPARE(rec.Boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(rec.Boxes[0].Text), QStringLiteral("No More Messages and Alarmen Available!"));
        QVERIFY(opened.empty());
    }

    void copyOpensInCopyModeAndCancelRemovesIt() {
        auto& src = inst.TimedFunctions[0];
        src.Name.Assign("Stairs");
        src.Delay = 90;
        QCOMPARE(CopyElementAndEdit(inst, 5, 0), 1);
        QCOMPARE(inst.TimedFunctions[1].Name, NameText("Copie Of Stairs"));
        QCOMPARE(inst.TimedFunctions[1].Delay, Integer{90});
        QCOMPARE(opened.back().form, QStringLiteral("FrmOneFunction"));
        QCOMPARE(opened.back().action.toInt(), 2);
        QCOMPARE(opened.back().newLd.toInt(), 1);

        answerOk = false;
        // Element 1 holds the first copy, so this one goes to element 2; the cancel must clear
        // that copy and leave the source as it was.
        QCOMPARE(CopyElementAndEdit(inst, 5, 0), -1);
        QVERIFY(inst.TimedFunctions[2].Name.IsBlank());
        QCOMPARE(src.Name, NameText("Stairs"));
        QCOMPARE(src.Delay, Integer{90});
    }

    void editReportsCancelAsTrue() {
        inst.Interfaces[3].Name.Assign("Panel");
        QCOMPARE(EditElement(inst, 100, 3), false);  // OK
        QCOMPARE(opened.back().form, QStringLiteral("FrmTouchDef"));
        QCOMPARE(opened.back().action.toInt(), 3);
        answerOk = false;
        QCOMPARE(EditElement(inst, 100, 3), true);  // Cancel
        QCOMPARE(inst.Interfaces[3].Name, NameText("Panel"));  // the interface editor clears nothing

        const std::size_t before = opened.size();
        SetEditAccepted(true);
        QCOMPARE(EditElement(inst, 1, 5), false);  // no editor: the last answer, negated
        SetEditAccepted(false);
        QCOMPARE(EditElement(inst, 1, 5), true);
        QCOMPARE(opened.size(), before);
        // One beep for each of the two calls with kind 1; the interface edits add none.
        QCOMPARE(rec.Beeps, 2);
    }

    void everyCallMakesAFreshInstanceAndDropsIt() {
        // Drops the dialogs that earlier tests left in the list, so that the count below is this
        // test's own.
        instances.clear();
        inst.Flags[0].Name.Assign("Away");
        EditElement(inst, 15, 0);
        EditElement(inst, 15, 0);
        QCOMPARE(instances.size(), std::size_t{2});
        QVERIFY(opened[0].instance != nullptr);
        QVERIFY(instances[0].isNull());  // deleted after its modal show
        QVERIFY(instances[1].isNull());
    }

    void unregisteredFormBeeps() {
        // An empty factory counts as no editor: the call beeps, opens nothing and returns the last
        // answer negated, here true to false.
        RegisterElementEditor(QStringLiteral("FrmCond"), {});
        inst.Conditions[0].Name.Assign("Cold");
        SetEditAccepted(true);
        QCOMPARE(EditElement(inst, 60, 0), false);
        QCOMPARE(rec.Beeps, 1);
        QVERIFY(opened.empty());
        // The registry outlives this test, so FrmCond gets its fake back.
        RegisterFakes();
    }
};

QTEST_MAIN(EditorDispatchTest)
#include "EditorDispatchTest.moc"
