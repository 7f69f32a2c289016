/*
 * Works out what the output-module editor may edit and how edits reach the installation. An
 * opening is resolved to a module and row, then an OutputModuleEditing works on ModuleCopy, so the
 * installation stays unchanged until Store. ChangeType and ApplyType alter that copy, BuildRecord
 * merges the window's choices into a new record, and Store writes it back, first bringing the
 * motor functions in line for a motor interface. The tables for icons, row counts and button
 * positions depend on the type code, some also on the unit model or block.
 */
#include "editors/lists/OutputModuleLogic.h"

#include <algorithm>

#include "model/Classes.h"
#include "model/CodePage.h"
#include "model/Creation.h"
#include "model/Kinds.h"
#include "model/Strings.h"
#include "texts/ElementCreation.h"
#include "texts/FieldText.h"

namespace zeb {

namespace {

bool IsModuleIndex(int index) { return index >= 0 && index < static_cast<int>(ModuleCount); }

// The model's count is clamped to ModuleCount, so a loop up to this value stays inside Modules
// whatever the limits hold.
int UsedModules(const Installation& inst) {
    return std::clamp<int>(inst.ModelLimits.MaxModules, 0, static_cast<int>(ModuleCount));
}

// The first output block that no module of the class uses (modules within the model's count).
int FirstFreeBlock(const Installation& inst, int cls) {
    // One entry for each value a Base byte can have, so a stored block number can index the array
    // unchecked.
    std::array<bool, 256> taken{};
    for (int q = 0; q < UsedModules(inst); ++q)
        if (GetItemClass(inst, q, 1) == cls) taken[inst.Modules[static_cast<std::size_t>(q)].Base] = true;
    for (int b = 0; b < 256; ++b)
        if (!taken[static_cast<std::size_t>(b)]) return b;
    return 255;  // every block taken: the last one (a block number is a byte)
}

}  // namespace

OutputEditorTarget ResolveOutputEditorTarget(const Installation& inst, int newGroup, int newFnc, int newLd) {
    OutputEditorTarget t;
    // Outside the group All, newLd is already a module index from 0; an index out of range leaves
    // nothing to edit, and the row stays 0.
    if (newGroup != ListGroup::AllOutputs) {
        t.Module = IsModuleIndex(newLd) ? newLd : -1;
        return t;
    }
    if (newLd < 1) return t;  // no output
    // Output numbers count from 1, rows from 0. Relay 12 gives n = 11 and row 3, while the module
    // lookup gets the number 12 again. Motor interfaces carry four outputs, so motor output 6
    // gives n = 5 and row 1.
    const int n = newLd - 1;
    switch (newFnc) {
        case ElementKind::Relay:
            t.SelectedOutput = n % 8;
            t.Module = FindRelayModule(inst, n + 1);
            break;
        case ElementKind::Dimmer:
            t.SelectedOutput = n % 8;
            t.Module = FindDimmerModule(inst, n + 1);
            break;
        case ElementKind::MotorOutput:
            t.SelectedOutput = n % 4;
            t.Module = FindMotorModule(inst, n + 1);
            break;
        default:  // a not-connected output is named in the name dialog; no other kind has a module
            break;
    }
    // Without a module the computed row means nothing, so it falls back to 0.
    if (t.Module < 0) t.SelectedOutput = 0;
    return t;
}

bool IsBuiltInModule(const Installation& inst, int moduleIndex) {
    return (inst.CentralModel == ModelIndex::Quilla || inst.CentralModel == ModelIndex::Terrax) &&
           moduleIndex >= 0 && moduleIndex < 3;
}

ModuleTypeOffer OfferedModuleTypes(const Installation& inst, int moduleIndex) {
    ModuleTypeOffer offer;
    if (!IsModuleIndex(moduleIndex)) return offer;
    // A built-in module shows its types in a locked list; this test comes first so that class and
    // free addresses play no part for it.
    if (IsBuiltInModule(inst, moduleIndex)) {
        offer.Types = {ModuleType::BuiltIn1, ModuleType::BuiltIn2, ModuleType::BuiltIn3};
        offer.Enabled = false;
        return offer;
    }
    const ModuleRec& m = inst.Modules[static_cast<std::size_t>(moduleIndex)];
    const int cls = GetItemClass(inst, moduleIndex, 1);
    if (cls == ItemClass::RelayModule || cls == ItemClass::MotorInterface) {
        // The block's first output must lie within the model's relay limit. With a limit of 64,
        // block 7 starts at offset 56 and is accepted, while block 8 starts at 64 and is not.
        if (cls == ItemClass::RelayModule && m.Base * 8 < inst.ModelLimits.MaxModuleRelays)
            offer.Types = {ModuleType::RelayA, ModuleType::RelayC, ModuleType::RelayS, ModuleType::RelayD};
        // The module's present type stays on offer even when no free address is left, so the list
        // can still show it. The motor interface below follows the same rule.
        if (FindFreeAddress(inst, ItemClass::RelayModule, true, true) != -1 || m.Type == ModuleType::BusRelay)
            offer.Types.push_back(ModuleType::BusRelay);
        if (FindFreeAddress(inst, ItemClass::MotorInterface, true, true) != -1 || m.Type == ModuleType::MotorInterface)
            offer.Types.push_back(ModuleType::MotorInterface);
    } else if (cls == ItemClass::DimmerModule) {
        offer.Types = {ModuleType::Dimmer8, ModuleType::Varlnk};
    }
    return offer;
}

int ModuleRowCount(int type) { return type == ModuleType::MotorInterface ? 4 : 8; }

// With base 3, row 0 is output 13 on a motor interface (3 * 4 + 1) and output 25 on the other
// types (3 * 8 + 1).
int OutputNumberOfRow(int type, int base, int row) {
    return ModuleTypeClass(type) == ItemClass::MotorInterface ? base * 4 + row + 1 : base * 8 + row + 1;
}

// The order matters: SetScreenIcons falls back to the first entry, which is 0 in each list that
// has entries.
std::vector<int> OfferedIcons(int type) {
    switch (type) {
        case ModuleType::BuiltIn1: case ModuleType::BuiltIn2: case ModuleType::BuiltIn3:
        case ModuleType::RelayA: case ModuleType::RelayC: case ModuleType::RelayS: case ModuleType::RelayD:
        case ModuleType::BusRelay:
            return {0, 1, 2, 3, 4, 5};
        case ModuleType::Dimmer8: return {0, 1, 2, 3};
        case ModuleType::Varlnk: return {0, 1, 2};
        case ModuleType::MotorInterface: return {0, 6};
        default: return {};
    }
}

ModuleButtonLayout ButtonLayoutOf(int type, int centralModel, int base) {
    // The values stand in the order Left, Top, Size, StepX, StepY, FirstCaption.
    ModuleButtonLayout l{18, 185, 25, 37, 0, 1};
    switch (type) {
        case ModuleType::RelayA: l.Top = 180; break;
        case ModuleType::BuiltIn1: case ModuleType::BuiltIn2: case ModuleType::BuiltIn3:
            // Captions run on from one built-in type to the next: BuiltIn1 starts at 1, and a type
            // code one higher starts at 9.
            l = {8, 190, 30, 40, 0, 1 + 8 * (type - ModuleType::BuiltIn1)};
            break;
        case ModuleType::Dimmer8:
            // On BRAVOLT the buttons run to the right, on other models downwards. Captions are the
            // real output numbers, so base 2 starts at 17. A negative offset puts the buttons
            // outside the picture's top or left edge.
            if (centralModel == ModelIndex::Bravolt)
                l = {2, -40, 25, 35, 0, base * 8 + 1};
            else
                l = {-40, 10, 25, 0, 35, base * 8 + 1};
            break;
        case ModuleType::Varlnk: l.Top = 240; break;
        case ModuleType::MotorInterface: l.StepX = 85; break;
        default: break;
    }
    return l;
}

int ModulePictureIndex(int type, int centralModel) {
    if (type != ModuleType::Dimmer8) return type;
    if (centralModel == ModelIndex::Magnora) return 301;
    if (centralModel == ModelIndex::Bravolt) return 302;
    return type;
}

OutputModuleEditing::OutputModuleEditing(Installation& inst, int moduleIndex, int selectedOutput)
    : SelectedOutput(std::clamp(selectedOutput, 0, 7)), inst_(inst), module_(moduleIndex) {
    // With an invalid index the copy keeps its default contents, and Store later does nothing.
    if (IsModuleIndex(moduleIndex)) ModuleCopy = inst.Modules[static_cast<std::size_t>(moduleIndex)];
}

bool OutputModuleEditing::TypeChangeAsks(int newType) const {
    if (ModuleTypeClass(newType) == ModuleTypeClass(ModuleCopy.Type)) return false;
    return std::any_of(ModuleCopy.Outputs.begin(), ModuleCopy.Outputs.end(),
                       [](const OutputRec& o) { return o.Name != EmptyName; });
}

std::optional<std::string> OutputModuleEditing::ChangeType(int newType) {
    std::optional<std::string> newName;
    const int newClass = ModuleTypeClass(newType);
    if (newClass != ModuleTypeClass(ModuleCopy.Type)) {
        const bool motor = newClass == ItemClass::MotorInterface;
        const int b = FirstFreeBlock(inst_, motor ? ItemClass::MotorInterface : ItemClass::RelayModule);
        const int size = motor ? 4 : 8;
        // The default name holds the output range of the new block: block 2 gives "(9 - 12)" on a
        // motor interface and "(17 - 24)" with eight outputs.
        newName = GetText(motor ? 1066 : 61) + " (" + std::to_string(b * size + 1) + " - " +
                  std::to_string(b * size + size) + ")";
        ModuleCopy.Base = static_cast<Byte>(b);
        ModuleCopy.Name = Utf8ToRaw(*newName);
    }
    // The type must be in the copy before ApplyType, which reads it from there.
    ModuleCopy.Type = static_cast<Byte>(newType);
    ApplyType();
    return newName;
}

void OutputModuleEditing::ApplyType() {
    AppliedType = ModuleCopy.Type;
    SetDefaults();
    SetScreenIcons();
    const int cls = ModuleTypeClass(ModuleCopy.Type);
    // Dimmer and motor types keep their stored times, because Time has a use there; for the rest a
    // leftover time is cleared.
    if (cls != ItemClass::DimmerModule && cls != ItemClass::MotorInterface)
        for (OutputRec& o : ModuleCopy.Outputs) o.Time = 0;
}

void OutputModuleEditing::SetDefaults() {
    if (ModuleCopy.Type != ModuleType::Varlnk) return;
    // Time counts in half seconds here, so 1 is the fixed ramp of 0.5 s.
    for (OutputRec& o : ModuleCopy.Outputs) o.Time = 1;
}

void OutputModuleEditing::SetScreenIcons() {
    const std::vector<int> icons = OfferedIcons(ModuleCopy.Type);
    if (icons.empty()) return;  // empty lists select nothing
    for (OutputRec& o : ModuleCopy.Outputs)
        if (std::find(icons.begin(), icons.end(), o.Icon) == icons.end()) o.Icon = static_cast<Byte>(icons.front());
}

double OutputModuleEditing::MaxRamp() const {
    // On VARLNK the maximum equals the minimum, which leaves 0.5 s as the single possible ramp.
    return ModuleCopy.Type == ModuleType::Varlnk ? MinRampSeconds : MaxRampSeconds;
}

ModuleRec OutputModuleEditing::BuildRecord(const std::string& moduleName, std::optional<int> type,
                                           const std::array<RowChoice, 8>& rows) const {
    // Starting from the copy keeps the fields the rows do not carry, such as Time. Names are taken
    // from all eight rows, even on a four-output type, and an empty one replaces the old name.
    ModuleRec rec = ModuleCopy;
    rec.Name = moduleName;
    rec.Type = static_cast<Byte>(type.value_or(ModuleCopy.Type));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        OutputRec& o = rec.Outputs[i];
        o.Name = rows[i].Name;
        if (rows[i].Icon) o.Icon = static_cast<Byte>(*rows[i].Icon);
        if (rows[i].Room) o.Room = static_cast<Byte>(*rows[i].Room & 0xFF);
    }
    return rec;
}

