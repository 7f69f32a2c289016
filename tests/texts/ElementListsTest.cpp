/*
 * Covers filling the selection lists and grids, and finding a row again by its key. A fill gives
 * each element row the key kind * 256 + number; the select function looks rows up by that key,
 * under a mask if wanted, and the low and high helpers split the selected key back into number and
 * kind. Two special rows break the pattern: "None" carries -1 and "New" carries 255.
 * FillElementList empties its target first, whereas FillModuleInterfaceGrid appends. The lists of
 * kinds are tested last, and their rows hold plain codes instead of combined keys.
 */
#include <gtest/gtest.h>

#include "model/Prompter.h"
#include "tests/texts/TextsFixture.h"
#include "texts/ElementLists.h"
#include "texts/KindLists.h"

using namespace zeb;
using namespace zeb::testing;

namespace {

class ElementLists : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        inst = MakeInstallation(0);
        NameDefaultRooms(inst);
    }
    Installation inst;
};

TEST_F(ElementLists, RelaysWithoutModulesGiveNoItems) {
    RowList list;
    // The stale row shows that the list is emptied even when nothing is added.
    list.AddItem("stale");
    EXPECT_FALSE(FillElementList(inst, list, 1, 2, false));
    EXPECT_TRUE(list.Rows.empty());
    // The optional last argument picks the extra row: false puts "None" in front, true puts "New"
    // at the end, and leaving it out adds neither.
    EXPECT_FALSE(FillElementList(inst, list, 1, 2, false, 1, false));
    EXPECT_EQ(list.Rows, (std::vector<ListRow>{{"None", -1}}));
}

TEST_F(ElementLists, NamedOutputsOnlyWithTheirKeys) {
    ModuleRec& relays = PutModule(inst, 0, 111, 1);  // relays 9..16
    PutOutput(relays, 0, "Door");
    PutOutput(relays, 3, "Porch");
    ModuleRec& dimmers = PutModule(inst, 1, 131, 0);
    PutOutput(dimmers, 7, "Spots");
    RowList list;
    // Unnamed outputs are skipped, so of the eight relays in this module just two are listed. Flag
    // 2 puts the number column in the text, and the key uses the output number: base 1 with slot 0
    // is relay 9.
    EXPECT_FALSE(FillElementList(inst, list, 1, 2, false));
    EXPECT_EQ(list.Rows, (std::vector<ListRow>{{" 09 None - Not visible - Door", 256 + 9},
                                               {" 12 None - Not visible - Porch", 256 + 12}}));
    FillElementList(inst, list, 2, 0, false);
    EXPECT_EQ(list.Rows, (std::vector<ListRow>{{"Spots", 512 + 8}}));
    EXPECT_EQ(list.Selected, -1);  // the fill selects nothing
}

TEST_F(ElementLists, ResultTellsTheGeneralRule) {
    RowList list;
    // The result depends on the kind and not on whether rows were added: here it is true for an
    // empty list, and below it is false for a filled one.
    EXPECT_TRUE(FillElementList(inst, list, 3, 0, false));   // no process function yet: still true
    EXPECT_TRUE(list.Rows.empty());
    EXPECT_FALSE(FillElementList(inst, list, 14, 0, false));  // clock regimes listed, but false
    EXPECT_EQ(list.Data(), (std::vector<std::int32_t>{14 * 256, 14 * 256 + 1, 14 * 256 + 2, 14 * 256 + 3,
                                                       14 * 256 + 4, 14 * 256 + 5}));
    for (int kind : {0, 1, 2, 30, 51, 52, 65, 66, 68}) EXPECT_FALSE(FillElementList(inst, list, kind, 0, false)) << kind;
    EXPECT_TRUE(FillElementList(inst, list, 101, 0, false));
    // Room 0 is an ordinary record that happens to be named "None", so its key is 101 * 256 and
    // not the -1 of the special row.
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"None", "Kitchen", "Living", "Bedroom", "Garden"}));
    EXPECT_EQ(list.ItemData(1), 101 * 256 + 1);
}

