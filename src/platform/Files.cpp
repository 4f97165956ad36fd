#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <new>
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

std::optional<std::string> readOpenFile(int fd, std::size_t limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size > limit) return std::nullopt;
    std::string bytes;
    // The announced size is only a hint (a sparse or growing file): reserve what a read of
    // ordinary size needs and let the loop count.
    try {
        bytes.reserve(std::min<std::size_t>(size, 64u * 1024 * 1024));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > limit - bytes.size()) return std::nullopt;  // grew past it
        try {
            bytes.append(buffer, static_cast<std::size_t>(n));
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
    }
    return bytes;
}

namespace {
// The bytes of the file at the native path `native`, or nothing. Non-blocking open: a pipe or
// device standing at the path must not hang the reader; only plain files are read
// (readOpenFile refuses anything else before reading).
std::optional<std::string> readNativeFile(const std::string& native, std::size_t limit) {
    int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::optional<std::string> bytes = readOpenFile(fd, limit);
    ::close(fd);
    return bytes;
}
}  // namespace

std::optional<std::string> readFileBytes(const Text& path, std::size_t limit) {
    return readNativeFile(nativePath(path), limit);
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

bool writeFreshFile(const Text& path, std::string_view bytes, unsigned mode) {
    std::string native = nativePath(path);
    if (::unlink(native.c_str()) != 0 && errno != ENOENT) return false;
    int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode is set on the open file, so the umask cannot take bits away from it.
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode & 07777)) == 0;
    ok = writeAll(fd, bytes) && ok;
    ok = (::close(fd) == 0) && ok;
    return ok;
}

namespace {

// The file a path finally names: a symbolic link is followed (relative targets from the
// link's own folder) until something that is no link, or a missing name, is reached.
std::string followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return path;
        std::string next(target.data(), static_cast<std::size_t>(n));
        if (next.empty()) return path;
        if (next.front() != '/') {
            std::size_t slash = path.rfind('/');
            next = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + next;
        }
        path = std::move(next);
    }
    return path;  // a loop of links: the rename then fails or replaces the last one seen
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr const char* kTempMarker = ".tmp-";
constexpr std::size_t kTempSuffixLength = 6;  // mkstemp's XXXXXX

// Removes "<name>.tmp-XXXXXX" files beside the target that a killed writer left behind.
// With the folder locked no other writer of ours is at work, so every such file is stale;
// without the lock only those older than a minute are taken (a live writer renames its
// file within moments of creating it).
void removeStaleTemporaries(DIR* dir, const std::string& target, bool locked) {
    const std::size_t slash = target.rfind('/');
    const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + kTempMarker;
    const time_t now = ::time(nullptr);
    while (dirent* e = ::readdir(dir)) {
        std::string_view name = e->d_name;
        if (name.size() != prefix.size() + kTempSuffixLength || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (locked || now - st.st_mtime > 60) ::unlinkat(::dirfd(dir), e->d_name, 0);
    }
}

// The target's folder, open and locked (flock) against our other writers, in this process
// or another instance of the program, for the time of one replacement (or of one change,
// from the read of the old file to the rename of the new one).
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        dir_ = ::opendir(folder.c_str());
        if (!dir_) return;
        int r;
        do {
            r = ::flock(::dirfd(dir_), LOCK_EX);
        } while (r != 0 && errno == EINTR);
        locked_ = r == 0;
    }
    ~FolderLock() {
        if (dir_) ::closedir(dir_);  // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    DIR* dir() const { return dir_; }
    bool locked() const { return locked_; }

private:
    DIR* dir_ = nullptr;
    bool locked_ = false;
};

// A name "<target>.tmp-XXXXXX" that is free now.
bool linkUnnamedFile(int fd, const std::string& target, std::string& named) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string candidate = target + kTempMarker + "XXXXXX";
        // mkstemp picks a free random name; it is removed again and the unnamed file linked
        // there. A race for that name only makes linkat fail and the next attempt run.
        int probe = ::mkstemp(candidate.data());
        if (probe < 0) return false;
        ::close(probe);
        ::unlink(candidate.c_str());
        if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            named = std::move(candidate);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// The replacement of the file `native` (links already followed) with its folder's lock held.
