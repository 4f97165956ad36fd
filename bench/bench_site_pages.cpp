// The stand-in site's dictionary pages: rendering one page as the site does (target: under
// 2 ms), one page over loopback HTTP from a running site, and a bounded load test: 200
// concurrent clients for 10 seconds, every answer checked (target: no error at all); a
// normal client beside 40 clients that read their replies one byte a second, and during a
// flood of 600 silent connections (target: every answer beside the slow readers, at least
// 95% of the answers in the flood, 200 within 1 s).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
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

int connectLoopback(int port, int receiveBuffer = 0) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (receiveBuffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A normal client's requests, one every 100 ms for `seconds`: how many answered 200 within
// 1 s and the slowest answer.
struct NormalClient {
    int requests = 0;
    int withinOneSecond = 0;
    double slowestMs = 0;

    void run(int port, int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            const auto start = std::chrono::steady_clock::now();
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(5);
            client.set_read_timeout(5);
            auto res = client.Get("/P20111229/wnl2/index.html");
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            ++requests;
            if (res && res->status == 200 && ms < 1000) ++withinOneSecond;
            slowestMs = std::max(slowestMs, ms);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    void report(benchmark::State& state) const {
        state.counters["requests"] = requests;
        state.counters["within_1s"] = withinOneSecond;
        state.counters["slowest_ms"] = slowestMs;
    }
    std::string figures() const {
        return std::to_string(withinOneSecond) + " of " + std::to_string(requests) + " within 1 s, slowest " +
               std::to_string(static_cast<long>(slowestMs)) + " ms";
    }
};

void allowDescriptors(rlim_t wanted) {
    rlimit l{};
    ::getrlimit(RLIMIT_NOFILE, &l);
    if (l.rlim_cur < wanted) {
        l.rlim_cur = std::min(wanted, l.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &l);
    }
}

// 40 clients each ask for lunar.js five times in one go, receive with a 1 KB buffer and
// read one byte a second; a normal client meanwhile, for 10 s.
void BM_NormalClientBesideFortySlowReaders(benchmark::State& state) {
    SiteRun site;
    if (!site.port()) {
        state.SkipWithError("the site did not start");
        return;
    }
    NormalClient normal;
    for (auto _ : state) {
        std::string requests;
        for (int i = 0; i < 5; ++i) requests += "GET /P20111229/wnl2/lunar.js HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        std::vector<int> slow;
        for (int i = 0; i < 40; ++i) {
            int fd = connectLoopback(site.port(), 1024);
            if (fd < 0) continue;
            ::send(fd, requests.data(), requests.size(), MSG_NOSIGNAL);
            slow.push_back(fd);
        }
        std::atomic<bool> done{false};
        std::thread reader([&] {
            while (!done.load()) {
                char c;
                for (int fd : slow) ::recv(fd, &c, 1, MSG_DONTWAIT);
                for (int i = 0; i < 10 && !done.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        normal.run(site.port(), 10);
        done.store(true);
        reader.join();
        for (int fd : slow) ::close(fd);
    }
    normal.report(state);
    if (normal.withinOneSecond != normal.requests) state.SkipWithError(("a normal request waited 1 s or more: " + normal.figures()).c_str());
}
BENCHMARK(BM_NormalClientBesideFortySlowReaders)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One client holds 600 connections that send nothing and reopens each the site closes; a
// normal client meanwhile, for 10 s.
void BM_NormalClientDuringSilentConnectionFlood(benchmark::State& state) {
    allowDescriptors(4096);
    SiteRun site;
    if (!site.port()) {
        state.SkipWithError("the site did not start");
        return;
    }
    NormalClient normal;
    long reopened = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::atomic<bool> ready{false};
        std::thread flood([&] {
            std::vector<pollfd> fds;
            for (int i = 0; i < 600; ++i) {
                int fd = connectLoopback(site.port());
                if (fd >= 0) fds.push_back({fd, POLLIN, 0});
            }
            ready.store(true);
            while (!done.load()) {
                if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
                for (pollfd& p : fds) {
                    if (p.revents == 0 || p.fd < 0) continue;
                    char buffer[4096];
                    if (::recv(p.fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) continue;
                    ::close(p.fd);
                    p.fd = connectLoopback(site.port());
                    p.revents = 0;
                    ++reopened;
                }
            }
            for (pollfd& p : fds)
                if (p.fd >= 0) ::close(p.fd);
        });
        while (!ready.load()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        normal.run(site.port(), 10);
        done.store(true);
        flood.join();
    }
    normal.report(state);
    state.counters["reopened"] = static_cast<double>(reopened);
    if (normal.withinOneSecond * 100 < normal.requests * 95) state.SkipWithError(("under 95% answered within 1 s: " + normal.figures()).c_str());
}
BENCHMARK(BM_NormalClientDuringSilentConnectionFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
