/*
 * Holds the decisions behind editing an interface: types offered, type and address changes, the ID
 * code, and how the keys are laid out and marked. For a type change, PlanTypeChange checks the
 * neighbouring addresses and then the keys in use, and ApplyTypeChange carries the change out.
 * Most functions only compute a result from the records passed in; ApplyTypeChange, StoreIdCode
 * and LeftAlignRemarks write to them.
 */
#include "editors/interfaces/TouchDefRules.h"

#include <algorithm>

#include "model/Classes.h"
#include "model/Creation.h"
#include "model/Kinds.h"
#include "model/Models.h"
#include "shell/IniSettings.h"

namespace zeb {

namespace {

// A range test, so each type number between the two constants counts as built in.
bool IsBuiltInInputType(int type) { return type >= InterfaceType::Inputs1To8 && type <= InterfaceType::AnalogInputs1And2; }

// Both ends of the range are included. Masking with KindBits keeps a key that has only flag bits
// set from counting as used.
bool AnyShortFunction(const InterfaceRec& work, int first, int last) {
    for (int k = first; k <= last; ++k)
        if ((work.Buttons[static_cast<std::size_t>(k)].ShortKind & KindBits) != 0) return true;
    return false;
}

}  // namespace

// Groups types by the kind of shared record their keys refer to. CheckTypeChange compares the
// groups, so going from Beo to Bose is no change of class.
int InterfaceKeyClass(int type) {
    switch (type) {
        case InterfaceType::Galaxy: return ElementKind::SecurityZone;
        case InterfaceType::AudioAccess:
        case InterfaceType::Rc5Esi:
        case InterfaceType::Beo:
        case InterfaceType::Bose: return ElementKind::AudioZone;
        case InterfaceType::AnalogInput:
        case InterfaceType::AnalogInputBuiltIn: return ElementKind::Sensor;
        default: return 0;
    }
}

InterfaceTypeList OfferedInterfaceTypes(int openingType) {
    InterfaceTypeList list;
    if (openingType == InterfaceType::RemoteMaster) {
        list.Types = {1};
        return list;
    }
    if (IsBuiltInInputType(openingType)) {
        list.Types = {17, 18, 19, 20, 21};
        list.Locked = true;
        return list;
    }
    // These two types are offered only to an interface that already has them.
    if (openingType == InterfaceType::Panel2) list.Types.push_back(2);
    if (openingType == InterfaceType::Panel4) list.Types.push_back(4);
    for (int t : {5, 8, 6, 16, 26, 10, 9, 12, 11, 13, 14, 22, 23, 27, 28, 15, 24, 25, 29}) list.Types.push_back(t);
    // A stored type missing from the choices is put in front, so the list can still show what the
    // interface has.
    if (std::find(list.Types.begin(), list.Types.end(), openingType) == list.Types.end()) {
        list.Types.insert(list.Types.begin(), openingType);
        list.StoredTypeAdded = true;
    }
    return list;
}

bool IsRebuiltEveryLoad(const Installation& inst, int address) {
    switch (inst.CentralModel) {
        case ModelIndex::Quilla: return address >= 0 && address <= 5;
        // Address 0 is not in this set, unlike in the other two cases.
        case ModelIndex::Terrax: return address == 1 || address == 2 || address == 5;
        default: return address == 0;
    }
}

bool ExtensionTypeAccepted(const Installation& inst, int workAddress, int newType) {
    int mainType = 0;
    if (newType == InterfaceType::BeoExtension) mainType = InterfaceType::Beo;
    else if (newType == InterfaceType::BoseExtension) mainType = InterfaceType::Bose;
    else return true;
    // Walks down over adjoining extensions of the same type until it meets the main type, looking
    // at most four addresses back and never at address 0. For workAddress 6, extensions at 5 and 4
    // with the main type at 3 are accepted; a main type at 1 is too far, since 1 < 6 - 4. Any
    // other type in between ends the search with a refusal.
    for (int a = workAddress - 1;; --a) {
        if (a <= 0 || a < workAddress - 4) return false;
        if (a >= static_cast<int>(inst.Interfaces.size())) return false;
        const int type = inst.Interfaces[static_cast<std::size_t>(a)].Type;
        if (type == mainType) return true;
        if (type != newType) return false;
    }
}

// The result is 1 when the key class changes and a key is in use, -1 when it changes with no key
// in use, 2 when the class stays but keys 3 to 5 hold functions and the new type is one of the two
// display panels, and 0 otherwise.
int CheckTypeChange(const InterfaceRec& work, int newType) {
    if (InterfaceKeyClass(work.Type) != InterfaceKeyClass(newType)) return AnyShortFunction(work, 0, 7) ? 1 : -1;
    if ((newType == InterfaceType::Panel5Lcd || newType == InterfaceType::ItalyPanel5Vfd) && AnyShortFunction(work, 3, 5))
        return 2;
    return 0;
}

TypeChangePlan PlanTypeChange(const Installation& inst, const InterfaceRec& work, int workAddress, int newType,
                              bool formLoading) {
    // Comes before the neighbour check, so an interface that is merely being shown is not refused
    // over its stored type.
    if (formLoading || newType == work.Type) return {TypeChangeAction::Refresh, false};
    if (!ExtensionTypeAccepted(inst, workAddress, newType)) return {TypeChangeAction::Refuse, false};
    switch (CheckTypeChange(work, newType)) {
        case -1: return {TypeChangeAction::Change, true};
        case 1: return {TypeChangeAction::AskThenChange, true};
        case 2: return {TypeChangeAction::AskThenChange, false};
        default: return {TypeChangeAction::Change, false};
    }
}

void ApplyTypeChange(InterfaceRec& work, int newType, bool clearKeys) {
    // Runs while work.Type still holds the old type; the new one is passed separately and stored
    // afterwards.
    InitInterfaceButtons(ListGroup::TouchPanels, work, newType, clearKeys);
    work.Type = static_cast<Byte>(newType);
}

AddressEntryResult CheckAddressEntry(const Installation& inst, std::string_view text, int workAddress) {
    // The number at the start of the text, rounded to a whole number (0 when there is none).
    const long long n = RoundHalfEven(LeadingNumber(text), -1000000, 1000000).value_or(-1);
    AddressEntryResult r;
    r.Address = workAddress;
    // The interface's own address may well carry a name, so it has to be let through before the
    // test for a free address would refuse it.
    if (n == workAddress) return r;
    const bool inArray = n >= 0 && n < static_cast<long long>(inst.Interfaces.size());
    // A blank name marks a free address. inArray is tested first because it guards the index.
    if (inArray && n <= inst.ModelLimits.MaxInterfaceAddress && inst.Interfaces[static_cast<std::size_t>(n)].Name.IsBlank()) {
        r.Result = AddressEntryResult::Outcome::Moved;
        r.Address = static_cast<int>(n);
        return r;
    }
    r.Result = AddressEntryResult::Outcome::Refused;
    // True for an address inside the table that is taken or above the model's limit, false for one
    // outside the table.
    r.MayBeep = inArray;
    return r;
}

bool IsIdCodeChar(char c) { return c >= '1' && c <= '9'; }

// An empty code is valid, since all_of is true for an empty range; StoreIdCode then clears the
// stored code.
bool IsValidIdCode(std::string_view code) {
    return code.size() <= IdCodeMaxLength && std::all_of(code.begin(), code.end(), IsIdCodeChar);
}

std::string IdCodeText(const SystemSettingsRec& settings) {
    std::string text;
    // The length limit is needed because a code of full length has no 0 after it.
    for (int i = 0; i < IdCodeMaxLength && settings.IdCodeChars[static_cast<std::size_t>(i)] != 0; ++i)
        text += static_cast<char>(settings.IdCodeChars[static_cast<std::size_t>(i)]);
    return text;
}

bool StoreIdCode(SystemSettingsRec& settings, std::string_view code) {
    while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    if (!IsValidIdCode(code)) return false;
    // Cleared only after the check, so a refused code leaves the settings untouched. Without the
    // zeros, the tail of a longer earlier code would remain and IdCodeText would read on into it.
    settings.IdCodeChars.fill(0);
    settings.IdCodeDigits.fill(0);
    const std::size_t n = code.size();
    for (std::size_t i = 0; i < n; ++i) {
        settings.IdCodeChars[i] = static_cast<Byte>(code[i]);
        // The digits are stored in reverse as numbers: "12" puts 2 in IdCodeDigits[0] and 1 in
        // IdCodeDigits[1], while IdCodeChars keeps the typed order.
        settings.IdCodeDigits[n - 1 - i] = static_cast<Byte>(code[i] - '0');
    }
    return true;
}

InterfaceOptionSet InterfaceOptionsFor(int type) {
    switch (type) {
        case 2: case 4: case 5: case 6: case 8: case 9: case 10: case 16: case 23: case 26: case 28: case 29:
            return {true, true, false, true, false};
        case 1: return {false, true, true, false, false};
        case 13:
        case 25: return {false, false, false, false, true};
        default: return {};
    }
}

PanelKeyViews LayoutPanelKeys(const InterfaceRec& work, const PanelKeyViews& previous) {
    const int type = work.Type;
    PanelKeyViews keys;
    const auto places = panels::PanelKeyPlaces(type);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        PanelKeyView& key = keys[k];
        // Not every branch below sets all captions: Bose sets four and the input types eight. The
        // other keys keep their previous caption.
        key.Caption = previous[k].Caption;
        key.Shown = places[k].Shown;
        key.X = places[k].X;
        key.Y = places[k].Y;
        key.Width = places[k].Width;
        key.Height = places[k].Height;
        key.Face = places[k].Face;
    }
    // Captions.
    auto number = [](int n) { return std::to_string(n); };
    if (type == InterfaceType::Inputs9To16 || type == InterfaceType::Inputs17To24 || type == InterfaceType::Inputs25To32) {
        const int first = type == InterfaceType::Inputs9To16 ? 9 : type == InterfaceType::Inputs17To24 ? 17 : 25;
        for (int k = 0; k < 8; ++k) keys[static_cast<std::size_t>(k)].Caption = number(first + k);
    } else if (type == InterfaceType::Bose) {
        for (int k = 0; k < 4; ++k) keys[static_cast<std::size_t>(k)].Caption = std::string(1, static_cast<char>('A' + k));
    } else {
        for (int k = 0; k < 8; ++k) {
            keys[static_cast<std::size_t>(k)].Caption = number(k + 1);
            // Keys 8 to 15 repeat the numbers 1 to 8, matching the key whose second function they
            // stand for.
            keys[static_cast<std::size_t>(k) + 8].Caption = number(k + 1);
        }
    }
    // The display-function keys of the panels with a display take no button control.
    if (type == InterfaceType::Panel5Lcd || type == InterfaceType::ItalyPanel5Vfd)
        for (int k = 0; k < 3; ++k) keys[static_cast<std::size_t>(k)].ButtonControl = false;
    // Underlining marks a key with a long-press function.
    for (std::size_t k = 0; k < 8; ++k) keys[k].Underline = (work.Buttons[k].LongKind & KindBits) != 0;
    return keys;
}

