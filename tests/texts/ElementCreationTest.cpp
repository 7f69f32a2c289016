/*
 * Exercises the life of an element in its array: finding a free slot, filling in defaults,
 * copying, and deciding whether something exists at an index. The name carries the state, since a
 * slot whose name is blank counts as free. The functions work on the arrays of one installation in
 * place, so the tests dirty fields beforehand and then check which were written and which were
 * left alone. Message boxes go to a recorder, which lets a test check their wording as well as
 * their absence.
 */
#include <gtest/gtest.h>

#include "model/Prompter.h"
#include "tests/texts/TextsFixture.h"
#include "texts/ElementCreation.h"
#include "texts/ElementTexts.h"

using namespace zeb;
using namespace zeb::testing;

namespace {

class Creation : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        inst = MakeInstallation(0);
        NameDefaultRooms(inst);
    }
    Installation inst;
    // Members are built in declaration order and destroyed in reverse, so the recorder exists
    // before scope takes it and outlives scope. Keep this order.
    RecordingPrompter rec;
    ScopedPrompter scope{rec};
};

TEST_F(Creation, FirstFreeWithinTheModelsPart) {
    // The new installation replaces the one from SetUp together with its room names, so the rooms
    // are named again. The room search further down relies on that.
    inst = MakeInstallation(3);  // MaxFlags 20
    NameDefaultRooms(inst);
    for (int i = 0; i < 20; ++i) inst.Flags[static_cast<std::size_t>(i)].Name.Assign("F");
    // The third argument makes the search quiet: the result is still -1, but no box appears.
    EXPECT_EQ(FindFreeElement(inst, 15, true), -1);
    EXPECT_TRUE(rec.Boxes.empty());
    EXPECT_EQ(FindFreeElement(inst, 15), -1);
    // The assertion ends the test here if no box was recorded, before Boxes[0] would be read from
    // an empty vector.
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "No More Flags Available!");
    EXPECT_EQ(rec.Boxes[0].Title, "MORVANIX Domotic systems");
    EXPECT_EQ(rec.Boxes[0].Icon, BoxIcon::Critical);
    EXPECT_EQ(rec.Boxes[0].Buttons, BoxButtons::Ok);
    // Clearing the name is all it takes to free a slot.
    inst.Flags[7].Name.Clear();
    EXPECT_EQ(FindFreeElement(inst, 15), 7);

    EXPECT_EQ(FindFreeElement(inst, 101), 5);  // rooms 0..4 are named
    // A name made only of blanks is free as well, and the lowest free index wins: 2 comes before
    // 5.
    inst.Rooms[2].Name.Assign("   ");
    EXPECT_EQ(FindFreeElement(inst, 101), 2);
    EXPECT_EQ(FindFreeElement(inst, 12), 0);
    // Kinds 12 and 5 search the same array, so naming record 0 makes kind 5 answer 1.
    inst.TimedFunctions[0].Name.Assign("T");
    EXPECT_EQ(FindFreeElement(inst, 5), 1);
}

