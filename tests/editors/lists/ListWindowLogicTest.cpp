// The list window's rules without a window: the rows of every group, the buttons a row allows, the test
// frame, what Switch ON and OFF send, and the list's own New, Copy and Delete.

#include <gtest/gtest.h>

#include <memory>

#include "editors/lists/ListWindowLogic.h"
#include "link/LivePoll.h"
#include "model/CodePage.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/ModelSetup.h"
#include "model/NameTables.h"
#include "model/Prompter.h"
#include "model/RecordCodec.h"
#include "model/Reset.h"
#include "model/Strings.h"
#include "model/ValueKinds.h"

using namespace zeb;

namespace {

using Step = LiveSwitchStep;
using What = LiveSwitchStep::What;

std::unique_ptr<Installation> NewInstallation(int model) {
    SetLanguageOffset(0);
    ApplyLanguage(TableMode{});
    auto inst = std::make_unique<Installation>();
    AppStateRec app;
    ResetInstallation(*inst, app);
    SetModel(*inst, model);
    return inst;
}

void AddModule(Installation& inst, int slot, int type, int base, std::initializer_list<std::pair<int, const char*>> outputs,
               const char* name = "Module") {
    ModuleRec& m = inst.Modules[static_cast<std::size_t>(slot)];
    m.Name = name;
    m.Type = static_cast<Byte>(type);
    m.Base = static_cast<Byte>(base);
    for (auto [i, n] : outputs) m.Outputs[static_cast<std::size_t>(i)].Name = n;
}

std::vector<int> Keys(const std::vector<ListRow>& rows) {
    std::vector<int> keys;
    for (const ListRow& r : rows) keys.push_back(r.Data);
    return keys;
}

constexpr int R(int n) { return ElementKey(1, n); }
constexpr int D(int n) { return ElementKey(2, n); }

// MAGNORA with relays 1, 2, 3 and 9, dimmer 1 and not-connected outputs 1 and 7: the fixture of the All group.
std::unique_ptr<Installation> OutputsFixture() {
    auto inst = NewInstallation(0);
    AddModule(*inst, 4, ModuleType::RelayA, 1, {{0, "Hall"}});                       // relay 9
    AddModule(*inst, 2, ModuleType::RelayA, 0, {{0, "Lamp"}, {1, "Door"}, {2, "Pump"}});  // relays 1..3
    AddModule(*inst, 3, ModuleType::Dimmer8, 0, {{0, "Spot"}});                      // dimmer 1
    AddModule(*inst, 5, ModuleType::MotorInterface, 0, {{0, "Blind"}});
    inst->NotConnected[7].Name = "Spare";
    inst->NotConnected[1].Name = "Bell";
    return inst;
}

}  // namespace

TEST(ListGroups, ItemsOfEveryMode) {
    auto inst = NewInstallation(0);
    const auto outputs = ListGroupItems(ListMode::Outputs);
    ASSERT_EQ(outputs.size(), 4u);
    EXPECT_EQ(outputs[0], (ListGroupItem{"All", 1}));
    EXPECT_EQ(outputs[3], (ListGroupItem{"Not connected", 0}));
    std::vector<int> fn;
    for (const auto& i : ListGroupItems(ListMode::Functions)) fn.push_back(i.Group);
    EXPECT_EQ(fn, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 54, 60, 3, 4, 15}));
    EXPECT_EQ(ListGroupItems(ListMode::Functions)[1].Caption, "Motor");
    EXPECT_EQ(ListGroupItems(ListMode::Rooms).size(), 1u);
    EXPECT_TRUE(ListGroupItems(7).empty());
    EXPECT_EQ(OutputGroupFrameCaption(1), "Select Output:");
    EXPECT_EQ(OutputGroupFrameCaption(0), "Select Not connected:");
    EXPECT_EQ(OutputGroupColumnWidths(2), (std::array<int, 4>{1000, 5000, 0, 0}));
}

TEST(ListRows, AllGroupListsRelaysThenDimmersThenNotConnected) {
    auto inst = OutputsFixture();
    const auto rows = ListGroupRows(*inst, ListMode::Outputs, ListGroup::AllOutputs);
    EXPECT_EQ(Keys(rows), (std::vector<int>{0, R(1), R(2), R(3), R(9), D(1), 1, 7}));
    EXPECT_EQ(rows[0].Text, "");
    EXPECT_NE(rows[1].Text.find("Lamp"), std::string::npos);
    EXPECT_NE(rows[7].Text.find("Spare"), std::string::npos);
    EXPECT_EQ(std::count(rows[1].Text.begin(), rows[1].Text.end(), '\t'), 3);

    auto bare = NewInstallation(0);
    bare->NotConnected[3].Name = "Only";
    EXPECT_EQ(Keys(ListGroupRows(*bare, ListMode::Outputs, ListGroup::AllOutputs)), (std::vector<int>{0, 3}));
}

