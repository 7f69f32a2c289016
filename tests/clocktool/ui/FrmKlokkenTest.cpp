// The clock tool's main window and start: the start procedure with a valid, an empty and an invalid
// configuration file in the settings, Cancel at the first prompt, the start dialog's choices, the
// toolbar, menus and captions, the status timer, the commands reached from the window, closing with the
// save question and the settings written at the end, and the on-line test.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTabBar>
#include <QToolButton>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>
#include <deque>
#include <memory>

#include "clocktool/ClockFile.h"
#include "clocktool/ui/ClockWeekWidget.h"
#include "clocktool/ui/FrmClkCom.h"
#include "clocktool/ui/FrmKlokken.h"
#include "clocktool/ui/FrmSelectClkAct.h"
#include "clocktool/ui/HourvaneMain.h"
#include "link/ui/LiveLink.h"
#include "configfile/ConfigFile.h"
#include "model/IniFile.h"
#include "model/MessageBoxes.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/ui/CenterForm.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "texts/ElementTexts.h"
#include "tests/support/ClockFixtures.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/SimCentral.h"
#include "tests/support/SimLive.h"
#include "tests/support/ui/ClockRowText.h"
#include "tests/support/ui/FileDialogDriver.h"
#include "tests/support/ui/PointerWatch.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;
using namespace std::chrono;

