#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "model/CodePage.h"
#include "model/Kinds.h"
#include "model/ValueKinds.h"
#include "model/Prompter.h"

using namespace zeb;
using namespace zeb::test;

namespace {
constexpr std::uint8_t X = 0x41;  // 'A': the byte every field holds before the reset
}

TEST(ResetInstallation, EmptiesEveryArrayAndSetsTheDefaults) {
    auto inst = std::make_unique<Installation>();
    FillAll(*inst, X);
    inst->CentralModel = 2;
    inst->ModelLimits = ModelCapacities[2];
    AppStateRec app;
    app.IniBaudRate = 9600;
    app.IniLanguage = 10000;
    SetLanguageOffset(0);
    ResetInstallation(*inst, app);

    // Every element array is free.
    for (const auto& r : inst->NotConnected) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->Interfaces) {
        EXPECT_EQ(r.Name, EmptyName);
        EXPECT_EQ(r.Type, 0);
        EXPECT_EQ(r.AudioZoneIr, 0);
        EXPECT_EQ(r.SensorZone, 0);
        for (const auto& k : r.Buttons) {
            EXPECT_EQ(k.ShortKind + k.ShortNumber + k.LongKind + k.LongNumber, 0);
            EXPECT_TRUE(k.Comment.IsBlank() && k.EngravingTop.IsBlank() && k.EngravingBottom.IsBlank());
        }
    }
    for (const auto& r : inst->Transparents) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->Flags) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->TimedFunctions) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->IfThenElses) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->Fans) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->Motors) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->LocalMoods) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->TimedLocalMoods) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->GeneralMoods) {
        EXPECT_EQ(r.Name, EmptyName);
        EXPECT_EQ(r.RelayState[184], UncoupledLevel);
        EXPECT_EQ(r.DimmerState[1], UncoupledLevel);
    }
    for (const auto& r : inst->Sensors) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->AudioZones) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->Conditions) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->Messages) EXPECT_EQ(r.Name, EmptyName);
    for (const auto& r : inst->Modules) {
        EXPECT_EQ(r.Name, EmptyName);
        EXPECT_EQ(r.Type, 0);
        EXPECT_EQ(r.Base, 0);
    }
    for (const auto& r : inst->ProcessFunctions) EXPECT_EQ(r.Name, EmptyName);

    // The program now speaks the installation's language (the settings file's, Dutch here): rooms 0..4 carry
    // their default names in it, 5..14 are blank.
    EXPECT_EQ(LanguageOffset(), 10000);
    const char* rooms[] = {"Geen", "Keuken", "Woonkamer", "Slaapkamer", "Tuin"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(inst->Rooms[i].Name.Trimmed(), rooms[i]) << "room " << i;
    SetLanguageOffset(0);
    for (int i = 5; i < 15; ++i) EXPECT_TRUE(inst->Rooms[i].Name.IsBlank()) << "room " << i;

    // System settings: the encoded record shows every default at its offset.
    const auto s = EncodeRecord(inst->SystemSettings);
    EXPECT_EQ(std::vector<std::uint8_t>(s.begin(), s.begin() + 4), (std::vector<std::uint8_t>{0x80, 0x25, 0, 0}));
    EXPECT_EQ(std::string(s.begin() + 4, s.begin() + 304), std::string(300, ' '));
    EXPECT_EQ(std::vector<std::uint8_t>(s.begin() + 304, s.begin() + 308), (std::vector<std::uint8_t>{0x10, 0x27, 0, 0}));
    const std::vector<std::uint8_t> bytes308to340 = {
        25, 1,                      // RelayDelay, LongPress
        1, 1, 1, 1, 1, 0, 0,        // Workdays
        0, 0, 3, 90, 5, 5, 5,       // HeatingType .. LightHysteresis
        0, 0, 0, 0, 0, 0, 0,        // IdCodeChars
        0, 0, 0, 0, 0, 0, 0,        // IdCodeDigits
        0, 0, 255};                 // StartKind, StartNumber, SummerTimeAuto
    EXPECT_EQ(std::vector<std::uint8_t>(s.begin() + 308, s.begin() + 341), bytes308to340);
    EXPECT_EQ(std::vector<std::uint8_t>(s.begin() + 341, s.end()), (std::vector<std::uint8_t>(5, X)));  // Reserved kept

    EXPECT_EQ(inst->ModemSettings.UseModem, 0);
    EXPECT_EQ(inst->ModemSettings.ModemType, 0);
    EXPECT_EQ(inst->ModemSettings.InitString.Trimmed(), "ATZ0");
    EXPECT_TRUE(inst->ModemSettings.PhoneNumber.IsBlank());
    EXPECT_TRUE(inst->ModemSettings.CallBackNumber.IsBlank());
    EXPECT_EQ(EncodeRecord(inst->NoActionTimer), (std::vector<std::uint8_t>{0, 0, 0, 40}));

    // Not touched: the model, the alarm-system zone names and the fields no clear routine writes.
    EXPECT_EQ(inst->CentralModel, 2);
    EXPECT_EQ(inst->ModelLimits, ModelCapacities[2]);
    EXPECT_EQ(inst->SecurityZoneNames[7].Name.Raw(), std::string(50, 'A'));
    EXPECT_EQ(inst->Rooms[0].AudioZone, X);
    EXPECT_EQ(inst->Rooms[4].SensorZones[0], X);
    EXPECT_EQ(inst->Rooms[9].SensorZones[4], 0);
    EXPECT_EQ(inst->Rooms[9].SensorZones[5], X);
    EXPECT_EQ(inst->Sensors[3].AnalogOutput, X);
    EXPECT_EQ(inst->Messages[3].Beeps, X);
    EXPECT_EQ(inst->LocalMoods[3].Room, X);
    EXPECT_EQ(inst->LocalMoods[3].Icon, X);
    EXPECT_EQ(inst->TimedLocalMoods[3].Room, X);
    EXPECT_EQ(inst->GeneralMoods[3].RelayState[0], X);
    EXPECT_EQ(inst->GeneralMoods[3].DimmerState[0], X);
    EXPECT_EQ(inst->GeneralMoods[3].Extras[5].Kind, X);
    EXPECT_EQ(inst->GeneralMoods[3].Extras[4].Kind, 0);
    EXPECT_EQ(inst->Conditions[3].TermKind[5], X);
    EXPECT_EQ(inst->Conditions[3].TermOperator[4], 0);
    EXPECT_EQ(inst->Motors[3].Reserved, X);
    EXPECT_EQ(inst->Modules[3].Outputs[2].Reserved1, X);
    EXPECT_EQ(inst->Modules[3].Outputs[2].Reserved2, X);
    EXPECT_EQ(inst->NotConnected[3].Reserved.Chars[0], '\0');
}

