// The start of the program: the settings file and the language dialog, the splash, the start dialog and
// its choices, a file named on the command line, the poll timer, and the settings written at the end.

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <deque>
#include <memory>

#include "configfile/ConfigFile.h"
#include "model/IniFile.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ModelSetup.h"
#include "model/Reset.h"
#include "model/Utilities.h"
#include "shell/BrindelMain.h"
#include "shell/FrmBrindel.h"
#include "shell/FrmSelectAct.h"
#include "shell/FrmStart.h"
#include "shell/FrmTaal.h"
#include "shell/ShellHooks.h"
#include "ShellTestSupport.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;
using zebtest::ModalScript;

namespace {

// What a start-up test needs around one run of Main: a temporary directory with the settings file,
// program data, a prompter that records message boxes instead of showing them, and the script that
// answers the modal dialogs. A test may first call WriteIni, then calls Run, then reads data,
// script and prompter. The window that Run returns is declared after this struct in the tests, so
// it is destroyed before the data it was built on.
struct Start {
    Start() {
        ini = dir.filePath("Brindel.ini");
        // Names a file that does not exist yet. Unless WriteIni creates it before Run, the program
        // meets a first start.
        qputenv("ZEB_INI", ini.toUtf8());
        // The language offset belongs to the whole process, so a value left by an earlier test,
        // even one that stopped halfway, is cleared here.
        SetLanguageOffset(0);
        Hooks().PollLiveStates = [] {};  // no serial port in these tests
    }
    // The working directory is put back before the members go, so the process is no longer inside
    // dir when that is removed.
    ~Start() { QDir::setCurrent(cwd); }
    // Goes through the program's own parser and writer. A failed save marks the test as failed but
    // returns only from this helper, not from its caller.
    void WriteIni(const std::string& text) {
        IniFile f;
        f.Parse(text);
        QVERIFY(f.Save(ini.toStdString()));
    }
    // Main runs the dialogs modally and returns only after they close, so the script has to exist
    // beforehand; its timer ticks in the dialogs' event loops. With no steps, a modal window that
    // comes up is closed and noted in Unexpected. The script is kept as a member so that Seen can
    // be compared afterwards.
    std::unique_ptr<FrmBrindel> Run(std::deque<std::pair<QString, QString>> steps, QStringList args = {"zeb263"}) {
        script = std::make_unique<ModalScript>(std::move(steps));
        auto w = Main(*data, args);
        return w;
    }
    QString cwd = QDir::currentPath();
    QTemporaryDir dir;
    QString ini;
    RecordingPrompter prompter;
    // Refers to prompter, so it must stay declared after it: it is then set up later and taken
    // down earlier.
    ScopedPrompter scoped{prompter};
    std::unique_ptr<ProgramData> data = std::make_unique<ProgramData>();
    std::unique_ptr<ModalScript> script;
};

}  // namespace

