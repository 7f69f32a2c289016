// Block 14, the local-mood table: for every element a local-mood step can act on, the local moods that
// have a step acting on it.

#include <optional>
#include <vector>

#include "centraltables/BlockIo.h"
#include "centraltables/CentralTables.h"
#include "centraltables/ReverseIndex.h"
#include "centraltables/TableModel.h"

namespace zeb {

namespace {

constexpr int MoodPoolFirst = 999;  // nodes handed out from 999 down to 1
constexpr int MoodPoolLast = 1000;  // the layout holds nodes 0..1000
constexpr int MoodCount = 100;
constexpr int MoodSteps = 10;

enum MoodHead : int {
    HeadDimmer = 0,
    HeadLocalMood = 1,
    HeadTimedLocalMood = 2,
    HeadDay = 3,
    HeadNight = 4,
    HeadFrost = 5,
    HeadClock = 6,
    HeadAudioOn = 7,  // 7..13: On, Off, Tuner, CD, Tape, Video, Aux
    HeadMessage = 14,
    HeadService = 15,
    HeadFlag = 16,
    HeadProcess = 17,
    HeadMotor = 18,
    HeadMotorUpDown = 19,
    HeadRelay = 20,
    MoodHeadCount = 21,
};

using tables::HeadEntry;
using tables::Target;

std::vector<int> SectionSizes(const ModelLimitsRec& lim) {
    std::vector<int> sizes(MoodHeadCount, 0);
    sizes[HeadDimmer] = lim.MaxDimmers;
    sizes[HeadLocalMood] = 100;
    sizes[HeadTimedLocalMood] = 10;
    for (int h = HeadDay; h <= HeadFrost; ++h) sizes[h] = lim.MaxSensors;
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

// The kind is compared whole: a kind with flag bits set lists nothing.
std::optional<HeadEntry> HeadOf(const Target& t) {
    const int n = t.number;
    auto fromOne = [n](int head) -> std::optional<HeadEntry> {
        if (n == 0) return std::nullopt;
        return HeadEntry{head, n - 1};
    };
    switch (t.kind) {
        case 2: return fromOne(HeadDimmer);
        case 8: return HeadEntry{HeadLocalMood, n};
        case 9: return HeadEntry{HeadTimedLocalMood, n};
        case 26: return fromOne(HeadDay);
        case 25: return fromOne(HeadNight);
        case 24: return fromOne(HeadFrost);
        case 14: return HeadEntry{HeadClock, n};
        case 36: case 37: case 38: case 39: case 40: case 41: case 42:
            return fromOne(HeadAudioOn + t.kind - 36);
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

// The element a step drives, its function followed one step; none when the step drives nothing the table
// lists or names a record that is not there.
std::optional<Target> ResolveStep(const Installation& inst, int k, int n) {
    switch (k) {
        case 1: case 2: case 3: case 8: case 9: case 14: case 15: case 24: case 25: case 26:
        case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 53: case 54:
            return Target{k, n};
        case 23: return Target{26, n};
        case 34: return Target{36, n};
        case 4: case 5: case 6: case 12: case 55:
            return tables::FollowFunction(inst, k, n);
        default: return std::nullopt;  // fans, general moods, transparents, sensors and the rest
    }
}

}  // namespace

void BuildMoodTree(CommStore& store, const Installation& inst, int block) {
    const auto& lim = tables::Limits(inst);
    tables::ReverseIndex index(MoodPoolFirst, MoodPoolLast, SectionSizes(lim), "To many variations in LM");

    const int moods = std::min(MoodCount, static_cast<int>(inst.LocalMoods.size()));
    for (int m = 0; m < moods; ++m) {
        const auto& mood = inst.LocalMoods[m];
        for (int s = 0; s < MoodSteps; ++s) {
            const auto& step = mood.Steps[s];
            if (step.Kind == 0) break;  // the first empty step ends the mood
            const auto target = ResolveStep(inst, step.Kind, step.Number);
            if (!target) continue;
            const auto entry = HeadOf(*target);
            if (!entry) continue;
            index.Add(entry->head, entry->index, static_cast<uint8_t>(m));
        }
    }

    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    int o = 0;
    o = index.WritePayload(w, o, 0);  // moods
    o = index.WriteLinks(w, o);
    for (int head : {HeadLocalMood, HeadTimedLocalMood, HeadDimmer, HeadDay, HeadNight, HeadFrost, HeadClock})
        o = index.WriteHeads(w, o, head);
    for (int h = HeadAudioOn; h < HeadAudioOn + 7; ++h) o = index.WriteHeads(w, o, h);
    for (int head : {HeadMessage, HeadService, HeadFlag, HeadProcess, HeadMotor, HeadMotorUpDown, HeadRelay})
        o = index.WriteHeads(w, o, head);
    w.SetLength(o);
}

}  // namespace zeb
