// Build, hand the transmitted bytes back as received bytes, parse into a reset installation: every field a
// block carries comes back, every element the block marks as used gets its default name, and everything
// else keeps its reset value.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "centraltables/CentralTables.h"
#include "model/CodePage.h"
#include "model/RecordCodec.h"
#include "model/Strings.h"
#include "tests/support/TablesFixture.h"

namespace {

using namespace zeb;
using zebtest::EmptyInstallation;
using zebtest::FullInstallation;

// Builds the name a parser is expected to give: the translated text, a space and the number
// counted from 0, converted from UTF-8 to the raw form in which names are held. Going through
// GetText keeps the tests independent of the language built in.
NameText DefaultName(int textId, int index) {
    return NameText(Utf8ToRaw(GetText(textId) + " " + std::to_string(index)));
}

// Finds the module that drives dimmer d, which counts from 1. A module serves eight dimmers, so
// dimmer 17 belongs to base (17 - 1) / 8 = 2. If two modules share a base the lowest slot wins; -1
// means that no module drives this dimmer and its ramp time has nowhere to go.
int DimmerModuleOf(const Installation& inst, int d) {
    for (int q = 0; q < inst.ModelLimits.MaxModules; ++q) {
        const auto& m = inst.Modules[q];
        if ((m.Type == 131 || m.Type == 140) && m.Base == (d - 1) / 8) return q;
    }
    return -1;
}
// The same search for motor outputs, four to a module: output 9 belongs to base (9 - 1) / 4 = 2.
int MotorModuleOf(const Installation& inst, int a) {
    for (int q = 0; q < inst.ModelLimits.MaxModules; ++q) {
        const auto& m = inst.Modules[q];
        if (m.Type == 201 && m.Base == (a - 1) / 4) return q;
    }
    return -1;
}

// What one block brings over from the source into an installation that starts reset.
struct Carry {
    int block;
    // Writes to exp only what the block delivers and leaves the rest alone, so that several
    // entries can be applied to one installation one after another.
    void (*apply)(const Installation& src, Installation& exp);
};

void CarryModules(const Installation& src, Installation& exp) {
    for (int q = 0; q < src.ModelLimits.MaxModules; ++q) {
        // Type and base are copied before the test for an empty slot, because the block carries
        // both bytes even when the type is 0. Names are given to used slots alone.
        exp.Modules[q].Type = src.Modules[q].Type;
        exp.Modules[q].Base = src.Modules[q].Base;
        if (src.Modules[q].Type == 0) continue;
        exp.Modules[q].Name = DefaultName(201, q);
        // Outputs are named by slot and output, the slot counted from 0 and the output from 1: the
        // first output of slot 3 is "3 1". All eight get a name, whatever the type of the module.
        for (int p = 0; p < 8; ++p) exp.Modules[q].Outputs[p].Name = std::to_string(q) + " " + std::to_string(p + 1);
    }
}

// The entries write to separate fields, so their order does not affect the result. Blocks 13 and
// 14 have none: they are indexes worked out from the keys and mood steps of other blocks and bring
// no fields of their own.
const Carry kCarries[] = {
    {20, CarryModules},
    {0, [](const Installation& src, Installation& exp) {
         for (int i = 0; i <= src.ModelLimits.MaxInterfaceAddress; ++i) {
             const auto& s = src.Interfaces[i];
             auto& e = exp.Interfaces[i];
             e.Type = s.Type;
             e.AudioZoneIr = s.AudioZoneIr;
             e.SensorZone = s.SensorZone;
             for (int k = 0; k < 8; ++k) {
                 e.Buttons[k].ShortKind = s.Buttons[k].ShortKind;
                 e.Buttons[k].ShortNumber = s.Buttons[k].ShortNumber;
                 e.Buttons[k].LongKind = s.Buttons[k].LongKind;
                 e.Buttons[k].LongNumber = s.Buttons[k].LongNumber;
             }
             // Interface 0 gets its name even with type 0; the others need a type.
             if (s.Type != 0 || i == 0) e.Name = DefaultName(201, i);
         }
     }},
    {1, [](const Installation& src, Installation& exp) {
         for (int d = 1; d <= src.ModelLimits.MaxDimmers; ++d) {
             const int q = DimmerModuleOf(src, d);
             // A ramp time is kept per module output and not per dimmer, so a dimmer without a
             // module loses it. Dimmer 17 lands on output (17 - 1) % 8 = 0 of its module.
             if (q >= 0) exp.Modules[q].Outputs[(d - 1) % 8].Time = src.Modules[q].Outputs[(d - 1) % 8].Time;
         }
     }},
    {2, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < 25; ++i) {
             exp.Transparents[i].TargetKind = src.Transparents[i].TargetKind;
             exp.Transparents[i].TargetNumber = src.Transparents[i].TargetNumber;
             if (src.Transparents[i].TargetKind != 0) exp.Transparents[i].Name = DefaultName(111, i);
         }
     }},
    {3, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < src.ModelLimits.MaxTimedFunctions; ++i) {
             const auto& s = src.TimedFunctions[i];
             auto& e = exp.TimedFunctions[i];
             e.TargetKind = s.TargetKind;
             e.TargetNumber = s.TargetNumber;
             e.Level = s.Level;
             e.Delay = s.Delay;
             if (s.TargetKind != 0) e.Name = DefaultName(105, i);
         }
     }},
    {4, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < 10; ++i) {
             const auto& s = src.Fans[i];
             auto& e = exp.Fans[i];
             e.LightKind = s.LightKind;
             e.LightNumber = s.LightNumber;
             e.LightLevel = s.LightLevel;
             e.FanRelay = s.FanRelay;
             e.Delay = s.Delay;
             e.Mode = s.Mode;
             if (s.LightKind != 0) e.Name = DefaultName(107, i);
         }
     }},
    {5, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < src.ModelLimits.MaxIfThenElses; ++i) {
             // The block carries the whole record except the name, so the record is copied in one
             // go and the name from before is put back. It stays unless one of the two branches
             // has an action.
             const NameText keep = exp.IfThenElses[i].Name;
             exp.IfThenElses[i] = src.IfThenElses[i];
             exp.IfThenElses[i].Name = keep;
             if (src.IfThenElses[i].ThenKind != 0 || src.IfThenElses[i].ElseKind != 0)
                 exp.IfThenElses[i].Name = DefaultName(76, i);
         }
     }},
    {6, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < src.ModelLimits.MaxMotors; ++i) {
             exp.Motors[i].DirectionRelay = src.Motors[i].DirectionRelay;
             exp.Motors[i].PowerOutput = src.Motors[i].PowerOutput;
             // The run time travels as one byte: 300 comes back as 300 & 0xFF = 44, and 256 as 0.
             // The name below depends on the byte that arrived, so such a motor of 256 counts as
             // free.
             exp.Motors[i].RunTime = static_cast<Integer>(src.Motors[i].RunTime & 0xFF);
             if (exp.Motors[i].RunTime >= 1) exp.Motors[i].Name = DefaultName(759, i);
         }
     }},
    {7, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < 100; ++i) {
             exp.LocalMoods[i].Toggle = src.LocalMoods[i].Toggle;
             exp.LocalMoods[i].Steps = src.LocalMoods[i].Steps;
             // The first step alone decides whether a mood is in use. Steps after an empty first
             // one are still carried over, but the mood stays unnamed.
             if (src.LocalMoods[i].Steps[0].Kind != 0) exp.LocalMoods[i].Name = DefaultName(108, i);
         }
     }},
    {8, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < 10; ++i) {
             exp.TimedLocalMoods[i].Repeat = src.TimedLocalMoods[i].Repeat;
             exp.TimedLocalMoods[i].Steps = src.TimedLocalMoods[i].Steps;
             if (src.TimedLocalMoods[i].Steps[0].Kind != 0) exp.TimedLocalMoods[i].Name = DefaultName(109, i);
         }
     }},
    {9, [](const Installation& src, Installation& exp) {
         const auto& lim = src.ModelLimits;
         for (int i = 0; i < 20; ++i) {
             const auto& s = src.GeneralMoods[i];
             auto& e = exp.GeneralMoods[i];
             // A mood without a name is free and is sent as zeros whatever its states hold. The
             // blank name itself does not survive, since all twenty moods are named on the way
             // back.
             const bool free = s.Name.IsBlank();
             // States count from 1. Element 0 and the elements above the model's limit keep their
             // reset values, which are not necessarily 0.
             for (int r = 1; r <= lim.MaxRelays; ++r) e.RelayState[r] = free ? 0 : s.RelayState[r];
             for (int d = 1; d <= lim.MaxDimmers; ++d) e.DimmerState[d] = free ? 0 : s.DimmerState[d];
             for (int j = 0; j < 5; ++j) e.Extras[j] = free ? MoodStepRec{} : s.Extras[j];
             e.Name = DefaultName(110, i);
         }
     }},
    {10, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < 10; ++i) {
             exp.ProcessFunctions[i] = src.ProcessFunctions[i];
             // Copying the record also brought the source's own name along, which the block does
             // not carry, so it is replaced in both cases.
             exp.ProcessFunctions[i].Name = src.ProcessFunctions[i].ActionKind != 0 ? DefaultName(75, i) : EmptyName;
         }
     }},
    {11, [](const Installation& src, Installation& exp) {
         // Sixteen outputs are four motor interfaces of four outputs each; as with the dimmers, a
         // time without a module is dropped.
         for (int a = 1; a <= 16; ++a) {
             const int q = MotorModuleOf(src, a);
             if (q >= 0) exp.Modules[q].Outputs[(a - 1) % 4].Time = src.Modules[q].Outputs[(a - 1) % 4].Time;
         }
     }},
    {12, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < src.ModelLimits.MaxSensors; ++i) {
             const NameText name = exp.Sensors[i].Name;
             exp.Sensors[i] = src.Sensors[i];
             exp.Sensors[i].Name = name;
             // Sensor names do travel in the block, unlike most others, but no more than their
             // first 16 characters.
             exp.Sensors[i].Name = std::string(src.Sensors[i].Name.Raw().substr(0, 16));
         }
     }},
    {15, [](const Installation& src, Installation& exp) {
         // Copied field by field because the block holds just a part of the settings; anything not
         // listed must keep its reset value. The no-action timer is a record of its own but
         // travels in this block too.
         auto& e = exp.SystemSettings;
         const auto& s = src.SystemSettings;
         e.Workdays = s.Workdays;
         e.HeatingType = s.HeatingType;
         e.CoolingType = s.CoolingType;
         e.HeatCoolDelta = s.HeatCoolDelta;
         e.AnalogDelta = s.AnalogDelta;
         e.FrostTemperature = s.FrostTemperature;
         e.HumidityHysteresis = s.HumidityHysteresis;
         e.LightHysteresis = s.LightHysteresis;
         e.IdCodeChars = s.IdCodeChars;
         e.IdCodeDigits = s.IdCodeDigits;
         e.RelayDelay = s.RelayDelay;
         e.LongPress = s.LongPress;
         e.StartKind = s.StartKind;
         e.StartNumber = s.StartNumber;
         e.SummerTimeAuto = s.SummerTimeAuto;
         exp.NoActionTimer.ServiceKind = src.NoActionTimer.ServiceKind;
         exp.NoActionTimer.ServiceNumber = src.NoActionTimer.ServiceNumber;
         exp.NoActionTimer.Delay = src.NoActionTimer.Delay;
     }},
    {16, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < src.ModelLimits.MaxAudioZones; ++i) {
             exp.AudioZones[i].ZoneType = src.AudioZones[i].ZoneType;
             exp.AudioZones[i].SystemZone = src.AudioZones[i].SystemZone;
             if (src.AudioZones[i].ZoneType != 0) exp.AudioZones[i].Name = DefaultName(708, i);
         }
     }},
    {17, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < src.ModelLimits.MaxConditions; ++i) {
             for (int t = 0; t < 5; ++t) {
                 exp.Conditions[i].TermKind[t] = src.Conditions[i].TermKind[t];
                 exp.Conditions[i].TermNumber[t] = src.Conditions[i].TermNumber[t];
                 exp.Conditions[i].TermLevel[t] = src.Conditions[i].TermLevel[t];
                 exp.Conditions[i].TermOperator[t] = src.Conditions[i].TermOperator[t];
             }
             if (src.Conditions[i].TermKind[0] != 0) exp.Conditions[i].Name = DefaultName(160, i);
         }
     }},
    {19, [](const Installation& src, Installation& exp) {
         for (int i = 0; i < 10; ++i) {
             exp.Messages[i] = src.Messages[i];
             // A message has no name of its own in the block. It gets its two lines joined by a
             // space, used or not.
             exp.Messages[i].Name = std::string(src.Messages[i].Line1.Raw()) + " " + std::string(src.Messages[i].Line2.Raw());
         }
     }},
};

