/*
 * Lays out an Installation as the bytes of an older configuration file. WriteOldFile writes the
 * header, picks the body method for the version and adds the trailer; the body methods emit their
 * sections strictly in file order, since nothing in the stream marks where one begins. Sections
 * whose records match the present layout go through Current or Encode, the others are spelled out
 * field by field. Counts are fixed, come from tables indexed by the central model, or come from
 * the installation's ModelLimits, so source must have its model and limits filled in to match each
 * other.
 */
#include "tests/support/OldFormatWriter.h"

#include "model/RecordCodec.h"

namespace zeb::testing {

namespace {

// Holds the source and the options by reference, so both must outlive it. A body method expects
// the header to be written already and adds its sections behind it.
class Writer {
public:
    Writer(std::vector<std::uint8_t>& bytes, const Installation& src, const OldFileOptions& opt)
        : w(bytes), s(src), o(opt) {}

    ByteWriter w;
    const Installation& s;
    const OldFileOptions& o;

    int Model() const { return s.CentralModel; }
    // Rows are indexed by CentralModel without a range check, so the model must be 0 to 4.
    int ByModel(std::array<int, 5> row) const { return row[static_cast<std::size_t>(Model())]; }
    // -1 in a row: the model's MaxSensors.
    int SensorsByModel(std::array<int, 5> row) const {
        const int n = ByModel(row);
        return n < 0 ? s.ModelLimits.MaxSensors : n;
    }

    void Text(std::string_view t, std::size_t n) {
        // Exactly n bytes go out: a shorter text is padded with blanks and a longer one is cut, so
        // whatever follows keeps its offset.
        for (std::size_t i = 0; i < n; ++i) w.U8(i < t.size() ? static_cast<std::uint8_t>(t[i]) : ' ');
    }
    void Zeros(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) w.U8(0);
    }
    template <class A>
    void Current(const A& a, int count) {
        // Writes the first count records in the present layout. The count is the one the old
        // version calls for, not the array's size, and must not exceed that size.
        for (int i = 0; i < count; ++i) Encode(w, a[static_cast<std::size_t>(i)]);
    }

    std::uint8_t Letter(std::uint8_t icon) const { return icon == 2 ? 'L' : icon == 1 ? 'S' : 'O'; }

    // --- layouts shared by several versions
    void MotorRec54(const MotorRec& r) {
        // The number in the method's name is the record size in bytes: 1 + 1 + 2 and 50 for the
        // name make 54.
        w.U8(r.DirectionRelay);
        w.U8(r.PowerOutput);
        w.I16(r.RunTime);
        w.Txt(r.Name);
    }
    void LocalMoodRec81(const LocalMoodRec& r) {
        for (const auto& st : r.Steps) {
            w.U8(st.Kind);
            w.U8(st.Number);
            w.U8(st.Level);
        }
        w.U8(r.Toggle);
        w.Txt(r.Name);
    }
    void TimedLocalMoodRec101(const TimedLocalMoodRec& r) {
        w.U8(r.Repeat);
        for (const auto& st : r.Steps) {
            w.U8(st.Kind);
            w.U8(st.Number);
            w.U8(st.Level);
            w.I16(st.Delay);
        }
        w.Txt(r.Name);
    }
    void GeneralMoodRec366(const GeneralMoodRec& r) {
        // The relay part has a fixed 177 entries, 0 to 176, whatever the model; the version 10
        // body writes 145 instead.
        for (int i = 0; i <= 176; ++i) w.U8(r.RelayState[static_cast<std::size_t>(i)]);
        for (auto d : r.DimmerState) w.U8(d);
        for (const auto& e : r.Extras) {
            w.U8(e.Kind);
            w.U8(e.Number);
            w.U8(e.Level);
        }
        w.Txt(r.Name);
    }
    void ModuleRec484(int m, const ModuleRec& r) {
        w.Txt(r.Name);
        w.U8(r.Type);
        w.U8(r.Base);
        // One output takes 50 + 1 + 2 + 1 = 54 bytes, so the whole module comes to 50 + 2 + 8 * 54
        // = 484.
        for (int k = 0; k < 8; ++k) {
            const OutputRec& out = r.Outputs[static_cast<std::size_t>(k)];
            w.Txt(out.Name);
            // A letter from the options goes out unchecked, so a test can also store one that
            // Letter does not yield.
            const auto letter = o.OutputLetters.find({m, k});
            w.U8(letter != o.OutputLetters.end() ? letter->second : Letter(out.Icon));
            w.I16(out.Power);
            w.U8(out.Time);
        }
    }
    void Modules484(int count) {
        for (int m = 0; m < count; ++m) ModuleRec484(m, s.Modules[static_cast<std::size_t>(m)]);
    }
    void SystemSettings340(bool withStart) {
        const SystemSettingsRec& r = s.SystemSettings;
        w.I32(r.BaudRate);
        for (const NameText* t : {&r.SiteName, &r.SiteAddress1, &r.SiteAddress2, &r.InstallerName,
                                  &r.InstallerAddress1, &r.InstallerAddress2})
            w.Txt(*t);
        w.I32(r.LanguageOffset);
        w.U8(r.RelayDelay);
        w.U8(r.LongPress);
        w.U8s(r.Workdays);
        for (auto b : {r.HeatingType, r.CoolingType, r.HeatCoolDelta, r.FrostTemperature, r.AnalogDelta,
                       r.HumidityHysteresis, r.LightHysteresis})
            w.U8(b);
        w.U8s(r.IdCodeChars);
        w.U8s(r.IdCodeDigits);
        if (withStart) {
            w.U8(r.StartKind);
            w.U8(r.StartNumber);
        }
    }
    void OptionRec14() {
        // Thirteen filler bytes, 0xA0 to 0xAC, none of them taken from the installation. LongPress
        // is the fourteenth; the versions that use this record store it nowhere else.
        for (int i = 0; i < 13; ++i) w.U8(static_cast<std::uint8_t>(0xA0 + i));
        w.U8(s.SystemSettings.LongPress);
    }
    void KeyZoneNames() {
        for (const auto& n : o.KeyZoneNames) Text(n, 50);
    }

