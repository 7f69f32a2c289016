// Hourvane263, the clock-table program of the ZEB central unit.

#include <QApplication>

#include "clocktool/ui/FrmKlokken.h"
#include "clocktool/ui/HourvaneMain.h"
#include "model/FilePaths.h"
#include "model/ui/MessageBoxPrompter.h"
#include "model/ui/QtTranslations.h"
#include "model/ui/ValueBox.h"
#include "resources/pictures/Pictures.h"

int main(int argc, char** argv) {
    zeb::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName("HOURVANE");
    QApplication::setWindowIcon(zeb::pictures::ClockToolIcon());
    // Qt would otherwise leave exec() when the last window closes; here the window is told to end
    // the program on its unload.
    QApplication::setQuitOnLastWindowClosed(false);
    zeb::UseSystemDecimalSeparator();

    zeb::MessageBoxPrompter prompter;
    zeb::SetPrompter(&prompter);
    zeb::FollowLanguageWithQtTranslations();
    auto window = zeb::StartHourvane(zeb::Hourvane());
    int rc = 0;
    if (window) {
        window->SetEndProgramOnUnload(true);
        rc = QApplication::exec();
    }
    // The window goes first, while the prompter is still registered; the pointer is then cleared
    // before the local prompter is destroyed.
    window.reset();
    zeb::SetPrompter(nullptr);
    return rc;
}
