// Block 13, the switch table: for every element a key can act on, the keys (interface and key index)
// whose short-press function acts on it.

#include <optional>
#include <vector>

#include "centraltables/BlockIo.h"
#include "centraltables/CentralTables.h"
#include "centraltables/ReverseIndex.h"
#include "centraltables/TableModel.h"

namespace zeb {

namespace {

// Head numbers of the switch table, by the element kind they list.
enum SwitchHead : int {
    HeadDimmer = 0,
    HeadLocalMood = 1,
    HeadTimedLocalMood = 2,
    HeadGeneralMood = 3,
    HeadSensor = 4,
    HeadDay = 5,
    HeadNight = 6,
    HeadFrost = 7,
    HeadClock = 8,
    HeadAudioOn = 9,  // 9..15: On, Off, Tuner, CD, Tape, Video, Aux
    HeadMessage = 16,
    HeadService = 17,
    HeadFlag = 18,
    HeadProcess = 19,
    HeadMotor = 20,
    HeadMotorUpDown = 21,
    HeadRelay = 22,
    SwitchHeadCount = 23,
};

using tables::HeadEntry;
using tables::Target;

std::vector<int> SectionSizes(const ModelLimitsRec& lim) {
    std::vector<int> sizes(SwitchHeadCount, 0);
    sizes[HeadDimmer] = lim.MaxDimmers;
    sizes[HeadLocalMood] = 100;
    sizes[HeadTimedLocalMood] = 10;
    sizes[HeadGeneralMood] = 20;
    for (int h = HeadSensor; h <= HeadFrost; ++h) sizes[h] = lim.MaxSensors;
    sizes[HeadClock] = 6;
    for (int h = HeadAudioOn; h < HeadAudioOn + 7; ++h) sizes[h] = lim.MaxAudioZones;
    sizes[HeadMessage] = 10;
    sizes[HeadService] = 2;
    sizes[HeadFlag] = lim.MaxFlags;
    sizes[HeadProcess] = 10;
    sizes[HeadMotor] = 16;
    sizes[HeadMotorUpDown] = 16;
    sizes[HeadRelay] = lim.MaxRelays;
    return sizes;
}

// The head and element index that a resolved target is listed under; none for a kind without a list or
// a number 0 where numbers count from 1. Bits 6 and 7 of the kind are flags and drop out.
std::optional<HeadEntry> HeadOf(const Target& t) {
    const int kind = t.kind & 63;
    const int n = t.number;
    auto fromOne = [n](int head) -> std::optional<HeadEntry> {
        if (n == 0) return std::nullopt;
        return HeadEntry{head, n - 1};
    };
    switch (kind) {
        case 2: return fromOne(HeadDimmer);
        case 8: return HeadEntry{HeadLocalMood, n};
        case 9: return HeadEntry{HeadTimedLocalMood, n};
        case 10: return HeadEntry{HeadGeneralMood, n};
        case 20: return fromOne(HeadSensor);
        case 26: return fromOne(HeadDay);
        case 25: return fromOne(HeadNight);
        case 24: return fromOne(HeadFrost);
        case 14: return HeadEntry{HeadClock, n};
        case 36: case 37: case 38: case 39: case 40: case 41: case 42:
            return fromOne(HeadAudioOn + kind - 36);
        case 54: return HeadEntry{HeadMessage, n};
        case 53: return HeadEntry{HeadService, n};
        case 15: return HeadEntry{HeadFlag, n};
        case 3: return HeadEntry{HeadProcess, n};
        case 6: return HeadEntry{HeadMotor, n};
        case 55: return HeadEntry{HeadMotorUpDown, n};
        case 1: return fromOne(HeadRelay);
        default: return std::nullopt;
    }
}

// The target of an Up (21), Down (22) or LCD (30) key on sensor s (1-based); `which` is 1 for the heating
// side and 2 for the cooling side.
std::optional<Target> SensorTarget(const Installation& inst, int s, int which) {
    if (s < 1 || s > tables::Limits(inst).MaxSensors || s > static_cast<int>(inst.Sensors.size())) return std::nullopt;
    const auto& sensor = inst.Sensors[static_cast<size_t>(s - 1)];
    if ((sensor.Type & 7) == 1) return Target{1, which == 1 ? sensor.HeatOutput : sensor.CoolOutput};
    return Target{sensor.HeatOutput, sensor.CoolOutput};
}

// The element that key `key` of interface `interfaceIndex` drives with its short press, its function
// followed one step; none when it drives nothing the table can list or names a record that is not there.
std::optional<Target> ResolveSwitchKey(const Installation& inst, int interfaceIndex, int key) {
    if (interfaceIndex < 0 || interfaceIndex >= static_cast<int>(inst.Interfaces.size()) || key < 0 || key > 7)
        return std::nullopt;
    const auto& iface = inst.Interfaces[static_cast<size_t>(interfaceIndex)];
    const auto& button = iface.Buttons[static_cast<size_t>(key)];
    const int f = button.ShortKind & 63;
    const int n = button.ShortNumber;
    std::optional<Target> t;
    switch (f) {
        case 1: case 2: case 3: case 8: case 9: case 10: case 14: case 15: case 20:
        case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 53: case 54:
            t = Target{button.ShortKind, n};
            break;
        case 24: case 25: case 26: {
            const int s = n != 0 ? n : iface.SensorZone;
            if (s != 0) t = Target{button.ShortKind, s};
            break;
        }
        case 4: case 5: case 6: case 12: case 55:
            t = tables::FollowFunction(inst, f, n);
            break;
        case 7:
            if (n < static_cast<int>(inst.Fans.size())) t = Target{inst.Fans[n].LightKind, inst.Fans[n].LightNumber};
            break;
        case 11:
            if (n < static_cast<int>(inst.Transparents.size()))
                t = Target{inst.Transparents[n].TargetKind, inst.Transparents[n].TargetNumber};
            break;
        case 21: case 22:
            t = SensorTarget(inst, n != 0 ? n : iface.SensorZone, f == 21 ? 1 : 2);
            break;
        case 30:
            if (n == 1 || n == 2) t = SensorTarget(inst, iface.SensorZone, n);
            break;
        case 23: t = Target{26, n}; break;
        case 34: t = Target{36, n}; break;
        default: break;  // 32, 33 (volume) and every other value list nothing
    }
    if (!t || (t->kind & 63) == 0) return std::nullopt;
    return t;
}

}  // namespace

void BuildSwitchTree(CommStore& store, const Installation& inst, int block) {
    const auto& lim = tables::Limits(inst);
    const int maxIa = tables::Clamp(lim.MaxInterfaceAddress, static_cast<int>(inst.Interfaces.size()) - 1);
    const int np = (maxIa + 1) * 8;
    tables::ReverseIndex index(maxIa * 8 - 1, np, SectionSizes(lim), "To many variations in SW");

    for (int i = 0; i <= maxIa; ++i) {
        for (int k = 0; k < 8; ++k) {
            const auto target = ResolveSwitchKey(inst, i, k);
            if (!target) continue;
            const auto entry = HeadOf(*target);
            if (!entry) continue;
            index.Add(entry->head, entry->index, static_cast<uint8_t>(i), static_cast<uint8_t>(k));
        }
    }

    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    int o = 0;
    o = index.WritePayload(w, o, 0);  // interfaces
    o = index.WritePayload(w, o, 1);  // keys
    o = index.WriteLinks(w, o);
    for (int head : {HeadLocalMood, HeadTimedLocalMood, HeadGeneralMood, HeadDimmer, HeadSensor, HeadDay, HeadNight,
                     HeadFrost, HeadClock})
        o = index.WriteHeads(w, o, head);
    for (int h = HeadAudioOn; h < HeadAudioOn + 7; ++h) o = index.WriteHeads(w, o, h);
    for (int head : {HeadMessage, HeadService, HeadFlag, HeadProcess, HeadMotor, HeadMotorUpDown, HeadRelay})
        o = index.WriteHeads(w, o, head);
    w.SetLength(o);
}

}  // namespace zeb