TEST_F(ElementLists, SensorFunctionsByLevelAndType) {
    auto& temp = inst.Sensors[0];
    temp.Name.Assign("Hall");
    // The value is 25, and its low three bits still give type 1. A comparison of the whole byte
    // would miss this sensor.
    temp.Type = 1 | (3 << 3);  // temperature, with a compensation in the high bits
    temp.HeatOutput = 4;
    auto& light = inst.Sensors[2];
    light.Name.Assign("Garden light");
    light.Type = 4;
    light.CoolOutput = 1;
    // This sensor is named but has neither a heating nor a cooling output, and no function is
    // listed for it.
    auto& idle = inst.Sensors[3];
    idle.Name.Assign("Idle");
    idle.Type = 1;
    RowList list;
    FillElementList(inst, list, 65, 0, false, 2);
    // Sensor numbers in the keys count from 1, so Sensors[0] appears as 1 and Sensors[2] as 3. The
    // type 4 sensor lacks function 24, which the temperature sensor has.
    EXPECT_EQ(list.Data(), (std::vector<std::int32_t>{26 * 256 + 1, 25 * 256 + 1, 24 * 256 + 1, 26 * 256 + 3,
                                                       25 * 256 + 3}));
    EXPECT_EQ(list.Rows[0].Text, "Hall: Day");
    FillElementList(inst, list, 65, 0, false);
    // Without a level, functions 21 to 23 come before those listed at level 2. Level 3 below
    // offers none.
    EXPECT_EQ(list.Data(), (std::vector<std::int32_t>{21 * 256 + 1, 22 * 256 + 1, 23 * 256 + 1, 26 * 256 + 1,
                                                       25 * 256 + 1, 24 * 256 + 1, 21 * 256 + 3, 22 * 256 + 3,
                                                       23 * 256 + 3, 26 * 256 + 3, 25 * 256 + 3}));
    FillElementList(inst, list, 65, 0, false, 3);
    EXPECT_TRUE(list.Rows.empty());
}

TEST_F(ElementLists, AudioCommandsByLevel) {
    inst.AudioZones[1].Name.Assign("Lounge");
    RowList list;
    FillElementList(inst, list, 66, 0, false, 3);
    EXPECT_TRUE(list.Rows.empty());
    FillElementList(inst, list, 66, 0, false);
    ASSERT_EQ(list.Rows.size(), 18u);
    // AudioZones[1] is zone 2 in the key, as zone numbers also count from 1.
    EXPECT_EQ(list.Rows[0], (ListRow{"Lounge: Power On/Off", 34 * 256 + 2}));
    std::vector<int> kinds;
    for (auto d : list.Data()) kinds.push_back(d >> 8);
    // Shifting the number away leaves the kind. The rows follow a fixed order that is not numeric,
    // so sorting the list would fail here.
    EXPECT_EQ(kinds, (std::vector<int>{34, 36, 37, 38, 39, 40, 41, 42, 32, 33, 44, 45, 46, 47, 48, 49, 43, 35}));
    FillElementList(inst, list, 66, 2, false, 2);
    kinds.clear();
    for (auto d : list.Data()) kinds.push_back(d >> 8);
    // Level 2 keeps seven of the eighteen commands, in the same order.
    EXPECT_EQ(kinds, (std::vector<int>{36, 37, 38, 39, 40, 41, 42}));
}

TEST_F(ElementLists, InterfaceListsByType) {
    // The smaller model matters here: interface 30 is named and has an accepted type, yet it must
    // stay out of the lists.
    inst = MakeInstallation(3);  // interfaces 0..25
    auto put = [&](int i, int type) {
        inst.Interfaces[static_cast<std::size_t>(i)].Name.Assign("If" + std::to_string(i));
        inst.Interfaces[static_cast<std::size_t>(i)].Type = static_cast<Byte>(type);
    };
    put(0, 5);    // never offered
    put(7, 5);
    put(8, 26);
    put(9, 8);
    put(10, 16);
    put(11, 18);
    put(12, 9);
    put(13, 11);
    put(30, 5);   // beyond the model's interfaces
    RowList list;
    FillElementList(inst, list, 68, 0, false);
    // 17415 is 68 * 256 + 7. Of the types set above, only 5 and 26 qualify for this kind.
    EXPECT_EQ(list.Data(), (std::vector<std::int32_t>{17415, 68 * 256 + 8}));
    EXPECT_EQ(list.Rows[0].Text, " " + Padded("If7"));
    FillElementList(inst, list, 51, 0, false);
    std::vector<int> numbers;
    for (auto d : list.Data()) numbers.push_back(d & 0xFF);
    EXPECT_EQ(numbers, (std::vector<int>{7, 9, 10}));  // 16 or 2..8
    FillElementList(inst, list, 52, 0, false);
    numbers.clear();
    for (auto d : list.Data()) numbers.push_back(d & 0xFF);
    // Types 18 and 9 are accepted here on top of those for kind 51, which adds interfaces 11 and
    // 12. Type 11 on interface 13 fits neither kind.
    EXPECT_EQ(numbers, (std::vector<int>{7, 9, 10, 11, 12}));  // 16..20 or 2..10
    EXPECT_EQ(list.ItemData(0), 52 * 256 + 7);
}

