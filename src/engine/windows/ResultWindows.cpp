/*
 * Connects the main window's buttons to the combination and filter windows, and reports whether
 * the result list is being written so that a filter confirmation can be refused.
 */
#include "engine/windows/ResultWindows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "engine/combination/CombinationRun.h"
#include "engine/filter/ResultListRebuild.h"
#include "engine/windows/CombinationWindow.h"
#include "engine/windows/FilterWindow.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowRunView.h"

namespace tavimere::engine {

bool resultListRunUnderWay(const frame::MainWindow& window) {
    return !window.generateButton()->isEnabled() ||
           frame::threadRunning(frame::globals().generatorThreadHandle) || resultListRebuildRunning();
}

void installResultWindows(frame::MainWindow& window, frame::MainWindowRunView& view) {
    // The handlers outlive this call, so they capture these pointers by value. The click
    // connection ends with the window, its context object; the view must last as long as the
    // handlers can run.
    frame::MainWindow* w = &window;
    frame::MainWindowRunView* v = &view;
    view.setCombinationWindowOpener([w, v] { return runCombinationWindow(w, [v] { startCombinationRun(*v); }); });
    QObject::connect(window.filterButton(), &QPushButton::clicked, &window, [w, v] {
        const auto form = w->formValues();
        FilterWindowRequest request;
        request.nameLengthIndex = form.nameLengthIndex;
        // Copied at the click, so later edits in the main window do not alter this request.
        for (int n = 0; n < 4; ++n) request.limits[n] = form.limits[n];
        // "按钮2" is disabled while the window opens and enabled again when the opening returns.
        w->filterButton()->setEnabled(false);
        openFilterWindow(w, request, {[v] { startResultListRebuild(*v); }, [w] { return resultListRunUnderWay(*w); }});
        w->filterButton()->setEnabled(true);
    });
}

}  // namespace tavimere::engine
