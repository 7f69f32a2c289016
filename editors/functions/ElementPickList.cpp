/*
 * Undoes the pick that a list view makes by itself on gaining the focus.
 */
#include "editors/functions/ElementPickList.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>

namespace zeb {

ElementPickList::ElementPickList(QWidget* parent) : QListWidget(parent) {}

void ElementPickList::focusInEvent(QFocusEvent* event) {
    const bool hadCurrent = currentIndex().isValid();
    // Otherwise currentRowChanged would run the pick reaction for an entry nobody chose.
    const QSignalBlocker block(this);
    QListWidget::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid()) selectionModel()->clearCurrentIndex();
}

}  // namespace zeb
