#pragma once
// Stored names at their field's full width, holding the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D). Such names load and save unchanged; an editor closed with OK and no edit
// must write them back byte for byte. Tests fill an installation with them, open an editor, press OK and
// compare every text field with the copy taken before.

#include <string>
#include <vector>

#include "model/Installation.h"

namespace zeb::testing {

// The five undefined bytes of Windows-1252.
inline constexpr char UndefinedBytes[] = "\x81\x8D\x8F\x90\x9D";

// A raw text of exactly width bytes: a readable stem, the five undefined bytes, then letters up to the
// width (the last byte is not a blank). The stem is cut when the width is short.
std::string FullWidthName(const std::string& stem, std::size_t width);

// Gives every used element of inst (a non-blank name; rooms, modules, interfaces and their keys' remarks
// and engravings, messages with their lines, sensors, audio zones, alarm-zone names, the site and
// installer texts) a full-width name built by FullWidthName from its present name.
void MakeNamesFullWidth(Installation& inst);

// A text of exactly width bytes for the layout tests: a readable stem, a blank, then the widest capital
// ('W') up to the width. The stem is cut when the width is short.
std::string WideName(const std::string& stem, std::size_t width);

// Gives the same elements as MakeNamesFullWidth a name built by WideName from its present name: the
// widest text each field can hold.
void MakeNamesWide(Installation& inst);

// Every text field of inst, padding included, each as "where: bytes" (names of every array, message lines,
// key remarks and engravings, output names, the site, installer and modem texts), in a fixed order.
std::vector<std::string> StoredTexts(const Installation& inst);

// The first entry that differs between two StoredTexts lists, both versions written with their bytes
// outside printable ASCII as \xNN; empty when the lists are the same.
std::string FirstTextDifference(const std::vector<std::string>& before, const std::vector<std::string>& after);

}  // namespace zeb::testing
