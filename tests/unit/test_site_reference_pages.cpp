// The stand-in site's reference pages over HTTP: the dictionary (html3/, html2/, html/), the
// tables made from the program's own data, the calendar files, the documents and articles,
// the home page, and what bad addresses get.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "SiteFiles.h"
#include "SitePages.h"
#include "SiteProcess.h"
#include "TestHome.h"
#include "engine/characters/CharacterKnowledge.h"
#include "platform/EmbeddedData.h"
#include "platform/calendar/ChineseCalendar.h"
#include "platform/text/Text.h"

namespace fs = std::filesystem;
using namespace tavimere;
using platform::gbk;
using test::responseBody;
using test::responseStatus;
using test::sendRawRequest;

namespace {

// Fetches pages from one running site process and compares them with what the engine and platform
// lookups return inside the test process, so that page and program cannot drift apart unnoticed.
// Ordinary fetches share the fixture's keep-alive client. Malformed addresses go out as raw
// request text, because a client library could rewrite a path before sending it. Expected Chinese
// text passes through gbk() before a byte search, since the reference pages are GB-encoded. Two
// groups need no HTTP: one hands paths straight to the page renderer, the other opens files under
// a folder built for the test.
std::string rawGet(int port, const std::string& target) {
    return sendRawRequest(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

// The page numbers of the program's index, by key (the key is everything before a line's
// last "|": a double-byte key may end in 0x7C).
std::map<std::string, long> indexPages() {
    // A repeated key would overwrite the earlier number and make the map smaller, so the size of
    // 21082 asserted later also guards against duplicates.
    std::map<std::string, long> pages;
    auto text = platform::embeddedFile("pages/dictionaryPageIndex.txt");
    // A missing file gives an empty map, which cannot pass quietly: at() throws in the tests that
    // look a key up, and the size assertion fails in the one that walks the index.
    if (!text) return pages;
    for (const auto& line : platform::splitText(*text, "\r\n")) {
        // For the bytes FE 7C 7C followed by a number, rfind gives 2 and the key is FE 7C; find
        // would give 1 and cut the character in half.
        auto bar = line.rfind('|');
        // A piece without a bar, such as an empty one, must not go on: bar + 1 would wrap to 0 and
        // std::stol throws on text without digits.
        if (bar == std::string::npos) continue;
        pages[line.substr(0, bar)] = std::stol(line.substr(bar + 1));
    }
    return pages;
}

// The table row "<th>label</th><td>value</td>" of a dictionary page: the value.
std::string rowValue(const std::string& page, const char* label) {
    const std::string head = "<th>" + gbk(label) + "</th><td>";
    auto at = page.find(head);
    // A text of its own, so that a missing row differs from an empty cell and shows as such in the
    // failure message.
    if (at == std::string::npos) return "(no row)";
    at += head.size();
    // The value may hold markup, as the radical's link does. Without a closing tag the count
    // becomes huge and substr stops at the end of the page.
    return page.substr(at, page.find("</td>", at) - at);
}

// The relative link targets of a page (href="..."), without fragments.
std::vector<std::string> links(const std::string& page) {
    std::vector<std::string> out;
    // The closing quote must follow the captured text directly, so an href that contains "#" does
    // not match at all. Static, because building a regex is costly.
    static const std::regex href("href=\"([^\"#]+)\"");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), href); it != std::sregex_iterator(); ++it) {
        std::string target = (*it)[1];
        // rfind with position 0 is a starts-with test. It drops absolute http and https addresses,
        // which the tests could not fetch from the local site.
        if (target.rfind("http", 0) != 0) out.push_back(target);
    }
    return out;
}

// A site path with a relative link resolved against it ("/a/b/c.htm" + "../d/" = "/a/d/").
std::string resolveLink(const std::string& from, const std::string& link) {
    std::vector<std::string> parts;
    // Keeps the folder with its slash: "/P20111229/html3/3675.html" gives "/P20111229/html3/".
    // With the link "../html/140.html" the loop pushes P20111229 and html3, pops html3, and ends
    // at "/P20111229/html/140.html".
    std::string base = from.substr(0, from.rfind('/') + 1);
    for (const auto& p : platform::splitText(base + link, "/")) {
        if (p == "..") {
            // At the top there is nothing to pop, so surplus ".." segments stay at the root.
            if (!parts.empty()) parts.pop_back();
        } else if (!p.empty() && p != ".") {
            parts.push_back(p);
        }
    }
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    // Splitting loses the final slash, but a folder's address needs it: "../html/" must become
    // "/P20111229/html/". An empty link means the folder of the page itself.
    if (link.empty() || link.back() == '/') out += "/";
    return out.empty() ? "/" : out;
}

