// The one-target function editor through the editor dispatch on a fixture installation: the OK checks,
// the level and delay boxes, the target lists with nested New, Cancel, the round trip through a saved
// file, the captions of every kind in every language and the renderings.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <string>

#include "configfile/ConfigFile.h"
#include "editors/functions/FrmOneFunction.h"
#include "editors/functions/FunctionEditors.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/ModelSetup.h"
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

// The sample house (relays 1-6, dimmers 1-2, local moods 0-1, flags 0-1, timed function 0 "Garden timer"
// on relay 5, transparent function 0) with a room on relay 1.
void UseSample(Harness& h) {
    // Fills the installation and its application state first; the lines below then overwrite
    // single fields, so they have to come after it.
    zeb::testing::MakeSampleInstallation(*h.Inst, h.App);
    h.Inst->Rooms[1].Name = "Hall";
    // Output index 0 of module 1 is relay 1. With room "Hall" and icon 2 its caption in the editor
    // reads "Hall light", the text the tests compare with.
    h.Inst->Modules[1].Outputs[0].Room = 1;
    h.Inst->Modules[1].Outputs[0].Icon = 2;  // Light
}

// The cast is unchecked, so the dialog handed in must really be this editor. Where a second dialog
// can open as well, the callback is armed by dialog name instead.
FrmOneFunction& Editor(QDialog& d) { return static_cast<FrmOneFunction&>(d); }

// Picks a category as a user would. A QComboBox emits activated only for a user's choice, not for
// setCurrentIndex, so the signal is emitted by hand; without it a handler of activated would not
// run. findData gives -1 for a kind that is not offered, and the failed check then leaves this
// helper only, not the calling test.
void ChooseCategory(FrmOneFunction& e, int kind) {
    const int index = e.CategoryList()->findData(kind);
    QVERIFY2(index >= 0, "category not offered");
    e.CategoryList()->setCurrentIndex(index);
    emit e.CategoryList()->activated(index);
}

// Finds the row by the element key kept under Qt::UserRole, so the result does not depend on
// caption or order. An unlisted key marks the test as failed, but QFAIL returns from this helper
// only and the caller runs on.
void ChooseElement(FrmOneFunction& e, int key) {
    for (int row = 0; row < e.ElementList()->count(); ++row) {
        if (e.ElementList()->item(row)->data(Qt::UserRole).toInt() == key) {
            e.ElementList()->setCurrentRow(row);
            return;
        }
    }
    QFAIL("element not listed");
}

// Keyboard focus needs an active window, and activation may come later through the event loop, so
// this waits for it before keys are typed.
void Activate(QDialog& d) {
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

// Sends real key events, which mark the line edit as modified; setText would reset that mark.
// Selecting all first makes the typed digits replace the old number together with its unit, so "60
// Sec" becomes "9000" and not a mixture.
void Type(ValueBox* box, const QString& text) {
    box->LineEdit()->setFocus();
    box->LineEdit()->selectAll();
    QTest::keyClicks(box->LineEdit(), text);
}

QString Shown(ValueBox* box) { return box->LineEdit()->text(); }

// A stand-in local mood editor (the mood editor has its own tests): OK keeps the mood under a typed name.
class StandInMoodEditor : public ElementEditor {
public:
    using ElementEditor::ElementEditor;
    // Null until FormLoad creates the box; WriteBack relies on that having happened.
    QLineEdit* name = nullptr;

protected:
    // Gives the dialog and its text box the object names by which NestedNewFromTargetList finds
    // them, then shows the name of the mood at index NewLd().
    void FormLoad() override {
        setObjectName(QStringLiteral("FrmLocMood"));
        name = MakeRecordTextBox(this, QStringLiteral("txtFunction"), 50);
        ShowRecordText(*name, Inst()->LocalMoods[static_cast<std::size_t>(NewLd())].Name);
    }
    // Writes straight into the installation's mood and reports success without a check of its own,
    // so the name is there as soon as the nested OK is done.
    bool WriteBack() override {
        StoreRecordText(Inst()->LocalMoods[static_cast<std::size_t>(NewLd())].Name, *name);
        return true;
    }
};

}  // namespace

