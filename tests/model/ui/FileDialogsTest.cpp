// The programs' file dialog: a save dialog keeps itself open, with a short message, for a name in a
// folder that does not exist, and takes the next good name; the open dialog takes an existing file.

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
            QStringList typed;
            QString chosen;  // relative to the folder; "" when cancelled
            int messages;
        };
        const Row rows[] = {
            {"missing folder, then a good name", {"no-such-folder/new.voz", "new"}, "new.voz", 1},
            {"missing folder twice, then cancelled", {"no-such-folder/new.voz", "a/b/new.voz"}, "", 2},
            {"a good name at once", {"plain.voz"}, "plain.voz", 0},
        };
        for (const Row& row : rows) {
            zeb::test::FileDialogDriver driver(row.typed);
            FileDialogSpec spec;
            spec.Save = true;
            spec.Filters = {"BRINDEL files (*.voz)", "All files (*)"};
            spec.DefaultSuffix = "voz";
            const QString chosen = RunFileDialog(nullptr, spec);
            QCOMPARE(chosen, row.chosen.isEmpty() ? QString() : dir.filePath(row.chosen));
            QCOMPARE(driver.Seen, 1);
            QCOMPARE(driver.Messages.size(), row.messages);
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
};

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
