// Blocks 0 (input interfaces), 12 (sensors), 15 (system settings and no-action timer), 16 (audio zones)
// and 19 (display messages).

#include <string>

#include "centraltables/BlockIo.h"
#include "centraltables/CentralTables.h"
#include "centraltables/TableModel.h"

namespace zeb {

namespace {
// Three leading bytes plus four for each key give 3 + 4 * 8 = 35. The build and the parse both
// step by this size, so a new field means changing the constant and both functions together.
constexpr int InterfaceSize = 35;
constexpr int Keys = 8;
// The 17-byte name field is followed by six single-byte values, 17 + 6 = 23.
constexpr int SensorSize = 23;
constexpr int SensorNameBytes = 16;   // name characters sent; byte 16 is always a space
constexpr int SensorNameField = 17;   // characters a receive puts into the name
constexpr int SettingsSize = 37;
constexpr int AudioZoneSize = 2;
// Two lines of 16 bytes plus the interface and beep bytes, 2 * 16 + 2 = 34.
constexpr int MessageSize = 34;
constexpr int LineBytes = 16;
constexpr uint8_t Space = 32;

// The bytes of a text without its leading and trailing blanks.
std::string Trimmed(const std::string& s) {
    // Only the space character counts as blank, so tabs and zero bytes are kept. An empty or
    // all-space text has no match and returns early, which keeps npos out of the subtraction
    // below.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    // For "  Hall " first is 2 and last is 5, so 5 - 2 + 1 = 4 characters are kept. Blanks inside
    // the text stay.
    return s.substr(first, last - first + 1);
}

// Writes up to width bytes of text at offset and fills the rest of the field with spaces.
void PutText(blockio::Writer& w, int offset, const std::string& text, int width) {
    // Text longer than width is cut, and every byte of the field is written, so no earlier content
    // shows through. With width 16, "Hall" becomes four letters and 12 spaces. The cast carries
    // characters above 127 over with their byte value intact.
    for (int c = 0; c < width; ++c)
        w.Byte(offset + c, c < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[c]) : Space);
}

// Returns exactly the raw field: padding spaces and zero bytes stay in the string, so a caller
// that wants a shorter text has to trim it.
std::string GetBytes(const blockio::Reader& r, int offset, int width) {
    std::string s;
    for (int c = 0; c < width; ++c) s.push_back(static_cast<char>(r.Byte(offset + c)));
    return s;
}
}  // namespace

// Lays out one fixed-size record per interface in the block's build area, at the offsets that
// ParseInterfaceTable reads from the receive area. If the store does not have the block, nothing
// is changed.
void BuildInterfaceTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    // Addresses count from 0, so the highest address needs one more record than its own value: a
    // maximum of 31 asks for 32 records.
    const int count = tables::Count(inst.Interfaces, tables::Limits(inst).MaxInterfaceAddress + 1);
    w.SetLength(count * InterfaceSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * InterfaceSize;
        const auto& f = inst.Interfaces[i];
        w.Byte(o, f.Type);
        w.Byte(o + 1, f.AudioZoneIr);
        w.Byte(o + 2, f.SensorZone);
        for (int k = 0; k < Keys; ++k) {
            const auto& b = f.Buttons[k];
            // Key k takes four bytes from o + 3 + 4 * k, the short press pair before the long
            // press pair. For interface 4, o is 140, so key 2 fills bytes 151 to 154.
            w.Byte(o + 3 + 4 * k, b.ShortKind);
            w.Byte(o + 4 + 4 * k, b.ShortNumber);
            w.Byte(o + 5 + 4 * k, b.LongKind);
            w.Byte(o + 6 + 4 * k, b.LongNumber);
        }
    }
}

