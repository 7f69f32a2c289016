#pragma once
// The start of the clock tool: program identity "HOURVANE", the common settings (with the language
// dialog when no valid language is stored) and the tool's own section, the splash, the main window, the
// configuration file named in the settings (asked for until the user picks one or ends the program), an
// empty clock table, the start dialog and the first drawing of the week.

#include <functional>
#include <memory>

#include "clocktool/ClockTable.h"
#include "model/Installation.h"

namespace zeb {

class FrmKlokken;
class FrmSelectClkAct;

// What the clock tool keeps for its whole run. The program owns one instance (Hourvane()); tests make
// their own.
struct HourvaneData {
    Installation Inst;
    AppStateRec App;
    ClockData Clock;
};

HourvaneData& Hourvane();

// The two fixed prompts of the start (the same in every language).
inline constexpr const char* LoadConfigPromptText =
    "U moet nu eerst een VOZ Brindel bestand inlezen om met dit programma te kunnen werken";
inline constexpr const char* ConfigLoadedNoticeText =
    "U kan nu de gegevens van het ingelezen BRINDEL bestand gebruiken om verder de acties te defini\xC3\xABren";

struct HourvaneStartHooks {
    // Runs on the main window before its first command (tests replace its dialogs here).
    std::function<void(FrmKlokken&)> PrepareMainWindow;
    // Shows the start dialog (default: modally).
    std::function<void(FrmSelectClkAct&)> RunStartDialog;
};

// Runs the start sequence and returns the shown main window; nullptr when the user ended the program at
// the prompt for a configuration file (nothing was written to the settings file then).
std::unique_ptr<FrmKlokken> StartHourvane(HourvaneData& data, const HourvaneStartHooks& hooks = {});

// The splash's version text: "Version " major "." minor "/" the full revision number.
std::string HourvaneVersionText();

}  // namespace zeb
