// The installation tree: groups, elements and the users of each element, node keys and texts, the depth
// limit on a cycle, cancel, and the double click that opens an element's editor.

#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "model/Classes.h"
#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "shell/FrmBrindel.h"
#include "shell/InstallationTree.h"
#include "shell/ShellHooks.h"

using namespace zeb;

namespace {

std::unique_ptr<Installation> NewInstallation(int model) {
    auto inst = std::make_unique<Installation>();
    AppStateRec app;
    ResetInstallation(*inst, app);
    SetModel(*inst, model);
    return inst;
}

// The tree as text: a group is G{...}, an element kind:number{...}; children in order.
QString Describe(QTreeWidgetItem* item) {
    const QVariant key = item->data(0, TreeElementKeyRole);
    QString s = key.isValid() ? QString("%1:%2").arg(key.toInt() >> 8).arg(key.toInt() & 255) : QString("G");
    if (item->childCount() > 0 || !key.isValid()) {
        QStringList children;
        for (int i = 0; i < item->childCount(); ++i) children << Describe(item->child(i));
        s += "{" + children.join(",") + "}";
    }
    return s;
}

QString Describe(QTreeWidget& tree) {
    QStringList groups;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) groups << Describe(tree.topLevelItem(i));
    return groups.join(" ");
}

// A small MAGNORA installation: two relays, a dimmer, a motor output, a sensor, a flag and their users.
std::unique_ptr<Installation> Fixture() {
    auto inst = NewInstallation(ModelIndex::Magnora);
    Installation& i = *inst;
    i.Modules[1].Name = "Relays A";
    i.Modules[1].Type = ModuleType::RelayA;
    i.Modules[1].Base = 0;
    i.Modules[1].Outputs[0].Name = "Hall light";   // relay 1
    i.Modules[1].Outputs[1].Name = "Porch";        // relay 2
    i.Modules[2].Name = "Dimmers";
    i.Modules[2].Type = ModuleType::Dimmer8;
    i.Modules[2].Base = 0;
    i.Modules[2].Outputs[0].Name = "Lounge";       // dimmer 1
    i.Modules[3].Name = "Motors";
    i.Modules[3].Type = ModuleType::MotorInterface;
    i.Modules[3].Base = 0;
    i.Modules[3].Outputs[1].Name = "Blind";        // motor output 2
    i.LocalMoods[0].Name = "Evening";
    i.LocalMoods[0].Steps[0] = {ElementKind::Relay, 1};
    i.GeneralMoods[0].Name = "All off";
    i.GeneralMoods[0].Extras[0] = {ElementKind::LocalMood, 0};
    i.Interfaces[6].Name = "Panel";
    i.Interfaces[6].Type = InterfaceType::Panel8;
    i.Interfaces[6].Buttons[2].ShortKind = ElementKind::Relay | ButtonControlBit;
    i.Interfaces[6].Buttons[2].ShortNumber = 1;
    i.Interfaces[6].Buttons[2].LongKind = ElementKind::Relay;  // the same function on a long press
    i.Interfaces[6].Buttons[2].LongNumber = 1;
    i.Interfaces[6].Buttons[2].Comment = "Door key";
    i.Interfaces[6].SensorZone = 1;
    i.Sensors[0].Name = "Living";
    i.Sensors[0].Type = 1;  // temperature
    i.Sensors[0].HeatOutput = 2;
    i.Motors[0].Name = "Blind motor";
    i.Motors[0].DirectionRelay = 255;
    i.Motors[0].PowerOutput = 2;
    i.Flags[0].Name = "Night";
    i.IfThenElses[0].Name = "If night";
    i.IfThenElses[0].CondKind = ElementKind::Flag;
    i.IfThenElses[0].CondNumber = 0;
    return inst;
}

