// Layouts of the data blocks: lengths per model, fixed byte vectors, and the trailing-zero cut.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "centraltables/CentralTables.h"
#include "tests/support/TablesFixture.h"

namespace {

using namespace zeb;
using zebtest::EmptyInstallation;
using zebtest::FullInstallation;

// Returns a copy as a vector, so that a failed comparison prints both byte lists. The caller keeps
// from + count within Data.
std::vector<uint8_t> Bytes(const CommArea& a, int from, int count) {
    return std::vector<uint8_t>(a.Data.begin() + from, a.Data.begin() + from + count);
}

// BuildArea.Len of blocks 0..20 after BuildAllTables, by model (block 18 is never built here).
struct LengthCase {
    int model;
    std::array<int, 21> lengths;
};

// A length is an entry size times a record count. Block 0 takes 35 bytes per interface, so 3500 is
// 100 interfaces and 910 is 26; block 12 takes 23 per sensor, so 414 is 18. Block 9 holds 20 moods
// of relays + dimmers + 15 bytes: 20 * (96 + 16 + 15) = 2540 for model 3.
const LengthCase kLengths[] = {
    //        0     1    2    3    4    5    6     7    8     9   10  11   12    13    14  15  16   17 18   19   20
    {0, {3500, 120, 50, 350, 60, 320, 264, 3100, 510, 6380, 70, 16, 736, 4976, 4671, 37, 64, 600, 0, 340, 110}},
    {1, {1435, 40, 50, 200, 60, 240, 168, 3100, 510, 3500, 70, 16, 552, 2492, 4091, 37, 32, 500, 0, 340, 50}},
    {2, {385, 8, 50, 200, 60, 240, 168, 3100, 510, 780, 70, 16, 46, 888, 3491, 37, 4, 500, 0, 340, 10}},
    {3, {910, 16, 50, 150, 60, 160, 96, 3100, 510, 2540, 70, 16, 414, 1764, 3855, 37, 20, 400, 0, 340, 40}},
    {4, {910, 16, 50, 150, 60, 160, 96, 3100, 510, 2540, 70, 16, 230, 1700, 3807, 37, 20, 400, 0, 340, 40}},
};

// An empty and a full installation must give the same lengths: the build length follows from the
// model, and unused records still take their place.
TEST(BlockLayout, BuildLengthOfEveryBlockForEveryModel) {
    for (const auto& c : kLengths) {
        for (const auto& inst : {EmptyInstallation(c.model), FullInstallation(c.model)}) {
            CommStore store;
            BuildAllTables(store, inst);
            // Asserted, because the loop below indexes blocks up to 20 and would read past a
            // shorter list.
            ASSERT_EQ(store.CommBlocks.size(), 21u);
            EXPECT_EQ(store.LastBlock, 20);
            for (int b = 0; b <= 20; ++b)
                EXPECT_EQ(store.CommBlocks[b].BuildArea.Len, c.lengths[b]) << "model " << c.model << " block " << b;
        }
    }
}

// Works out the expected cut here, apart from the code under test, and then adds up the sent
// lengths to check the store's own total.
TEST(BlockLayout, TransmitAreaIsBuildAreaWithoutTrailingZerosAndTotalIsTheirSum) {
    for (int model = 0; model <= 4; ++model) {
        for (const auto& inst : {EmptyInstallation(model), FullInstallation(model, 7)}) {
            CommStore store;
            BuildAllTables(store, inst);
            int total = 0;
            for (int b = 0; b <= 20; ++b) {
                const auto& blk = store.CommBlocks[b];
                // Steps back from the build length to the last byte that is not zero. Zeros in
                // front of that byte stay, because the position of a byte tells which record it
                // belongs to.
                int expect = blk.BuildArea.Len;
                while (expect > 0 && blk.BuildArea.Data[expect - 1] == 0) --expect;
                // A wrong length stops the test here, before it is used as the range of the
                // comparison below.
                ASSERT_EQ(blk.TxArea.Len, expect) << "model " << model << " block " << b;
                EXPECT_TRUE(std::equal(blk.TxArea.Data.begin(), blk.TxArea.Data.begin() + expect, blk.BuildArea.Data.begin()));
                total += blk.TxArea.Len;
            }
            EXPECT_EQ(store.CommTotalBytes, total);
            EXPECT_EQ(store.CommBlocks[18].TxArea.Len, 0);
        }
    }
}

// The search for the last nonzero byte starts at Len, not at the end of the data. For {1, 0, 0, 0,
// 8} with length 3 it looks at bytes 2, 1 and 0 and stops with length 1; the 8 at index 4 lies
// outside.
TEST(BlockLayout, PrepareSendBufferCases) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;  // build area bytes from 0
        int len;                    // BuildArea.Len
        int txLen;
    };
    const Case cases[] = {
        {"all zero", {0, 0, 0, 0}, 4, 0},
        {"empty", {}, 0, 0},
        {"trailing zeros cut", {5, 0, 7, 0, 0}, 5, 3},
        {"last byte set", {0, 0, 9}, 3, 3},
        {"byte beyond length never sent", {1, 0, 0, 0, 8}, 3, 1},
        {"only beyond length", {0, 0, 0, 4}, 3, 0},
        {"negative length sends nothing", {7, 7}, -3, 0},
    };
    for (const auto& c : cases) {
        CommBlock blk;
        std::copy(c.data.begin(), c.data.end(), blk.BuildArea.Data.begin());
        blk.BuildArea.Len = static_cast<int16_t>(c.len);
        PrepareSendBuffer(0, blk);
        EXPECT_EQ(blk.TxArea.Len, c.txLen) << c.what;
        EXPECT_EQ(blk.BuildArea.Len, c.len) << c.what << ": the build length stays";
        // With txLen 0 this loop compares nothing, so those cases rest on the length check alone.
        for (int i = 0; i < c.txLen; ++i) EXPECT_EQ(blk.TxArea.Data[i], c.data[i]) << c.what;
    }
}

