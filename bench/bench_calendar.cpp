// The calendar's pillars and the whole five-element report ("测算").
// Targets: stemBranchPillars median under 2 µs; the whole report under 5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/fiveelement/FiveElementBalance.h"
#include "frame/Globals.h"
#include "platform/calendar/ChineseCalendar.h"

using namespace tavimere;
using platform::DateTime;
using platform::gbk;

namespace {

std::vector<DateTime> sampleTimes() {
    platform::RandomGenerator rng;
    rng.setState(2008);
    std::vector<DateTime> times;
    for (int i = 0; i < 4096; ++i) {
        int year = 1949 + rng.position(82) - 1;
        int month = rng.position(12);
        int day = rng.position(platform::daysInMonth(year, month));
        times.push_back(DateTime{year, month, day, rng.position(24) - 1, rng.position(60) - 1});
    }
    return times;
}

void BM_StemBranchPillars(benchmark::State& state) {
    const auto times = sampleTimes();
    platform::stemBranchPillars(times[0]);  // the tables load once, outside the timing
    std::size_t i = 0;
    for (auto _ : state) {
        auto p = platform::stemBranchPillars(times[i++ & 4095]);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_StemBranchPillars)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LunarDateFields(benchmark::State& state) {
    const auto times = sampleTimes();
    const auto pattern = gbk("%M%D%S");
    std::size_t i = 0;
    for (auto _ : state) {
        auto t = platform::lunarDateFields(times[i++ & 4095], pattern);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_LunarDateFields)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_WholeCalculation(benchmark::State& state) {
    frame::initializeGlobals();
    engine::FiveElementInput input{gbk("欧阳"), gbk("小明"), "1984", "2", "29", "23"};
    engine::ReportBox warm;
    engine::calculateFiveElementBalance(input, warm, [](const platform::Text&) { return false; });
    for (auto _ : state) {
        engine::FiveElementInput in = input;
        engine::ReportBox box;
        engine::calculateFiveElementBalance(in, box, [](const platform::Text&) { return false; });
        benchmark::DoNotOptimize(box.text);
    }
    frame::releaseGlobals();
}
BENCHMARK(BM_WholeCalculation)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
