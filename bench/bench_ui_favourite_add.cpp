// What a favourites add costs the window thread, in a list of 1,000,000 and 13,000,000
// two-character names (5.7 MB and 74 MB), for a name not yet in it:
//   BM_FavouriteAddInline/n   addFavourite made on the window thread itself (the whole read,
//                             search and atomic replacement)
//   BM_FavouriteAddAsked/n    the add handed to the window's FavouriteAdds: the time is the
//                             window thread's (the hand-over); "answer_ms" is the time until
//                             the answer has run on the window thread (the add on the worker)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <chrono>
#include <string>

#include "BenchHome.h"
#include "platform/Files.h"
#include "tools/favourites/Favourites.h"
#include "tools/windows/FavouriteAdds.h"

using namespace tavimere;

namespace {

using Clock = std::chrono::steady_clock;

// n distinct two-character names of GB2312 hanzi, each followed by CR LF.
platform::Text names(std::size_t n) {
    platform::Text out;
    out.reserve(n * 6);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t code : {i % (72 * 94), i / (72 * 94)}) {
            out += static_cast<char>(0xB0 + code / 94);
            out += static_cast<char>(0xA1 + code % 94);
        }
        out += "\r\n";
    }
    return out;
}

platform::Text listOf(benchmark::State& state) {
    const platform::Text path = platform::getTempDirectory() + "favourites-add.txt";
    const platform::Text list = names(static_cast<std::size_t>(state.range(0)));
    platform::writeFileBytes(path, list);
    state.counters["file_mb"] = static_cast<double>(list.size()) / (1024.0 * 1024.0);
    return path;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_FavouriteAddInline(benchmark::State& state) {
    const platform::Text path = listOf(state);
    int added = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tools::addFavourite(path, "new" + std::to_string(added++)));
}

void BM_FavouriteAddAsked(benchmark::State& state) {
    const platform::Text path = listOf(state);
    QObject window;
    tools::FavouriteAdds& adds = tools::FavouriteAdds::of(&window);
    int added = 0;
    double answered = 0;
    for (auto _ : state) {
        bool answer = false;
        const Clock::time_point start = Clock::now();
        adds.add(path, "new" + std::to_string(added++), [&](const tools::FavouriteAddition&) { answer = true; });
        state.SetIterationTime(msSince(start) / 1000.0);
        while (!answer) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        answered += msSince(start);
    }
    state.counters["answer_ms"] = answered / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_FavouriteAddInline)->Arg(1000000)->Arg(13000000)->Unit(benchmark::kMillisecond);
// The hand-over takes microseconds: a fixed count of adds, not a minimum time of them.
BENCHMARK(BM_FavouriteAddAsked)->Arg(1000000)->Arg(13000000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    tavimere::bench::useFreshHome();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