// The cut also shortens the last record of a block. The model has 18 sensors of 23 bytes; the last
// one keeps its 17 name bytes and loses six zero bytes, which gives 17 * 23 + 17 = 408 of 414.
TEST(BlockLayout, EmptyInstallationSendsOnlyWhatResetValuesMake) {
    CommStore store;
    BuildAllTables(store, EmptyInstallation(3));
    // Nothing used: no dimmer or motor modules, free general moods as zeros, reverse indexes empty.
    for (int b : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 18, 20})
        EXPECT_EQ(store.CommBlocks[b].TxArea.Len, 0) << "block " << b;
    // Sensors send their blank names as spaces; messages their blank lines; settings their defaults.
    EXPECT_EQ(store.CommBlocks[12].TxArea.Len, 17 * 23 + 17);
    // Nine whole messages of 34 bytes and the 32 text bytes of the tenth; its interface and beep
    // bytes are zero and fall away, so 338 of 340 are sent.
    EXPECT_EQ(store.CommBlocks[19].TxArea.Len, 9 * 34 + 32);
    // This is the full length of the block, so its last byte, SummerTimeAuto, is not zero in a
    // reset installation.
    EXPECT_EQ(store.CommBlocks[15].TxArea.Len, 37);
}

// Block 3: a timed function's delay goes high byte first.
TEST(BlockLayout, TimedFunctionEntry) {
    Installation inst = EmptyInstallation(3);
    auto& t = inst.TimedFunctions[2];
    t.TargetKind = 1;
    t.TargetNumber = 12;
    t.Level = 255;
    // 7200 is 0x1C20: both delay bytes differ from zero and from each other, so a swapped order
    // would show.
    t.Delay = 7200;
    CommStore s;
    // The single-table builders do not size the store. Without this call the block list stays
    // empty and the builder writes nothing.
    s.Dimension();
    BuildTimedFunctionTable(s, inst, 3);
    // entry 2 at offset 10: kind, number, level, delay high, delay low
    EXPECT_EQ(Bytes(s.CommBlocks[3].BuildArea, 10, 5), (std::vector<uint8_t>{0x01, 0x0C, 0xFF, 0x1C, 0x20}));
}

