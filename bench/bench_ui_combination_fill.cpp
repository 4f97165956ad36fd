// Combination mode with 50 characters and three-character names, as the program runs it: the
// run on a worker, its batches of rows queued to the window thread into the result list's
// model with a table view attached, until the last row is in and the list has painted.
// Target: under 1.5 s from the start of the run to the painted list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <atomic>
#include <chrono>
#include <thread>

#include "FormOnlyRunView.h"
#include "ListOnlyRunView.h"
#include "engine/combination/CombinationRun.h"
#include "frame/Globals.h"
#include "frame/Threads.h"
#include "ui/Bridge.h"
#include "ui/ResultListModel.h"
#include "BenchHome.h"

using namespace tavimere;
using namespace tavimere::engine;
using platform::gbk;

namespace {

using bench::ListOnlyView;

std::vector<Text> fiftyCharacters() {
    return platform::twoByteUnits(
        gbk("美达威金誉嘉信康思晟华宏昌泰亿旭鑫源恒通盛瑞丰德创新博远腾飞凯越天成汇聚锦程万安润宇鼎立航星辰海光明"));
}

void BM_CombinationFillAndPaint(benchmark::State& state) {
    ui::ResultListModel model;
    QTableView table;
    model.attach(&table);
    table.resize(727, 254);
    table.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        frame::initializeGlobals();
        frame::globals().combinationCharacters = fiftyCharacters();
        ListOnlyView view(&table, model);
        view.form.prefix = gbk("苏州");
        view.form.suffix = gbk("软件有限公司");
        view.form.nameLengthIndex = 1;
        model.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        std::atomic<bool> done{false};
        std::int32_t handle = 0;
        frame::startThread([&](std::int32_t) { generateCombinationNames(view), done = true; }, 0, true, handle);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((!done || model.rowCount() < 117600) && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        table.scrollToBottom();
        table.viewport()->repaint();

        state.PauseTiming();
        frame::stopThread(handle);
        state.counters["rows"] = model.rowCount();
        frame::releaseGlobals();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CombinationFillAndPaint)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    tavimere::bench::useFreshHome();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
