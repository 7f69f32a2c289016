/*
 * Paints the panel picture of an input interface from its type code. PanelPicture takes the pixel
 * size from the panel layout, clears a transparent pixmap of that size and hands a painter to the
 * drawing function chosen by a switch. Those functions lay down a body first and then wells,
 * windows, lamps and lettering, since later paint covers earlier paint. WellsInPicture reads the
 * key places from the same layout, which keeps the painted recesses under the key buttons. No
 * helper saves or restores the painter, so pen, brush and font stay as the last call left them.
 */
#include "resources/pictures/PanelPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "resources/pictures/PanelLayout.h"

namespace zeb::pictures {

namespace {

// Shared base tones. Outlines and gradient stops are derived from them with lighter() and
// darker(), so a change here also shifts each shade built on it. Pictures.cpp has its own Ink in
// its own unnamed namespace, which a change here does not reach.
const QColor Ink(0x2b, 0x2f, 0x36);
const QColor Ivory(0xf3, 0xf0, 0xe6);
const QColor IvoryShade(0xd8, 0xd3, 0xc3);
const QColor Anthracite(0x3a, 0x3e, 0x44);
const QColor AnthraciteShade(0x24, 0x27, 0x2b);
const QColor Housing(0xdc, 0xdf, 0xe2);
const QColor HousingShade(0xb7, 0xbc, 0xc2);
const QColor Board(0x2f, 0x6b, 0x45);
const QColor TerminalGreen(0x3c, 0x9a, 0x5a);
const QColor InfraredRed(0x7a, 0x12, 0x1c);
const QColor LedGreen(0x4c, 0xd9, 0x6a);
const QColor LcdGreen(0xa9, 0xc9, 0x6a);
const QColor VfdBlue(0x12, 0x2b, 0x33);
const QColor VfdText(0x5e, 0xf0, 0xe6);

// Plate has a colour pair for each value. ButtonWell tells just Anthracite from the rest, so
// Housing gets the ivory recess there.
enum class Finish { Ivory, Anthracite, Housing };

// The key places of a type that lie inside its picture (with partly, also those that reach over its edge),
// in picture coordinates.
std::vector<QRect> WellsInPicture(int type, bool partly = false) {
    // Key places and the picture origin share one layout coordinate system. With an origin of (10,
    // 20), a key at (30, 50) lands on picture point (20, 30).
    const panels::PanelPoint origin = panels::PanelPictureOrigin(type);
    const QRect picture(QPoint(0, 0), PanelPicturePixels(type));
    std::vector<QRect> wells;
    for (const panels::PanelKeyPlace& key : panels::PanelKeyPlaces(type)) {
        // Keys that are not shown are left out altogether, so an index into the result counts
        // drawn keys and not layout entries. DrawDigitalInput numbers its captions by that index.
        if (!key.Shown) continue;
        const QRect r(key.X - origin.X, key.Y - origin.Y, key.Width, key.Height);
        // A key that ends exactly on the edge counts as inside. In a picture 100 pixels wide, a
        // 20-pixel key at x 80 is contained; at x 81 it sticks out by one pixel and is kept only
        // with partly set.
        if (partly ? picture.intersects(r) : picture.contains(r)) wells.push_back(r);
    }
    return wells;
}

// The size is in points, which Qt turns into pixels by the resolution of the paint device, while
// the boxes around the text are fixed in pixels. The style hint makes Qt pick another sans-serif
// face when the named family is not installed.
QFont SmallFont(double points, bool bold = false) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// The body of a device: a rounded plate with a light-to-dark gradient, an outline and an inner bevel.
void Plate(QPainter& p, const QRectF& r, Finish finish, double radius) {
    // Ivory is the starting value and has no branch of its own, so a new Finish value would come
    // out ivory until a branch is added.
    QColor top = Ivory, bottom = IvoryShade;
    if (finish == Finish::Anthracite) {
        top = Anthracite;
        bottom = AnthraciteShade;
    } else if (finish == Finish::Housing) {
        top = Housing;
        bottom = HousingShade;
    }
    // The gradient runs from corner to corner, which puts the light at the top left.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, top.lighter(106));
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(150), 1.2));
    p.setBrush(g);
    // The inset is half the 1.2 pen width. Without it the outer half of the outline would fall
    // outside r, and for a plate that fills the pixmap it would be cut off.
    p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
    // The bevel must not be filled, or it would paint over the gradient. The brush is still off on
    // return, so a caller that wants a filled shape has to set its own.
    p.setBrush(Qt::NoBrush);
    // Translucent white lightens whatever lies below it. The dark finish gets alpha 50, about 20
    // percent, against 150, about 59 percent, because white stands out more there.
    p.setPen(QPen(QColor(255, 255, 255, finish == Finish::Anthracite ? 50 : 150), 1.0));
    // The smaller radius keeps the bevel roughly parallel to the outline: a radius of 12 becomes
    // 8.4 at an inset of 4.
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), radius * 0.7, radius * 0.7);
}

