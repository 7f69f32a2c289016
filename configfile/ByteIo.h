#pragma once
// A bounds-checked cursor over the bytes of a file image, and its writing counterpart.
// Reading past the end never touches memory outside the image: the missing bytes read as zero and the
// reader remembers that it ran short, which the loader then reports as a damaged file.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zeb {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t start = 0)
        : bytes_(bytes), pos_(start) {}

    // The next n bytes (zeros for any that lie beyond the end).
    std::span<const std::uint8_t> Take(std::size_t n);
    void Skip(std::size_t n) { Take(n); }
    std::uint8_t U8();
    std::int16_t I16();  // little-endian
    std::int32_t I32();  // little-endian
    std::string Text(std::size_t n);  // n raw bytes

    std::size_t Position() const { return pos_; }
    bool RanShort() const { return ranShort_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_;
    bool ranShort_ = false;
    std::vector<std::uint8_t> pad_;
};

class ByteWriter {
public:
    void Reserve(std::size_t n) { bytes_.reserve(n); }
    // Appends n bytes and returns where they start, for a record codec to fill.
    std::uint8_t* Grow(std::size_t n);
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void I16(std::int16_t v);
    void I32(std::int32_t v);
    void Raw(std::span<const std::uint8_t> v) { bytes_.insert(bytes_.end(), v.begin(), v.end()); }
    void Text(const std::string& s, std::size_t n);  // cut or blank-padded to n bytes

    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace zeb
