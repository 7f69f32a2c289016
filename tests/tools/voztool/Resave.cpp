// voztool resave IN OUT: loads a configuration file of any supported version and saves it in the
// current format. Nothing is written when the load fails.
#include <cstdio>

#include "configfile/ConfigFile.h"
#include "model/NameTables.h"
#include "tests/tools/voztool/LoadFile.h"
#include "tests/tools/voztool/Voztool.h"

namespace voztool {

namespace {

int RunResave(const Args& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: voztool resave IN OUT\n");
        return 2;
    }
    zeb::ApplyLanguage(zeb::TableMode{});  // the name tables, as the programs fill them at start
    zeb::Installation inst;
    zeb::AppStateRec app;
    if (!LoadForTool(args[0], inst, app)) return 1;
    // Resaving is the conversion the user asked for: the conversion question is answered OK here.
    app.FileVersion = zeb::CurrentFileVersion;
    app.ConfigFileName = args[1];
    const zeb::SaveResult r = zeb::SaveInstallationFile(inst, app);
    if (r.Status != zeb::SaveStatus::Saved) {
        std::fprintf(stderr, "voztool: %s was not saved: %s\n", args[1].c_str(), r.ErrorText.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

VOZTOOL_COMMAND(resave, "resave IN OUT", RunResave);

}  // namespace voztool
