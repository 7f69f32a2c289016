/*
 * Checks the terms of a condition from the stored record to the edited rows and back, without a
 * window. The helpers build a record, Load turns it into rows, the editing calls change rows or
 * the selection, and ToRecord packs the rows again. A row keeps its level as a tag, kind * 256 +
 * level, and its operator byte split into a compare and a logic part. Delete works on the selected
 * row, so the tests call Select first or rely on the selection that Load, Add or an earlier Delete
 * left.
 */
#include <gtest/gtest.h>

#include "editors/functions/ConditionTerms.h"
#include "model/Installation.h"
#include "model/Kinds.h"

using namespace zeb;

namespace {

constexpr int Relay = ElementKind::Relay;
constexpr int Flag = ElementKind::Flag;
constexpr int SensorLevel = ElementKind::SensorLevels;

// A condition whose terms are given as (kind, number, level, operator byte) in rows 0.. .
struct TermSpec {
    // The braced lists fill these fields in order: {Flag, 2, 0, 0x13} is flag 2 at level 0 with
    // operator byte 0x13.
    Byte Kind, Number, Level, Op;
};
// Terms go into consecutive rows from 0, and a gap is written as {0, 0, 0, 0}. There is no bounds
// check and the record arrays hold six elements, so a list may have six terms at most.
ConditionRec MakeCondition(std::initializer_list<TermSpec> terms) {
    ConditionRec rec;
    rec.Name = "Night";
    std::size_t i = 0;
    for (const TermSpec& t : terms) {
        rec.TermKind[i] = t.Kind;
        rec.TermNumber[i] = t.Number;
        rec.TermLevel[i] = t.Level;
        rec.TermOperator[i] = t.Op;
        ++i;
    }
    return rec;
}

}  // namespace

TEST(ConditionOperators, ButtonsCycleThroughTheirValues) {
    // Five clicks bring the compare button back to "="; the logic button alternates.
    int compare = CompareOperator::Equal;
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        compare = StepCompareOperator(compare, 1);
        seen.push_back(CompareOperatorText(compare));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{">", "<", ">=", "<=", "="}));
    // The second argument is not a number of steps. With 1 the value moves forward; with 2 it
    // moves one back, so 0 wraps round to 4 and does not become 2.
    EXPECT_EQ(StepCompareOperator(0, 2), 4);
    EXPECT_EQ(StepLogicOperator(0, 1), 1);
    EXPECT_EQ(StepLogicOperator(1, 1), 0);
    EXPECT_EQ(StepLogicOperator(0, 2), 1);
    EXPECT_STREQ(LogicOperatorText(1), "AND");
    EXPECT_STREQ(LogicOperatorText(0), "OR");
}

TEST(ConditionOperators, OperatorByteHoldsCompareAndLogic) {
    struct Case {
        // The low four bits are the compare part and the high four the logic part: 19 is 1 * 16 +
        // 3, so compare 3 and logic 1.
        Byte Op;
        int Compare, Logic;
        // What packing the two decoded parts gives. It differs from Op where a part was out of
        // range, since that part has become 0: 0x23 decodes to compare 3, logic 0 and is saved as
        // 3.
        Byte Saved;
    } cases[] = {
        {19, 3, 1, 19},       // ">=" AND
        {4, 4, 0, 4},         // "<=" OR
        {0x07, 0, 0, 0},      // compare part 7 reads "="
        {0x1F, 0, 1, 0x10},   // compare part 15 reads "=", logic kept
        {0x23, 3, 0, 3},      // logic part 2 reads "OR"
        {0xF4, 4, 0, 4},      // logic part 15 reads "OR"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Op));
        EXPECT_EQ(TermCompare(c.Op), c.Compare);
        EXPECT_EQ(TermLogic(c.Op), c.Logic);
        EXPECT_EQ(PackTermOperator(TermCompare(c.Op), TermLogic(c.Op)), c.Saved);
    }
}