template <class Rec>
std::vector<uint8_t> Encoded(const Rec& r) {
    // Turning a record into its stored bytes gives a comparison over all the fields the codec
    // writes, without an equality operator for each record type. A new field is covered as soon as
    // the codec writes it.
    std::vector<uint8_t> out;
    ByteWriter w(out);
    Encode(w, r);
    return out;
}

template <class Array>
void ExpectSameArray(const Array& got, const Array& exp, const std::string& what) {
    // Mismatches do not stop the loop, so one run shows each differing element with its index.
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(Encoded(got[i]), Encoded(exp[i])) << what << "(" << i << ")";
}

// Also compares what no block carries, such as rooms, flags, security zone names and modem
// settings. These must still equal the reset values, which is how a parser that writes outside its
// own fields is noticed.
void ExpectSameInstallation(const Installation& got, const Installation& exp, const std::string& ctx) {
    ExpectSameArray(got.Rooms, exp.Rooms, ctx + " Rooms");
    ExpectSameArray(got.NotConnected, exp.NotConnected, ctx + " NotConnected");
    ExpectSameArray(got.Interfaces, exp.Interfaces, ctx + " Interfaces");
    ExpectSameArray(got.Transparents, exp.Transparents, ctx + " Transparents");
    ExpectSameArray(got.Flags, exp.Flags, ctx + " Flags");
    ExpectSameArray(got.TimedFunctions, exp.TimedFunctions, ctx + " TimedFunctions");
    ExpectSameArray(got.IfThenElses, exp.IfThenElses, ctx + " IfThenElses");
    ExpectSameArray(got.Fans, exp.Fans, ctx + " Fans");
    ExpectSameArray(got.Motors, exp.Motors, ctx + " Motors");
    ExpectSameArray(got.LocalMoods, exp.LocalMoods, ctx + " LocalMoods");
    ExpectSameArray(got.TimedLocalMoods, exp.TimedLocalMoods, ctx + " TimedLocalMoods");
    ExpectSameArray(got.GeneralMoods, exp.GeneralMoods, ctx + " GeneralMoods");
    ExpectSameArray(got.Sensors, exp.Sensors, ctx + " Sensors");
    ExpectSameArray(got.AudioZones, exp.AudioZones, ctx + " AudioZones");
    ExpectSameArray(got.SecurityZoneNames, exp.SecurityZoneNames, ctx + " SecurityZoneNames");
    ExpectSameArray(got.Conditions, exp.Conditions, ctx + " Conditions");
    ExpectSameArray(got.Messages, exp.Messages, ctx + " Messages");
    ExpectSameArray(got.Modules, exp.Modules, ctx + " Modules");
    ExpectSameArray(got.ProcessFunctions, exp.ProcessFunctions, ctx + " ProcessFunctions");
    EXPECT_EQ(Encoded(got.SystemSettings), Encoded(exp.SystemSettings)) << ctx << " SystemSettings";
    EXPECT_EQ(Encoded(got.ModemSettings), Encoded(exp.ModemSettings)) << ctx << " ModemSettings";
    EXPECT_EQ(Encoded(got.NoActionTimer), Encoded(exp.NoActionTimer)) << ctx << " NoActionTimer";
}

