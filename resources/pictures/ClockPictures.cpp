/*
 * Paints two kinds of pixmap with QPainter: small icons on a pin and the background of a day row.
 * Both public functions return a null pixmap for an empty size, then scale the painter so that the
 * drawing code can keep to fixed coordinates, 11 x 21 for an icon and 520 x 54 for the band.
 * ClockIcon draws the pin itself and leaves the symbol to DrawSymbol, which expects a painter that
 * is already scaled. Later shapes cover earlier ones, so the order of drawing matters.
 */
#include "resources/pictures/ClockPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace zeb::pictures {

namespace {

// Draws symbol `image` in an 11 x 11 box at the origin.
void DrawSymbol(QPainter& p, int image) {
    const QPen outline(QColor(40, 40, 40), 0.8);
    switch (image) {
        case 1:    // lit lamp
        case 2: {  // dark lamp
            const bool lit = image == 1;
            p.setPen(outline);
            p.setBrush(lit ? QColor(255, 214, 0) : QColor(150, 150, 150));
            p.drawEllipse(QRectF(1.5, 0.8, 8, 8));
            p.setBrush(lit ? QColor(120, 120, 120) : QColor(80, 80, 80));
            p.drawRect(QRectF(3.5, 8.6, 4, 2));
            break;
        }
        case 3: {  // bell
            QPainterPath bell;
            bell.moveTo(1.2, 8.5);
            bell.cubicTo(2.5, 7.5, 2.2, 1.0, 5.5, 1.0);
            bell.cubicTo(8.8, 1.0, 8.5, 7.5, 9.8, 8.5);
            bell.closeSubpath();
            p.setPen(outline);
            p.setBrush(QColor(230, 140, 20));
            p.drawPath(bell);
            p.drawEllipse(QRectF(4.3, 8.4, 2.4, 2.2));
            break;
        }
        case 4:  // envelope
            p.setPen(outline);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(0.6, 2.5, 9.8, 6.5));
            p.drawLine(QPointF(0.6, 2.5), QPointF(5.5, 6.3));
            p.drawLine(QPointF(10.4, 2.5), QPointF(5.5, 6.3));
            break;
        case 5:  // note
            p.setPen(QPen(QColor(30, 60, 170), 1.2));
            p.drawLine(QPointF(7.5, 1.0), QPointF(7.5, 8.0));
            p.drawLine(QPointF(7.5, 1.0), QPointF(10.0, 3.0));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 60, 170));
            p.drawEllipse(QRectF(2.8, 6.3, 5.2, 3.8));
            break;
        case 6:  // thermometer
            p.setPen(outline);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(4.0, 0.6, 3.0, 7.5), 1.5, 1.5);
            p.setBrush(QColor(210, 30, 30));
            p.drawEllipse(QRectF(2.8, 6.4, 5.4, 4.2));
            // Without an outline the red column runs into the bulb just drawn, overlapping it from
            // y 6.4 to 7.5.
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(4.9, 3.0, 1.2, 4.5));
            break;
        case 7: {  // sun
            p.setPen(QPen(QColor(235, 120, 0), 0.9));
            for (int k = 0; k < 8; ++k) {
                // The rays are 45 degrees apart. As y grows downwards, k = 2 gives the ray that
                // points down, from (5.5, 8.9) to (5.5, 10.7).
                const double a = k * M_PI / 4;
                p.drawLine(QPointF(5.5 + 3.4 * qCos(a), 5.5 + 3.4 * qSin(a)),
                           QPointF(5.5 + 5.2 * qCos(a), 5.5 + 5.2 * qSin(a)));
            }
            p.setBrush(QColor(255, 200, 0));
            p.drawEllipse(QPointF(5.5, 5.5), 2.8, 2.8);
            break;
        }
        case 8: {  // moon
            QPainterPath disc;
            disc.addEllipse(QPointF(5.5, 5.5), 4.6, 4.6);
            QPainterPath cut;
            cut.addEllipse(QPointF(8.0, 4.0), 4.0, 4.0);
            p.setPen(QPen(QColor(20, 30, 90), 0.7));
            p.setBrush(QColor(60, 80, 170));
            // Taking the offset second disc out of the first leaves a crescent that opens to the
            // upper right.
            p.drawPath(disc.subtracted(cut));
            break;
        }
        case 9:  // snow crystal
            p.setPen(QPen(QColor(0, 140, 210), 1.0));
            for (int k = 0; k < 3; ++k) {
                // Each line passes through the centre and so makes two arms: three lines at 90,
                // 150 and 210 degrees give six.
                const double a = k * M_PI / 3 + M_PI / 2;
                p.drawLine(QPointF(5.5 - 5 * qCos(a), 5.5 - 5 * qSin(a)), QPointF(5.5 + 5 * qCos(a), 5.5 + 5 * qSin(a)));
            }
            p.setPen(QPen(QColor(0, 140, 210), 0.7));
            // The ring stays hollow because this case sets no brush and relies on the painter's
            // default one, which ClockIcon leaves untouched.
            p.drawEllipse(QPointF(5.5, 5.5), 1.6, 1.6);
            break;
        default:
            break;
    }
}

}  // namespace

