/*
 * Turns an installation into one JSON text by walking its sections and appending to a single
 * string. InstallationJson picks the code page, writes the root object and hands each section's
 * records to the Json writer. The writer's Value overloads choose the form by type: numbers as
 * decimals, texts as UTF-8 strings, arrays and records by calling back into Value for their parts.
 * Commas depend on one flag shared by Begin, End, Sep and Key, so these have to be called in
 * document order.
 */
#include "tests/tools/voztool/InstallationJson.h"

#include <cstdio>

#include "configfile/CurrentSections.h"
#include "model/CodePage.h"

namespace voztool {

namespace {

using namespace zeb;

// Append-only writer whose caller keeps the structure right: each Begin needs an End with the
// matching bracket, each Key needs one value after it, and each array element needs a Sep before
// it. Object members need no Sep of their own, since Key calls it.
class Json {
public:
    explicit Json(CodePage page) : page_(page) {}
    std::string Out;

    // After an opening bracket the next Sep must add no comma, so the flag is set here. Begin,
    // Sep, Num(1), Sep, Num(2), End with square brackets gives [1,2].
    void Begin(char c) {
        Out += c;
        first_ = true;
    }
    void End(char c) {
        Out += c;
        // The container just closed is itself an element of the one around it, so whatever follows
        // there needs a comma. This is why one flag is enough and no stack of nesting levels is
        // kept.
        first_ = false;
    }
    void Key(const char* k) {
        Sep();
        Str(k);
        Out += ':';
    }
    void Sep() {
        if (!first_) Out += ',';
        first_ = false;
    }
    void Str(std::string_view s) {
        Out += '"';
        for (char ch : s) {
            // Where char is signed, a byte such as 0xC3 would be -61 and fall under the control
            // character test below; the cast keeps it at 195.
            const auto c = static_cast<unsigned char>(ch);
            if (c == '"' || c == '\\') {
                Out += '\\';
                Out += ch;
            } else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                Out += buf;
            } else {
                Out += ch;
            }
        }
        Out += '"';
    }
    void Num(long v) { Out += std::to_string(v); }

    // The type of v selects the Value overload at compile time, including overloads declared
    // further down in the class, so nested records and arrays need no extra code here.
    template <class T>
    void Field(const char* k, const T& v) {
        Key(k);
        Value(v);
    }

    // Goes through Num because a std::uint8_t appended to the string directly would come out as a
    // character: 65 must give 65, not the letter A.
    void Value(std::uint8_t v) { Num(v); }
    void Value(std::int16_t v) { Num(v); }
    void Value(std::int32_t v) { Num(v); }
    template <std::size_t N>
    void Value(const Text<N>& t) {
        // Conversion comes before escaping, since Str works on UTF-8 and page_ describes the raw
        // bytes.
        Str(SingleByteToUtf8(t.Raw(), page_));
    }
    template <class T, std::size_t N>
    void Value(const std::array<T, N>& a) {
        // Every element is written, whatever its content, so a position in the JSON list equals
        // the index in the record's array.
        Begin('[');
        for (const auto& x : a) {
            Sep();
            Value(x);
        }
        End(']');
    }