TEST(ListRows, ModuleInterfaceFunctionAndRoomGroups) {
    auto inst = OutputsFixture();
    EXPECT_EQ(Keys(ListGroupRows(*inst, ListMode::Outputs, ListGroup::NotConnected)), (std::vector<int>{0, 1, 7}));
    // Relay modules and motor interfaces share the group Relay modules.
    EXPECT_EQ(Keys(ListGroupRows(*inst, ListMode::Outputs, ListGroup::RelayModules)),
              (std::vector<int>{0, 2 * 256 + 2, 2 * 256 + 4, 2 * 256 + 5}));
    EXPECT_EQ(Keys(ListGroupRows(*inst, ListMode::Outputs, ListGroup::DimmerModules)), (std::vector<int>{0, 3 * 256 + 3}));
    // A group the mode does not offer lists nothing.
    EXPECT_EQ(Keys(ListGroupRows(*inst, ListMode::Outputs, 4)), (std::vector<int>{0}));

    auto quilla = NewInstallation(3);
    quilla->Interfaces[7].Name = "Panel";
    quilla->Interfaces[7].Type = InterfaceType::Panel8;
    const auto all = Keys(ListGroupRows(*quilla, ListMode::Interfaces, ListGroup::AllInterfaces));
    EXPECT_EQ(all, (std::vector<int>{0, 21 * 256 + 0, 21 * 256 + 1, 21 * 256 + 2, 21 * 256 + 3, 21 * 256 + 4,
                                     21 * 256 + 5, 21 * 256 + 7}));
    const auto panels = Keys(ListGroupRows(*quilla, ListMode::Interfaces, ListGroup::TouchPanels));
    EXPECT_EQ(panels.back(), 22 * 256 + 7);

    inst->LocalMoods[4].Name = "Evening";
    inst->LocalMoods[1].Name = "Morning";
    EXPECT_EQ(Keys(ListGroupRows(*inst, ListMode::Functions, 8)), (std::vector<int>{0, 8 * 256 + 1, 8 * 256 + 4}));
}

TEST(ListRows, RoomZeroTakesTheHiddenRow) {
    auto inst = NewInstallation(3);
    const auto rows = ListGroupRows(*inst, ListMode::Rooms, 101);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].Data, 101 * 256 + 0);  // "None", never shown
    EXPECT_EQ(rows[1].Data, 101 * 256 + 1);
    // Without a room 0 every named room stays visible behind a blank row 0.
    inst->Rooms[0].Name = "";
    const auto without = ListGroupRows(*inst, ListMode::Rooms, 101);
    EXPECT_EQ(without[0].Data, 0);
    EXPECT_EQ(without[1].Data, 101 * 256 + 1);
}

TEST(ListButtonsTest, DeleteAndCopyFollowTheBuiltInParts) {
    struct Case {
        int model, mode, group, key;
        ListButtons want;
    };
    const ListButtons all{true, true, true};
    const ListButtons noDelete{true, false, false};
    const Case cases[] = {
        {0, ListMode::Interfaces, 21, 21 * 256 + 0, noDelete},  // interface 0 on every model
        {0, ListMode::Interfaces, 21, 21 * 256 + 3, all},
        {3, ListMode::Interfaces, 22, 22 * 256 + 3, noDelete},  // QUILLA's built-in inputs
        {4, ListMode::Interfaces, 21, 21 * 256 + 5, noDelete},
        {3, ListMode::Interfaces, 21, 21 * 256 + 6, all},
        {3, ListMode::Outputs, 2, 2 * 256 + 1, noDelete},  // built-in modules 0..2
        {4, ListMode::Outputs, 2, 2 * 256 + 2, noDelete},
        {0, ListMode::Outputs, 2, 2 * 256 + 1, all},
        {3, ListMode::Outputs, 3, 3 * 256 + 3, all},
        {0, ListMode::Outputs, 1, R(5), noDelete},  // relay and dimmer outputs go with their module
        {0, ListMode::Outputs, 1, D(5), noDelete},
        {0, ListMode::Outputs, 1, 9, all},  // a not-connected output
        {0, ListMode::Outputs, 0, 9, all},
        {3, ListMode::Functions, 8, 8 * 256 + 0, all},
        {3, ListMode::Rooms, 101, 101 * 256 + 2, all},
    };
    for (const Case& c : cases) {
        auto inst = NewInstallation(c.model);
        EXPECT_EQ(ListButtonStates(*inst, c.mode, c.group, c.key), c.want)
            << "model " << c.model << " mode " << c.mode << " key " << c.key;
    }
}