    // --- versions 10 and 11
    void OutputListV10(bool dimmers) {
        const int relayRecords = ByModel({145, 73, 17, 41, 41});
        const int records = dimmers ? ByModel({121, 41, 9, 17, 17}) : relayRecords;
        const auto& names = dimmers ? o.DimmerNames : o.RelayNames;
        const auto& letters = dimmers ? o.DimmerLetters : o.RelayLetters;
        for (int r = 0; r < records; ++r) {
            // Record 0 maps to no slot. For model 0 relay record 1 is slot 0 and record 144 is
            // slot 143; dimmer record 1 carries on at 145 - 1 + 1 - 1 = 144, which is module 18,
            // output 0.
            const int x = r == 0 ? -1 : (dimmers ? relayRecords - 1 : 0) + r - 1;
            // Stays default-constructed for record 0 and for slots past the last module, so a
            // record is still written and the list keeps its length.
            OutputRec out;
            if (x >= 0 && x / 8 < static_cast<int>(s.Modules.size()))
                out = s.Modules[static_cast<std::size_t>(x / 8)].Outputs[static_cast<std::size_t>(x % 8)];
            const auto name = names.find(r);
            if (name != names.end()) Text(name->second, 50);
            else w.Txt(out.Name);
            const auto letter = letters.find(r);
            w.U8(letter != letters.end() ? letter->second : Letter(out.Icon));
            w.I16(out.Power);
            if (dimmers) w.U8(out.Time);
        }
    }
    void InterfaceRec605(int i, const InterfaceRec& r) {
        w.Txt(r.Name);
        w.U8(r.Type);
        w.U8(r.AudioZoneIr);
        w.U8(r.SensorZone);
        for (int k = 0; k < 8; ++k) {
            const ButtonRec& b = r.Buttons[static_cast<std::size_t>(k)];
            w.U8(b.ShortKind);
            w.U8(b.ShortNumber);
            w.U8(b.LongKind);
            w.U8(b.LongNumber);
            const auto c = o.KeyConditions.find({i, k});
            w.U8(c != o.KeyConditions.end() ? c->second : 0);
            w.Txt(b.Comment);
            w.Txt(b.EngravingTop);
            w.Txt(b.EngravingBottom);
        }
    }
    void BodyV10() {
        OutputListV10(false);
        OutputListV10(true);
        Current(s.NotConnected, 251);
        const int interfaces = ByModel({101, 41, 11, 21, 21});
        // Model 0 has 101 records here, and the last one, number 100, repeats interface 99. Its
        // key conditions are still looked up under (100, key).
        for (int i = 0; i < interfaces; ++i) InterfaceRec605(i, s.Interfaces[static_cast<std::size_t>(i < 100 ? i : 99)]);
        for (int i = 0; i < 25; ++i) {  // 25 records of 54 bytes that the reader skips
            Text("unused " + std::to_string(i), 50);
            Zeros(4);
        }
        // The same count serves the audio zones here and the sensors further down.
        const int zones = ByModel({32, 16, 2, 10, 10});
        Current(s.AudioZones, zones);
        for (const auto& t : s.Transparents) {
            w.U8(t.TargetKind);
            w.U8(t.TargetNumber);
        }
        Current(s.TimedFunctions, 20);
        for (int i = 0; i < 20; ++i) {  // GO functions from the then-part of the If-Then-Else functions
            const IfThenElseRec& r = s.IfThenElses[static_cast<std::size_t>(i)];
            w.U8(r.ThenKind);
            w.U8(r.ThenNumber);
            w.U8(r.ThenLevel);
            w.Txt(r.Name);
        }
        for (const auto& f : s.Fans) {
            w.U8(f.LightKind);
            w.U8(f.LightNumber);
            w.U8(f.LightLevel);
            w.U8(f.FanRelay);
            // The delay has one byte in this layout, so just the low byte is kept: 300 goes out as
            // 44. The motors' run time and the timed moods' step delay are narrowed the same way.
            w.U8(static_cast<std::uint8_t>(f.Delay));
            w.Txt(f.Name);
        }
        for (int i = 0; i < 30; ++i) {
            const MotorRec& m = s.Motors[static_cast<std::size_t>(i)];
            w.U8(m.DirectionRelay);
            w.U8(m.PowerOutput);
            w.U8(static_cast<std::uint8_t>(m.RunTime));
            w.Txt(m.Name);
        }
        for (const auto& m : s.LocalMoods) LocalMoodRec81(m);
        for (const auto& m : s.TimedLocalMoods) {
            w.U8(m.Repeat);
            for (const auto& st : m.Steps) {
                w.U8(st.Kind);
                w.U8(st.Number);
                w.U8(st.Level);
                w.U8(static_cast<std::uint8_t>(st.Delay));
            }
            w.Txt(m.Name);
        }
        for (const auto& m : s.GeneralMoods) {
            for (int i = 0; i <= 144; ++i) w.U8(m.RelayState[static_cast<std::size_t>(i)]);
            for (auto d : m.DimmerState) w.U8(d);
            for (const auto& e : m.Extras) {
                w.U8(e.Kind);
                w.U8(e.Number);
                w.U8(e.Level);
            }
            w.Txt(m.Name);
        }
        for (int i = 0; i < 25; ++i) w.I16(static_cast<std::int16_t>(-i));  // 25 Integers the reader skips
        for (int i = 0; i < zones; ++i) {
            const SensorRec& r = s.Sensors[static_cast<std::size_t>(i)];
            for (auto b : {r.Type, r.DayValue, r.NightValue, r.HeatOutput, r.CoolOutput}) w.U8(b);
            w.Txt(r.Name);
        }
        const SystemSettingsRec& st = s.SystemSettings;  // SystemBlockV10
        w.U8s(st.Workdays);
        // The four zeros and the 0x77 fill places for which the installation supplies no value.
        // FrostTemperature comes after HeatCoolDelta here, while the version 24 block has the two
        // the other way round.
        Zeros(4);
        w.U8(st.HeatCoolDelta);
        w.U8(0x77);
        w.U8(st.FrostTemperature);
        w.U8s(st.IdCodeChars);
        w.U8s(st.IdCodeDigits);
        w.U8(o.MoodKeyOption);
        w.U8(st.RelayDelay);
        Current(s.Conditions, 20);
        OptionRec14();
    }
    void MessagesV11() {
        for (const auto& m : s.Messages) {
            w.Txt(m.Name);
            w.Txt(m.Line1);
            w.Txt(m.Line2);
            w.U8(m.Interface);
        }
    }

