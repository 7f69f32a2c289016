/*
 * Checks the rules that decide what the key editor offers for an interface type and key, and how a
 * key's short-press and long-press functions are written. They need no installation: the display
 * rules take plain type, key and kind numbers, and the writing rules work on a single key record.
 * The long-press rules build on each other, since a long function counts as automatic when it is
 * the companion of the current short function with the same number.
 */
#include <gtest/gtest.h>

#include "editors/interfaces/KeyFunctionRules.h"

using namespace zeb;

namespace {

// Flattens a tab set to texts such as "9a:922", so that a failed comparison prints readable values
// and the order of the tabs counts too. A missing set also gives an empty list, which is why the
// analog inputs are checked with has_value instead.
std::vector<std::string> Keys(const std::optional<std::vector<KeyTab>>& tabs) {
    std::vector<std::string> keys;
    if (tabs)
        for (const KeyTab& t : *tabs) keys.push_back(t.Key + ":" + std::to_string(t.TextId));
    return keys;
}

ButtonRec Key(int shortKind, int shortNumber, int longKind, int longNumber) {
    ButtonRec k;
    k.ShortKind = static_cast<Byte>(shortKind);
    k.ShortNumber = static_cast<Byte>(shortNumber);
    k.LongKind = static_cast<Byte>(longKind);
    k.LongNumber = static_cast<Byte>(longNumber);
    return k;
}

}  // namespace

