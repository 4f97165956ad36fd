#pragma once
// Workers never touch widgets: they hand work to the window thread through these calls.
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <functional>
#include <future>
#include <memory>

#include "frame/Threads.h"

namespace tavimere::ui {

inline bool onGuiThread() {
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs `work` on the window thread, later; dropped when `context` is gone by then.
inline void postToGui(QObject* context, std::function<void()> work) {
    if (!context) return;
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

// Runs `work` on the window thread and waits for its result. Answers `fallback` when the
// context is gone before it ran, or when the calling worker is asked to stop meanwhile (so a
// window that stops its worker while the worker waits for it never deadlocks).
template <typename T>
T callOnGui(QObject* context, std::function<T()> work, T fallback) {
    if (onGuiThread()) return work();
    if (!context) return fallback;
    auto promise = std::make_shared<std::promise<T>>();
    auto future = promise->get_future();
    QMetaObject::invokeMethod(
        context, [promise, work = std::move(work)] { promise->set_value(work()); },
        Qt::QueuedConnection);
    promise.reset();  // the queued call owns it now; dropping the call breaks the promise
    try {
        return frame::waitUnlessStopped(future, fallback);
    } catch (const std::future_error&) {
        return fallback;
    }
}

}  // namespace tavimere::ui