// A recess for a push key, a little larger than the key button laid over it.
void ButtonWell(QPainter& p, const QRect& key, Finish finish) {
    // A 20 x 20 key gets a 26 x 26 recess, so a 3-pixel rim stays visible around the button.
    const QRectF r = QRectF(key).adjusted(-3, -3, 3, 3);
    // Dark at the top and light at the bottom, the reverse of the plate, which makes the field
    // look sunk in instead of raised.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor base = finish == Finish::Anthracite ? AnthraciteShade : IvoryShade;
    g.setColorAt(0, base.darker(125));
    g.setColorAt(1, base.lighter(110));
    p.setPen(QPen(base.darker(160), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
}

// A screw terminal: a green block with the screw head, a little larger than the key button.
void TerminalWell(QPainter& p, const QRect& key) {
    const QRectF r = QRectF(key).adjusted(-2, -2, 2, 2);
    p.setPen(QPen(TerminalGreen.darker(170), 0.8));
    p.setBrush(TerminalGreen);
    p.drawRect(r);
    // The head is sized by the shorter side so that it fits flat and tall blocks alike. A 20 x 14
    // key gives a 24 x 18 block and a head of 18 x 0.55 = 9.9 pixels.
    const double d = std::min(r.width(), r.height()) * 0.55;
    // Half the diameter plus 3 leaves a 3-pixel margin between the block's left edge and the head.
    // The space to the right stays plain green.
    const QPointF c(r.left() + d * 0.5 + 3, r.center().y());
    p.setBrush(QColor(0xc8, 0xcc, 0xd0));
    p.setPen(QPen(Ink, 0.8));
    p.drawEllipse(c, d / 2, d / 2);
    // The slot spans two thirds of the diameter, so it ends inside the head's outline.
    p.drawLine(QPointF(c.x() - d / 3, c.y()), QPointF(c.x() + d / 3, c.y()));
}

// The gradient reaches 1.6 times the radius, so the disc's rim lies at 62.5 percent of the way to
// the dark stop and keeps some of its colour.
void Led(QPainter& p, const QPointF& c, const QColor& colour, double radius = 2.5) {
    QRadialGradient g(c, radius * 1.6);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(140));
    p.setPen(QPen(colour.darker(200), 0.6));
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

// The dark window of an infrared receiver.
void InfraredWindow(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, InfraredRed.lighter(160));
    g.setColorAt(1, InfraredRed.darker(150));
    p.setPen(QPen(InfraredRed.darker(200), 0.8));
    p.setBrush(g);
    // A corner radius of half the height turns the short sides into half circles; a window 24 x 8
    // has a radius of 4.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

void Screw(QPainter& p, const QPointF& c, double radius = 3.5) {
    p.setPen(QPen(Ink.lighter(150), 0.7));
    p.setBrush(QColor(0xc9, 0xcd, 0xd2));
    p.drawEllipse(c, radius, radius);
    // Each end lies 0.6 of the radius away on both axes, which is about 0.85 of the radius along
    // the diagonal and therefore inside the head.
    p.drawLine(QPointF(c.x() - radius * 0.6, c.y() + radius * 0.6), QPointF(c.x() + radius * 0.6, c.y() - radius * 0.6));
}

// The flags replace the centred default as a whole. A caller that passes just Qt::AlignLeft gets
// its text at the top of the rectangle, because Qt aligns to the top when no vertical flag is
// given. Text that does not fit is clipped to the rectangle, as Qt::TextDontClip is not set.
void Label(QPainter& p, const QRectF& r, const QString& text, double points, const QColor& colour,
           int flags = Qt::AlignCenter, bool bold = true) {
    p.setFont(SmallFont(points, bold));
    p.setPen(colour);
    p.drawText(r, flags, text);
}

// A display window with lines of text.
void Display(QPainter& p, const QRectF& r, const QColor& glass, const QColor& text, const QStringList& lines) {
    p.setPen(QPen(glass.darker(200), 1.2));
    p.setBrush(glass);
    p.drawRoundedRect(r, 3, 3);
    p.setFont(QFont(QStringLiteral("Monospace"), 8));
    p.setPen(text);
    // One slot more than there are lines leaves half a slot free above and below. Three lines in a
    // height of 70 give slots of 17.5: the first starts at 8.75 and the last ends at 61.25. The
    // extra slot also avoids a division by zero for an empty list.
    const double lineHeight = r.height() / (lines.size() + 1);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(r.left() + 6, r.top() + lineHeight * (i + 0.5), r.width() - 12, lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
}

// A printed circuit board with a few chips.
void CircuitBoard(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Board.darker(160), 1.2));
    p.setBrush(Board);
    p.drawRect(r.adjusted(0.6, 0.6, -0.6, -0.6));
    p.setPen(QPen(QColor(0xc9, 0xa2, 0x4a, 120), 1.0));
    // Tracks lie 26 pixels apart and stop 10 pixels short of the lower edge. A board 100 high gets
    // them at 20, 46 and 72, as 98 is past the limit of 90.
    for (double y = r.top() + 20; y < r.bottom() - 10; y += 26)
        p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
    // The screws come after the tracks so that they lie on top. Chips are added by the callers,
    // which therefore have to draw them after this function.
    for (const QPointF& c : {QPointF(r.left() + 6, r.top() + 6), QPointF(r.right() - 6, r.top() + 6),
                             QPointF(r.left() + 6, r.bottom() - 6), QPointF(r.right() - 6, r.bottom() - 6)})
        Screw(p, c, 3);
}

void Chip(QPainter& p, const QRectF& r, const QString& text) {
    p.setPen(QPen(QColor(0x11, 0x11, 0x11), 0.8));
    p.setBrush(QColor(0x22, 0x24, 0x27));
    p.drawRect(r);
    p.setPen(QPen(QColor(0xbf, 0xbf, 0xbf), 1.0));
    // The pins reach 3 pixels above and below r, so a chip needs that much free space around it. A
    // chip 60 wide gets 12 pins a side, at offsets 3, 8 and so on up to 58.
    for (double x = r.left() + 3; x < r.right() - 1; x += 5) {
        p.drawLine(QPointF(x, r.top() - 3), QPointF(x, r.top()));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + 3));
    }
    Label(p, r, text, 5.5, QColor(0xd0, 0xd0, 0xd0));
}

