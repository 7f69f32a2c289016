// Blocks 13 (switch table) and 14 (local-mood table): the worked layouts, the resolution of keys and
// mood steps, list order, and what happens when every key or step is used.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "centraltables/CentralTables.h"
#include "centraltables/ReverseIndex.h"
#include "model/Prompter.h"
#include "tests/support/TablesFixture.h"

namespace {

using namespace zeb;
using zebtest::EmptyInstallation;

// Section offsets of block 13 on model 3 (NP = 208, heads from 4 x 209 = 836).
namespace sw3 {
// 208 is (25 + 1) x 8: interface addresses run from 0 to 25 on this model, with eight keys each.
// Node numbers run from 1 to 208, and 0 means end of list.
constexpr int Np = 208;
// Interfaces and Keys hold one byte per node and Links two. Each column has NP + 1 places because
// place 0 stands for no node, so Keys starts at 209, Links at 2 x 209 = 418, and the heads follow
// at 418 + 2 x 209 = 836.
constexpr int Interfaces = 0, Keys = 209, Links = 418;
// Each head is a two-byte node number, so a section is twice as long as its element count: 100
// local moods take 836..1035 and 96 relays take 1572..1763. The audio heads form seven sections of
// ten zones, 1284..1423; the 80 bytes between the end of AudioOff and AudioAux belong to kinds
// that have no constant here.
constexpr int LocalMoods = 836, TimedLocalMoods = 1036, GeneralMoods = 1056, Dimmers = 1096, Sensors = 1128,
              Day = 1164, Night = 1200, Frost = 1236, Clock = 1272, AudioOn = 1284, AudioOff = 1304,
              AudioAux = 1404, Messages = 1424, Services = 1444, Flags = 1448, Process = 1488, Motors = 1508,
              MotorsUpDown = 1540, Relays = 1572, Length = 1764;
}  // namespace sw3

// Section offsets of block 14 on model 3.
namespace lm3 {
// A node holds one mood byte and no key byte, so the links start right after the 1001 mood places
// and the heads at 1001 + 2 x 1001 = 3003.
constexpr int Moods = 0, Links = 1001;
// Compared with block 13, there are no sections for general moods and for plain sensors, which
// makes the fixed part 340 bytes instead of 380 and the sensor part 6 bytes per sensor instead of
// 8.
constexpr int LocalMoods = 3003, TimedLocalMoods = 3203, Dimmers = 3223, Day = 3255, Night = 3291, Frost = 3327,
              Clock = 3363, AudioOn = 3375, AudioAux = 3495, Messages = 3515, Services = 3535, Flags = 3539,
              Process = 3579, Motors = 3599, MotorsUpDown = 3631, Relays = 3663, Length = 3855;
}  // namespace lm3

// Words are stored high byte first: the bytes 3 and 230 give 3 x 256 + 230 = 998.
int Word(const CommArea& a, int offset) { return a.Data[offset] * 256 + a.Data[offset + 1]; }

// The result refers to an area inside s, so the store must outlive it. A later call for another
// block in the same store leaves the reference pointing at its own block's area.
const CommArea& Build(CommStore& s, const Installation& inst, int block) {
    s.Dimension();
    if (block == 13)
        BuildSwitchTree(s, inst, 13);
    else
        BuildMoodTree(s, inst, 14);
    return s.CommBlocks[block].BuildArea;
}

// The keys (interface, key) of the list whose head sits at offset, read from the block as the unit does.
std::vector<std::pair<int, int>> SwitchChain(const CommArea& a, int headOffset, int np) {
    std::vector<std::pair<int, int>> out;
    int node = Word(a, headOffset);
    // The size limit keeps a damaged list that loops back on itself from hanging the test: the
    // walk then ends with NP + 1 entries, one more than a correct list can have, and the caller's
    // comparison fails.
    while (node != 0 && out.size() <= static_cast<size_t>(np)) {
        out.emplace_back(a.Data[node], a.Data[np + 1 + node]);
        // The link column starts after two columns of NP + 1 bytes. For node 199 on model 3 that
        // is 2 x 209 + 2 x 199 = 816.
        node = Word(a, 2 * (np + 1) + 2 * node);
    }
    return out;
}

std::vector<int> MoodChain(const CommArea& a, int headOffset) {
    std::vector<int> out;
    int node = Word(a, headOffset);
    // The same guard against a looping list as in SwitchChain, with the 1000 nodes of the mood
    // pool as the limit.
    while (node != 0 && out.size() <= 1000) {
        out.push_back(a.Data[node]);
        node = Word(a, 1001 + 2 * node);
    }
    return out;
}

// Every head of a block (from headsStart to length) that is not 0.
int NonZeroHeads(const CommArea& a, int headsStart) {
    int n = 0;
    // Counting over all sections up to Len lets a test with a single entry notice a node that was
    // also linked under a second element, which a look at the expected head alone would miss.
    for (int o = headsStart; o < a.Len; o += 2) n += Word(a, o) != 0;
    return n;
}

// With one key in use, the first node is 25 x 8 - 1 = 199 and relay 3's head lies at 1572 + 2 x (3
// - 1) = 1576. The whole block is compared, so a stray byte anywhere also fails the test.
TEST(SwitchTable, WorkedExample) {
    Installation inst = EmptyInstallation(3);
    inst.Interfaces[2].Buttons[0].ShortKind = 1;
    inst.Interfaces[2].Buttons[0].ShortNumber = 3;
    CommStore s;
    const CommArea& a = Build(s, inst, 13);
    ASSERT_EQ(a.Len, 1764);
    std::vector<uint8_t> expect(1764, 0);
    expect[199] = 2;      // node 199: interface 2
    expect[408] = 0;      // node 199: key 0
    expect[816] = 0;      // node 199: next 0
    expect[817] = 0;
    expect[1576] = 0;     // relay 3's head: node 199
    expect[1577] = 199;
    EXPECT_EQ(std::vector<uint8_t>(a.Data.begin(), a.Data.begin() + 1764), expect);
    // The first byte past the block must be untouched, which shows that the last relay head does
    // not run over the end.
    EXPECT_EQ(a.Data[1764], 0);

    // A second key on relay 3 takes node 198 and goes in front.
    inst.Interfaces[7].Buttons[5].ShortKind = 1;
    // Interface 7 is visited after interface 2, so its key gets the next lower node. Putting it in
    // front means that its link takes over the old head, 199, and the head becomes 198.
    inst.Interfaces[7].Buttons[5].ShortNumber = 3;
    CommStore s2;
    const CommArea& b = Build(s2, inst, 13);
    EXPECT_EQ(Word(b, 1576), 198);
    EXPECT_EQ(Word(b, 418 + 2 * 198), 199);
    EXPECT_EQ(b.Data[198], 7);
    EXPECT_EQ(b.Data[209 + 198], 5);
    EXPECT_EQ(SwitchChain(b, sw3::Relays + 4, sw3::Np), (std::vector<std::pair<int, int>>{{7, 5}, {2, 0}}));
}

// Nodes are handed out in step order: relay 3 in step 0 takes 999 and dimmer 1 in step 1 takes
// 998. Both lists hold one node, so all links stay 0, and the third value of a step (1 or 100)
// appears nowhere in the block.
TEST(MoodTable, WorkedExample) {
    Installation inst = EmptyInstallation(3);
    inst.LocalMoods[4].Steps[0] = {1, 3, 1};
    inst.LocalMoods[4].Steps[1] = {2, 1, 100};
    inst.LocalMoods[4].Steps[3] = {1, 5, 1};  // after the empty step 2: not visited
    CommStore s;
    const CommArea& a = Build(s, inst, 14);
    ASSERT_EQ(a.Len, 3855);
    std::vector<uint8_t> expect(3855, 0);
    expect[998] = 4;   // node 998: mood 4
    expect[999] = 4;   // node 999: mood 4
    expect[3223] = 3;  // dimmer 1's head: node 998
    expect[3224] = 230;
    expect[3667] = 3;  // relay 3's head: node 999
    expect[3668] = 231;
    EXPECT_EQ(std::vector<uint8_t>(a.Data.begin(), a.Data.begin() + 3855), expect);
}

// Each length is checked twice, against a literal and against the model's limits, so that a
// changed limit and a changed layout both show up. For model 3: 4 x 209 + 192 + 32 + 144 + 140 +
// 40 + 380 = 1764. The installation is a filled one, since the contents must not influence the
// length.
TEST(ReverseTables, LengthsFollowTheFormulasForEveryModel) {
    const int switchLen[] = {4976, 2492, 888, 1764, 1700};
    const int moodLen[] = {4671, 4091, 3491, 3855, 3807};
    for (int model = 0; model <= 4; ++model) {
        const Installation inst = zebtest::FullInstallation(model, 5);
        const auto& l = inst.ModelLimits;
        const int np = (l.MaxInterfaceAddress + 1) * 8;
        CommStore s;
        EXPECT_EQ(Build(s, inst, 13).Len, switchLen[model]);
        EXPECT_EQ(switchLen[model],
                  4 * (np + 1) + 2 * l.MaxRelays + 2 * l.MaxDimmers + 8 * l.MaxSensors + 14 * l.MaxAudioZones +
                      2 * l.MaxFlags + 380);
        EXPECT_EQ(Build(s, inst, 14).Len, moodLen[model]);
        EXPECT_EQ(moodLen[model], 3003 + 2 * l.MaxRelays + 2 * l.MaxDimmers + 6 * l.MaxSensors +
                                      14 * l.MaxAudioZones + 2 * l.MaxFlags + 340);
    }
}

TEST(ReverseTables, EmptyInstallationGivesFullLengthOfZeros) {
    CommStore s;
    const Installation inst = EmptyInstallation(3);
    for (int block : {13, 14}) {
        const CommArea& a = Build(s, inst, block);
        EXPECT_EQ(std::count(a.Data.begin(), a.Data.begin() + a.Len, 0), a.Len) << block;
        PrepareSendBuffer(block, s.CommBlocks[block]);
        // The build area keeps its full length while the area to transmit shrinks to nothing,
        // because a block of zeros has no last used byte to send up to.
        EXPECT_EQ(s.CommBlocks[block].TxArea.Len, 0);
    }
}

// One key on interface 1, key 0, of model 3, with the records it needs; where its node must be listed.
struct KeyCase {
    const char* what;
    // The kind and number go on the short press of the key; sensorZone goes on the interface and
    // matters for keys that name no sensor of their own.
    int shortKind, shortNumber, sensorZone;
    // Runs on the reset installation before the key itself is written, so a setup can only prepare
    // the records the key points to.
    void (*setup)(Installation&);
    int headOffset;  // -1: the key adds nothing
};

// Sensor numbers start at 1 and the array at 0, so sensor 2 is element 1. The type byte becomes 1
// + 24 = 25, which makes the cases fail if the builder compares the whole byte with 1 instead of
// its low bits.
void TemperatureSensor2(Installation& i) {
    i.Sensors[1].Type = 1 | (3 << 3);  // temperature, with a compensation
    i.Sensors[1].HeatOutput = 12;
    i.Sensors[1].CoolOutput = 13;
}
// For this type the two output fields are read as a kind and a number rather than as two relays,
// so Up and Down both lead to local mood 3, at head offset 2 x 3 = 6.
void LightSensor2(Installation& i) {
    i.Sensors[1].Type = 4;
    i.Sensors[1].HeatOutput = 8;  // local mood
    i.Sensors[1].CoolOutput = 3;  // number 3
}
// A direction relay of 255 means that the motor hangs on a motor-interface output, and PowerOutput
// is then that output's number. Output 5 gives head offset 2 x (5 - 1) = 8 in either motor
// section.
void MotorOnOutput(Installation& i) {
    i.Motors[5].DirectionRelay = 255;
    i.Motors[5].PowerOutput = 5;
}
// Without the 255 mark both fields are relay numbers: Start/Stop is listed under the direction
// relay, 2 x (17 - 1) = 32, and UP/DOWN under the power relay, 2 x (18 - 1) = 34.
void MotorOnRelays(Installation& i) {
    i.Motors[5].DirectionRelay = 17;
    i.Motors[5].PowerOutput = 18;
}
void MotorWithoutOutput(Installation& i) {
    i.Motors[5].DirectionRelay = 255;
    i.Motors[5].PowerOutput = 0;
}
// Both branches have a target, and relay 5 of the ELSE branch must stay unlisted; the count of one
// non-zero head in the test catches it if it is not.
void IteThenMood7(Installation& i) {
    i.IfThenElses[3] = {};
    i.IfThenElses[3].CondKind = 60;
    i.IfThenElses[3].CondNumber = 1;
    i.IfThenElses[3].ThenKind = 8;
    i.IfThenElses[3].ThenNumber = 7;
    i.IfThenElses[3].ElseKind = 1;
    i.IfThenElses[3].ElseNumber = 5;
}
void IteOnlyElse(Installation& i) {
    i.IfThenElses[3].ElseKind = 1;
    i.IfThenElses[3].ElseNumber = 5;
}
// No motor record is filled in here: a motor reached through a timed function is listed by its
// function number, 3, at 2 x 3 = 6, and not by the output it drives as with a direct key.
void TimedOnMotor3(Installation& i) {
    i.TimedFunctions[4].TargetKind = 6;
    i.TimedFunctions[4].TargetNumber = 3;
}
// Resolution goes one level deep. A timed function that points to another one adds nothing, so two
// that point to each other cannot send the builder round in circles.
void TimedOnTimed(Installation& i) {
    i.TimedFunctions[4].TargetKind = 5;
    i.TimedFunctions[4].TargetNumber = 2;
}
// 0x81 is relay kind 1 with the top bit set. The switch table drops the bit and lists relay 6,
// while the mood table compares the kind whole and lists nothing.
void TimedOnFlaggedRelay(Installation& i) {
    i.TimedFunctions[4].TargetKind = 0x81;
    i.TimedFunctions[4].TargetNumber = 6;
}
void FanOnDimmer4(Installation& i) {
    i.Fans[2].LightKind = 2;
    i.Fans[2].LightNumber = 4;
}
void TransparentOnMessage9(Installation& i) {
    i.Transparents[24].TargetKind = 54;
    i.Transparents[24].TargetNumber = 9;
}
// The tests call setup without a null check, so a case that needs no records passes this.
void Nothing(Installation&) {}

using namespace sw3;
// Offsets follow from how an element is numbered. Relays, dimmers, sensors, audio zones and motor
// outputs count from 1 and give 2 x (number - 1), so relay 96 is at 190. Moods, flags, messages
// and the like count from 0 and give 2 x number, so local mood 99 is at 198. The unqualified
// section names are those of block 13.
const KeyCase kKeyCases[] = {
    {"relay 3", 1, 3, 0, Nothing, Relays + 4},
    {"relay 0", 1, 0, 0, Nothing, -1},
    {"relay 96, the last", 1, 96, 0, Nothing, Relays + 190},
    {"relay 97, beyond the model", 1, 97, 0, Nothing, -1},
    {"flag bits of the key masked", 0xC1, 3, 0, Nothing, Relays + 4},
    {"dimmer 16", 2, 16, 0, Nothing, Dimmers + 30},
    {"local mood 0", 8, 0, 0, Nothing, LocalMoods},
    {"local mood 99", 8, 99, 0, Nothing, LocalMoods + 198},
    {"timed local mood 0", 9, 0, 0, Nothing, TimedLocalMoods},
    {"general mood 19", 10, 19, 0, Nothing, GeneralMoods + 38},
    {"sensor 1", 20, 1, 0, Nothing, Sensors},
    {"clock regime 5", 14, 5, 0, Nothing, Clock + 10},
    {"flag 0", 15, 0, 0, Nothing, Flags},
    {"flag 20, beyond the model", 15, 20, 0, Nothing, -1},
    {"process function 0", 3, 0, 0, Nothing, Process},
    {"message 0", 54, 0, 0, Nothing, Messages},
    {"service 1", 53, 1, 0, Nothing, Services + 2},
    {"audio Off on zone 10", 37, 10, 0, Nothing, AudioOff + 18},
    {"audio Aux on zone 1", 42, 1, 0, Nothing, AudioAux},
    {"Power On/Off on zone 2 lists under On", 34, 2, 0, Nothing, AudioOn + 2},
    {"Volume Up", 32, 2, 0, Nothing, -1},
    {"Volume Down", 33, 2, 0, Nothing, -1},
    {"Switch on sensor 4 lists under Day", 23, 4, 0, Nothing, Day + 6},
    {"Night on sensor 2", 25, 2, 0, Nothing, Night + 2},
    {"Frost with number 0 takes the sensor zone", 24, 0, 5, Nothing, Frost + 8},
    {"Day with number 0 and no sensor zone", 26, 0, 0, Nothing, -1},
    {"Up on a temperature sensor: heating relay", 21, 2, 0, TemperatureSensor2, Relays + 22},
    {"Down on a temperature sensor: cooling relay", 22, 2, 0, TemperatureSensor2, Relays + 24},
    {"Up with number 0 takes the sensor zone", 21, 0, 2, TemperatureSensor2, Relays + 22},
    {"Up with no sensor at all", 21, 0, 0, TemperatureSensor2, -1},
    {"Up on a light sensor: its element", 21, 2, 0, LightSensor2, LocalMoods + 6},
    {"Down on a light sensor: the same element", 22, 2, 0, LightSensor2, LocalMoods + 6},
    {"Up on sensor 19, beyond the model", 21, 19, 0, TemperatureSensor2, -1},
    {"LCD 1 on the zone's temperature sensor", 30, 1, 2, TemperatureSensor2, Relays + 22},
    {"LCD 2 on the zone's temperature sensor", 30, 2, 2, TemperatureSensor2, Relays + 24},
    {"LCD 3 adds nothing", 30, 3, 2, TemperatureSensor2, -1},
    {"LCD on a light sensor", 30, 2, 2, LightSensor2, LocalMoods + 6},
    {"LCD without a sensor zone", 30, 1, 0, TemperatureSensor2, -1},
    {"Motor Start/Stop on a motor-interface output", 6, 5, 0, MotorOnOutput, Motors + 8},
    {"Motor UP/DOWN on a motor-interface output", 55, 5, 0, MotorOnOutput, MotorsUpDown + 8},
    {"Motor Start/Stop through its direction relay", 6, 5, 0, MotorOnRelays, Relays + 32},
    {"Motor UP/DOWN through its power relay", 55, 5, 0, MotorOnRelays, Relays + 34},
    {"motor output 0", 6, 5, 0, MotorWithoutOutput, -1},
    {"motor 32, beyond the model", 6, 32, 0, MotorOnOutput, -1},
    {"If-Then-Else: its THEN target only", 4, 3, 0, IteThenMood7, LocalMoods + 14},
    {"If-Then-Else with only an ELSE target", 4, 3, 0, IteOnlyElse, -1},
    {"If-Then-Else 20, beyond the model", 4, 20, 0, IteThenMood7, -1},
    {"timed function on a motor function: motor section", 5, 4, 0, TimedOnMotor3, Motors + 6},
    {"motion detector on a motor function", 12, 4, 0, TimedOnMotor3, Motors + 6},
    {"timed function on a timed function", 5, 4, 0, TimedOnTimed, -1},
    {"timed function target's flag bits masked", 5, 4, 0, TimedOnFlaggedRelay, Relays + 10},
    {"fan: its light", 7, 2, 0, FanOnDimmer4, Dimmers + 6},
    {"transparent: its target", 11, 24, 0, TransparentOnMessage9, Messages + 18},
    {"transparent 25 does not exist", 11, 25, 0, TransparentOnMessage9, -1},
    {"condition keys list nothing", 60, 1, 0, Nothing, -1},
};

TEST(SwitchTable, ResolutionOfKeys) {
    for (const auto& c : kKeyCases) {
        Installation inst = EmptyInstallation(3);
        c.setup(inst);
        inst.Interfaces[1].SensorZone = static_cast<Byte>(c.sensorZone);
        inst.Interfaces[1].Buttons[0].ShortKind = static_cast<Byte>(c.shortKind);
        inst.Interfaces[1].Buttons[0].ShortNumber = static_cast<Byte>(c.shortNumber);
        // If the long press were counted, relay 40 would get a head as well and the count of
        // non-zero heads would be off in every case.
        inst.Interfaces[1].Buttons[0].LongKind = 1;  // the long press never counts
        inst.Interfaces[1].Buttons[0].LongNumber = 40;
        CommStore s;
        const CommArea& a = Build(s, inst, 13);
        if (c.headOffset < 0) {
            EXPECT_EQ(NonZeroHeads(a, LocalMoods), 0) << c.what;
            // Node 199 would be the first one handed out. The key sits on interface 1 and not 0 so
            // that a node taken but not linked shows up here as a 1.
            EXPECT_EQ(a.Data[199], 0) << c.what << ": no node taken";
            continue;
        }
        EXPECT_EQ(NonZeroHeads(a, LocalMoods), 1) << c.what;
        EXPECT_EQ(Word(a, c.headOffset), 199) << c.what;
        EXPECT_EQ(SwitchChain(a, c.headOffset, Np), (std::vector<std::pair<int, int>>{{1, 0}})) << c.what;
    }
}

// One step 0 of local mood 6 on model 3, and where mood 6 must be listed.
struct StepCase {
    const char* what;
    int kind, number;
    void (*setup)(Installation&);
    int headOffset;
};

// Steps follow stricter rules than keys: general moods, fans, transparents and sensor Up add
// nothing here although keys with these kinds are listed, and flag bits are not masked off.
// Expected offsets use the lm3 names, since the unqualified ones belong to block 13.
const StepCase kStepCases[] = {
    {"relay 3", 1, 3, Nothing, lm3::Relays + 4},
    {"relay 0", 1, 0, Nothing, -1},
    {"dimmer 0", 2, 0, Nothing, -1},
    {"dimmer 16", 2, 16, Nothing, lm3::Dimmers + 30},
    {"another local mood, 0 included", 8, 0, Nothing, lm3::LocalMoods},
    {"timed local mood 9", 9, 9, Nothing, lm3::TimedLocalMoods + 18},
    {"clock regime 2", 14, 2, Nothing, lm3::Clock + 4},
    {"flag 19", 15, 19, Nothing, lm3::Flags + 38},
    {"flag 20, beyond the model", 15, 20, Nothing, -1},
    {"process function 9", 3, 9, Nothing, lm3::Process + 18},
    {"message 3", 54, 3, Nothing, lm3::Messages + 6},
    {"service 0", 53, 0, Nothing, lm3::Services},
    {"Switch on sensor 4 lists under Day", 23, 4, Nothing, lm3::Day + 6},
    {"Night on sensor 1", 25, 1, Nothing, lm3::Night},
    {"Frost on sensor 18", 24, 18, Nothing, lm3::Frost + 34},
    {"Power On/Off on zone 2 lists under On", 34, 2, Nothing, lm3::AudioOn + 2},
    {"audio Aux on zone 10", 42, 10, Nothing, lm3::AudioAux + 18},
    {"general mood", 10, 1, Nothing, -1},
    {"fan", 7, 2, FanOnDimmer4, -1},
    {"transparent", 11, 24, TransparentOnMessage9, -1},
    {"sensor", 20, 1, Nothing, -1},
    {"sensor Up", 21, 2, TemperatureSensor2, -1},
    {"kind with flag bits is compared whole", 0x41, 3, Nothing, -1},
    {"Motor Start/Stop on a motor-interface output", 6, 5, MotorOnOutput, lm3::Motors + 8},
    {"Motor UP/DOWN on a motor-interface output", 55, 5, MotorOnOutput, lm3::MotorsUpDown + 8},
    {"Motor Start/Stop through its direction relay", 6, 5, MotorOnRelays, lm3::Relays + 32},
    {"Motor UP/DOWN through its power relay", 55, 5, MotorOnRelays, lm3::Relays + 34},
    {"motor without output", 6, 5, MotorWithoutOutput, -1},
    {"If-Then-Else: its THEN target only", 4, 3, IteThenMood7, lm3::LocalMoods + 14},
    {"timed function on a motor function", 5, 4, TimedOnMotor3, lm3::Motors + 6},
    {"timed function on a timed function", 5, 4, TimedOnTimed, -1},
    {"timed function target with flag bits", 12, 4, TimedOnFlaggedRelay, -1},
};

TEST(MoodTable, ResolutionOfSteps) {
    for (const auto& c : kStepCases) {
        Installation inst = EmptyInstallation(3);
        c.setup(inst);
        inst.LocalMoods[6].Steps[0] = {static_cast<Byte>(c.kind), static_cast<Byte>(c.number), 1};
        CommStore s;
        const CommArea& a = Build(s, inst, 14);
        if (c.headOffset < 0) {
            EXPECT_EQ(NonZeroHeads(a, lm3::LocalMoods), 0) << c.what;
            // A node taken without being linked would hold mood 6 at this place.
            EXPECT_EQ(a.Data[999], 0) << c.what << ": no node taken";
            continue;
        }
        EXPECT_EQ(NonZeroHeads(a, lm3::LocalMoods), 1) << c.what;
        EXPECT_EQ(Word(a, c.headOffset), 999) << c.what;
        EXPECT_EQ(MoodChain(a, c.headOffset), std::vector<int>{6}) << c.what;
    }
}

// Lists run from the entry visited last to the one visited first; a mood with two steps on one element is
// listed twice; a mood ends at its first empty step.
TEST(MoodTable, ListOrderAndEmptySteps) {
    Installation inst = EmptyInstallation(3);
    inst.LocalMoods[2].Steps[0] = {1, 7, 1};
    // The second step differs only in its third value, 0 instead of 1, and still takes a node of
    // its own: neither the value nor a repeated element keeps a step out.
    inst.LocalMoods[2].Steps[1] = {1, 7, 0};
    inst.LocalMoods[5].Steps[0] = {2, 3, 50};
    inst.LocalMoods[5].Steps[1] = {1, 7, 1};
    inst.LocalMoods[5].Steps[2] = {};  // ends mood 5
    inst.LocalMoods[5].Steps[3] = {1, 7, 1};
    inst.LocalMoods[8].Steps[1] = {1, 7, 1};  // step 0 empty: mood 8 adds nothing
    CommStore s;
    const CommArea& a = Build(s, inst, 14);
    EXPECT_EQ(MoodChain(a, lm3::Relays + 12), (std::vector<int>{5, 2, 2}));
    // Nodes go to mood 2's steps (999 and 998), mood 5's dimmer step (997) and its relay step
    // (996). Relay 7's list therefore runs 996, 998, 999 and skips 997, which is in the dimmer's
    // list.
    EXPECT_EQ(Word(a, lm3::Relays + 12), 996);
    EXPECT_EQ(MoodChain(a, lm3::Dimmers + 4), std::vector<int>{5});
}

TEST(SwitchTable, ListOrderFollowsTheVisit) {
    Installation inst = EmptyInstallation(3);
    // The first and last key of interface 0 and the last key of interface 25 are among the four.
    // The node of interface 0, key 0 holds two zero bytes, so it must be recognised by its place
    // in the list and not by its contents.
    for (auto [i, k] : {std::pair{0, 0}, std::pair{0, 7}, std::pair{3, 2}, std::pair{25, 7}}) {
        inst.Interfaces[i].Buttons[k].ShortKind = 8;
        inst.Interfaces[i].Buttons[k].ShortNumber = 42;
    }
    CommStore s;
    const CommArea& a = Build(s, inst, 13);
    EXPECT_EQ(SwitchChain(a, LocalMoods + 84, Np),
              (std::vector<std::pair<int, int>>{{25, 7}, {3, 2}, {0, 7}, {0, 0}}));
    EXPECT_EQ(Word(a, LocalMoods + 84), 196);
}

// On the smallest model the local-mood heads outnumber the nodes; a key on local mood 95 is listed all the
// same, without touching anything else.
TEST(SwitchTable, LocalMoodHeadsBeyondThePoolOnModel2) {
    // Mood 95's head is entry 95 of its section while the highest node is 88, so heads must be
    // bounded by their section and not by the number of nodes.
    Installation inst = EmptyInstallation(2);  // MaxInterfaceAddress 10: NP 88, heads from 356
    inst.Interfaces[10].Buttons[7].ShortKind = 8;
    inst.Interfaces[10].Buttons[7].ShortNumber = 95;
    CommStore s;
    const CommArea& a = Build(s, inst, 13);
    ASSERT_EQ(a.Len, 888);
    std::vector<uint8_t> expect(888, 0);
    expect[79] = 10;           // node 79 (10 x 8 - 1): interface 10
    expect[89 + 79] = 7;       // key 7
    expect[356 + 2 * 95] = 0;  // local mood 95's head: node 79
    expect[356 + 2 * 95 + 1] = 79;
    EXPECT_EQ(std::vector<uint8_t>(a.Data.begin(), a.Data.begin() + 888), expect);
}

// Every key of every interface used: all keys are listed, first on the nodes counted down from
// MaxInterfaceAddress x 8 - 1, then on the spare nodes up to NP that the layout holds; no box.
TEST(SwitchTable, EveryKeyUsedGetsItsNode) {
    for (int model = 0; model <= 4; ++model) {
        Installation inst = EmptyInstallation(model);
        const auto& l = inst.ModelLimits;
        const int np = (l.MaxInterfaceAddress + 1) * 8;
        int n = 0;
        for (int i = 0; i <= l.MaxInterfaceAddress; ++i)
            for (auto& b : inst.Interfaces[i].Buttons) {
                // Spreading the keys over the relays in turn gives long lists under every relay;
                // the + 1 avoids relay 0, which would add nothing and leave nodes over.
                b.ShortKind = 1;
                b.ShortNumber = static_cast<Byte>(n++ % l.MaxRelays + 1);
            }
        RecordingPrompter prompter;
        ScopedPrompter scope(prompter);
        CommStore s;
        const CommArea& a = Build(s, inst, 13);
        EXPECT_TRUE(prompter.Boxes.empty()) << "model " << model;
        // The relay section is the last one, so its start is the block length without the 2 x
        // MaxRelays bytes of the relays themselves: 1572 on model 3.
        const int relays = 4 * (np + 1) + 2 * l.MaxDimmers + 8 * l.MaxSensors + 14 * l.MaxAudioZones + 2 * l.MaxFlags + 380;
        size_t listed = 0;
        std::vector<bool> seen(static_cast<size_t>(np + 1), false);
        for (int r = 0; r < l.MaxRelays; ++r) {
            for (auto [i, k] : SwitchChain(a, relays + 2 * r, np)) {
                ++listed;
                // The visit number counts keys across interfaces, from 0 to NP - 1, which gives
                // each key its own place in seen.
                const int visit = i * 8 + k;
                ASSERT_FALSE(seen[visit]) << "model " << model << " key listed twice";
                seen[visit] = true;
            }
        }
        EXPECT_EQ(listed, static_cast<size_t>(np)) << "model " << model;
        // Visit v (0-based) takes node MaxIA*8-1-v while those last, then the spares MaxIA*8 .. NP.
        const int first = l.MaxInterfaceAddress * 8 - 1;
        EXPECT_EQ(a.Data[first], 0) << "the first key (interface 0, key 0) is on node " << first;
        EXPECT_EQ(a.Data[np + 1 + first], 0);
        EXPECT_EQ(a.Data[np], l.MaxInterfaceAddress) << "the last key is on node NP";
        EXPECT_EQ(a.Data[np + 1 + np], 7);
        // Visits 0 .. first-1 use nodes first .. 1; visit `first` (key 7 of interface MaxIA - 1) the first spare.
        EXPECT_EQ(a.Data[first + 1], l.MaxInterfaceAddress - 1);
        EXPECT_EQ(a.Data[np + 1 + first + 1], 7);
    }
}

TEST(MoodTable, EveryStepOfEveryMoodGetsItsNode) {
    Installation inst = EmptyInstallation(3);
    // 100 moods of 10 steps make exactly 1000 entries, as many as there are nodes. Nodes 999 down
    // to 1 serve the first 999 steps, and the last step gets the one spare node, 1000.
    for (int m = 0; m < 100; ++m)
        for (int s = 0; s < 10; ++s) inst.LocalMoods[m].Steps[s] = {1, static_cast<Byte>((m * 10 + s) % 96 + 1), 1};
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    CommStore s;
    const CommArea& a = Build(s, inst, 14);
    EXPECT_TRUE(prompter.Boxes.empty());
    int listed = 0;
    for (int r = 0; r < 96; ++r) listed += static_cast<int>(MoodChain(a, lm3::Relays + 2 * r).size());
    EXPECT_EQ(listed, 1000);
    EXPECT_EQ(a.Data[999], 0) << "the first step takes node 999";
    EXPECT_EQ(a.Data[1], 99) << "step 999 takes node 1";
    EXPECT_EQ(a.Data[1000], 99) << "the 1000th step takes node 1000";
    EXPECT_EQ(a.Len, 3855);
}

// The pool itself: counted-down nodes, then the spares, then one box per entry left out.
TEST(ReverseTables, PoolRunsOutWithOneBoxPerEntry) {
    RecordingPrompter prompter;
    ScopedPrompter scope(prompter);
    // Nodes are counted down from 2, node 3 is the one spare, and the single section has four
    // heads, so three entries fit.
    tables::ReverseIndex index(2, 3, {4}, "To many variations in SW");
    EXPECT_EQ(index.Add(0, 0, 1), 2);
    EXPECT_EQ(index.Add(0, 0, 2), 1);
    EXPECT_EQ(index.Add(0, 1, 3), 3);
    // All three nodes are in use by now, yet no box appears: the index is checked before a node is
    // asked for, so an entry that cannot be listed is not reported as one too many.
    EXPECT_EQ(index.Add(0, 4, 9), 0) << "index outside the section adds nothing";
    EXPECT_TRUE(prompter.Boxes.empty());
    EXPECT_EQ(index.Add(0, 0, 4), 0);
    EXPECT_EQ(index.Add(0, 2, 5), 0);
    ASSERT_EQ(prompter.Boxes.size(), 2u);
    EXPECT_EQ(prompter.Boxes[0].Text, "To many variations in SW");
    EXPECT_EQ(prompter.Boxes[0].Buttons, BoxButtons::Ok);
    // The third entry under index 0 was refused, so the list must still be the one from before:
    // node 1, then node 2, then the end.
    EXPECT_EQ(index.Head(0, 0), 1);
    EXPECT_EQ(index.Next(1), 2);
    EXPECT_EQ(index.Next(2), 0);
    EXPECT_EQ(index.Head(0, 2), 0) << "the entries left out are not linked";
}

}  // namespace
