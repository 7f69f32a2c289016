/*
 * Converts record text between one byte per character and UTF-8, with both directions sharing one
 * set of tables. Decoding looks a byte up with Defined, lets ByteToCodePoint and CharacterOf fill
 * the gaps, and writes the character with AppendUtf8. Encoding reads a character with
 * NextCodePoint and searches the same tables for its byte; Encode turns a miss into '?', while
 * Fits reports it. The standIns flag separates edit text from plain text, and the Raw functions
 * pass in the page of the current language.
 */
#include "model/CodePage.h"

#include "model/Strings.h"

namespace zeb {

namespace {

// Zero can mark a gap because the tables start at byte 0x80, where no character is U+0000; byte 0
// itself needs the exception in ByteToCodePoint.
constexpr char32_t U = 0;  // undefined byte

// 0x80..0x9F of Windows-1252; 0xA0..0xFF equal Latin-1.
constexpr char32_t high1252[32] = {
    0x20AC, U,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, U,      0x017D, U,       // 88
    U,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, U,      0x017E, 0x0178,  // 98
};

// 0x80..0xFF of Windows-1255.
constexpr char32_t high1255[128] = {
    0x20AC, U,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, U,      0x2039, U,      U,      U,      U,       // 88
    U,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, U,      0x203A, U,      U,      U,      U,       // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x20AA, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00D7, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00F7, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x05B0, 0x05B1, 0x05B2, 0x05B3, 0x05B4, 0x05B5, 0x05B6, 0x05B7,  // C0 vowel points
    0x05B8, 0x05B9, 0x05BA, 0x05BB, 0x05BC, 0x05BD, 0x05BE, 0x05BF,  // C8
    0x05C0, 0x05C1, 0x05C2, 0x05C3, 0x05F0, 0x05F1, 0x05F2, 0x05F3,  // D0
    0x05F4, U,      U,      U,      U,      U,      U,      U,       // D8
    0x05D0, 0x05D1, 0x05D2, 0x05D3, 0x05D4, 0x05D5, 0x05D6, 0x05D7,  // E0 letters alef..
    0x05D8, 0x05D9, 0x05DA, 0x05DB, 0x05DC, 0x05DD, 0x05DE, 0x05DF,  // E8
    0x05E0, 0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6, 0x05E7,  // F0
    0x05E8, 0x05E9, 0x05EA, U,      U,      0x200E, 0x200F, U,       // F8 ..tav, LRM, RLM
};

char32_t Defined(unsigned char b, CodePage page) {
    if (b < 0x80) return b;
    if (page == CodePage::Windows1252) return b < 0xA0 ? high1252[b - 0x80] : char32_t(b);
    return high1255[b - 0x80];
}

// Decodes one UTF-8 character at s[i]; advances i. Returns false on a malformed sequence (i then
// moves past the first byte only).
bool NextCodePoint(std::string_view s, std::size_t& i, char32_t& out) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t cp;
    if (c < 0x80) {
        out = c;
        ++i;
        return true;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return false;
    }
    // The last byte needed is at i + extra, so a sequence cut off by the end of the text is
    // refused before the loop could read past it. The bytes after the skipped one are tried anew:
    // a trailing E2 82 fails twice, and Encode writes two '?'.
    if (i + extra >= s.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 0x02, grows to 0x82 and then to
        // 0x20AC, the euro sign.
        cp = (cp << 6) | (d & 0x3F);
    }
    // Refuses values spelled with more bytes than they need (C0 80 would otherwise give U+0000),
    // surrogates, and values above U+10FFFF.
    if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
        cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += extra + 1;
    out = cp;
    return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

CodePage CodePageForLanguage(int languageOffset) {
    return languageOffset == 5000 ? CodePage::Windows1255 : CodePage::Windows1252;
}

CodePage ActiveCodePage() { return CodePageForLanguage(LanguageOffset()); }

char32_t ByteToCodePoint(unsigned char b, CodePage page) {
    const char32_t cp = Defined(b, page);
    // Byte 0 is a real character whose value equals U, so it must leave here and not pass for a
    // gap. Windows-1252 byte 0x81 goes on to U+0081, Windows-1255 byte 0xD9 to U+FFFD.
    if (cp != U || b == 0) return cp;
    return b < 0xA0 ? char32_t(b) : char32_t(0xFFFD);
}

int CodePointToByte(char32_t c, CodePage page) {
    if (c < 0x80) return static_cast<int>(c);
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char32_t d = Defined(static_cast<unsigned char>(b), page);
        if (d == c) return b;
        // The reverse of the gap rule in ByteToCodePoint: in Windows-1252 U+0081 finds byte 0x81,
        // but U+0080 gives -1, because byte 0x80 is taken by the euro sign.
        if (d == U && b < 0xA0 && c == char32_t(b)) return b;  // undefined byte kept as its control
    }
    return -1;
}

namespace {

// The first of the stand-ins that edit text gives the undefined bytes above 0x9F (U+F700 + byte).
constexpr char32_t StandInBase = 0xF700;

// The character of one byte; with standIns an undefined byte above 0x9F gives its stand-in.
char32_t CharacterOf(unsigned char b, CodePage page, bool standIns) {
    const char32_t cp = ByteToCodePoint(b, page);
    // Neither table contains U+FFFD, so here it can only come from an undefined byte above 0x9F.
    // Windows-1255 byte 0xD9 becomes U+F7D9.
    return standIns && cp == U'\uFFFD' ? StandInBase + b : cp;
}

// The byte of one character, or -1; with standIns the stand-in of an undefined byte gives that byte.
int ByteOf(char32_t c, CodePage page, bool standIns) {
    if (standIns && c >= StandInBase + 0xA0 && c <= StandInBase + 0xFF) {
        const auto b = static_cast<unsigned char>(c - StandInBase);
        return Defined(b, page) == U ? b : -1;
    }
    return CodePointToByte(c, page);
}

std::string Decode(std::string_view raw, CodePage page, bool standIns) {
    std::string out;
    out.reserve(raw.size());
    for (const char ch : raw) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(ch), page, standIns));
    return out;
}