TEST(ResetInstallation, RoomNamesFollowTheSettingsFileLanguage) {
    // The language shown before the reset (French, say from a loaded file) does not name the rooms: the
    // reset takes the settings file's language for the installation and for the program.
    struct Case { int shownBefore; int iniLanguage; const char* kitchenUtf8; };
    const Case cases[] = {
        {20000, 30000, "K\xC3\xBC" "che"},  // German, with a character outside ASCII
        {30000, 0, "Kitchen"},
    };
    for (const auto& c : cases) {
        SetLanguageOffset(c.shownBefore);
        auto inst = std::make_unique<Installation>();
        AppStateRec app;
        app.IniLanguage = c.iniLanguage;
        ResetInstallation(*inst, app);
        const int shownAfter = LanguageOffset();
        SetLanguageOffset(0);
        EXPECT_EQ(shownAfter, c.iniLanguage);
        EXPECT_EQ(inst->SystemSettings.LanguageOffset, c.iniLanguage);
        // Stored in the record's single-byte code page (Windows-1252 here), and read back as the same text.
        EXPECT_EQ(inst->Rooms[1].Name, Text<25>(Utf8ToSingleByte(c.kitchenUtf8, CodePage::Windows1252)));
        EXPECT_EQ(RawToUtf8(inst->Rooms[1].Name.Trimmed()), c.kitchenUtf8);
    }
}

TEST(ClearRoutines, SetOnlyTheirFields) {
    SensorRec sensor;
    FillBytes(sensor, X);
    ClearSensor(sensor);
    std::vector<std::uint8_t> expected = {0, 0, 0, 0, 0, X};  // Type .. CoolOutput 0, AnalogOutput kept
    expected.resize(56, ' ');
    EXPECT_EQ(EncodeRecord(sensor), expected);

    MessageRec message;
    FillBytes(message, X);
    ClearMessage(message);
    EXPECT_EQ(message.Beeps, X);
    EXPECT_EQ(message.Interface, 0);
    EXPECT_TRUE(message.Line1.IsBlank() && message.Line2.IsBlank() && message.Name.IsBlank());

    LocalMoodRec mood;
    FillBytes(mood, X);
    ClearLocalMood(mood);
    EXPECT_EQ(mood.Room, X);
    EXPECT_EQ(mood.Icon, X);
    EXPECT_EQ(mood.Toggle, 0);
    EXPECT_EQ(mood.Steps[9].Level, 0);

    GeneralMoodRec general;
    FillBytes(general, 0);
    ClearGeneralMood(general);
    for (int i = 1; i <= 184; ++i) ASSERT_EQ(general.RelayState[i], 3) << i;  // uncoupled, not off
    for (int i = 1; i <= 120; ++i) ASSERT_EQ(general.DimmerState[i], 3) << i;
    EXPECT_EQ(general.RelayState[0], 0);
    EXPECT_EQ(general.DimmerState[0], 0);

    ModuleRec module;
    FillBytes(module, X);
    ClearModule(module);
    EXPECT_EQ(module.Type, 0);
    EXPECT_EQ(module.Base, 0);
    EXPECT_EQ(module.Outputs[7].Power, 0);
    EXPECT_EQ(module.Outputs[7].Room, 0);
    EXPECT_EQ(module.Outputs[7].Reserved1, X);
}

