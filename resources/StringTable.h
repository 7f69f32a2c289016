#pragma once
// The string table compiled from resources/strings/: every entry of the eight language blocks,
// keyed by its entry number (English id plus the block's offset), texts in UTF-8.

#include <cstdint>
#include <span>

namespace zeb::resources {

struct StringEntry {
    std::uint16_t Number;
    const char* Text;
};

// All entries, sorted by Number, each number once.
std::span<const StringEntry> StringEntries();

}  // namespace zeb::resources