QPixmap ClockIcon(int image, QSize size) {
    if (image < 1 || image > ClockIconCount || size.isEmpty()) return QPixmap();
    QPixmap pm(size);
    // A new pixmap has undefined content, so it is cleared before the painter opens on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The axes scale separately, so a size of other proportions stretches the icon; 22 x 42 gives
    // a factor of 2 both ways.
    p.scale(size.width() / 11.0, size.height() / 21.0);
    // The pin that carries the symbol down to the marker's triangle.
    p.setPen(QPen(QColor(90, 90, 90), 1.0));
    p.drawLine(QPointF(5.5, 11.0), QPointF(5.5, 20.5));
    DrawSymbol(p, image);
    return pm;
}

QPixmap DayBandPicture(bool workday, QSize size) {
    if (size.isEmpty()) return QPixmap();
    QPixmap pm(size);
    QPainter p(&pm);
    p.scale(size.width() / 520.0, size.height() / 54.0);
    const QColor base = workday ? QColor(252, 244, 222) : QColor(226, 236, 248);
    const QColor edge = workday ? QColor(222, 200, 150) : QColor(170, 190, 220);
    // This fill covers the whole band, which is why the new pixmap needs no clearing first.
    p.fillRect(QRectF(0, 0, 520, 54), base);
    // Night hours a shade darker: before 06:00 and after 18:00.
    const QColor night = base.darker(106);
    // With 00:00 at x 20 and 20 per hour, 06:00 is at 140 and 18:00 at 380, so each night block is
    // 120 wide. The 20 at either end keeps the base tone.
    p.fillRect(QRectF(20, 0, 120, 54), night);
    p.fillRect(QRectF(380, 0, 120, 54), night);
    // Hour grid (20 per hour from 00:00 at 20), stronger every six hours.
    for (int h = 0; h <= 24; ++h) {
        // h = 24 lands on x 500, the right end of the time line, so the loop draws 25 lines.
        const double x = 20 + 20 * h;
        p.setPen(QPen(h % 6 == 0 ? edge.darker(125) : edge, h % 6 == 0 ? 1.0 : 0.5));
        p.drawLine(QPointF(x, 4), QPointF(x, 40));
    }
    // The time line of the row (y 40 of the week area is y 25 of the band).
    p.setPen(QPen(edge.darker(140), 1.0));
    p.drawLine(QPointF(20, 25), QPointF(500, 25));
    p.setPen(QPen(edge, 1.0));
    // Half a unit of inset keeps the 1 wide border within the band. No brush is set, so the
    // rectangle does not paint over the grid.
    p.drawRect(QRectF(0.5, 0.5, 519, 53));
    return pm;
}

}  // namespace zeb::pictures
