/*
 * Renders the program's drawn pictures and judges them by their pixels, without reference images.
 * Coverage() turns an image into the share of pixels that are not transparent, and the slots
 * compare that share with a threshold, so an empty drawing fails while a changed design passes.
 * The animation test needs the running event loop that QTEST_MAIN provides. The last slot saves a
 * sheet for the eye and checks only that the file could be written.
 */
#include <QDir>
#include <QPainter>
#include <QtTest>

#include "resources/pictures/Pictures.h"

using namespace zeb::pictures;

namespace {

// Share of pixels that are not transparent.
double Coverage(const QImage& img) {
    int drawn = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) ++drawn;
    // A null image has no rows, so the loops do nothing and the test here avoids dividing 0 by 0.
    // At 32 x 32 there are 1024 pixels, so a share above 0.1 needs at least 103 drawn ones.
    return img.isNull() ? 0.0 : double(drawn) / (img.width() * img.height());
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyToolbarIconIsDrawnAndDistinct() {
        QList<QImage> seen;
        // Walks the enumeration by number, which relies on New being its first value, Help its
        // last, and no gaps between them.
        for (int i = int(ToolbarPicture::New); i <= int(ToolbarPicture::Help); ++i) {
            const QImage img = ToolbarIcon(ToolbarPicture(i)).pixmap(32, 32).toImage();
            QVERIFY2(Coverage(img) > 0.1, qPrintable(QString("toolbar picture %1 is empty").arg(i)));
            for (const QImage& other : seen) QVERIFY(other != img);
            seen << img;
        }
    }

    void treeIconsExistOnlyForTheirIndexes() {
        for (int i = 0; i < 12; ++i) {
            const QPixmap pm = TreeIcon(i);
            if (i >= 6 && i <= 8) {
                QCOMPARE(pm.size(), QSize(16, 16));
                QVERIFY(Coverage(pm.toImage()) > 0.2);
            } else {
                QVERIFY(pm.isNull());
            }
        }
    }

    void backgroundFillsItsSizeAtTheNaturalAspect() {
        // The height is cut to a whole number, and the same size is used for the request and the
        // comparison, so rounding cannot make them differ.
        const QSize natural(400, int(400 / BackgroundAspect));
        const QImage img = BackgroundPicture(natural).toImage();
        QCOMPARE(img.size(), natural);
        QVERIFY(Coverage(img) > 0.9);
        QVERIFY(BackgroundPicture(QSize(0, 10)).isNull());
    }

    void splashWordMarkStaysInsideTheLogo() {
        // The right edge stays empty at every size the program uses: the word mark is never cut.
        for (const QSize size : {QSize(360, 180), QSize(250, 70)}) {
            const QImage img = SplashLogo(size).toImage();
            QVERIFY(Coverage(img) > 0.1);
            // Copies the last three columns, for example 357 to 359 of a 360 wide logo; a single
            // pixel drawn there fails the test.
            QVERIFY(Coverage(img.copy(size.width() - 3, 0, 3, size.height())) == 0.0);
        }
    }

    void animationRunsOnlyWhilePlaying() {
        ConnectionAnimation anim;
        anim.resize(48, 20);
        QVERIFY(!anim.AutoPlay());
        anim.SetAutoPlay(true);
        QTRY_VERIFY_WITH_TIMEOUT(anim.CurrentFrame() != 0, 2000);
        anim.SetAutoPlay(false);
        // Stopping has to return to frame 0 at once, as the event loop does not run between these
        // two lines.
        QCOMPARE(anim.CurrentFrame(), 0);
        QVERIFY(ConnectionFrame(0).toImage() != ConnectionFrame(1).toImage());
    }

    // Writes every picture to the build folder so they can be looked at.
    void writeContactSheet() {
        QImage sheet(760, 520, QImage::Format_ARGB32);
        sheet.fill(QColor(0xe9, 0xec, 0xf1));
        QPainter p(&sheet);
        int x = 10;
        for (int i = int(ToolbarPicture::New); i <= int(ToolbarPicture::Help); ++i) {
            p.drawPixmap(x, 10, ToolbarIcon(ToolbarPicture(i)).pixmap(32, 32));
            p.drawPixmap(x + 8, 50, ToolbarIcon(ToolbarPicture(i)).pixmap(16, 16));
            x += 42;
        }
        for (int i = 6; i <= 8; ++i) p.drawPixmap(10 + (i - 6) * 40, 80, TreeIcon(i, 32));
        for (int f = 0; f < ConnectionFrameCount; ++f) p.drawPixmap(140 + f * 56, 86, ConnectionFrame(f));
        p.drawPixmap(600, 80, ConnectionPicture(24));
        p.drawPixmap(660, 80, ApplicationIcon().pixmap(32, 32));
        p.drawPixmap(700, 80, ClockToolIcon().pixmap(32, 32));
        p.drawPixmap(10, 130, BackgroundPicture(QSize(480, 260)));
        p.drawPixmap(500, 140, SplashLogo(QSize(250, 70)));
        // The painter has to let go of the image before it is saved.
        p.end();
        QVERIFY(sheet.save(QDir::current().filePath("pictures.png")));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
