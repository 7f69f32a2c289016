/*
 * Follows SetModel through new installations, model changes and repeated runs, and checks what it
 * builds, renames, clears or keeps. NewInstallation resets an Installation and already calls
 * SetModel once, so a further call in a test is a model change or a rerun on data the test has
 * edited. Beyond the new capacities, interfaces, sensors, audio zones and modules are cleared,
 * while flags and motors stay. Built-in inputs are recognised by their name, so edited names
 * decide much of what a rerun does.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "model/Kinds.h"

using namespace zeb;
using namespace zeb::test;

namespace {

// The state expected of one built-in interface; shortKind holds for all eight of its keys.
struct KeyExpect { int iface; Byte type; const char* name; Byte audioZoneIr; Byte shortKind; };

// Checks one interface with its eight keys. ShortNumber and LongKind must be 0 on each key, so
// this suits an interface that SetModel has just built or converted, not one whose keys still hold
// functions set by a test.
void ExpectInterface(const Installation& inst, const KeyExpect& e) {
    const InterfaceRec& r = inst.Interfaces[e.iface];
    EXPECT_EQ(r.Type, e.type) << "interface " << e.iface;
    EXPECT_EQ(r.Name.Trimmed(), e.name) << "interface " << e.iface;
    EXPECT_EQ(r.AudioZoneIr, e.audioZoneIr) << "interface " << e.iface;
    EXPECT_EQ(r.SensorZone, 0) << "interface " << e.iface;
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(r.Buttons[k].ShortKind, e.shortKind) << "interface " << e.iface << " key " << k;
        EXPECT_EQ(r.Buttons[k].ShortNumber, 0);
        EXPECT_EQ(r.Buttons[k].LongKind, 0);
    }
}

}  // namespace

TEST(SetModel, QuillaBuildsItsBuiltInInterfacesAndModules) {
    auto inst = NewInstallation(ModelIndex::Quilla);
    EXPECT_EQ(inst->CentralModel, 3);
    EXPECT_EQ(inst->ModelLimits, ModelCapacities[3]);

    const KeyExpect interfaces[] = {
        {0, 1, "Remote control MASTER functions", 0x01, 0xC0},
        {1, 17, "Input 1 to 8", 0x00, 0x40},
        {2, 18, "Input 9 to 16", 0x00, 0x40},
        {3, 19, "Input 17 to 24", 0x00, 0x40},
        {4, 20, "Input 25 to 32", 0x00, 0x40},
        {5, 21, "Analog input 1 and 2", 0x01, 0xC0},
    };
    for (const auto& e : interfaces) ExpectInterface(*inst, e);
    // The model's row allows interfaces up to address 25, but only 0 to 5 are built in, so the
    // others must still have the empty name.
    for (int i = 6; i < 100; ++i) EXPECT_EQ(inst->Interfaces[i].Name, EmptyName) << i;

    struct ModuleExpect { int index; Byte type; Byte base; const char* name; };
    const ModuleExpect modules[] = {
        {0, 101, 0, "QUILLA OUTPUTS (1 - 8)"},
        {1, 102, 1, "QUILLA OUTPUTS (9 - 16)"},
        {2, 103, 2, "QUILLA OUTPUTS (17 - 24)"},
    };
    for (const auto& m : modules) {
        EXPECT_EQ(inst->Modules[m.index].Type, m.type);
        // Base counts groups of eight outputs from 0: the outputs start at 8 * Base + 1, so Base 2
        // gives 17 to 24.
        EXPECT_EQ(inst->Modules[m.index].Base, m.base);
        EXPECT_EQ(inst->Modules[m.index].Name.Trimmed(), m.name);
        EXPECT_TRUE(inst->Modules[m.index].Outputs[0].Name.IsBlank());
    }
    for (int i = 3; i < 55; ++i) EXPECT_EQ(inst->Modules[i].Type, 0) << i;

    // The bytes as the configuration file holds them: interface 0 key 0 at 53, module 0's Type at 50.
    const auto itf0 = EncodeRecord(inst->Interfaces[0]);
    EXPECT_EQ(itf0[50], 0x01);
    EXPECT_EQ(itf0[51], 0x01);
    // The first byte of key 7, its ShortKind: 50 name bytes and 3 single bytes come first, then
    // keys of 68 bytes, so key 7 starts at 53 + 476 = 529.
    EXPECT_EQ(itf0[53 + 68 * 7], 0xC0);
    // 0x65 is 101, the type expected of module 0 above.
    EXPECT_EQ(EncodeRecord(inst->Modules[0])[50], 0x65);
}

TEST(SetModel, EachModelGetsItsRowAndBuiltIns) {
    // requested is what SetModel is given and model what it settles on; the two differ for numbers
    // above 4. A type of 0 means that nothing was built in that slot.
    struct Case { int requested; int model; Byte itf0Type; Byte itf1Type; Byte itf3Type; Byte module0Type; };
    const Case cases[] = {
        {0, 0, 1, 0, 0, 0},
        {1, 1, 1, 0, 0, 0},
        {2, 2, 1, 0, 0, 0},
        {3, 3, 1, 17, 19, 101},
        {4, 4, 0, 17, 0, 101},   // TERRAX: no remote-control master, no inputs 17..32
        {5, 3, 1, 17, 19, 101},  // out of range: QUILLA
        {7, 3, 1, 17, 19, 101},
        {255, 3, 1, 17, 19, 101},
    };
    for (const auto& c : cases) {
        auto inst = NewInstallation(c.requested);
        EXPECT_EQ(inst->CentralModel, c.model) << c.requested;
        EXPECT_EQ(inst->ModelLimits, ModelCapacities[c.model]) << c.requested;
        EXPECT_EQ(inst->Interfaces[0].Type, c.itf0Type) << c.requested;
        EXPECT_EQ(inst->Interfaces[1].Type, c.itf1Type) << c.requested;
        EXPECT_EQ(inst->Interfaces[3].Type, c.itf3Type) << c.requested;
        EXPECT_EQ(inst->Modules[0].Type, c.module0Type) << c.requested;
        // Compares two truth values: interface 0 must have the empty name exactly when its type is
        // 0, which among these rows happens for model 4 alone.
        EXPECT_EQ(inst->Interfaces[0].Name == EmptyName, c.itf0Type == 0) << c.requested;
    }
    // SetModel(7) builds exactly what SetModel(3) builds.
    auto seven = NewInstallation(7);
    auto three = NewInstallation(3);
    // Comparing the encoded bytes covers all stored fields at once. ASSERT ends the test at the
    // first difference, with its index, instead of reporting up to a hundred.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(EncodeRecord(seven->Interfaces[i]), EncodeRecord(three->Interfaces[i])) << i;
    for (int i = 0; i < 55; ++i) ASSERT_EQ(EncodeRecord(seven->Modules[i]), EncodeRecord(three->Modules[i])) << i;
}

TEST(SetModel, TerraxClearsInterfacesThreeAndFourAndQuillaBuildsThemAgain) {
    auto inst = NewInstallation(ModelIndex::Quilla);
    inst->Interfaces[3].Name = "Garage inputs";
    // A key set by the user shows that the clearing below reaches the keys and not just the name
    // and type.
    inst->Interfaces[3].Buttons[2] = Key(ElementKind::Relay | ButtonControlBit, 9, 0, 0);
    SetModel(*inst, ModelIndex::Terrax);
    EXPECT_EQ(inst->Interfaces[3].Name, EmptyName);
    EXPECT_EQ(inst->Interfaces[3].Type, 0);
    EXPECT_EQ(inst->Interfaces[3].Buttons[2].ShortNumber, 0);
    EXPECT_EQ(inst->Interfaces[4].Type, 0);
    EXPECT_EQ(inst->Interfaces[0].Type, 0);
    EXPECT_EQ(inst->Interfaces[1].Type, 17);

    SetModel(*inst, ModelIndex::Quilla);
    // Rebuilding starts from the cleared record, so the user's data doesn't come back: the helper
    // expects ShortNumber 0 on key 2, where 9 was set.
    ExpectInterface(*inst, {3, 19, "Input 17 to 24", 0x00, 0x40});
    ExpectInterface(*inst, {0, 1, "Remote control MASTER functions", 0x01, 0xC0});
}

TEST(SetModel, SmallerModelsTurnBuiltInInputsIntoOrdinaryInterfaces) {
    auto inst = NewInstallation(ModelIndex::Quilla);
    inst->Interfaces[2].Name = "My own inputs";  // renamed by the user: stays a type-18 interface
    inst->Interfaces[3].Buttons[1] = Key(ElementKind::Lcd | ButtonControlBit, 2, ElementKind::Flag, 4);
    // This model has no built-in inputs. Interfaces 1 to 5 that still carry a built-in name become
    // ordinary ones: type 8 with their own number in the name, or type 11 for the analog one.
    SetModel(*inst, ModelIndex::Magnora);

    ExpectInterface(*inst, {1, 8, "Touch panels 1", 0x01, 0xC0});
    ExpectInterface(*inst, {4, 8, "Touch panels 4", 0x01, 0xC0});
    // The name decides, not the type: a renamed interface keeps its type 18, and its AudioZoneIr
    // stays 0 where converted neighbours get 0x01.
    EXPECT_EQ(inst->Interfaces[2].Type, 18);
    EXPECT_EQ(inst->Interfaces[2].Name.Trimmed(), "My own inputs");
    EXPECT_EQ(inst->Interfaces[2].AudioZoneIr, 0);
    // Interface 3 kept its keys but lost its LCD short function.
    const ButtonRec& k = inst->Interfaces[3].Buttons[1];
    // Only the short half of the key is replaced, by the 0xC0 and number 0 that converted keys
    // have; the long function, flag 4, survives.
    EXPECT_EQ(k.ShortKind, 0xC0);
    EXPECT_EQ(k.ShortNumber, 0);
    EXPECT_EQ(k.LongKind, ElementKind::Flag);
    EXPECT_EQ(k.LongNumber, 4);
    // Interface 5 becomes an analog input interface: keys 4..7 lose button control.
    const InterfaceRec& analog = inst->Interfaces[5];
    EXPECT_EQ(analog.Type, 11);
    EXPECT_EQ(analog.Name.Trimmed(), "Analog input interface");
    EXPECT_EQ(analog.Buttons[3].ShortKind, 0xC0);
    // 0xC0 without the bit 0x40 is 0x80. Key 3 is the last one that keeps the bit.
    EXPECT_EQ(analog.Buttons[4].ShortKind, 0x80);
    // The built-in modules stay as they are.
    EXPECT_EQ(inst->Modules[0].Type, 101);
    EXPECT_EQ(inst->Modules[2].Name.Trimmed(), "QUILLA OUTPUTS (17 - 24)");
}

TEST(SetModel, BuiltInNamesAreRecognisedWithoutSurroundingBlanks) {
    auto inst = NewInstallation(ModelIndex::Bravolt);
    // Trimmed() keeps leading blanks, so finding this name takes a comparison that drops them as
    // well.
    inst->Interfaces[3].Name = "  Input 17 to 24";
    inst->Interfaces[3].Type = 19;
    inst->Interfaces[6].Name = "Input 17 to 24";  // only interfaces 1..5 are looked at
    inst->Interfaces[6].Type = 19;
    // The model stays the same, yet the conversion runs: it depends on the names found, not on a
    // change of model.
    SetModel(*inst, ModelIndex::Bravolt);
    EXPECT_EQ(inst->Interfaces[3].Type, 8);
    EXPECT_EQ(inst->Interfaces[3].Name.Trimmed(), "Touch panels 3");
    EXPECT_EQ(inst->Interfaces[6].Type, 19);
}

TEST(SetModel, RunningAgainRenamesExistingBuiltInsWithoutTheirRange) {
    // As after loading a file: the modules exist, so they keep Base and outputs and take the bare type name.
    auto inst = NewInstallation(ModelIndex::Quilla);
    inst->Modules[1].Outputs[3].Name = "Porch";
    inst->Interfaces[0].Name = "Master";
    SetModel(*inst, ModelIndex::Quilla);
    // The first run named this module "QUILLA OUTPUTS (9 - 16)"; the rerun shortens the name and
    // touches neither Base nor the output names.
    EXPECT_EQ(inst->Modules[1].Name.Trimmed(), "QUILLA OUTPUTS");
    EXPECT_EQ(inst->Modules[1].Base, 1);
    EXPECT_EQ(inst->Modules[1].Outputs[3].Name.Trimmed(), "Porch");
    // A name given to interface 0 by the user is overwritten by the rerun.
    EXPECT_EQ(inst->Interfaces[0].Name.Trimmed(), "Remote control MASTER functions");
}

TEST(SetModel, ClearsWhatLiesBeyondTheNewCapacities) {
    auto inst = NewInstallation(ModelIndex::Magnora);
    inst->Interfaces[10].Name = "Kept";  // model 2: interfaces 0..10
    inst->Interfaces[10].Type = 8;
    inst->Interfaces[11].Name = "Gone";
    inst->Interfaces[11].Type = 8;
    // Numbers in keys count from 1 and the arrays from 0, so number 2 refers to Sensors[1] and
    // number 3 to Sensors[2].
    inst->Interfaces[10].Buttons[0] = Key(ElementKind::Sensor, 2);     // sensor 1: kept
    inst->Interfaces[10].Buttons[1] = Key(ElementKind::Sensor, 3);     // sensor 2: beyond MaxSensors 2
    inst->Interfaces[10].Buttons[2] = Key(ElementKind::AudioZone, 2);  // zone 1: kept
    inst->Interfaces[10].Buttons[3] = Key(ElementKind::AudioZone, 5);  // zone 4: beyond MaxAudioZones 2
    // Each of these slots has a key pointing at it, because SetModel also empties zones without
    // one. What is lost below is therefore lost for lying beyond the capacity, not for being
    // unused.
    for (int i : {1, 2}) inst->Sensors[i].Name = "S";
    for (int i : {1, 4}) inst->AudioZones[i].Name = "Z";
    inst->Modules[4].Name = "M4";
    inst->Modules[4].Type = 111;
    inst->Modules[5].Name = "M5";
    inst->Modules[5].Type = 111;
    inst->Flags[35].Name = "Flag 35";
    inst->Motors[80].Name = "Motor 80";

    SetModel(*inst, ModelIndex::BravoltEducational);
    EXPECT_EQ(inst->Interfaces[10].Name.Trimmed(), "Kept");
    // The interface limit is a highest address, not a count: 10 keeps the eleven interfaces 0 to
    // 10, and 11 is the first to go.
    EXPECT_EQ(inst->Interfaces[11].Name, EmptyName);
    EXPECT_EQ(inst->Sensors[1].Name.Trimmed(), "S");
    EXPECT_EQ(inst->Sensors[2].Name, EmptyName);
    EXPECT_EQ(inst->AudioZones[1].Name.Trimmed(), "Z");
    EXPECT_EQ(inst->AudioZones[4].Name, EmptyName);
    EXPECT_EQ(inst->Modules[4].Name.Trimmed(), "M4");
    // The module limit is a count: 5 keeps modules 0 to 4, so index 5 is already outside.
    EXPECT_EQ(inst->Modules[5].Name, EmptyName);
    EXPECT_EQ(inst->Modules[5].Type, 0);
    // Functions beyond the capacities stay in memory.
    EXPECT_EQ(inst->Flags[35].Name.Trimmed(), "Flag 35");
    EXPECT_EQ(inst->Motors[80].Name.Trimmed(), "Motor 80");
}

TEST(SetModel, PurgesZonesThatNoKeyRefersTo) {
    auto inst = NewInstallation(ModelIndex::Magnora);
    inst->Sensors[0].Name = "Unused";
    inst->Sensors[1].Name = "Used";
    inst->Interfaces[7].Buttons[0] = Key(ElementKind::Sensor, 2);
    SetModel(*inst, ModelIndex::Magnora);
    // Slot 0 lies within the capacity and is emptied only because no key holds sensor number 1.
    EXPECT_EQ(inst->Sensors[0].Name, EmptyName);
    EXPECT_EQ(inst->Sensors[1].Name.Trimmed(), "Used");
}
