// The pictures drawn at run time: at ratio 1 the committed PNGs, at higher
// ratios pictures of that many more pixels with detail of their own (not the
// small picture enlarged), and the mode pictures' transparent grey at every
// ratio.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <functional>

#include "ui/PictureIcon.h"
#include "ui/Pictures.h"
#include "ui/Resources.h"

namespace {

const qreal kRatios[] = {1.25, 1.5, 2, 3};

struct Picture {
    QString name;
    QSize logical;
    std::function<QImage(qreal)> draw;
};

QList<Picture> all_pictures()
{
    QList<Picture> list;
    for (int k = 1; k <= 15; ++k)
        list.append({QString("tile %1").arg(k), pictures::kTileSize, [k](qreal r) { return pictures::tile(k, r); }});
    // Numerals of two digits on the largest board.
    for (int k : {16, 47, 88, 99})
        list.append({QString("tile %1 of 10×10").arg(k), pictures::kTileSize,
                     [k](qreal r) { return pictures::tile(k, r, 10); }});
    for (int i = 0; i < pictures::kModeCount; ++i)
        list.append({QString("mode picture %1").arg(i), pictures::kModeSize,
                     [i](qreal r) { return pictures::mode_picture(i, r); }});
    list.append({"logo", pictures::kLogoSize, [](qreal r) { return pictures::logo(r); }});
    return list;
}

QImage argb(const QImage& img) { return img.convertToFormat(QImage::Format_ARGB32); }

// Sum of squared differences between neighbouring pixels: the same edges
// spread over more pixels (a blurred enlargement) give a smaller sum.
double edge_energy(const QImage& in)
{
    const QImage img = argb(in);
    double sum = 0;
    auto d2 = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return double(r * r + g * g + bl * bl);
    };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (x + 1 < img.width()) sum += d2(img.pixel(x, y), img.pixel(x + 1, y));
            if (y + 1 < img.height()) sum += d2(img.pixel(x, y), img.pixel(x, y + 1));
        }
    return sum;
}

