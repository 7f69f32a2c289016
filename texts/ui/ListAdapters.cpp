/*
 * Each adapter works directly on the Qt control it refers to and keeps no copy of the entries, so
 * the control must outlive it. The only state of its own is the list adapters' newIndex_, set by
 * AddItem and reset to -1 by Clear. Data is attached after the entry exists, by index or row; a
 * position outside the control reads as 0 and is ignored on writing.
 */
#include "texts/ui/ListAdapters.h"

#include <QStringList>

namespace zeb {

void ComboBoxList::Clear() {
    box_.clear();
    newIndex_ = -1;
}

int ComboBoxList::AddItem(const std::string& text) {
    box_.addItem(QString::fromStdString(text));
    newIndex_ = box_.count() - 1;
    return newIndex_;
}

std::int32_t ComboBoxList::ItemData(int index) const {
    if (index < 0 || index >= box_.count()) return 0;
    return box_.itemData(index, Qt::UserRole).toInt();
}

void ComboBoxList::SetItemData(int index, std::int32_t data) {
    if (index < 0 || index >= box_.count()) return;
    box_.setItemData(index, data, Qt::UserRole);
}

void ComboBoxList::SetListIndex(int index) {
    // -1 is let through because it clears the selection.
    if (index < -1 || index >= box_.count()) return;
    box_.setCurrentIndex(index);
}

void ListWidgetList::Clear() {
    list_.clear();
    newIndex_ = -1;
}

int ListWidgetList::AddItem(const std::string& text) {
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    list_.addItem(item);
    // Asked only after the insertion, since sorting may have moved the item. A later AddItem can
    // shift it again, so its data should be set before the next one.
    newIndex_ = list_.row(item);
    return newIndex_;
}

std::int32_t ListWidgetList::ItemData(int index) const {
    const QListWidgetItem* item = list_.item(index);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void ListWidgetList::SetItemData(int index, std::int32_t data) {
    if (QListWidgetItem* item = list_.item(index)) item->setData(Qt::UserRole, data);
}

void ListWidgetList::SetListIndex(int index) {
    if (index < -1 || index >= list_.count()) return;
    list_.setCurrentRow(index);
}

void TableWidgetGrid::ClearContents() {
    table_.clearContents();
    table_.setRowCount(0);
}

void TableWidgetGrid::AddRow(const std::string& text) {
    // Empty parts are kept, so "a\t\tb" fills columns 0 and 2 with text and leaves column 1 blank.
    const QStringList cells = QString::fromStdString(text).split(QLatin1Char('\t'));
    const int row = table_.rowCount();
    table_.insertRow(row);
    // Widened before the cells are set, as setItem cannot place an item outside the table.
    if (table_.columnCount() < cells.size()) table_.setColumnCount(static_cast<int>(cells.size()));
    for (int c = 0; c < cells.size(); ++c) table_.setItem(row, c, new QTableWidgetItem(cells[c]));
    if (!table_.item(row, 0)) table_.setItem(row, 0, new QTableWidgetItem());
}

void TableWidgetGrid::SetRowData(int row, std::int32_t data) {
    if (row < 0 || row >= table_.rowCount()) return;
    QTableWidgetItem* item = table_.item(row, 0);
    if (!item) {
        item = new QTableWidgetItem();
        table_.setItem(row, 0, item);
    }
    item->setData(Qt::UserRole, data);
}

std::optional<std::int32_t> SelectedItemData(const QComboBox& box) {
    // Keeps "nothing selected" distinct from a selected item whose data is 0.
    if (box.currentIndex() < 0) return std::nullopt;
    return box.currentData(Qt::UserRole).toInt();
}

std::int32_t TableWidgetGrid::RowData(const QTableWidget& table, int row) {
    const QTableWidgetItem* item = table.item(row, 0);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

}  // namespace zeb