TEST_F(ElementLists, DisplayKeys) {
    RowList list;
    FillElementList(inst, list, 30, 0, false);
    // The keys are 30 * 256 plus 3, 1 and 2, so the menu key comes first although its number is
    // the highest.
    EXPECT_EQ(list.Rows, (std::vector<ListRow>{{"MENU", 7683}, {"UP", 7681}, {"DOWN", 7682}}));
}

TEST_F(ElementLists, NoneAndNewItems) {
    inst.Messages[0].Name.Assign("Fire");
    RowList list;
    FillElementList(inst, list, 54, 2, false, 1, true);
    // The key of "New" has no kind in its high byte, unlike the message's key above it.
    EXPECT_EQ(list.Rows, (std::vector<ListRow>{{" 00 None - Not visible - Fire", 54 * 256}, {"New", 255}}));
    for (auto& m : inst.Messages) m.Name.Assign("Full");
    RecordingPrompter rec;
    ScopedPrompter scope(rec);
    FillElementList(inst, list, 54, 0, false, 1, true);
    // With all ten messages named there is no slot for a new one, so the "New" row is left out
    // instead of leading nowhere.
    EXPECT_EQ(list.Rows.size(), 10u);
    EXPECT_NE(list.Rows.back().Text, "New");
    EXPECT_TRUE(rec.Boxes.empty());  // the search for a free element is quiet
    FillElementList(inst, list, 54, 0, false, 1, false);
    EXPECT_EQ(list.Rows.front(), (ListRow{"None", -1}));
    EXPECT_EQ(list.Rows.size(), 11u);
}

TEST_F(ElementLists, GridRowsCarryTheKeys) {
    inst.Flags[2].Name.Assign("Away");
    inst.Flags[5].Name.Assign("Night");
    RowGrid grid;
    grid.AddRow("stale");
    // The fifth argument asks for grid text, which separates the columns with tabs. As with a
    // list, rows already present are removed first.
    FillElementList(inst, grid, 15, 3, true, 1, false);
    EXPECT_EQ(grid.Rows, (std::vector<ListRow>{{"None", -1},
                                               {"FLG  02\tNone\tNot visible\tAway", 15 * 256 + 2},
                                               {"FLG  05\tNone\tNot visible\tNight", 15 * 256 + 5}}));
}

