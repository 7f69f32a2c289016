#pragma once
// The string table: every user-interface text in eight language blocks, looked up by number.
// A text's number is its English id plus the current language offset. Texts are returned as UTF-8.

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zeb {

// The eight valid language offsets: 0 English, 5000 Hebrew, 10000 Dutch, 20000 French, 30000 German,
// 40000 Spanish, 50000 Italian, 60000 Portuguese.
bool IsValidLanguageOffset(int offset);
// The offset itself when it is one of the eight, else 0 (English): the rule for any value read from
// outside (settings file, configuration file).
int ValidLanguageOffsetOr0(int offset);

// The program-wide language (default 0, English). An invalid offset is ignored.
int LanguageOffset();
void SetLanguageOffset(int offset);
// Called with the new offset after every SetLanguageOffset that changes the language (a program installs
// it to make its toolkit's own texts follow; none by default). An empty function removes it.
void SetLanguageChangeHandler(std::function<void(int offset)> handler);

// The text of entry id + LanguageOffset() in UTF-8, taken at each call (nothing is cached, so a
// language change takes effect at once). An entry that does not exist gives "" and, the first time
// that entry number is asked for, a box naming the missing number (through CurrentPrompter()).
std::string GetText(int id);

// A text of the program's own that the string table does not hold (a message of ours), written in the
// eight languages in the order of their offsets: English, Hebrew, Dutch, French, German, Spanish, Italian,
// Portuguese. "%1", "%2", ... in it stand for the arguments.
using OwnText = std::array<std::string_view, 8>;
// The text in the language of the offset (English for an invalid one), with its arguments put in.
std::string OwnTextIn(const OwnText& text, int languageOffset, std::initializer_list<std::string_view> args = {});
// The same in the current program language (LanguageOffset()).
std::string OwnTextOf(const OwnText& text, std::initializer_list<std::string_view> args = {});

// True when entry `number` (id plus offset) exists in the table.
bool HasTextEntry(int number);

}  // namespace zeb
