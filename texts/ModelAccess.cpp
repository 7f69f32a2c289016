#include "texts/ModelAccess.h"

#include "model/Installation.h"

namespace zeb {

namespace {

int ModuleClass(int type) {
    switch (type) {
        case 101: case 102: case 103: case 111: case 112: case 113: case 114: case 151: return 2;
        case 131: case 140: return 3;
        case 201: return 4;
        default: return 0;
    }
}

int InterfaceClass(int type) {
    switch (type) {
        case 2: case 4: case 5: case 6: case 8: case 16: case 26: return 22;
        case 9: case 10: case 17: case 18: case 19: case 20: return 23;
        case 1: case 11: case 12: case 13: case 14: case 15: case 21: case 22: case 23: case 24: case 25: case 27:
        case 28: case 29: return 24;
        default: return 0;
    }
}

int FindModule(const Installation& inst, int cls, int nr, int block) {
    const int base = (nr - 1) / block;  // truncates toward zero: output 0 reads block 0
    const int last = inst.ModelLimits.MaxModules;
    for (int i = 0; i < last && static_cast<std::size_t>(i) < inst.Modules.size(); ++i) {
        const ModuleRec& m = inst.Modules[static_cast<std::size_t>(i)];
        if (m.Type == 0) continue;
        if (ModuleClass(m.Type) == cls && m.Base == base) return i;
    }
    return -1;
}

}  // namespace

const ModelLimitsRec& Limits(const Installation& inst) { return inst.ModelLimits; }
int RelayModuleOf(const Installation& inst, int nr) { return FindModule(inst, 2, nr, 8); }
int DimmerModuleOf(const Installation& inst, int nr) { return FindModule(inst, 3, nr, 8); }
int MotorModuleOf(const Installation& inst, int nr) { return FindModule(inst, 4, nr, 4); }

int ItemClassOf(const Installation& inst, int index, int which) {
    if (which == 1) {
        if (index < 0 || static_cast<std::size_t>(index) >= inst.Modules.size()) return 0;
        return ModuleClass(inst.Modules[static_cast<std::size_t>(index)].Type);
    }
    if (which == 2) {
        if (index < 0 || static_cast<std::size_t>(index) >= inst.Interfaces.size()) return 0;
        return InterfaceClass(inst.Interfaces[static_cast<std::size_t>(index)].Type);
    }
    return 255;
}

}  // namespace zeb
