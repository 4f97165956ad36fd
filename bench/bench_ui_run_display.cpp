// Smart mode one's 2,000 draws on the real main window: "立即起名" clicked, the run on its
// worker, the bar, the caption, the status text and the rows through the window's run view,
// until the last row is in, the caption is back and the window has painted. Side by side (same
// run, same process) with a view that only moves the rows into the same window's list.
// Target: the window within 1.5x of the rows-only view. Counter "bar_updates": the values the
// bar took during one run (every percent before the display was sent once per batch).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QLineEdit>
#include <QTableView>
#include <memory>
#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "FormOnlyRunView.h"
#include "ListOnlyRunView.h"
#include "engine/generation/SmartModeOne.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "frame/windows/MainWindow.h"
#include "frame/windows/MainWindowRunView.h"
#include "ui/Bridge.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/ResultListModel.h"
#include "BenchHome.h"

using namespace tavimere;
using engine::NameRow;
using platform::gbk;
using platform::Text;

namespace {

using bench::ListOnlyView;

constexpr int kDraws = 2000;

struct Result {
    double windowMs = 0, rowsOnlyMs = 0, ratio = 0;
    int barUpdates = 0;
} gResult;

Text characterPool(int characters) {
    Text pool;
    for (int i = 0; i < characters; ++i) {
        pool += static_cast<char>(0xB0 + i / 94);
        pool += static_cast<char>(0xA1 + i % 94);
    }
    return pool;
}

void publishGenerationData() {
    auto& g = frame::globals();
    g.twoCharNamePool.publish(characterPool(400));
    g.characterPool.publish(characterPool(400));
    g.namesPerRunText.publish(std::to_string(kDraws));
}

bool waitFor(const std::function<bool()>& done, int seconds = 60) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}


// A main window, shown, its start-up thread done, the form filled in.
std::unique_ptr<frame::MainWindow> openMainWindow() {
    frame::initializeGlobals();
    ui::setMessageHook([](const ui::MessageRecord&) { return ui::MessageAnswer::Ok; });
    auto window = std::make_unique<frame::MainWindow>();
    frame::MainWindow* w = window.get();
    w->resize(900, 600);
    w->show();
    if (!waitFor([w] { return w->generateButton()->isEnabled(); }, 20)) return nullptr;
    publishGenerationData();
    w->surnameBox()->setText(ui::qs("张"));
    w->givenNameBox()->setText(ui::qs("三"));
    w->prefixBox()->setText(ui::qs("苏州"));
    w->suffixBox()->setText(ui::qs("软件有限公司"));
    return window;
}

void closeMainWindow(std::unique_ptr<frame::MainWindow>& window) {
    window.reset();
    frame::stopAllThreads();
    ui::setMessageHook({});
    frame::releaseGlobals();
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Baseline: the same window and list, but the run's view only moves the rows into the list's
// model (no bar, caption, status text or buttons).
double rowsOnlyRun(frame::MainWindow* w, ui::ResultListModel& model) {
    ListOnlyView view(w, model);
    view.form.prefix = gbk("苏州");
    view.form.suffix = gbk("软件有限公司");
    frame::globals().poolCharacterCache.clear();
    QCoreApplication::processEvents();
    const auto start = Clock::now();
    std::int32_t handle = 0;
    frame::startThread([&](std::int32_t) { engine::generateSmartModeOneNames(view); }, 0, true, handle);
    waitFor([&] { return !frame::threadRunning(handle); });
    QCoreApplication::processEvents();  // the last batch
    w->resultList()->scrollToBottom();
    w->repaint();
    const double ms = msSince(start);
    frame::stopThread(handle);
    return ms;
}

// The program's way: "立即起名" clicked, everything through the window's run view.
double windowRun(frame::MainWindow* w) {
    static const QString idle = ui::qs("立即起名");
    frame::globals().poolCharacterCache.clear();
    QCoreApplication::processEvents();
    const auto start = Clock::now();
    w->generateButton()->click();
    waitFor([&] {
        return !frame::threadRunning(frame::globals().generatorThreadHandle) &&
               w->generateButton()->isEnabled() && w->generateButton()->text() == idle;
    });
    QCoreApplication::processEvents();
    w->resultList()->scrollToBottom();
    w->repaint();
    return msSince(start);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The two runs one after the other in every iteration (the machine's load hits both alike);
// the iteration's time is the window's.
void BM_WindowAgainstRowsOnly(benchmark::State& state) {
    auto window = openMainWindow();
    if (!window) {
        state.SkipWithError("the start-up thread did not finish");
        return;
    }
    frame::MainWindow* w = window.get();
    ui::ResultListModel& model = *frame::MainWindowRunView::of(w)->model();
    int barUpdates = 0;
    QObject::connect(w->progressBar(), &QProgressBar::valueChanged, [&barUpdates] { ++barUpdates; });
    std::vector<double> rowsOnly, windowed, ratios;
    for (auto _ : state) {
        const double base = rowsOnlyRun(w, model);
        barUpdates = 0;
        const double real = windowRun(w);
        state.SetIterationTime(real / 1000.0);
        rowsOnly.push_back(base);
        windowed.push_back(real);
        ratios.push_back(real / base);
    }
    state.counters["rows"] = model.rowCount();
    state.counters["bar_updates"] = barUpdates;
    state.counters["rows_only_ms"] = median(rowsOnly);
    state.counters["window_ms"] = median(windowed);
    state.counters["ratio"] = median(ratios);
    gResult = {median(windowed), median(rowsOnly), median(ratios), barUpdates};
    closeMainWindow(window);
}
BENCHMARK(BM_WindowAgainstRowsOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

// Settings and files of the window go to a folder of the benchmark's own; no service: the
// start-up thread fails at once on a closed loopback port.
void useFreshHome() {
    tavimere::bench::useFreshHome();
    setenv("TAVIMERE_SITE", "http://127.0.0.1:9/", 1);
}

}  // namespace

int main(int argc, char** argv) {
    useFreshHome();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gResult.rowsOnlyMs > 0)
        std::printf("\nsmart mode one, %d draws on screen: main window median %.1f ms, rows-only view "
                    "%.1f ms, median ratio %.2fx (target <= 1.5x): %s; the bar took %d values in a run\n",
                    kDraws, gResult.windowMs, gResult.rowsOnlyMs, gResult.ratio,
                    gResult.ratio <= 1.5 ? "ok" : "OVER", gResult.barUpdates);
    return 0;
}
