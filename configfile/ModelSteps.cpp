#include "configfile/ModelSteps.h"

#include "model/ModelSetup.h"
#include "model/Reset.h"
#include "texts/ElementTexts.h"

namespace zeb {

void ResetForLoad(Installation& inst, const AppStateRec& app) { ResetInstallation(inst, app); }

void ApplyModel(Installation& inst, std::uint8_t model) { SetModel(inst, model); }

std::string TargetDisplayName(const Installation& inst, int kind, int number) {
    return ElementText(inst, kind, number, 0, false);
}

}  // namespace zeb
