/*
 * Pins the exact strings FunctionContentsText returns for an installation, a kind code and an
 * index. The fixture builds a single installation with a relay, a dimmer and a motor module, and
 * the tests write function records straight into its arrays before asking for a text. Functions
 * that point at an output repeat that output's own line inside their text, so changing a name,
 * room or icon in the fixture moves expectations in several tests. Line breaks, padding and
 * trailing blanks are compared too.
 */
#include <gtest/gtest.h>

#include "tests/texts/TextsFixture.h"
#include "texts/ContentsText.h"

using namespace zeb;
using namespace zeb::testing;

namespace {

class Contents : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        inst = MakeInstallation(0);
        NameDefaultRooms(inst);
        // The base and a zero-based slot give the output's number, which counts from 1: base 0
        // with slot 7 is relay 8.
        ModuleRec& relays = PutModule(inst, 0, 111, 0);
        PutOutput(relays, 0, "Door", 1, 1);
        PutOutput(relays, 1, "Fan relay", 0, 1);
        PutOutput(relays, 7, "Porch", 4, 2).Power = 1500;  // relay 8
        ModuleRec& dimmers = PutModule(inst, 1, 131, 0);
        OutputRec& spots = PutOutput(dimmers, 2, "Spots", 2, 2);  // dimmer 3
        spots.Time = 20;
        spots.Power = 300;
        ModuleRec& motors = PutModule(inst, 2, 201, 0);
        PutOutput(motors, 1, "Blind", 3, 4).Power = 60;  // motor output 2
    }
    Installation inst;
};

TEST_F(Contents, Outputs) {
    EXPECT_EQ(FunctionContentsText(inst, 1, 8), "REL  08 Garden - Light - Porch 1500 VA Light");
    EXPECT_EQ(FunctionContentsText(inst, 1, 9), "");   // no module of base 1
    EXPECT_EQ(FunctionContentsText(inst, 1, 0), "");
    EXPECT_EQ(FunctionContentsText(inst, 2, 3), "DIM  03 Living - Light - Spots 10.0 s 300 VA Light");
    // The dimmer time counts half seconds: 20 reads as 10.0 s and 5 as 2.5 s.
    inst.Modules[1].Outputs[2].Time = 5;
    EXPECT_EQ(FunctionContentsText(inst, 2, 3), "DIM  03 Living - Light - Spots 2.5 s 300 VA Light");
    EXPECT_EQ(FunctionContentsText(inst, 103, 2), "MOT  02 Bedroom - Motor-power - Blind 60 VA Motor-power");
    inst.NotConnected[4].Name.Assign("Spare");
    EXPECT_EQ(FunctionContentsText(inst, 0, 4), "04  NO  Spare");
    EXPECT_EQ(FunctionContentsText(inst, 0, 252), "");
}

TEST_F(Contents, FunctionsOnOneOrMoreLines) {
    auto& t = inst.TimedFunctions[3];
    t.Name.Assign("Stairs");
    t.TargetKind = 1;
    t.TargetNumber = 1;
    t.Level = 255;
    t.Delay = 90;
    EXPECT_EQ(FunctionContentsText(inst, 5, 3), "On 90 Sec REL  01 Kitchen - Device - Door");
    // Kind 12 reads the same TimedFunctions array as kind 5, so both give one text for index 3.
    EXPECT_EQ(FunctionContentsText(inst, 12, 3), FunctionContentsText(inst, 5, 3));

    // A transparent function shows just its target's line, with no level or delay in front.
    inst.Transparents[1].TargetKind = 2;
    inst.Transparents[1].TargetNumber = 3;
    EXPECT_EQ(FunctionContentsText(inst, 11, 1), "DIM  03 Living - Light - Spots");

    auto& m = inst.LocalMoods[0];
    // A step is kind, number, level. Step 1 stays unused and leaves no empty line between the
    // other two. The level is worded by target: 255 on a relay reads "On", while 127 on a dimmer
    // reads "50 %" (127 of 255, rounded).
    m.Steps[0] = {1, 1, 255};
    m.Steps[2] = {2, 3, 127};
    EXPECT_EQ(FunctionContentsText(inst, 8, 0),
              "On REL  01 Kitchen - Device - Door\r\n50 % DIM  03 Living - Light - Spots\r\n");
    EXPECT_EQ(FunctionContentsText(inst, 8, 1), "");  // a mood without steps

    auto& tm = inst.TimedLocalMoods[0];
    tm.Steps[1].Kind = 1;
    tm.Steps[1].Number = 1;
    tm.Steps[1].Level = 0;
    tm.Steps[1].Delay = 5;
    // The repeat count is set but does not show up in the expected text.
    tm.Repeat = 9;
    EXPECT_EQ(FunctionContentsText(inst, 9, 0), "Off 5 Sec REL  01 Kitchen - Device - Door\r\n");

    auto& f = inst.Fans[0];
    f.LightKind = 1;
    f.LightNumber = 1;
    f.LightLevel = 255;
    // Relay 2 was given room 0, hence "None" in its line. The delay stands before the fan relay,
    // not before the light.
    f.FanRelay = 2;
    f.Delay = 120;
    f.Mode = 1;
    EXPECT_EQ(FunctionContentsText(inst, 7, 0),
              "On REL  01 Kitchen - Device - Door\r\n120 Sec REL  02 None - Device - Fan relay\r\n"
              "Setting: Ventilator ON when switching light ON");
    f.Mode = 9;  // no such mode: the setting stays empty
    // Taking what follows the last line feed compares the setting line alone, without the two
    // output lines above it.
    EXPECT_EQ(FunctionContentsText(inst, 7, 0).substr(FunctionContentsText(inst, 7, 0).rfind('\n') + 1), "Setting: ");
}

