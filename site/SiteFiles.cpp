#include "SiteFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <vector>

#include "platform/Files.h"
#include "platform/text/Text.h"

namespace tavimere::site {

void FileHandle::reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

FileHandle openRootFolder(const std::filesystem::path& root) {
    return FileHandle(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

namespace {

// The name in the folder that matches the component: the component itself when it stands
// there, else the first (in byte order) that matches ignoring ASCII case.
std::optional<std::string> findName(int folder, const std::string& component) {
    struct stat st {};
    if (::fstatat(folder, component.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return component;
    int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) return std::nullopt;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return std::nullopt;
    }
    std::optional<std::string> found;
    while (dirent* e = ::readdir(dir)) {
        std::string_view name = e->d_name;
        if (name == "." || name == ".." || !sameIgnoringAsciiCase(name, component)) continue;
        if (!found || name < *found) found = std::string(name);
    }
    ::closedir(dir);
    return found;
}

enum class Kind { Folder, File };

// Opens one component below `folder`, never through a link. A folder is opened as a folder;
// a file only when it is a regular file, non-blocking (so a pipe never waits for a writer).
std::optional<std::pair<FileHandle, Kind>> openComponent(int folder, const std::string& name) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    // Devices, pipes, sockets and links are never opened at all.
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return std::nullopt;
    FileHandle fd(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return std::nullopt;
    // What was opened is checked again: the name may have been swapped meanwhile.
    if (::fstat(fd.get(), &st) != 0) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return std::make_pair(std::move(fd), Kind::Folder);
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return std::make_pair(std::move(fd), Kind::File);
}

}  // namespace

namespace {

// The components of a path, empty and "." ones left out.
void splitComponents(std::string_view path, std::deque<std::string>& into, bool atFront) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string_view::npos) end = path.size();
        std::string_view c = path.substr(pos, end - pos);
        pos = end + 1;
        if (!c.empty() && c != ".") parts.emplace_back(c);
    }
    if (atFront)
        into.insert(into.begin(), parts.begin(), parts.end());
    else
        into.insert(into.end(), parts.begin(), parts.end());
}

std::optional<std::string> linkTarget(int folder, const std::string& name) {
    char buffer[4096];
    ssize_t n = ::readlinkat(folder, name.c_str(), buffer, sizeof buffer);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::string realPathOf(int folder) {
    char buffer[4096];
    const std::string proc = "/proc/self/fd/" + std::to_string(folder);
    ssize_t n = ::readlink(proc.c_str(), buffer, sizeof buffer);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return {};
    return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace

std::optional<OpenedFile> openUnderRoot(int rootFolder, std::string_view requestPath) {
    if (rootFolder < 0 || requestPath.find('\0') != std::string_view::npos) return std::nullopt;
    std::deque<std::string> pending;
    splitComponents(requestPath, pending, false);
    for (const std::string& c : pending)
        if (c == "..") return std::nullopt;

    auto fromRoot = [&] { return FileHandle(::openat(rootFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)); };
    FileHandle current = fromRoot();
    if (!current) return std::nullopt;
    std::vector<std::string> walked;  // the names opened from the root, all folders but the last
    Kind kind = Kind::Folder;
    int links = 0;
    while (!pending.empty()) {
        std::string component = std::move(pending.front());
        pending.pop_front();
        if (kind != Kind::Folder) return std::nullopt;  // a file has nothing below it
        if (component == "..") {
            // Only a link's target brings one; it may climb back, never above the root.
            if (walked.empty()) return std::nullopt;
            walked.pop_back();
            pending.insert(pending.begin(), walked.begin(), walked.end());
            walked.clear();
            current = fromRoot();
            if (!current) return std::nullopt;
            continue;
        }
        auto found = findName(current.get(), component);
        if (!found) return std::nullopt;
        struct stat st {};
        if (::fstatat(current.get(), found->c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
        if (S_ISLNK(st.st_mode)) {
            // A link is followed by name inside the root: its target is walked like the
            // request, so it can lead anywhere under the root and nowhere else.
            if (++links > 40) return std::nullopt;
            auto target = linkTarget(current.get(), *found);
            if (!target) return std::nullopt;
            if (target->front() == '/') {
                const std::string root = realPathOf(rootFolder);
                if (root.empty()) return std::nullopt;
                const std::string prefix = root == "/" ? root : root + "/";
                if (*target != root && target->compare(0, prefix.size(), prefix) != 0) return std::nullopt;
                target->erase(0, std::min(target->size(), prefix.size()));
                walked.clear();
                current = fromRoot();
                if (!current) return std::nullopt;
            }
            splitComponents(*target, pending, true);
            continue;
        }
        // Opened without following: a link swapped in since the look above fails here.
        auto opened = openComponent(current.get(), *found);
        if (!opened) return std::nullopt;
        current = std::move(opened->first);
        kind = opened->second;
        walked.push_back(*found);
    }
    if (kind == Kind::Folder) {
        for (const char* index : {"index.html", "index.htm"}) {
            auto opened = openComponent(current.get(), index);
            if (opened && opened->second == Kind::File) return OpenedFile{std::move(opened->first), index};
        }
        return std::nullopt;
    }
    return OpenedFile{std::move(current), walked.back()};
}

std::string contentTypeFor(std::string_view fileName) {
    static const std::map<std::string, std::string> types = {
        {".htm", "text/html; charset=gbk"},   {".html", "text/html; charset=gbk"},
        {".txt", "text/plain; charset=gbk"},  {".asp", "text/html; charset=gbk"},
        {".ini", "text/plain; charset=gbk"},  {".css", "text/css"},
        {".js", "application/javascript; charset=utf-8"}, {".json", "application/json"},
        {".xml", "application/xml"},          {".png", "image/png"},
        {".jpg", "image/jpeg"},               {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},                {".bmp", "image/bmp"},
        {".ico", "image/x-icon"},             {".svg", "image/svg+xml"},
        {".swf", "application/x-shockwave-flash"},
    };
    std::string suffix = std::filesystem::path(std::string(fileName)).extension().string();
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = types.find(suffix);
    return it != types.end() ? it->second : "application/octet-stream";
}

std::optional<std::string> readOpened(const OpenedFile& file) { return platform::readOpenFile(file.file.get()); }

}  // namespace tavimere::site
