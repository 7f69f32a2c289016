// voztool blocks FILE: one line per built block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "centraltables/CentralTables.h"
#include "configfile/ConfigFile.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/ToolRunner.h"
#include "tests/support/TablesFixture.h"

#ifdef VOZTOOL_PATH

namespace {

using namespace zeb;

using zeb::testing::Lines;
using zeb::testing::ToolRun;

ToolRun Voztool(const std::string& args) { return zeb::testing::RunTool(VOZTOOL_PATH, args); }

std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

TEST(VoztoolBlocks, PrintsNumberLengthsAndTransmittedBytes) {
    zeb::testing::ScratchFolder folder("voztool-blocks");
    Installation inst = zebtest::EmptyInstallation(0);
    inst.Interfaces[2].Name = "Hall";
    inst.Interfaces[2].Type = 8;
    inst.Interfaces[2].Buttons[0].ShortKind = 1;  // relay 3
    inst.Interfaces[2].Buttons[0].ShortNumber = 3;
    const std::string file = folder.Path("site.voz");
    zeb::testing::WriteFileBytes(file, EncodeInstallationFile(inst));

    const ToolRun r = Voztool("blocks " + file);
    ASSERT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 20u) << "blocks 0..17, 19, 20";

    // Block 0: interface 0 as the model makes it, interface 2 at offset 70: type 8, then key 0: kind 1,
    // number 3; nothing after.
    ASSERT_GE(lines[0].size(), 10u + 70u);
    std::vector<uint8_t> b0(5, 0);
    b0[0] = 8;
    b0[3] = 1;
    b0[4] = 3;
    EXPECT_EQ(lines[0].substr(0, 10), "0 3500 75 ");
    EXPECT_EQ(lines[0].substr(10 + 2 * 35, 2 * 35), std::string(2 * 35, '0')) << "interface 1 is free";
    EXPECT_EQ(lines[0].substr(10 + 2 * 70), Hex(b0));
    EXPECT_EQ(lines[1], "1 120 0");
    // Block 13: node 791 (99 x 8 - 1) holds interface 2, key 0; relay 3's head at 4612 is node 791.
    std::vector<uint8_t> b13(4614, 0);
    b13[791] = 2;
    b13[4612] = 0x03;
    b13[4613] = 0x17;
    EXPECT_EQ(lines[13], "13 4976 4614 " + Hex(b13));
    EXPECT_EQ(lines[14], "14 4671 0");
    // Block 15: the settings of a new installation in their block order.
    std::vector<uint8_t> b15 = {1, 1, 1, 1, 1, 0, 0,  // workdays
                                0, 0, 3, 5, 90, 5, 5};  // heating, cooling, delta, analog delta, frost, hystereses
    b15.insert(b15.end(), 14, 0);                       // ID code characters and digits
    b15.insert(b15.end(), {0, 25, 0, 0, 40, 1, 0, 0, 255});
    EXPECT_EQ(lines[15], "15 37 37 " + Hex(b15));
    EXPECT_EQ(lines[17].substr(0, 3), "17 ");
    EXPECT_EQ(lines[18].substr(0, 7), "19 340 ");
    EXPECT_EQ(lines[19], "20 110 0");

    // Every line agrees with the blocks built in this process from the same file.
    Installation loaded;
    AppStateRec app;
    ASSERT_EQ(LoadInstallationBytes(zeb::testing::ReadFileBytes(file), loaded, app), LoadStatus::Loaded);
    CommStore store;
    BuildAllTables(store, loaded);
    size_t line = 0;
    for (int b = 0; b <= 20; ++b) {
        if (b == 18) continue;
        const auto& blk = store.CommBlocks[b];
        std::string expect = std::to_string(b) + " " + std::to_string(blk.BuildArea.Len) + " " + std::to_string(blk.TxArea.Len);
        if (blk.TxArea.Len > 0)
            expect += " " + Hex(std::vector<uint8_t>(blk.TxArea.Data.begin(), blk.TxArea.Data.begin() + blk.TxArea.Len));
        EXPECT_EQ(lines[line++], expect);
    }
}

TEST(VoztoolBlocks, RefusesAMissingFile) {
    const ToolRun r = Voztool("blocks /nonexistent/none.voz");
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.out.empty());
}

}  // namespace

#endif
