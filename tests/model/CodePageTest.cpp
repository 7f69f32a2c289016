#include <gtest/gtest.h>

#include <string>

#include "model/CodePage.h"
#include "model/Strings.h"

using namespace zeb;

TEST(CodePage, Windows1252BytesAndUtf8) {
    struct Case { const char* raw; const char* utf8; };
    const Case cases[] = {
        {"Kitchen", "Kitchen"},
        {"\x80", "\xE2\x82\xAC"},                   // euro sign
        {"Caf\xE9 \xB0" "C", "Caf\xC3\xA9 \xC2\xB0" "C"},  // e acute, degree
        {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},          // S caron, Y diaeresis
        {"\xFF", "\xC3\xBF"},
        {"\x81", "\xC2\x81"},                      // undefined: kept as its control character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SingleByteToUtf8(c.raw, CodePage::Windows1252), c.utf8) << c.raw;
        EXPECT_EQ(Utf8ToSingleByte(c.utf8, CodePage::Windows1252), c.raw) << c.raw;
        EXPECT_TRUE(FitsCodePage(c.utf8, CodePage::Windows1252));
    }
}

TEST(CodePage, Windows1255HebrewRoundTrip) {
    // "shalom" = shin lamed vav mem-final; sheqel sign; multiplication sign at 0xAA.
    const std::string raw = "\xF9\xEC\xE5\xED \xA4 \xAA";
    const std::string utf8 = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x82\xAA \xC3\x97";
    EXPECT_EQ(SingleByteToUtf8(raw, CodePage::Windows1255), utf8);
    EXPECT_EQ(Utf8ToSingleByte(utf8, CodePage::Windows1255), raw);
    EXPECT_EQ(CodePointToByte(U'\u05D0', CodePage::Windows1255), 0xE0);  // alef
    EXPECT_EQ(CodePointToByte(U'\u05EA', CodePage::Windows1255), 0xFA);  // tav
    EXPECT_EQ(ByteToCodePoint(0xD9, CodePage::Windows1255), U'\uFFFD');  // undefined
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
    for (CodePage page : {CodePage::Windows1252, CodePage::Windows1255}) {
        for (int b = 0; b < 256; ++b) {
            const std::string raw(1, static_cast<char>(b));
            const char32_t cp = ByteToCodePoint(static_cast<unsigned char>(b), page);
            if (cp == U'\uFFFD') continue;  // undefined in this page
            EXPECT_EQ(Utf8ToSingleByte(SingleByteToUtf8(raw, page), page), raw) << b;
        }
    }
}

TEST(CodePage, TextThatDoesNotFitIsRefusedOrReplaced) {
    struct Case { const char* utf8; CodePage page; bool fits; const char* raw; };
    const Case cases[] = {
        {"\xD7\x90", CodePage::Windows1252, false, "?"},        // alef has no byte in 1252
        {"\xC3\xA9", CodePage::Windows1255, false, "?"},        // e acute has none in 1255
        {"\xC3\x97", CodePage::Windows1252, true, "\xD7"},      // multiplication sign
        {"\xE4\xB8\xAD", CodePage::Windows1252, false, "?"},    // CJK
        {"\xF0\x9F\x98\x80", CodePage::Windows1252, false, "?"},  // emoji, four bytes
        {"a\xFFz", CodePage::Windows1252, false, "a?z"},         // malformed UTF-8
        {"a\xC3", CodePage::Windows1252, false, "a?"},           // cut sequence
        {"\xC0\xAF", CodePage::Windows1252, false, "??"},        // overlong
        {"\xEF\xBF\xBD", CodePage::Windows1255, false, "?"},     // U+FFFD itself
        {"", CodePage::Windows1255, true, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitsCodePage(c.utf8, c.page), c.fits) << c.utf8;
        EXPECT_EQ(Utf8ToSingleByte(c.utf8, c.page), c.raw) << c.utf8;
    }
}

