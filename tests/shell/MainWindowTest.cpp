// The main window: the Save button as the unsaved-changes state through New, Open, Save, Save As and Exit;
// the screen information; the layout of the background picture; the live-state handlers; the commands
// that this version does not provide; Transmit through its hook; About and Help.

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "configfile/ConfigFile.h"
#include "link/ui/LiveLink.h"
#include "link/ui/LivePollTimer.h"
#include "model/IniFile.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/Utilities.h"
#include "model/ui/MessageBoxPrompter.h"
#include "resources/pictures/Pictures.h"
#include "shell/FrmBrindel.h"
#include "shell/ProgramVersion.h"
#include "shell/ShellHooks.h"
#include "ShellTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/ui/FileDialogDriver.h"
#include "tests/support/ui/PointerWatch.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb;

namespace {

using zeb::test::WatchingPrompter;

using zeb::test::Hourglass;

// A main window on its own program data, with scripted file dialogs and message boxes. The working
// folder, which the file dialogs move, is put back afterwards.
struct Window {
    Window() {
        qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
        Hooks().PollLiveStates = [] {};  // no serial port in these tests
        data = std::make_unique<ProgramData>();
        w = std::make_unique<FrmBrindel>(*data);
        realDialog = w->FileDialog;
        w->FileDialog = [this](bool save, const QString& start) {
            dialogs << QString("%1 %2").arg(save ? "save" : "open", start);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }
    void Modify() {
        data->Inst.Flags[0].Name = "Changed";
        w->SetInstallationModified(true);
    }
    bool FlagKept() const { return data->Inst.Flags[0].Name.Trimmed() == "Changed"; }
    QString Path(const QString& name) const { return dir.filePath(name); }
    ~Window() { QDir::setCurrent(cwd); }

    QString cwd = QDir::currentPath();
    QTemporaryDir dir;
    WatchingPrompter prompter;
    ScopedPrompter scoped{prompter};
    std::unique_ptr<ProgramData> data;
    std::unique_ptr<FrmBrindel> w;
    QStringList dialogs;  // "open <start name>" / "save <start name>"
    QStringList answers;  // the files the dialogs return; none left: cancelled
    std::function<QString(bool, const QString&)> realDialog;  // the program's own file dialog
};

// A window that declines every close, as a window with a question still open would.
class Stubborn : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

int SaveQuestions(const RecordingPrompter& p) {
    int n = 0;
    for (const BoxRequest& b : p.Boxes) n += b.Title == SaveBoxTitle ? 1 : 0;
    return n;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetLanguageOffset(0); }

    void loadLeavesAnUnchangedQuillaInstallation() {
        Window t;
        QCOMPARE(t.w->objectName(), QString("FrmBrindel"));
        QVERIFY(!t.w->InstallationModified());
        QCOMPARE(int(t.data->Inst.CentralModel), int(ModelIndex::Quilla));
        QCOMPARE(t.w->windowTitle(), QString("MORVANIX Domotics - "));
        QCOMPARE(t.w->findChild<QLabel*>("sbr_1")->text(), QString("QUILLA"));
        QCOMPARE(t.w->ToolbarButton(1)->toolTip(), QString("New QUILLA"));
        // The form captions run before the name tables were first filled; the next call shows the model.
        t.w->ApplyWindowLanguage();
        QCOMPARE(t.w->findChild<QAction*>("MnuFileNewNew_3")->text(), QString("New QUILLA"));
        QCOMPARE(t.w->findChild<QMenu*>("MnuEditTouchpanel")->title(), QString("Inputs and others"));
        QCOMPARE(t.w->ToolbarButton(11)->toolTip(), QString("Transmit..."));
        QVERIFY(t.w->Outl()->isHidden());
        QVERIFY(!t.w->Conn()->isActive());
        // The poll timer is the window's Conn; the poll shows and hides the connection animation.
        QCOMPARE(t.w->Conn(), t.w->Poll()->Conn());
        QCOMPARE(t.w->Conn()->objectName(), QString("Conn"));
        QCOMPARE(t.w->MXocx()->objectName(), QString("MXocx"));
        t.w->Poll()->ShowAnimation();
        QVERIFY(!t.w->AviConn()->isHidden());
        QVERIFY(t.w->AviConn()->AutoPlay());
        QVERIFY(t.w->Poll()->AnimationVisible());
        t.w->Poll()->HideAnimation();
        QVERIFY(t.w->AviConn()->isHidden());
        QVERIFY(!t.w->AviConn()->AutoPlay());
    }

