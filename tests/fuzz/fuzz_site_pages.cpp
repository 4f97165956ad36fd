// The pages the site writes itself, on any request path under the site's own root: a path is
// either none of these pages or answered 200 or 404 with a whole page of well-formed GBK;
// letter case of ASCII bytes never changes the answer; a dictionary page "html3/N.html" is
// there exactly when N is a page number (digits, no leading zero, at most six) with an entry.
// The home page shows the announced version escaped. The small parsers against plain rules.
#include "Dictionary.h"
#include "FuzzInput.h"
#include "SiteFiles.h"
#include "SitePages.h"
#include "platform/text/Text.h"

using namespace tavimere;
using platform::Text;
using tavimere::fuzz::fail;

namespace {

const site::ReferencePages& pages(const std::string& information, bool served) {
    static const site::FileHandle root = site::openRootFolder(TAVIMERE_FUZZ_SITE_ROOT);
    static site::ReferencePages p;
    static std::string current;
    if (!root) fail("cannot open the site's root");
    p.rootFolder = root.get();
    current = information;
    p.updateInformation = [] { return current; };
    p.releaseServed = served;
    return p;
}

std::optional<long> plainPageNumber(std::string_view d) {
    if (d.empty() || d.size() > 6 || d[0] == '0') return std::nullopt;
    for (char c : d)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stol(std::string(d));
}

std::string byteCase(std::string_view t, bool upper) {
    std::string out(t);
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

std::string escaped(std::string_view t) {
    std::string out;
    for (char c : t) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

const char* const kFolders[] = {"", "/", "/P20111229/", "/p20111229/html3/", "/P20111229/HTML2/", "/P20111229/html/",
                                "/P20111229/page_gs/", "/P20111229/qtzs/", "/P20111229/Page_Gs/C20107"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    const int year = 1 + (in.byte() << 8 | in.byte()) % 9999;
    Text version = in.text();
    version = platform::trimBlanks(version.substr(0, version.find_first_of("\r\n")));
    const Text tail = in.text();
    const std::string path = kFolders[choice % std::size(kFolders)] + tail;
    const bool served = choice & 0x80;
    const std::string info = "[Tavimere]\r\n" + platform::gbk("最新版本号") + "=" + version + "\r\n" +
                             platform::gbk("最新版下载地址") + "=http://127.0.0.1/ver/release/tavimere\r\n";
    const auto& p = pages(info, served);

    int status = 0;
    const auto page = site::renderReferencePage(p, path, year, status);
    if (page) {
        if (status != 200 && status != 404) fail("a page answered another status", path);
        // (The home page shows the site's own update information as it stands.)
        if (!platform::isWellFormedGbk(*page) && (path != "/" || platform::isWellFormedGbk(version)))
            fail("a page is not well-formed GBK", path);
        if (page->compare(0, 6, "<html>") != 0 || page->size() < 15 || page->compare(page->size() - 15, 15, "</body></html>\n") != 0)
            fail("a page is not whole", path);
    }
    for (bool upper : {false, true}) {
        int other = 0;
        const auto again = site::renderReferencePage(p, byteCase(path, upper), year, other);
        if (again.has_value() != page.has_value() || (page && (other != status || *again != *page)))
            fail("letter case changed the answer", path);
    }

    const std::string lower = byteCase(path, false);
    const std::string_view html3 = "/p20111229/html3/";
    if (lower.compare(0, html3.size(), html3) == 0 && lower.size() > html3.size() + 5 &&
        lower.compare(lower.size() - 5, 5, ".html") == 0) {
        const auto n = plainPageNumber(std::string_view(lower).substr(html3.size(), lower.size() - html3.size() - 5));
        const bool exists = n && site::Dictionary::embedded().entry(*n) != nullptr;
        if (!page || status != (exists ? 200 : 404)) fail("a dictionary page is there without an entry, or missing", path);
    }
    if (path == "/" && page) {
        const bool shown = !version.empty() && page->find(escaped(version)) != std::string::npos;
        if (!version.empty() && !shown) fail("the home page does not show the version", version);
        const bool linked = page->find("ver/release/tavimere") != std::string::npos;
        if (version.find("release") == Text::npos && linked != served) fail("the download link is wrong", version);
    }

    if (site::pageNumber(tail) != plainPageNumber(tail)) fail("pageNumber differs from the plain rule", tail);
    const std::string plainTone = site::toneless(tail);
    for (char c : plainTone)
        if (c < 'a' || c > 'z') fail("a toneless reading holds more than letters", tail);
    if (plainTone.size() > tail.size()) fail("a toneless reading grew", tail);
    return 0;
}
