/*
 * Pins the byte layout of the stored records: sizes, field offsets, byte order, the padding and
 * cutting of texts, and what happens on short input. Encoding is checked against literal offsets
 * and decoding against hand-built bytes, so a mistake made alike in both directions can't cancel
 * itself out. Numbers wider than a byte are stored low byte first, and texts have a fixed width
 * filled up with blanks. The last test covers the Text type alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/RecordCodec.h"

using namespace zeb;

namespace {

// Measures what the encoder really writes for a default record; sizeof could differ through
// alignment.
template <class T> std::size_t EncodedSize() { return EncodeRecord(T{}).size(); }

// Bytes expected from an offset onwards. Bytes that no entry covers aren't checked.
struct Expect {
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
};

// Gives the bytes of a text without a closing zero. Padding is checked only as far as the caller
// writes it out, as in "Hall ".
std::vector<std::uint8_t> Str(const std::string& s) { return {s.begin(), s.end()}; }

// Compares the expected runs with the encoded bytes. The length is checked before the bytes, so a
// record that is too short is never read past its end. The ASSERT leaves only this function, so
// the caller still goes on to the next record.
void CheckBytes(const std::vector<std::uint8_t>& got, const std::vector<Expect>& expects, const char* what) {
    for (const auto& e : expects) {
        ASSERT_LE(e.offset + e.bytes.size(), got.size()) << what;
        for (std::size_t i = 0; i < e.bytes.size(); ++i)
            EXPECT_EQ(got[e.offset + i], e.bytes[i]) << what << " at offset " << e.offset + i;
    }
}

}  // namespace

TEST(RecordCodec, EveryRecordEncodesToItsFileSize) {
    struct Case { const char* name; std::size_t encoded; std::size_t expected; };
    // The sizes add up from the fields: an interface is 50 name bytes, 3 single bytes and 8 keys
    // of 68, which makes 597; a module is 50 + 2 + 8 * 57 = 508.
    const Case cases[] = {
        {"RoomRec", EncodedSize<RoomRec>(), 32},
        {"NotConnectedRec", EncodedSize<NotConnectedRec>(), 53},
        {"ButtonRec", EncodedSize<ButtonRec>(), 68},
        {"InterfaceRec", EncodedSize<InterfaceRec>(), 597},
        {"AudioZoneRec", EncodedSize<AudioZoneRec>(), 52},
        {"TransparentRec", EncodedSize<TransparentRec>(), 52},
        {"TimedFunctionRec", EncodedSize<TimedFunctionRec>(), 55},
        {"IfThenElseRec", EncodedSize<IfThenElseRec>(), 58},
        {"FanRec", EncodedSize<FanRec>(), 57},
        {"MotorRec", EncodedSize<MotorRec>(), 55},
        {"MoodStepRec", EncodedSize<MoodStepRec>(), 3},
        {"LocalMoodRec", EncodedSize<LocalMoodRec>(), 83},
        {"TimedMoodStepRec", EncodedSize<TimedMoodStepRec>(), 5},
        {"TimedLocalMoodRec", EncodedSize<TimedLocalMoodRec>(), 103},
        {"GeneralMoodRec", EncodedSize<GeneralMoodRec>(), 376},
        {"SensorRec", EncodedSize<SensorRec>(), 56},
        {"SystemSettingsRec", EncodedSize<SystemSettingsRec>(), 346},
        {"ModemSettingsRec", EncodedSize<ModemSettingsRec>(), 152},
        {"ConditionRec", EncodedSize<ConditionRec>(), 74},
        {"NoActionTimerRec", EncodedSize<NoActionTimerRec>(), 4},
        {"MessageRec", EncodedSize<MessageRec>(), 84},
        {"OutputRec", EncodedSize<OutputRec>(), 57},
        {"ModuleRec", EncodedSize<ModuleRec>(), 508},
        {"ProcessFunctionRec", EncodedSize<ProcessFunctionRec>(), 57},
        {"NameRec", EncodedSize<NameRec>(), 50},
    };
    for (const auto& c : cases) EXPECT_EQ(c.encoded, c.expected) << c.name;

    // The size constants agree with the table.
    EXPECT_EQ(RecordSize<InterfaceRec>, 597u);
    // FillBytes in the model fixture sizes its buffer by this constant, so it must agree with what
    // the encoder writes.
    EXPECT_EQ(RecordSize<ModuleRec>, 508u);
    EXPECT_EQ(RecordSize<SystemSettingsRec>, 346u);
}

TEST(RecordCodec, FieldsSitAtTheirOffsets) {
    // encode builds its record inside the case. Neighbouring fields mostly get different values,
    // so that two swapped fields of the same width would show.
    struct Case { const char* name; std::function<std::vector<std::uint8_t>()> encode; std::vector<Expect> expects; };
    const std::vector<Case> cases = {
        {"RoomRec",
         [] {
             // The name takes 25 characters here, offsets 0 to 24, so AudioZone sits at 25 and the
             // six sensor zones end the record at 31.
             RoomRec r;
             r.Name = "Hall";
             r.AudioZone = 7;
             r.SensorZones = {1, 2, 3, 4, 5, 6};
             return EncodeRecord(r);
         },
         {{0, Str("Hall ")}, {24, {' '}}, {25, {7}}, {26, {1, 2, 3, 4, 5, 6}}}},
        {"NotConnectedRec",
         [] {
             NotConnectedRec r;
             r.Name = "Pump";
             r.Reserved = "X";
             // -2 is 0xFFFE in 16 bits, stored as FE FF.
             r.ReservedValue = -2;
             return EncodeRecord(r);
         },
         {{0, Str("Pump")}, {50, {'X'}}, {51, {0xFE, 0xFF}}}},
        {"ButtonRec",
         [] {
             // Four function bytes, a comment of 50 characters and two engravings of 7 make the 68
             // bytes of a key.
             ButtonRec r;
             r.ShortKind = 0xC1;
             r.ShortNumber = 2;
             r.LongKind = 0x43;
             r.LongNumber = 4;
             r.Comment = "C";
             r.EngravingTop = "TOPTEXT!";  // cut to 7
             r.EngravingBottom = "BOT";
             return EncodeRecord(r);
         },
         {{0, {0xC1, 2, 0x43, 4}}, {4, Str("C ")}, {53, {' '}}, {54, Str("TOPTEXT")}, {61, Str("BOT    ")}}},
        {"InterfaceRec",
         [] {
             InterfaceRec r;
             r.Name = "Panel";
             r.Type = 5;
             r.AudioZoneIr = 0x05;
             r.SensorZone = 3;
             r.Buttons[0].ShortKind = 0x11;
             r.Buttons[7].ShortKind = 0x77;
             // The last field of the last key: 53 + 68 * 7 + 61 = 590, and its 7 characters end
             // the record at byte 596.
             r.Buttons[7].EngravingBottom = "LAST";
             return EncodeRecord(r);
         },
         {{0, Str("Panel")}, {50, {5, 0x05, 3}}, {53, {0x11}}, {53 + 68 * 7, {0x77}}, {590, Str("LAST   ")}}},
        {"AudioZoneRec",
         [] {
             AudioZoneRec r;
             r.ZoneType = 1;
             r.SystemZone = 0x23;
             r.Name = "Z";
             return EncodeRecord(r);
         },
         {{0, {1, 0x23}}, {2, Str("Z ")}}},
        {"TransparentRec",
         [] {
             TransparentRec r;
             r.Name = "T";
             r.TargetKind = 11;
             r.TargetNumber = 12;
             return EncodeRecord(r);
         },
         {{0, Str("T ")}, {50, {11, 12}}}},
        {"TimedFunctionRec",
         [] {
             TimedFunctionRec r;
             r.TargetKind = 1;
             r.TargetNumber = 2;
             r.Level = 255;
             // 7200 is 0x1C20, stored as 20 1C.
             r.Delay = 7200;
             r.Name = "Stairs";
             return EncodeRecord(r);
         },
         {{0, {1, 2, 255, 0x20, 0x1C}}, {5, Str("Stairs ")}}},
        {"IfThenElseRec",
         [] {
             IfThenElseRec r;
             r.Name = "I";
             r.CondKind = 60;
             r.CondNumber = 1;
             r.ThenKind = 2;
             r.ThenNumber = 3;
             r.ThenLevel = 4;
             r.ElseKind = 5;
             r.ElseNumber = 6;
             r.ElseLevel = 7;
             return EncodeRecord(r);
         },
         {{0, Str("I ")}, {50, {60, 1, 2, 3, 4, 5, 6, 7}}}},
        {"FanRec",
         [] {
             FanRec r;
             r.LightKind = 1;
             r.LightNumber = 2;
             r.LightLevel = 3;
             r.FanRelay = 4;
             // The delay takes two bytes even when one would do, so the name starts at 6 and Mode
             // follows at 6 + 50 = 56.
             r.Delay = 120;
             r.Name = "F";
             r.Mode = 1;
             return EncodeRecord(r);
         },
         {{0, {1, 2, 3, 4, 120, 0}}, {6, Str("F ")}, {56, {1}}}},
        {"MotorRec",
         [] {
             MotorRec r;
             r.DirectionRelay = 255;
             r.PowerOutput = 9;
             r.RunTime = 250;
             r.Name = "M";
             // Reserved bytes are encoded like other fields, so a value read from a file isn't
             // lost when the record is written again.
             r.Reserved = 0xAA;
             return EncodeRecord(r);
         },
         {{0, {255, 9, 250, 0}}, {4, Str("M ")}, {54, {0xAA}}}},
        {"LocalMoodRec",
         [] {
             LocalMoodRec r;
             r.Steps[0] = {1, 2, 3};
             // Ten steps of 3 bytes: step 9 starts at 27, and Toggle follows at 30.
             r.Steps[9] = {4, 5, 6};
             r.Toggle = 1;
             r.Name = "L";
             r.Room = 2;
             r.Icon = 7;
             return EncodeRecord(r);
         },
         {{0, {1, 2, 3}}, {27, {4, 5, 6}}, {30, {1}}, {31, Str("L ")}, {81, {2, 7}}}},
        {"TimedLocalMoodRec",
         [] {
             TimedLocalMoodRec r;
             r.Repeat = 9;
             // Timed steps take 5 bytes after the leading Repeat byte, so step 9 starts at 1 + 5 *
             // 9 = 46. The last two bytes are a signed number: 300 is 2C 01 and -1 is FF FF.
             r.Steps[0] = {1, 2, 3, 300};
             r.Steps[9] = {4, 5, 6, -1};
             r.Name = "TL";
             r.Room = 3;
             r.Icon = 2;
             return EncodeRecord(r);
         },
         {{0, {9, 1, 2, 3, 0x2C, 0x01}}, {46, {4, 5, 6, 0xFF, 0xFF}}, {51, Str("TL ")}, {101, {3, 2}}}},
        {"GeneralMoodRec",
         [] {
             GeneralMoodRec r;
             r.RelayState[0] = 0x10;
             // Index 184 is valid, so the relays take 185 bytes, 0 to 184. The dimmers follow at
             // 185 and, with index 120 valid, end at 305; the six extras of 3 bytes start at 306,
             // and the name at 324.
             r.RelayState[184] = 0x11;
             r.DimmerState[0] = 0x20;
             r.DimmerState[120] = 0x21;
             r.Extras[0] = {1, 2, 3};
             r.Extras[5] = {4, 5, 6};
             r.Name = "G";
             r.Room = 4;
             r.Icon = 7;
             return EncodeRecord(r);
         },
         {{0, {0x10}}, {184, {0x11}}, {185, {0x20}}, {305, {0x21}}, {306, {1, 2, 3}}, {321, {4, 5, 6}},
          {324, Str("G ")}, {374, {4, 7}}}},
        {"SensorRec",
         [] {
             SensorRec r;
             r.Type = 0x81;
             r.DayValue = 120;
             r.NightValue = 110;
             r.HeatOutput = 5;
             r.CoolOutput = 6;
             r.AnalogOutput = 7;
             r.Name = "S";
             return EncodeRecord(r);
         },
         {{0, {0x81, 120, 110, 5, 6, 7}}, {6, Str("S ")}}},
        {"SystemSettingsRec",
         [] {
             SystemSettingsRec r;
             // 19200 is 0x4B00, written in four bytes with the low byte first.
             r.BaudRate = 19200;
             r.SiteName = "Site";
             // The text ends at 254 + 50 = 304, exactly where LanguageOffset begins.
             r.InstallerAddress2 = "Last";
             // 60000 is 0xEA60, above the 32767 that a signed 16-bit field can hold; the field
             // takes four bytes.
             r.LanguageOffset = 60000;
             r.RelayDelay = 25;
             r.LongPress = 1;
             // The seven days fill 310 to 316, after RelayDelay at 308 and LongPress at 309, with
             // HeatingType next at 317.
             r.Workdays = {1, 1, 1, 1, 1, 0, 0};
             r.HeatingType = 2;
             r.LightHysteresis = 5;
             // These are character codes, while IdCodeDigits holds plain numbers; the opposite
             // order makes a mix-up of the two visible.
             r.IdCodeChars = {'1', '2', '3', '4', '5', '6', '7'};
             r.IdCodeDigits = {7, 6, 5, 4, 3, 2, 1};
             r.StartKind = 8;
             r.StartNumber = 9;
             r.SummerTimeAuto = 255;
             r.Reserved = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
             return EncodeRecord(r);
         },
         {{0, {0x00, 0x4B, 0x00, 0x00}}, {4, Str("Site ")}, {254, Str("Last ")}, {304, {0x60, 0xEA, 0x00, 0x00}},
          {308, {25, 1, 1, 1, 1, 1, 1, 0, 0, 2}}, {323, {5}}, {324, Str("1234567")},
          {331, {7, 6, 5, 4, 3, 2, 1}}, {338, {8, 9, 255}}, {341, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5}}}},
        {"ModemSettingsRec",
         [] {
             ModemSettingsRec r;
             r.UseModem = 1;
             r.ModemType = 2;
             r.InitString = "ATZ0";
             r.PhoneNumber = "012";
             // The last of three texts of 50 characters; its padding must reach byte 151, the end
             // of the record.
             r.CallBackNumber = "987";
             return EncodeRecord(r);
         },
         {{0, {1, 2}}, {2, Str("ATZ0 ")}, {52, Str("012 ")}, {102, Str("987 ")}, {151, {' '}}}},
        {"ConditionRec",
         [] {
             ConditionRec r;
             r.Name = "C";
             // The layout goes by array, not by term: six kinds at 50, six numbers at 56, six
             // levels at 62, six operators at 68. The second term is thus spread over 51, 57, 63
             // and 69.
             r.TermKind = {1, 2, 3, 4, 5, 6};
             r.TermNumber[0] = 0x11;
             r.TermLevel[0] = 0x21;
             r.TermOperator[0] = 0x13;
             r.TermOperator[5] = 0x99;
             return EncodeRecord(r);
         },
         {{0, Str("C ")}, {50, {1, 2, 3, 4, 5, 6}}, {56, {0x11}}, {62, {0x21}}, {68, {0x13}}, {73, {0x99}}}},
        {"NoActionTimerRec",
         [] {
             NoActionTimerRec r{53, 1, 0, 40};
             return EncodeRecord(r);
         },
         {{0, {53, 1, 0, 40}}}},
        {"MessageRec",
         [] {
             MessageRec r;
             r.Name = "Msg";
             r.Line1 = "First line of it!";  // 17 characters, cut to 16
             r.Line2 = "Two";
             // A display line takes 16 characters: 50 + 16 = 66 starts Line2, and 66 + 16 = 82
             // starts these two bytes.
             r.Interface = 12;
             r.Beeps = 3;
             return EncodeRecord(r);
         },
         {{0, Str("Msg ")}, {50, Str("First line of it")}, {66, Str("Two ")}, {82, {12, 3}}}},
        {"OutputRec",
         [] {
             OutputRec r;
             r.Name = "Lamp";
             r.Icon = 2;
             // 32767 is 0x7FFF, the largest signed 16-bit value, stored as FF 7F.
             r.Power = 32767;
             r.Time = 4;
             r.Room = 5;
             r.Reserved1 = 6;
             r.Reserved2 = 7;
             return EncodeRecord(r);
         },
         {{0, Str("Lamp ")}, {50, {2, 0xFF, 0x7F, 4, 5, 6, 7}}}},
        {"ModuleRec",
         [] {
             ModuleRec r;
             r.Name = "Mod";
             r.Type = 111;
             r.Base = 3;
             r.Outputs[0].Name = "O0";
             r.Outputs[7].Icon = 6;
             // Output 7 starts at 52 + 57 * 7 = 451, so its Icon is at 501 and this last byte at
             // 507, the end of the module.
             r.Outputs[7].Reserved2 = 0x5A;
             return EncodeRecord(r);
         },
         {{0, Str("Mod ")}, {50, {111, 3}}, {52, Str("O0 ")}, {52 + 57 * 7 + 50, {6}}, {507, {0x5A}}}},
        {"ProcessFunctionRec",
         [] {
             ProcessFunctionRec r;
             r.Name = "P";
             r.MonitorKind = 20;
             r.MonitorNumber = 1;
             r.MonitorLevel = 2;
             r.Effect = 1;
             r.ActionKind = 1;
             r.ActionNumber = 9;
             r.ActionLevel = 255;
             return EncodeRecord(r);
         },
         {{0, Str("P ")}, {50, {20, 1, 2, 1, 1, 9, 255}}}},
        {"NameRec",
         [] {
             NameRec r;
             // Ten characters too many: the text is cut at 50, so nothing runs past the record.
             r.Name = std::string(60, 'x');
             return EncodeRecord(r);
         },
         {{0, std::vector<std::uint8_t>(50, 'x')}}},
    };
    for (const auto& c : cases) CheckBytes(c.encode(), c.expects, c.name);
}

TEST(RecordCodec, DecodeReadsTheSameLayoutBack) {
    // A hand-built interface: name "Door", type 9, keys 0 and 7 set, everything else blank or zero.
    std::vector<std::uint8_t> bytes(597, 0);
    for (int i = 0; i < 50; ++i) bytes[i] = ' ';
    bytes[0] = 'D'; bytes[1] = 'o'; bytes[2] = 'o'; bytes[3] = 'r';
    bytes[50] = 9;
    bytes[51] = 1;
    bytes[53] = 0xC5;
    bytes[54] = 17;
    // Bytes 4 to 67 of a key are its three texts. Blank text is made of spaces, so the zeros from
    // the start of the test won't do.
    for (int k = 0; k < 8; ++k)
        for (int i = 4; i < 68; ++i) bytes[53 + 68 * k + i] = ' ';
    bytes[53 + 68 * 7 + 2] = 0x48;  // LongKind of key 7
    bytes[53 + 68 * 7 + 54] = 'U';  // EngravingTop of key 7

    InterfaceRec r;
    ASSERT_TRUE(DecodeRecord(bytes, r));
    EXPECT_EQ(r.Name.Trimmed(), "Door");
    EXPECT_EQ(r.Type, 9);
    EXPECT_EQ(r.AudioZoneIr, 1);
    EXPECT_EQ(r.Buttons[0].ShortKind, 0xC5);
    EXPECT_EQ(r.Buttons[0].ShortNumber, 17);
    EXPECT_EQ(r.Buttons[7].LongKind, 0x48);
    EXPECT_EQ(r.Buttons[7].EngravingTop.Trimmed(), "U");
    // Encoding must give back the same 597 bytes, which also covers the fields not checked by name
    // above.
    EXPECT_EQ(EncodeRecord(r), bytes);

    // Signed fields: 0xFFFF is -1, 0x80000000 the lowest Long.
    SystemSettingsRec s;
    // The full 346 bytes are needed for DecodeRecord to succeed; the rest is mere filling, and
    // only the first field is looked at.
    std::vector<std::uint8_t> sb(346, ' ');
    sb[0] = 0x00; sb[1] = 0x00; sb[2] = 0x00; sb[3] = 0x80;
    ASSERT_TRUE(DecodeRecord(sb, s));
    EXPECT_EQ(s.BaudRate, INT32_MIN);
    MotorRec m;
    std::vector<std::uint8_t> mb(55, ' ');
    mb[2] = 0xFF; mb[3] = 0xFF;
    ASSERT_TRUE(DecodeRecord(mb, m));
    EXPECT_EQ(m.RunTime, -1);
}

TEST(RecordCodec, ShortInputFailsWithoutReadingPastTheEnd) {
    // A fan record cut inside its Name: the leading fields are read, the rest keep their values.
    std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 0x10, 0x00, 'A', 'B'};
    FanRec r;
    // A marker: Mode lies behind the cut, so it must come through the failed decode unchanged.
    r.Mode = 9;
    EXPECT_FALSE(DecodeRecord(bytes, r));
    EXPECT_EQ(r.LightKind, 1);
    EXPECT_EQ(r.FanRelay, 4);
    EXPECT_EQ(r.Delay, 16);
    // The 'A' and 'B' that were there aren't taken over: a text that is cut short is left as it
    // was, not filled in part.
    EXPECT_TRUE(r.Name.IsBlank());
    EXPECT_EQ(r.Mode, 9);

    ByteReader rd(bytes);
    std::int32_t l = 0;
    std::uint8_t b = 0;
    // Of the 8 bytes, this takes 4 and Skip 3, leaving 1.
    EXPECT_TRUE(rd.I32(l));
    EXPECT_TRUE(rd.Skip(3));
    std::int16_t i = 0;
    EXPECT_FALSE(rd.I16(i));  // one byte left
    EXPECT_FALSE(rd.U8(b));   // a failed reader stays failed
    // The byte that was left no longer counts after a failed read: the result is 0, not 1.
    EXPECT_EQ(rd.Remaining(), 0u);
}

TEST(RecordCodec, BigEndianHelpersPutTheHighByteFirst) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    // Both orders go into one buffer: this call adds 12 34 and the next one 34 12.
    w.I16BE(0x1234);
    w.I16(0x1234);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0x12, 0x34, 0x34, 0x12}));
    ByteReader rd(out);
    std::int16_t v = 0;
    // Takes the first two bytes, written by I16BE, and must get the same number back.
    ASSERT_TRUE(rd.I16BE(v));
    EXPECT_EQ(v, 0x1234);
}

TEST(Text, AssignPadsCutsAndCompares) {
    Text<50> t;
    EXPECT_TRUE(t.IsBlank());
    EXPECT_EQ(t, EmptyName);

    t = std::string(60, 'a');
    EXPECT_EQ(t.Raw(), std::string(50, 'a'));

    t = "abc";
    EXPECT_EQ(t.Raw(), "abc" + std::string(47, ' '));
    EXPECT_EQ(t.Trimmed(), "abc");
    EXPECT_TRUE(t.Equals("abc"));
    // Trailing blanks don't count in a comparison, but leading ones do, as the next check shows.
    EXPECT_TRUE(t.Equals("abc    "));
    EXPECT_FALSE(t.Equals(" abc"));

    // One non-blank character makes a name differ from the empty name.
    Text<50> one;
    // The very last position is used, so a comparison that stopped early would miss it.
    one[49] = '.';
    EXPECT_FALSE(one.IsBlank());
    EXPECT_NE(one, EmptyName);

    // Raw bytes are kept as they are, including bytes above 127 and leading blanks.
    Text<7> raw("\xE9t\xE9  x");
    // Six bytes in a field of seven: the one padding blank is dropped, while the two blanks before
    // the x stay.
    EXPECT_EQ(raw.Trimmed(), "\xE9t\xE9  x");
    EXPECT_EQ(Text<7>("  ab").Trimmed(), "  ab");
}
