/*
 * Checks the rules that tie an interface's keys to the records they use: sensors, audio zones and
 * alarm code names. Each test starts from an empty installation and passes it to the rules
 * together with a key record, then looks at both sides, because a rule that allocates or frees a
 * record must also rewrite the key pointing to it. Keys count records from 1 while the tables
 * count from 0. The alarm test also keeps a stored installation beside the working copy, since
 * shared names reach the stored one only through the final store call.
 */
#include <gtest/gtest.h>

#include "editors/interfaces/KeyDataRules.h"
#include "editors/interfaces/KeyFunctionRules.h"
#include "model/Kinds.h"
#include "model/Strings.h"
#include "tests/support/ConfigFixtures.h"

using namespace zeb;

namespace {

Installation Magnora() {
    SetLanguageOffset(0);
    return zeb::testing::MakeEmptyInstallation(ModelIndex::Magnora);
}

// Builds a key with only its short-press function set. The kind argument may carry the flag bits
// 0x40 and 0x80 above the kind number, which lets a test see whether a rule keeps them.
ButtonRec Key(int shortKind, int shortNumber) {
    ButtonRec k;
    k.ShortKind = static_cast<Byte>(shortKind);
    k.ShortNumber = static_cast<Byte>(shortNumber);
    return k;
}

}  // namespace

TEST(SensorTypeChoice, TransitionTable) {
    Installation work = Magnora();
    work.Sensors[2].Name = "Sensor 2";
    work.Sensors[2].Type = 161;
    struct Case {
        int T;
        ButtonRec K;
        SensorTypeAction Action;
    };
    // The action depends on the wanted type T and on what the key holds now. Kind 20 with number 3
    // is Sensors[2], whose type byte 161 has 1 in its low three bits, so wanting 1 changes nothing
    // and wanting 2 is a type change. A key with another function (kind 5 or 1) is a problem for
    // either request, while flag bits alone (0x40, 0x80) still count as an empty key.
    const Case cases[] = {
        {0, Key(0xC0 | 20, 3), SensorTypeAction::Free},
        {0, Key(0x40, 0), SensorTypeAction::Nothing},
        {0, Key(5, 1), SensorTypeAction::Problem},
        {3, Key(1, 2), SensorTypeAction::Problem},
        {1, Key(20, 3), SensorTypeAction::Nothing},
        {2, Key(20, 3), SensorTypeAction::ChangeType},
        {4, Key(0, 0), SensorTypeAction::Allocate},
        {1, Key(0x80, 0), SensorTypeAction::Allocate},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SensorTypeChoice(c.T, c.K, work), c.Action) << c.T << " " << int(c.K.ShortKind) << "/" << int(c.K.ShortNumber);
}

TEST(SensorCompensation, EncodingOfTheTypeByte) {
    // Raw temperatures: 80 is 0.0 °C, one step 0.5 °C; the magnitude in bits 3-6, the sign in bit 7.
    struct Case {
        Byte Type;
        int Raw;
    };
    // 161 is 0xA1: type 1 in the low bits, magnitude 4 in bits 3-6 and the sign bit set, so -2.0
    // °C and raw 80 - 4 = 76. 0x51 has magnitude 10 without the sign, which gives 90.
    const Case shown[] = {{161, 76}, {1, 80}, {0x51, 90}, {0x89, 79}, {0xD1, 70}, {0x19, 83}};
    for (const Case& c : shown) EXPECT_EQ(CompensationRaw(c.Type), c.Raw) << int(c.Type);
    EXPECT_EQ(TypeWithCompensation(1, 76), 161);
    EXPECT_EQ(TypeWithCompensation(161, 80), 1);    // 0.0 °C without the sign
    EXPECT_EQ(TypeWithCompensation(1, 94), 0x51);   // +7.0 °C is kept at +5.0 °C: m = 10
    EXPECT_EQ(TypeWithCompensation(1, 79), 137);    // -0.5 °C
    EXPECT_EQ(TypeWithCompensation(1, 0), 0xD1);    // far below: -5.0 °C
    // A new type 1 sensor starts with the -2.0 °C compensation already in its byte; type 3 is
    // stored bare.
    EXPECT_EQ(SensorTypeByte(1), 161);
    EXPECT_EQ(SensorTypeByte(3), 3);
}

