/*
 * Fills an editor's drop-down lists from fixed rows of category codes, one row per editor context.
 * FillKindLists picks the row, and the append helpers turn each code into a text in the active
 * language and store the bare code as item data. A caller therefore reads a choice back from the
 * item data, not from its position or wording. The order of codes in a row is the order in which
 * the items are added.
 */
#include "texts/KindLists.h"

#include <initializer_list>
#include <string>

#include "model/Strings.h"
#include "texts/NameLookup.h"

namespace zeb {

namespace {

// Codes 1 and 2 read "Relays" and "Dimmers" in most contexts; the interface key and the system options
// show the kind names ("Switch", "Dimming") instead.
enum class OutputWords { Plain, KindNames };

// Only codes 1 and 2 depend on the wording; every other code reads its kind name in both modes,
// and a code outside the name table gives an empty text.
std::string CategoryText(int code, OutputWords words) {
    if (words == OutputWords::Plain) {
        if (code == 1) return GetText(210);
        if (code == 2) return GetText(211);
    }
    return KindNameAt(code);
}

void Append(ItemList* list, std::initializer_list<int> codes, OutputWords words) {
    if (!list) return;
    for (int code : codes) {
        list->AddItem(CategoryText(code, words));
        // The index is asked from the list after each add, because a sorted control may have put
        // the item somewhere other than the end.
        list->SetItemData(list->NewIndex(), code);
    }
}

void AppendIcons(ItemList* list) {
    if (!list) return;
    // Type codes 4 and 5 are not offered, so from the fifth entry on the position differs from the
    // code: position 4 carries 6.
    for (int type : {0, 1, 2, 3, 6, 7}) {
        list->AddItem(DeviceTypeNameAt(type));
        list->SetItemData(list->NewIndex(), type);
    }
}

}  // namespace

void FillKindLists(int context, ItemList* list1, ItemList* list2, ItemList* list3) {
    // Both lists are emptied before the context is looked at, so an unknown context leaves them
    // empty. list3 is not cleared: icon entries go after whatever it already holds.
    if (list1) list1->Clear();
    if (list2) list2->Clear();
    const auto plain = OutputWords::Plain;
    switch (context) {
        case 11:
        case 5:
        case 12:
            Append(list1, {1, 2, 8, 15, 4, 3}, plain);
            AppendIcons(list3);
            break;
        case 7:
            // For this context list1 gets six items and list2 a single one, with item data 1.
            Append(list1, {1, 2, 8, 15, 66, 65}, plain);
            Append(list2, {1}, plain);
            break;
        case 6:
            Append(list1, {1, 103}, plain);
            Append(list2, {1, 103}, plain);
            AppendIcons(list3);
            break;
        case 4:
            Append(list1, {0, 1, 2, 5, 6, 55, 7, 8, 9, 10, 15, 66, 65, 4, 3}, plain);
            Append(list2, {0, 1, 2, 5, 6, 55, 7, 8, 9, 10, 15, 66, 65, 4, 3}, plain);
            break;
        case 3:
            Append(list1, {1, 2, 5, 8, 9, 10, 15, 60}, plain);
            Append(list2, {1, 2, 5, 55, 8, 9, 15}, plain);
            break;
        case 8:
        case 9:
            Append(list1, {1, 2, 5, 6, 55, 7, 8, 9, 10, 54, 51, 66, 65, 15, 14, 4, 3, 53}, plain);
            AppendIcons(list3);
            break;
        case 10:
            Append(list1, {5, 55, 8, 9, 54, 51, 66, 65, 15, 14, 4, 3, 53}, plain);
            AppendIcons(list3);
            break;
        case 60:
            Append(list1, {1, 2, 8, 10, 15, 14, 65, 28}, plain);
            break;
        case KindListContextInterfaceKey:
            Append(list1, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 66, 65, 14, 54, 4, 3, 53}, OutputWords::KindNames);
            Append(list2, {0, 1, 2, 5, 6, 7, 8, 9, 10, 66, 65, 14, 54, 4, 3, 53, 16}, OutputWords::KindNames);
            break;
        case KindListContextSystemOptions:
            Append(list1, {0, 1, 8, 9, 10, 3}, OutputWords::KindNames);
            break;
        case KindListContextClockLine:
            Append(list1, {1, 2, 5, 8, 9, 10, 54, 51, 52, 66, 65, 15, 14, 4, 3, 53}, plain);
            break;
        default:
            break;
    }
}

}  // namespace zeb
