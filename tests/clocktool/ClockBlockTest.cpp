#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "centraltables/CentralTables.h"
#include "clocktool/ClockBlock.h"
#include "model/Installation.h"
#include "model/ModelSetup.h"

using namespace zeb;
using namespace std::chrono;

namespace {

ClockLine Line(std::array<std::uint8_t, 13> b) { return DecodeClockLine(b); }

struct ClockBlockFixture : ::testing::Test {
    void UseModel(int model) {
        SetModel(inst, model);
        store.Dimension();
    }
    std::vector<std::uint8_t> Built(int from, int count) const {
        const auto& d = store.CommBlocks[ClockBlock].BuildArea.Data;
        return {d.begin() + from, d.begin() + from + count};
    }
    Installation inst;
    ClockData data;
    CommStore store;
    ClockDateTime now = local_days{year{2024} / 1 / 7} + hours{23} + minutes{5} + seconds{9};  // a Sunday
};

}  // namespace

TEST_F(ClockBlockFixture, ImageOfFiftyLinesAtItsOffsets) {
    UseModel(3);  // N = 50
    // Minute, Hour, Day, Month, Year, Table, RepeatKind, RepeatCount, Kind, Number, Level, Next, Head.
    data.ClockTable[0] = Line({30, 7, 5, 3, 24, 1, 3, 2, 1, 4, 255, 9, 9});     // relay 4 on, Workday
    data.ClockTable[2] = Line({0, 18, 31, 12, 99, 4, 5, 1, 2, 7, 255, 9, 9});   // dimmer 7 full, Special
    data.ClockTable[3] = Line({15, 6, 1, 1, 25, 1, 0, 0, 10, 3, 255, 9, 9});    // general mood, Workday
    data.ClockTable[4] = Line({1, 2, 3, 4, 5, 1, 6, 7, 0, 8, 255, 9, 9});       // free line, bytes kept
    data.ClockTable[49] = Line({59, 23, 28, 2, 26, 1, 4, 1, 5, 0, 0, 9, 9});    // timed function 0, Workday
    data.ClockTable[50] = Line({1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 9, 9});        // beyond the model's lines

    BuildClockBlock(store, data, inst, ClockBlock, now);

    const CommArea& a = store.CommBlocks[ClockBlock].BuildArea;
    EXPECT_EQ(a.Len, 662);
    // Seven bytes per line: Hour, Minute, Day, Month, 0, Year, Table.
    EXPECT_EQ(Built(0, 7), (std::vector<std::uint8_t>{7, 30, 5, 3, 0, 24, 1}));
    EXPECT_EQ(Built(14, 7), (std::vector<std::uint8_t>{18, 0, 31, 12, 0, 99, 4}));
    EXPECT_EQ(Built(28, 7), (std::vector<std::uint8_t>{2, 1, 3, 4, 0, 5, 1}));
    EXPECT_EQ(Built(343, 7), (std::vector<std::uint8_t>{23, 59, 28, 2, 0, 26, 1}));
    // RepeatKind 350.., RepeatCount 400.., Kind 450.., Number 500.. of lines 0, 2, 4, 49.
    EXPECT_EQ(a.Data[350], 3);
    EXPECT_EQ(a.Data[352], 5);
    EXPECT_EQ(a.Data[354], 6);
    EXPECT_EQ(a.Data[399], 4);
    EXPECT_EQ(a.Data[400], 2);
    EXPECT_EQ(a.Data[404], 7);
    EXPECT_EQ(a.Data[450], 1);
    EXPECT_EQ(a.Data[452], 2);
    EXPECT_EQ(a.Data[453], 10);
    EXPECT_EQ(a.Data[454], 0);
    EXPECT_EQ(a.Data[499], 5);
    EXPECT_EQ(a.Data[500], 4);
    EXPECT_EQ(a.Data[502], 7);
    EXPECT_EQ(a.Data[504], 8);
    // Levels 550..: relay 255 -> 1, dimmer 255 -> 100, mood 255 -> 1, free line 255 -> 1, 0 -> 0.
    EXPECT_EQ(a.Data[550], 1);
    EXPECT_EQ(a.Data[552], 100);
    EXPECT_EQ(a.Data[553], 1);
    EXPECT_EQ(a.Data[554], 1);
    EXPECT_EQ(a.Data[599], 0);
    // Next 600..: Workday chain 0 -> 3 -> 49, Special chain 2; free lines 255.
    EXPECT_EQ(a.Data[600], 3);
    EXPECT_EQ(a.Data[601], 255);
    EXPECT_EQ(a.Data[602], 254);
    EXPECT_EQ(a.Data[603], 49);
    EXPECT_EQ(a.Data[604], 255);
    EXPECT_EQ(a.Data[649], 254);
    // Heads of tables 0..4 at 650..654.
    EXPECT_EQ(Built(650, 5), (std::vector<std::uint8_t>{254, 0, 254, 254, 2}));
    // No clock set: seven zeros.
    EXPECT_EQ(Built(655, 7), std::vector<std::uint8_t>(7, 0));
    EXPECT_EQ(a.Data[662], 0);

    // The table carries the new chain; line 50 keeps its bytes.
    EXPECT_EQ(data.ClockTable[0].Next, 3);
    EXPECT_EQ(data.ClockTable[1].Head, 0);
    EXPECT_EQ(data.ClockTable[4].Head, 2);
    EXPECT_EQ(data.ClockTable[5].Head, 254);
    EXPECT_EQ(data.ClockTable[50], Line({1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 9, 9}));
}

