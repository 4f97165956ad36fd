// The stand-in site's dictionary pages: rendering one page as the site does (target: under
// 2 ms), one page over loopback HTTP from a running site, and a bounded load test: 200
// concurrent clients for 10 seconds, every answer checked (target: no error at all).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "Dictionary.h"

extern char** environ;

using tavimere::site::Dictionary;

namespace {

// Page numbers spread over the whole index (hanzi, extension ideographs, symbols).
std::vector<long> samplePages() {
    std::vector<long> pages;
    const auto& entries = Dictionary::embedded().entries();
    for (std::size_t i = 0; i < entries.size(); i += 97) pages.push_back(entries[i].page);
    pages.push_back(3675);
    return pages;
}

void BM_RenderCharacterPage(benchmark::State& state) {
    const Dictionary& dictionary = Dictionary::embedded();
    const auto pages = samplePages();
    std::size_t i = 0, bytes = 0;
    for (auto _ : state) {
        auto html = dictionary.renderCharacterPage(pages[i++ % pages.size()]);
        bytes += html ? html->size() : 0;
        benchmark::DoNotOptimize(html);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RenderCharacterPage)->Unit(benchmark::kMicrosecond);

void BM_RenderRadicalPage(benchmark::State& state) {
    const Dictionary& dictionary = Dictionary::embedded();
    int radical = 0;
    for (auto _ : state) benchmark::DoNotOptimize(dictionary.renderRadicalPage(radical++ % 214 + 1));
}
BENCHMARK(BM_RenderRadicalPage)->Unit(benchmark::kMicrosecond);

// A site started for the benchmark on a free loopback port, ended afterwards.
class SiteRun {
public:
    SiteRun() {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string program = TAVIMERE_SITE_PROGRAM, root = TAVIMERE_SITE_ROOT;
        char* argv[] = {program.data(), const_cast<char*>("--listen"), const_cast<char*>("127.0.0.1:0"),
                        const_cast<char*>("--root"), root.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::string line;
        char c;
        while (pid_ > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(out[0]);
        auto colon = line.rfind(':');
        if (colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
    }
    ~SiteRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

void BM_ServeCharacterPageOverLoopback(benchmark::State& state) {
    SiteRun site;
    if (!site.port()) {
        state.SkipWithError("the site did not start");
        return;
    }
    httplib::Client client("127.0.0.1", site.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const auto pages = samplePages();
    std::size_t i = 0;
    for (auto _ : state) {
        auto res = client.Get("/P20111229/html3/" + std::to_string(pages[i++ % pages.size()]) + ".html");
        if (!res || res->status != 200) {
            state.SkipWithError("a page did not answer 200");
            break;
        }
    }
}
BENCHMARK(BM_ServeCharacterPageOverLoopback)->Unit(benchmark::kMicrosecond);

// 200 clients, each with its own kept-alive connection, fetching dictionary pages, the
// pinyin index and the calendar page for 10 seconds. Every answer must be 200 with the
// whole page; the counters report requests, errors and the slowest answer.
void BM_LoadTwoHundredClientsTenSeconds(benchmark::State& state) {
    SiteRun site;
    if (!site.port()) {
        state.SkipWithError("the site did not start");
        return;
    }
    constexpr int kClients = 200;
    const auto pages = samplePages();
    std::atomic<long> requests{0}, errors{0};
    std::atomic<long long> slowestMicros{0};
    for (auto _ : state) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c) {
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", site.port());
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                client.set_connection_timeout(10);
                client.set_read_timeout(10);
                std::size_t i = static_cast<std::size_t>(c) * 7;
                while (std::chrono::steady_clock::now() < end) {
                    std::string path = i % 10 == 0   ? "/P20111229/html2/"
                                       : i % 10 == 1 ? "/P20111229/wnl2/index.html"
                                                     : "/P20111229/html3/" + std::to_string(pages[i % pages.size()]) + ".html";
                    ++i;
                    auto start = std::chrono::steady_clock::now();
                    auto res = client.Get(path);
                    long long micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                           std::chrono::steady_clock::now() - start)
                                           .count();
                    long long seen = slowestMicros.load();
                    while (micros > seen && !slowestMicros.compare_exchange_weak(seen, micros)) {
                    }
                    ++requests;
                    if (!res || res->status != 200 || res->body.find("</html>") == std::string::npos) ++errors;
                }
            });
        }
        for (auto& t : clients) t.join();
    }
    state.counters["requests"] = static_cast<double>(requests.load());
    state.counters["errors"] = static_cast<double>(errors.load());
    state.counters["slowest_ms"] = static_cast<double>(slowestMicros.load()) / 1000.0;
    state.counters["requests_per_s"] = static_cast<double>(requests.load()) / 10.0;
    if (errors.load() != 0) state.SkipWithError("some requests failed");
}
BENCHMARK(BM_LoadTwoHundredClientsTenSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
