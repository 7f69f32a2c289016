// The sample installation (voztool sample) is one the program could have made: every element it holds is
// listed by the list window, opens from there in its editor and closes with OK without an edit, accepted,
// with no message, and the installation's file bytes stay as they were. One editor of each form is rendered.

#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "configfile/ConfigFile.h"
#include "editors/functions/FunctionEditors.h"
#include "editors/functions/GeneralMoodOutputs.h"
#include "editors/interfaces/FrmTouchDef.h"
#include "editors/lists/FrmList.h"
#include "editors/lists/FrmOutput.h"
#include "model/Classes.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/ValueKinds.h"
#include "model/ui/EditorDispatch.h"
#include "texts/ElementCreation.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;

namespace {

// The sample house with every editor of the program registered, as the program does at start.
struct Sample {
    // H is declared before Services, so it exists when the constructor body uses its context and
    // is destroyed after everything else in Sample.
    test::Harness H{ModelIndex::Magnora};
    ListWindowServices Services;
    Sample() {
        ApplyLanguage(TableMode{});
        zeb::testing::MakeSampleInstallation(*H.Inst, H.App);
        // The editor registry lives outside this object, so it is emptied before this sample
        // registers its own editors.
        ClearElementEditors();
        RegisterShellEditors(H.Ctx);
        RegisterFunctionEditors(H.Ctx);
        RegisterOutputEditor(H.Ctx);
        RegisterInterfaceEditor(H.Ctx);
        // The services are asked for last, once the sample is filled and all four registrations
        // have been made.
        Services = ListServicesFor(nullptr, H.Ctx);
    }
    // This body runs before H is destroyed, so the editors registered with its context are gone
    // from the registry while that context still exists.
    ~Sample() { ClearElementEditors(); }
};

// A row of the list window that was opened: the mode, the group and the row's key.
struct Listed {
    // In the keys this test builds, the element's index is in the low byte and, except for
    // NotConnected, the group is above it: index 5 of group g is g * 256 + 5, from which key >> 8
    // gives g and key & 0xFF gives 5.
    int Mode, Group, Key;
    bool operator==(const Listed&) const = default;
};
// QSet needs this hash beside operator==. It mixes the same three fields that the comparison uses,
// so equal entries hash alike.
size_t qHash(const Listed& l, size_t seed = 0) { return qHashMulti(seed, l.Mode, l.Group, l.Key); }

// Where the bytes of two file images first differ.
qsizetype FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    // Only the common length is compared. {1, 2, 3} against {1, 9, 3} gives 1, and {1, 2} against
    // {1, 2, 3} gives 2, the shorter length. Equal images give their full length, so the caller
    // has to know beforehand that they differ.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<qsizetype>(i);
    return static_cast<qsizetype>(n);
}

}  // namespace

class SampleElementsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot of this name once, before the first test, so the separator is set by
    // the time editors show or read numbers.
    void initTestCase() { test::UsePointSeparator(); }

    // A dimmer level set through a value box is a byte of the dim-level table (a percentage).
    void everyDimmerLevelIsOneTheBoxesGive() {
        Sample sample;
        const Installation& inst = *sample.H.Inst;
        const auto& table = DimLevelTable();
        // The lambda is generic so that it takes both Steps and Extras. A failing QVERIFY2 returns
        // from the lambda alone: the rest of that mood is skipped, the test counts as failed, and
        // the loops below go on with the next mood.
        const auto check = [&table](const auto& steps, const QString& mood) {
            for (const auto& step : steps)
                if (step.Kind == ElementKind::Dimmer)
                    QVERIFY2(std::find(table.begin(), table.begin() + 101, step.Level) != table.begin() + 101,
                             qPrintable(mood + ": " + QString::number(step.Level)));
        };
        for (const LocalMoodRec& m : inst.LocalMoods) check(m.Steps, QString::fromStdString(m.Name.TrimmedString()));
        for (const TimedLocalMoodRec& m : inst.TimedLocalMoods)
            check(m.Steps, QString::fromStdString(m.Name.TrimmedString()));
        for (const GeneralMoodRec& m : inst.GeneralMoods)
            check(m.Extras, QString::fromStdString(m.Name.TrimmedString()));
    }

    // A general mood holds the relay and dimmer states its editor makes (relays Off, On or Uncoupled,
    // dimmers a byte of the dim-level table or Uncoupled), and its editor shows none of them as "????".
    void everyGeneralMoodStateIsOneTheEditorMakes() {
        Sample sample;
        const Installation& inst = *sample.H.Inst;
        const auto& table = DimLevelTable();
        // Faults are collected and reported together at the end, so one run names every bad state
        // and not just the first.
        QStringList faults;
        for (const GeneralMoodRec& m : inst.GeneralMoods) {
            const QString mood = QString::fromStdString(m.Name.TrimmedString());
            // Outputs are numbered from 1 and the number is used directly as the index, so entry 0
            // is not looked at and the state arrays need room for the count plus one.
            for (int n = 1; n <= GeneralMoodRelayCount; ++n) {
                const int state = m.RelayState[static_cast<std::size_t>(n)];
                // Any other byte is a fault, even one that could pass for "on": a relay stored as
                // 1 is reported, because On is 255.
                if (state != 0 && state != 255 && state != UncoupledLevel)
                    faults << QStringLiteral("%1: relay %2 at %3").arg(mood).arg(n).arg(state);
            }
            for (int n = 1; n <= GeneralMoodDimmerCount; ++n) {
                const int state = m.DimmerState[static_cast<std::size_t>(n)];
                // Uncoupled is accepted before the table is searched, so it does not have to be
                // one of the 101 levels.
                if (state != UncoupledLevel && std::find(table.begin(), table.begin() + 101, state) == table.begin() + 101)
                    faults << QStringLiteral("%1: dimmer %2 at %3").arg(mood).arg(n).arg(state);
            }
            // The same mood is loaded into the class that supplies the editor's texts, without
            // opening a dialog, and each output it lists is asked for its text.
            GeneralMoodOutputs shown;
            shown.Load(inst, m);
            for (int list : {GeneralMoodRelays, GeneralMoodDimmers})
                for (int n : shown.Listed(inst, list))
                    if (shown.StateText(list, n) == "????")
                        faults << QStringLiteral("%1: list %2, output %3 shown as ????").arg(mood).arg(list).arg(n);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void everyElementOpensFromItsListAndOkChangesNothing() {
        Sample sample;
        Installation& inst = *sample.H.Inst;
        // While the scoped object lives, messages land in prompter.Boxes, where they can be
        // counted and quoted.
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        // The reference image is taken before any editor opens, and every later image is compared
        // with this one.
        const std::vector<std::uint8_t> file = EncodeInstallationFile(inst);
        QStringList faults;
        QSet<QString> rendered;
        QSet<Listed> opened;
        for (int mode : {ListMode::Outputs, ListMode::Interfaces, ListMode::Functions, ListMode::Rooms}) {
            for (const ListGroupItem& group : ListGroupItems(mode)) {
                FrmList list(sample.Services);
                list.SetMode(mode);
                list.FillList(group.Group);
                // Row 0 is skipped, and the row count is read anew on each pass because the list
                // has been through an edit in between.
                for (int row = 1; row < list.Grid()->rowCount(); ++row) {
                    const int key = list.RowKey(row);
                    const QString what = QStringLiteral("mode %1, group %2, row %3 (%4 %5)")
                                             .arg(mode)
                                             .arg(group.Group)
                                             .arg(list.Grid()->item(row, 0) ? list.Grid()->item(row, 0)->text() : "")
                                             .arg(key >> 8)
                                             .arg(key & 0xFF);
                    list.SelectRow(row);
                    // The number of messages so far is kept, so a higher number afterwards means
                    // that this element caused one.
                    const std::size_t boxes = prompter.Boxes.size();
                    QString form;
                    // -1 is neither Accepted nor Rejected, so a dialog that never finishes is not
                    // taken for an accepted one.
                    int result = -1;
                    bool stayedOpen = false;
                    // The handler must be in place before the edit click below, because that call
                    // does not return until the modal dialog has closed. If no dialog comes up,
                    // form stays empty.
                    test::OnModal([&](QDialog& d) {
                        form = d.objectName();
                        QObject::connect(&d, &QDialog::finished, [&result](int r) { result = r; });
                        // The name is remembered only when SaveScreen succeeds, so after a failure
                        // the next element with the same form tries again.
                        if (!rendered.contains(form) && test::SaveScreen(d, form + QStringLiteral("_Sample")))
                            rendered << form;
                        // The OK button goes by one of two object names. If neither is found
                        // nothing is clicked, the dialog stays visible and the element is reported
                        // as refused.
                        QPushButton* ok = d.findChild<QPushButton*>(QStringLiteral("cmdOk"));
                        if (!ok) ok = d.findChild<QPushButton*>(QStringLiteral("cmdTouchDefOK"));
                        if (ok) ok->click();
                        stayedOpen = d.isVisible();
                    });
                    list.cmdListEdit_Click();
                    if (form.isEmpty()) {
                        faults << what + ": no editor opened";
                        // The element is not added to opened, so the closing check may report it a
                        // second time as not listed.
                        continue;
                    }
                    // Elements whose OK is refused are added too, since this set records what
                    // could be opened and not how it ended.
                    opened << Listed{mode, group.Group, key};
                    // A refusal quotes the last message if there was one. The second branch
                    // catches an editor that accepted but still had something to say.
                    if (stayedOpen || result != QDialog::Accepted)
                        faults << what + ": " + form + " refused OK" +
                                      (prompter.Boxes.size() > boxes
                                           ? " (" + QString::fromStdString(prompter.Boxes.back().Text) + ")"
                                           : QString());
                    else if (prompter.Boxes.size() > boxes)
                        faults << what + ": " + form + " said " +
                                      QString::fromStdString(prompter.Boxes.back().Text);
                    const std::vector<std::uint8_t> now = EncodeInstallationFile(inst);
                    if (now != file) {
                        faults << what + ": " + form + " changed byte " +
                                      QString::number(FirstDifference(file, now));
                        // The sample is built again after a change, so that one editor's fault is
                        // not blamed on every element opened after it.
                        zeb::testing::MakeSampleInstallation(inst, sample.H.App);
                    }
                }
            }
        }

        // Every element the sample holds was among them.
        const auto expect = [&](bool exists, int mode, int group, int key) {
            if (exists && !opened.contains(Listed{mode, group, key}))
                faults << QStringLiteral("mode %1, group %2: element %3 %4 not listed")
                              .arg(mode)
                              .arg(group)
                              .arg(key >> 8)
                              .arg(key & 0xFF);
        };
        // Keys of this group are the bare index, without the group * 256 that the other
        // expectations add.
        for (int i = 0; i < static_cast<int>(NotConnectedCount); ++i)
            expect(ItemExists(inst, ListGroup::NotConnected, i), ListMode::Outputs, ListGroup::NotConnected, i);
        for (std::size_t i = 0; i < ModuleCount; ++i) {
            // A module is expected in one of two groups, dimmer modules or else relay modules.
            // Type 0 marks an empty slot, for which the group worked out here has no effect.
            const int group = ModuleTypeClass(inst.Modules[i].Type) == ItemClass::DimmerModule ? ListGroup::DimmerModules
                                                                                               : ListGroup::RelayModules;
            expect(inst.Modules[i].Type != 0, ListMode::Outputs, group, group * 256 + static_cast<int>(i));
        }
        // 256 indices are tried because that is all the low byte of a key can tell apart.
        // Interfaces are looked for in the AllInterfaces group alone.
        for (int i = 0; i < 256; ++i)
            expect(ItemExists(inst, ListGroup::AllInterfaces, i), ListMode::Interfaces, ListGroup::AllInterfaces,
                   ListGroup::AllInterfaces * 256 + i);
        for (const ListGroupItem& group : ListGroupItems(ListMode::Functions))
            for (int i = 0; i < 256; ++i)
                expect(ElementExists(inst, group.Group, i), ListMode::Functions, group.Group, group.Group * 256 + i);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(SampleElementsTest)
#include "SampleElementsTest.moc"
