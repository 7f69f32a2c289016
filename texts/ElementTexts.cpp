/*
 * Builds the display lines of elements, outputs, modules and interfaces from the installation's
 * records, which it only reads. ElementText puts abbreviation, number, room and icon name in front
 * of the name as flags ask, and trims the end; OutputText and ModuleInterfaceText have a layout of
 * their own and leave the end as it is. Output numbers run on across modules, so names, rooms and
 * icons of outputs are reached by first finding the module and then the slot in it. The text with
 * flags 0 also serves as the test of whether an element exists, so changing it changes which
 * elements the lists show.
 */
#include "texts/ElementTexts.h"

#include <array>
#include <cstddef>

#include "model/Installation.h"
#include "texts/ModelAccess.h"
#include "model/Strings.h"
#include "texts/FieldText.h"
#include "texts/NameLookup.h"
#include "texts/NumberFormat.h"

namespace zeb {

namespace {

template <class Array>
bool InRange(const Array& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size();
}

// Numbers often come from other records and may point nowhere; null lets the callers fall back to
// an empty text, blanks or no text at all.
template <class Array>
const auto* At(const Array& a, int i) {
    return InRange(a, i) ? &a[static_cast<std::size_t>(i)] : nullptr;
}

template <class Field>
std::string Str(const Field& f) {
    return DecodeField(f.Raw());
}

// Stands in for the name of an output that has no record. It is as blank as an unused name field,
// so callers need no separate test.
const std::string& Blank50() {
    static const std::string s(50, ' ');
    return s;
}

// The output record of output number nr in the module that a lookup found, or null. slot is the
// position inside the module.
const OutputRec* OutputAt(const Installation& inst, int module, int slot) {
    const ModuleRec* m = At(inst.Modules, module);
    if (!m || !InRange(m->Outputs, slot)) return nullptr;
    return &m->Outputs[static_cast<std::size_t>(slot)];
}

// Numbers start at 1 with eight to a module: relay 10 is slot (10 - 1) % 8 = 1, the second of its
// module. Numbers below 1 are turned away first, as 0 would give slot -1.
const OutputRec* RelayOutput(const Installation& inst, int nr) {
    if (nr < 1) return nullptr;
    return OutputAt(inst, RelayModuleOf(inst, nr), (nr - 1) % 8);
}
const OutputRec* DimmerOutput(const Installation& inst, int nr) {
    if (nr < 1) return nullptr;
    return OutputAt(inst, DimmerModuleOf(inst, nr), (nr - 1) % 8);
}
// Motor modules hold four outputs: number 6 is slot 5 % 4 = 1.
const OutputRec* MotorOutput(const Installation& inst, int nr) {
    if (nr < 1) return nullptr;
    return OutputAt(inst, MotorModuleOf(inst, nr), (nr - 1) % 4);
}

// FindRoomIcon reads both values from one record; ElementRoom and ElementIcon each use one of
// them.
struct RoomIcon {
    int Room = 0;
    int Icon = 0;
};

// The Room and Icon bytes of the record the element kind selects; false when there is none.
bool FindRoomIcon(const Installation& inst, int kind, int nr, RoomIcon& out, bool& motorFunction) {
    // Timed functions already passed through. They can point at one another, and without this a
    // ring such as 3 to 7 to 3 would never end; coming back to 3 gives false.
    std::array<bool, 256> visited{};
    motorFunction = false;
    for (;;) {
        const OutputRec* o = nullptr;
        switch (kind) {
            case 1: o = RelayOutput(inst, nr); break;
            case 2: o = DimmerOutput(inst, nr); break;
            case 103: o = MotorOutput(inst, nr); break;
            case 5: {
                const TimedFunctionRec* t = At(inst.TimedFunctions, nr);
                // At comes first: it proves that nr is not negative and lies in the array before
                // nr is used as an index into visited. The 256 marks have to cover the whole timed
                // function array.
                if (!t || visited[static_cast<std::size_t>(nr)]) return false;
                visited[static_cast<std::size_t>(nr)] = true;
                // The timed function takes the room and icon of its target, so the loop starts
                // again with the target's kind and number. A target kind without a case ends in
                // false.
                kind = t->TargetKind;
                nr = t->TargetNumber;
                continue;
            }
            case 6: {
                const MotorRec* m = At(inst.Motors, nr);
                if (!m) return false;
                // Stays set once a motor has been reached, also by way of a timed function, so
                // ElementIcon can choose the motor form of the icon.
                motorFunction = true;
                // (n - 1) And 7: output number 0 reads the last output of the block.
                if (m->DirectionRelay != 255) {
                    const int n = m->DirectionRelay;
                    o = OutputAt(inst, RelayModuleOf(inst, n), (n - 1) & 7);
                } else {
                    // A DirectionRelay of 255 leads here: the record is then that of the motor
                    // output named by PowerOutput, with four slots to a module. Output 6 gives
                    // slot 5 & 3 = 1.
                    const int n = m->PowerOutput;
                    o = OutputAt(inst, MotorModuleOf(inst, n), (n - 1) & 3);
                }
                break;
            }
            case 8: {
                const LocalMoodRec* r = At(inst.LocalMoods, nr);
                if (!r) return false;
                // Moods carry a room and icon of their own, so no output is looked up.
                out = {r->Room, r->Icon};
                return true;
            }
            case 9: {
                const TimedLocalMoodRec* r = At(inst.TimedLocalMoods, nr);
                if (!r) return false;
                out = {r->Room, r->Icon};
                return true;
            }
            case 10: {
                const GeneralMoodRec* r = At(inst.GeneralMoods, nr);
                if (!r) return false;
                out = {r->Room, r->Icon};
                return true;
            }
            default:
                return false;
        }
        if (!o) return false;
        out = {o->Room, o->Icon};
        return true;
    }
}

// Icons 4 and 5 both become 6 when shown for a motor; other icons stay as they are.
int AsMotor(int icon) { return icon == 4 || icon == 5 ? 6 : icon; }

// Always three characters wide, so that numbers line up on the right. A longer number loses its
// front digits.
std::string NumberRight(int n) {
    std::string s = "   " + FormatDigits(n, 2);
    return s.substr(s.size() - 3);
}

// The counterpart for OutputText and ModuleInterfaceText: blanks go behind the number, and a
// longer one loses its last digits.
std::string NumberLeft(int n) { return (FormatDigits(n, 2) + "   ").substr(0, 3); }

std::string Separator(bool useTab) { return useTab ? "\t" : " "; }

// Step 5 of ElementText. fixed is set when the whole text is replaced.
std::string NameOf(const Installation& inst, int kind, int nr, bool& fixed) {
    fixed = false;
    switch (kind) {
        case 0:
            // Tells ElementText to drop the prefix it has built and return this text alone.
            fixed = true;
            return GetText(207);
        case 1: return RelayOutputName(inst, nr);
        case 2:
        case 16: return DimmerOutputName(inst, nr);
        case 103: return MotorOutputName(inst, nr);
        case 3: if (auto r = At(inst.ProcessFunctions, nr)) return Str(r->Name); return {};
        case 4: if (auto r = At(inst.IfThenElses, nr)) return Str(r->Name); return {};
        case 5:
        case 12: if (auto r = At(inst.TimedFunctions, nr)) return Str(r->Name); return {};
        case 6:
        case 55: if (auto r = At(inst.Motors, nr)) return Str(r->Name); return {};
        case 7: if (auto r = At(inst.Fans, nr)) return Str(r->Name); return {};
        case 8: if (auto r = At(inst.LocalMoods, nr)) return Str(r->Name); return {};
        case 9: if (auto r = At(inst.TimedLocalMoods, nr)) return Str(r->Name); return {};
        case 10: if (auto r = At(inst.GeneralMoods, nr)) return Str(r->Name); return {};
        case 11: if (auto r = At(inst.Transparents, nr)) return Str(r->Name); return {};
        case 14: {
            std::string s;
            ClockRegimeNameAt(nr, s);
            return s;
        }
        case 15: if (auto r = At(inst.Flags, nr)) return Str(r->Name); return {};
        case 20:
        case 28: if (auto r = At(inst.Sensors, nr)) return Str(r->Name); return {};
        // These functions number their sensor from 1, while kinds 20 and 28 use the array index:
        // number 3 reads Sensors[2]. Number 0 has no sensor and gives an empty name.
        case 21: case 22: case 23: case 24: case 25: case 26: case 27:
            if (nr == 0) return {};
            if (auto r = At(inst.Sensors, nr - 1)) return RTrim(Str(r->Name)) + ": " + KindNameAt(kind);
            return {};
        case 31: if (auto r = At(inst.AudioZones, nr)) return Str(r->Name); return {};
        case 51:
        case 52:
        case 100: if (auto r = At(inst.Interfaces, nr)) return Str(r->Name); return {};
        case 53: {
            std::string s;
            ServiceNameAt(nr, s);
            return s;
        }
        case 54: if (auto r = At(inst.Messages, nr)) return Str(r->Name); return {};
        case 60: if (auto r = At(inst.Conditions, nr)) return Trim(Str(r->Name)); return {};
        case 101: if (auto r = At(inst.Rooms, nr)) return Trim(Str(r->Name)); return {};
        case 200: if (auto r = At(inst.NotConnected, nr)) return Str(r->Name); return {};
        default:
            // Audio commands number their zone from 1, whereas kind 31 uses the array index
            // directly.
            if (kind >= 32 && kind <= 49) {
                if (nr == 0) return {};
                if (auto r = At(inst.AudioZones, nr - 1)) return RTrim(Str(r->Name)) + ": " + KindNameAt(kind);
                return {};
            }
            // Unknown kinds get a readable substitute, "Function: 77 4" for kind 77 and number 4.
            // It is never blank, so ElementExists answers true for them.
            fixed = true;
            return "Function: " + std::to_string(kind) + " " + std::to_string(nr);
    }
}

}  // namespace

std::string RelayOutputName(const Installation& inst, int nr) {
    const OutputRec* o = RelayOutput(inst, nr);
    return o ? Str(o->Name) : Blank50();
}

std::string DimmerOutputName(const Installation& inst, int nr) {
    const OutputRec* o = DimmerOutput(inst, nr);
    return o ? Str(o->Name) : Blank50();
}

std::string MotorOutputName(const Installation& inst, int nr) {
    const OutputRec* o = MotorOutput(inst, nr);
    return o ? Str(o->Name) : Blank50();
}

// 0 is also the answer when no record is found, and ElementText then shows the name of room entry
// 0.
int ElementRoom(const Installation& inst, int kind, int nr) {
    RoomIcon ri;
    bool motor = false;
    return FindRoomIcon(inst, kind, nr, ri, motor) ? ri.Room : 0;
}

// A timed function that switches a motor gives 6 for an output icon of 4 or 5 even without
// asMotor, because FindRoomIcon reports the motor it passed.
int ElementIcon(const Installation& inst, int kind, int nr, bool asMotor) {
    RoomIcon ri;
    bool motor = false;
    if (!FindRoomIcon(inst, kind, nr, ri, motor)) return 0;
    return motor || asMotor ? AsMotor(ri.Icon) : ri.Icon;
}

// Flags 1 adds the abbreviation, 2 the number and 3 both; each of them also adds room and icon
// name. Flags 0 gives the bare name.
std::string ElementText(const Installation& inst, int kind, int nr, int flags, bool useTab) {
    std::string s;
    if (flags == 1 || flags == 3) {
        s += KindAbbrevAt(kind);
        // The tab is for flags 1 alone. With 3 a blank keeps abbreviation and number together in
        // one column.
        s += (flags == 1 && useTab) ? "\t" : " ";
    }
    if (flags == 2 || flags == 3) {
        // Sensors are held from index 0 but shown from 1, in step with the numbers of their
        // functions.
        s += NumberRight(kind == 20 ? nr + 1 : nr);
        s += Separator(useTab);
    }
    if (flags != 0) {
        const int room = ElementRoom(inst, kind, nr);
        if (const RoomRec* r = At(inst.Rooms, room)) s += Trim(Str(r->Name));
        // Added even when the room is unknown or unnamed, so the icon name and the name stay in
        // their columns.
        s += useTab ? "\t" : " - ";
        s += Trim(DeviceTypeNameAt(ElementIcon(inst, kind, nr)));
        s += useTab ? "\t" : " - ";
    }
    bool fixed = false;
    std::string name = NameOf(inst, kind, nr, fixed);
    if (fixed) return RTrim(name);
    return RTrim(s + name);
}

// Three outcomes: an empty text for kinds other than 0 to 2, no value for a number that cannot
// exist, otherwise the line. For kinds 1 and 2 only numbers below 1 give no value; a high number
// without a module gives a line of blanks.
std::optional<std::string> OutputText(const Installation& inst, int kind, int nr, int flags, bool useTab) {
    if (kind != 0 && kind != 1 && kind != 2) return std::string();
    std::string name;
    if (kind == 0) {
        const NotConnectedRec* r = At(inst.NotConnected, nr);
        if (!r) return std::nullopt;
        name = Str(r->Name);
    } else {
        if (nr < 1) return std::nullopt;
        name = kind == 1 ? RelayOutputName(inst, nr) : DimmerOutputName(inst, nr);
    }
    std::string s;
    if (flags == 2 || flags == 3) {
        s += NumberLeft(nr);
        if (flags == 3) s += " ";
    }
    if (flags == 1 || flags == 3) {
        s += KindAbbrevAt(kind);
        s += (flags == 1 && useTab) ? "\t" : " ";
    }
    // Added whatever the flags. Flags 0 therefore start with a separator, and flags 1 with useTab
    // put two tabs before the name.
    s += Separator(useTab);
    return s + name;
}

// With flags 3 and no tab, an interface reads "I ", the number in three places, a blank, the type,
// a blank and the name. No value means that nr lies outside the group's array.
std::optional<std::string> ModuleInterfaceText(const Installation& inst, int listGroup, int nr, int flags,
                                               bool useTab) {
    std::string prefix, type, name;
    switch (listGroup) {
        case 21: case 22: case 23: case 24: {
            const InterfaceRec* r = At(inst.Interfaces, nr);
            if (!r) return std::nullopt;
            prefix = "I ";
            type = TypeAbbrevAt(r->Type);
            name = Str(r->Name);
            break;
        }
        case 2: case 3: {
            const ModuleRec* r = At(inst.Modules, nr);
            if (!r) return std::nullopt;
            prefix = "O ";
            type = TypeAbbrevAt(r->Type);
            name = Str(r->Name);
            break;
        }
        case 1: {
            const ModuleRec* r = At(inst.Modules, nr);
            if (!r) return std::nullopt;
            // Group 1 shows the abbreviation of kind 0 in place of the module's type and has no
            // letter before the number.
            type = KindAbbrevAt(0);
            name = Str(r->Name);
            break;
        }
        case 0: {
            const NotConnectedRec* r = At(inst.NotConnected, nr);
            if (!r) return std::nullopt;
            type = KindAbbrevAt(0);
            name = Str(r->Name);
            break;
        }
        default:
            break;
    }
    std::string s;
    // The letter belongs to the number, so flags 0 and 1 leave it out.
    if (flags == 2 || flags == 3) s += prefix + NumberLeft(nr);
    if (flags == 3) s += " ";
    if (flags == 1 || flags == 3) s += type;
    s += Separator(useTab);
    return s + name;
}

}  // namespace zeb