TEST(KeyTabs, EachTypeAndKeyHasItsTabSet) {
    using V = std::vector<std::string>;
    const V touch{"9a:922", "2a:923", "8a:15", "7a:14"};
    struct Case {
        int Type, Key;
        V Tabs;
    };
    // Types 22 and 27 appear twice because the tabs depend on the key as well: key 3 of type 22
    // has the "3a" tab, key 9 has "2a" in its place.
    const Case cases[] = {
        {2, 0, touch},  {4, 3, touch},  {5, 7, touch},  {6, 0, touch},  {8, 0, touch},  {9, 0, touch},
        {10, 0, touch}, {16, 0, touch}, {23, 0, touch}, {26, 0, touch}, {28, 0, touch}, {1, 0, touch},
        {17, 0, touch}, {18, 0, touch}, {19, 0, touch}, {20, 0, touch},
        {13, 0, {"9a:922", "8a:15", "7a:14"}},
        {14, 0, {"3a:16", "7a:14"}},
        {15, 0, {"3a:16", "7a:14"}},
        {22, 3, {"3a:16", "7a:14"}},
        {22, 9, {"2a:205", "7a:14"}},
        {27, 0, {"3a:16", "7a:14"}},
        {27, 12, {"2a:205", "7a:14"}},
        {24, 0, {"10a:16", "7a:14", "9a:205"}},
        {25, 4, {"2a:205", "7a:14"}},
        {29, 0, {"7a:14"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Keys(KeyTabSet(c.Type, c.Key)), c.Tabs) << c.Type << " key " << c.Key;
    // The analog inputs build their own tabs.
    for (int t : {11, 12, 21}) EXPECT_FALSE(KeyTabSet(t, 0).has_value()) << t;
}

TEST(KeyTabs, FrameNumberIsTheLeadingNumberOfTheKey) {
    EXPECT_EQ(TabFrameNumber("9a"), 9);
    // Two digits make sure the whole leading number is read and not just its first character; a
    // key without a leading digit gives 0.
    EXPECT_EQ(TabFrameNumber("10a"), 10);
    EXPECT_EQ(TabFrameNumber("a"), 0);
    EXPECT_EQ(TabFrameNumber(""), 0);
}

TEST(KeyTabs, LongTabComesBackExceptOnTelephoneAlarmAndChipCard) {
    for (int t : {13, 24, 25}) EXPECT_FALSE(LongTabReturns(t)) << t;
    for (int t : {1, 2, 8, 17, 22, 26}) EXPECT_TRUE(LongTabReturns(t)) << t;
}

TEST(KeyControls, OptionPanelFollowsTypeAndKey) {
    struct Case {
        int Type, Key;
        std::optional<bool> Flags, Invert, Engraving;
        bool Remarks;
    };
    // An empty optional is not equal to one holding false, so these rows, which all hold a value,
    // accept no undecided answer. For type 22 the key turns two controls round: key 1 has remarks
    // and no engraving, key 9 engraving and no remarks.
    const Case cases[] = {
        {8, 0, true, false, true, true},     {1, 2, true, false, true, true},
        {13, 0, true, false, true, true},    {18, 5, true, true, true, true},
        {14, 0, false, false, false, true},  {24, 3, false, false, false, true},
        {22, 1, false, false, false, true},  {22, 9, false, false, true, false},
        {27, 8, false, false, true, false},  {25, 0, false, false, true, true},
        {29, 0, false, false, false, true},  {11, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        const KeyControlVisibility v = KeyControlsFor(c.Type, c.Key);
        EXPECT_EQ(v.ButtonFlags, c.Flags) << c.Type << " key " << c.Key;
        EXPECT_EQ(v.Invert, c.Invert) << c.Type << " key " << c.Key;
        EXPECT_EQ(v.Engraving, c.Engraving) << c.Type << " key " << c.Key;
        EXPECT_EQ(v.Remarks, c.Remarks) << c.Type << " key " << c.Key;
    }
}

TEST(KeyControls, EngravingLabelShowsTheKeyThatOwnsTheEngraving) {
    EXPECT_EQ(EngravingLabelKey(8, 3), 3);
    // Keys from 8 up share the record of the key eight lower, so key 9 shows the engraving of key
    // 1 and key 15 that of key 7.
    EXPECT_EQ(EngravingLabelKey(22, 9), 1);
    EXPECT_EQ(EngravingLabelKey(27, 15), 7);
    for (int t : {11, 12, 14, 15, 21, 24, 29}) EXPECT_FALSE(EngravingLabelKey(t, 0).has_value()) << t;
    EXPECT_FALSE(EngravingLabelKey(22, 1).has_value());
    EXPECT_EQ(KeyRecordIndex(9), 1);
    EXPECT_EQ(KeyRecordIndex(7), 7);
}

TEST(LongCompanion, TableOfCompanions) {
    const std::pair<int, int> table[] = {{2, 16},  {6, 6},   {21, 26}, {22, 25}, {30, 30}, {32, 32}, {33, 33},
                                         {36, 45}, {37, 46}, {38, 47}, {39, 48}, {40, 49}, {41, 43}, {42, 35}};
    for (const auto& [s, l] : table) EXPECT_EQ(LongCompanionKind(s), l) << s;
    // 0 is the answer for a kind without a companion, and also the kind of an empty key.
    for (int k : {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16, 23, 24, 34, 43, 54}) EXPECT_EQ(LongCompanionKind(k), 0) << k;
}

TEST(LongCompanion, AutomaticLongFollowsTheShortFunction) {
    struct Case {
        const char* What;
        ButtonRec Before;
        int Kind, Number;
        bool Changed;
        int LongKind, LongNumber;
    };
    // Before holds the key with its old short function; Kind and Number are the new one. With 2/5
    // short and 16/5 long, the long is the companion of the old short, so it follows to 16/7. With
    // 16/6 the numbers differ, so it counts as chosen by the user and stays. An automatic long is
    // cleared when the new kind has no companion, as with local mood 2.
    const Case cases[] = {
        {"empty key, dimmer 5 gets continuous dimming 5", Key(0, 0, 0, 0), 2, 5, true, 16, 5},
        {"automatic long follows dimmer 7", Key(2, 5, 16, 5), 2, 7, true, 16, 7},
        {"automatic long goes with local mood 2", Key(2, 5, 16, 5), 8, 2, true, 0, 0},
        {"chosen long stays with dimmer 7", Key(2, 5, 8, 3), 2, 7, false, 8, 3},
        {"chosen long stays with a relay", Key(2, 5, 8, 3), 1, 4, false, 8, 3},
        {"continuous dimming of another number is chosen", Key(2, 5, 16, 6), 2, 7, false, 16, 6},
        {"motor keeps its companion", Key(6, 1, 6, 1), 6, 2, true, 6, 2},
        {"flag bits stay", Key(0xC0 | 2, 5, 0x40 | 16, 5), 2, 9, true, 0x40 | 16, 9},
        {"no companion, no long, nothing", Key(1, 3, 0, 0), 8, 1, false, 0, 0},
        {"up of a sensor gets day", Key(0, 0, 0, 0), 21, 2, true, 26, 2},
        {"audio on gets on extra", Key(0, 0, 0, 0), 36, 1, true, 45, 1},
    };
    for (const Case& c : cases) {
        ButtonRec k = c.Before;
        // The rule has to run before the new short function is written: it compares the long
        // function with the old short one to tell an automatic long from a chosen one.
        EXPECT_EQ(ApplyAutomaticLongRule(k, c.Kind, c.Number), c.Changed) << c.What;
        EXPECT_EQ(k.LongKind, c.LongKind) << c.What;
        EXPECT_EQ(k.LongNumber, c.LongNumber) << c.What;
        EXPECT_EQ(k.ShortKind, c.Before.ShortKind) << c.What;  // the short function is the caller's
    }
    EXPECT_TRUE(LongIsAutomatic(Key(2, 5, 16, 5)));
    EXPECT_FALSE(LongIsAutomatic(Key(2, 5, 16, 4)));
    // An empty key is not automatic, although kind 0 has companion 0 and both numbers are equal.
    EXPECT_FALSE(LongIsAutomatic(Key(0, 0, 0, 0)));
}

TEST(KeyFunctions, KindsAreWrittenWithTheFlagBitsKept) {
    // Both kinds carry flag bits from the start. Writing kind 2 over 0xC0 | 5 must give 0xC0 | 2,
    // and clearing must leave 0xC0, so only the kind bits and the number may change.
    ButtonRec k = Key(0xC0 | 5, 3, 0x40 | 8, 2);
    SetShortFunction(k, 2, 7);
    EXPECT_EQ(k.ShortKind, 0xC0 | 2);
    EXPECT_EQ(k.ShortNumber, 7);
    ClearShortFunction(k);
    EXPECT_EQ(k.ShortKind, 0xC0);
    EXPECT_EQ(k.ShortNumber, 0);
    SetLongFunction(k, 16, 7);
    EXPECT_EQ(k.LongKind, 0x40 | 16);
    ClearLongFunction(k);
    EXPECT_EQ(k.LongKind, 0x40);
    EXPECT_EQ(k.LongNumber, 0);
}

TEST(KeyFunctions, GroupsButtonsAndSummary) {
    // Kinds 21 and 27 share list entry 65, and 32 and 49 share 66; the others listed stand for
    // themselves.
    const std::pair<int, int> groups[] = {{21, 65}, {27, 65}, {32, 66}, {49, 66}, {20, 20}, {28, 28}, {50, 50}, {5, 5}};
    for (const auto& [kind, group] : groups) EXPECT_EQ(KindListGroup(kind), group) << kind;

    for (int k : {0, 1, 2, 14, 30, 51, 53, 65, 66}) EXPECT_FALSE(FunctionButtonsShown(k)) << k;
    for (int k : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 54}) EXPECT_TRUE(FunctionButtonsShown(k)) << k;

    // The two flags are separate answers: kinds 8 to 10 have both, kinds such as 3 or 54 only the
    // first, and the grouped kinds neither.
    for (int k : {8, 9, 10}) EXPECT_EQ(ElementButtonsFor(k), (ElementButtons{true, true})) << k;
    for (int k : {14, 21, 27, 32, 49}) EXPECT_EQ(ElementButtonsFor(k), (ElementButtons{false, false})) << k;
    for (int k : {3, 4, 5, 11, 15, 54}) EXPECT_EQ(ElementButtonsFor(k), (ElementButtons{true, false})) << k;

    EXPECT_EQ(KeySummaryText("Short", "DIM", "5 Hall"), "Short: DIM 5 Hall");
    EXPECT_TRUE(ShortKindTakesLongTab(11));
    EXPECT_TRUE(ShortKindTakesLongTab(12));
    EXPECT_FALSE(ShortKindTakesLongTab(5));
}