TEST(ConditionTermLevel, LimitsFollowTheSensorType) {
    Installation inst;
    const Byte types[] = {0, 1, 2, 3, 4, 5, 6, 7};
    // 0x88 sets bits 3 and 7, above the three bits that hold the types 0..7. Type 1 is stored as
    // 0x89 and still has to give the temperature limits.
    for (std::size_t s = 0; s < 8; ++s) inst.Sensors[s].Type = static_cast<Byte>(types[s] | 0x88);  // compensation bits
    struct Case {
        int Sensor;
        bool Editable;
        ValueKind Kind;
        double Min, Max;
    } cases[] = {
        {0, false, ValueKindLevel, 0, 100},         {1, true, ValueKindTemperature, -40, 80},
        {2, true, ValueKindPercent, 0, 100},        {3, true, ValueKindLightLevel, 0, 239},
        {4, true, ValueKindLightLevel, 0, 239},     {5, true, ValueKindLightLevel, 0, 239},
        {6, false, ValueKindLevel, 0, 100},         {7, false, ValueKindLevel, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sensor);
        const TermLevelRule rule = TermLevelRuleOf(inst, ElementKey(SensorLevel, c.Sensor));
        EXPECT_EQ(rule.Editable, c.Editable);
        // For a level that cannot be edited, the kind and limits in the table are fillers and are
        // not compared.
        if (!c.Editable) continue;
        EXPECT_EQ(rule.Kind, c.Kind);
        EXPECT_EQ(rule.Min, c.Min);
        EXPECT_EQ(rule.Max, c.Max);
    }
    // Every other kind is a level of its element, 0..100 %; a sensor number outside the array has no level.
    const TermLevelRule relay = TermLevelRuleOf(inst, ElementKey(Relay, 3));
    EXPECT_TRUE(relay.Editable);
    EXPECT_EQ(relay.Kind, ValueKindLevel);
    EXPECT_EQ(relay.Max, 100);
    EXPECT_FALSE(TermLevelRuleOf(inst, ElementKey(SensorLevel, 200)).Editable);
}

TEST(ConditionTerms, LoadShowsTermsAndSelectsTheLast) {
    ConditionTerms terms;
    terms.Load(MakeCondition({{Relay, 3, 255, 0}, {Flag, 2, 0, 0x13}, {SensorLevel, 1, 123, 0x14}}));
    EXPECT_EQ(terms.RowCount(), 3);
    // The index of the last of three terms. An empty condition gives -1 instead, as checked below.
    EXPECT_EQ(terms.SelectedRow(), 2);
    EXPECT_EQ(terms.Row(1).Key, ElementKey(Flag, 2));
    EXPECT_EQ(terms.Row(1).LevelTag, Flag * 256 + 0);
    EXPECT_EQ(terms.Row(1).Compare, CompareOperator::GreaterOrEqual);
    EXPECT_EQ(terms.Row(1).Logic, LogicOperator::And);
    EXPECT_EQ(terms.Row(2).LevelTag, SensorLevel * 256 + 123);
    EXPECT_FALSE(terms.Row(3).Used());

    ConditionTerms none;
    none.Load(MakeCondition({}));
    EXPECT_EQ(none.RowCount(), 0);
    EXPECT_EQ(none.SelectedRow(), -1);
    EXPECT_EQ(none.FirstTermRow(), -1);
}

TEST(ConditionTerms, AddAppendsWithDefaultsAndObeysTheLimit) {
    ConditionTerms terms;
    terms.Load(MakeCondition({}));
    EXPECT_EQ(terms.Add(ElementKey(Relay, 1)), 0);
    EXPECT_EQ(terms.Add(ElementKey(SensorLevel, 0)), 1);
    EXPECT_EQ(terms.SelectedRow(), 1);
    EXPECT_EQ(terms.Row(0).LevelTag, Relay * 256 + 255);     // On
    EXPECT_EQ(terms.Row(1).LevelTag, SensorLevel * 256 + 100);  // raw 100 for a sensor level
    EXPECT_EQ(terms.Row(1).Compare, 0);
    EXPECT_EQ(terms.Row(1).Logic, 0);

    // An element that is already a term cannot be added again (the double click included).
    EXPECT_FALSE(terms.CanAdd(ElementKey(Relay, 1)));
    EXPECT_EQ(terms.Add(ElementKey(Relay, 1)), -1);
    EXPECT_EQ(terms.RowCount(), 2);

    // n is both the flag number and the expected row: flags 2, 3 and 4 land in rows 2, 3 and 4,
    // which brings the condition to its limit of five terms.
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(terms.Add(ElementKey(Flag, n)), n);
    EXPECT_EQ(terms.RowCount(), 5);
    // A copy of the whole object, so that a refused Add can be compared row by row and not just by
    // its return value.
    const ConditionTerms before = terms;
    EXPECT_FALSE(terms.CanAdd(ElementKey(Flag, 9)));
    EXPECT_EQ(terms.Add(ElementKey(Flag, 9)), -1);
    EXPECT_EQ(terms.AllRows(), before.AllRows());
}

