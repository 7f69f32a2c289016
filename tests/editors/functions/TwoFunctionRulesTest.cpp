/*
 * Checks the rules behind one editor that serves four kinds of function: fan, motor, if-then-else
 * and process. A layout says which controls a kind shows, LoadTwoFunction turns a stored record
 * into a draft with two panel targets and two box tags, and StoreTwoFunction writes a choice back
 * into the same record. A level tag is kind * 256 + level, while a time box holds the plain
 * number. Store works on the existing record, so what the editor cannot show or the user did not
 * touch must come through it unchanged. Several tests therefore fill the record before they store.
 */
#include <gtest/gtest.h>

#include "editors/functions/TwoFunctionRules.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "texts/ElementCreation.h"

using namespace zeb;

namespace {

constexpr int Fan = ElementKind::Fan;
constexpr int Motor = ElementKind::Motor;
constexpr int Ite = ElementKind::IfThenElse;
constexpr int Process = ElementKind::ProcessFunction;

// Selector, Condition and the untouched flags keep their defaults: nothing selected and not
// untouched. For an if-then-else, an empty panel or condition then clears what was stored, so a
// test that wants the stored value kept has to set the flag itself.
TwoFunctionChoice Choice(std::optional<PanelTarget> t1, std::optional<PanelTarget> t2, std::int32_t tag1,
                         std::int32_t tag2, std::string name = "Func") {
    TwoFunctionChoice c;
    // An empty optional is a panel without a chosen element. That is not the same as
    // PanelTarget{0, 0}, which is a target of kind 0.
    c.Targets = {t1, t2};
    c.BoxTags = {tag1, tag2};
    c.Name = std::move(name);
    return c;
}

}  // namespace

TEST(TwoFunctionLayout, VariantsShowTheirControlsAndBoxes) {
    const TwoFunctionLayout& fan = TwoFunctionLayoutOf(Fan);
    EXPECT_TRUE(fan.SelectorShown);
    EXPECT_FALSE(fan.CondCategoryShown);
    EXPECT_TRUE(fan.Box1Shown);
    EXPECT_EQ(fan.Box2.Kind, ValueKindSeconds);
    EXPECT_EQ(fan.Box2.Max, 7200);
    EXPECT_FALSE(fan.RoomIconShown);
    // ASSERT and not EXPECT, because the next lines index into the entries and would read past the
    // end of a shorter list.
    ASSERT_EQ(fan.SelectorEntries.size(), 2u);
    EXPECT_EQ(fan.SelectorEntries[1].TextId, 949);
    EXPECT_EQ(fan.SelectorEntries[1].Data, 1);

    const TwoFunctionLayout& motor = TwoFunctionLayoutOf(Motor);
    EXPECT_FALSE(motor.SelectorShown);
    // A motor has no level to set, so box 1 is hidden and its tag is 0 when a motor is loaded. The
    // run time is in box 2.
    EXPECT_FALSE(motor.Box1Shown);
    EXPECT_EQ(motor.Box2.Kind, ValueKindSeconds);
    EXPECT_EQ(motor.Box2.Max, 250);
    EXPECT_TRUE(motor.RoomIconShown);

    const TwoFunctionLayout& ite = TwoFunctionLayoutOf(Ite);
    EXPECT_TRUE(ite.CondCategoryShown);
    EXPECT_TRUE(ite.Box2.IsLevel());
    EXPECT_TRUE(ite.SelectorEntries.empty());

    const TwoFunctionLayout& process = TwoFunctionLayoutOf(Process);
    EXPECT_FALSE(process.CondCategoryShown);
    ASSERT_EQ(process.SelectorEntries.size(), 3u);
    EXPECT_EQ(process.SelectorEntries[0].TextId, 79);
    EXPECT_EQ(process.SelectorEntries[2].Data, 2);
    EXPECT_TRUE(process.Box1.IsLevel());
    EXPECT_TRUE(process.Box2.IsLevel());

    std::vector<int> categories;
    for (const SelectorEntry& e : ConditionCategories()) categories.push_back(e.Data);
    // The order counts as well as the content: this is the order of the entries, with conditions
    // (60) first and flags (15) second.
    EXPECT_EQ(categories, (std::vector<int>{60, 15, 1, 2, 8, 9, 10}));
}

