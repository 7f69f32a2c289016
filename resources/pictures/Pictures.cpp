/*
 * Paints the application's icons, background, splash logo and connection pictures in code, so no
 * image files are needed. Icons go through Canvas, which scales a fixed 32 x 32 coordinate system
 * to the wanted pixel size; the larger pictures set up their own scale or work from their height.
 * Motifs such as the monitor, the central unit and the bulb take a place and a size, which lets
 * icons and larger scenes share them. ConnectionAnimation steps a frame number with a timer and
 * paints the matching ConnectionFrame picture.
 */
#include "resources/pictures/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace zeb::pictures {

namespace {

// The house palette.
const QColor Ink(0x2b, 0x2f, 0x36);
const QColor Paper(0xf7, 0xf7, 0xf2);
const QColor Blue(0x2d, 0x6c, 0xdf);
const QColor LightBlue(0x9c, 0xc0, 0xf5);
const QColor Green(0x2e, 0x9e, 0x5b);
const QColor Orange(0xe8, 0x91, 0x2d);
const QColor Red(0xd6, 0x45, 0x45);
const QColor Purple(0x7a, 0x4f, 0xc9);
const QColor Teal(0x1f, 0x94, 0x9a);
const QColor Lamp(0xff, 0xd2, 0x4a);
const QColor Grey(0x8a, 0x90, 0x99);

// Runs draw on a transparent pixmap of size x size pixels in a 32 x 32 coordinate system.
template <typename Draw>
QPixmap Canvas(int size, Draw draw) {
    // The size is not checked here and has to be positive, as a painter cannot work on an empty
    // pixmap. TreeIcon and ConnectionPicture pass on the size they are given.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // At 48 pixels the factor is 1.5, so the centre point 16 lands on pixel 24. Pen widths and
    // font pixel sizes set by draw are scaled along with the shapes.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return pm;
}

// An icon drawn at each of the given pixel sizes.
template <typename Draw>
QIcon MultiSizeIcon(std::initializer_list<int> sizes, Draw draw) {
    QIcon icon;
    // Each size is painted afresh instead of being shrunk from one bitmap, which keeps edges
    // clean. The default outline of 1.6 comes to 0.8 pixels at size 16 and 2.4 at size 48.
    for (int size : sizes) icon.addPixmap(Canvas(size, draw));
    return icon;
}

// The width is in units of the painter's current scale and not in screen pixels. Round joins and
// caps keep corners and arrow tips from ending in spikes or notches.
QPen Outline(const QColor& c = Ink, double w = 1.6) {
    QPen pen(c, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void Badge(QPainter& p, const QColor& colour, const QString& letters) {
    QLinearGradient g(0, 2, 0, 30);
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(110));
    p.setPen(Outline(colour.darker(150), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 6, 6);
    QFont f("DejaVu Sans");
    f.setBold(true);
    // A single letter fills the badge at size 19; longer text has to drop to 11 to fit the 27
    // units of width.
    f.setPixelSize(letters.size() == 1 ? 19 : 11);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(2.5, 2.5, 27, 27), Qt::AlignCenter, letters);
}

void Sheet(QPainter& p) {
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(26, 9);
    path.lineTo(26, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setPen(Outline());
    p.setBrush(Qt::white);
    p.drawPath(path);
    // The folded corner is an open line over the finished sheet, starting and ending on the
    // slanted cut, so its points have to match those of the path.
    p.drawPolyline(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
}

void Star(QPainter& p, QPointF c, double r, const QColor& colour) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // The first point is at minus 90 degrees, which is straight up because y grows downwards.
        // Ten steps of 36 degrees close the circle.
        const double a = -M_PI / 2 + i * M_PI / 5;
        // Even steps are tips and odd ones the notches between them: a star of radius 7.5 has its
        // notches at 3.375.
        const double rr = (i % 2 == 0) ? r : r * 0.45;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0) star.moveTo(pt); else star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Outline(colour.darker(140), 1.0));
    p.setBrush(colour);
    p.drawPath(star);
}

// Everything inside is placed by fractions of r, so the same unit fits an icon 11 units wide and
// the house scene 55 wide.
void CentralUnit(QPainter& p, QRectF r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x5a, 0x62, 0x70));
    g.setColorAt(1, QColor(0x35, 0x3a, 0x44));
    p.setPen(Outline(Ink, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(r, 2.5, 2.5);
    // Display and status lamps.
    const QRectF screen(r.left() + r.width() * 0.15, r.top() + r.height() * 0.18, r.width() * 0.7,
                        r.height() * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9b, 0xe3, 0xb0));
    p.drawRect(screen);
    const double y = r.top() + r.height() * 0.7;
    // The lamp size depends on the width alone, which keeps the lamps round whatever the shape of
    // r.
    const double d = r.width() * 0.12;
    p.setBrush(Green);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.25, y), d / 2, d / 2);
    p.setBrush(Orange);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.5, y), d / 2, d / 2);
    p.setBrush(Red);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.75, y), d / 2, d / 2);
}