TEST(ConditionTerms, AddFillsAGapWithoutTouchingStoredTerms) {
    // A stored condition with an empty term 1 between used terms 0 and 2.
    ConditionTerms terms;
    terms.Load(MakeCondition({{Relay, 3, 255, 0}, {0, 0, 0, 0}, {Flag, 2, 0, 0x13}}));
    // RowCount counts the used rows, not the highest one: rows 0 and 2 give 2. It is therefore no
    // upper bound for a loop over the rows.
    EXPECT_EQ(terms.RowCount(), 2);
    const ConditionTermRow row2 = terms.Row(2);
    EXPECT_EQ(terms.Add(ElementKey(Flag, 5)), 1);
    EXPECT_EQ(terms.Row(2), row2);
    EXPECT_EQ(terms.Row(0).Key, ElementKey(Relay, 3));
    // With the gap in row 1 filled, the first free row is 3, behind the stored term in row 2.
    EXPECT_EQ(terms.Add(ElementKey(Flag, 6)), 3);
    EXPECT_EQ(terms.Row(2), row2);
    EXPECT_EQ(terms.RowCount(), 4);
}

TEST(ConditionTerms, DeleteMovesTheFollowingTermsUpWithTheirOperators) {
    ConditionTerms terms;
    terms.Load(MakeCondition({{Relay, 3, 255, 0}, {Flag, 2, 0, 0x13}, {SensorLevel, 1, 123, 0x14}}));
    terms.Select(1);
    // Delete returns the row that is selected afterwards. The sensor term moves from row 2 into
    // row 1, so row 1 stays selected.
    EXPECT_EQ(terms.Delete(), 1);
    EXPECT_EQ(terms.RowCount(), 2);
    EXPECT_EQ(terms.Row(0).Key, ElementKey(Relay, 3));
    EXPECT_EQ(terms.Row(1).Key, ElementKey(SensorLevel, 1));
    EXPECT_EQ(terms.Row(1).LevelTag, SensorLevel * 256 + 123);
    EXPECT_EQ(terms.Row(1).Compare, CompareOperator::LessOrEqual);
    EXPECT_EQ(terms.Row(1).Logic, LogicOperator::And);
    // The row that became free has to be reset completely, or the moved term would be there twice.
    EXPECT_EQ(terms.Row(2), ConditionTermRow{});

    // Deleting the last term leaves nothing selected.
    terms.Select(1);
    EXPECT_EQ(terms.Delete(), -1);
    EXPECT_EQ(terms.SelectedRow(), -1);
    EXPECT_EQ(terms.RowCount(), 1);
    // Without a selection Delete changes nothing.
    EXPECT_EQ(terms.Delete(), -1);
    EXPECT_EQ(terms.RowCount(), 1);
}

TEST(ConditionTerms, RecordPacksEveryRowAndZeroesTheRest) {
    ConditionTerms terms;
    // 0xF7 has compare part 7 and logic part 15. Both are unknown, so they read as 0 and the byte
    // is saved as 0.
    terms.Load(MakeCondition({{Relay, 3, 255, 0xF7}, {Flag, 2, 0, 0x13}}));
    terms.SetLevelTag(1, Flag * 256 + 255);
    terms.SetCompare(1, CompareOperator::LessOrEqual);
    // Row 1 was loaded with 0x13. After the two setters it has compare 4 and logic 0, which packs
    // to 0 * 16 + 4 = 4.
    terms.SetLogic(1, LogicOperator::Or);
    // The name is 60 characters long and the name field holds 50, so the last ten are cut off.
    const ConditionRec rec = terms.ToRecord(std::string(60, 'x'));
    EXPECT_EQ(rec.Name.Raw(), std::string(50, 'x'));
    const std::array<Byte, 6> kinds{Relay, Flag, 0, 0, 0, 0};
    const std::array<Byte, 6> numbers{3, 2, 0, 0, 0, 0};
    const std::array<Byte, 6> levels{255, 255, 0, 0, 0, 0};
    const std::array<Byte, 6> ops{0, 4, 0, 0, 0, 0};  // an unknown operator byte is saved as "=" "OR"
    EXPECT_EQ(rec.TermKind, kinds);
    EXPECT_EQ(rec.TermNumber, numbers);
    EXPECT_EQ(rec.TermLevel, levels);
    EXPECT_EQ(rec.TermOperator, ops);

    // A stored sixth element is never written back.
    ConditionRec six = MakeCondition({{Relay, 1, 255, 0}});
    // The sixth element is set directly in the record, because the rows take five terms and Add
    // could not produce it.
    six.TermKind[5] = Flag;
    six.TermNumber[5] = 1;
    ConditionTerms t6;
    t6.Load(six);
    EXPECT_EQ(t6.ToRecord(" Lead").TermKind[5], 0);
    // The leading blank belongs to the name and has to survive the trip through the record.
    EXPECT_EQ(t6.ToRecord(" Lead").Name.TrimmedString(), " Lead");
}