bool replaceLocked(const std::string& native, const FolderLock& lock, std::string_view bytes, bool flush) {
    if (lock.dir()) removeStaleTemporaries(lock.dir(), native, lock.locked());
    // Keep the permissions an existing file had; a new file gets the usual 0644.
    struct stat st {};
    const mode_t mode = (::stat(native.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;

    std::string temp;
    bool unnamed = true;
    int fd = ::open(folderOf(native).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // The file system has no unnamed files: a named temporary as before.
        unnamed = false;
        temp = native + kTempMarker + "XXXXXX";
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return false;
    }
    bool ok = writeAll(fd, bytes) && (!flush || ::fsync(fd) == 0);
    ok = ok && ::fchmod(fd, mode) == 0;
    if (ok && unnamed) ok = linkUnnamedFile(fd, native, temp);
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), native.c_str()) == 0;
    if (!ok && !temp.empty()) ::unlink(temp.c_str());
    return ok;
}

bool replaceThroughTemporary(const Text& path, std::string_view bytes, bool flush) {
    const std::string native = followLinks(nativePath(path));
    FolderLock lock(folderOf(native));
    return replaceLocked(native, lock, bytes, flush);
}

}  // namespace

bool replaceFileAtomically(const Text& path, std::string_view bytes) {
    return replaceThroughTemporary(path, bytes, true);
}

bool replaceGeneratedFile(const Text& path, std::string_view bytes) {
    return replaceThroughTemporary(path, bytes, false);
}

bool changeFileAtomically(const Text& path, std::size_t limit,
                          const std::function<std::optional<std::string>(FoundFile& found)>& change) {
    const std::string native = followLinks(nativePath(path));
    FolderLock lock(folderOf(native));
    FoundFile found;
    // A pipe standing there is found unreadable.
    if (auto bytes = readNativeFile(native, limit)) {
        found.readable = true;
        found.bytes = std::move(*bytes);
    }
    struct stat st {};
    found.exists = found.readable || ::stat(native.c_str(), &st) == 0;
    std::optional<std::string> next = change(found);
    if (!next) return false;
    return replaceLocked(native, lock, *next, true);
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

namespace {

// A folder made with mode 0700 (or found), that is a real folder, not a link, owned by this
// user and closed to everybody else.
bool ownPrivateFolder(const std::string& native) {
    if (::mkdir(native.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    return ::lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace

Text getPrivateTempFolder() {
    const Text temp = getTempDirectory();
    const std::string native = nativePath(temp);
    // The names added here are ASCII, the same bytes in GBK and in the file system.
    const std::string base = "tavimere-" + std::to_string(::geteuid());
    const std::string own = base + "/" + std::to_string(::getpid());
    if (ownPrivateFolder(native + base) && ownPrivateFolder(native + own)) return temp + own + "/";
    // Somebody else holds the name: a folder of a name nobody can have taken.
    std::string unique = native + "tavimere-XXXXXX";
    if (::mkdtemp(unique.data()) == nullptr) return {};
    return temp + unique.substr(native.size()) + "/";
}

namespace {
bool isOwnPrivateFolder(const std::string& native) {
    struct stat st {};
    return ::lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}
}  // namespace

void removePrivateTempFolder(const std::vector<std::string>& fileNames) {
    // File-system names only: this runs at the very end, when no text conversion is needed.
    const char* tmp = std::getenv("TMPDIR");
    std::string native = tmp && *tmp ? tmp : "/tmp";
    if (native.back() != '/') native.push_back('/');
    const std::string base = native + "tavimere-" + std::to_string(::geteuid());
    const std::string own = base + "/" + std::to_string(::getpid());
    if (!isOwnPrivateFolder(base)) return;
    if (isOwnPrivateFolder(own)) {
        for (const std::string& name : fileNames)
            if (!name.empty() && name.find('/') == std::string::npos) ::unlink((own + "/" + name).c_str());
        ::rmdir(own.c_str());
    }
    ::rmdir(base.c_str());
}

bool removeDirectory(const Text& path) {
    std::string native = nativePath(path);
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    return !native.empty() && ::rmdir(native.c_str()) == 0;
}

Text getProgramFolder() {
    std::string exe(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= exe.size()) return "/";
    exe.resize(static_cast<std::size_t>(n));
    // A program file replaced while it runs is named "... (deleted)"; its folder is the same.
    constexpr std::string_view kDeleted = " (deleted)";
    if (exe.size() > kDeleted.size() && exe.compare(exe.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0)
        exe.resize(exe.size() - kDeleted.size());
    return appendBackslash(pathFromNative(exe.substr(0, exe.rfind('/') + 1)));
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
