#pragma once
// Single-byte code pages of the texts inside the installation records.
//
// Record texts are stored one byte per character, exactly as the configuration file holds them:
// Windows-1252 normally, Windows-1255 while the program language is Hebrew (offset 5000). Windows and
// printing work in UTF-8; these functions convert at that edge. The tables are our own.
//
// Decoding never fails: a byte that the code page leaves undefined decodes to the control character
// U+0080..U+009F of the same value when it lies in 0x80..0x9F (so it survives a round trip), and to
// U+FFFD otherwise. Encoding replaces what the code page cannot hold by '?'; use Fits* to refuse such
// text at entry instead.
//
// Edit text: the text of an edit box. There an undefined byte above 0x9F (Windows-1255: 0xD9..0xDF, 0xFB,
// 0xFC, 0xFF) stands as the private-use character U+F700 + byte, which goes back as the same byte, so that
// a box gives back every byte it was shown. The stand-ins live only in edit text: the other conversions
// never give one, and take one as a character without a byte.

#include <string>
#include <string_view>

namespace zeb {

enum class CodePage { Windows1252, Windows1255 };

// The code page of a language offset: Windows-1255 for Hebrew (5000), Windows-1252 for the others.
CodePage CodePageForLanguage(int languageOffset);
// The code page of the current program language (LanguageOffset()).
CodePage ActiveCodePage();

// Raw single-byte text -> UTF-8.
std::string SingleByteToUtf8(std::string_view raw, CodePage page);
// UTF-8 -> raw single-byte text; a character the page cannot hold (or a malformed UTF-8 sequence)
// becomes '?'.
std::string Utf8ToSingleByte(std::string_view utf8, CodePage page);
// True when utf8 is well-formed and every character has a byte in the page.
bool FitsCodePage(std::string_view utf8, CodePage page);

// The byte of one Unicode character in the page, or -1 when the page has none.
int CodePointToByte(char32_t c, CodePage page);
// The Unicode character of one byte (U+FFFD for an undefined byte outside 0x80..0x9F).
char32_t ByteToCodePoint(unsigned char b, CodePage page);

// Raw single-byte text -> edit text (UTF-8), undefined bytes above 0x9F as their stand-ins.
std::string SingleByteToEditText(std::string_view raw, CodePage page);
// Edit text -> raw single-byte text: as Utf8ToSingleByte, a stand-in of an undefined byte giving that byte.
std::string EditTextToSingleByte(std::string_view utf8, CodePage page);
// True when every character of the edit text has a byte in the page (stand-ins of its undefined bytes
// included).
bool FitsEditText(std::string_view utf8, CodePage page);

// The same in the current program language's code page.
std::string RawToUtf8(std::string_view raw);
std::string Utf8ToRaw(std::string_view utf8);
bool FitsRawText(std::string_view utf8);
std::string RawToEditText(std::string_view raw);
std::string EditTextToRaw(std::string_view utf8);
bool FitsRawEditText(std::string_view utf8);

}  // namespace zeb
