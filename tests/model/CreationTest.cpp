#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "model/Creation.h"
#include "model/Kinds.h"
#include "model/MessageBoxes.h"
#include "model/Prompter.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// Adds a used module of the given type at index with the given output block.
void AddModule(Installation& inst, int index, Byte type, Byte base) {
    inst.Modules[index].Name = "Module " + std::to_string(index);
    inst.Modules[index].Type = type;
    inst.Modules[index].Base = base;
}

}  // namespace

TEST(FindFreeAddress, GivesTheFirstFreeEntryOfEachClass) {
    RecordingPrompter rec;
    ScopedPrompter scope(rec);
    auto inst = NewInstallation(ModelIndex::Quilla);
    inst->NotConnected[1].Name = "Taken";

    struct Case { int cls; int expected; };
    const Case cases[] = {
        {0, 2}, {1, 2},                    // not-connected outputs: entry 0 is never given
        {2, 3}, {3, 3}, {4, 3},            // modules 0..2 are the built-in outputs
        {21, 6}, {22, 6}, {23, 6}, {24, 6},  // interfaces 0..5 are built in
    };
    for (const auto& c : cases) EXPECT_EQ(FindFreeAddress(*inst, c.cls), c.expected) << "class " << c.cls;
    EXPECT_TRUE(rec.Boxes.empty());

    // Unknown classes give -1 with the box; quiet gives -1 without it.
    EXPECT_EQ(FindFreeAddress(*inst, 5, true), -1);
    EXPECT_EQ(FindFreeAddress(*inst, 100, true), -1);
    EXPECT_TRUE(rec.Boxes.empty());
}

TEST(FindFreeAddress, SaysNoMoreInterfacesAvailableForEveryExhaustedClass) {
    RecordingPrompter rec;
    ScopedPrompter scope(rec);

    auto terrax = NewInstallation(ModelIndex::Terrax);
    for (int cls : {21, 22, 23, 24}) EXPECT_EQ(FindFreeAddress(*terrax, cls), -1) << cls;
    ASSERT_EQ(rec.Boxes.size(), 4u);
    EXPECT_EQ(rec.Boxes[0].Text, "No More Interfaces Available!");
    EXPECT_EQ(rec.Boxes[0].Title, "MORVANIX Domotic systems");
    EXPECT_EQ(rec.Boxes[0].Icon, BoxIcon::Critical);
    EXPECT_EQ(rec.Boxes[0].Buttons, BoxButtons::Ok);

    // Model 2 has two relay blocks: with blocks 0 and 1 taken there is no room, and the box says
    // "Interfaces" for output modules too.
    auto small = NewInstallation(ModelIndex::BravoltEducational);
    AddModule(*small, 0, 111, 0);
    EXPECT_EQ(FindFreeAddress(*small, 2), 1);
    AddModule(*small, 1, 112, 1);
    rec.Boxes.clear();
    EXPECT_EQ(FindFreeAddress(*small, 2), -1);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text, "No More Interfaces Available!");
    EXPECT_EQ(FindFreeAddress(*small, 2, true), -1);
    EXPECT_EQ(rec.Boxes.size(), 1u);
    // A dimmer module (class 3) with Base 0 does not use a relay block; model 2 has one dimmer block.
    EXPECT_EQ(FindFreeAddress(*small, 3, true), 2);
    AddModule(*small, 2, 131, 0);
    EXPECT_EQ(FindFreeAddress(*small, 3, true), -1);
}

TEST(FindFreeAddress, ModuleRecordsAndBlocksFollowTheModel) {
    auto inst = NewInstallation(ModelIndex::Magnora);
    // All 55 module records used, relay blocks 0..54 taken: no record; blockOnly skips the record test.
    for (int i = 0; i < 55; ++i) AddModule(*inst, i, 201, static_cast<Byte>(i));  // motor interfaces
    EXPECT_EQ(FindFreeAddress(*inst, 2, true), -1);
    EXPECT_EQ(FindFreeAddress(*inst, 2, true, true), 0);
    // Motor blocks 0..54 taken: block 55 is not below 88 / 4 = 22.
    EXPECT_EQ(FindFreeAddress(*inst, 4, true, true), -1);

    // Model 0: 23 relay blocks. Block 22 is still below the limit, block 23 is not.
    auto relays = NewInstallation(ModelIndex::Magnora);
    for (int i = 0; i < 22; ++i) AddModule(*relays, i, 111, static_cast<Byte>(i));
    EXPECT_EQ(FindFreeAddress(*relays, 2, true), 22);
    AddModule(*relays, 22, 151, 22);
    EXPECT_EQ(FindFreeAddress(*relays, 2, true), -1);
    // A module of type 0 takes no block even when it has a name.
    relays->Modules[5].Type = 0;
    EXPECT_EQ(FindFreeAddress(*relays, 2, true), 23);
}