TEST(ListTestFrameTest, EveryRowKind) {
    SetLanguageOffset(0);
    InitDimLevelTable();
    LiveStateTable live;
    live.Entries[(1 - 1) * 256 + 4] = 3;    // relay 4 uncoupled
    live.Entries[(1 - 1) * 256 + 5] = 1;    // relay 5 on
    live.Entries[(2 - 1) * 256 + 2] = 127;  // dimmer 2 at 50 %
    live.Entries[(60 - 1) * 256 + 1] = 255;
    live.Entries[(15 - 1) * 256 + 2] = 255;

    auto relay = ListTestFrame(live, ListMode::Outputs, 1, R(4));
    EXPECT_TRUE(relay.FrameVisible);
    EXPECT_TRUE(relay.OnEnabled && relay.OffEnabled);
    EXPECT_EQ(relay.StateText, std::optional<std::string>("Uncoupled"));
    EXPECT_FALSE(relay.ButtonsVisible.has_value());  // the outputs mode keeps the visibility as it is
    EXPECT_EQ(ListTestFrame(live, ListMode::Outputs, 1, R(5)).StateText, std::optional<std::string>("On"));
    EXPECT_EQ(ListTestFrame(live, ListMode::Outputs, 1, R(6)).StateText, std::optional<std::string>("Off"));
    EXPECT_EQ(ListTestFrame(live, ListMode::Outputs, 1, D(2)).StateText, std::optional<std::string>("50 %"));
    EXPECT_FALSE(ListTestFrame(live, ListMode::Outputs, 1, 3).FrameVisible);  // not connected
    EXPECT_FALSE(ListTestFrame(live, ListMode::Outputs, 2, 2 * 256 + 1).FrameVisible);
    EXPECT_FALSE(ListTestFrame(live, ListMode::Interfaces, 21, 21 * 256 + 1).FrameVisible);
    EXPECT_FALSE(ListTestFrame(live, ListMode::Rooms, 101, 101 * 256 + 1).FrameVisible);

    const auto cond = ListTestFrame(live, ListMode::Functions, 60, 60 * 256 + 1);
    EXPECT_EQ(cond.ButtonsVisible, std::optional<bool>(false));
    EXPECT_EQ(cond.LabelsVisible, std::optional<bool>(true));
    EXPECT_EQ(cond.StateText, std::optional<std::string>("On"));
    const auto flag = ListTestFrame(live, ListMode::Functions, 15, 15 * 256 + 2);
    EXPECT_EQ(flag.ButtonsVisible, std::optional<bool>(true));
    EXPECT_EQ(flag.StateText, std::optional<std::string>("On"));
    EXPECT_EQ(ListTestFrame(live, ListMode::Functions, 3, 3 * 256 + 0).StateText, std::optional<std::string>("Off"));
    const auto transparent = ListTestFrame(live, ListMode::Functions, 11, 11 * 256 + 0);
    EXPECT_TRUE(transparent.FrameVisible);
    EXPECT_FALSE(transparent.OnEnabled || transparent.OffEnabled);
    EXPECT_EQ(transparent.LabelsVisible, std::optional<bool>(false));
    const auto mood = ListTestFrame(live, ListMode::Functions, 10, 10 * 256 + 0);
    EXPECT_TRUE(mood.OnEnabled);
    EXPECT_FALSE(mood.OffEnabled);
    const auto local = ListTestFrame(live, ListMode::Functions, 8, 8 * 256 + 0);
    EXPECT_TRUE(local.OnEnabled && local.OffEnabled);
    EXPECT_EQ(local.StateText, std::optional<std::string>(""));
}

