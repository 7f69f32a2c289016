// Versions 28, 37, 38, 40 and 60: the current section order with older motor, mood and module layouts.
#include "configfile/BodyReaders.h"
#include "configfile/OldLayouts.h"

namespace zeb {

namespace {

using namespace oldformat;

// Selects which system settings reader ReadSections calls.
enum class Settings { Rec340, Current };

// What differs between the versions that share ReadSections. The count tables are referred to, not
// copied. A null interfaces or sensors pointer means the model limit is used, but modules has no
// such fallback and must be set.
struct Shape {
    const std::array<int, 5>* interfaces;  // nullptr: 0 to MaxInterfaceAddress
    const std::array<int, 5>* sensors;     // nullptr: MaxSensors
    Settings settings;
    bool modem;
    const std::array<int, 5>* modules;
};

// Sections 1 to 20 (not-connected outputs to flags) of these versions.
void ReadSections(BodyReadContext& c, const Shape& s) {
    ByteReader& in = c.In;
    Installation& inst = c.Inst;
    const ModelLimitsRec& n = inst.ModelLimits;
    ReadCurrent(in, inst.NotConnected, 251);
    // Addresses start at 0, hence the extra one: a highest address of 31 would mean 32 records.
    ReadCurrent(in, inst.Interfaces, s.interfaces ? CountFor(inst, *s.interfaces) : n.MaxInterfaceAddress + 1);
    ReadCurrent(in, inst.AudioZones, n.MaxAudioZones);
    ReadCurrent(in, inst.Transparents, 25);
    ReadCurrent(in, inst.TimedFunctions, n.MaxTimedFunctions);
    ReadCurrent(in, inst.IfThenElses, n.MaxIfThenElses);
    ReadCurrent(in, inst.Fans, 10);
    // The motor count depends on the installation here, while versions 24 to 27 read a fixed 30.
    const int motors = CountFor(inst, MotorRecordsV38);
    for (int i = 0; i < motors; ++i) ReadMotorRec54(in, inst.Motors[static_cast<std::size_t>(i)]);
    for (auto& m : inst.LocalMoods) ReadLocalMoodRec81(in, m);
    for (auto& m : inst.TimedLocalMoods) ReadTimedLocalMoodRec101(in, m);
    for (auto& m : inst.GeneralMoods) ReadGeneralMoodRec366(in, m);
    ReadCurrent(in, inst.Sensors, s.sensors ? CountFor(inst, *s.sensors) : n.MaxSensors);
    if (s.settings == Settings::Rec340) ReadSystemSettingsRec340(in, inst.SystemSettings, true);
    else Decode(in, inst.SystemSettings);
    // The modem record sits between system settings and conditions. Reading it for a version
    // without one would misplace everything that follows.
    if (s.modem) Decode(in, inst.ModemSettings);
    ReadCurrent(in, inst.Conditions, n.MaxConditions);
    Decode(in, inst.NoActionTimer);
    ReadCurrent(in, inst.Messages, 10);
    const int modules = CountFor(inst, *s.modules);
    for (int i = 0; i < modules; ++i) ReadModuleRec484(in, inst.Modules[static_cast<std::size_t>(i)]);
    ReadCurrent(in, inst.ProcessFunctions, 10);
    ReadCurrent(in, inst.Flags, n.MaxFlags);
}

// For bodies that end with key zone names. The names are read first but held back, because
// ZoneNamePass runs after KindPass.
void KeyZoneNamesAndPasses(BodyReadContext& c) {
    const KeyZoneNames names = ReadKeyZoneNames(c.In);
    KindPass(c.Inst);
    ZoneNamePass(c.Inst, names);
}

}  // namespace

// Ends with 256 security zone names instead of key zone names, and runs neither of the two passes.
void ReadBodyV60(BodyReadContext& c) {
    ReadSections(c, {nullptr, nullptr, Settings::Current, true, &ModuleRecordsV38});
    ReadCurrent(c.In, c.Inst.SecurityZoneNames, 256);
}

void ReadBodyV40(BodyReadContext& c) {
    ReadSections(c, {nullptr, &OldSensorRecords, Settings::Current, false, &ModuleRecordsV38});
    KeyZoneNamesAndPasses(c);
}

// Differs from version 40 in the system settings layout alone.
void ReadBodyV38(BodyReadContext& c) {
    ReadSections(c, {nullptr, &OldSensorRecords, Settings::Rec340, false, &ModuleRecordsV38});
    KeyZoneNamesAndPasses(c);
}

void ReadBodyV28(BodyReadContext& c) {
    ReadSections(c, {&OldInterfaceRecords, &OldSensorRecords, Settings::Rec340, false, &ModuleRecordsV24});
    KindPass(c.Inst);
}

// A version 28 body with key zone names appended. KindPass has already run inside ReadBodyV28, so
// the passes keep the same order as in KeyZoneNamesAndPasses.
void ReadBodyV37(BodyReadContext& c) {
    ReadBodyV28(c);
    const KeyZoneNames names = ReadKeyZoneNames(c.In);
    ZoneNamePass(c.Inst, names);
}

}  // namespace zeb