    void versionTexts() {
        QCOMPARE(QString::fromStdString(VersionText({3, 10, 105})), QString("Version 3.10/5"));
        QCOMPARE(QString::fromStdString(VersionText({3, 10, 7})), QString("Version 3.10 Beta 7"));
        QCOMPARE(QString::fromStdString(AboutVersionText({3, 10, 105})), QString("3.10/5"));
        Window t;
        t.w->MnuHelpAbout_Click();
        QCOMPARE(t.prompter.Boxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(t.prompter.Boxes[0].Title), QString("Info"));
        QCOMPARE(QString::fromStdString(t.prompter.Boxes[0].Text),
                 "MORVANIX Domotic Systems \nBrindel version " +
                     QString::fromStdString(AboutVersionText(CurrentProgramVersion())));
    }

    void newFollowsTheSaveQuestion() {
        // The save question before New: Cancel stops; No goes on; Yes saves first and goes on only when
        // the save happened (a cancelled Save As keeps the changes and the installation).
        struct Case {
            const char* name;
            BoxAnswer answer;
            bool saveAsChoosesFile;
            bool newMade;
        };
        const Case cases[] = {
            {"cancel", BoxAnswer::Cancel, false, false},
            {"no", BoxAnswer::No, false, true},
            {"yes, save as cancelled", BoxAnswer::Yes, false, false},
            {"yes, saved", BoxAnswer::Yes, true, true},
        };
        for (const Case& c : cases) {
            Window t;
            t.w->mnuFileNewNew_Click(ModelIndex::Quilla);
            t.Modify();
            t.prompter.Answers = {c.answer};
            if (c.saveAsChoosesFile) t.answers << t.Path("kept.voz");
            t.w->mnuFileNewNew_Click(ModelIndex::Magnora);
            QCOMPARE(SaveQuestions(t.prompter), 1);
            QVERIFY2(t.FlagKept() != c.newMade, c.name);
            QVERIFY2(t.w->InstallationModified() != c.newMade, c.name);
            QCOMPARE(int(t.data->Inst.CentralModel), c.newMade ? 0 : 3);
            if (c.newMade) QCOMPARE(QString::fromStdString(t.data->App.ConfigFileName), QString("MAGNORA.VOZ"));
            if (c.saveAsChoosesFile) QVERIFY(QFile::exists(t.Path("kept.voz")));
        }
    }

    void newWithoutChangesAsksNothingAndNamesTheFileAfterTheModel() {
        Window t;
        t.w->ToolbarButton(1)->trigger();  // New of the current model
        QVERIFY(t.prompter.Boxes.empty());
        QCOMPARE(int(t.data->Inst.CentralModel), 3);
        QCOMPARE(t.w->windowTitle(), QString("MORVANIX Domotics - QUILLA.VOZ"));
        QCOMPARE(t.w->FileDialogName(), QString("QUILLA.VOZ"));
        t.w->mnuFileNewNew_Click(ModelIndex::Terrax);
        QCOMPARE(t.w->ToolbarButton(1)->toolTip(), QString("New TERRAX"));
    }

    void saveAndSaveAsClearTheStateOnlyWhenWritten() {
        Window t;
        t.w->mnuFileNewNew_Click(ModelIndex::Quilla);
        t.Modify();
        // Save under the default name asks for a name; cancelled, the changes stay unsaved.
        t.w->MnuFileSave_Click();
        QCOMPARE(t.dialogs, QStringList{"save QUILLA.VOZ"});
        QVERIFY(t.w->InstallationModified());
        // Save As writes the file and clears the state; the caption shows the new path.
        const QString file = t.Path("house.voz");
        t.answers << file;
        t.w->ToolbarButton(3)->trigger();
        QVERIFY(!t.w->InstallationModified());
        QVERIFY(QFile::exists(file));
        QCOMPARE(t.w->windowTitle(), "MORVANIX Domotics - " + file);
        // Later saves write silently to that file.
        t.Modify();
        QFile::remove(file);
        t.w->MnuFileSave_Click();
        QCOMPARE(t.dialogs.size(), 2);
        QVERIFY(QFile::exists(file));
        QVERIFY(!t.w->InstallationModified());
        // A save that fails shows the critical box and keeps the state.
        t.Modify();
        t.data->App.ConfigFileName = t.Path("missing/folder/house.voz").toStdString();
        t.w->SetFileDialogName(QString::fromStdString(t.data->App.ConfigFileName));
        t.w->MnuFileSave_Click();
        QVERIFY(t.w->InstallationModified());
        QCOMPARE(t.prompter.Boxes.back().Icon, BoxIcon::Critical);
        QCOMPARE(t.prompter.Boxes.back().Title, std::string(BoxTitle));
    }

