#pragma once
// Small installations for the text and list tests: English name tables, a chosen model, and helpers that
// name elements directly.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Strings.h"

namespace zeb::testing {

inline Installation MakeInstallation(int model = 0) {
    Installation inst;
    inst.CentralModel = static_cast<std::uint8_t>(model);
    inst.ModelLimits = ModelCapacities[static_cast<std::size_t>(model)];
    return inst;
}

// A module of the given type and base with optional output names (index = slot).
inline ModuleRec& PutModule(Installation& inst, int index, int type, int base, std::string_view name = "Module") {
    ModuleRec& m = inst.Modules[static_cast<std::size_t>(index)];
    m.Name.Assign(name);
    m.Type = static_cast<Byte>(type);
    m.Base = static_cast<Byte>(base);
    return m;
}

inline OutputRec& PutOutput(ModuleRec& m, int slot, std::string_view name, int room = 0, int icon = 0) {
    OutputRec& o = m.Outputs[static_cast<std::size_t>(slot)];
    o.Name.Assign(name);
    o.Room = static_cast<Byte>(room);
    o.Icon = static_cast<Byte>(icon);
    return o;
}

inline void NameDefaultRooms(Installation& inst) {
    const char* names[] = {"None", "Kitchen", "Living", "Bedroom", "Garden"};
    for (std::size_t i = 0; i < 5; ++i) inst.Rooms[i].Name.Assign(names[i]);
}

inline std::string Padded(std::string_view s, std::size_t width = 50) {
    std::string out(s);
    out.resize(width, ' ');
    return out;
}

// English texts and name tables for every test.
class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
    }
};

}  // namespace zeb::testing