// The slots run one after another in a single process, in the order declared here, so the language
// offset, hooks and working directory carry over unless a test or Start resets them.
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartAsksTheLanguageAndWritesTheFourKeys() {
        Start s;
        auto w = s.Run({{"FrmTaal", "CmdTaal_1"}, {"FrmSelectAct", "CmdNewSystem_0"}});
        QCOMPARE(s.script->Seen, (QStringList{"FrmTaal", "FrmSelectAct"}));
        QVERIFY(s.script->Unexpected.isEmpty());
        QCOMPARE(LanguageOffset(), 10000);
        QCOMPARE(s.data->App.IniLanguage, 10000);
        QCOMPARE(s.data->App.ProgramName, std::string("BRINDEL"));
        QVERIFY(w->isVisible());
        QVERIFY(w->Conn()->isActive());
        QCOMPARE(int(s.data->Inst.CentralModel), 0);
        QVERIFY(!w->InstallationModified());

        // Closing the window is what writes the settings, so the file is read back only after
        // this.
        w->close();
        IniFile f;
        QVERIFY(f.Load(s.ini.toStdString()));
        QCOMPARE(f.Get("Global", "Language"), std::string("10000"));
        QCOMPARE(f.Get("Global", "Baudrate"), std::string("19200"));
        QCOMPARE(f.Get("Global", "ComPort"), std::string("2"));
        // Canonical paths are compared because the same directory may be spelt differently, for
        // instance through a symbolic link.
        QCOMPARE(QDir(QString::fromStdString(f.Get("Global", "Path"))).canonicalPath(),
                 QDir::current().canonicalPath());
        SetLanguageOffset(0);
    }

    void storedLanguageStartsWithoutAsking() {
        struct Case {
            const char* value;
            int offset;
        };
        // Two spellings lead to one offset: both 1000 and 10000 give 10000, and 4000 gives 40000.
        const Case cases[] = {{"1000", 10000}, {"10000", 10000}, {"4000", 40000}, {"", 0}};
        for (const Case& c : cases) {
            Start s;
            s.WriteIni(std::string("[Global]\nLanguage=") + c.value + "\nComPort=3\n");
            auto w = s.Run({{"FrmSelectAct", "cmdCancel"}});
            QVERIFY2(s.script->Unexpected.isEmpty(), c.value);
            QCOMPARE(s.script->Seen, QStringList{"FrmSelectAct"});
            QCOMPARE(LanguageOffset(), c.offset);
            QCOMPARE(s.data->App.ComPortNumber, std::int16_t(3));
            // The expected title is fetched while the offset is still 10000, before the reset at
            // the end of the pass.
            if (c.offset == 10000) QCOMPARE(w->findChild<QMenu*>("MnuFile")->title(), QString::fromStdString(GetText(600)));
            // Cancel keeps the new, unchanged TERRAX installation with its default name.
            QCOMPARE(int(s.data->Inst.CentralModel), 4);
            QCOMPARE(s.data->App.ConfigFileName, MakeVozFileName(4));
            QVERIFY(!w->InstallationModified());
            SetLanguageOffset(0);
        }
    }

    void unknownLanguageAsksAgain() {
        for (const char* value : {"100", "7000"}) {
            Start s;
            s.WriteIni(std::string("[Global]\nLanguage=") + value + "\n");
            // Button 7 is the one whose offset is not a multiple of 10000, so 5000 can only have
            // come from the dialog, not from the stored 100 or 7000.
            auto w = s.Run({{"FrmTaal", "CmdTaal_7"}, {"FrmSelectAct", "cmdCancel"}});
            QCOMPARE(s.script->Seen, (QStringList{"FrmTaal", "FrmSelectAct"}));
            QCOMPARE(LanguageOffset(), 5000);
            SetLanguageOffset(0);
        }
    }

    void startDialogCreatesEachModel() {
        // The number in the button's name is also the model number; 2 is left out here and among
        // the captions checked below.
        for (int model : {0, 1, 3, 4}) {
            Start s;
            s.WriteIni("[Global]\nLanguage=0\n");
            auto w = s.Run({{"FrmSelectAct", QString("CmdNewSystem_%1").arg(model)}});
            QCOMPARE(s.script->Seen, QStringList{"FrmSelectAct"});
            QCOMPARE(int(s.data->Inst.CentralModel), model);
            QCOMPARE(s.data->App.ConfigFileName, MakeVozFileName(model));
            QCOMPARE(w->FileDialogName(), QString::fromStdString(MakeVozFileName(model)));
            QCOMPARE(w->windowTitle(), "MORVANIX Domotics - " + QString::fromStdString(MakeVozFileName(model)));
            QCOMPARE(s.data->App.FileVersion, std::uint8_t(64));
            QVERIFY(!w->InstallationModified());
        }
    }

    void splashOfBothPrograms() {
        FrmStart zeb;
        QVERIFY(!zeb.LblVersion()->text().isEmpty());
        QVERIFY(!zeb.LblPlatform()->text().isEmpty());
        QVERIFY(test::SaveScreen(zeb, "FrmStart"));
        FrmStart clock(QStringLiteral("HOURVANE"), QStringLiteral("Version 1.0"));
        QCOMPARE(clock.windowTitle(), QString("HOURVANE"));
        QCOMPARE(clock.LblVersion()->text(), QString("Version 1.0"));
        QVERIFY(test::SaveScreen(clock, "FrmStart_hourvane"));
    }

    // The start dialog opens in the middle of the screen, wherever its main window is (a window manager
    // may not have maximised the main window yet when the dialog comes up).
    void startDialogIsCentredOnTheScreen() {
        Start s;
        s.WriteIni("[Global]\nLanguage=0\n");
        FrmBrindel main(*s.data);
        main.show();
        main.setWindowState(Qt::WindowNoState);
        // Small and off to one side: this window's centre is near 279,199, so a dialog centred on
        // its main window instead of the screen would miss the expected place.
        main.setGeometry(40, 40, 480, 320);
        QApplication::processEvents();
        // Declared after main, its parent, and so destroyed first; a parent destroyed earlier
        // would try to delete this stack object.
        FrmSelectAct start(main, &main);
        start.show();
        QApplication::processEvents();
        const QRect area = start.screen()->availableGeometry();
        const QRect shown = start.frameGeometry();
        QVERIFY(area.contains(shown));
        // One pixel of slack covers the rounding when a width or height does not halve evenly.
        QVERIFY2(qAbs(shown.center().x() - area.center().x()) <= 1 && qAbs(shown.center().y() - area.center().y()) <= 1,
                 qPrintable(QString("dialog at %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                .arg(area.width()).arg(area.height())));
        QVERIFY(test::SaveScreen(start, "FrmSelectAct"));
        // The screen as it looks: the main window and the dialog at their places.
        QPixmap screen(area.size());
        screen.fill(Qt::darkGray);
        QPainter painter(&screen);
        // Window positions are global; subtracting the area's corner turns them into positions
        // within the pixmap.
        painter.drawPixmap(main.frameGeometry().topLeft() - area.topLeft(), main.grab());
        painter.drawPixmap(shown.topLeft() - area.topLeft(), start.grab());
        painter.end();
        QVERIFY(screen.save(QDir(test::ScreensDir()).filePath("FrmSelectAct_OnScreen.png")));
        start.cmdCancel_Click();
    }

    void startDialogCaptions() {
        Start s;
        s.WriteIni("[Global]\nLanguage=0\n");
        QStringList captions;
        QTimer probe;
        // Half the script's 10 ms interval and started before it, so the captions are read while
        // the dialog is still up. Only the first successful look is kept.
        probe.setInterval(5);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m->objectName() == "FrmSelectAct" && captions.isEmpty())
                for (const char* n : {"CmdNewSystem_0", "CmdNewSystem_1", "CmdNewSystem_3", "CmdNewSystem_4", "cmdOpenF"})
                    captions << m->findChild<QAbstractButton*>(n)->text();
        });
        probe.start();
        auto w = s.Run({{"FrmSelectAct", "cmdCancel"}});
        QCOMPARE(captions, (QStringList{"New MAGNORA", "New BRAVOLT", "New QUILLA", "New TERRAX", "Open file..."}));
    }

    void commandLineFileOpens() {
        Start s;
        s.WriteIni("[Global]\nLanguage=0\n");
        // A file made by the program itself: a BRAVOLT installation with a named flag.
        const QString file = s.dir.filePath("my house.voz");
        {
            Installation inst;
            AppStateRec app;
            app.IniBaudRate = 9600;
            ResetInstallation(inst, app);
            SetModel(inst, 1);
            inst.Flags[3].Name = "From file";
            app.ConfigFileName = file.toStdString();
            QCOMPARE(SaveInstallationFile(inst, app).Status, SaveStatus::Saved);
        }
        // The quotes around the name, which contains a space, must be stripped: the title checked
        // below shows the bare path.
        auto w = s.Run({}, {"zeb263", "\"" + file + "\""});
        QVERIFY(s.script->Unexpected.isEmpty());  // no start dialog
        QCOMPARE(int(s.data->Inst.CentralModel), 1);
        QCOMPARE(s.data->Inst.Flags[3].Name.TrimmedString(), std::string("From file"));
        QCOMPARE(w->windowTitle(), "MORVANIX Domotics - " + file);
        QVERIFY(w->Conn()->isActive());
        QCOMPARE(CommandLineFile({"zeb263"}), QString());
        QCOMPARE(CommandLineFile({"zeb263", "plain.voz"}), QString("plain.voz"));
    }

    void missingCommandLineFileStillReachesTheMainWindow() {
        Start s;
        s.WriteIni("[Global]\nLanguage=0\n");
        auto w = s.Run({}, {"zeb263", s.dir.filePath("absent.voz")});
        QVERIFY(s.script->Unexpected.isEmpty());
        QVERIFY(w->isVisible());
        QVERIFY(w->Conn()->isActive());
        // The critical box names the file; the installation is a sound new one (defaults of a new one).
        QVERIFY(!s.prompter.Boxes.empty());
        QCOMPARE(s.prompter.Boxes.back().Icon, BoxIcon::Critical);
        QVERIFY(QString::fromStdString(s.prompter.Boxes.back().Text).contains("absent.voz"));
        QCOMPARE(int(s.data->Inst.SystemSettings.RelayDelay), 25);
        QCOMPARE(s.data->Inst.SystemSettings.BaudRate, 19200);
    }

    void languageDialogButtons() {
        // Indexed by button number: buttons 0 to 6 give the number times 10000, button 7 gives
        // 5000. A click has to reach three places: the program state, the installation and the
        // process-wide offset.
        const int offsets[] = {0, 10000, 20000, 30000, 40000, 50000, 60000, 5000};
        for (int i = 0; i < 8; ++i) {
            Installation inst;
            AppStateRec app;
            FrmTaal taal(app, inst);
            taal.findChild<QAbstractButton*>(QString("CmdTaal_%1").arg(i))->click();
            QCOMPARE(app.IniLanguage, offsets[i]);
            QCOMPARE(inst.SystemSettings.LanguageOffset, offsets[i]);
            QCOMPARE(LanguageOffset(), offsets[i]);
        }
        // The last pass left 5000 behind; the caption is checked under offset 0, where the French
        // button still bears its own language's name.
        SetLanguageOffset(0);
        Installation inst;
        AppStateRec app;
        FrmTaal taal(app, inst);
        QCOMPARE(taal.findChild<QAbstractButton*>("CmdTaal_2")->text(), QString::fromUtf8("Français"));
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