    // Save As and Save into a target that cannot be written (no permission in its folder, a full disk):
    // the installation keeps its file name and caption, a later Save writes to that file, every file
    // stays byte for byte, and the message names the file and says that it was left as it was.
    void aFailedSaveKeepsTheFileNameAndEveryFile() {
        enum class Failure { ReadOnlyFolder, FullDisk };
        struct Row {
            const char* what;
            bool saveAs;
            Failure failure;
        };
        const Row rows[] = {
            {"save as, read-only folder", true, Failure::ReadOnlyFolder},
            {"save as, full disk", true, Failure::FullDisk},
            {"save, read-only folder", false, Failure::ReadOnlyFolder},
            {"save, full disk", false, Failure::FullDisk},
        };
        for (const Row& row : rows) {
            Window t;
            // Everyone may pass through the test's folder: the read-only folder is then the only obstacle.
            QFile::setPermissions(t.dir.path(), QFile::permissions(t.dir.path()) | QFile::ExeOther | QFile::ExeGroup);
            QVERIFY(QDir(t.dir.path()).mkdir("place"));
            const QString place = t.Path("place");
            const QString current = t.Path("place/house.voz");
            const QString target = row.saveAs ? t.Path("place/other.voz") : current;
            t.w->mnuFileNewNew_Click(ModelIndex::Quilla);
            t.Modify();
            t.answers << current;
            t.w->MnuFileSaveAs_Click();
            QVERIFY(!t.w->InstallationModified());
            if (row.saveAs) {  // an older file of that name
                QFile older(target);
                QVERIFY(older.open(QIODevice::WriteOnly));
                older.write(QByteArray(20000, 'x'));
            }
            const auto bytesOf = [](const QString& path) {
                QFile f(path);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            };
            const QByteArray currentBytes = bytesOf(current), targetBytes = bytesOf(target);
            const QString caption = t.w->windowTitle();
            QCOMPARE(caption, "MORVANIX Domotics - " + current);
            const QStringList files = QDir(place).entryList(QDir::Files | QDir::Hidden);
            const std::size_t boxes = t.prompter.Boxes.size();

            t.data->Inst.Flags[0].Name = "Changed again";
            t.w->SetInstallationModified(true);
            if (row.saveAs) t.answers << target;
            if (row.failure == Failure::ReadOnlyFolder) {
                zeb::testing::ReadOnlyFolder readOnly(place.toStdString());
                QVERIFY2(readOnly.Holds(), row.what);
                row.saveAs ? t.w->MnuFileSaveAs_Click() : t.w->MnuFileSave_Click();
            } else {
                zeb::testing::FileSizeLimit full(4096);
                row.saveAs ? t.w->MnuFileSaveAs_Click() : t.w->MnuFileSave_Click();
            }
            QVERIFY2(t.w->InstallationModified(), row.what);
            QCOMPARE(t.w->windowTitle(), caption);
            QCOMPARE(QString::fromStdString(t.data->App.ConfigFileName), current);
            QCOMPARE(t.w->FileDialogName(), current);
            QCOMPARE(bytesOf(current), currentBytes);
            QCOMPARE(bytesOf(target), targetBytes);
            QCOMPARE(QDir(place).entryList(QDir::Files | QDir::Hidden), files);
            QCOMPARE(t.prompter.Boxes.size(), boxes + 1);
            const BoxRequest& box = t.prompter.Boxes.back();
            QCOMPARE(box.Icon, BoxIcon::Critical);
            const QString text = QString::fromStdString(box.Text);
            QVERIFY2(text.startsWith("The installation could not be written to " + QDir::toNativeSeparators(target) +
                                     ": ") &&
                         text.endsWith(". The file is left as it was."),
                     qPrintable(text));
            if (row.saveAs && row.failure == Failure::FullDisk) {
                const auto shown = MakeMessageBox(box);
                shown->show();
                QVERIFY(test::SaveScreen(*shown, "FrmBrindel_SaveFailed"));
            }

            // The next Save writes to the installation's file, silently, and leaves the other file alone.
            t.w->MnuFileSave_Click();
            QVERIFY2(!t.w->InstallationModified(), row.what);
            QCOMPARE(t.dialogs.size(), row.saveAs ? 2 : 1);
            QVERIFY(bytesOf(current) != currentBytes);
            if (row.saveAs) QCOMPARE(bytesOf(target), targetBytes);
        }
    }

