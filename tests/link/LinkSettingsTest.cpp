/*
 * Checks how the link's settings are read from and written to an ini file, and how a port text
 * becomes a device path. Reading replaces each unusable value by its default, and storing followed
 * by loading has to give back a changed password.
 */
#include <gtest/gtest.h>

#include "link/LinkSettings.h"
#include "model/IniFile.h"

namespace zeb {
namespace {

TEST(LinkSettings, ReadFromSectionLinkWithDefaultsForBadValues) {
    struct Case {
        const char* text;
        LinkSettings want;
    };
    // A default-built object is what every case with unusable values must come back as.
    const LinkSettings d;
    LinkSettings custom;
    custom.IdentWord = "ABCDEFGH";
    custom.AnswerWord = "XYZ";
    custom.ChallengeMask = 0x0F;
    custom.AcceptByte = 0xE7;
    custom.CallBackPassword = "SECRETPW";
    // Small hex digits are accepted in the mask, so 0f gives 0x0F, while G1 is not hex and 123 is
    // too long for one byte.
    const Case cases[] = {
        {"", d},
        {"[Link]\nIdentWord=ABCDEFGH\nAnswerWord=XYZ\nChallengeMask=0f\nAcceptByte=E7\nCallBackPassword=SECRETPW\n",
         custom},
        // wrong lengths, small letters, non-hex digits: the defaults
        {"[Link]\nIdentWord=ABC\nAnswerWord=xyz\nChallengeMask=G1\nAcceptByte=123\nCallBackPassword=short\n", d},
        {"[Link]\nCallBackPassword=QUO:RAMP\nIdentWord=ABCDEFG1\n", d},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ini.Parse(c.text);
        const LinkSettings s = LoadLinkSettings(ini);
        EXPECT_EQ(s.IdentWord, c.want.IdentWord) << c.text;
        EXPECT_EQ(s.AnswerWord, c.want.AnswerWord) << c.text;
        EXPECT_EQ(s.ChallengeMask, c.want.ChallengeMask) << c.text;
        EXPECT_EQ(s.AcceptByte, c.want.AcceptByte) << c.text;
        EXPECT_EQ(s.CallBackPassword, c.want.CallBackPassword) << c.text;
    }
    // The cases above compare defaults with defaults, so the default itself is pinned here.
    EXPECT_EQ(d.CallBackPassword, "QUOBRAMP");
    EXPECT_EQ(custom.ReversedIdentWord(), "HGFEDCBA");
}

TEST(LinkSettings, StoreWritesHexAndKeepsTheDefaultPasswordOutOfTheFile) {
    IniFile ini;
    LinkSettings s;
    s.ChallengeMask = 0x0A;
    StoreLinkSettings(ini, s);
    EXPECT_EQ(ini.Get("Link", "ChallengeMask"), "0A");
    EXPECT_FALSE(ini.HoldsSecret());
    s.CallBackPassword = "ABCDEFGH";
    // The second store goes into the same ini object, which must now report a secret.
    StoreLinkSettings(ini, s);
    EXPECT_TRUE(ini.HoldsSecret());
    EXPECT_EQ(LoadLinkSettings(ini).CallBackPassword, "ABCDEFGH");
}

TEST(LinkSettings, PortDevices) {
    IniFile ini;
    ini.Parse("[Ports]\nCOM3=/dev/ttyUSB0\n");
    struct Case {
        const char* portText;
        const char* device;
    };
    // Without a [Ports] entry, number n means ttyS(n-1), so COM8 is ttyS7. An entry wins over that
    // rule, with or without the COM prefix. A path passes unchanged, and 0, other text or nothing
    // gives an empty device.
    const Case cases[] = {
        {"1", "/dev/ttyS0"}, {"2", "/dev/ttyS1"}, {"3", "/dev/ttyUSB0"}, {"COM3", "/dev/ttyUSB0"},
        {"COM8", "/dev/ttyS7"}, {"/dev/pts/4", "/dev/pts/4"}, {"0", ""}, {"x", ""}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePortDevice(c.portText, ini), c.device) << c.portText;
    EXPECT_EQ(PortDevice(2, ini), "/dev/ttyS1");
}

}  // namespace
}  // namespace zeb
