/*
 * Builds installations whose contents can be predicted, compares two of them, and handles the
 * files and folders that tests need. Seed computes values from a section number, a record index
 * and a running counter; the Fill overloads draw from it field by field, and FillAll and FillOne
 * start a new Seed for each record. MakeRichInstallation fills everything this way, then puts back
 * the model's built-in elements and lays references over some keys. The same arguments therefore
 * give the same installation on every run, and InstallationDifference can name the part that
 * changed.
 */
#include "tests/support/ConfigFixtures.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

#include "configfile/ModelSteps.h"
#include "model/RecordCodec.h"

namespace zeb::testing {

namespace {

// Values derived from a record's section and index, different for every field.
class Seed {
public:
    // The counter n_ starts at 0 and advances with each value drawn, so the order of the calls in
    // a Fill overload decides what each field gets. Swapping two lines there changes the generated
    // data.
    Seed(int section, int index) : section_(section), index_(index) {}
    // The first byte of section 1, index 0 is 37 + 0 + 0 + 1 = 38, and the next one is 45. Results
    // wrap at 256, so distant records can share values.
    Byte B() { return static_cast<Byte>((section_ * 37 + index_ * 13 + next() * 7 + 1) & 0xFF); }
    Integer I() {
        // The remainder lies in 0..65535, and taking off 32768 moves it onto the signed 16-bit
        // range. Section 1, index 0 starts with 1009 - 32768 = -31759.
        const int v = (section_ * 1009 + index_ * 97 + next() * 331) % 65536;
        return static_cast<Integer>(v - 32768);
    }
    Long L() { return static_cast<Long>(-1000003 * (section_ + 1) + index_ * 7919 - next() * 104729); }
    // A kind byte that is neither a sensor (20) nor an audio zone (31), with both flag bits varied.
    Byte Kind() {
        // The remainder is at most 61, so the kind stays within the low six bits even after the
        // step from 20 to 21 or from 31 to 32. The top two bits come from the index: index 1 sets
        // 0x40, index 3 sets both.
        Byte k = static_cast<Byte>((section_ + index_ * 3 + next()) % 62);
        if (k == 20 || k == 31) ++k;
        return static_cast<Byte>(k | ((index_ & 3) << 6));
    }
    template <std::size_t N>
    void T(Text<N>& t, const char* tag = "") {
        // The counter goes last, so texts within one record differ even without a tag. Section 4,
        // index 3 gives "S4#30" as its first text: index 3, then counter 0. Indexes divisible by
        // five, 0 included, get the extra character before the counter.
        std::string s = "S" + std::to_string(section_) + "#" + std::to_string(index_) + tag;
        if (index_ % 5 == 0) s += "\xE9";  // a character outside ASCII (e acute in the Western code page)
        s += std::to_string(next());
        t = s;
    }
    template <std::size_t N>
    void Bytes(std::array<Byte, N>& a) {
        for (auto& b : a) b = B();
    }

private:
    int next() { return n_++; }
    int section_, index_, n_ = 0;
};

// One overload per record type. An overload for a record that contains others calls theirs, and
// these have to be declared above it, as with ButtonRec before InterfaceRec.
void Fill(Seed& s, RoomRec& r) {
    s.T(r.Name);
    r.AudioZone = s.B();
    s.Bytes(r.SensorZones);
}
void Fill(Seed& s, NotConnectedRec& r) {
    s.T(r.Name);
    r.Reserved = std::string(1, static_cast<char>(s.B()));
    r.ReservedValue = s.I();
}
void Fill(Seed& s, ButtonRec& r) {
    // Kinds of keys come from Kind() and not B(), so that no key refers to a sensor or audio zone
    // by chance; MakeRichInstallation adds those references on purpose.
    r.ShortKind = s.Kind();
    r.ShortNumber = s.B();
    r.LongKind = s.Kind();
    r.LongNumber = s.B();
    s.T(r.Comment, "c");
    s.T(r.EngravingTop, "t");
    s.T(r.EngravingBottom, "b");
}
void Fill(Seed& s, InterfaceRec& r) {
    s.T(r.Name);
    r.Type = s.B();
    r.AudioZoneIr = s.B();
    r.SensorZone = s.B();
    // The buttons share the interface's Seed, so the counter runs on from one to the next and
    // their values differ although section and index are the same.
    for (auto& b : r.Buttons) Fill(s, b);
}
void Fill(Seed& s, AudioZoneRec& r) {
    r.ZoneType = s.B();
    r.SystemZone = s.B();
    s.T(r.Name);
}
void Fill(Seed& s, TransparentRec& r) {
    s.T(r.Name);
    r.TargetKind = s.B();
    r.TargetNumber = s.B();
}
void Fill(Seed& s, TimedFunctionRec& r) {
    r.TargetKind = s.B();
    r.TargetNumber = s.B();
    r.Level = s.B();
    r.Delay = s.I();
    s.T(r.Name);
}
void Fill(Seed& s, IfThenElseRec& r) {
    s.T(r.Name);
    // Going through pointers keeps the draws in the listed order, which fixes the value of each
    // field.
    for (Byte* b : {&r.CondKind, &r.CondNumber, &r.ThenKind, &r.ThenNumber, &r.ThenLevel, &r.ElseKind,
                    &r.ElseNumber, &r.ElseLevel})
        *b = s.B();
}
void Fill(Seed& s, FanRec& r) {
    r.LightKind = s.B();
    r.LightNumber = s.B();
    r.LightLevel = s.B();
    r.FanRelay = s.B();
    r.Delay = s.I();
    s.T(r.Name);
    r.Mode = s.B();
}
void Fill(Seed& s, MotorRec& r) {
    r.DirectionRelay = s.B();
    r.PowerOutput = s.B();
    r.RunTime = s.I();
    s.T(r.Name);
    r.Reserved = s.B();
}
void Fill(Seed& s, MoodStepRec& r) {
    r.Kind = s.B();
    r.Number = s.B();
    r.Level = s.B();
}
void Fill(Seed& s, TimedMoodStepRec& r) {
    r.Kind = s.B();
    r.Number = s.B();
    r.Level = s.B();
    r.Delay = s.I();
}
void Fill(Seed& s, LocalMoodRec& r) {
    for (auto& st : r.Steps) Fill(s, st);
    r.Toggle = s.B();
    s.T(r.Name);
    r.Room = s.B();
    r.Icon = s.B();
}
void Fill(Seed& s, TimedLocalMoodRec& r) {
    r.Repeat = s.B();
    for (auto& st : r.Steps) Fill(s, st);
    s.T(r.Name);
    r.Room = s.B();
    r.Icon = s.B();
}
void Fill(Seed& s, GeneralMoodRec& r) {
    s.Bytes(r.RelayState);
    s.Bytes(r.DimmerState);
    for (auto& e : r.Extras) Fill(s, e);
    s.T(r.Name);
    r.Room = s.B();
    r.Icon = s.B();
}
void Fill(Seed& s, SensorRec& r) {
    for (Byte* b : {&r.Type, &r.DayValue, &r.NightValue, &r.HeatOutput, &r.CoolOutput, &r.AnalogOutput}) *b = s.B();
    s.T(r.Name);
}
void Fill(Seed& s, SystemSettingsRec& r) {
    r.BaudRate = s.L();
    for (NameText* t : {&r.SiteName, &r.SiteAddress1, &r.SiteAddress2, &r.InstallerName, &r.InstallerAddress1,
                        &r.InstallerAddress2})
        s.T(*t);
    // A fixed value, which draws nothing from the Seed and so leaves the counter alone.
    r.LanguageOffset = 10000;
    for (Byte* b : {&r.RelayDelay, &r.LongPress, &r.HeatingType, &r.CoolingType, &r.HeatCoolDelta,
                    &r.FrostTemperature, &r.AnalogDelta, &r.HumidityHysteresis, &r.LightHysteresis, &r.StartKind,
                    &r.StartNumber, &r.SummerTimeAuto})
        *b = s.B();
    s.Bytes(r.Workdays);
    s.Bytes(r.IdCodeChars);
    s.Bytes(r.IdCodeDigits);
    s.Bytes(r.Reserved);
}
void Fill(Seed& s, ModemSettingsRec& r) {
    r.UseModem = s.B();
    r.ModemType = s.B();
    s.T(r.InitString);
    s.T(r.PhoneNumber);
    s.T(r.CallBackNumber);
}
void Fill(Seed& s, ConditionRec& r) {
    s.T(r.Name);
    s.Bytes(r.TermKind);
    s.Bytes(r.TermNumber);
    s.Bytes(r.TermLevel);
    s.Bytes(r.TermOperator);
}
void Fill(Seed& s, NoActionTimerRec& r) {
    for (Byte* b : {&r.ServiceKind, &r.ServiceNumber, &r.Reserved, &r.Delay}) *b = s.B();
}
void Fill(Seed& s, MessageRec& r) {
    s.T(r.Name);
    s.T(r.Line1);
    s.T(r.Line2);
    r.Interface = s.B();
    r.Beeps = s.B();
}
void Fill(Seed& s, OutputRec& r) {
    s.T(r.Name);
    r.Icon = s.B();
    r.Power = s.I();
    r.Time = s.B();
    r.Room = s.B();
    r.Reserved1 = s.B();
    r.Reserved2 = s.B();
}
void Fill(Seed& s, ModuleRec& r) {
    s.T(r.Name);
    r.Type = s.B();
    r.Base = s.B();
    for (auto& o : r.Outputs) Fill(s, o);
}
void Fill(Seed& s, ProcessFunctionRec& r) {
    s.T(r.Name);
    for (Byte* b : {&r.MonitorKind, &r.MonitorNumber, &r.MonitorLevel, &r.Effect, &r.ActionKind, &r.ActionNumber,
                    &r.ActionLevel})
        *b = s.B();
}
void Fill(Seed& s, NameRec& r) { s.T(r.Name); }

template <class Array>
void FillAll(int section, Array& a) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A new Seed for each record makes its values independent of the array's length and of the
        // records before it.
        Seed s(section, static_cast<int>(i));
        Fill(s, a[i]);
    }
}
template <class Rec>
void FillOne(int section, Rec& r) {
    Seed s(section, 0);
    Fill(s, r);
}