// Dimmer lines whose levels lie between two dim-level entries go as the nearest entry's percentage (the
// lower of two equally near): 128 as 50 (127 is 50 %, 130 is 51 %), 1 as 0, 254 as 100.
TEST_F(ClockBlockFixture, DimmerLevelsBetweenTwoEntriesGoAsTheNearestPercentage) {
    UseModel(3);  // N = 50
    // Minute, Hour, Day, Month, Year, Table, RepeatKind, RepeatCount, Kind, Number, Level, Next, Head.
    data.ClockTable[0] = Line({30, 7, 5, 3, 24, 0, 3, 2, 2, 4, 128, 9, 9});
    data.ClockTable[1] = Line({0, 22, 6, 3, 24, 0, 3, 1, 2, 5, 1, 9, 9});
    data.ClockTable[2] = Line({45, 6, 7, 3, 24, 3, 0, 0, 2, 6, 254, 9, 9});
    BuildClockBlock(store, data, inst, ClockBlock, now);

    std::vector<std::uint8_t> image(662, 0);
    auto put = [&image](std::size_t at, std::vector<std::uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    };
    put(0, {7, 30, 5, 3, 0, 24, 0, 22, 0, 6, 3, 0, 24, 0, 6, 45, 7, 3, 0, 24, 3});  // lines 0..2, 7 bytes each
    put(350, {3, 3, 0});                  // RepeatKind
    put(400, {2, 1, 0});                  // RepeatCount
    put(450, {2, 2, 2});                  // Kind: dimmer outputs
    put(500, {4, 5, 6});                  // Number
    put(550, {50, 0, 100});               // level as a percentage
    put(600, {1, 254, 254});              // Next: table 0 holds 0 -> 1, table 3 holds 2
    std::fill(image.begin() + 603, image.begin() + 650, 255);  // free lines are in no chain
    put(650, {0, 254, 254, 2, 254});      // heads of tables 0..4
    EXPECT_EQ(store.CommBlocks[ClockBlock].BuildArea.Len, 662);
    EXPECT_EQ(Built(0, 662), image);
}

TEST_F(ClockBlockFixture, EmptyTableAndItsTransmittedLength) {
    struct Case {
        int model, n, length;
    } cases[] = {{0, 100, 1312}, {3, 50, 662}};
    for (const Case& c : cases) {
        UseModel(c.model);
        data = ClockData{};
        BuildClockBlock(store, data, inst, ClockBlock, now);
        CommBlock& b = store.CommBlocks[ClockBlock];
        ASSERT_EQ(b.BuildArea.Len, c.length);
        EXPECT_EQ(Built(12 * c.n, c.n), std::vector<std::uint8_t>(static_cast<std::size_t>(c.n), 255));
        EXPECT_EQ(Built(13 * c.n, 5), std::vector<std::uint8_t>(5, 254));
        PrepareSendBuffer(ClockBlock, b);
        EXPECT_EQ(b.TxArea.Len, 13 * c.n + 5) << c.model;
    }
}

TEST_F(ClockBlockFixture, PcClockAndTheFullLengthWhenTheClockIsSet) {
    UseModel(0);
    data.ClockState.TimeSetFlag = 1;
    BuildClockBlock(store, data, inst, ClockBlock, now);
    EXPECT_EQ(Built(1305, 7), (std::vector<std::uint8_t>{23, 5, 7, 1, 9, 24, 1}));
    PrepareSendBuffer(ClockBlock, store.CommBlocks[ClockBlock]);
    EXPECT_EQ(store.CommBlocks[ClockBlock].TxArea.Len, 1312);

    // Saturday 30 December 2023 00:00:59: weekday 7.
    store.Dimension();
    BuildClockBlock(store, data, inst, ClockBlock, local_days{year{2023} / 12 / 30} + seconds{59});
    EXPECT_EQ(Built(1305, 7), (std::vector<std::uint8_t>{0, 0, 30, 12, 59, 23, 7}));
}

