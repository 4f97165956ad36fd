// A smart-mode-one run of 2,000 draws with three-character bodies, engine only (a run view
// that drops what it gets), against a straightforward implementation of the literal steps:
// a fresh copy of the pool's units for every body, the duplicate test as a search of the run's
// body list text, and both name lists republished after every row.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

#include "MedianReporter.h"
#include "FormOnlyRunView.h"
#include "engine/characters/CharacterKnowledge.h"
#include "engine/generation/RunFrame.h"
#include "engine/generation/SmartModeOne.h"
#include "frame/Globals.h"

using namespace tavimere;
using engine::NameRow;
using platform::Text;

namespace {

constexpr int kDraws = 2000;
constexpr int kPoolCharacters = 400;  // about the size of the character pool the site delivers

class NullRunView : public bench::FormOnlyRunView {
public:
    std::size_t rows = 0;
    void clearRows() override { rows = 0; }
    void appendRows(engine::PackedRows batch) override { rows += batch.size(); }
};

Text characterPool() {
    Text pool;
    for (int i = 0; i < kPoolCharacters; ++i) {
        pool += static_cast<char>(0xB0 + i / 94);
        pool += static_cast<char>(0xA1 + i % 94);
    }
    return pool;
}

void prepareGlobals() {
    frame::initializeGlobals();
    auto& g = frame::globals();
    g.twoCharNamePool.publish(platform::gbk("岚禾"));
    g.characterPool.publish(characterPool());
    g.namesPerRunText.publish(std::to_string(kDraws));
}

engine::RunForm form() {
    engine::RunForm f;
    f.prefix = platform::gbk("苏州");
    f.suffix = platform::gbk("软件有限公司");
    f.nameLengthIndex = 1;  // three characters
    return f;
}

void BM_SmartModeOneRun(benchmark::State& state) {
    prepareGlobals();
    NullRunView view;
    view.form = form();
    for (auto _ : state) {
        frame::globals().poolCharacterCache.clear();
        engine::generateSmartModeOneNames(view);
        benchmark::DoNotOptimize(view.rows);
    }
    state.counters["rows"] = static_cast<double>(view.rows);
}

// The literal steps, one after the other.
void literalRun(NullRunView& view) {
    auto& g = frame::globals();
    const engine::RunForm f = view.readForm();
    const int length = f.nameLengthIndex + 2;
    const Text pool = g.characterPool.value();
    const int draws = platform::readCount(g.namesPerRunText.value());
    const auto p = engine::computeAffixAttributes(f.prefix);
    const auto s = engine::computeAffixAttributes(f.suffix);
    platform::threadRandom().seed();
    Text bodyList, names, bodies;
    int k = 0;
    for (int i = 1; i <= draws; ++i) {
        if (g.poolCharacterCache.empty()) g.poolCharacterCache = platform::twoByteUnits(pool);
        std::vector<Text> working = g.poolCharacterCache;
        auto& random = platform::threadRandom();
        random.seed();
        Text body;
        for (int c = 0; c < length && !working.empty(); ++c) {
            const int n = static_cast<int>(working.size());
            const int pick = 1 + random.next() % n;
            body += working[static_cast<std::size_t>(pick - 1)];
            working.erase(working.begin() + (pick - 1));
        }
        body = engine::applyLimitingTexts(body, f.limits, length);
        if (platform::findText(bodyList, body + "\r\n", platform::Case::Exact) != -1) continue;
        bodyList += body + "\r\n";
        ++k;
        const NameRow row = engine::buildNameRow(k, f.prefix, body, f.suffix, p, s);
        engine::PackedRows one;
        one.append(row);
        names += row[NameRow::kCompanyName] + "\r\n";
        g.generatedCompanyNames.publish(names);
        view.appendRows(std::move(one));
        bodies += body + "\r\n";
        g.generatedNameBodies.publish(bodies);
    }
}

void BM_LiteralSmartModeOneRun(benchmark::State& state) {
    prepareGlobals();
    NullRunView view;
    view.form = form();
    for (auto _ : state) {
        view.rows = 0;
        frame::globals().poolCharacterCache.clear();
        literalRun(view);
        benchmark::DoNotOptimize(view.rows);
    }
    state.counters["rows"] = static_cast<double>(view.rows);
}

BENCHMARK(BM_SmartModeOneRun)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralSmartModeOneRun)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto fast = reporter.medianMs.find("BM_SmartModeOneRun");
    auto slow = reporter.medianMs.find("BM_LiteralSmartModeOneRun");
    if (fast != reporter.medianMs.end())
        std::printf("\nsmart mode one, %d draws, three characters, pool of %d: median %.2f ms "
                    "(target < 5 ms): %s\n",
                    kDraws, kPoolCharacters, fast->second, fast->second < 5.0 ? "ok" : "OVER");
    if (fast != reporter.medianMs.end() && slow != reporter.medianMs.end())
        std::printf("literal steps: median %.2f ms; the run is %.1fx faster\n", slow->second,
                    slow->second / fast->second);
    return 0;
}
