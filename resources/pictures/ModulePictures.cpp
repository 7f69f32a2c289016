/*
 * Draws module pictures from a table of specs, either into a new pixmap or onto a caller's
 * painter. An index without a row gives false, an empty result or no drawing. Draw picks one of
 * two layouts by channel kind: terminals on the picture itself, or leads that run out towards
 * terminals beside it. Both layouts take their positions from Spot, as ModuleTerminalSpots does,
 * so the drawing and the reported squares agree. The drawing helpers set their own pen and brush
 * and do not restore them.
 */
#include "resources/pictures/ModulePictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace zeb::pictures {

namespace {

const QColor Ink(0x2b, 0x2f, 0x36);
const QColor Plate(0xfb, 0xfb, 0xf6);
const QColor TerminalGrey(0x6b, 0x70, 0x78);
const QColor LedGreen(0x3c, 0xc8, 0x6a);
const QColor LedAmber(0xf2, 0xa9, 0x2c);
const QColor Copper(0xc8, 0x8a, 0x3a);

// What sits above (or beside) each output terminal.
enum class Channel { Relay, Changeover, SolidState, Driver, BusRelay, BuiltIn, Varlnk, Motor, DimmerColumn, DimmerRow };

// One row of the table. Lengths are pixels at natural size, and Left or Top is negative where the
// terminals lie outside the picture. TerminalRowModule needs a Count of at least 1 and terminals
// in one horizontal row, because it spans its strip from the first to the last.
struct PictureSpec {
    int Index;
    int Width, Height;
    // Output terminals: the first one's square, the offset to the next one, the count.
    int Left, Top, Size, StepX, StepY, Count;
    // Decides both the layout chosen in Draw and the part drawn for each output.
    Channel Kind;
    QColor Body;
    // Converted as Latin-1 in LabelPlate, so characters outside that set cannot be used here.
    const char* Label;
    const char* Subtitle;
};

// The terminal squares are where the editor's number buttons go.
const std::array<PictureSpec, 13>& Specs() {
    // Built on the first call and kept until the program ends, so the pointers Find returns stay
    // valid. The array size must follow the number of rows: with a larger size the spare entries
    // would be zeroed and would be found under index 0.
    static const std::array<PictureSpec, 13> specs = {{
        {101, 330, 240, 8, 190, 30, 40, 0, 8, Channel::BuiltIn, QColor(0x2f, 0x7d, 0x4f), "QUILLA", "OUTPUTS 1 - 8"},
        {102, 330, 240, 8, 190, 30, 40, 0, 8, Channel::BuiltIn, QColor(0x2f, 0x7d, 0x4f), "QUILLA", "OUTPUTS 9 - 16"},
        {103, 330, 240, 8, 190, 30, 40, 0, 8, Channel::BuiltIn, QColor(0x2f, 0x7d, 0x4f), "QUILLA", "OUTPUTS 17 - 24"},
        {111, 320, 225, 18, 180, 25, 37, 0, 8, Channel::Relay, QColor(0x9a, 0xa6, 0xb4), "RM8-A", "Relay module"},
        {112, 320, 230, 18, 185, 25, 37, 0, 8, Channel::Changeover, QColor(0x8f, 0xb3, 0xb0), "RM8-C", "Relay module"},
        {113, 320, 230, 18, 185, 25, 37, 0, 8, Channel::SolidState, QColor(0xa9, 0xa2, 0xc4), "RM8-S", "Solid state relays"},
        {114, 320, 230, 18, 185, 25, 37, 0, 8, Channel::Driver, QColor(0xc9, 0xab, 0x8a), "RM8-D", "SSR driver module"},
        {131, 270, 290, -40, 10, 25, 0, 35, 8, Channel::DimmerColumn, QColor(0xd8, 0xc0, 0x7a), "DIM8", "Dimmer outputs"},
        {140, 320, 285, 18, 240, 25, 37, 0, 8, Channel::Varlnk, QColor(0x86, 0x9c, 0xc9), "VARLNK", "1-10 V module"},
        {151, 320, 230, 18, 185, 25, 37, 0, 8, Channel::BusRelay, QColor(0xb3, 0x9b, 0xc7), "RM8-B", "CARRIAN relay interface"},
        {201, 320, 230, 18, 185, 25, 85, 0, 4, Channel::Motor, QColor(0xa8, 0xb8, 0x8e), "MOTOR", "Interface on CARRIAN"},
        {301, 270, 290, -40, 10, 25, 0, 35, 8, Channel::DimmerColumn, QColor(0x5d, 0x6f, 0x8c), "MAGNORA", "Dimmer outputs"},
        {302, 290, 200, 2, -40, 25, 35, 0, 8, Channel::DimmerRow, QColor(0x8c, 0x5d, 0x5d), "BRAVOLT", "Dimmer outputs"},
    }};
    return specs;
}

// Returns null for an unknown index, which callers must test. If two rows had the same index, the
// first would win.
const PictureSpec* Find(int index) {
    for (const PictureSpec& s : Specs())
        if (s.Index == index) return &s;
    return nullptr;
}

// The square of output i, counted from 0. For index 111 the last one, i = 7, starts at x 18 + 7 *
// 37 = 277, y 180; for 131 it is at x -40, y 10 + 7 * 35 = 255, left of the picture.
QRect Spot(const PictureSpec& s, int i) { return QRect(s.Left + i * s.StepX, s.Top + i * s.StepY, s.Size, s.Size); }

// The width is in picture units, so lines grow and shrink with the painter's scale.
QPen Line(const QColor& c, double w = 1.2) {
    QPen pen(c, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QFont Font(int px, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // A pixel size follows the painter's scale alone. A point size would also depend on the
    // resolution of the device, and the text would no longer fit its plate on a printer.
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// The module housing with its mounting clips.
void Housing(QPainter& p, const QRectF& r, const QColor& body) {
    // The clips come before the body, which then covers their inner half and leaves about 3 pixels
    // showing at the top and bottom edges.
    p.setPen(Line(Ink.lighter(130), 1));
    p.setBrush(TerminalGrey.lighter(140));
    p.drawRect(QRectF(r.center().x() - 22, r.top() - 3, 44, 6));
    p.drawRect(QRectF(r.center().x() - 22, r.bottom() - 3, 44, 6));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, body.lighter(118));
    g.setColorAt(1, body.darker(112));
    p.setPen(Line(body.darker(170), 1.6));
    p.setBrush(g);
    p.drawRoundedRect(r, 9, 9);
}

void LabelPlate(QPainter& p, const QRectF& r, const PictureSpec& s) {
    p.setPen(Line(Ink.lighter(160), 1));
    p.setBrush(Plate);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Ink);
    p.setFont(Font(16, true));
    // The label sits at the bottom of the upper half and the subtitle at the top of the lower
    // half. On a 40 high plate the label's box ends 22 below the top and the subtitle's starts at
    // 21.
    p.drawText(r.adjusted(8, 0, -8, -r.height() / 2 + 2), Qt::AlignLeft | Qt::AlignBottom, QString::fromLatin1(s.Label));
    p.setFont(Font(10, false));
    p.drawText(r.adjusted(8, r.height() / 2 + 1, -8, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(s.Subtitle));
}

void Led(QPainter& p, const QPointF& c, const QColor& colour) {
    p.setPen(Line(colour.darker(160), 0.8));
    p.setBrush(colour);
    p.drawEllipse(c, 3.2, 3.2);
}

// A screw terminal under a number button: the rim shows around the button.
void Terminal(QPainter& p, const QRect& spot) {
    // The rim adds 3 pixels on each side, so the spacing of the spots must exceed their size by
    // more than 6. Size 25 with step 37 leaves 6 pixels between rims, size 30 with step 40 leaves
    // 4.
    const QRectF outer = QRectF(spot).adjusted(-3, -3, 3, 3);
    p.setPen(Line(Ink, 1));
    p.setBrush(TerminalGrey);
    p.drawRoundedRect(outer, 3, 3);
    p.setPen(Line(Ink.lighter(150), 1));
    p.setBrush(QColor(0xd0, 0xd3, 0xd8));
    // The centre is taken from a QRectF because QRect::center() works in whole pixels and would be
    // half a pixel off for a 25 wide spot.
    p.drawEllipse(QRectF(spot).center(), spot.width() * 0.32, spot.width() * 0.32);
    p.drawLine(QPointF(QRectF(spot).center().x() - spot.width() * 0.2, QRectF(spot).center().y()),
               QPointF(QRectF(spot).center().x() + spot.width() * 0.2, QRectF(spot).center().y()));
}

// A relay cube standing above column x (centre), its top at y.
void RelayCube(QPainter& p, double x, double y, double w, double h, const QColor& c, bool changeover) {
    QRectF box(x - w / 2, y, w, h);
    QLinearGradient g(box.topLeft(), box.topRight());
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(115));
    p.setPen(Line(c.darker(180), 1));
    p.setBrush(g);
    p.drawRoundedRect(box, 2, 2);
    // The coil and its contact.
    p.setPen(Line(Qt::white, 1.1));
    p.setBrush(Qt::NoBrush);
    // Coil and contact are fractions of w and h, so the same drawing serves the narrower cubes of
    // the motor outputs.
    const QRectF coil(x - w * 0.25, y + h * 0.18, w * 0.5, h * 0.26);
    p.drawRect(coil);
    p.drawLine(coil.bottomLeft(), coil.topRight());
    const double cy = y + h * 0.72;
    p.drawLine(QPointF(x - w * 0.3, cy), QPointF(x + w * 0.2, cy - h * 0.12));
    // The extra upright stroke at the free end of the contact marks a changeover relay.
    if (changeover) p.drawLine(QPointF(x + w * 0.2, cy - h * 0.2), QPointF(x + w * 0.2, cy + h * 0.08));
}

void SolidStateChip(QPainter& p, double x, double y, bool driver) {
    if (driver) {  // heat sink fins
        p.setPen(Line(Ink.lighter(140), 1));
        p.setBrush(QColor(0xb8, 0xbc, 0xc2));
        for (int k = 0; k < 4; ++k) p.drawRect(QRectF(x - 12 + k * 6.5, y, 4, 16));
        // Moves the chip below the 16 high fins with a gap of 2. y is a copy, so the caller's
        // value is unaffected.
        y += 18;
    }
    // The chip is 30 high and its pins reach 6 further down, 36 in total. With fins the part takes
    // 18 + 36 = 54, which is why the driver variant is started 16 pixels higher than the plain
    // one.
    QRectF chip(x - 11, y, 22, 30);
    p.setPen(Line(Ink, 1));
    p.setBrush(QColor(0x25, 0x27, 0x2b));
    p.drawRoundedRect(chip, 2, 2);
    p.setPen(Line(QColor(0xc0, 0xc4, 0xca), 1.2));
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(x - 6 + k * 6, chip.bottom()), QPointF(x - 6 + k * 6, chip.bottom() + 6));
    // The opto-coupler sign.
    QPainterPath tri;
    tri.moveTo(x - 5, y + 9);
    tri.lineTo(x + 5, y + 9);
    tri.lineTo(x, y + 17);
    tri.closeSubpath();
    p.setPen(Line(LedAmber, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tri);
    // The bar across the tip of the triangle completes a diode sign.
    p.drawLine(QPointF(x - 5, y + 17), QPointF(x + 5, y + 17));
    if (driver) {
        p.setFont(Font(7, true));
        // Fits in the chip below the sign: the text box runs from y + 19 to y + 29, the chip to y
        // + 30. The pen is still the amber one.
        p.drawText(QRectF(x - 11, y + 19, 22, 10), Qt::AlignCenter, QStringLiteral("DRV"));
    }
}

// A dimmer channel: a triac sign and a lamp, along a lead that ends at the terminal side.
void DimmerSign(QPainter& p, const QPointF& c, const QColor& body) {
    p.setPen(Line(Ink, 1.1));
    p.setBrush(body.lighter(140));
    QPainterPath t;
    t.moveTo(c.x() - 6, c.y() - 6);
    t.lineTo(c.x() + 6, c.y() - 6);
    t.lineTo(c.x(), c.y() + 1);
    t.closeSubpath();
    // The second triangle points up at the first, so the two tips meet at about the centre c.
    t.moveTo(c.x() - 6, c.y() + 7);
    t.lineTo(c.x() + 6, c.y() + 7);
    t.lineTo(c.x(), c.y());
    t.closeSubpath();
    p.drawPath(t);
}

void Lamp(QPainter& p, const QPointF& c) {
    p.setPen(Line(Ink, 1));
    p.setBrush(QColor(0xff, 0xe0, 0x7a));
    p.drawEllipse(c, 6, 6);
    // The cross reaches 4 pixels each way, about 5.7 along the diagonal, and so stays within the
    // radius of 6.
    p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
    p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
}

// Terminals on the picture: a strip behind them, a channel part above each.
void TerminalRowModule(QPainter& p, const PictureSpec& s) {
    // The margin of 6 at top and bottom leaves room for the clips, which stand 3 pixels out of the
    // body and would otherwise be cut off at the picture's edge.
    const QRectF body(4, 6, s.Width - 8, s.Height - 12);
    Housing(p, body, s.Body);
    LabelPlate(p, QRectF(14, 16, s.Width * 0.55, 40), s);
    // Status LED of the module and, on the bus relay interface, its bus connector.
    Led(p, QPointF(s.Width - 26, 28), LedGreen);
    // Motor modules get the bus connector too. On a 320 wide picture the label plate ends at x
    // 190, the connector takes 228 to 280 and the LED is centred on 294, so a wider plate or
    // connector would soon collide.
    if (s.Kind == Channel::BusRelay || s.Kind == Channel::Motor) {
        p.setPen(Line(Ink, 1));
        p.setBrush(QColor(0x3a, 0x3d, 0x44));
        const QRectF bus(s.Width - 92, 18, 52, 22);
        p.drawRoundedRect(bus, 3, 3);
        p.setPen(Plate);
        p.setFont(Font(9, true));
        p.drawText(bus, Qt::AlignCenter, QStringLiteral("BUS"));
    }

    const QRect first = Spot(s, 0);
    const QRect last = Spot(s, s.Count - 1);
    p.setPen(Line(Ink.lighter(140), 1));
    p.setBrush(QColor(0x4a, 0x4e, 0x55));
    // QRect::right() is one less than the true edge, so 15 stands for that pixel plus a margin of
    // 7 on both sides. For index 111 the strip is 301 - 18 + 15 = 298 wide, from x 11 to 309. It
    // has to be drawn before the terminals that lie on it.
    p.drawRoundedRect(QRectF(first.left() - 7, first.top() - 7, last.right() - first.left() + 15, s.Size + 14), 4, 4);

    for (int i = 0; i < s.Count; ++i) {
        const QRect spot = Spot(s, i);
        const double x = QRectF(spot).center().x();
        const double bottom = spot.top() - 12;  // channel parts end above the terminal strip
        switch (s.Kind) {
            case Channel::Relay:
            case Channel::BusRelay:
                // For index 111 the spots start at y 180, so bottom is 168, the cube takes 110 to
                // 162 and the LED is centred on 96, clear of the label plate that ends at 56.
                RelayCube(p, x, bottom - 58, 28, 52, s.Kind == Channel::Relay ? QColor(0x2d, 0x6c, 0xdf) : QColor(0x7a, 0x4f, 0xc9), false);
                Led(p, QPointF(x, bottom - 72), LedAmber);
                break;
            case Channel::Changeover:
                RelayCube(p, x, bottom - 58, 28, 52, QColor(0x1f, 0x94, 0x9a), true);
                Led(p, QPointF(x, bottom - 72), LedAmber);
                break;
            case Channel::BuiltIn:
                // The wider cube relies on the 40 pixel step of the built-in outputs, which leaves
                // 8 between neighbours.
                RelayCube(p, x, bottom - 56, 32, 50, QColor(0x2b, 0x2f, 0x36), false);
                Led(p, QPointF(x, bottom - 70), LedAmber);
                break;
            case Channel::SolidState:
                SolidStateChip(p, x, bottom - 40, false);
                Led(p, QPointF(x, bottom - 50), LedAmber);
                break;
            case Channel::Driver:
                SolidStateChip(p, x, bottom - 56, true);
                Led(p, QPointF(x, bottom - 66), LedAmber);
                break;
            case Channel::Varlnk: {
                // A ramp slider per channel.
                const QRectF track(x - 3, bottom - 120, 6, 100);
                p.setPen(Line(Ink, 1));
                p.setBrush(QColor(0x30, 0x33, 0x39));
                p.drawRoundedRect(track, 3, 3);
                p.setBrush(Plate);
                // The knob position repeats after four channels: 20, 36, 52 and 68 below the top
                // of the 100 long track. The lowest knob ends at 78, still on the track.
                p.drawRoundedRect(QRectF(x - 9, track.top() + 20 + (i % 4) * 16, 18, 10), 2, 2);
                Led(p, QPointF(x, bottom - 132), LedGreen);
                break;
            }
            case Channel::Motor: {
                // Two relays (direction and power) and the up/down sign.
                RelayCube(p, x - 13, bottom - 58, 22, 52, QColor(0x2e, 0x9e, 0x5b), false);
                // Cubes 22 wide at 13 either side of x leave 4 pixels between them. The pair is 48
                // wide, which fits the step of 85 for motor outputs.
                RelayCube(p, x + 13, bottom - 58, 22, 52, QColor(0x2e, 0x9e, 0x5b), false);
                p.setPen(Line(Ink, 1.4));
                p.setBrush(Ink);
                for (int dir : {-1, 1}) {
                    QPainterPath a;
                    // The bases lie at bottom - 85 and bottom - 71 with the tips pointing away
                    // from each other. The lower tip ends at bottom - 63, 5 above the relays.
                    const double ay = bottom - 78 + dir * 7;
                    a.moveTo(x - 6, ay);
                    a.lineTo(x + 6, ay);
                    a.lineTo(x, ay + dir * 8);
                    a.closeSubpath();
                    p.drawPath(a);
                }
                break;
            }
            // The dimmer kinds do not arrive here, because Draw sends them to DimmerModule.
            default:
                break;
        }
        Terminal(p, spot);
    }
}

// The dimmer pictures: eight channels whose leads leave the picture towards the terminals beside it
// (left of the picture, or above it).
void DimmerModule(QPainter& p, const PictureSpec& s) {
    const bool column = s.Kind == Channel::DimmerColumn;
    // The side facing the terminals keeps a margin of 26 pixels, in which the bare leads are
    // visible; the other sides keep 4.
    const QRectF body = column ? QRectF(26, 4, s.Width - 30, s.Height - 8) : QRectF(4, 26, s.Width - 8, s.Height - 30);
    Housing(p, body, s.Body);
    // The plate has to miss the channels. In a column the lamps end 94 pixels into the body and
    // the plate starts at 108; in the row they end at y 120 and the plate starts at 144.
    const QRectF plate = column ? QRectF(body.left() + 108, body.bottom() - 52, body.right() - body.left() - 116, 40)
                                : QRectF(body.left() + 12, body.bottom() - 52, 150, 40);
    LabelPlate(p, plate, s);
    Led(p, column ? QPointF(body.right() - 18, body.top() + 16) : QPointF(body.right() - 18, body.bottom() - 32), LedGreen);
    for (int i = 0; i < s.Count; ++i) {
        // The spot itself lies outside the picture, so no Terminal is drawn for it. Its centre
        // still sets the line of the channel, which makes each lead point at its terminal.
        const QPointF c = QRectF(Spot(s, i)).center();
        if (column) {
            const double y = c.y();
            p.setPen(Line(Copper, 2));
            p.drawLine(QPointF(0, y), QPointF(body.left() + 16, y));
            p.setPen(Line(Ink, 1));
            p.setBrush(TerminalGrey);
            // Drawn after the lead so that the clamp, 6 to 22 pixels into the body, covers the
            // lead's end at 16.
            p.drawRoundedRect(QRectF(body.left() + 6, y - 8, 16, 16), 2, 2);
            DimmerSign(p, QPointF(body.left() + 44, y), s.Body);
            Led(p, QPointF(body.left() + 66, y), LedAmber);
            Lamp(p, QPointF(body.left() + 88, y));
        } else {
            const double x = c.x();
            p.setPen(Line(Copper, 2));
            p.drawLine(QPointF(x, 0), QPointF(x, body.top() + 16));
            p.setPen(Line(Ink, 1));
            p.setBrush(TerminalGrey);
            p.drawRoundedRect(QRectF(x - 8, body.top() + 6, 16, 16), 2, 2);
            DimmerSign(p, QPointF(x, body.top() + 44), s.Body);
            Led(p, QPointF(x, body.top() + 66), LedAmber);
            Lamp(p, QPointF(x, body.top() + 88));
        }
    }
}

void Draw(QPainter& p, const PictureSpec& s) {
    // Changes hints, pen, brush and font of the painter without restoring them; DrawModulePicture
    // therefore wraps the call in save and restore.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (s.Kind == Channel::DimmerColumn || s.Kind == Channel::DimmerRow)
        DimmerModule(p, s);
    else
        TerminalRowModule(p, s);
}

}  // namespace

std::vector<int> ModulePictureIndexes() {
    std::vector<int> out;
    for (const PictureSpec& s : Specs()) out.push_back(s.Index);
    // Keeps the promised ascending order even if a row is added to the table out of order.
    std::sort(out.begin(), out.end());
    return out;
}

bool HasModulePicture(int index) { return Find(index) != nullptr; }

QSize ModulePictureSize(int index) {
    const PictureSpec* s = Find(index);
    // A default QSize is -1 x -1, so test the result with isEmpty() and not by comparing with
    // zero.
    return s ? QSize(s->Width, s->Height) : QSize();
}

QSizeF ModulePictureSizeMm(int index) {
    const QSize px = ModulePictureSize(index);
    // Index 111, 320 x 225 pixels, gives 80 x 56.25 mm. An unknown index gives a small negative
    // size, for which isEmpty() is also true.
    return QSizeF(px.width() * 0.25, px.height() * 0.25);
}

QPixmap ModulePicture(int index) {
    const PictureSpec* s = Find(index);
    if (!s) return QPixmap();
    QPixmap pm(s->Width, s->Height);
    // The housing does not reach the picture's edges, so the margin must start out transparent.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    Draw(p, *s);
    return pm;
}

void DrawModulePicture(QPainter& painter, const QRectF& target, int index) {
    const PictureSpec* s = Find(index);
    if (!s || target.isEmpty()) return;
    // The smaller ratio keeps the whole picture inside target. Index 111 in a 640 x 300 target
    // gets min(2, 1.33) = 1.33 and is drawn about 427 wide and 300 high.
    const double scale = std::min(target.width() / s->Width, target.height() / s->Height);
    painter.save();
    // The shift comes before the scaling because it is reckoned in the caller's units.
    painter.translate(target.center().x() - s->Width * scale / 2, target.center().y() - s->Height * scale / 2);
    painter.scale(scale, scale);
    // Set after scaling, so the clip is in picture pixels. It cuts off what a pixmap's edge would
    // cut, such as the round ends of the dimmer leads. It replaces the caller's clip until
    // restore.
    painter.setClipRect(QRectF(0, 0, s->Width, s->Height));
    Draw(painter, *s);
    painter.restore();
}

std::vector<QRect> ModuleTerminalSpots(int index) {
    std::vector<QRect> out;
    // An unknown index leaves the list empty.
    if (const PictureSpec* s = Find(index))
        for (int i = 0; i < s->Count; ++i) out.push_back(Spot(*s, i));
    return out;
}

}  // namespace zeb::pictures