TEST_F(Contents, Motors) {
    auto& m = inst.Motors[0];
    m.DirectionRelay = 1;
    m.PowerOutput = 2;
    m.RunTime = 20;
    EXPECT_EQ(FunctionContentsText(inst, 6, 0),
              "REL  01 Kitchen - Device - Door\r\n20 Sec REL  02 None - Device - Fan relay");
    EXPECT_EQ(FunctionContentsText(inst, 55, 0), FunctionContentsText(inst, 6, 0));
    // With 255 here, PowerOutput is read as a motor output number instead of a relay number. The
    // same value 2 then names "Blind" rather than "Fan relay", and the direction line disappears.
    m.DirectionRelay = 255;  // driven by motor output 2
    EXPECT_EQ(FunctionContentsText(inst, 6, 0), "20 Sec MOT  02 Bedroom - Motor-power - Blind");
    EXPECT_EQ(FunctionContentsText(inst, 6, 88), "");
}

TEST_F(Contents, GeneralMood) {
    auto& g = inst.GeneralMoods[0];
    // State 3 leaves an output out of the text. The two line breaks that remain separate the
    // relay, dimmer and extras blocks, and they stay even when all three are empty.
    g.RelayState.fill(3);
    g.DimmerState.fill(3);
    EXPECT_EQ(FunctionContentsText(inst, 10, 0), "\r\n\r\n");
    EXPECT_EQ(FunctionContentsText(inst, 10, 20), "\r\n\r\n");  // beyond the array
    // These arrays are indexed by the output number itself, so [1] is relay 1 and [3] below is
    // dimmer 3. A dimmer at 255 reads "100 %", where a relay reads "On".
    g.RelayState[1] = 0;
    g.DimmerState[3] = 255;
    g.Extras[4] = {15, 2, 255};
    g.Extras[5] = {15, 3, 255};  // stored only, never shown
    inst.Flags[2].Name.Assign("Away");
    EXPECT_EQ(FunctionContentsText(inst, 10, 0),
              "Off REL  01 Kitchen - Device - Door\r\n\r\n100 % DIM  03 Living - Light - Spots\r\n\r\n"
              "On FLG  02 None - Not visible - Away\r\n");
}

TEST_F(Contents, Messages) {
    auto& m = inst.Messages[2];
    m.Line1.Assign("Garage open");
    m.Line2.Assign("Close it");
    m.Beeps = 3;
    // Both message lines are padded to 16 characters: "Garage open" has 11 and gets 5 blanks. The
    // interface is still unset here, which selects the alarm heading.
    EXPECT_EQ(FunctionContentsText(inst, 54, 2),
              "Alarm (on all LCD interfaces)\r\nGarage open     \r\nClose it        \r\nNumber of beeps: 3");
    m.Interface = 7;
    // The first 25 characters are the whole heading: 23 visible ones, including the blank after
    // the number, plus the line break.
    EXPECT_EQ(FunctionContentsText(inst, 54, 2).substr(0, 25), "Message on interface 7 \r\n");
}

TEST_F(Contents, IfThenElseAndProcess) {
    auto& r = inst.IfThenElses[0];
    r.CondKind = 1;
    r.CondNumber = 1;
    r.ThenKind = 2;
    r.ThenNumber = 3;
    // The else part was never set and reads "None" instead of being dropped.
    EXPECT_EQ(FunctionContentsText(inst, 4, 0),
              "If condition (true): \r\n  REL  01 Kitchen - Device - Door\r\n"
              "'THEN: \r\n  DIM  03 Living - Light - Spots\r\n"
              "'ELSE: \r\n  None\r\n");
    auto& p = inst.ProcessFunctions[1];
    p.Effect = 2;
    p.MonitorKind = 1;
    p.MonitorNumber = 1;
    EXPECT_EQ(FunctionContentsText(inst, 3, 1),
              "Effect after activation: \r\n  ON if TRUE & OFF if FALSE (all edges)\r\n"
              "Function to be monitored: \r\n  REL  01 Kitchen - Device - Door\r\n"
              "Function to be executed: \r\n  None\r\n");
}

TEST_F(Contents, KindsWithoutADescription) {
    inst.Flags[0].Name.Assign("Away");
    inst.Sensors[0].Name.Assign("Temp");
    inst.Conditions[0].Name.Assign("Cold");
    // Flag, sensor and condition 0 were named above, so their empty results cannot be blamed on a
    // missing name.
    for (int kind : {15, 20, 60, 14, 53, 100, 101, 17, 255}) EXPECT_EQ(FunctionContentsText(inst, kind, 0), "") << kind;
}

}  // namespace
