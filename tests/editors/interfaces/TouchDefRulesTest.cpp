/*
 * Checks the rules behind the interface editor: which types and addresses an interface may take,
 * what a type change does to its keys, and how the panel's keys are laid out, coloured and reached
 * with the arrow keys. Rules that depend on neighbouring addresses get an installation filled by
 * Put, the others a single record from Panel. A type change runs in two steps: the plan only
 * decides whether to refuse, ask or change, and ApplyTypeChange then alters the record without
 * asking. The ID code and the key remarks are covered here as well.
 */
#include <gtest/gtest.h>

#include "editors/interfaces/TouchDefRules.h"
#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"

using namespace zeb;

namespace {

// The language offset is set before the installation is made, so a test does not depend on an
// offset left by an earlier one.
Installation Magnora() {
    SetLanguageOffset(0);
    return zeb::testing::MakeEmptyInstallation(ModelIndex::Magnora);
}

// Occupies an address. The name matters as much as the type, because an address with a blank name
// counts as free; its form "I7" for address 7 also lets a test see later whether something else
// has replaced it.
void Put(Installation& inst, int address, int type) {
    inst.Interfaces[static_cast<std::size_t>(address)].Name = "I" + std::to_string(address);
    inst.Interfaces[static_cast<std::size_t>(address)].Type = static_cast<Byte>(type);
}

// A record that stands alone, in no installation's table, as the editor's working copy does while
// the stored interfaces stay untouched.
InterfaceRec Panel(int type) {
    InterfaceRec r;
    r.Name = "Panel";
    r.Type = static_cast<Byte>(type);
    return r;
}

}  // namespace

TEST(InterfaceTypeList, DependsOnTheTypeTheInterfaceOpensWith) {
    // The order counts, since whole lists are compared. Types 1, 2, 4 and 17 to 21 are absent
    // here: an interface is offered them only when it already opens with one of that group, and 2
    // or 4 then goes in front of this list.
    const std::vector<int> others = {5, 8, 6, 16, 26, 10, 9, 12, 11, 13, 14, 22, 23, 27, 28, 15, 24, 25, 29};
    EXPECT_EQ(OfferedInterfaceTypes(1).Types, std::vector<int>{1});
    EXPECT_FALSE(OfferedInterfaceTypes(1).Locked);
    for (int t : {17, 18, 19, 20, 21}) {
        EXPECT_EQ(OfferedInterfaceTypes(t).Types, (std::vector<int>{17, 18, 19, 20, 21})) << t;
        // Types 17 to 21 share one list that is offered but locked; type 1 has a list of one entry
        // and is not locked.
        EXPECT_TRUE(OfferedInterfaceTypes(t).Locked);
    }
    EXPECT_EQ(OfferedInterfaceTypes(8).Types, others);
    std::vector<int> with2 = others;
    with2.insert(with2.begin(), 2);
    EXPECT_EQ(OfferedInterfaceTypes(2).Types, with2);
    std::vector<int> with4 = others;
    with4.insert(with4.begin(), 4);
    EXPECT_EQ(OfferedInterfaceTypes(4).Types, with4);
    for (int t : {2, 4, 8, 29}) EXPECT_FALSE(OfferedInterfaceTypes(t).StoredTypeAdded) << t;
}

TEST(InterfaceTypeList, ATypeNoListOffersIsPutFirst) {
    // A damaged file: the interface still opens with its own type selected.
    for (int t : {0, 3, 7, 30, 200}) {
        const InterfaceTypeList list = OfferedInterfaceTypes(t);
        ASSERT_FALSE(list.Types.empty());
        EXPECT_EQ(list.Types.front(), t);
        EXPECT_TRUE(list.StoredTypeAdded);
        EXPECT_FALSE(list.Locked);
        // The 19 ordinary types plus the stored one in front.
        EXPECT_EQ(list.Types.size(), 20u);
    }
}

