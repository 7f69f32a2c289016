// The older layouts checked byte by byte: values placed at offsets worked out by hand from the record
// layouts and counts of each version (not from the test writer), then read back through the loader.
// The writer only supplies a frame of the right size; every byte that matters is set here.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "configfile/ConfigFile.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "tests/support/ConfigFixtures.h"
#include "tests/support/OldFormatWriter.h"

namespace zeb {
namespace {

using testing::MakeEmptyInstallation;
using testing::TestAppState;
using testing::WriteOldFile;
using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& b, std::size_t at, std::initializer_list<std::uint8_t> values) {
    ASSERT_LE(at + values.size(), b.size());
    for (std::uint8_t v : values) b[at++] = v;
}
void PutText(Bytes& b, std::size_t at, const std::string& text, std::size_t width) {
    ASSERT_LE(at + width, b.size());
    for (std::size_t i = 0; i < width; ++i) b[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
}

class OldLayoutBytes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ApplyLanguage(TableMode{}); }

    Bytes Frame(int version, std::uint8_t model, std::size_t size) {
        Bytes b = WriteOldFile(version, MakeEmptyInstallation(model));
        EXPECT_EQ(b.size(), size);
        return b;
    }
    void Load(const Bytes& b) {
        inst = Installation{};
        app = TestAppState();
        prompter.Boxes.clear();
        ScopedPrompter scoped(prompter);
        ASSERT_EQ(LoadInstallationBytes(b, inst, app), LoadStatus::Loaded);
    }

    Installation inst;
    AppStateRec app;
    RecordingPrompter prompter;
};

// Version 10, model 0: relay records at 5 (145 x 53), dimmer records at 7690 (121 x 54), not-connected at
// 14224, interfaces at 27527 (101 x 605), 25 x 54 skipped, audio zones at 89982, transparent pairs at 91646,
// timed functions at 91696, GO functions at 92796, fans at 93856 (55), motors at 94406 (53), local moods at
// 95996, timed local moods at 104096 (91), general moods at 105006 (334), 50 skipped, sensors at 111736 (55),
// system block at 113496 (30), conditions at 113526, option record at 115006 (14): 115020 bytes.
TEST_F(OldLayoutBytes, Version10) {
    Bytes b = Frame(10, 0, 115020);
    EXPECT_EQ(b[4], '0');
    PutText(b, 482, "  Hall", 50);  // relay record 9
    Put(b, 532, {'L', 60, 0});
    PutText(b, 7744, "Lamp", 50);  // dimmer record 1
    Put(b, 7794, {'S', 0x2C, 0x01, 4});
    Put(b, 31953, {3, 7, 2, 5, 1});  // interface 7, key 2: kind 3, a condition byte
    Put(b, 91646, {1, 9});           // transparent 0 -> relay output 9
    Put(b, 93803, {1, 2, 255});      // GO function 19
    PutText(b, 93806, "Go", 50);
    Put(b, 93970, {200});                 // fan 2 Delay (one byte)
    Put(b, 94567, {250});                 // motor 3 RunTime (one byte)
    Put(b, 104298, {240});                // timed local mood 2, step 4 Delay (one byte)
    Put(b, 105006 + 334 + 144, {100});    // general mood 1, RelayState 144
    PutText(b, 105006 + 334 + 284, "Evening", 50);
    Put(b, 113441, {0x83, 11, 12, 13, 14});  // sensor 31: Type, Day, Night, Heat, Cool
    PutText(b, 113446, "Hall sensor", 50);
    Put(b, 27527 + 8 * 605 + 53, {20, 32});  // interface 8, key 0 uses sensor 31, which keeps it
    Put(b, 113507, {6});                    // HeatCoolDelta
    Put(b, 113509, {77});                   // FrostTemperature
    Put(b, 113524, {0, 33});                // MoodKeyOption 0, RelayDelay 33
    Put(b, 115019, {4});                    // LongPress
    Load(b);

    const OutputRec& relay = inst.Modules[1].Outputs[0];
    EXPECT_EQ(relay.Name, NameText("Hall"));
    EXPECT_EQ(relay.Icon, 2);
    EXPECT_EQ(relay.Power, 60);
    EXPECT_EQ(inst.Modules[1].Type, 111);
    EXPECT_EQ(inst.Modules[1].Base, 1);
    const OutputRec& dimmer = inst.Modules[18].Outputs[0];
    EXPECT_EQ(dimmer.Name, NameText("Lamp"));
    EXPECT_EQ(dimmer.Icon, 1);
    EXPECT_EQ(dimmer.Power, 300);
    EXPECT_EQ(dimmer.Time, 4);
    EXPECT_EQ(inst.Modules[18].Type, 131);
    EXPECT_EQ(inst.Modules[18].Base, 0);
    const ButtonRec& key = inst.Interfaces[7].Buttons[2];
    EXPECT_EQ(key.ShortKind, 11);
    EXPECT_EQ(key.ShortNumber, 7);
    EXPECT_EQ(key.LongKind, 0);  // the short function is a transparent: the long one is cleared
    EXPECT_EQ(key.LongNumber, 0);
    EXPECT_EQ(inst.Transparents[0].TargetKind, 1);
    EXPECT_EQ(inst.Transparents[0].TargetNumber, 9);
    EXPECT_NE(inst.Transparents[0].Name.TrimmedString().find("Hall"), std::string::npos);
    EXPECT_EQ(inst.IfThenElses[19].ThenKind, 1);
    EXPECT_EQ(inst.IfThenElses[19].ThenNumber, 2);
    EXPECT_EQ(inst.IfThenElses[19].ThenLevel, 255);
    EXPECT_EQ(inst.IfThenElses[19].Name, NameText("Go"));
    EXPECT_EQ(inst.Fans[2].Delay, 200);
    EXPECT_EQ(inst.Motors[3].RunTime, 250);
    EXPECT_EQ(inst.TimedLocalMoods[2].Steps[4].Delay, 240);
    EXPECT_EQ(inst.GeneralMoods[1].RelayState[144], 100);
    EXPECT_EQ(inst.GeneralMoods[1].RelayState[145], 3);
    EXPECT_EQ(inst.GeneralMoods[1].Name, NameText("Evening"));
    const SensorRec& sensor = inst.Sensors[31];
    EXPECT_EQ(sensor.Type, 0x83);
    EXPECT_EQ(sensor.DayValue, 11);
    EXPECT_EQ(sensor.CoolOutput, 14);
    EXPECT_EQ(sensor.AnalogOutput, 0);
    EXPECT_EQ(sensor.Name, NameText("Hall sensor"));
    EXPECT_EQ(inst.SystemSettings.HeatCoolDelta, 6);
    EXPECT_EQ(inst.SystemSettings.FrostTemperature, 77);
    EXPECT_EQ(inst.SystemSettings.RelayDelay, 33);
    EXPECT_EQ(inst.SystemSettings.LongPress, 4);
    ASSERT_EQ(prompter.Boxes.size(), 3u);  // the notice, the condition warning, the GO-function warning
}

