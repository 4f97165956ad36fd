#pragma once
// Other programs of the desktop (calculator, text editor, updater): found on PATH and started
// detached, with an argument list and never through a shell, so no argument can change what
// is run. Tests replace the start with a hook that records the call instead.
//
// Names and arguments are file-system bytes (UTF-8), not GBK texts: they go to the system as
// they stand.
#include <functional>
#include <string>
#include <vector>

namespace tavimere::platform {

// The full path of the first name that is an executable file in a folder of PATH, trying
// the names in their order; empty when none is found. A name holding "/" is taken as a path
// of its own and answered when it is executable.
std::string findProgramOnPath(const std::vector<std::string>& names);
// The same with the folder list given (the form of PATH: folders separated by ":"; an empty
// entry is the current folder).
std::string findProgramOnPath(const std::vector<std::string>& names, const std::string& pathList);

// Starts the program without waiting for it: in a session of its own (it outlives this
// process and gets none of its terminal signals), argument list as given (argv[0] is the
// program), the environment inherited. A program without "/" is looked up on PATH first.
// True when the program has been started (its exec succeeded).
bool startDetached(const std::string& program, const std::vector<std::string>& arguments);

// What a start asked for.
struct ProgramStart {
    std::string program;
    std::vector<std::string> arguments;
};
// While a hook is set, startDetached starts nothing: it hands the call to the hook and
// answers what the hook answers. An empty hook restores the real start.
using ProgramStartHook = std::function<bool(const ProgramStart&)>;
void setProgramStartHook(ProgramStartHook hook);

}  // namespace tavimere::platform
