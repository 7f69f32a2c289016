/*
 * Thin layer between the loader and the model code: it forwards the reset, the full model change
 * and element naming, and can set capacities alone.
 */
#include "configfile/ModelSteps.h"

#include "model/ModelSetup.h"
#include "model/Reset.h"
#include "texts/ElementTexts.h"

namespace zeb {

void ResetForLoad(Installation& inst, const AppStateRec& app) { ResetInstallation(inst, app); }

void ApplyModel(Installation& inst, std::uint8_t model) { SetModel(inst, model); }

void SelectModelCapacities(Installation& inst, std::uint8_t model) {
    // SelectedModel's result is stored, not the raw byte, so CentralModel and ModelLimits agree.
    inst.CentralModel = static_cast<std::uint8_t>(SelectedModel(model));
    inst.ModelLimits = LimitsOfModel(model);
}

const ModelLimitsRec& LimitsOfModel(std::uint8_t model) {
    return ModelCapacities[static_cast<std::size_t>(SelectedModel(model))];
}

std::string TargetDisplayName(const Installation& inst, int kind, int number) {
    return ElementText(inst, kind, number, 0, false);
}

}  // namespace zeb
