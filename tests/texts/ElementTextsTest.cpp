/*
 * Checks how display texts are put together from a kind, a number and flags, and which room and
 * icon an element gets. Most tests walk a table of cases over the one installation that SetUp
 * builds, so the values there are inputs to several tables at once. The room and icon lookups
 * follow a function to the output it drives, and ElementText uses their results for its middle
 * columns; a change in those lookups therefore shows up in the text table as well. The last tests
 * deal with padded list texts and with character encoding.
 */
#include <gtest/gtest.h>

#include "tests/texts/TextsFixture.h"
#include "texts/ElementTexts.h"

using namespace zeb;
using namespace zeb::testing;

namespace {

class ElementTexts : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        inst = MakeInstallation(0);
        NameDefaultRooms(inst);
        ModuleRec& relays = PutModule(inst, 0, 111, 0);
        PutOutput(relays, 4, "Hall light", 1, 2);      // relay 5
        PutOutput(relays, 5, "Fan", 20, 1);             // relay 6: room byte beyond the rooms
        PutOutput(relays, 6, "Shutter dir", 3, 5);      // relay 7: Motor-direction
        PutOutput(relays, 7, "Shutter power", 3, 4);    // relay 8: Motor-power
        ModuleRec& dimmers = PutModule(inst, 1, 131, 0);
        PutOutput(dimmers, 1, "Spots", 2, 2);           // dimmer 2
        // A motor module counts four outputs per base, so base 1 with slot 2 is 1 * 4 + 2 + 1 = 7.
        // A relay module counts eight.
        ModuleRec& motors = PutModule(inst, 2, 201, 1);
        PutOutput(motors, 2, "Blind", 4, 4);            // motor output 7 (base 1, slot 2)
        inst.Sensors[0].Name.Assign("Hall temp");
        inst.AudioZones[0].Name.Assign("Zone A");
        // Blanks on both sides are set here on purpose: a condition's text comes out trimmed,
        // while the process function below keeps its leading blank.
        inst.Conditions[0].Name.Assign("  Cond  ");
        inst.ProcessFunctions[2].Name.Assign(" Lead blank");
        inst.Flags[3].Name.Assign("Away");
        inst.Interfaces[7].Name.Assign("Panel");
        inst.NotConnected[9].Name.Assign("Spare");
        inst.Motors[0].Name.Assign("Shutter");
        inst.Motors[0].DirectionRelay = 7;
        // With an ordinary direction relay, the power output is a relay number too.
        inst.Motors[0].PowerOutput = 8;
        inst.Motors[1].Name.Assign("Blind motor");
        // 255 says that the motor has no direction relay, and its PowerOutput 7 is then a motor
        // output.
        inst.Motors[1].DirectionRelay = 255;
        inst.Motors[1].PowerOutput = 7;
        inst.TimedFunctions[0].Name.Assign("Stairs");
        inst.TimedFunctions[0].TargetKind = 1;
        inst.TimedFunctions[0].TargetNumber = 5;
        inst.LocalMoods[4].Name.Assign("Dinner");
        inst.LocalMoods[4].Room = 2;
        inst.LocalMoods[4].Icon = 7;
    }
    Installation inst;
};

