#pragma once
// Display texts of elements: the one-line text of any element for lists, grids, the tree, the editors and
// the printed report; the list texts of outputs, modules and interfaces; the names of relay, dimmer and
// motor outputs; the room and device type (icon) of an element.
//
// Every text returned here is UTF-8: record names are converted from the installation's single-byte code
// page when read, so a builder can join them with the language texts. A 50-character name stays 50
// characters (not bytes). The builders only read the installation.

#include <optional>
#include <string>

namespace zeb {

struct Installation;

// The name of relay (dimmer, motor) output nr, 50 characters; EmptyName when no module of that class covers
// the output (also for an output number below 1).
std::string RelayOutputName(const Installation& inst, int nr);
std::string DimmerOutputName(const Installation& inst, int nr);
std::string MotorOutputName(const Installation& inst, int nr);

// The Rooms index that the element's record holds (0 when the kind has none or the record cannot be found).
// A timed function gives the room of its target; a chain of timed functions that comes back to one
// already visited ends there with 0.
int ElementRoom(const Installation& inst, int kind, int nr);
// The DeviceType that the element's record holds, with the same rules as ElementRoom. For a motor function
// (kind 6) the motor-power and motor-direction types read as Motor (6); asMotor applies that to every kind.
int ElementIcon(const Installation& inst, int kind, int nr, bool asMotor = false);

// The display text of element nr of the kind, trailing blanks removed.
// flags: 0 the name only; 1 kind abbreviation and name; 2 number and name; 3 abbreviation, number and name;
// any non-zero value also adds the room and device-type columns. useTab: the columns are separated by
// tabs (grid row) instead of blanks and " - ". Never fails: a number outside its array gives a shorter text.
std::string ElementText(const Installation& inst, int kind, int nr, int flags = 0, bool useTab = false);

// The list text of a not-connected (kind 0), relay (1) or dimmer (2) output, trailing blanks kept; the empty
// text for any other kind. No value (an error for the caller) when nr lies outside the output's array.
std::optional<std::string> OutputText(const Installation& inst, int kind, int nr, int flags, bool useTab);

// The list text of an output module, interface or not-connected output of a list group (ListGroup code),
// trailing blanks kept. No value when nr lies outside the group's array (modules 0..54, interfaces 0..99,
// not-connected outputs 0..251).
std::optional<std::string> ModuleInterfaceText(const Installation& inst, int listGroup, int nr, int flags,
                                               bool useTab);

}  // namespace zeb