// Version 24, model 0: interfaces at 13308 (100 x 885, key k at 53 + 104k), If-Then-Else functions at
// 105872 (20 x 57), fans at 107012 (10 x 56), system block at 127414 (30), option record at 128924.
TEST_F(OldLayoutBytes, Version24) {
    Bytes b = Frame(24, 0, 148759);
    PutText(b, 13308 + 6 * 885 + 53 + 54, "ABCDEFGHIJ", 50);  // interface 6, key 0 engraving
    Put(b, 13308 + 6 * 885 + 53 + 104, {21, 4, 0x80, 0});   // interface 6, key 1: sensor up
    Put(b, 105872 + 3 * 57 + 50, {9, 1, 2, 3, 4, 5, 6});     // If-Then-Else 3 after its name
    Put(b, 107012 + 2 * 56 + 4, {0x2C, 0x01});               // fan 2 Delay (Integer)
    Put(b, 127414 + 13, {81, 4});                            // FrostTemperature, HeatCoolDelta
    Put(b, 127414 + 29, {44});                               // RelayDelay
    Put(b, 128924 + 13, {6});                                // LongPress
    Load(b);
    const ButtonRec& k0 = inst.Interfaces[6].Buttons[0];
    EXPECT_EQ(k0.EngravingTop, Text<7>("ABCDEFG"));
    EXPECT_EQ(k0.EngravingBottom, Text<7>("DEFGHIJ"));
    const ButtonRec& k1 = inst.Interfaces[6].Buttons[1];
    EXPECT_EQ(k1.LongKind, 0x80 | 26);
    EXPECT_EQ(k1.LongNumber, 4);
    const IfThenElseRec& ite = inst.IfThenElses[3];
    EXPECT_EQ(ite.CondKind, 60);
    EXPECT_EQ(ite.CondNumber, 9);
    EXPECT_EQ(ite.ThenKind, 1);
    EXPECT_EQ(ite.ElseLevel, 6);
    EXPECT_EQ(inst.IfThenElses[19].CondKind, 60);
    EXPECT_EQ(inst.Fans[2].Delay, 300);
    EXPECT_EQ(inst.SystemSettings.FrostTemperature, 81);
    EXPECT_EQ(inst.SystemSettings.HeatCoolDelta, 4);
    EXPECT_EQ(inst.SystemSettings.RelayDelay, 44);
    EXPECT_EQ(inst.SystemSettings.LongPress, 6);
}

