#include "shell/BrindelMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "configfile/ConfigFile.h"
#include "link/ui/FrmCom.h"
#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "model/ui/WaitPointer.h"
#include "printing/FrmPrint.h"
#include "shell/FrmBrindel.h"
#include "shell/FrmSelectAct.h"
#include "shell/FrmStart.h"
#include "shell/FrmTaal.h"
#include "shell/IniSettings.h"
#include "shell/ProgramData.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellHooks.h"

namespace zeb {

QString CommandLineFile(const QStringList& arguments) {
    if (arguments.size() < 2) return {};
    QString file = arguments.at(1);
    while (file.size() >= 1 && (file.startsWith('"') || file.startsWith('\''))) file.remove(0, 1);
    while (file.size() >= 1 && (file.endsWith('"') || file.endsWith('\''))) file.chop(1);
    return file;
}

std::unique_ptr<FrmBrindel> Main(ProgramData& data, const QStringList& arguments) {
    data.App.ProgramName = "BRINDEL";
    // The file is named relative to the folder the program was started in, before the settings move it.
    QString file = CommandLineFile(arguments);
    if (!file.isEmpty()) file = QFileInfo(file).absoluteFilePath();

    ReadIniSettings(data.App, data.Inst, [&data] {
        FrmTaal taal(data.App, data.Inst);
        taal.exec();
    });

    auto splash = std::make_unique<FrmStart>();
    splash->show();
    WaitPointer loading;
    splash->repaint();
    QCoreApplication::processEvents();

    // The installation starts with the defaults of a new one, so that a command-line file that does not
    // load still leaves a sound installation behind.
    ResetInstallation(data.Inst, data.App);
    auto main = std::make_unique<FrmBrindel>(data);
    RegisterShellEditors(main->ShellContext());
    if (Hooks().RegisterEditors) Hooks().RegisterEditors(main->ShellContext());
    main->UpdateAvailableCommands();
    // The hourglass over the main window until the start has ended; the start dialog and every question
    // show the normal pointer.
    WaitPointer starting(main.get());
    loading.Release();
    splash.reset();
    main->show();

    if (!file.isEmpty()) {
        main->SetFileDialogName(file);
        data.App.ConfigFileName = file.toStdString();
        FileHooks hooks;
        FrmBrindel* window = main.get();
        hooks.DrawScreenInfo = [window] { window->DrawScreenInfo(); };
        const LoadStatus status = LoadInstallationFile(data.Inst, data.App, hooks);
        if (status == LoadStatus::Loaded) {
            PurgeUnusedZones(data.Inst);
            if (IsValidLanguageOffset(data.Inst.SystemSettings.LanguageOffset))
                SetLanguageOffset(data.Inst.SystemSettings.LanguageOffset);
        } else if (status == LoadStatus::NoFile) {
            BoxRequest box;
            box.Title = BoxTitle;
            box.Text = file.toStdString() + "\n" + std::strerror(ENOENT);
            box.Icon = BoxIcon::Critical;
            WaitingForInstaller waiting;
            CurrentPrompter().Show(box);
        }
        main->ApplyWindowLanguage();
        main->DrawScreenInfo();
    } else {
        FrmSelectAct start(*main, main.get());
        WaitingForInstaller waiting;
        start.exec();
    }
    starting.Release();

    main->Conn()->start();
    return main;
}

void RegisterProgramWindows() {
    // The transfer dialog, the list window, the print dialog, the element editors and the live link
    // register here as they become part of the program. The name and room dialogs are registered with
    // the editor dispatch by Main, once the main window they report to exists.
    Hooks().ShowTransferDialog = [](QWidget* parent) {
        ProgramData& data = Program();
        const TransferDialogResult r = ShowTransferDialog(parent, data.Inst, data.App, data.CentralUpToDate);
        return TransferOutcome{r.Received};
    };
    // The report is printed on the printer chosen with the main window's Printer Setup.
    Hooks().ShowPrintDialog = [](QWidget* parent) {
        ProgramData& data = Program();
        static auto fallback = std::make_unique<QPrinter>();
        auto* main = qobject_cast<FrmBrindel*>(parent);
        ShowPrintDialog(parent, data.Inst, data.App, main ? main->Printer() : fallback);
    };
}

}  // namespace zeb