// A wall panel of our own design (ivory) or of the Italian design (anthracite).
void WallPanel(QPainter& p, int type, const QSize& size, Finish finish, const QString& brand) {
    // The size comes from the caller and the key places from the type, so both must belong to the
    // same layout. The maker's name takes the strip from 26 to 10 pixels above the lower edge, and
    // wells reaching into it would be written over.
    const QRectF body(0, 0, size.width(), size.height());
    Plate(p, body, finish, 12);
    for (const QRect& key : WellsInPicture(type)) ButtonWell(p, key, finish);
    const QColor text = finish == Finish::Anthracite ? QColor(0xc9, 0xcd, 0xd2) : Ink.lighter(140);
    Label(p, QRectF(0, size.height() - 26, size.width(), 16), brand, 6.5, text);
}

void DrawPanel2And4(QPainter& p, const QSize& s) {
    // Types 2 and 4 both end up here and get the key places of type 4, while s is the size of the
    // type asked for. The two layouts have to agree for the wells to sit right.
    WallPanel(p, 4, s, Finish::Ivory, QStringLiteral("MORVANIX"));
    InfraredWindow(p, QRectF(s.width() / 2.0 - 12, 30, 24, 8));
    Led(p, QPointF(s.width() / 2.0, 60), LedGreen, 2);
}

void DrawPanel8(QPainter& p, const QSize& s) {
    WallPanel(p, 8, s, Finish::Ivory, QStringLiteral("MORVANIX"));
    InfraredWindow(p, QRectF(s.width() / 2.0 - 12, 30, 24, 8));
    Led(p, QPointF(s.width() / 2.0, 60), LedGreen, 2);
}

void DrawPanel5Lcd(QPainter& p, const QSize& s) {
    WallPanel(p, 5, s, Finish::Ivory, QStringLiteral("MORVANIX"));
    Display(p, QRectF(22, 36, s.width() - 44, 70), LcdGreen, QColor(0x1d, 0x2a, 0x10),
            {QStringLiteral("MORVANIX"), QStringLiteral("21.5 \u00b0C"), QStringLiteral("Menu")});
    // At y 16 to 23 the window clears the display, which starts at 36. The y of 30 used on the
    // other ivory panels would overlap it.
    InfraredWindow(p, QRectF(s.width() / 2.0 - 12, 16, 24, 7));
}

