// The result list at the sizes combination mode reaches: 50 characters with three-character
// names (117,600 rows) and 101 characters (999,900 rows, the most under the 1,000,000 cap),
// each measured three ways in the same run:
//   BM_RowsEngine/n          the run alone, rows counted and dropped (target 117,600: < 25 ms,
//                            999,900: < 200 ms)
//   BM_RowsFilledPainted/n   the run on a worker, its batches queued into the list's model with
//                            a table view attached, until the last row is in and painted (target
//                            < 80 ms / < 500 ms); counters: peak growth of the resident set over the
//                            run (target < 20 MB / < 150 MB) and what is left of it after the list
//                            and the name lists are cleared
//   BM_RowsAsEightStrings/n  baseline: the same run keeping every row as eight strings, as rows
//                            were kept before the packed form; its peak growth
// and the filter's pass over the 999,900 bodies (BM_FilterPass1M, target < 30 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <malloc.h>
#include <unistd.h>

#include "FormOnlyRunView.h"
#include "ListOnlyRunView.h"
#include "MedianReporter.h"
#include "engine/combination/CombinationRun.h"
#include "engine/filter/NameFilter.h"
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

// n GB2312 hanzi from the start of the table.
std::vector<Text> characters(int n) {
    std::vector<Text> out;
    for (int i = 0; i < n; ++i)
        out.push_back({static_cast<char>(0xB0 + i / 94), static_cast<char>(0xA1 + i % 94)});
    return out;
}

std::int64_t rowsFor(int n) { return std::int64_t(n) * (n - 1) * (n - 2); }

double statusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}
double residentMB() { return statusMegabytes("VmRSS:"); }
double peakMB() { return statusMegabytes("VmHWM:"); }
// The peak becomes the present resident set.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
void trim() { malloc_trim(0); }

void prepare(bench::FormOnlyRunView& view, int n) {
    frame::initializeGlobals();
    frame::globals().combinationCharacters = characters(n);
    view.form.prefix = gbk("苏州");
    view.form.suffix = gbk("软件有限公司");
    view.form.nameLengthIndex = 1;
}

class CountingView : public bench::FormOnlyRunView {
public:
    std::size_t count = 0;
    bool keep = false;
    std::vector<NameRow> rows;
    void clearRows() override { count = 0, rows.clear(); }
    void appendRows(PackedRows batch) override {
        count += batch.size();
        if (keep)
            for (std::size_t r = 0; r < batch.size(); ++r) rows.push_back(batch.row(r));
    }
};

void BM_RowsEngine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        CountingView view;
        prepare(view, n);
        state.ResumeTiming();
        generateCombinationNames(view);
        state.PauseTiming();
        state.counters["rows"] = static_cast<double>(view.count);
        frame::releaseGlobals();
        state.ResumeTiming();
    }
}

void BM_RowsAsEightStrings(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CountingView view;
        view.keep = true;
        prepare(view, n);
        trim();
        const double before = residentMB();
        resetPeak();
        generateCombinationNames(view);
        state.counters["peak_growth_MB"] = peakMB() - before;
        view.rows = {};
        frame::releaseGlobals();
        trim();
    }
}


void BM_RowsFilledPainted(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ui::ResultListModel model;
    QTableView table;
    model.attach(&table);
    table.resize(727, 254);
    table.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        ListOnlyView view(&table, model);
        prepare(view, n);
        QCoreApplication::processEvents();
        trim();
        const double before = residentMB();
        resetPeak();
        state.ResumeTiming();

        std::atomic<bool> done{false};
        std::int32_t handle = 0;
        frame::startThread([&](std::int32_t) { generateCombinationNames(view), done = true; }, 0, true, handle);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while ((!done || model.rowCount() < rowsFor(n)) && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        table.scrollToBottom();
        table.viewport()->repaint();

        state.PauseTiming();
        frame::stopThread(handle);
        state.counters["rows"] = model.rowCount();
        state.counters["peak_growth_MB"] = peakMB() - before;
        model.clear();
        frame::globals().generatedNameBodies.clear();
        frame::globals().generatedCompanyNames.clear();
        QCoreApplication::processEvents();
        trim();
        state.counters["left_after_clear_MB"] = residentMB() - before;
        frame::releaseGlobals();
        state.ResumeTiming();
    }
}

