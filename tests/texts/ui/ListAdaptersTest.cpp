// Fills real controls through the adapters and reads the item data back.
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "model/Installation.h"
#include "model/NameTables.h"
#include "model/Strings.h"
#include "texts/ElementLists.h"
#include "texts/KindLists.h"
#include "texts/ui/ListAdapters.h"

using namespace zeb;

// Qt Test runs the private slots in the order they are declared, with initTestCase once before the
// others. The tests share one installation, so changing a record there can shift row counts and
// keys in several of them.
class ListAdaptersTest : public QObject {
    Q_OBJECT

private:
    Installation inst;

private slots:
    void initTestCase() {
        // The texts and name tables must be in place before a list is filled, since row texts such
        // as None and Relays are compared in English.
        SetLanguageOffset(0);
        ApplyLanguage(TableMode{});
        inst.ModelLimits = ModelCapacities[0];
        inst.Flags[1].Name.Assign("Away");
        inst.Flags[4].Name.Assign("Holiday");
        inst.Interfaces[7].Name.Assign("Hall panel");
        inst.Interfaces[7].Type = 5;
        // The three module types differ on purpose: the grid test expects modules 0 and 4 under
        // kind 2, while the type 131 module at index 2 must stay out.
        inst.Modules[0].Name.Assign("Ground floor");
        inst.Modules[0].Type = 111;
        inst.Modules[2].Name.Assign("Dimmers");
        inst.Modules[2].Type = 131;
        inst.Modules[4].Name.Assign("Blinds");
        inst.Modules[4].Type = 201;
    }

    void comboBoxCarriesKeys() {
        QComboBox kinds;
        ComboBoxList kindList(kinds);
        FillKindLists(60, &kindList);
        QCOMPARE(kinds.count(), 8);
        QCOMPARE(kinds.itemText(0), QStringLiteral("Relays"));
        // The item data is the kind number and not the position: the fifth entry carries 15.
        QCOMPARE(kinds.itemData(4, Qt::UserRole).toInt(), 15);
        QCOMPARE(kinds.itemText(4), QStringLiteral("Flags"));

        QComboBox combo;
        ComboBoxList list(combo);
        QVERIFY(FillElementList(inst, list, 15, 2, false, 1, true));
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(0), QStringLiteral(" 01  - Not visible - Away"));
        // An element's key is kind * 256 + number, so flag 1 has 15 * 256 + 1 = 3841. The New row
        // has the bare key 255, which reads back as high part 0 and low part 255.
        QCOMPARE(combo.itemData(0, Qt::UserRole).toInt(), 15 * 256 + 1);
        QCOMPARE(combo.itemData(1, Qt::UserRole).toInt(), 15 * 256 + 4);
        QCOMPARE(combo.itemText(2), QStringLiteral("New"));
        QCOMPARE(combo.itemData(2, Qt::UserRole).toInt(), 255);

        // The spy is attached after filling, so it counts only the two selections below and not
        // the signals from inserting items.
        QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
        // The mask 255 limits the match to the low byte: 3844 & 255 is 4, so flag 4 is found
        // without giving its kind.
        QCOMPARE(SelectListItemByData(list, 4, 255), 1);
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(ListItemDataHigh(list), 15);
        QCOMPARE(ListItemDataLow(list), 4);
        // Under the same mask -1 becomes 255, which matches the New row.
        QCOMPARE(SelectListItemByData(list, -1, 255), 2);
        QCOMPARE(ListItemDataHigh(list), 0);
        QCOMPARE(ListItemDataLow(list), 255);
        QCOMPARE(changes.count(), 2);

        // Filling again replaces the three earlier rows. The key 17415 is 68 * 256 + 7, number 7
        // being the index of the interface set up at the start.
        FillElementList(inst, list, 68, 0, false, 1, false);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemData(0, Qt::UserRole).toInt(), -1);
        QCOMPARE(combo.itemData(1, Qt::UserRole).toInt(), 17415);
    }

    void sortingListWidgetKeepsDataWithItsItem() {
        QListWidget widget;
        // With sorting on, an item can move as soon as it is inserted, so its key must be attached
        // to the item and not to the row it was meant for. Here None, with key -1, ends up last.
        widget.setSortingEnabled(true);
        ListWidgetList list(widget);
        FillElementList(inst, list, 15, 0, false, 1, false);
        QCOMPARE(widget.count(), 3);
        // Sorted: Away, Holiday, None.
        QCOMPARE(widget.item(0)->text(), QStringLiteral("Away"));
        QCOMPARE(widget.item(0)->data(Qt::UserRole).toInt(), 15 * 256 + 1);
        QCOMPARE(widget.item(1)->data(Qt::UserRole).toInt(), 15 * 256 + 4);
        QCOMPARE(widget.item(2)->text(), QStringLiteral("None"));
        QCOMPARE(widget.item(2)->data(Qt::UserRole).toInt(), -1);
        // Without a mask the whole key is compared, and the result is the row in sorted order.
        QCOMPARE(SelectListItemByData(list, 15 * 256 + 4), 1);
        QCOMPARE(widget.currentRow(), 1);
        QCOMPARE(ListItemDataLow(list), 4);
    }

    void gridRowsCarryKeys() {
        // The table starts with the wrong size on purpose: filling must bring it to two rows and
        // widen it to four columns while keeping the header text already set.
        QTableWidget table(5, 2);
        table.setHorizontalHeaderLabels({QStringLiteral("Number"), QStringLiteral("Name")});
        TableWidgetGrid grid(table);
        FillElementList(inst, grid, 15, 3, true);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.columnCount(), 4);
        QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Number"));
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("FLG  01"));
        QCOMPARE(table.item(0, 3)->text(), QStringLiteral("Away"));
        QCOMPARE(TableWidgetGrid::RowData(table, 0), 15 * 256 + 1);
        QCOMPARE(TableWidgetGrid::RowData(table, 1), 15 * 256 + 4);

        // The module grid calls add rows to what is there, so without this the two flag rows would
        // remain and the count would be 5 instead of 3.
        grid.ClearContents();
        FillModuleInterfaceGrid(inst, grid, 2, 3, true);
        FillModuleInterfaceGrid(inst, grid, 22, 3, true);  // appends
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("O 00  RNO"));
        QCOMPARE(table.item(0, 1)->text().trimmed(), QStringLiteral("Ground floor"));
        QCOMPARE(TableWidgetGrid::RowData(table, 0), 2 * 256 + 0);
        QCOMPARE(TableWidgetGrid::RowData(table, 1), 2 * 256 + 4);  // motor interfaces come with the relays
        QCOMPARE(TableWidgetGrid::RowData(table, 2), 22 * 256 + 7);
        QCOMPARE(table.item(2, 0)->text(), QStringLiteral("I 07  LCD"));
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc include has to follow the
// class, because its Q_OBJECT declaration lives in this source and not in a header.
QTEST_MAIN(ListAdaptersTest)
#include "ListAdaptersTest.moc"