void Monitor(QPainter& p, QRectF r) {
    p.setPen(Outline(Ink, 1.2));
    p.setBrush(QColor(0xdd, 0xe6, 0xf3));
    // The screen takes the upper 72 percent; the rest is for the stand and foot.
    const QRectF screen(r.left(), r.top(), r.width(), r.height() * 0.72);
    p.drawRoundedRect(screen, 1.5, 1.5);
    p.setBrush(Blue);
    p.setPen(Qt::NoPen);
    // The frame is a fixed 2 units wide and does not scale with r, so a very small monitor would
    // have no blue area left.
    p.drawRect(screen.adjusted(2, 2, -2, -2));
    p.setPen(Outline(Ink, 1.2));
    p.drawLine(QPointF(r.center().x(), screen.bottom()), QPointF(r.center().x(), r.bottom() - 1));
    p.drawLine(QPointF(r.left() + r.width() * 0.25, r.bottom()), QPointF(r.right() - r.width() * 0.25, r.bottom()));
}

void Bulb(QPainter& p, QPointF c, double r, bool lit) {
    // The glow goes first so that the bulb covers its middle. It fades to nothing at twice the
    // radius, so a lit bulb needs that much room around it or the glow is cut off at the picture's
    // edge.
    if (lit) {
        QRadialGradient glow(c, r * 2);
        glow.setColorAt(0, QColor(255, 230, 120, 160));
        glow.setColorAt(1, QColor(255, 230, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r * 2, r * 2);
    }
    p.setPen(Outline(Ink, 1.1));
    p.setBrush(lit ? Lamp : QColor(0xee, 0xee, 0xe8));
    p.drawEllipse(c, r, r);
    p.setBrush(Grey);
    // The socket starts at 0.85 of the radius, inside the glass, so that the two overlap and show
    // no gap. It ends at 1.45 of the radius below the centre.
    p.drawRect(QRectF(c.x() - r * 0.45, c.y() + r * 0.85, r * 0.9, r * 0.6));
}

void DrawToolbar(QPainter& p, ToolbarPicture picture) {
    // There is no default branch, so a compiler can warn when a new ToolbarPicture value has no
    // case. Each case sets the pen and brush it needs, as Sheet, Star and the other motifs leave
    // theirs behind.
    switch (picture) {
        case ToolbarPicture::New:
            Sheet(p);
            Star(p, QPointF(22, 22), 7.5, Lamp);
            break;
        case ToolbarPicture::Open: {
            p.setPen(Outline(QColor(0x9a, 0x6b, 0x16)));
            p.setBrush(QColor(0xf2, 0xc1, 0x5b));
            p.drawRoundedRect(QRectF(3, 7, 22, 19), 2, 2);
            QPainterPath flap;
            flap.moveTo(7, 13);
            flap.lineTo(30, 13);
            flap.lineTo(25, 27);
            flap.lineTo(3, 27);
            flap.closeSubpath();
            // The flap is drawn over the folder's back in a lighter tone, which is what makes the
            // folder look open.
            p.setBrush(QColor(0xf7, 0xd6, 0x85));
            p.drawPath(flap);
            break;
        }
        case ToolbarPicture::Save:
            p.setPen(Outline(QColor(0x1d, 0x3f, 0x85)));
            p.setBrush(Blue);
            p.drawRoundedRect(QRectF(4, 4, 24, 24), 2.5, 2.5);
            p.setBrush(Paper);
            p.drawRect(QRectF(9, 4, 14, 9));
            p.setBrush(QColor(0x1d, 0x3f, 0x85));
            p.drawRect(QRectF(18, 6, 3, 5));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8, 17, 16, 11));
            p.setPen(Outline(Grey, 1.0));
            p.drawLine(QPointF(11, 21), QPointF(21, 21));
            p.drawLine(QPointF(11, 24), QPointF(21, 24));
            break;
        case ToolbarPicture::Print:
            p.setPen(Outline());
            p.setBrush(Qt::white);
            // The rear sheet comes before the printer's body, which hides its lower end from y 11
            // to 13. The front sheet comes after and lies on top.
            p.drawRect(QRectF(9, 3, 14, 10));
            p.setBrush(QColor(0xc9, 0xcd, 0xd4));
            p.drawRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 19, 14, 10));
            p.setPen(Outline(Grey, 1.0));
            p.drawLine(QPointF(11, 23), QPointF(21, 23));
            p.drawLine(QPointF(11, 26), QPointF(19, 26));
            p.setPen(Qt::NoPen);
            p.setBrush(Green);
            p.drawEllipse(QPointF(25, 15), 1.4, 1.4);
            break;
        case ToolbarPicture::Outputs: Badge(p, Orange, "O"); break;
        case ToolbarPicture::Inputs: Badge(p, Blue, "I"); break;
        case ToolbarPicture::Functions: Badge(p, Purple, "F"); break;
        case ToolbarPicture::Rooms: Badge(p, Green, "R"); break;
        case ToolbarPicture::Transmit:
            Monitor(p, QRectF(2, 5, 12, 14));
            CentralUnit(p, QRectF(19, 9, 11, 16));
            p.setPen(Outline(Ink, 1.3));
            p.setBrush(Qt::NoBrush);
            {
                QPainterPath cable;
                // The cable joins the middle of the monitor's foot at (8, 19) to the middle of the
                // unit's lower edge at (24.5, 25). These are literals, so they have to follow if
                // either rectangle moves.
                cable.moveTo(8, 19);
                cable.cubicTo(8, 29, 24, 30, 24.5, 25);
                p.drawPath(cable);
            }
            p.setPen(Outline(Red, 2.0));
            p.drawLine(QPointF(12, 3.5), QPointF(22, 3.5));
            p.drawLine(QPointF(19, 1), QPointF(22, 3.5));
            p.drawLine(QPointF(19, 6), QPointF(22, 3.5));
            break;
        case ToolbarPicture::Options: {
            const QPointF c(16, 16);
            QPainterPath gear;
            // Sixteen steps of 22.5 degrees alternate between radius 13 and 9.5 and give eight
            // teeth. Each step adds an edge at its own radius; the tooth flank arises where the
            // next step starts at the same angle with the other radius.
            for (int i = 0; i < 16; ++i) {
                const double a0 = i * M_PI / 8;
                const double r = (i % 2 == 0) ? 13.0 : 9.5;
                const double a1 = a0 + M_PI / 8;
                if (i == 0) gear.moveTo(c + QPointF(r * std::cos(a0), r * std::sin(a0)));
                else gear.lineTo(c + QPointF(r * std::cos(a0), r * std::sin(a0)));
                gear.lineTo(c + QPointF(r * std::cos(a1), r * std::sin(a1)));
            }
            gear.closeSubpath();
            p.setPen(Outline(QColor(0x3f, 0x45, 0x4f), 1.2));
            p.setBrush(QColor(0x9a, 0xa1, 0xac));
            p.drawPath(gear);
            // The hole is painted in the paper colour and not cut out, so it does not show the
            // background behind the icon.
            p.setBrush(Paper);
            p.drawEllipse(c, 4.5, 4.5);
            break;
        }
        case ToolbarPicture::View:
            p.setPen(Outline(Grey, 1.4));
            // The tree lines are laid out to meet the boxes: the trunk leaves the first box at its
            // lower middle (7, 9), and the branches at y 17 and 26 hit the other two halfway up.
            p.drawLine(QPointF(7, 9), QPointF(7, 26));
            p.drawLine(QPointF(7, 17), QPointF(13, 17));
            p.drawLine(QPointF(7, 26), QPointF(13, 26));
            p.setPen(Outline(Ink, 1.1));
            p.setBrush(Orange);
            p.drawRect(QRectF(3, 3, 8, 6));
            p.setBrush(Blue);
            p.drawRect(QRectF(13, 14, 8, 6));
            p.setBrush(Purple);
            p.drawRect(QRectF(13, 23, 8, 6));
            p.setPen(Outline(Ink, 1.4));
            p.drawLine(QPointF(14, 6), QPointF(29, 6));
            p.drawLine(QPointF(23, 17), QPointF(29, 17));
            p.drawLine(QPointF(23, 26), QPointF(29, 26));
            break;
        case ToolbarPicture::ClockNew: {
            p.setPen(Outline());
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(14, 16), 11, 11);
            p.drawLine(QPointF(14, 16), QPointF(14, 9));
            p.drawLine(QPointF(14, 16), QPointF(19, 18));
            // The star covers the lower right of the clock face, as the one on the new sheet
            // covers its corner.
            Star(p, QPointF(24, 24), 6.5, Lamp);
            break;
        }
        case ToolbarPicture::ClockEdit:
            p.setPen(Outline());
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(13, 14), 10, 10);
            p.drawLine(QPointF(13, 14), QPointF(13, 8));
            p.drawLine(QPointF(13, 14), QPointF(17, 16));
            p.setPen(Outline(QColor(0x9a, 0x6b, 0x16), 3.0));
            p.drawLine(QPointF(18, 29), QPointF(29, 18));
            // The thin dark line continues the thick pencil body at the same slope and forms its
            // point.
            p.setPen(Outline(Ink, 1.0));
            p.drawLine(QPointF(16, 31), QPointF(18, 29));
            break;
        case ToolbarPicture::Delete:
            p.setPen(Outline(Red.darker(130), 4.0));
            p.drawLine(QPointF(8, 8), QPointF(24, 24));
            p.drawLine(QPointF(24, 8), QPointF(8, 24));
            break;
        case ToolbarPicture::Receive:
        case ToolbarPicture::Send: {
            // Both transfers share one scene; the direction decides the arrow's colour and the end
            // that gets the head.
            const bool send = picture == ToolbarPicture::Send;
            Monitor(p, QRectF(1, 9, 11, 13));
            CentralUnit(p, QRectF(21, 8, 10, 16));
            p.setPen(Outline(send ? Green : Blue, 2.2));
            const double y = 15;
            // The shaft fills the gap between the monitor, which ends at x 12, and the unit, which
            // starts at x 21, with one unit of air on each side.
            p.drawLine(QPointF(13, y), QPointF(20, y));
            if (send) {
                p.drawLine(QPointF(17, y - 3), QPointF(20, y));
                p.drawLine(QPointF(17, y + 3), QPointF(20, y));
            } else {
                p.drawLine(QPointF(16, y - 3), QPointF(13, y));
                p.drawLine(QPointF(16, y + 3), QPointF(13, y));
            }
            break;
        }
        case ToolbarPicture::Help:
            p.setPen(Outline(QColor(0x1d, 0x3f, 0x85), 1.2));
            p.setBrush(Blue);
            p.drawEllipse(QPointF(16, 16), 13, 13);
            {
                QFont f("DejaVu Sans");
                f.setBold(true);
                f.setPixelSize(20);
                p.setFont(f);
                p.setPen(Qt::white);
                p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, "?");
            }
            break;
    }
}

