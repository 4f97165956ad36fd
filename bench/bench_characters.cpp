// getCharacterAttributes with every attribute: the indexed lookups against the plain scans of
// the same tables, side by side, with the ratio of their medians and the memory of the tables.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "engine/characters/CharacterKnowledge.h"
#include "engine/characters/CharacterTables.h"
#include "frame/Globals.h"

using namespace tavimere;
using namespace tavimere::engine;

namespace {

// Every GB2312 hanzi, in code order.
const std::vector<platform::Text>& hanzi() {
    static const std::vector<platform::Text> all = [] {
        std::vector<platform::Text> out;
        for (int b1 = 0xB0; b1 <= 0xF7; ++b1)
            for (int b2 = 0xA1; b2 <= 0xFE; ++b2)
                if (!(b1 == 0xD7 && b2 >= 0xFA)) out.push_back({static_cast<char>(b1), static_cast<char>(b2)});
        return out;
    }();
    return all;
}

void BM_IndexedAttributes(benchmark::State& state) {
    const auto& chars = hanzi();
    characters::embeddedIndex();  // built before timing
    CharacterAttributes out;
    for (auto _ : state) {
        for (const auto& ch : chars) {
            getCharacterAttributes(ch, kWantAll, out);
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["chars"] = static_cast<double>(chars.size());
}

void BM_LiteralScanAttributes(benchmark::State& state) {
    // A spread sample: the scans cost microseconds a character.
    std::vector<platform::Text> sample;
    for (std::size_t i = 0; i < hanzi().size(); i += 7) sample.push_back(hanzi()[i]);
    const auto& tables = characters::embeddedTables();
    CharacterAttributes out;
    for (auto _ : state) {
        for (const auto& ch : sample) {
            characters::reference::getCharacterAttributes(tables, {}, ch, kWantAll, out);
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["chars"] = static_cast<double>(sample.size());
}

// Every attribute of one character through a lookup made once for the pass (one corrections
// snapshot), the texts as views into the tables; corrections published, as after start-up.
void BM_LookupFacts(benchmark::State& state) {
    const auto& chars = hanzi();
    characters::embeddedIndex();
    const CharacterLookup lookup;
    CharacterFacts out;
    for (auto _ : state) {
        for (const auto& ch : chars) {
            lookup.facts(ch, out);
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["chars"] = static_cast<double>(chars.size());
}

BENCHMARK(BM_LookupFacts)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexedAttributes)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralScanAttributes)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// Keeps the median time per character of each benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.aggregate_name != "median") continue;
            auto chars = r.counters.find("chars");
            if (chars == r.counters.end() || chars->second.value <= 0) continue;
            // Adjusted times are in the benchmark's unit (microseconds here).
            medianNs[r.run_name.function_name] = r.GetAdjustedRealTime() * 1000.0 / chars->second.value;
        }
    }
    std::map<std::string, double> medianNs;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Kangxi corrections as the start-up thread publishes them.
    frame::initializeGlobals();
    frame::globals().kangxiStrokeOverrides.publish(platform::gbk("啊-3/埃-12/钟-20/"));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& t = characters::embeddedTables();
    std::size_t tableBytes = t.simplifiedStrokes.size() * sizeof(std::int32_t) + t.commonKangxiStrokes.size() +
                             t.simplifiedTraditionalStrokes.size() + t.kangxiStrokeList.size() +
                             t.fiveElementGroups.size() + t.kangxiStrokeGroups.size() +
                             t.numberLuckTable.size() + t.traditionalMapping.size() + t.pinyinTable.size();
    std::size_t indexBytes = characters::embeddedIndex().memoryBytes();
    double mib = static_cast<double>(tableBytes + indexBytes) / (1024.0 * 1024.0);
    std::printf("\ntables %zu bytes + index %zu bytes = %.2f MiB (budget 5 MB): %s\n", tableBytes,
                indexBytes, mib, tableBytes + indexBytes < 5u * 1000 * 1000 ? "ok" : "OVER");

    auto fast = reporter.medianNs.find("BM_IndexedAttributes");
    auto slow = reporter.medianNs.find("BM_LiteralScanAttributes");
    if (fast == reporter.medianNs.end() || slow == reporter.medianNs.end()) {
        std::printf("ratio: both benchmarks are needed (no filter)\n");
        return 0;
    }
    double ratio = slow->second / fast->second;
    auto lookup = reporter.medianNs.find("BM_LookupFacts");
    if (lookup != reporter.medianNs.end())
        std::printf("all attributes of one character, one lookup per pass: median %.1f ns/char (target < 50): "
                    "%s; %.2fx getCharacterAttributes in this run\n",
                    lookup->second, lookup->second < 50.0 ? "ok" : "OVER", lookup->second / fast->second);
    std::printf("getCharacterAttributes(all): indexed median %.1f ns/char (target < 100): %s\n",
                fast->second, fast->second < 100.0 ? "ok" : "OVER");
    std::printf("literal scan median %.1f ns/char; indexed is %.0fx faster (target >= 100x): %s\n",
                slow->second, ratio, ratio >= 100.0 ? "ok" : "UNDER");
    return 0;
}
