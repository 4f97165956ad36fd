#include "Release.h"

#include <string_view>
#include <vector>

#include "SiteFiles.h"
#include "platform/text/Text.h"

namespace tavimere::site {

namespace fs = std::filesystem;

namespace {

// The '\r' before a '\n' is dropped, empty lines are kept and a final line break adds no entry:
// "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        start = end + 1;
    }
    return out;
}

// Blanks around the line and before '=' do not matter, but the key must match byte for byte, so it
// has to be in GBK like the text.
bool isKeyLine(const std::string& line, const std::string& key) {
    const std::string t = platform::trimBlanks(line);
    const std::size_t eq = t.find('=');
    return eq != std::string::npos && platform::trimBlanks(t.substr(0, eq)) == key;
}

bool isSectionHeader(const std::string& line) {
    const std::string t = platform::trimBlanks(line);
    return !t.empty() && t.front() == '[' && t.find(']') != std::string::npos;
}

}  // namespace

std::string announcedUpdateInformation(const std::string& yelto, const std::string& version,
                                       const std::string& downloadAddress) {
    const std::string versionKey = platform::gbk("最新版本号");
    const std::string addressKey = platform::gbk("最新版下载地址");
    std::vector<std::string> in = lines(yelto);
    std::vector<std::string> out;
    bool inSection = false, sawSection = false, sawVersion = false, sawAddress = false;
    // The flags keep the pair from being added twice, whether a header or the end of the text
    // brings the call.
    auto addMissing = [&] {
        if (!sawVersion) out.push_back(versionKey + "=" + version);
        if (!sawAddress) out.push_back(addressKey + "=" + downloadAddress);
        sawVersion = sawAddress = true;
    };
    for (const std::string& line : in) {
        if (isSectionHeader(line)) {
            inSection = platform::equalsIgnoreAsciiCase(platform::trimBlanks(line), "[Tavimere]");
            out.push_back(line);
            if (inSection && !sawSection) {
                sawSection = true;
                // Placed right after the header, so the first occurrence is the announced one.
                addMissing();
            }
            continue;
        }
        // Old lines of both keys are dropped here, also in a repeated section, because the new
        // pair already stands after the first header.
        if (inSection && (isKeyLine(line, versionKey) || isKeyLine(line, addressKey))) continue;
        out.push_back(line);
    }
    if (!sawSection) {
        out.push_back("[Tavimere]");
        addMissing();
    }
    std::string text;
    for (const std::string& line : out) text += line + "\r\n";
    return text;
}

bool serveRelease(const ReleaseAnnouncement& announcement, int rootFolder, const std::string& siteAddress,
                  const httplib::Request& req, httplib::Response& res) {
    if (announcement.version.empty()) return false;
    if (sameIgnoringAsciiCase(req.path, "/ver/yelto.txt")) {
        auto file = openUnderRoot(rootFolder, "/ver/yelto.txt");
        auto bytes = file ? readOpened(*file) : std::nullopt;
        res.status = 200;
        res.set_content(announcedUpdateInformation(bytes.value_or(std::string()), announcement.version,
                                                   siteAddress + "ver/release/" + announcement.name),
                        "text/plain; charset=gbk");
        return true;
    }
    constexpr std::string_view kPrefix = "/ver/release/";
    if (req.path.size() < kPrefix.size() || !sameIgnoringAsciiCase(std::string_view(req.path).substr(0, kPrefix.size()), kPrefix))
        return false;
    FileHandle releaseFolder = openRootFolder(announcement.releaseDir);
    auto file = openUnderRoot(releaseFolder.get(), std::string_view(req.path).substr(kPrefix.size() - 1));
    auto bytes = file ? readOpened(*file) : std::nullopt;
    if (!bytes) {
        res.status = 404;
        return true;
    }
    res.status = 200;
    res.set_content(std::move(*bytes), "application/octet-stream");
    return true;
}

}  // namespace tavimere::site