TEST(LiveSwitch, PlansPerModeAndKind) {
    // Rows 2 to 5 of the group All: two relays, a dimmer and a not-connected output.
    const auto on = PlanLiveSwitch(ListMode::Outputs, 1, {R(2), R(3), D(1), 1}, true);
    EXPECT_EQ(on.Steps, (std::vector<Step>{{What::Relay, 1, 2, 1}, {What::Relay, 1, 3, 1}, {What::Dimmer, 2, 1, 100}}));
    EXPECT_TRUE(on.NotSwitchable.empty());
    const auto off = PlanLiveSwitch(ListMode::Outputs, 1, {R(2), D(1)}, false);
    EXPECT_EQ(off.Steps, (std::vector<Step>{{What::Relay, 1, 2, 0}, {What::Dimmer, 2, 1, 0}}));
    // Other groups and modes send nothing.
    EXPECT_TRUE(PlanLiveSwitch(ListMode::Outputs, 2, {2 * 256 + 1}, true).Steps.empty());
    EXPECT_TRUE(PlanLiveSwitch(ListMode::Outputs, 0, {1}, true).Steps.empty());
    EXPECT_TRUE(PlanLiveSwitch(ListMode::Interfaces, 21, {21 * 256 + 1}, true).Steps.empty());
    EXPECT_TRUE(PlanLiveSwitch(ListMode::Rooms, 101, {101 * 256 + 1}, true).Steps.empty());
    // Functions: general moods only on, transparents and conditions beep.
    EXPECT_EQ(PlanLiveSwitch(ListMode::Functions, 10, {10 * 256 + 2}, true).Steps,
              (std::vector<Step>{{What::Function, 10, 2, 1}}));
    EXPECT_TRUE(PlanLiveSwitch(ListMode::Functions, 10, {10 * 256 + 2}, false).Steps.empty());
    EXPECT_EQ(PlanLiveSwitch(ListMode::Functions, 11, {11 * 256 + 0, 11 * 256 + 1}, false).Steps,
              (std::vector<Step>{{What::Beep, 11, 0, 0}, {What::Beep, 11, 1, 0}}));
    EXPECT_EQ(PlanLiveSwitch(ListMode::Functions, 8, {8 * 256 + 3}, false).Steps,
              (std::vector<Step>{{What::Function, 8, 3, 0}}));
    // A relay the live link cannot reach is not sent but reported.
    const auto high = PlanLiveSwitch(ListMode::Outputs, 1, {R(172), R(173), R(184)}, true);
    EXPECT_EQ(high.Steps, (std::vector<Step>{{What::Relay, 1, 172, 1}}));
    EXPECT_EQ(high.NotSwitchable, (std::vector<int>{R(173), R(184)}));
}

TEST(LiveSwitch, NotSwitchableTextNamesEveryOutput) {
    auto inst = NewInstallation(0);
    AddModule(*inst, 7, ModuleType::BusRelay, 21, {{4, "Garden"}});  // relays 169..176
    EXPECT_EQ(NotSwitchableText(*inst, {}), "");
    const std::string text = NotSwitchableText(*inst, {R(173), R(174)});
    EXPECT_NE(text.find("cannot be switched"), std::string::npos);
    EXPECT_NE(text.find("173 (Garden)"), std::string::npos);
    EXPECT_NE(text.find("174"), std::string::npos);
}

TEST(ListEditors, WhichFormARowOpens) {
    EXPECT_EQ(ListItemEditor(1, 1, 1, 13), (ListEditorCall{"FrmOutput", 1, 1, 13}));
    EXPECT_EQ(ListItemEditor(1, 1, 0, 4), (ListEditorCall{"FrmName", -1, 0, 4}));
    EXPECT_EQ(ListItemEditor(1, 0, 0, 4), (ListEditorCall{"FrmName", -1, 0, 4}));
    EXPECT_EQ(ListItemEditor(1, 2, 4, 6), (ListEditorCall{"FrmOutput", 2, 4, 6}));
    EXPECT_EQ(ListItemEditor(1, 3, 3, 2), (ListEditorCall{"FrmOutput", 3, 3, 2}));
    EXPECT_EQ(ListItemEditor(2, 23, 23, 9), (ListEditorCall{"FrmTouchDef", -1, 23, 9}));
}