    // --- versions 24 to 27
    void InterfaceRec885(int i, const InterfaceRec& r) {
        w.Txt(r.Name);
        w.U8(r.Type);
        w.U8(r.AudioZoneIr);
        w.U8(r.SensorZone);
        for (int k = 0; k < 8; ++k) {
            const ButtonRec& b = r.Buttons[static_cast<std::size_t>(k)];
            w.U8(b.ShortKind);
            w.U8(b.ShortNumber);
            w.U8(b.LongKind);
            w.U8(b.LongNumber);
            w.Txt(b.Comment);
            const auto e = o.Engravings.find({i, k});
            // Raw() keeps the padding of the upper engraving, so the lower one starts at a fixed
            // column however short the upper text is.
            Text(e != o.Engravings.end() ? e->second
                                          : std::string(b.EngravingTop.Raw()) + std::string(b.EngravingBottom.Raw()),
                 50);
        }
    }
    void BodyV24(int version) {
        // Version 27 takes the counts of timed functions, If-Then-Else functions, conditions and
        // flags from the model's limits; versions 24 to 26 have a fixed 20, 20, 20 and 10.
        const bool v27 = version == 27;
        const ModelLimitsRec& n = s.ModelLimits;
        Current(s.NotConnected, 251);
        const int interfaces = ByModel({100, 41, 11, 21, 21});
        for (int i = 0; i < interfaces; ++i) {
            if (version == 24) InterfaceRec885(i, s.Interfaces[static_cast<std::size_t>(i)]);
            else Encode(w, s.Interfaces[static_cast<std::size_t>(i)]);
        }
        Current(s.AudioZones, n.MaxAudioZones);
        Current(s.Transparents, 25);
        Current(s.TimedFunctions, v27 ? n.MaxTimedFunctions : 20);
        if (v27) {
            Current(s.IfThenElses, n.MaxIfThenElses);
        } else {
            for (int i = 0; i < 20; ++i) {  // IfThenElseRec57
                const IfThenElseRec& r = s.IfThenElses[static_cast<std::size_t>(i)];
                w.Txt(r.Name);
                // Seven single bytes after the 50-byte name make 57. CondNumber is the one
                // condition field this layout has room for.
                for (auto b : {r.CondNumber, r.ThenKind, r.ThenNumber, r.ThenLevel, r.ElseKind, r.ElseNumber,
                               r.ElseLevel})
                    w.U8(b);
            }
        }
        if (version == 24) {
            for (const auto& f : s.Fans) {  // FanRec56
                w.U8(f.LightKind);
                w.U8(f.LightNumber);
                w.U8(f.LightLevel);
                w.U8(f.FanRelay);
                w.I16(f.Delay);
                w.Txt(f.Name);
            }
        } else {
            Current(s.Fans, 10);
        }
        for (int i = 0; i < 30; ++i) MotorRec54(s.Motors[static_cast<std::size_t>(i)]);
        for (const auto& m : s.LocalMoods) LocalMoodRec81(m);
        for (const auto& m : s.TimedLocalMoods) TimedLocalMoodRec101(m);
        for (const auto& m : s.GeneralMoods) GeneralMoodRec366(m);
        // Models 1 and 3 have fixed counts of 16 and 10; the -1 entries fall back to MaxSensors.
        Current(s.Sensors, SensorsByModel({-1, 16, -1, 10, -1}));
        if (version == 24) {  // SystemBlockV24
            const SystemSettingsRec& st = s.SystemSettings;
            w.U8s(st.Workdays);
            Zeros(6);
            w.U8(st.FrostTemperature);
            w.U8(st.HeatCoolDelta);
            w.U8s(st.IdCodeChars);
            w.U8s(st.IdCodeDigits);
            w.U8(st.RelayDelay);
        } else {
            // Version 25 has no start kind and start number, so its block is two bytes shorter
            // than in versions 26 and 27.
            SystemSettings340(version != 25);
        }
        Current(s.Conditions, v27 ? n.MaxConditions : 20);
        if (version == 24) OptionRec14();
        else Encode(w, s.NoActionTimer);
        Current(s.Messages, 10);
        Modules484(ByModel({37, 18, 5, 10, 10}));
        Current(s.ProcessFunctions, 10);
        Current(s.Flags, v27 ? n.MaxFlags : 10);
    }