void OutputModuleEditing::Store(const ModuleRec& record) {
    if (!IsModuleIndex(module_)) return;
    ModuleRec& stored = inst_.Modules[static_cast<std::size_t>(module_)];
    // This must run before the assignment below: stored refers to the record in Modules, and its
    // old names are needed to recognise the motor functions.
    if (ModuleTypeClass(record.Type) == ItemClass::MotorInterface) SyncMotorFunctions(inst_, stored, record);
    stored = record;
}

void SyncMotorFunctions(Installation& inst, const ModuleRec& oldRec, const ModuleRec& newRec) {
    // Marks the outputs that already have a matching motor function, so that the second loop does
    // not create another for them.
    std::array<bool, 4> handled{};
    const int motors = std::clamp<int>(inst.ModelLimits.MaxMotors, 0, static_cast<int>(MotorCount));
    for (int m = 0; m < motors; ++m) {
        MotorRec& motor = inst.Motors[static_cast<std::size_t>(m)];
        if (motor.DirectionRelay != 255) continue;
        for (std::size_t j = 0; j < 4; ++j) {
            if (motor.PowerOutput != newRec.Base * 4 + static_cast<int>(j) + 1) continue;
            // A function on this output with a different name was not following the output, so it
            // is left alone and does not count as handled.
            if (Trim(motor.Name.Raw()) != Trim(oldRec.Outputs[j].Name.Raw())) continue;
            // An output that keeps its name leaves its motor function's name as stored.
            if (newRec.Outputs[j].Name != oldRec.Outputs[j].Name) motor.Name = Trim(newRec.Outputs[j].Name.Raw());
            handled[j] = true;
        }
    }
    for (std::size_t j = 0; j < 4; ++j) {
        const std::string name = Trim(newRec.Outputs[j].Name.Raw());
        const int output = newRec.Base * 4 + static_cast<int>(j) + 1;
        // PowerOutput is a byte, so output 256 (base 63, row 3) cannot be stored and gets no
        // function.
        if (handled[j] || name.empty() || output > 255) continue;
        const int m = FindFreeElement(inst, ElementKind::Motor, true);
        if (m < 0) continue;  // no free motor function: this output gets none, silently
        MotorRec& motor = inst.Motors[static_cast<std::size_t>(m)];
        motor.RunTime = 60;
        motor.DirectionRelay = 255;
        motor.PowerOutput = static_cast<Byte>(output);
        motor.Name = name;
    }
}

}  // namespace zeb
