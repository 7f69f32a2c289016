#pragma once
// Record text fields at the edge of the text builders. Names inside records are single-byte fixed-width
// fields in the installation's code page; every text the builders return is UTF-8 (what windows and
// printing show), so a field is converted when it is read and again when a builder stores a name.

#include <string>
#include <string_view>

namespace zeb {

// Blanks only (a tab is no blank).
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);
bool IsBlank(std::string_view s);

// The UTF-8 text of a raw single-byte field.
std::string DecodeField(std::string_view raw);
// The raw single-byte form of a UTF-8 text, padded with blanks or cut to width characters.
std::string EncodeField(std::string_view utf8, std::size_t width);

}  // namespace zeb