struct Run {
    explicit Run(const Installation& inst) {
        cb.CancelRequested = [this] { return cancel; };
        cb.RequestCancel = [this] { cancel = true; };
        cb.ShowNoEnd = [this](const QString& text) { boxes << text; };
        cb.PumpEvents = [this] {
            ++pumps;
            if (cancelAfterPumps > 0 && pumps >= cancelAfterPumps) cancel = true;
        };
        tree = std::make_unique<InstallationTree>(inst, outl, cb);
    }
    QTreeWidget outl;
    InstallationTree::Callbacks cb;
    std::unique_ptr<InstallationTree> tree;
    bool cancel = false;
    int pumps = 0;
    int cancelAfterPumps = 0;
    QStringList boxes;
};

int Depth(QTreeWidgetItem* item) {
    int d = 0;
    for (int i = 0; i < item->childCount(); ++i) d = std::max(d, 1 + Depth(item->child(i)));
    return d;
}

}  // namespace

class InstallationTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }

    void emptyInstallationGivesSixExpandedEmptyGroups() {
        auto inst = NewInstallation(ModelIndex::Magnora);
        Run run(*inst);
        run.tree->DrawOutputs();
        QCOMPARE(Describe(run.outl), QString("G{} G{} G{} G{} G{} G{}"));
        const QStringList texts = {"Relays", "Dimmers", "Motor", "Sensor", "Audio zone",
                                   QString::fromStdString(KindNames[ElementKind::Flag])};
        for (int g = 0; g < 6; ++g) {
            QCOMPARE(run.outl.topLevelItem(g)->text(0), texts[g]);
            QVERIFY(run.outl.topLevelItem(g)->isExpanded());
            QVERIFY(run.outl.topLevelItem(g)->icon(0).isNull());
        }
        QCOMPARE(run.tree->TreeNodeCount(), 0);
    }

    void fixtureShowsEveryUserUnderItsElement() {
        auto inst = Fixture();
        Run run(*inst);
        run.tree->DrawOutputs();
        // Relay 1: local mood 0, inside general mood 0, and one node for the key used on short and long
        // press; relay 2: the sensor that heats with it; motor output 2: its motor function; the sensor:
        // the interface whose sensor zone it is; the flag: the If-Then-Else that tests it.
        QCOMPARE(Describe(run.outl), QString("G{1:1{8:0{10:0},100:6},1:2{20:0}} G{2:1} G{103:2{6:0}} "
                                             "G{20:0{100:6}} G{} G{15:0{4:0}}"));
        QVERIFY(run.boxes.isEmpty());

        QTreeWidgetItem* relay1 = run.outl.topLevelItem(0)->child(0);
        QCOMPARE(TreeNodeKey(relay1), QString("Key0000257"));
        QCOMPARE(TreeNodeKey(run.outl.topLevelItem(0)), QString());
        QVERIFY(relay1->text(0).contains("Hall light"));
        QCOMPARE(relay1->text(0), relay1->text(0).trimmed());
        QVERIFY(!relay1->icon(0).isNull());
        QTreeWidgetItem* key = relay1->child(1);
        QVERIFY2(key->text(0).endsWith(" : Button 3 Door key"), qPrintable(key->text(0)));
        QVERIFY(key->text(0).contains("Panel"));
        QTreeWidgetItem* zone = run.outl.topLevelItem(3)->child(0)->child(0);
        QVERIFY2(zone->text(0).endsWith(" : Sensor zone"), qPrintable(zone->text(0)));
        // Keys count every node added, in order: relay 1, local mood, general mood, key node, relay 2, ...
        QCOMPARE(TreeNodeKey(relay1->child(0)->child(0)),
                 QString("Key0002%1").arg(ElementKey(ElementKind::GeneralMood, 0)));
        QCOMPARE(TreeKeyElementKey("Key00022560"), 2560);
        QCOMPARE(TreeKeyElementKey(""), 0);
    }

    void keyNumberOfBuiltInInputsOnQuilla() {
        struct Case {
            int model;
            QString suffix;
        };
        const Case cases[] = {{ModelIndex::Quilla, " : Button 12"}, {ModelIndex::Magnora, " : Button 4"}};
        for (const Case& c : cases) {
            auto inst = NewInstallation(c.model);
            Installation& i = *inst;
            if (c.model == ModelIndex::Magnora) {
                i.Modules[0].Name = "Relays";
                i.Modules[0].Type = ModuleType::RelayA;
                i.Modules[0].Base = 0;
                i.Interfaces[2].Name = "Inputs";
                i.Interfaces[2].Type = InterfaceType::Panel8;
            }
            QCOMPARE(FindRelayModule(i, 1), 0);
            i.Modules[0].Outputs[0].Name = "Lamp";
            i.Interfaces[2].Buttons[3].ShortKind = ElementKind::Relay;
            i.Interfaces[2].Buttons[3].ShortNumber = 1;
            Run run(i);
            run.tree->DrawOutputs();
            QTreeWidgetItem* node = run.outl.topLevelItem(0)->child(0)->child(0);
            QVERIFY2(node->text(0).endsWith(c.suffix), qPrintable(node->text(0)));
        }
    }

    void cycleStopsAtTwentyLevelsWithTheDepthMessage() {
        auto inst = NewInstallation(ModelIndex::Magnora);
        Installation& i = *inst;
        i.Flags[1].Name = "Loop flag";
        i.IfThenElses[1].Name = "Loop A";
        i.IfThenElses[1].CondKind = ElementKind::Flag;
        i.IfThenElses[1].CondNumber = 1;
        i.IfThenElses[1].ThenKind = ElementKind::IfThenElse;
        i.IfThenElses[1].ThenNumber = 2;
        i.IfThenElses[2].Name = "Loop B";
        i.IfThenElses[2].ThenKind = ElementKind::IfThenElse;
        i.IfThenElses[2].ThenNumber = 1;
        Run run(i);
        run.tree->DrawOutputs();
        QCOMPARE(run.boxes.size(), 1);
        QVERIFY(run.boxes[0].startsWith("Problem: no end!\r"));
        QVERIFY(run.boxes[0].contains("Loop"));
        QVERIFY(run.cancel);
        QTreeWidgetItem* flag = run.outl.topLevelItem(5)->child(0);
        QCOMPARE(Depth(flag), 20);
    }

    void cancelStopsTheGroupAndLaterGroupsProcessOnlyTheirFirstIndex() {
        auto inst = Fixture();
        Installation& i = *inst;
        i.Modules[2].Outputs[0].Name = "";        // dimmer 1 unnamed
        i.Modules[2].Outputs[1].Name = "Second";  // dimmer 2 named: not the first index, so not reached
        Run run(i);
        run.cancelAfterPumps = 2;  // the first pump clears the tree; the second follows relay 1
        run.tree->DrawOutputs();
        // Relay 1 without its users is impossible: its users were added before the cancel; relay 2 is
        // never reached; the sensor group's first index is the sensor itself (its references are skipped).
        QCOMPARE(Describe(run.outl), QString("G{1:1{8:0{10:0},100:6}} G{} G{} G{20:0} G{} G{15:0}"));
    }

    void doubleClickOpensTheEditorOfTheNode() {
        auto data = std::make_unique<ProgramData>();
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        QList<QPair<int, int>> opened;
        Hooks().EditElement = [&opened](int kind, int number) { opened << qMakePair(kind, number); };
        FrmBrindel w(*data);
        data->Inst = *Fixture();
        w.View_Click();
        QTreeWidget* outl = w.Outl();
        QVERIFY(!outl->isHidden());

        outl->setCurrentItem(outl->topLevelItem(0));  // the first group: nothing
        w.Outl_DblClick();
        outl->setCurrentItem(outl->topLevelItem(0)->child(0));  // relay 1
        w.Outl_DblClick();
        outl->setCurrentItem(outl->topLevelItem(1));  // another group: kind 0, number 0
        w.Outl_DblClick();
        outl->setCurrentItem(outl->topLevelItem(5)->child(0)->child(0));  // If-Then-Else 0
        w.Outl_DblClick();
        QCOMPARE(opened, (QList<QPair<int, int>>{{1, 1}, {0, 0}, {4, 0}}));
        Hooks().EditElement = nullptr;
    }
};

QTEST_MAIN(InstallationTreeTest)
#include "InstallationTreeTest.moc"
