/*
 * Moves integers and text between memory and a little-endian byte image, one byte at a time, so
 * the host's byte order plays no part. Every read goes through Take(), which keeps the bounds
 * check and the short-read flag in one place.
 */
#include "configfile/ByteIo.h"

#include <algorithm>

namespace zeb {

// The result points into the image or into pad_, which the next short read overwrites, so use it
// before reading on.
std::span<const std::uint8_t> ByteReader::Take(std::size_t n) {
    // Subtracting avoids the overflow that pos_ + n could have.
    if (pos_ <= bytes_.size() && n <= bytes_.size() - pos_) {
        auto s = bytes_.subspan(pos_, n);
        pos_ += n;
        return s;
    }
    ranShort_ = true;
    pad_.assign(n, 0);
    // With 10 bytes, position 8 and n = 4, two bytes are copied, two stay zero and the position
    // becomes 12; later reads then find nothing to copy.
    const std::size_t have = pos_ < bytes_.size() ? bytes_.size() - pos_ : 0;
    if (have > 0) std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_), have, pad_.begin());
    pos_ += n;
    return pad_;
}

std::uint8_t ByteReader::U8() { return Take(1)[0]; }

std::int16_t ByteReader::I16() {
    const auto b = Take(2);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

std::int32_t ByteReader::I32() {
    const auto b = Take(4);
    // Widened before shifting, so a top byte of 0x80 or more cannot reach an int's sign bit.
    const std::uint32_t v = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                            (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return static_cast<std::int32_t>(v);
}

std::string ByteReader::Text(std::size_t n) {
    const auto b = Take(n);
    return std::string(b.begin(), b.end());
}

// The new bytes are zero; the pointer holds until the next append, which may move the buffer.
std::uint8_t* ByteWriter::Grow(std::size_t n) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + n);
    return bytes_.data() + at;
}

void ByteWriter::I16(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    bytes_.push_back(static_cast<std::uint8_t>(u & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(u >> 8));
}

void ByteWriter::I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
}

// "AB" with n = 4 gains two blanks, which ByteReader::Text leaves in place.
void ByteWriter::Text(const std::string& s, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) bytes_.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : ' ');
}

}  // namespace zeb
