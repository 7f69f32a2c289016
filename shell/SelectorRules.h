#pragma once
// What the options and room dialogs store on OK for a selector that showed a stored reference when the
// dialog opened. A reference that the selector's list does not show (a mood without a name, an output that
// no module holds, an audio zone or sensor that is not defined) is not one the installer took away: it goes
// back as stored until the installer chooses in that selector. Plain C++: the dialogs hand over what their
// selectors hold and whether the installer chose in them.

#include <cstdint>
#include <optional>

#include "model/Records.h"

namespace zeb {

// A kind list with its element list (the automatic start function, the no-action alarm) on OK.
struct ElementSelector {
    std::optional<std::int32_t> SelectedKey;  // the selected element's ElementKey; nullopt: none selected
    bool ChosenIn = false;  // the installer chose in the kind list or the element list since the dialog opened
};

// The selected element's kind and number. Without a selected element: the stored kind and number while the
// selector was not chosen in and the stored kind is not 0, otherwise 0 and 0.
void StoreStartFunction(SystemSettingsRec& settings, const ElementSelector& selector);
void StoreNoActionAlarm(NoActionTimerRec& timer, const ElementSelector& selector);

// A zone list of the room dialog (audio zone or sensor zone) on OK, from the item data of its selected item
// ("None" -1, a zone its ElementKey; nullopt: none selected): item data + 1 in a byte, so "None" gives 0.
// A list shows no selection only for a stored zone that it does not list, which no choice gives: that
// stored byte stays.
Byte RoomZoneToStore(std::optional<std::int32_t> selectedData, Byte stored);

}  // namespace zeb