    // Members appear in the order of the Field calls, under the names given as literals. Nothing
    // ties these lists to the structs, so a field added to a record shows up in the output only
    // when a call is added to its overload.
    void Value(const RoomRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("AudioZone", r.AudioZone);
        Field("SensorZones", r.SensorZones);
        End('}');
    }
    void Value(const NotConnectedRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("Reserved", r.Reserved);
        Field("ReservedValue", r.ReservedValue);
        End('}');
    }
    void Value(const ButtonRec& r) {
        Begin('{');
        Field("ShortKind", r.ShortKind);
        Field("ShortNumber", r.ShortNumber);
        Field("LongKind", r.LongKind);
        Field("LongNumber", r.LongNumber);
        Field("Comment", r.Comment);
        Field("EngravingTop", r.EngravingTop);
        Field("EngravingBottom", r.EngravingBottom);
        End('}');
    }
    void Value(const InterfaceRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("Type", r.Type);
        Field("AudioZoneIr", r.AudioZoneIr);
        Field("SensorZone", r.SensorZone);
        Field("Buttons", r.Buttons);
        End('}');
    }
    void Value(const AudioZoneRec& r) {
        Begin('{');
        Field("ZoneType", r.ZoneType);
        Field("SystemZone", r.SystemZone);
        Field("Name", r.Name);
        End('}');
    }
    void Value(const TransparentRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("TargetKind", r.TargetKind);
        Field("TargetNumber", r.TargetNumber);
        End('}');
    }
    void Value(const TimedFunctionRec& r) {
        Begin('{');
        Field("TargetKind", r.TargetKind);
        Field("TargetNumber", r.TargetNumber);
        Field("Level", r.Level);
        Field("Delay", r.Delay);
        Field("Name", r.Name);
        End('}');
    }
    void Value(const IfThenElseRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("CondKind", r.CondKind);
        Field("CondNumber", r.CondNumber);
        Field("ThenKind", r.ThenKind);
        Field("ThenNumber", r.ThenNumber);
        Field("ThenLevel", r.ThenLevel);
        Field("ElseKind", r.ElseKind);
        Field("ElseNumber", r.ElseNumber);
        Field("ElseLevel", r.ElseLevel);
        End('}');
    }
    void Value(const FanRec& r) {
        Begin('{');
        Field("LightKind", r.LightKind);
        Field("LightNumber", r.LightNumber);
        Field("LightLevel", r.LightLevel);
        Field("FanRelay", r.FanRelay);
        Field("Delay", r.Delay);
        Field("Name", r.Name);
        Field("Mode", r.Mode);
        End('}');
    }
    void Value(const MotorRec& r) {
        Begin('{');
        // Written as stored: the value 255, which FunctionContentsText takes to mean a motor
        // output instead of relays, appears here as plain 255.
        Field("DirectionRelay", r.DirectionRelay);
        Field("PowerOutput", r.PowerOutput);
        Field("RunTime", r.RunTime);
        Field("Name", r.Name);
        Field("Reserved", r.Reserved);
        End('}');
    }
    void Value(const MoodStepRec& r) {
        Begin('{');
        Field("Kind", r.Kind);
        Field("Number", r.Number);
        Field("Level", r.Level);
        End('}');
    }
    void Value(const TimedMoodStepRec& r) {
        Begin('{');
        Field("Kind", r.Kind);
        Field("Number", r.Number);
        Field("Level", r.Level);
        Field("Delay", r.Delay);
        End('}');
    }
    void Value(const LocalMoodRec& r) {
        Begin('{');
        // Steps with Kind 0, which the contents text skips, are written too.
        Field("Steps", r.Steps);
        Field("Toggle", r.Toggle);
        Field("Name", r.Name);
        Field("Room", r.Room);
        Field("Icon", r.Icon);
        End('}');
    }
    void Value(const TimedLocalMoodRec& r) {
        Begin('{');
        Field("Repeat", r.Repeat);
        Field("Steps", r.Steps);
        Field("Name", r.Name);
        Field("Room", r.Room);
        Field("Icon", r.Icon);
        End('}');
    }
    void Value(const GeneralMoodRec& r) {
        Begin('{');
        // The list starts at index 0 while FunctionContentsText looks up relay n at index n, so
        // relay 5 is the sixth entry. The dimmer list below is laid out the same way.
        Field("RelayState", r.RelayState);
        Field("DimmerState", r.DimmerState);
        Field("Extras", r.Extras);
        Field("Name", r.Name);
        Field("Room", r.Room);
        Field("Icon", r.Icon);
        End('}');
    }
    void Value(const SensorRec& r) {
        Begin('{');
        Field("Type", r.Type);
        Field("DayValue", r.DayValue);
        Field("NightValue", r.NightValue);
        Field("HeatOutput", r.HeatOutput);
        Field("CoolOutput", r.CoolOutput);
        Field("AnalogOutput", r.AnalogOutput);
        Field("Name", r.Name);
        End('}');
    }
    void Value(const SystemSettingsRec& r) {
        Begin('{');
        Field("BaudRate", r.BaudRate);
        Field("SiteName", r.SiteName);
        Field("SiteAddress1", r.SiteAddress1);
        Field("SiteAddress2", r.SiteAddress2);
        Field("InstallerName", r.InstallerName);
        Field("InstallerAddress1", r.InstallerAddress1);
        Field("InstallerAddress2", r.InstallerAddress2);
        Field("LanguageOffset", r.LanguageOffset);
        Field("RelayDelay", r.RelayDelay);
        Field("LongPress", r.LongPress);
        Field("Workdays", r.Workdays);
        Field("HeatingType", r.HeatingType);
        Field("CoolingType", r.CoolingType);
        Field("HeatCoolDelta", r.HeatCoolDelta);
        Field("FrostTemperature", r.FrostTemperature);
        Field("AnalogDelta", r.AnalogDelta);
        Field("HumidityHysteresis", r.HumidityHysteresis);
        Field("LightHysteresis", r.LightHysteresis);
        Field("IdCodeChars", r.IdCodeChars);
        Field("IdCodeDigits", r.IdCodeDigits);
        Field("StartKind", r.StartKind);
        Field("StartNumber", r.StartNumber);
        Field("SummerTimeAuto", r.SummerTimeAuto);
        Field("Reserved", r.Reserved);
        End('}');
    }
    void Value(const ModemSettingsRec& r) {
        Begin('{');
        Field("UseModem", r.UseModem);
        Field("ModemType", r.ModemType);
        Field("InitString", r.InitString);
        Field("PhoneNumber", r.PhoneNumber);
        Field("CallBackNumber", r.CallBackNumber);
        End('}');
    }
    void Value(const ConditionRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("TermKind", r.TermKind);
        Field("TermNumber", r.TermNumber);
        Field("TermLevel", r.TermLevel);
        Field("TermOperator", r.TermOperator);
        End('}');
    }
    void Value(const NoActionTimerRec& r) {
        Begin('{');
        Field("ServiceKind", r.ServiceKind);
        Field("ServiceNumber", r.ServiceNumber);
        Field("Reserved", r.Reserved);
        Field("Delay", r.Delay);
        End('}');
    }
    void Value(const MessageRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("Line1", r.Line1);
        Field("Line2", r.Line2);
        Field("Interface", r.Interface);
        Field("Beeps", r.Beeps);
        End('}');
    }
    void Value(const OutputRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("Icon", r.Icon);
        Field("Power", r.Power);
        // The raw count, not seconds: the contents text halves it for dimmers, so 5 here is a ramp
        // of 2.5 s there.
        Field("Time", r.Time);
        Field("Room", r.Room);
        Field("Reserved1", r.Reserved1);
        Field("Reserved2", r.Reserved2);
        End('}');
    }
    void Value(const ModuleRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("Type", r.Type);
        Field("Base", r.Base);
        Field("Outputs", r.Outputs);
        End('}');
    }
    void Value(const ProcessFunctionRec& r) {
        Begin('{');
        Field("Name", r.Name);
        Field("MonitorKind", r.MonitorKind);
        Field("MonitorNumber", r.MonitorNumber);
        Field("MonitorLevel", r.MonitorLevel);
        Field("Effect", r.Effect);
        Field("ActionKind", r.ActionKind);
        Field("ActionNumber", r.ActionNumber);
        Field("ActionLevel", r.ActionLevel);
        End('}');
    }
    void Value(const NameRec& r) {
        Begin('{');
        Field("Name", r.Name);
        End('}');
    }
    void Value(const ModelLimitsRec& r) {
        Begin('{');
        Field("MaxInterfaceAddress", r.MaxInterfaceAddress);
        Field("MaxRelays", r.MaxRelays);
        Field("MaxDimmers", r.MaxDimmers);
        Field("MaxSensors", r.MaxSensors);
        Field("MaxAudioZones", r.MaxAudioZones);
        Field("MaxModules", r.MaxModules);
        Field("MaxModuleRelays", r.MaxModuleRelays);
        Field("MaxModuleDimmers", r.MaxModuleDimmers);
        Field("MaxTimedFunctions", r.MaxTimedFunctions);
        Field("MaxFlags", r.MaxFlags);
        Field("MaxIfThenElses", r.MaxIfThenElses);
        Field("MaxConditions", r.MaxConditions);
        Field("MaxMotors", r.MaxMotors);
        Field("MaxClockLines", r.MaxClockLines);
        End('}');
    }

private:
    CodePage page_;
    // True only before anything is written and between an opening bracket and the first element
    // after it.
    bool first_ = true;
};

}  // namespace