TEST(ListNew, CreatesWithDefaultsAndFallsBackToAMotorInterface) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    auto inst = NewInstallation(3);  // QUILLA: 96 relays = 12 blocks, 20 module slots
    const auto nc = CreateListItem(*inst, ListMode::Outputs, ListGroup::AllOutputs);
    ASSERT_TRUE(nc);
    EXPECT_EQ(nc->Class, 0);
    EXPECT_EQ(nc->Index, 1);
    EXPECT_EQ(inst->NotConnected[1].Name.TrimmedString(), "Not connected 1");

    // Every relay block taken (the built-in modules hold 0..2): the next New makes a motor interface.
    for (int slot = 3, block = 3; block < 12; ++slot, ++block)
        AddModule(*inst, slot, ModuleType::RelayA, block, {});
    const auto motor = CreateListItem(*inst, ListMode::Outputs, ListGroup::RelayModules);
    ASSERT_TRUE(motor);
    EXPECT_EQ(motor->Class, ListGroup::MotorInterfaces);
    EXPECT_EQ(inst->Modules[static_cast<std::size_t>(motor->Index)].Type, ModuleType::MotorInterface);
    EXPECT_TRUE(prompter.Boxes.empty());

    // TERRAX has no room for interfaces: the message of the search, nothing made.
    auto terrax = NewInstallation(4);
    EXPECT_FALSE(CreateListItem(*terrax, ListMode::Interfaces, ListGroup::TouchPanels));
    ASSERT_EQ(prompter.Boxes.size(), 1u);
    EXPECT_EQ(prompter.Boxes[0].Text, "No More Interfaces Available!");

    auto magnora = NewInstallation(0);
    const auto itf = CreateListItem(*magnora, ListMode::Interfaces, ListGroup::Inputs);
    ASSERT_TRUE(itf);
    EXPECT_EQ(itf->Index, 1);
    EXPECT_EQ(magnora->Interfaces[1].Type, InterfaceType::DigitalInput);
}

TEST(ListCopy, ModulesOutputsAndInterfaces) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    auto inst = OutputsFixture();
    inst->Modules[2].Outputs[1].Power = 60;
    inst->Modules[2].Outputs[1].Room = 2;
    inst->Modules[2].Type = ModuleType::RelayS;

    // A relay module: next free slot and block, same type and outputs, named after its source.
    const auto mod = CopyListItem(*inst, ListMode::Outputs, 2, 2 * 256 + 2);
    ASSERT_TRUE(mod);
    const int slot = ElementKeyNumber(*mod);
    EXPECT_EQ(ElementKeyKind(*mod), 2);
    EXPECT_EQ(slot, 0);
    const ModuleRec& copy = inst->Modules[static_cast<std::size_t>(slot)];
    EXPECT_EQ(copy.Base, 2);  // blocks 0 and 1 are taken
    EXPECT_EQ(copy.Type, ModuleType::RelayS);
    EXPECT_EQ(copy.Name.TrimmedString(), "Copie Of Module");
    EXPECT_EQ(copy.Outputs[1].Name.TrimmedString(), "Door");
    EXPECT_EQ(copy.Outputs[1].Power, 60);
    EXPECT_EQ(copy.Outputs[1].Room, 2);

    // A relay type the new block does not allow becomes the bus relay type.
    auto quilla = NewInstallation(3);  // MaxModuleRelays 40: blocks from 5 on take type 151
    for (int slot2 = 3, block = 3; block < 5; ++slot2, ++block) AddModule(*quilla, slot2, ModuleType::RelayA, block, {});
    const auto bus = CopyListItem(*quilla, ListMode::Outputs, 2, 2 * 256 + 3);
    ASSERT_TRUE(bus);
    EXPECT_EQ(quilla->Modules[static_cast<std::size_t>(ElementKeyNumber(*bus))].Base, 5);
    EXPECT_EQ(quilla->Modules[static_cast<std::size_t>(ElementKeyNumber(*bus))].Type, ModuleType::BusRelay);
    // The built-in modules are not copied.
    EXPECT_FALSE(CopyListItem(*quilla, ListMode::Outputs, 2, 2 * 256 + 0));

    // A not-connected output.
    const auto nc = CopyListItem(*inst, ListMode::Outputs, 1, 7);
    ASSERT_TRUE(nc);
    EXPECT_EQ(*nc, 2);
    EXPECT_EQ(inst->NotConnected[2].Name.TrimmedString(), "Copie Of Spare");

    // An interface: the whole record under the new name.
    inst->Interfaces[3].Name = "Kitchen";
    inst->Interfaces[3].Type = InterfaceType::Panel8;
    inst->Interfaces[3].Buttons[2].ShortKind = 8;
    inst->Interfaces[3].Buttons[2].ShortNumber = 4;
    const auto itf = CopyListItem(*inst, ListMode::Interfaces, 22, 22 * 256 + 3);
    ASSERT_TRUE(itf);
    EXPECT_EQ(*itf, 22 * 256 + 1);
    EXPECT_EQ(inst->Interfaces[1].Name.TrimmedString(), "Copie Of Kitchen");
    EXPECT_EQ(inst->Interfaces[1].Type, InterfaceType::Panel8);
    EXPECT_EQ(inst->Interfaces[1].Buttons[2].ShortNumber, 4);
    EXPECT_FALSE(CopyListItem(*inst, ListMode::Interfaces, 21, 21 * 256 + 0));  // built in
    EXPECT_TRUE(prompter.Boxes.empty());

    // No room left: the message of the search, nothing copied.
    for (int i = 1; i <= 250; ++i)
        if (inst->NotConnected[static_cast<std::size_t>(i)].Name == EmptyName) inst->NotConnected[static_cast<std::size_t>(i)].Name = "x";
    EXPECT_FALSE(CopyListItem(*inst, ListMode::Outputs, 0, 7));
    EXPECT_EQ(prompter.Boxes.size(), 1u);
}

