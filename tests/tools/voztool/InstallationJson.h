#pragma once
// The installation as JSON: the sections of the configuration file in file order, each record with its
// fields under their record names. Texts are converted to UTF-8.

#include <string>

#include "model/Installation.h"

namespace voztool {

std::string InstallationJson(const zeb::Installation& inst, const zeb::AppStateRec& app);

}  // namespace voztool
