#include "SiteProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "TestHome.h"

extern char** environ;

namespace tavimere::test {

namespace {

using Clock = std::chrono::steady_clock;

// ctest names the program; a test run by hand finds it in the build tree.
std::string siteProgram() {
    const char* program = std::getenv("TAVIMERE_SITE_PROGRAM");
    if (program && *program) return program;
    std::string built = binaryDir() + "/site/tavimere-site";
    if (::access(built.c_str(), X_OK) == 0) return built;
    throw std::runtime_error("TAVIMERE_SITE_PROGRAM is not set and " + built + " does not exist");
}

std::string freshLogPath() {
    static std::atomic<int> counter{0};
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = (tmp && *tmp) ? tmp : "/tmp";
    if (dir.back() != '/') dir += '/';
    return dir + "tavimere-site-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".log";
}

// Reads the first line from the pipe within the deadline.
std::string readFirstLine(int fd, std::chrono::milliseconds within) {
    std::string line;
    auto deadline = Clock::now() + within;
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buffer[256];
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    auto end = line.find('\n');
    return end == std::string::npos ? std::string() : line.substr(0, end);
}

// A response whose head names a Content-Length that its body has reached.
bool responseComplete(const std::string& response) {
    auto end = response.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    std::string head = response.substr(0, end);
    for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto at = head.find("\r\ncontent-length:");
    if (at == std::string::npos) return false;
    std::size_t length = std::strtoull(head.c_str() + at + 17, nullptr, 10);
    return response.size() - (end + 4) >= length && length > 0;
}

bool waitForExit(pid_t pid, std::chrono::milliseconds within) {
    auto deadline = Clock::now() + within;
    for (;;) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD)) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

std::string SiteProcess::defaultRoot() { return sourceDir() + "/site/www"; }

SiteProcess::SiteProcess(const std::string& root) : SiteProcess(root, {}) {}

bool SiteProcess::buildRegistry(const std::string& file, std::size_t count, const std::string& root) {
    const std::string program = siteProgram();
    std::vector<std::string> args = {program, "--root", root, "--build-registry", file, "--registry-size",
                                     std::to_string(count)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && ::access(file.c_str(), R_OK) == 0;
}

SiteProcess::SiteProcess(const std::string& root, const std::vector<std::string>& moreArguments) {
    const std::string program = siteProgram();
    logPath_ = freshLogPath();

    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {program, "--listen", "127.0.0.1:0", "--root", root};
    args.insert(args.end(), moreArguments.begin(), moreArguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The site ends with the test that started it, also when that test crashes or is
        // killed at its time-out, so no site outlives its test. Only calls that are safe
        // between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(127);
        const int log = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (::dup2(out[1], 1) < 0 || log < 0 || ::dup2(log, 2) < 0) ::_exit(127);
        ::execve(program.c_str(), argv.data(), environ);
        ::_exit(127);
    }
    const int rc = pid < 0 ? -1 : 0;
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + program);
    }
    pid_ = pid;
    std::string line = readFirstLine(out[0], std::chrono::seconds(20));
    ::close(out[0]);

    const std::string prefix = "http://127.0.0.1:";
    if (line.rfind(prefix, 0) != 0 || line.back() != '/') {
        stop();
        throw std::runtime_error("tavimere-site named no address (got \"" + line + "\"); log: " + log());
    }
    address_ = line;
    port_ = std::atoi(line.c_str() + prefix.size());
}

SiteProcess::~SiteProcess() { stop(); }

void SiteProcess::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (!waitForExit(pid_, std::chrono::seconds(10))) {
        ::kill(pid_, SIGKILL);
        waitForExit(pid_, std::chrono::seconds(10));
    }
    pid_ = -1;
}

bool SiteProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;  // it ended by itself
        return false;
    }
    return true;
}

std::string SiteProcess::log() const { return readFileBytes(logPath_); }

int unusedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

int connectToLoopback(int port, int receiveBuffer) {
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

std::string receiveFrom(int fd, int timeoutMs, bool untilCompleteResponse) {
    std::string response;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) break;
        char buffer[65536];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        response.append(buffer, static_cast<std::size_t>(n));
        if (untilCompleteResponse && responseComplete(response)) break;  // the server may keep the connection open
    }
    return response;
}

std::string sendRawRequest(int port, const std::string& bytes, int timeoutMs) {
    int fd = connectToLoopback(port);
    if (fd < 0) return {};
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the server may close early (for example on a line too long)
        sent += static_cast<std::size_t>(n);
    }
    // No half-close: the site takes a closed sending side for a client that went away.
    std::string response = receiveFrom(fd, timeoutMs, true);
    ::close(fd);
    return response;
}

int responseStatus(const std::string& response) {
    if (response.rfind("HTTP/1.", 0) != 0 || response.size() < 12) return 0;
    return std::atoi(response.c_str() + 9);
}

std::string responseBody(const std::string& response) {
    auto end = response.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : response.substr(end + 4);
}

}  // namespace tavimere::test

namespace tavimere::test {

LoopbackServer::LoopbackServer(std::string reply) : reply_(std::move(reply)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(listener_);
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_.store(true);
    thread_.join();
    ::close(listener_);
}

void LoopbackServer::serve() {
    std::vector<int> held;  // connections kept open without an answer
    while (!stopping_.load()) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        accepted_.fetch_add(1);
        std::string head;
        while (head.find("\r\n\r\n") == std::string::npos && !stopping_.load()) {
            pollfd c{fd, POLLIN, 0};
            if (::poll(&c, 1, 20) <= 0) continue;
            char buffer[4096];
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(head);
        }
        if (reply_.empty()) {
            held.push_back(fd);
            continue;
        }
        std::size_t sent = 0;
        while (sent < reply_.size()) {
            ssize_t n = ::send(fd, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }
    for (int fd : held) ::close(fd);
}

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackServer::waitForConnections(int n, int timeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (accepted_.load() < n) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace tavimere::test
