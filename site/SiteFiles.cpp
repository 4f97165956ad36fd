#include "SiteFiles.h"

#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace fs = std::filesystem;

namespace tavimere::site {

namespace {

bool isInside(const fs::path& root, const fs::path& candidate) {
    const std::string& r = root.native();
    const std::string& c = candidate.native();
    if (c == r) return true;
    std::string prefix = r;
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    return c.compare(0, prefix.size(), prefix) == 0;
}

// The real location of an existing path, when it lies inside the root.
std::optional<fs::path> realInside(const fs::path& root, const fs::path& p) {
    std::error_code ec;
    fs::path real = fs::canonical(p, ec);
    if (ec || !isInside(root, real)) return std::nullopt;
    return real;
}

}  // namespace

std::optional<fs::path> resolveUnderRoot(const fs::path& root, std::string_view requestPath) {
    if (requestPath.find('\0') != std::string_view::npos) return std::nullopt;
    // Taken relative to the root whatever it starts with: "//etc/passwd" is root/etc/passwd.
    fs::path joined = root;
    std::size_t pos = 0;
    while (pos <= requestPath.size()) {
        std::size_t end = requestPath.find('/', pos);
        if (end == std::string_view::npos) end = requestPath.size();
        std::string_view segment = requestPath.substr(pos, end - pos);
        pos = end + 1;
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") return std::nullopt;
        joined /= std::string(segment);
    }
    auto real = realInside(root, joined);
    if (!real) return std::nullopt;
    std::error_code ec;
    if (fs::is_directory(*real, ec)) {
        for (const char* index : {"index.html", "index.htm"}) {
            auto page = realInside(root, *real / index);
            if (page && fs::is_regular_file(*page, ec)) return page;
        }
        return std::nullopt;
    }
    if (!fs::is_regular_file(*real, ec)) return std::nullopt;
    return real;
}

std::string contentTypeFor(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".htm", "text/html; charset=gbk"},   {".html", "text/html; charset=gbk"},
        {".txt", "text/plain; charset=gbk"},  {".asp", "text/html; charset=gbk"},
        {".ini", "text/plain; charset=gbk"},  {".css", "text/css"},
        {".js", "application/javascript"},    {".json", "application/json"},
        {".xml", "application/xml"},          {".png", "image/png"},
        {".jpg", "image/jpeg"},               {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},                {".bmp", "image/bmp"},
        {".ico", "image/x-icon"},             {".svg", "image/svg+xml"},
        {".swf", "application/x-shockwave-flash"},
    };
    std::string suffix = file.extension().string();
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = types.find(suffix);
    return it != types.end() ? it->second : "application/octet-stream";
}

std::optional<std::string> readWholeFile(const fs::path& file) {
    // The path is already resolved; O_NOFOLLOW keeps a link swapped in meanwhile from
    // leading elsewhere. Only a plain file is read.
    int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes = platform::readOpenFile(fd);
    ::close(fd);
    return bytes;
}

}  // namespace tavimere::site
