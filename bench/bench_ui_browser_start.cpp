// The first browser window against a bare QWebEngineView: from the request to show a page
// until the page has loaded (loadFinished), each run a fresh process, so each pays for
// loading Qt WebEngine and starting its page process. The program's path is this benchmark
// itself started with --browser-window: a window hosting the view ui::createBrowserView makes
// (which loads the browser library and makes the shared OpenGL context on its first call), as
// the program's page windows do. The yardstick is start_bare_browser, a plain Qt WebEngine
// program. Both load the same page of the site from its file, are started alternately on the
// offscreen platform with a fresh home, cache and temporary folder of the benchmark's own, and
// print their milliseconds on stdout. Reported: min/median/max of each and the ratio of the
// medians (target at most 1.2); the same from starting each process is shown beside them.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/BrowserView.h"
#include "ui/ProgramFont.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kPage = TAVIMERE_SITE_ROOT "/P20111229/j2011.htm";

// The program's side, in the child process: a page window as the program makes one.
int browserWindowMain(int argc, char** argv, const char* page) {
    QApplication app(argc, argv);
    QApplication::setFont(tavimere::ui::programFont());
    const QUrl url = QUrl::fromLocalFile(QString::fromLocal8Bit(page));
    int result = 1;

    QElapsedTimer timer;
    timer.start();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Browser window"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    tavimere::ui::BrowserView* view = tavimere::ui::createBrowserView(&window);
    layout->addWidget(view);
    QObject::connect(view, &tavimere::ui::BrowserView::loadFinished, &app, [&](bool ok) {
        std::printf("%.3f\n", timer.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        result = ok && view->hasEngine() ? 0 : 1;
        app.quit();
    });
    window.resize(800, 600);
    window.show();
    view->load(url);
    app.exec();
    return result;
}

struct Run {
    double pageMs = -1;     // what the child printed: request to show the page until loaded
    double processMs = -1;  // from starting the process until its figure arrived
};

// Starts `args` (no shell) with `env` alone, stdout to a pipe, stderr to /dev/null; answers
// negative figures when the child failed or took over 60 s.
Run runOnce(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    std::vector<std::string> a = args, e = env;
    std::vector<char*> argv, envp;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (auto& s : e) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = Clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (pid <= 0) {
        ::close(fds[0]);
        return {};
    }
    std::string out;
    Run run;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buffer[256];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
        if (out.find('\n') != std::string::npos && run.processMs < 0)
            run.processMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    ::close(fds[0]);
    if (Clock::now() >= deadline) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.processMs < 0) return {};
    run.pageMs = std::atof(out.c_str());
    return run;
}

// A fresh home, cache and temporary folder for every run, nothing of the previous run kept.
std::vector<std::string> freshEnvironment(const std::string& home) {
    std::filesystem::remove_all(home);
    for (const char* sub : {"home", "data", "config", "cache", "tmp"})
        std::filesystem::create_directories(home + sub);
    std::filesystem::permissions(home + "tmp", std::filesystem::perms::owner_all);
    std::vector<std::string> env = {
        "QT_QPA_PLATFORM=offscreen", "HOME=" + home + "home", "XDG_DATA_HOME=" + home + "data",
        "XDG_CONFIG_HOME=" + home + "config", "XDG_CACHE_HOME=" + home + "cache",
        "XDG_RUNTIME_DIR=" + home + "tmp", "TMPDIR=" + home + "tmp",
        "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu", "TAVIMERE_SITE=http://127.0.0.1:9/", "PATH=/usr/bin:/bin"};
    if (geteuid() == 0) env.push_back("QTWEBENGINE_DISABLE_SANDBOX=1");
    return env;
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread spread(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

std::string self;

void BM_FirstBrowserWindow(benchmark::State& state) {
    const std::string home = std::filesystem::temp_directory_path().string() + "/tavimere-bench-browser-" +
                             std::to_string(getpid()) + "/";
    std::vector<double> program, bare, programProcess, bareProcess;
    for (auto _ : state) {
        for (int run = 0; run < 9; ++run) {
            const Run p = runOnce({self, "--browser-window", kPage}, freshEnvironment(home));
            const Run b = runOnce({TAVIMERE_BARE_BROWSER, kPage}, freshEnvironment(home));
            if (p.pageMs < 0 || b.pageMs < 0) {
                state.SkipWithError(p.pageMs < 0 ? "the browser window did not load the page"
                                                 : "the bare view did not load the page");
                break;
            }
            program.push_back(p.pageMs);
            bare.push_back(b.pageMs);
            programProcess.push_back(p.processMs);
            bareProcess.push_back(b.processMs);
        }
    }
    std::filesystem::remove_all(home);
    if (program.empty()) return;
    const Spread ps = spread(program), bs = spread(bare);
    const double ratio = bs.median > 0 ? ps.median / bs.median : 0;
    state.counters["program_ms"] = ps.median;
    state.counters["bare_ms"] = bs.median;
    state.counters["ratio"] = ratio;
    std::printf("first browser window ms: min %.1f median %.1f max %.1f (%zu runs)\n", ps.min, ps.median, ps.max,
                program.size());
    std::printf("bare view ms:            min %.1f median %.1f max %.1f (%zu runs)\n", bs.min, bs.median, bs.max,
                bare.size());
    // For comparison, whole processes (the bare program loads Qt WebEngine as it starts,
    // before its request; the program's window loads it on the request).
    const Spread pp = spread(programProcess), bp = spread(bareProcess);
    state.counters["program_process_ms"] = pp.median;
    state.counters["bare_process_ms"] = bp.median;
    std::printf("process start to loaded:  window median %.1f (min %.1f max %.1f), bare median %.1f (min %.1f max %.1f)\n",
                pp.median, pp.min, pp.max, bp.median, bp.min, bp.max);
    std::printf("first browser window: %.1f ms vs bare view %.1f ms: ratio %.2f (target <= 1.2): %s\n", ps.median,
                bs.median, ratio, ratio <= 1.2 ? "ok" : "OVER");
    std::fflush(stdout);
}
BENCHMARK(BM_FirstBrowserWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--browser-window") == 0) return browserWindowMain(argc, argv, argv[2]);
    self = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
