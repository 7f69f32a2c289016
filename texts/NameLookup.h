#pragma once
// Bounds-checked reads of the language name tables for the text builders: a code outside a table gives
// the empty text instead of an error, so a strange value taken from a file only shortens a text.

#include <string>

namespace zeb {

std::string KindNameAt(int kind);         // KindNames, 0..254
std::string KindAbbrevAt(int kind);       // KindAbbrev, 0..254
std::string TypeAbbrevAt(int type);       // TypeAbbrev, 0..254
std::string DeviceTypeNameAt(int type);   // DeviceTypeNames, 0..254
// False when nr lies outside the table (the caller then skips the step).
bool ClockRegimeNameAt(int nr, std::string& out);  // ClockRegimeNames, 0..6
bool ServiceNameAt(int nr, std::string& out);      // ServiceNames, 0..2

}  // namespace zeb