// Calls f(name, a, b) for every array and single record of two installations.
template <class F>
void ForEachPart(const Installation& a, const Installation& b, F&& f) {
    // The arrays have different element types, so f must be a generic callable. It is called for
    // all of them in this order, and a callback that is finished early has to skip the rest
    // itself. InstallationDifference compares the single records on its own.
    f("Rooms", a.Rooms, b.Rooms);
    f("NotConnected", a.NotConnected, b.NotConnected);
    f("Interfaces", a.Interfaces, b.Interfaces);
    f("Transparents", a.Transparents, b.Transparents);
    f("Flags", a.Flags, b.Flags);
    f("TimedFunctions", a.TimedFunctions, b.TimedFunctions);
    f("IfThenElses", a.IfThenElses, b.IfThenElses);
    f("Fans", a.Fans, b.Fans);
    f("Motors", a.Motors, b.Motors);
    f("LocalMoods", a.LocalMoods, b.LocalMoods);
    f("TimedLocalMoods", a.TimedLocalMoods, b.TimedLocalMoods);
    f("GeneralMoods", a.GeneralMoods, b.GeneralMoods);
    f("Sensors", a.Sensors, b.Sensors);
    f("AudioZones", a.AudioZones, b.AudioZones);
    f("SecurityZoneNames", a.SecurityZoneNames, b.SecurityZoneNames);
    f("Conditions", a.Conditions, b.Conditions);
    f("Messages", a.Messages, b.Messages);
    f("Modules", a.Modules, b.Modules);
    f("ProcessFunctions", a.ProcessFunctions, b.ProcessFunctions);
}

}  // namespace

