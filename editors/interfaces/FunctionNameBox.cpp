/*
 * Couples an edit field and a list so that they act as one control. Picking a row copies its text
 * into the field, typing drops the picked row, and both paths end in Changed. Clear and SelectData
 * change both parts from code with their signals blocked, so the handlers wired up in the
 * constructor do not run for them.
 */
#include "editors/interfaces/FunctionNameBox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editors/functions/ElementPickList.h"

namespace zeb {

FunctionNameBox::FunctionNameBox(const QString& objectName, QLineEdit* edit, QWidget* parent) : QWidget(parent), edit_(edit) {
    setObjectName(objectName);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    edit_->setParent(this);
    list_ = new ElementPickList(this);
    list_->setObjectName(objectName + QStringLiteral("_List"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    box->addWidget(edit_);
    box->addWidget(list_, 1);
    setMinimumWidth(260);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            // setText does not emit textEdited, so the handler below would stay quiet anyway; the
            // blocker also withholds textChanged from other listeners.
            const QSignalBlocker block(edit_);
            edit_->setText(list_->item(row)->text());
            edit_->setCursorPosition(0);
        }
        emit Changed();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { emit DoubleClicked(); });
    connect(edit_, &QLineEdit::textEdited, this, [this] {
        // A typed text is a name, not a choice: the list loses its selection.
        if (list_->currentRow() >= 0) {
            // Without the blocker, dropping the row would run the row handler above, and Changed
            // would go out twice for one keystroke.
            const QSignalBlocker block(list_);
            list_->setCurrentRow(-1);
            list_->clearSelection();
        }
        emit Changed();
    });
}

int FunctionNameBox::SelectedIndex() const { return list_->currentRow(); }

std::int32_t FunctionNameBox::SelectedData() const {
    const QListWidgetItem* item = list_->currentItem();
    return item && list_->currentRow() >= 0 ? item->data(Qt::UserRole).toInt() : -1;
}

QString FunctionNameBox::SelectedText() const {
    const QListWidgetItem* item = list_->currentItem();
    return item && list_->currentRow() >= 0 ? item->text() : QString();
}

void FunctionNameBox::Clear() {
    const QSignalBlocker blockList(list_);
    const QSignalBlocker blockEdit(edit_);
    list_->clear();
    edit_->clear();
}

bool FunctionNameBox::SelectData(std::int32_t value) {
    int found = -1;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->data(Qt::UserRole).toInt() == value) {
            found = i;
            break;
        }
    // A value whose row is already current counts as no change, so the field is not rewritten.
    if (found < 0 || found == list_->currentRow()) return false;
    const QSignalBlocker blockList(list_);
    const QSignalBlocker blockEdit(edit_);
    list_->setCurrentRow(found);
    edit_->setText(list_->item(found)->text());
    edit_->setCursorPosition(0);
    return true;
}

}  // namespace zeb