// The transmitted bytes of every block become its received bytes.
void Receive(CommStore& store) {
    for (auto& blk : store.CommBlocks) {
        // The transmitted area may be shorter than the block because trailing zeros are cut, and
        // the parsers read the full layout regardless of the length. What lies beyond the copied
        // bytes must therefore be zero and not left over from earlier use.
        blk.RxArea.Clear();
        std::copy_n(blk.TxArea.Data.begin(), blk.TxArea.Len, blk.RxArea.Data.begin());
        blk.RxArea.Len = blk.TxArea.Len;
    }
}

using ParseFn = void (*)(const CommStore&, Installation&, int);
// The test calls the result without checking it, so each block in kCarries needs a case here.
// Blocks without a parser, such as 13 and 14, give null.
ParseFn ParserOf(int block) {
    switch (block) {
        case 0: return ParseInterfaceTable;
        case 1: return ParseDimmerTimeTable;
        case 2: return ParseTransparentTable;
        case 3: return ParseTimedFunctionTable;
        case 4: return ParseFanTable;
        case 5: return ParseIfThenElseTable;
        case 6: return ParseMotorTable;
        case 7: return ParseLocalMoodTable;
        case 8: return ParseTimedLocalMoodTable;
        case 9: return ParseGeneralMoodTable;
        case 10: return ParseProcessTable;
        case 11: return ParseMotorTimeTable;
        case 12: return ParseSensorTable;
        case 15: return ParseSettingsTable;
        case 16: return ParseAudioZoneTable;
        case 17: return ParseConditionTable;
        case 19: return ParseMessageTable;
        case 20: return ParseModuleTable;
        default: return nullptr;
    }
}

