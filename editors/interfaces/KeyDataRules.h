#pragma once
// The rules of the sensor, audio-zone and alarm-code panels of the interface editor, without a window.
//
// The panels change shared records (Sensors, AudioZones, SecurityZoneNames). They do so in the editor's
// working transaction, a copy of the installation taken when the editor opens: the keys of the working
// interface refer to records of that copy, and only OK writes the three tables back (StoreSharedKeyData).
// Cancel therefore leaves every sensor, zone and code name as it was, and a record freed in the editor can
// never be handed to a second key while a stored key still points to it.

#include <cstdint>

#include "model/Installation.h"
#include "model/Records.h"

namespace zeb {

// Writes the sensors, audio zones and alarm-code names of the working transaction into the installation.
void StoreSharedKeyData(const Installation& work, Installation& inst);

// ---- sensors (interface types 11, 12 and 21) ----

// What choosing sensor type t in the sensor-type list does for a key.
enum class SensorTypeAction {
    Nothing,     // the key keeps what it has
    Free,        // "No sensor" for a key with a sensor: the sensor is freed
    Problem,     // the key holds another function: "Problem: Can not change sensor!" and the key is emptied
    ChangeType,  // another type for the key's sensor
    Allocate,    // a sensor for a key without one
};
SensorTypeAction SensorTypeChoice(int t, const ButtonRec& key, const Installation& work);

// The sensor record of a key (kind 20, number 1..32), or nullptr.
SensorRec* KeySensor(Installation& work, const ButtonRec& key);
const SensorRec* KeySensor(const Installation& work, const ButtonRec& key);

// The Type byte of a sensor of type t as the list sets it: a temperature sensor starts with a
// compensation of -2.0 °C (161); the other types have no compensation bits.
Byte SensorTypeByte(int t);
inline int SensorTypeOf(const SensorRec& s) { return s.Type & 7; }

// The raw temperature (80 = 0.0 °C, steps of 0.5 °C) that shows a temperature sensor's compensation, and
// the Type byte that stores a raw compensation (clamped to -5.0..+5.0 °C; 0.0 °C without the sign bit).
int CompensationRaw(Byte type);
Byte TypeWithCompensation(Byte type, int raw);

// Raw temperature of 5.0 °C: the day and night temperature a sensor starts with when it gets an output.
inline constexpr Byte StartTemperature = 90;

// Takes a free sensor of the working transaction for key: named "Sensor <index>", of type t, the key's kind
// set to 20 (flags kept) and its number to index + 1. A new temperature sensor stores the day and night
// temperature that it shows (5.0 °C). -1 when no sensor is free (the caller has shown the message).
int AllocateSensor(Installation& work, ButtonRec& key, int t, const std::string& name);
// Frees the key's sensor and empties the key's reference (flags kept).
void FreeSensor(Installation& work, ButtonRec& key);
// Another type for the key's sensor (the compensation bits go; a temperature sensor gets -2.0 °C and, if
// it has none yet, its start temperatures).
void ChangeSensorType(SensorRec& sensor, int t);

// The three outputs of a temperature sensor.
enum class TemperatureOutput { Heat, Cool, Analog };
// Stores output number n (0 = none). The first output starts day and night at 5.0 °C when they are not
// set yet; the last output set back to none leaves the temperatures unset (0, shown as -40.0 °C).
// True when the temperature boxes are in use (the sensor has an output).
bool SetTemperatureOutput(SensorRec& sensor, TemperatureOutput which, int n);
inline bool HasTemperatureOutput(const SensorRec& s) { return s.HeatOutput || s.CoolOutput || s.AnalogOutput; }

// ---- audio zones (interface types 14, 15, 22 and 27) ----

// The zone record of a key (kind 31, number 1..32), or nullptr.
AudioZoneRec* KeyAudioZone(Installation& work, const ButtonRec& key);
// Takes a free zone for key currentKey of an interface of the type, named name: ZoneType and zone number
// by type (14: 1 and key + 1; 22: 4 and key + 1; 27: 5 and key + 1; 15: 2 and 0). -1 when none is free
// (the caller has shown the message).
int CreateAudioZone(Installation& work, ButtonRec& key, int interfaceType, int currentKey, const std::string& name);
// Frees the key's zone and empties the key's reference (flags kept).
void FreeAudioZone(Installation& work, ButtonRec& key);
// Sets the audio-system number (bits 5-7) of the zones of every key 0..7 of the interface.
void SetAudioSystemNumber(Installation& work, const InterfaceRec& iface, int number);

// ---- alarm codes (interface type 24) ----

// Whether any other key (of the working interface at workAddress, or of a stored alarm interface at another
// address) uses the code.
bool AlarmCodeUsedElsewhere(const Installation& inst, const InterfaceRec& iface, int workAddress, int key, int code);
// Choosing code c for key (0 = "None"); name is the text of the name box. A code chosen for a key stores the
// name box under the code the key had so far; "None" empties the key's code (its function stays) and
// blanks the old code's name only when no other key uses it.
void ChooseAlarmCode(Installation& work, const Installation& inst, InterfaceRec& iface, int workAddress, int key, int c,
                     const std::string& name);
// The code's name emptied and the box left: the key loses its code and its function (flags kept); the
// name is blanked only when no other key uses the code.
void EmptyAlarmCodeName(Installation& work, const Installation& inst, InterfaceRec& iface, int workAddress, int key);

}  // namespace zeb
