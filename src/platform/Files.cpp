#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tavimere::platform {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string environmentOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return (v && *v) ? std::string(v) : fallback;
}

std::string homeFolder() {
    const char* h = std::getenv("HOME");
    if (h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

Text withSlash(const std::string& native) { return appendBackslash(pathFromNative(native)); }

}  // namespace

std::string nativePath(const Text& gbkPath) { return toUtf8(gbkPath); }
Text pathFromNative(const std::string& native) { return gbk(native); }

std::optional<std::string> readOpenFile(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

std::optional<std::string> readFileBytes(const Text& path) {
    std::string native = nativePath(path);
    // Non-blocking open: a pipe or device standing at the path must not hang the reader; only
    // plain files are read (readOpenFile refuses anything else before reading).
    int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::optional<std::string> bytes = readOpenFile(fd);
    ::close(fd);
    return bytes;
}

bool writeFileBytes(const Text& path, std::string_view bytes) {
    std::string native = nativePath(path);
    // Non-blocking open, as for reading: a pipe at the path fails instead of hanging.
    int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return false;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bool ok = writeAll(fd, bytes);
    ok = (::close(fd) == 0) && ok;
    return ok;
}

bool writeFreshFile(const Text& path, std::string_view bytes) {
    std::string native = nativePath(path);
    if (::unlink(native.c_str()) != 0 && errno != ENOENT) return false;
    int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes);
    ok = (::close(fd) == 0) && ok;
    return ok;
}

bool replaceFileAtomically(const Text& path, std::string_view bytes) {
    std::string native = nativePath(path);
    std::string temp = native + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Keep the permissions an existing file had; a new file gets the usual 0644.
    struct stat st {};
    mode_t mode = (::stat(native.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
    ok = ::fchmod(fd, mode) == 0 && ok;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), native.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool fileExists(const Text& path) {
    struct stat st {};
    return ::stat(nativePath(path).c_str(), &st) == 0;
}

bool removeFile(const Text& path) { return ::unlink(nativePath(path).c_str()) == 0; }

bool createDirectory(const Text& path) {
    std::string native = nativePath(path);
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    if (native.empty()) return false;
    if (::mkdir(native.c_str(), 0755) == 0) return true;
    struct stat st {};
    return errno == EEXIST && ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Text appendBackslash(const Text& path) {
    if (!path.empty() && path.back() == '/') return path;
    return path + "/";
}

Text getHomeDirectory() { return pathFromNative(homeFolder()); }

Text getTempDirectory() { return withSlash(environmentOr("TMPDIR", "/tmp")); }

Text getSpecialFolderPath(int code) {
    switch (code) {
        case 11: return getTempDirectory();
        case 10: return withSlash(environmentOr("XDG_CONFIG_HOME", homeFolder() + "/.config"));
        case 9: return withSlash(environmentOr("XDG_DATA_HOME", homeFolder() + "/.local/share"));
        default: return appendBackslash({});
    }
}

}  // namespace tavimere::platform
