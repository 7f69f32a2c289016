/*
 * Small independent helpers without shared state: they search and filter text, build a file name
 * from a model's name and tell which key positions an interface type has.
 */
#include "model/Utilities.h"

#include "model/Models.h"

namespace zeb {

int CharPos(std::string_view needle, std::string_view text) {
    // Near the end substr returns fewer characters than the needle has, so a needle that would run
    // past the text cannot match.
    for (std::size_t p = 0; p < text.size(); ++p)
        if (text.substr(p, needle.size()) == needle) return static_cast<int>(p) + 1;
    return 0;
}

std::string MakeVozFileName(int model) {
    std::string_view name;
    // A model number outside the table leaves the name empty, so the result is just ".VOZ".
    if (model >= 0 && static_cast<std::size_t>(model) < FixedModelNames.size())
        name = FixedModelNames[static_cast<std::size_t>(model)];
    std::string out;
    for (char c : name) {
        if (out.size() == 8) break;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') out += c;
    }
    return out + ".VOZ";
}

std::string NumericPart(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    const std::string_view examined = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
    int separators = 0;
    int minuses = 0;
    std::string result;
    for (char c : examined) {
        if (c == ',' || c == '.') ++separators;
        if (c == '-') ++minuses;
        // The counters never go down, so after a second separator nothing more is accepted:
        // "1.2.3" gives "1.2", and "12,5 mSec" gives "12.5".
        const bool countersOk = separators < 2 && minuses < 2;
        if (((c >= '0' && c <= '9') || c == '-') && countersOk) {
            result += c;
        } else if ((c == ',' || c == '.') && countersOk) {
            result += '.';
        } else if (!result.empty()) {
            break;
        }
    }
    return result;
}

bool ButtonPositionExists(int position, int interfaceType) {
    if (position < 0 || position > 7) return false;
    switch (interfaceType) {
        case 12: return position <= 3;
        case 14: return position <= 5;
        case 15:
        case 29: return position == 0;
        case 21: return position <= 1;
        default: return true;
    }
}

}  // namespace zeb