    // --- versions 28 to 60
    void BodyV28To60(int version) {
        const ModelLimitsRec& n = s.ModelLimits;
        // Versions 28 and 37 keep the interface and module counts of versions 24 to 27. From 38 on
        // the interfaces follow the model's limits, and models 3 and 4 have 14 modules instead of
        // 10.
        const bool old28 = version == 28 || version == 37;
        Current(s.NotConnected, 251);
        // One more than MaxInterfaceAddress, because address 0 has a record as well.
        Current(s.Interfaces, old28 ? ByModel({100, 41, 11, 21, 21}) : n.MaxInterfaceAddress + 1);
        Current(s.AudioZones, n.MaxAudioZones);
        Current(s.Transparents, 25);
        Current(s.TimedFunctions, n.MaxTimedFunctions);
        Current(s.IfThenElses, n.MaxIfThenElses);
        Current(s.Fans, 10);
        const int motors = ByModel({40, 40, 40, 30, 30});
        for (int i = 0; i < motors; ++i) MotorRec54(s.Motors[static_cast<std::size_t>(i)]);
        for (const auto& m : s.LocalMoods) LocalMoodRec81(m);
        for (const auto& m : s.TimedLocalMoods) TimedLocalMoodRec101(m);
        for (const auto& m : s.GeneralMoods) GeneralMoodRec366(m);
        Current(s.Sensors, version == 60 ? n.MaxSensors : SensorsByModel({-1, 16, -1, 10, -1}));
        if (version <= 38) SystemSettings340(true);
        else Encode(w, s.SystemSettings);
        if (version == 60) Encode(w, s.ModemSettings);
        Current(s.Conditions, n.MaxConditions);
        Encode(w, s.NoActionTimer);
        Current(s.Messages, 10);
        Modules484(old28 ? ByModel({37, 18, 5, 10, 10}) : ByModel({37, 18, 5, 14, 14}));
        Current(s.ProcessFunctions, 10);
        Current(s.Flags, n.MaxFlags);
        // The tail depends on the version: 60 ends with 256 security zone names, 37, 38 and 40
        // with eight key zone names of 50 bytes (400 in all), and 28 right after the flags.
        if (version == 60) Current(s.SecurityZoneNames, 256);
        else if (version != 28) KeyZoneNames();
    }

