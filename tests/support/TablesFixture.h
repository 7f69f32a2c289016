#pragma once
// Installations built in code for the central-unit table tests and benchmarks.

#include <cstdint>

#include "model/Installation.h"

namespace zebtest {

// An installation of a model as a reset leaves it: every record empty (built-in elements too), the
// model and its limits set.
zeb::Installation EmptyInstallation(int model);

// An installation of a model in which every record a data block covers is used, filled with values
// within the ranges the editors allow (references point at elements the model has), chosen by seed.
// Names, rooms, icons, powers, comments and engravings are set too (they never travel).
zeb::Installation FullInstallation(int model, std::uint32_t seed = 1);

}  // namespace zebtest