    void openLoadsAndKeepsTheState() {
        Window t;
        // A file of another model, in another language, with a named flag.
        const QString file = t.Path("other.voz");
        t.w->mnuFileNewNew_Click(ModelIndex::Magnora);
        t.data->Inst.Flags[0].Name = "Saved flag";
        t.data->Inst.SystemSettings.LanguageOffset = 10000;
        t.answers << file;
        t.w->MnuFileSaveAs_Click();
        QVERIFY(QFile::exists(file));
        t.w->mnuFileNewNew_Click(ModelIndex::Quilla);
        QCOMPARE(LanguageOffset(), 0);

        // Open after No keeps the Save button enabled; the file, its model and its language are taken.
        t.Modify();
        t.prompter.Answers = {BoxAnswer::No};
        t.answers << file;
        t.w->ToolbarButton(2)->trigger();
        QCOMPARE(SaveQuestions(t.prompter), 1);
        QCOMPARE(QString::fromStdString(std::string(t.data->Inst.Flags[0].Name.Trimmed())), QString("Saved flag"));
        QCOMPARE(int(t.data->Inst.CentralModel), 0);
        QVERIFY(t.w->InstallationModified());
        QCOMPARE(LanguageOffset(), 10000);
        QCOMPARE(t.w->findChild<QLabel*>("sbr_1")->text(), QString("MAGNORA"));
        QCOMPARE(t.w->windowTitle(), "MORVANIX Domotics - " + file);
        SetLanguageOffset(0);

        // Open cancelled at the question: no dialog.
        t.prompter.Answers = {BoxAnswer::Cancel};
        const int before = t.dialogs.size();
        t.w->mnuFileOpen_Click();
        QCOMPARE(t.dialogs.size(), before);

        // A cancelled open dialog with no file name yet makes a new installation of the current model.
        t.w->SetInstallationModified(false);
        t.w->SetFileDialogName("");
        t.w->mnuFileOpen_Click();
        QCOMPARE(t.data->App.ConfigFileName, MakeVozFileName(0));
        QVERIFY(t.data->Inst.Flags[0].Name.IsBlank());
    }

    // A file that is no configuration file is refused and leaves the installation without a file name:
    // Save then asks for a name, without offering the refused file's, and writes nothing else.
    void saveWithoutAFileNameAsksForOne() {
        Window t;
        const QString notes = t.Path("notes.txt");
        {
            QFile f(notes);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Shopping list\n");
        }
        t.answers << notes;
        t.w->mnuFileOpen_Click();
        QCOMPARE(t.prompter.Boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(t.prompter.Boxes[0].Text), QString("No BRINDEL file!"));
        QVERIFY(t.data->App.ConfigFileName.empty());

        t.Modify();
        t.dialogs.clear();
        t.w->MnuFileSave_Click();  // cancelled: nothing is written, the changes stay
        QCOMPARE(t.dialogs, QStringList{"save "});
        QCOMPARE(t.prompter.Boxes.size(), size_t(1));
        QVERIFY(t.w->InstallationModified());

        t.answers << t.Path("house.voz");
        t.w->MnuFileSave_Click();
        QCOMPARE(t.dialogs, (QStringList{"save ", "save "}));
        QCOMPARE(t.prompter.Boxes.size(), size_t(1));
        QVERIFY(!t.w->InstallationModified());
        QCOMPARE(QString::fromStdString(t.data->App.ConfigFileName), t.Path("house.voz"));
        Installation back;
        AppStateRec app;
        app.ConfigFileName = t.Path("house.voz").toStdString();
        QCOMPARE(int(LoadInstallationFile(back, app, {})), int(LoadStatus::Loaded));
        QVERIFY(back.Flags[0].Name.Trimmed() == "Changed");
        QFile f(notes);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Shopping list\n"));
    }

