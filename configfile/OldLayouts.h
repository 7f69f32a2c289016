#pragma once
// Record layouts of the older file versions and the conversion passes they share. Each reader function
// reads one old record and converts it into the current record in place; fields the old layout lacks are
// set as the conversion prescribes or keep their value.

#include <array>
#include <cstddef>
#include <string>

#include "model/Installation.h"
#include "model/RecordCodec.h"

namespace zeb::oldformat {

// Single fields; a read past the end of the image gives 0 (the reader is then marked failed).
inline Byte U8(ByteReader& in) {
    Byte v = 0;
    in.U8(v);
    return v;
}
inline Integer I16(ByteReader& in) {
    Integer v = 0;
    in.I16(v);
    return v;
}
inline Long I32(ByteReader& in) {
    Long v = 0;
    in.I32(v);
    return v;
}
template <std::size_t N>
void Txt(ByteReader& in, Text<N>& t) {
    in.Txt(t);
}
// n raw bytes as a string.
std::string Chars(ByteReader& in, std::size_t n);
// Leading and trailing blanks removed.
std::string TrimBlanks(const std::string& s);

// count records in the current layout into a[0..count-1] (a count beyond the array is read and dropped).
template <class Rec, std::size_t N>
void ReadCurrent(ByteReader& in, std::array<Rec, N>& a, int count) {
    Rec scratch;
    for (int i = 0; i < count; ++i) Decode(in, static_cast<std::size_t>(i) < N ? a[static_cast<std::size_t>(i)] : scratch);
}

// The icon of an old output: "L" a light, "S" a device, every other byte not visible.
Byte IconFromLetter(Byte letter);

// Layouts shared by several versions.
void ReadMotorRec54(ByteReader& in, MotorRec& r);
void ReadLocalMoodRec81(ByteReader& in, LocalMoodRec& r);
void ReadTimedLocalMoodRec101(ByteReader& in, TimedLocalMoodRec& r);
void ReadGeneralMoodRec366(ByteReader& in, GeneralMoodRec& r);
void ReadModuleRec484(ByteReader& in, ModuleRec& r);
// The 340-byte settings (withStart) or the 338-byte settings of version 25 (no StartKind, StartNumber).
void ReadSystemSettingsRec340(ByteReader& in, SystemSettingsRec& r, bool withStart);
// OptionRec14: only its last byte is kept, as LongPress.
void ReadOptionRec14(ByteReader& in, SystemSettingsRec& r);

using KeyZoneNames = std::array<NameText, 8>;
KeyZoneNames ReadKeyZoneNames(ByteReader& in);

// Passes over the keys of every interface, 0 to 99.
// Long-function pass: the long function follows from the short one (versions 10, 11, 24 to 27).
void LongFunctionPass(Installation& inst);
// Kind pass: long kind 17 becomes 6 (a motor), flag bits kept (versions 28 to 40).
void KindPass(Installation& inst);
// Zone-name pass: a key whose long kind is 61 names its security zone after its key position's name;
// the last such key wins (versions 37 to 40).
void ZoneNamePass(Installation& inst, const KeyZoneNames& names);

// The count of a section by model, from a five-entry row; entries < 0 stand for the model's MaxSensors.
int CountFor(const Installation& inst, const std::array<int, 5>& row);

// Counts that do not come from the model's capacities.
inline constexpr std::array<int, 5> OldInterfaceRecords = {100, 41, 11, 21, 21};      // versions 24 to 37
inline constexpr std::array<int, 5> OldSensorRecords = {-1, 16, -1, 10, -1};          // versions 24 to 40
inline constexpr std::array<int, 5> ModuleRecordsV24 = {37, 18, 5, 10, 10};           // versions 24 to 37
inline constexpr std::array<int, 5> ModuleRecordsV38 = {37, 18, 5, 14, 14};           // versions 38 to 60
inline constexpr std::array<int, 5> MotorRecordsV38 = {40, 40, 40, 30, 30};           // versions 28 to 60

}  // namespace zeb::oldformat
