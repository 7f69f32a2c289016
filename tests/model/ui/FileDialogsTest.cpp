// The programs' file dialog: a save dialog keeps itself open, with a short message, for a name in a
// folder that does not exist, and takes the next good name (also when a desktop's own dialog ends past
// the dialog's accept); the open dialog takes an existing file; a dialog opens in its preset's folder, and
// in the working folder when the preset has none, wherever the last dialog was.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "model/ui/FileDialogs.h"
#include "tests/support/ui/FileDialogDriver.h"

using namespace zeb;

class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void saveDialogRefusesAFolderThatDoesNotExist() {
        QTemporaryDir dir;
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        struct Row {
            const char* what;
            bool desktop;  // ended with done(Accepted), as a desktop's dialog ends, not through its accept
            QStringList typed;
            QString chosen;  // relative to the folder; "" when cancelled
            int messages;
            int closed;  // the dialog's own accept keeps it open on a refused name: it closes once
        };
        const Row rows[] = {
            {"missing folder, then a good name", false, {"no-such-folder/new.voz", "new"}, "new.voz", 1, 1},
            {"missing folder twice, then cancelled", false, {"no-such-folder/new.voz", "a/b/new.voz"}, "", 2, 1},
            {"a good name at once", false, {"plain.voz"}, "plain.voz", 0, 1},
            {"desktop dialog: missing folder, then a good name", true, {"no-such-folder/new.voz", "new"}, "new.voz",
             1, 2},
        };
        for (const Row& row : rows) {
            zeb::test::FileDialogDriver driver(row.typed);
            driver.EndAsDesktop = row.desktop;
            FileDialogSpec spec;
            spec.Save = true;
            spec.Filters = {"BRINDEL files (*.voz)", "All files (*)"};
            spec.DefaultSuffix = "voz";
            const QString chosen = RunFileDialog(nullptr, spec);
            QVERIFY2(chosen == (row.chosen.isEmpty() ? QString() : dir.filePath(row.chosen)), row.what);
            QCOMPARE(driver.Seen, 1);
            QVERIFY2(driver.Messages.size() == row.messages, row.what);
            QVERIFY2(driver.Closed == row.closed, row.what);
            if (row.messages > 0) {
                QCOMPARE(driver.Messages[0], FolderNotFoundText(dir.filePath("no-such-folder")));
                QVERIFY(driver.Messages[0].contains("Directory not found"));
            }
            QCOMPARE(driver.Filters, spec.Filters);
        }
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QDir::setCurrent(cwd);
    }

    void openDialogTakesAnExistingFileWithoutADot() {
        QTemporaryDir dir;
        QFile file(dir.filePath("README"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        zeb::test::FileDialogDriver driver({dir.filePath("README")});
        FileDialogSpec spec;
        spec.Filters = {"BRINDEL files (*.voz)", "All files (*)"};
        QCOMPARE(RunFileDialog(nullptr, spec), dir.filePath("README"));
        QVERIFY(driver.Messages.isEmpty());
    }

    // A save dialog showed folder B and the installer typed a whole path into folder C: the working folder
    // is C. The next dialog opens in C unless its preset names a folder of its own.
    void dialogOpensInTheWorkingFolderUnlessThePresetHasOne() {
        QTemporaryDir dir;
        const QString cwd = QDir::currentPath();
        for (const char* folder : {"B", "C"}) QVERIFY(QDir(dir.path()).mkdir(folder));
        const QString b = dir.filePath("B"), c = dir.filePath("C");
        struct Row {
            const char* what;
            bool save;
            QString preset;
            QString folder;  // the folder it opens in
            QString name;    // and the name it shows
        };
        const Row rows[] = {
            {"save, a bare name", true, "TERRAX.VOZ", c, "TERRAX.VOZ"},
            {"open, no preset", false, "", c, ""},
            {"save, a name in a folder", true, b + "/house.voz", b, "house.voz"},
        };
        for (const Row& row : rows) {
            FileDialogSpec spec;
            spec.Save = true;
            spec.Filters = {"BRINDEL files (*.voz)", "All files (*)"};
            spec.DefaultSuffix = "voz";
            spec.Preset = b + "/house.voz";
            {
                zeb::test::FileDialogDriver driver({c + "/copy.voz"});
                QCOMPARE(ChooseFileThrough([&] { return RunFileDialog(nullptr, spec); }), c + "/copy.voz");
                QCOMPARE(driver.Folder, b);
                QCOMPARE(QDir::currentPath(), c);
            }
            zeb::test::FileDialogDriver driver({});
            if (&row == &rows[0]) driver.ScreenName = "File_SaveInWorkingFolder";
            spec.Save = row.save;
            spec.Preset = row.preset;
            QVERIFY(RunFileDialog(nullptr, spec).isEmpty());
            QCOMPARE(driver.Seen, 1);
            QVERIFY2(driver.Folder == row.folder, qPrintable(QString(row.what) + ": " + driver.Folder));
            QVERIFY2(driver.Name == row.name, row.what);
        }
        QVERIFY(QDir(b).isEmpty());
        QVERIFY(QDir(c).isEmpty());
        QDir::setCurrent(cwd);
    }
};

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
