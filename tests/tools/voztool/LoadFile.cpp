/*
 * Names the program and the file in `app` before loading, because LoadInstallationFile is given
 * the path through that record alone.
 */
#include "tests/tools/voztool/LoadFile.h"

#include <cstdio>

namespace voztool {

bool LoadForTool(const std::string& path, zeb::Installation& inst, zeb::AppStateRec& app) {
    app.ProgramName = "BRINDEL";
    app.ConfigFileName = path;
    if (zeb::LoadInstallationFile(inst, app) != zeb::LoadStatus::Loaded) {
        std::fprintf(stderr, "voztool: %s was not loaded\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace voztool
