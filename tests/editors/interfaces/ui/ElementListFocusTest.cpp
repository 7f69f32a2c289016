// The keyboard focus picks nothing in the element lists of the editors: every editor with such a list, its
// stored element listed or not, the list reached with Tab or Shift+Tab and the editor closed with OK. The
// list keeps the current entry it had, and OK does what it does without the Tab: it stores the element as
// it was, byte for byte, or it refuses with the same message.

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "configfile/ConfigFile.h"
#include "editors/functions/ElementEditor.h"
#include "editors/functions/FunctionEditors.h"
#include "editors/interfaces/FrmTouchDef.h"
#include "model/Creation.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/ui/EditorDispatch.h"
#include "tests/editors/functions/ui/LogicEditorsFixture.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;

namespace {

// Relay 40 lies on no module: no list shows it. Local mood 30 has no name: no list shows it.
constexpr int UnlistedRelay = 40;
constexpr int UnlistedMood = 30;
// Flag 39 has no name: no list shows it.
constexpr int UnlistedFlag = 39;
constexpr int HallPanel = 10;

struct ListCase {
    const char* Name;
    int Kind;           // the edited element's kind and number
    int Number;
    const char* List;   // the element list's object name
    const char* Tab;    // the interface editor's tab that shows the list (null: none)
    const char* Row;    // a row label clicked first, so that the list follows its element (null: none)
    std::function<void(Installation&, bool listed)> Store;
};

ButtonRec& HallKey0(Installation& inst) { return inst.Interfaces[HallPanel].Buttons[0]; }

// Process function 0: it watches relay monitor for On and switches relay action off.
void StoreProcess(Installation& inst, int monitor, int action) {
    ProcessFunctionRec& r = inst.ProcessFunctions[0];
    r.Name = "Pump guard";
    r.MonitorKind = ElementKind::Relay;
    r.MonitorNumber = static_cast<Byte>(monitor);
    r.MonitorLevel = 255;
    r.Effect = ProcessEffect::ContinuousMonitoring;
    r.ActionKind = ElementKind::Relay;
    r.ActionNumber = static_cast<Byte>(action);
    r.ActionLevel = 0;
}

// If-Then-Else 0: while the flag "Night" is on it runs its THEN target (on), else its ELSE target (off).
void StoreIfThenElse(Installation& inst, int thenKind, int thenNumber, int elseKind, int elseNumber) {
    IfThenElseRec& r = inst.IfThenElses[0];
    r.Name = "Porch at night";
    r.CondKind = ElementKind::Flag;
    r.CondNumber = 0;
    r.ThenKind = static_cast<Byte>(thenKind);
    r.ThenNumber = static_cast<Byte>(thenNumber);
    r.ThenLevel = 255;
    r.ElseKind = static_cast<Byte>(elseKind);
    r.ElseNumber = static_cast<Byte>(elseNumber);
    r.ElseLevel = 0;
}

const std::vector<ListCase>& Cases() {
    static const std::vector<ListCase> cases{
        {"timed function", ElementKind::TimedFunction, 0, "lstOutput", nullptr, nullptr,
         [](Installation& inst, bool listed) {
             TimedFunctionRec& r = inst.TimedFunctions[0];
             r.Name = "Hall timer";
             r.TargetKind = ElementKind::Relay;
             r.TargetNumber = static_cast<Byte>(listed ? 2 : UnlistedRelay);
             r.Level = 255;
             r.Delay = 60;
         }},
        {"process function, first target", ElementKind::ProcessFunction, 0, "lstOutput_1", nullptr, nullptr,
         [](Installation& inst, bool listed) { StoreProcess(inst, listed ? 4 : UnlistedRelay, 5); }},
        {"process function, second target", ElementKind::ProcessFunction, 0, "lstOutput_2", nullptr, nullptr,
         [](Installation& inst, bool listed) { StoreProcess(inst, 4, listed ? 5 : UnlistedRelay); }},
        // Either target of an If-Then-Else function is optional: an unlisted one must neither be refused nor
        // dropped.
        {"If-Then-Else, else target a relay", ElementKind::IfThenElse, 0, "lstOutput_2", nullptr, nullptr,
         [](Installation& inst, bool listed) {
             StoreIfThenElse(inst, ElementKind::Relay, 2, ElementKind::Relay, listed ? 3 : UnlistedRelay);
         }},
        {"If-Then-Else, else target a local mood", ElementKind::IfThenElse, 0, "lstOutput_2", nullptr, nullptr,
         [](Installation& inst, bool listed) {
             StoreIfThenElse(inst, ElementKind::Relay, 2, ElementKind::LocalMood, listed ? 1 : UnlistedMood);
         }},
        {"If-Then-Else, else target a flag", ElementKind::IfThenElse, 0, "lstOutput_2", nullptr, nullptr,
         [](Installation& inst, bool listed) {
             StoreIfThenElse(inst, ElementKind::Relay, 2, ElementKind::Flag, listed ? 2 : UnlistedFlag);
         }},
        {"If-Then-Else, then target", ElementKind::IfThenElse, 0, "lstOutput_1", nullptr, nullptr,
         [](Installation& inst, bool listed) {
             StoreIfThenElse(inst, ElementKind::Relay, listed ? 2 : UnlistedRelay, ElementKind::Flag, 1);
         }},
        {"condition", ElementKind::Condition, 0, "lstOutput", nullptr, nullptr,
         [](Installation& inst, bool listed) {
             ConditionRec& r = inst.Conditions[0];
             r.Name = "Porch lit";
             r.TermKind[0] = ElementKind::Flag;
             r.TermNumber[0] = 1;
             r.TermLevel[0] = 255;
             r.TermKind[1] = ElementKind::Relay;  // the last term: the one selected when the editor opens
             r.TermNumber[1] = static_cast<Byte>(listed ? 6 : UnlistedRelay);
             r.TermLevel[1] = 255;
             r.TermOperator[1] = 0x10;
         }},
        {"local mood", ElementKind::LocalMood, 3, "lstOutput", nullptr, "lblOutput_0",
         [](Installation& inst, bool listed) {
             LocalMoodRec& r = inst.LocalMoods[3];
             r.Name = "Keys";
             r.Steps[0] = {ElementKind::Relay, static_cast<Byte>(listed ? 1 : UnlistedRelay), 255};
             r.Steps[1] = {ElementKind::Relay, 2, 0};
         }},
        {"general mood", ElementKind::GeneralMood, 0, "lstOutput_0", nullptr, nullptr,
         [](Installation& inst, bool) {
             GeneralMoodRec& r = inst.GeneralMoods[0];
             r.Name = "All on";
             r.RelayState[3] = 255;
         }},
        {"interface, short press", ElementKind::Interface, HallPanel, "CboFuncName_0_List", "9a", nullptr,
         [](Installation& inst, bool listed) {
             ButtonRec& key = HallKey0(inst);
             key.ShortKind = static_cast<Byte>((key.ShortKind & 0xC0) | ElementKind::LocalMood);
             key.ShortNumber = static_cast<Byte>(listed ? 0 : UnlistedMood);
         }},
        {"interface, long press", ElementKind::Interface, HallPanel, "CboFuncName_1_List", "2a", nullptr,
         [](Installation& inst, bool listed) {
             ButtonRec& key = HallKey0(inst);
             key.ShortKind = static_cast<Byte>((key.ShortKind & 0xC0) | ElementKind::LocalMood);
             key.ShortNumber = 1;
             key.LongKind = static_cast<Byte>((key.LongKind & 0xC0) | ElementKind::LocalMood);
             key.LongNumber = static_cast<Byte>(listed ? 0 : UnlistedMood);
         }},
    };
    return cases;
}

const ListCase& CaseNamed(const char* name) {
    for (const ListCase& c : Cases())
        if (std::string(c.Name) == name) return c;
    qFatal("no case %s", name);
}

enum class Way { None, Tab, Backtab };

// The installation around the cases: the relays, dimmers, flags and zones of the logic editors' tests,
// two named local moods and a hall panel, every editor registered with the dispatch.
struct Fixture {
    test::Harness h{0};
    RecordingPrompter prompter;
    ScopedPrompter scoped{prompter};

