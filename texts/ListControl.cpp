/*
 * In-memory list and grid that keep their rows in a vector, with the text and the integer data
 * side by side. Adding a row gives it data 0; the caller then sets the data by index. An index
 * outside the rows is ignored or reads as 0.
 */
#include "texts/ListControl.h"

namespace zeb {

void RowList::Clear() {
    Rows.clear();
    // Dropping the selection here does not count as a selection event, unlike SetListIndex(-1).
    Selected = -1;
    LastAdded = -1;
}

int RowList::AddItem(const std::string& text) {
    Rows.push_back({text, 0});
    LastAdded = static_cast<int>(Rows.size()) - 1;
    return LastAdded;
}

std::int32_t RowList::ItemData(int index) const {
    if (index < 0 || index >= ItemCount()) return 0;
    return Rows[static_cast<std::size_t>(index)].Data;
}

void RowList::SetItemData(int index, std::int32_t data) {
    if (index < 0 || index >= ItemCount()) return;
    Rows[static_cast<std::size_t>(index)].Data = data;
}

void RowList::SetListIndex(int index) {
    // -1 passes, since it clears the selection. Choosing the item that is already selected still
    // counts as an event.
    if (index < -1 || index >= ItemCount()) return;
    Selected = index;
    ++SelectionEvents;
}

std::vector<std::int32_t> RowList::Data() const {
    std::vector<std::int32_t> out;
    out.reserve(Rows.size());
    for (const auto& r : Rows) out.push_back(r.Data);
    return out;
}

void RowGrid::SetRowData(int row, std::int32_t data) {
    if (row < 0 || row >= RowCount()) return;
    Rows[static_cast<std::size_t>(row)].Data = data;
}

std::vector<std::int32_t> RowGrid::Data() const {
    std::vector<std::int32_t> out;
    out.reserve(Rows.size());
    for (const auto& r : Rows) out.push_back(r.Data);
    return out;
}

std::vector<std::string> RowList::Texts() const {
    std::vector<std::string> out;
    out.reserve(Rows.size());
    for (const auto& r : Rows) out.push_back(r.Text);
    return out;
}

}  // namespace zeb
