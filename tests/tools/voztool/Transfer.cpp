// voztool upload FILE DEVICE: loads a configuration file, builds every block and sends it to the central
// unit on DEVICE (a path such as a pseudo-terminal, or a port number / "COM<n>" mapped by the settings
// file) with the retries of the transfer dialog's OK; prints the result code and its text.
// voztool download DEVICE OUT [MODEL]: receives every block from the central unit (model 0..4, default 3),
// rebuilds the installation from them and saves it as OUT; prints the result code and its text.
// Both read the settings file (ZEB_INI or Brindel.ini) for the link's handshake values; download takes
// its baud rate from the settings file's Global/Baudrate, upload from the loaded installation.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "centraltables/CentralTables.h"
#include "configfile/ConfigFile.h"
#include "link/FinishDownload.h"
#include "link/LinkSettings.h"
#include "link/PosixSerialLine.h"
#include "link/Transfer.h"
#include "model/IniFile.h"
#include "model/ModelSetup.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "tests/tools/voztool/LoadFile.h"
#include "tests/tools/voztool/TransferSupport.h"
#include "tests/tools/voztool/Voztool.h"

namespace voztool {

namespace {

int RunUpload(const Args& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: voztool upload FILE DEVICE\n");
        return 2;
    }
    zeb::IniFile ini;
    ini.Load(zeb::SettingsFilePath());
    const std::string device = zeb::ResolvePortDevice(args[1], ini);
    if (device.empty()) {
        std::fprintf(stderr, "voztool: %s is no device\n", args[1].c_str());
        return 2;
    }
    zeb::Installation inst;
    zeb::AppStateRec app;
    if (!LoadForTool(args[0], inst, app)) return 1;
    zeb::CommStore store;
    zeb::BuildAllTables(store, inst);
    zeb::PosixSerialLine line(device, inst.SystemSettings.BaudRate);
    zeb::TransferLink link(line, zeb::LoadLinkSettings(ini));
    link.CentralModel = inst.CentralModel;
    link.Modem = ModemFrom(inst.ModemSettings);
    const int result = link.SendInstallation(store);
    return Report(result, link);
}

int RunDownload(const Args& args) {
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: voztool download DEVICE OUT [MODEL]\n");
        return 2;
    }
    int model = 3;
    if (args.size() == 3) {
        if (args[2].size() != 1 || args[2][0] < '0' || args[2][0] > '4') {
            std::fprintf(stderr, "voztool: MODEL is 0 to 4\n");
            return 2;
        }
        model = args[2][0] - '0';
    }
    zeb::IniFile ini;
    ini.Load(zeb::SettingsFilePath());
    const std::string device = zeb::ResolvePortDevice(args[0], ini);
    if (device.empty()) {
        std::fprintf(stderr, "voztool: %s is no device\n", args[0].c_str());
        return 2;
    }
    zeb::AppStateRec app;
    app.ProgramName = "BRINDEL";
    app.IniBaudRate = std::atoi(ini.Get("Global", "Baudrate", "19200").c_str());
    zeb::Installation inst;
    zeb::SetModel(inst, model);
    zeb::ResetInstallation(inst, app);

    zeb::PosixSerialLine line(device, app.IniBaudRate);
    zeb::TransferLink link(line, zeb::LoadLinkSettings(ini));
    link.CentralModel = model;
    zeb::CommStore store;
    const int result = link.ReceiveInstallation(store, -1, [&](zeb::CommStore& s) { zeb::BuildAllTables(s, inst); });
    if (result != 0) return Report(result, link);
    zeb::FinishDownload(store, inst, app);
    app.ConfigFileName = args[1];
    app.FileVersion = zeb::CurrentFileVersion;
    const zeb::SaveResult saved = zeb::SaveInstallationFile(inst, app);
    if (saved.Status != zeb::SaveStatus::Saved) {
        std::fprintf(stderr, "voztool: %s was not saved: %s\n", args[1].c_str(), saved.ErrorText.c_str());
        return 1;
    }
    return Report(0, link);
}

}  // namespace

VOZTOOL_COMMAND(upload, "upload FILE DEVICE", RunUpload);
VOZTOOL_COMMAND(download, "download DEVICE OUT [MODEL]", RunDownload);

}  // namespace voztool
