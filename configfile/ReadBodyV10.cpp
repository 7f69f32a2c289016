// Versions 10 and 11: flat output lists from which the output modules are built, and older layouts of
// most records.
#include <string>

#include "configfile/BodyReaders.h"
#include "configfile/FileMessages.h"
#include "configfile/ModelSteps.h"
#include "configfile/OldLayouts.h"
#include "model/CodePage.h"
#include "model/Kinds.h"
#include "model/NameTables.h"

namespace zeb {

namespace {

using namespace oldformat;

// Each row is indexed by model. Less record 0, the counts are whole modules of 8: 145 gives 144
// relays in 18 modules.
constexpr std::array<int, 5> RelayRecords = {145, 73, 17, 41, 41};  // record 0 not used
constexpr std::array<int, 5> DimmerRecords = {121, 41, 9, 17, 17};  // record 0 not used
constexpr std::array<int, 5> InterfaceRecords = {101, 41, 11, 21, 21};
constexpr std::array<int, 5> ZoneRecords = {32, 16, 2, 10, 10};     // audio zones and sensors

constexpr const char* ConditionWarning = "Please check your function, Conditions must be handled by IfElse Functions";
constexpr const char* GoFunctionWarning =
    "Please check your functions! Some GO fucntions will be lost or converted to IfElse Functions";

// "<type name> (first - last)", the name of a module built from its outputs.
std::string BlockName(int type, int block) {
    // Blocks count from 0, so block 2 gives "(17 - 24)".
    return TypeNames[static_cast<std::size_t>(type)] + " (" + std::to_string(8 * block + 1) + " - " +
           std::to_string(8 * block + 8) + ")";
}

void SetModuleName(ModuleRec& m, const std::string& utf8) { m.Name = Utf8ToRaw(utf8); }

// One named output of the flat lists: slot x of the flat numbering (8 per module).
OutputRec* OutputSlot(Installation& inst, int x) {
    // Slot 19 is output 3 of module 2, both counted from 0. A slot outside the module array gives
    // null, and the callers then drop that output.
    const auto m = static_cast<std::size_t>(x / 8);
    if (x < 0 || m >= inst.Modules.size()) return nullptr;
    return &inst.Modules[m].Outputs[static_cast<std::size_t>(x % 8)];
}

void ReadRelayOutputs(BodyReadContext& c) {
    Installation& inst = c.Inst;
    const int records = CountFor(inst, RelayRecords);
    for (int r = 0; r < records; ++r) {
        const std::string name = TrimBlanks(Chars(c.In, 50));
        const Byte letter = U8(c.In);
        const Integer power = I16(c.In);
        // Records may be skipped only after all their fields are read; leaving earlier would shift
        // everything that follows in the file.
        if (r == 0 || name.empty()) continue;
        // Record 1 is slot 0, so record 20 is slot 19 in module 2.
        const int x = r - 1, m = x / 8;
        OutputRec* out = OutputSlot(inst, x);
        if (!out) continue;
        out->Name = name;
        out->Icon = IconFromLetter(letter);
        out->Power = power;
        ModuleRec& module = inst.Modules[static_cast<std::size_t>(m)];
        // The module is set up again for each named output, with the same values. A module without
        // a named output is not touched.
        module.Base = static_cast<Byte>(m);
        // On this model the first three modules get types 101, 102 and 103 with the plain type
        // name; later ones are ordinary type 111 blocks.
        if (inst.CentralModel == ModelIndex::Quilla && m <= 2) {
            SetModuleName(module, TypeNames[static_cast<std::size_t>(101 + m)]);
            module.Type = static_cast<Byte>(101 + m);
        } else {
            SetModuleName(module, BlockName(111, m));
            module.Type = 111;
        }
    }
}

void ReadDimmerOutputs(BodyReadContext& c) {
    Installation& inst = c.Inst;
    // Dimmer modules follow the full relay range, whether or not the relays are named. For model 0
    // relays is 144, so dimmer record 1 is slot 144, the first output of module 18.
    const int relays = CountFor(inst, RelayRecords) - 1;
    const int records = CountFor(inst, DimmerRecords);
    for (int r = 0; r < records; ++r) {
        const std::string name = TrimBlanks(Chars(c.In, 50));
        const Byte letter = U8(c.In);
        const Integer power = I16(c.In);
        const Byte time = U8(c.In);
        if (r == 0 || name.empty()) continue;
        const int x = relays + r - 1, b = (r - 1) / 8;
        OutputRec* out = OutputSlot(inst, x);
        if (!out) continue;
        out->Name = name;
        out->Icon = IconFromLetter(letter);
        out->Power = power;
        out->Time = time;
        ModuleRec& module = inst.Modules[static_cast<std::size_t>(x / 8)];
        // Base restarts at 0 for the dimmers: module 18 in that example gets base 0 and the name
        // range 1 - 8.
        module.Base = static_cast<Byte>(b);
        SetModuleName(module, BlockName(131, b));
        module.Type = 131;
    }
}

// InterfaceRec605 with ButtonRec69 keys. Returns true when a key carries a condition.
bool ReadInterfaceRec605(ByteReader& in, InterfaceRec& r) {
    // The whole byte is compared, so a kind 3 with flag bits set is not changed. A short kind
    // turned into 11 here later loses its long function in LongFunctionPass.
    auto kind = [](Byte k) { return k == 3 ? Byte{11} : k; };
    bool condition = false;
    Txt(in, r.Name);
    r.Type = U8(in);
    r.AudioZoneIr = U8(in);
    r.SensorZone = U8(in);
    for (auto& b : r.Buttons) {
        b.ShortKind = kind(U8(in));
        b.ShortNumber = U8(in);
        b.LongKind = kind(U8(in));
        b.LongNumber = U8(in);
        // The condition itself is not kept; the caller only learns that there was one.
        if (U8(in) != 0) condition = true;
        Txt(in, b.Comment);
        Txt(in, b.EngravingTop);
        Txt(in, b.EngravingBottom);
    }
    return condition;
}

// SystemBlockV10 (30 bytes). Returns its MoodKeyOption byte.
Byte ReadSystemBlockV10(ByteReader& in, SystemSettingsRec& r, const AppStateRec& app) {
    for (auto& d : r.Workdays) d = U8(in);
    in.Skip(4);
    r.HeatCoolDelta = U8(in);
    in.Skip(1);
    r.FrostTemperature = U8(in);
    for (auto& c : r.IdCodeChars) c = U8(in);
    for (auto& d : r.IdCodeDigits) d = U8(in);
    const Byte moodKeyOption = U8(in);
    r.RelayDelay = U8(in);
    // Baud rate and language are not taken from the block; they come from the program's own
    // settings.
    r.BaudRate = app.IniBaudRate;
    r.LanguageOffset = app.IniLanguage;
    return moodKeyOption;
}

// A general mood on the short function of a key moves to its long function.
void GeneralMoodKeyPass(Installation& inst) {
    for (auto& itf : inst.Interfaces)
        for (auto& b : itf.Buttons)
            if ((b.ShortKind & KindBits) == ElementKind::GeneralMood) {
                // The flag bits go to the long function and also stay on the short one. The key's
                // previous long function is lost.
                b.LongKind = static_cast<Byte>((b.ShortKind & 0xC0) | ElementKind::GeneralMood);
                b.LongNumber = b.ShortNumber;
                b.ShortKind = static_cast<Byte>(b.ShortKind & 0xC0);
                b.ShortNumber = 0;
            }
}

}  // namespace

// The statements follow the file from front to back, so the reads cannot be reordered.
// CentralModel and ModelLimits must be set beforehand, because the section counts depend on them.
// Warnings are collected in c.Notices instead of being shown during the read.
void ReadBodyV10(BodyReadContext& c) {
    ByteReader& in = c.In;
    Installation& inst = c.Inst;

    ReadRelayOutputs(c);
    ReadDimmerOutputs(c);
    ReadCurrent(in, inst.NotConnected, 251);

    bool conditions = false;
    const int interfaces = CountFor(inst, InterfaceRecords);
    for (int i = 0; i < interfaces; ++i) {
        if (static_cast<std::size_t>(i) < inst.Interfaces.size()) {
            conditions |= ReadInterfaceRec605(in, inst.Interfaces[static_cast<std::size_t>(i)]);
        } else {
            // A record beyond the array is still read to keep the position; a condition in it
            // raises no warning.
            InterfaceRec dropped;
            ReadInterfaceRec605(in, dropped);
        }
    }
    // One warning covers the whole file, however many keys carry conditions.
    if (conditions) c.Notices.push_back(ReaderWarningBox(c.App.ProgramName, ConditionWarning));

    in.Skip(25 * 54);
    ReadCurrent(in, inst.AudioZones, CountFor(inst, ZoneRecords));
    // The file holds only the targets here; the names are made at the end, once the elements they
    // refer to have been read.
    for (auto& t : inst.Transparents) {
        t.TargetKind = U8(in);
        t.TargetNumber = U8(in);
    }
    ReadCurrent(in, inst.TimedFunctions, 20);

    bool goFunctions = false;
    for (int i = 0; i < 20; ++i) {
        // All 20 records are read into a temporary, since the model may have fewer IfThenElses.
        // Those beyond its limit are dropped, but a name in them still raises the warning.
        IfThenElseRec go;
        go.ThenKind = U8(in);
        go.ThenNumber = U8(in);
        go.ThenLevel = U8(in);
        Txt(in, go.Name);
        if (go.Name != EmptyName) goFunctions = true;
        if (i < inst.ModelLimits.MaxIfThenElses) {
            // Only the Then part and the name are filled; the other fields keep their values.
            IfThenElseRec& ite = inst.IfThenElses[static_cast<std::size_t>(i)];
            ite.ThenKind = go.ThenKind;
            ite.ThenNumber = go.ThenNumber;
            ite.ThenLevel = go.ThenLevel;
            ite.Name = go.Name;
        }
    }
    if (goFunctions) c.Notices.push_back(ReaderWarningBox(c.App.ProgramName, GoFunctionWarning));

    for (auto& f : inst.Fans) {
        f.LightKind = U8(in);
        f.LightNumber = U8(in);
        f.LightLevel = U8(in);
        f.FanRelay = U8(in);
        f.Delay = U8(in);
        Txt(in, f.Name);
    }
    for (std::size_t i = 0; i < 30; ++i) {
        MotorRec& m = inst.Motors[i];
        m.DirectionRelay = U8(in);
        m.PowerOutput = U8(in);
        // The run time is one byte here, not two, so ReadMotorRec54 cannot read this record.
        m.RunTime = U8(in);
        Txt(in, m.Name);
        m.Reserved = 0;
    }
    for (auto& m : inst.LocalMoods) ReadLocalMoodRec81(in, m);
    for (auto& m : inst.TimedLocalMoods) {
        m.Repeat = U8(in);
        for (auto& s : m.Steps) {
            s.Kind = U8(in);
            s.Number = U8(in);
            s.Level = U8(in);
            // One byte again, where ReadTimedLocalMoodRec101 expects two.
            s.Delay = U8(in);
        }
        Txt(in, m.Name);
        m.Room = 0;
        m.Icon = DeviceType::Mood;
    }
    for (auto& m : inst.GeneralMoods) {
        // The file holds 145 relay states for every model, even one with fewer relay records.
        for (std::size_t i = 0; i <= 144; ++i) m.RelayState[i] = U8(in);  // 145..184 keep their value
        for (auto& d : m.DimmerState) d = U8(in);
        for (auto& e : m.Extras) {
            e.Kind = U8(in);
            e.Number = U8(in);
            e.Level = U8(in);
        }
        Txt(in, m.Name);
        m.Room = 0;
        m.Icon = DeviceType::Mood;
    }
    in.Skip(25 * 2);
    const int sensors = CountFor(inst, ZoneRecords);
    for (int i = 0; i < sensors; ++i) {
        SensorRec& s = inst.Sensors[static_cast<std::size_t>(i)];
        s.Type = U8(in);
        s.DayValue = U8(in);
        s.NightValue = U8(in);
        s.HeatOutput = U8(in);
        s.CoolOutput = U8(in);
        Txt(in, s.Name);
        s.AnalogOutput = 0;
    }
    // The call also reads the block, so it must run whatever the option is. The option comes long
    // after the interfaces, hence a separate pass over their keys.
    if (ReadSystemBlockV10(in, inst.SystemSettings, c.App) == 1) GeneralMoodKeyPass(inst);
    ReadCurrent(in, inst.Conditions, 20);
    ReadOptionRec14(in, inst.SystemSettings);

    // Transparent functions are named after their targets, as read so far.
    for (auto& t : inst.Transparents)
        if (t.TargetKind != 0) t.Name = Utf8ToRaw(TargetDisplayName(inst, t.TargetKind, t.TargetNumber));
    // Must follow GeneralMoodKeyPass: a moved mood leaves short kind 0, for which this pass
    // changes nothing, so the mood stays on the long function.
    LongFunctionPass(inst);
}

void ReadBodyV11(BodyReadContext& c) {
    // A version 11 body is a version 10 body with the messages appended, so the passes over the
    // keys have already run when they are read.
    ReadBodyV10(c);
    for (auto& m : c.Inst.Messages) {
        Txt(c.In, m.Name);
        Txt(c.In, m.Line1);
        Txt(c.In, m.Line2);
        m.Interface = U8(c.In);
        m.Beeps = 0;
    }
}

}  // namespace zeb