    // Every file dialog that returns a file makes its folder the working folder, at once (a Save As whose
    // file then cannot be written moves it too); the settings file keeps the last one at the end.
    void workingFolderFollowsTheFileDialogs() {
        Window t;
        for (const char* folder : {"A", "B", "C", "D"}) QVERIFY(QDir(t.dir.path()).mkdir(folder));
        QVERIFY(QDir::setCurrent(t.Path("A")));
        t.w->mnuFileNewNew_Click(ModelIndex::Quilla);
        t.Modify();
        t.answers << t.Path("B/house.voz");
        t.w->MnuFileSaveAs_Click();
        QVERIFY(QFile::exists(t.Path("B/house.voz")));
        QCOMPARE(QDir::currentPath(), t.Path("B"));

        QVERIFY(QFile::copy(t.Path("B/house.voz"), t.Path("C/other.voz")));
        t.answers << t.Path("C/other.voz");
        t.w->ToolbarButton(2)->trigger();
        QCOMPARE(QDir::currentPath(), t.Path("C"));
        // A name given relative to the working folder is the file there, whatever the folder becomes.
        t.answers << "../B/house.voz";
        t.w->mnuFileOpen_Click();
        QCOMPARE(QDir::currentPath(), t.Path("B"));
        QCOMPARE(QString::fromStdString(t.data->App.ConfigFileName), t.Path("B/house.voz"));
        QCOMPARE(t.w->FileDialogName(), t.Path("B/house.voz"));

        t.Modify();
        t.answers << t.Path("D/house.voz");
        {
            zeb::testing::FileSizeLimit full(4096);
            t.w->MnuFileSaveAs_Click();
        }
        QVERIFY(t.w->InstallationModified());
        QCOMPARE(QString::fromStdString(t.data->App.ConfigFileName), t.Path("B/house.voz"));
        QCOMPARE(QDir::currentPath(), t.Path("D"));

        t.prompter.Answers = {BoxAnswer::No};
        t.w->show();
        t.w->MnuFileExit_Click();
        QVERIFY(!t.w->isVisible());
        IniFile ini;
        QVERIFY(ini.Load(t.Path("Brindel.ini").toStdString()));
        QCOMPARE(QString::fromStdString(ini.Get("Global", "Path")), t.Path("D"));
    }

    // New and Open with unsaved changes under the default name: Yes at the save question leads to Save As.
    // The question and each dialog come up with the normal pointer; the command ends with it too.
    void pointerIsNormalWhileTheProgramAsks() {
        for (const bool open : {false, true}) {
            Window t;
            t.w->mnuFileNewNew_Click(ModelIndex::Quilla);
            t.Modify();
            QStringList asked;  // what asked, and whether the hourglass was up then
            t.prompter.OnShow = [&] { asked << QString("question %1").arg(Hourglass(t.w.get())); };
            t.w->FileDialog = [&](bool save, const QString&) {
                asked << QString("%1 dialog %2").arg(save ? "save" : "open").arg(Hourglass(t.w.get()));
                return t.Path("saved.voz");  // Save As writes it, Open then reads it
            };
            t.prompter.Answers = {BoxAnswer::Yes};
            if (open) t.w->mnuFileOpen_Click();
            else t.w->mnuFileNewNew_Click(ModelIndex::Magnora);
            QStringList expected{"question 0", "save dialog 0"};
            if (open) expected << "open dialog 0";
            QCOMPARE(asked, expected);
            QVERIFY(QFile::exists(t.Path("saved.voz")));
            QVERIFY(!Hourglass(t.w.get()));
        }
    }

    // The program's own dialogs: the filters name every file ("All files (*)"); Save As refuses a name in a
    // folder that does not exist with a short message and stays open, shows the normal pointer and takes
    // the next good name.
    void realFileDialogs() {
        Window t;
        t.w->FileDialog = t.realDialog;
        QVERIFY(QDir::setCurrent(t.dir.path()));
        t.w->mnuFileNewNew_Click(ModelIndex::Quilla);
        t.Modify();
        zeb::test::FileDialogDriver driver({"no-such-folder/new.voz", "new"});
        driver.ScreenName = "FrmBrindel_SaveAs";
        t.w->MnuFileSave_Click();  // the default name: Save As
        QCOMPARE(driver.Seen, 1);
        QCOMPARE(driver.Filters, (QStringList{"BRINDEL files (*.voz)", "All files (*)"}));
        QCOMPARE(driver.Name, QString("QUILLA.VOZ"));
        QCOMPARE(driver.Messages.size(), 1);
        QVERIFY2(driver.Messages[0].contains("no-such-folder") && driver.Messages[0].contains("Directory not found"),
                 qPrintable(driver.Messages[0]));
        QVERIFY(!driver.HourglassSeen);
        QVERIFY(!t.w->InstallationModified());
        QCOMPARE(QString::fromStdString(t.data->App.ConfigFileName), t.Path("new.voz"));
        QVERIFY(QFile::exists(t.Path("new.voz")));
        QVERIFY(!QDir(t.Path("no-such-folder")).exists());
    }