// Keeps one site process and one client for the whole suite. The tests read from the site and
// change nothing in it, so their order does not matter. They use page() where 200 is expected and
// get() where another status may come.
class SitePagesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The site comes first, because the client needs the port it listens on.
        site = std::make_unique<test::SiteProcess>();
        client = std::make_unique<httplib::Client>("127.0.0.1", site->port());
        // The index test sends 21082 requests, which would otherwise open a connection apiece.
        // Without TCP_NODELAY, small writes on the reused connection could wait for
        // acknowledgements.
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
    }
    static void TearDownTestSuite() {
        // Reverse order of the start: the client lets go of its connection before the server
        // process ends.
        client.reset();
        site.reset();
    }
    // Status and body of a GET (keep-alive); status 0 when nothing answered.
    static std::pair<int, std::string> get(const std::string& path) {
        auto res = client->Get(path);
        if (!res) return {0, {}};
        return {res->status, res->body};
    }
    static std::string page(const std::string& path) {
        auto [status, body] = get(path);
        // EXPECT, since ASSERT does not compile in a function that returns a value. The body is
        // returned on failure too, and the caller's own checks then run on it.
        EXPECT_EQ(status, 200) << path;
        return body;
    }
    static inline std::unique_ptr<test::SiteProcess> site;
    static inline std::unique_ptr<httplib::Client> client;
};

TEST_F(SitePagesTest, TheCharacterPageShowsWhatTheProgramKnows) {
    auto pages = indexPages();
    ASSERT_EQ(pages.at(gbk("苏")), 3675);
    std::string su = page("/P20111229/html3/3675.html");
    EXPECT_NE(su.find("charset=gb2312"), std::string::npos);
    EXPECT_NE(su.find("<div class=\"big\">" + gbk("苏") + "</div>"), std::string::npos);
    EXPECT_NE(rowValue(su, "拼音").find(gbk("sū")), std::string::npos) << rowValue(su, "拼音");
    // Fixed numbers anchor the test apart from the engine, which the loop further down uses for
    // its expected values. The 22 strokes belong to the traditional form 蘇, the 7 to 苏.
    EXPECT_EQ(rowValue(su, "简体笔画"), "7");
    EXPECT_EQ(rowValue(su, "繁体"), gbk("蘇"));
    EXPECT_EQ(rowValue(su, "康熙笔画"), "22");
    EXPECT_EQ(rowValue(su, "五行"), gbk("木"));
    EXPECT_NE(rowValue(su, "部首").find("../html/140.html"), std::string::npos);
    EXPECT_EQ(rowValue(su, "部外笔画"), "4");
    EXPECT_NE(su.find(gbk("复苏")), std::string::npos) << "a word with the character";

    // Every fact comes from the program's own lookups, for common and rare characters alike.
    for (const char* c : {"一", "公", "鑫", "泽", "钟", "于", "啊"}) {
        std::string key = gbk(c);
        // Checked before pages[key] is used, because operator[] would insert a missing key with 0
        // and the test would then fetch 0.html.
        ASSERT_EQ(pages.count(key), 1u) << c;
        std::string html = page("/P20111229/html3/" + std::to_string(pages[key]) + ".html");
        EXPECT_EQ(rowValue(html, "简体笔画"), std::to_string(engine::countSimplifiedStrokes(key))) << c;
        EXPECT_EQ(rowValue(html, "康熙笔画"), std::to_string(engine::countKangxiStrokes(key))) << c;
        EXPECT_EQ(rowValue(html, "五行"), engine::findFiveElement(key)) << c;
        std::string traditional = engine::toTraditionalChinese(key);
        // A character that is its own traditional form is not checked here. Otherwise the cell
        // must begin with the traditional form and may go on after it.
        if (traditional != key) EXPECT_EQ(rowValue(html, "繁体").rfind(traditional, 0), 0u) << c;
    }
}