AppStateRec TestAppState() {
    AppStateRec app;
    app.IniLanguage = 0;
    app.IniBaudRate = 9600;
    app.ProgramName = "BRINDEL";
    return app;
}

Installation MakeEmptyInstallation(std::uint8_t model, const AppStateRec& app) {
    Installation inst;
    // The reset comes first, so that the model's limits and built-in elements are set up on a
    // cleared installation and are not wiped again.
    ResetForLoad(inst, app);
    ApplyModel(inst, model);
    return inst;
}

Installation MakeRichInstallation(std::uint8_t model, const AppStateRec& app) {
    Installation inst = MakeEmptyInstallation(model, app);
    // This copy must be taken before the first FillAll, which overwrites the built-in elements
    // that are restored from it below.
    const Installation builtIn = inst;
    // Each call has its own section number, so records at the same index of different arrays get
    // different names.
    FillAll(1, inst.NotConnected);
    FillAll(2, inst.Interfaces);
    FillAll(3, inst.AudioZones);
    FillAll(4, inst.Transparents);
    FillAll(5, inst.TimedFunctions);
    FillAll(6, inst.IfThenElses);
    FillAll(7, inst.Fans);
    FillAll(8, inst.Motors);
    FillAll(9, inst.LocalMoods);
    FillAll(10, inst.TimedLocalMoods);
    FillAll(11, inst.GeneralMoods);
    FillAll(12, inst.Sensors);
    FillOne(13, inst.SystemSettings);
    FillOne(14, inst.ModemSettings);
    FillAll(15, inst.Conditions);
    FillOne(16, inst.NoActionTimer);
    FillAll(17, inst.Messages);
    FillAll(18, inst.Modules);
    FillAll(19, inst.ProcessFunctions);
    FillAll(20, inst.Flags);
    FillAll(21, inst.SecurityZoneNames);
    FillAll(22, inst.Rooms);
    // The model's built-in interfaces and modules stay as the model made them.
    for (std::size_t i = 0; i <= 5; ++i)
        if (!builtIn.Interfaces[i].Name.IsBlank()) inst.Interfaces[i] = builtIn.Interfaces[i];
    // A name that is not blank marks a slot the model filled itself. Slots with a blank name keep
    // their generated values.
    for (std::size_t i = 0; i <= 2; ++i)
        if (!builtIn.Modules[i].Name.IsBlank()) inst.Modules[i] = builtIn.Modules[i];
    // Keys that keep every sensor and audio zone of the model in use: interfaces 6 and up.
    std::size_t key = 6 * ButtonsPerInterface;
    // Makes keys refer to elements 1..count of a kind, one key each. The key number runs across
    // interfaces: the quotient picks the interface and the remainder the button, so the first is
    // button 0 of interface 6. Captured by reference, it carries on in the second call, and audio
    // zones follow the sensors without overwriting them. Only the short function changes; odd keys
    // also get the remote control bit.
    auto refer = [&](Byte kind, int count) {
        for (int n = 1; n <= count; ++n, ++key) {
            ButtonRec& b = inst.Interfaces[key / ButtonsPerInterface].Buttons[key % ButtonsPerInterface];
            b.ShortKind = static_cast<Byte>(kind | ((key & 1) ? RemoteControlBit : 0) | ButtonControlBit);
            b.ShortNumber = static_cast<Byte>(n);
        }
    };
    refer(20, inst.ModelLimits.MaxSensors);
    refer(31, inst.ModelLimits.MaxAudioZones);
    return inst;
}

