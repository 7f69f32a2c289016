/*
 * Moves the link settings between the settings file and LinkSettings, and turns port numbers or
 * texts into device paths. Loading starts from the defaults and replaces each value only when its
 * text has the right form, so one malformed entry does not affect the others. Storing writes the
 * values without checking them, so a bad one falls back to its default at the next load.
 */
#include "link/LinkSettings.h"

#include <cstdio>

#include "model/IniFile.h"

namespace zeb {

namespace {

bool CapitalLetters(const std::string& s, size_t n) {
    if (s.size() != n) return false;
    for (char c : s)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two hex digits, else def.
uint8_t HexByte(const std::string& s, uint8_t def) {
    if (s.size() != 2) return def;
    const int hi = HexDigit(s[0]), lo = HexDigit(s[1]);
    if (hi < 0 || lo < 0) return def;
    return static_cast<uint8_t>(hi * 16 + lo);
}

std::string HexText(uint8_t b) {
    // Room for two digits and the terminating zero.
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02X", b);
    return buf;
}

}  // namespace

LinkSettings LoadLinkSettings(const IniFile& ini) {
    LinkSettings s;
    const LinkSettings d;
    const std::string ident = ini.Get(LinkSection, "IdentWord", d.IdentWord);
    if (CapitalLetters(ident, 8)) s.IdentWord = ident;
    const std::string answer = ini.Get(LinkSection, "AnswerWord", d.AnswerWord);
    if (CapitalLetters(answer, 3)) s.AnswerWord = answer;
    s.ChallengeMask = HexByte(ini.Get(LinkSection, "ChallengeMask"), d.ChallengeMask);
    s.AcceptByte = HexByte(ini.Get(LinkSection, "AcceptByte"), d.AcceptByte);
    const std::string password = ini.Get(LinkSection, "CallBackPassword", d.CallBackPassword);
    if (CapitalLetters(password, 8)) s.CallBackPassword = password;
    return s;
}

LinkSettings ReadLinkSettings() {
    IniFile ini;
    ini.Load(SettingsFilePath());
    return LoadLinkSettings(ini);
}

void StoreLinkSettings(IniFile& ini, const LinkSettings& s) {
    ini.Set(LinkSection, "IdentWord", s.IdentWord);
    ini.Set(LinkSection, "AnswerWord", s.AnswerWord);
    ini.Set(LinkSection, "ChallengeMask", HexText(s.ChallengeMask));
    ini.Set(LinkSection, "AcceptByte", HexText(s.AcceptByte));
    if (s.CallBackPassword != LinkSettings{}.CallBackPassword)
        ini.Set(LinkSection, "CallBackPassword", s.CallBackPassword);
    else
        ini.Remove(LinkSection, "CallBackPassword");
}

std::string PortDevice(int portNumber, const IniFile& ini) {
    const std::string mapped = ini.Get(PortsSection, "COM" + std::to_string(portNumber));
    if (!mapped.empty()) return mapped;
    // Device numbers start at 0, so port 1 without an entry becomes /dev/ttyS0.
    return "/dev/ttyS" + std::to_string(portNumber - 1);
}

std::string ResolvePortDevice(const std::string& portText, const IniFile& ini) {
    if (!portText.empty() && portText.front() == '/') return portText;
    std::string digits = portText;
    // The prefix is cut only when something follows it; "COM" alone stays and fails the digit
    // check, as does the mixed-case "Com3".
    if (digits.size() > 3 && (digits.compare(0, 3, "COM") == 0 || digits.compare(0, 3, "com") == 0))
        digits = digits.substr(3);
    // At most three digits, which also keeps std::stoi from overflowing.
    if (digits.empty() || digits.size() > 3) return {};
    for (char c : digits)
        if (c < '0' || c > '9') return {};
    const int n = std::stoi(digits);
    if (n < 1) return {};
    return PortDevice(n, ini);
}

uint8_t ModelCode(int centralModel) {
    switch (centralModel) {
        case 0: return 0x88;
        case 1: case 2: return 0x11;
        case 3: return 0x55;
        case 4: return 0xCC;
        default: return 0x55;
    }
}

uint8_t ChallengeResponse(uint8_t challenge, uint8_t mask) {
    // Example: challenge 0xF0 with mask 0x0F gives 0xFF; bit 7 is set, so 0x7F shifted left gives
    // 0xFE. Bit 7 is dropped, not rotated into bit 0.
    uint8_t r = static_cast<uint8_t>(challenge ^ mask);
    if (r & 0x80) r = static_cast<uint8_t>((r & 0x7F) << 1);
    return r;
}

}  // namespace zeb