TEST_F(ClockBlockFixture, SpecialTableStartingAtLineZeroSendsOneByteLess) {
    UseModel(3);
    data.ClockTable[0] = Line({0, 8, 1, 1, 24, 4, 3, 1, 1, 1, 255, 0, 0});
    BuildClockBlock(store, data, inst, ClockBlock, now);
    EXPECT_EQ(Built(650, 5), (std::vector<std::uint8_t>{254, 254, 254, 254, 0}));
    PrepareSendBuffer(ClockBlock, store.CommBlocks[ClockBlock]);
    EXPECT_EQ(store.CommBlocks[ClockBlock].TxArea.Len, 13 * 50 + 4);
}

TEST_F(ClockBlockFixture, ChainsRunInLineOrderAndSkipAForeignTable) {
    UseModel(3);
    // Continue table lines 9, 4 (earlier date), 20; a used line with table 7 (damaged); Weekend line 30.
    data.ClockTable[4] = Line({0, 6, 1, 1, 20, 0, 3, 1, 1, 1, 255, 0, 0});
    data.ClockTable[9] = Line({0, 8, 1, 1, 24, 0, 3, 1, 1, 1, 255, 0, 0});
    data.ClockTable[11] = Line({0, 8, 1, 1, 24, 7, 3, 1, 1, 1, 255, 0, 0});
    data.ClockTable[20] = Line({0, 5, 1, 1, 24, 0, 3, 1, 1, 1, 255, 0, 0});
    data.ClockTable[30] = Line({0, 5, 1, 1, 24, 2, 3, 1, 1, 1, 255, 0, 0});
    BuildClockBlock(store, data, inst, ClockBlock, now);
    EXPECT_EQ(Built(650, 5), (std::vector<std::uint8_t>{4, 254, 30, 254, 254}));
    EXPECT_EQ(data.ClockTable[4].Next, 9);
    EXPECT_EQ(data.ClockTable[9].Next, 20);
    EXPECT_EQ(data.ClockTable[20].Next, 254);
    EXPECT_EQ(data.ClockTable[30].Next, 254);
    EXPECT_EQ(data.ClockTable[11].Next, 255);  // in no chain
    EXPECT_EQ(Built(450 + 11, 1)[0], 1);        // but sent as it is
    EXPECT_EQ(Built(7 * 11 + 6, 1)[0], 7);
}