// Overwrites the interfaces in place from the receive area. The record count comes from the
// installation's own array and limits, not from the received data, so records beyond that count
// keep their values.
void ParseInterfaceTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.Interfaces, tables::Limits(inst).MaxInterfaceAddress + 1);
    for (int i = 0; i < count; ++i) {
        const int o = i * InterfaceSize;
        auto& f = inst.Interfaces[i];
        f.Type = r.Byte(o);
        f.AudioZoneIr = r.Byte(o + 1);
        f.SensorZone = r.Byte(o + 2);
        for (int k = 0; k < Keys; ++k) {
            auto& b = f.Buttons[k];
            b.ShortKind = r.Byte(o + 3 + 4 * k);
            b.ShortNumber = r.Byte(o + 4 + 4 * k);
            b.LongKind = r.Byte(o + 5 + 4 * k);
            b.LongNumber = r.Byte(o + 6 + 4 * k);
        }
        // The block carries no names, so an interface in use gets a default one here. Type 0
        // otherwise leaves the name as it was, but interface 0 is named even with type 0.
        if (f.Type != 0 || i == 0) tables::SetDefaultName(f.Name, 201, i);
    }
}

// Cuts the trimmed name to 16 bytes and writes it into a 17-byte field, so the padding supplies
// the closing space. A 20-character name sends its first 16 characters and one space. Trimming has
// to come before the cut, or leading blanks would use up part of the 16.
void BuildSensorTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.Sensors, tables::Limits(inst).MaxSensors);
    w.SetLength(count * SensorSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * SensorSize;
        const auto& s = inst.Sensors[i];
        // The name is sent without its leading and trailing blanks, so a name that starts with blanks
        // loses none of its characters.
        PutText(w, o, Trimmed(tables::TextBytes(s.Name)).substr(0, SensorNameBytes), SensorNameField);
        w.Byte(o + 17, s.Type);
        w.Byte(o + 18, s.DayValue);
        w.Byte(o + 19, s.NightValue);
        w.Byte(o + 20, s.HeatOutput);
        w.Byte(o + 21, s.CoolOutput);
        w.Byte(o + 22, s.AnalogOutput);
    }
}

void ParseSensorTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.Sensors, tables::Limits(inst).MaxSensors);
    for (int i = 0; i < count; ++i) {
        const int o = i * SensorSize;
        auto& s = inst.Sensors[i];
        // All 17 bytes are stored, including the padding spaces. They do not build up over
        // repeated transfers, because BuildSensorTable trims the name again before sending it.
        tables::SetTextBytes(s.Name, GetBytes(r, o, SensorNameField));
        s.Type = r.Byte(o + 17);
        s.DayValue = r.Byte(o + 18);
        s.NightValue = r.Byte(o + 19);
        s.HeatOutput = r.Byte(o + 20);
        s.CoolOutput = r.Byte(o + 21);
        s.AnalogOutput = r.Byte(o + 22);
    }
}

// Unlike the other tables here, this one is a single record of fixed length, with no count. It
// merges two structures, the system settings and the no-action timer, so the offsets are written
// out by hand and must match ParseSettingsTable byte for byte.
void BuildSettingsTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const auto& s = inst.SystemSettings;
    const auto& t = inst.NoActionTimer;
    w.SetLength(SettingsSize);
    for (int d = 0; d < 7; ++d) w.Byte(d, s.Workdays[d]);
    w.Byte(7, s.HeatingType);
    w.Byte(8, s.CoolingType);
    w.Byte(9, s.HeatCoolDelta);
    w.Byte(10, s.AnalogDelta);
    w.Byte(11, s.FrostTemperature);
    w.Byte(12, s.HumidityHysteresis);
    w.Byte(13, s.LightHysteresis);
    // The two halves of the id code lie one after the other, seven bytes each: characters in 14 to
    // 20 and digits in 21 to 27.
    for (int c = 0; c < 7; ++c) w.Byte(14 + c, s.IdCodeChars[c]);
    for (int c = 0; c < 7; ++c) w.Byte(21 + c, s.IdCodeDigits[c]);
    // byte 28 stays 0
    w.Byte(29, s.RelayDelay);
    // The timer's three bytes sit between settings fields, so the order here follows the block
    // layout and not the grouping of the structures.
    w.Byte(30, t.ServiceKind);
    w.Byte(31, t.ServiceNumber);
    w.Byte(32, t.Delay);
    w.Byte(33, s.LongPress);
    w.Byte(34, s.StartKind);
    w.Byte(35, s.StartNumber);
    w.Byte(36, s.SummerTimeAuto);
}

