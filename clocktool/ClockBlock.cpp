/*
 * Turns the clock table into the byte image exchanged with the central unit, and back. Building
 * first relinks the used lines into chains inside the table itself, then writes column after
 * column through one running position. Parsing reads the same columns in the same order, so a
 * change on one side must be mirrored on the other. It keeps the received links rather than
 * rebuilding them.
 */
#include "clocktool/ClockBlock.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/ValueKinds.h"

namespace zeb {

int ClockLinesInUse(const Installation& inst) {
    return std::clamp<int>(inst.ModelLimits.MaxClockLines, 0, static_cast<int>(ClockTableSize));
}

std::uint8_t ClockLevelToWire(std::uint8_t kind, std::uint8_t level) {
    if (kind == ElementKind::Dimmer) return static_cast<std::uint8_t>(DimLevelToPercent(level));
    return level == 255 ? 1 : level;
}

std::uint8_t ClockLevelFromWire(std::uint8_t kind, std::uint8_t wire) {
    if (kind == ElementKind::Dimmer) return static_cast<std::uint8_t>(PercentToDimLevel(wire));
    // A button simulation carries a key number 1..8: key 1 stays key 1.
    if (kind == ElementKind::KeySimulation) return wire;
    // Levels 1 and 255 share wire value 1, so for these kinds a level of 1 comes back as 255 after
    // a round trip.
    return wire == 1 ? 255 : wire;
}

void LinkClockChains(ClockLineArray& table, int lineCount) {
    const int n = std::clamp<int>(lineCount, 0, static_cast<int>(ClockTableSize));
    // Old links are wiped first, so a line freed since the last run drops out and a table without
    // lines keeps an empty head.
    for (int i = 0; i < n; ++i) {
        table[static_cast<std::size_t>(i)].Next = NotChained;
        table[static_cast<std::size_t>(i)].Head = ChainEnd;
    }
    std::array<int, ClockTableKindCount> tail;
    tail.fill(-1);
    for (int i = 0; i < n; ++i) {
        ClockLine& line = table[static_cast<std::size_t>(i)];
        if (!line.IsUsed() || line.Table >= ClockTableKindCount) continue;
        const int t = line.Table;
        if (tail[static_cast<std::size_t>(t)] < 0)
            table[static_cast<std::size_t>(t)].Head = static_cast<std::uint8_t>(i);
        else
            table[static_cast<std::size_t>(tail[static_cast<std::size_t>(t)])].Next = static_cast<std::uint8_t>(i);
        // Provisional end mark, overwritten when a later line of the same table follows.
        line.Next = ChainEnd;
        tail[static_cast<std::size_t>(t)] = i;
    }
}

void BuildClockBlock(CommStore& store, ClockData& data, const Installation& inst, int block, ClockDateTime now) {
    if (!store.HasBlock(block)) return;
    const int n = ClockLinesInUse(inst);
    ClockLineArray& table = data.ClockTable;
    LinkClockChains(table, n);

    CommArea& area = store.CommBlocks[static_cast<std::size_t>(block)].BuildArea;
    area.Len = static_cast<std::int16_t>(ClockBlockLength(n));
    std::size_t p = 0;
    auto put = [&](std::uint8_t b) { area.Data[p++] = b; };
    auto line = [&](int i) -> const ClockLine& { return table[static_cast<std::size_t>(i)]; };

    for (int i = 0; i < n; ++i) {
        const ClockLine& l = line(i);
        put(l.Hour);
        put(l.Minute);
        put(l.Day);
        put(l.Month);
        // Filler that keeps the record at seven bytes; the parser reads and drops it.
        put(0);
        put(l.Year);
        put(l.Table);
    }
    for (int i = 0; i < n; ++i) put(line(i).RepeatKind);
    for (int i = 0; i < n; ++i) put(line(i).RepeatCount);
    for (int i = 0; i < n; ++i) put(line(i).Kind);
    for (int i = 0; i < n; ++i) put(line(i).Number);
    for (int i = 0; i < n; ++i) put(ClockLevelToWire(line(i).Kind, line(i).Level));
    for (int i = 0; i < n; ++i) put(line(i).Next);
    for (int t = 0; t < ClockTableKindCount; ++t) put(t < n ? line(t).Head : ChainEnd);

    if (data.ClockState.TimeSetFlag == 1) {
        using namespace std::chrono;
        // Splitting at local midnight gives the date from the day and the time from the remainder.
        const local_days day = floor<days>(now);
        const year_month_day date{day};
        const hh_mm_ss time{now - day};
        put(static_cast<std::uint8_t>(time.hours().count()));
        put(static_cast<std::uint8_t>(time.minutes().count()));
        put(static_cast<std::uint8_t>(static_cast<unsigned>(date.day())));
        put(static_cast<std::uint8_t>(static_cast<unsigned>(date.month())));
        put(static_cast<std::uint8_t>(time.seconds().count()));
        // C++ remainders keep the sign, so adding 100 makes a negative year's remainder positive;
        // 2024 gives 24.
        put(static_cast<std::uint8_t>(((static_cast<int>(date.year()) % 100) + 100) % 100));
        put(static_cast<std::uint8_t>(weekday{day}.c_encoding() + 1));  // Sunday = 1
    } else {
        for (int k = 0; k < 7; ++k) put(0);
    }
}

void ParseClockBlock(const CommStore& store, ClockData& data, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    const int n = ClockLinesInUse(inst);
    const CommArea& area = store.CommBlocks[static_cast<std::size_t>(block)].RxArea;
    std::size_t p = 0;
    auto get = [&]() { return area.Data[p++]; };  // at most position 13 N + 4 <= 1304 is read
    auto line = [&](int i) -> ClockLine& { return data.ClockTable[static_cast<std::size_t>(i)]; };

    for (int i = 0; i < n; ++i) {
        ClockLine& l = line(i);
        l.Hour = get();
        l.Minute = get();
        l.Day = get();
        l.Month = get();
        get();
        l.Year = get();
        l.Table = get();
    }
    for (int i = 0; i < n; ++i) line(i).RepeatKind = get();
    for (int i = 0; i < n; ++i) line(i).RepeatCount = get();
    for (int i = 0; i < n; ++i) line(i).Kind = get();
    for (int i = 0; i < n; ++i) line(i).Number = get();
    // Kind must already be filled in here, since it picks the conversion; its column comes two
    // before this one.
    for (int i = 0; i < n; ++i) line(i).Level = ClockLevelFromWire(line(i).Kind, get());
    for (int i = 0; i < n; ++i) line(i).Next = get();
    for (int t = 0; t < ClockTableKindCount; ++t) {
        const std::uint8_t head = get();
        // The head byte is consumed even when its line lies beyond the model's count.
        if (t < n) line(t).Head = head;
    }
}

}  // namespace zeb