// The editor's rule names exactly the interfaces that a load gives their name again: every address of every
// model holds an interface of the installer's own, then the model is set as the loader sets it.
TEST(BuiltInInterfaces, TheRuleNamesWhatALoadRebuilds) {
    for (int model = 0; model <= 4; ++model) {
        Installation inst = zeb::testing::MakeEmptyInstallation(static_cast<std::uint8_t>(model));
        const int last = inst.ModelLimits.MaxInterfaceAddress;
        // Every address is occupied first, so that a name that differs after SetModel must have
        // been written by SetModel.
        for (int a = 0; a <= last; ++a) Put(inst, a, InterfaceType::Panel8);
        SetModel(inst, model);
        int rebuilt = 0;
        for (int a = 0; a <= last; ++a) {
            const NameText& name = inst.Interfaces[static_cast<std::size_t>(a)].Name;
            // At address 7, a name that is neither blank nor "I7" was given by the load. An
            // interface that was merely emptied does not count as rebuilt.
            const bool byLoad = !name.IsBlank() && name.TrimmedString() != "I" + std::to_string(a);
            EXPECT_EQ(IsRebuiltEveryLoad(inst, a), byLoad) << "model " << model << ", address " << a;
            rebuilt += byLoad;
        }
        // The counts guard against a comparison that passes because both sides say false
        // everywhere.
        EXPECT_EQ(rebuilt, model == ModelIndex::Quilla ? 6 : model == ModelIndex::Terrax ? 3 : 1) << model;
        // The table is longer than the model's address range; the addresses beyond it must never
        // be reported as rebuilt.
        for (int a = last + 1; a < static_cast<int>(inst.Interfaces.size()); ++a) EXPECT_FALSE(IsRebuiltEveryLoad(inst, a));
    }
}

TEST(ExtensionRule, MainInterfaceWithinFourAddressesBelowWithOnlyExtensionsBetween) {
    struct Case {
        const char* what;
        int address;
        std::vector<std::pair<int, int>> interfaces;  // address, type
        bool accepted;
    };
    // Type 23 needs a main interface of type 22, type 28 one of type 27. From address 5 the search
    // reaches down to address 1, so a main at 1 is accepted and one at 0 is not. Whatever lies
    // between must be an extension of the same kind: a touch panel or a free address breaks the
    // chain. Addresses 0 and 1 are refused even with a main right below.
    const Case cases[] = {
        {"BEO at 1, extensions at 2..4", 5, {{1, 22}, {2, 23}, {3, 23}, {4, 23}}, true},
        {"BEO right below", 2, {{1, 22}}, true},
        {"touch panel at 4", 5, {{1, 22}, {2, 23}, {3, 23}, {4, 8}}, false},
        {"BEO at 0, extensions at 1..4", 5, {{0, 22}, {1, 23}, {2, 23}, {3, 23}, {4, 23}}, false},
        {"BEO at 1 is five below", 6, {{1, 22}, {2, 23}, {3, 23}, {4, 23}, {5, 23}}, false},
        {"a free address between", 4, {{1, 22}, {3, 23}}, false},
        {"address 1 always", 1, {{0, 22}}, false},
        {"address 0 always", 0, {}, false},
        {"BOSE extension needs BOSE", 3, {{2, 22}}, false},
    };
    for (const Case& c : cases) {
        Installation inst = Magnora();
        for (auto [a, t] : c.interfaces) Put(inst, a, t);
        // The label chooses the type under test: a text beginning with "BOSE" tests type 28, all
        // others type 23. Rewording a label can therefore change what its row checks.
        const int type = std::string(c.what).find("BOSE") == 0 ? 28 : 23;
        EXPECT_EQ(ExtensionTypeAccepted(inst, c.address, type), c.accepted) << c.what;
    }
    Installation inst = Magnora();
    Put(inst, 7, 27);
    Put(inst, 8, 28);
    EXPECT_TRUE(ExtensionTypeAccepted(inst, 9, 28));
    // The chain at 7 and 8 is a complete one for type 28, but it does not serve an extension of
    // the other kind.
    EXPECT_FALSE(ExtensionTypeAccepted(inst, 9, 23));
    EXPECT_TRUE(ExtensionTypeAccepted(inst, 0, 8));  // not an extension type: no rule
}

