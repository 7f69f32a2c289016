#pragma once
// The settings of the transfer link kept in the settings file's section "Link":
//   IdentWord        eight capital letters sent at wake-up (and reversed in the second wake-up)
//   AnswerWord       three capital letters the central unit answers with
//   ChallengeMask    two hex digits, the mask of the challenge response
//   AcceptByte       two hex digits, the byte by which the central unit accepts the connection
//   CallBackPassword eight capital letters, sent to the central unit's modem before it calls back, and
//                    stored in that modem when it is programmed. A secret: never logged or shown.
// A missing or malformed value gives its default. The serial devices live in section "Ports"
// ("COM3=/dev/ttyUSB0"); a port without an entry n is /dev/ttyS<n-1>.

#include <cstdint>
#include <string>

namespace zeb {

class IniFile;

struct LinkSettings {
    std::string IdentWord = "ZEBPROGR";
    std::string AnswerWord = "ZEB";
    uint8_t ChallengeMask = 0x5A;
    uint8_t AcceptByte = 0xA5;
    std::string CallBackPassword = "QUOBRAMP";

    std::string ReversedIdentWord() const { return std::string(IdentWord.rbegin(), IdentWord.rend()); }
};

constexpr const char* LinkSection = "Link";
constexpr const char* PortsSection = "Ports";

LinkSettings LoadLinkSettings(const IniFile& ini);
// Reads the settings file (SettingsFilePath()).
LinkSettings ReadLinkSettings();
// Writes the values into ini (the password only when it differs from the default, so a file holds the
// secret only when the user chose one).
void StoreLinkSettings(IniFile& ini, const LinkSettings& settings);

// The device of port number n (1..): section "Ports" key "COM<n>", else /dev/ttyS<n-1>.
std::string PortDevice(int portNumber, const IniFile& ini);
// A port given by the user: a path ("/dev/pts/3") stands for itself; "3" or "COM3" is port number 3.
// Empty when portText is neither.
std::string ResolvePortDevice(const std::string& portText, const IniFile& ini);

// The model code the central unit of model m (0..4) reports; 0x55 for an unknown model.
uint8_t ModelCode(int centralModel);
constexpr uint8_t ProtocolVersion = 35;

// The challenge response: challenge XOR mask; when bit 7 is set, the low seven bits shifted left by one.
uint8_t ChallengeResponse(uint8_t challenge, uint8_t mask);

}  // namespace zeb