void DrawItaly6(QPainter& p, const QSize& s) {
    WallPanel(p, 6, s, Finish::Anthracite, QStringLiteral("MORVANIX  ITALIA"));
    // Two three-key modules in one frame.
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(QPointF(s.width() / 2.0, 30), QPointF(s.width() / 2.0, s.height() - 40));
    // Both the dividing line and this window start at y 30, so the window is drawn second to cover
    // the line's upper end.
    InfraredWindow(p, QRectF(s.width() / 2.0 - 10, 30, 20, 7));
}

// The lamp sits at fixed coordinates and is not worked out from the key places, so it has to be
// moved by hand when the layout of type 16 changes.
void DrawItaly5(QPainter& p, const QSize& s) {
    WallPanel(p, 16, s, Finish::Anthracite, QStringLiteral("MORVANIX  ITALIA"));
    // The middle of the key cross: the status lamp.
    Led(p, QPointF(153.5, 106.5), LedGreen, 5);
    InfraredWindow(p, QRectF(s.width() / 2.0 - 12, 18, 24, 7));
}

void DrawItaly5Vfd(QPainter& p, const QSize& s) {
    WallPanel(p, 26, s, Finish::Anthracite, QStringLiteral("MORVANIX  ITALIA"));
    Display(p, QRectF(18, 48, 140, 90), VfdBlue, VfdText,
            {QStringLiteral("LIVING  21.5\u00b0"), QStringLiteral("MOOD: EVENING"), QStringLiteral("12:00")});
    // Centred on the display and not on the panel: 70 + 18 and 18 + 70 both give x 88.
    InfraredWindow(p, QRectF(70, 20, 36, 8));
}

