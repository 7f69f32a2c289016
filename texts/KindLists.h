#pragma once
// The kind lists of an editor: the categories of target elements that an editor of one context offers,
// and the icon list. Item data is the bare category code (an element kind, or the group codes 65 for the
// sensor functions and 66 for the audio commands); an icon entry carries its DeviceType.

#include "texts/ListControl.h"

namespace zeb {

// Editor contexts that are no element kind.
inline constexpr int KindListContextInterfaceKey = 100;
inline constexpr int KindListContextSystemOptions = 53;
inline constexpr int KindListContextClockLine = 69;

// Clears list1 and list2 and fills them, and appends the icon entries to list3, for the editor context.
// Any list may be null; a context without a row adds nothing. Texts are read in the active language.
void FillKindLists(int context, ItemList* list1, ItemList* list2 = nullptr, ItemList* list3 = nullptr);

}  // namespace zeb