std::string Encode(std::string_view utf8, CodePage page, bool standIns) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        const bool ok = NextCodePoint(utf8, i, cp);
        const int b = ok ? ByteOf(cp, page, standIns) : -1;
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

// Walks the text as Encode does, so with the same page and flag a true result means that Encode
// puts in no replacement '?'. Empty text fits.
bool Fits(std::string_view utf8, CodePage page, bool standIns) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!NextCodePoint(utf8, i, cp) || ByteOf(cp, page, standIns) < 0) return false;
    }
    return true;
}

}  // namespace

std::string SingleByteToUtf8(std::string_view raw, CodePage page) { return Decode(raw, page, false); }
std::string Utf8ToSingleByte(std::string_view utf8, CodePage page) { return Encode(utf8, page, false); }
bool FitsCodePage(std::string_view utf8, CodePage page) { return Fits(utf8, page, false); }

std::string SingleByteToEditText(std::string_view raw, CodePage page) { return Decode(raw, page, true); }
std::string EditTextToSingleByte(std::string_view utf8, CodePage page) { return Encode(utf8, page, true); }
bool FitsEditText(std::string_view utf8, CodePage page) { return Fits(utf8, page, true); }

// The page is looked up at each call, so text decoded before a language change may be encoded with
// another page after it.
std::string RawToUtf8(std::string_view raw) { return SingleByteToUtf8(raw, ActiveCodePage()); }
std::string Utf8ToRaw(std::string_view utf8) { return Utf8ToSingleByte(utf8, ActiveCodePage()); }
bool FitsRawText(std::string_view utf8) { return FitsCodePage(utf8, ActiveCodePage()); }
std::string RawToEditText(std::string_view raw) { return SingleByteToEditText(raw, ActiveCodePage()); }
std::string EditTextToRaw(std::string_view utf8) { return EditTextToSingleByte(utf8, ActiveCodePage()); }
bool FitsRawEditText(std::string_view utf8) { return FitsEditText(utf8, ActiveCodePage()); }

}  // namespace zeb