    Fixture() {
        ApplyLanguage(TableMode{});
        test::PopulateLogicInstallation(*h.Inst);
        RegisterFunctionEditors(h.Ctx);
        RegisterInterfaceEditor(h.Ctx);
        RegisterShellEditors(h.Ctx);
        Installation& inst = *h.Inst;
        inst.LocalMoods[0].Name = "Evening";
        inst.LocalMoods[0].Steps[0] = {ElementKind::Relay, 1, 255};
        inst.LocalMoods[1].Name = "Reading";
        inst.LocalMoods[1].Steps[0] = {ElementKind::Relay, 2, 255};
        InterfaceRec& panel = inst.Interfaces[HallPanel];
        panel.Name = "Hall panel";
        panel.Type = InterfaceType::Panel8;
        InitInterfaceButtons(ListGroup::TouchPanels, panel, panel.Type, true);
    }
    Installation& Inst() { return *h.Inst; }
};

bool TakesTab(const QWidget* w, const QWidget* window) {
    return w != window && w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy();
}

// The control that Tab (forward) or Shift+Tab (backward) leaves for the list.
QWidget* Neighbour(QWidget* list, bool before) {
    QWidget* window = list->window();
    for (QWidget* w = before ? list->previousInFocusChain() : list->nextInFocusChain(); w && w != list;
         w = before ? w->previousInFocusChain() : w->nextInFocusChain())
        if (TakesTab(w, window)) return w;
    return nullptr;
}

void ShowTab(QDialog& d, const char* key) {
    auto* tabs = d.findChild<QTabBar*>("TabStrip");
    if (!tabs) return;
    for (int t = 0; t < tabs->count(); ++t)
        if (tabs->tabData(t).toString() == QLatin1String(key)) tabs->setCurrentIndex(t);
}

struct Outcome {
    bool Opened = false;
    bool Reached = false;     // the Tab put the focus into the list
    int RowBefore = -2;       // the list's current row before and after the key
    int RowAfter = -2;
    bool Accepted = false;    // OK closed the editor
    std::vector<std::string> Messages;
    int Beeps = 0;
    bool StoredAsBefore = false;
    std::string Difference;
};

Outcome Run(const ListCase& c, bool listed, Way way, const QString& screen = {}) {
    Fixture f;
    c.Store(f.Inst(), listed);
    PurgeUnusedZones(f.Inst());  // as a loaded file is
    const Installation stored = f.Inst();
    const std::vector<std::uint8_t> before = EncodeInstallationFile(f.Inst());
    Outcome o;
    test::OnModal([&](QDialog& d) {
        o.Opened = true;
        d.activateWindow();
        if (!QTest::qWaitForWindowActive(&d)) return;
        if (c.Tab) ShowTab(d, c.Tab);
        if (c.Row) QTest::mouseClick(d.findChild<QWidget*>(c.Row), Qt::LeftButton);
        auto* list = d.findChild<QListWidget*>(c.List);
        if (!list) return;
        o.RowBefore = list->currentRow();
        if (way != Way::None) {
            QWidget* from = Neighbour(list, way == Way::Tab);
            if (!from) return;
            from->setFocus(way == Way::Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // (A term's or step's level box selects its row when it takes the focus, and the list follows.)
            o.RowBefore = list->currentRow();
            QTest::keyClick(from, way == Way::Tab ? Qt::Key_Tab : Qt::Key_Backtab);
            o.Reached = QApplication::focusWidget() == list;
            o.RowAfter = list->currentRow();
            if (!screen.isEmpty()) test::SaveScreen(d, d.objectName() + QStringLiteral("_focus_") + screen);
        }
        SetEditAccepted(false);
        QTest::mouseClick(static_cast<ElementEditor&>(d).OkButton(), Qt::LeftButton);
        o.Accepted = !d.isVisible() && EditAccepted();
        if (d.isVisible()) d.reject();
    });
    EditElement(f.Inst(), c.Kind, c.Number);
    for (const BoxRequest& b : f.prompter.Boxes) o.Messages.push_back(b.Text);
    o.Beeps = f.prompter.Beeps;
    o.StoredAsBefore = EncodeInstallationFile(f.Inst()) == before;
    o.Difference = zeb::testing::InstallationDifference(stored, f.Inst());
    return o;
}

}  // namespace

class ElementListFocusTest : public QObject {
    Q_OBJECT

private slots:
    void keyboardFocusPicksNothing_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("backward");
        for (int i = 0; i < static_cast<int>(Cases().size()); ++i)
            for (bool listed : {true, false}) {
                // The general mood's lists show every named output, and the editor sets an output without a
                // name to Uncoupled by its own rule: there is no stored output that they do not show.
                if (!listed && Cases()[static_cast<std::size_t>(i)].Kind == ElementKind::GeneralMood) continue;
                for (bool backward : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(Cases()[static_cast<std::size_t>(i)].Name),
                                                      listed ? QStringLiteral("listed") : QStringLiteral("not listed"),
                                                      backward ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"))))
                        << i << listed << backward;
            }
    }