std::string InstallationDifference(const Installation& a, const Installation& b) {
    // Doubles as the stop flag: once it is set, the loops over later arrays end at once, so the
    // first difference is the one reported. Records are compared in encoded form, which means that
    // a difference shows only if EncodeRecord writes it.
    std::string found;
    ForEachPart(a, b, [&](const char* name, const auto& x, const auto& y) {
        for (std::size_t i = 0; i < x.size() && found.empty(); ++i)
            if (EncodeRecord(x[i]) != EncodeRecord(y[i])) found = std::string(name) + "[" + std::to_string(i) + "]";
    });
    if (!found.empty()) return found;
    if (EncodeRecord(a.SystemSettings) != EncodeRecord(b.SystemSettings)) return "SystemSettings";
    if (EncodeRecord(a.ModemSettings) != EncodeRecord(b.ModemSettings)) return "ModemSettings";
    if (EncodeRecord(a.NoActionTimer) != EncodeRecord(b.NoActionTimer)) return "NoActionTimer";
    if (a.CentralModel != b.CentralModel) return "CentralModel";
    if (!(a.ModelLimits == b.ModelLimits)) return "ModelLimits";
    return "";
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    // A file that cannot be opened gives an empty vector, just like an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, because the stream stays in its failed state through the
    // write.
    if (!out) throw std::runtime_error("cannot write " + path);
}

ScratchFolder::ScratchFolder(const std::string& tag) {
    // The process id separates test programs running at the same time, and the counter separates
    // folders within one program, even when they share a tag.
    static int counter = 0;
    path_ = (std::filesystem::temp_directory_path() /
             ("zeb-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                .string();
    // A folder left by an earlier process with the same id would otherwise hand its files to this
    // test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, which matters because an
    // exception leaving a destructor ends the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace zeb::testing
