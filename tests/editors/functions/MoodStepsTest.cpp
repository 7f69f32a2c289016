// The rows of the mood editors and the general mood's working states, without a window.

#include <gtest/gtest.h>

#include <memory>

#include "editors/functions/GeneralMoodOutputs.h"
#include "editors/functions/MoodSteps.h"
#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Records.h"
#include "model/Strings.h"
#include "model/ValueKinds.h"
#include "texts/ElementTexts.h"

namespace zeb {
namespace {

TEST(MoodStepRows, AddDeleteAndGaps) {
    MoodStepRows rows(5);
    // The values are kind, number, level and time. Place writes to the row it is given, while Add
    // looks for the first free row itself.
    rows.Place(0, {1, 1, 255, 0});
    rows.Place(2, {1, 3, 0, 0});  // a stored gap at row 1
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Add({2, 7, 255, 0}), 1);  // the gap first, row 2 untouched
    EXPECT_EQ(rows.Row(2).Number, 3);
    EXPECT_EQ(rows.Add({5, 0, 255, 0}), 3);
    EXPECT_EQ(rows.Add({5, 1, 255, 0}), 4);
    EXPECT_TRUE(rows.Full());
    EXPECT_EQ(rows.Add({5, 2, 255, 0}), -1);
    // A key is kind * 256 + number, so the step {2, 7, 255, 0} is found as 519.
    EXPECT_TRUE(rows.HasKey(2 * 256 + 7));
    EXPECT_FALSE(rows.HasKey(0));

    EXPECT_EQ(rows.Delete(1), 1);  // row 2 moves up into row 1 and is selected again
    EXPECT_EQ(rows.Row(1).Number, 3);
    // All later rows move up by one: {5, 0} goes from row 3 to 2 and {5, 1} from row 4 to 3, which
    // leaves row 4 empty.
    EXPECT_EQ(rows.Row(3).Number, 1);
    EXPECT_FALSE(rows.Row(4).Used());
    EXPECT_EQ(rows.Delete(3), -1);  // the last used row: nothing to select
    EXPECT_EQ(rows.Count(), 3);
    // Row 7 lies outside the five rows. The call is answered with -1, the same value as for
    // nothing left to select.
    EXPECT_EQ(rows.Delete(7), -1);
}

TEST(MoodStepRows, EventStartsAreRunningTotalsWithoutOverflow) {
    MoodStepRows rows(10);
    // Ten times 7200 is 72000. The total passes 32767 at the fifth row (36000), so a 16-bit sum
    // would have gone wrong from there on.
    for (int j = 0; j < 10; ++j) rows.Place(j, {1, j + 1, 255, 7200});
    const auto starts = rows.EventStarts();
    // Each total includes the time of its own row, so the first one is 7200 and not 0.
    EXPECT_EQ(starts[0], 7200);
    EXPECT_EQ(starts[9], 72000);

    MoodStepRows gap(4);
    gap.Place(0, {1, 1, 255, 10});
    gap.Place(2, {1, 2, 255, 20});
    // There is one entry for each row, used or not. The empty rows 1 and 3 add nothing and repeat
    // the total before them.
    EXPECT_EQ(gap.EventStarts(), (std::vector<long long>{10, 10, 30, 30}));
}

TEST(MoodStepRows, NewLevelsAndGroups) {
    EXPECT_EQ(NewLocalMoodStepLevel(44), 1);
    EXPECT_EQ(NewLocalMoodStepLevel(51), 5);
    EXPECT_EQ(NewLocalMoodStepLevel(1), 255);
    EXPECT_EQ(TargetGroupOfKind(21), 65);
    EXPECT_EQ(TargetGroupOfKind(27), 65);
    // Kinds 21 and 27 share group 65, and 34 belongs to 66. A number alone does not tell such
    // kinds apart, so these groups list whole keys; kind 8 is its own group and does not need
    // them.
    EXPECT_EQ(TargetGroupOfKind(34), 66);
    EXPECT_EQ(TargetGroupOfKind(8), 8);
    EXPECT_TRUE(GroupListsWholeKeys(66));
    EXPECT_FALSE(GroupListsWholeKeys(8));
}

class GeneralMoodOutputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language offset is shared by the whole program, so it is set again before each test
        // that compares texts.
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
        inst->CentralModel = 0;
        // The limits are set by hand to match model 0; the two fields have to be changed together.
        inst->ModelLimits = ModelCapacities[0];
        ModuleRec& relays = inst->Modules[0];
        relays.Type = 111;
        relays.Base = 0;
        ModuleRec& dimmers = inst->Modules[1];
        dimmers.Type = 131;
        // Both modules start at base 0, because relays and dimmers are numbered separately.
        // Outputs[0] of each is number 1 in its own list.
        dimmers.Base = 0;
        for (int i = 0; i < 4; ++i) {  // outputs 5..8 stay unnamed
            relays.Outputs[static_cast<size_t>(i)].Name.Assign("Relay " + std::to_string(i + 1));
            dimmers.Outputs[static_cast<size_t>(i)].Name.Assign("Dimmer " + std::to_string(i + 1));
        }
        // The state arrays are indexed by output number from 1, so element 0 belongs to no output.
        // Relays without a name or module get 255 too, which lets the tests see that Load replaces
        // it in the working states.
        for (int n = 1; n <= 184; ++n) mood.RelayState[static_cast<size_t>(n)] = 255;
        for (int n = 1; n <= 120; ++n) mood.DimmerState[static_cast<size_t>(n)] = 0;
        // Dimmers 1 and 2 get the same level and dimmer 3 another one, for the uniform and the
        // mixed selection.
        mood.DimmerState[1] = static_cast<Byte>(PercentToDimLevel(50));
        mood.DimmerState[2] = static_cast<Byte>(PercentToDimLevel(50));
        mood.DimmerState[3] = 255;
    }
    std::unique_ptr<Installation> inst = std::make_unique<Installation>();
    GeneralMoodRec mood;
};