TEST(TypeChange, PlanFollowsKeyClassesAndTheDisplayKeys) {
    Installation inst = Magnora();
    struct Case {
        const char* what;
        int from, to;
        int key;           // key with a short-press function, -1 none
        bool longOnly;     // the key has only a long-press function
        TypeChangeAction action;
        bool clear;
        int check;
    };
    // The check value explains the plan. 0 means the keys can stay. -1 means the key class changes
    // and no key has a short-press function, so the keys are cleared without a question; 1 is the
    // same change with such a function, so the user is asked. 2 means the class stays but a key
    // from 3 to 5, needed for the display functions of types 5 and 26, is in use. Going from 8 to
    // 5, key 4 therefore asks and key 6 does not. A long-press function alone raises no question.
    const Case cases[] = {
        {"8 to 11, no functions", 8, 11, -1, false, TypeChangeAction::Change, true, -1},
        {"8 to 11, key 2 has a function", 8, 11, 2, false, TypeChangeAction::AskThenChange, true, 1},
        {"8 to 11, long press only", 8, 11, 2, true, TypeChangeAction::Change, true, -1},
        {"8 to 5, key 4", 8, 5, 4, false, TypeChangeAction::AskThenChange, false, 2},
        {"8 to 5, key 6", 8, 5, 6, false, TypeChangeAction::Change, false, 0},
        {"8 to 26, key 3", 8, 26, 3, false, TypeChangeAction::AskThenChange, false, 2},
        {"5 to 8", 5, 8, 3, false, TypeChangeAction::Change, false, 0},
        {"14 to 22: both audio", 14, 22, 0, false, TypeChangeAction::Change, false, 0},
        {"24 to 14: alarm to audio", 24, 14, 7, false, TypeChangeAction::AskThenChange, true, 1},
        {"11 to 12: both sensors", 11, 12, 0, false, TypeChangeAction::Change, false, 0},
        {"3 (damaged) to 8", 3, 8, 0, false, TypeChangeAction::Change, false, 0},
    };
    for (const Case& c : cases) {
        InterfaceRec work = Panel(c.from);
        if (c.key >= 0) {
            ButtonRec& k = work.Buttons[static_cast<std::size_t>(c.key)];
            if (c.longOnly) k.LongKind = ElementKind::LocalMood;
            else k.ShortKind = ElementKind::LocalMood | ButtonControlBit;
        }
        EXPECT_EQ(CheckTypeChange(work, c.to), c.check) << c.what;
        // The last argument tells the rule that the form is still loading; 5 is the address of the
        // interface being edited.
        const TypeChangePlan plan = PlanTypeChange(inst, work, 5, c.to, false);
        EXPECT_EQ(plan.Action, c.action) << c.what;
        EXPECT_EQ(plan.ClearKeys, c.clear) << c.what;
        // While the form loads, and for the current type, nothing is checked.
        EXPECT_EQ(PlanTypeChange(inst, work, 5, c.to, true).Action, TypeChangeAction::Refresh);
        EXPECT_EQ(PlanTypeChange(inst, work, 5, c.from, false).Action, TypeChangeAction::Refresh);
    }
    // The extension rule comes before the key check; the current type is refreshed even without a main.
    InterfaceRec ext = Panel(23);
    EXPECT_EQ(PlanTypeChange(inst, Panel(8), 5, 23, false).Action, TypeChangeAction::Refuse);
    EXPECT_EQ(PlanTypeChange(inst, ext, 5, 23, false).Action, TypeChangeAction::Refresh);
}

TEST(TypeChange, ClearingEmptiesEveryKeyAndResetsTheOptions) {
    InterfaceRec work = Panel(8);
    // The zone is held above bit 0 and bit 0 is the IR flag, so zone 3 with IR off is 6, and the
    // value 1 expected after the change is zone 0 with IR on.
    work.AudioZoneIr = (3 << 1);  // zone 3, IR off
    work.SensorZone = 2;
    for (ButtonRec& k : work.Buttons) {
        k.ShortKind = ElementKind::Relay;
        k.ShortNumber = 4;
        k.LongKind = ElementKind::LocalMood | InputInvertedBit;
        k.LongNumber = 2;
        k.Comment = "Hall";
        k.EngravingTop = "TOP";
        k.EngravingBottom = "BOT";
    }
    ApplyTypeChange(work, 11, true);
    EXPECT_EQ(work.Type, 11);
    EXPECT_EQ(work.AudioZoneIr, 1);  // audio zone none, IR on
    EXPECT_EQ(work.SensorZone, 0);
    for (const ButtonRec& k : work.Buttons) {
        // Only the kind bits of the short side are compared, because its flags may be set anew for
        // the new type. The long side must be 0 as a whole: its inverted flag goes together with
        // the function.
        EXPECT_EQ(k.ShortKind & KindBits, 0);
        EXPECT_EQ(k.ShortNumber, 0);
        EXPECT_EQ(k.LongKind, 0);
        EXPECT_EQ(k.LongNumber, 0);
        EXPECT_TRUE(k.Comment.IsBlank());
        EXPECT_TRUE(k.EngravingTop.IsBlank());
        EXPECT_TRUE(k.EngravingBottom.IsBlank());
    }
}