void DrawRemoteMaster(QPainter& p, int type, const QSize& s) {
    // The body is 6 pixels narrower on each side than the picture, and those margins stay
    // transparent.
    const QRectF body(6, 0, s.width() - 12, s.height());
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(0x45, 0x4a, 0x52));
    // The lightest tone lies in the middle and the gradient runs from left to right, which makes
    // the flat shape look like a rounded handset.
    g.setColorAt(0.5, QColor(0x5b, 0x61, 0x6a));
    g.setColorAt(1, QColor(0x34, 0x38, 0x3e));
    p.setPen(QPen(QColor(0x1c, 0x1e, 0x22), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(body.adjusted(0.6, 0.6, -0.6, -0.6), 28, 28);
    InfraredWindow(p, QRectF(s.width() / 2.0 - 14, 8, 28, 10));
    Label(p, QRectF(0, 26, s.width(), 14), QStringLiteral("MASTER"), 6.5, QColor(0xe3, 0xe6, 0xea));
    for (const QRect& key : WellsInPicture(type)) {
        p.setPen(QPen(QColor(0x1c, 0x1e, 0x22), 0.8));
        p.setBrush(QColor(0x2a, 0x2d, 0x32));
        // Round recesses are drawn here directly, as ButtonWell makes rectangular ones; the
        // 3-pixel rim is the same.
        p.drawEllipse(QRectF(key).adjusted(-3, -3, 3, 3));
    }
    // The lower half: a round pad and the maker's name.
    const QPointF pad(s.width() / 2.0, 190);
    // No pen is set for the pad, so its outline keeps the one left by the key loop, or the label's
    // colour if no key was drawn.
    p.setBrush(QColor(0x2a, 0x2d, 0x32));
    p.drawEllipse(pad, 34, 34);
    p.setBrush(QColor(0x4b, 0x50, 0x58));
    p.drawEllipse(pad, 14, 14);
    Label(p, QRectF(0, s.height() - 50, s.width(), 16), QStringLiteral("MORVANIX"), 7, QColor(0xc9, 0xcd, 0xd2));
}

// A DIN-rail module or a wall box of grey housing with a name plate.
void Module(QPainter& p, const QSize& s, const QString& title, const QString& subtitle) {
    // The name plate takes y 14 to 44. Callers draw over the finished housing and have to keep
    // their own parts below it.
    Plate(p, QRectF(0, 0, s.width(), s.height()), Finish::Housing, 6);
    const QRectF plate(14, 14, s.width() - 28, 30);
    p.setPen(QPen(HousingShade.darker(140), 0.8));
    p.setBrush(QColor(0xf6, 0xf7, 0xf8));
    p.drawRoundedRect(plate, 3, 3);
    // The title gets y 16 to 30 and the subtitle y 29 to 42 of the plate, so larger fonts would
    // soon be clipped.
    Label(p, plate.adjusted(4, 2, -4, -14), title, 6.5, Ink);
    Label(p, plate.adjusted(4, 15, -4, -2), subtitle, 5.5, Ink.lighter(160), Qt::AlignCenter, false);
}

// Where the printed interface sheets write the engravings of a digital input interface onto its picture:
// one column from 15 mm right of the picture's left edge, a label of two 8-point lines per input, 6.375 mm
// apart from 22 mm down (96 pixels to the inch). The column is left as a plain writing strip.
constexpr double DigitalLabelLeft = 15 * 96 / 25.4;       // 56.7 px
constexpr double DigitalLabelTop = 22 * 96 / 25.4;        // 83.1 px
constexpr double DigitalLabelPitch = 6.375 * 96 / 25.4;   // 24.1 px
// Courier advances 0.6 of the font size per character: 7 x 0.6 x 8 = 33.6 points, or 44.8 pixels.
constexpr double DigitalLabelWidth = 7 * 0.6 * 8 * 96 / 72.0;  // seven Courier characters of 8 points
// A line takes 1.2 times the font size, so two make 19.2 points, or 25.6 pixels.
constexpr double DigitalLabelHeight = 2 * 8 * 1.2 * 96 / 72.0;  // two lines

void DrawDigitalInput(QPainter& p, int type, const QSize& s) {
    Module(p, s, QStringLiteral("DIGITAL INPUT"), type == 10 ? QStringLiteral("built-in") : QStringLiteral("8 inputs"));
    const auto wells = WellsInPicture(type);
    // The writing strip for the engravings, then each input's terminal, lamp and caption to its right.
    const QRectF strip(DigitalLabelLeft - 4, DigitalLabelTop - 4, DigitalLabelWidth + 8,
                       DigitalLabelPitch * 7 + DigitalLabelHeight + 8);
    // The strip holds eight labels: seven pitches of 24.1 pixels plus one label of 25.6, with a
    // margin of 4 above and below, about 202 pixels in all. Its height does not follow the number
    // of wells.
    p.setPen(QPen(HousingShade, 0.8));
    p.setBrush(QColor(0xf6, 0xf7, 0xf8));
    p.drawRoundedRect(strip, 2, 2);
    for (std::size_t k = 0; k < wells.size(); ++k) {
        TerminalWell(p, wells[k]);
        // The centre of a QRect is a whole pixel: a 20-pixel key at y 100 covers rows 100 to 119
        // and gives 109.
        const double y = wells[k].center().y();
        Led(p, QPointF(strip.right() + 9, y), LedGreen, 2.2);
        // The caption starts 15 pixels right of the strip, clear of the lamp, and ends 2 pixels
        // before the picture's edge.
        Label(p, QRectF(strip.right() + 15, wells[k].top(), s.width() - strip.right() - 17, wells[k].height()),
              QStringLiteral("IN%1").arg(k + 1), 5.5, Ink, Qt::AlignLeft | Qt::AlignVCenter, false);
    }
    Led(p, QPointF(s.width() - 24, 60), QColor(0xf0, 0xb4, 0x2a), 3);
    Label(p, QRectF(s.width() - 60, 66, 56, 10), QStringLiteral("BUS"), 5, Ink, Qt::AlignHCenter, false);
}

void DrawAnalogInput(QPainter& p, int type, const QSize& s) {
    Module(p, s, QStringLiteral("ANALOG INPUT"), QStringLiteral("temperature  light  humidity"));
    // Inputs 5 to 8 reach over the right edge: their terminals sit on the edge of the housing.
    for (const QRect& key : WellsInPicture(type, true)) TerminalWell(p, key);
    // A thermometer on the front.
    const QPointF c(s.width() / 2.0, 95);
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(0xf6, 0xf7, 0xf8));
    p.drawRoundedRect(QRectF(c.x() - 5, c.y() - 32, 10, 40), 5, 5);
    p.setBrush(QColor(0xd6, 0x45, 0x45));
    p.drawEllipse(c + QPointF(0, 12), 8, 8);
    // The column keeps the bulb's red brush and runs 4 pixels into the bulb, whose top is at c.y +
    // 4, so the two join without a gap.
    p.drawRect(QRectF(c.x() - 2, c.y() - 12, 4, 20));
}

void DrawAnalogBuiltIn(QPainter& p, const QSize& s) {
    CircuitBoard(p, QRectF(0, 0, s.width(), s.height()));
    Chip(p, QRectF(40, 40, 60, 34), QStringLiteral("ADC"));
    Chip(p, QRectF(40, 200, 60, 24), QStringLiteral("MUX"));
    // The connector strip along the left edge, one pin pair per input beside the keys.
    for (int k = 0; k < 4; ++k) {
        // The pins lie at y 146, 181, 216 and 251. They are literals and not taken from
        // WellsInPicture, so a change to the layout of type 12 has to be repeated here.
        const QRectF pin(0, 142 + 35 * k + 4, 14, 24);
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(TerminalGreen);
        p.drawRect(pin);
        Screw(p, pin.center(), 4);
    }
    Label(p, QRectF(20, 100, s.width() - 24, 20), QStringLiteral("ANALOG IN"), 6.5, QColor(0xf0, 0xf0, 0xe0));
}

