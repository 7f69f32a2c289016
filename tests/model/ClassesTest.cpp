/*
 * Checks how type codes map to module and interface classes, how an output number leads to the
 * module and record that hold it, and which relay and dimmer outputs count as driven by motors or
 * sensors. The output lookups work in blocks: relay and dimmer modules cover eight outputs and
 * motor modules four, outputs count from 1, and a module's Base is its zero-based block number.
 * Tests that need an installation build their own, so a record set in one does not reach another.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "model/Classes.h"
#include "model/Kinds.h"

using namespace zeb;
using namespace zeb::test;

// In each row at most one class is nonzero, so a code counts as a module type or an interface type
// but not both; 0 means no class.
TEST(ItemClasses, TypeCodesFallIntoTheirClasses) {
    struct Case { int type; int moduleClass; int interfaceClass; };
    const Case cases[] = {
        {0, 0, 0},      {1, 0, 24},    {2, 0, 22},    {3, 0, 0},     {4, 0, 22},   {5, 0, 22},
        {6, 0, 22},     {7, 0, 0},     {8, 0, 22},    {9, 0, 23},    {10, 0, 23},  {11, 0, 24},
        {12, 0, 24},    {13, 0, 24},   {14, 0, 24},   {15, 0, 24},   {16, 0, 22},  {17, 0, 23},
        {20, 0, 23},    {21, 0, 24},   {22, 0, 24},   {25, 0, 24},   {26, 0, 22},  {29, 0, 24},
        {30, 0, 0},     {101, 2, 0},   {103, 2, 0},   {111, 2, 0},   {114, 2, 0},  {115, 0, 0},
        {151, 2, 0},    {131, 3, 0},   {140, 3, 0},   {201, 4, 0},   {255, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ModuleTypeClass(c.type), c.moduleClass) << c.type;
        EXPECT_EQ(InterfaceTypeCodeClass(c.type), c.interfaceClass) << c.type;
        // The overload taking a record must agree with the one taking the bare code.
        InterfaceRec r;
        r.Type = static_cast<Byte>(c.type);
        EXPECT_EQ(InterfaceTypeClass(r), c.interfaceClass) << c.type;
    }
}

// The last argument selects the array: 1 is Modules, 2 is Interfaces. Another selector gives 255,
// while an empty entry or an index out of range gives 0, so callers can tell the two apart.
TEST(ItemClasses, GetItemClassLooksOnlyAtTheType) {
    auto inst = std::make_unique<Installation>();
    inst->Modules[4].Type = 140;  // no name: still a dimmer-class entry
    inst->Interfaces[7].Type = 12;
    EXPECT_EQ(GetItemClass(*inst, 4, 1), 3);
    EXPECT_EQ(GetItemClass(*inst, 5, 1), 0);
    EXPECT_EQ(GetItemClass(*inst, 7, 2), 24);
    EXPECT_EQ(GetItemClass(*inst, 4, 3), 255);
    EXPECT_EQ(GetItemClass(*inst, 4, 0), 255);
    // Outside the arrays: no class, no read.
    EXPECT_EQ(GetItemClass(*inst, 55, 1), 0);
    EXPECT_EQ(GetItemClass(*inst, 100, 2), 0);
    EXPECT_EQ(GetItemClass(*inst, -1, 2), 0);
}

// Output 9 lies in block (9 - 1) / 8 = 1, so the relay search gives module 2. Motor output 5 lies
// in block (5 - 1) / 4 = 1 and gives module 4. Type is tested along with Base, so dimmer output 9
// finds nothing although relay modules hold block 1.
TEST(OutputLookups, FindTheModuleWhoseBlockHoldsTheOutput) {
    auto inst = NewInstallation(ModelIndex::Magnora);
    auto add = [&](int i, Byte type, Byte base) {
        inst->Modules[i].Name = "M";
        inst->Modules[i].Type = type;
        inst->Modules[i].Base = base;
    };
    add(0, 131, 0);  // dimmer with Base 0: never found as a relay module
    add(1, 151, 0);
    add(2, 111, 1);
    add(3, 112, 1);  // same Base as module 2: the lower index wins
    add(4, 201, 1);
    add(5, 140, 2);
    add(54, 111, 5);
    inst->Modules[6].Type = 0;  // a type-0 entry is skipped even with Base 0
    inst->Modules[6].Name = "Zero";

    struct Case { int (*find)(const Installation&, int); int output; int expected; };
    const Case cases[] = {
        {FindRelayModule, 1, 1},   {FindRelayModule, 8, 1},   {FindRelayModule, 9, 2},
        {FindRelayModule, 16, 2},  {FindRelayModule, 17, -1}, {FindRelayModule, 0, 1},
        {FindRelayModule, 41, 54},
        {FindDimmerModule, 1, 0},  {FindDimmerModule, 17, 5}, {FindDimmerModule, 9, -1},
        {FindMotorModule, 5, 4},   {FindMotorModule, 8, 4},   {FindMotorModule, 4, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.find(*inst, c.output), c.expected) << c.output;

    // Only modules 0..MaxModules - 1 are searched.
    SetModel(*inst, ModelIndex::BravoltEducational);
    // Module 54 still holds block 5, which gave a match above; the smaller model ends the search
    // before reaching it.
    EXPECT_EQ(FindRelayModule(*inst, 41), -1);
}

TEST(OutputLookups, OutputRecordsAreReachedSafely) {
    auto inst = NewInstallation(ModelIndex::Quilla);  // modules 0..2: relay blocks 0..2
    inst->Modules[1].Outputs[7].Name = "Sixteen";
    inst->Modules[3].Name = "Motors";
    inst->Modules[3].Type = 201;
    inst->Modules[3].Base = 1;
    inst->Modules[3].Outputs[3].Name = "Blind";
    // Relay output 16 is block 1, entry (16 - 1) % 8 = 7. The assertion stops the test before the
    // next line would dereference a null result.
    ASSERT_NE(RelayOutput(*inst, 16), nullptr);
    EXPECT_EQ(RelayOutput(*inst, 16)->Name.Trimmed(), "Sixteen");
    EXPECT_EQ(MotorOutput(*inst, 8)->Name.Trimmed(), "Blind");
    // Output 0 finds the module with Base 0 but names no output in it.
    EXPECT_EQ(FindRelayModule(*inst, 0), 0);
    EXPECT_EQ(RelayOutput(*inst, 0), nullptr);
    // Blocks 0 to 2 end at output 24, and module 3 is a motor module, so it cannot supply relay
    // 25.
    EXPECT_EQ(RelayOutput(*inst, 25), nullptr);
    EXPECT_EQ(DimmerOutput(*inst, 1), nullptr);
    const Installation& constInst = *inst;
    // Comparing addresses shows that the const overload returns the stored record itself, not a
    // copy.
    EXPECT_EQ(RelayOutput(constInst, 9), &inst->Modules[1].Outputs[0]);
}

TEST(OutputUse, MotorsAndSensorsMarkTheOutputsTheyDrive) {
    auto inst = NewInstallation(ModelIndex::Quilla);  // MaxMotors 32
    inst->Motors[0].DirectionRelay = 5;
    inst->Motors[0].PowerOutput = 6;   // the power relay does not count
    inst->Motors[40].DirectionRelay = 7;  // beyond MaxMotors
    inst->Sensors[0] = {};
    // The added bits make the byte 0x89, so the type has to be separated from them before it is
    // compared.
    inst->Sensors[0].Type = 1 | 0x88;  // temperature with a compensation
    inst->Sensors[0].HeatOutput = 10;
    inst->Sensors[0].CoolOutput = 11;
    inst->Sensors[0].AnalogOutput = 4;
    inst->Sensors[31].Type = 3;        // light sensor switching relay 20
    inst->Sensors[31].HeatOutput = 1;
    inst->Sensors[31].CoolOutput = 20;
    inst->Sensors[30].Type = 4;        // light sensor switching dimmer 6
    inst->Sensors[30].HeatOutput = 2;
    inst->Sensors[30].CoolOutput = 6;
    inst->Sensors[29].Type = 0;        // no sensor: its bytes do not count
    inst->Sensors[29].HeatOutput = 12;

    struct Case { int relay; bool used; };
    // Number 6 occurs as a motor's power output and as a dimmer driven by sensor 30, and neither
    // makes relay 6 used.
    const Case relays[] = {{5, true}, {6, false}, {7, false}, {10, true}, {11, true}, {20, true}, {12, false}, {6, false}};
    for (const auto& c : relays) EXPECT_EQ(IsRelayOutputUsed(*inst, c.relay), c.used) << c.relay;
    // Dimmers are numbered apart from relays: 4 comes from AnalogOutput and 6 from sensor 30,
    // while 10 and 20 are in use as relays only.
    const Case dimmers[] = {{4, true}, {6, true}, {20, false}, {10, false}};
    for (const auto& c : dimmers) EXPECT_EQ(IsDimmerOutputUsed(*inst, c.relay), c.used) << c.relay;
}
