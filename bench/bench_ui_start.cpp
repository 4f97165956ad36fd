// Start to a mapped window: the real program against a bare Qt window with as many controls,
// started alternately under an Xvfb server of the benchmark's own, each run a fresh process
// with a fresh home and cache folder (Mesa's shader cache goes under XDG_CACHE_HOME, else under
// the account's home whatever HOME says; the program's start-up thread meets a closed port).
// Reported: the median start of each, their ratio (target at most 1.5) and the resident memory
// of each once idle (target for the program under 60 MB). A second benchmark starts both
// alternately on the offscreen platform and reports their idle resident memory (target for the
// program under 45 MB).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    std::vector<std::string> a = args, e = env;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    for (auto& s : e) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// An Xvfb server of our own on a display it picks itself (-displayfd), so no other server on
// the machine is met; answers once the server takes clients, with `display` set.
pid_t startServer(std::string& display) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    // -noreset: the server would otherwise reset whenever its last client leaves (between two
    // runs), and a program connecting meanwhile would fail to start.
    std::vector<std::string> a = {"/usr/bin/Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp",
                                  "-screen", "0", "1280x1024x24"};
    std::vector<char*> argv;
    for (auto& x : a) argv.push_back(x.data());
    argv.push_back(nullptr);
    std::string path = "PATH=/usr/bin:/bin";
    char* envp[] = {path.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number = ":";
    char c;
    while (pid > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (pid > 0 && number.size() < 2) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    display = std::move(number);
    return pid;
}

// True once the X server shows a viewable window of that name.
bool viewable(const std::string& display, const std::string& title) {
    const std::string command = "DISPLAY=" + display + " xwininfo -name '" + title + "' 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return false;
    std::string out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
    return out.find("IsViewable") != std::string::npos;
}

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

struct Start {
    double ms = -1;
    double rssMb = 0;
};

// An empty display starts the program on the offscreen platform, idle after a fixed wait.
Start startOnce(const std::string& program, const std::string& title, const std::string& display,
                const std::string& home) {
    std::filesystem::remove_all(home);
    for (const char* sub : {"home", "data", "config", "cache", "tmp"}) std::filesystem::create_directories(home + sub);
    std::filesystem::permissions(home + "tmp", std::filesystem::perms::owner_all);
    const std::vector<std::string> env = {
        display.empty() ? "QT_QPA_PLATFORM=offscreen" : "DISPLAY=" + display, "HOME=" + home + "home", "XDG_DATA_HOME=" + home + "data",
        "XDG_CONFIG_HOME=" + home + "config", "XDG_CACHE_HOME=" + home + "cache", "XDG_RUNTIME_DIR=" + home + "tmp", "TMPDIR=" + home + "tmp",
        "TAVIMERE_SITE=http://127.0.0.1:9/", "PATH=/usr/bin:/bin"};
    const auto t0 = Clock::now();
    const pid_t pid = spawn({program}, env);
    Start s;
    if (pid <= 0) return s;
    if (display.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        s.ms = 0;
    }
    while (s.ms < 0 && Clock::now() - t0 < std::chrono::seconds(20)) {
        if (viewable(display, title)) {
            s.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // idle
    s.rssMb = residentMegabytes(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return s;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_StartToMappedWindow(benchmark::State& state) {
    // The server picks a free display and names it once it answers.
    std::string display;
    const pid_t server = startServer(display);
    if (server <= 0) {
        state.SkipWithError("Xvfb did not start (is it installed?)");
        return;
    }
    const std::string home = std::filesystem::temp_directory_path().string() + "/tavimere-bench-start-" +
                             std::to_string(getpid()) + "/";
    std::vector<double> program, bare, programRss, bareRss;
    for (auto _ : state) {
        for (int run = 0; run < 11; ++run) {
            Start p = startOnce(TAVIMERE_PROGRAM, "Tavimere v22.7", display, home);
            Start b = startOnce(TAVIMERE_BARE_WINDOW, "Bare window", display, home);
            if (p.ms < 0 || b.ms < 0) {
                state.SkipWithError("a window did not appear (is Xvfb installed?)");
                break;
            }
            program.push_back(p.ms);
            bare.push_back(b.ms);
            programRss.push_back(p.rssMb);
            bareRss.push_back(b.rssMb);
        }
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::filesystem::remove_all(home);
    state.counters["program_ms"] = median(program);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(bare) > 0 ? median(program) / median(bare) : 0;
    state.counters["program_rss_MB"] = median(programRss);
    state.counters["bare_rss_MB"] = median(bareRss);
}
BENCHMARK(BM_StartToMappedWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleMemoryOffscreen(benchmark::State& state) {
    const std::string home = std::filesystem::temp_directory_path().string() + "/tavimere-bench-offscreen-" +
                             std::to_string(getpid()) + "/";
    std::vector<double> programRss, bareRss;
    for (auto _ : state) {
        for (int run = 0; run < 7; ++run) {
            Start p = startOnce(TAVIMERE_PROGRAM, "", "", home);
            Start b = startOnce(TAVIMERE_BARE_WINDOW, "", "", home);
            if (p.rssMb <= 0 || b.rssMb <= 0) {
                state.SkipWithError("a program ended before it was idle");
                break;
            }
            programRss.push_back(p.rssMb);
            bareRss.push_back(b.rssMb);
        }
    }
    std::filesystem::remove_all(home);
    state.counters["program_rss_MB"] = median(programRss);
    state.counters["bare_rss_MB"] = median(bareRss);
}
BENCHMARK(BM_IdleMemoryOffscreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
