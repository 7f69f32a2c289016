/*
 * Fills lists and grids with one row per element in use and ties each row to a key, the kind in
 * bits 8 to 15 and the number in bits 0 to 7. Fill alone decides which rows appear and in what
 * order; it passes text and key to a callback, so the list and grid versions of FillElementList
 * differ only in where they store them. SelectListItemByData finds a row again by its key, and
 * ListItemDataLow and ListItemDataHigh split the key of the selected one. FillElementList empties
 * its target first, while FillModuleInterfaceGrid adds to what is there.
 */
#include "texts/ElementLists.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "model/Installation.h"
#include "texts/ModelAccess.h"
#include "model/Strings.h"
#include "texts/ElementCreation.h"
#include "texts/ElementTexts.h"
#include "texts/FieldText.h"

namespace zeb {

namespace {

using Sink = std::function<void(const std::string& text, std::int32_t key)>;

// A record with a blank stored name counts as unused and gets no row.
template <class Field>
bool RawBlank(const Field& f) {
    return f.IsBlank();
}

// Interfaces 1..MaxInterfaceAddress with a name whose type passes the test, with the touch-panel text.
template <class Test>
void AppendInterfaces(const Installation& inst, int code, int flags, bool useTab, Test typeOk, const Sink& add) {
    const int last = Limits(inst).MaxInterfaceAddress;
    for (int n = 1; n <= last && static_cast<std::size_t>(n) < inst.Interfaces.size(); ++n) {
        const auto& r = inst.Interfaces[static_cast<std::size_t>(n)];
        if (RawBlank(r.Name) || !typeOk(static_cast<int>(r.Type))) continue;
        // The text is that of list group 22 whatever the list, but the key carries the list's own
        // code: interface 7 gets 51 * 256 + 7 = 13063 in list 51 and 68 * 256 + 7 = 17415 in the
        // display list.
        add(ModuleInterfaceText(inst, 22, n, flags, useTab).value_or(std::string()), code * 256 + n);
    }
}

// Rows come in a fixed order: None, the elements, New. noneOrNew has three states, so it is tested
// for presence before its value is read.
bool Fill(const Installation& inst, int kind, int flags, bool useTab, int level, std::optional<bool> noneOrNew,
          const Sink& add) {
    if (noneOrNew && !*noneOrNew) add(GetText(207), NoneItemData);
    bool general = false;
    const auto& lim = Limits(inst);
    switch (kind) {
        case 0:
            break;
        case 1:
        case 2: {
            // Never past the highest output number the model knows, whatever the limits hold.
            const int last = kind == 1 ? std::min<int>(lim.MaxRelays, MaxRelayNumber)
                                       : std::min<int>(lim.MaxDimmers, MaxDimmerNumber);
            for (int n = 1; n <= last; ++n) {
                const std::string name = kind == 1 ? RelayOutputName(inst, n) : DimmerOutputName(inst, n);
                // An output whose module is not found has a name of 50 blanks, so it is skipped
                // here just like an unnamed one.
                if (IsBlank(name)) continue;
                add(ElementText(inst, kind, n, flags, useTab), kind * 256 + n);
            }
            break;
        }
        case 30:
            // Shown in the order 3, 1, 2. The key holds the number, so the meaning of a choice
            // does not depend on the row's position.
            add(GetText(303), 30 * 256 + 3);
            add(GetText(301), 30 * 256 + 1);
            add(GetText(302), 30 * 256 + 2);
            break;
        case 51:
            AppendInterfaces(inst, 51, flags, useTab, [](int t) { return t == 16 || (t >= 2 && t <= 8); }, add);
            break;
        case 52:
            AppendInterfaces(inst, 52, flags, useTab, [](int t) { return (t >= 16 && t <= 20) || (t >= 2 && t <= 10); },
                             add);
            break;
        case ListDisplayInterfaces:
            AppendInterfaces(inst, ListDisplayInterfaces, flags, useTab, [](int t) { return t == 5 || t == 26; }, add);
            break;
        case ListSensorFunctions:
            for (int s = 0; s < lim.MaxSensors && static_cast<std::size_t>(s) < inst.Sensors.size(); ++s) {
                const auto& r = inst.Sensors[static_cast<std::size_t>(s)];
                if (RawBlank(r.Name) || (r.HeatOutput == 0 && r.CoolOutput == 0)) continue;
                // Sensor functions are numbered from 1 although the array starts at 0: the sensor
                // at index 0 gets 21 * 256 + 1 = 5377 for function 21. ElementText takes the 1 off
                // again.
                auto item = [&](int f) { add(ElementText(inst, f, s + 1, flags, useTab), f * 256 + s + 1); };
                // A level of 1 or less gives the whole set, 2 leaves out functions 21 to 23, and 3
                // or more gives no rows.
                if (level <= 1) {
                    item(21);
                    item(22);
                    item(23);
                }
                if (level <= 2) {
                    item(26);
                    item(25);
                    // Only the low three bits of Type are compared: a Type of 9 passes too, since
                    // 9 & 7 is 1.
                    if ((r.Type & 7) == 1) item(24);
                }
            }
            break;
        case ListAudioCommands:
            for (int z = 0; z < lim.MaxAudioZones && static_cast<std::size_t>(z) < inst.AudioZones.size(); ++z) {
                const auto& r = inst.AudioZones[static_cast<std::size_t>(z)];
                if (RawBlank(r.Name)) continue;
                auto item = [&](int c) { add(ElementText(inst, c, z + 1, flags, useTab), c * 256 + z + 1); };
                // Level 2 leaves just commands 36 to 42; up to level 1 all 18 appear, in the order
                // written here. Zones are numbered from 1 in the key, as sensors are above.
                if (level <= 1) item(34);
                if (level <= 2)
                    for (int c : {36, 37, 38, 39, 40, 41, 42}) item(c);
                if (level <= 1)
                    for (int c : {32, 33, 44, 45, 46, 47, 48, 49, 43, 35}) item(c);
            }
            break;
        default:
            // Numbers beyond the kind's array give an empty text and drop out in ElementExists, so
            // one range serves arrays of different sizes.
            for (int n = 0; n <= 254; ++n) {
                if (ElementExists(inst, kind, n)) add(ElementText(inst, kind, n, flags, useTab), kind * 256 + n);
            }
            general = kind != 14;
            break;
    }
    // Asked quietly, or filling a list would bring up the "No More" box. List codes 65, 66 and 68
    // are unknown to FindFreeElement, so those lists get no New item.
    if (noneOrNew && *noneOrNew && FindFreeElement(inst, kind, true) != -1) add(GetText(32), NewItemData);
    return general;
}

}  // namespace

bool FillElementList(const Installation& inst, ItemList& list, int kind, int flags, bool useTab, int level,
                     std::optional<bool> noneOrNew) {
    list.Clear();
    return Fill(inst, kind, flags, useTab, level, noneOrNew, [&list](const std::string& text, std::int32_t key) {
        list.AddItem(text);
        // NewIndex is read straight after AddItem, so that the key lands on the item just added.
        list.SetItemData(list.NewIndex(), key);
    });
}

bool FillElementList(const Installation& inst, GridControl& grid, int kind, int flags, bool useTab, int level,
                     std::optional<bool> noneOrNew) {
    grid.ClearContents();
    return Fill(inst, kind, flags, useTab, level, noneOrNew, [&grid](const std::string& text, std::int32_t key) {
        grid.AddRow(text);
        grid.SetRowData(grid.RowCount() - 1, key);
    });
}

// The loops index the arrays directly up to 99 and 54, so there must be at least 100 interfaces
// and 55 modules. Unlike AppendInterfaces, they include entry 0.
void FillModuleInterfaceGrid(const Installation& inst, GridControl& grid, int listGroup, int flags, bool useTab) {
    auto row = [&](int i) {
        grid.AddRow(ModuleInterfaceText(inst, listGroup, i, flags, useTab).value_or(std::string()));
        grid.SetRowData(grid.RowCount() - 1, listGroup * 256 + i);
    };
    switch (listGroup) {
        case 21: case 22: case 23: case 24:
            for (int i = 0; i <= 99; ++i) {
                if (RawBlank(inst.Interfaces[static_cast<std::size_t>(i)].Name)) continue;
                // Group 21 takes every named interface; 22 to 24 take those whose class equals the
                // group number.
                if (listGroup != 21 && ItemClassOf(inst, i, 2) != listGroup) continue;
                row(i);
            }
            break;
        case 1: case 2: case 3: case 4:
            for (int i = 0; i <= 54; ++i) {
                if (RawBlank(inst.Modules[static_cast<std::size_t>(i)].Name)) continue;
                const int cls = ItemClassOf(inst, i, 1);
                if (listGroup == 3 && cls != 3) continue;
                // Groups 2 and 4 accept the same classes and differ in the row data: module 5 gets
                // 517 in group 2 and 1029 in group 4. Group 1 takes every named module.
                if ((listGroup == 2 || listGroup == 4) && cls != 2 && cls != 4) continue;
                row(i);
            }
            break;
        default:
            break;
    }
}

int SelectListItemByData(ItemList& list, std::int32_t value, std::int32_t mask) {
    // Under a narrower mask no key could equal -1. With mask 0xFF the None item's -1 becomes 255,
    // and so does value, so None is still found.
    if (value == -1) value = mask;
    int result = -1;
    for (int i = 0; i < list.ItemCount(); ++i) {
        if ((list.ItemData(i) & mask) == value) {
            // There is no break: each match is selected in passing, and SetListIndex may run
            // several times in one call.
            list.SetListIndex(i);
            result = i;
        }
    }
    return result;
}

// None (-1) reads as 255 here and 255 in ListItemDataHigh; New reads as 255 here and 0 there. The
// high part is what tells the two apart.
int ListItemDataLow(const ItemList& list) {
    const int i = list.ListIndex();
    if (i < 0 || i >= list.ItemCount()) return 0;
    return list.ItemData(i) & 0xFF;
}

int ListItemDataHigh(const ItemList& list) {
    const int i = list.ListIndex();
    if (i < 0 || i >= list.ItemCount()) return 0;
    // Masking before the shift keeps the result within 0 to 255, even for the negative key of
    // None.
    return (list.ItemData(i) & 0xFF00) >> 8;
}

}  // namespace zeb
