#pragma once
// A home of the benchmark's own: settings, data, caches (Mesa's shader cache among them) and
// temporary files go to a fresh folder that is removed when the benchmark ends, never to the
// account's home.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tavimere::bench {

inline void useFreshHome() {
    struct Home {
        std::string root;
        ~Home() {
            std::error_code ec;
            if (!root.empty()) std::filesystem::remove_all(root, ec);
        }
    };
    static Home home;
    if (!home.root.empty()) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavimere-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return;
    home.root = pattern;
    for (const char* sub : {"data", "config", "cache", "tmp"})
        std::filesystem::create_directories(home.root + "/" + sub);
    setenv("HOME", home.root.c_str(), 1);
    setenv("XDG_DATA_HOME", (home.root + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.root + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home.root + "/cache").c_str(), 1);
    setenv("TMPDIR", (home.root + "/tmp").c_str(), 1);
}

}  // namespace tavimere::bench