TEST(TypeChange, ToADisplayPanelPutsTheDisplayFunctionsOnKeysThreeToFive) {
    InterfaceRec work = Panel(8);
    // Key 4 is one of the display keys, so its relay is overwritten; key 7 is not, and its flag
    // function has to survive the change.
    work.Buttons[4].ShortKind = ElementKind::Relay;
    work.Buttons[4].ShortNumber = 9;
    work.Buttons[7].ShortKind = ElementKind::Flag;
    work.Buttons[7].ShortNumber = 1;
    ApplyTypeChange(work, 5, false);
    // Pairs of key and display function number: the numbers do not follow the key order, key 4
    // having function 1.
    const std::pair<int, int> lcd[] = {{3, 2}, {4, 1}, {5, 3}};
    for (auto [k, n] : lcd) {
        EXPECT_EQ(work.Buttons[k].ShortKind & KindBits, ElementKind::Lcd) << k;
        EXPECT_EQ(work.Buttons[k].ShortNumber, n) << k;
        EXPECT_EQ(work.Buttons[k].LongKind & KindBits, ElementKind::Lcd) << k;
    }
    EXPECT_EQ(work.Buttons[7].ShortKind & KindBits, ElementKind::Flag);
    // Keys 0..2 have no physical button: no button control.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(work.Buttons[k].ShortKind & ButtonControlBit, 0) << k;
    // Back to 8: the display functions go, without a question.
    EXPECT_EQ(CheckTypeChange(work, 8), 0);
    ApplyTypeChange(work, 8, false);
    for (auto [k, n] : lcd) EXPECT_EQ(work.Buttons[k].ShortKind & KindBits, 0) << k;
}

TEST(AddressEntry, FreeAddressesWithinTheModelMoveTheInterface) {
    Installation inst = Magnora();
    Put(inst, 5, 8);   // the interface being edited
    Put(inst, 7, 8);   // another one
    ASSERT_FALSE(inst.Interfaces[0].Name.IsBlank());  // the unit's own interface: a text without a number reads 0
    struct Case {
        const char* text;
        AddressEntryResult::Outcome outcome;
        int address;
        bool beep;
    };
    using O = AddressEntryResult::Outcome;
    // A text is read by its leading number and rounded, so "6x" gives 6 and "5.6" also gives 6. A
    // refused entry always returns the old address 5. The beep separates two kinds of refusal: a
    // number outside 0 to 99 (-1, 100, 150) is refused silently, one within it that is taken, like
    // 7, may beep. "abc" and the empty text read as 0, which is taken, so they beep too.
    const Case cases[] = {
        {"5", O::Unchanged, 5, false},  {"6", O::Moved, 6, false},      {" 6", O::Moved, 6, false},
        {"6x", O::Moved, 6, false},     {"7", O::Refused, 5, true},     {"150", O::Refused, 5, false},
        {"-1", O::Refused, 5, false},   {"abc", O::Refused, 5, true},   {"", O::Refused, 5, true},
        {"99", O::Moved, 99, false},    {"5.6", O::Moved, 6, false},    {"100", O::Refused, 5, false},
    };
    for (const Case& c : cases) {
        const AddressEntryResult r = CheckAddressEntry(inst, c.text, 5);
        EXPECT_EQ(r.Result, c.outcome) << c.text;
        EXPECT_EQ(r.Address, c.address) << c.text;
        EXPECT_EQ(r.MayBeep, c.beep) << c.text;
    }
    // Beyond the model's highest address (QUILLA: 25) the address is refused with a beep.
    Installation small = zeb::testing::MakeEmptyInstallation(ModelIndex::Quilla);
    // 30 lies within 0 to 99 but above this model's limit, so it belongs to the refusals that
    // beep, although no interface is there.
    const AddressEntryResult r = CheckAddressEntry(small, "30", 5);
    EXPECT_EQ(r.Result, O::Refused);
    EXPECT_TRUE(r.MayBeep);
}