TEST(CreateModuleOrInterface, NewRelayModuleTypeDependsOnTheBlock) {
    struct Case { int takenBlocks; Byte expectedType; const char* expectedName; };
    const Case cases[] = {
        {17, 111, "Relay modules (137 - 144)"},  // block 17 < 144 / 8
        {18, 151, "Relay modules (145 - 152)"},  // block 18 = 144 / 8: bus relay interface
    };
    for (const auto& c : cases) {
        auto inst = NewInstallation(ModelIndex::Magnora);
        for (int i = 0; i < c.takenBlocks; ++i) AddModule(*inst, i, 111, static_cast<Byte>(i));
        std::string name;
        std::uint8_t type = 0;
        CreateModuleOrInterface(*inst, 2, c.takenBlocks, name, type, true);
        const ModuleRec& m = inst->Modules[c.takenBlocks];
        EXPECT_EQ(type, c.expectedType);
        EXPECT_EQ(m.Type, c.expectedType);
        EXPECT_EQ(m.Base, c.takenBlocks);
        EXPECT_EQ(m.Name.Trimmed(), c.expectedName);
    }
}

TEST(CreateModuleOrInterface, NewModulesAreNamedWithTheirOutputRange) {
    auto inst = NewInstallation(ModelIndex::Magnora);
    AddModule(*inst, 0, 131, 0);
    AddModule(*inst, 1, 201, 0);
    AddModule(*inst, 2, 201, 1);

    std::string name = "Hall";
    std::uint8_t type = 0;
    CreateModuleOrInterface(*inst, 3, 3, name, type, true);
    EXPECT_EQ(inst->Modules[3].Name.Trimmed(), "Hall (9 - 16)");
    EXPECT_EQ(inst->Modules[3].Base, 1);
    EXPECT_EQ(type, 131);
    EXPECT_EQ(inst->Modules[3].Type, 131);

    name = "";
    type = 111;  // a motor interface is type 201 whatever was passed
    CreateModuleOrInterface(*inst, 4, 4, name, type, true);
    EXPECT_EQ(inst->Modules[4].Name.Trimmed(), "MOTOR interfaces (9 - 12)");
    EXPECT_EQ(inst->Modules[4].Base, 2);
    EXPECT_EQ(type, 201);

    // A long name is cut to 40 characters, in the caller's argument too, before the range is added.
    name = std::string(45, 'n');
    type = 0;
    CreateModuleOrInterface(*inst, 2, 5, name, type, true);
    EXPECT_EQ(name, std::string(40, 'n'));
    EXPECT_EQ(inst->Modules[5].Name.Trimmed(), std::string(40, 'n') + " (1 - 8)");

    // An existing module keeps its Base and outputs; only Name and Type are written.
    inst->Modules[3].Outputs[2].Name = "Lamp";
    name = "Renamed";
    type = 140;
    CreateModuleOrInterface(*inst, 3, 3, name, type, false);
    EXPECT_EQ(inst->Modules[3].Name.Trimmed(), "Renamed");
    EXPECT_EQ(inst->Modules[3].Type, 140);
    EXPECT_EQ(inst->Modules[3].Base, 1);
    EXPECT_EQ(inst->Modules[3].Outputs[2].Name.Trimmed(), "Lamp");
}

TEST(CreateModuleOrInterface, NotConnectedOutputsAndInterfacesGetDefaultNames) {
    auto inst = NewInstallation(ModelIndex::Magnora);
    std::string name = "  ";
    std::uint8_t type = 0;
    CreateModuleOrInterface(*inst, 0, 7, name, type, true);
    EXPECT_EQ(inst->NotConnected[7].Name.Trimmed(), "Not connected 7");
    name = "Pump";
    CreateModuleOrInterface(*inst, 1, 8, name, type, true);
    EXPECT_EQ(inst->NotConnected[8].Name.Trimmed(), "Pump");

    struct Case { int cls; Byte defaultType; };
    const Case cases[] = {{21, 8}, {22, 8}, {23, 9}, {24, 15}};
    int index = 10;
    for (const auto& c : cases) {
        name = "";
        type = 0;
        CreateModuleOrInterface(*inst, c.cls, index, name, type, true);
        EXPECT_EQ(type, c.defaultType) << c.cls;
        EXPECT_EQ(inst->Interfaces[index].Type, c.defaultType) << c.cls;
        EXPECT_EQ(inst->Interfaces[index].Name.Trimmed(), "Interface " + std::to_string(index)) << c.cls;
        ++index;
    }

    // Indexes outside the arrays change nothing.
    auto before = std::make_unique<Installation>(*inst);
    name = "x";
    type = 0;
    CreateModuleOrInterface(*inst, 22, 100, name, type, true);
    CreateModuleOrInterface(*inst, 2, 55, name, type, true);
    CreateModuleOrInterface(*inst, 0, -1, name, type, true);
    CreateModuleOrInterface(*inst, 2, -3, name, type, true);
    EXPECT_EQ(EncodeRecord(inst->Interfaces[99]), EncodeRecord(before->Interfaces[99]));
    EXPECT_EQ(EncodeRecord(inst->Modules[54]), EncodeRecord(before->Modules[54]));
}