std::string InstallationJson(const Installation& inst, const AppStateRec& app) {
    // The texts are in the code page of the installation's language.
    Json j(CodePageForLanguage(inst.SystemSettings.LanguageOffset));
    j.Begin('{');
    j.Field("FileVersion", app.FileVersion);
    j.Field("CentralModel", inst.CentralModel);
    j.Key("ModelName");
    // A model number past the end of the table gives an empty name instead of a read outside it;
    // CentralModel above still shows the number.
    j.Str(inst.CentralModel < FixedModelNames.size() ? FixedModelNames[inst.CentralModel] : "");
    j.Field("ModelLimits", inst.ModelLimits);
    // The lambda is compiled anew for each record type, so a section with a type that no Value
    // overload accepts stops the build rather than vanishing from the output.
    ForEachCurrentSection(inst, true, [&](const char* name, auto records) {
        j.Key(name);
        // These three sections become a bare object when they hold exactly one record, so a reader
        // reaches their fields without an index. Other sections are lists even with a single
        // record.
        const bool single = std::string_view(name) == "SystemSettings" ||
                            std::string_view(name) == "ModemSettings" || std::string_view(name) == "NoActionTimer";
        if (single && records.size() == 1) {
            j.Value(records[0]);
            return;
        }
        // A section without records still appears, as an empty list under its key.
        j.Begin('[');
        for (const auto& r : records) {
            j.Sep();
            j.Value(r);
        }
        j.End(']');
    });
    j.End('}');
    j.Out += '\n';
    return j.Out;
}

}  // namespace voztool