// Mirrors BuildSettingsTable. Byte 28 belongs to no field and is not read, so whatever arrives
// there is dropped.
void ParseSettingsTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    auto& s = inst.SystemSettings;
    auto& t = inst.NoActionTimer;
    for (int d = 0; d < 7; ++d) s.Workdays[d] = r.Byte(d);
    s.HeatingType = r.Byte(7);
    s.CoolingType = r.Byte(8);
    s.HeatCoolDelta = r.Byte(9);
    s.AnalogDelta = r.Byte(10);
    s.FrostTemperature = r.Byte(11);
    s.HumidityHysteresis = r.Byte(12);
    s.LightHysteresis = r.Byte(13);
    for (int c = 0; c < 7; ++c) s.IdCodeChars[c] = r.Byte(14 + c);
    for (int c = 0; c < 7; ++c) s.IdCodeDigits[c] = r.Byte(21 + c);
    s.RelayDelay = r.Byte(29);
    t.ServiceKind = r.Byte(30);
    t.ServiceNumber = r.Byte(31);
    t.Delay = r.Byte(32);
    s.LongPress = r.Byte(33);
    s.StartKind = r.Byte(34);
    s.StartNumber = r.Byte(35);
    s.SummerTimeAuto = r.Byte(36);
}

void BuildAudioZoneTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.AudioZones, tables::Limits(inst).MaxAudioZones);
    w.SetLength(count * AudioZoneSize);
    for (int i = 0; i < count; ++i) {
        w.Byte(i * AudioZoneSize, inst.AudioZones[i].ZoneType);
        w.Byte(i * AudioZoneSize + 1, inst.AudioZones[i].SystemZone);
    }
}

void ParseAudioZoneTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.AudioZones, tables::Limits(inst).MaxAudioZones);
    for (int i = 0; i < count; ++i) {
        auto& z = inst.AudioZones[i];
        z.ZoneType = r.Byte(i * AudioZoneSize);
        z.SystemZone = r.Byte(i * AudioZoneSize + 1);
        // Zone names do not travel in the block. A zone with a nonzero type gets a default name,
        // while type 0 leaves the present name alone.
        if (z.ZoneType != 0) tables::SetDefaultName(z.Name, 708, i);
    }
}

void BuildMessageTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.Messages);
    w.SetLength(count * MessageSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * MessageSize;
        const auto& m = inst.Messages[i];
        // Lines are sent untrimmed, unlike sensor names, so leading blanks that position a text on
        // the display are kept. Each line is cut or padded to 16 bytes.
        PutText(w, o, tables::TextBytes(m.Line1), LineBytes);
        PutText(w, o + LineBytes, tables::TextBytes(m.Line2), LineBytes);
        w.Byte(o + 32, m.Interface);
        w.Byte(o + 33, m.Beeps);
    }
}

void ParseMessageTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.Messages);
    for (int i = 0; i < count; ++i) {
        const int o = i * MessageSize;
        auto& m = inst.Messages[i];
        const std::string line1 = GetBytes(r, o, LineBytes);
        const std::string line2 = GetBytes(r, o + LineBytes, LineBytes);
        tables::SetTextBytes(m.Line1, line1);
        tables::SetTextBytes(m.Line2, line2);
        m.Interface = r.Byte(o + 32);
        m.Beeps = r.Byte(o + 33);
        // The name has no bytes of its own in the block, so it is rebuilt from both lines. The
        // received padding is included, which makes the text passed on 16 + 1 + 16 = 33 bytes
        // long.
        tables::SetTextBytes(m.Name, line1 + " " + line2);
    }
}

}  // namespace zeb
