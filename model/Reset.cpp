/*
 * Returns installation elements to their free state, singly, by kind or across the whole
 * installation. The record overloads do the field work; the index overloads reach them through
 * ClearAt, which checks the bounds, and ClearElement picks the array from an element kind.
 * ResetInstallation runs the record overloads over whole arrays and fills in default settings. The
 * two purge functions first mark what the interface keys refer to, repairing keys with impossible
 * numbers on the way, and then clear the unmarked records.
 */
#include "model/Reset.h"

#include <array>
#include <cstddef>

#include "model/CodePage.h"
#include "model/Kinds.h"
#include "model/ValueKinds.h"
#include "model/Prompter.h"
#include "model/Strings.h"

namespace zeb {

void ClearNotConnected(NotConnectedRec& r) {
    r.Name.Clear();
    // Clear blanks a text, but this one-character field becomes a zero byte, so a cleared record
    // differs here from a newly constructed one.
    r.Reserved.Chars[0] = '\0';
    r.ReservedValue = 0;
}

void ClearTransparent(TransparentRec& r) {
    r.Name.Clear();
    r.TargetKind = 0;
    r.TargetNumber = 0;
}

void ClearInterface(InterfaceRec& r) {
    r.Name.Clear();
    r.Type = 0;
    r.AudioZoneIr = 0;
    r.SensorZone = 0;
    for (ButtonRec& b : r.Buttons) {
        // The whole byte is zeroed, so the button-control and remote-control bits go too, whereas
        // MarkReference drops only the kind and keeps them.
        b.ShortKind = 0;
        b.ShortNumber = 0;
        b.LongKind = 0;
        b.LongNumber = 0;
        b.Comment.Clear();
        b.EngravingTop.Clear();
        b.EngravingBottom.Clear();
    }
}

void ClearSensor(SensorRec& r) {
    r.Name.Clear();
    r.Type = 0;
    r.DayValue = 0;
    r.NightValue = 0;
    r.HeatOutput = 0;
    r.CoolOutput = 0;
}

void ClearAudioZone(AudioZoneRec& r) {
    r.Name.Clear();
    r.ZoneType = 0;
    r.SystemZone = 0;
}

void ClearTimedFunction(TimedFunctionRec& r) {
    r.TargetKind = 0;
    r.TargetNumber = 0;
    r.Level = 0;
    r.Delay = 0;
    r.Name.Clear();
}

void ClearMotor(MotorRec& r) {
    r.DirectionRelay = 0;
    r.PowerOutput = 0;
    r.RunTime = 0;
    r.Name.Clear();
}

void ClearFan(FanRec& r) {
    r.LightKind = 0;
    r.LightNumber = 0;
    r.LightLevel = 0;
    r.FanRelay = 0;
    r.Delay = 0;
    r.Name.Clear();
    r.Mode = 0;
}

void ClearLocalMood(LocalMoodRec& r) {
    r.Toggle = 0;
    r.Name.Clear();
    for (MoodStepRec& s : r.Steps) s = MoodStepRec{};
}

void ClearTimedLocalMood(TimedLocalMoodRec& r) {
    r.Name.Clear();
    r.Repeat = 0;
    for (TimedMoodStepRec& s : r.Steps) s = TimedMoodStepRec{};
}

void ClearGeneralMood(GeneralMoodRec& r) {
    r.Name.Clear();
    // Entry 0 belongs to no output, so relays 1 to 184 and, below, dimmers 1 to 120 are set. A
    // default-constructed record holds 0 here instead, so it does not equal a cleared mood.
    for (std::size_t i = 1; i < r.RelayState.size(); ++i) r.RelayState[i] = UncoupledLevel;
    for (std::size_t i = 1; i < r.DimmerState.size(); ++i) r.DimmerState[i] = UncoupledLevel;
    for (std::size_t i = 0; i <= 4; ++i) r.Extras[i] = MoodStepRec{};
}

void ClearCondition(ConditionRec& r) {
    r.Name.Clear();
    for (std::size_t i = 0; i <= 4; ++i) {
        r.TermKind[i] = 0;
        r.TermNumber[i] = 0;
        r.TermLevel[i] = 0;
        // Zero decodes as Equal in the low nibble and Or in the high nibble.
        r.TermOperator[i] = 0;
    }
}

void ClearMessage(MessageRec& r) {
    r.Line1.Clear();
    r.Line2.Clear();
    r.Name.Clear();
    // 0 is also a working value, an alarm on all display interfaces, so the blank Name, not this
    // field, tells that the entry is free.
    r.Interface = 0;
}

void ClearModule(ModuleRec& r) {
    r.Name.Clear();
    r.Type = 0;
    r.Base = 0;
    for (OutputRec& o : r.Outputs) {
        o.Name.Clear();
        o.Icon = 0;
        o.Power = 0;
        o.Time = 0;
        o.Room = 0;
    }
}

void ClearIfThenElse(IfThenElseRec& r) {
    r.Name.Clear();
    r.CondKind = 0;
    r.CondNumber = 0;
    r.ThenKind = 0;
    r.ThenNumber = 0;
    r.ThenLevel = 0;
    r.ElseKind = 0;
    r.ElseNumber = 0;
    r.ElseLevel = 0;
}

void ClearProcessFunction(ProcessFunctionRec& r) {
    r.Name.Clear();
    r.MonitorKind = 0;
    r.MonitorNumber = 0;
    r.MonitorLevel = 0;
    r.Effect = 0;
    r.ActionKind = 0;
    r.ActionNumber = 0;
    r.ActionLevel = 0;
}

void ClearFlag(NameRec& r) { r.Name.Clear(); }

void ClearRoom(RoomRec& r) {
    r.Name.Clear();
    r.AudioZone = 0;
    for (std::size_t i = 0; i <= 4; ++i) r.SensorZones[i] = 0;
}

namespace {

// Applies clear to array[index] when index lies inside the array; otherwise does nothing.
template <class Array, class Clear> void ClearAt(Array& array, int index, Clear clear) {
    // For an array of 32 records, indexes 0 to 31 pass, while -1 and 32 return without calling
    // clear. The caller gets no sign that nothing was done.
    if (index < 0 || static_cast<std::size_t>(index) >= array.size()) return;
    clear(array[static_cast<std::size_t>(index)]);
}

}  // namespace

void ClearNotConnected(Installation& inst, int index) {
    // The lambda selects the record overload. The bare function name would not compile here,
    // because Clear cannot be deduced from an overloaded name.
    ClearAt(inst.NotConnected, index, [](NotConnectedRec& r) { ClearNotConnected(r); });
}
// Gives relays and dimmers a branch in ClearElement that ends quietly instead of in the error box.
void ClearOutputNoop(Installation&, int) {}
void ClearTransparent(Installation& inst, int index) {
    ClearAt(inst.Transparents, index, [](TransparentRec& r) { ClearTransparent(r); });
}
void ClearInterface(Installation& inst, int index) {
    ClearAt(inst.Interfaces, index, [](InterfaceRec& r) { ClearInterface(r); });
}
void ClearSensor(Installation& inst, int index) {
    ClearAt(inst.Sensors, index, [](SensorRec& r) { ClearSensor(r); });
}
void ClearAudioZone(Installation& inst, int index) {
    ClearAt(inst.AudioZones, index, [](AudioZoneRec& r) { ClearAudioZone(r); });
}
void ClearTimedFunction(Installation& inst, int index) {
    ClearAt(inst.TimedFunctions, index, [](TimedFunctionRec& r) { ClearTimedFunction(r); });
}
void ClearMotor(Installation& inst, int index) {
    ClearAt(inst.Motors, index, [](MotorRec& r) { ClearMotor(r); });
}
void ClearFan(Installation& inst, int index) {
    ClearAt(inst.Fans, index, [](FanRec& r) { ClearFan(r); });
}
void ClearLocalMood(Installation& inst, int index) {
    ClearAt(inst.LocalMoods, index, [](LocalMoodRec& r) { ClearLocalMood(r); });
}
void ClearTimedLocalMood(Installation& inst, int index) {
    ClearAt(inst.TimedLocalMoods, index, [](TimedLocalMoodRec& r) { ClearTimedLocalMood(r); });
}
void ClearGeneralMood(Installation& inst, int index) {
    ClearAt(inst.GeneralMoods, index, [](GeneralMoodRec& r) { ClearGeneralMood(r); });
}
void ClearCondition(Installation& inst, int index) {
    ClearAt(inst.Conditions, index, [](ConditionRec& r) { ClearCondition(r); });
}
void ClearMessage(Installation& inst, int index) {
    ClearAt(inst.Messages, index, [](MessageRec& r) { ClearMessage(r); });
}
void ClearModule(Installation& inst, int index) {
    ClearAt(inst.Modules, index, [](ModuleRec& r) { ClearModule(r); });
}

// The box appears only for a kind without a case; a bad index of a handled kind is dropped
// silently by ClearAt. Sensors and audio zones have no case, so asking for one shows the box
// although index overloads exist for both.
void ClearElement(Installation& inst, int kind, int index, std::string_view applicationTitle) {
    switch (kind) {
        case ElementKind::None: ClearNotConnected(inst, index); return;
        case ElementKind::Relay:
        case ElementKind::Dimmer: ClearOutputNoop(inst, index); return;
        case ElementKind::ProcessFunction:
            ClearAt(inst.ProcessFunctions, index, [](ProcessFunctionRec& r) { ClearProcessFunction(r); });
            return;
        case ElementKind::IfThenElse:
            ClearAt(inst.IfThenElses, index, [](IfThenElseRec& r) { ClearIfThenElse(r); });
            return;
        case ElementKind::TimedFunction:
        case ElementKind::MotionDetector: ClearTimedFunction(inst, index); return;
        case ElementKind::Motor: ClearMotor(inst, index); return;
        case ElementKind::Fan: ClearFan(inst, index); return;
        case ElementKind::LocalMood: ClearLocalMood(inst, index); return;
        case ElementKind::TimedLocalMood: ClearTimedLocalMood(inst, index); return;
        case ElementKind::GeneralMood: ClearGeneralMood(inst, index); return;
        case ElementKind::Transparent: ClearTransparent(inst, index); return;
        case ElementKind::Flag: ClearAt(inst.Flags, index, [](NameRec& r) { ClearFlag(r); }); return;
        case ElementKind::Message: ClearMessage(inst, index); return;
        case ElementKind::Condition: ClearCondition(inst, index); return;
        case ElementKind::Room: ClearAt(inst.Rooms, index, [](RoomRec& r) { ClearRoom(r); }); return;
        default: {
            BoxRequest box;
            box.Title = std::string(applicationTitle);
            box.Text = CannotRemoveItemText;
            box.Buttons = BoxButtons::Ok;
            CurrentPrompter().Show(box);
            return;
        }
    }
}

// Works in place, so a field that neither a Clear function nor this body sets keeps its old value.
// With IniLanguage 5000, for example, the name of room 0 is text 1060 + 5000 = 6060.
void ResetInstallation(Installation& inst, const AppStateRec& app) {
    // Relay outputs 0..184 and dimmer outputs 0..120 have no record of their own: nothing to clear.
    for (auto& r : inst.NotConnected) ClearNotConnected(r);
    for (auto& r : inst.Interfaces) ClearInterface(r);
    for (auto& r : inst.Transparents) ClearTransparent(r);
    for (auto& r : inst.TimedFunctions) ClearTimedFunction(r);
    for (auto& r : inst.Fans) ClearFan(r);
    for (auto& r : inst.Motors) ClearMotor(r);
    for (auto& r : inst.LocalMoods) ClearLocalMood(r);
    for (auto& r : inst.TimedLocalMoods) ClearTimedLocalMood(r);
    for (auto& r : inst.GeneralMoods) ClearGeneralMood(r);
    for (auto& r : inst.Sensors) ClearSensor(r);
    for (auto& r : inst.AudioZones) ClearAudioZone(r);

    SystemSettingsRec& s = inst.SystemSettings;
    s.Workdays = {1, 1, 1, 1, 1, 0, 0};
    s.HeatingType = 0;
    s.CoolingType = 0;
    s.SiteName.Clear();
    s.SiteAddress1.Clear();
    s.SiteAddress2.Clear();
    s.InstallerName.Clear();
    s.InstallerAddress1.Clear();
    s.InstallerAddress2.Clear();
    s.BaudRate = app.IniBaudRate;
    s.LanguageOffset = app.IniLanguage;
    // The installation's language is the language the program shows: from here on (the room names below
    // included) texts come in the settings file's language.
    SetLanguageOffset(app.IniLanguage);
    s.LightHysteresis = 5;
    s.HumidityHysteresis = 5;
    s.FrostTemperature = 90;
    s.HeatCoolDelta = 3;
    s.AnalogDelta = 5;
    s.IdCodeChars.fill(0);
    s.IdCodeDigits.fill(0);
    s.RelayDelay = 25;
    s.LongPress = 1;
    s.StartKind = 0;
    s.StartNumber = 0;
    s.SummerTimeAuto = 255;

    ModemSettingsRec& m = inst.ModemSettings;
    m.UseModem = 0;
    m.ModemType = 0;
    // ATZ0 is the Hayes command that resets a modem to its stored profile 0.
    m.InitString = "ATZ0";
    m.PhoneNumber.Clear();
    m.CallBackNumber.Clear();

    for (auto& r : inst.Conditions) ClearCondition(r);

    inst.NoActionTimer.ServiceKind = 0;
    inst.NoActionTimer.ServiceNumber = 0;
    inst.NoActionTimer.Reserved = 0;
    inst.NoActionTimer.Delay = 40;  // ten hours

    for (auto& r : inst.Messages) ClearMessage(r);
    for (auto& r : inst.Modules) ClearModule(r);
    for (auto& r : inst.ProcessFunctions) ClearProcessFunction(r);
    for (auto& r : inst.IfThenElses) ClearIfThenElse(r);
    for (auto& r : inst.Flags) ClearFlag(r);
    // Starts at 5 because ClearRoom would also wipe the audio zone and sensors of the first five
    // rooms, which are only renamed below.
    for (std::size_t i = 5; i < inst.Rooms.size(); ++i) ClearRoom(inst.Rooms[i]);

    // Rooms 0..4 get their default names; their audio zone and sensors stay as they are.
    for (std::size_t i = 0; i < 5; ++i) inst.Rooms[i].Name = Utf8ToRaw(GetText(1060 + static_cast<int>(i)));
}

namespace {

using UsedElements = std::array<bool, 32>;

// Marks the element a key of `kind` refers to. A key of that kind whose number names no element loses its
// function; its flag bits stay.
void MarkReference(ButtonRec& key, int kind, UsedElements& used) {
    // The mask strips the two flag bits before comparing: ShortKind 0x54 is button control (0x40)
    // plus kind 0x14, which is 20, so it counts as a sensor key. LongKind is not looked at.
    if ((key.ShortKind & KindBits) != kind) return;
    // Key numbers count from 1, so 1 marks used[0] and 32 marks used[31]. A key with ShortKind
    // 0x54 and number 33 is left with ShortKind 0x40 and number 0.
    if (key.ShortNumber == 0 || key.ShortNumber > used.size()) {
        key.ShortKind &= static_cast<Byte>(ButtonControlBit | RemoteControlBit);
        key.ShortNumber = 0;
        return;
    }
    used[key.ShortNumber - 1u] = true;
}

// The double bound keeps the walk inside both arrays: a shorter element array is not overrun, and
// records past index 31 of a longer one stay untouched.
template <class Array, class Clear> void ClearUnused(const UsedElements& used, Array& elements, Clear clear) {
    for (std::size_t i = 0; i < used.size() && i < elements.size(); ++i)
        if (!used[i]) clear(elements[i]);
}

}  // namespace

// The keys of every interface are walked before anything is cleared, since the last key may hold
// the only reference to a sensor. Other fields, such as RoomRec.SensorZones or
// InterfaceRec.SensorZone, do not count, so a sensor named only there is cleared.
void PurgeUnusedSensors(Installation& inst) {
    UsedElements sensors{};
    for (InterfaceRec& itf : inst.Interfaces)
        for (ButtonRec& key : itf.Buttons) MarkReference(key, ElementKind::Sensor, sensors);
    ClearUnused(sensors, inst.Sensors, [](SensorRec& r) { ClearSensor(r); });
}

void PurgeUnusedZones(Installation& inst, InterfaceRec* extra) {
    // One walk over the keys serves both kinds: each key is looked at for sensors and then for audio zones,
    // exactly as two walks one after the other would.
    UsedElements sensors{};
    UsedElements zones{};
    // Captures by reference so that the stored interfaces and extra fill the same two flag arrays.
    // A key has one short kind, so at most one of the two calls acts on it.
    auto mark = [&](InterfaceRec& itf) {
        for (ButtonRec& key : itf.Buttons) {
            MarkReference(key, ElementKind::Sensor, sensors);
            MarkReference(key, ElementKind::AudioZone, zones);
        }
    };
    for (InterfaceRec& itf : inst.Interfaces) mark(itf);
    // Must run before the clearing below; otherwise a sensor or zone referred to only by the
    // interface being edited would be wiped. MarkReference may change the keys of extra, so the
    // caller's record can be modified.
    if (extra) mark(*extra);
    ClearUnused(sensors, inst.Sensors, [](SensorRec& r) { ClearSensor(r); });
    ClearUnused(zones, inst.AudioZones, [](AudioZoneRec& r) { ClearAudioZone(r); });
}

}  // namespace zeb