TEST_F(GeneralMoodOutputsTest, LoadListsTheNamedOutputsAndLeavesTheRecord) {
    const GeneralMoodRec before = mood;
    GeneralMoodOutputs o;
    o.Load(*inst, mood);
    EXPECT_EQ(o.Listed(*inst, GeneralMoodRelays), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(o.State(GeneralMoodRelays, 1), 255);
    EXPECT_EQ(o.State(GeneralMoodRelays, 5), UncoupledLevel);    // unnamed
    EXPECT_EQ(o.State(GeneralMoodRelays, 100), UncoupledLevel);  // no module
    EXPECT_EQ(mood.RelayState, before.RelayState);

    GeneralMoodRec out;
    // A value that Store has to overwrite: the unused element 0 must come out as 0, whatever the
    // target record held.
    out.RelayState[0] = 9;
    o.Store(out);
    EXPECT_EQ(out.RelayState[0], 0);
    EXPECT_EQ(out.RelayState[5], UncoupledLevel);
    EXPECT_EQ(out.DimmerState[3], 255);
}

TEST_F(GeneralMoodOutputsTest, SelectionAndTexts) {
    GeneralMoodOutputs o;
    o.Load(*inst, mood);
    const GeneralMoodSelection same = o.Select(GeneralMoodDimmers, {1, 2});
    EXPECT_EQ(same.Count, 2);
    EXPECT_FALSE(same.Mixed);
    EXPECT_EQ(same.Common, PercentToDimLevel(50));
    EXPECT_TRUE(o.Select(GeneralMoodDimmers, {1, 3}).Mixed);
    // The second Select replaced the first, so dimmer 2 is no longer selected and the next Apply
    // must not reach it.
    EXPECT_FALSE(o.Selected(GeneralMoodDimmers, 2));
    o.Apply(GeneralMoodDimmers, UncoupledLevel);
    EXPECT_EQ(o.State(GeneralMoodDimmers, 1), UncoupledLevel);
    EXPECT_EQ(o.State(GeneralMoodDimmers, 2), PercentToDimLevel(50));

    struct Case {
        int list, number, state;
        const char* text;
    };
    const Case cases[] = {{GeneralMoodRelays, 1, 0, "Off"},       {GeneralMoodRelays, 1, 255, "On"},
                          {GeneralMoodRelays, 1, 3, "Uncoupled"},  {GeneralMoodRelays, 1, 7, "????"},
                          {GeneralMoodDimmers, 4, 0, "Off"},       {GeneralMoodDimmers, 4, 3, "Uncoupled"},
                          {GeneralMoodDimmers, 4, 255, "100 %"}};
    for (const Case& c : cases) {
        o.Select(c.list, {c.number});
        o.Apply(c.list, c.state);
        EXPECT_EQ(o.StateText(c.list, c.number), c.text) << c.state;
    }
    o.Select(GeneralMoodRelays, {1});
    o.Apply(GeneralMoodRelays, 3);
    EXPECT_EQ(o.MakeText(*inst, GeneralMoodRelays, 1), "Uncoupled\t" + ElementText(*inst, 1, 1, 2));
    // The state text is cut to nine characters (a longer translation would be).
    SetLanguageOffset(30000);
    // The expected length is taken after the offset was changed, so both sides use the same text.
    // The position of the tab is the length of the state text in front of it.
    EXPECT_EQ(o.MakeText(*inst, GeneralMoodRelays, 1).find('\t'), GetText(401).substr(0, 9).size());
    // Put back, so that later tests outside this fixture do not get the shifted texts.
    SetLanguageOffset(0);
}

}  // namespace
}  // namespace zeb