TEST(TwoFunctionRules, GroupsShowSensorFunctionsAndAudioCommands) {
    struct Case {
        int Kind, Category;
    } cases[] = {{21, 65}, {27, 65}, {32, 66}, {44, 66}, {49, 66}, {20, 20}, {28, 28}, {50, 50}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        EXPECT_EQ(TargetCategory(c.Kind), c.Category);
        // Whole keys are needed where several kinds share a category. Kind 21 gives 65, so its
        // number alone is ambiguous; kind 20 gives 20 and the number is enough.
        EXPECT_EQ(CategoryListsWholeKeys(c.Kind), c.Category != c.Kind);
    }
}

TEST(TwoFunctionRules, NewElementsOpenWithTheirDefaults) {
    Installation inst;
    // Each kind has its own array in the installation, so index 2 can be used for all four without
    // a clash.
    for (int kind : {Fan, Motor, Ite, Process}) InitNewElement(inst, kind, 2, "New");
    const TwoFunctionDraft fan = LoadTwoFunction(inst, Fan, 2);
    EXPECT_EQ(fan.Name, "New");
    EXPECT_EQ(fan.Targets[0], (PanelTarget{0, 0}));
    // The kind is already chosen but number 0 means no element yet, so the panel opens on the
    // relay list with nothing selected in it.
    EXPECT_EQ(fan.Targets[1], (PanelTarget{ElementKind::Relay, 0}));  // "Relays" in panel 2
    // With kind 0 the tag is 0 * 256 + 255, level 255 without a target kind. The 120 in the next
    // check is the delay in seconds and has no kind part.
    EXPECT_EQ(fan.BoxTags[0], 255);
    EXPECT_EQ(fan.BoxTags[1], 120);

    const TwoFunctionDraft motor = LoadTwoFunction(inst, Motor, 2);
    EXPECT_EQ(motor.Targets[0], (PanelTarget{ElementKind::Relay, 0}));  // "Relays" in both panels
    EXPECT_EQ(motor.Targets[1], (PanelTarget{ElementKind::Relay, 0}));
    EXPECT_EQ(motor.BoxTags[1], 20);

    const TwoFunctionDraft ite = LoadTwoFunction(inst, Ite, 2);
    EXPECT_EQ(ite.Targets[0], (PanelTarget{0, 0}));  // "None" in both panels
    EXPECT_EQ(ite.BoxTags[0], 255);
    EXPECT_EQ(ite.BoxTags[1], 255);
    EXPECT_EQ(ite.Condition, (PanelTarget{0, 0}));

    const TwoFunctionDraft process = LoadTwoFunction(inst, Process, 2);
    EXPECT_EQ(process.Selector, ProcessEffect::ContinuousOnIfTrue);
    EXPECT_EQ(process.BoxTags[0], 255);
    EXPECT_EQ(process.BoxTags[1], 255);
}

TEST(TwoFunctionRules, MotorPanelsAreCrosswiseToTheRecordBytes) {
    Installation inst;
    // A reference into the installation, so these assignments fill the stored record that
    // LoadTwoFunction reads.
    MotorRec& m = inst.Motors[4];
    m.DirectionRelay = 7;
    m.PowerOutput = 9;
    m.RunTime = 45;
    m.Name = "Blind";
    m.Reserved = 7;  // the editor does not show it: it stays through every OK
    const TwoFunctionDraft d = LoadTwoFunction(inst, Motor, 4);
    // Panel 1 shows PowerOutput and panel 2 DirectionRelay, the reverse of what the field order
    // suggests. Load and Store have to swap in the same way.
    EXPECT_EQ(d.Targets[0], (PanelTarget{ElementKind::Relay, 9}));  // "Select Direction": second byte
    EXPECT_EQ(d.Targets[1], (PanelTarget{ElementKind::Relay, 7}));  // "Select Power": first byte
    EXPECT_EQ(d.BoxTags, (std::array<std::int32_t, 2>{0, 45}));

    // Stored back the same crosswise way: the record is unchanged.
    StoreTwoFunction(inst, Motor, 4,
                     Choice(d.Targets[0], d.Targets[1], d.BoxTags[0], d.BoxTags[1], d.Name));
    // 7 and 9 differ on purpose: if just one of the two directions swapped, the bytes would come
    // back exchanged.
    EXPECT_EQ(inst.Motors[4].DirectionRelay, 7);
    EXPECT_EQ(inst.Motors[4].PowerOutput, 9);
    EXPECT_EQ(inst.Motors[4].RunTime, 45);
    EXPECT_EQ(inst.Motors[4].Name.TrimmedString(), "Blind");
    EXPECT_EQ(inst.Motors[4].Reserved, 7);

    // A motor-interface output: both panels show it, the first byte says 255.
    const PanelTarget out{ElementKind::MotorOutput, 3};
    StoreTwoFunction(inst, Motor, 4, Choice(out, out, 0, 250));
    // 255 is a marker here and not a relay number. It tells Load that PowerOutput holds the number
    // of a motor output, which both panels then show.
    EXPECT_EQ(inst.Motors[4].DirectionRelay, 255);
    EXPECT_EQ(inst.Motors[4].PowerOutput, 3);
    EXPECT_EQ(inst.Motors[4].RunTime, 250);
    // The choice has no field for this byte, so Store must change the existing record and not
    // build a new one.
    EXPECT_EQ(inst.Motors[4].Reserved, 7);
    const TwoFunctionDraft back = LoadTwoFunction(inst, Motor, 4);
    EXPECT_EQ(back.Targets[0], out);
    EXPECT_EQ(back.Targets[1], out);
}

