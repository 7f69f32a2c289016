#pragma once
// The two kinds of control that the list fillers work on, seen from the core: a list (list box or combo box)
// whose items carry an integer item data, and a grid whose rows carry an integer row data.
// The windows pass thin adapters onto their real controls (texts/ui/ListAdapters.h); tests and plain code
// use RowList, which simply keeps the rows.
//
// Texts are UTF-8. In a grid row, tab characters separate the cells.

#include <cstdint>
#include <string>
#include <vector>

namespace zeb {

class ItemList {
public:
    virtual ~ItemList() = default;
    virtual void Clear() = 0;
    // Appends an item and returns its index. A sorted control may put it anywhere.
    virtual int AddItem(const std::string& text) = 0;
    // The index of the item appended last (-1 when none).
    virtual int NewIndex() const = 0;
    virtual int ItemCount() const = 0;
    // Item data of item index; 0 for an index outside the list.
    virtual std::int32_t ItemData(int index) const = 0;
    // Ignored for an index outside the list.
    virtual void SetItemData(int index, std::int32_t data) = 0;
    // The selected item (-1 when none).
    virtual int ListIndex() const = 0;
    // Selects item index as a click does (the control's selection-change handlers run). -1 clears.
    virtual void SetListIndex(int index) = 0;
};

class GridControl {
public:
    virtual ~GridControl() = default;
    // Empties the contents; columns and headings are the caller's and stay.
    virtual void ClearContents() = 0;
    // Appends a row at the end; tab characters in text separate its cells.
    virtual void AddRow(const std::string& text) = 0;
    virtual int RowCount() const = 0;
    // Ignored for a row outside the grid.
    virtual void SetRowData(int row, std::int32_t data) = 0;
};

struct ListRow {
    std::string Text;
    std::int32_t Data = 0;

    bool operator==(const ListRow&) const = default;
};

// A plain list of (text, item data) rows. It does not sort.
class RowList : public ItemList {
public:
    std::vector<ListRow> Rows;
    int Selected = -1;
    int LastAdded = -1;
    // Counts the selection changes made through SetListIndex (each one a selection-change event).
    int SelectionEvents = 0;

    void Clear() override;
    int AddItem(const std::string& text) override;
    int NewIndex() const override { return LastAdded; }
    int ItemCount() const override { return static_cast<int>(Rows.size()); }
    std::int32_t ItemData(int index) const override;
    void SetItemData(int index, std::int32_t data) override;
    int ListIndex() const override { return Selected; }
    void SetListIndex(int index) override;

    std::vector<std::int32_t> Data() const;
    std::vector<std::string> Texts() const;
};

// A plain grid: each row is its tab-separated text and its row data.
class RowGrid : public GridControl {
public:
    std::vector<ListRow> Rows;

    void ClearContents() override { Rows.clear(); }
    void AddRow(const std::string& text) override { Rows.push_back({text, 0}); }
    int RowCount() const override { return static_cast<int>(Rows.size()); }
    void SetRowData(int row, std::int32_t data) override;

    std::vector<std::int32_t> Data() const;
};

}  // namespace zeb
