/*
 * Decides by interface type and key number which tabs and controls a key shows, and packs function
 * kinds into key records. Most functions are plain lookups; the Set and Clear functions and
 * ApplyAutomaticLongRule are the ones that change a key. The companion table serves both to
 * recognize an automatic long press and to write a new one.
 */
#include "editors/interfaces/KeyFunctionRules.h"

#include <array>
#include <cctype>
#include <initializer_list>
#include <utility>

namespace zeb {

namespace {

// The same frame can appear under two captions: "9a" comes with 922 or 205, and "2a" with 923 or
// 205.
const KeyTab TabShort{"9a", 922};
const KeyTab TabLong{"2a", 923};
const KeyTab TabPreview{"8a", 15};
const KeyTab TabOptions{"7a", 14};
const KeyTab TabName{"3a", 16};
const KeyTab TabAlarmName{"10a", 16};
const KeyTab TabFunction{"9a", 205};
const KeyTab TabSecondFunction{"2a", 205};

bool IsOneOf(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}

// The short-press kinds with a long-press companion.
constexpr std::array<std::pair<int, int>, 14> Companions{{
    {2, 16}, {6, 6}, {21, 26}, {22, 25}, {30, 30}, {32, 32}, {33, 33},
    {36, 45}, {37, 46}, {38, 47}, {39, 48}, {40, 49}, {41, 43}, {42, 35},
}};

}  // namespace

std::optional<std::vector<KeyTab>> KeyTabSet(int type, int currentKey) {
    if (IsOneOf(type, {11, 12, 21})) return std::nullopt;
    if (IsOneOf(type, {2, 4, 5, 6, 8, 9, 10, 16, 23, 26, 28, 1, 17, 18, 19, 20}))
        return std::vector<KeyTab>{TabShort, TabLong, TabPreview, TabOptions};
    if (type == 13) return std::vector<KeyTab>{TabShort, TabPreview, TabOptions};
    if (type == 14 || type == 15) return std::vector<KeyTab>{TabName, TabOptions};
    if (type == 22 || type == 27)
        return currentKey > 7 ? std::vector<KeyTab>{TabSecondFunction, TabOptions} : std::vector<KeyTab>{TabName, TabOptions};
    if (type == 24) return std::vector<KeyTab>{TabAlarmName, TabOptions, TabFunction};
    if (type == 25) return std::vector<KeyTab>{TabSecondFunction, TabOptions};
    if (type == 29) return std::vector<KeyTab>{TabOptions};
    // A stored type that no list offers: the tabs of a touch panel, so every key can be edited.
    return std::vector<KeyTab>{TabShort, TabLong, TabPreview, TabOptions};
}

int TabFrameNumber(const std::string& tabKey) {
    int n = 0;
    for (char c : tabKey) {
        // The cast matters because isdigit is undefined for a negative char value.
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool LongTabReturns(int type) { return !IsOneOf(type, {13, 24, 25}); }

KeyControlVisibility KeyControlsFor(int type, int currentKey) {
    KeyControlVisibility v;
    if (IsOneOf(type, {2, 4, 5, 6, 8, 9, 10, 16, 23, 26, 28})) {
        v.ButtonFlags = true;
        v.Invert = false;
        v.Engraving = true;
    } else if (IsOneOf(type, {1, 13, 17, 18, 19, 20})) {
        v.ButtonFlags = true;
        // Of the types in this branch, 17 to 20 pass and 1 and 13 do not.
        v.Invert = type >= 17;
        v.Engraving = true;
    } else if (IsOneOf(type, {14, 15, 24, 11, 12, 21})) {
        v.ButtonFlags = false;
        v.Invert = false;
        v.Engraving = false;
    } else if (type == 22 || type == 27) {
        v.ButtonFlags = false;
        v.Invert = false;
        v.Engraving = currentKey > 7;
    } else if (type == 25) {
        v.ButtonFlags = false;
        v.Invert = false;
        v.Engraving = true;
    } else if (type == 29) {
        v.ButtonFlags = false;
        v.Invert = false;
        v.Engraving = false;
    } else {
        // A type no list offers: as a touch panel.
        v.ButtonFlags = true;
        v.Invert = false;
        v.Engraving = true;
    }
    // The remarks belong to keys 0..7 of every type (their box serves every key 0..7); keys 8..15 show
    // the second function of another key, whose remark is edited there.
    v.Remarks = currentKey <= 7;
    return v;
}

std::optional<int> EngravingLabelKey(int type, int currentKey) {
    if (IsOneOf(type, {11, 12, 14, 15, 21, 24, 29})) return std::nullopt;
    // Key 10 gives record 2. This has to come before the next test, which turns away the remaining
    // keys of the same two types.
    if ((type == 22 || type == 27) && currentKey > 7) return currentKey - 8;
    if (type == 22 || type == 27) return std::nullopt;
    return currentKey;
}

int LongCompanionKind(int shortKind) {
    for (const auto& [s, l] : Companions)
        if (s == shortKind) return l;
    // No entry of the table maps to 0, so 0 can stand for no companion.
    return 0;
}

bool LongIsAutomatic(const ButtonRec& key) {
    const int s = ShortKindOf(key);
    const int l = LongKindOf(key);
    // Short 21/4 with long 26/4 is automatic; long 26/5 is not. The test for 0 is needed because a
    // short kind without a companion yields 0, which would otherwise match an empty long function.
    return l != 0 && LongCompanionKind(s) == l && key.LongNumber == key.ShortNumber;
}

bool ApplyAutomaticLongRule(ButtonRec& key, int kind, int number) {
    const int companion = LongCompanionKind(kind);
    // Compares with the old short function. If the key holds 21/4 and 26/4 and the new element is
    // 22/7, the long function becomes 25/7; had it been 26/5, it would stay and the result would
    // be false.
    const bool automatic = LongIsAutomatic(key);
    if (companion == 0) {
        if (!automatic) return false;
        ClearLongFunction(key);
        return true;
    }
    const int l = LongKindOf(key);
    // The last condition also catches a long function that already has the new companion's kind
    // and the key's old number: short 2/4, long 26/4 and new element 21/9 give long 26/9.
    if (l == 0 || automatic || (l == companion && key.LongNumber == key.ShortNumber)) {
        SetLongFunction(key, companion, number);
        return true;
    }
    return false;
}

int KindListGroup(int kind) {
    if (kind >= 21 && kind <= 27) return 65;
    if (kind >= 32 && kind <= 49) return 66;
    return kind;
}

void SetShortFunction(ButtonRec& key, int kind, int number) {
    // 192 keeps bits 6 and 7, and 63 confines the kind to the other six: 212 (192 + 20) with kind
    // 31 becomes 223.
    key.ShortKind = static_cast<Byte>((key.ShortKind & 192) | (kind & 63));
    key.ShortNumber = static_cast<Byte>(number);
}

void ClearShortFunction(ButtonRec& key) { SetShortFunction(key, 0, 0); }

void SetLongFunction(ButtonRec& key, int kind, int number) {
    key.LongKind = static_cast<Byte>((key.LongKind & 192) | (kind & 63));
    key.LongNumber = static_cast<Byte>(number);
}

void ClearLongFunction(ButtonRec& key) { SetLongFunction(key, 0, 0); }

// Expects the list entry, not the stored kind: 22 itself would give true, so it has to pass
// through KindListGroup first, which makes it 65.
bool FunctionButtonsShown(int chosenKind) { return !IsOneOf(chosenKind, {0, 1, 2, 14, 30, 51, 53, 65, 66}); }

// Expects the element's own kind; group 65 or 66 would fall through to the last line and offer
// Edit.
ElementButtons ElementButtonsFor(int kind) {
    if (kind >= 8 && kind <= 10) return {true, true};
    if (kind == 14 || (kind >= 21 && kind <= 27) || (kind >= 32 && kind <= 49)) return {false, false};
    return {true, false};
}

std::string KeySummaryText(const std::string& title, const std::string& kindAbbrev, const std::string& elementText) {
    return title + ": " + kindAbbrev + " " + elementText;
}

}  // namespace zeb
