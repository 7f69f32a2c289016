/*
 * Moves a handful of values between the settings file and the running program. Reading cuts each
 * text to a length, takes its leading number, rounds it and stores it only if it fits the field,
 * so a damaged file still leaves usable values. The language is settled first, with a question to
 * the user if needed, then the serial link and the working folder. Writing loads the file again
 * before it changes the keys.
 */
#include "shell/IniSettings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "model/IniFile.h"
#include "model/MessageBoxes.h"
#include "model/Prompter.h"
#include "model/Installation.h"
#include "model/Strings.h"

namespace zeb {

// Marks out the longest numeric prefix by hand and converts only that piece. " -12.5e3abc" gives
// -12500, "7e" gives 7 and ".5" gives 0.5.
double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t digitsFrom = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    }
    // No digits at all, or a lone point, is no number: "-" and "." both end here.
    if (j == digitsFrom || (j == digitsFrom + 1 && text[digitsFrom] == '.')) return 0.0;
    // An exponent counts only when digits follow it.
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) {
            while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]))) ++k;
            j = k;
        }
    }
    // strtod sees only the checked characters, so forms it would accept itself, such as "inf" or
    // "0x10", do not get through; the latter gives 0.
    const std::string number(text.substr(i, j - i));
    const double v = std::strtod(number.c_str(), nullptr);
    // A number too large for a double, such as 1e999, becomes infinite and counts as 0.
    return std::isfinite(v) ? v : 0.0;
}

// 2.5 gives 2 and 3.5 gives 4. The range is tested after rounding, so with hi at 100 a value of
// 100.4 fits and 100.6 does not, and before the cast, which is undefined for a double out of
// range.
std::optional<long long> RoundHalfEven(double value, long long lo, long long hi) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);  // the default rounding mode rounds halves to even
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return std::nullopt;
    return static_cast<long long>(r);
}

namespace {

// Reads key from the section with its default; only the first (buffer - 1) characters count, as the
// original reader's fixed buffers kept.
std::string ReadKey(const IniFile& ini, const char* key, const std::string& def, std::size_t buffer) {
    std::string v = ini.Get(GlobalSection, key, def);
    if (v.size() > buffer - 1) v.resize(buffer - 1);
    return v;
}

template <typename T>
void StoreRounded(T& field, const std::string& text) {
    // The limits are those of the field's own type. Text without a number stores 0, while a number
    // that does not fit leaves the field untouched.
    if (auto v = RoundHalfEven(LeadingNumber(text), std::numeric_limits<T>::min(), std::numeric_limits<T>::max()))
        field = static_cast<T>(*v);
}

std::string CurrentFolder() {
    std::error_code ec;
    auto p = std::filesystem::current_path(ec);
    return ec ? std::string() : p.string();
}

}  // namespace

void ReportUnreadableSettings(const std::string& file, const std::string& reason) {
    // In English: the language is one of the settings that could not be read.
    BoxRequest box;
    box.Title = BoxTitle;
    box.Text = "The settings file " + file + " cannot be read: " + reason +
               ".\nThe program goes on with the default settings.";
    box.Icon = BoxIcon::Warning;
    CurrentPrompter().Show(box);
}

void ReadIniSettings(AppStateRec& app, Installation& inst, const std::function<void()>& askLanguage) {
    IniFile ini;
    const std::string file = SettingsFilePath();
    if (!ini.Load(file)) ReportUnreadableSettings(file, ini.Error());  // the defaults follow

    StoreRounded(app.IniLanguage, ReadKey(ini, "Language", "10", 15));
    // Offsets of the language dialog survive a write and a read unchanged: 0 stays 0, and 5000 and
    // up are not multiplied. A stored 1000 becomes 10000.
    if (app.IniLanguage < 5000) app.IniLanguage *= 10;
    if (!IsValidLanguageOffset(app.IniLanguage)) {
        app.IniLanguage = 0;
        inst.SystemSettings.LanguageOffset = 0;
        SetLanguageOffset(0);
        if (askLanguage) askLanguage();  // sets IniLanguage, LanguageOffset and the program's language
    }
    // Runs after the question too and copies IniLanguage over the other two places, so askLanguage
    // must set IniLanguage or its choice is lost here.
    inst.SystemSettings.LanguageOffset = app.IniLanguage;
    SetLanguageOffset(app.IniLanguage);

    StoreRounded(app.IniBaudRate, ReadKey(ini, "Baudrate", "19200", 10));
    inst.SystemSettings.BaudRate = app.IniBaudRate;

    StoreRounded(app.ComPortNumber, ReadKey(ini, "ComPort", "2", 10));

    const std::string path = ReadKey(ini, "Path", CurrentFolder(), 500);
    std::error_code ec;
    // The error-code overloads do not throw: a folder that is gone or cannot be entered leaves the
    // current folder as it is.
    if (!path.empty() && std::filesystem::is_directory(path, ec)) std::filesystem::current_path(path, ec);
}

bool WriteIniSettings(const AppStateRec& app, const Installation& inst) {
    const std::string file = SettingsFilePath();
    IniFile ini;
    // What could not be read is not written over (it may hold more than these keys).
    if (!ini.Load(file)) return false;
    ini.Set(GlobalSection, "Language", std::to_string(inst.SystemSettings.LanguageOffset));
    ini.Set(GlobalSection, "Baudrate", std::to_string(inst.SystemSettings.BaudRate));
    ini.Set(GlobalSection, "ComPort", std::to_string(app.ComPortNumber));
    const std::string folder = CurrentFolder();
    const char first = folder.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(folder[0])));
    // A folder whose first letter is a or b, in either case, is not stored, nor is an empty one;
    // the Path already in the file then stays.
    if (!folder.empty() && first != 'a' && first != 'b') ini.Set(GlobalSection, "Path", folder);
    std::error_code ec;
    const auto dir = std::filesystem::path(file).parent_path();
    // A bare file name has no parent folder to create. The error code is not looked at, as the
    // result of Save decides what the caller gets.
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    return ini.Save(file);
}

}  // namespace zeb