// Each block on its own: it brings over exactly its fields and nothing else. Blocks 1 and 11 find their
// modules through block 20, which is parsed before them.
TEST(RoundTrip, EachBlockCarriesExactlyItsFields) {
    for (int model : {0, 2, 3}) {
        const Installation src = FullInstallation(model, 11);
        CommStore store;
        BuildAllTables(store, src);
        Receive(store);
        for (const auto& c : kCarries) {
            // Both installations start from the same reset state; one goes through the parser and
            // the other through the Carry entry, and they must end up equal.
            Installation got = EmptyInstallation(model);
            Installation exp = EmptyInstallation(model);
            // With no modules present the times of blocks 1 and 11 would be dropped and the test
            // would compare nothing of interest. Both sides therefore get the modules first, one
            // by parsing and the other by the rule.
            if (c.block == 1 || c.block == 11) {
                ParseModuleTable(store, got, 20);
                CarryModules(src, exp);
            }
            ParserOf(c.block)(store, got, c.block);
            c.apply(src, exp);
            ExpectSameInstallation(got, exp, "model " + std::to_string(model) + " block " + std::to_string(c.block));
        }
    }
}

TEST(RoundTrip, ParseAllTablesBringsBackEveryBlock) {
    for (int model = 0; model <= 4; ++model) {
        for (uint32_t seed : {1u, 2u}) {
            const Installation src = FullInstallation(model, seed);
            CommStore store;
            BuildAllTables(store, src);
            Receive(store);
            Installation got = EmptyInstallation(model);
            ParseAllTables(store, got);
            Installation exp = EmptyInstallation(model);
            // All entries are applied to one installation, so this also shows that no parser
            // undoes what another one has brought in.
            for (const auto& c : kCarries) c.apply(src, exp);
            ExpectSameInstallation(got, exp, "model " + std::to_string(model));
        }
    }
}

