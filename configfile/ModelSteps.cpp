#include "configfile/ModelSteps.h"

namespace zeb {

// Interim until the model's reset and SetModel are available.
void ResetForLoad(Installation& inst, const AppStateRec& app) {
    inst = Installation{};
    inst.SystemSettings.BaudRate = app.IniBaudRate;
    inst.SystemSettings.LanguageOffset = app.IniLanguage;
}

void ApplyModel(Installation& inst, std::uint8_t model) {
    if (model > 4) model = 3;
    inst.CentralModel = model;
    inst.ModelLimits = ModelCapacities[model];
}

std::string TargetDisplayName(const Installation&, int kind, int number) {
    return "Function: " + std::to_string(kind) + " " + std::to_string(number);
}

}  // namespace zeb