TEST_F(ElementTexts, ElementTextBuildsItsColumns) {
    // Flag 1 asks for the short code of the kind, 2 for the number and 3 for both, each followed
    // by room, icon and name; 0 gives the name alone. With tab set, the columns are separated by
    // tabs instead of " - ".
    struct Case { int kind, nr, flags; bool tab; const char* expected; };
    // Numbering differs by kind. Sensors of kinds 20 and 28 count from 0, and kind 20 displays
    // index 0 as 01. The single functions such as 21 and 26 count from 1, so number 0 gives an
    // empty text. Audio zones behave alike: kind 31 starts at 0, kinds 32 and 33 at 1.
    const Case cases[] = {
        {1, 5, 0, false, "Hall light"},
        {1, 5, 1, false, "REL Kitchen - Light - Hall light"},
        {1, 5, 1, true, "REL\tKitchen\tLight\tHall light"},
        {1, 5, 2, false, " 05 Kitchen - Light - Hall light"},
        {1, 5, 3, false, "REL  05 Kitchen - Light - Hall light"},
        {1, 5, 3, true, "REL  05\tKitchen\tLight\tHall light"},
        {1, 5, 7, false, "Kitchen - Light - Hall light"},  // other flags: room and icon only
        {1, 6, 3, false, "REL  06  - Device - Fan"},        // room byte 20: column skipped, separator kept
        {1, 9, 0, false, ""},                               // no module covers relay 9
        {1, 9, 3, false, "REL  09 None - Not visible -"},
        {1, 0, 3, false, "REL  00 None - Not visible -"},
        {2, 2, 2, false, " 02 Living - Light - Spots"},
        {16, 2, 0, false, "Spots"},
        {103, 7, 1, false, "MOT Garden - Motor-power - Blind"},
        {0, 3, 3, true, "None"},
        {0, 200, 0, false, "None"},
        {17, 3, 3, false, "Function: 17 3"},
        {255, 255, 1, true, "Function: 255 255"},
        {20, 0, 2, false, " 01 None - Not visible - Hall temp"},
        {28, 0, 0, false, "Hall temp"},
        {21, 0, 0, false, ""},
        {21, 1, 0, false, "Hall temp: Up"},
        {26, 1, 3, false, "TMP  01 None - Not visible - Hall temp: Day"},
        {32, 0, 0, false, ""},
        {33, 1, 0, false, "Zone A: Volume Down"},
        {31, 0, 0, false, "Zone A"},
        {14, 2, 0, false, "Regime: Weekendday"},
        {14, 6, 0, false, ""},
        {14, 7, 2, false, " 07 None - Not visible -"},
        {53, 1, 0, false, "No-Action Control ON/OFF"},
        {53, 3, 0, false, ""},
        {60, 0, 0, false, "Cond"},
        {101, 1, 0, false, "Kitchen"},
        {3, 2, 0, false, " Lead blank"},
        {3, 10, 0, false, ""},                               // beyond the array
        {3, 10, 2, false, " 10 None - Not visible -"},
        {15, 3, 3, false, "FLG  03 None - Not visible - Away"},
        {51, 7, 0, false, "Panel"},
        {100, 7, 0, false, "Panel"},
        {100, 100, 0, false, ""},
        {200, 9, 0, false, "Spare"},
        {200, 252, 0, false, ""},
        {6, 0, 3, false, "MTR  00 Bedroom - Motor - Shutter"},
        {55, 0, 0, false, "Shutter"},
        {5, 0, 3, false, "TMD  00 Kitchen - Light - Stairs"},  // room and icon of its target
        {12, 0, 3, false, "MOD  00 None - Not visible - Stairs"},
        {8, 4, 3, true, "LMD  04\tLiving\tMood\tDinner"},
    };
    for (const auto& c : cases) {
        // Trailing blanks of the stored names are gone from these texts, unlike the padded names
        // in the tests that follow. The streamed values identify the failing row of the table.
        EXPECT_EQ(ElementText(inst, c.kind, c.nr, c.flags, c.tab), c.expected)
            << "kind " << c.kind << " nr " << c.nr << " flags " << c.flags << " tab " << c.tab;
    }
}

TEST_F(ElementTexts, OutputNamesComeFromTheCoveringModule) {
    EXPECT_EQ(RelayOutputName(inst, 5), Padded("Hall light"));
    // A number that no module covers still gives a full-width blank name, so the result's length
    // does not reveal whether the output exists.
    EXPECT_EQ(RelayOutputName(inst, 9), Padded(""));      // no module with base 1
    EXPECT_EQ(RelayOutputName(inst, 0), Padded(""));
    EXPECT_EQ(DimmerOutputName(inst, 2), Padded("Spots"));
    EXPECT_EQ(DimmerOutputName(inst, 5), Padded(""));     // a dimmer module never serves relays and back
    EXPECT_EQ(MotorOutputName(inst, 7), Padded("Blind"));
    // The motor module has base 1 and covers outputs 5 to 8, so 3 belongs to no module.
    EXPECT_EQ(MotorOutputName(inst, 3), Padded(""));
}