    void exitAsksAboutChanges() {
        struct Case {
            const char* name;
            bool modified;
            QList<BoxAnswer> answers;
            bool saveAsChoosesFile;
            bool closes;
        };
        const Case cases[] = {
            {"unchanged", false, {}, false, true},
            {"no", true, {BoxAnswer::No}, false, true},
            {"cancel", true, {BoxAnswer::Cancel}, false, false},
            {"yes, save as cancelled", true, {BoxAnswer::Yes}, false, false},
            {"yes, saved", true, {BoxAnswer::Yes}, true, true},
        };
        for (const Case& c : cases) {
            Window t;
            t.w->mnuFileNewNew_Click(ModelIndex::Quilla);
            if (c.modified) t.Modify();
            for (BoxAnswer a : c.answers) t.prompter.Answers.push_back(a);
            if (c.saveAsChoosesFile) t.answers << t.Path("exit.voz");
            t.w->show();
            t.w->MnuFileExit_Click();
            QCOMPARE(SaveQuestions(t.prompter), c.modified ? 1 : 0);
            QVERIFY2(t.w->isVisible() != c.closes, c.name);
            // The settings file is written before the question, whatever the answer.
            IniFile ini;
            QVERIFY(ini.Load(t.Path("Brindel.ini").toStdString()));
            QVERIFY2(ini.Has("Global", "Language"), c.name);
        }
    }

