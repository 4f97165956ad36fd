#pragma once
// main() of a window test: a fresh home before QApplication exists, then QTest.
#include <QApplication>
#include <QTest>
#include <unistd.h>

#include "TestHome.h"

#define TAVIMERE_QTEST_MAIN(TestClass)                                               \
    int main(int argc, char** argv) {                                                \
        tavimere::test::prepareTestHome();                                           \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                           \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                 \
        if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");             \
        QApplication app(argc, argv);                                                \
        TestClass tc;                                                                \
        return QTest::qExec(&tc, argc, argv);                                        \
    }