TEST_F(ElementLists, ModuleInterfaceGridAppendsByGroup) {
    PutModule(inst, 0, 111, 0, "Relays");
    PutModule(inst, 1, 131, 0, "Dimmers");
    PutModule(inst, 2, 201, 0, "Motors");
    PutModule(inst, 3, 0, 0, "Typeless");
    inst.Modules[54].Name.Assign("Last");
    inst.Modules[54].Type = 151;
    inst.Interfaces[0].Name.Assign("Master");
    inst.Interfaces[0].Type = 1;
    inst.Interfaces[99].Name.Assign("Panel");
    inst.Interfaces[99].Type = 2;
    auto rows = [&](int group) {
        // The extra row has no key of its own and shows up as the leading 0 in each expectation,
        // which proves that rows are appended.
        RowGrid grid;
        grid.AddRow("kept");
        FillModuleInterfaceGrid(inst, grid, group, 3, true);
        return grid.Data();
    };
    // The key is group * 256 plus the array index, not index + 1. Groups 2 and 4 take the same
    // modules and leave out the dimmer module and the one of type 0.
    EXPECT_EQ(rows(2), (std::vector<std::int32_t>{0, 512 + 0, 512 + 2, 512 + 54}));
    EXPECT_EQ(rows(4), (std::vector<std::int32_t>{0, 1024 + 0, 1024 + 2, 1024 + 54}));
    EXPECT_EQ(rows(3), (std::vector<std::int32_t>{0, 768 + 1}));
    // Group 1 takes every named module, even the typeless one; group 3 above takes just the dimmer
    // module.
    EXPECT_EQ(rows(1), (std::vector<std::int32_t>{0, 256 + 0, 256 + 1, 256 + 2, 256 + 3, 256 + 54}));
    EXPECT_EQ(rows(21), (std::vector<std::int32_t>{0, 21 * 256 + 0, 21 * 256 + 99}));
    // Group 21 lists both named interfaces, while groups 22 and 24 split them: type 2 goes to 22
    // and type 1 to 24.
    EXPECT_EQ(rows(22), (std::vector<std::int32_t>{0, 22 * 256 + 99}));
    EXPECT_EQ(rows(24), (std::vector<std::int32_t>{0, 24 * 256 + 0}));
    EXPECT_EQ(rows(0), (std::vector<std::int32_t>{0}));
    RowGrid grid;
    FillModuleInterfaceGrid(inst, grid, 2, 3, true);
    EXPECT_EQ(grid.Rows[0].Text, "O 00  RNO\t" + Padded("Relays"));
}

TEST(ListSelection, LastMatchStaysSelected) {
    RowList list;
    for (std::int32_t d : {-1, 10 * 256 + 3, 5 * 256 + 7, 3 * 256 + 7, 7, 9 * 256 + 7, 255}) {
        list.AddItem("x");
        list.SetItemData(list.NewIndex(), d);
    }
    // Under mask 255 just the number counts, so four rows match 7 whatever their kind. The search
    // does not stop at the first hit: each match is selected in turn and raises an event, and the
    // last one is returned.
    EXPECT_EQ(SelectListItemByData(list, 7, 255), 5);
    EXPECT_EQ(list.SelectionEvents, 4);  // items 2, 3, 4 and 5 selected in turn
    EXPECT_EQ(list.Selected, 5);
    list.SelectionEvents = 0;
    EXPECT_EQ(SelectListItemByData(list, 10 * 256 + 3), 1);
    EXPECT_EQ(list.SelectionEvents, 1);
    // The mask applies to the wanted value too: -1 becomes 255, which equals both the masked
    // "None" key and the key of "New".
    EXPECT_EQ(SelectListItemByData(list, -1, 255), 6);  // "None" and then "New": the last stays
    EXPECT_EQ(SelectListItemByData(list, -1), 0);       // full mask: only "None"
    EXPECT_EQ(SelectListItemByData(list, 4242), -1);
    EXPECT_EQ(list.Selected, 0);  // unchanged by a miss
}

TEST(ListSelection, DataLowAndHigh) {
    RowList list;
    // An empty list and a list without a selection both answer 0, so callers cannot tell these
    // cases from a real 0.
    EXPECT_EQ(ListItemDataLow(list), 0);
    EXPECT_EQ(ListItemDataHigh(list), 0);
    list.AddItem("mood");
    list.SetItemData(0, 10 * 256 + 3);
    list.AddItem("New");
    list.SetItemData(1, 255);
    EXPECT_EQ(ListItemDataLow(list), 0);  // nothing selected
    list.SetListIndex(0);
    EXPECT_EQ(ListItemDataHigh(list), 10);
    EXPECT_EQ(ListItemDataLow(list), 3);
    list.SetListIndex(1);
    EXPECT_EQ(ListItemDataHigh(list), 0);
    // "New" is recognised by a low byte of 255 together with a kind of 0.
    EXPECT_EQ(ListItemDataLow(list), 255);
}

using KindLists = TextsTest;

