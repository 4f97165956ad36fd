// The site's synthetic company-name registry with 1,000,000 names.
//
//   BM_RegistryBuild        building the registry from the site's pools; target under 60 s
//   BM_RegistryQuery/2      what the query route does for a two-character key (the lookup in
//                           the registry and the GBK reply), over 2,000 keys of the pools;
//                           counters p50_ms, p99_ms, max_ms; target p99 under 20 ms
//   BM_RegistryQuery/3      the same for three-character keys
//
// The registry is built once into TMPDIR (or /tmp) and removed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Registry.h"

using namespace tavimere;

namespace {

std::string sourceRoot() { return std::string(TAVIMERE_SOURCE_DIR) + "/site/www"; }

std::string registryPath() {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = (tmp && *tmp) ? tmp : "/tmp";
    return dir + "/tavimere-bench-registry-" + std::to_string(::getpid()) + ".sqlite";
}

site::RegistrySources& sources() {
    static site::RegistrySources s = [] {
        site::RegistrySources r;
        std::string problem;
        if (!site::readRegistrySources(sourceRoot(), r, problem)) std::fprintf(stderr, "%s\n", problem.c_str());
        return r;
    }();
    return s;
}

site::Registry* registry() {
    static std::unique_ptr<site::Registry> r = [] {
        std::string problem;
        const std::string path = registryPath();
        if (!std::filesystem::exists(path) && !site::buildRegistry(path, sources(), site::kDefaultRegistrySize, problem))
            std::fprintf(stderr, "build: %s\n", problem.c_str());
        return site::Registry::open(path, problem);
    }();
    return r.get();
}

// Keys of `characters` characters drawn from the pools the program generates its names from.
std::vector<std::string> keys(int characters) {
    const site::RegistrySources& s = sources();
    std::vector<std::string> out;
    for (std::size_t i = 0; out.size() < 2000; ++i) {
        const std::size_t w = (i * 4) % (s.wordPool.size() / 4 * 4);
        const std::size_t c = (i * 7 * 2) % (s.characterPool.size() / 2 * 2);
        if (characters == 2)
            out.push_back(i % 2 ? s.wordPool.substr(w, 4) : s.twoCharPool.substr((i * 4) % (s.twoCharPool.size() / 4 * 4), 4));
        else
            out.push_back(i % 2 ? s.wordPool.substr(w, 4) + s.characterPool.substr(c, 2)
                                : s.characterPool.substr(c, 2) + s.wordPool.substr(w, 4));
    }
    return out;
}

void BM_RegistryBuild(benchmark::State& state) {
    const std::string path = registryPath() + ".build";
    for (auto _ : state) {
        std::string problem;
        std::filesystem::remove(path);
        if (!site::buildRegistry(path, sources(), site::kDefaultRegistrySize, problem)) state.SkipWithError(problem.c_str());
    }
    // The built file serves the query benchmarks.
    std::error_code ec;
    std::filesystem::rename(path, registryPath(), ec);
}
BENCHMARK(BM_RegistryBuild)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RegistryQuery(benchmark::State& state) {
    site::Registry* r = registry();
    if (!r) {
        state.SkipWithError("no registry");
        return;
    }
    const std::vector<std::string> list = keys(static_cast<int>(state.range(0)));
    std::vector<double> ms;
    std::size_t lines = 0;
    for (auto _ : state) {
        for (const std::string& key : list) {
            const auto start = std::chrono::steady_clock::now();
            const auto matches = r->find(key);
            std::string reply = site::registryReply(matches);
            benchmark::DoNotOptimize(reply);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            lines += matches.size();
        }
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["lines_per_key"] = static_cast<double>(lines) / static_cast<double>(ms.size());
}
BENCHMARK(BM_RegistryQuery)->Arg(2)->Arg(3)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove(registryPath(), ec);
    return 0;
}