namespace {

using zeb::test::WatchingPrompter;

using zeb::test::Hourglass;

struct Start {
    Start() {
        ini = dir.filePath("Brindel.ini");
        qputenv("ZEB_INI", ini.toUtf8());
        SetLanguageOffset(0);
        const Installation house = zeb::testing::MakeEmptyInstallation(3);
        zeb::testing::WriteFileBytes(Path("house.voz"), EncodeInstallationFile(house));
        zeb::testing::WriteFileBytes(Path("letter.voz"), std::vector<std::uint8_t>(400, 'x'));
    }
    ~Start() { QDir::setCurrent(cwd); }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    void WriteIni(const std::string& vozFile, int language = 0, std::string folder = {}) {
        if (folder.empty()) folder = dir.path().toStdString();
        IniFile f;
        f.Parse("[Global]\nLanguage=" + std::to_string(language) + "\nBaudrate=9600\nComPort=3\nPath=" + folder +
                "\n[Clock]\nVOZFile=" + vozFile + "\nTimeSet=1\n");
        QVERIFY(f.Save(ini.toStdString()));
    }
    std::unique_ptr<FrmKlokken> Run() {
        HourvaneStartHooks hooks;
        hooks.PrepareMainWindow = [this](FrmKlokken& w) {
            prompter.OnShow = [this, &w] { hourglassAsked.push_back(Hourglass(&w)); };
            w.FileDialog = [this, &w](int kind, const QString&) {
                dialogKinds.push_back(kind);
                hourglassAsked.push_back(Hourglass(&w));
                if (fileAnswers.empty()) return QString();
                const QString a = fileAnswers.front();
                fileAnswers.pop_front();
                return a;
            };
            w.ClockTransfer = [this](bool receive) {
                transfers.push_back(receive);
                return false;
            };
        };
        hooks.RunStartDialog = [this](FrmSelectClkAct& d) {
            startDialogShown = true;
            if (startChoice.isEmpty()) d.CmdCancel_Click();
            else d.findChild<QPushButton*>(startChoice)->click();
        };
        return StartHourvane(data, hooks);
    }
    QString cwd = QDir::currentPath();
    QTemporaryDir dir;
    QString ini;
    WatchingPrompter prompter;
    ScopedPrompter scoped{prompter};
    HourvaneData data;
    std::deque<QString> fileAnswers;
    std::vector<int> dialogKinds;
    std::vector<bool> hourglassAsked;  // at each box and dialog of the main window: the hourglass was up
    std::vector<bool> transfers;
    QString startChoice;
    bool startDialogShown = false;
};

QAction* Action(QWidget& w, const char* name) {
    auto* a = w.findChild<QAction*>(name);
    if (!a) qFatal("action %s missing", name);
    return a;
}

// A mouse event on the week area at a point of it.
void Mouse(QWidget* area, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, at, area->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(area, &e);
}
void Click(QWidget* area, QPointF at) {
    Mouse(area, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(area, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Thursday 17 December 2026, 09:00: the current week runs from Monday 14 to Sunday 20 December.
ClockDateTime PanelNow() { return local_days{2026y / 12 / 17} + hours{9}; }

// The main window over the sample house (relays 1 "Hall light", 3 "Living room light", 4 "Porch light",
// 5 "Garden light") in the week of PanelNow, with workdays Monday to Friday. The clock line editor is
// replaced by one that writes what the installer would have entered into the line it was opened on.
struct AddAndEdit {
    QTemporaryDir dir;
    RecordingPrompter prompter;
    ScopedPrompter scoped{prompter};
    HourvaneData data;
    std::unique_ptr<FrmKlokken> w;
    ClockWeekWidget* week = nullptr;
    std::function<void(ClockLine&)> entered;

    AddAndEdit() {
        qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
        SetLanguageOffset(0);
        zeb::testing::MakeSampleInstallation(data.Inst, data.App);
        data.Inst.SystemSettings.Workdays = {1, 1, 1, 1, 1, 0, 0};
        w = std::make_unique<FrmKlokken>(data.Clock, data.Inst, data.App);
        week = w->findChild<ClockWeekWidget*>();
        if (!week) qFatal("no week view");
        week->SetClock(PanelNow);
        w->Commands().Now = PanelNow;
        w->LineEditor = [this](int) {
            entered(data.Clock.ClockTable[static_cast<std::size_t>(data.Clock.SelectedLine - 1)]);
            return true;
        };
        w->show();
        w->ScrWeeks_Change();
    }
    ~AddAndEdit() { data.Clock.ClockState.ClockModified = false; }

    // Add to table t and Edit, the editor entering what `what` writes.
    void Add(int table, std::function<void(ClockLine&)> what) {
        entered = std::move(what);
        w->mmuNieuw_Click(table);
    }
    void Edit(std::function<void(ClockLine&)> what) {
        entered = std::move(what);
        w->mmuEditProp_Click();
    }
    // The line the panel shows selected (its highlighted row).
    int HighlightedLine() const {
        const ClockWeek& panel = week->Week();
        return panel.SelectedTab() > 0 ? panel.RowLine(panel.SelectedTab() - 1) : 0;
    }
    // The lines the panel lists.
    std::vector<int> Rows() const {
        std::vector<int> rows;
        for (int k = 0; k < week->Week().TabCount(); ++k) rows.push_back(week->Week().RowLine(k));
        return rows;
    }
    // Delete's question, answered No (empty when none was asked).
    std::string DeleteQuestion() {
        const std::size_t asked = prompter.Boxes.size();
        prompter.Answers = {BoxAnswer::No};
        w->mmuDelete_Click();
        return prompter.Boxes.size() > asked ? prompter.Boxes.back().Text : std::string();
    }
    // What Delete should ask about line number n.
    std::string QuestionAbout(int n) const {
        return DeleteLineQuestion(data.Inst, data.Clock.ClockTable[static_cast<std::size_t>(n - 1)]).Text;
    }
};

// The main window over an empty model-3 installation whose configuration file is "house.voz", with a
// settings file in a folder of its own and every box recorded.
struct BareWindow {
    ~BareWindow() { QDir::setCurrent(cwd); }
    QString cwd = QDir::currentPath();
    QTemporaryDir dir;
    RecordingPrompter prompter;
    ScopedPrompter scoped{prompter};
    HourvaneData data;
    std::unique_ptr<FrmKlokken> w;
    BareWindow() {
        qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
        SetLanguageOffset(0);
        SetModel(data.Inst, 3);
        data.App.ConfigFileName = "house.voz";
        w = std::make_unique<FrmKlokken>(data.Clock, data.Inst, data.App);
    }
};

// A line as the editor writes it.
ClockLine Entered(int relay, int table, int repeatKind, int count, ClockDateTime when) {
    return zeb::testing::MakeClockLine(1, relay, 255, table, repeatKind, count, when);
}

}  // namespace

class FrmKlokkenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Nothing here ever writes the user's own settings file.
        QVERIFY(iniDir_.isValid());
        qputenv("ZEB_INI", iniDir_.filePath("Brindel.ini").toUtf8());
    }

    // The stored configuration file lies outside the stored working folder A: the clock file is named after
    // it and lies beside it, not in A.
    void startWithAValidConfigurationFile() {
        Start s;
        QVERIFY(QDir(s.dir.path()).mkdir("A"));
        s.WriteIni(s.Path("house.voz"), 0, s.Path("A"));
        auto w = s.Run();
        QVERIFY(w);
        QVERIFY(s.prompter.Boxes.empty());
        QVERIFY(s.dialogKinds.empty());
        QVERIFY(s.startDialogShown);
        QCOMPARE(s.data.App.ProgramName, std::string("HOURVANE"));
        QCOMPARE(s.data.Inst.ModelLimits.MaxClockLines, 50);
        QCOMPARE(QDir::currentPath(), QString::fromStdString(s.Path("A")));
        QCOMPARE(s.data.Clock.ClockState.ClkFileName, s.Path("house.clk"));
        QCOMPARE(int(s.data.Clock.ClockState.ClkFormatFlag), 1);
        QCOMPARE(int(s.data.Clock.ClockState.TimeSetFlag), 1);
        QVERIFY(!s.data.Clock.ClockState.ClockModified);
        QVERIFY(w->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QString("HOURVANE - house.clk"), 600);
        QCOMPARE(w->findChild<QLabel*>("LblBrindel_1")->text(), QString("house.voz"));
        QCOMPARE(w->findChild<QLabel*>("LblBrindel_0")->text(), QString("BRINDEL file:"));
        w->LineEditor = [](int) { return true; };
        w->mmuNieuw_Click(0);
        w->mmuFileSave_Click();
        QVERIFY(s.dialogKinds.empty());
        QCOMPARE(QFileInfo(QString::fromStdString(s.Path("house.clk"))).size(), qint64(ClockFileSize));
        QVERIFY(QDir(QString::fromStdString(s.Path("A"))).isEmpty());
        QVERIFY(w->close());
    }

    // The settings file stores the configuration file as a bare name, found in the stored working folder A.
    // Its name is made whole at the start: after a refused Open has moved the working folder to E, New and
    // Save still write A/house.clk, asking nothing, and nothing lands in E. The settings file keeps the
    // configuration file, with its folder now.
    void startWithABareConfigurationFileName() {
        Start s;
        for (const char* folder : {"A", "E"}) QVERIFY(QDir(s.dir.path()).mkdir(folder));
        const auto path = [&s](const char* name) { return QString::fromStdString(s.Path(name)); };
        QVERIFY(QFile::copy(path("house.voz"), path("A/house.voz")));
        zeb::testing::WriteFileBytes(s.Path("E/notes.clk"), std::vector<std::uint8_t>(1308, 'x'));
        s.WriteIni("house.voz", 0, s.Path("A"));
        auto w = s.Run();
        QVERIFY(w);
        QVERIFY(s.prompter.Boxes.empty());
        QCOMPARE(s.data.App.ConfigFileName, s.Path("A/house.voz"));
        QCOMPARE(s.data.Clock.ClockState.ClkFileName, s.Path("A/house.clk"));
        QCOMPARE(w->findChild<QLabel*>("LblBrindel_1")->text(), QString("house.voz"));

        s.prompter.Answers = {BoxAnswer::Ok};
        s.fileAnswers = {path("E/notes.clk")};
        w->mmuFileOpenCLK_Click();
        QCOMPARE(s.prompter.Boxes.back().Text, std::string(NoClockFileText));
        QCOMPARE(QDir::currentPath(), path("E"));
        w->mmuFileNew_Click();
        w->LineEditor = [](int) { return true; };
        w->mmuNieuw_Click(0);
        const std::size_t boxes = s.prompter.Boxes.size();
        w->mmuFileSave_Click();
        QCOMPARE(s.prompter.Boxes.size(), boxes);
        QCOMPARE(s.dialogKinds, std::vector<int>{0});  // the Open only
        QVERIFY(!s.data.Clock.ClockState.ClockModified);
        QCOMPARE(QFileInfo(path("A/house.clk")).size(), qint64(ClockFileSize));
        QCOMPARE(QDir(path("E")).entryList(QDir::Files), QStringList{"notes.clk"});
        QVERIFY(w->close());
        IniFile f;
        QVERIFY(f.Load(s.ini.toStdString()));
        QCOMPARE(f.Get("Clock", "VOZFile"), s.Path("A/house.voz"));
    }

    void startWithAnEmptyConfigurationFileAsksUntilOneIsChosen() {
        Start s;
        s.WriteIni("");
        // OK, a cancelled file dialog, OK again, a good file; then the notice once.
        s.prompter.Answers = {BoxAnswer::Ok, BoxAnswer::Ok, BoxAnswer::Ok};
        s.fileAnswers = {QString(), QString::fromStdString(s.Path("house.voz"))};
        auto w = s.Run();
        QVERIFY(w);
        QCOMPARE(s.dialogKinds, (std::vector<int>{2, 2}));
        QCOMPARE(s.prompter.Boxes.size(), size_t(3));
        QCOMPARE(s.prompter.Boxes[0].Text, std::string(LoadConfigPromptText));
        QCOMPARE(s.prompter.Boxes[0].Buttons, BoxButtons::OkCancel);
        QCOMPARE(s.prompter.Boxes[0].Icon, BoxIcon::None);
        QCOMPARE(s.prompter.Boxes[1].Text, std::string(LoadConfigPromptText));
        QCOMPARE(s.prompter.Boxes[2].Text, std::string(ConfigLoadedNoticeText));
        QCOMPARE(s.prompter.Boxes[2].Buttons, BoxButtons::Ok);
        QCOMPARE(s.data.App.ConfigFileName, s.Path("house.voz"));
        QCOMPARE(s.data.Clock.ClockState.ClkFileName, s.Path("house.clk"));
        QVERIFY(s.startDialogShown);
        w->close();
        // The chosen file is remembered for the next start.
        IniFile f;
        QVERIFY(f.Load(s.ini.toStdString()));
        QCOMPARE(f.Get("Clock", "VOZFile"), s.Path("house.voz"));
    }

    void startWithAnInvalidConfigurationFileShowsTheReadersMessageThenAsks() {
        Start s;
        s.WriteIni(s.Path("letter.voz"));
        s.prompter.Answers = {BoxAnswer::Ok, BoxAnswer::Ok, BoxAnswer::Ok};
        s.fileAnswers = {QString::fromStdString(s.Path("house.voz"))};
        auto w = s.Run();
        QVERIFY(w);
        QCOMPARE(s.prompter.Boxes.size(), size_t(3));
        QCOMPARE(s.prompter.Boxes[0].Text, GetText(904));
        QCOMPARE(s.prompter.Boxes[1].Text, std::string(LoadConfigPromptText));
        QCOMPARE(s.prompter.Boxes[2].Text, std::string(ConfigLoadedNoticeText));
        QCOMPARE(s.data.App.ConfigFileName, s.Path("house.voz"));
        w->close();
    }

    // Started in folder A with no configuration file stored, the installer picks B/house.voz at the prompt:
    // the clock file is written beside it (a house.clk of another installation in A stays as it is), also
    // when a refused Open or a failed Save As has moved the working folder since, and Save As, Open and
    // Read configuration file each move the working folder to the chosen file's folder, which the settings
    // file keeps at the end. The prompts and the dialogs show the normal pointer.
    void clockFileLiesBesideTheChosenConfigurationFile() {
        Start s;
        for (const char* folder : {"A", "B", "C", "D", "E", "F", "F/week.clk"})
            QVERIFY(QDir(s.dir.path()).mkdir(folder));
        const auto path = [&s](const char* name) { return QString::fromStdString(s.Path(name)); };
        const auto files = [&path](const char* folder) { return QDir(path(folder)).entryList(QDir::Files); };
        QVERIFY(QFile::copy(path("house.voz"), path("B/house.voz")));
        QVERIFY(QFile::copy(path("house.voz"), path("D/garage.voz")));
        zeb::testing::WriteFileBytes(s.Path("A/house.clk"), std::vector<std::uint8_t>(10, 'x'));
        zeb::testing::WriteFileBytes(s.Path("E/notes.clk"), std::vector<std::uint8_t>(1308, 'x'));
        s.WriteIni("", 0, s.Path("A"));
        s.prompter.Answers = {BoxAnswer::Ok, BoxAnswer::Ok};
        s.fileAnswers = {path("B/house.voz")};
        auto w = s.Run();
        QVERIFY(w);
        QCOMPARE(s.dialogKinds, std::vector<int>{2});
        QCOMPARE(s.hourglassAsked, (std::vector<bool>{false, false, false}));  // prompt, dialog, notice
        QVERIFY(!Hourglass(w.get()));
        QCOMPARE(QDir::currentPath(), path("B"));
        QCOMPARE(s.data.Clock.ClockState.ClkFileName, s.Path("B/house.clk"));
        w->GlobalTimer_Timer();
        QCOMPARE(w->windowTitle(), QString("HOURVANE - house.clk"));

        // Open, No at the save question, and E/notes.clk, which is no clock file: refused, and the working
        // folder is E now. Save still writes beside the configuration file, without a dialog.
        w->LineEditor = [](int) { return true; };
        w->mmuNieuw_Click(0);
        s.prompter.Answers = {BoxAnswer::No, BoxAnswer::Ok};
        s.fileAnswers = {path("E/notes.clk")};
        const std::size_t asked = s.hourglassAsked.size();
        w->mmuFileOpenCLK_Click();
        QCOMPARE(s.prompter.Boxes.back().Text, std::string(NoClockFileText));
        // Asked: the save question, the dialog, the reader's box. In the program that box is a modal window,
        // which lets the hourglass go by itself; the recorder shows no window.
        QCOMPARE(s.hourglassAsked.size(), asked + 3);
        s.hourglassAsked.pop_back();
        QCOMPARE(QDir::currentPath(), path("E"));
        QVERIFY(s.data.Clock.ClockState.ClockModified);
        w->mmuFileSave_Click();
        QCOMPARE(s.dialogKinds, (std::vector<int>{2, 0}));  // no Save As
        QVERIFY(!s.data.Clock.ClockState.ClockModified);
        QCOMPARE(QFileInfo(path("B/house.clk")).size(), qint64(ClockFileSize));
        QCOMPARE(zeb::testing::ReadFileBytes(s.Path("A/house.clk")), std::vector<std::uint8_t>(10, 'x'));
        QCOMPARE(files("E"), QStringList{"notes.clk"});

        // New names the clock file after the configuration file again; a Save As onto F/week.clk, which is a
        // folder, fails and moves the working folder to F. Save still writes beside the configuration file.
        QVERIFY(QFile::remove(path("B/house.clk")));
        w->mmuFileNew_Click();
        QCOMPARE(s.data.Clock.ClockState.ClkFileName, s.Path("B/house.clk"));
        w->mmuNieuw_Click(0);
        const std::size_t boxes = s.prompter.Boxes.size();
        s.fileAnswers = {path("F/week.clk")};
        w->mmuFileSaveAs_Click();
        QCOMPARE(s.prompter.Boxes.size(), boxes + 1);
        QCOMPARE(s.prompter.Boxes.back().Icon, BoxIcon::Critical);
        QCOMPARE(QDir::currentPath(), path("F"));
        QVERIFY(s.data.Clock.ClockState.ClockModified);
        w->mmuFileSave_Click();
        QCOMPARE(s.dialogKinds, (std::vector<int>{2, 0, 1}));  // only the Save As above
        QVERIFY(!s.data.Clock.ClockState.ClockModified);
        QCOMPARE(QFileInfo(path("B/house.clk")).size(), qint64(ClockFileSize));
        QVERIFY(files("F").isEmpty());
        QVERIFY(QFileInfo(path("F/week.clk")).isDir());

        s.fileAnswers = {path("C/week.clk")};
        w->mmuFileSaveAs_Click();
        QVERIFY(QFile::exists(path("C/week.clk")));
        QCOMPARE(QDir::currentPath(), path("C"));
        s.fileAnswers = {path("B/house.clk")};
        w->mmuFileOpenCLK_Click();
        QCOMPARE(s.data.Clock.ClockState.ClkFileName, s.Path("B/house.clk"));
        QCOMPARE(QDir::currentPath(), path("B"));
        s.fileAnswers = {path("D/garage.voz")};
        w->mmuFileOpenVOZ_Click();
        QCOMPARE(s.data.Clock.ClockState.ClkFileName, s.Path("D/garage.clk"));
        QCOMPARE(QDir::currentPath(), path("D"));
        QCOMPARE(s.dialogKinds, (std::vector<int>{2, 0, 1, 1, 0, 2}));
        for (bool hourglass : s.hourglassAsked) QVERIFY(!hourglass);

        QVERIFY(w->close());
        IniFile f;
        QVERIFY(f.Load(s.ini.toStdString()));
        QCOMPARE(f.Get("Global", "Path"), s.Path("D"));
        QCOMPARE(f.Get("Clock", "VOZFile"), s.Path("D/garage.voz"));
    }

    // The tool's own Save As dialog refuses a name in a folder that does not exist, with a short message,
    // and takes the next good name; it shows the normal pointer.
    void saveAsDialogRefusesAFolderThatDoesNotExist() {
        BareWindow t;
        QVERIFY(QDir::setCurrent(t.dir.path()));
        t.w->show();
        t.w->mmuFileNew_Click();
        t.w->LineEditor = [](int) { return true; };
        t.w->mmuNieuw_Click(0);
        zeb::test::FileDialogDriver driver({"no-such-folder/week.clk", "week"});
        t.w->mmuFileSaveAs_Click();
        QCOMPARE(driver.Seen, 1);
        QCOMPARE(driver.Filters, (QStringList{"Klok bestanden (*.clk)", "All files (*)"}));
        QCOMPARE(driver.Name, QString("house.clk"));
        QCOMPARE(driver.Messages.size(), 1);
        QVERIFY2(driver.Messages[0].contains("no-such-folder"), qPrintable(driver.Messages[0]));
        QVERIFY(!driver.HourglassSeen);
        QCOMPARE(t.data.Clock.ClockState.ClkFileName, t.dir.filePath("week.clk").toStdString());
        QVERIFY(QFile::exists(t.dir.filePath("week.clk")));
        QVERIFY(!t.data.Clock.ClockState.ClockModified);
    }

    void cancelAtTheFirstPromptEndsWithoutWritingTheSettings() {
        Start s;
        s.WriteIni(s.Path("gone.voz"));
        const std::vector<std::uint8_t> before = zeb::testing::ReadFileBytes(s.ini.toStdString());
        s.prompter.Answers = {BoxAnswer::Cancel};
        auto w = s.Run();
        QVERIFY(!w);
        QCOMPARE(s.prompter.Boxes.size(), size_t(1));
        QVERIFY(!s.startDialogShown);
        QCOMPARE(zeb::testing::ReadFileBytes(s.ini.toStdString()), before);
    }

    void startDialogChoices() {
        // Get Clocks from the central unit: the transfer dialog in receive mode.
        {
            Start s;
            s.WriteIni(s.Path("house.voz"));
            s.startChoice = "CmdLoad_0";
            auto w = s.Run();
            QCOMPARE(s.transfers, std::vector<bool>{true});
            w->close();
        }
        // Read Clocks from file: the open dialog for clock files.
        {
            Start s;
            s.WriteIni(s.Path("house.voz"));
            ClockLineArray lines{};
            lines[3].Kind = 1;
            lines[3].Day = lines[3].Month = 1;
            zeb::testing::WriteFileBytes(s.Path("week.clk"), ClockFileImage(lines, 1, 3));
            s.fileAnswers = {QString::fromStdString(s.Path("week.clk"))};
            s.startChoice = "cmdOpenF";
            auto w = s.Run();
            QCOMPARE(s.dialogKinds, std::vector<int>{0});
            QCOMPARE(s.data.Clock.ClockState.ClkFileName, s.Path("week.clk"));
            QVERIFY(s.data.Clock.ClockTable[3].IsUsed());
            w->close();
        }
    }

    void startDialogLooksAsItShould() {
        qputenv("ZEB_INI", iniDir_.filePath("Brindel.ini").toUtf8());
        HourvaneData data;
        SetLanguageOffset(0);
        FrmKlokken main(data.Clock, data.Inst, data.App);
        FrmSelectClkAct d(main);
        QCOMPARE(d.windowTitle(), QString("MORVANIX Domotic System"));
        QCOMPARE(d.findChild<QPushButton*>("cmdOpenF")->text(), QString::fromStdString(GetText(995)));
        QCOMPARE(d.findChild<QPushButton*>("CmdLoad_0")->text(), QString::fromStdString(GetText(996)));
        QCOMPARE(d.findChild<QPushButton*>("CmdNew_1")->text(), QString::fromStdString(GetText(997)));
        QCOMPARE(d.findChild<QPushButton*>("CmdCancel")->text(), QString("CANCEL"));
        QVERIFY(d.findChild<QPushButton*>("cmdOpenF")->isDefault());
        QVERIFY(zeb::test::SaveScreen(d, "FrmSelectClkAct"));
    }

    void toolbarMenusAndStatus() {
        qputenv("ZEB_INI", iniDir_.filePath("Brindel.ini").toUtf8());
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        SetLanguageOffset(0);
        HourvaneData data;
        SetModel(data.Inst, 3);
        data.App.ConfigFileName = "/home/installer/plans/house.voz";
        data.Clock.ClockState.ClkFileName = "/home/installer/plans/house.clk";
        FrmKlokken w(data.Clock, data.Inst, data.App);
        w.show();
        // Twelve buttons by key, the five filters pressed, captions from the string table.
        const char* keys[] = {"NEW", "RCV", "SEND", "OPEN", "SAVE", "PRINT", nullptr,
                              "LST_CONT", "LST_WORKD", "LST_WKEND", "LST_SIMU", "LST_SPEC"};
        const int captions[] = {32, 980, 616, 604, 605, 607, 0, 983, 984, 985, 986, 987};
        for (int n = 1; n <= 12; ++n) {
            QAction* b = w.ToolbarButton(n);
            QVERIFY(b);
            if (!keys[n - 1]) {
                QVERIFY(b->isSeparator());
                continue;
            }
            QCOMPARE(b->data().toString(), QString(keys[n - 1]));
            QCOMPARE(b->text(), QString::fromStdString(GetText(captions[n - 1])));
            QCOMPARE(b->isCheckable(), n >= 8);
            if (n >= 8) QVERIFY(b->isChecked());
        }
        QCOMPARE(w.findChild<QMenu*>("mmuCom")->title(), QString("Communicatie"));
        QCOMPARE(Action(w, "mmuNieuw_4")->text(), QString::fromStdString(GetText(1004)));
        QCOMPARE(w.findChild<QPushButton*>("CmdAdd")->text(), QString::fromStdString(GetText(992) + " " + GetText(35)));
        QCOMPARE(w.findChild<QPushButton*>("CmdTest")->text(), QString::fromStdString(GetText(992) + " " + GetText(998)));

        // Without a week view nothing can be selected: Edit, Delete and the on-line test say why they are off.
        if (!w.WeekView()) {
            for (const char* name : {"CmdEdit", "CmdDelete", "CmdTest"}) {
                QVERIFY(!w.findChild<QPushButton*>(name)->isEnabled());
                QVERIFY(!w.findChild<QPushButton*>(name)->toolTip().isEmpty());
            }
            QVERIFY(!Action(w, "mmuEditProp")->isEnabled());
            QVERIFY(!Action(w, "mmuDelete")->isEnabled());
        }

        // The status: the caption with the clock file's folder, the configuration file without it, and the
        // Save button following ClockModified within half a second.
        QTRY_COMPARE_WITH_TIMEOUT(w.windowTitle(), QString("HOURVANE - /home/installer/plans/house.clk"), 600);
        QCOMPARE(w.findChild<QLabel*>("LblBrindel_1")->text(), QString("house.voz"));
        QVERIFY(!w.ToolbarButton(5)->isEnabled());
        data.Clock.ClockState.ClockModified = true;
        QTRY_VERIFY_WITH_TIMEOUT(w.ToolbarButton(5)->isEnabled(), 600);
        data.Clock.ClockState.ClkFileName = "week.clk";
        QTRY_COMPARE_WITH_TIMEOUT(w.windowTitle(), QString("HOURVANE - week.clk"), 600);
        data.Clock.ClockState.ClockModified = false;
        QTRY_VERIFY_WITH_TIMEOUT(!w.ToolbarButton(5)->isEnabled(), 600);

        // A filter button only redraws; it stays a toggle.
        w.ToolbarButton(9)->trigger();
        QVERIFY(!w.TableShown(1));
        w.PressTableFilter(1);
        QVERIFY(w.TableShown(1));
        QVERIFY(prompter.Boxes.empty());

        // The About box names the tool and the build's version.
        Action(w, "mnuHelpAbout")->trigger();
        QCOMPARE(prompter.Boxes.size(), size_t(1));
        QVERIFY(QString::fromStdString(prompter.Boxes[0].Text).contains("Hourvane version"));
        QVERIFY(zeb::test::SaveScreen(w, "FrmKlokken"));
        w.close();
    }

    void commandsFromTheWindow() {
        BareWindow t;
        FrmKlokken& w = *t.w;
        HourvaneData& data = t.data;
        RecordingPrompter& prompter = t.prompter;
        w.mmuFileNew_Click();
        std::vector<int> actions;
        w.LineEditor = [&](int action) {
            actions.push_back(action);
            return true;
        };
        // The action button adds a line to the Workday table.
        w.findChild<QPushButton*>("CmdAdd")->click();
        QCOMPARE(actions, std::vector<int>{1});
        QCOMPARE(int(data.Clock.ClockTable[0].Table), 1);
        QVERIFY(data.Clock.ClockState.ClockModified);
        // The menu entry of the Simulation table adds the next line there.
        Action(w, "mmuNieuw_3")->trigger();
        QCOMPARE(int(data.Clock.ClockTable[1].Table), 3);

        // Closing a modified table asks; Cancel keeps the window, No closes it and writes the settings.
        w.show();
        prompter.Answers = {BoxAnswer::Cancel};
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QVERIFY(!w.Unloaded());
        prompter.Answers = {BoxAnswer::No};
        QVERIFY(w.close());
        QVERIFY(w.Unloaded());
        IniFile f;
        QVERIFY(f.Load(t.dir.filePath("Brindel.ini").toStdString()));
        QCOMPARE(f.Get("Clock", "VOZFile"), std::string("house.voz"));
        QCOMPARE(f.Get("Clock", "TimeSet"), std::string("0"));
        QVERIFY(!f.Get("Global", "Language").empty());
    }

    void closingWithYesAndAFailingSaveKeepsTheWindow() {
        BareWindow t;
        FrmKlokken& w = *t.w;
        HourvaneData& data = t.data;
        RecordingPrompter& prompter = t.prompter;
        w.show();
        data.Clock.ClockState.ClkFormatFlag = 1;
        data.Clock.ClockState.ClkFileName = t.dir.filePath("missing/folder/week.clk").toStdString();
        data.Clock.ClockState.ClockModified = true;
        prompter.Answers = {BoxAnswer::Yes};
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(prompter.Boxes.size(), size_t(2));
        QCOMPARE(prompter.Boxes[1].Icon, BoxIcon::Critical);
        data.Clock.ClockState.ClockModified = false;
        QVERIFY(w.close());
    }

    // Save As into a folder that does not exist or onto a full disk, and Save onto a full disk or into a
    // read-only folder, after a good save to old.clk: the clock file keeps its name and the caption, old.clk
    // stays byte for byte, no other file appears, the message names the file and says that it was left as
    // it was, and the next Save writes old.clk without a dialog.
    void aFailedSaveKeepsTheClockFileName() {
        enum class Failure { MissingFolder, FullDisk, ReadOnlyFolder };
        struct Row {
            const char* what;
            bool saveAs;
            Failure failure;
        };
        const Row rows[] = {
            {"save as, folder that does not exist", true, Failure::MissingFolder},
            {"save as, full disk", true, Failure::FullDisk},
            {"save, full disk", false, Failure::FullDisk},
            {"save, read-only folder", false, Failure::ReadOnlyFolder},
        };
        const auto bytesOf = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        for (const Row& row : rows) {
            BareWindow t;
            FrmKlokken& w = *t.w;
            HourvaneData& data = t.data;
            RecordingPrompter& prompter = t.prompter;
            const QTemporaryDir& dir = t.dir;
            // Everyone may pass through the test's folder: the read-only folder is then the only obstacle.
            QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ExeGroup);
            std::deque<QString> answers;
            int dialogs = 0;
            w.FileDialog = [&](int, const QString&) {
                ++dialogs;
                if (answers.empty()) return QString();
                const QString a = answers.front();
                answers.pop_front();
                return a;
            };
            w.LineEditor = [](int) { return true; };
            w.show();
            w.mmuFileNew_Click();
            QVERIFY(QDir(dir.path()).mkdir("place"));
            const QString place = dir.filePath("place");
            const QString old = place + "/old.clk";
            w.mmuNieuw_Click(0);
            answers.push_back(old);
            w.mmuFileSaveAs_Click();
            QVERIFY2(!data.Clock.ClockState.ClockModified, row.what);
            const QByteArray oldBytes = bytesOf(old);
            QCOMPARE(oldBytes.size(), qsizetype(ClockFileSize));
            w.GlobalTimer_Timer();
            const QString caption = w.windowTitle();
            QCOMPARE(caption, "HOURVANE - " + old);
            const QStringList files = QDir(place).entryList(QDir::Files | QDir::Hidden);

            w.mmuNieuw_Click(1);
            QVERIFY(data.Clock.ClockState.ClockModified);
            const QString target = !row.saveAs                            ? old
                                   : row.failure == Failure::MissingFolder ? dir.filePath("missing/new1.clk")
                                                                           : place + "/new1.clk";
            if (row.saveAs) answers.push_back(target);
            const std::size_t boxes = prompter.Boxes.size();
            const auto save = [&] { row.saveAs ? w.mmuFileSaveAs_Click() : w.mmuFileSave_Click(); };
            if (row.failure == Failure::FullDisk) {
                zeb::testing::FileSizeLimit full(1000);
                save();
            } else if (row.failure == Failure::ReadOnlyFolder) {
                zeb::testing::ReadOnlyFolder readOnly(place.toStdString());
                QVERIFY2(readOnly.Holds(), row.what);
                save();
            } else {
                save();
            }
            w.GlobalTimer_Timer();
            QVERIFY2(data.Clock.ClockState.ClockModified, row.what);
            QCOMPARE(QString::fromStdString(data.Clock.ClockState.ClkFileName), old);
            QCOMPARE(w.windowTitle(), caption);
            QCOMPARE(bytesOf(old), oldBytes);
            QCOMPARE(QDir(place).entryList(QDir::Files | QDir::Hidden), files);
            if (row.saveAs) QVERIFY2(!QFile::exists(target), row.what);
            QCOMPARE(prompter.Boxes.size(), boxes + 1);
            const BoxRequest& box = prompter.Boxes.back();
            QCOMPARE(box.Icon, BoxIcon::Critical);
            QCOMPARE(box.Title, std::string(BoxTitle));
            const QString text = QString::fromStdString(box.Text);
            QVERIFY2(text.startsWith("The clock table could not be written to " + target + ": ") &&
                         text.endsWith(". The file is left as it was."),
                     qPrintable(text));

            // The next Save writes old.clk, silently, with both lines.
            const int dialogsBefore = dialogs;
            w.mmuFileSave_Click();
            QVERIFY2(!data.Clock.ClockState.ClockModified, row.what);
            QCOMPARE(dialogs, dialogsBefore);
            const QByteArray written = bytesOf(old);
            QCOMPARE(written.size(), qsizetype(ClockFileSize));
            QCOMPARE(int(written[5 + 8]), 1);       // line 0: a relay line
            QCOMPARE(int(written[5 + 13 + 8]), 1);  // line 1, the one added since: a relay line too
            QCOMPARE(int(written[5 + 13 + 5]), 1);  // in the Workday table
            if (row.saveAs) QVERIFY(!QFile::exists(target));
            w.close();
        }
    }