TEST(ClearElement, ClearsTheKindsItHandlesAndRefusesTheOthers) {
    RecordingPrompter rec;
    ScopedPrompter scope(rec);
    auto inst = std::make_unique<Installation>();
    FillAll(*inst, X);

    // Kinds 5 and 12 clear the same timed-function record.
    ClearElement(*inst, ElementKind::MotionDetector, 12);
    EXPECT_EQ(inst->TimedFunctions[12].Name, EmptyName);
    EXPECT_EQ(inst->TimedFunctions[12].Delay, 0);

    ClearElement(*inst, ElementKind::Motor, 3);
    EXPECT_EQ(inst->Motors[3].Name, EmptyName);
    EXPECT_EQ(inst->Motors[3].Reserved, X);

    ClearElement(*inst, ElementKind::Room, 2);
    EXPECT_TRUE(inst->Rooms[2].Name.IsBlank());
    EXPECT_EQ(inst->Rooms[2].SensorZones[5], X);

    ClearElement(*inst, ElementKind::IfThenElse, 39);
    EXPECT_EQ(inst->IfThenElses[39].ElseLevel, 0);
    ClearElement(*inst, ElementKind::ProcessFunction, 9);
    EXPECT_EQ(inst->ProcessFunctions[9].ActionLevel, 0);
    ClearElement(*inst, ElementKind::Flag, 0);
    EXPECT_EQ(inst->Flags[0].Name, EmptyName);
    ClearElement(*inst, ElementKind::None, 251);
    EXPECT_EQ(inst->NotConnected[251].Name, EmptyName);
    EXPECT_TRUE(rec.Boxes.empty());

    // Kinds without a clear of their own: a box, nothing changed.
    const MotorRec before = inst->Motors[4];
    for (int kind : {55, 20, 31, 100, 103}) ClearElement(*inst, kind, 4);
    ASSERT_EQ(rec.Boxes.size(), 5u);
    EXPECT_EQ(rec.Boxes[0].Text, "ERROR: Can not remove item!");
    EXPECT_EQ(rec.Boxes[0].Title, "BRINDEL");
    EXPECT_EQ(rec.Boxes[0].Buttons, BoxButtons::Ok);
    EXPECT_EQ(EncodeRecord(inst->Motors[4]), EncodeRecord(before));
    EXPECT_EQ(inst->Sensors[4].Name.Raw(), std::string(50, 'A'));
    EXPECT_EQ(inst->Interfaces[4].Type, X);

    // An index outside the array changes nothing and does not fail.
    auto copy = std::make_unique<Installation>(*inst);
    ClearElement(*inst, ElementKind::Fan, 10);
    ClearElement(*inst, ElementKind::Flag, -1);
    ClearElement(*inst, ElementKind::Room, 15);
    EXPECT_EQ(EncodeRecord(inst->Fans[9]), EncodeRecord(copy->Fans[9]));
    EXPECT_EQ(rec.Boxes.size(), 5u);

    ClearElement(*inst, 200, 0, "HOURVANE");
    ASSERT_EQ(rec.Boxes.size(), 6u);
    EXPECT_EQ(rec.Boxes[5].Title, "HOURVANE");
}

namespace {

// An installation with every sensor and audio zone named, and no key referring to any of them.
std::unique_ptr<Installation> NamedZones() {
    auto inst = std::make_unique<Installation>();
    ResetInstallation(*inst, {});
    for (int i = 0; i < 32; ++i) {
        inst->Sensors[i].Name = "S" + std::to_string(i);
        inst->Sensors[i].Type = 1;
        inst->AudioZones[i].Name = "Z" + std::to_string(i);
    }
    return inst;
}

}  // namespace