void DrawTreeIcon(QPainter& p, int index) {
    switch (index) {
        case 6:  // outputs, audio zones, flags: a lamp
            // The bulb's glow has a radius of 18 and runs past the 32-unit canvas, where it is cut
            // off. The bulb's own socket ends at about y 26, so the wider base drawn from y 24
            // overlaps it.
            Bulb(p, QPointF(16, 13), 9, true);
            p.setPen(Outline(Ink, 1.2));
            p.setBrush(Grey);
            p.drawRect(QRectF(12, 24, 8, 5));
            break;
        case 7:  // interfaces: a key panel
            p.setPen(Outline(Ink, 1.3));
            p.setBrush(Paper);
            p.drawRoundedRect(QRectF(5, 3, 22, 26), 3, 3);
            p.setBrush(Blue);
            // Keys of 7 x 8 at a pitch of 8 across and 10 down leave gaps of 1 and 2 units.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c) p.drawRoundedRect(QRectF(8.5 + c * 8, 7 + r * 10, 7, 8), 1.5, 1.5);
            break;
        case 8:  // sensors, functions, moods, conditions: a function block
            p.setPen(Outline(Purple.darker(140), 1.3));
            p.setBrush(Purple);
            p.drawRoundedRect(QRectF(4, 6, 24, 20), 4, 4);
            {
                QFont f("DejaVu Serif");
                f.setItalic(true);
                f.setBold(true);
                f.setPixelSize(15);
                p.setFont(f);
                p.setPen(Qt::white);
                p.drawText(QRectF(4, 6, 24, 20), Qt::AlignCenter, "fx");
            }
            break;
        default:
            break;
    }
}

}  // namespace

