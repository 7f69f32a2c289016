// Every editor and dialog that shows element names fits a screen of 1366 x 768 pixels, however long the
// names. Each window is opened twice: on the sample house, and with every name filling its field with the
// widest capital. With the wide names its frame is no larger than the screen and lies wholly on it when
// centred; its size and least size are no larger than with the sample's names (the list window's columns
// may widen, up to a bound); and a label or drop-down list whose text does not fit shows it shortened
// with an ellipsis, the whole text in its tool tip. The windows run on such a screen (the offscreen
// platform configured to 1366 x 768), and each is rendered with the wide names for review.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "clocktool/ui/FrmClkEdit.h"
#include "editors/functions/FunctionEditors.h"
#include "editors/interfaces/FrmTouchDef.h"
#include "editors/lists/FrmList.h"
#include "editors/lists/FrmOutput.h"
#include "model/Kinds.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ui/CenterForm.h"
#include "model/ui/EditorDispatch.h"
#include "shell/FrmName.h"
#include "shell/FrmOptions.h"
#include "shell/FrmRoom.h"
#include "tests/shell/DialogTestSupport.h"
#include "tests/support/ClockFixtures.h"
#include "tests/support/FullWidthNames.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/ui/ScreenShot.h"
#include "texts/ui/ElidedTexts.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// The smallest screen the program is made for.
constexpr QSize SmallScreen(1366, 768);

// What a window frame adds on a desktop beyond the frame the offscreen platform reports: a title bar.
constexpr int TitleBarHeight = 32;

// Interfaces the sample lacks, whose keys show shared names: an audio panel and an alarm interface.
constexpr int AudioPanel = 8;
constexpr int AlarmPanel = 9;

// The sample house with an audio panel and an alarm interface, with every editor registered; its names as
// the sample has them, or every name as wide as its field can hold. A window is checked at a number of
// moments (Check): the run with the sample's names notes the size and the least size of the window at
// each, and the run with wide names compares.
struct Rig {
    Harness H;
    RecordingPrompter Prompter;
    ScopedPrompter Scoped{Prompter};
    bool WideNames;
    bool ColumnsFitNames = false;  // the window's size may follow the names, within the screen
    std::vector<std::pair<QSize, QSize>>& Sizes;  // size and least size at each check: noted, or compared
    std::size_t Checked = 0;
    int Shortened = 0;  // label and list texts seen shortened

    Rig(bool wideNames, std::vector<std::pair<QSize, QSize>>& sizes) : WideNames(wideNames), Sizes(sizes) {
        Installation& inst = *H.Inst;
        zeb::testing::MakeSampleInstallation(inst, H.App);
        // The analog inputs: the living temperature on input 1, a light sensor switching the porch light
        // on input 2.
        InterfaceRec& analog = inst.Interfaces[7];
        analog.Buttons[0].ShortKind = ElementKind::Sensor;
        analog.Buttons[1].ShortKind = ElementKind::Sensor;
        analog.Buttons[1].ShortNumber = 2;
        inst.Sensors[1].Name = "Porch light level";
        inst.Sensors[1].Type = SensorType::LightDark;
        inst.Sensors[1].HeatOutput = ElementKind::Relay;
        inst.Sensors[1].CoolOutput = 4;
        InterfaceRec& audio = inst.Interfaces[AudioPanel];
        audio.Name = "Audio";
        audio.Type = InterfaceType::AudioAccess;
        audio.Buttons[0].ShortKind = ElementKind::AudioZone;
        audio.Buttons[0].ShortNumber = 1;
        inst.AudioZones[0].Name = "Living music";
        inst.AudioZones[0].ZoneType = 1;
        InterfaceRec& alarm = inst.Interfaces[AlarmPanel];
        alarm.Name = "Alarm";
        alarm.Type = InterfaceType::Galaxy;
        alarm.Buttons[0].LongKind = ElementKind::SecurityZone;
        alarm.Buttons[0].LongNumber = 17;
        inst.SecurityZoneNames[17].Name = "Garage";
        // The message on every display panel, which its editor lists.
        inst.Messages[0].Interface = 0;
        // What the options dialog shows: the site and the start function.
        inst.SystemSettings.SiteName = "Villa Morgenrood";
        inst.SystemSettings.StartKind = ElementKind::LocalMood;
        inst.SystemSettings.StartNumber = 0;
        if (wideNames) zeb::testing::MakeNamesWide(inst);
        ClearElementEditors();
        RegisterFunctionEditors(H.Ctx);
        RegisterShellEditors(H.Ctx);
        RegisterInterfaceEditor(H.Ctx);
        RegisterOutputEditor(H.Ctx);
    }

