// File, Print... and the toolbar's Print button open the print dialog once the program has registered
// its windows.

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "shell/BrindelMain.h"
#include "shell/FrmBrindel.h"
#include "shell/ProgramData.h"
#include "shell/ShellHooks.h"
#include "ShellTestSupport.h"

using namespace zeb;

class PrintCommandTest : public QObject {
    Q_OBJECT

private slots:
    void printCommandsOpenThePrintDialog() {
        QTemporaryDir dir;
        qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
        Hooks() = ShellHooks{};
        RegisterProgramWindows();
        Hooks().PollLiveStates = [] {};
        auto data = std::make_unique<ProgramData>();
        FrmBrindel w(*data);
        for (const char* name : {"MnuFilePrint", "Tlb_4"}) {
            QAction* a = w.findChild<QAction*>(name);
            QVERIFY2(a && a->isEnabled(), name);
            QVERIFY(!a->toolTip().contains(NotAvailableText()));
            zebtest::ModalScript script(std::deque<std::pair<QString, QString>>{{"FrmPrint", "cmdCancel"}});
            a->trigger();
            QVERIFY2(script.Done() && script.Unexpected.isEmpty(), name);
            QCOMPARE(script.Seen, QStringList{"FrmPrint"});
        }
        Hooks() = ShellHooks{};
    }
};

QTEST_MAIN(PrintCommandTest)
#include "PrintCommandTest.moc"