TEST_F(SitePagesTest, EveryPageOfTheIndexAnswers) {
    auto pages = indexPages();
    ASSERT_EQ(pages.size(), 21082u);
    std::vector<long> failed;
    for (const auto& [key, number] : pages) {
        auto [status, body] = get("/P20111229/html3/" + std::to_string(number) + ".html");
        // The closing tag shows that the page arrived to its end. Numbers are collected rather
        // than asserted here, so a broken renderer gives one message instead of thousands.
        if (status != 200 || body.find("</html>") == std::string::npos) failed.push_back(number);
    }
    EXPECT_TRUE(failed.empty()) << failed.size() << " pages failed, first " << (failed.empty() ? 0 : failed[0]);
    // The odd keys have pages that say what they are.
    EXPECT_NE(page("/P20111229/html3/25722.html").find("U+002F"), std::string::npos);
    EXPECT_NE(page("/P20111229/html3/" + std::to_string(pages.at("e")) + ".html").find("U+0065"), std::string::npos);
    EXPECT_NE(page("/P20111229/html3/10469.html").find(gbk("没有对应的字符")), std::string::npos);
}

TEST_F(SitePagesTest, ThePinyinIndexLinksSuToItsPage) {
    std::string index = page("/P20111229/html2/");
    EXPECT_NE(index.find("href=\"su.html\""), std::string::npos);
    std::string su = page("/P20111229/html2/su.html");
    const long number = indexPages().at(gbk("苏"));
    // The whole anchor is compared, so the number and the character must stand in the same link.
    EXPECT_NE(su.find("href=\"../html3/" + std::to_string(number) + ".html\">" + gbk("苏") + "</a>"), std::string::npos);
    // Characters read with a tone-marked ü sit under "lv" and "nv".
    EXPECT_NE(page("/P20111229/html2/lv.html").find(gbk("绿")), std::string::npos);
    EXPECT_EQ(get("/P20111229/html2/xyz.html").first, 404);
}

TEST_F(SitePagesTest, TheRadicalIndexHasTheKangxiRadicals) {
    std::string index = page("/P20111229/html/");
    // A set, because a radical linked twice must count once. Names with a slash lead to other
    // folders and are left out, which leaves the 214 Kangxi radicals.
    std::set<std::string> radicalLinks;
    for (const auto& l : links(index))
        if (l.find(".html") != std::string::npos && l.find('/') == std::string::npos) radicalLinks.insert(l);
    EXPECT_EQ(radicalLinks.size(), 214u);
    std::string grass = page("/P20111229/html/140.html");
    auto group = grass.find(gbk("部外4画"));
    ASSERT_NE(group, std::string::npos);
    // The search starts at the heading for four strokes outside the radical, so an earlier mention
    // of 苏 does not count.
    EXPECT_NE(grass.find(">" + gbk("苏") + "</a>", group), std::string::npos);
    // 215 and 0 lie just outside the range 1 to 214 on both sides.
    EXPECT_EQ(get("/P20111229/html/215.html").first, 404);
    EXPECT_EQ(get("/P20111229/html/0.html").first, 404);
}

TEST_F(SitePagesTest, LinksBetweenThePagesWork) {
    const char* starts[] = {"/P20111229/html3/3675.html", "/P20111229/html2/su.html", "/P20111229/html2/",
                            "/P20111229/html/",          "/P20111229/doc/list.asp",  "/P20111229/page_gs/doc888.htm",
                            "/P20111229/page_Gs/xuzhi.htm", "/",                      "/P20111229/page_gs/cydyzb.htm"};
    for (const char* start : starts) {
        std::string body = page(start);
        auto targets = links(body);
        // Without this a page that lost its links would pass, since the loop below would have
        // nothing to fetch.
        EXPECT_FALSE(targets.empty()) << start;
        for (const auto& link : targets) {
            std::string path = resolveLink(start, link);
            EXPECT_EQ(get(path).first, 200) << start << " -> " << link << " (" << path << ")";
        }
    }
}

