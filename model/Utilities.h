#pragma once
// Small helpers shared by several windows and the value entry.

#include <string>
#include <string_view>

namespace zeb {

// The 1-based position of the first occurrence of needle in text (case-sensitive), 0 when absent.
// An empty needle is found at 1 in a non-empty text; an empty text gives 0.
int CharPos(std::string_view needle, std::string_view text);

// The default file name of a new installation of the model: the letters A-Z, a-z and "_" of the model's
// name, at most 8 of them, followed by ".VOZ". A model without a name gives ".VOZ".
std::string MakeVozFileName(int model);

// The numeric part of a typed value: digits, minus signs and one decimal separator (a comma becomes a
// point); leading junk is skipped, the scan stops at the first rejected character after the number began,
// and a second separator or a second minus sign is rejected.
std::string NumericPart(std::string_view text);

// True when key position (0..7) exists on an interface of the given type.
bool ButtonPositionExists(int position, int interfaceType);

}  // namespace zeb
