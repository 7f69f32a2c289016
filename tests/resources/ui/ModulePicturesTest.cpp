#include <QImage>
#include <QPainter>
#include <QtTest>

#include "resources/pictures/ModulePictures.h"
#include "tests/support/ui/ScreenShot.h"

using namespace zeb::pictures;

class ModulePicturesTest : public QObject {
    Q_OBJECT
private slots:
    // One distinct picture per module type and for the dimmer outputs of two units; the editor's number
    // buttons go on the terminals, so every terminal on the picture lies inside it.
    void everyModuleTypeHasItsOwnPicture() {
        const std::vector<int> expected = {101, 102, 103, 111, 112, 113, 114, 131, 140, 151, 201, 301, 302};
        QCOMPARE(ModulePictureIndexes(), expected);
        QList<QImage> seen;
        for (int index : expected) {
            const QPixmap pm = ModulePicture(index);
            QCOMPARE(pm.size(), ModulePictureSize(index));
            const QImage img = pm.toImage();
            for (const QImage& other : seen) QVERIFY(other != img);
            seen << img;
            const auto spots = ModuleTerminalSpots(index);
            QCOMPARE(int(spots.size()), index == 201 ? 4 : 8);
            const QRect area(QPoint(0, 0), pm.size());
            for (const QRect& spot : spots) {
                const bool outside = index == 131 || index == 301 || index == 302;  // leads end beside it
                QCOMPARE(area.contains(spot), !outside);
                if (!outside) QVERIFY(qAlpha(img.pixel(spot.center())) == 255);  // a terminal is drawn there
            }
            pm.save(QDir(zeb::test::ScreensDir()).filePath(QStringLiteral("ModulePicture_%1.png").arg(index)));
        }
        QVERIFY(!HasModulePicture(0));
        QVERIFY(ModulePicture(150).isNull());
        QVERIFY(ModuleTerminalSpots(7).empty());
    }

    // The printed report draws a picture at any size, keeping its proportions.
    void drawnScaledIntoATarget() {
        QImage img(200, 200, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            DrawModulePicture(p, QRectF(0, 0, 200, 200), 111);
        }
        // 320 x 225 scaled to 200 wide: 140.6 high, centred from y = 29.7.
        QCOMPARE(qAlpha(img.pixel(100, 10)), 0);
        QVERIFY(qAlpha(img.pixel(100, 100)) > 0);
        QCOMPARE(ModulePictureSizeMm(111), QSizeF(80, 56.25));
    }
};

QTEST_MAIN(ModulePicturesTest)
#include "ModulePicturesTest.moc"