    // Lays the shown window out. With the sample's names: notes its size and least size. With wide names:
    // renders it as <window>_WideNames<screen> (not when screen is null), checks that its frame, with a
    // title bar, fits the small screen and lies on it when centred, and that neither its size nor its least
    // size is larger than with the sample's names (unless ColumnsFitNames). False once the test failed.
    bool Check(QWidget& window, const char* screen = nullptr) {
        // Every layout measured afresh: a page that has not been shown yet may keep hints from before the
        // form loaded.
        for (QLayout* layout : window.findChildren<QLayout*>()) layout->invalidate();
        QApplication::processEvents();
        const QSize size = window.frameGeometry().size();
        const QSize least = window.minimumSizeHint();
        if (!WideNames) {
            Sizes.emplace_back(size, least);
            return true;
        }
        [&] {
            QVERIFY(Checked < Sizes.size());
            const auto [sampleSize, sampleLeast] = Sizes[Checked++];
            if (screen)
                QVERIFY(SaveScreen(window, window.objectName() + QStringLiteral("_WideNames") + QLatin1String(screen)));
            else
                window.grab();
            // A label text that does not fit is shortened with an ellipsis and whole in the label's tool
            // tip, never cut off.
            for (QLabel* label : window.findChildren<QLabel*>()) {
                if (!label->isVisibleTo(&window) || label->wordWrap() || !label->pixmap().isNull()) continue;
                auto* elided = qobject_cast<ElidedLabel*>(label);
                const bool shortened = elided ? elided->ShownText() != label->text() : label->sizeHint().width() > label->width();
                if (!shortened) continue;
                ++Shortened;
                QVERIFY2(elided, qPrintable(label->objectName() + QStringLiteral(" cuts off \"") + label->text() + '"'));
                QCOMPARE(label->toolTip(), label->text());
            }
            // So is the chosen entry of a drop-down list.
            for (QComboBox* box : window.findChildren<QComboBox*>()) {
                if (!box->isVisibleTo(&window) || box->isEditable()) continue;
                QStyleOptionComboBox option;
                option.initFrom(box);
                const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
                if (box->fontMetrics().horizontalAdvance(box->currentText()) <= field.width() - 2) continue;
                ++Shortened;
                QVERIFY2(box->toolTip() == box->currentText(),
                         qPrintable(box->objectName() + QStringLiteral(" cuts off \"") + box->currentText() + '"'));
            }
            const QRect area(QPoint(0, 0), SmallScreen);
            const QSize frame = size + QSize(0, TitleBarHeight);
            const QRect centred(CenteredTopLeft(area, frame), frame);
            const auto text = [](QSize s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); };
            const QString what = QStringLiteral("%1 at check %2: frame %3, least %4; with the sample's names %5, %6")
                                     .arg(window.objectName())
                                     .arg(Checked)
                                     .arg(text(size), text(least), text(sampleSize), text(sampleLeast));
            QVERIFY2(area.contains(centred), qPrintable(what));
            if (ColumnsFitNames) return;
            QVERIFY2(size.width() <= sampleSize.width() && size.height() <= sampleSize.height(), qPrintable(what));
            QVERIFY2(least.width() <= sampleLeast.width() && least.height() <= sampleLeast.height(), qPrintable(what));
        }();
        return !QTest::currentTestFailed();
    }
};

// Opens the editor of an element through the dispatch and runs check on it.
void OnElementEditor(Rig& rig, int kind, int index, const std::function<void(QDialog&)>& check) {
    bool seen = false;
    OnModal([&](QDialog& d) {
        seen = true;
        check(d);
        d.reject();
    });
    EditElement(*rig.H.Inst, kind, index);
    QVERIFY(seen);
}

void ElementEditor(Rig& rig, int kind, int index, const char* screen) {
    OnElementEditor(rig, kind, index, [&](QDialog& d) { rig.Check(d, screen); });
}

// The interface editor on every shown key in turn: the key's tabs, summary lines and engraving label.
void InterfaceEditor(Rig& rig, int address, const char* screen) {
    OnElementEditor(rig, ElementKind::Interface, address, [&](QDialog& d) {
        auto* editor = qobject_cast<FrmTouchDef*>(&d);
        QVERIFY(editor);
        for (int k = panels::KeyCount - 1; k >= 0; --k) {
            if (editor->Toets(k)->isHidden()) continue;
            editor->toets_Click(k);
            if (!rig.Check(d, k == 0 ? screen : nullptr)) return;
        }
        // The key summary holds a name: shortened with wide names.
        if (rig.WideNames) QVERIFY(rig.Shortened > 0);
    });
}

