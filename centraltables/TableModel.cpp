/*
 * Bounds the module count by the array and turns UTF-8 names into raw bytes before storing them.
 */
#include "centraltables/TableModel.h"

#include "model/CodePage.h"

namespace zeb::tables {

int ModuleCount(const Installation& inst) { return Count(inst.Modules, Limits(inst).MaxModules); }

void SetName(NameText& name, const std::string& utf8) { name.Assign(Utf8ToRaw(utf8)); }

void SetDefaultName(NameText& name, int textId, int index) {
    SetName(name, GetText(textId) + " " + std::to_string(index));
}

}  // namespace zeb::tables