// An interface whose keys 0 to 3 refer to the records a, b, a (shared within the interface) and nothing.
InterfaceRec& KeysWithRecords(Installation& inst, int slot, int type, int kind, int a, int b) {
    InterfaceRec& r = inst.Interfaces[static_cast<std::size_t>(slot)];
    r.Name = "Original";
    r.Type = static_cast<Byte>(type);
    const int numbers[4] = {a + 1, b + 1, a + 1, 0};
    for (int k = 0; k < 8; ++k) {
        ButtonRec& key = r.Buttons[static_cast<std::size_t>(k)];
        key.ShortKind = static_cast<Byte>(0xC0 | (k < 3 ? kind : 0));
        key.ShortNumber = static_cast<Byte>(k < 4 ? numbers[k] : 0);
        key.LongKind = ElementKind::LocalMood;
        key.LongNumber = static_cast<Byte>(k);
        key.Comment = "Key " + std::to_string(k);
    }
    return r;
}

// A copy never shares a sensor or an audio zone with its original: its keys get records of their own with the
// original records' data; keys that shared a record share its copy; everything else is copied as it is.
TEST(ListCopyInterface, SensorAndAudioKeysGetRecordsOfTheirOwn) {
    struct Case {
        const char* what;
        int type;
        int kind;
    };
    for (const Case c : {Case{"sensors", InterfaceType::AnalogInput, ElementKind::Sensor},
                         Case{"audio zones", InterfaceType::AudioAccess, ElementKind::AudioZone},
                         Case{"sensor keys on a touch panel", InterfaceType::Panel8, ElementKind::Sensor}}) {
        SCOPED_TRACE(c.what);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        auto inst = NewInstallation(ModelIndex::Magnora);
        const bool sensors = c.kind == ElementKind::Sensor;
        auto name = [&](int i) -> NameText& {
            return sensors ? inst->Sensors[static_cast<std::size_t>(i)].Name : inst->AudioZones[static_cast<std::size_t>(i)].Name;
        };
        name(0) = "Taken";
        name(4) = "Living temperature";
        name(6) = "Bathroom";
        inst->Sensors[4].Type = 161;
        inst->Sensors[4].DayValue = 120;
        inst->Sensors[4].HeatOutput = 7;
        inst->AudioZones[4].ZoneType = 1;
        inst->AudioZones[4].SystemZone = (3 << 5) | 1;
        const InterfaceRec& original = KeysWithRecords(*inst, 5, c.type, c.kind, 4, 6);
        const Installation before = *inst;

        const auto copy = CopyListItem(*inst, ListMode::Interfaces, ListGroup::AllInterfaces, 21 * 256 + 5);
        ASSERT_TRUE(copy);
        const InterfaceRec& itf = inst->Interfaces[static_cast<std::size_t>(ElementKeyNumber(*copy))];
        // The first free records (1 and 2) hold copies of records 4 and 6.
        EXPECT_EQ(itf.Buttons[0].ShortNumber, 2);
        EXPECT_EQ(itf.Buttons[1].ShortNumber, 3);
        EXPECT_EQ(itf.Buttons[2].ShortNumber, 2);
        EXPECT_EQ(itf.Buttons[3].ShortNumber, 0);
        if (sensors) {
            EXPECT_EQ(EncodeRecord(inst->Sensors[1]), EncodeRecord(before.Sensors[4]));
            EXPECT_EQ(EncodeRecord(inst->Sensors[2]), EncodeRecord(before.Sensors[6]));
        } else {
            EXPECT_EQ(EncodeRecord(inst->AudioZones[1]), EncodeRecord(before.AudioZones[4]));
            EXPECT_EQ(EncodeRecord(inst->AudioZones[2]), EncodeRecord(before.AudioZones[6]));
        }
        for (int k = 0; k < 8; ++k) {
            const ButtonRec& a = original.Buttons[static_cast<std::size_t>(k)];
            const ButtonRec& b = itf.Buttons[static_cast<std::size_t>(k)];
            EXPECT_EQ(b.ShortKind, a.ShortKind) << k;
            EXPECT_EQ(b.LongKind, a.LongKind) << k;
            EXPECT_EQ(b.LongNumber, a.LongNumber) << k;
            EXPECT_EQ(b.Comment, a.Comment) << k;
        }
        EXPECT_EQ(EncodeRecord(original), EncodeRecord(before.Interfaces[5]));
        EXPECT_TRUE(prompter.Boxes.empty());

        // "No sensor" or an emptied zone name on the copy frees only the copy's record; a purge keeps both.
        ButtonRec emptied = itf.Buttons[0];
        if (sensors) ClearSensor(*inst, emptied.ShortNumber - 1);
        else ClearAudioZone(*inst, emptied.ShortNumber - 1);
        PurgeUnusedZones(*inst);
        EXPECT_EQ(name(4).TrimmedString(), "Living temperature");
        EXPECT_EQ(name(6).TrimmedString(), "Bathroom");
        EXPECT_EQ(name(2).TrimmedString(), "Bathroom");
    }
}

