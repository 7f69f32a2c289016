/*
 * Checks the plain data model without running any setup: the array sizes and start values of a
 * default-built Installation, the rows of ModelCapacities, and the packing of an element's kind
 * and number into one key. The tests share no state. The expected numbers are written out, so a
 * changed capacity has to be changed here too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Installation.h"
#include "model/Kinds.h"

using namespace zeb;

TEST(Installation, ArraysHaveTheirFixedSizesAndStartFree) {
    auto inst = std::make_unique<Installation>();
    EXPECT_EQ(inst->Rooms.size(), 15u);
    EXPECT_EQ(inst->NotConnected.size(), 252u);
    EXPECT_EQ(inst->Interfaces.size(), 100u);
    EXPECT_EQ(inst->Transparents.size(), 25u);
    EXPECT_EQ(inst->Flags.size(), 40u);
    EXPECT_EQ(inst->TimedFunctions.size(), 70u);
    EXPECT_EQ(inst->IfThenElses.size(), 40u);
    EXPECT_EQ(inst->Fans.size(), 10u);
    EXPECT_EQ(inst->Motors.size(), 88u);
    EXPECT_EQ(inst->LocalMoods.size(), 100u);
    EXPECT_EQ(inst->TimedLocalMoods.size(), 10u);
    EXPECT_EQ(inst->GeneralMoods.size(), 20u);
    EXPECT_EQ(inst->Sensors.size(), 32u);
    EXPECT_EQ(inst->AudioZones.size(), 32u);
    EXPECT_EQ(inst->SecurityZoneNames.size(), 256u);
    EXPECT_EQ(inst->Conditions.size(), 30u);
    EXPECT_EQ(inst->Messages.size(), 10u);
    EXPECT_EQ(inst->Modules.size(), 55u);
    EXPECT_EQ(inst->ProcessFunctions.size(), 10u);

    // Program-start values: blank texts, zero numbers, no model limits yet.
    EXPECT_EQ(inst->SecurityZoneNames[255].Name, EmptyName);
    // The last module and its last output are read, so start values that reached only the first
    // records would show.
    EXPECT_EQ(inst->Modules[54].Outputs[7].Name, EmptyName);
    EXPECT_EQ(inst->SystemSettings.Reserved, (std::array<Byte, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(inst->NotConnected[0].Reserved.Raw(), " ");
    // CentralModel 0 is also a valid model with a filled capacity row, so empty limits, not the
    // index, show that no model is set.
    EXPECT_EQ(inst->ModelLimits, ModelLimitsRec{});
    EXPECT_EQ(inst->CentralModel, 0);
}

TEST(Installation, ModelCapacitiesMatchTheirRows) {
    struct Case { int model; ModelLimitsRec row; };
    // The rows are filled by position: reordering the fields of ModelLimitsRec changes what a
    // number means and may still compile.
    const Case cases[] = {
        {0, {99, 184, 120, 32, 32, 55, 144, 120, 70, 40, 40, 30, 88, 100}},
        {1, {40, 120, 40, 24, 16, 25, 72, 40, 40, 30, 30, 25, 56, 100}},
        {2, {10, 16, 8, 2, 2, 5, 16, 8, 40, 30, 30, 25, 56, 100}},
        {3, {25, 96, 16, 18, 10, 20, 40, 16, 30, 20, 20, 20, 32, 50}},
        {4, {25, 96, 16, 10, 10, 20, 40, 16, 30, 20, 20, 20, 32, 50}},
    };
    for (const auto& c : cases) EXPECT_EQ(ModelCapacities[c.model], c.row) << "model " << c.model;
    // The largest row fits every array.
    const auto& big = ModelCapacities[0];
    // This is the highest address, counted from 0, hence the + 1: addresses 0 to 99 need 100
    // slots.
    EXPECT_EQ(big.MaxInterfaceAddress + 1, 100);
    EXPECT_EQ(big.MaxModules, 55);
    EXPECT_EQ(big.MaxMotors, 88);
    EXPECT_EQ(big.MaxRelays, MaxRelayNumber);
    EXPECT_EQ(big.MaxDimmers, MaxDimmerNumber);
    EXPECT_EQ(FixedModelNames[2], "BRAVOLT Educational");
    EXPECT_EQ(FixedModelNames[10], "");
}

TEST(Installation, ElementKeyPacksKindAndNumber) {
    EXPECT_EQ(ElementKey(ElementKind::Flag, 3), 15 * 256 + 3);
    // The kind is the high byte and the number the low byte: 68 * 256 + 7 = 17415.
    EXPECT_EQ(ElementKey(68, 7), 17415);
    EXPECT_EQ(ElementKeyKind(17415), 68);
    EXPECT_EQ(ElementKeyNumber(17415), 7);
    // 255 is the largest number that fits; 256 would carry into the kind.
    EXPECT_EQ(ElementKey(ElementKind::NotConnectedText, 255), 200 * 256 + 255);
}
