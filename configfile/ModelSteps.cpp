#include "configfile/ModelSteps.h"

#include "model/ModelSetup.h"
#include "model/Reset.h"

namespace zeb {

void ResetForLoad(Installation& inst, const AppStateRec& app) { ResetInstallation(inst, app); }

void ApplyModel(Installation& inst, std::uint8_t model) { SetModel(inst, model); }

// Interim until the element texts are available.
std::string TargetDisplayName(const Installation&, int kind, int number) {
    return "Function: " + std::to_string(kind) + " " + std::to_string(number);
}

}  // namespace zeb
