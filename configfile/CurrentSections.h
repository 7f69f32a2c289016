#pragma once
// The sections of the current format in file order, with the record counts of the installation's model.
// The reader and the writer both walk this one list, so they cannot disagree.

#include <algorithm>
#include <cstddef>
#include <span>
#include <type_traits>

#include "model/Installation.h"

namespace zeb {

namespace sections_detail {
template <class Array>
auto First(Array& a, int count) {
    const std::size_t n = count <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(count), a.size());
    return std::span(a.data(), n);
}
template <class Rec>
auto One(Rec& r) {
    return std::span(&r, 1);
}
}  // namespace sections_detail

// Calls visit(section name, span of records) for sections 1 to 21 and, when withRooms, section 22 (the rooms),
// with the record counts of the model limits n. Inst is Installation or const Installation.
template <class Inst, class Visit>
void ForEachCurrentSection(Inst& inst, const ModelLimitsRec& n, bool withRooms, Visit&& visit) {
    using namespace sections_detail;
    visit("NotConnected", First(inst.NotConnected, 251));
    visit("Interfaces", First(inst.Interfaces, n.MaxInterfaceAddress + 1));
    visit("AudioZones", First(inst.AudioZones, n.MaxAudioZones));
    visit("Transparents", First(inst.Transparents, 25));
    visit("TimedFunctions", First(inst.TimedFunctions, n.MaxTimedFunctions));
    visit("IfThenElses", First(inst.IfThenElses, n.MaxIfThenElses));
    visit("Fans", First(inst.Fans, 10));
    visit("Motors", First(inst.Motors, n.MaxMotors));
    visit("LocalMoods", First(inst.LocalMoods, 100));
    visit("TimedLocalMoods", First(inst.TimedLocalMoods, 10));
    visit("GeneralMoods", First(inst.GeneralMoods, 20));
    visit("Sensors", First(inst.Sensors, n.MaxSensors));
    visit("SystemSettings", One(inst.SystemSettings));
    visit("ModemSettings", One(inst.ModemSettings));
    visit("Conditions", First(inst.Conditions, n.MaxConditions));
    visit("NoActionTimer", One(inst.NoActionTimer));
    visit("Messages", First(inst.Messages, 10));
    visit("Modules", First(inst.Modules, n.MaxModules));
    visit("ProcessFunctions", First(inst.ProcessFunctions, 10));
    visit("Flags", First(inst.Flags, n.MaxFlags));
    visit("SecurityZoneNames", First(inst.SecurityZoneNames, 256));
    if (withRooms) visit("Rooms", First(inst.Rooms, 15));
}

// The same with the installation's own model limits.
template <class Inst, class Visit>
void ForEachCurrentSection(Inst& inst, bool withRooms, Visit&& visit) {
    ForEachCurrentSection(inst, inst.ModelLimits, withRooms, visit);
}

}  // namespace zeb
