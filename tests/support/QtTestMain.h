#pragma once
// main() of a window test: a fresh home before QApplication exists, then QTest.
#include <QApplication>
#include <QTest>
#include <unistd.h>

#include "EventWait.h"
#include "TestHome.h"

// The start-up thread of a freshly opened main window stores its (here: empty) generation data
// and then enables "按钮1"; a test that stores data of its own waits for that first.
inline bool waitForStartupThread(QWidget* generateButton) {
    return tavimere::test::waitFor([generateButton] { return generateButton->isEnabled(); }, 10000);
}

#define TAVIMERE_QTEST_MAIN(TestClass)                                               \
    int main(int argc, char** argv) {                                                \
        tavimere::test::prepareTestHome();                                           \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                           \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                 \
        if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");             \
        if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))                \
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");                  \
        QApplication app(argc, argv);                                                \
        TestClass tc;                                                                \
        return QTest::qExec(&tc, argc, argv);                                        \
    }
