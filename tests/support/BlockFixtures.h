#pragma once
// Block stores for transfer tests: every block filled with a recognisable non-zero pattern, at the byte
// counts that a full installation of a model gives.

#include <array>
#include <cstddef>
#include <cstdint>

#include "centraltables/CommBlocks.h"

namespace zeb::sim {

// Byte counts of blocks 0..20 of a full installation of model 0, 1 or 3 (block 18 is 0).
std::array<int, 21> FullBlockSizes(int model);

// The pattern byte at position i of block t (never 0).
inline uint8_t PatternByte(int t, int i) { return static_cast<uint8_t>((t * 7 + i * 13) % 255 + 1); }

// A store of blocks 0..20 whose transmit areas hold sizes[t] pattern bytes; LastBlock 20, CommTotalBytes
// their sum.
CommStore PatternStore(const std::array<int, 21>& sizes);

}  // namespace zeb::sim