    // --- version 63: the current sections without the rooms
    void BodyV63() {
        // Records are written in the present layout throughout, including the motors, moods and
        // modules that the bodies up to version 60 spell out themselves. A change to one of their
        // Encode functions therefore changes this output too.
        const ModelLimitsRec& n = s.ModelLimits;
        Current(s.NotConnected, 251);
        Current(s.Interfaces, n.MaxInterfaceAddress + 1);
        Current(s.AudioZones, n.MaxAudioZones);
        Current(s.Transparents, 25);
        Current(s.TimedFunctions, n.MaxTimedFunctions);
        Current(s.IfThenElses, n.MaxIfThenElses);
        Current(s.Fans, 10);
        Current(s.Motors, n.MaxMotors);
        Current(s.LocalMoods, 100);
        Current(s.TimedLocalMoods, 10);
        Current(s.GeneralMoods, 20);
        Current(s.Sensors, n.MaxSensors);
        Encode(w, s.SystemSettings);
        Encode(w, s.ModemSettings);
        Current(s.Conditions, n.MaxConditions);
        Encode(w, s.NoActionTimer);
        Current(s.Messages, 10);
        Current(s.Modules, n.MaxModules);
        Current(s.ProcessFunctions, 10);
        Current(s.Flags, n.MaxFlags);
        Current(s.SecurityZoneNames, 256);
    }
};

}  // namespace

std::vector<std::uint8_t> WriteOldFile(int version, const Installation& source, const OldFileOptions& options) {
    std::vector<std::uint8_t> bytes;
    Writer wr(bytes, source, options);
    wr.w.Chars("Z&W");
    wr.w.U8(static_cast<std::uint8_t>(version));
    const bool ascii = version == 10 || version == 11;
    // Model 3 is stored as the character '3' (0x33) in versions 10 and 11, and as the plain byte 3
    // in later ones.
    wr.w.U8(static_cast<std::uint8_t>(ascii ? '0' + source.CentralModel : source.CentralModel));
    switch (version) {
        case 10: wr.BodyV10(); break;
        case 11:
            wr.BodyV10();
            wr.MessagesV11();
            break;
        case 24:
        case 25:
        case 26:
        case 27: wr.BodyV24(version); break;
        case 28:
        case 37:
        case 38:
        case 40:
        case 60: wr.BodyV28To60(version); break;
        case 63: wr.BodyV63(); break;
        // An unsupported version gives an empty vector; the header bytes already written are
        // dropped.
        default: return {};
    }
    if (version >= 24) wr.w.Chars("Z&W");
    return bytes;
}

}  // namespace zeb::testing