// With no free record a key of the copy loses its sensor or zone (its flags stay), with the message once per
// kind; the keys that found a record and every other key are copied. A record that a key refers to is never
// taken, even with a blank name.
TEST(ListCopyInterface, KeysLoseTheirRecordWhenNoneIsFree) {
    RecordingPrompter prompter;
    ScopedPrompter scoped(prompter);
    auto inst = NewInstallation(ModelIndex::BravoltEducational);  // two sensors, two audio zones
    inst->Sensors[0].Name = "Hall";
    KeysWithRecords(*inst, 3, InterfaceType::AnalogInput, ElementKind::Sensor, 0, 0);

    // Sensor 1 is free: keys 0 to 2 share its copy.
    const auto first = CopyListItem(*inst, ListMode::Interfaces, ListGroup::AllInterfaces, 21 * 256 + 3);
    ASSERT_TRUE(first);
    const InterfaceRec& a = inst->Interfaces[static_cast<std::size_t>(ElementKeyNumber(*first))];
    for (int k : {0, 1, 2}) EXPECT_EQ(a.Buttons[static_cast<std::size_t>(k)].ShortNumber, 2) << k;
    EXPECT_EQ(inst->Sensors[1].Name.TrimmedString(), "Hall");
    EXPECT_TRUE(prompter.Boxes.empty());

    // No sensor is free any more: the sensor keys lose theirs, with one message.
    const auto second = CopyListItem(*inst, ListMode::Interfaces, ListGroup::AllInterfaces, 21 * 256 + 3);
    ASSERT_TRUE(second);
    const InterfaceRec& b = inst->Interfaces[static_cast<std::size_t>(ElementKeyNumber(*second))];
    for (int k : {0, 1, 2}) {
        EXPECT_EQ(b.Buttons[static_cast<std::size_t>(k)].ShortKind, 0xC0) << k;
        EXPECT_EQ(b.Buttons[static_cast<std::size_t>(k)].ShortNumber, 0) << k;
        EXPECT_EQ(b.Buttons[static_cast<std::size_t>(k)].LongKind, ElementKind::LocalMood) << k;
        EXPECT_EQ(b.Buttons[static_cast<std::size_t>(k)].Comment.TrimmedString(), "Key " + std::to_string(k)) << k;
    }
    ASSERT_EQ(prompter.Boxes.size(), 1u);
    EXPECT_EQ(prompter.Boxes[0].Text, "No More Sensor Available!");

    // Zone 1 has no name but key 1 refers to it: it is not free for the copy, and key 1 of the copy has nothing
    // to copy. Keys 0 and 2 find no zone either.
    inst->AudioZones[0].Name = "Living";
    KeysWithRecords(*inst, 4, InterfaceType::AudioAccess, ElementKind::AudioZone, 0, 1);
    const auto third = CopyListItem(*inst, ListMode::Interfaces, ListGroup::AllInterfaces, 21 * 256 + 4);
    ASSERT_TRUE(third);
    const InterfaceRec& c = inst->Interfaces[static_cast<std::size_t>(ElementKeyNumber(*third))];
    for (int k : {0, 1, 2}) EXPECT_EQ(c.Buttons[static_cast<std::size_t>(k)].ShortKind, 0xC0) << k;
    ASSERT_EQ(prompter.Boxes.size(), 2u);
    EXPECT_EQ(prompter.Boxes[1].Text, "No More Audio Zone Available!");
    EXPECT_EQ(inst->Interfaces[4].Buttons[1].ShortNumber, 2);
    EXPECT_TRUE(inst->AudioZones[1].Name.IsBlank());
}