// The general mood editor on each of its tabs.
// A window on each page of its tab widget tabsName in turn, rendered as <window>_WideNames_Tab<n>.
void OnEachTab(Rig& rig, QWidget& window, const QString& tabsName) {
    auto* tabs = window.findChild<QTabWidget*>(tabsName);
    QVERIFY(tabs);
    // Each page shown once first: a page that was never shown keeps the hints of controls not yet polished.
    for (int t = tabs->count() - 1; t >= 0; --t) {
        tabs->setCurrentIndex(t);
        QApplication::processEvents();
    }
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        if (!rig.Check(window, qPrintable(QStringLiteral("_Tab%1").arg(t)))) return;
    }
}

void GeneralMoodEditor(Rig& rig) {
    OnElementEditor(rig, ElementKind::GeneralMood, 0, [&](QDialog& d) { OnEachTab(rig, d, QStringLiteral("fraOutput")); });
}

void OutputEditor(Rig& rig) {
    bool seen = false;
    OnModal([&](QDialog& d) {
        seen = true;
        rig.Check(d, "");
        d.reject();
    });
    ShowOutputEditor(rig.H.Ctx, ListGroup::RelayModules, 0, 1);
    QVERIFY(seen);
}

// The list window's cells with wide names show them shortened; the mouse resting on one shows it whole.
void ShortenedCellsShowTips(FrmList& list) {
    QTableWidget& grid = *list.Grid();
    int shortened = 0;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            if (grid.isRowHidden(r) || grid.isColumnHidden(c) || !item) continue;
            const QRect cell = grid.visualRect(grid.model()->index(r, c));
            if (grid.fontMetrics().horizontalAdvance(item->text()) < cell.width()) continue;
            ++shortened;
            QHelpEvent help(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(grid.viewport(), &help);
            QCOMPARE(QToolTip::text(), item->text());
        }
    }
    QVERIFY(shortened > 0);
    QToolTip::hideText();
}

// The list window in a mode, on each of its groups.
void ListWindow(Rig& rig, int mode, int group, const char* screen) {
    ListWindowServices services;
    services.Inst = rig.H.Inst.get();
    services.App = &rig.H.App;
    services.CentralUpToDate = &rig.H.CentralUpToDate;
    services.MarkModified = rig.H.Ctx.MarkModified;
    FrmList list(services);
    list.SetMode(mode);
    list.FillList(group);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    if (!rig.Check(list, screen)) return;
    if (rig.WideNames && mode != ListMode::Rooms) ShortenedCellsShowTips(list);  // room names are shorter
    QComboBox* groups = list.Groups();
    for (int g = 0; g < groups->count(); ++g) {
        groups->setCurrentIndex(g);
        if (!rig.Check(list)) return;
    }
}

// A dialog of the shell for an element (the name and room dialogs read these when they show).
void ShellDialog(Rig& rig, QDialog& dialog, int kind, int index, const char* screen) {
    dialog.setProperty("NewLd", index);
    dialog.setProperty("NewFnc", kind);
    dialog.setProperty("Action", EditAction::Edit);
    dialog.show();
    rig.Check(dialog, screen);
    dialog.reject();
}

void ClockLineEditor(Rig& rig) {
    ClockData data;
    const ClockDateTime monday{std::chrono::local_days{std::chrono::year{2024} / 3 / 11}};
    data.ClockTable[0] = zeb::testing::MakeClockLine(ElementKind::Relay, 1, 255, 0, 3, 1, monday);
    data.SelectedLine = 1;
    FrmClkEdit dialog(data, *rig.H.Inst);
    QVERIFY(dialog.Load());
    dialog.show();
    rig.Check(dialog, "");
    dialog.reject();
}

struct WindowCase {
    const char* Row;
    std::function<void(Rig&)> Open;
    // The list window's columns widen to their entries, up to the width of a name of average letters;
    // such a window is checked against the screen only.
    bool ColumnsFitNames = false;
};

