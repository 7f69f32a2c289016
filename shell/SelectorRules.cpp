/*
 * Decides which bytes a selector leaves in its record: the selection, the stored value or zero.
 */
#include "shell/SelectorRules.h"

#include "model/Kinds.h"

namespace zeb {

namespace {

// A stored kind 0 clears the number too, so no number is left without a kind.
void StoreReference(Byte& kind, Byte& number, const ElementSelector& selector) {
    if (selector.SelectedKey) {
        kind = static_cast<Byte>(ElementKeyKind(*selector.SelectedKey));
        number = static_cast<Byte>(ElementKeyNumber(*selector.SelectedKey));
    } else if (selector.ChosenIn || kind == 0) {
        kind = 0;
        number = 0;
    }
}

}  // namespace

void StoreStartFunction(SystemSettingsRec& settings, const ElementSelector& selector) {
    StoreReference(settings.StartKind, settings.StartNumber, selector);
}

void StoreNoActionAlarm(NoActionTimerRec& timer, const ElementSelector& selector) {
    StoreReference(timer.ServiceKind, timer.ServiceNumber, selector);
}

// Item data 4 gives 5 and -1 gives 0; 255 would wrap to 0, the byte for "None".
Byte RoomZoneToStore(std::optional<std::int32_t> selectedData, Byte stored) {
    return selectedData ? static_cast<Byte>((*selectedData + 1) & 0xFF) : stored;
}

}  // namespace zeb
