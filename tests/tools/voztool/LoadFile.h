#pragma once
// Loading the configuration file a subcommand names, as the configuration program does.

#include <string>

#include "configfile/ConfigFile.h"

namespace voztool {

// Loads the configuration file at `path` into `inst`; `app` is set up as the configuration program's own
// (its name, the file name and what the load records). False, with a message on standard error, when the
// file was not loaded.
bool LoadForTool(const std::string& path, zeb::Installation& inst, zeb::AppStateRec& app);

}  // namespace voztool