// Blocks of n x n pixels, aligned to the small picture's pixels, that are not
// one colour: detail finer than the small picture has. An enlargement by
// repeating pixels has none.
int mixed_blocks(const QImage& in, int n)
{
    const QImage img = argb(in);
    int mixed = 0;
    for (int by = 0; by + n <= img.height(); by += n)
        for (int bx = 0; bx + n <= img.width(); bx += n) {
            const QRgb first = img.pixel(bx, by);
            bool same = true;
            for (int y = by; y < by + n && same; ++y)
                for (int x = bx; x < bx + n && same; ++x) same = img.pixel(x, y) == first;
            mixed += !same;
        }
    return mixed;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { init_korvane_resources(); }

    void ratioOneDrawsTheCommittedPictures()
    {
        for (int k = 1; k <= 15; ++k) {
            const QImage committed(QString(":/pictures/tile%1.png").arg(k, 2, 10, QChar('0')));
            QCOMPARE(argb(pictures::tile(k, 1.0)), argb(committed));
        }
        const QImage strip(":/pictures/mode_buttons.png");
        QCOMPARE(argb(pictures::mode_strip()), argb(strip));
        for (int i = 0; i < pictures::kModeCount; ++i)
            QCOMPARE(argb(pictures::mode_picture(i, 1.0)), argb(strip.copy(38 * i, 0, 38, 20)));
        QCOMPARE(argb(pictures::logo(1.0)), argb(QImage(":/pictures/logo.png")));
        QCOMPARE(argb(pictures::icon(32)), argb(QImage(":/pictures/korvane.png")));
        // The installed icons are the ones drawn now.
        for (int n : pictures::kIconSizes) {
            const QString path = QString(KORVANE_SOURCE_DIR "/resources/icons/hicolor/%1x%1/apps/korvane.png").arg(n);
            QCOMPARE(argb(QImage(path)), argb(pictures::icon(n)));
        }
    }

    void everyRatioHasItsOwnPixelSize()
    {
        for (const Picture& p : all_pictures())
            for (qreal r : kRatios) {
                const QImage img = p.draw(r);
                QCOMPARE(img.size(), QSize(qRound(p.logical.width() * r), qRound(p.logical.height() * r)));
                QCOMPARE(img.devicePixelRatio(), r);
            }
    }

    void integerRatiosAreDrawnNotEnlarged_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }
    void integerRatiosAreDrawnNotEnlarged()
    {
        QFETCH(int, ratio);
        for (const Picture& p : all_pictures()) {
            const QImage small = argb(p.draw(1.0));
            const QImage big = argb(p.draw(ratio));
            const QSize size = small.size() * ratio;
            QCOMPARE(big.size(), size);
            const QImage repeated = small.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const QImage smoothed = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QCOMPARE(mixed_blocks(repeated, ratio), 0);  // the measure itself
            // Edges drawn at the finer grid: many blocks not of one colour ...
            const int mixed = mixed_blocks(big, ratio);
            QVERIFY2(mixed >= 20, qPrintable(QString("%1: %2 mixed blocks").arg(p.name).arg(mixed)));
            // ... and as crisp as a small picture's edges, not blurred like a
            // smooth enlargement's.
            const double sharp = edge_energy(big), blurred = edge_energy(smoothed);
            QVERIFY2(sharp > 2 * blurred,
                     qPrintable(QString("%1: edge energy %2, smooth enlargement %3").arg(p.name).arg(sharp).arg(blurred)));
        }
    }

    // On a board of any size a tile wears the colours of its row, the four
    // rows of the 4×4 board over and over: 4×4's own tiles as they always
    // were, and each row unlike the rows beside it.
    void tilesWearTheColoursOfTheirRow()
    {
        const QRgb grounds[4] = {qRgb(0xFF, 0xFF, 0xFF), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
                                 qRgb(0x00, 0x00, 0xFF)};
        for (int k = 1; k <= 15; ++k) QCOMPARE(argb(pictures::tile(k, 1.0, 4)), argb(pictures::tile(k, 1.0)));
        for (int n = 3; n <= 10; ++n)
            for (int k = 1; k < n * n; ++k) {
                const QImage img = argb(pictures::tile(k, 1.0, n));
                QVERIFY2(img.pixel(0, 0) == grounds[(k - 1) / n % 4],
                         qPrintable(QString("tile %1 of %2×%2").arg(k).arg(n)));
            }
    }

    // Every numeral up to 99 lies whole on its tile, as clear of the edges
    // as 4×4's widest ("14"), and about as tall as 4×4's, at every ratio.
    void numeralsFitTheTile()
    {
        for (qreal r : {1.0, 2.0, 3.0})
            for (int k = 1; k <= 99; ++k) {
                const QImage img = argb(pictures::tile(k, r, 10));
                const QRgb ground = img.pixel(0, 0);
                QRect ink;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x)
                        if (img.pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
                const QString what = QString("tile %1 at %2: ink %3,%4 %5x%6")
                                         .arg(k).arg(r).arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height());
                const int margin = qRound(2 * r);
                QVERIFY2(img.rect().adjusted(margin, margin, -margin, -margin).contains(ink), qPrintable(what));
                QVERIFY2(ink.height() >= qRound(14 * r) - 1, qPrintable(what));
            }
    }

    void modePicturesAreOpaqueOrClearAtEveryRatio()
    {
        for (qreal r : {1.0, 1.25, 1.5, 2.0, 3.0})
            for (int i = 0; i < pictures::kModeCount; ++i) {
                const QString what = QString("picture %1 at %2").arg(i).arg(r);
                const QImage opaque = argb(pictures::mode_picture(i, r));
                const QImage img = argb(pictures::masked_mode_picture(i, r));
                QCOMPARE(img.devicePixelRatio(), r);
                const QRgb grey = qRgb(189, 189, 189);
                int clear = 0, ink = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        const int a = qAlpha(img.pixel(x, y));
                        QVERIFY2(a == 0 || a == 255, qPrintable(what));
                        // Exactly the grey goes, everything else stays as drawn.
                        QCOMPARE(a == 0, opaque.pixel(x, y) == grey);
                        if (a == 0) ++clear;
                        if (a == 255 && opaque.pixel(x, y) != qRgb(0xFF, 0xFF, 0x00)) ++ink;
                    }
                QVERIFY2(clear > 0 && ink > 0, qPrintable(what));
                QCOMPARE(qAlpha(img.pixel(0, img.height() - 1)), 0);
                QCOMPARE(qAlpha(img.pixel(img.width() - 1, 0)), 0);
                const bool active = i == pictures::DemoActive || i == pictures::AutoActive || i == pictures::HandActive;
                // The yellow plate at left 3, top 2 (logical) of an active picture.
                const QPoint plate(qRound(4 * r), qRound(3 * r));
                QCOMPARE(img.pixel(plate) == qRgb(0xFF, 0xFF, 0x00), active);
            }
    }

    void iconIsCrispAtEverySize()
    {
        QSet<QRgb> colours = {0};
        for (const auto& [rect, rgb] : pictures::icon_rects()) colours.insert(rgb);
        for (int n : pictures::kIconSizes) {
            const QImage img = argb(pictures::icon(n));
            QCOMPARE(img.size(), QSize(n, n));
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    const QRgb px = img.pixel(x, y);
                    QVERIFY2(colours.contains(qAlpha(px) == 0 ? 0 : px),
                             qPrintable(QString("size %1 pixel %2,%3 is a blend").arg(n).arg(x).arg(y)));
                }
            // The empty cell and the last square of the blue row stay apart.
            QVERIFY(img.pixel(qRound(24 * n / 32.0), qRound(27 * n / 32.0)) == qRgb(0xC0, 0xC0, 0xC0));
        }
        QVERIFY(pictures::icon_svg().contains("viewBox=\"0 0 32 32\""));
    }

    // What the buttons get: a picture drawn at the ratio asked for.
    void iconsHandOutThePictureDrawnAtTheRatioAskedFor()
    {
        for (qreal r : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            const QPixmap tile = PictureIcon::tile(7).pixmap(QSize(32, 32), r);
            QCOMPARE(tile.devicePixelRatio(), r);
            QCOMPARE(argb(tile.toImage()), argb(pictures::tile(7, r)));
            const QPixmap mode = PictureIcon::mode(pictures::HandActive).pixmap(QSize(38, 20), r);
            QCOMPARE(mode.devicePixelRatio(), r);
            QCOMPARE(argb(mode.toImage()), argb(pictures::masked_mode_picture(pictures::HandActive, r)));
        }
        const QIcon app = PictureIcon::application();
        for (int n : pictures::kIconSizes)
            QCOMPARE(argb(app.pixmap(QSize(n, n), 1.0).toImage()), argb(pictures::icon(n)));
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