// These tests need no installation, so they run on the shared fixture under an alias, which gives
// the suite its own name.
TEST_F(KindLists, SizesPerContext) {
    struct Case { int context; std::size_t list1, list2, icons; };
    const Case cases[] = {
        {11, 6, 0, 6}, {5, 6, 0, 6}, {12, 6, 0, 6}, {7, 6, 1, 0}, {6, 2, 2, 6}, {4, 15, 15, 0},
        {3, 8, 7, 0}, {8, 18, 0, 6}, {9, 18, 0, 6}, {10, 13, 0, 6}, {60, 8, 0, 0}, {100, 18, 17, 0},
        {53, 6, 0, 0}, {69, 16, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {13, 0, 0, 0},
        {54, 0, 0, 0}, {101, 0, 0, 0}, {-1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        RowList l1, l2, l3;
        // The first two lists get an old row each to show that they are emptied even in contexts
        // that offer nothing, such as 0 or -1.
        l1.AddItem("old");
        l2.AddItem("old");
        FillKindLists(c.context, &l1, &l2, &l3);
        EXPECT_EQ(l1.Rows.size(), c.list1) << c.context;
        EXPECT_EQ(l2.Rows.size(), c.list2) << c.context;
        EXPECT_EQ(l3.Rows.size(), c.icons) << c.context;
    }
}

TEST_F(KindLists, CodesTextsAndIcons) {
    RowList a, b, icons;
    icons.AddItem("kept");
    FillKindLists(3, &a, &b, &icons);
    EXPECT_EQ(a.Data(), (std::vector<std::int32_t>{1, 2, 5, 8, 9, 10, 15, 60}));
    EXPECT_EQ(b.Data(), (std::vector<std::int32_t>{1, 2, 5, 55, 8, 9, 15}));
    // The wording of a code depends on the context: 1 reads "Relays" here but "Switch" in contexts
    // 100 and 53.
    EXPECT_EQ(a.Rows[0].Text, "Relays");
    EXPECT_EQ(a.Rows[1].Text, "Dimmers");
    EXPECT_EQ(a.Rows[7].Text, "Condition");
    EXPECT_EQ(icons.Rows.size(), 1u);  // context 3 has no icon list
    FillKindLists(8, &a, nullptr, &icons);
    // The icon list is appended to and not emptied, so the caller has to clear it. Its codes jump
    // from 3 to 6, which means the row index cannot stand in for the code.
    EXPECT_EQ(icons.Rows, (std::vector<ListRow>{{"kept", 0}, {"Not visible", 0}, {"Device", 1}, {"Light", 2},
                                                {"Heating/Cooling", 3}, {"Motor", 6}, {"Mood", 7}}));
    FillKindLists(100, &a, &b);
    EXPECT_EQ(a.Rows[1], (ListRow{"Switch", 1}));
    EXPECT_EQ(a.Rows[2], (ListRow{"Dimming", 2}));
    EXPECT_EQ(a.Rows[0], (ListRow{"None", 0}));
    // The trailing blank belongs to the text.
    EXPECT_EQ(b.Rows.back(), (ListRow{"Continuous dimming ", 16}));
    FillKindLists(53, &a);
    EXPECT_EQ(a.Data(), (std::vector<std::int32_t>{0, 1, 8, 9, 10, 3}));
    EXPECT_EQ(a.Rows[1].Text, "Switch");
    FillKindLists(10, &a);
    for (int absent : {1, 2, 6, 7, 10}) {
        for (auto d : a.Data()) EXPECT_NE(d, absent);
    }
    FillKindLists(60, &a);
    // The list for context 60 does not start with a "None" entry.
    EXPECT_NE(a.Data().front(), 0);
    FillKindLists(4, &a, &b);
    EXPECT_EQ(a.Rows, b.Rows);
    EXPECT_EQ(a.Rows.front(), (ListRow{"None", 0}));
}

TEST_F(KindLists, SameContextsGiveSameLists) {
    auto fill = [](int context) {
        RowList l1, l2, l3;
        FillKindLists(context, &l1, &l2, &l3);
        return std::vector<std::vector<ListRow>>{l1.Rows, l2.Rows, l3.Rows};
    };
    EXPECT_EQ(fill(11), fill(5));
    EXPECT_EQ(fill(11), fill(12));
    EXPECT_EQ(fill(8), fill(9));
    // Each list pointer may be null, and the call then simply skips that list.
    FillKindLists(7, nullptr, nullptr, nullptr);  // nothing to fill, nothing reported
    RowList only;
    FillKindLists(4, &only);
    EXPECT_EQ(only.Rows.size(), 15u);
}

}  // namespace