TEST_F(ElementTexts, RoomAndIconFollowTheirRecord) {
    // The asMotor switch affects the icon only. A motor function reads as Motor (6) even without
    // it, although its relay or motor output carries icon 5 or 4.
    struct Case { int kind, nr; bool asMotor; int room, icon; };
    const Case cases[] = {
        {1, 5, false, 1, 2},
        {1, 7, false, 3, 5},   // the direction relay itself
        {1, 7, true, 3, 6},    // asMotor: motor-direction reads as Motor
        {1, 8, true, 3, 6},
        {2, 2, false, 2, 2},
        {103, 7, false, 4, 4},
        {6, 0, false, 3, 6},   // motor function: its direction relay, as Motor
        {55, 0, false, 0, 0},  // motor up/down has no room rule
        {6, 1, false, 4, 6},   // driven by motor output 7
        {5, 0, false, 1, 2},   // timed function: its target
        {12, 0, false, 0, 0},
        {8, 4, false, 2, 7},
        {8, 100, false, 0, 0},
        {1, 9, false, 0, 0},
        {1, 0, false, 0, 0},
        {20, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElementRoom(inst, c.kind, c.nr), c.room) << c.kind << "/" << c.nr;
        EXPECT_EQ(ElementIcon(inst, c.kind, c.nr, c.asMotor), c.icon) << c.kind << "/" << c.nr;
    }
}

TEST_F(ElementTexts, ACycleOfTimedFunctionsEnds) {
    // 10 -> 11 -> 12 -> 10, and 13 -> 13.
    for (int i = 10; i <= 12; ++i) {
        auto& t = inst.TimedFunctions[static_cast<std::size_t>(i)];
        t.Name.Assign("Loop");
        t.TargetKind = 5;
        // The last record points back to the first, which closes the ring.
        t.TargetNumber = static_cast<Byte>(i == 12 ? 10 : i + 1);
    }
    // The shortest cycle is a function that targets itself.
    inst.TimedFunctions[13].TargetKind = 5;
    inst.TimedFunctions[13].TargetNumber = 13;
    // A chain that ends on a real output still gives the output's room: 14 -> 0 -> relay 5.
    inst.TimedFunctions[14].TargetKind = 5;
    inst.TimedFunctions[14].TargetNumber = 0;
    // Following targets without a limit would never return here. A cycle ends with room 0 and icon
    // 0, as for an element that has neither.
    for (int i : {10, 11, 12, 13}) {
        EXPECT_EQ(ElementRoom(inst, 5, i), 0);
        EXPECT_EQ(ElementIcon(inst, 5, i, true), 0);
    }
    // The columns fall back to the texts for room 0 and icon 0, and the function's own name is
    // still shown.
    EXPECT_EQ(ElementText(inst, 5, 10, 3, false), "TMD  10 None - Not visible - Loop");
    // A nested function alone is no reason to give up: two steps lead from 14 through 0 to relay
    // 5, with room 1 and icon 2.
    EXPECT_EQ(ElementRoom(inst, 5, 14), 1);
    EXPECT_EQ(ElementIcon(inst, 5, 14), 2);
}