TEST_F(SitePagesTest, TheSolarTermTableMatchesTheProgramsCalendarToTheMinute) {
    std::string table = page("/P20111229/page_gs/essjqb.htm");
    // Shifted by eight hours so that gmtime_r yields the year in China: at 17:00 UTC on 31
    // December it is already 01:00 on 1 January there.
    std::time_t now = std::time(nullptr) + 8 * 3600;
    std::tm parts{};
    gmtime_r(&now, &parts);
    const int year = parts.tm_year + 1900;
    auto instant = platform::solarTermInstant(year, 2);  // 立春
    ASSERT_TRUE(instant.has_value());
    long long local = *instant + 8 * 3600;
    platform::DateTime t = platform::dateOfDayNumber(local / 86400);
    char minute[8];
    // Seconds are cut off, not rounded: 15730 seconds into the day give 15730 / 3600 = 4 and 1330
    // / 60 = 22, so "04:22".
    std::snprintf(minute, sizeof minute, "%02lld:%02lld", local % 86400 / 3600, local % 3600 / 60);
    std::string expected = "<td>" + gbk("立春") + "</td><td>315" + gbk("°") + "</td><td class=\"when\">" +
                           platform::dateText(t) + " " + minute + "</td>";
    EXPECT_NE(table.find(expected), std::string::npos) << platform::toUtf8(expected);
    EXPECT_NE(table.find(std::to_string(year) + gbk(" 年交节时刻")), std::string::npos);
    EXPECT_NE(table.find(gbk("冬至")), std::string::npos);
}

TEST_F(SitePagesTest, ThePolyphoneTableListsTheProgramsSeveralReadings) {
    std::string table = page("/P20111229/page_gs/cydyzb.htm");
    // 行 has several readings in the program's table, 苏 one.
    ASSERT_FALSE(engine::pinyinOf(gbk("行"), 2).empty());
    EXPECT_NE(table.find(">" + gbk("行") + "</a>"), std::string::npos);
    EXPECT_TRUE(engine::pinyinOf(gbk("苏"), 2).empty());
    // The ">" and "</a>" limit the match to a link's whole text, so 苏 inside other text of the
    // page does not count.
    EXPECT_EQ(table.find(">" + gbk("苏") + "</a>"), std::string::npos);
}

TEST_F(SitePagesTest, TheCalendarPagesCarryTheCalendarLibrary) {
    std::string calendar = page("/P20111229/wnl2/index.html");
    EXPECT_NE(calendar.find("<script src=\"lunar.js\""), std::string::npos);
    EXPECT_NE(calendar.find(gbk("万年历")), std::string::npos);
    // Asks the client directly, because get() drops the headers and the content type is checked
    // here. The script is UTF-8, unlike the GB-encoded pages around it.
    auto res = client->Get("/P20111229/wnl2/lunar.js");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/javascript; charset=utf-8");
    EXPECT_NE(res->body.find("LunarMonth"), std::string::npos);
    EXPECT_NE(page("/P20111229/wnl2/lunar-javascript-LICENSE.txt").find("MIT License"), std::string::npos);
    std::string lucky = page("/P20111229/j2011.htm");
    EXPECT_NE(lucky.find("wnl2/lunar.js"), std::string::npos);
    EXPECT_NE(lucky.find("getDayYi"), std::string::npos);
}

