#pragma once
// The rules of the two-target function editor (process, If-Then-Else, motor and fan functions): what each
// variant shows, how its value boxes are typed, how a stored record becomes the two panels' targets and the
// boxes' tags, how the panels become a record again, and what OK asks for. The window only shows these and
// forwards the installer's choices.
//
// Motor functions: the first panel ("Select Direction") reads and writes the record's second byte,
// PowerOutput, the second panel ("Select Power") its first byte, DirectionRelay. The first byte is the
// relay that the unit switches for Start/Stop (the switch table lists Motor Start/Stop keys under it) and
// the second the one it switches for UP/DOWN, so the captions say what the unit does with the bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Records.h"
#include "model/ValueKinds.h"

namespace zeb {

struct Installation;

// How a value box of a panel is typed.
struct PanelBoxRule {
    ValueKind Kind = ValueKindLevel;
    double Min = 0;
    double Max = 100;
    bool IsLevel() const { return Kind == ValueKindLevel; }
};

// One entry of the third selector that the form fills itself: its text and its item data.
struct SelectorEntry {
    int TextId = 0;
    int Data = 0;
};

// What a variant shows (its captions come from the caption table by kind).
struct TwoFunctionLayout {
    int Kind = 0;
    bool SelectorShown = true;       // the third selector, its label and list
    bool CondCategoryShown = false;  // the If-Then-Else condition category list and its New and Edit
    bool Box1Shown = true;
    PanelBoxRule Box1;
    PanelBoxRule Box2;
    bool RoomIconShown = false;
    // The fixed entries of the third selector (fan modes, process effects); empty for the others.
    std::vector<SelectorEntry> SelectorEntries;
};

// The variant of a kind (3, 4, 6, 7); any other kind gives the process variant.
const TwoFunctionLayout& TwoFunctionLayoutOf(int kind);

// The condition categories of an If-Then-Else function, in list order (text, item data).
const std::vector<SelectorEntry>& ConditionCategories();

// The category entry that shows a stored target kind: the group 65 for the sensor functions (21 to 27),
// the group 66 for the audio commands (32 to 49), the kind itself otherwise.
int TargetCategory(int kind);
// Whether the element list of that category carries whole element keys (the two groups), so that a
// stored target is found by its whole key rather than by its number alone.
bool CategoryListsWholeKeys(int kind);

// A chosen (or stored) target: element kind and number; kind 0 = none.
struct PanelTarget {
    int Kind = 0;
    int Number = 0;
    bool operator==(const PanelTarget&) const = default;
};

// What the editor shows of a stored record.
struct TwoFunctionDraft {
    std::string Name;                     // raw bytes, trailing blanks removed
    std::array<PanelTarget, 2> Targets{};  // panel 1 and 2
    std::array<std::int32_t, 2> BoxTags{};  // tags of value box 1 and 2
    int Selector = 0;                     // fan mode or process effect
    PanelTarget Condition;                // If-Then-Else: (CondKind, CondNumber)
};

// Reads element index of the kind (3, 4, 6, 7) into a draft. An index outside the array gives an empty
// draft.
TwoFunctionDraft LoadTwoFunction(const Installation& inst, int kind, int index);

// What the window hands back on OK: the chosen targets (nullopt where no element is selected), the box
// tags, the selected entry of the third selector (nullopt: none selected) and the name (raw bytes).
struct TwoFunctionChoice {
    std::array<std::optional<PanelTarget>, 2> Targets;
    std::array<std::int32_t, 2> BoxTags{};
    std::optional<int> Selector;           // fan mode or process effect
    std::optional<PanelTarget> Condition;  // If-Then-Else
    std::string Name;
    // If-Then-Else: the panels the installer has not chosen in (no category, no element) since the editor
    // opened. Such a panel without a chosen element holds a stored target that its list does not show.
    std::array<bool, 2> Untouched{};
    // If-Then-Else: the installer has not chosen in the condition selector (its category list or its
    // element list) since the editor opened; without a selected element it holds a stored condition that
    // the list does not show.
    bool ConditionUntouched = false;
};

// Builds the whole record from the choice and stores it at index (outside the array: nothing). A fan mode
// or process effect without a selected entry keeps the stored value (only a stored value that no entry
// carries leaves the selector empty); so does an If-Then-Else target (kind not 0) in an untouched panel
// without a chosen element, and an If-Then-Else condition (kind not 0) in an untouched condition selector
// without a selected element. Any other panel without a chosen element stores no target (0, 0, level 0),
// and any other condition selector without a selected element no condition (0, 0). A motor's Reserved
// byte, which the editor does not show, goes back as stored.
void StoreTwoFunction(Installation& inst, int kind, int index, const TwoFunctionChoice& choice);

// The target check of OK on the two labels (right-trimmed captions): fan, motor and process need both
// targets, an If-Then-Else function a THEN or an ELSE target. True when "Select an item!" is due.
bool TwoFunctionTargetsMissing(int kind, std::string_view label1, std::string_view label2);

// Motor functions keep both panels on the same category and, for motor-interface outputs, on the same
// output.
bool PanelsFollowEachOther(int kind);
bool PanelElementsFollowEachOther(int kind, int targetKind);

}  // namespace zeb
