#pragma once
// The string table: every user-interface text in eight language blocks, looked up by number.
// A text's number is its English id plus the current language offset. Texts are returned as UTF-8.

#include <string>

namespace zeb {

// The eight valid language offsets: 0 English, 5000 Hebrew, 10000 Dutch, 20000 French, 30000 German,
// 40000 Spanish, 50000 Italian, 60000 Portuguese.
bool IsValidLanguageOffset(int offset);

// The program-wide language (default 0, English). An invalid offset is ignored.
int LanguageOffset();
void SetLanguageOffset(int offset);

// The text of entry id + LanguageOffset() in UTF-8.
std::string GetText(int id);

}  // namespace zeb
