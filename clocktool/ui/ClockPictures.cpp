/*
 * Paints the clock tool's small pictures with QPainter. Each function icon is drawn in fixed units
 * of 11 by 21, and FunctionIcon scales the painter beforehand, so the Draw helpers need not know
 * the final size. These helpers leave their pen and brush set on the painter, which works because
 * FunctionIcon makes a new painter for every icon. The day band and the table icons follow the
 * same scheme in units of 520 by 54 and 24 by 24.
 */
#include "clocktool/ui/ClockPictures.h"

#include "clocktool/ClockWeek.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace zeb::clockpictures {

namespace {

void DrawBulb(QPainter& p, bool on) {
    const QColor glass = on ? QColor(255, 220, 40) : QColor(170, 170, 170);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(glass);
    p.drawEllipse(QRectF(1.5, 3.0, 8.0, 8.0));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(3.5, 11.0, 4.0, 3.0));
    p.drawLine(QPointF(3.5, 15.0), QPointF(7.5, 15.0));
    if (on) {
        p.setPen(QPen(QColor(230, 160, 0), 0.8));
        p.drawLine(QPointF(5.5, 0.2), QPointF(5.5, 1.8));
        p.drawLine(QPointF(0.2, 4.0), QPointF(1.2, 5.0));
        p.drawLine(QPointF(10.8, 4.0), QPointF(9.8, 5.0));
    }
}

void DrawBuzzer(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(QColor(200, 150, 60));
    // The right curve mirrors the left one about x 5.5 (2.0 against 9.0, 2.5 against 8.5), so a
    // change to one side needs its counterpart on the other.
    QPainterPath bell;
    bell.moveTo(2.0, 12.0);
    bell.cubicTo(3.0, 10.0, 2.5, 3.0, 5.5, 3.0);
    bell.cubicTo(8.5, 3.0, 8.0, 10.0, 9.0, 12.0);
    bell.closeSubpath();
    p.drawPath(bell);
    p.drawEllipse(QRectF(4.5, 12.0, 2.0, 2.0));
}

void DrawMessage(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(0.8, 4.5, 9.4, 7.0));
    p.drawLine(QPointF(0.8, 4.5), QPointF(5.5, 8.5));
    p.drawLine(QPointF(10.2, 4.5), QPointF(5.5, 8.5));
    p.setPen(QPen(QColor(200, 0, 0), 1.2));
    p.drawLine(QPointF(5.5, 13.0), QPointF(5.5, 15.5));
}

void DrawNote(QPainter& p) {
    p.setPen(QPen(QColor(30, 30, 120), 1.0));
    p.setBrush(QColor(30, 30, 120));
    p.drawEllipse(QRectF(1.0, 11.0, 4.0, 3.0));
    p.drawEllipse(QRectF(6.0, 10.0, 4.0, 3.0));
    p.drawLine(QPointF(4.8, 12.5), QPointF(4.8, 3.0));
    p.drawLine(QPointF(9.8, 11.5), QPointF(9.8, 2.0));
    p.drawLine(QPointF(4.8, 3.0), QPointF(9.8, 2.0));
}

void DrawThermometer(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4.0, 1.0, 3.0, 11.0), 1.5, 1.5);
    p.setBrush(QColor(210, 20, 20));
    p.drawEllipse(QRectF(3.0, 10.5, 5.0, 5.0));
    // The column has no outline and ends at y 11, past the top of the bulb at 10.5, so that the
    // two run into each other. It still uses the red brush of the bulb.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(4.8, 5.0, 1.4, 6.0));
}

void DrawSun(QPainter& p) {
    p.setPen(QPen(QColor(230, 140, 0), 0.9));
    const QPointF c(5.5, 8.5);
    for (int k = 0; k < 8; ++k) {
        // Eight rays 45 degrees apart, from radius 3.6 to 5.2, which leaves a gap around the disc
        // of radius 2.8. The level rays end at x 0.3 and 10.7, just inside the width of 11.
        const double a = k * M_PI / 4;
        p.drawLine(c + QPointF(3.6 * std::cos(a), 3.6 * std::sin(a)), c + QPointF(5.2 * std::cos(a), 5.2 * std::sin(a)));
    }
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(c, 2.8, 2.8);
}

void DrawMoon(QPainter& p) {
    QPainterPath moon;
    moon.addEllipse(QPointF(5.5, 8.5), 4.5, 4.5);
    QPainterPath bite;
    bite.addEllipse(QPointF(7.8, 6.8), 4.0, 4.0);
    p.setPen(QPen(QColor(40, 40, 90), 0.7));
    p.setBrush(QColor(90, 90, 170));
    // Cutting the second circle, which lies up and to the right, out of the first leaves a
    // crescent that opens to the upper right.
    p.drawPath(moon.subtracted(bite));
}

