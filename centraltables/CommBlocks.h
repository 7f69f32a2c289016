#pragma once
// The PC-side store of the central unit's numbered data blocks (0..20). Each block has three byte areas:
// what is to be transmitted, what was built from the installation and what was received from the unit.
// The builders and parsers fill and read it; the transfer protocol moves only the transmit and receive areas.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeb {

constexpr int CommAreaSize = 10001;   // bytes 0..10000
constexpr int CommBlockCount = 21;    // blocks 0..20

struct CommArea {
    int16_t Len = 0;                           // number of meaningful bytes in Data
    std::array<uint8_t, CommAreaSize> Data{};  // indexes 0..10000

    void Clear() { Len = 0; Data.fill(0); }
};

struct CommBlock {
    CommArea TxArea;     // bytes to transmit
    CommArea BuildArea;  // bytes as built from the installation
    CommArea RxArea;     // bytes received from the central unit
};

// The store: CommBlocks indexed by block number, the highest block of a full transfer and the total
// number of bytes to transmit (the progress bar's denominator).
struct CommStore {
    std::vector<CommBlock> CommBlocks;
    int16_t LastBlock = 0;
    int32_t CommTotalBytes = 0;

    // Dimensions the store to blocks 0..last; every area of every block is zero with length 0 afterwards.
    void Dimension(int last = CommBlockCount - 1) {
        CommBlocks.assign(static_cast<size_t>(last + 1), CommBlock{});
    }
    bool HasBlock(int n) const { return n >= 0 && n < static_cast<int>(CommBlocks.size()); }
};

}  // namespace zeb