QIcon ToolbarIcon(ToolbarPicture picture) {
    // The picture is captured by value and the drawing runs once for each of the four sizes.
    return MultiSizeIcon({16, 24, 32, 48}, [picture](QPainter& p) { DrawToolbar(p, picture); });
}

QPixmap TreeIcon(int index, int size) {
    // Indices outside 6 to 8 have no drawing here and give a null pixmap, so the default branch in
    // DrawTreeIcon is not reached through this function.
    if (index < 6 || index > 8) return QPixmap();
    return Canvas(size, [index](QPainter& p) { DrawTreeIcon(p, index); });
}

QPixmap BackgroundPicture(QSize size) {
    if (size.width() < 1 || size.height() < 1) return QPixmap();
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Work in a 600 x 325.5 space (the natural aspect), centred in whatever size was asked for.
    const double scale = std::min(size.width() / 600.0, size.height() / 325.5);
    // Shifting before scaling keeps the offset in real pixels. For 1200 x 900 the scale is the
    // smaller of 2 and 2.76, the scene becomes 1200 x 651, and 124.5 pixels above and below stay
    // transparent.
    p.translate((size.width() - 600.0 * scale) / 2, (size.height() - 325.5 * scale) / 2);
    p.scale(scale, scale);

    // Evening sky and lawn.
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(0x1f, 0x3b, 0x6e));
    sky.setColorAt(1, QColor(0x6f, 0x9c, 0xd8));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0, 0, 600, 325.5), 18, 18);
    p.setBrush(QColor(0x3c, 0x7d, 0x4a));
    QPainterPath lawn;
    // The lower corners bend over 18 units, from 307.5 to 325.5 and from 582 to 600, to follow the
    // rounded corners of the sky. Square corners would stick out beyond it.
    lawn.moveTo(0, 255);
    lawn.cubicTo(150, 240, 420, 270, 600, 248);
    lawn.lineTo(600, 307.5);
    lawn.quadTo(600, 325.5, 582, 325.5);
    lawn.lineTo(18, 325.5);
    lawn.quadTo(0, 325.5, 0, 307.5);
    lawn.closeSubpath();
    p.drawPath(lawn);
    // Stars.
    p.setBrush(QColor(255, 255, 255, 180));
    const QPointF stars[] = {{40, 30}, {95, 62}, {160, 22}, {470, 35}, {530, 70}, {560, 25}, {420, 18}, {250, 15}};
    for (const auto& s : stars) p.drawEllipse(s, 1.6, 1.6);

    // The house.
    const QRectF body(170, 120, 260, 145);
    p.setPen(QPen(Ink, 2.5));
    p.setBrush(QColor(0xf1, 0xe9, 0xd8));
    p.drawRect(body);
    QPainterPath roof;
    // The roof overhangs the walls by 20 on each side and its lower edge lies 4 below their top,
    // so the wall's upper outline disappears behind it.
    roof.moveTo(150, 124);
    roof.lineTo(300, 45);
    roof.lineTo(450, 124);
    roof.closeSubpath();
    p.setBrush(QColor(0xb5, 0x4a, 0x3a));
    p.drawPath(roof);
    p.setPen(QPen(Ink, 1.6));
    // The upright at the middle and the floor at y 192 divide the house into four rooms.
    p.drawLine(QPointF(300, 120), QPointF(300, 265));
    p.drawLine(QPointF(170, 192), QPointF(430, 192));

    // Rooms: lamps, a key panel, a blind, and the central unit in the cellar corner.
    Bulb(p, QPointF(225, 145), 11, true);
    Bulb(p, QPointF(370, 145), 11, false);
    p.setBrush(QColor(0xff, 0xe6, 0x9a));
    p.drawRect(QRectF(330, 160, 60, 24));  // lit window
    p.setPen(QPen(Ink, 1.2));
    // The slats lie at y 163 to 183, inside the window that spans 160 to 184.
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(330, 163 + i * 5), QPointF(390, 163 + i * 5));  // blind
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(185, 205, 22, 32), 3, 3);
    p.setBrush(Blue);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) p.drawRoundedRect(QRectF(188 + c * 9, 209 + r * 13, 7, 10), 1.5, 1.5);
    CentralUnit(p, QRectF(335, 205, 55, 48));

    // The bus: dashed lines from the unit to the lamps and the key panel.
    QPen bus(QColor(0x2e, 0x9e, 0x5b), 2.2, Qt::DashLine);
    bus.setCapStyle(Qt::RoundCap);
    p.setPen(bus);
    p.setBrush(Qt::NoBrush);
    QPainterPath wires;
    // The wire ends are literals matched to the shapes above: x 335 and 390 are the sides of the
    // unit, 207 is the right side of the key panel, and 381 is the right edge of the unlit lamp at
    // 370 + 11. Moving one of these means moving its wire.
    wires.moveTo(335, 228);
    wires.lineTo(255, 228);
    wires.lineTo(255, 170);
    wires.lineTo(225, 170);
    // This branch starts on the upright stretch at x 255 already drawn, so it looks like a
    // junction.
    wires.moveTo(255, 221);
    wires.lineTo(207, 221);
    wires.moveTo(362, 205);
    wires.lineTo(362, 185);
    wires.moveTo(390, 228);
    wires.lineTo(410, 228);
    wires.lineTo(410, 150);
    wires.lineTo(381, 150);
    p.drawPath(wires);

    // The word mark.
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(30);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 235));
    p.drawText(QRectF(0, 274, 600, 40), Qt::AlignCenter, "MORVANIX");
    return pm;
}

