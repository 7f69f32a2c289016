#include <QPainter>
#include <QtTest>

#include "resources/pictures/PanelLayout.h"
#include "resources/pictures/PanelPictures.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb::pictures;
namespace panels = zeb::panels;

namespace {

// Pixel sizes of the panel pictures, by type, as the interface editor's frame is laid out for them.
const QMap<int, QSize> Sizes = {
    {1, {124, 320}},  {2, {174, 292}},  {4, {174, 292}},  {5, {173, 300}},  {6, {320, 176}},  {8, {171, 300}},
    {9, {180, 291}},  {10, {180, 291}}, {11, {229, 300}}, {12, {140, 280}}, {13, {300, 300}}, {14, {300, 300}},
    {15, {300, 300}}, {16, {300, 171}}, {17, {320, 320}}, {18, {320, 320}}, {19, {320, 320}}, {20, {320, 320}},
    {21, {320, 320}}, {22, {300, 116}}, {23, {320, 320}}, {24, {300, 300}}, {25, {250, 250}}, {26, {320, 195}},
    {27, {300, 300}}, {28, {320, 320}}, {29, {320, 320}},
};

double Coverage(const QImage& img) {
    int drawn = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ++drawn;
    return img.isNull() ? 0.0 : double(drawn) / (img.width() * img.height());
}

}  // namespace

class PanelPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyTypeHasItsPictureAtItsSize() {
        for (int type = -1; type <= 31; ++type) {
            const QPixmap pm = PanelPicture(type);
            if (!Sizes.contains(type)) {
                QVERIFY2(pm.isNull(), qPrintable(QString("type %1 has a picture").arg(type)));
                QVERIFY(PanelPicturePixels(type).isEmpty());
                QVERIFY(!panels::HasPanelPicture(type));
                continue;
            }
            QCOMPARE(pm.size(), Sizes[type]);
            QCOMPARE(PanelPicturePixels(type), Sizes[type]);
            QVERIFY(panels::HasPanelPicture(type));
            QVERIFY2(Coverage(pm.toImage()) > 0.6, qPrintable(QString("type %1 is mostly empty").arg(type)));
        }
    }

    void picturesOfDifferentTypesDiffer() {
        // 2 and 4 share one picture; every other type has its own drawing.
        QCOMPARE(PanelPicture(2).toImage(), PanelPicture(4).toImage());
        QList<QImage> seen;
        for (int type : Sizes.keys()) {
            if (type == 4) continue;
            const QImage img = PanelPicture(type).toImage();
            for (const QImage& other : seen) QVERIFY2(other != img, qPrintable(QString("type %1").arg(type)));
            seen << img;
        }
    }

    void millimetresFollowNinetySixPixelsToTheInch() {
        QCOMPARE(PanelPictureMillimetres(2), QSizeF(174 * 25.4 / 96, 292 * 25.4 / 96));
        // The largest pictures fit the printed sheet's 85 mm square.
        for (int type : Sizes.keys()) {
            const QSizeF mm = PanelPictureMillimetres(type);
            QVERIFY(mm.width() <= 85.0 && mm.height() <= 85.0);
        }
        QVERIFY(PanelPictureMillimetres(3).isEmpty());
    }

    void keyFaceIsAWhiteFieldWithItsOutline() {
        const QImage face = KeyFacePicture().toImage();
        QCOMPARE(face.size(), QSize(21, 26));
        const QRgb outline = qRgb(103, 103, 0);
        QCOMPARE(face.pixel(5, 9), outline);
        QCOMPARE(face.pixel(15, 12), outline);
        QCOMPARE(face.pixel(10, 9), outline);
        QCOMPARE(face.pixel(10, 10), qRgb(255, 255, 255));  // inside the outline
        QCOMPARE(face.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(face.pixel(16, 12), qRgb(255, 255, 255));
    }

    void picturesAreCentredBelowTheTypeList() {
        // Half pixels of the centring are rounded down: the 174 x 292 picture lands at (73, 35).
        QCOMPARE(panels::PanelPictureOrigin(2), (panels::PanelPoint{73, 35}));
        QCOMPARE(panels::PanelPictureOrigin(17), (panels::PanelPoint{0, 21}));
        QCOMPARE(panels::PanelPictureOrigin(9), (panels::PanelPoint{70, 35}));
        // Every picture lies within the frame, below the type list.
        for (int type : Sizes.keys()) {
            const panels::PanelPoint o = panels::PanelPictureOrigin(type);
            QVERIFY(o.X >= 0 && o.Y >= panels::TypeListHeight);
            QVERIFY(o.X + Sizes[type].width() <= panels::FrameWidth);
            QVERIFY(o.Y + Sizes[type].height() <= panels::FrameHeight);
        }
    }

    // The input modules put a screw terminal under every input key, also where the key reaches over the
    // picture's edge (inputs 5 to 8 of the analog input interface).
    void everyInputKeySitsOnItsTerminal() {
        for (int type : {9, 10, 11}) {
            const QImage img = PanelPicture(type).toImage();
            const panels::PanelPoint origin = panels::PanelPictureOrigin(type);
            const auto places = panels::PanelKeyPlaces(type);
            for (int k = 0; k < 8; ++k) {
                const panels::PanelKeyPlace& key = places[static_cast<std::size_t>(k)];
                QVERIFY(key.Shown);
                // Just left of the key, inside the terminal's margin.
                const QRgb px = img.pixel(key.X - origin.X - 1, key.Y - origin.Y + key.Height / 2);
                QVERIFY2(qGreen(px) > qRed(px) + 30 && qGreen(px) > qBlue(px) + 30,
                         qPrintable(QString("type %1 key %2: %3").arg(type).arg(k).arg(px, 8, 16)));
            }
        }
    }

    // The printed sheets of the digital input interfaces write each key's engravings onto the picture, in
    // 8-point Courier from 15 mm right of its left edge and 22 + 6.375 k mm down: the picture keeps those
    // places free of its own writing.
    void digitalInputPicturesLeaveTheEngravingPlacesFree() {
        const double px = 96 / 25.4;
        for (int type : {9, 10}) {
            const QImage img = PanelPicture(type).toImage();
            for (int k = 0; k < 8; ++k) {
                const QRectF label(15 * px, (22 + 6.375 * k) * px, 7 * 0.6 * 8 * 96 / 72, 2 * 8 * 1.15 * 96 / 72);
                for (int y = int(label.top()); y <= int(label.bottom()); ++y)
                    for (int x = int(label.left()); x <= int(label.right()); ++x)
                        QVERIFY2(qGray(img.pixel(x, y)) > 160,
                                 qPrintable(QString("type %1 key %2 at (%3, %4)").arg(type).arg(k).arg(x).arg(y)));
            }
        }
    }

    void renderAllPictures() {
        // One sheet with every picture, for review.
        QWidget sheet;
        sheet.setFixedSize(7 * 330, 4 * 330);
        sheet.setAutoFillBackground(true);
        QPixmap all(sheet.size());
        all.fill(Qt::white);
        QPainter p(&all);
        int i = 0;
        for (int type : Sizes.keys()) {
            const QPixmap pm = PanelPicture(type);
            p.drawPixmap((i % 7) * 330 + 5, (i / 7) * 330 + 5, pm);
            p.drawText((i % 7) * 330 + 5, (i / 7) * 330 + 327, QString::number(type));
            ++i;
        }
        p.end();
        QVERIFY(all.save(QDir(zeb::test::ScreensDir()).filePath("PanelPictures_all.png")));
    }
};

QTEST_MAIN(PanelPicturesTest)
#include "PanelPicturesTest.moc"
