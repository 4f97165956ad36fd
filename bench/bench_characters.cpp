// getCharacterAttributes with every attribute: the indexed lookups against the plain scans of
// the same tables, side by side, with the ratio of their medians and the memory of the tables;
// then the same for two-byte units that are not one character (ASCII pairs of hand-edited
// lists), whose answers the scans give the first time and kept answers after.
#include <benchmark/benchmark.h>

#include <chrono>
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

// Every pair of printable ASCII bytes ("ab", "1|", ...).
const std::vector<platform::Text>& asciiPairs() {
    static const std::vector<platform::Text> all = [] {
        std::vector<platform::Text> out;
        for (char b1 = ' '; b1 <= '~'; ++b1)
            for (char b2 = ' '; b2 <= '~'; ++b2) out.push_back({b1, b2});
        return out;
    }();
    return all;
}

// Every attribute of ASCII pairs through the public function, after a first pass over them.
void BM_UnitAttributes(benchmark::State& state) {
    const auto& units = asciiPairs();
    CharacterAttributes out;
    for (const auto& u : units) getCharacterAttributes(u, kWantAll, out);
    for (auto _ : state) {
        for (const auto& u : units) {
            getCharacterAttributes(u, kWantAll, out);
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["chars"] = static_cast<double>(units.size());
}

// The Kangxi count and the element of ASCII pairs through one lookup (a name page's rows).
void BM_UnitLookup(benchmark::State& state) {
    const auto& units = asciiPairs();
    const CharacterLookup lookup;
    for (const auto& u : units) lookup.kangxiStrokes(u), lookup.fiveElement(u);
    for (auto _ : state) {
        for (const auto& u : units) {
            benchmark::DoNotOptimize(lookup.kangxiStrokes(u));
            benchmark::DoNotOptimize(lookup.fiveElement(u));
        }
    }
    state.counters["chars"] = static_cast<double>(units.size());
}

BENCHMARK(BM_UnitAttributes)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitLookup)->Repetitions(5)->Unit(benchmark::kMicrosecond);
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
    // The index and the kept answers for two-byte units.
    std::size_t indexBytes = characters::embeddedIndex().memoryBytes() + characters::UnitAnswers().memoryBytes();
    double mib = static_cast<double>(tableBytes + indexBytes) / (1024.0 * 1024.0);
    std::printf("\ntables %zu bytes + index %zu bytes = %.2f MiB (budget 5 MB): %s\n", tableBytes,
                indexBytes, mib, tableBytes + indexBytes < 5u * 1000 * 1000 ? "ok" : "OVER");

    auto unit = reporter.medianNs.find("BM_UnitAttributes");
    if (unit != reporter.medianNs.end()) {
        // The first pass over the units on fresh tables' answers: what the scans cost once.
        const characters::CharacterKnowledge fresh(t, characters::embeddedIndex());
        CharacterAttributes out;
        auto start = std::chrono::steady_clock::now();
        for (const auto& u : asciiPairs()) {
            out.kangxiStrokes = fresh.countKangxiStrokes(u, nullptr, {});
            out.fiveElement = fresh.findFiveElement(u);
            benchmark::DoNotOptimize(out);
        }
        double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("two-byte units (%zu ASCII pairs): first pass %.1f ms (the scans, once per unit); after it "
                    "getCharacterAttributes(all) median %.1f ns/unit, 1,000,000 lookups %.1f ms\n",
                    asciiPairs().size(), firstMs, unit->second, unit->second /* 10^6 lookups at n ns each take n ms */);
    }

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