    void keyboardFocusPicksNothing() {
        QFETCH(int, index);
        QFETCH(bool, listed);
        QFETCH(bool, backward);
        const ListCase& c = Cases()[static_cast<std::size_t>(index)];
        const Outcome plain = Run(c, listed, Way::None);
        QVERIFY(plain.Opened);
        QVERIFY2(plain.StoredAsBefore, plain.Difference.c_str());
        // The stored element is the list's current entry when the list shows it (the general mood's output
        // lists have none).
        QCOMPARE(plain.RowBefore >= 0, listed && c.Kind != ElementKind::GeneralMood);

        QString screen;
        if (!backward) {
            screen = QStringLiteral("%1_%2").arg(QLatin1String(c.List),
                                                 listed ? QStringLiteral("listed") : QStringLiteral("unlisted"));
        }
        const Outcome tabbed = Run(c, listed, backward ? Way::Backtab : Way::Tab, screen);
        QVERIFY(tabbed.Opened);
        QVERIFY(tabbed.Reached);
        QCOMPARE(tabbed.RowAfter, tabbed.RowBefore);
        QCOMPARE(tabbed.Accepted, plain.Accepted);
        QCOMPARE(tabbed.Messages, plain.Messages);
        QCOMPARE(tabbed.Beeps, plain.Beeps);
        QVERIFY2(tabbed.StoredAsBefore, tabbed.Difference.c_str());
    }

    // The two reproductions: a hall panel's key on a local mood that the list does not show keeps it, and a
    // timed function aimed at a relay that no module holds is still refused for lack of a target.
    void reproductions() {
        const Outcome key = Run(CaseNamed("interface, short press"), false, Way::Tab);
        QVERIFY(key.Accepted);
        QVERIFY2(key.StoredAsBefore, key.Difference.c_str());
        const Outcome timed = Run(CaseNamed("timed function"), false, Way::Tab);
        QVERIFY(!timed.Accepted);
        QCOMPARE(timed.Messages, std::vector<std::string>{"Select an item!"});
        QVERIFY2(timed.StoredAsBefore, timed.Difference.c_str());
    }
};

QTEST_MAIN(ElementListFocusTest)
#include "ElementListFocusTest.moc"