TEST(IdCode, OnlyDigitsOneToNineAreStoredTypedOrderAndReversed) {
    SystemSettingsRec s;
    // The blanks around the code are dropped. The characters are stored as typed and the digits
    // reversed, both filled up with zeros, so a digit 0 in the code could not be told from an
    // unused place.
    ASSERT_TRUE(StoreIdCode(s, " 1234 "));
    const std::array<Byte, 7> chars = {'1', '2', '3', '4', 0, 0, 0};
    const std::array<Byte, 7> digits = {4, 3, 2, 1, 0, 0, 0};
    EXPECT_EQ(s.IdCodeChars, chars);
    EXPECT_EQ(s.IdCodeDigits, digits);
    EXPECT_EQ(IdCodeText(s), "1234");
    // Six digits are the most that is accepted, as "987654" shows below. A blank inside the code
    // is refused, unlike blanks around it.
    for (const char* bad : {"0", "120", "12a", "1234567", "-1", "1 2"}) {
        SystemSettingsRec t = s;
        EXPECT_FALSE(StoreIdCode(t, bad)) << bad;
        EXPECT_EQ(t.IdCodeChars, chars) << bad;  // unchanged
    }
    ASSERT_TRUE(StoreIdCode(s, "987654"));
    EXPECT_EQ(IdCodeText(s), "987654");
    EXPECT_EQ(s.IdCodeDigits[0], 4);
    EXPECT_EQ(s.IdCodeDigits[5], 9);
    // An empty entry is valid and removes the code; it has to clear the places that the six digits
    // used before.
    ASSERT_TRUE(StoreIdCode(s, ""));
    EXPECT_EQ(IdCodeText(s), "");
    EXPECT_EQ(s.IdCodeDigits, (std::array<Byte, 7>{}));
}

TEST(InterfaceOptions, ByType) {
    // Whole option sets are compared, so an option that is on by mistake fails the test just as a
    // missing one does. Types 0 and 3, which no list offers, get the empty set.
    const InterfaceOptionSet panel{true, true, false, true, false};
    for (int t : {2, 4, 5, 6, 8, 9, 10, 16, 23, 26, 28, 29}) EXPECT_EQ(InterfaceOptionsFor(t), panel) << t;
    EXPECT_EQ(InterfaceOptionsFor(1), (InterfaceOptionSet{false, true, true, false, false}));
    for (int t : {13, 25}) EXPECT_EQ(InterfaceOptionsFor(t), (InterfaceOptionSet{false, false, false, false, true}));
    for (int t : {11, 12, 14, 15, 17, 18, 19, 20, 21, 22, 24, 27, 0, 3})
        EXPECT_EQ(InterfaceOptionsFor(t), InterfaceOptionSet{}) << t;
}

TEST(PanelKeys, CaptionsTagsAndUnderlines) {
    InterfaceRec work = Panel(18);
    PanelKeyViews keys = LayoutPanelKeys(work);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(keys[k].Caption, std::to_string(9 + k));
    work.Type = 27;
    // The earlier views are handed in because the layout writes captions only for the keys the
    // type uses. Key 4 therefore still reads "13", from 9 + 4 under type 18, whereas a call
    // without earlier views starts afresh.
    keys = LayoutPanelKeys(work, keys);
    EXPECT_EQ(keys[0].Caption, "A");
    EXPECT_EQ(keys[3].Caption, "D");
    EXPECT_EQ(keys[4].Caption, "13");  // not captioned by type 27: keeps its earlier text (hidden)
    EXPECT_FALSE(keys[4].Shown);
    work.Type = 22;
    work.Buttons[2].LongKind = ElementKind::LocalMood;
    work.Buttons[3].LongKind = InputInvertedBit;  // inverted only: no second function
    keys = LayoutPanelKeys(work, keys);
    // Type 22 has two sets of keys with the same captions: keys 0 and 8 both read "1". The
    // underline marks a key with a long-press function, so the flag bit alone on key 3 gives none.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(keys[k].Caption, std::to_string(k + 1));
        EXPECT_EQ(keys[k + 8].Caption, std::to_string(k + 1));
        EXPECT_TRUE(keys[k].ButtonControl);
        EXPECT_EQ(keys[k].Underline, k == 2) << k;
    }
    // Types 5 and 26 have a display, and their keys 0 to 2 get no button control; this matches
    // what ApplyTypeChange stores for type 5.
    for (int t : {5, 26}) {
        work.Type = static_cast<Byte>(t);
        keys = LayoutPanelKeys(work);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(keys[k].ButtonControl, k > 2) << t << "/" << k;
    }
}

