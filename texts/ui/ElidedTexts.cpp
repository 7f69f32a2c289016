#include "texts/ui/ElidedTexts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace zeb {

// ---- ElidedLabel ----

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

// The alignment QLabel draws its text with: the direction of the text itself decides left and right.
Qt::Alignment ElidedLabel::TextAlignment() const {
    return QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
}

// The rectangle QLabel draws its text in: the contents less the margin and, beside a frame, the indent.
QRect ElidedLabel::TextRect() const {
    const int m = margin();
    QRect r = contentsRect().adjusted(m, m, -m, -m);
    int ind = indent();
    if (ind < 0 && frameWidth() > 0) ind = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (ind > 0) {
        const Qt::Alignment align = TextAlignment();
        if (align & Qt::AlignLeft) r.setLeft(r.left() + ind);
        if (align & Qt::AlignRight) r.setRight(r.right() - ind);
    }
    return r;
}

QString ElidedLabel::ShownText() const {
    const int room = TextRect().width();
    const QFontMetrics fm = fontMetrics();
    QStringList lines = text().split(QLatin1Char('\n'));
    for (QString& line : lines) line = fm.elidedText(line, Qt::ElideRight, room);
    return lines.join(QLatin1Char('\n'));
}

// The size QLabel asks for, with the width of the frame, the margins and an ellipsis only.
QSize ElidedLabel::Narrow(QSize size) const {
    size.setWidth(2 * frameWidth() + 2 * margin() + fontMetrics().horizontalAdvance(QChar(0x2026)));
    return size;
}

QSize ElidedLabel::sizeHint() const { return Narrow(QLabel::sizeHint()); }

QSize ElidedLabel::minimumSizeHint() const { return Narrow(QLabel::minimumSizeHint()); }

void ElidedLabel::paintEvent(QPaintEvent* event) {
    const QString shown = ShownText();
    const QString tip = shown == text() ? QString() : text();
    if (toolTip() != tip) setToolTip(tip);
    if (tip.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, TextRect(), static_cast<int>(TextAlignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

// ---- drop-down lists ----

namespace {

// The style of a list of names: the chosen entry's text is shortened to the text field, and the list's tool
// tip is the whole text while it is shortened.
class ElidedComboStyle : public QProxyStyle {
public:
    // base: a style of its own (the proxy owns it).
    explicit ElidedComboStyle(QStyle* base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (element != CE_ComboBoxLabel || !combo || combo->editable) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionComboBox shortened = *combo;
        QRect field = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget).adjusted(1, 0, -1, 0);
        if (!combo->currentIcon.isNull()) field.setLeft(field.left() + combo->iconSize.width() + 4);
        shortened.currentText = combo->fontMetrics.elidedText(combo->currentText, Qt::ElideRight, field.width());
        if (auto* box = const_cast<QWidget*>(widget)) {
            const QString tip = shortened.currentText == combo->currentText ? QString() : combo->currentText;
            if (box->toolTip() != tip) box->setToolTip(tip);
        }
        QProxyStyle::drawControl(element, &shortened, painter, widget);
    }
};

}  // namespace

void FitNamesList(QComboBox& box, int chars) {
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(chars);
    auto* style = new ElidedComboStyle(QStyleFactory::create(box.style()->name()));
    style->setParent(&box);
    box.setStyle(style);
}

// ---- item views ----

namespace {

class CutItemTips : public QObject {
public:
    explicit CutItemTips(QAbstractItemView& view) : QObject(&view), view_(view) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view_.indexAt(help->pos());
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid()) return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = view_.visualRect(index);
        const int margins = 2 * (view_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view_) + 1);
        if (view_.fontMetrics().horizontalAdvance(text) + margins > cell.width())
            QToolTip::showText(help->globalPos(), text, view_.viewport(), cell);
        else
            QToolTip::hideText();
        return true;
    }

private:
    QAbstractItemView& view_;
};

}  // namespace

void ShowCutItemTextsInTips(QAbstractItemView& view) { view.viewport()->installEventFilter(new CutItemTips(view)); }

}  // namespace zeb
