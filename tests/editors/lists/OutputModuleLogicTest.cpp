// The output-module editor's rules without a window.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editors/lists/OutputModuleLogic.h"
#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Reset.h"
#include "model/Strings.h"

namespace zeb {
namespace {

class OutputModuleLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }

    // A new installation of the model, as File New makes it.
    static Installation New(int model) {
        Installation inst;
        AppStateRec app;
        ResetInstallation(inst, app);
        SetModel(inst, model);
        return inst;
    }

    static ModuleRec& Put(Installation& inst, int index, int type, int base, std::string_view name = "Module") {
        ModuleRec& m = inst.Modules[static_cast<std::size_t>(index)];
        m.Name = name;
        m.Type = static_cast<Byte>(type);
        m.Base = static_cast<Byte>(base);
        return m;
    }
};

TEST_F(OutputModuleLogicTest, OpeningOnAnOutputFindsItsModuleAndRow) {
    Installation inst = New(ModelIndex::Magnora);
    Put(inst, 0, ModuleType::RelayA, 0);
    Put(inst, 1, ModuleType::RelayA, 1);
    Put(inst, 2, ModuleType::Dimmer8, 1);
    Put(inst, 3, ModuleType::MotorInterface, 2);

    struct Case {
        int group, fnc, ld, module, row;
    };
    const Case cases[] = {
        {1, ElementKind::Relay, 13, 1, 4},         // relay 13: block 1, row index 4
        {1, ElementKind::Relay, 8, 0, 7},
        {1, ElementKind::Dimmer, 9, 2, 0},
        {1, ElementKind::MotorOutput, 11, 3, 2},   // motor output 11: block 2 (9..12), row 2
        {1, ElementKind::Relay, 40, -1, 0},        // no module carries it
        {1, ElementKind::None, 3, -1, 0},          // not connected: the name dialog edits it
        {1, ElementKind::Relay, 0, -1, 0},         // no output number
        {2, 0, 3, 3, 0},                           // a module group: NewLd is the module
        {3, 0, 55, -1, 0},                         // outside the modules
    };
    for (const Case& c : cases) {
        const OutputEditorTarget t = ResolveOutputEditorTarget(inst, c.group, c.fnc, c.ld);
        EXPECT_EQ(t.Module, c.module) << c.group << " " << c.fnc << " " << c.ld;
        EXPECT_EQ(t.SelectedOutput, c.row) << c.group << " " << c.fnc << " " << c.ld;
    }
}

TEST_F(OutputModuleLogicTest, TypeListByModelClassAndFreeBlocks) {
    // Built-in modules of the QUILLA and TERRAX units: their three types, list locked.
    for (int model : {ModelIndex::Quilla, ModelIndex::Terrax}) {
        Installation inst = New(model);
        const ModuleTypeOffer offer = OfferedModuleTypes(inst, 1);
        EXPECT_EQ(offer.Types, (std::vector<int>{101, 102, 103}));
        EXPECT_FALSE(offer.Enabled);
        EXPECT_TRUE(IsBuiltInModule(inst, 2));
        EXPECT_FALSE(IsBuiltInModule(inst, 3));
    }
    // On the other models module 0 is an ordinary module.
    Installation inst = New(ModelIndex::Magnora);
    Put(inst, 0, ModuleType::RelayA, 0);
    EXPECT_FALSE(IsBuiltInModule(inst, 0));
    ModuleTypeOffer offer = OfferedModuleTypes(inst, 0);
    EXPECT_EQ(offer.Types, (std::vector<int>{111, 112, 113, 114, 151, 201}));
    EXPECT_TRUE(offer.Enabled);

    // Dimmer modules: 131 and 140; a module without a class: nothing.
    Put(inst, 1, ModuleType::Dimmer8, 0);
    EXPECT_EQ(OfferedModuleTypes(inst, 1).Types, (std::vector<int>{131, 140}));
    EXPECT_TRUE(OfferedModuleTypes(inst, 5).Types.empty());

    // A relay block at or above MaxModuleRelays / 8 (144 / 8 = 18) offers no 111..114, and 151 only while
    // another relay block is free or the module is 151 already.
    Installation big = New(ModelIndex::Magnora);
    for (int b = 0; b < 23; ++b) Put(big, b, ModuleType::BusRelay, b);  // every relay block (184 / 8 = 23)
    Put(big, 18, ModuleType::RelayA, 18);
    EXPECT_EQ(OfferedModuleTypes(big, 18).Types, (std::vector<int>{201}));
    EXPECT_EQ(OfferedModuleTypes(big, 19).Types, (std::vector<int>{151, 201}));
    EXPECT_EQ(OfferedModuleTypes(big, 3).Types, (std::vector<int>{111, 112, 113, 114, 151, 201}));
}