TEST(PanelKeys, TwoButtonPanelExample) {
    // The 174 x 292 picture at (73, 35) (73.5 rounded down): key 0 at (109, 129), key 7 at (181, 223).
    const PanelKeyViews keys = LayoutPanelKeys(Panel(2));
    EXPECT_EQ(keys[0].X, 109);
    EXPECT_EQ(keys[0].Y, 129);
    EXPECT_EQ(keys[7].X, 181);
    EXPECT_EQ(keys[7].Y, 223);
    EXPECT_EQ(keys[0].Width, 27);
    EXPECT_EQ(keys[0].Height, 37);
    // Of the eight keys shown for type 2, only 3 and 5 get a face; the second set, 8 to 15, stays
    // hidden.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(keys[k].Face, k == 3 || k == 5) << k;
    for (int k = 8; k < 16; ++k) EXPECT_FALSE(keys[k].Shown);
}

TEST(KeyLines, ColourFromTheFlagsForPanelsAndInputsOnly) {
    struct Case { Byte shortKind; std::uint32_t rgb; };
    // The two top bits of the short kind choose one of four colours. The last row adds kind 5 to
    // both flags and expects the same white, so the function itself must not influence the colour.
    const Case cases[] = {{192, 0xFFFFFF}, {128, 0xFFC0C0}, {64, 0xC0FFFF}, {0, 0xC0C0C0}, {192 | 5, 0xFFFFFF}};
    for (const Case& c : cases) {
        ButtonRec k;
        k.ShortKind = c.shortKind;
        EXPECT_EQ(KeyLine(k).Rgb, c.rgb) << int(c.shortKind);
        EXPECT_FALSE(KeyLine(k).StrikeOut);
        // The strike-out comes from the inverted flag, which is kept on the long-press side even
        // when the key has no long function.
        k.LongKind = InputInvertedBit;
        EXPECT_TRUE(KeyLine(k).StrikeOut);
    }
    for (int t : {2, 4, 5, 6, 8, 16, 26, 9, 10, 17, 18, 19, 20}) EXPECT_TRUE(HasKeyLines(t)) << t;
    for (int t : {0, 1, 3, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 27, 28, 29}) EXPECT_FALSE(HasKeyLines(t)) << t;
}

TEST(KeyNavigation, UpAndDownAmongVisibleKeys) {
    std::array<bool, 16> visible{};
    // Keys 4 to 7 are hidden, which leaves a gap. Going up from 8 skips it and lands on 3, while
    // going down from 3 finds nothing, since the search ends at key 7. Key 9 has no key below it
    // for the same reason, although 10 is visible, and going up from 0 does not wrap round.
    for (int k : {0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15}) visible[k] = true;  // type 22
    EXPECT_EQ(KeyAbove(2, visible), 1);
    EXPECT_EQ(KeyAbove(0, visible), std::nullopt);
    EXPECT_EQ(KeyAbove(9, visible), 8);
    EXPECT_EQ(KeyAbove(8, visible), 3);
    EXPECT_EQ(KeyBelow(2, visible), 3);
    EXPECT_EQ(KeyBelow(3, visible), std::nullopt);  // Down never goes beyond key 7
    EXPECT_EQ(KeyBelow(9, visible), std::nullopt);
}

TEST(KeyRemarks, ToolTipIsTheFirstLineAndRemarksAreLeftAligned) {
    InterfaceRec work;
    work.Buttons[0].Comment = "Hall\r\nleft";
    work.Buttons[1].Comment = "   Porch light  ";
    work.Buttons[2].Comment = "";
    // The tool tip stops at the line break and drops the blanks around the text. The remark itself
    // keeps its second line, also after LeftAlignRemarks.
    EXPECT_EQ(KeyToolTip(work.Buttons[0]), "Hall");
    EXPECT_EQ(KeyToolTip(work.Buttons[1]), "Porch light");
    EXPECT_EQ(KeyToolTip(work.Buttons[2]), "");
    LeftAlignRemarks(work);
    EXPECT_EQ(work.Buttons[1].Comment.Trimmed(), "Porch light");
    EXPECT_EQ(work.Buttons[0].Comment.Trimmed(), "Hall\r\nleft");
}