const WindowCase Windows[] = {
    {"interface editor, push-button panel", [](Rig& r) { InterfaceEditor(r, 6, "_Panel"); }},
    {"interface editor, analog inputs", [](Rig& r) { InterfaceEditor(r, 7, "_Sensor"); }},
    {"interface editor, audio panel", [](Rig& r) { InterfaceEditor(r, AudioPanel, "_Audio"); }},
    {"interface editor, alarm interface", [](Rig& r) { InterfaceEditor(r, AlarmPanel, "_Alarm"); }},
    {"timed function", [](Rig& r) { ElementEditor(r, ElementKind::TimedFunction, 0, ""); }},
    {"transparent", [](Rig& r) { ElementEditor(r, ElementKind::Transparent, 0, nullptr); }},
    {"If-Then-Else", [](Rig& r) { ElementEditor(r, ElementKind::IfThenElse, 0, "_IfThenElse"); }},
    {"process function", [](Rig& r) { ElementEditor(r, ElementKind::ProcessFunction, 0, "_Process"); }},
    {"fan", [](Rig& r) { ElementEditor(r, ElementKind::Fan, 0, "_Fan"); }},
    {"motor", [](Rig& r) { ElementEditor(r, ElementKind::Motor, 0, nullptr); }},
    {"condition", [](Rig& r) { ElementEditor(r, ElementKind::Condition, 0, ""); }},
    {"message", [](Rig& r) { ElementEditor(r, ElementKind::Message, 0, ""); }},
    {"local mood", [](Rig& r) { ElementEditor(r, ElementKind::LocalMood, 0, ""); }},
    {"timed local mood", [](Rig& r) { ElementEditor(r, ElementKind::TimedLocalMood, 0, "_Timed"); }},
    {"general mood", [](Rig& r) { GeneralMoodEditor(r); }},
    {"output-module editor", [](Rig& r) { OutputEditor(r); }},
    {"list window, outputs", [](Rig& r) { ListWindow(r, ListMode::Outputs, ListGroup::AllOutputs, "_Outputs"); }, true},
    {"list window, interfaces",
     [](Rig& r) { ListWindow(r, ListMode::Interfaces, ListGroup::AllInterfaces, "_Interfaces"); }, true},
    {"list window, functions", [](Rig& r) { ListWindow(r, ListMode::Functions, ElementKind::LocalMood, "_Functions"); }, true},
    {"list window, rooms", [](Rig& r) { ListWindow(r, ListMode::Rooms, ElementKind::Room, "_Rooms"); }, true},
    {"options dialog",
     [](Rig& r) {
         FrmOptions dialog(r.H.Ctx);
         dialog.show();
         OnEachTab(r, dialog, QStringLiteral("TabOption"));
         dialog.reject();
     }},
    {"name dialog",
     [](Rig& r) {
         FrmName dialog(r.H.Ctx);
         ShellDialog(r, dialog, ElementKind::Flag, 0, "");
     }},
    {"room dialog",
     [](Rig& r) {
         FrmRoom dialog(r.H.Ctx);
         ShellDialog(r, dialog, ElementKind::Room, 1, "");
     }},
    {"clock line editor", [](Rig& r) { ClockLineEditor(r); }},
};

}  // namespace

class EditorsFitScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QCOMPARE(screen->geometry().size(), SmallScreen);
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
    void cleanup() { ClearElementEditors(); }

    void EveryWindowFitsTheSmallScreen_data() {
        QTest::addColumn<int>("window");
        for (std::size_t i = 0; i < std::size(Windows); ++i) QTest::newRow(Windows[i].Row) << static_cast<int>(i);
    }
    void EveryWindowFitsTheSmallScreen() {
        QFETCH(int, window);
        std::vector<std::pair<QSize, QSize>> sizes;
        {
            Rig sample(false, sizes);
            Windows[window].Open(sample);
        }
        QVERIFY(!sizes.empty());
        Rig wide(true, sizes);
        wide.ColumnsFitNames = Windows[window].ColumnsFitNames;
        Windows[window].Open(wide);
        if (!QTest::currentTestFailed()) QCOMPARE(wide.Checked, sizes.size());
    }
};

// The offscreen platform with one screen of 1366 x 768 pixels, set up before the application starts.
int main(int argc, char** argv) {
    const QString config = QDir::temp().filePath(QStringLiteral("zeb-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "Small", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(SmallScreen.width())
                   .arg(SmallScreen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    int result = 0;
    {
        QApplication app(argc, argv);
        EditorsFitScreenTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    QFile::remove(config);
    return result;
}

#include "EditorsFitScreenTest.moc"