// Version 38, model 3: interfaces at 13308 (26 x 597), the 340-byte settings at 52640, the eight key zone
// names at 63650, trailer at 64050.
TEST_F(OldLayoutBytes, Version38) {
    Bytes b = Frame(38, 3, 64053);
    Put(b, 13308 + 7 * 597 + 53 + 2, {61 | 64, 200});  // interface 7, key 0: security zone 200
    Put(b, 13308 + 7 * 597 + 53 + 68 + 2, {17, 1});    // interface 7, key 1: kind 17
    Put(b, 52640 + 304, {0x10, 0x27, 0, 0});           // LanguageOffset 10000
    Put(b, 52640 + 338, {8, 3});                       // StartKind, StartNumber
    PutText(b, 63650, "Front door", 50);               // key zone name 0
    Load(b);
    EXPECT_EQ(inst.SecurityZoneNames[200].Name, NameText("Front door"));
    EXPECT_EQ(inst.Interfaces[7].Buttons[1].LongKind, 6);
    EXPECT_EQ(inst.SystemSettings.LanguageOffset, 10000);
    EXPECT_EQ(inst.SystemSettings.StartKind, 8);
    EXPECT_EQ(inst.SystemSettings.StartNumber, 3);
    EXPECT_EQ(inst.SystemSettings.SummerTimeAuto, 255);
}

// Version 60, model 0: motors at 82712 (40 x 54), local moods at 84872 (81), timed local moods at 92972
// (101), general moods at 93982 (366), modules at 106656 (37 x 484, output k at 52 + 54k).
TEST_F(OldLayoutBytes, Version60) {
    Bytes b = Frame(60, 0, 139937);
    Put(b, 82712 + 3 * 54 + 2, {0xFE, 0xFF});             // motor 3 RunTime -2
    Put(b, 84872 + 5 * 81 + 30, {0});                     // local mood 5 Toggle
    Put(b, 92972 + 2 * 101 + 1 + 4 * 5 + 3, {0x10, 0x0E}); // timed local mood 2, step 4 Delay 3600
    Put(b, 93982 + 366 + 176, {100});                     // general mood 1, RelayState 176
    PutText(b, 93982 + 366 + 316, "Night", 50);
    PutText(b, 106656 + 5 * 484, "Lights", 50);           // module 5
    Put(b, 106656 + 5 * 484 + 50, {111, 4});
    PutText(b, 106656 + 5 * 484 + 52 + 2 * 54, "Porch", 50);  // its output 2
    Put(b, 106656 + 5 * 484 + 52 + 2 * 54 + 50, {'L', 0x64, 0x00, 9});
    Load(b);
    EXPECT_EQ(inst.Motors[3].RunTime, -2);
    EXPECT_EQ(inst.Motors[3].Reserved, 0);
    EXPECT_EQ(inst.LocalMoods[5].Toggle, 0);
    EXPECT_EQ(inst.LocalMoods[5].Icon, 7);
    EXPECT_EQ(inst.TimedLocalMoods[2].Steps[4].Delay, 3600);
    EXPECT_EQ(inst.GeneralMoods[1].RelayState[176], 100);
    EXPECT_EQ(inst.GeneralMoods[1].RelayState[177], 3);
    EXPECT_EQ(inst.GeneralMoods[1].Name, NameText("Night"));
    const ModuleRec& m = inst.Modules[5];
    EXPECT_EQ(m.Name, NameText("Lights"));
    EXPECT_EQ(m.Type, 111);
    EXPECT_EQ(m.Base, 4);
    EXPECT_EQ(m.Outputs[2].Name, NameText("Porch"));
    EXPECT_EQ(m.Outputs[2].Icon, 2);
    EXPECT_EQ(m.Outputs[2].Power, 100);
    EXPECT_EQ(m.Outputs[2].Time, 9);
}

}  // namespace
}  // namespace zeb
