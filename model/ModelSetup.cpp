/*
 * Selecting a model stores its number and capacity row, then brings the interfaces and modules in
 * line with it: built-in items are created, leftovers of another model are converted, and records
 * beyond the capacities are cleared. SetModel is the entry point and fixes the order, because
 * ApplyModelDefaults reads both the model and the limits from the installation.
 */
#include "model/ModelSetup.h"

#include <string>

#include "model/CodePage.h"
#include "model/Creation.h"
#include "model/Kinds.h"
#include "model/Reset.h"
#include "model/Strings.h"

namespace zeb {

namespace {

// The name of interface or module type t in the current language.
std::string TypeName(int t) {
    // Modules need their own cases because their codes start at 101; an interface type is an
    // offset, so AnalogInput (11) gives text 261.
    switch (t) {
        case ModuleType::BuiltIn1: return GetText(67);
        case ModuleType::BuiltIn2: return GetText(68);
        case ModuleType::BuiltIn3: return GetText(69);
        default: return GetText(250 + t);  // interface types 1..29
    }
}

void Create(Installation& inst, int cls, int index, std::string name, std::uint8_t type, bool isNew) {
    CreateModuleOrInterface(inst, cls, index, name, type, isNew);
}

// An unnamed record counts as new. The test is an argument of Create, so it is made before the
// record is changed.
bool IsNewInterface(const Installation& inst, int i) { return inst.Interfaces[static_cast<std::size_t>(i)].Name == EmptyName; }
bool IsNewModule(const Installation& inst, int i) { return inst.Modules[static_cast<std::size_t>(i)].Name == EmptyName; }

std::string TrimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

// Can run again on a filled installation: records that already have a name are passed on with
// isNew false.
void ApplyModelDefaults(Installation& inst) {
    const int model = inst.CentralModel;
    const int panels = ListGroup::TouchPanels;

    if (model == ModelIndex::Quilla || model == ModelIndex::Terrax) {
        Create(inst, panels, 1, GetText(267), InterfaceType::Inputs1To8, IsNewInterface(inst, 1));
        Create(inst, panels, 2, GetText(268), InterfaceType::Inputs9To16, IsNewInterface(inst, 2));
        if (model == ModelIndex::Quilla) {
            Create(inst, panels, 3, GetText(269), InterfaceType::Inputs17To24, IsNewInterface(inst, 3));
            Create(inst, panels, 4, GetText(270), InterfaceType::Inputs25To32, IsNewInterface(inst, 4));
        } else {
            // Terrax has just the first two input groups, so slots 3 and 4 are emptied of what
            // another model may have left there.
            ClearInterface(inst, 3);
            ClearInterface(inst, 4);
        }
        Create(inst, panels, 5, GetText(271), InterfaceType::AnalogInputs1And2, IsNewInterface(inst, 5));
        for (int m = 0; m < 3; ++m) {
            // Slots 0, 1 and 2 get types 101, 102 and 103.
            const auto type = static_cast<std::uint8_t>(ModuleType::BuiltIn1 + m);
            Create(inst, ListGroup::RelayModules, m, TypeName(type), type, IsNewModule(inst, m));
        }
    } else {
        // An interface that still carries the name of a built-in input of the other models becomes an
        // ordinary one: an 8-button panel for 1..4, an analog input interface for 5.
        for (int k = 1; k <= 5; ++k) {
            // Names are stored as raw code-page bytes and GetText gives UTF-8, so the text is
            // converted before comparing. Slots 1 to 5 use texts 267 to 271, the same ones the
            // branch above gives as names.
            const std::string builtIn = TrimBlanks(Utf8ToRaw(GetText(266 + k)));
            // Without this an empty text would match every interface with a blank name and turn it
            // into a panel.
            if (builtIn.empty()) continue;
            if (TrimBlanks(inst.Interfaces[static_cast<std::size_t>(k)].Name.Raw()) != builtIn) continue;
            if (k <= 4)
                Create(inst, panels, k, GetText(220) + " " + std::to_string(k), InterfaceType::Panel8, false);
            else
                Create(inst, panels, 5, TypeName(InterfaceType::AnalogInput), InterfaceType::AnalogInput, false);
        }
    }

    if (model != ModelIndex::Terrax)
        Create(inst, panels, 0, TypeName(InterfaceType::RemoteMaster), InterfaceType::RemoteMaster, IsNewInterface(inst, 0));
    else
        ClearInterface(inst, 0);

    // MaxInterfaceAddress is the last usable index, hence the + 1; the other limits are counts, so
    // clearing starts at the limit itself. With MaxSensors 8, for example, sensors 8 to 31 would
    // be cleared.
    const ModelLimitsRec& lim = inst.ModelLimits;
    for (int i = lim.MaxInterfaceAddress + 1; i < static_cast<int>(InterfaceCount); ++i) ClearInterface(inst, i);
    for (int i = lim.MaxSensors; i < static_cast<int>(SensorCount); ++i) ClearSensor(inst, i);
    for (int i = lim.MaxAudioZones; i < static_cast<int>(AudioZoneCount); ++i) ClearAudioZone(inst, i);
    for (int i = lim.MaxModules; i < static_cast<int>(ModuleCount); ++i) ClearModule(inst, i);
}

// Keeps the index into ModelCapacities within 0 to 4; anything else, such as -1 or 5, selects
// Quilla.
int SelectedModel(int model) { return model < 0 || model > 4 ? ModelIndex::Quilla : model; }

// Lowering the capacity is destructive: records above the new limits are cleared, and returning to
// the larger model does not bring them back. The purge comes last so that it sees the installation
// after that clearing.
void SetModel(Installation& inst, int model) {
    model = SelectedModel(model);
    inst.CentralModel = static_cast<std::uint8_t>(model);
    inst.ModelLimits = ModelCapacities[static_cast<std::size_t>(model)];
    ApplyModelDefaults(inst);
    PurgeUnusedZones(inst);
}

}  // namespace zeb