// A free general mood travels as zeros and comes back as a named mood with every state 0.
TEST(RoundTrip, FreeGeneralMoodComesBackNamedWithZeroStates) {
    Installation src = EmptyInstallation(3);
    src.GeneralMoods[0].Name = "Used";
    src.GeneralMoods[0].RelayState[1] = 1;
    CommStore store;
    BuildAllTables(store, src);
    // 96 relay states and 16 dimmer states make 112 bytes. The mood's extras behind them are
    // empty, and the free moods are sent as zeros, so everything from there on falls away as
    // trailing zeros.
    EXPECT_EQ(store.CommBlocks[9].TxArea.Len, 112) << "mood 0 ends with its last dimmer state; moods 1..19 are cut";
    Receive(store);
    Installation got = EmptyInstallation(3);
    ParseAllTables(store, got);
    const auto& g = got.GeneralMoods[5];
    EXPECT_EQ(g.Name, DefaultName(110, 5));
    for (int r = 1; r <= 96; ++r) EXPECT_EQ(g.RelayState[r], 0);
    // A fresh installation supplies the reset values to compare with, so that the test does not
    // have to know them.
    const Installation fresh = EmptyInstallation(3);
    const auto& reset = fresh.GeneralMoods[5];
    EXPECT_EQ(g.RelayState[0], reset.RelayState[0]) << "state 0 is never carried";
    EXPECT_EQ(g.RelayState[97], reset.RelayState[97]) << "states beyond the model are never carried";
    // Makes sure that the reset value differs from 0; otherwise the check of state 97 could not
    // tell a kept value from a zero that was written over it.
    EXPECT_EQ(reset.RelayState[97], 3);
}

