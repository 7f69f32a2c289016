/*
 * Checks how a selection made in a list becomes stored bytes when the stored reference may be one
 * that the list cannot show. Both tests are driven by tables: each row gives the bytes before, the
 * selection handed over and the bytes expected after. The first test runs its rows through two
 * store functions, since the start function and the no-action alarm have to follow the same rule.
 * The second does so for zones, which are held in a single byte.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "model/Kinds.h"
#include "shell/SelectorRules.h"

using namespace zeb;

namespace {

constexpr int LocalMood = ElementKind::LocalMood;
constexpr int Relay = ElementKind::Relay;

// An empty SelectedKey is ambiguous by itself, and ChosenIn settles it: {LocalMood, 30} stays as
// it is when the list was left alone, but becomes {0, 0} once the user has chosen in it. Kind 0
// refers to nothing, so its leftover number is cleared even when untouched: {0, 7} becomes {0, 0}.
struct ReferenceCase {
    const char* Name;
    std::array<int, 2> Stored;
    std::optional<std::int32_t> SelectedKey;
    bool ChosenIn;
    std::array<int, 2> Expected;
};

// Local mood 30 without a name and relay 40 on no module are listed by no element list; local mood 2 is.
const ReferenceCase ReferenceCases[] = {
    {"unlisted mood, untouched", {LocalMood, 30}, std::nullopt, false, {LocalMood, 30}},
    {"unlisted relay, untouched", {Relay, 40}, std::nullopt, false, {Relay, 40}},
    {"kind the list does not offer, untouched", {ElementKind::Flag, 3}, std::nullopt, false, {ElementKind::Flag, 3}},
    {"unlisted mood, kind chosen again", {LocalMood, 30}, std::nullopt, true, {0, 0}},
    {"unlisted mood, listed one chosen", {LocalMood, 30}, ElementKey(LocalMood, 2), true, {LocalMood, 2}},
    {"listed mood, untouched", {LocalMood, 2}, ElementKey(LocalMood, 2), false, {LocalMood, 2}},
    {"listed mood, None chosen", {LocalMood, 2}, std::nullopt, true, {0, 0}},
    {"kind 0, untouched", {0, 7}, std::nullopt, false, {0, 0}},
};

}  // namespace

TEST(OptionsSelectors, StartFunctionAndNoActionAlarmKeepAnUnlistedReferenceUntilChosenIn) {
    for (const ReferenceCase& c : ReferenceCases) {
        SystemSettingsRec settings;
        settings.StartKind = static_cast<Byte>(c.Stored[0]);
        settings.StartNumber = static_cast<Byte>(c.Stored[1]);
        // A neighbouring field with a known value, to show that the store writes the reference and
        // nothing beside it.
        settings.LongPress = 9;
        StoreStartFunction(settings, {c.SelectedKey, c.ChosenIn});
        EXPECT_EQ((std::array<int, 2>{settings.StartKind, settings.StartNumber}), c.Expected) << c.Name;
        EXPECT_EQ(settings.LongPress, 9) << c.Name;

        NoActionTimerRec timer;
        timer.ServiceKind = static_cast<Byte>(c.Stored[0]);
        timer.ServiceNumber = static_cast<Byte>(c.Stored[1]);
        timer.Reserved = 0x5A;
        timer.Delay = 40;
        StoreNoActionAlarm(timer, {c.SelectedKey, c.ChosenIn});
        EXPECT_EQ((std::array<int, 4>{timer.ServiceKind, timer.ServiceNumber, timer.Reserved, timer.Delay}),
                  (std::array<int, 4>{c.Expected[0], c.Expected[1], 0x5A, 40}))
            << c.Name;
    }
}

// Stored byte n means zone n - 1; the lists carry "None" as -1 and a zone as its key.
TEST(RoomSelectors, ZoneListStoresItsSelectionOrKeepsAZoneItDoesNotList) {
    struct Case {
        const char* Name;
        std::optional<std::int32_t> Selected;
        int Stored;
        int Expected;
    };
    // An empty selection differs from -1: it returns the stored byte unchanged, up to 255, whereas
    // -1 stores 0. A listed zone is stored one higher, so audio zone 3 gives 4.
    const Case cases[] = {
        {"None selected", -1, 4, 0},
        {"audio zone 3 selected", ElementKey(ElementKind::AudioZone, 3), 0, 4},
        {"sensor 0 selected", ElementKey(ElementKind::Sensor, 0), 9, 1},
        {"undefined audio zone 4 shown without selection", std::nullopt, 5, 5},
        {"sensor 8 beyond the model shown without selection", std::nullopt, 9, 9},
        {"sensor 254 shown without selection", std::nullopt, 255, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoomZoneToStore(c.Selected, static_cast<Byte>(c.Stored)), c.Expected) << c.Name;
}
