#pragma once
// Selecting the central-unit model of an installation.

#include "model/Installation.h"

namespace zeb {

// Makes model the installation's CentralModel (a model above 4 is taken as 3), sets ModelLimits to that
// model's row, builds the model's built-in interfaces and modules, clears the interfaces, sensors, audio
// zones and modules beyond the new capacities, and purges unreferenced sensors and audio zones.
void SetModel(Installation& inst, int model);

// The model SetModel selects for model: model itself for 0..4, else 3.
int SelectedModel(int model);

// The built-in elements of the current model and the clearing beyond its capacities; run by SetModel.
// Built-in names are the texts of the current language.
void ApplyModelDefaults(Installation& inst);

}  // namespace zeb
