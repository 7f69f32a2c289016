// Blocks 7 (local moods), 8 (timed local moods) and 9 (general moods).

#include "centraltables/BlockIo.h"
#include "centraltables/CentralTables.h"
#include "centraltables/TableModel.h"

namespace zeb {

namespace {
constexpr int MoodSteps = 10;
// One leading byte, then kind, number and level for each step.
constexpr int LocalMoodSize = 1 + 3 * MoodSteps;       // 31
// As for a local mood, but each step also has a two-byte delay, which makes it five bytes long.
constexpr int TimedLocalMoodSize = 1 + 5 * MoodSteps;  // 51
constexpr int GeneralExtras = 5;                       // extras 0..4 travel
constexpr int GeneralExtraBytes = 3 * GeneralExtras;   // 15

// The relay and dimmer states that one general mood carries (never more than its arrays hold).
struct GeneralMoodShape {
    // Both counts are also the highest index used, because relays and dimmers are numbered from 1
    // in the state arrays.
    int relays;
    int dimmers;
    // The record length depends on the installation's limits and is not a constant. With 100
    // relays and 20 dimmers it is 100 + 20 + 15 = 135 bytes, so mood 2 starts at byte 270.
    int size() const { return relays + dimmers + GeneralExtraBytes; }
};

// Build and parse both take their layout from here. If the limits differ between sending and
// receiving, every field after the relays shifts and each later mood starts at another offset.
GeneralMoodShape ShapeOf(const Installation& inst) {
    const auto& lim = tables::Limits(inst);
    // Mood 0 stands for all of them: there has to be at least one general mood, and the others
    // need state arrays no shorter than its own.
    const auto& g = inst.GeneralMoods[0];
    // Element 0 of the state arrays is not sent, so an array of size() elements offers size() - 1
    // usable states.
    return {tables::Clamp(lim.MaxRelays, static_cast<int>(g.RelayState.size()) - 1),
            tables::Clamp(lim.MaxDimmers, static_cast<int>(g.DimmerState.size()) - 1)};
}
}  // namespace

// All ten steps are written, including empty ones, so each mood keeps its fixed place whatever it
// contains.
void BuildLocalMoodTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.LocalMoods);
    w.SetLength(count * LocalMoodSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * LocalMoodSize;
        const auto& m = inst.LocalMoods[i];
        w.Byte(o, m.Toggle);
        for (int j = 0; j < MoodSteps; ++j) {
            // For mood 2, o is 62, and step 3 puts its kind, number and level in bytes 72, 73 and
            // 74.
            w.Byte(o + 1 + 3 * j, m.Steps[j].Kind);
            w.Byte(o + 2 + 3 * j, m.Steps[j].Number);
            w.Byte(o + 3 + 3 * j, m.Steps[j].Level);
        }
    }
}

void ParseLocalMoodTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.LocalMoods);
    for (int i = 0; i < count; ++i) {
        const int o = i * LocalMoodSize;
        auto& m = inst.LocalMoods[i];
        m.Toggle = r.Byte(o);
        for (int j = 0; j < MoodSteps; ++j) {
            m.Steps[j].Kind = r.Byte(o + 1 + 3 * j);
            m.Steps[j].Number = r.Byte(o + 2 + 3 * j);
            m.Steps[j].Level = r.Byte(o + 3 + 3 * j);
        }
        // The block holds no names, so a used first step is what marks a mood as filled. When that
        // step is empty the name is left as it was, even if later steps hold data.
        if (m.Steps[0].Kind != 0) tables::SetDefaultName(m.Name, 108, i);
    }
}

void BuildTimedLocalMoodTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.TimedLocalMoods);
    w.SetLength(count * TimedLocalMoodSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * TimedLocalMoodSize;
        const auto& m = inst.TimedLocalMoods[i];
        w.Byte(o, m.Repeat);
        for (int j = 0; j < MoodSteps; ++j) {
            w.Byte(o + 1 + 5 * j, m.Steps[j].Kind);
            w.Byte(o + 2 + 5 * j, m.Steps[j].Number);
            w.Byte(o + 3 + 5 * j, m.Steps[j].Level);
            // The delay is the one field written as a word, which is why the step stride is 5. For
            // mood 1, o is 51, so step 2 has its kind in byte 62 and its delay in bytes 65 and 66.
            w.Word(o + 4 + 5 * j, m.Steps[j].Delay);
        }
    }
}

void ParseTimedLocalMoodTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.TimedLocalMoods);
    for (int i = 0; i < count; ++i) {
        const int o = i * TimedLocalMoodSize;
        auto& m = inst.TimedLocalMoods[i];
        m.Repeat = r.Byte(o);
        for (int j = 0; j < MoodSteps; ++j) {
            m.Steps[j].Kind = r.Byte(o + 1 + 5 * j);
            m.Steps[j].Number = r.Byte(o + 2 + 5 * j);
            m.Steps[j].Level = r.Byte(o + 3 + 5 * j);
            // Must be read as a word at the same offset as in BuildTimedLocalMoodTable; a byte
            // read would lose half of the delay.
            m.Steps[j].Delay = r.Word(o + 4 + 5 * j);
        }
        // Named like a local mood, so that a received timed local mood counts as used.
        if (m.Steps[0].Kind != 0) tables::SetDefaultName(m.Name, 109, i);
    }
}

void BuildGeneralMoodTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.GeneralMoods);
    const GeneralMoodShape shape = ShapeOf(inst);
    w.SetLength(count * shape.size());
    for (int i = 0; i < count; ++i) {
        const auto& m = inst.GeneralMoods[i];
        // Nothing is written for a free mood, so its record relies on the build area already
        // holding zeros. Its place is still counted in the length, which keeps the following moods
        // at their offsets.
        if (tables::IsFree(m.Name)) continue;  // a free mood travels as zeros
        // The offset is worked out afresh for each mood and then runs on through relays, dimmers
        // and extras. Computing it from i, and not carrying it over, is what lets the skip above
        // leave a full-size gap.
        int o = i * shape.size();
        for (int rNr = 1; rNr <= shape.relays; ++rNr) w.Byte(o++, m.RelayState[rNr]);
        for (int d = 1; d <= shape.dimmers; ++d) w.Byte(o++, m.DimmerState[d]);
        for (int j = 0; j < GeneralExtras; ++j) {
            w.Byte(o++, m.Extras[j].Kind);
            w.Byte(o++, m.Extras[j].Number);
            w.Byte(o++, m.Extras[j].Level);
        }
    }
}

void ParseGeneralMoodTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.GeneralMoods);
    const GeneralMoodShape shape = ShapeOf(inst);
    for (int i = 0; i < count; ++i) {
        auto& m = inst.GeneralMoods[i];
        // The running offset must consume the fields in exactly the order BuildGeneralMoodTable
        // writes them, since no field has a fixed position of its own.
        int o = i * shape.size();
        for (int rNr = 1; rNr <= shape.relays; ++rNr) m.RelayState[rNr] = r.Byte(o++);
        for (int d = 1; d <= shape.dimmers; ++d) m.DimmerState[d] = r.Byte(o++);
        // Only the extras that travel are replaced; further entries in the mood's array, if it has
        // them, keep their values.
        for (int j = 0; j < GeneralExtras; ++j) {
            m.Extras[j].Kind = r.Byte(o++);
            m.Extras[j].Number = r.Byte(o++);
            m.Extras[j].Level = r.Byte(o++);
        }
        tables::SetDefaultName(m.Name, 110, i);
    }
}

}  // namespace zeb