TEST_F(ElementTexts, OutputTextPutsTheNumberFirst) {
    // Unlike ElementText, these texts put the number before the code, have no room or icon column
    // and keep the name at full width.
    struct Case { int kind, nr, flags; bool tab; std::string expected; };
    const Case cases[] = {
        {3, 1, 3, false, ""},
        {1, 7, 0, false, " " + Padded("Shutter dir")},
        {1, 5, 1, true, "REL\t\t" + Padded("Hall light")},
        {1, 5, 2, false, "05  " + Padded("Hall light")},
        {0, 9, 3, true, "09  NO \t" + Padded("Spare")},
        {0, 9, 3, false, "09  NO  " + Padded("Spare")},
        {2, 9, 0, true, "\t" + Padded("")},
    };
    for (const auto& c : cases) {
        auto text = OutputText(inst, c.kind, c.nr, c.flags, c.tab);
        // The result is optional, so it has to be checked before it is dereferenced; otherwise a
        // failing case would read an empty optional.
        ASSERT_TRUE(text.has_value()) << c.kind << "/" << c.nr;
        EXPECT_EQ(*text, c.expected) << c.kind << "/" << c.nr;
    }
    // No value means the number is out of range. That differs from the empty text in the first
    // case, where the kind has no output text at all.
    EXPECT_FALSE(OutputText(inst, 0, 252, 0, false).has_value());
    EXPECT_FALSE(OutputText(inst, 0, -1, 0, false).has_value());
    EXPECT_FALSE(OutputText(inst, 1, 0, 0, false).has_value());
}

TEST_F(ElementTexts, ModuleInterfaceTextByListGroup) {
    // One interface and one module serve the groups: 21, 22 and 24 read the interface, while 1, 2
    // and 3 read the module. The group also picks the code, so module 3 shows "RNO" in groups 2
    // and 3 but "NO" in group 1.
    inst.Interfaces[5].Name.Assign("Hall panel");
    inst.Interfaces[5].Type = 8;
    inst.Modules[3].Name.Assign("Cellar");
    inst.Modules[3].Type = 111;
    struct Case { int group, nr, flags; bool tab; std::string expected; };
    const Case cases[] = {
        {22, 5, 3, false, "I 05  KP8 " + Padded("Hall panel")},
        {21, 5, 2, true, "I 05 \t" + Padded("Hall panel")},
        {24, 5, 1, false, "KP8 " + Padded("Hall panel")},
        {2, 3, 3, true, "O 03  RNO\t" + Padded("Cellar")},
        {3, 3, 3, false, "O 03  RNO " + Padded("Cellar")},
        {1, 3, 1, false, "NO " + Padded("Cellar")},
        {1, 3, 3, false, "03  NO " + Padded("Cellar")},
        {0, 9, 0, false, " " + Padded("Spare")},
        {4, 3, 3, false, "03   "},   // no name rule for this group
        {7, 250, 0, true, "\t"},
    };
    for (const auto& c : cases) {
        auto text = ModuleInterfaceText(inst, c.group, c.nr, c.flags, c.tab);
        ASSERT_TRUE(text.has_value()) << c.group << "/" << c.nr;
        EXPECT_EQ(*text, c.expected) << c.group << "/" << c.nr;
    }
    // The first number past the end is refused for each array: 100 interfaces, 55 modules and 252
    // not-connected entries. A group without a name rule still gives a text, as 7 with 250 did
    // above.
    EXPECT_FALSE(ModuleInterfaceText(inst, 21, 100, 0, false).has_value());
    EXPECT_FALSE(ModuleInterfaceText(inst, 2, 55, 0, false).has_value());
    EXPECT_FALSE(ModuleInterfaceText(inst, 0, 252, 0, false).has_value());
    EXPECT_FALSE(ModuleInterfaceText(inst, 1, -1, 0, false).has_value());
}

TEST_F(ElementTexts, NamesAreShownInUtf8) {
    // The name stores one byte for the accented letter, and the display text needs two in UTF-8.
    inst.Flags[0].Name.Assign("Caf\xE9");  // Windows-1252 e acute
    EXPECT_EQ(ElementText(inst, 15, 0), "Caf\xC3\xA9");
    // This name is plain ASCII, so its byte count equals the field width of 50.
    EXPECT_EQ(RelayOutputName(inst, 5).size(), 50u);
}

}  // namespace
