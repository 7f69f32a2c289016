#pragma once
// Pick lists and grids of elements: filling a list (or the list window's grid) with the elements of one
// kind or of a derived list, the module and interface rows of the list window, and reading the choice
// back. An item carries its ElementKey (kind * 256 + number) in its item data, a grid row in its row data;
// the "None" item carries -1 and the "New" item a bare 255.

#include <cstdint>
#include <optional>

#include "texts/ListControl.h"

namespace zeb {

struct Installation;

// List codes of the derived lists.
inline constexpr int ListSensorFunctions = 65;
inline constexpr int ListAudioCommands = 66;
inline constexpr int ListDisplayInterfaces = 68;

inline constexpr std::int32_t NoneItemData = -1;
inline constexpr std::int32_t NewItemData = 255;

// Empties the list and fills it with the elements of kind (an element kind or list code 65, 66, 68).
// flags and useTab go to the element texts. level (1 by default) limits the sensor functions and audio
// commands. noneOrNew: absent no special item; false a "None" item first; true a "New" item last when a
// free element can be created. Returns true when the kind is listed by the general rule (and is not 14).
bool FillElementList(const Installation& inst, ItemList& list, int kind, int flags, bool useTab, int level = 1,
                     std::optional<bool> noneOrNew = std::nullopt);
// The same into a grid: every key goes into the row data of its row.
bool FillElementList(const Installation& inst, GridControl& grid, int kind, int flags, bool useTab, int level = 1,
                     std::optional<bool> noneOrNew = std::nullopt);

// Appends (without emptying) one row per module or interface of the list group, with row data
// listGroup * 256 + index. Groups outside 1..4 and 21..24 append nothing.
void FillModuleInterfaceGrid(const Installation& inst, GridControl& grid, int listGroup, int flags, bool useTab);

// Selects every item whose item data, masked, equals value, in turn; the last match stays selected and its
// index is returned. -1 as value stands for the mask itself. -1 when nothing matches (selection unchanged).
int SelectListItemByData(ItemList& list, std::int32_t value, std::int32_t mask = -1);

// Bits 0..7 (element number) and 8..15 (element kind) of the selected item's data; 0 without selection.
int ListItemDataLow(const ItemList& list);
int ListItemDataHigh(const ItemList& list);

}  // namespace zeb