// Each test builds its own harness. The editor is reached in two ways: through NewElement or
// EditElement, which block while a callback armed beforehand works the modal dialog, or by
// constructing it, setting its properties and showing it, where the test simply goes on. A
// callback has to end by closing its dialog, or the blocking call would not come back.
class FrmOneFunctionTest : public QObject {
    Q_OBJECT

private slots:
    // The expected captions are English and the numbers use a point, so both settings are made
    // once before the first test. A test that changes the language has to put it back.
    void initTestCase() {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
        UsePointSeparator();
    }

    // Runs before each test. The registered editors and the accepted flag live outside the
    // harness, so they would otherwise carry over from the test before; this is also why a test
    // using the dispatch registers the editors again.
    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    // A new timed function: no target, both boxes disabled, "60 Sec"; OK asks for a target. Then a relay
    // at "On" and a delay typed as 9000: the first OK only beeps and selects 7200, the second stores it.
    // Saved, reloaded and reopened, the editor shows the same name, target, level and delay.
    void NewTimedFunctionRoundTrip() {
        Harness h;
        UseSample(h);
        RegisterFunctionEditors(h.Ctx);
        // Collects message boxes and beeps so that they can be counted, and no real box waits for
        // an answer. It is declared before the ScopedPrompter that refers to it and is therefore
        // destroyed after it.
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        // Armed before NewElement is called further down, because that call runs the dialog. The
        // captured locals are still alive then, since both stand in the same scope.
        OnModal([&](QDialog& d) {
            FrmOneFunction& e = Editor(d);
            Activate(d);
            QCOMPARE(d.windowTitle(), QStringLiteral("Define Timed Function (staircase)"));
            QCOMPARE(e.TargetLabel()->text(), QString());
            QCOMPARE(e.ElementList()->count(), 0);
            QVERIFY(!e.LevelBox()->isEnabled());
            QVERIFY(!e.DelayBox()->isEnabled());
            QVERIFY(!e.NewButton()->isEnabled());
            QCOMPARE(Shown(e.DelayBox()), QStringLiteral("60 Sec"));
            // The proposed name ends in the index of the new element: timed function 0 is in use,
            // so this one gets 1.
            QCOMPARE(e.NameBox()->text(), QString::fromStdString(KindAbbrev[5] + " 1"));
            QTest::mouseClick(e.OkButton(), Qt::LeftButton);
            QCOMPARE(prompter.Boxes.size(), std::size_t(1));
            QCOMPARE(prompter.Boxes[0].Text, MsgSelectItemRequest().Text);
            QVERIFY(d.isVisible());

            ChooseCategory(e, ElementKind::Relay);
            ChooseElement(e, ElementKey(1, 1));
            QCOMPARE(e.TargetLabel()->text(), QStringLiteral("Hall light"));
            // Nothing was entered for the level: choosing the relay puts it at "On", which is
            // stored as 255.
            QCOMPARE(Shown(e.LevelBox()), QStringLiteral("On"));
            QCOMPARE(e.RoomList()->currentText(), QStringLiteral("Hall"));
            QCOMPARE(e.IconList()->currentText(), QStringLiteral("Light"));
            e.NameBox()->setText(QStringLiteral("Stairs"));
            // Typing alone does not limit the value. 9000 stays in the box until OK checks it
            // against the upper bound of 7200.
            Type(e.DelayBox(), QStringLiteral("9000"));
            QTest::mouseClick(e.OkButton(), Qt::LeftButton);
            QVERIFY(d.isVisible());
            QCOMPARE(prompter.Beeps, 1);
            QCOMPARE(Shown(e.DelayBox()), QStringLiteral("7200 Sec"));
            QCOMPARE(e.DelayBox()->LineEdit()->selectedText(), QStringLiteral("7200 Sec"));
            // The OK that corrected the delay must not have stored anything, so the change counter
            // is still 0. The next OK finds 7200 in range and goes through.
            QCOMPARE(h.Modified, 0);
            QTest::mouseClick(e.OkButton(), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        std::string name;
        // The dialog and all checks in the callback run inside this call. It returns the index of
        // the new element, here 1.
        QCOMPARE(NewElement(*h.Inst, ElementKind::TimedFunction, name), 1);
        QVERIFY(EditAccepted());
        QCOMPARE(h.Modified, 1);
        QVERIFY(!h.CentralUpToDate);
        const TimedFunctionRec& r = h.Inst->TimedFunctions[1];
        QCOMPARE(r.Name.TrimmedString(), std::string("Stairs"));
        // QCOMPARE wants the same type on both sides, hence the int casts on the record fields.
        QCOMPARE(int(r.TargetKind), 1);
        QCOMPARE(int(r.TargetNumber), 1);
        QCOMPARE(int(r.Level), 255);
        QCOMPARE(int(r.Delay), 7200);

        // Save, reload, reopen.
        zeb::testing::ScratchFolder folder("oneFunction");
        h.App.ConfigFileName = folder.Path("house.voz");
        QCOMPARE(SaveInstallationFile(*h.Inst, h.App).Status, SaveStatus::Saved);
        // A second harness shares only the file path with the first, so whatever the reopened
        // editor shows must have come through the file.
        Harness again;
        again.App.ConfigFileName = folder.Path("house.voz");
        QCOMPARE(LoadInstallationFile(*again.Inst, again.App), LoadStatus::Loaded);
        // The earlier registration was made with the first harness's context; this one hands the
        // editors the reloaded installation.
        RegisterFunctionEditors(again.Ctx);
        // Set after the last check in the callback. A failed check leaves only the callback, and a
        // dialog that never opens runs none of it; both cases show up here.
        bool shown = false;
        OnModal([&](QDialog& d) {
            FrmOneFunction& e = Editor(d);
            QCOMPARE(e.NameBox()->text(), QStringLiteral("Stairs"));
            QCOMPARE(e.CategoryList()->currentData().toInt(), 1);
            QCOMPARE(e.ElementList()->currentItem()->data(Qt::UserRole).toInt(), ElementKey(1, 1));
            QCOMPARE(e.TargetLabel()->text(), QStringLiteral("Hall light"));
            QCOMPARE(Shown(e.LevelBox()), QStringLiteral("On"));
            QCOMPARE(Shown(e.DelayBox()), QStringLiteral("7200 Sec"));
            QVERIFY(e.LevelBox()->isEnabled() && e.DelayBox()->isEnabled());
            shown = true;
            d.reject();
        });
        // EditElement answers true when the dialog was left without OK and false when OK stored
        // the element, so true is the expected result after reject.
        QVERIFY(EditElement(*again.Inst, ElementKind::TimedFunction, 1));
        QVERIFY(shown);
    }

    // Cancel on a new element leaves no element; Cancel on an edit leaves the saved file byte-identical,
    // whatever was changed in the dialog.
    void CancelLeavesNothing() {
        Harness h;
        UseSample(h);
        RegisterFunctionEditors(h.Ctx);
        OnModal([](QDialog& d) { Editor(d).CancelButton()->click(); });
        std::string name;
        // A cancelled New gives -1 in place of an index.
        QCOMPARE(NewElement(*h.Inst, ElementKind::MotionDetector, name), -1);
        QVERIFY(!ElementExists(*h.Inst, ElementKind::MotionDetector, 1));

        zeb::testing::ScratchFolder folder("oneFunctionCancel");
        h.App.ConfigFileName = folder.Path("before.voz");
        // Written after the cancelled New, so the two files compare the cancelled edit alone; the
        // New is covered by the existence check above.
        QCOMPARE(SaveInstallationFile(*h.Inst, h.App).Status, SaveStatus::Saved);
        OnModal([](QDialog& d) {
            FrmOneFunction& e = Editor(d);
            e.NameBox()->setText(QStringLiteral("Renamed"));
            ChooseCategory(e, ElementKind::Dimmer);
            ChooseElement(e, ElementKey(2, 2));
            // With the name, category and element already changed, the level and delay follow, so
            // that every value stored for this function differs in the dialog before it is left.
            e.LevelBox()->Spin(true);
            e.DelayBox()->Spin(true);
            // QDialog turns Escape into reject, so this covers the keyboard way out; the first
            // dialog was left with the Cancel button.
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QVERIFY(EditElement(*h.Inst, ElementKind::TimedFunction, 0));
        QVERIFY(!EditAccepted());
        h.App.ConfigFileName = folder.Path("after.voz");
        QCOMPARE(SaveInstallationFile(*h.Inst, h.App).Status, SaveStatus::Saved);
        // Comparing whole files also catches a change in a field that the test does not name.
        QVERIFY(zeb::testing::ReadFileBytes(folder.Path("before.voz")) ==
                zeb::testing::ReadFileBytes(folder.Path("after.voz")));
        QCOMPARE(h.Modified, 0);
    }

    // The level box follows the target: a relay's Off stays the same byte on a dimmer, shown there as
    // "Off", and steps in percent. The category already listed keeps target and values; another one
    // clears them.
    void LevelFollowsTarget() {
        Harness h;
        UseSample(h);
        // Off and 90 seconds differ from the values of a new function, On and 60, so a reset to
        // the defaults would be noticed.
        h.Inst->TimedFunctions[0].Level = 0;
        h.Inst->TimedFunctions[0].Delay = 90;
        FrmOneFunction e(h.Ctx);
        // Kind, index and action are set before show, so that they are in place when the form
        // loads its record. Kind 5 with index 0 is "Garden timer".
        e.setProperty("NewFnc", 5);
        e.setProperty("NewLd", 0);
        e.setProperty("Action", 3);
        e.show();
        QCOMPARE(e.TargetLabel()->text(), QStringLiteral("Garden light"));
        QCOMPARE(Shown(e.LevelBox()), QStringLiteral("Off"));
        QCOMPARE(Shown(e.DelayBox()), QStringLiteral("90 Sec"));
        // Relay is a category without New; the local mood category in NestedNewFromTargetList
        // enables the button.
        QVERIFY(e.NewButton()->isEnabled() == false);

        // The helper emits activated even for the entry already chosen, as a real combo box does,
        // so the editor has to recognise the unchanged kind itself.
        ChooseCategory(e, ElementKind::Relay);  // listed already: nothing changes
        QCOMPARE(e.TargetLabel()->text(), QStringLiteral("Garden light"));
        QCOMPARE(Shown(e.DelayBox()), QStringLiteral("90 Sec"));
        QCOMPARE(e.CurrentKind(), 1);

        ChooseCategory(e, ElementKind::Dimmer);
        QCOMPARE(e.TargetLabel()->text(), QString());
        // Only the display is emptied. The level byte is kept behind it and comes back as soon as
        // a dimmer is chosen.
        QCOMPARE(Shown(e.LevelBox()), QString());
        QVERIFY(!e.LevelBox()->isEnabled());
        ChooseElement(e, ElementKey(2, 1));
        QCOMPARE(Shown(e.LevelBox()), QStringLiteral("Off"));
        // The tag joins target kind and level as kind * 256 + level: a dimmer (2) at level 0 gives
        // 512. The kind decides how the byte is read, here in percent.
        QCOMPARE(e.LevelBox()->Tag(), 2 * 256 + 0);
        QCOMPARE(Shown(e.DelayBox()), QStringLiteral("90 Sec"));
        e.LevelBox()->Spin(true);
        QCOMPARE(Shown(e.LevelBox()), QStringLiteral("5 %"));
        // One step up adds 15 seconds at this value, 90 to 105.
        e.DelayBox()->Spin(true);
        QCOMPARE(Shown(e.DelayBox()), QStringLiteral("105 Sec"));
        e.OkButton()->click();
        QCOMPARE(int(h.Inst->TimedFunctions[0].TargetKind), 2);
        // The box shows a percentage but the record holds a level byte, so the expected 5 % goes
        // through the same conversion.
        QCOMPARE(int(h.Inst->TimedFunctions[0].Level), PercentToDimLevel(5));
        QCOMPARE(int(h.Inst->TimedFunctions[0].Delay), 105);
    }

    // A transparent function: no delay, room or icon; OK stores name and target only.
    void TransparentStoresNameAndTarget() {
        Harness h;
        UseSample(h);
        RegisterFunctionEditors(h.Ctx);
        OnModal([](QDialog& d) {
            FrmOneFunction& e = Editor(d);
            QCOMPARE(d.windowTitle(), QStringLiteral("Define Transparant Function"));
            // isHidden tells whether the widget itself was hidden, whatever the state of the
            // window around it.
            QVERIFY(e.DelayBox()->isHidden());
            QVERIFY(e.RoomList()->isHidden() && e.IconList()->isHidden());
            QVERIFY(!e.LevelBox()->isHidden());
            ChooseCategory(e, ElementKind::Flag);
            ChooseElement(e, ElementKey(15, 1));
            // The level box is present for this kind but stays disabled with a flag as target.
            QVERIFY(!e.LevelBox()->isEnabled());
            QCOMPARE(e.TargetLabel()->text(), QStringLiteral("Away"));
            e.OkButton()->click();
        });
        std::string name;
        QCOMPARE(NewElement(*h.Inst, ElementKind::Transparent, name), 1);
        // The name box was not touched, so OK stores the proposed name with index 1.
        QCOMPARE(h.Inst->Transparents[1].Name.TrimmedString(), KindAbbrev[11] + " 1");
        QCOMPARE(int(h.Inst->Transparents[1].TargetKind), 15);
        QCOMPARE(int(h.Inst->Transparents[1].TargetNumber), 1);
    }

    // A nested New of a local mood from the target list creates it and chooses it; a target whose kind
    // is full says "No More ... Available!".
    void NestedNewFromTargetList() {
        Harness h;
        UseSample(h);
        RegisterFunctionEditors(h.Ctx);
        // A copy, which the factory below captures by value, so the registered editor does not
        // hang on a reference to a local.
        ShellDialogContext ctx = h.Ctx;
        RegisterElementEditor(QStringLiteral("FrmLocMood"), [ctx](Installation& inst, QWidget* parent) -> QDialog* {
            ShellDialogContext c = ctx;
            // Points the context at the installation the dispatch passes in, so that the nested
            // editor creates its mood in that one.
            c.Inst = &inst;
            return new StandInMoodEditor(c, parent);
        });
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        // A flag with a name counts as taken. Naming them all leaves New no free flag.
        for (auto& flag : h.Inst->Flags) flag.Name = "Used";
        bool nested = false;
        // Two dialogs are open at once here, so each callback is tied to a dialog name; otherwise
        // the wrong one could receive it.
        OnModalNamed("FrmOneFunction", [&](QDialog& d) {
            FrmOneFunction& e = Editor(d);
            ChooseCategory(e, ElementKind::LocalMood);
            QVERIFY(e.NewButton()->isEnabled());
            QCOMPARE(e.ElementList()->count(), 2);
            // Has to be armed before the click on New, which does not return until the nested
            // dialog is closed.
            OnModalNamed("FrmLocMood", [&](QDialog& mood) {
                nested = true;
                mood.findChild<QLineEdit*>("txtFunction")->setText(QStringLiteral("Reading"));
                static_cast<ElementEditor&>(mood).OkButton()->click();
            });
            e.NewButton()->click();
            QVERIFY(nested);
            QCOMPARE(e.ElementList()->count(), 3);
            // Moods 0 and 1 were in use, so the new one takes number 2 and is selected without a
            // further choice.
            QCOMPARE(e.ElementList()->currentItem()->data(Qt::UserRole).toInt(), ElementKey(8, 2));
            QCOMPARE(e.TargetLabel()->text(), QStringLiteral("Reading"));
            QVERIFY(e.LevelBox()->isEnabled());

            ChooseCategory(e, ElementKind::Flag);
            e.NewButton()->click();
            QCOMPARE(prompter.Boxes.size(), std::size_t(1));
            QCOMPARE(prompter.Boxes[0].Text, std::string("No More Flags Available!"));
            // Changing to flags had cleared the mood as target, and the refused New puts nothing
            // in its place.
            QCOMPARE(e.TargetLabel()->text(), QString());
            e.CancelButton()->click();
        });
        QVERIFY(EditElement(*h.Inst, ElementKind::TimedFunction, 0));
        QCOMPARE(h.Inst->LocalMoods[2].Name.TrimmedString(), std::string("Reading"));  // the nested OK stays
        // The outer dialog was cancelled, so the function still points at its relay although the
        // mood created on the way remains.
        QCOMPARE(int(h.Inst->TimedFunctions[0].TargetKind), 1);
    }

    // With every timed function of the model in use, New gives the "No More" box and opens nothing.
    void NoFreeTimedFunction() {
        Harness h;
        UseSample(h);
        RegisterFunctionEditors(h.Ctx);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        // The bound is the limit of the installation's model, and every slot below it is filled.
        const int count = h.Inst->ModelLimits.MaxTimedFunctions;
        for (int i = 0; i < count; ++i) h.Inst->TimedFunctions[static_cast<std::size_t>(i)].Name = "Busy";
        bool opened = false;
        // No dialog is expected. If one opened all the same, this would close it, and the test
        // would fail instead of hanging.
        OnModal([&opened](QDialog& d) {
            opened = true;
            d.reject();
        });
        std::string name;
        QCOMPARE(NewElement(*h.Inst, ElementKind::TimedFunction, name), -1);
        // Lets the event loop run for a moment, so that a late callback still has the chance to
        // set the flag.
        QTest::qWait(20);
        QVERIFY(!opened);
        QCOMPARE(prompter.Boxes.size(), std::size_t(1));
        QCOMPARE(prompter.Boxes[0].Text, std::string("No More Timed function Available!"));
    }

    // Every kind's captions fit in every language; the renderings show each kind in English and the
    // widest language.
    void CaptionsAndScreens() {
        struct Variant {
            int kind;
            int index;
            const char* screen;
        };
        const Variant variants[] = {{5, 0, "FrmOneFunction_timed"},
                                    {11, 0, "FrmOneFunction_transparent"},
                                    {12, 0, "FrmOneFunction_motion"}};
        int widest = 0;
        int widestOffset = 0;
        for (int offset : LanguageOffsets) {
            SetLanguageOffset(offset);
            ApplyLanguage(TableMode{});
            for (const Variant& v : variants) {
                Harness h;
                UseSample(h);
                // Set again after UseSample, so that the dialog is built in the language of this
                // round whatever the setup did.
                SetLanguageOffset(offset);
                ApplyLanguage(TableMode{});
                h.Inst->Transparents[0].Name = "Porch follows";
                h.Inst->Transparents[0].TargetKind = ElementKind::Relay;
                h.Inst->Transparents[0].TargetNumber = 4;
                h.Inst->TimedFunctions[0].TargetKind = ElementKind::Relay;
                h.Inst->TimedFunctions[0].TargetNumber = 1;
                h.Inst->TimedFunctions[0].Level = 255;
                h.Inst->TimedFunctions[0].Delay = 180;
                FrmOneFunction e(h.Ctx);
                e.setProperty("NewFnc", v.kind);
                e.setProperty("NewLd", v.index);
                e.setProperty("Action", 3);
                e.show();
                // The layout has to be settled before captions and width are measured.
                QApplication::processEvents();
                const QStringList unfit = UnfitCaptions(e);
                QVERIFY2(unfit.isEmpty(), qPrintable(QString::number(offset) + ": " + unfit.join("; ")));
                if (offset == 0) QVERIFY(SaveScreen(e, v.screen));
                // Only the timed variant competes for the widest language, since it is the one
                // rendered again below. With equal widths the first language stays.
                if (v.kind == 5 && e.width() > widest) {
                    widest = e.width();
                    widestOffset = offset;
                }
            }
        }
        Harness h;
        UseSample(h);
        SetLanguageOffset(widestOffset);
        ApplyLanguage(TableMode{});
        FrmOneFunction e(h.Ctx);
        e.setProperty("NewFnc", 5);
        e.setProperty("NewLd", 0);
        e.show();
        QVERIFY(SaveScreen(e, "FrmOneFunction_timed_widest_language"));
        // The language is shared by all tests and initTestCase runs only once, so English is
        // restored here.
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
};

// Supplies main with an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(FrmOneFunctionTest)
#include "FrmOneFunctionTest.moc"
