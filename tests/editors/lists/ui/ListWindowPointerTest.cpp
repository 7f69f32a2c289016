// The main window's edit commands with the program's own list window and editors: the hourglass is over
// the main window while the list window loads; once the list shows, the pointer is the normal one, in the
// list and in the editor opened from it, and it stays normal when both have closed.

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "editors/functions/FunctionEditors.h"
#include "editors/interfaces/FrmTouchDef.h"
#include "editors/lists/FrmList.h"
#include "editors/lists/FrmOutput.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "model/ui/EditorDispatch.h"
#include "shell/FrmBrindel.h"
#include "shell/ProgramData.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellHooks.h"
#include "tests/support/SampleInstallation.h"
#include "tests/support/ui/PointerWatch.h"

using namespace zeb;

namespace {

using zeb::test::Hourglass;

// Notes whether the hourglass was over the main window when the list window was first polished (while it
// loads, before it shows).
class LoadWatch : public QObject {
public:
    explicit LoadWatch(const QWidget& main) : main_(main) { qApp->installEventFilter(this); }
    ~LoadWatch() override { qApp->removeEventFilter(this); }
    int Loads = 0;
    int HourglassWhileLoading = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && qobject_cast<FrmList*>(watched)) {
            ++Loads;
            HourglassWhileLoading += Hourglass(&main_) ? 1 : 0;
        }
        return false;
    }

private:
    const QWidget& main_;
};

}  // namespace

class ListWindowPointerTest : public QObject {
    Q_OBJECT

private slots:
    void listWindowAndItsEditorsShowTheNormalPointer() {
        struct Row {
            int button;          // the toolbar button: outputs, interfaces, functions
            const char* editor;  // the editor that Edit opens on the list's second row
        };
        const Row rows[] = {{6, "FrmOutput"}, {7, "FrmTouchDef"}, {8, "FrmLocMood"}};
        for (const Row& row : rows) {
            QTemporaryDir dir;
            qputenv("ZEB_INI", dir.filePath("Brindel.ini").toUtf8());
            Hooks() = ShellHooks{};
            Hooks().PollLiveStates = [] {};
            SetLanguageOffset(0);
            ProgramData data;
            FrmBrindel main(data);
            ApplyLanguage(TableMode{});
            zeb::testing::MakeSampleInstallation(data.Inst, data.App);
            ClearElementEditors();
            const ShellDialogContext ctx = main.ShellContext();
            RegisterShellEditors(ctx);
            RegisterFunctionEditors(ctx);
            RegisterListWindows(ctx);
            RegisterOutputEditor(ctx);
            RegisterInterfaceEditor(ctx);
            main.UpdateAvailableCommands();
            main.show();

            // What came up, and whether the hourglass showed over it then.
            QStringList seen;
            int step = 0, patience = 0;
            QTimer poll;
            poll.setInterval(10);
            connect(&poll, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || !modal->isVisible()) return;
                auto* list = qobject_cast<FrmList*>(modal);
                if (step == 0 && list) {
                    step = 1;
                    seen << QString("list %1").arg(Hourglass(list));
                    list->SelectRow(1);
                    QTimer::singleShot(0, list, [list] { list->findChild<QPushButton*>("cmdListEdit")->click(); });
                } else if (step == 1 && !list) {
                    step = 2;
                    seen << QString("%1 %2").arg(modal->objectName()).arg(Hourglass(modal));
                    auto* editor = qobject_cast<QDialog*>(modal);
                    QTimer::singleShot(0, editor, [editor] { editor->reject(); });
                } else if (step == 2 && list) {
                    // The list's Edit refills the grid with its own hourglass after the editor closed;
                    // then the list waits for the installer again.
                    if (Hourglass(list) && ++patience < 100) return;
                    step = 3;
                    seen << QString("list %1").arg(Hourglass(list));
                    QTimer::singleShot(0, list, [list] { list->findChild<QPushButton*>("cmdListOK")->click(); });
                }
            });
            poll.start();
            LoadWatch load(main);
            main.ToolbarButton(row.button)->trigger();
            poll.stop();
            QCOMPARE(seen, (QStringList{"list 0", QString(row.editor) + " 0", "list 0"}));
            QCOMPARE(load.Loads, 1);
            QCOMPARE(load.HourglassWhileLoading, 1);
            QVERIFY(!Hourglass(&main));
        }
        ClearElementEditors();
        Hooks() = ShellHooks{};
    }
};

QTEST_MAIN(ListWindowPointerTest)
#include "ListWindowPointerTest.moc"