// Block 4: mode in bits 6-7 and light kind in bits 0-5 of byte 0.
TEST(BlockLayout, FanEntry) {
    Installation inst = EmptyInstallation(3);
    auto& f = inst.Fans[1];
    // Mode 1 shifted to bit 6 is 0x40, and light kind 2 makes it 0x42. The delay 300 is 0x012C.
    // With six bytes per fan, entry 1 starts at byte 6.
    f.Mode = 1;
    f.LightKind = 2;
    f.LightNumber = 5;
    f.LightLevel = 128;
    f.FanRelay = 9;
    f.Delay = 300;
    CommStore s;
    s.Dimension();
    BuildFanTable(s, inst, 4);
    EXPECT_EQ(Bytes(s.CommBlocks[4].BuildArea, 6, 6), (std::vector<uint8_t>{0x42, 5, 128, 9, 0x01, 0x2C}));

    // The parser reads the receive area, not the build area. 0xC5 is binary 11 000101, so mode 3
    // and light kind 5; without the mask the kind would read as 197.
    s.CommBlocks[4].RxArea.Data[0] = 0xC5;
    Installation got = EmptyInstallation(3);
    ParseFanTable(s, got, 4);
    EXPECT_EQ(got.Fans[0].Mode, 3);
    EXPECT_EQ(got.Fans[0].LightKind, 5);
}

// Block 5 carries the eight single bytes in record order; block 6 the low byte of the run time; block 10
// the seven process bytes; block 2 kind and number.
TEST(BlockLayout, FunctionEntriesInRecordOrder) {
    Installation inst = EmptyInstallation(3);
    inst.IfThenElses[1] = {};
    auto& ite = inst.IfThenElses[1];
    ite.CondKind = 60; ite.CondNumber = 2; ite.ThenKind = 1; ite.ThenNumber = 3; ite.ThenLevel = 1;
    ite.ElseKind = 2; ite.ElseNumber = 4; ite.ElseLevel = 100;
    auto& m = inst.Motors[2];
    m.DirectionRelay = 255; m.PowerOutput = 7; m.RunTime = 250;
    auto& p = inst.ProcessFunctions[9];
    p.MonitorKind = 20; p.MonitorNumber = 1; p.MonitorLevel = 120; p.Effect = 2;
    p.ActionKind = 1; p.ActionNumber = 96; p.ActionLevel = 1;
    inst.Transparents[24].TargetKind = 8;
    inst.Transparents[24].TargetNumber = 99;

    CommStore s;
    s.Dimension();
    BuildIfThenElseTable(s, inst, 5);
    BuildMotorTable(s, inst, 6);
    BuildProcessTable(s, inst, 10);
    BuildTransparentTable(s, inst, 2);
    // Each offset is the record index times the entry size: 1 * 8, 2 * 3, 9 * 7 and 24 * 2. The
    // last two are the final records of their blocks, ending exactly at lengths 70 and 50.
    EXPECT_EQ(Bytes(s.CommBlocks[5].BuildArea, 8, 8), (std::vector<uint8_t>{60, 2, 1, 3, 1, 2, 4, 100}));
    EXPECT_EQ(Bytes(s.CommBlocks[6].BuildArea, 6, 3), (std::vector<uint8_t>{255, 7, 250}));
    EXPECT_EQ(Bytes(s.CommBlocks[10].BuildArea, 63, 7), (std::vector<uint8_t>{20, 1, 120, 2, 1, 96, 1}));
    EXPECT_EQ(Bytes(s.CommBlocks[2].BuildArea, 48, 2), (std::vector<uint8_t>{8, 99}));
}

// Block 17 groups the first five terms by field; term 5 is not sent.
TEST(BlockLayout, ConditionEntryGroupedByField) {
    Installation inst = EmptyInstallation(3);
    auto& c = inst.Conditions[1];
    // The values differ from term to term, so a layout grouped by term instead of by field would
    // fail. The 99 in term 5 must not turn up in the block.
    c.TermKind = {1, 2, 15, 60, 20, 99};
    c.TermNumber = {3, 4, 5, 6, 7, 99};
    c.TermLevel = {10, 11, 12, 13, 14, 99};
    c.TermOperator = {0x00, 0x11, 0x02, 0x13, 0x04, 99};
    CommStore s;
    s.Dimension();
    BuildConditionTable(s, inst, 17);
    EXPECT_EQ(Bytes(s.CommBlocks[17].BuildArea, 20, 20),
              (std::vector<uint8_t>{1, 2, 15, 60, 20, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 0x00, 0x11, 0x02, 0x13, 0x04}));
    // Entry 1 fills bytes 20 to 39, four fields of five terms. Byte 40 belongs to the unused
    // condition 2, so a zero there shows that the sixth term did not spill over.
    EXPECT_EQ(s.CommBlocks[17].BuildArea.Data[40], 0);
}

