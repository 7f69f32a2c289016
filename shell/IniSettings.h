#pragma once
// The settings file's section "Global": the language, baud rate, serial port and working folder of the
// configuration program (the clock tool reads the same section).
//
//   Language  language offset; a stored value below 5000 is taken times 10; default "10", which is not a
//             valid language, so the first start asks for one
//   Baudrate  baud rate of the serial link, default 19200
//   ComPort   serial port number, default 2
//   Path      the working folder, default the current folder

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zeb {

struct AppStateRec;
struct Installation;

inline constexpr const char* GlobalSection = "Global";

// The leading-number rule of the settings reader: leading blanks skipped, the longest numeric prefix
// (sign, digits, decimal point, exponent) taken; an empty or non-numeric text gives 0.
double LeadingNumber(std::string_view text);
// A number rounded to a whole number, halves to the even neighbour; no value when it does not fit the
// range lo..hi (the field is then left as it was).
std::optional<long long> RoundHalfEven(double value, long long lo, long long hi);

// Reads section "Global" of the settings file (SettingsFilePath()): fills app.IniLanguage, app.IniBaudRate,
// app.ComPortNumber and the LanguageOffset and BaudRate of inst.SystemSettings, sets the program-wide
// language, and changes to the stored working folder when it exists. When the stored language is not one
// of the eight, the language becomes English and askLanguage runs (the language dialog), which sets the
// language itself. Bad values give the defaults described above; a settings file that cannot be read (not
// a regular file, too large, no permission) gives the defaults and a message (ReportUnreadableSettings).
void ReadIniSettings(AppStateRec& app, Installation& inst, const std::function<void()>& askLanguage);

// The message for a settings file that cannot be read, with the reason Load gave; the defaults are used.
void ReportUnreadableSettings(const std::string& file, const std::string& reason);

// Writes the four keys of section "Global": Language (the installation's LanguageOffset), Baudrate (its
// BaudRate), ComPort (app.ComPortNumber) and Path (the current folder). Every other section and key of the
// file is kept. False when the file could not be written, or could not be read first (it is then left as
// it was).
bool WriteIniSettings(const AppStateRec& app, const Installation& inst);

}  // namespace zeb