TEST(TwoFunctionRules, FanAndProcessRecordsRoundTrip) {
    Installation inst;
    FanRec& f = inst.Fans[1];
    f.LightKind = ElementKind::SensorUp;
    f.LightNumber = 4;
    f.LightLevel = 0;
    f.FanRelay = 12;
    f.Delay = 7200;
    f.Mode = FanMode::OnWhenLightOn;
    f.Name = "Bath";
    const TwoFunctionDraft fd = LoadTwoFunction(inst, Fan, 1);
    EXPECT_EQ(fd.Targets[0], (PanelTarget{21, 4}));
    // The tag is built from kind 21 and level 0, so 21 * 256 + 0 = 5376.
    EXPECT_EQ(fd.BoxTags[0], 21 * 256);
    EXPECT_EQ(fd.Selector, 1);
    TwoFunctionChoice fc = Choice(fd.Targets[0], fd.Targets[1], fd.BoxTags[0], fd.BoxTags[1], fd.Name);
    // Choice does not take a selector, so it is copied from the draft by hand. Left empty, Store
    // would keep the old mode and the check of Mode would prove nothing.
    fc.Selector = fd.Selector;
    // A copy is needed because f refers to the record that Store is about to write; comparing with
    // f would compare the record with itself.
    const FanRec before = f;
    StoreTwoFunction(inst, Fan, 1, fc);
    EXPECT_EQ(inst.Fans[1].LightKind, before.LightKind);
    EXPECT_EQ(inst.Fans[1].LightNumber, before.LightNumber);
    EXPECT_EQ(inst.Fans[1].FanRelay, 12);
    EXPECT_EQ(inst.Fans[1].Delay, 7200);
    EXPECT_EQ(inst.Fans[1].Mode, 1);

    // A mode that no entry carries leaves the selector empty; OK keeps the stored value.
    inst.Fans[1].Mode = 9;
    fc.Selector.reset();
    StoreTwoFunction(inst, Fan, 1, fc);
    EXPECT_EQ(inst.Fans[1].Mode, 9);

    ProcessFunctionRec& p = inst.ProcessFunctions[0];
    p.MonitorKind = ElementKind::Condition;
    p.MonitorNumber = 2;
    p.MonitorLevel = 255;
    // The same rule for a process function: 7 is outside the three effects, and the first store
    // below, without a selector, keeps it.
    p.Effect = 7;
    // The stored level is the low byte of each tag: 60 * 256 + 255 gives 255 and 2 * 256 + 127
    // gives 127.
    TwoFunctionChoice pc = Choice(PanelTarget{60, 2}, PanelTarget{ElementKind::Dimmer, 5}, 60 * 256 + 255,
                                  2 * 256 + 127, "Watch");
    StoreTwoFunction(inst, Process, 0, pc);
    EXPECT_EQ(inst.ProcessFunctions[0].Effect, 7);
    pc.Selector = ProcessEffect::OnIfTrueOffIfFalse;
    StoreTwoFunction(inst, Process, 0, pc);
    const ProcessFunctionRec& s = inst.ProcessFunctions[0];
    EXPECT_EQ(s.Name.TrimmedString(), "Watch");
    EXPECT_EQ(s.MonitorKind, 60);
    EXPECT_EQ(s.MonitorNumber, 2);
    EXPECT_EQ(s.MonitorLevel, 255);
    EXPECT_EQ(s.Effect, 2);
    EXPECT_EQ(s.ActionKind, 2);
    EXPECT_EQ(s.ActionNumber, 5);
    EXPECT_EQ(s.ActionLevel, 127);
}

