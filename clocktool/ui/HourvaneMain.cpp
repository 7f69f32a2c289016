#include "clocktool/ui/HourvaneMain.h"

#include <QApplication>

#include "clocktool/ClockFile.h"
#include "clocktool/ui/FrmKlokken.h"
#include "clocktool/ui/FrmSelectClkAct.h"
#include "model/FilePaths.h"
#include "model/Prompter.h"
#include "model/ui/WaitPointer.h"
#include "shell/FrmStart.h"
#include "shell/FrmTaal.h"
#include "shell/IniSettings.h"
#include "shell/ProgramVersion.h"

namespace zeb {

HourvaneData& Hourvane() {
    static HourvaneData data;
    return data;
}

std::string HourvaneVersionText() {
    const ProgramVersion v = CurrentProgramVersion();
    return "Version " + std::to_string(v.Major) + "." + std::to_string(v.Minor) + "/" + std::to_string(v.Revision);
}

namespace {

BoxAnswer ToolBox(const char* text, BoxButtons buttons) {
    BoxRequest box;
    box.Title = ClockToolTitle;
    box.Text = text;
    box.Buttons = buttons;
    WaitingForInstaller waiting;
    return CurrentPrompter().Show(box);
}

}  // namespace

std::unique_ptr<FrmKlokken> StartHourvane(HourvaneData& data, const HourvaneStartHooks& hooks) {
    data.App.ProgramName = "HOURVANE";
    ReadIniSettings(data.App, data.Inst, [&data] {
        FrmTaal taal(data.App, data.Inst);
        taal.exec();
    });
    ReadClockSettings(data.Clock, data.App);
    // A stored name without a folder means the working folder that the settings have just set (Path). It
    // is made whole now, while it means that folder: the clock file named after it lies beside it however
    // the working folder moves later. The settings file gets the whole name at the end.
    data.App.ConfigFileName = WholeFileName(data.App.ConfigFileName);

    auto splash = std::make_unique<FrmStart>(QStringLiteral("HOURVANE"), QString::fromStdString(HourvaneVersionText()));
    splash->show();
    splash->setCursor(Qt::WaitCursor);
    splash->repaint();
    QCoreApplication::processEvents();

    auto main = std::make_unique<FrmKlokken>(data.Clock, data.Inst, data.App);
    if (hooks.PrepareMainWindow) hooks.PrepareMainWindow(*main);
    // The hourglass over the main window until the start has ended; the prompts, the file dialog and the
    // start dialog show the normal pointer.
    WaitPointer starting(main.get());
    splash.reset();
    main->show();

    ClockCommands& commands = main->Commands();
    commands.LoadConfigFile();
    bool prompted = false;
    while (data.App.ConfigFileName.empty()) {
        if (ToolBox(LoadConfigPromptText, BoxButtons::OkCancel) != BoxAnswer::Ok) {
            // The program ends here: nothing is written to the settings file.
            main->hide();
            return nullptr;
        }
        prompted = true;
        main->mmuFileOpenVOZ_Click();
    }
    if (prompted) ToolBox(ConfigLoadedNoticeText, BoxButtons::Ok);

    main->mmuFileNew_Click();
    main->SetDayBands();
    FrmSelectClkAct start(*main, main.get());
    {
        WaitingForInstaller waiting;
        if (hooks.RunStartDialog) hooks.RunStartDialog(start);
        else start.exec();
    }
    main->ScrWeeks_Change();
    starting.Release();
    return main;
}

}  // namespace zeb
