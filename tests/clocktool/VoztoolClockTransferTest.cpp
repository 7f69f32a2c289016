// voztool clockblock, clocksend and clockreceive: block 18 of a hand-built clock file at a fixed moment,
// checked against bytes worked out by hand, and the send and receive of block 18 alone with the simulated
// unit on a pseudo-terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clocktool/ClockFile.h"
#include "configfile/ConfigFile.h"
#include "link/LinkSettings.h"
#include "model/IniFile.h"
#include "model/Installation.h"
#include "model/ModelSetup.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimCentral.h"
#include "tests/support/ToolRunner.h"

#ifdef VOZTOOL_PATH

namespace {

using zeb::testing::ToolRun;

ToolRun Voztool(const std::string& args, const std::string& env = "") {
    return zeb::testing::RunTool(VOZTOOL_PATH, args, "2>/dev/null", env);
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (std::uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// A clock file of model 4 (50 lines) put together byte by byte:
//   line 0: 08:30 on 10.1.24, Continue, once, relay 3 on
//   line 1: 10:00 on 1.1.24, Continue, once, relay 5 on (in the past at the moment used below: freed)
//   line 4: 06:45 on 3.12.23, Workday, daily, relay 2 off
//   line 70: beyond the model's lines, never sent
std::vector<std::uint8_t> HandBuiltClockFile() {
    std::vector<std::uint8_t> f(1308, 0);
    f[0] = 'Z', f[1] = 'E', f[2] = 'B', f[3] = 1, f[4] = 4;
    const std::uint8_t line0[13] = {30, 8, 10, 1, 24, 0, 0, 1, 1, 3, 255, 0, 0};
    const std::uint8_t line1[13] = {0, 10, 1, 1, 24, 0, 0, 1, 1, 5, 255, 0, 0};
    const std::uint8_t line4[13] = {45, 6, 3, 12, 23, 1, 3, 1, 1, 2, 0, 0, 0};
    const std::uint8_t line70[13] = {0, 12, 1, 1, 24, 0, 0, 1, 1, 9, 255, 0, 0};
    std::copy(line0, line0 + 13, f.begin() + 5);
    std::copy(line1, line1 + 13, f.begin() + 5 + 13);
    std::copy(line4, line4 + 13, f.begin() + 5 + 52);
    std::copy(line70, line70 + 13, f.begin() + 5 + 910);
    f[1305] = 'Z', f[1306] = 'E', f[1307] = 'B';
    return f;
}

// Block 18 of that file for 50 lines at Sunday 7 January 2024 23:05:09, as worked out from the layout.
std::vector<std::uint8_t> ExpectedBlock(bool timeSet) {
    const int n = 50;
    std::vector<std::uint8_t> b(13 * n + 12, 0);
    const std::uint8_t g0[7] = {8, 30, 10, 1, 0, 24, 0};
    const std::uint8_t g1[7] = {10, 0, 1, 1, 0, 24, 0};
    const std::uint8_t g4[7] = {6, 45, 6, 1, 0, 24, 1};  // the Workday line takes yesterday's date
    std::copy(g0, g0 + 7, b.begin());
    std::copy(g1, g1 + 7, b.begin() + 7);
    std::copy(g4, g4 + 7, b.begin() + 28);
    b[7 * n + 4] = 3;                                  // RepeatKind
    b[8 * n + 0] = 1, b[8 * n + 1] = 1, b[8 * n + 4] = 1;  // RepeatCount
    b[9 * n + 0] = 1, b[9 * n + 4] = 1;                // Kind (line 1 freed)
    b[10 * n + 0] = 3, b[10 * n + 1] = 5, b[10 * n + 4] = 2;  // Number
    b[11 * n + 0] = 1, b[11 * n + 1] = 1, b[11 * n + 4] = 0;  // level: 255 on the wire as 1
    for (int i = 0; i < n; ++i) b[static_cast<std::size_t>(12 * n + i)] = 255;
    b[12 * n + 0] = 254, b[12 * n + 4] = 254;          // the ends of the chains of tables 0 and 1
    const std::uint8_t heads[5] = {0, 4, 254, 254, 254};
    std::copy(heads, heads + 5, b.begin() + 13 * n);
    if (timeSet) {
        const std::uint8_t clock[7] = {23, 5, 7, 1, 9, 24, 1};
        std::copy(clock, clock + 7, b.begin() + 13 * n + 5);
    } else {
        b.resize(13 * n + 5);  // trailing zero bytes are not transmitted
    }
    return b;
}

constexpr const char* Moment = "\"2024-01-07 23:05:09\"";

}  // namespace

TEST(VoztoolClockTransfer, ClockBlockAtAMoment) {
    zeb::testing::ScratchFolder folder("voztoolclockblock");
    const std::string path = folder.Path("t.clk");
    zeb::testing::WriteFileBytes(path, HandBuiltClockFile());

    const ToolRun plain = Voztool("clockblock " + path + " --now " + Moment);
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, "18 662 655 " + Hex(ExpectedBlock(false)) + "\n");
    const ToolRun timed = Voztool("clockblock " + path + " --now " + Moment + " --time-set");
    ASSERT_EQ(timed.status, 0);
    EXPECT_EQ(timed.out, "18 662 662 " + Hex(ExpectedBlock(true)) + "\n");

    EXPECT_EQ(Voztool("clockblock " + path + " --now \"2024-02-30 10:00:00\"").status, 2);
    EXPECT_EQ(Voztool("clockblock " + path).status, 2);
    zeb::testing::WriteFileBytes(path, std::vector<std::uint8_t>(100, 'x'));
    const ToolRun bad = Voztool("clockblock " + path + " --now " + Moment);
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
}

TEST(VoztoolClockTransfer, SendAndReceiveBlock18Alone) {
    zeb::testing::ScratchFolder folder("voztoolclocksend");
    zeb::IniFile ini;
    zeb::LinkSettings settings;
    settings.CallBackPassword = "TESTWORD";
    zeb::StoreLinkSettings(ini, settings);
    ASSERT_TRUE(ini.Save(folder.Path("Brindel.ini")));
    const std::string env = "ZEB_INI='" + folder.Path("Brindel.ini") + "'";

    zeb::Installation house = zeb::testing::MakeEmptyInstallation(3);
    house.SystemSettings.BaudRate = 19200;
    zeb::testing::WriteFileBytes(folder.Path("house.voz"), zeb::EncodeInstallationFile(house));
    std::vector<std::uint8_t> clk = HandBuiltClockFile();
    clk[4] = 3;  // the unit's model
    // Line 1 far in the future, so that the send at the PC's time keeps it whatever today is.
    clk[5 + 13 + 4] = 29;
    zeb::testing::WriteFileBytes(folder.Path("week.clk"), clk);

    zeb::sim::SimCentralConfig cfg;
    cfg.Settings = settings;
    zeb::sim::SimCentral unit(cfg);
    zeb::sim::PtyPeer peer(unit);
    ASSERT_TRUE(peer.Start());

    const ToolRun sent =
        Voztool("clocksend '" + folder.Path("house.voz") + "' '" + folder.Path("week.clk") + "' " + peer.SlavePath(), env);
    EXPECT_EQ(sent.status, 0);
    EXPECT_EQ(sent.out, "0\n");
    std::vector<std::uint8_t> block;
    peer.With([&] {
        EXPECT_EQ(unit.Headers, std::vector<int>{0xA0 | 18});
        block = unit.Blocks[18];
    });
    ASSERT_EQ(block.size(), 13u * 50 + 5);
    EXPECT_EQ(block[9 * 50 + 1], 1);  // line 1 still used
    EXPECT_EQ(block[10 * 50 + 1], 5);

    // With the time set all 13 N + 12 bytes go out.
    const ToolRun timed = Voztool("clocksend '" + folder.Path("house.voz") + "' '" + folder.Path("week.clk") + "' " +
                                      peer.SlavePath() + " --time-set",
                                  env);
    EXPECT_EQ(timed.out, "0\n");
    peer.With([&] { EXPECT_EQ(unit.Blocks[18].size(), 13u * 50 + 12); });

    // Receive what the unit now holds into a new clock file.
    const ToolRun got =
        Voztool("clockreceive '" + folder.Path("house.voz") + "' " + peer.SlavePath() + " '" + folder.Path("back.clk") + "'",
                env);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "0\n");
    zeb::Installation inst;
    zeb::SetModel(inst, 0);
    zeb::ClockData data;
    data.ClockState.ClkFileName = folder.Path("back.clk");
    ASSERT_EQ(zeb::ReadClkFile(data, inst).Status, zeb::ClkReadStatus::Read);
    EXPECT_EQ(inst.CentralModel, 3);
    EXPECT_EQ(data.ClockTable[1].Kind, 1);
    EXPECT_EQ(data.ClockTable[1].Number, 5);
    EXPECT_EQ(data.ClockTable[1].Level, 255);
    EXPECT_EQ(data.ClockTable[1].Year, 29);
    EXPECT_EQ(data.ClockTable[4].Table, 1);
    EXPECT_FALSE(data.ClockTable[70].IsUsed());  // beyond the model's lines: not received

    // A port that cannot be opened: failure, no file.
    const ToolRun noPort = Voztool("clockreceive '" + folder.Path("house.voz") + "' /dev/zeb-no-such-port '" +
                                       folder.Path("none.clk") + "'",
                                   env);
    EXPECT_EQ(noPort.status, 1);
    EXPECT_TRUE(zeb::testing::ReadFileBytes(folder.Path("none.clk")).empty());
}

#endif