TEST_F(OutputModuleLogicTest, ClassChangeAsksOnlyOverNamedOutputs) {
    Installation inst = New(ModelIndex::Magnora);
    ModuleRec& m = Put(inst, 0, ModuleType::RelayA, 0);
    OutputModuleEditing e(inst, 0, 0);
    EXPECT_FALSE(e.TypeChangeAsks(ModuleType::MotorInterface));  // no named output
    m.Outputs[5].Name = "Pump";
    OutputModuleEditing named(inst, 0, 0);
    EXPECT_TRUE(named.TypeChangeAsks(ModuleType::MotorInterface));
    EXPECT_FALSE(named.TypeChangeAsks(ModuleType::RelayS));  // same class
}

TEST_F(OutputModuleLogicTest, ClassChangeTakesANewBlockNameAndNumbers) {
    Installation inst = New(ModelIndex::Magnora);
    ModuleRec& relay = Put(inst, 0, ModuleType::RelayA, 2, "Kitchen relays");
    for (int i = 0; i < 8; ++i) {
        relay.Outputs[static_cast<std::size_t>(i)].Name = "Out " + std::to_string(i);
        relay.Outputs[static_cast<std::size_t>(i)].Icon = static_cast<Byte>(i % 7);
    }
    Put(inst, 1, ModuleType::MotorInterface, 0);  // motor block 0 is taken

    OutputModuleEditing e(inst, 0, 6);
    const auto name = e.ChangeType(ModuleType::MotorInterface);
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "MOTOR interfaces (5 - 8)");
    EXPECT_EQ(e.ModuleCopy.Base, 1);
    EXPECT_EQ(e.ModuleCopy.Name.TrimmedString(), "MOTOR interfaces (5 - 8)");
    EXPECT_EQ(e.ModuleCopy.Type, ModuleType::MotorInterface);
    EXPECT_EQ(ModuleRowCount(e.ModuleCopy.Type), 4);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(OutputNumberOfRow(e.ModuleCopy.Type, 1, row), 5 + row);
    // Names stay; icons other than 0 and 6 become 0.
    EXPECT_EQ(e.ModuleCopy.Outputs[3].Name.TrimmedString(), "Out 3");
    for (std::size_t i = 0; i < 8; ++i) {
        const int before = static_cast<int>(i % 7);
        EXPECT_EQ(e.ModuleCopy.Outputs[i].Icon, before == 6 ? 6 : 0) << i;
    }
    // Nothing reached the installation.
    EXPECT_EQ(inst.Modules[0].Type, ModuleType::RelayA);

    // Back to a relay type: the first free relay block (the module's own block still counts as its stored
    // relay block, so block 0 is the first free one here).
    const auto back = e.ChangeType(ModuleType::BusRelay);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, "Relay modules (1 - 8)");
    EXPECT_EQ(e.ModuleCopy.Base, 0);

    // Same class: no new block or name.
    EXPECT_FALSE(e.ChangeType(ModuleType::RelayC));
    EXPECT_EQ(e.ModuleCopy.Base, 0);
}