TEST(ClockLevelTest, WireFormOfTheLevel) {
    struct Case {
        int kind, level, wire;
    } cases[] = {
        {2, 255, 100}, {2, 3, 105}, {2, 100, 39}, {2, 0, 0}, {2, 127, 50}, {2, 2, 1}, {2, 128, 50}, {2, 1, 0},
        {1, 255, 1},   {1, 0, 0},   {1, 3, 3},   {5, 1, 1}, {51, 255, 1}, {52, 3, 3}, {0, 255, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockLevelToWire(static_cast<std::uint8_t>(c.kind), static_cast<std::uint8_t>(c.level)), c.wire)
            << c.kind << "/" << c.level;
}

TEST(ClockLevelTest, LevelFromTheWire) {
    struct Case {
        int kind, wire, level;
    } cases[] = {
        {2, 0, 0},    {2, 50, 127}, {2, 100, 255}, {2, 101, 255}, {2, 104, 255}, {2, 105, 3}, {2, 200, 3},
        {1, 1, 255},  {1, 0, 0},    {1, 3, 3},     {10, 1, 255},  {51, 1, 255},
        {52, 1, 1},   {52, 8, 8},  // a button simulation's key number is kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockLevelFromWire(static_cast<std::uint8_t>(c.kind), static_cast<std::uint8_t>(c.wire)), c.level)
            << c.kind << "/" << c.wire;
}

TEST_F(ClockBlockFixture, ParsesAReceivedImageIntoTheModelsLines) {
    UseModel(3);
    for (std::size_t i = 0; i < ClockTableSize; ++i) data.ClockTable[i] = Line({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 77});
    auto& rx = store.CommBlocks[ClockBlock].RxArea;
    // Line 1: 06:45 on 2.3.24, Weekend, every 2 weeks, dimmer 5 at 50 %, next 254; head of table 2 = 1.
    const std::uint8_t seven[7] = {6, 45, 2, 3, 0xEE, 24, 2};
    std::copy(seven, seven + 7, rx.Data.begin() + 7);
    rx.Data[351] = 4;
    rx.Data[401] = 2;
    rx.Data[451] = 2;
    rx.Data[501] = 5;
    rx.Data[551] = 50;
    rx.Data[601] = 254;
    // Line 2: relay 3 on (wire 1); line 3: key 1 of a button simulation.
    rx.Data[452] = 1, rx.Data[502] = 3, rx.Data[552] = 1;
    rx.Data[453] = 52, rx.Data[503] = 6, rx.Data[553] = 1;
    const std::uint8_t heads[5] = {254, 254, 1, 254, 7};
    std::copy(heads, heads + 5, rx.Data.begin() + 650);
    rx.Data[655] = 12;  // the clock bytes are not read
    rx.Len = 656;

    ParseClockBlock(store, data, inst, ClockBlock);

    EXPECT_EQ(data.ClockTable[1], Line({45, 6, 2, 3, 24, 2, 4, 2, 2, 5, 127, 254, 254}));
    EXPECT_EQ(data.ClockTable[2].Kind, 1);
    EXPECT_EQ(data.ClockTable[2].Level, 255);
    EXPECT_EQ(data.ClockTable[3].Kind, 52);
    EXPECT_EQ(data.ClockTable[3].Level, 1);
    EXPECT_EQ(data.ClockTable[4].Head, 7);
    // Positions that were not sent read as zeros; Next 0 and the Head of line 5 and above as they were.
    EXPECT_EQ(data.ClockTable[0], Line({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 254}));
    EXPECT_EQ(data.ClockTable[49], Line({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 77}));
    // Lines 50..99 untouched.
    for (std::size_t i = 50; i < ClockTableSize; ++i)
        EXPECT_EQ(data.ClockTable[i], Line({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 77})) << i;
}

TEST_F(ClockBlockFixture, BuildAndParseAgreeOnAHundredLines) {
    UseModel(0);
    for (std::size_t i = 0; i < ClockTableSize; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        data.ClockTable[i] = Line({static_cast<std::uint8_t>(i % 60), static_cast<std::uint8_t>(i % 24), 1, 2, 24,
                                   static_cast<std::uint8_t>(i % 5), 3, 1, static_cast<std::uint8_t>(i % 3 ? 1 : 0), b,
                                   255, 0, 0});
    }
    BuildClockBlock(store, data, inst, ClockBlock, now);
    EXPECT_EQ(Built(99 * 7, 7), (std::vector<std::uint8_t>{3, 39, 1, 2, 0, 24, 4}));
    EXPECT_EQ(store.CommBlocks[ClockBlock].BuildArea.Data[1099], 99);
    EXPECT_EQ(store.CommBlocks[ClockBlock].BuildArea.Data[1199], 1);  // a free line's level 255 goes as 1 too
    const ClockLineArray sent = data.ClockTable;
    store.CommBlocks[ClockBlock].RxArea = store.CommBlocks[ClockBlock].BuildArea;
    data = ClockData{};
    ParseClockBlock(store, data, inst, ClockBlock);
    for (std::size_t i = 0; i < ClockTableSize; ++i) {
        ClockLine want = sent[i];
        if (i >= 5) want.Head = 0;  // heads are carried by lines 0..4 only
        EXPECT_EQ(data.ClockTable[i], want) << i;
    }
}

TEST_F(ClockBlockFixture, ABlockTheStoreDoesNotHoldIsLeftAlone) {
    UseModel(0);
    data.ClockTable[0] = Line({0, 8, 1, 1, 24, 0, 3, 1, 1, 1, 255, 33, 33});
    BuildClockBlock(store, data, inst, 21, now);
    BuildClockBlock(store, data, inst, -1, now);
    ParseClockBlock(store, data, inst, 21);
    EXPECT_EQ(data.ClockTable[0].Next, 33);

    // A model not yet chosen has no clock lines: a bare image, the table untouched.
    Installation none;
    BuildClockBlock(store, data, none, ClockBlock, now);
    EXPECT_EQ(store.CommBlocks[ClockBlock].BuildArea.Len, 12);
    EXPECT_EQ(Built(0, 5), std::vector<std::uint8_t>(5, 254));
    ParseClockBlock(store, data, none, ClockBlock);
    EXPECT_EQ(data.ClockTable[0], Line({0, 8, 1, 1, 24, 0, 3, 1, 1, 1, 255, 33, 33}));
}
