// Blocks 20 (output modules), 1 (dimmer ramp times) and 11 (motor-interface pulse times).

#include <string>

#include "centraltables/BlockIo.h"
#include "centraltables/CentralTables.h"
#include "centraltables/TableModel.h"
#include "model/Classes.h"

namespace zeb {

namespace {
constexpr int MotorTimeOutputs = 16;  // block 11 always covers motor-interface outputs 1..16
}

// Two bytes per module, type and then base, with the module's index giving its place.
// ParseModuleTable uses the same count, so both cover the same modules.
void BuildModuleTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::ModuleCount(inst);
    w.SetLength(count * 2);
    for (int q = 0; q < count; ++q) {
        const auto& m = inst.Modules[q];
        w.Byte(2 * q, m.Type);
        w.Byte(2 * q + 1, m.Base);
    }
}

void ParseModuleTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::ModuleCount(inst);
    for (int q = 0; q < count; ++q) {
        auto& m = inst.Modules[q];
        m.Type = r.Byte(2 * q);
        m.Base = r.Byte(2 * q + 1);
        // Type and base are already stored at this point, so a module that arrives empty is
        // cleared, but its name and its output names stay.
        if (m.Type == 0) continue;
        tables::SetDefaultName(m.Name, 201, q);
        // Output names join the zero-based module index and the one-based output number: the first
        // output of module 3 is called "3 1".
        for (int p = 0; p < 8; ++p) tables::SetName(m.Outputs[p].Name, std::to_string(q) + " " + std::to_string(p + 1));
    }
}

// The table is ordered by dimmer number, while the times are kept in the modules, so each dimmer
// has to be traced to its module first.
void BuildDimmerTimeTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    const int count = tables::Limits(inst).MaxDimmers;
    w.SetLength(count);
    for (int d = 1; d <= count; ++d) {
        const int q = FindDimmerModule(inst, d);
        // Dimmers count from 1 and repeat every eight outputs: dimmer 10 goes in byte 9 and takes
        // output index 9 % 8 = 1. A dimmer without a module sends 0, which keeps the later ones in
        // place.
        w.Byte(d - 1, q < 0 ? 0 : inst.Modules[q].Outputs[(d - 1) % 8].Time);
    }
}

void ParseDimmerTimeTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    const int count = tables::Limits(inst).MaxDimmers;
    for (int d = 1; d <= count; ++d) {
        const int q = FindDimmerModule(inst, d);
        // The time of a dimmer without a module has nowhere to go and is dropped. Since modules
        // are looked up in the installation, the module table should be parsed before this one
        // when both are received.
        if (q >= 0) inst.Modules[q].Outputs[(d - 1) % 8].Time = r.Byte(d - 1);
    }
}

void BuildMotorTimeTable(CommStore& store, const Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Writer w(store.CommBlocks[static_cast<size_t>(block)].BuildArea);
    w.SetLength(MotorTimeOutputs);
    for (int a = 1; a <= MotorTimeOutputs; ++a) {
        const int q = FindMotorModule(inst, a);
        // Motor outputs repeat every four, not every eight as dimmers do: output 6 goes in byte 5
        // and uses index 5 % 4 = 1.
        w.Byte(a - 1, q < 0 ? 0 : inst.Modules[q].Outputs[(a - 1) % 4].Time);
    }
}

void ParseMotorTimeTable(const CommStore& store, Installation& inst, int block) {
    if (!store.HasBlock(block)) return;
    blockio::Reader r(store.CommBlocks[static_cast<size_t>(block)].RxArea);
    for (int a = 1; a <= MotorTimeOutputs; ++a) {
        const int q = FindMotorModule(inst, a);
        if (q >= 0) inst.Modules[q].Outputs[(a - 1) % 4].Time = r.Byte(a - 1);
    }
}

}  // namespace zeb
