// Blocks 2 (transparent), 3 (timed functions and motion detectors), 4 (fans), 5 (If-Then-Else),
// 6 (motors), 10 (process functions) and 17 (conditions).

#include "centraltables/BlockIo.h"
#include "centraltables/CentralTables.h"
#include "centraltables/TableModel.h"

namespace zeb {

namespace {
// Converts seven kinds of function record between the installation and fixed-size byte records,
// one block per kind. Each builder fills its block's build area and each parser reads the receive
// area, so a parser does not see what a builder has just written. Record i starts at i times the
// record size, and builder and parser must agree on that size and on every offset within it. Names
// do not travel; a parser gives a default name to a record whose deciding field is nonzero. The
// sizes below count the bytes of one record, so adding a field means changing the size, the
// builder and the parser together.
constexpr int TransparentSize = 2;
constexpr int TimedSize = 5;
constexpr int FanSize = 6;
constexpr int IfThenElseSize = 8;
constexpr int MotorSize = 3;
constexpr int ProcessSize = 7;
constexpr int ConditionSize = 20;
constexpr int ConditionTerms = 5;  // terms 0..4 travel; element 5 of each array stays at home
}  // namespace

// Writes unused records too, as zeros, because a record is identified only by its position.
// Leaving one out would shift every later record to another number.
void BuildTransparentTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.Transparents);
    // The length covers all records, used or not. PrepareSendBuffer later trims the zero bytes at
    // the end, so the transmitted block can be shorter than this.
    w.SetLength(count * TransparentSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * TransparentSize;
        w.Byte(o, inst.Transparents[i].TargetKind);
        w.Byte(o + 1, inst.Transparents[i].TargetNumber);
    }
}

// Overwrites every counted record, even when little or nothing was received. Bytes beyond the
// received data read as 0, which restores the zeros trimmed before sending.
void ParseTransparentTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.Transparents);
    for (int i = 0; i < count; ++i) {
        const int o = i * TransparentSize;
        auto& t = inst.Transparents[i];
        t.TargetKind = r.Byte(o);
        t.TargetNumber = r.Byte(o + 1);
        // Kind 0 marks an unused record. Its name is not touched here, so an old name would
        // survive if the caller had not reset the installation first.
        if (t.TargetKind != 0) tables::SetDefaultName(t.Name, 111, i);
    }
}

void BuildTimedFunctionTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    // The parser passes the same model limit to Count, so both directions cover the same records.
    const int count = tables::Count(inst.TimedFunctions, tables::Limits(inst).MaxTimedFunctions);
    w.SetLength(count * TimedSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * TimedSize;
        const auto& t = inst.TimedFunctions[i];
        w.Byte(o, t.TargetKind);
        w.Byte(o + 1, t.TargetNumber);
        w.Byte(o + 2, t.Level);
        // The delay takes the last two bytes of the record. For record 2, o is 10, and a delay of
        // 300 puts 1 in byte 13 and 44 in byte 14; the parser gets back 1 * 256 + 44 = 300.
        w.Word(o + 3, t.Delay);
    }
}

void ParseTimedFunctionTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.TimedFunctions, tables::Limits(inst).MaxTimedFunctions);
    for (int i = 0; i < count; ++i) {
        const int o = i * TimedSize;
        auto& t = inst.TimedFunctions[i];
        t.TargetKind = r.Byte(o);
        t.TargetNumber = r.Byte(o + 1);
        t.Level = r.Byte(o + 2);
        t.Delay = r.Word(o + 3);
        if (t.TargetKind != 0) tables::SetDefaultName(t.Name, 105, i);
    }
}

void BuildFanTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.Fans);
    w.SetLength(count * FanSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * FanSize;
        const auto& f = inst.Fans[i];
        // Two fields share this byte: Mode in the top two bits and LightKind in the lower six.
        // Mode 2 with LightKind 5 gives 0x80 | 0x05 = 0x85. The masks keep either value from
        // spilling into the other's bits, so only Mode 0..3 and LightKind 0..63 travel unchanged.
        w.Byte(o, ((f.Mode & 0x03) << 6) | (f.LightKind & 0x3F));
        w.Byte(o + 1, f.LightNumber);
        w.Byte(o + 2, f.LightLevel);
        w.Byte(o + 3, f.FanRelay);
        w.Word(o + 4, f.Delay);
    }
}

void ParseFanTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.Fans);
    for (int i = 0; i < count; ++i) {
        const int o = i * FanSize;
        auto& f = inst.Fans[i];
        // Read once and split with the builder's masks: 0x85 gives LightKind 5 and Mode 2.
        const uint8_t packed = r.Byte(o);
        f.LightKind = packed & 0x3F;
        f.Mode = (packed & 0xC0) >> 6;
        f.LightNumber = r.Byte(o + 1);
        f.LightLevel = r.Byte(o + 2);
        f.FanRelay = r.Byte(o + 3);
        f.Delay = r.Word(o + 4);
        if (f.LightKind != 0) tables::SetDefaultName(f.Name, 107, i);
    }
}

void BuildIfThenElseTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.IfThenElses, tables::Limits(inst).MaxIfThenElses);
    w.SetLength(count * IfThenElseSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * IfThenElseSize;
        const auto& f = inst.IfThenElses[i];
        // The order of this list is the byte order in the block, and the parser's offsets 0..7
        // must match it. An extra entry without a larger IfThenElseSize does not compile, but a
        // swapped pair does and would silently change meaning.
        const int bytes[IfThenElseSize] = {f.CondKind, f.CondNumber, f.ThenKind,  f.ThenNumber,
                                           f.ThenLevel, f.ElseKind, f.ElseNumber, f.ElseLevel};
        for (int b = 0; b < IfThenElseSize; ++b) w.Byte(o + b, bytes[b]);
    }
}

void ParseIfThenElseTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.IfThenElses, tables::Limits(inst).MaxIfThenElses);
    for (int i = 0; i < count; ++i) {
        const int o = i * IfThenElseSize;
        auto& f = inst.IfThenElses[i];
        f.CondKind = r.Byte(o);
        f.CondNumber = r.Byte(o + 1);
        f.ThenKind = r.Byte(o + 2);
        f.ThenNumber = r.Byte(o + 3);
        f.ThenLevel = r.Byte(o + 4);
        f.ElseKind = r.Byte(o + 5);
        f.ElseNumber = r.Byte(o + 6);
        f.ElseLevel = r.Byte(o + 7);
        // A function that acts in either branch is in use, also one with only an ELSE action.
        if (f.ThenKind != 0 || f.ElseKind != 0) tables::SetDefaultName(f.Name, 76, i);
    }
}

void BuildMotorTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.Motors, tables::Limits(inst).MaxMotors);
    w.SetLength(count * MotorSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * MotorSize;
        const auto& m = inst.Motors[i];
        w.Byte(o, m.DirectionRelay);
        w.Byte(o + 1, m.PowerOutput);
        // RunTime has a single byte here, unlike the two-byte delays of the timed functions and
        // fans, so values 0..255 come back unchanged.
        w.Byte(o + 2, m.RunTime & 0xFF);
    }
}

void ParseMotorTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.Motors, tables::Limits(inst).MaxMotors);
    for (int i = 0; i < count; ++i) {
        const int o = i * MotorSize;
        auto& m = inst.Motors[i];
        m.DirectionRelay = r.Byte(o);
        m.PowerOutput = r.Byte(o + 1);
        m.RunTime = r.Byte(o + 2);
        // The run time decides whether a motor is in use, not its relay or output number. A record
        // with a run time of 0 keeps its received numbers but gets no default name.
        if (m.RunTime >= 1) tables::SetDefaultName(m.Name, 759, i);
    }
}

void BuildProcessTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.ProcessFunctions);
    w.SetLength(count * ProcessSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * ProcessSize;
        const auto& p = inst.ProcessFunctions[i];
        // List order is byte order here as well. For record 3, o is 21, so Effect lands in byte
        // 24, where the parser reads it at o + 3.
        const int bytes[ProcessSize] = {p.MonitorKind, p.MonitorNumber, p.MonitorLevel, p.Effect,
                                        p.ActionKind,  p.ActionNumber,  p.ActionLevel};
        for (int b = 0; b < ProcessSize; ++b) w.Byte(o + b, bytes[b]);
    }
}

void ParseProcessTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.ProcessFunctions);
    for (int i = 0; i < count; ++i) {
        const int o = i * ProcessSize;
        auto& p = inst.ProcessFunctions[i];
        p.MonitorKind = r.Byte(o);
        p.MonitorNumber = r.Byte(o + 1);
        p.MonitorLevel = r.Byte(o + 2);
        p.Effect = r.Byte(o + 3);
        p.ActionKind = r.Byte(o + 4);
        p.ActionNumber = r.Byte(o + 5);
        p.ActionLevel = r.Byte(o + 6);
        // Only the action side decides: a record that has a monitor but ActionKind 0 gets no
        // default name.
        if (p.ActionKind != 0) tables::SetDefaultName(p.Name, 75, i);
    }
}

// Stores each condition as four groups of five bytes, first all kinds, then all numbers, levels
// and operators, rather than term by term.
void BuildConditionTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Count(inst.Conditions, tables::Limits(inst).MaxConditions);
    w.SetLength(count * ConditionSize);
    for (int i = 0; i < count; ++i) {
        const int o = i * ConditionSize;
        const auto& c = inst.Conditions[i];
        // The steps of 5 between the groups equal ConditionTerms, and four groups make up
        // ConditionSize, so these numbers must change together. For term 2 of condition 1, o is 20
        // and the kind goes to byte 22, the number to 27, the level to 32 and the operator to 37.
        for (int t = 0; t < ConditionTerms; ++t) {
            w.Byte(o + t, c.TermKind[t]);
            w.Byte(o + 5 + t, c.TermNumber[t]);
            w.Byte(o + 10 + t, c.TermLevel[t]);
            w.Byte(o + 15 + t, c.TermOperator[t]);
        }
    }
}

void ParseConditionTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Count(inst.Conditions, tables::Limits(inst).MaxConditions);
    for (int i = 0; i < count; ++i) {
        const int o = i * ConditionSize;
        auto& c = inst.Conditions[i];
        // Element 5 of each array is not written here and keeps whatever value the caller left in
        // it.
        for (int t = 0; t < ConditionTerms; ++t) {
            c.TermKind[t] = r.Byte(o + t);
            c.TermNumber[t] = r.Byte(o + 5 + t);
            c.TermLevel[t] = r.Byte(o + 10 + t);
            c.TermOperator[t] = r.Byte(o + 15 + t);
        }
        // The first term stands for the whole condition: with kind 0 there, no default name is
        // set, whatever the later terms hold.
        if (c.TermKind[0] != 0) tables::SetDefaultName(c.Name, 160, i);
    }
}

}  // namespace zeb