TEST(Sensors, AllocationTakesTheFirstFreeSensorAndStoresWhatItShows) {
    Installation work = Magnora();
    work.Sensors[0].Name = "Sensor 0";
    work.Sensors[1].Name = "Sensor 1";
    // The flag bit 0x40 is set beforehand and has to survive both the allocation and the later
    // release of the sensor.
    ButtonRec key = Key(0x40, 0);
    EXPECT_EQ(AllocateSensor(work, key, SensorType::Temperature, "Sensor 2"), 2);
    EXPECT_EQ(key.ShortKind, 0x40 | 20);
    EXPECT_EQ(key.ShortNumber, 3);
    SensorRec& s = work.Sensors[2];
    EXPECT_EQ(s.Name.TrimmedString(), "Sensor 2");
    EXPECT_EQ(s.Type, 161);
    // No output yet: no temperatures; the first output (of any of the three) starts them at 5.0 °C.
    EXPECT_EQ(s.DayValue, 0);
    EXPECT_TRUE(SetTemperatureOutput(s, TemperatureOutput::Cool, 4));
    EXPECT_EQ(s.DayValue, 90);
    EXPECT_EQ(s.NightValue, 90);
    s.DayValue = 122;  // 21.0 °C
    EXPECT_TRUE(SetTemperatureOutput(s, TemperatureOutput::Heat, 2));
    EXPECT_EQ(s.DayValue, 122);
    // The heat output 2 is still set, so the result stays true and the temperatures remain. Taking
    // away that last output returns false and sets both temperatures back to 0.
    EXPECT_TRUE(SetTemperatureOutput(s, TemperatureOutput::Cool, 0));
    EXPECT_FALSE(SetTemperatureOutput(s, TemperatureOutput::Heat, 0));
    EXPECT_EQ(s.DayValue, 0);
    EXPECT_EQ(s.NightValue, 0);

    FreeSensor(work, key);
    EXPECT_EQ(key.ShortKind, 0x40);
    EXPECT_EQ(key.ShortNumber, 0);
    EXPECT_TRUE(work.Sensors[2].Name.IsBlank());

    // Humidity to temperature: -2.0 °C; temperature to light: the bare type.
    ButtonRec other = Key(0, 0);
    AllocateSensor(work, other, SensorType::Humidity, "Hum");
    SensorRec& h = *KeySensor(work, other);
    EXPECT_EQ(h.Type, 2);
    ChangeSensorType(h, SensorType::Temperature);
    EXPECT_EQ(h.Type, 161);
    // Raw 86 is +3.0 °C. The compensation is set first so that the change to a light type shows it
    // being dropped: only the type number 4 is left.
    h.Type = TypeWithCompensation(h.Type, 86);
    ChangeSensorType(h, SensorType::LightNormal);
    EXPECT_EQ(h.Type, 4);
}

TEST(Sensors, NoFreeSensor) {
    Installation work = Magnora();
    // A sensor counts as taken by its name, so naming them all leaves none free. The allocation
    // must then answer -1 and leave the key as it was.
    for (std::size_t i = 0; i < work.Sensors.size(); ++i) work.Sensors[i].Name = "S" + std::to_string(i);
    ButtonRec key = Key(0, 0);
    EXPECT_EQ(AllocateSensor(work, key, 1, "x"), -1);
    EXPECT_EQ(key.ShortKind, 0);
}

TEST(AudioZones, CreationByInterfaceType) {
    struct Case {
        int Type, Key;
        Byte ZoneType, SystemZone;
    };
    // Key 3 of a type 14 interface gets system zone 4, the key index plus one; type 15 gets 0
    // instead. Zones 0 to 4 are named below, so the new zone is index 5 and the key stores number
    // 6.
    const Case cases[] = {{14, 3, 1, 4}, {22, 0, 4, 1}, {27, 2, 5, 3}, {15, 0, 2, 0}};
    for (const Case& c : cases) {
        Installation work = Magnora();
        for (int z = 0; z < 5; ++z) work.AudioZones[static_cast<std::size_t>(z)].Name = "Z" + std::to_string(z);
        ButtonRec key = Key(0x80, 0);
        EXPECT_EQ(CreateAudioZone(work, key, c.Type, c.Key, "H"), 5) << c.Type;
        EXPECT_EQ(key.ShortKind, 0x80 | 31);
        EXPECT_EQ(key.ShortNumber, 6);
        EXPECT_EQ(work.AudioZones[5].ZoneType, c.ZoneType) << c.Type;
        EXPECT_EQ(work.AudioZones[5].SystemZone, c.SystemZone) << c.Type;
        EXPECT_EQ(work.AudioZones[5].Name.TrimmedString(), "H");
    }
}

