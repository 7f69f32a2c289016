#pragma once
// Byte access to the build and receive areas, shared by the block builders and parsers.
// Every access is checked against the area's size: an offset outside it writes nothing and reads 0.

#include <algorithm>
#include <cstdint>
#include <string>

#include "centraltables/CommBlocks.h"

namespace zeb::blockio {

// Writes into the build area of one block.
class Writer {
public:
    explicit Writer(CommArea& area) : area_(area) {}

    void SetLength(int len) { area_.Len = static_cast<int16_t>(std::clamp(len, 0, CommAreaSize)); }
    void Byte(int offset, int value) {
        if (offset >= 0 && offset < CommAreaSize) area_.Data[static_cast<size_t>(offset)] = static_cast<uint8_t>(value);
    }
    // A 16-bit value, high byte first.
    void Word(int offset, int value) {
        const auto bits = static_cast<uint16_t>(value);
        Byte(offset, bits >> 8);
        Byte(offset + 1, bits & 0xFF);
    }

private:
    CommArea& area_;
};

// Reads the receive area of one block. The received length is not looked at: the area is zero beyond it.
class Reader {
public:
    explicit Reader(const CommArea& area) : area_(area) {}

    uint8_t Byte(int offset) const {
        return (offset >= 0 && offset < CommAreaSize) ? area_.Data[static_cast<size_t>(offset)] : 0;
    }
    // A 16-bit value sent high byte first. The fields that receive it hold 0..32767; a received value
    // above that (high byte 128 or more) is limited to 32767.
    int16_t Word(int offset) const {
        const int value = Byte(offset) * 256 + Byte(offset + 1);
        return static_cast<int16_t>(std::min(value, 32767));
    }

private:
    const CommArea& area_;
};

}  // namespace zeb::blockio