// Block 7: toggle then ten steps of three bytes; block 8: repeat then ten steps of five, delay high first.
TEST(BlockLayout, LocalAndTimedLocalMoodEntries) {
    Installation inst = EmptyInstallation(3);
    auto& lm = inst.LocalMoods[1];
    lm.Toggle = 1;
    // Setting the first and the last step checks both ends of the entry: step 9 starts at 1 + 9 *
    // 3 = 28 within its 31 bytes.
    lm.Steps[0] = {1, 3, 1};
    lm.Steps[9] = {2, 16, 200};
    auto& tm = inst.TimedLocalMoods[9];
    tm.Repeat = 1;
    tm.Steps[0] = {8, 4, 0, 300};
    tm.Steps[1] = {1, 2, 1, 7200};
    CommStore s;
    s.Dimension();
    BuildLocalMoodTable(s, inst, 7);
    BuildTimedLocalMoodTable(s, inst, 8);
    const auto& b7 = s.CommBlocks[7].BuildArea;
    EXPECT_EQ(Bytes(b7, 31, 4), (std::vector<uint8_t>{1, 1, 3, 1}));
    EXPECT_EQ(Bytes(b7, 31 + 28, 3), (std::vector<uint8_t>{2, 16, 200}));
    // A timed entry takes 1 + 10 * 5 = 51 bytes, so mood 9 starts at 459. Delays 300 and 7200
    // become 0x01 0x2C and 0x1C 0x20.
    const auto& b8 = s.CommBlocks[8].BuildArea;
    EXPECT_EQ(Bytes(b8, 459, 11), (std::vector<uint8_t>{1, 8, 4, 0, 0x01, 0x2C, 1, 2, 1, 0x1C, 0x20}));
}

// Block 9: relay states 1..R, dimmer states 1..D, five extras; a free mood is zeros.
TEST(BlockLayout, GeneralMoodEntries) {
    Installation inst = EmptyInstallation(3);  // R 96, D 16: entries of 127 bytes
    auto& g = inst.GeneralMoods[1];
    // The name is what makes this mood a used one; mood 0 has none and counts as free.
    g.Name = "Evening";
    // The states count from 1, so relay 1 goes to the first byte of the entry and relay 96 to byte
    // 95.
    g.RelayState[1] = 1;
    g.RelayState[96] = 0;
    g.RelayState[97] = 1;  // beyond the model: never sent
    g.DimmerState[1] = 128;
    g.DimmerState[16] = 255;
    g.Extras[0] = {8, 5, 0};
    g.Extras[4] = {15, 19, 255};
    g.Extras[5] = {1, 1, 1};  // never sent
    CommStore s;
    s.Dimension();
    BuildGeneralMoodTable(s, inst, 9);
    const auto& a = s.CommBlocks[9].BuildArea;
    EXPECT_EQ(Bytes(a, 0, 127), std::vector<uint8_t>(127, 0)) << "free mood 0 is zeros, not its states 3";
    // One entry takes 96 relay bytes, 16 dimmer bytes and 5 * 3 bytes of extras, 127 in all, so
    // mood 1 starts here.
    const int o = 127;
    EXPECT_EQ(a.Data[o + 0], 1);
    // Relays 2 to 95 were not set above and keep their reset state 3, which a used mood does send.
    EXPECT_EQ(Bytes(a, o + 1, 94), std::vector<uint8_t>(94, 3));
    EXPECT_EQ(a.Data[o + 95], 0);
    // Dimmer 1 follows directly after the 96 relays, which puts dimmer 16 at 111 and the first
    // extra at 112.
    EXPECT_EQ(a.Data[o + 96], 128);
    EXPECT_EQ(a.Data[o + 111], 255);
    EXPECT_EQ(Bytes(a, o + 112, 15), (std::vector<uint8_t>{8, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 19, 255}));
    PrepareSendBuffer(9, s.CommBlocks[9]);
    // The last nonzero byte is the 255 of extra 4, at 2 * 127 - 1 = 253. The zeros of free mood 0
    // lie before it and are sent, otherwise mood 1 would move to the place of mood 0.
    EXPECT_EQ(s.CommBlocks[9].TxArea.Len, 254) << "the free moods 2..19 are cut";
}

