/*
 * Ties the keys of an interface to the sensor, audio-zone and alarm-code records they share. A key
 * stores a kind and a number: for sensors and zones the number is the table index plus one, while
 * an alarm code indexes the name table directly. Allocating finds a free record, initializes it
 * and then writes the key's reference; freeing goes the other way, record first and reference
 * last. Alarm codes have no allocation, so their names are kept or blanked by searching for other
 * keys with the same code.
 */
#include "editors/interfaces/KeyDataRules.h"

#include <algorithm>

#include "editors/interfaces/KeyFunctionRules.h"
#include "model/Kinds.h"
#include "model/Reset.h"
#include "texts/ElementCreation.h"

namespace zeb {

// The tables are replaced whole, so a change made to these three tables of inst after work was
// copied is overwritten.
void StoreSharedKeyData(const Installation& work, Installation& inst) {
    inst.Sensors = work.Sensors;
    inst.AudioZones = work.AudioZones;
    inst.SecurityZoneNames = work.SecurityZoneNames;
}

// ---- sensors ----

SensorRec* KeySensor(Installation& work, const ButtonRec& key) {
    // Number 1 means Sensors[0]. An empty number 0 or one past the table gives nullptr instead of
    // an index out of range.
    if (ShortKindOf(key) != ElementKind::Sensor || key.ShortNumber < 1 || key.ShortNumber > static_cast<int>(work.Sensors.size())) return nullptr;
    return &work.Sensors[key.ShortNumber - 1u];
}

const SensorRec* KeySensor(const Installation& work, const ButtonRec& key) {
    // The cast only shares the lookup: the other overload changes nothing in work, and the result
    // goes out as const again.
    return KeySensor(const_cast<Installation&>(work), key);
}

SensorTypeAction SensorTypeChoice(int t, const ButtonRec& key, const Installation& work) {
    const int k = ShortKindOf(key);
    // Tested first, so a key with a foreign function is a problem even when t is 0.
    if (k != 0 && k != ElementKind::Sensor) return SensorTypeAction::Problem;
    if (t == 0) return k == ElementKind::Sensor ? SensorTypeAction::Free : SensorTypeAction::Nothing;
    if (k == 0) return SensorTypeAction::Allocate;
    const SensorRec* s = KeySensor(work, key);
    if (!s) return SensorTypeAction::Allocate;  // a reference to no sensor: a new one
    return SensorTypeOf(*s) == t ? SensorTypeAction::Nothing : SensorTypeAction::ChangeType;
}

// 161 is 128 + 4 * 8 + 1: the sign bit, a size of 4 half degrees in bits 3 to 6, and 1 in the type
// bits. CompensationRaw turns it into 80 - 4 = 76.
Byte SensorTypeByte(int t) { return t == SensorType::Temperature ? Byte{161} : static_cast<Byte>(t & 7); }

int CompensationRaw(Byte type) {
    const int m = (type >> 3) & 15;
    return (type & 128) ? 80 - m : 80 + m;
}

// The inverse of CompensationRaw, keeping only the type bits of the old byte. With type bits 1,
// raw 76 gives 32 + 1 + 128 = 161 and raw 85 gives 40 + 1 = 41. The clamp holds the size to 10,
// which fits the four bits.
Byte TypeWithCompensation(Byte type, int raw) {
    raw = std::clamp(raw, 70, 90);
    const int sensorType = type & 7;
    if (raw < 80) return static_cast<Byte>(((80 - raw) * 8) | sensorType | 128);
    return static_cast<Byte>(((raw - 80) * 8) | sensorType);
}

namespace {

void StartTemperatures(SensorRec& s) {
    // Only two zeros count as unset; if either value is nonzero, both stay as they are.
    if (s.DayValue == 0 && s.NightValue == 0) {
        s.DayValue = StartTemperature;
        s.NightValue = StartTemperature;
    }
}

}  // namespace

int AllocateSensor(Installation& work, ButtonRec& key, int t, const std::string& name) {
    const int i = FindFreeElement(work, ElementKind::Sensor);
    // Returns before the key is written, so without a free sensor the key keeps its reference.
    if (i < 0) return -1;
    InitNewElement(work, ElementKind::Sensor, i, name);
    SetShortFunction(key, ElementKind::Sensor, i + 1);
    SensorRec& s = work.Sensors[static_cast<std::size_t>(i)];
    s.Type = SensorTypeByte(t);
    if (t == SensorType::Temperature && HasTemperatureOutput(s)) StartTemperatures(s);
    return i;
}

void FreeSensor(Installation& work, ButtonRec& key) {
    // The record has to be cleared while the key still names it. A key without a valid sensor only
    // loses its reference.
    if (KeySensor(work, key)) ClearSensor(work, key.ShortNumber - 1);
    ClearShortFunction(key);
}

void ChangeSensorType(SensorRec& s, int t) {
    s.Type = SensorTypeByte(t);
    if (t == SensorType::Temperature && HasTemperatureOutput(s)) StartTemperatures(s);
}

bool SetTemperatureOutput(SensorRec& s, TemperatureOutput which, int n) {
    const Byte b = static_cast<Byte>(n);
    switch (which) {
        case TemperatureOutput::Heat: s.HeatOutput = b; break;
        case TemperatureOutput::Cool: s.CoolOutput = b; break;
        case TemperatureOutput::Analog: s.AnalogOutput = b; break;
    }
    // Checked after the new number is stored, so setting one output to 0 keeps the temperatures
    // while another output is still in use.
    if (HasTemperatureOutput(s)) {
        StartTemperatures(s);
        return true;
    }
    // Zeros mark the pair as unset again, so the next output assigned brings back the start
    // temperatures.
    s.DayValue = 0;
    s.NightValue = 0;
    return false;
}

// ---- audio zones ----

AudioZoneRec* KeyAudioZone(Installation& work, const ButtonRec& key) {
    if (ShortKindOf(key) != ElementKind::AudioZone || key.ShortNumber < 1 || key.ShortNumber > static_cast<int>(work.AudioZones.size()))
        return nullptr;
    return &work.AudioZones[key.ShortNumber - 1u];
}

int CreateAudioZone(Installation& work, ButtonRec& key, int type, int currentKey, const std::string& name) {
    const int i = FindFreeElement(work, ElementKind::AudioZone);
    if (i < 0) return -1;
    InitNewElement(work, ElementKind::AudioZone, i, name);
    SetShortFunction(key, ElementKind::AudioZone, i + 1);
    AudioZoneRec& z = work.AudioZones[static_cast<std::size_t>(i)];
    // currentKey counts from 0 and the zone from 1, so key 2 gets zone 3. A type without a case
    // keeps what InitNewElement left.
    switch (type) {
        case InterfaceType::AudioAccess: z.ZoneType = 1; z.SystemZone = static_cast<Byte>(currentKey + 1); break;
        case InterfaceType::Beo: z.ZoneType = 4; z.SystemZone = static_cast<Byte>(currentKey + 1); break;
        case InterfaceType::Bose: z.ZoneType = 5; z.SystemZone = static_cast<Byte>(currentKey + 1); break;
        case InterfaceType::Rc5Esi: z.ZoneType = 2; z.SystemZone = 0; break;
        default: break;
    }
    return i;
}

void FreeAudioZone(Installation& work, ButtonRec& key) {
    if (KeyAudioZone(work, key)) ClearAudioZone(work, key.ShortNumber - 1);
    ClearShortFunction(key);
}

void SetAudioSystemNumber(Installation& work, const InterfaceRec& iface, int number) {
    number = std::clamp(number, 0, 6);
    // The mask 31 keeps the zone in bits 0 to 4: zone 3 with system 2 becomes 3 | 64 = 67. Keys
    // without a valid zone are skipped.
    for (const ButtonRec& key : iface.Buttons)
        if (AudioZoneRec* z = KeyAudioZone(work, key)) z->SystemZone = static_cast<Byte>((z->SystemZone & 31) | (number << 5));
}

// ---- alarm codes ----

bool AlarmCodeUsedElsewhere(const Installation& inst, const InterfaceRec& iface, int workAddress, int key, int code) {
    auto uses = [code](const ButtonRec& b) { return LongKindOf(b) == ElementKind::SecurityZone && b.LongNumber == code; };
    for (int k = 0; k < 8; ++k)
        if (k != key && uses(iface.Buttons[static_cast<std::size_t>(k)])) return true;
    for (std::size_t a = 0; a < inst.Interfaces.size(); ++a) {
        const InterfaceRec& other = inst.Interfaces[a];
        // The edited interface was already checked through its working copy; its stored entry is
        // passed over because it may still hold codes dropped in the editor.
        if (static_cast<int>(a) == workAddress || other.Name.IsBlank() || other.Type != InterfaceType::Galaxy) continue;
        for (const ButtonRec& b : other.Buttons)
            if (uses(b)) return true;
    }
    return false;
}

namespace {

// The key loses its code; a name that other keys still use stays.
void LeaveAlarmCode(Installation& work, const Installation& inst, InterfaceRec& iface, int workAddress, int key) {
    ButtonRec& b = iface.Buttons[static_cast<std::size_t>(key)];
    // Read before the key is cleared, because the key is the only link to the name entry. 0 stands
    // for no code.
    const int old = LongKindOf(b) == ElementKind::SecurityZone ? b.LongNumber : 0;
    if (old != 0 && !AlarmCodeUsedElsewhere(inst, iface, workAddress, key, old))
        work.SecurityZoneNames[static_cast<std::size_t>(old)].Name.Clear();
    ClearLongFunction(b);
}

}  // namespace

void ChooseAlarmCode(Installation& work, const Installation& inst, InterfaceRec& iface, int workAddress, int key, int c,
                     const std::string& name) {
    ButtonRec& b = iface.Buttons[static_cast<std::size_t>(key)];
    const int old = LongKindOf(b) == ElementKind::SecurityZone ? b.LongNumber : 0;
    if (c != 0) {
        if (LongKindOf(b) == 0) SetLongFunction(b, ElementKind::SecurityZone, 0);
        // The name box's text goes with the code the key leaves; an empty box never blanks a name that other
        // keys still show.
        if (!name.empty() || !AlarmCodeUsedElsewhere(inst, iface, workAddress, key, old))
            work.SecurityZoneNames[static_cast<std::size_t>(old)].Name = name;
        // The key switches only after the name is stored. Going from code 3 to 5 writes the box
        // text to entry 3 and leaves the name in entry 5 alone.
        b.LongNumber = static_cast<Byte>(c);
        return;
    }
    LeaveAlarmCode(work, inst, iface, workAddress, key);
}

void EmptyAlarmCodeName(Installation& work, const Installation& inst, InterfaceRec& iface, int workAddress, int key) {
    LeaveAlarmCode(work, inst, iface, workAddress, key);
    ClearShortFunction(iface.Buttons[static_cast<std::size_t>(key)]);
}

}  // namespace zeb
