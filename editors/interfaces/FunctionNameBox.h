#pragma once
// The element box of a function panel of the interface editor: an edit field over an always-open list
// (a simple combo box). The list holds the elements of the chosen kind, each with its ElementKey as item
// data; a name typed into the field while no item is selected is the name that New gives the new element.

#include <QWidget>

#include <cstdint>

class QLineEdit;
class QListWidget;

namespace zeb {

class FunctionNameBox : public QWidget {
    Q_OBJECT
public:
    // edit: the field (a record-text box of the editor), taken over by the box.
    FunctionNameBox(const QString& objectName, QLineEdit* edit, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return edit_; }
    QListWidget* List() const { return list_; }

    // The selected item's data; -1 when no item is selected.
    int SelectedIndex() const;
    std::int32_t SelectedData() const;
    QString SelectedText() const;
    // Empties the list and the field.
    void Clear();
    // Selects the first item whose data equals value (nothing when none matches) and shows its text in the
    // field, without raising the box's signals. True when the selection changed.
    bool SelectData(std::int32_t value);

signals:
    // The user chose an item or typed into the field (the panel's Change).
    void Changed();
    // Double click on an item.
    void DoubleClicked();

private:
    QLineEdit* edit_;
    QListWidget* list_;
};

}  // namespace zeb