QPixmap SplashLogo(QSize size) {
    if (size.width() < 1 || size.height() < 1) return QPixmap();
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The glyph and the lettering are measured in fractions of the height. The width limits just
    // the size of the text.
    const double h = size.height();
    // A house glyph in a circle, then the word mark.
    const QPointF c(h / 2, h / 2);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, Blue.lighter(120));
    g.setColorAt(1, Blue.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A radius of 0.46 leaves 4 percent of the height free around the circle.
    p.drawEllipse(c, h * 0.46, h * 0.46);
    QPainterPath house;
    house.moveTo(c.x() - h * 0.24, c.y() - h * 0.02);
    house.lineTo(c.x(), c.y() - h * 0.26);
    house.lineTo(c.x() + h * 0.24, c.y() - h * 0.02);
    house.lineTo(c.x() + h * 0.18, c.y() - h * 0.02);
    house.lineTo(c.x() + h * 0.18, c.y() + h * 0.24);
    house.lineTo(c.x() - h * 0.18, c.y() + h * 0.24);
    house.lineTo(c.x() - h * 0.18, c.y() - h * 0.02);
    house.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(house);
    p.setBrush(Lamp);
    p.drawEllipse(QPointF(c.x(), c.y() + h * 0.07), h * 0.07, h * 0.07);
    // The word mark takes the height it is drawn for, or less when the picture is too narrow for it.
    const double left = h * 1.1;
    // What is left after the glyph and a small right margin: 286 pixels for a picture of 400 x
    // 100. It can be negative for a narrow picture, which the loop below has to survive.
    const double room = size.width() - left - h * 0.04;
    auto fitted = [room](QFont f, double pixels, double spacing, const QString& text) {
        for (;;) {
            // Qt does not accept a pixel size below 1, and a very low picture would otherwise give
            // 0 after the cut to a whole number.
            f.setPixelSize(std::max(1, static_cast<int>(pixels)));
            // The letter spacing is a share of the size, so it shrinks with the letters and the
            // word keeps its proportions.
            f.setLetterSpacing(QFont::AbsoluteSpacing, pixels * spacing);
            // Reaching size 1 ends the loop even if the text still does not fit; without that test
            // it would run forever when there is no room.
            if (pixels <= 1 || QFontMetricsF(f).horizontalAdvance(text) <= room) return f;
            // The unrounded value is carried on. From 36 it goes to 34.2 and 32.49, which are set
            // as 34 and 32 pixels.
            pixels *= 0.95;
        }
    };
    QFont f("DejaVu Sans");
    f.setBold(true);
    p.setFont(fitted(f, h * 0.36, 0.083, QStringLiteral("MORVANIX")));
    p.setPen(Ink);
    p.drawText(QRectF(left, 0, size.width() - left, h * 0.68), Qt::AlignLeft | Qt::AlignVCenter, "MORVANIX");
    // The font was passed to fitted by value, so f still has its bold setting and has to be reset
    // for the second line.
    f.setBold(false);
    p.setFont(fitted(f, h * 0.17, 0.059, QStringLiteral("Domotic systems")));
    p.setPen(Grey);
    p.drawText(QRectF(left, h * 0.62, size.width() - left, h * 0.3), Qt::AlignLeft | Qt::AlignTop,
               "Domotic systems");
    return pm;
}