// Received area all zero: only interface 0, the general moods, the sensors and the messages get names.
TEST(RoundTrip, AllZeroReceiveNamesOnlyWhatThePartsName) {
    // Nothing is built here: after Dimension the receive areas hold zeros, as if the unit had sent
    // empty blocks.
    CommStore store;
    store.Dimension();
    Installation got = EmptyInstallation(3);
    ParseAllTables(store, got);
    EXPECT_EQ(got.Interfaces[0].Name, DefaultName(201, 0));
    for (int i = 1; i < 100; ++i) EXPECT_TRUE(got.Interfaces[i].Name.IsBlank()) << i;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(got.GeneralMoods[i].Name, DefaultName(110, i));
    // The length is given explicitly because a string made from a literal would end at the first
    // zero character. A name of zero characters is a different thing from a blank one, and the
    // sensors are expected to get the former.
    const std::string nul17(17, '\0');
    for (int i = 0; i < 18; ++i) EXPECT_EQ(got.Sensors[i].Name, NameText(nul17)) << i;
    // The model has 18 sensors, elements 0 to 17, so this is the first one the parser must leave
    // alone.
    EXPECT_TRUE(got.Sensors[18].Name.IsBlank()) << "beyond the model";
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(got.Messages[i].Line1, Text<16>(std::string(16, '\0')));
        EXPECT_EQ(got.Messages[i].Name, NameText(std::string(16, '\0') + " " + std::string(16, '\0')));
    }
    for (const auto& m : got.Modules) EXPECT_TRUE(m.Name.IsBlank());
    for (const auto& m : got.LocalMoods) EXPECT_TRUE(m.Name.IsBlank());
    for (const auto& m : got.TimedLocalMoods) EXPECT_TRUE(m.Name.IsBlank());
    for (const auto& m : got.Motors) EXPECT_TRUE(m.Name.IsBlank());
    for (const auto& m : got.IfThenElses) EXPECT_TRUE(m.Name.IsBlank());
    for (const auto& m : got.Conditions) EXPECT_TRUE(m.Name.IsBlank());
    for (const auto& m : got.AudioZones) EXPECT_TRUE(m.Name.IsBlank());
    for (const auto& m : got.Flags) EXPECT_TRUE(m.Name.IsBlank());
}

// The English default names.
TEST(RoundTrip, EnglishDefaultNames) {
    // The other tests take their texts from GetText and work in any language; this one has literal
    // English names and is skipped without that table.
    if (GetText(201) != "Interface") GTEST_SKIP() << "English string table not built in";
    CommStore store;
    store.Dimension();
    // A module slot takes two bytes, type and then base, so byte 6 is the type of slot 3.
    store.CommBlocks[20].RxArea.Data[6] = 131;  // module 3
    store.CommBlocks[16].RxArea.Data[0] = 1;    // audio zone 0
    Installation got = EmptyInstallation(3);
    ParseAllTables(store, got);
    EXPECT_EQ(got.Interfaces[0].Name, NameText("Interface 0"));
    EXPECT_EQ(got.AudioZones[0].Name, NameText("Audio zone 0"));
    EXPECT_EQ(got.GeneralMoods[19].Name, NameText("General mood 19"));
    // Modules are named with the same text as interfaces, number 201.
    EXPECT_EQ(got.Modules[3].Name, NameText("Interface 3"));
    EXPECT_EQ(got.Modules[3].Outputs[0].Name, NameText("3 1"));
    EXPECT_EQ(got.Modules[3].Outputs[7].Name, NameText("3 8"));
}

