#pragma once
// Waiting for the program's browser views in window tests: a load started by `start` to
// finish, and a script's answer.
#include <QObject>
#include <QTest>
#include <QVariant>
#include <functional>

#include "EventWait.h"
#include "ui/BrowserView.h"

namespace tavimere::test {

// Runs `start` and waits for the view's next finished load; true when it finished and loaded.
inline bool waitLoaded(ui::BrowserView* view, const std::function<void()>& start, int timeoutMs = 20000) {
    bool finished = false, ok = false;
    auto c = QObject::connect(view, &ui::BrowserView::loadFinished, view, [&](bool r) {
        finished = true;
        ok = r;
    });
    start();
    const bool arrived = tavimere::test::waitFor([&] { return finished; }, timeoutMs);
    QObject::disconnect(c);
    return arrived && ok;
}

// The value of `script` run in the view's page; an invalid value when no answer came.
inline QVariant evaluate(ui::BrowserView* view, const QString& script) {
    QVariant result;
    bool done = false;
    view->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    if (!tavimere::test::waitFor([&] { return done; }, 10000)) return {};
    return result;
}

// How many words of a dictionary page (its cells "td.w") stand on more than one line; -1 when
// the page shows no words or gave no answer.
inline int stackedWords(ui::BrowserView* view) {
    const QVariant n = evaluate(view, QStringLiteral(R"((function () {
        var cells = document.querySelectorAll('td.w');
        if (!cells.length) return -1;
        var n = 0;
        for (var td of cells) {
            // The lines the word's text stands on.
            var range = document.createRange();
            range.selectNodeContents(td);
            var tops = new Set();
            for (var r of range.getClientRects()) tops.add(Math.round(r.top));
            if (tops.size > 1) ++n;
        }
        return n;
    })())"));
    return n.isValid() ? n.toInt() : -1;
}

}  // namespace tavimere::test
