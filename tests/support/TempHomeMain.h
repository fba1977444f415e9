#pragma once
// A QtTest main whose game files stay out of the home: before the
// application exists (and anything reads them), XDG_CONFIG_HOME and
// XDG_DATA_HOME point into a temporary folder of the test's own, which goes
// when the test ends. Application is the application class to run under
// (QCoreApplication, QApplication or one of the game's own), Test the
// QtTest class. Returns the test's exit status.

#include <QTemporaryDir>
#include <QtTest>

#include "support/TestHome.h"

template <class Application, class Test>
int exec_in_temp_home(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid()) {
        qCritical("no temporary folder for the test's home: %s", qPrintable(home.errorString()));
        return 1;
    }
    point_home_at(home.path());
    Application app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