TEST(TwoFunctionRules, IfThenElseStoresZerosForAnEmptyPanelAndNoCondition) {
    Installation inst;
    IfThenElseRec& r = inst.IfThenElses[3];
    // The record starts with a target and a condition, so the zeros checked below must have been
    // written by Store.
    r.ThenKind = 1;
    r.ThenNumber = 2;
    r.ThenLevel = 255;
    r.CondKind = 60;
    r.CondNumber = 1;
    // The first tag still carries level 255, but without a target the level is stored as 0 too.
    // The second tag, 15 * 256, has level 0 for flag 4.
    StoreTwoFunction(inst, Ite, 3, Choice(std::nullopt, PanelTarget{ElementKind::Flag, 4}, 1 * 256 + 255, 15 * 256));
    const IfThenElseRec& s = inst.IfThenElses[3];
    EXPECT_EQ(s.ThenKind, 0);
    EXPECT_EQ(s.ThenNumber, 0);
    EXPECT_EQ(s.ThenLevel, 0);
    EXPECT_EQ(s.ElseKind, 15);
    EXPECT_EQ(s.ElseNumber, 4);
    EXPECT_EQ(s.ElseLevel, 0);
    EXPECT_EQ(s.CondKind, 0);
    EXPECT_EQ(s.CondNumber, 0);

    TwoFunctionChoice c = Choice(PanelTarget{33, 2}, std::nullopt, 33 * 256 + 255, 0);
    // The same record is stored again the other way round: the then side gets a target, the else
    // side loses flag 4, and the condition is filled in.
    c.Condition = PanelTarget{60, 7};
    StoreTwoFunction(inst, Ite, 3, c);
    EXPECT_EQ(inst.IfThenElses[3].CondKind, 60);
    EXPECT_EQ(inst.IfThenElses[3].CondNumber, 7);
    EXPECT_EQ(inst.IfThenElses[3].ThenKind, 33);
    EXPECT_EQ(inst.IfThenElses[3].ElseKind, 0);

    // Indexes outside the arrays are ignored.
    StoreTwoFunction(inst, Ite, 40, c);
    StoreTwoFunction(inst, Fan, -1, c);
    // Fan 10 is outside the array, so Load gives back a draft with an empty name and does not read
    // past the end.
    EXPECT_TRUE(LoadTwoFunction(inst, Fan, 10).Name.empty());
}