// Block 0: type, audio zone and infrared, sensor zone, then four bytes per key, flag bits kept.
TEST(BlockLayout, InterfaceEntriesAndTheLastInterfaceOfModel0) {
    // In model 0 interface 99 starts at 99 * 35 = 3465 and its last key ends on the last byte of
    // the block.
    Installation inst = EmptyInstallation(0);
    auto& f = inst.Interfaces[99];
    f.Type = 8;
    f.AudioZoneIr = 0x05;
    f.SensorZone = 3;
    for (int k = 0; k < 8; ++k) {
        // 0xC1 has bits 6 and 7 set and 0x48 has bit 6, so a builder that masked the kind would
        // send 0x01 and 0x08.
        f.Buttons[k].ShortKind = static_cast<Byte>(0xC1);
        f.Buttons[k].ShortNumber = static_cast<Byte>(k + 1);
        f.Buttons[k].LongKind = static_cast<Byte>(0x48);
        f.Buttons[k].LongNumber = static_cast<Byte>(k + 10);
    }
    CommStore s;
    s.Dimension();
    BuildInterfaceTable(s, inst, 0);
    const auto& a = s.CommBlocks[0].BuildArea;
    EXPECT_EQ(a.Len, 3500);
    EXPECT_EQ(Bytes(a, 3465, 3), (std::vector<uint8_t>{8, 0x05, 3}));
    std::vector<uint8_t> keys;
    for (int k = 0; k < 8; ++k) keys.insert(keys.end(), {0xC1, static_cast<uint8_t>(k + 1), 0x48, static_cast<uint8_t>(k + 10)});
    EXPECT_EQ(Bytes(a, 3468, 32), keys) << "keys of interface 99 at 3468..3499";
    EXPECT_EQ(Bytes(a, 0, 3465), std::vector<uint8_t>(3465, 0));
}

// Block 12: 16 name bytes then a space, then the six sensor bytes.
TEST(BlockLayout, SensorEntries) {
    struct Case {
        const char* name;
        std::string sent;  // 17 bytes
    };
    // Names are padded or cut to 16 bytes, and the 17th is a space in both cases: "Living room
    // sensor long" stops after "sens", its 16th character.
    const Case cases[] = {
        {"Hall", "Hall             "},
        {"Living room sensor long", "Living room sens "},
        {"   Attic", "Attic            "},  // sent without its leading blanks
        {"", "                 "},
    };
    for (const auto& c : cases) {
        Installation inst = EmptyInstallation(3);
        auto& t = inst.Sensors[1];
        t.Name = c.name;
        t.Type = 0x89;
        t.DayValue = 120;
        t.NightValue = 110;
        t.HeatOutput = 4;
        t.CoolOutput = 5;
        t.AnalogOutput = 6;
        CommStore s;
        s.Dimension();
        BuildSensorTable(s, inst, 12);
        const auto& a = s.CommBlocks[12].BuildArea;
        std::vector<uint8_t> expect(c.sent.begin(), c.sent.end());
        // The six bytes after the name complete the 23-byte entry, which is why sensor 1 is read
        // from offset 23.
        expect.insert(expect.end(), {0x89, 120, 110, 4, 5, 6});
        EXPECT_EQ(Bytes(a, 23, 23), expect) << c.name;
        EXPECT_EQ(inst.Sensors[1].Name, NameText(c.name)) << "the stored name is not changed";
    }
}

