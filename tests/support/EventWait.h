#pragma once
// Waiting in window tests without pausing the event loop. QTest::qWait and qWaitFor sleep 10 ms
// between event passes; Chromium's browser side runs its tasks on the Qt main thread, so a page
// load waited for that way takes seconds instead of a fraction of one. These run a QEventLoop
// that wakes on every event and checks the condition every few milliseconds.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace tavimere::test {

// Runs the event loop until `done` answers true or `timeoutMs` have passed; the last answer of
// `done`. Objects given to deleteLater go on the way, as with QTest::qWait.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (done()) return true;
    QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(2);
    bool met = false;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) {
            met = true;
            loop.quit();
        } else if (deadline.hasExpired()) {
            loop.quit();
        }
    });
    tick.start();
    loop.exec();
    tick.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return met || done();
}

// Runs the event loop for `ms` milliseconds.
inline void waitMs(int ms) {
    waitFor([] { return false; }, ms);
}

}  // namespace tavimere::test
