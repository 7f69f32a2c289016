#pragma once
// The language-dependent name tables that lists, editors, the tree and the printed report read by
// index. One instance each for the whole program, filled by ApplyLanguage(TableMode) from the string
// table in the current language (the abbreviations and the model names are fixed texts). An entry that
// the refill does not name stays as it was (empty from the start). Texts are UTF-8.

#include <array>
#include <string>

#include "model/Models.h"

namespace zeb {

extern std::array<std::string, 255> KindNames;        // by ElementKind code
extern std::array<std::string, 255> KindAbbrev;       // by ElementKind code, three characters
extern std::array<std::string, 255> TypeNames;        // by InterfaceType (1..29) or ModuleType (101..201)
extern std::array<std::string, 255> TypeAbbrev;      // same codes, three characters
extern std::array<std::string, 255> GroupNames;       // by ListGroup code
extern std::array<std::string, 7> ClockRegimeNames;   // by clock-regime number
extern std::array<std::string, 11> SensorTypeNames;   // by SensorType
extern std::array<std::string, 11> ModelNames;        // by ModelIndex, from FixedModelNames
extern std::array<std::string, 3> ServiceNames;       // by service number (element kind 53)
extern std::array<std::string, 255> DeviceTypeNames;  // by DeviceType
extern std::array<std::string, 11> RepeatUnitNames;   // by RepeatKind, each exactly 50 characters

// Length of every filled RepeatUnitNames entry.
inline constexpr std::size_t RepeatUnitNameLength = 50;

// Selects the table mode of ApplyLanguage: ApplyLanguage(TableMode{}).
struct TableMode {};

// Refills the eleven name tables in the current language, in this order: ModelNames, ClockRegimeNames,
// TypeNames, KindNames, SensorTypeNames, TypeAbbrev, KindAbbrev, GroupNames, ServiceNames,
// DeviceTypeNames, RepeatUnitNames. Only the listed entries are assigned; each text comes from its own
// GetText call, so a missing text leaves that entry empty and the refill goes on.
void ApplyLanguage(TableMode);

}  // namespace zeb
