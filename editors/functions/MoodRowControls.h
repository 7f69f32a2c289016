#pragma once
// The row controls shared by the mood editors: a label that shows a row's target and selects the row when
// clicked, with the highlight of the selected row (highlight colour behind window-coloured text).

#include <QLabel>

namespace zeb {

class RowLabel : public QLabel {
    Q_OBJECT
public:
    explicit RowLabel(QWidget* parent = nullptr);
    // The selected row's colours, or the normal ones.
    void SetHighlighted(bool on);
    bool Highlighted() const { return highlighted_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool highlighted_ = false;
};

}  // namespace zeb
