/*
 * Supplies texts in the current language, which is an offset added to a base text number. GetText
 * adds currentOffset, looks the sum up through FindEntry and hands a miss to ReportMissing. The
 * OwnText functions instead pick one pattern per language and fill in its arguments.
 */
#include "model/Strings.h"

#include <algorithm>
#include <set>

#include "model/Prompter.h"
#include "resources/StringTable.h"

namespace zeb {

namespace {

int currentOffset = 0;
std::set<long long> reportedMissing;  // entry numbers already reported, so each is reported once

const char* FindEntry(int number) {
    if (number < 0 || number > 0xFFFF) return nullptr;
    const auto entries = resources::StringEntries();
    // Binary search, so the table must be sorted by rising Number. For an absent number
    // lower_bound stops at the next higher entry, hence the equality test.
    const auto it = std::lower_bound(entries.begin(), entries.end(), number,
                                     [](const resources::StringEntry& e, int n) { return e.Number < n; });
    if (it == entries.end() || it->Number != number) return nullptr;
    return it->Text;
}

void ReportMissing(int id, long long number) {
    // The number is recorded before the box opens, so another lookup of it during Show cannot open
    // a second box.
    if (!reportedMissing.insert(number).second) return;
    std::string text = "Text number " + std::to_string(number);
    if (number != id) text += " (English text " + std::to_string(id) + ")";
    text += " is missing from the string table.";
    CurrentPrompter().Show(BoxRequest{"MORVANIX Domotic systems", text, BoxButtons::Ok, BoxIcon::Critical, 1});
}

}  // namespace

bool IsValidLanguageOffset(int offset) {
    switch (offset) {
        case 0: case 5000: case 10000: case 20000: case 30000: case 40000: case 50000: case 60000:
            return true;
        default:
            return false;
    }
}

int ValidLanguageOffsetOr0(int offset) { return IsValidLanguageOffset(offset) ? offset : 0; }

int LanguageOffset() { return currentOffset; }

static std::function<void(int)>& LanguageChangeHandler() {
    static std::function<void(int)> handler;
    return handler;
}

void SetLanguageOffset(int offset) {
    if (!IsValidLanguageOffset(offset) || offset == currentOffset) return;
    // Set before the handler runs, so that texts it fetches are already in the new language.
    currentOffset = offset;
    if (LanguageChangeHandler()) LanguageChangeHandler()(offset);
}

void SetLanguageChangeHandler(std::function<void(int offset)> handler) { LanguageChangeHandler() = std::move(handler); }

std::string OwnTextIn(const OwnText& text, int languageOffset, std::initializer_list<std::string_view> args) {
    const int offset = ValidLanguageOffsetOr0(languageOffset);
    // Maps 0 to block 0, 5000 to 1, 10000 to 2 and 60000 to 7.
    const std::size_t block = offset == 0 ? 0 : offset == 5000 ? 1 : static_cast<std::size_t>(offset / 10000 + 1);
    const std::string_view pattern = text[block];
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // args.size() stands for no placeholder. %2 gives index 1; %0 wraps round to a huge index
        // and, like a number beyond the arguments, is copied as written.
        const std::size_t n = i + 1 < pattern.size() && pattern[i] == '%' ? static_cast<std::size_t>(pattern[i + 1] - '1')
                                                                        : args.size();
        if (n < args.size()) {
            out += *(args.begin() + n);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string OwnTextOf(const OwnText& text, std::initializer_list<std::string_view> args) {
    return OwnTextIn(text, currentOffset, args);
}

bool HasTextEntry(int number) { return FindEntry(number) != nullptr; }

std::string GetText(int id) {
    // Widened before adding, so a large id cannot overflow int.
    const long long wide = static_cast<long long>(id) + currentOffset;
    if (wide >= 0 && wide <= 0xFFFF)
        if (const char* text = FindEntry(static_cast<int>(wide))) return text;
    ReportMissing(id, wide);
    return {};
}

}  // namespace zeb
