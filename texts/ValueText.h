#pragma once
// The display text of a stored parameter value (a raw byte or integer in central-unit units): a level or
// state applied to a target, a delay, a ramp time, a temperature. Used where a value is only shown (the
// contents description of a key, the live state in the list window, the printed report); the editable
// value boxes format their values themselves. UTF-8, in the active language, numbers with the system's
// decimal separator.

#include <string>

namespace zeb {

// valueKind: the ValueKind code; value: the raw value; targetKind: the element kind of the target, used by
// value kind 3 (output level) only. Never fails: a state its target kind does not define gives "????",
// an unknown value kind the plain number.
std::string ValueText(int valueKind, float value, int targetKind);

}  // namespace zeb