bool HasKeyLines(int type) {
    const int cls = InterfaceTypeCodeClass(type);
    return cls == ItemClass::TouchPanel || cls == ItemClass::Input;
}

KeyLineMark KeyLine(const ButtonRec& key) {
    const bool button = (key.ShortKind & ButtonControlBit) != 0;
    const bool remote = (key.ShortKind & RemoteControlBit) != 0;
    KeyLineMark mark;
    if (!button && !remote) mark.Rgb = 0xC0C0C0;
    else if (!button) mark.Rgb = 0xFFC0C0;
    else if (!remote) mark.Rgb = 0xC0FFFF;
    else mark.Rgb = 0xFFFFFF;
    // Strike-out is independent of the colour and comes from a flag in LongKind, not ShortKind.
    mark.StrikeOut = (key.LongKind & InputInvertedBit) != 0;
    return mark;
}

std::optional<int> KeyAbove(int current, const std::array<bool, panels::KeyCount>& visible) {
    // The min makes a current key past the end start at the last key. From key 0 the loop starts
    // at -1 and does not run, giving nullopt.
    for (int k = std::min(current, panels::KeyCount) - 1; k >= 0; --k)
        if (visible[static_cast<std::size_t>(k)]) return k;
    return std::nullopt;
}

std::optional<int> KeyBelow(int current, const std::array<bool, panels::KeyCount>& visible) {
    // Stops at key 7, so keys 8 to 15 are never reached on the way down, though KeyAbove can
    // return them. Any negative current starts at key 0.
    for (int k = std::max(current, -1) + 1; k <= 7; ++k)
        if (visible[static_cast<std::size_t>(k)]) return k;
    return std::nullopt;
}

void LeftAlignRemarks(InterfaceRec& work) {
    for (ButtonRec& key : work.Buttons) {
        const std::string raw(key.Comment.Raw());
        const std::size_t first = raw.find_first_not_of(' ');
        // A remark of blanks alone becomes empty; trailing blanks of other remarks stay.
        key.Comment = first == std::string::npos ? std::string() : raw.substr(first);
    }
}

std::string KeyToolTip(const ButtonRec& key) {
    const std::string raw(key.Comment.Raw());
    const std::size_t cr = raw.find('\r');
    // With several lines, the first is returned as it stands, blanks included; trimming applies
    // only to a remark without a carriage return.
    if (cr != std::string::npos) return raw.substr(0, cr);
    const std::size_t first = raw.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For two blanks, "Hall" and two more blanks, first is 2 and the last letter is at 5, so the
    // length is 5 - 2 + 1 = 4.
    return raw.substr(first, raw.find_last_not_of(' ') - first + 1);
}

}  // namespace zeb
