// voztool text FILE KIND NUMBER: the display text of an element (kind abbreviation, number, room, icon
// and name), as the tree and the printed report show it.
// voztool contents FILE KIND NUMBER: the contents description of an element, byte for byte (CR LF lines).
// Both load the file, switch to the file's language and print UTF-8.
#include <charconv>
#include <cstdio>
#include <string>

#include "configfile/ConfigFile.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "tests/tools/voztool/LoadFile.h"
#include "tests/tools/voztool/Voztool.h"
#include "texts/ContentsText.h"
#include "texts/ElementTexts.h"

namespace voztool {

namespace {

bool ParseByte(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(s.data(), end, out);
    return res.ec == std::errc() && res.ptr == end && out >= 0 && out <= 255;
}

// Loads FILE and reads KIND and NUMBER; false (with a message) on any failure.
bool Prepare(const Args& args, const char* usage, zeb::Installation& inst, int& kind, int& number) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: voztool %s\n", usage);
        return false;
    }
    if (!ParseByte(args[1], kind) || !ParseByte(args[2], number)) {
        std::fprintf(stderr, "voztool: KIND and NUMBER are whole numbers 0..255\n");
        return false;
    }
    zeb::AppStateRec app;
    if (!LoadForTool(args[0], inst, app)) return false;
    zeb::SetLanguageOffset(inst.SystemSettings.LanguageOffset);
    zeb::ApplyLanguage(zeb::TableMode{});
    return true;
}

int Write(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 ? 0 : 1;
}

int RunText(const Args& args) {
    zeb::Installation inst;
    int kind = 0, number = 0;
    if (!Prepare(args, "text FILE KIND NUMBER", inst, kind, number)) return 2;
    return Write(zeb::ElementText(inst, kind, number, 3, false) + "\n");
}

int RunContents(const Args& args) {
    zeb::Installation inst;
    int kind = 0, number = 0;
    if (!Prepare(args, "contents FILE KIND NUMBER", inst, kind, number)) return 2;
    return Write(zeb::FunctionContentsText(inst, kind, number));
}

}  // namespace

VOZTOOL_COMMAND(text, "text FILE KIND NUMBER", RunText);
VOZTOOL_COMMAND(contents, "contents FILE KIND NUMBER", RunContents);

}  // namespace voztool