void DrawSnowflake(QPainter& p) {
    p.setPen(QPen(QColor(0, 120, 200), 1.0));
    const QPointF c(5.5, 8.5);
    for (int k = 0; k < 3; ++k) {
        const double a = k * M_PI / 3 + M_PI / 2;
        const QPointF d(4.8 * std::cos(a), 4.8 * std::sin(a));
        p.drawLine(c - d, c + d);
    }
}

}  // namespace

QPixmap FunctionIcon(int n, int scale) {
    if (n < 1 || n > FunctionIconCount || scale < 1) return {};
    QPixmap pm(FunctionIconWidth * scale, FunctionIconHeight * scale);
    // A new pixmap has undefined contents, so it is cleared before the icon is drawn over it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    switch (n) {
    case 1: DrawBulb(p, true); break;
    case 2: DrawBulb(p, false); break;
    case 3: DrawBuzzer(p); break;
    case 4: DrawMessage(p); break;
    case 5: DrawNote(p); break;
    case 6: DrawThermometer(p); break;
    case 7: DrawSun(p); break;
    case 8: DrawMoon(p); break;
    case 9: DrawSnowflake(p); break;
    }
    return pm;
}

// Forwards to the function that the week's markers also use, so that both pick the same image.
int FunctionIconOf(int kind, int level) { return ClockIconIndex(kind, level); }

// The colour value holds red in its lowest byte, then green, then blue: 255 gives pure red and
// 65280 pure green. A negative value means no colour and becomes an invalid QColor.
QColor TableColour(int table) {
    const int value = ClockTableColour(table);
    if (value < 0) return {};
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QPixmap DayBandPicture(bool workday, QSize size) {
    if (size.isEmpty()) return QPixmap();
    QPixmap pm(size);
    QPainter p(&pm);
    // Everything below is in natural units; a size of 1040 x 54 stretches the hours to double
    // width and leaves the height as it is.
    p.scale(size.width() / 520.0, size.height() / 54.0);
    const QColor base = workday ? QColor(252, 244, 222) : QColor(226, 236, 248);
    const QColor edge = workday ? QColor(222, 200, 150) : QColor(170, 190, 220);
    p.fillRect(QRectF(0, 0, 520, 54), base);
    // Night hours a shade darker: before 06:00 and after 18:00.
    const QColor night = base.darker(106);
    // With 20 units per hour from x 20, 06:00 lies at 140 and 18:00 at 380. The margins of 20
    // units at both ends belong to no hour and keep the base tone.
    p.fillRect(QRectF(20, 0, 120, 54), night);
    p.fillRect(QRectF(380, 0, 120, 54), night);
    // Hour grid (20 per hour from 00:00 at 20), stronger every six hours.
    for (int h = 0; h <= 24; ++h) {
        const double x = 20 + 20 * h;
        p.setPen(QPen(h % 6 == 0 ? edge.darker(125) : edge, h % 6 == 0 ? 1.0 : 0.5));
        p.drawLine(QPointF(x, 4), QPointF(x, 40));
    }
    // The time line of the row (y 40 of the week area is y 25 of the band).
    p.setPen(QPen(edge.darker(140), 1.0));
    p.drawLine(QPointF(20, 25), QPointF(500, 25));
    p.setPen(QPen(edge, 1.0));
    // The half unit inset keeps the 1 wide outline wholly inside the picture.
    p.drawRect(QRectF(0.5, 0.5, 519, 53));
    return pm;
}

QIcon TableIcon(int table) {
    QIcon icon;
    // Each size is drawn anew from the 24 unit design instead of being scaled from one bitmap,
    // which keeps the lines sharp.
    for (int size : {16, 24, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        // A clock face ...
        p.setPen(QPen(QColor(80, 80, 80), 1.2));
        p.setBrush(QColor(250, 250, 245));
        p.drawEllipse(QRectF(2, 2, 15, 15));
        p.drawLine(QPointF(9.5, 9.5), QPointF(9.5, 5));
        p.drawLine(QPointF(9.5, 9.5), QPointF(13, 11));
        // ... with the table's marker triangle.
        const QColor colour = TableColour(table).isValid() ? TableColour(table) : QColor(128, 128, 128);
        p.setPen(QPen(QColor(40, 40, 40), 0.8));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(12, 13), QPointF(23, 13), QPointF(17.5, 23)}));
        // Painting has to end before the icon takes the pixmap, because p would otherwise stay
        // active on it until the end of the loop body.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace zeb::clockpictures