// A copy of an extension interface goes where its main interface lies within four addresses below it, with
// only extensions of its type between; with no such free address nothing is copied.
TEST(ListCopyInterface, ExtensionsStayAboveTheirMainInterface) {
    struct Case {
        int mainType, extType;
        std::vector<int> extensions;  // addresses of the extensions above the main interface at 10
        int source;
        int expected;  // -1: not copied
    };
    for (const Case c : {Case{InterfaceType::Beo, InterfaceType::BeoExtension, {11}, 11, 12},
                         Case{InterfaceType::Bose, InterfaceType::BoseExtension, {11, 12}, 12, 13},
                         Case{InterfaceType::Beo, InterfaceType::BeoExtension, {11, 12, 13, 14}, 14, -1}}) {
        SCOPED_TRACE(c.source);
        RecordingPrompter prompter;
        ScopedPrompter scoped(prompter);
        auto inst = NewInstallation(ModelIndex::Magnora);
        inst->Interfaces[10].Name = "Main";
        inst->Interfaces[10].Type = static_cast<Byte>(c.mainType);
        for (int a : c.extensions) {
            inst->Interfaces[static_cast<std::size_t>(a)].Name = "Extension";
            inst->Interfaces[static_cast<std::size_t>(a)].Type = static_cast<Byte>(c.extType);
        }
        const auto copy = CopyListItem(*inst, ListMode::Interfaces, ListGroup::OtherInterfaces, 24 * 256 + c.source);
        if (c.expected < 0) {
            EXPECT_FALSE(copy);
            ASSERT_EQ(prompter.Boxes.size(), 1u);
            EXPECT_EQ(prompter.Boxes[0].Text, "No More Interfaces Available!");
            EXPECT_EQ(inst->Interfaces[1].Name, EmptyName);
            EXPECT_EQ(inst->Interfaces[15].Name, EmptyName);
            continue;
        }
        ASSERT_TRUE(copy);
        EXPECT_EQ(*copy, 24 * 256 + c.expected);
        EXPECT_EQ(inst->Interfaces[static_cast<std::size_t>(c.expected)].Type, c.extType);
        EXPECT_EQ(inst->Interfaces[1].Name, EmptyName);
        EXPECT_TRUE(prompter.Boxes.empty());
    }
}

TEST(ListDelete, NamesAndClears) {
    auto inst = OutputsFixture();
    // The stored name is the whole field.
    EXPECT_EQ(ListDeleteName(*inst, ListMode::Outputs, 7), "Spare" + std::string(45, ' '));
    EXPECT_EQ(ListDeleteName(*inst, ListMode::Outputs, 2 * 256 + 2)->size(), 50u);
    EXPECT_FALSE(ListDeleteName(*inst, ListMode::Outputs, R(1)));
    inst->LocalMoods[4].Name = "Evening";
    EXPECT_EQ(ListDeleteName(*inst, ListMode::Functions, 8 * 256 + 4), "Evening");

    // Deleting an interface also clears the sensor only it referred to.
    inst->Sensors[2].Name = "Hall sensor";
    inst->Interfaces[6].Name = "Panel";
    inst->Interfaces[6].Type = InterfaceType::Panel8;
    inst->Interfaces[6].Buttons[0].ShortKind = 20;
    inst->Interfaces[6].Buttons[0].ShortNumber = 3;
    PurgeUnusedZones(*inst);
    ASSERT_EQ(inst->Sensors[2].Name.TrimmedString(), "Hall sensor");
    ListDeleteElement(*inst, ListMode::Interfaces, 21 * 256 + 6, "BRINDEL");
    EXPECT_EQ(inst->Interfaces[6].Name, EmptyName);
    EXPECT_EQ(inst->Sensors[2].Name, EmptyName);

    ListDeleteElement(*inst, ListMode::Outputs, 2 * 256 + 3, "BRINDEL");
    EXPECT_EQ(inst->Modules[3].Name, EmptyName);
    EXPECT_EQ(inst->Modules[3].Type, 0);
    ListDeleteElement(*inst, ListMode::Outputs, 7, "BRINDEL");
    EXPECT_EQ(inst->NotConnected[7].Name, EmptyName);
    ListDeleteElement(*inst, ListMode::Functions, 8 * 256 + 4, "BRINDEL");
    EXPECT_EQ(inst->LocalMoods[4].Name, EmptyName);
}