FilterWindowState everyCondition() {
    FilterWindowState s;
    s.page = 0;
    for (int n = 0; n < 4; ++n) {
        s.elementRowChecked[n] = true;
        s.elementChecked[n] = {true, true, true, false, true};
        s.rangeChecked[n] = true;
        s.lowText[n] = "1";
        s.highText[n] = "30";
    }
    s.mustHaveChecked = s.mustNotChecked = true;
    s.mustHaveElements = {true, false, false, false, false};
    s.mustNotElements = {false, false, false, true, false};
    s.totalRangeChecked = true;
    s.totalLowText = "1";
    s.totalHighText = "60";
    return s;
}

void BM_FilterPass1M(benchmark::State& state) {
    CountingView view;
    prepare(view, 101);
    generateCombinationNames(view);
    const Text bodies = frame::globals().generatedNameBodies.value();
    const auto conditions = deriveFilterConditions(everyCondition());
    std::size_t kept = 0;
    for (auto _ : state) {
        int position = 0;
        Text result = filterNameBodies(conditions, bodies, [&](int p) { position = p; });
        kept = result.size() / 8;
        benchmark::DoNotOptimize(position);
    }
    state.counters["bodies"] = static_cast<double>(bodies.size() / 8);
    state.counters["kept"] = static_cast<double>(kept);
    frame::releaseGlobals();
}

// The memory baselines first, while the process has freed nothing it could reuse.
BENCHMARK(BM_RowsAsEightStrings)->Arg(50)->Arg(101)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RowsFilledPainted)->Arg(50)->Arg(101)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_RowsEngine)->Arg(50)->Arg(101)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_FilterPass1M)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Keeps the counters of the last run of each benchmark (by its full name).
class CounterReporter : public bench::MedianReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        MedianReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string name = r.run_name.function_name + "/" + r.run_name.args;
            if (r.aggregate_name == "median") median[name] = r.GetAdjustedRealTime();
            if (r.aggregate_name.empty() || r.aggregate_name == "median")
                for (const auto& [key, counter] : r.counters) counters[name][key] = counter.value;
        }
    }
    std::map<std::string, double> median;
    std::map<std::string, std::map<std::string, double>> counters;
};

}  // namespace

int main(int argc, char** argv) {
    tavimere::bench::useFreshHome();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CounterReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto ok = [](bool met) { return met ? "ok" : "OVER"; };
    struct Size { int n; double engineMs, paintedMs, growthMB; };
    for (const Size& s : {Size{50, 25, 80, 20}, Size{101, 200, 500, 150}}) {
        const std::string arg = "/" + std::to_string(s.n);
        auto engine = reporter.median.find("BM_RowsEngine" + arg);
        auto painted = reporter.median.find("BM_RowsFilledPainted" + arg);
        if (engine == reporter.median.end() || painted == reporter.median.end()) continue;
        auto& pc = reporter.counters["BM_RowsFilledPainted" + arg];
        auto& bc = reporter.counters["BM_RowsAsEightStrings" + arg];
        std::printf("\n%lld rows: engine median %.0f ms (target < %.0f): %s; filled and painted %.0f ms "
                    "(target < %.0f): %s, %.2fx the engine\n",
                    static_cast<long long>(rowsFor(s.n)), engine->second, s.engineMs,
                    ok(engine->second < s.engineMs), painted->second, s.paintedMs,
                    ok(painted->second < s.paintedMs), painted->second / engine->second);
        std::printf("  peak RSS growth %.0f MB (target < %.0f): %s; rows kept as eight strings %.0f MB "
                    "(%.2fx); left after clearing %.0f MB\n",
                    pc["peak_growth_MB"], s.growthMB, ok(pc["peak_growth_MB"] < s.growthMB),
                    bc["peak_growth_MB"], bc["peak_growth_MB"] > 0 ? pc["peak_growth_MB"] / bc["peak_growth_MB"] : 0.0,
                    pc["left_after_clear_MB"]);
    }
    auto filter = reporter.median.find("BM_FilterPass1M/");
    if (filter != reporter.median.end())
        std::printf("filter pass over 999900 bodies: median %.0f ms (target < 30): %s; %.2fx the 999900-row engine run\n",
                    filter->second, ok(filter->second < 30),
                    reporter.median.count("BM_RowsEngine/101")
                        ? filter->second / reporter.median["BM_RowsEngine/101"] : 0.0);
    return 0;
}
