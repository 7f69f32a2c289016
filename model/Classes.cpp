/*
 * Sorts type codes into item classes and finds the module that carries a given output. Output
 * numbers count from 1 within a class, and a module's Base tells which block of them it holds: 8
 * outputs for relays and dimmers, 4 for motors. FindModule() turns a number into a module index
 * and OutputOf() into the record inside that module. The last two functions search motors and
 * sensors for a reference to an output.
 */
#include "model/Classes.h"

#include <algorithm>

#include "model/Kinds.h"

namespace zeb {

int ModuleTypeClass(int typeCode) {
    switch (typeCode) {
        case 101: case 102: case 103: case 111: case 112: case 113: case 114: case 151:
            return ItemClass::RelayModule;
        case 131: case 140:
            return ItemClass::DimmerModule;
        case 201:
            return ItemClass::MotorInterface;
        default:
            return ItemClass::None;
    }
}

int InterfaceTypeCodeClass(int typeCode) {
    switch (typeCode) {
        case 2: case 4: case 5: case 6: case 8: case 16: case 26:
            return ItemClass::TouchPanel;
        case 9: case 10: case 17: case 18: case 19: case 20:
            return ItemClass::Input;
        case 1: case 11: case 12: case 13: case 14: case 15: case 21: case 22: case 23: case 24: case 25:
        case 27: case 28: case 29:
            return ItemClass::Other;
        default:
            return ItemClass::None;
    }
}

int InterfaceTypeClass(const InterfaceRec& rec) { return InterfaceTypeCodeClass(rec.Type); }

// which selects the array: 1 for modules, 2 for interfaces. An index outside the array gives None,
// any other which gives 255.
int GetItemClass(const Installation& inst, int index, int which) {
    if (which == 1) {
        if (index < 0 || index >= static_cast<int>(ModuleCount)) return ItemClass::None;
        return ModuleTypeClass(inst.Modules[static_cast<std::size_t>(index)].Type);
    }
    if (which == 2) {
        if (index < 0 || index >= static_cast<int>(InterfaceCount)) return ItemClass::None;
        return InterfaceTypeClass(inst.Interfaces[static_cast<std::size_t>(index)]);
    }
    return 255;
}

namespace {

int UsedModules(const Installation& inst) {
    // The clamp keeps a limit larger than the array from running past its end, and a negative one
    // gives no modules.
    return std::clamp<int>(inst.ModelLimits.MaxModules, 0, static_cast<int>(ModuleCount));
}

// Integer division truncating toward zero, as the block arithmetic asks.
int FindModule(const Installation& inst, int outputNumber, int cls, int blockSize) {
    // Relay 13 gives 12 / 8 = 1, so the module with Base 1 is sought. Number 0 also yields block 0
    // by truncation; OutputOf() refuses it, but the Find functions do not.
    const int base = (outputNumber - 1) / blockSize;
    const int n = UsedModules(inst);
    for (int i = 0; i < n; ++i) {
        const ModuleRec& m = inst.Modules[static_cast<std::size_t>(i)];
        // Empty places may lie between used ones, so they are skipped rather than ending the
        // search. If two modules share class and base, the lower index wins.
        if (m.Type == 0) continue;
        if (ModuleTypeClass(m.Type) == cls && m.Base == base) return i;
    }
    return -1;
}

// One body serves both constnesses: the result points to a const record when inst is const. It
// points into the installation, so writing through it changes that.
template <class Inst>
auto OutputOf(Inst& inst, int outputNumber, int module, int blockSize) -> decltype(&inst.Modules[0].Outputs[0]) {
    if (outputNumber < 1 || module < 0) return nullptr;
    // Relay 13 is place 12 % 8 = 4 in its module, motor 6 is place 5 % 4 = 1.
    return &inst.Modules[static_cast<std::size_t>(module)].Outputs[static_cast<std::size_t>((outputNumber - 1) % blockSize)];
}

}  // namespace

int FindRelayModule(const Installation& inst, int outputNumber) {
    return FindModule(inst, outputNumber, ItemClass::RelayModule, 8);
}
int FindDimmerModule(const Installation& inst, int outputNumber) {
    return FindModule(inst, outputNumber, ItemClass::DimmerModule, 8);
}
int FindMotorModule(const Installation& inst, int outputNumber) {
    return FindModule(inst, outputNumber, ItemClass::MotorInterface, 4);
}

const OutputRec* RelayOutput(const Installation& inst, int n) { return OutputOf(inst, n, FindRelayModule(inst, n), 8); }
const OutputRec* DimmerOutput(const Installation& inst, int n) { return OutputOf(inst, n, FindDimmerModule(inst, n), 8); }
const OutputRec* MotorOutput(const Installation& inst, int n) { return OutputOf(inst, n, FindMotorModule(inst, n), 4); }
OutputRec* RelayOutput(Installation& inst, int n) { return OutputOf(inst, n, FindRelayModule(inst, n), 8); }
OutputRec* DimmerOutput(Installation& inst, int n) { return OutputOf(inst, n, FindDimmerModule(inst, n), 8); }
OutputRec* MotorOutput(Installation& inst, int n) { return OutputOf(inst, n, FindMotorModule(inst, n), 4); }

bool IsRelayOutputUsed(const Installation& inst, int relayNumber) {
    const int motors = std::clamp<int>(inst.ModelLimits.MaxMotors, 0, static_cast<int>(MotorCount));
    for (int i = 0; i < motors; ++i)
        if (inst.Motors[static_cast<std::size_t>(i)].DirectionRelay == relayNumber) return true;
    for (const SensorRec& s : inst.Sensors) {
        // The low three bits hold the sensor type; the others must be masked off before comparing.
        const int type = s.Type & 7;
        if (type == SensorType::Temperature && (s.HeatOutput == relayNumber || s.CoolOutput == relayNumber))
            return true;
        // For types 2 to 5 the two fields change meaning: HeatOutput holds the element kind and
        // CoolOutput its number. Without the kind test, dimmer 12 would count as relay 12.
        if (type >= 2 && type <= 5 && s.HeatOutput == ElementKind::Relay && s.CoolOutput == relayNumber) return true;
    }
    return false;
}

bool IsDimmerOutputUsed(const Installation& inst, int dimmerNumber) {
    for (const SensorRec& s : inst.Sensors) {
        const int type = s.Type & 7;
        // A temperature sensor names its dimmer in AnalogOutput; its heat and cool outputs are
        // relay numbers and are not compared here.
        if (type == SensorType::Temperature && s.AnalogOutput == dimmerNumber) return true;
        if (type >= 2 && type <= 5 && s.HeatOutput == ElementKind::Dimmer && s.CoolOutput == dimmerNumber) return true;
    }
    return false;
}

}  // namespace zeb