TEST(InitInterfaceButtons, NewInterfacesByType) {
    struct Case {
        int cls;
        Byte type;
        Byte audioZoneIr;
        std::array<Byte, 8> shortKind;
        std::array<Byte, 8> shortNumber;
    };
    const Byte L = 30 | 0xC0;  // LCD function with both flags
    const Case cases[] = {
        {22, 5, 1, {0x80, 0x80, 0x80, L, L, L, 0xC0, 0xC0}, {0, 0, 0, 2, 1, 3, 0, 0}},
        {22, 26, 1, {0x80, 0x80, 0x80, L, L, L, 0xC0, 0xC0}, {0, 0, 0, 2, 1, 3, 0, 0}},
        {22, 2, 1, {0x80, 0x80, 0x80, 0xC0, 0x80, 0xC0, 0x80, 0x80}, {}},
        {22, 4, 1, {0x80, 0x80, 0x80, 0xC0, 0x80, 0xC0, 0xC0, 0xC0}, {}},
        {23, 9, 1, {0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0}, {}},
        {23, 17, 0, {0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40}, {}},
        {24, 11, 0, {0x40, 0x40, 0x40, 0x40, 0x00, 0x00, 0x00, 0x00}, {}},
        {24, 25, 0, {30, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        InterfaceRec r;
        r.AudioZoneIr = 0xFE;
        r.SensorZone = 9;
        for (auto& k : r.Buttons) {
            k.ShortKind = 0xFF;
            k.LongNumber = 9;
            k.Comment = "old";
        }
        InitInterfaceButtons(c.cls, r, c.type, true);
        EXPECT_EQ(r.AudioZoneIr, c.audioZoneIr) << "type " << int(c.type);
        EXPECT_EQ(r.SensorZone, 0) << "type " << int(c.type);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(r.Buttons[k].ShortKind, c.shortKind[k]) << "type " << int(c.type) << " key " << k;
            EXPECT_EQ(r.Buttons[k].ShortNumber, c.shortNumber[k]) << "type " << int(c.type) << " key " << k;
            EXPECT_TRUE(r.Buttons[k].Comment.IsBlank());
        }
    }
    // The LCD keys of a display panel get the long function too.
    InterfaceRec lcd;
    InitInterfaceButtons(22, lcd, 5, true);
    EXPECT_EQ(lcd.Buttons[3].LongKind, 30);
    EXPECT_EQ(lcd.Buttons[3].LongNumber, 2);
    EXPECT_EQ(lcd.Buttons[5].LongNumber, 3);
    EXPECT_EQ(lcd.Buttons[6].LongKind, 0);
}

TEST(InitInterfaceButtons, RebuiltInterfacesKeepTheirKeys) {
    InterfaceRec r;
    r.AudioZoneIr = 6;  // audio zone 3, infrared off
    r.SensorZone = 2;
    r.Buttons[0] = Key(ElementKind::Lcd | RemoteControlBit, 2, ElementKind::Lcd, 1);
    r.Buttons[1] = Key(ElementKind::Flag, 4, ElementKind::Relay | InputInvertedBit, 12);

    InterfaceRec other = r;
    InitInterfaceButtons(24, other, 13, false);  // class 24: option bytes cleared, infrared off
    EXPECT_EQ(other.AudioZoneIr, 0);
    EXPECT_EQ(other.SensorZone, 0);
    EXPECT_EQ(other.Buttons[0].ShortKind, 0x40);  // LCD short function gone, remote flag cleared
    EXPECT_EQ(other.Buttons[0].ShortNumber, 0);
    EXPECT_EQ(other.Buttons[0].LongKind, ElementKind::Lcd);  // long function not looked at
    EXPECT_EQ(other.Buttons[1].ShortKind, ElementKind::Flag | 0x40);
    EXPECT_EQ(other.Buttons[1].ShortNumber, 4);
    EXPECT_EQ(other.Buttons[1].LongKind, ElementKind::Relay | InputInvertedBit);

    InterfaceRec panel = r;
    InitInterfaceButtons(22, panel, 8, false);  // classes 21..23 keep their bytes and switch infrared on
    EXPECT_EQ(panel.AudioZoneIr, 7);
    EXPECT_EQ(panel.SensorZone, 2);
    EXPECT_EQ(panel.Buttons[1].ShortKind, ElementKind::Flag | 0xC0);
}