TEST(PurgeUnusedZones, KeepsOnlyWhatAShortPressKeyRefersTo) {
    auto inst = NamedZones();
    auto& keys = inst->Interfaces[99].Buttons;  // a free interface beyond every model's range still counts
    keys[0] = Key(ElementKind::Sensor | ButtonControlBit, 1);  // sensor 0
    keys[1] = Key(ElementKind::AudioZone, 32);                 // audio zone 31
    keys[2] = Key(ElementKind::AudioFirst, 3);                 // audio command: does not keep zone 2
    keys[3] = Key(0, 0, ElementKind::Sensor, 5);               // long-press reference: does not keep sensor 4
    inst->Interfaces[3].SensorZone = 7;                     // option byte: does not keep sensor 6
    inst->Interfaces[3].AudioZoneIr = (8 << 1) | 1;         // does not keep zone 7
    inst->Rooms[1].SensorZones[0] = 9;                      // room reference: does not keep sensor 8
    inst->Rooms[1].AudioZone = 10;

    PurgeUnusedZones(*inst);

    EXPECT_EQ(inst->Sensors[0].Name.Trimmed(), "S0");
    EXPECT_EQ(inst->AudioZones[31].Name.Trimmed(), "Z31");
    for (int i : {1, 4, 6, 8, 31}) EXPECT_EQ(inst->Sensors[i].Name, EmptyName) << "sensor " << i;
    for (int i : {0, 2, 7, 9, 30}) EXPECT_EQ(inst->AudioZones[i].Name, EmptyName) << "zone " << i;
    EXPECT_EQ(inst->Sensors[6].Type, 0);
    // The references themselves stay as they were.
    EXPECT_EQ(inst->Rooms[1].SensorZones[0], 9);
    EXPECT_EQ(inst->Interfaces[3].SensorZone, 7);
    EXPECT_EQ(keys[3].LongNumber, 5);
    EXPECT_EQ(keys[2].ShortKind, ElementKind::AudioFirst);
}

TEST(PurgeUnusedZones, AnInterfaceBeingEditedCountsAsWell) {
    // The interface editor's working copy is not stored yet: its keys keep their sensor and zone, and an
    // out-of-range reference in it is dropped like one in a stored interface.
    auto inst = NamedZones();
    InterfaceRec work;
    work.Buttons[0] = Key(ElementKind::Sensor, 3);      // sensor 2
    work.Buttons[1] = Key(ElementKind::AudioZone, 5);   // zone 4
    work.Buttons[2] = Key(ElementKind::Sensor | RemoteControlBit, 40);
    PurgeUnusedZones(*inst, &work);
    EXPECT_EQ(inst->Sensors[2].Name.Trimmed(), "S2");
    EXPECT_EQ(inst->AudioZones[4].Name.Trimmed(), "Z4");
    EXPECT_EQ(inst->Sensors[3].Name, EmptyName);
    EXPECT_EQ(work.Buttons[2].ShortKind, RemoteControlBit);
    EXPECT_EQ(work.Buttons[2].ShortNumber, 0);
    // Without the working copy both go.
    PurgeUnusedZones(*inst);
    EXPECT_EQ(inst->Sensors[2].Name, EmptyName);
    EXPECT_EQ(inst->AudioZones[4].Name, EmptyName);
}

TEST(PurgeUnusedZones, KeysWhoseNumberNamesNoElementLoseTheirFunction) {
    struct Case { Byte shortKind; Byte shortNumber; Byte expectKind; Byte expectNumber; };
    const Case cases[] = {
        {ElementKind::Sensor | ButtonControlBit, 0, ButtonControlBit, 0},
        {ElementKind::Sensor | ButtonControlBit | RemoteControlBit, 33, ButtonControlBit | RemoteControlBit, 0},
        {ElementKind::AudioZone, 40, 0, 0},
        {ElementKind::AudioZone | RemoteControlBit, 0, RemoteControlBit, 0},
        {ElementKind::AudioZone, 32, ElementKind::AudioZone, 32},  // zone 31: a valid reference
        {ElementKind::Relay | ButtonControlBit, 0, ElementKind::Relay | ButtonControlBit, 0},  // other kinds untouched
    };
    for (const auto& c : cases) {
        auto inst = NamedZones();
        inst->Interfaces[10].Buttons[6] = Key(c.shortKind, c.shortNumber, 7, 8);
        PurgeUnusedZones(*inst);
        const ButtonRec& k = inst->Interfaces[10].Buttons[6];
        EXPECT_EQ(k.ShortKind, c.expectKind) << int(c.shortKind) << "/" << int(c.shortNumber);
        EXPECT_EQ(k.ShortNumber, c.expectNumber) << int(c.shortKind) << "/" << int(c.shortNumber);
        EXPECT_EQ(k.LongKind, 7);
        EXPECT_EQ(k.LongNumber, 8);
    }
}

TEST(PurgeUnusedSensors, LeavesAudioZonesAlone) {
    auto inst = NamedZones();
    inst->Interfaces[0].Buttons[0] = Key(ElementKind::Sensor, 2);
    PurgeUnusedSensors(*inst);
    EXPECT_EQ(inst->Sensors[1].Name.Trimmed(), "S1");
    EXPECT_EQ(inst->Sensors[0].Name, EmptyName);
    for (int i = 0; i < 32; ++i) EXPECT_FALSE(inst->AudioZones[i].Name.IsBlank());
}
