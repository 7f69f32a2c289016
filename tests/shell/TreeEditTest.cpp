// A double click in the main window's tree opens the element's editor through the dispatch; after OK the
// tree is built anew (names and links as they now are) with the edited element's node chosen and in view;
// after Cancel, or for a kind without an editor, the tree is left as it was.

#include <QDialog>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

#include "model/Kinds.h"
#include "model/Prompter.h"
#include "model/ui/EditorDispatch.h"
#include "shell/FrmBrindel.h"
#include "shell/InstallationTree.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"

using namespace zeb;

namespace {

// An editor that runs a change on the installation and closes with OK, or cancels.
class StandInEditor : public QDialog {
public:
    StandInEditor(Installation& inst, std::function<void(Installation&)> change, QWidget* parent)
        : QDialog(parent), inst_(inst), change_(std::move(change)) {
        setObjectName(QStringLiteral("StandIn"));
    }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (change_) {
                    change_(inst_);
                    SetEditAccepted(true);
                    accept();
                } else {
                    SetEditAccepted(false);
                    reject();
                }
            },
            Qt::QueuedConnection);
    }

private:
    Installation& inst_;
    std::function<void(Installation&)> change_;
};

struct Window {
    Window() {
        qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
        Hooks().PollLiveStates = [] {};
        Hooks().EditElement = nullptr;
        data = std::make_unique<ProgramData>();
        w = std::make_unique<FrmBrindel>(*data);
        Installation& i = data->Inst;
        i.Modules[1].Name = "Relays A";
        i.Modules[1].Type = ModuleType::RelayA;
        // Relays 9 to 16 (the model's built-in module holds 1 to 8).
        for (int n = 0; n < 8; ++n) i.Modules[1].Outputs[static_cast<std::size_t>(n)].Name = "Relay " + std::to_string(n + 9);
        for (int f = 0; f < 30; ++f) i.Flags[static_cast<std::size_t>(f)].Name = "Flag " + std::to_string(f);
        i.TimedFunctions[0].Name = "Stairs";
        i.TimedFunctions[0].TargetKind = ElementKind::Relay;  // the last relay: out of view in a low window
        i.TimedFunctions[0].TargetNumber = 16;
        w->resize(500, 200);
        w->show();
        w->DrawOutputs();
    }

    void UseEditor(std::function<void(Installation&)> change) {
        RegisterElementEditor(QStringLiteral("FrmOneFunction"),
                              [change](Installation& inst, QWidget* parent) -> QDialog* {
                                  return new StandInEditor(inst, change, parent);
                              });
    }

    QTreeWidgetItem* NodeOf(int key) { return FindTreeNode(*w->Outl(), TreeNodePath{}, key); }

    QTemporaryDir dir;
    RecordingPrompter prompter;
    ScopedPrompter scoped{prompter};
    std::unique_ptr<ProgramData> data;
    std::unique_ptr<FrmBrindel> w;
};

bool InView(QTreeWidget& tree, QTreeWidgetItem* item) {
    const QRect rect = tree.visualItemRect(item);
    return !rect.isEmpty() && tree.viewport()->rect().contains(rect);
}

}  // namespace

class TreeEditTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ClearElementEditors();
        SetEditAccepted(false);
    }

    // OK: renamed in the tree, the same node chosen and in view.
    void okRebuildsWithTheNodeChosen() {
        Window t;
        t.UseEditor([](Installation& inst) { inst.TimedFunctions[0].Name = "Staircase"; });
        QTreeWidgetItem* node = t.NodeOf(ElementKey(ElementKind::TimedFunction, 0));
        QVERIFY(node);
        QVERIFY(node->text(0).contains("Stairs"));
        const TreeNodePath before = PathOfTreeNode(node);
        t.w->Outl()->setCurrentItem(node);
        t.w->Outl()->collapseAll();
        t.w->Outl()->scrollToTop();
        QVERIFY(!InView(*t.w->Outl(), node));
        t.w->Outl_DblClick();
        QTreeWidgetItem* current = t.w->Outl()->currentItem();
        QVERIFY(current);
        QCOMPARE(current->data(0, TreeElementKeyRole).toInt(), ElementKey(ElementKind::TimedFunction, 0));
        QVERIFY(current->text(0).contains("Staircase"));
        QCOMPARE(PathOfTreeNode(current).Group, before.Group);
        QVERIFY(current->parent()->isExpanded());
        QVERIFY(PathOfTreeNode(current).Keys == before.Keys);
        QVERIFY(InView(*t.w->Outl(), current));
    }

    // OK after the element's link changed: the node is found under its new parent.
    void okFollowsAChangedLink() {
        Window t;
        t.UseEditor([](Installation& inst) {
            inst.TimedFunctions[0].TargetKind = ElementKind::Relay;
            inst.TimedFunctions[0].TargetNumber = 10;
        });
        QTreeWidgetItem* node = t.NodeOf(ElementKey(ElementKind::TimedFunction, 0));
        QCOMPARE(node->parent()->data(0, TreeElementKeyRole).toInt(), ElementKey(ElementKind::Relay, 16));
        t.w->Outl()->setCurrentItem(node);
        t.w->Outl_DblClick();
        QTreeWidgetItem* current = t.w->Outl()->currentItem();
        QVERIFY(current);
        QCOMPARE(current->data(0, TreeElementKeyRole).toInt(), ElementKey(ElementKind::TimedFunction, 0));
        QCOMPARE(current->parent()->data(0, TreeElementKeyRole).toInt(), ElementKey(ElementKind::Relay, 10));
    }

    // Cancel, or a kind without an editor: the tree stays as it was (the same node objects).
    void cancelLeavesTheTree() {
        Window t;
        t.UseEditor(nullptr);
        QTreeWidgetItem* node = t.NodeOf(ElementKey(ElementKind::TimedFunction, 0));
        t.w->Outl()->setCurrentItem(node);
        SetEditAccepted(true);  // a stale OK of an earlier editor does not count
        t.w->Outl_DblClick();
        QCOMPARE(t.w->Outl()->currentItem(), node);

        QTreeWidgetItem* relay = t.NodeOf(ElementKey(ElementKind::Relay, 16));
        QVERIFY(relay);
        t.w->Outl()->setCurrentItem(relay);
        SetEditAccepted(true);
        t.w->Outl_DblClick();  // relays have no editor: a beep
        QCOMPARE(t.prompter.Beeps, 1);
        QCOMPARE(t.w->Outl()->currentItem(), relay);
    }
};

QTEST_MAIN(TreeEditTest)
#include "TreeEditTest.moc"
