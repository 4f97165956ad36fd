// Combination mode with 50 characters and three-character names (117,600 rows), and the
// filter's pass over those bodies.
//
//   BM_CombinationRun/0    the whole run on the run frame, rows built and handed to a view
//                          that counts them; target under 150 ms
//   BM_CombinationRun/1    the same into a view that keeps every row as the list model does
//   BM_CombinationMemory   the growth of the resident set over one such run, kept rows
//                          included (counter "growth_MB"); target under 200 MB
//   BM_FilterPass/page     applyNameFilter's pass over the 117,600 bodies with every condition
//                          of the page checked; target under 200 ms
//   BM_CombinationPaste    "确定(&O)" on a pasted text of 500,000 characters (GB2312 hanzi with
//                          blanks and punctuation): cleaning and the distinct characters; target
//                          under 50 ms
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <unistd.h>

#include "FormOnlyRunView.h"
#include "engine/combination/CombinationCharacters.h"
#include "engine/combination/CombinationRun.h"
#include "engine/filter/NameFilter.h"
#include "engine/generation/RunView.h"
#include "frame/Globals.h"

using namespace tavimere;
using namespace tavimere::engine;
using platform::gbk;

namespace {

// Counts the rows, or keeps them like the list model does; every other call is dropped.
class KeepingView : public bench::FormOnlyRunView {
public:
    explicit KeepingView(bool keep = true) : keep_(keep) {}
    PackedRows rows;
    std::size_t count = 0;
    void clearRows() override {
        rows.clear();
        count = 0;
    }
    void appendRows(PackedRows batch) override {
        count += batch.size();
        if (keep_) rows.append(std::move(batch));
    }

private:
    bool keep_;
};

// Fifty common hanzi of the design text and beyond.
std::vector<Text> fiftyCharacters() {
    const Text text = gbk("美达威金誉嘉信康思晟华宏昌泰亿旭鑫源恒通盛瑞丰德创新博远腾飞凯越天成汇聚锦程万安润宇鼎立航星辰海光明");
    return platform::twoByteUnits(text);
}

void prepare(KeepingView& view) {
    frame::initializeGlobals();
    frame::globals().combinationCharacters = fiftyCharacters();
    view.form.prefix = gbk("苏州");
    view.form.suffix = gbk("软件有限公司");
    view.form.nameLengthIndex = 1;
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// First, so that the process has not yet freed memory of earlier runs to reuse.
void BM_CombinationMemory(benchmark::State& state) {
    double growth = 0;
    for (auto _ : state) {
        KeepingView view;
        prepare(view);
        const long before = residentKilobytes();
        generateCombinationNames(view);
        growth = static_cast<double>(residentKilobytes() - before) / 1024.0;
        frame::releaseGlobals();
    }
    state.counters["growth_MB"] = growth;
}
BENCHMARK(BM_CombinationMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CombinationRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        KeepingView view(state.range(0) != 0);
        prepare(view);
        state.ResumeTiming();
        generateCombinationNames(view);
        benchmark::DoNotOptimize(view.rows.size());
        state.PauseTiming();
        state.counters["rows"] = static_cast<double>(view.count);
        view.rows.clear();
        frame::releaseGlobals();
        state.ResumeTiming();
    }
}
// Argument 0: the engine alone (rows counted, then dropped); 1: rows kept as the model keeps them.
BENCHMARK(BM_CombinationRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

FilterWindowState everyCondition(int page) {
    FilterWindowState s;
    s.page = page;
    for (int n = 0; n < 4; ++n) {
        s.elementRowChecked[n] = true;
        s.elementChecked[n] = {true, true, true, false, true};
        s.rangeChecked[n] = true;
        s.lowText[n] = "1";
        s.highText[n] = "30";
        s.readingChecked[n] = n == 0;
        s.readingText[n] = "mei";
    }
    s.mustHaveChecked = s.mustNotChecked = true;
    s.mustHaveElements = {true, false, false, false, false};
    s.mustNotElements = {false, false, false, true, false};
    s.totalRangeChecked = true;
    s.totalLowText = "1";
    s.totalHighText = "60";
    s.wholeReadingChecked = true;
    s.wholeReadingText = "da";
    s.containedText = gbk("达");
    return s;
}

void BM_FilterPass(benchmark::State& state) {
    KeepingView view;
    prepare(view);
    generateCombinationNames(view);
    const Text bodies = frame::globals().generatedNameBodies.value();
    const auto conditions = deriveFilterConditions(everyCondition(static_cast<int>(state.range(0))));
    std::size_t kept = 0;
    for (auto _ : state) {
        int position = 0;
        Text result = filterNameBodies(conditions, bodies, [&](int p) { position = p; });
        kept = result.size() / 8;
        benchmark::DoNotOptimize(position);
    }
    state.counters["kept"] = static_cast<double>(kept);
    frame::releaseGlobals();
}
BENCHMARK(BM_FilterPass)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// 500,000 characters: GB2312 hanzi drawn at random, a blank or a comma now and then.
Text pastedText() {
    platform::RandomGenerator random;
    Text text;
    text.reserve(1000000);
    for (int n = 0; n < 500000; ++n) {
        const int r = random.next();
        if (r % 17 == 0) {
            text += r % 2 ? " " : "\xA3\xAC";
            continue;
        }
        text += static_cast<char>(0xB0 + r % 0x28);
        text += static_cast<char>(0xA1 + random.next() % 0x5E);
    }
    return text;
}

void BM_CombinationPaste(benchmark::State& state) {
    frame::initializeGlobals();
    const Text text = pastedText();
    std::size_t count = 0;
    for (auto _ : state) {
        auto confirmation = confirmCombinationInput(text);
        count = confirmation.count;
        benchmark::DoNotOptimize(confirmation.cleanedText.data());
    }
    state.counters["characters"] = static_cast<double>(count);
    frame::releaseGlobals();
}
BENCHMARK(BM_CombinationPaste)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
