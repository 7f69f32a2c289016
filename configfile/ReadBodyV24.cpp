// Versions 24 to 27: the sections of the current format up to the flags, with older layouts and counts.
#include "configfile/BodyReaders.h"
#include "configfile/OldLayouts.h"

namespace zeb {

namespace {

using namespace oldformat;

// InterfaceRec885 with its ButtonRec104 keys (version 24). The 50-character engraving gives the upper
// engraving from its characters 1 to 7 and the lower one from its characters 4 to 10.
void ReadInterfaceRec885(ByteReader& in, InterfaceRec& r) {
    // The reads follow the byte order of the record, so moving one shifts every field after it.
    Txt(in, r.Name);
    r.Type = U8(in);
    r.AudioZoneIr = U8(in);
    r.SensorZone = U8(in);
    for (auto& b : r.Buttons) {
        b.ShortKind = U8(in);
        b.ShortNumber = U8(in);
        b.LongKind = U8(in);
        b.LongNumber = U8(in);
        Txt(in, b.Comment);
        const std::string engraving = Chars(in, 50);
        // The two captions overlap by four characters: an engraving that starts with "ABCDEFGHIJ"
        // gives "ABCDEFG" here and "DEFGHIJ" below. The remaining characters have been consumed
        // but are not kept.
        b.EngravingTop = std::string_view(engraving).substr(0, 7);
        b.EngravingBottom = std::string_view(engraving).substr(3, 7);
    }
}

// IfThenElseRec57 (versions 24 to 26): every function tests a condition.
void ReadIfThenElseRec57(ByteReader& in, IfThenElseRec& r) {
    Txt(in, r.Name);
    // No byte is read for the kind. The old layout stores just the number, so the kind is filled
    // in as a constant.
    r.CondKind = 60;
    r.CondNumber = U8(in);
    r.ThenKind = U8(in);
    r.ThenNumber = U8(in);
    r.ThenLevel = U8(in);
    r.ElseKind = U8(in);
    r.ElseNumber = U8(in);
    r.ElseLevel = U8(in);
}

// FanRec56 (version 24): the current fan without its mode.
void ReadFanRec56(ByteReader& in, FanRec& r) {
    r.LightKind = U8(in);
    r.LightNumber = U8(in);
    r.LightLevel = U8(in);
    r.FanRelay = U8(in);
    // The delay is read as a 16-bit value between single bytes and the name. The mode is not
    // assigned here, so it keeps what the record already held.
    r.Delay = I16(in);
    Txt(in, r.Name);
}

// SystemBlockV24 (30 bytes).
void ReadSystemBlockV24(ByteReader& in, SystemSettingsRec& r, const AppStateRec& app) {
    for (auto& d : r.Workdays) d = U8(in);
    // Six bytes are passed over without being stored, so that the temperature fields after them
    // line up.
    in.Skip(6);
    r.FrostTemperature = U8(in);
    r.HeatCoolDelta = U8(in);
    for (auto& c : r.IdCodeChars) c = U8(in);
    for (auto& d : r.IdCodeDigits) d = U8(in);
    r.RelayDelay = U8(in);
    // From here on nothing is read from the block. The two types get 0, and baud rate and language
    // come from the application state.
    r.HeatingType = 0;
    r.CoolingType = 0;
    r.BaudRate = app.IniBaudRate;
    r.LanguageOffset = app.IniLanguage;
}

// Walks the sections in file order and picks layout and count by version. No section length or
// marker is checked here, so a wrong count or record layout makes all later sections start at the
// wrong byte.
void ReadVersion24To27(BodyReadContext& c, int version) {
    ByteReader& in = c.In;
    Installation& inst = c.Inst;
    const ModelLimitsRec& n = inst.ModelLimits;
    const bool v27 = version == 27;

    ReadCurrent(in, inst.NotConnected, 251);
    const int interfaces = CountFor(inst, OldInterfaceRecords);
    if (version == 24) {
        for (int i = 0; i < interfaces; ++i) ReadInterfaceRec885(in, inst.Interfaces[static_cast<std::size_t>(i)]);
    } else {
        ReadCurrent(in, inst.Interfaces, interfaces);
    }
    ReadCurrent(in, inst.AudioZones, n.MaxAudioZones);
    ReadCurrent(in, inst.Transparents, 25);
    // Versions 24 to 26 store 20 entries whatever the model; version 27 stores as many as the
    // model limits say. Conditions and flags below follow the same split, with 20 and 10 as the
    // fixed counts.
    ReadCurrent(in, inst.TimedFunctions, v27 ? n.MaxTimedFunctions : 20);
    if (v27) {
        ReadCurrent(in, inst.IfThenElses, n.MaxIfThenElses);
    } else {
        for (std::size_t i = 0; i < 20; ++i) ReadIfThenElseRec57(in, inst.IfThenElses[i]);
    }
    if (version == 24) {
        for (auto& f : inst.Fans) ReadFanRec56(in, f);
    } else {
        ReadCurrent(in, inst.Fans, 10);
    }
    for (std::size_t i = 0; i < 30; ++i) ReadMotorRec54(in, inst.Motors[i]);
    for (auto& m : inst.LocalMoods) ReadLocalMoodRec81(in, m);
    for (auto& m : inst.TimedLocalMoods) ReadTimedLocalMoodRec101(in, m);
    for (auto& m : inst.GeneralMoods) ReadGeneralMoodRec366(in, m);
    ReadCurrent(in, inst.Sensors, CountFor(inst, OldSensorRecords));
    // Version 25 passes false and versions 26 and 27 pass true, so the shared 340 reader must be
    // told which of the two forms it has.
    if (version == 24) ReadSystemBlockV24(in, inst.SystemSettings, c.App);
    else ReadSystemSettingsRec340(in, inst.SystemSettings, version != 25);
    ReadCurrent(in, inst.Conditions, v27 ? n.MaxConditions : 20);
    // This place in the stream holds different data by version: version 24 has an option record
    // that adds to the system settings, the later ones a timer record.
    if (version == 24) ReadOptionRec14(in, inst.SystemSettings);
    else Decode(in, inst.NoActionTimer);
    ReadCurrent(in, inst.Messages, 10);
    const int modules = CountFor(inst, ModuleRecordsV24);
    for (int i = 0; i < modules; ++i) ReadModuleRec484(in, inst.Modules[static_cast<std::size_t>(i)]);
    ReadCurrent(in, inst.ProcessFunctions, 10);
    ReadCurrent(in, inst.Flags, v27 ? n.MaxFlags : 10);
    // Works on the installation as a whole, so it comes after the last section has been read.
    LongFunctionPass(inst);
}

}  // namespace

void ReadBodyV24(BodyReadContext& c) { ReadVersion24To27(c, 24); }
void ReadBodyV25(BodyReadContext& c) { ReadVersion24To27(c, 25); }
void ReadBodyV26(BodyReadContext& c) { ReadVersion24To27(c, 26); }
void ReadBodyV27(BodyReadContext& c) { ReadVersion24To27(c, 27); }

}  // namespace zeb
