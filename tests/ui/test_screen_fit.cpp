// Where a window opens for the screen's usable area: the wanted place when
// the window fits there, else moved just inside, else at the area's corner.
#include <QtTest>

#include "ui/ScreenFit.h"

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
};

QTEST_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"