void DrawBuiltInInputs(QPainter& p, int type, const QSize& s) {
    CircuitBoard(p, QRectF(0, 0, s.width(), s.height()));
    Chip(p, QRectF(20, 30, 70, 50), QStringLiteral("CPU"));
    Chip(p, QRectF(20, 120, 50, 30), QStringLiteral("I/O"));
    for (const QRect& key : WellsInPicture(type)) TerminalWell(p, key);
    // Of the types that reach this function, 21 alone has the analog title.
    const QString title = type == 21 ? QStringLiteral("ANALOG INPUTS") : QStringLiteral("INPUTS");
    Label(p, QRectF(10, s.height() - 28, s.width() - 20, 16), title, 7, QColor(0xf0, 0xf0, 0xe0));
}

void DrawBox(QPainter& p, int type, const QSize& s, const QString& title, const QString& subtitle) {
    Module(p, s, title, subtitle);
    // The recesses use the ivory tones although the housing is grey.
    for (const QRect& key : WellsInPicture(type)) ButtonWell(p, key, Finish::Ivory);
    for (const QPointF& c : {QPointF(8, s.height() - 8.0), QPointF(s.width() - 8.0, s.height() - 8.0)}) Screw(p, c);
}

// The zone connectors along the top of the audio and alarm interfaces.
void DrawConnectorBox(QPainter& p, int type, const QSize& s, const QString& title, const QString& subtitle) {
    Plate(p, QRectF(0, 0, s.width(), s.height()), Finish::Housing, 6);
    for (const QRect& key : WellsInPicture(type)) TerminalWell(p, key);
    // The plate sits at y 70 to 110, lower than in Module, which leaves the top of the housing to
    // the terminals.
    const QRectF plate(20, 70, s.width() - 40, 40);
    p.setPen(QPen(HousingShade.darker(140), 0.8));
    p.setBrush(QColor(0xf6, 0xf7, 0xf8));
    p.drawRoundedRect(plate, 3, 3);
    Label(p, plate.adjusted(4, 2, -4, -18), title, 7.5, Ink);
    Label(p, plate.adjusted(4, 20, -4, -2), subtitle, 6, Ink.lighter(160), Qt::AlignCenter, false);
    for (const QPointF& c : {QPointF(10, s.height() - 10.0), QPointF(s.width() - 10.0, s.height() - 10.0)}) Screw(p, c);
}

void Speaker(QPainter& p, const QPointF& c, double r) {
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(0x55, 0x5a, 0x62));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0x2a, 0x2d, 0x32));
    p.drawEllipse(c, r * 0.45, r * 0.45);
}

void DrawAudioAccess(QPainter& p, int type, const QSize& s) {
    DrawConnectorBox(p, type, s, QStringLiteral("AUDIO ACCESS"), QStringLiteral("audio zones"));
    Speaker(p, QPointF(s.width() / 2.0, 190), 50);
}

void DrawRc5Esi(QPainter& p, int type, const QSize& s) {
    DrawConnectorBox(p, type, s, QStringLiteral("RC5 / ESI"), QStringLiteral("infrared interface"));
    InfraredWindow(p, QRectF(s.width() / 2.0 - 40, 160, 80, 36));
    // The arcs share a centre at y 170 and grow outwards: the first lies in a box 68 pixels wide,
    // the third in one of 124.
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(InfraredRed, 1.5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. A
        // start of 50 degrees and a span of 80 end at 130, so the arcs are symmetrical about the
        // upright.
        p.drawArc(QRectF(s.width() / 2.0 - 20 - 14.0 * i, 150 - 14.0 * i, 40 + 28.0 * i, 40 + 28.0 * i), 50 * 16, 80 * 16);
    }
}

void DrawGalaxy(QPainter& p, int type, const QSize& s) {
    DrawConnectorBox(p, type, s, QStringLiteral("GALAXY"), QStringLiteral("alarm system interface"));
    // A shield.
    QPainterPath shield;
    const double cx = s.width() / 2.0;
    shield.moveTo(cx, 140);
    shield.lineTo(cx + 45, 155);
    shield.cubicTo(cx + 45, 220, cx + 20, 250, cx, 265);
    // This curve mirrors the one before it about cx and runs from the tip back up, so a change to
    // one side has to be made to the other.
    shield.cubicTo(cx - 20, 250, cx - 45, 220, cx - 45, 155);
    shield.closeSubpath();
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(0xd6, 0x45, 0x45));
    p.drawPath(shield);
    Label(p, QRectF(cx - 40, 180, 80, 30), QStringLiteral("!"), 18, Qt::white);
}