// Naming rules at their edges.
TEST(RoundTrip, NamingEdges) {
    CommStore store;
    store.Dimension();
    // Writes straight into the receive area. No length is set, as the parsers do not depend on it.
    auto rx = [&](int block, int offset, uint8_t v) { store.CommBlocks[block].RxArea.Data[offset] = v; };
    // An interface record is 3 bytes followed by 8 keys of 4 bytes, 35 in all, so byte 35 is the
    // type of interface 1.
    rx(0, 35, 0);             // interface 1 of type 0: not named
    rx(6, 0, 9);              // motor 0: relays set, run time 0: free
    rx(6, 1, 10);
    // The records are 8 bytes long, with the ELSE kind at offset 5 and its number at offset 6.
    rx(5, 8 + 5, 1);          // If-Then-Else 1 with only an ELSE action: named
    rx(5, 8 + 6, 4);
    // A mood is one byte followed by 10 steps of 3 bytes, 31 in all. Offset 1 would be the kind of
    // step 0, and offset 4 is the kind of step 1.
    rx(7, 31 + 4, 1);         // local mood 1: step 0 empty, step 1 set: free
    // A timed mood is one byte followed by 10 steps of 5 bytes, 51 in all, so offset 1 is the kind
    // of its first step.
    rx(8, 0 * 51 + 1, 8);     // timed local mood 0 with a step: named
    rx(17, 20 + 1, 15);       // condition 1: term 0 empty: free
    rx(20, 4, 0);             // module 2 type 0, ramp time in block 1 for dimmer 17: dropped
    // Dimmer 17 is byte 16 of block 1. No received module has base 2 and a dimmer type, so the
    // value must not turn up in any output.
    rx(1, 16, 9);
    Installation got = EmptyInstallation(0);
    ParseAllTables(store, got);
    EXPECT_TRUE(got.Interfaces[1].Name.IsBlank());
    EXPECT_TRUE(got.Motors[0].Name.IsBlank());
    // A free motor goes without a name, not without its data: the relay number is stored all the
    // same.
    EXPECT_EQ(got.Motors[0].DirectionRelay, 9);
    EXPECT_EQ(got.IfThenElses[1].Name, DefaultName(76, 1));
    EXPECT_TRUE(got.LocalMoods[1].Name.IsBlank());
    EXPECT_EQ(got.TimedLocalMoods[0].Name, DefaultName(109, 0));
    EXPECT_TRUE(got.Conditions[1].Name.IsBlank());
    for (const auto& m : got.Modules)
        for (const auto& o : m.Outputs) EXPECT_EQ(o.Time, 0);
}

// A dimmer module that exists only in the received block 20 still gets its ramp times from block 1.
TEST(RoundTrip, RampTimesReachModulesDeliveredInTheSameReceive) {
    CommStore store;
    store.Dimension();
    store.CommBlocks[20].RxArea.Data[8] = 131;  // slot 4: dimmer module on block 1 (dimmers 9..16)
    store.CommBlocks[20].RxArea.Data[9] = 1;
    store.CommBlocks[20].RxArea.Data[10] = 201;  // slot 5: motor interface on block 2 (outputs 9..12)
    store.CommBlocks[20].RxArea.Data[11] = 2;
    // Each value equals its dimmer number, so a time that ends up on the wrong output is
    // recognised at once: output p must hold 9 + p. The motor times get 100 added, which keeps the
    // two blocks apart.
    for (int d = 9; d <= 16; ++d) store.CommBlocks[1].RxArea.Data[d - 1] = static_cast<uint8_t>(d);
    for (int a = 9; a <= 12; ++a) store.CommBlocks[11].RxArea.Data[a - 1] = static_cast<uint8_t>(100 + a);
    Installation got = EmptyInstallation(3);
    // The installation has no modules before this call, so the times arrive only if block 20 is
    // parsed before blocks 1 and 11.
    ParseAllTables(store, got);
    for (int p = 0; p < 8; ++p) EXPECT_EQ(got.Modules[4].Outputs[p].Time, 9 + p);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(got.Modules[5].Outputs[p].Time, 109 + p);
}

