#pragma once
// Fixed-width text fields of the installation records.
//
// A Text<N> holds exactly N single-byte characters, blank-padded on the right, exactly as the configuration
// file holds them (one byte per character in the installation's code page). It never converts: turning
// the bytes into UTF-8 and back is done at the edge (windows, printing, string table) with model/CodePage.h.
// A default-constructed text is all blanks.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zeb {

template <std::size_t N>
struct Text {
    static constexpr std::size_t Size = N;

    std::array<char, N> Chars;

    constexpr Text() { Chars.fill(' '); }
    // Assigns raw bytes: a shorter text is padded with blanks, a longer one is cut to N characters.
    constexpr explicit Text(std::string_view raw) { Assign(raw); }

    constexpr void Assign(std::string_view raw) {
        const std::size_t n = std::min(raw.size(), N);
        for (std::size_t i = 0; i < n; ++i) Chars[i] = raw[i];
        for (std::size_t i = n; i < N; ++i) Chars[i] = ' ';
    }
    constexpr Text& operator=(std::string_view raw) {
        Assign(raw);
        return *this;
    }

    // Makes the field blank (N blanks).
    constexpr void Clear() { Chars.fill(' '); }

    // All N characters, padding included.
    constexpr std::string_view Raw() const { return std::string_view(Chars.data(), N); }
    // The characters without the trailing blanks.
    constexpr std::string_view Trimmed() const {
        std::size_t n = N;
        while (n > 0 && Chars[n - 1] == ' ') --n;
        return std::string_view(Chars.data(), n);
    }
    std::string TrimmedString() const { return std::string(Trimmed()); }

    constexpr bool IsBlank() const {
        for (char c : Chars)
            if (c != ' ') return false;
        return true;
    }

    // True when the field equals raw after raw has been padded or cut to N characters.
    constexpr bool Equals(std::string_view raw) const { return *this == Text(raw); }

    constexpr bool operator==(const Text&) const = default;
    constexpr auto operator<=>(const Text&) const = default;

    constexpr char& operator[](std::size_t i) { return Chars[i]; }
    constexpr char operator[](std::size_t i) const { return Chars[i]; }
};

}  // namespace zeb
