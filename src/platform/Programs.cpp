#include "platform/Programs.h"

#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavimere::platform {

namespace {

std::mutex hookMutex;
ProgramStartHook startHook;

bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Writes all of the bytes to a pipe; only async-signal-safe calls (used between fork and exec).
void writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        size -= static_cast<size_t>(n);
    }
}

}  // namespace

std::string findProgramOnPath(const std::vector<std::string>& names, const std::string& pathList) {
    for (const std::string& name : names) {
        if (name.empty()) continue;
        if (name.find('/') != std::string::npos) {
            if (isExecutableFile(name)) return name;
            continue;
        }
        std::string_view rest = pathList;
        for (;;) {
            const std::size_t end = rest.find(':');
            const std::string_view folder = rest.substr(0, end);
            std::string candidate;
            if (folder.empty())
                candidate = "./";
            else {
                candidate.assign(folder.data(), folder.size());
                if (candidate.back() != '/') candidate.push_back('/');
            }
            candidate.append(name);
            if (isExecutableFile(candidate)) return candidate;
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    }
    return {};
}

std::string findProgramOnPath(const std::vector<std::string>& names) {
    const char* path = std::getenv("PATH");
    return findProgramOnPath(names, path ? std::string(path) : std::string("/usr/local/bin:/usr/bin:/bin"));
}

bool startDetached(const std::string& program, const std::vector<std::string>& arguments) {
    {
        ProgramStartHook hook;
        {
            std::lock_guard lock(hookMutex);
            hook = startHook;
        }
        if (hook) return hook({program, arguments});
    }
    if (program.empty()) return false;
    const std::string path =
        program.find('/') != std::string::npos ? program : findProgramOnPath({program});
    if (path.empty() || !isExecutableFile(path)) return false;

    // Everything the children need is prepared before the fork: between fork and exec only
    // async-signal-safe calls are made (the process may have other threads).
    std::vector<std::string> args;
    args.reserve(arguments.size() + 1);
    args.push_back(program);
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The exec's result comes back through a pipe that the exec closes (close-on-exec): no
    // bytes means started, an errno value means the exec failed.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The intermediate child: a new session, then the program in a grandchild, which is
        // handed to init when this child ends at once (no zombie is left behind).
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            struct sigaction dfl {};
            dfl.sa_handler = SIG_DFL;
            for (int s : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &dfl, nullptr);
            ::execve(path.c_str(), argv.data(), environ);
            const int error = errno;
            writeAll(report[1], &error, sizeof error);
            ::_exit(127);
        }
        if (grandchild < 0) {
            const int error = errno;
            writeAll(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    for (;;) {
        got = ::read(report[0], &error, sizeof error);
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    ::close(report[0]);
    return got == 0;
}

void setProgramStartHook(ProgramStartHook hook) {
    std::lock_guard lock(hookMutex);
    startHook = std::move(hook);
}

}  // namespace tavimere::platform
