#pragma once
// The rules of the key-function panels of the interface editor, without a window: which tabs a key shows,
// which controls of the option panel a type shows, the automatic long-press companion of a short-press
// function, the group a stored kind is listed under, which of New, Edit and Copy a kind offers, and how a
// kind is written into a key without touching the key's flag bits.
//
// Keys 8 to 15 (types 22 and 27) stand for the second function of key k - 8; KeyRecordIndex maps them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Records.h"

namespace zeb {

// A tab of the key area: its key ("9a": the number of the frame it shows, then "a") and its caption text.
struct KeyTab {
    std::string Key;
    int TextId = 0;
    bool operator==(const KeyTab&) const = default;
};

// The tab set of a key of the interface type, in order; nullopt for the analog inputs (11, 12, 21),
// whose sensor panel builds its own tabs.
std::optional<std::vector<KeyTab>> KeyTabSet(int interfaceType, int currentKey);
// The frame number a tab key names: the leading digits ("10a" gives 10); 0 when it has none.
int TabFrameNumber(const std::string& tabKey);

// Whether a short-press function other than a transparent function or motion detector brings the "Long"
// tab back on this type (every type but 13, 24 and 25).
bool LongTabReturns(int interfaceType);
// The tab of the long-press panel and its caption ("2a", "Long").
inline const KeyTab LongTab{"2a", 923};

// What the option panel shows for a type and key. Absent: left as it is. (The interface-level options are
// set by the interface data right after, which decides them for every type.)
struct KeyControlVisibility {
    std::optional<bool> ButtonFlags;       // LblButton, ChkFuncBut, ChkFuncRC
    std::optional<bool> Invert;            // ChkInvert
    std::optional<bool> Engraving;         // LblEngraving and the two engraving boxes
    bool Remarks = true;                   // LblFncComment, TxtFuncComment: keys 0..7 of every type
    bool operator==(const KeyControlVisibility&) const = default;
};
KeyControlVisibility KeyControlsFor(int interfaceType, int currentKey);

// Which key record keeps the engraving shown on the engraving label: nullopt when the label is left as it
// is (types 11, 12, 14, 15, 21, 24, 29), else the key (CurrentKey - 8 for keys 8..15 of types 22 and 27).
std::optional<int> EngravingLabelKey(int interfaceType, int currentKey);

// The key record of a key button: k for keys 0..7, k - 8 for keys 8..15.
inline int KeyRecordIndex(int currentKey) { return currentKey > 7 ? currentKey - 8 : currentKey; }

// The long-press companion of a short-press kind (2 -> 16, 6 -> 6, 21 -> 26, ...); 0 when it has none.
int LongCompanionKind(int shortKind);
// Whether the key's long-press function is the automatic companion of its short-press function.
bool LongIsAutomatic(const ButtonRec& key);

// The automatic long-press rule for a new short-press element (kind, number), applied to key whose short
// function is still the one from before: an automatic long function follows the new element's companion
// (or is cleared when it has none); a long function the installer chose stays. True when the long
// function was written.
bool ApplyAutomaticLongRule(ButtonRec& key, int kind, int number);

// The entry of a function-kind list that shows a stored kind: 21..27 the sensor functions (65), 32..49 the
// audio commands (66), every other kind itself.
int KindListGroup(int kind);

// Writing kinds with the flag bits (6 and 7) kept.
void SetShortFunction(ButtonRec& key, int kind, int number);
void ClearShortFunction(ButtonRec& key);
void SetLongFunction(ButtonRec& key, int kind, int number);
void ClearLongFunction(ButtonRec& key);
inline int ShortKindOf(const ButtonRec& key) { return key.ShortKind & 63; }
inline int LongKindOf(const ButtonRec& key) { return key.LongKind & 63; }

// New, Edit and Copy for a kind chosen in a function-kind list: hidden for the kinds 0, 1, 2, 14, 30, 51,
// 53 and the groups 65 and 66.
bool FunctionButtonsShown(int chosenKind);
// Edit and Copy for a chosen element of kind: moods (8, 9, 10) both; 14, 21..27, 32..49 neither; every other
// kind Edit only.
struct ElementButtons {
    bool Edit = false;
    bool Copy = false;
    bool operator==(const ElementButtons&) const = default;
};
ElementButtons ElementButtonsFor(int elementKind);

// Whether a short-press kind leaves no long press (a transparent function or motion detector).
inline bool ShortKindTakesLongTab(int kind) { return kind == 11 || kind == 12; }

// The summary line of a function panel: title, ": ", the kind's abbreviation, a blank and the element text.
std::string KeySummaryText(const std::string& title, const std::string& kindAbbrev, const std::string& elementText);

}  // namespace zeb