// 16-bit values with the high bit set are limited to the largest value the field holds.
TEST(RoundTrip, LargeReceivedDelaysAreLimited) {
    struct Case {
        uint8_t hi, lo;
        int expect;
    };
    // 0x1C20 is 7200 and comes through unchanged, and 0x7FFF is the largest value that fits. From
    // 0x8000 on the value would turn negative in a signed 16-bit field, so it must stop at 32767.
    const Case cases[] = {{0x1C, 0x20, 7200}, {0x7F, 0xFF, 32767}, {0x80, 0x00, 32767}, {0xFF, 0xFF, 32767}};
    for (const auto& c : cases) {
        CommStore store;
        store.Dimension();
        // The delay follows the target's kind, number and level, high byte first. The kinds are
        // left at 0, which shows that delays are read and limited for unused entries too.
        store.CommBlocks[3].RxArea.Data[3] = c.hi;
        store.CommBlocks[3].RxArea.Data[4] = c.lo;
        // In a fan record the fan relay comes before the delay, which puts it one byte further on
        // than in a timed function.
        store.CommBlocks[4].RxArea.Data[4] = c.hi;
        store.CommBlocks[4].RxArea.Data[5] = c.lo;
        // Byte 0 is the mood's repeat value; the first step follows with kind, number and level in
        // bytes 1 to 3 and its delay in bytes 4 and 5.
        store.CommBlocks[8].RxArea.Data[4] = c.hi;
        store.CommBlocks[8].RxArea.Data[5] = c.lo;
        Installation got = EmptyInstallation(3);
        ParseAllTables(store, got);
        EXPECT_EQ(got.TimedFunctions[0].Delay, c.expect);
        EXPECT_EQ(got.Fans[0].Delay, c.expect);
        EXPECT_EQ(got.TimedLocalMoods[0].Steps[0].Delay, c.expect);
    }
}

// Random received bytes never crash or hang a parse, nor the next build from what was parsed.
TEST(RoundTrip, RandomReceiveAreasAreHandled) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(4242);
    CommStore store;
    store.Dimension();
    // One store serves all the rebuilds, so each build also has to cope with the results of the
    // previous one, often made for another model.
    CommStore rebuilt;
    for (int run = 0; run < 1000; ++run) {
        const int model = static_cast<int>(rng() % 5);
        for (auto& blk : store.CommBlocks) {
            // Areas are filled up to a random length and are zero after it, which gives empty and
            // partly filled blocks as well as full ones.
            const int len = static_cast<int>(rng() % 7000);
            blk.RxArea.Clear();
            for (int i = 0; i < len; i += 4) {
                const uint32_t v = rng();
                // One random number supplies four bytes; the second condition stops the last group
                // at len.
                for (int b = 0; b < 4 && i + b < len; ++b) blk.RxArea.Data[i + b] = static_cast<uint8_t>(v >> (8 * b));
            }
            // Runs from -5000 to 14999, so negative and far too large lengths occur, and a parser
            // that relied on the length would show it.
            blk.RxArea.Len = static_cast<int16_t>(rng() % 20000 - 5000);  // never looked at
        }
        Installation got = EmptyInstallation(model);
        ParseAllTables(store, got);
        BuildAllTables(rebuilt, got);
        // The total over the 21 blocks cannot exceed 21 full areas, even when the records hold
        // kinds and numbers that mean nothing.
        ASSERT_LE(rebuilt.CommTotalBytes, 21 * CommAreaSize);
    }
}

}  // namespace