// A target that the editor's list does not show leaves a panel without a chosen element: while the panel
// is untouched the stored target goes back byte for byte; once chosen in, or for a stored kind 0 (no
// target, whatever its level), the panel stores 0, 0, 0.
TEST(TwoFunctionRules, IfThenElseKeepsAnUnlistedTargetOfAnUntouchedPanel) {
    struct Case {
        const char* Name;
        std::array<bool, 2> Untouched;
        // One {kind, number, level} triple for the then side and one for the else side. Expected
        // holds the same six values in one row.
        std::array<int, 3> Stored[2];
        std::array<int, 6> Expected;
    };
    const Case cases[] = {
        {"both untouched", {true, true}, {{1, 40, 255}, {8, 30, 0}}, {1, 40, 255, 8, 30, 0}},
        {"else chosen in", {true, false}, {{1, 40, 255}, {15, 39, 0}}, {1, 40, 255, 0, 0, 0}},
        {"then chosen in", {false, true}, {{1, 40, 255}, {15, 39, 0}}, {0, 0, 0, 15, 39, 0}},
        {"no stored target", {true, true}, {{0, 0, 255}, {0, 5, 255}}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new installation for each case, so nothing kept by one case can pass for the result of
        // the next.
        Installation inst;
        IfThenElseRec& r = inst.IfThenElses[2];
        r.ThenKind = static_cast<Byte>(c.Stored[0][0]);
        r.ThenNumber = static_cast<Byte>(c.Stored[0][1]);
        r.ThenLevel = static_cast<Byte>(c.Stored[0][2]);
        r.ElseKind = static_cast<Byte>(c.Stored[1][0]);
        r.ElseNumber = static_cast<Byte>(c.Stored[1][1]);
        r.ElseLevel = static_cast<Byte>(c.Stored[1][2]);
        // Levels 7 and 9 appear in none of the expected rows. If Store took a level from the tag
        // of an empty panel, it would show up here.
        TwoFunctionChoice choice = Choice(std::nullopt, std::nullopt, 1 * 256 + 7, 1 * 256 + 9);
        choice.Untouched = c.Untouched;
        StoreTwoFunction(inst, Ite, 2, choice);
        const IfThenElseRec& s = inst.IfThenElses[2];
        EXPECT_EQ((std::array<int, 6>{s.ThenKind, s.ThenNumber, s.ThenLevel, s.ElseKind, s.ElseNumber, s.ElseLevel}),
                  c.Expected)
            << c.Name;
    }
}

// The condition of an If-Then-Else function: a selected element is stored; without one, the stored
// condition goes back while the selector is untouched (a flag or condition without a name, a relay on no
// module), and none once the installer chose in the selector. A stored kind 0 is no condition.
TEST(TwoFunctionRules, IfThenElseKeepsAnUnlistedConditionOfAnUntouchedSelector) {
    struct Case {
        const char* Name;
        std::array<int, 2> Stored;
        std::optional<PanelTarget> Selected;
        // Set for the condition selector alone; the two panels have their own flags. In the case
        // "listed and selected" it is true together with a selection, and the selected element is
        // what gets stored.
        bool Untouched;
        std::array<int, 2> Expected;
    };
    const Case cases[] = {
        {"flag, untouched", {ElementKind::Flag, 39}, std::nullopt, true, {ElementKind::Flag, 39}},
        {"condition, untouched", {ElementKind::Condition, 29}, std::nullopt, true, {ElementKind::Condition, 29}},
        {"relay, untouched", {ElementKind::Relay, 40}, std::nullopt, true, {ElementKind::Relay, 40}},
        {"chosen in, nothing selected", {ElementKind::Flag, 39}, std::nullopt, false, {0, 0}},
        {"another flag selected", {ElementKind::Flag, 39}, PanelTarget{ElementKind::Flag, 2}, false,
         {ElementKind::Flag, 2}},
        {"listed and selected", {ElementKind::Flag, 2}, PanelTarget{ElementKind::Flag, 2}, true,
         {ElementKind::Flag, 2}},
        {"kind 0, untouched", {0, 5}, std::nullopt, true, {0, 0}},
    };
    for (const Case& c : cases) {
        Installation inst;
        IfThenElseRec& r = inst.IfThenElses[1];
        r.CondKind = static_cast<Byte>(c.Stored[0]);
        r.CondNumber = static_cast<Byte>(c.Stored[1]);
        // The then side is the same in the record and in the choice, so the last check shows that
        // handling the condition does not disturb the target.
        r.ThenKind = ElementKind::Relay;
        r.ThenNumber = 2;
        r.ThenLevel = 255;
        TwoFunctionChoice choice =
            Choice(PanelTarget{ElementKind::Relay, 2}, std::nullopt, ElementKind::Relay * 256 + 255, 0);
        choice.Condition = c.Selected;
        choice.ConditionUntouched = c.Untouched;
        StoreTwoFunction(inst, Ite, 1, choice);
        const IfThenElseRec& s = inst.IfThenElses[1];
        EXPECT_EQ((std::array<int, 2>{s.CondKind, s.CondNumber}), c.Expected) << c.Name;
        EXPECT_EQ((std::array<int, 3>{s.ThenKind, s.ThenNumber, s.ThenLevel}),
                  (std::array<int, 3>{ElementKind::Relay, 2, 255}))
            << c.Name;
    }
}

TEST(TwoFunctionRules, OkAsksForTheTargetsByKind) {
    struct Case {
        int Kind;
        const char* L1;
        const char* L2;
        // Fan, motor and process need both targets, while if-then-else is content with one. A
        // label of blanks counts as empty, so {Ite, " ", ""} is missing both.
        bool Missing;
    } cases[] = {
        {Fan, "Hall", "Fan", false},  {Fan, "Hall", "  ", true},   {Fan, "", "Fan", true},
        {Motor, "Up", "", true},      {Process, "", "", true},     {Process, "a", "b", false},
        {Ite, "", "Lamp", false},     {Ite, "Lamp", "", false},    {Ite, " ", "", true},
    };
    for (const Case& c : cases) {
        // Kind and both labels go into the trace, because several rows share a kind and the number
        // alone would not tell which one failed.
        SCOPED_TRACE(std::to_string(c.Kind) + c.L1 + "|" + c.L2);
        EXPECT_EQ(TwoFunctionTargetsMissing(c.Kind, c.L1, c.L2), c.Missing);
    }
    EXPECT_TRUE(PanelsFollowEachOther(Motor));
    EXPECT_FALSE(PanelsFollowEachOther(Fan));
    // For a motor the chosen kind carries over to the other panel, but the element does so just
    // for a motor output, which fills both panels. Relays are picked separately, since direction
    // and power use two different ones.
    EXPECT_TRUE(PanelElementsFollowEachOther(Motor, ElementKind::MotorOutput));
    EXPECT_FALSE(PanelElementsFollowEachOther(Motor, ElementKind::Relay));
}