TEST_F(Creation, KindsWithoutAnArrayFindNothing) {
    for (int kind : {1, 2, 100}) {
        // Without this, boxes from earlier passes would add up and the count of one would fail.
        rec.Boxes.clear();
        EXPECT_EQ(FindFreeElement(inst, kind), -1);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "No More " + KindNames[static_cast<std::size_t>(kind)] + " Available!");
    }
    // Boxes still holds the message of the last pass, so 100 has to stay last in the loop's list.
    // Its empty kind name leaves two blanks in a row.
    EXPECT_EQ(rec.Boxes[0].Text, "No More  Available!");  // kind 100 has no kind name
    rec.Boxes.clear();
    EXPECT_EQ(FindFreeElement(inst, 255, true), -1);
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST_F(Creation, NewElementDefaults) {
    auto& t = inst.TimedFunctions[4];
    // Values other than the defaults go in first, so the checks prove that the call overwrote
    // them.
    t.TargetKind = 9;
    t.Level = 1;
    InitNewElement(inst, 12, 4, "Motion");
    EXPECT_EQ(t.Name, NameText("Motion"));
    EXPECT_EQ(t.TargetKind, 0);
    EXPECT_EQ(t.Level, 255);
    EXPECT_EQ(t.Delay, 60);

    auto& g = inst.GeneralMoods[1];
    g.RelayState[0] = 7;
    g.DimmerState[0] = 8;
    g.Room = 4;
    g.Extras[5] = {15, 1, 255};
    InitNewElement(inst, 10, 1, "All off");
    // Entry 0 of both state arrays is left as it was, because outputs count from 1. Relay entry
    // 184 and dimmer entry 1 do get the "no action" value 3. The extras are cleared up to index 5,
    // and the room is kept.
    EXPECT_EQ(g.RelayState[0], 7);
    EXPECT_EQ(g.DimmerState[0], 8);
    EXPECT_EQ(g.RelayState[184], 3);
    EXPECT_EQ(g.DimmerState[1], 3);
    EXPECT_EQ(g.Extras[5].Kind, 0);
    EXPECT_EQ(g.Room, 4);

    auto& msg = inst.Messages[0];
    msg.Beeps = 4;
    msg.Interface = 3;
    msg.Line1.Assign("old");
    InitNewElement(inst, 54, 0, "MSG 0");
    EXPECT_TRUE(msg.Line1.IsBlank());
    EXPECT_EQ(msg.Interface, 0);
    // Initialising a message empties its first line and its interface but keeps the number of
    // beeps.
    EXPECT_EQ(msg.Beeps, 4);

    auto& c = inst.Conditions[0];
    c.TermKind[5] = 9;
    c.TermKind[4] = 9;
    InitNewElement(inst, 60, 0, "C");
    // Term 4 is cleared while term 5 keeps its old value.
    EXPECT_EQ(c.TermKind[4], 0);
    EXPECT_EQ(c.TermKind[5], 9);

    InitNewElement(inst, 3, 0, "PRS 0");
    EXPECT_EQ(inst.ProcessFunctions[0].Effect, 1);
    EXPECT_EQ(inst.ProcessFunctions[0].MonitorLevel, 255);
    InitNewElement(inst, 7, 0, "FAN 0");
    EXPECT_EQ(inst.Fans[0].Delay, 120);
    EXPECT_EQ(inst.Fans[0].LightLevel, 255);
    InitNewElement(inst, 6, 0, "MTR 0");
    EXPECT_EQ(inst.Motors[0].RunTime, 20);
    InitNewElement(inst, 8, 0, "LMD 0");
    EXPECT_EQ(inst.LocalMoods[0].Toggle, 1);

    // Room names hold 25 characters, so the 30 given are cut.
    InitNewElement(inst, 101, 6, std::string(30, 'r'));
    EXPECT_EQ(inst.Rooms[6].Name.Raw(), std::string(25, 'r'));
    InitNewElement(inst, 15, 40, "beyond");  // outside the array: nothing happens
    InitNewElement(inst, 1, 0, "relay");     // no record of its own
}

TEST_F(Creation, CopyGetsTheCopieOfName) {
    auto& src = inst.LocalMoods[0];
    src.Name.Assign("Kitchen");
    src.Steps[3] = {1, 5, 255};
    src.Room = 2;
    // The destination index comes before the source index: this copies mood 0 into mood 1.
    CopyElement(inst, 8, 1, 0);
    EXPECT_EQ(inst.LocalMoods[1].Name, NameText("Copie Of Kitchen"));
    EXPECT_EQ(inst.LocalMoods[1].Steps[3].Number, 5);
    EXPECT_EQ(inst.LocalMoods[1].Room, 2);
    EXPECT_EQ(src.Name, NameText("Kitchen"));

    // The prefix "Copie Of " takes 9 of the 50 characters a name can hold, so 41 of these 45
    // survive.
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs";  // 45 characters
    ASSERT_EQ(longName.size(), 45u);
    inst.IfThenElses[0].Name.Assign(longName);
    inst.IfThenElses[0].ThenKind = 15;
    CopyElement(inst, 4, 3, 0);
    EXPECT_EQ(inst.IfThenElses[3].Name.Raw(), "Copie Of " + longName.substr(0, 41));
    EXPECT_EQ(inst.IfThenElses[3].ThenKind, 15);

    inst.Rooms[1].AudioZone = 4;
    CopyElement(inst, 101, 7, 1);
    EXPECT_EQ(inst.Rooms[7].Name.Raw(), Padded("Copie Of Kitchen", 25));
    EXPECT_EQ(inst.Rooms[7].AudioZone, 4);
    inst.Rooms[2].Name.Assign("A rather long room name x");
    CopyElement(inst, 101, 8, 2);
    // Here 9 characters of prefix leave room for 16 of the 25 in the source name.
    EXPECT_EQ(inst.Rooms[8].Name.Raw(), "Copie Of A rather long ro");
}

