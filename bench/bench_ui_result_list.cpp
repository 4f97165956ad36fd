// Filling the result list's model with 100,000 rows in batches (as a run hands them over),
// with a table view attached, under the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <cstdio>
#include <map>

#include "MedianReporter.h"
#include "ui/ResultListModel.h"
#include "BenchHome.h"

using namespace tavimere;
using engine::NameRow;

namespace {

constexpr int kRows = 100000;
constexpr int kBatch = 2000;

std::vector<std::vector<NameRow>> makeBatches() {
    std::vector<std::vector<NameRow>> batches;
    const platform::Text prefix = platform::gbk("苏州"), suffix = platform::gbk("软件有限公司");
    for (int k = 1; k <= kRows; ++k) {
        if ((k - 1) % kBatch == 0) batches.emplace_back();
        NameRow row;
        const platform::Text body = {static_cast<char>(0xB0 + k % 40), static_cast<char>(0xA1 + k % 90),
                                     static_cast<char>(0xC0 + k % 30), static_cast<char>(0xA1 + k / 90 % 90)};
        row[NameRow::kNumber] = std::to_string(k);
        row[NameRow::kCompanyName] = prefix + body + suffix;
        row[NameRow::kSimplifiedStrokes] = "62";
        row[NameRow::kTraditional] = prefix + body + suffix;
        row[NameRow::kKangxiStrokes] = "86";
        row[NameRow::kElements] = platform::gbk("金木");
        row[NameRow::kScore] = "99";
        row[NameRow::kBody] = body;
        batches.back().push_back(std::move(row));
    }
    return batches;
}

void BM_ModelFill100000Rows(benchmark::State& state) {
    const auto batches = makeBatches();
    ui::ResultListModel model;
    QTableView view;
    model.attach(&view);
    view.resize(727, 254);
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = batches;
        model.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (auto& b : copy) {
            model.appendRows(std::move(b));
            QCoreApplication::processEvents();  // the view takes in every batch
        }
        view.scrollToBottom();
        view.viewport()->repaint();
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_ModelFill100000Rows)->Repetitions(7)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    tavimere::bench::useFreshHome();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto it = reporter.medianMs.find("BM_ModelFill100000Rows");
    if (it != reporter.medianMs.end())
        std::printf("\nmodel fill of %d rows in batches of %d, view attached: median %.1f ms "
                    "(target < 300 ms): %s\n",
                    kRows, kBatch, it->second, it->second < 300.0 ? "ok" : "OVER");
    return 0;
}