    void onLineTestWithoutAPortBeepsOnce() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("Brindel.ini");
        qputenv("ZEB_INI", ini.toUtf8());
        QVERIFY(WriteSetting("Ports", "COM4", dir.filePath("no-such-device").toStdString(), ini.toStdString()));
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        HourvaneData data;
        SetModel(data.Inst, 3);
        data.App.ComPortNumber = 4;
        data.Inst.SystemSettings.BaudRate = 19200;
        FrmKlokken w(data.Clock, data.Inst, data.App);
        w.CmdTest_Click();
        QCOMPARE(prompter.Beeps, 1);
        QVERIFY(!w.MXOcx()->IsOpen());
    }

    void onLineTestSendsTheSelectedLine() {
        QTemporaryDir dir;
        const QString ini = dir.filePath("Brindel.ini");
        qputenv("ZEB_INI", ini.toUtf8());
        sim::SimLive unit;
        sim::PtyPeer peer(unit);
        QVERIFY(peer.Start());
        QVERIFY(WriteSetting("Ports", "COM5", peer.SlavePath(), ini.toStdString()));
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        HourvaneData data;
        SetModel(data.Inst, 3);
        data.App.ComPortNumber = 5;
        data.Inst.SystemSettings.BaudRate = 19200;
        data.Clock.ClockTable[3].Kind = 5;
        data.Clock.ClockTable[3].Number = 2;
        data.Clock.ClockTable[3].Level = 255;
        FrmKlokken w(data.Clock, data.Inst, data.App);
        // No line selected: the link opens and closes, nothing is sent, no beep.
        w.CmdTest_Click();
        QVERIFY(!w.MXOcx()->IsOpen());
        QTest::qWait(100);
        QVERIFY(peer.With([&] { return unit.Frames.empty(); }));
        // The selected line's function, number and level go out as one command.
        data.Clock.SelectedLine = 4;
        w.CmdTest_Click();
        QVERIFY(!w.MXOcx()->IsOpen());
        QTRY_VERIFY_WITH_TIMEOUT(peer.With([&] { return !unit.Frames.empty(); }), 2000);
        QCOMPARE(peer.With([&] { return unit.Frames.front(); }), sim::LiveFrameBytes({1, 5, 2, 255}));
        QCOMPARE(prompter.Beeps, 0);
        qputenv("ZEB_INI", iniDir_.filePath("Brindel.ini").toUtf8());
    }

    void languageShownIsTheLanguageKept_data() {
        QTest::addColumn<int>("settingsLanguage");
        QTest::addColumn<int>("fileLanguage");
        QTest::newRow("German settings, an English file") << 30000 << 0;
        QTest::newRow("English settings, a German file") << 0 << 30000;
    }

    void languageShownIsTheLanguageKept() {
        // A loaded configuration file brings its language: the window speaks it, and the settings file
        // keeps it for the next start.
        QFETCH(int, settingsLanguage);
        QFETCH(int, fileLanguage);
        SetLanguageOffset(fileLanguage);
        const QString fileMenu = QString::fromStdString(GetText(600));
        const QString once = QString::fromStdString(GetText(1047));
        const QString transmit = QString::fromStdString(GetText(616));
        {
            Start s;
            Installation sample = zeb::testing::MakeEmptyInstallation(3);
            sample.SystemSettings.LanguageOffset = fileLanguage;
            zeb::testing::WriteFileBytes(s.Path("sample.voz"), EncodeInstallationFile(sample));
            s.WriteIni(s.Path("sample.voz"), settingsLanguage);
            auto w = s.Run();
            QVERIFY(w);
            QCOMPARE(LanguageOffset(), fileLanguage);
            QCOMPARE(w->findChild<QMenu*>("mmuFile")->title(), fileMenu);
            QCOMPARE(w->ToolbarButton(3)->text(), transmit);
            QCOMPARE(QString::fromStdString(RepeatUnitNames[0]).trimmed(), once);
            w->close();
            IniFile f;
            QVERIFY(f.Load(s.ini.toStdString()));
            QCOMPARE(f.Get("Global", "Language"), std::to_string(fileLanguage));
        }
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }

    void toolbarTextsKeepTheirDots() {
        qputenv("ZEB_INI", iniDir_.filePath("Brindel.ini").toUtf8());
        SetLanguageOffset(0);
        HourvaneData data;
        FrmKlokken w(data.Clock, data.Inst, data.App);
        auto* bar = w.findChild<QToolBar*>("Tlb");
        const std::pair<int, const char*> captions[] = {{3, "Transmit..."}, {4, "Open..."}, {6, "Print..."}, {1, "New"}};
        for (const auto& [n, text] : captions) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(w.ToolbarButton(n)));
            QVERIFY(button);
            QCOMPARE(button->text(), QString(text));
        }
    }

    void startDialogAndMainWindowAreCentred() {
        qputenv("ZEB_INI", iniDir_.filePath("Brindel.ini").toUtf8());
        SetLanguageOffset(0);
        HourvaneData data;
        FrmKlokken main(data.Clock, data.Inst, data.App);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(main.pos(), CenteredTopLeft(area, main.frameGeometry().size()));
        FrmSelectClkAct d(main, &main);
        QCOMPARE(d.pos(), CenteredTopLeft(area, d.frameGeometry().size()));
        // Shown, with its frame, the dialog is still in the middle (within the frame's width); a second one
        // (a second start) as well.
        d.show();
        const QPoint off = d.frameGeometry().center() - area.center();
        QVERIFY2(std::abs(off.x()) <= 4 && std::abs(off.y()) <= 4, qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
        d.hide();
        FrmSelectClkAct again(main, &main);
        again.show();
        QCOMPARE(again.frameGeometry().topLeft(), d.frameGeometry().topLeft());
        // The screen's free area with the dialog where it stands, for the eye.
        QPixmap screen(area.size());
        screen.fill(Qt::darkGray);
        {
            QPainter p(&screen);
            p.drawPixmap(again.geometry().topLeft() - area.topLeft(), again.grab());
        }
        QVERIFY(screen.save(QDir(zeb::test::ScreensDir()).filePath("FrmSelectClkAct_onScreen.png")));
        again.hide();
        // The centring itself, on a screen that holds the window and one that does not.
        QCOMPARE(CenteredTopLeft(QRect(0, 0, 1920, 1080), QSize(400, 300)), QPoint(760, 390));
        QCOMPARE(CenteredTopLeft(QRect(100, 50, 800, 600), QSize(900, 700)), QPoint(100, 50));
    }

    void openingAForeignFileNeverShowsItsName() {
        QTemporaryDir dir;
        qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
        WatchingPrompter prompter;
        ScopedPrompter scoped(prompter);
        SetLanguageOffset(0);
        HourvaneData data;
        SetModel(data.Inst, 3);
        data.Clock.ClockState.ClkFileName = "week.clk";
        const QString letter = dir.filePath("letter.txt");
        zeb::testing::WriteFileBytes(letter.toStdString(), std::vector<std::uint8_t>(1308, 'x'));
        FrmKlokken w(data.Clock, data.Inst, data.App);
        w.show();
        w.FileDialog = [&](int, const QString&) { return letter; };
        // The status timer runs while the reader's box is up.
        QStringList titles;
        prompter.OnShow = [&] {
            w.GlobalTimer_Timer();
            titles << w.windowTitle();
        };
        w.mmuFileOpenCLK_Click();
        w.GlobalTimer_Timer();
        titles << w.windowTitle();
        QCOMPARE(prompter.Boxes.size(), size_t(1));
        QCOMPARE(prompter.Boxes[0].Text, std::string(NoClockFileText));
        for (const QString& t : titles) QCOMPARE(t, QString("HOURVANE - week.clk"));
    }

    void detailPanelFollowsTheTable() {
        // The clock transfer dialog sends to the simulated central unit of the transfer tests.
        QTemporaryDir dir;
        const QString ini = dir.filePath("Brindel.ini");
        qputenv("ZEB_INI", ini.toUtf8());
        QVERIFY(WriteSetting("Link", "CallBackPassword", "TESTWORD", ini.toStdString()));
        sim::SimCentralConfig config;
        config.Settings.CallBackPassword = "TESTWORD";
        sim::SimCentral unit(config);
        sim::PtyPeer peer(unit);
        QVERIFY(peer.Start());
        QVERIFY(WriteSetting("Ports", "COM3", peer.SlavePath(), ini.toStdString()));
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        SetLanguageOffset(0);
        HourvaneData data;
        data.Inst = zeb::testing::MakeEmptyInstallation(3);
        data.Inst.SystemSettings.BaudRate = 19200;
        data.App.ComPortNumber = 3;
        auto& t = data.Clock.ClockTable;
        const local_days monday{2026y / 12 / 14};
        t[0] = zeb::testing::MakeClockLine(1, 1, 255, 0, 0, 1, monday + days{1} + hours{10});  // once, Tue 10:00
        t[1] = zeb::testing::MakeClockLine(1, 2, 255, 0, 3, 1, monday + hours{10});            // daily 10:00
        t[2] = zeb::testing::MakeClockLine(1, 3, 255, 0, 0, 1, monday + days{4} + hours{10});  // once, Fri 10:00
        FrmKlokken w(data.Clock, data.Inst, data.App);
        auto* week = w.findChild<ClockWeekWidget*>();
        QVERIFY(week);
        week->SetClock(PanelNow);
        w.Commands().Now = PanelNow;
        w.ClockTransfer = [&](bool receive) {
            FrmClkCom transfer(data.Clock, data.Inst, data.App, &w);
            transfer.Now = PanelNow;
            transfer.SetTag(receive ? "R" : "T");
            transfer.show();
            transfer.findChild<QPushButton*>("cmdSendOK")->click();
            return transfer.Received();
        };
        w.show();
        w.ScrWeeks_Change();
        QWidget* area = week->WeekArea();
        auto rowB = [&](int k) { return w.findChild<QLabel*>(QString("LblFunctieB_%1").arg(k))->text(); };
        auto rowShown = [&](int k) { return w.findChild<QWidget*>(QString("PicFnc_%1").arg(k))->isVisibleTo(&w); };

        // Tuesday 10:00: the one-time line and the daily line.
        Click(area, QPointF(220, 110));
        QCOMPARE(week->TabClk()->count(), 2);
        QCOMPARE(data.Clock.SelectedLine, 1);

        // Send: the one-time line lies in the past and is freed; its row goes and nothing points at it.
        w.mmuComSend_Click();
        QVERIFY(prompter.Boxes.empty());
        peer.With([&] { QCOMPARE(unit.CompletedTransfers, 1); });
        QVERIFY(!t[0].IsUsed());
        QCOMPARE(week->TabClk()->count(), 1);
        QVERIFY(!rowShown(1));
        QCOMPARE(data.Clock.SelectedLine, 2);
        QCOMPARE(rowB(0), test::SystemRowText("13/12 10:00 Elke 1 Day(s)"));

        // Edit, after a press on empty area: the editor gets the selected, used line; the row shows the edit.
        Mouse(area, QEvent::MouseButtonPress, QPointF(400, 400), Qt::LeftButton, Qt::LeftButton);
        Mouse(area, QEvent::MouseButtonRelease, QPointF(400, 400), Qt::LeftButton, Qt::NoButton);
        int edited = 0;
        w.LineEditor = [&](int) {
            ++edited;
            [&] { QVERIFY(data.Clock.SelectedLine == 2 && t[1].IsUsed()); }();
            t[1].Hour = 11;
            return true;
        };
        Action(w, "mmuEditProp")->trigger();
        QCOMPARE(edited, 1);
        QCOMPARE(data.Clock.SelectedLine, 2);
        QCOMPARE(week->TabClk()->count(), 1);
        QCOMPARE(rowB(0), test::SystemRowText("13/12 11:00 Elke 1 Day(s)"));

        // Drag the Friday line to the right edge and let go there: the row shows 23:59 as the marker does.
        Mouse(area, QEvent::MouseButtonPress, QPointF(220, 320), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(data.Clock.SelectedLine, 3);
        Mouse(area, QEvent::MouseMove, QPointF(530, 320), Qt::NoButton, Qt::LeftButton);
        Mouse(area, QEvent::MouseButtonRelease, QPointF(530, 320), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(int(t[2].Hour), 23);
        QCOMPARE(int(t[2].Minute), 59);
        QCOMPARE(data.Clock.SelectedLine, 3);
        QCOMPARE(rowB(0), test::SystemRowText("18/12 23:59 Once"));

        // Delete: the row goes, nothing is selected.
        prompter.Answers = {BoxAnswer::Yes};
        Action(w, "mmuDelete")->trigger();
        QVERIFY(!t[2].IsUsed());
        QCOMPARE(week->TabClk()->count(), 0);
        QVERIFY(!rowShown(0));
        QCOMPARE(data.Clock.SelectedLine, 0);

        // Receive (the unit sends back what it was sent): the table is replaced, the panel emptied.
        Click(area, QPointF(240, 110));
        QCOMPARE(data.Clock.SelectedLine, 2);
        w.mmuComGet_Click();
        QCOMPARE(prompter.Boxes.size(), size_t(1));  // the delete question
        QVERIFY(t[2].IsUsed());                      // the Friday line as the unit has it
        QCOMPARE(week->TabClk()->count(), 0);
        QCOMPARE(data.Clock.SelectedLine, 0);
        QVERIFY(zeb::test::SaveScreen(w, "FrmKlokken_afterTransfer"));
        data.Clock.ClockState.ClockModified = false;
    }

    // The line just added, and then just edited, is the selected one, whether its own marker is in the
    // shown week or not, in a slot never used before or in one that a deleted line left; the lines at the
    // place where it shows stay in the panel. Lines 1 and 2 are one-time lines at Friday 11:30.
    void addedAndEditedLineIsSelected_data() {
        QTest::addColumn<int>("repeatKind");
        QTest::addColumn<bool>("reusedSlot");
        QTest::addColumn<bool>("beforeMonday");
        QTest::addColumn<bool>("ownMarkerShown");
        QTest::addColumn<std::vector<int>>("rows");
        const char* kinds[] = {"once", "minutes", "hours", "days", "weeks", "months", "workdays", "weekend days"};
        for (int kind = 0; kind <= 7; ++kind) {
            for (const bool reused : {false, true}) {
                for (const bool before : {false, true}) {
                    // The new line is line 1 in a reused slot (line 1 deleted), else line 3. At Friday 11:30
                    // (a one-time line there, a weekly or monthly repeat of that moment) it shares the place
                    // with the lines already there; elsewhere it is alone.
                    const int added = reused ? 1 : 3;
                    const bool withOthers = kind == 0 ? !before : (before && (kind == 4 || kind == 5));
                    std::vector<int> rows = withOthers ? (reused ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 3})
                                                       : std::vector<int>{added};
                    QTest::addRow("%s, %s slot, %s", kinds[kind], reused ? "reused" : "fresh",
                                  before ? "before Monday" : "this week")
                        << kind << reused << before << !before << rows;
                }
            }
        }
    }
    void addedAndEditedLineIsSelected() {
        QFETCH(int, repeatKind);
        QFETCH(bool, reusedSlot);
        QFETCH(bool, beforeMonday);
        QFETCH(bool, ownMarkerShown);
        QFETCH(std::vector<int>, rows);
        AddAndEdit f;
        const local_days monday{2026y / 12 / 14};
        const ClockDateTime friday = monday + days{4} + hours{11} + minutes{30};
        auto& t = f.data.Clock.ClockTable;
        t[0] = Entered(1, 0, 0, 0, friday);
        t[1] = Entered(3, 0, 0, 0, friday);
        f.w->ScrWeeks_Change();
        if (reusedSlot) {
            // Line 1 selected and deleted: its slot, with its marker last at Friday 11:30, takes the new line.
            Click(f.week->WeekArea(), QPointF(20 + 20 * 11.5, 320));
            QCOMPARE(f.data.Clock.SelectedLine, 1);
            f.prompter.Answers = {BoxAnswer::Yes};
            f.w->mmuDelete_Click();
            QVERIFY(!t[0].IsUsed());
        }
        const int added = reusedSlot ? 1 : 3;
        // In this week: a one-time line at Friday 11:30, a repeating one at Monday 00:00 (the reference
        // date it keeps). Before Monday: a one-time line of last week, a repeating one entered at Friday
        // 11:30, which the date rules move back before Monday.
        const int count = repeatKind == 0 ? 0 : (repeatKind == 1 ? 7 : 1);
        const ClockDateTime when = repeatKind == 0 ? (beforeMonday ? friday - days{7} : friday)
                                                   : (beforeMonday ? friday : ClockDateTime(monday));
        f.Add(0, [&](ClockLine& l) { l = Entered(5, 0, repeatKind, count, when); });
        QCOMPARE(t[static_cast<std::size_t>(added - 1)].Number, 5);
        QCOMPARE(f.week->MarkerTopLeft(added - 1).has_value(), ownMarkerShown);
        QCOMPARE(f.data.Clock.SelectedLine, added);
        QCOMPARE(f.HighlightedLine(), added);
        QCOMPARE(f.Rows(), rows);
        const std::string garden = ElementText(f.data.Inst, 1, 5, 3, false);
        QCOMPARE(f.DeleteQuestion(), f.QuestionAbout(added));
        QVERIFY(f.QuestionAbout(added).find(garden) != std::string::npos);
        QVERIFY(zeb::test::SaveScreen(*f.w, QString("FrmKlokken_added_%1_%2_%3")
                                                 .arg(repeatKind)
                                                 .arg(reusedSlot ? "reused" : "fresh")
                                                 .arg(beforeMonday ? "beforeMonday" : "thisWeek")));

        // Edit: another element, three hours later. The edited line stays the selected one.
        f.Edit([](ClockLine& l) {
            l.Number = 4;
            l.Hour = static_cast<std::uint8_t>((l.Hour + 3) % 24);
        });
        QCOMPARE(t[static_cast<std::size_t>(added - 1)].Number, 4);
        QCOMPARE(f.data.Clock.SelectedLine, added);
        QCOMPARE(f.HighlightedLine(), added);
        QCOMPARE(f.DeleteQuestion(), f.QuestionAbout(added));
        QVERIFY(f.QuestionAbout(added).find(ElementText(f.data.Inst, 1, 4, 3, false)) != std::string::npos);
        QVERIFY(t[1].IsUsed());
    }

    // The installer's steps: two one-time lines at one moment, the first deleted, a workday line added in
    // its slot. Each added line is the one selected, and Delete names it.
    void addedLineIsSelectedInTheSlotOfADeletedLine() {
        AddAndEdit f;
        const ClockDateTime friday = local_days{2026y / 12 / 18} + hours{11} + minutes{30};
        f.Add(0, [&](ClockLine& l) { l = Entered(1, 0, 0, 0, friday); });
        QCOMPARE(f.data.Clock.SelectedLine, 1);
        f.Add(0, [&](ClockLine& l) { l = Entered(3, 0, 0, 0, friday); });
        QCOMPARE(f.Rows(), (std::vector<int>{1, 2}));
        QCOMPARE(f.data.Clock.SelectedLine, 2);
        QCOMPARE(f.HighlightedLine(), 2);
        QCOMPARE(f.DeleteQuestion(), f.QuestionAbout(2));
        // Line 1 chosen in the panel and deleted.
        f.week->TabClk_Click(1);
        QCOMPARE(f.data.Clock.SelectedLine, 1);
        f.prompter.Answers = {BoxAnswer::Yes};
        f.w->mmuDelete_Click();
        QVERIFY(!f.data.Clock.ClockTable[0].IsUsed());
        // The Add button: a workday line at 15:00 on the porch light takes line 1.
        f.entered = [](ClockLine& l) {
            l.Number = 4;
            l.Hour = 15;
            l.Minute = 0;
            l.RepeatKind = 6;
            l.RepeatCount = 1;
        };
        f.w->findChild<QPushButton*>("CmdAdd")->click();
        QCOMPARE(int(f.data.Clock.ClockTable[0].Table), 1);
        QCOMPARE(f.data.Clock.SelectedLine, 1);
        QCOMPARE(f.HighlightedLine(), 1);
        QCOMPARE(f.Rows(), std::vector<int>{1});
        const std::string question = f.DeleteQuestion();
        QCOMPARE(question, f.QuestionAbout(1));
        QVERIFY(question.find(ElementText(f.data.Inst, 1, 4, 3, false)) != std::string::npos);
        QVERIFY(question.find(ElementText(f.data.Inst, 1, 3, 3, false)) == std::string::npos);
        QVERIFY(zeb::test::SaveScreen(*f.w, "FrmKlokken_addedInAFreedSlot"));
    }

private:
    QTemporaryDir iniDir_;
};

QTEST_MAIN(FrmKlokkenTest)
#include "FrmKlokkenTest.moc"