// Block 15 has its own field order: analog delta before frost, byte 28 always 0, relay delay and long
// press after the ID code.
TEST(BlockLayout, SettingsFieldOrder) {
    // Most fields get their place in the block plus one: AnalogDelta 11 goes to byte 10 and
    // FrostTemperature 12 to byte 11. The expected block thus counts from 1 to 37 with a 0 in the
    // place of 29, and a swapped pair stands out at once.
    Installation inst = EmptyInstallation(3);
    auto& s = inst.SystemSettings;
    s.Workdays = {1, 2, 3, 4, 5, 6, 7};
    s.HeatingType = 8;
    s.CoolingType = 9;
    s.HeatCoolDelta = 10;
    s.FrostTemperature = 12;
    s.AnalogDelta = 11;
    s.HumidityHysteresis = 13;
    s.LightHysteresis = 14;
    s.IdCodeChars = {15, 16, 17, 18, 19, 20, 21};
    s.IdCodeDigits = {22, 23, 24, 25, 26, 27, 28};
    s.RelayDelay = 30;
    s.LongPress = 34;
    s.StartKind = 35;
    s.StartNumber = 36;
    s.SummerTimeAuto = 37;
    // These 99s and the one in the timer's Reserved have no place in the block; one of them in the
    // result would mean that a reserved byte was sent.
    s.Reserved = {99, 99, 99, 99, 99};
    inst.NoActionTimer = {31, 32, 99, 33};  // ServiceKind, ServiceNumber, Reserved, Delay
    CommStore st;
    st.Dimension();
    BuildSettingsTable(st, inst, 15);
    std::vector<uint8_t> expect = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                   20, 21, 22, 23, 24, 25, 26, 27, 28, 0,  30, 31, 32, 33, 34, 35, 36, 37};
    EXPECT_EQ(st.CommBlocks[15].BuildArea.Len, 37);
    EXPECT_EQ(Bytes(st.CommBlocks[15].BuildArea, 0, 37), expect);

    // Parsing ignores byte 28 and leaves the reserved bytes and texts alone.
    std::copy(expect.begin(), expect.end(), st.CommBlocks[15].RxArea.Data.begin());
    // A value that occurs nowhere else in the block, in place of the 0 that was built there.
    st.CommBlocks[15].RxArea.Data[28] = 77;
    // Parsing into a fresh installation means that the reserved bytes and the site name still hold
    // their reset values unless the parser touches them.
    Installation got = EmptyInstallation(3);
    ParseSettingsTable(st, got, 15);
    EXPECT_EQ(got.SystemSettings.AnalogDelta, 11);
    EXPECT_EQ(got.SystemSettings.FrostTemperature, 12);
    EXPECT_EQ(got.SystemSettings.RelayDelay, 30);
    EXPECT_EQ(got.SystemSettings.LongPress, 34);
    EXPECT_EQ(got.NoActionTimer.ServiceKind, 31);
    EXPECT_EQ(got.NoActionTimer.ServiceNumber, 32);
    EXPECT_EQ(got.NoActionTimer.Delay, 33);
    EXPECT_EQ(got.NoActionTimer.Reserved, 0);
    EXPECT_EQ(got.SystemSettings.Reserved, (std::array<Byte, 5>{}));
    EXPECT_TRUE(got.SystemSettings.SiteName.IsBlank());
}

// Blocks 16 and 19.
TEST(BlockLayout, AudioZoneAndMessageEntries) {
    Installation inst = EmptyInstallation(3);
    inst.AudioZones[9].ZoneType = 1;
    inst.AudioZones[9].SystemZone = 0x23;
    auto& m = inst.Messages[2];
    m.Line1 = "abc";
    // Exactly 16 characters, so this line fills its field without padding, while "abc" needs 13
    // spaces. The lines carry no terminator or length.
    m.Line2 = "Front door open!";
    m.Interface = 7;
    m.Beeps = 3;
    CommStore s;
    s.Dimension();
    BuildAudioZoneTable(s, inst, 16);
    BuildMessageTable(s, inst, 19);
    EXPECT_EQ(Bytes(s.CommBlocks[16].BuildArea, 18, 2), (std::vector<uint8_t>{1, 0x23}));
    std::vector<uint8_t> expect = {0x61, 0x62, 0x63};
    expect.insert(expect.end(), 13, 0x20);
    const std::string line2 = "Front door open!";
    expect.insert(expect.end(), line2.begin(), line2.end());
    expect.insert(expect.end(), {7, 3});
    // A message takes 16 + 16 + 2 = 34 bytes, so message 2 starts at 68.
    EXPECT_EQ(Bytes(s.CommBlocks[19].BuildArea, 68, 34), expect);
}

