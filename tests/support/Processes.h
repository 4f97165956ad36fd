#pragma once
// Several real processes doing one thing at once, as two windows of the program would.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace tavimere::test {

// Runs `work(name)` in one forked process per name, all let go at the same moment; how many of
// them did not exit with success (work answered false, or the process died).
inline int runInProcessesAtOnce(const std::vector<std::string>& names,
                                const std::function<bool(const std::string&)>& work) {
    int gate[2];
    if (::pipe(gate) != 0) return static_cast<int>(names.size());
    std::vector<pid_t> children;
    int failed = 0;
    for (const std::string& name : names) {
        const pid_t child = ::fork();
        if (child < 0) {
            ++failed;
            continue;
        }
        if (child == 0) {
            ::close(gate[1]);
            char c;
            (void)!::read(gate[0], &c, 1);  // returns when the parent closes its end
            ::_exit(work(name) ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t child : children) {
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    return failed;
}

}  // namespace tavimere::test