TEST_F(SitePagesTest, MenuPagesAnswerWithoutRegardToLetterCase) {
    struct Case {
        const char* file;
        const char* title;
    } cases[] = {
        {"doc1.htm", "企业名称预先核准申请书"}, {"doc2.htm", "企业名称预先核准通知书"},
        {"Gong_Si_Fa.htm", "中华人民共和国公司法"}, {"doc888.htm", "相关文档下载"},
        {"sslj.htm", "三十六计"},                 {"cydyzb.htm", "常用多音字表"},
        {"rydcydyxz.htm", "容易读错音的一些字"},   {"zggddxsmzh.htm", "中国古代的姓氏名字号"},
        {"zgzyqsgxjb.htm", "中国主要亲属关系简表"}, {"gdwhcshb.htm", "古代文化常识汇编"},
        {"zglscdgydzjb.htm", "中国历史朝代对照简表"}, {"zggddjsf.htm", "中国古代的计时法"},
        {"zgggcssh.htm", "中国各个城市市花"},       {"zgssmzfbjb.htm", "中国少数民族分布简表"},
        {"zwzyjrjb.htm", "中外重要节日简表"},       {"essjqb.htm", "二十四节气表"},
        {"gnctqhb.htm", "国内长途区号表"},          {"gjctqhb.htm", "国际长途区号表"},
        {"wgszzqzxsjb.htm", "省自治区直辖市简表"},  {"rklxj.htm", "绕口令选集"},
        {"xuzhi.htm", "重要取名知识(必看)"},
    };
    for (const auto& c : cases) {
        std::string menuPath = std::string("/P20111229/page_gs/") + c.file;
        std::string body = page(menuPath);
        EXPECT_NE(body.find("<title>" + gbk(c.title) + "</title>"), std::string::npos) << c.file;
        EXPECT_NE(body.find("charset=gb2312"), std::string::npos) << c.file;
        EXPECT_EQ(page(std::string("/P20111229/page_Gs/") + c.file), body) << c.file;
        // Upper case throughout, as in "/P20111229/PAGE_GS/DOC1.HTM". Whole bodies are compared,
        // so no spelling of the folder can lead to a different page.
        EXPECT_EQ(page(platform::toUpperAscii(menuPath)), body) << c.file;
    }
    // The twelve double hours, each with its two modern hours.
    std::string hours = page("/P20111229/page_gs/zggddjsf.htm");
    EXPECT_NE(hours.find("<td>" + gbk("子时") + "</td><td>23:00"), std::string::npos);
    EXPECT_NE(hours.find("<td>" + gbk("午时") + "</td><td>11:00"), std::string::npos);
    EXPECT_NE(page("/P20111229/page_gs/wgszzqzxsjb.htm").find("<td>" + gbk("江苏省") + "</td><td>" + gbk("苏")),
              std::string::npos);
}

TEST_F(SitePagesTest, ArticlesTheSiteDoesNotHoldSaySo) {
    EXPECT_NE(page("/P20111229/page_Gs/C20107QR1.htm").find(gbk("公司起名六大注意")), std::string::npos);
    // A well-formed article name the site lacks answers 200 with a notice. A name outside the
    // form, such as number 0 below, gets 404.
    std::string missing = page("/P20111229/page_Gs/C20107AB7.htm");
    EXPECT_NE(missing.find(gbk("本站没有收录这篇文章")), std::string::npos);
    EXPECT_EQ(get("/P20111229/page_Gs/C20107AB0.htm").first, 404) << "not an article name";
    EXPECT_EQ(get("/P20111229/page_Gs/nothing.htm").first, 404);
    EXPECT_EQ(get("/P20111229/qtzs/200992522246" "1.htm").first, 404);
}

TEST_F(SitePagesTest, HomePageNamesTheLatestVersion) {
    std::string home = page("/");
    EXPECT_NE(home.find(gbk("最新版本号：22.7")), std::string::npos);
    EXPECT_EQ(home.find(gbk("下载最新版")), std::string::npos) << "no release is served";
    EXPECT_NE(page("/shangbiaochaxun/").find(gbk("中国商标网")), std::string::npos);
}

TEST_F(SitePagesTest, BadAddressesGetTheNotFoundPage) {
    // The numbers probe the edges: 1603 is one below the lowest page, and 25724 is a gap between
    // 25725 and 25723. "03675" equals a real page as a number but not as a name.
    const std::string cases[] = {
        "/P20111229/html3/0.html",       "/P20111229/html3/03675.html",   "/P20111229/html3/abc.html",
        "/P20111229/html3/1603.html",    "/P20111229/html3/25724.html",   "/P20111229/html3/9999999.html",
        "/P20111229/html3/3675.htm",     "/P20111229/html3/3675",         "/P20111229/html3/-5.html",
        "/P20111229/html3/../html3/3675.html", "/P20111229/html3/%2e%2e/%2e%2e/ver/yelto.txt",
        "/P20111229/html3/%CB%D5.html",  "/P20111229/html3/%FF%FE%81.html", "/P20111229/html3/%00.html",
        "/P20111229/html2/%CB%D5.html",  "/P20111229/html/%FF.html",      "/P20111229/page_gs/%CB%D5.htm",
        "/P20111229/html3/" + std::string(3000, '7') + ".html",
    };
    for (const auto& target : cases) {
        std::string response = rawGet(site->port(), target);
        int status = responseStatus(response);
        // The HTTP layer may refuse a target with 400 or 414 before the page code sees it, so the
        // page text is checked for 404 alone.
        EXPECT_TRUE(status == 404 || status == 400 || status == 414) << target.substr(0, 60) << " -> " << status;
        if (status == 404) EXPECT_NE(responseBody(response).find("404"), std::string::npos) << target.substr(0, 60);
    }
    EXPECT_TRUE(site->running());
    EXPECT_EQ(get("/P20111229/html3/3675.html").first, 200) << "still serving";
}

