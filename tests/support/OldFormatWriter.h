#pragma once
// A test-only writer of the older configuration-file versions (10, 11, 24 to 28, 37, 38, 40, 60 and 63),
// built from the record layouts and counts of each version. It lays out the records of a current
// installation in the old layouts; what the old layouts hold that the current records lack comes from the
// options. No file from any other source is used.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/Installation.h"

namespace zeb::testing {

using KeyPosition = std::pair<int, int>;  // (interface, key)

struct OldFileOptions {
    // Versions 10 and 11 ------------------------------------------------------------------------------
    // The flat output lists come from the modules: relay record r is output slot r - 1 of the flat
    // numbering (8 slots per module), dimmer record r slot (relay records - 1) + r - 1. These override a
    // record's 50-byte name and its icon letter.
    std::map<int, std::string> RelayNames, DimmerNames;
    std::map<int, std::uint8_t> RelayLetters, DimmerLetters;
    std::map<KeyPosition, std::uint8_t> KeyConditions;  // the condition byte of a key (0 when absent)
    std::uint8_t MoodKeyOption = 0;
    // Version 24: a key's 50-character engraving (else its upper engraving followed by its lower one).
    std::map<KeyPosition, std::string> Engravings;
    // Module layouts of versions 24 to 60: an output's icon letter (else "L" for icon 2, "S" for 1, "O").
    std::map<KeyPosition, std::uint8_t> OutputLetters;  // (module, output)
    // Versions 37, 38 and 40: the eight key zone names.
    std::array<std::string, 8> KeyZoneNames{"Zone key 0", "Zone key 1", "Zone key 2", "Zone key 3",
                                            "Zone key 4", "Zone key 5", "Zone key 6", "Zone key 7"};
};

// The whole file: header (the model as its ASCII digit in versions 10 and 11), body, and the trailer from
// version 24 on. The section counts follow source's model.
std::vector<std::uint8_t> WriteOldFile(int version, const Installation& source, const OldFileOptions& options = {});

}  // namespace zeb::testing
