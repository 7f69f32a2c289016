// ZEB263, the configuration program.

#include <QApplication>

#include "editors/functions/FunctionEditors.h"
#include "editors/interfaces/FrmTouchDef.h"
#include "editors/lists/FrmList.h"
#include "editors/lists/FrmOutput.h"
#include "model/FilePaths.h"
#include "model/ui/MessageBoxPrompter.h"
#include "model/ui/QtTranslations.h"
#include "resources/pictures/Pictures.h"
#include "shell/BrindelMain.h"
#include "shell/FrmBrindel.h"
#include "shell/ProgramData.h"
#include "shell/ShellDialogs.h"
#include "shell/ShellHooks.h"

int main(int argc, char** argv) {
    zeb::IgnoreFileSizeSignal();
    // Qt needs the application object before a widget, an icon's pixmap or a message box can be
    // made.
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZEB263");
    QApplication::setWindowIcon(zeb::pictures::ApplicationIcon());
    // Closing the last window does not end the event loop; exec returns after an explicit quit or
    // exit.
    QApplication::setQuitOnLastWindowClosed(false);

    // Registered by address and living on main's stack, so it is unregistered after the event
    // loop, before it is destroyed.
    zeb::MessageBoxPrompter prompter;
    zeb::SetPrompter(&prompter);
    zeb::FollowLanguageWithQtTranslations();
    zeb::RegisterProgramWindows();
    // The windows of the editor and printing folders, one line each.
    zeb::Hooks().RegisterEditors = [](const zeb::ShellDialogContext& ctx) {
        zeb::RegisterFunctionEditors(ctx);
        zeb::RegisterListWindows(ctx);
        zeb::RegisterOutputEditor(ctx);
        zeb::RegisterInterfaceEditor(ctx);
    };

    // Main calls the RegisterEditors hook, so the hook has to be filled before this line.
    auto window = zeb::Main(zeb::Program(), QApplication::arguments());
    window->SetEndProgramOnUnload(true);
    const int rc = QApplication::exec();
    zeb::SetPrompter(nullptr);
    return rc;
}