QPixmap ConnectionPicture(int size) {
    return Canvas(size, [](QPainter& p) {
        p.setPen(Outline(Ink, 1.4));
        p.setBrush(Grey);
        p.drawRoundedRect(QRectF(9, 6, 14, 14), 2.5, 2.5);
        p.setBrush(Ink);
        // The prongs reach from y 1 to 7, one unit into the body, so that no gap shows.
        p.drawRect(QRectF(12, 1, 2.5, 6));
        p.drawRect(QRectF(17.5, 1, 2.5, 6));
        // Without this the open cable curve would be filled, as drawPath closes a path for
        // filling.
        p.setBrush(Qt::NoBrush);
        QPainterPath cable;
        cable.moveTo(16, 20);
        cable.cubicTo(16, 28, 8, 26, 6, 31);
        p.drawPath(cable);
    });
}

QPixmap ConnectionFrame(int frame, QSize size) {
    if (size.width() < 1 || size.height() < 1) return QPixmap();
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The two axes scale separately, so the scene fills the widget but is stretched when the shape
    // is not 48 to 20.
    p.scale(size.width() / 48.0, size.height() / 20.0);
    Monitor(p, QRectF(1, 2, 13, 15));
    CentralUnit(p, QRectF(36, 2, 11, 16));
    // A row of dots; the lit one runs from the PC to the unit and back.
    const int n = ConnectionFrameCount;
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again. With 8 frames, frame -1 becomes 7.
    const int f = ((frame % n) + n) % n;
    // The first half of the frames counts up and the second half down. With 8 frames the lit dot
    // is 0, 1, 2, 3, 3, 2, 1, 0, so each end is held for two frames.
    const int lit = f < n / 2 ? f : n - 1 - f;
    for (int i = 0; i < n / 2; ++i) {
        const bool on = i == lit;
        p.setPen(Qt::NoPen);
        p.setBrush(on ? Green : QColor(0xc6, 0xcb, 0xd2));
        // Dots lie 4.6 units apart from x 18. A larger frame count adds dots to the right, towards
        // the unit that starts at x 36.
        p.drawEllipse(QPointF(18 + i * 4.6, 10), on ? 2.0 : 1.3, on ? 2.0 : 1.3);
    }
    return pm;
}