    void exitEndsTheProgramWhateverOtherWindowsSay() {
        // Once the main window has closed the program ends, even when another open window declines to
        // close; it never goes on running without its main window.
        Window t;
        t.w->SetEndProgramOnUnload(true);
        t.w->show();
        Stubborn other;
        other.show();
        QTimer::singleShot(0, t.w.get(), [&t] { t.w->MnuFileExit_Click(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!t.w->isVisible());
        QVERIFY(other.isVisible());
    }

    void exitDuringTheTreeBuildClosesOnceTheBuildHasStopped() {
        Window t;
        t.w->show();
        bool duringBuild = false;
        QTimer::singleShot(0, t.w.get(), [&] {
            duringBuild = t.w->Building();
            t.w->MnuFileExit_Click();
        });
        t.w->View_Click();  // the build lets pending events run, the Exit among them
        QVERIFY(duringBuild);
        QCOMPARE(t.w->Outl()->topLevelItemCount(), 6);  // stopped, shown as far as built
        QTRY_VERIFY_WITH_TIMEOUT(!t.w->isVisible(), 2000);
        QVERIFY(!t.w->Building());
    }

    void receivedInstallationIsMarkedChangedAndTheTreeRebuilt() {
        Window t;
        int polls = 0, ends = 0;
        bool timerStoppedDuringDialog = false;
        Hooks().PollLiveStates = [&polls] { ++polls; };
        Hooks().EndComm = [&ends] { ++ends; };
        Hooks().ShowTransferDialog = [&](QWidget*) {
            timerStoppedDuringDialog = !t.w->Conn()->isActive();
            t.data->Inst.Flags[2].Name = "Received";
            return TransferOutcome{true};
        };
        t.w->View_Click();
        QCOMPARE(t.w->Outl()->topLevelItem(5)->childCount(), 0);
        t.w->Conn()->start();
        t.w->ToolbarButton(11)->trigger();
        QCOMPARE(ends, 1);
        QVERIFY(timerStoppedDuringDialog);
        QVERIFY(t.w->Conn()->isActive());
        QVERIFY(t.w->InstallationModified());
        QCOMPARE(t.w->Outl()->topLevelItem(5)->childCount(), 1);

        // A transfer that received nothing leaves the state alone.
        t.w->SetInstallationModified(false);
        Hooks().ShowTransferDialog = [](QWidget*) { return TransferOutcome{}; };
        t.w->MnuCommunicationTransmit_Click();
        QVERIFY(!t.w->InstallationModified());
        Hooks() = ShellHooks{};
        Hooks().PollLiveStates = [] {};

        // Without a transfer dialog the command says so.
        t.w->MnuCommunicationTransmit_Click();
        QVERIFY(QString::fromStdString(t.prompter.Boxes.back().Text).contains("not available"));
    }

    void commandsWithoutTheirWindowAreDisabledWithATooltip() {
        Hooks() = ShellHooks{};
        Window t;
        for (const char* name : {"MnuEditOutputList_0", "MnuEditOutputList_3", "MnuEditTouchpanelList_2", "MnuEditFnc",
                                 "MnuEditRooms", "MnuFilePrint", "Tlb_4", "Tlb_6", "Tlb_9"}) {
            QAction* a = t.w->findChild<QAction*>(name);
            QVERIFY2(a && !a->isEnabled(), name);
            QVERIFY2(a->toolTip().contains(NotAvailableText()), name);
        }
        for (const char* name : {"MnuFileOpen", "MnuFileSaveAs", "MnuFilePrinterSetup", "MnuCommunicationTransmit",
                                 "View", "MnuHelpIndex", "MnuOptionsOptions", "Tlb_11", "Tlb_13", "Tlb_14"})
            QVERIFY2(t.w->findChild<QAction*>(name)->isEnabled(), name);

        // Once the program provides the list window, its commands open it with the list mode and group.
        QList<QPair<int, int>> lists;
        Hooks().ShowListWindow = [&lists](QWidget*, int mode, int group) { lists << qMakePair(mode, group); };
        t.w->UpdateAvailableCommands();
        QVERIFY(t.w->ToolbarButton(6)->isEnabled());
        QVERIFY(!t.w->ToolbarButton(6)->toolTip().contains(NotAvailableText()));
        for (const char* name : {"MnuEditOutputList_0", "MnuEditOutputList_1", "MnuEditOutputList_2",
                                 "MnuEditOutputList_3", "MnuEditTouchpanelList_0", "MnuEditTouchpanelList_3",
                                 "MnuEditFnc", "MnuEditRooms", "Tlb_7"})
            t.w->findChild<QAction*>(name)->trigger();
        QCOMPARE(lists, (QList<QPair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {1, 0}, {2, 21}, {2, 24}, {3, 8}, {4, 101},
                                                 {2, 21}}));
        Hooks() = ShellHooks{};
    }

    void optionsWriteTheSettingsAndApplyTheLanguage() {
        Hooks() = ShellHooks{};
        Window t;
        // The real options dialog, closed with Cancel: the settings file is written all the same.
        zebtest::ModalScript script(std::deque<std::pair<QString, QString>>{{"FrmOptions", "cmdCancel"}});
        t.w->ToolbarButton(13)->trigger();
        QCOMPARE(script.Seen, QStringList{"FrmOptions"});
        IniFile ini;
        QVERIFY(ini.Load(t.Path("Brindel.ini").toStdString()));
        QCOMPARE(ini.Get("Global", "Language"), std::string("0"));

        // A language chosen in the dialog reaches the settings file and the captions.
        Hooks().ShowOptionsDialog = [&t](QWidget*) {
            t.data->Inst.SystemSettings.LanguageOffset = 30000;
            SetLanguageOffset(30000);
        };
        t.w->MnuOptionsOptions_Click();
        QVERIFY(ini.Load(t.Path("Brindel.ini").toStdString()));
        QCOMPARE(ini.Get("Global", "Language"), std::string("30000"));
        QCOMPARE(t.w->findChild<QMenu*>("MnuFile")->title(), QString::fromStdString(GetText(600)));
        SetLanguageOffset(0);
        Hooks() = ShellHooks{};
    }

    void liveStateHandlersFillTheTable() {
        Window t;
        LiveStateTable& live = t.data->LiveStates;
        bool& seen = t.data->LivePoll.LiveReplySeen;
        t.w->MXocx_Relay(0, 1);
        QCOMPARE(int(live.Entries[0]), 1);
        QVERIFY(seen);
        t.w->MXocx_Condition(255, 7);
        QCOMPARE(int(live.Entries[59 * 256 + 255]), 255);
        t.w->MXocx_Dimmer(4, 100);
        QCOMPARE(live.Get(2, 4), 255);
        t.w->MXocx_Dimmer(4, 0);
        QCOMPARE(live.Get(2, 4), 0);
        t.w->MXocx_Proces(3, 0);
        QCOMPARE(live.Get(3, 3), 0);
        t.w->MXocx_Flag(9, 1);
        QCOMPARE(live.Get(15, 9), 255);
        // The live link's reports reach the same table.
        seen = false;
        emit t.w->MXocx()->Relay(7, 1);
        QCOMPARE(int(live.Get(1, 7)), 1);
        QVERIFY(seen);
    }

    void backgroundPictureKeepsItsAspectAndNaturalSize() {
        Window t;
        t.w->setWindowState(Qt::WindowNoState);
        t.w->show();
        const double tpp = 1440.0 / t.w->logicalDpiY();
        const QSize natural(int(6000 / tpp), int(3255 / tpp));
        t.w->resize(2400, 1600);
        t.w->VoorbladLayout();
        QCOMPARE(t.w->ImaBrindelJt()->size(), natural);
        t.w->resize(340, 900);  // narrow: 90 % of the width, the aspect kept
        t.w->VoorbladLayout();
        const QSize small = t.w->ImaBrindelJt()->size();
        QVERIFY(small.width() <= int(0.9 * t.w->width()) + 1);
        QVERIFY(small.width() < natural.width());
        QVERIFY(qAbs(double(small.width()) / small.height() - pictures::BackgroundAspect) < 0.05);
        QVERIFY(t.w->ImaBrindelJt()->isVisible());
    }

    // Without the help file of the program's language, Help, Index says so in that language.
    void helpIndexSaysWhenNoHelpFileIsInstalled() {
        struct Row {
            int offset;
            const char* firstLine;
        };
        const Row rows[] = {
            {0, "No English help file is installed."},
            {10000, "Er is geen Nederlands helpbestand ge\u00efnstalleerd."},
            {5000, "\u05dc\u05d0 \u05de\u05d5\u05ea\u05e7\u05df \u05e7\u05d5\u05d1\u05e5 \u05e2\u05d6\u05e8\u05d4 "
                   "\u05d1\u05e2\u05d1\u05e8\u05d9\u05ea."},
        };
        for (const Row& row : rows) {
            Window t;
            SetLanguageOffset(row.offset);
            t.data->Inst.SystemSettings.LanguageOffset = row.offset;
            t.w->ApplyWindowLanguage();
            t.w->findChild<QAction*>("MnuHelpIndex")->trigger();
            SetLanguageOffset(0);
            QCOMPARE(t.prompter.Boxes.size(), std::size_t(1));
            const QStringList lines = QString::fromStdString(t.prompter.Boxes[0].Text).split('\n');
            QCOMPARE(lines.value(0), QString::fromUtf8(row.firstLine));
            QVERIFY(lines.value(1).contains(QStringLiteral("ZEB%1.html").arg(row.offset)));
        }
    }

    void viewTogglesTheTree() {
        Window t;
        t.w->ToolbarButton(14)->trigger();
        QVERIFY(!t.w->Outl()->isHidden());
        QVERIFY(t.w->findChild<QAction*>("View")->isChecked());
        QVERIFY(t.w->ToolbarButton(14)->isChecked());
        QCOMPARE(t.w->Outl()->topLevelItemCount(), 6);
        t.w->View_Click();
        QVERIFY(t.w->Outl()->isHidden());
        QVERIFY(!t.w->findChild<QAction*>("View")->isChecked());
        QVERIFY(!t.w->ToolbarButton(14)->isChecked());
    }

    void connectionIndicatorSitsWholeInTheStatusBar() {
        // In French, at a few window sizes: the picture and the animation lie inside the status bar, at
        // its height, and the window is rendered for review.
        SetLanguageOffset(20000);
        Window t;
        t.w->setWindowState(Qt::WindowNoState);
        t.w->show();
        for (const QSize size : {QSize(900, 600), QSize(640, 480), QSize(1280, 800)}) {
            t.w->resize(size);
            QApplication::processEvents();
            t.w->VoorbladLayout();
            t.w->AviConn()->show();
            const QRect bar = t.w->statusBar()->geometry();
            for (QWidget* indicator : {static_cast<QWidget*>(t.w->PicConn()), static_cast<QWidget*>(t.w->AviConn())}) {
                const QRect r = indicator->geometry();
                QVERIFY2(r.top() >= bar.top() && r.bottom() <= bar.bottom(), qPrintable(indicator->objectName()));
                QVERIFY2(r.left() >= 0 && r.right() < t.w->width(), qPrintable(indicator->objectName()));
                // Clear of the status panels' texts.
                QVERIFY2(!r.intersects(t.w->findChild<QLabel*>("sbr_3")->geometry().translated(bar.topLeft())),
                         qPrintable(indicator->objectName()));
            }
            QCOMPARE(t.w->PicConn()->pixmap().height(), t.w->PicConn()->height());
        }
        t.w->ApplyWindowLanguage();
        t.w->DrawScreenInfo();
        t.w->resize(900, 600);
        QApplication::processEvents();
        t.w->VoorbladLayout();
        QVERIFY(test::SaveScreen(*t.w, "FrmBrindel_fr"));
        SetLanguageOffset(0);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