TEST(CodePage, ActivePageFollowsTheLanguage) {
    const std::string raw = "\xE0";
    SetLanguageOffset(5000);
    EXPECT_EQ(ActiveCodePage(), CodePage::Windows1255);
    EXPECT_EQ(RawToUtf8(raw), "\xD7\x90");
    EXPECT_TRUE(FitsRawText("\xD7\x90"));
    SetLanguageOffset(10000);
    EXPECT_EQ(ActiveCodePage(), CodePage::Windows1252);
    EXPECT_EQ(RawToUtf8(raw), "\xC3\xA0");
    EXPECT_FALSE(FitsRawText("\xD7\x90"));
    EXPECT_EQ(Utf8ToRaw("\xC3\xA0"), raw);
    SetLanguageOffset(0);
}

// In edit text, a byte that the code page leaves undefined above 0x9F stands as U+F700 + byte and goes
// back as the same byte; the other conversions never give a stand-in and take one as a character without
// a byte.
TEST(CodePage, EditTextGivesUndefinedBytesAStandIn) {
    struct Case { const char* raw; CodePage page; const char* edit; };
    const Case cases[] = {
        {"Night\xDD", CodePage::Windows1255, "Night\xEF\x9F\x9D"},                          // U+F7DD
        {"\xD9\xFB\xFC\xFF", CodePage::Windows1255, "\xEF\x9F\x99\xEF\x9F\xBB\xEF\x9F\xBC\xEF\x9F\xBF"},
        {"\xDC\xDF\xFC", CodePage::Windows1252, "\xC3\x9C\xC3\x9F\xC3\xBC"},               // U uml, sharp s, u uml
        {"\xE0\xA0\x81", CodePage::Windows1255, "\xD7\x90\xC2\xA0\xC2\x81"},               // alef, nbsp, C1
        {"\x81\x8D", CodePage::Windows1252, "\xC2\x81\xC2\x8D"},                           // C1 controls
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SingleByteToEditText(c.raw, c.page), c.edit) << c.raw;
        EXPECT_EQ(EditTextToSingleByte(c.edit, c.page), c.raw) << c.raw;
        EXPECT_TRUE(FitsEditText(c.edit, c.page)) << c.raw;
    }
    EXPECT_EQ(SingleByteToUtf8("Night\xDD", CodePage::Windows1255), "Night\xEF\xBF\xBD");  // U+FFFD
    EXPECT_EQ(Utf8ToSingleByte("Night\xEF\x9F\x9D", CodePage::Windows1255), "Night?");
    EXPECT_FALSE(FitsCodePage("\xEF\x9F\x9D", CodePage::Windows1255));
    // The stand-in of a byte the page defines has no byte: 0xDD is U with acute in 1252, 0xE0 alef in 1255.
    EXPECT_FALSE(FitsEditText("\xEF\x9F\x9D", CodePage::Windows1252));
    EXPECT_EQ(EditTextToSingleByte("\xEF\x9F\x9D", CodePage::Windows1252), "?");
    EXPECT_FALSE(FitsEditText("\xEF\x9F\xA0", CodePage::Windows1255));
    EXPECT_FALSE(FitsEditText("\xEF\xBF\xBD", CodePage::Windows1255));  // U+FFFD itself
}

TEST(CodePage, EveryByteSurvivesEditText) {
    for (CodePage page : {CodePage::Windows1252, CodePage::Windows1255}) {
        for (int b = 0; b < 256; ++b) {
            const std::string raw(1, static_cast<char>(b));
            const std::string edit = SingleByteToEditText(raw, page);
            EXPECT_TRUE(FitsEditText(edit, page)) << b;
            EXPECT_EQ(EditTextToSingleByte(edit, page), raw) << b;
            if (ByteToCodePoint(static_cast<unsigned char>(b), page) != U'\uFFFD')
                EXPECT_EQ(edit, SingleByteToUtf8(raw, page)) << b;  // only undefined bytes differ
        }
    }
}