// Blocks 20, 1 and 11: module slots, dimmer ramp times and motor pulse times through the module that
// carries each output; the lower slot wins when two modules share a block.
TEST(BlockLayout, ModuleDimmerAndMotorTimeEntries) {
    Installation inst = EmptyInstallation(0);  // 120 dimmers
    auto& relay = inst.Modules[0];
    relay.Name = "R";
    relay.Type = 111;
    relay.Base = 0;
    relay.Outputs[0].Time = 9;  // a relay's time never travels
    auto& dimA = inst.Modules[2];
    dimA.Name = "D";
    dimA.Type = 131;
    // Base counts blocks of eight dimmers from 0: base 1 covers dimmers 9 to 16, which are bytes 8
    // to 15 of block 1.
    dimA.Base = 1;  // dimmers 9..16
    for (int p = 0; p < 8; ++p) dimA.Outputs[p].Time = static_cast<Byte>(10 + p);
    auto& dimB = inst.Modules[5];
    dimB.Name = "D2";
    dimB.Type = 140;
    dimB.Base = 1;  // same block, higher slot: ignored
    for (int p = 0; p < 8; ++p) dimB.Outputs[p].Time = 99;
    auto& dimC = inst.Modules[6];
    dimC.Name = "D3";
    dimC.Type = 131;
    dimC.Base = 15;  // beyond (120 - 1) \ 8: never sent
    dimC.Outputs[0].Time = 77;
    auto& motor = inst.Modules[7];
    motor.Name = "M";
    motor.Type = 201;
    // A motor module carries four outputs, so base 3 starts at byte 3 * 4 = 12 and fills the
    // 16-byte block to its end. Base 4 below would start at byte 16.
    motor.Base = 3;  // motor outputs 13..16
    for (int p = 0; p < 4; ++p) motor.Outputs[p].Time = static_cast<Byte>(20 + p);
    auto& motor5 = inst.Modules[8];
    motor5.Name = "M5";
    motor5.Type = 201;
    motor5.Base = 4;  // outputs 17..20: beyond block 11
    motor5.Outputs[0].Time = 55;

    CommStore s;
    s.Dimension();
    BuildModuleTable(s, inst, 20);
    BuildDimmerTimeTable(s, inst, 1);
    BuildMotorTimeTable(s, inst, 11);
    // Two bytes per slot, type then base, with zeros for the empty slots 1, 3 and 4. Modules whose
    // times are left out of blocks 1 and 11 still appear here.
    EXPECT_EQ(Bytes(s.CommBlocks[20].BuildArea, 0, 18),
              (std::vector<uint8_t>{111, 0, 0, 0, 131, 1, 0, 0, 0, 0, 140, 1, 131, 15, 201, 3, 201, 4}));
    std::vector<uint8_t> dim(120, 0);
    for (int p = 0; p < 8; ++p) dim[8 + p] = static_cast<uint8_t>(10 + p);
    // The full 120 bytes are compared, so a stray 99, 77 or 9 from the other modules would show
    // wherever it landed.
    EXPECT_EQ(Bytes(s.CommBlocks[1].BuildArea, 0, 120), dim);
    EXPECT_EQ(Bytes(s.CommBlocks[11].BuildArea, 0, 16),
              (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 21, 22, 23}));
}

}  // namespace

namespace {

// A store that was never dimensioned: builders and parsers do nothing rather than fail.
TEST(BlockLayout, UndimensionedStoreIsLeftAlone) {
    zeb::CommStore store;
    // A full installation gives the builders records to write, so an empty result comes from the
    // missing blocks and not from missing data.
    zeb::Installation inst = zebtest::FullInstallation(3);
    zeb::BuildInterfaceTable(store, inst, 0);
    zeb::BuildSwitchTree(store, inst, 13);
    zeb::BuildMoodTree(store, inst, 14);
    zeb::ParseAllTables(store, inst);
    // Block number 25 also lies outside the 0 to 20 of a dimensioned store.
    zeb::BuildGeneralMoodTable(store, inst, 25);
    // The calls must not size the store as a side effect either.
    EXPECT_TRUE(store.CommBlocks.empty());
}

}  // namespace
