// Where a window opens for the screen's usable area: the wanted place when
// the window fits there, else moved just inside, else at the area's corner;
// and the largest scale at which the game's windows fit on a screen.
#include <QtTest>

#include "ui/ScreenFit.h"
#include "ui/TKorvane.h"

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitOnScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        // The main window's frame: 175 x 330 wanted at (202, 102).
        QTest::newRow("room to spare") << QRect(0, 0, 1920, 1080) << QPoint(202, 102);
        QTest::newRow("fits to the pixel") << QRect(0, 0, 377, 432) << QPoint(202, 102);
        QTest::newRow("one pixel too narrow") << QRect(0, 0, 376, 432) << QPoint(201, 102);
        QTest::newRow("too low") << QRect(0, 0, 800, 400) << QPoint(202, 70);
        QTest::newRow("taller than the area") << QRect(0, 0, 800, 300) << QPoint(202, 0);
        QTest::newRow("larger both ways") << QRect(0, 0, 100, 100) << QPoint(0, 0);
        QTest::newRow("panel above, dock at the left") << QRect(64, 30, 1856, 1050) << QPoint(202, 102);
        QTest::newRow("wide panel above") << QRect(0, 120, 1920, 960) << QPoint(202, 120);
        QTest::newRow("screen right of another") << QRect(1920, 0, 1280, 1024) << QPoint(1920, 102);
        QTest::newRow("screen left of another") << QRect(-1280, 0, 1280, 1024) << QPoint(-175, 102);
        QTest::newRow("no area known") << QRect() << QPoint(202, 102);
    }
    void fitOnScreen()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(fit_on_screen(QPoint(202, 102), QSize(175, 330), area), expected);
    }

    // A box of 300 x 120 beside the main window's frame (175 x 330 at 202, 102).
    void besideTheWindow_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("right of it") << QRect(0, 0, 1920, 1080) << QPoint(385, 102);
        QTest::newRow("no room right: left of it") << QRect(-400, 0, 1000, 1080) << QPoint(-106, 102);
        QTest::newRow("neither side: below") << QRect(0, 0, 420, 1080) << QPoint(120, 440);
        QTest::newRow("nowhere: over the middle") << QRect(0, 0, 420, 440) << QPoint(120, 206);
    }
    void besideTheWindow()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(beside(QRect(202, 102, 175, 330), QSize(300, 120), area), expected);
    }

    void largestFittingScale_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("desktop");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("expected");
        // The largest window, the usage notes: 420 x 327 at scale 1, with
        // room for a frame of 8 x 40 pixels (times the desktop's scale).
        QTest::newRow("fits") << 3.0 << 1.0 << QSize(1920, 1080) << 3.0;
        QTest::newRow("fits, any decimal") << 2.3 << 1.0 << QSize(1920, 1080) << 2.3;
        QTest::newRow("too tall by a pixel") << 3.0 << 1.0 << QSize(1920, 1020) << 2.75;
        QTest::newRow("exactly, frame counted") << 3.0 << 1.0 << QSize(1268, 1021) << 3.0;
        QTest::newRow("1024 x 768, 3") << 3.0 << 1.0 << QSize(1024, 768) << 2.0;
        QTest::newRow("1024 x 768, 4") << 4.0 << 1.0 << QSize(1024, 768) << 2.0;
        QTest::newRow("too narrow") << 4.0 << 1.0 << QSize(900, 2000) << 2.0;
        QTest::newRow("quarters below a decimal") << 3.9 << 1.0 << QSize(1920, 1080) << 3.0;
        QTest::newRow("desktop at 2") << 2.0 << 2.0 << QSize(2560, 1440) << 2.0;
        QTest::newRow("desktop at 2, too small") << 3.0 << 2.0 << QSize(2560, 1440) << 2.0;
        QTest::newRow("nothing fits") << 2.0 << 1.0 << QSize(320, 240) << 1.0;
    }
    void largestFittingScale()
    {
        QFETCH(double, asked);
        QFETCH(double, desktop);
        QFETCH(QSize, pixels);
        QFETCH(double, expected);
        QCOMPARE(largest_fitting_scale(asked, QSize(420, 327), desktop, pixels), expected);
    }

    // The game's windows at scale 1 as they are made; the largest of them
    // is what has to fit.
    void largestWindowIsTheNotes()
    {
        QCOMPARE(TKorvane::largest_window(), QSize(420, 327));
        QCOMPARE(TKorvane::largest_window(3), QSize(420, 327));
    }

    // On a larger board the main form grows past the notes; at 10×10 it
    // still fits a 1024 × 768 screen at scale 1, and the scale that fits
    // is found for the board the game opens with.
    void largestWindowGrowsWithTheBoard()
    {
        QSize before = TKorvane::largest_window(5);
        QVERIFY(before.height() > 327);
        for (int n = 6; n <= 10; ++n) {
            const QSize now = TKorvane::largest_window(n);
            QCOMPARE(now.width(), std::max(420, 40 * n + 15));
            QCOMPARE(now.height(), before.height() + 40);
            before = now;
        }
        const QSize ten = TKorvane::largest_window(10);
        QCOMPARE(largest_fitting_scale(1, ten, 1, QSize(1024, 768)), 1.0);
        QCOMPARE(largest_fitting_scale(2, ten, 1, QSize(2560, 1600)), 2.0);
        QCOMPARE(largest_fitting_scale(2, TKorvane::largest_window(4), 1, QSize(1920, 1080)), 2.0);
        QVERIFY(largest_fitting_scale(2, ten, 1, QSize(1920, 1080)) < 2.0);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"