// The renderer as the site calls it, for what the HTTP layer would not let through.
TEST(SitePagesRender, OddPathsNeverEscapeOrCrash) {
    site::FileHandle root = site::openRootFolder(test::SiteProcess::defaultRoot());
    ASSERT_TRUE(root);
    site::ReferencePages pages;
    // Holds the bare handle while root keeps ownership, so root must outlive pages.
    pages.rootFolder = root.get();
    int status = 0;
    // The length is given because a zero byte would end a plain C string. The literal is split
    // because "\075" would be read as one octal escape. 500 nines overflow any integer type.
    const std::string odd[] = {std::string("/P20111229/html3/36\0" "75.html", 24), "/P20111229/html3/",
                               "/P20111229/html3", "/P20111229/html3//3675.html",
                               "/P20111229/html3/" + std::string(70000, '/'),
                               "/P20111229/html2/" + std::string(1, '\xA8'), "/P20111229/html/" + std::string(500, '9')};
    for (const auto& path : odd) {
        // A value with status 404 means the path belongs to the renderer but names no page. No
        // value means the path is left to the caller, as the last two checks show.
        auto html = site::renderReferencePage(pages, path, 2026, status);
        ASSERT_TRUE(html.has_value()) << path.size();
        EXPECT_EQ(status, 404) << path.substr(0, 40);
    }
    EXPECT_FALSE(site::renderReferencePage(pages, "/ver/yelto.txt", 2026, status).has_value());
    EXPECT_FALSE(site::renderReferencePage(pages, "/P20111229/page_Gs/xuzhi.htm", 2026, status).has_value())
        << "a file of the root is served as it is";
}

TEST(SiteFilesCase, SegmentsMatchWithoutRegardToAsciiCase) {
    fs::path root = fs::path(test::prepareTestHome()) / "tmp" / "case-root";
    fs::remove_all(root);
    fs::create_directories(root / "page_Gs");
    test::writeFileBytes((root / "page_Gs" / "Xuzhi.htm").string(), "x");
    test::writeFileBytes((root / "page_Gs" / "xuzhi.htm").string(), "exact");
    // The folder exists so that the path with ".." below would lead to a real file if resolved;
    // the refusal is then due to the dots themselves.
    fs::create_directories(root / "Other");
    site::FileHandle folder = site::openRootFolder(root);
    ASSERT_TRUE(folder);
    auto exact = site::openUnderRoot(folder.get(), "/page_gs/xuzhi.htm");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->name, "xuzhi.htm") << "the name as written wins";
    EXPECT_EQ(site::readOpened(*exact).value_or(""), "exact");
    auto folded = site::openUnderRoot(folder.get(), "/PAGE_GS/XUZHI.HTM");
    ASSERT_TRUE(folded);
    // "XUZHI.HTM" equals neither name exactly. "X" is 0x58 and "x" is 0x78, so "Xuzhi.htm" comes
    // first.
    EXPECT_EQ(folded->name, "Xuzhi.htm") << "else the first match in byte order";
    EXPECT_FALSE(site::openUnderRoot(folder.get(), "/page_gs/../Other/../page_Gs/xuzhi.htm"));
    EXPECT_FALSE(site::openUnderRoot(folder.get(), "/PAGE_GS/nothing.htm"));
    // Only ASCII letters fold: a GBK name matches only itself.
    test::writeFileBytes((root / "page_Gs" / gbk("苏")).string(), "gbk");
    EXPECT_TRUE(site::openUnderRoot(folder.get(), "/page_gs/" + gbk("苏")));
    // GBK trail bytes can have the values of ASCII letters, and folding those would turn one
    // character into another.
    EXPECT_FALSE(site::openUnderRoot(folder.get(), "/page_gs/" + gbk("蘇")));
}

}  // namespace
