#pragma once
// Combination mode and the result filter on MainWindow: the generate command's combination
// window, and "按钮2" ("从结果里筛选") opening FilterWindow.
namespace tavimere::frame {
class MainWindow;
class MainWindowRunView;
}  // namespace tavimere::frame

namespace tavimere::engine {

// Gives the window's run view the combination window (whose confirm button starts the
// combination run on that view) and connects "按钮2" to openFilterWindow (whose confirm button
// starts the rebuild of the list on that view).
void installResultWindows(frame::MainWindow& window, frame::MainWindowRunView& view);

// True while a run writes the result list: "按钮1" disabled, or a generator or rebuild thread
// still going.
bool resultListRunUnderWay(const frame::MainWindow& window);

}  // namespace tavimere::engine