TEST(AudioZones, SystemNumberGoesToEveryZoneOfTheInterface) {
    Installation work = Magnora();
    InterfaceRec iface;
    iface.Type = 14;
    for (int k = 0; k < 3; ++k) CreateAudioZone(work, iface.Buttons[static_cast<std::size_t>(k)], 14, k, "Z" + std::to_string(k));
    // The system number goes above the low five bits, which keep the zone: 6 * 32 + 1 = 193 for
    // the first key. Zone 3 belongs to no key of this interface and must stay 0.
    SetAudioSystemNumber(work, iface, 9);  // kept at 6
    EXPECT_EQ(work.AudioZones[0].SystemZone, 6 * 32 + 1);
    EXPECT_EQ(work.AudioZones[1].SystemZone, 6 * 32 + 2);
    EXPECT_EQ(work.AudioZones[2].SystemZone, 6 * 32 + 3);
    EXPECT_EQ(work.AudioZones[3].SystemZone, 0);
    FreeAudioZone(work, iface.Buttons[1]);
    EXPECT_TRUE(work.AudioZones[1].Name.IsBlank());
    EXPECT_EQ(iface.Buttons[1].ShortKind & KindBits, 0);
}

TEST(AlarmCodes, NoneKeepsANameOthersStillUse) {
    Installation inst = Magnora();
    InterfaceRec& other = inst.Interfaces[3];
    other.Name = "Other alarm";
    other.Type = 24;
    SetLongFunction(other.Buttons[2], 61, 17);
    // The copy is taken after interface 3 got code 17 but before any name is given, so the names
    // exist only in the working copy until StoreSharedKeyData runs at the end.
    Installation work = inst;
    work.SecurityZoneNames[17].Name = "Door";
    work.SecurityZoneNames[18].Name = "Window";

    InterfaceRec iface;
    iface.Type = 24;
    ChooseAlarmCode(work, inst, iface, 5, 0, 130, "");
    EXPECT_EQ(iface.Buttons[0].LongKind & KindBits, 61);
    EXPECT_EQ(iface.Buttons[0].LongNumber, 130);
    SetLongFunction(iface.Buttons[1], 61, 17);
    SetShortFunction(iface.Buttons[1], 8, 2);
    // Code 0 means none. It clears the long-press side of the key, where the code is kept, and
    // leaves the short-press function alone.
    ChooseAlarmCode(work, inst, iface, 5, 1, 0, "Door");
    EXPECT_EQ(iface.Buttons[1].LongKind & KindBits, 0);
    EXPECT_EQ(iface.Buttons[1].ShortKind & KindBits, 8);  // the function stays
    EXPECT_EQ(work.SecurityZoneNames[17].Name.TrimmedString(), "Door");  // the other interface uses code 17

    SetLongFunction(iface.Buttons[3], 61, 18);
    ChooseAlarmCode(work, inst, iface, 5, 3, 0, "Window");
    EXPECT_TRUE(work.SecurityZoneNames[18].Name.IsBlank());  // nobody else used it
    EXPECT_TRUE(AlarmCodeUsedElsewhere(inst, iface, 5, 0, 17));
    EXPECT_FALSE(AlarmCodeUsedElsewhere(inst, iface, 3, 0, 17));  // the interface being edited is its own

    // An emptied name box: moving the key to another code keeps the old code's shared name; leaving the
    // box empty takes the key's code and function (flags kept) and the name only when nobody else uses it.
    SetLongFunction(iface.Buttons[4], 61, 17);
    ChooseAlarmCode(work, inst, iface, 5, 4, 20, "");
    EXPECT_EQ(work.SecurityZoneNames[17].Name.TrimmedString(), "Door");
    EXPECT_EQ(iface.Buttons[4].LongNumber, 20);
    iface.Buttons[4].LongKind |= 64;
    SetShortFunction(iface.Buttons[4], 15, 1);
    work.SecurityZoneNames[20].Name = "Gate";
    EmptyAlarmCodeName(work, inst, iface, 5, 4);
    EXPECT_EQ(iface.Buttons[4].LongKind, 64);
    EXPECT_EQ(iface.Buttons[4].ShortKind & KindBits, 0);
    EXPECT_TRUE(work.SecurityZoneNames[20].Name.IsBlank());
    SetLongFunction(iface.Buttons[4], 61, 17);
    EmptyAlarmCodeName(work, inst, iface, 5, 4);
    EXPECT_EQ(work.SecurityZoneNames[17].Name.TrimmedString(), "Door");

    // Only OK writes the three tables.
    EXPECT_TRUE(inst.SecurityZoneNames[17].Name.IsBlank());
    StoreSharedKeyData(work, inst);
    EXPECT_EQ(inst.SecurityZoneNames[17].Name.TrimmedString(), "Door");
}
