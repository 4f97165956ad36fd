#pragma once
// The updater's downloads (libcurl): one address, status 200 only, a size cap, time limits.
#include <cstdint>
#include <string>

namespace tavimere::release {

struct DownloadLimits {
    std::int64_t maxBytes = 0;
    long connectSeconds = 10;
    // A transfer that moves no byte for this long is abandoned (a server that holds the
    // connection open without answering).
    long stallSeconds = 30;
    long totalSeconds = 900;
};

// Empty on success, else what went wrong (for the log).
std::string downloadToFile(const std::string& address, int fd, const DownloadLimits& limits);
std::string downloadToMemory(const std::string& address, std::string& bytes, const DownloadLimits& limits);

}  // namespace tavimere::release
