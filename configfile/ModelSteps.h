#pragma once
// The model operations a load runs on the installation it fills: the reset and the selection of the file's model.

#include <string>

#include "model/Installation.h"

namespace zeb {

// ResetInstallation on the installation being loaded.
void ResetForLoad(Installation& inst, const AppStateRec& app);
// SetModel(model): capacities, built-in elements, clearing beyond the capacities, purge of unused zones.
void ApplyModel(Installation& inst, std::uint8_t model);
// Only CentralModel and ModelLimits as ApplyModel(model) sets them: nothing is built or cleared.
void SelectModelCapacities(Installation& inst, std::uint8_t model);
// The capacity row ApplyModel(model) gives.
const ModelLimitsRec& LimitsOfModel(std::uint8_t model);

// The display name of element number of kind (ElementText without number or columns), in UTF-8.
std::string TargetDisplayName(const Installation& inst, int kind, int number);

}  // namespace zeb
