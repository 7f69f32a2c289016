// voztool sample OUT: writes a small sample installation of a house (MAGNORA): lights, dimmers, blinds, a
// temperature sensor, a touch panel, moods, flags and functions that refer to one another. Used for the
// README's picture of the main window and for trying the program by hand.
#include <cstdio>

#include "configfile/ConfigFile.h"
#include "model/NameTables.h"
#include "tests/support/SampleInstallation.h"
#include "tests/tools/voztool/Voztool.h"

namespace voztool {

namespace {

int RunSample(const Args& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: voztool sample OUT\n");
        return 2;
    }
    using namespace zeb;
    ApplyLanguage(TableMode{});
    Installation inst;
    AppStateRec app;
    app.ProgramName = "BRINDEL";
    app.IniBaudRate = 19200;
    zeb::testing::MakeSampleInstallation(inst, app);

    app.ConfigFileName = args[0];
    const SaveResult r = SaveInstallationFile(inst, app);
    if (r.Status != SaveStatus::Saved) {
        std::fprintf(stderr, "voztool: %s was not saved: %s\n", args[0].c_str(), r.ErrorText.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

VOZTOOL_COMMAND(sample, "sample OUT", RunSample);

}  // namespace voztool