void DrawBose(QPainter& p, int type, const QSize& s) {
    DrawConnectorBox(p, type, s, QStringLiteral("LIFESTYLE 40/50"), QStringLiteral("audio system interface"));
    // With centres 110 apart and a radius of 38, the speakers leave a gap of 34 and need a picture
    // at least 186 pixels wide.
    Speaker(p, QPointF(s.width() / 2.0 - 55, 200), 38);
    Speaker(p, QPointF(s.width() / 2.0 + 55, 200), 38);
}

void DrawTelephone(QPainter& p, int type, const QSize& s) {
    DrawBox(p, type, s, QStringLiteral("DIALPOINT"), QStringLiteral("telephone interface"));
    // A handset beside the keypad.
    QPainterPath handset;
    // The outline and its control points stay between x 30 and 92 whatever the picture's size, so
    // the keys of this type have to lie to the right of that.
    handset.moveTo(40, 130);
    handset.cubicTo(30, 180, 40, 240, 70, 280);
    handset.lineTo(92, 268);
    handset.lineTo(78, 240);
    handset.cubicTo(66, 220, 64, 190, 70, 168);
    handset.lineTo(86, 150);
    handset.lineTo(66, 120);
    handset.closeSubpath();
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(0x4b, 0x50, 0x58));
    p.drawPath(handset);
    // The line jack.
    p.setBrush(QColor(0xf6, 0xf7, 0xf8));
    p.drawRect(QRectF(s.width() - 70, 70, 40, 30));
    p.setBrush(Ink);
    p.drawRect(QRectF(s.width() - 60, 78, 20, 12));
}

void DrawBeo(QPainter& p, int type, const QSize& s) {
    Plate(p, QRectF(0, 0, s.width(), s.height()), Finish::Anthracite, 8);
    for (const QRect& key : WellsInPicture(type)) ButtonWell(p, key, Finish::Anthracite);
    Label(p, QRectF(20, 20, 200, 20), QStringLiteral("BEO INTERFACE"), 8, QColor(0xe3, 0xe6, 0xea), Qt::AlignLeft);
    Label(p, QRectF(20, 42, 200, 14), QStringLiteral("audio / video link"), 6, QColor(0xaa, 0xaf, 0xb6),
          Qt::AlignLeft, false);
    InfraredWindow(p, QRectF(20, 76, 40, 12));
    Led(p, QPointF(80, 82), LedGreen, 3);
}

// Types 23 and 28 share this drawing and differ in the title and in the key places of their
// layouts.
void DrawExtension(QPainter& p, int type, const QSize& s, const QString& title) {
    DrawBox(p, type, s, title, QStringLiteral("extension interface"));
    InfraredWindow(p, QRectF(s.width() - 90, 60, 60, 16));
    Led(p, QPointF(s.width() - 60, 95), LedGreen, 3);
}

void DrawChipCard(QPainter& p, const QSize& s) {
    Plate(p, QRectF(0, 0, s.width(), s.height()), Finish::Anthracite, 14);
    // The card slot and a card half inserted.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x15, 0x16, 0x18));
    p.drawRoundedRect(QRectF(40, 60, s.width() - 80, 10), 4, 4);
    // The gradient is set in picture coordinates. The card starts at y 40, so its top 30 pixels
    // keep the first colour unchanged.
    QLinearGradient g(0, 70, 0, 160);
    g.setColorAt(0, QColor(0x2d, 0x6c, 0xdf));
    g.setColorAt(1, QColor(0x9c, 0xc0, 0xf5));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x1a, 0x3d, 0x80), 1));
    // Drawn over the slot, the card hides all but 15 pixels of it at each end, which makes it look
    // pushed in.
    p.drawRoundedRect(QRectF(55, 40, s.width() - 110, 110), 8, 8);
    p.setBrush(QColor(0xd9, 0xb8, 0x4a));
    p.setPen(QPen(QColor(0x8a, 0x70, 0x20), 1));
    p.drawRoundedRect(QRectF(75, 95, 34, 26), 4, 4);
    Label(p, QRectF(0, 175, s.width(), 20), QStringLiteral("CHIPCARD"), 8, QColor(0xe3, 0xe6, 0xea));
    Led(p, QPointF(s.width() / 2.0 - 20, 210), LedGreen, 4);
    Led(p, QPointF(s.width() / 2.0 + 20, 210), QColor(0xd6, 0x45, 0x45), 4);
}