TEST_F(OutputModuleLogicTest, TypeDefaultsTimesAndIcons) {
    Installation inst = New(ModelIndex::Bravolt);
    ModuleRec& dim = Put(inst, 0, ModuleType::Dimmer8, 0);
    for (std::size_t i = 0; i < 8; ++i) {
        dim.Outputs[i].Time = static_cast<Byte>(10 + i);
        dim.Outputs[i].Icon = static_cast<Byte>(i % 4);
    }
    OutputModuleEditing e(inst, 0, 0);
    e.ApplyType();  // 131 as loaded: nothing changes
    EXPECT_EQ(e.ModuleCopy.Outputs[7].Time, 17);
    EXPECT_EQ(e.ModuleCopy.Outputs[3].Icon, 3);

    e.ChangeType(ModuleType::Varlnk);  // every ramp 0.5 s, icon 3 becomes 0, 0..2 stay
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(e.ModuleCopy.Outputs[i].Time, 1);
        EXPECT_EQ(e.ModuleCopy.Outputs[i].Icon, i % 4 == 3 ? 0 : i % 4);
    }
    EXPECT_EQ(e.MaxRamp(), 0.5);
    e.ChangeType(ModuleType::Dimmer8);  // the ramps stay
    EXPECT_EQ(e.ModuleCopy.Outputs[5].Time, 1);
    EXPECT_EQ(e.MaxRamp(), 127.5);

    // Relay types keep no time.
    ModuleRec& relay = Put(inst, 1, ModuleType::RelayA, 0);
    relay.Outputs[2].Time = 9;
    OutputModuleEditing r(inst, 1, 0);
    r.ApplyType();
    EXPECT_EQ(r.ModuleCopy.Outputs[2].Time, 0);

    EXPECT_EQ(OfferedIcons(ModuleType::RelayD), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(OfferedIcons(ModuleType::Dimmer8), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(OfferedIcons(ModuleType::Varlnk), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(OfferedIcons(ModuleType::MotorInterface), (std::vector<int>{0, 6}));
}

TEST_F(OutputModuleLogicTest, ButtonLayoutAndPictureByTypeAndModel) {
    struct Case {
        int type, model, base;
        ModuleButtonLayout layout;
        int picture;
    };
    const Case cases[] = {
        {111, 0, 0, {18, 180, 25, 37, 0, 1}, 111},
        {112, 0, 0, {18, 185, 25, 37, 0, 1}, 112},
        {151, 0, 0, {18, 185, 25, 37, 0, 1}, 151},
        {101, 3, 0, {8, 190, 30, 40, 0, 1}, 101},
        {102, 3, 1, {8, 190, 30, 40, 0, 9}, 102},
        {103, 4, 2, {8, 190, 30, 40, 0, 17}, 103},
        {131, 1, 2, {2, -40, 25, 35, 0, 17}, 302},
        {131, 0, 2, {-40, 10, 25, 0, 35, 17}, 301},
        {131, 3, 0, {-40, 10, 25, 0, 35, 1}, 131},
        {140, 0, 0, {18, 240, 25, 37, 0, 1}, 140},
        {201, 0, 3, {18, 185, 25, 85, 0, 1}, 201},
    };
    for (const Case& c : cases) {
        const ModuleButtonLayout l = ButtonLayoutOf(c.type, c.model, c.base);
        EXPECT_EQ(std::tie(l.Left, l.Top, l.Size, l.StepX, l.StepY, l.FirstCaption),
                  std::tie(c.layout.Left, c.layout.Top, c.layout.Size, c.layout.StepX, c.layout.StepY,
                           c.layout.FirstCaption))
            << c.type << " on model " << c.model;
        EXPECT_EQ(ModulePictureIndex(c.type, c.model), c.picture);
    }
}

TEST_F(OutputModuleLogicTest, RecordKeepsWhatNoListChose) {
    Installation inst = New(ModelIndex::Magnora);
    ModuleRec& m = Put(inst, 4, 111, 0);
    m.Outputs[0].Icon = 2;
    m.Outputs[0].Room = 9;  // a room that names nothing
    m.Outputs[0].Power = 1200;
    m.Outputs[0].Reserved1 = 7;
    OutputModuleEditing e(inst, 4, 0);
    std::array<OutputModuleEditing::RowChoice, 8> rows{};
    rows[0].Name = "Lamp";
    rows[1] = {"Heater", 3, 2};
    const ModuleRec rec = e.BuildRecord("Hall", std::nullopt, rows);
    EXPECT_EQ(rec.Type, 111);  // no type selected: the stored type
    EXPECT_EQ(rec.Name.TrimmedString(), "Hall");
    EXPECT_EQ(rec.Outputs[0].Name.TrimmedString(), "Lamp");
    EXPECT_EQ(rec.Outputs[0].Icon, 2);
    EXPECT_EQ(rec.Outputs[0].Room, 9);
    EXPECT_EQ(rec.Outputs[0].Power, 1200);
    EXPECT_EQ(rec.Outputs[0].Reserved1, 7);
    EXPECT_EQ(rec.Outputs[1].Icon, 3);
    EXPECT_EQ(rec.Outputs[1].Room, 2);
}

TEST_F(OutputModuleLogicTest, MotorInterfaceOkCreatesThenRenamesMotorFunctions) {
    Installation inst = New(ModelIndex::Magnora);
    Put(inst, 2, ModuleType::MotorInterface, 3, "Motors");
    inst.Motors[0].Name = "Used";  // motor function 0 is taken
    inst.Motors[0].DirectionRelay = 4;
    inst.Motors[0].PowerOutput = 14;

    OutputModuleEditing first(inst, 2, 0);
    ModuleRec rec = first.ModuleCopy;
    rec.Outputs[1].Name = "Door";
    first.Store(rec);
    EXPECT_EQ(inst.Motors[1].Name.TrimmedString(), "Door");
    EXPECT_EQ(inst.Motors[1].RunTime, 60);
    EXPECT_EQ(inst.Motors[1].DirectionRelay, 255);
    EXPECT_EQ(inst.Motors[1].PowerOutput, 3 * 4 + 2);
    EXPECT_TRUE(inst.Motors[2].Name == EmptyName);
    EXPECT_EQ(inst.Modules[2].Outputs[1].Name.TrimmedString(), "Door");

    inst.Motors[1].RunTime = 25;
    OutputModuleEditing second(inst, 2, 0);
    rec = second.ModuleCopy;
    rec.Outputs[1].Name = "Garage door";
    second.Store(rec);
    EXPECT_EQ(inst.Motors[1].Name.TrimmedString(), "Garage door");
    EXPECT_EQ(inst.Motors[1].RunTime, 25);
    EXPECT_TRUE(inst.Motors[2].Name == EmptyName);  // renamed, not created again

    // No free motor function: the module is stored all the same, silently.
    for (auto& motor : inst.Motors) if (motor.Name == EmptyName) motor.Name = "x";
    OutputModuleEditing third(inst, 2, 0);
    rec = third.ModuleCopy;
    rec.Outputs[3].Name = "Shade";
    third.Store(rec);
    EXPECT_EQ(inst.Modules[2].Outputs[3].Name.TrimmedString(), "Shade");
}

}  // namespace
}  // namespace zeb
