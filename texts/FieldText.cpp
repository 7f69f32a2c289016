/*
 * Trims blank-padded record fields and converts them between the installation's single-byte code
 * page and UTF-8.
 */
#include "texts/FieldText.h"

#include "model/CodePage.h"

namespace zeb {

std::string RTrim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return RTrim(s.substr(b));
}

bool IsBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string DecodeField(std::string_view raw) { return RawToUtf8(raw); }

std::string EncodeField(std::string_view utf8, std::size_t width) {
    std::string raw = Utf8ToRaw(utf8);
    // Sized after the conversion, so width counts single-byte characters; a longer name loses its
    // tail, a shorter one gets blanks.
    raw.resize(width, ' ');
    return raw;
}

}  // namespace zeb
