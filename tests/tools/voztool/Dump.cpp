// voztool dump FILE: loads a configuration file and prints the installation as JSON.
#include <cstdio>

#include "configfile/ConfigFile.h"
#include "model/NameTables.h"
#include "tests/tools/voztool/InstallationJson.h"
#include "tests/tools/voztool/LoadFile.h"
#include "tests/tools/voztool/Voztool.h"

namespace voztool {

namespace {

int RunDump(const Args& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: voztool dump FILE\n");
        return 2;
    }
    zeb::ApplyLanguage(zeb::TableMode{});  // the name tables, as the programs fill them at start
    zeb::Installation inst;
    zeb::AppStateRec app;
    if (!LoadForTool(args[0], inst, app)) return 1;
    const std::string json = InstallationJson(inst, app);
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

VOZTOOL_COMMAND(dump, "dump FILE", RunDump);

}  // namespace voztool