TEST_F(Creation, CopyOfGeneralMoodFlagAndTransparent) {
    auto& g = inst.GeneralMoods[0];
    g.Name.Assign("Evening");
    // 0 differs from the default 3, so finding it in the copy shows that the source's states
    // replaced the defaults.
    g.RelayState.fill(0);
    g.DimmerState[9] = 127;
    g.Extras[2] = {8, 1, 255};
    CopyElement(inst, 10, 1, 0);
    EXPECT_EQ(inst.GeneralMoods[1].RelayState[50], 0);  // copied over the defaults
    EXPECT_EQ(inst.GeneralMoods[1].DimmerState[9], 127);
    EXPECT_EQ(inst.GeneralMoods[1].Extras[2].Kind, 8);
    EXPECT_EQ(inst.GeneralMoods[1].Name, NameText("Copie Of Evening"));

    inst.Flags[0].Name.Assign("Away");
    CopyElement(inst, 15, 1, 0);
    EXPECT_EQ(inst.Flags[1].Name, NameText("Copie Of Away"));

    auto& tr = inst.Transparents[0];
    tr.Name.Assign("Pass");
    tr.TargetKind = 8;
    tr.TargetNumber = 3;
    CopyElement(inst, 11, 2, 0);
    EXPECT_EQ(inst.Transparents[2].Name, NameText("Copie Of Pass"));
    EXPECT_EQ(inst.Transparents[2].TargetKind, 8);
    EXPECT_EQ(inst.Transparents[2].TargetNumber, 3);

    CopyElement(inst, 8, 100, 0);  // no such destination: nothing written, no fault
}

TEST_F(Creation, ExistenceByDisplayText) {
    EXPECT_FALSE(ElementExists(inst, 3, -1));
    EXPECT_FALSE(ElementExists(inst, 3, 0));
    inst.ProcessFunctions[0].Name.Assign("P");
    EXPECT_TRUE(ElementExists(inst, 3, 0));
    inst.ProcessFunctions[0].Name.Assign("     ");
    EXPECT_FALSE(ElementExists(inst, 3, 0));
    EXPECT_FALSE(ElementExists(inst, 3, 10));
    // An element exists when its display text is not blank. Kinds whose text does not come from a
    // record therefore exist at numbers that have no record behind them.
    EXPECT_TRUE(ElementExists(inst, 0, 7));     // "None"
    EXPECT_TRUE(ElementExists(inst, 17, 200));  // "Function: 17 200"
    // The clock regimes are fixed texts numbered 0 to 5, so they exist without anything being
    // named.
    EXPECT_TRUE(ElementExists(inst, 14, 5));
    EXPECT_FALSE(ElementExists(inst, 14, 6));
    EXPECT_TRUE(ElementExists(inst, 101, 4));
    EXPECT_FALSE(ElementExists(inst, 101, 5));

    // ItemExists takes a list group, not an element kind: groups 1 and 2 both look at the modules,
    // 21 and 24 at the interfaces, and 0 at the not-connected entries.
    EXPECT_FALSE(ItemExists(inst, 2, -1));
    EXPECT_FALSE(ItemExists(inst, 2, 0));
    PutModule(inst, 0, 111, 0, "Relays");
    EXPECT_TRUE(ItemExists(inst, 2, 0));
    EXPECT_TRUE(ItemExists(inst, 1, 0));
    EXPECT_FALSE(ItemExists(inst, 2, 55));
    EXPECT_FALSE(ItemExists(inst, 21, 100));
    inst.Interfaces[99].Name.Assign("Last");
    EXPECT_TRUE(ItemExists(inst, 24, 99));
    inst.NotConnected[251].Name.Assign("N");
    EXPECT_TRUE(ItemExists(inst, 0, 251));
    // Only the first 50 characters of the list text count: a blank and 49 of the name.
    inst.Modules[1].Name.Assign(std::string(49, ' ') + "x");
    // The x is the 51st character of the list text, so what is left to judge is blank.
    EXPECT_FALSE(ItemExists(inst, 1, 1));
}

}  // namespace