QIcon ApplicationIcon() {
    return MultiSizeIcon({16, 32, 48, 64}, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
        QPainterPath house;
        house.moveTo(6, 16);
        house.lineTo(16, 6);
        house.lineTo(26, 16);
        house.lineTo(23, 16);
        house.lineTo(23, 26);
        house.lineTo(9, 26);
        house.lineTo(9, 16);
        house.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(house);
        p.setBrush(Lamp);
        // The lamp goes last so that it lies on the white house.
        p.drawEllipse(QPointF(16, 19), 3, 3);
    });
}

QIcon ClockToolIcon() {
    return MultiSizeIcon({16, 32, 48, 64}, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Teal);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 16), 11, 11);
        p.setPen(Outline(Ink, 2.0));
        // The longer hand points straight up and the shorter one about 119 degrees clockwise from
        // it, so the clock reads four o'clock.
        p.drawLine(QPointF(16, 16), QPointF(16, 8.5));
        p.drawLine(QPointF(16, 16), QPointF(21.5, 19));
    });
}

ConnectionAnimation::ConnectionAnimation(QWidget* parent) : QWidget(parent) {
    // Areas the frame picture leaves transparent let what lies behind the widget show through.
    setAttribute(Qt::WA_TranslucentBackground);
    // The timer is set up here but not started; the picture stands still on its frame until
    // SetAutoPlay(true).
    timer_.setInterval(120);
    // Passing this as the context object ends the connection with the widget, so the lambda cannot
    // run on a destroyed one.
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The frame stays within 0 to ConnectionFrameCount - 1. Calling update() then asks for a
        // repaint, which reads the new value.
        frame_ = (frame_ + 1) % ConnectionFrameCount;
        update();
    });
}

void ConnectionAnimation::SetAutoPlay(bool on) {
    // The timer itself holds the on or off state. Asking for the state already in force returns
    // early, so a repeated start does not restart the interval.
    if (on == timer_.isActive()) return;
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
        // Going back to the first frame makes the resting picture the same after each stop and
        // lets the next run begin there.
        frame_ = 0;
    }
    // Once the timer has stopped it no longer asks for repaints, so the reset frame has to be
    // requested here.
    update();
}

void ConnectionAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture is drawn anew at the widget's current size on each paint, so a resize needs no
    // handling of its own.
    p.drawPixmap(rect(), ConnectionFrame(frame_, size()));
}

}  // namespace zeb::pictures
