#pragma once
// The rules of the interface editor (FrmTouchDef) without its window: which types the type list offers,
// what a change of type does to the keys, where an extension interface may stand, which addresses and ID
// codes are accepted, which interface-level options a type shows, how the 16 key buttons are laid out and
// coloured, and how the arrow keys move the key selection. Plain C++ (no Qt); the window only shows and
// forwards.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Installation.h"
#include "resources/pictures/PanelLayout.h"

namespace zeb {

// The element kind the keys of an interface type refer to: 61 (alarm zone) for type 24, 31 (audio zone)
// for 14, 15, 22 and 27, 20 (sensor) for 11 and 12, 0 (ordinary functions) for every other type.
int InterfaceKeyClass(int type);

// The interfaces built into the unit, which every load rebuilds: interface 0 of models 0 to 3 (the
// remote-control master), interfaces 1 to 5 of QUILLA and 1, 2 and 5 of TERRAX (the built-in inputs). The
// load gives them their name, their type and the button-control and remote-control flags of every key, so
// the editor offers neither their name nor those flags; their keys' functions, the inverted input, remarks,
// engravings and sensors stay editable.
bool IsRebuiltEveryLoad(const Installation& inst, int address);

// The type list of the editor, filled once when it opens, by the type the interface has then.
struct InterfaceTypeList {
    std::vector<int> Types;  // in list order; the item data of each entry
    bool Locked = false;     // built-in inputs: the type list and the address box are disabled
    // A stored type that no list offers (a damaged file: 0, 3, 7, ...) is put first so that the interface
    // opens with its own type selected; it is shown as "Type Interface <code>" when it has no name.
    bool StoredTypeAdded = false;
};
InterfaceTypeList OfferedInterfaceTypes(int openingType);

// The extension rule for the new types 23 and 28 (main types 22 and 27): walking down from workAddress - 1,
// the main interface must come within four addresses, above address 0, with only extensions of the same
// type between. Every other type is accepted.
bool ExtensionTypeAccepted(const Installation& inst, int workAddress, int newType);

// Compares the key classes of the interface's type and the new type: 1 (classes differ and one of keys
// 0..7 has a short-press function), -1 (classes differ, no such key), 2 (same class, the new type is 5 or
// 26 and one of keys 3..5 has a short-press function), else 0.
int CheckTypeChange(const InterfaceRec& work, int newType);

// What choosing a type in the type list does.
enum class TypeChangeAction {
    Refresh,        // the form is loading or the type is the current one: take it and refresh, no rules
    Refuse,         // the extension rule refuses it: beep and return to the current type
    Change,         // change without a question
    AskThenChange,  // "Data will be lost!": No refuses, Yes changes
};
struct TypeChangePlan {
    TypeChangeAction Action = TypeChangeAction::Refresh;
    bool ClearKeys = false;  // for Change and AskThenChange: InitInterfaceButtons empties every key
};
TypeChangePlan PlanTypeChange(const Installation& inst, const InterfaceRec& work, int workAddress, int newType,
                              bool formLoading);

// Carries a planned change out on the working copy: the keys prepared for the new type (class 22), then
// the type itself.
void ApplyTypeChange(InterfaceRec& work, int newType, bool clearKeys);

// The address box after the installer leaves it.
struct AddressEntryResult {
    enum class Outcome { Unchanged, Moved, Refused } Result = Outcome::Unchanged;
    int Address = 0;       // the address the interface now has (the box shows it again)
    bool MayBeep = false;  // a refused address within 0..99 beeps (unless the focus went to a button)
};
AddressEntryResult CheckAddressEntry(const Installation& inst, std::string_view text, int workAddress);

// ID code: only the digits 1 to 9, at most six of them.
inline constexpr int IdCodeMaxLength = 6;
bool IsIdCodeChar(char c);
bool IsValidIdCode(std::string_view code);
// The stored code as the box shows it (IdCodeChars 0..5 up to the first 0).
std::string IdCodeText(const SystemSettingsRec& settings);
// Stores a code (surrounding blanks removed): IdCodeChars in the order typed, IdCodeDigits reversed, the
// rest 0. A code that is not valid changes nothing and gives false.
bool StoreIdCode(SystemSettingsRec& settings, std::string_view code);

// The interface-level options a type shows (visible and enabled).
struct InterfaceOptionSet {
    bool AudioZone = false;
    bool SensorZone = false;
    bool CentralCaption = false;  // the sensor zone captioned "LCD Central Unit" (remote-control master)
    bool Infrared = false;
    bool IdCode = false;
    bool operator==(const InterfaceOptionSet&) const = default;
};
InterfaceOptionSet InterfaceOptionsFor(int type);

// One key button of the panel as the layout leaves it.
struct PanelKeyView {
    bool Shown = false;
    int X = 0, Y = 0, Width = 27, Height = 37;
    std::string Caption;         // the key's number or letter on the panel
    bool Face = false;           // carries the key-face picture (a physical key)
    bool ButtonControl = true;   // the key can take button control (the button's Tag "1"; "0" when not)
    bool Underline = false;      // keys 0..7: the key has a second (long-press) function
};
using PanelKeyViews = std::array<PanelKeyView, panels::KeyCount>;

// Lays the 16 key buttons out for the interface's type. Captions of the keys a type does not caption keep
// the text in `previous` (they stay hidden).
PanelKeyViews LayoutPanelKeys(const InterfaceRec& work, const PanelKeyViews& previous = {});

// The line colour of keys 0..7 from their flags, for touch panels and input interfaces only.
struct KeyLineMark {
    std::uint32_t Rgb = 0xFFFFFF;  // background 0xRRGGBB
    bool StrikeOut = false;        // the input is inverted
};
// True when the type's keys are coloured by their flags (classes 22 and 23).
bool HasKeyLines(int type);
KeyLineMark KeyLine(const ButtonRec& key);

// Arrow keys on the panel: the nearest visible key below the current one (Up) or above it up to key 7
// (Down); nothing when there is none.
std::optional<int> KeyAbove(int current, const std::array<bool, panels::KeyCount>& visible);
std::optional<int> KeyBelow(int current, const std::array<bool, panels::KeyCount>& visible);

// The remarks of keys 0..7 stored left-aligned again (leading blanks removed, padded to 50).
void LeftAlignRemarks(InterfaceRec& work);
// A key's tooltip: its remark up to the first carriage return, or the whole remark without surrounding
// blanks when it has none (raw single-byte text).
std::string KeyToolTip(const ButtonRec& key);

}  // namespace zeb
