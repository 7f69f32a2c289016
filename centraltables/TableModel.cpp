#include "centraltables/TableModel.h"

#include "model/CodePage.h"

namespace zeb::tables {

namespace {
// Module type classes of the output lookups.
bool IsDimmerType(int type) { return type == 131 || type == 140; }
bool IsMotorInterfaceType(int type) { return type == 201; }

int FindModule(const Installation& inst, int output, int perBlock, bool (*isClass)(int)) {
    if (output < 1) return -1;
    const int base = (output - 1) / perBlock;
    const int count = ModuleCount(inst);
    for (int q = 0; q < count; ++q) {
        const auto& m = inst.Modules[static_cast<size_t>(q)];
        if (m.Type != 0 && isClass(m.Type) && m.Base == base) return q;
    }
    return -1;
}
}  // namespace

int ModuleCount(const Installation& inst) { return Count(inst.Modules, Limits(inst).MaxModules); }

int FindDimmerModule(const Installation& inst, int d) { return FindModule(inst, d, 8, IsDimmerType); }

int FindMotorModule(const Installation& inst, int a) { return FindModule(inst, a, 4, IsMotorInterfaceType); }

void SetName(NameText& name, const std::string& utf8) { name.Assign(Utf8ToRaw(utf8)); }

void SetDefaultName(NameText& name, int textId, int index) {
    SetName(name, GetText(textId) + " " + std::to_string(index));
}

}  // namespace zeb::tables
