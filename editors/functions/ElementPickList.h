#pragma once
// The element list of a pick list (the target and element lists of the element editors, the function lists
// of the interface editor's keys). A view without a current entry makes its first entry current when the
// focus reaches it other than by the mouse; in these lists the current entry is the pick, so that would
// pick an element by moving through the window. This list keeps no current entry then and picks nothing;
// a click or an arrow key picks (the first arrow key, the first entry).

#include <QListWidget>

class QFocusEvent;

namespace zeb {

class ElementPickList : public QListWidget {
    Q_OBJECT
public:
    explicit ElementPickList(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace zeb
