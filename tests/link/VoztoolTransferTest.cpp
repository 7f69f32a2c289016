// voztool upload FILE DEVICE and voztool download DEVICE OUT against the simulated unit on a
// pseudo-terminal, with the handshake values taken from the settings file named by ZEB_INI.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "centraltables/CentralTables.h"
#include "configfile/ConfigFile.h"
#include "link/LinkSettings.h"
#include "model/CodePage.h"
#include "model/IniFile.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/TablesFixture.h"
#include "tests/support/ToolRunner.h"

#ifdef VOZTOOL_PATH

namespace zeb {
namespace {

using testing::ToolRun;

ToolRun Voztool(const std::string& env, const std::string& args) {
    return testing::RunTool(VOZTOOL_PATH, args, "2>/dev/null", env);
}

// Handshake values other than the defaults, in the settings file and in the unit.
LinkSettings OwnSettings() {
    LinkSettings s;
    s.IdentWord = "TESTWORD";
    s.AnswerWord = "ACK";
    s.ChallengeMask = 0x33;
    s.AcceptByte = 0x99;
    return s;
}

TEST(VoztoolTransfer, UploadThenDownload) {
    zeb::testing::ScratchFolder folder("voztool-transfer");
    IniFile ini;
    StoreLinkSettings(ini, OwnSettings());
    ASSERT_TRUE(ini.Save(folder.Path("Brindel.ini")));
    const std::string env = "ZEB_INI='" + folder.Path("Brindel.ini") + "'";

    Installation source = zebtest::FullInstallation(3, 5);
    source.SystemSettings.BaudRate = 19200;
    source.ModemSettings.UseModem = 0;
    source.ModemSettings.CallBackNumber.Clear();
    const auto bytes = EncodeInstallationFile(source);
    std::ofstream(folder.Path("in.voz"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // What the tool sends: the blocks of the installation as the file loads.
    Installation loaded;
    AppStateRec loadApp;
    loadApp.ProgramName = "BRINDEL";
    loadApp.ConfigFileName = folder.Path("in.voz");
    ASSERT_EQ(LoadInstallationFile(loaded, loadApp), LoadStatus::Loaded);
    CommStore built;
    BuildAllTables(built, loaded);

    sim::SimCentralConfig cfg;
    cfg.Settings = OwnSettings();
    sim::SimCentral unit(cfg);
    sim::PtyPeer peer(unit);
    ASSERT_TRUE(peer.Start());

    const ToolRun up = Voztool(env, "upload '" + folder.Path("in.voz") + "' " + peer.SlavePath());
    EXPECT_EQ(up.status, 0);
    EXPECT_EQ(up.out, "0\n");
    peer.With([&] {
        for (int t = 0; t <= 20; ++t) {
            const CommArea& tx = built.CommBlocks[static_cast<size_t>(t)].TxArea;
            EXPECT_EQ(unit.Blocks[static_cast<size_t>(t)], std::vector<uint8_t>(tx.Data.begin(), tx.Data.begin() + tx.Len)) << t;
        }
    });

    const ToolRun down = Voztool(env, "download " + peer.SlavePath() + " '" + folder.Path("out.voz") + "' 3");
    EXPECT_EQ(down.status, 0);
    EXPECT_EQ(down.out, "0\n");
    Installation got;
    AppStateRec app;
    app.ProgramName = "BRINDEL";
    app.ConfigFileName = folder.Path("out.voz");
    ASSERT_EQ(LoadInstallationFile(got, app), LoadStatus::Loaded);
    EXPECT_EQ(got.CentralModel, 3);
    EXPECT_EQ(got.Flags[0].Name.TrimmedString(), Utf8ToRaw(GetText(77) + " 0"));
    // What the unit holds comes back: the received installation builds the same blocks.
    CommStore rebuilt;
    BuildAllTables(rebuilt, got);
    for (int t = 0; t <= 20; ++t) {
        const CommArea& a = rebuilt.CommBlocks[static_cast<size_t>(t)].TxArea;
        const CommArea& b = built.CommBlocks[static_cast<size_t>(t)].TxArea;
        EXPECT_EQ(std::vector<uint8_t>(a.Data.begin(), a.Data.begin() + a.Len),
                  std::vector<uint8_t>(b.Data.begin(), b.Data.begin() + b.Len))
            << "block " << t;
    }
}

TEST(VoztoolTransfer, PortThatCannotBeOpenedWritesNothing) {
    zeb::testing::ScratchFolder folder("voztool-transfer-noport");
    const std::string env = "ZEB_INI='" + folder.Path("Brindel.ini") + "'";
    const ToolRun down = Voztool(env, "download /dev/zeb-no-such-port '" + folder.Path("out.voz") + "'");
    EXPECT_EQ(down.status, 1);
    // The port's failure is reported with its code and text, never as the success code.
    EXPECT_EQ(down.out, "909 Select other communication port\n");
    std::ifstream out(folder.Path("out.voz"));
    EXPECT_FALSE(out.good());
    EXPECT_EQ(Voztool(env, "upload x.voz").status, 2);

    const auto bytes = EncodeInstallationFile(zebtest::FullInstallation(3, 5));
    std::ofstream(folder.Path("in.voz"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const ToolRun up = Voztool(env, "upload '" + folder.Path("in.voz") + "' /dev/zeb-no-such-port");
    EXPECT_EQ(up.status, 1);
    EXPECT_EQ(up.out, "909 Select other communication port\n");
}

}  // namespace
}  // namespace zeb

#endif