void DrawTouchScreen(QPainter& p, int type, const QSize& s) {
    Plate(p, QRectF(0, 0, s.width(), s.height()), Finish::Anthracite, 10);
    const QRectF screen(16, 56, s.width() - 32, s.height() - 90);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(0x1b, 0x2a, 0x3a));
    p.drawRect(screen);
    // A few tiles on the screen.
    const QColor tiles[] = {QColor(0x2d, 0x6c, 0xdf), QColor(0x2e, 0x9e, 0x5b), QColor(0xe8, 0x91, 0x2d),
                            QColor(0x7a, 0x4f, 0xc9), QColor(0x1f, 0x94, 0x9a), QColor(0xd6, 0x45, 0x45)};
    // Three columns need four gaps of 10 and two rows need three. A screen 340 wide gives tiles of
    // 100 at offsets 10, 120 and 230.
    const double tw = (screen.width() - 40) / 3, th = (screen.height() - 30) / 2;
    for (int i = 0; i < 6; ++i) {
        // The remainder picks the column and the quotient the row: tile 4 goes to the second
        // column of the second row.
        const QRectF t(screen.left() + 10 + (tw + 10) * (i % 3), screen.top() + 10 + (th + 10) * (i / 3), tw, th);
        p.setPen(Qt::NoPen);
        p.setBrush(tiles[i]);
        p.drawRoundedRect(t, 6, 6);
    }
    // Wells come after the tiles so that one reaching into the screen stays visible.
    for (const QRect& key : WellsInPicture(type)) ButtonWell(p, key, Finish::Anthracite);
    Label(p, QRectF(70, 24, s.width() - 90, 20), QStringLiteral("PALVEX"), 8, QColor(0xe3, 0xe6, 0xea), Qt::AlignRight);
}

}  // namespace

QSize PanelPicturePixels(int type) {
    const panels::PanelSize size = panels::PanelPictureSize(type);
    return {size.Width, size.Height};
}

QSizeF PanelPictureMillimetres(int type) {
    const QSize px = PanelPicturePixels(type);
    // At 96 pixels to the inch, 192 pixels are 50.8 mm. The factor is applied in floating point,
    // so nothing is rounded to whole millimetres.
    return {px.width() * 25.4 / 96.0, px.height() * 25.4 / 96.0};
}

QPixmap PanelPicture(int type) {
    const QSize size = PanelPicturePixels(type);
    // Painting needs a real pixmap, so a type without a size leaves here. The switch relies on
    // this too: its default branch draws any code that gets that far as a built-in input board.
    if (size.isEmpty()) return {};
    QPixmap pm(size);
    // A new pixmap has undefined contents. Clearing it also keeps the area outside rounded corners
    // see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (type) {
        case 1: DrawRemoteMaster(p, type, size); break;
        case 2:
        case 4: DrawPanel2And4(p, size); break;
        case 5: DrawPanel5Lcd(p, size); break;
        case 6: DrawItaly6(p, size); break;
        case 8: DrawPanel8(p, size); break;
        case 9:
        case 10: DrawDigitalInput(p, type, size); break;
        case 11: DrawAnalogInput(p, type, size); break;
        case 12: DrawAnalogBuiltIn(p, size); break;
        case 13: DrawTelephone(p, type, size); break;
        case 14: DrawAudioAccess(p, type, size); break;
        case 15: DrawRc5Esi(p, type, size); break;
        case 16: DrawItaly5(p, size); break;
        case 22: DrawBeo(p, type, size); break;
        case 23: DrawExtension(p, type, size, QStringLiteral("B&O EXTENSION")); break;
        case 24: DrawGalaxy(p, type, size); break;
        case 25: DrawChipCard(p, size); break;
        case 26: DrawItaly5Vfd(p, size); break;
        case 27: DrawBose(p, type, size); break;
        case 28: DrawExtension(p, type, size, QStringLiteral("BOSE EXTENSION")); break;
        case 29: DrawTouchScreen(p, type, size); break;
        // A new type with a size in the layout needs its own case, or it silently gets this board.
        default: DrawBuiltInInputs(p, type, size); break;  // 17 to 21
    }
    return pm;
}

QPixmap KeyFacePicture() {
    QPixmap pm(21, 26);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(QColor(103, 103, 0), 1));
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the width and height given, here 11
    // x 4. Antialiasing is left off so that the outline stays sharp and in its exact colour.
    p.drawRect(5, 9, 10, 3);  // outline from x 5 to 15 and y 9 to 12
    return pm;
}

}  // namespace zeb::pictures
