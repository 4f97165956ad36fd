// A name-list page of 25 names built and written as "namelist.htm" (the work of one page
// build; the target is well under 5 ms), page 1 of 100,000 names (only the count of the
// others is taken), the favourites export of 1,000 names, and the favourites page of a list
// of 100,000 and 1,000,000 names read from its file (the worker's whole build; the counter
// "peak_rss_mb" is the process's peak resident memory, "file_mb" the list's size), and the
// add of a name that is not yet in a list of 1,000,000 and 13,000,000 names (the search of
// the whole file and its atomic replacement, as the favourites worker does it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/Files.h"
#include "platform/text/Text.h"
#include "tools/favourites/Favourites.h"
#include "tools/favourites/FavouritesExport.h"
#include "tools/namepages/NamePages.h"

using namespace tavimere;

namespace {

// n different three-character bodies from GB2312 hanzi, each followed by CR LF.
platform::Text bodies(int n) {
    platform::Text out;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int code = (i * 7 + k * 131) % (72 * 94);
            out += static_cast<char>(0xB0 + code / 94);
            out += static_cast<char>(0xA1 + code % 94);
        }
        out += "\r\n";
    }
    return out;
}

platform::Text scratchFolder() {
    static const platform::Text dir = [] {
        std::string templ = platform::getTempDirectory() + "bench-name-pages-XXXXXX";
        const char* made = ::mkdtemp(templ.data());
        return platform::Text(made ? made : "/tmp") + "/";
    }();
    return dir;
}

void BM_NamePageBuiltAndWritten(benchmark::State& state) {
    const platform::Text names = bodies(static_cast<int>(state.range(0)));
    const platform::Text path = scratchFolder() + "namelist.htm";
    tools::buildNameListPage(names, 1);  // tables indexed before timing
    for (auto _ : state) {
        const tools::NameListPage page = tools::buildNameListPage(names, 2);
        benchmark::DoNotOptimize(platform::replaceGeneratedFile(path, page.html));
    }
}

void BM_NamePageBuiltOnly(benchmark::State& state) {
    const platform::Text names = bodies(static_cast<int>(state.range(0)));
    tools::buildNameListPage(names, 1);
    for (auto _ : state) benchmark::DoNotOptimize(tools::buildNameListPage(names, 2));
}

void BM_NamePageOneOfMany(benchmark::State& state) {
    const platform::Text names = bodies(static_cast<int>(state.range(0)));
    tools::buildNameListPage(names, 1);
    for (auto _ : state) benchmark::DoNotOptimize(tools::buildNameListPage(names, 1));
}

void BM_FavouritesExport(benchmark::State& state) {
    const auto lines = platform::splitText(bodies(static_cast<int>(state.range(0))), "\r\n");
    for (auto _ : state) benchmark::DoNotOptimize(tools::buildFavouritesExport(lines, true));
}

void BM_FavouritesPageOfAFile(benchmark::State& state) {
    const platform::Text path = scratchFolder() + "favourites.txt";
    const platform::Text list = bodies(static_cast<int>(state.range(0)));
    platform::writeFileBytes(path, list);
    for (auto _ : state) {
        const auto bytes = platform::readFileBytes(path);
        benchmark::DoNotOptimize(tools::buildFavouritesPage(*bytes));
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["file_mb"] = static_cast<double>(list.size()) / (1024.0 * 1024.0);
}

void BM_FavouriteAddToAFile(benchmark::State& state) {
    const platform::Text path = scratchFolder() + "favourites-add.txt";
    const platform::Text list = bodies(static_cast<int>(state.range(0)));
    platform::writeFileBytes(path, list);
    int added = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tools::addFavourite(path, "new" + std::to_string(added++)));
    state.counters["file_mb"] = static_cast<double>(list.size()) / (1024.0 * 1024.0);
}

}  // namespace

BENCHMARK(BM_NamePageBuiltAndWritten)->Arg(50)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamePageBuiltOnly)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NamePageOneOfMany)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FavouritesExport)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FavouritesPageOfAFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FavouriteAddToAFile)->Arg(1000000)->Arg(13000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
