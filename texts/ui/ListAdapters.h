#pragma once
// Thin adapters that let the list fillers work on real controls: a combo box or list widget as an item
// list, a table widget as a grid. Item and row data live in Qt::UserRole (a grid row keeps it on the item of
// its first column). Texts cross as UTF-8.

#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>

#include <cstdint>
#include <optional>

#include "texts/ListControl.h"

namespace zeb {

class ComboBoxList : public ItemList {
public:
    explicit ComboBoxList(QComboBox& box) : box_(box) {}
    void Clear() override;
    int AddItem(const std::string& text) override;
    int NewIndex() const override { return newIndex_; }
    int ItemCount() const override { return box_.count(); }
    std::int32_t ItemData(int index) const override;
    void SetItemData(int index, std::int32_t data) override;
    int ListIndex() const override { return box_.currentIndex(); }
    void SetListIndex(int index) override;

private:
    QComboBox& box_;
    int newIndex_ = -1;
};

class ListWidgetList : public ItemList {
public:
    explicit ListWidgetList(QListWidget& list) : list_(list) {}
    void Clear() override;
    // A sorting list widget puts the item at its sorted place; NewIndex tells where.
    int AddItem(const std::string& text) override;
    int NewIndex() const override { return newIndex_; }
    int ItemCount() const override { return list_.count(); }
    std::int32_t ItemData(int index) const override;
    void SetItemData(int index, std::int32_t data) override;
    int ListIndex() const override { return list_.currentRow(); }
    void SetListIndex(int index) override;

private:
    QListWidget& list_;
    int newIndex_ = -1;
};

class TableWidgetGrid : public GridControl {
public:
    explicit TableWidgetGrid(QTableWidget& table) : table_(table) {}
    // The grid appends at the end: a table that sorts must have sorting off while it is filled.
    // Removes every row; columns and headings stay.
    void ClearContents() override;
    // Appends a row; each tab-separated part fills the next column (columns are added when the text has
    // more parts than the table has columns).
    void AddRow(const std::string& text) override;
    int RowCount() const override { return table_.rowCount(); }
    void SetRowData(int row, std::int32_t data) override;

    // The row data of a row (0 for a row outside the table).
    static std::int32_t RowData(const QTableWidget& table, int row);

private:
    QTableWidget& table_;
};

// The item data of a combo box's selected item; none without a selection (a stored value that the list
// does not show).
std::optional<std::int32_t> SelectedItemData(const QComboBox& box);

}  // namespace zeb
