/*
 * Builds the site's generated HTML pages in GBK and decides which request paths get one. A request
 * enters through serveReferencePage, which passes its path and the current Beijing year to
 * renderReferencePage. That function lower-cases the path, picks a folder and returns HTML with a
 * status, or nothing, in which case Site::handle goes on to look for a file. Character, syllable
 * and radical pages come from the embedded Dictionary, while the home page, the solar terms, the
 * polyphone table and the article fallback are put together here. Literals go through gbk() before
 * they are joined to table data that is already GBK bytes.
 */
#include "SitePages.h"

#include <ctime>

#include "Dictionary.h"
#include "PageHtml.h"
#include "SiteFiles.h"
#include "engine/characters/CharacterKnowledge.h"
#include "platform/calendar/ChineseCalendar.h"
#include "platform/text/Text.h"

namespace tavimere::site {

using platform::gbk;

namespace {

// Written in lower case because it is compared with the lower-cased path; with its closing slash,
// "/p20111229" alone does not match and is left to the file lookup.
constexpr std::string_view kSiteFolder = "/p20111229/";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The length test must come first: for a text shorter than the suffix the subtraction would wrap
// around and compare would throw.
bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Expects a lower-cased rest; it is empty both for "html2" and for "html2/", so either form opens
// the index.
bool isIndexName(std::string_view rest) {
    return rest.empty() || rest == "index.html" || rest == "index.htm";
}

std::string notFoundPage() {
    std::string out = pageHead(gbk("404 页面不存在"));
    out += gbk("<h1>404 页面不存在</h1><p>本站没有这个页面。</p>");
    out += pageFoot();
    return out;
}

// "C20107" + two letters + a number + ".htm": the names of the knowledge articles.
bool isArticleName(std::string_view name) {
    if (!startsWith(name, "c20107") || !endsWith(name, ".htm")) return false;
    // Takes off the 6 characters of "c20107" and the 4 of ".htm"; the two cannot overlap, so the
    // length never goes below zero. "c20107qr1.htm" has 13 characters and leaves "qr1".
    std::string_view middle = name.substr(6, name.size() - 6 - 4);
    // Two letters and one to three digits.
    if (middle.size() < 3 || middle.size() > 5) return false;
    if (middle[0] < 'a' || middle[0] > 'z' || middle[1] < 'a' || middle[1] > 'z') return false;
    for (std::size_t i = 2; i < middle.size(); ++i)
        if (middle[i] < '0' || middle[i] > '9') return false;
    // The number may not start with zero: "mw355" passes, "mw055" does not.
    return middle[2] != '0';
}

// The file name goes into the page unescaped. This relies on the caller having passed it through
// isArticleName, which lets through only lower-case letters, digits and the dot. The links are
// relative, so they resolve within the folder of the requested article.
std::string articleFallbackPage(std::string_view file) {
    std::string out = pageHead(gbk("取名知识"));
    out += gbk("<h1>取名知识</h1><p>本站没有收录这篇文章（") + std::string(file) +
           gbk("）。</p><p>本站收录的文章：</p><ul>"
               "<li><a href=\"xuzhi.htm\">重要取名知识(必看)</a></li>"
               "<li><a href=\"C20107QR1.htm\">公司起名六大注意</a></li>"
               "<li><a href=\"C20107MO5.htm\">超市起名应该遵循什么原则</a></li>"
               "<li><a href=\"C20107FU6.htm\">公司起名做到知己知彼</a></li>"
               "<li><a href=\"C20107MW355.htm\">一个好的名字是企业的宝贵财富</a></li>"
               "<li><a href=\"C20107ED356.htm\">效益受企业名称影响吗</a></li></ul>");
    out += pageFoot();
    return out;
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Working byte by byte does not break GBK characters: their second byte starts at 0x40, above all
// four characters replaced here. The single quote stays as it is, so attribute values must stand
// in double quotes.
std::string escapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The value of "key=" in the update information's lines, or empty.
std::string updateValue(const std::string& information, const char* key) {
    // The information is raw GBK bytes, so the key has to be converted before the two can be
    // compared.
    const std::string marker = gbk(key) + "=";
    for (const auto& line : platform::splitText(information, "\n")) {
        // The first line with the key wins, even when its value is empty. Splitting at "\n" can
        // leave the "\r" of a CRLF ending, which must not become part of the value.
        std::string t = platform::trimBlanks(line);
        if (!t.empty() && t.back() == '\r') t.pop_back();
        if (startsWith(t, marker)) return platform::trimBlanks(t.substr(marker.size()));
    }
    return {};
}

std::string homePage(const ReferencePages& pages) {
    // With no callback set the information is empty, and the page then says that no version has
    // been published.
    std::string information = pages.updateInformation ? pages.updateInformation() : std::string();
    std::string version = updateValue(information, "最新版本号");
    std::string download = updateValue(information, "最新版下载地址");
    std::string out = pageHead(gbk("Tavimere 公司起名"));
    out += gbk(
        "<h1>Tavimere 公司起名</h1>"
        "<p>Tavimere 为中国的公司提出名字：填写地区（如“苏州”）、行业和组织形式（如“软件有限公司”）、"
        "字号的字数、限定用字，以及老板的姓名和出生日期，程序以三种模式生成候选字号（智慧模式一、"
        "智慧模式二、自选字组合），列出每个名字的简体笔画、繁体、康熙笔画、五行和八十一数理评分，"
        "并可按条件筛选。程序还根据老板的姓名和出生日期给出五行分析（五格、三才、八字）。</p>"
        "<p>程序运行于 Linux（Debian 12），界面基于 Qt 6。</p>");
    out += gbk("<h2>最新版本</h2><p>");
    if (version.empty())
        out += gbk("本站暂未公布版本信息。");
    else
        out += gbk("最新版本号：") + escapeHtml(version);
    out += "</p>";
    // The update information may name a download address even when no release is announced, so the
    // link also needs releaseServed.
    if (pages.releaseServed && !download.empty())
        out += "<p><a href=\"" + escapeHtml(download) + gbk("\">下载最新版</a></p>");
    out += gbk(
        "<h2>站内资料</h2><ul>"
        "<li><a href=\"P20111229/html2/\">在线字典（按拼音查字）</a></li>"
        "<li><a href=\"P20111229/html/\">在线字典（按部首查字）</a></li>"
        "<li><a href=\"P20111229/wnl2/index.html\">万年历</a></li>"
        "<li><a href=\"P20111229/doc/list.asp\">公司常用文档</a></li>"
        "<li><a href=\"P20111229/page_Gs/xuzhi.htm\">重要取名知识(必看)</a></li>"
        "<li><a href=\"shangbiaochaxun/\">商标查询</a></li>"
        "</ul>");
    out += pageFoot();
    return out;
}

// Beijing wall-clock time of an instant in seconds since 1970-01-01 00:00 UTC.
platform::DateTime beijingTime(long long utcSeconds) {
    long long local = utcSeconds + 8 * 3600;
    // Rounds down for times before 1970 too, where plain division would round towards zero and
    // give a negative time of day. For utcSeconds -28801, local is -1, days is -1 and rest is
    // 86399, which is 23:59:59 of the day before.
    long long days = local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
    long long rest = local - days * 86400;
    platform::DateTime t = platform::dateOfDayNumber(days);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int currentYear() {
    // The shift is made before gmtime_r, so the machine's own time zone plays no part: 17:00 UTC
    // on 31 December already counts as the next year.
    std::time_t now = std::time(nullptr) + 8 * 3600;  // the year as it is in Beijing
    std::tm parts{};
    gmtime_r(&now, &parts);
    return parts.tm_year + 1900;
}

}  // namespace

std::string renderSolarTermsPage(int year) {
    static const char* const kNames[24] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                           "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                           "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
    std::string out = pageHead(gbk("二十四节气表"));
    out += gbk("<h1>二十四节气表</h1><p>节气由太阳在黄道上的位置（视黄经）定出，从春分（0°）起每隔 15° 一个节气。"
               "下表列出 ") +
           std::to_string(year) +
           gbk(" 年各节气的交节时刻（北京时间，精确到分，秒数舍去），与本程序的万年历数据一致。"
               "表中单数行（小寒、立春、惊蛰……）为“节”，是农历各月的开始；其余为“中气”。</p>");
    out += gbk("<table class=\"list\"><tr><th>节气</th><th>太阳视黄经</th><th>") + std::to_string(year) +
           gbk(" 年交节时刻</th></tr>");
    for (int i = 0; i < 24; ++i) {
        // The list starts at 小寒 with 285° and wraps at 360: entry 5, 春分, gives 360 % 360 = 0, and
        // entry 23, 冬至, gives 630 % 360 = 270.
        int longitude = (285 + 15 * i) % 360;
        // Stays in the row when the calendar data has no instant for this term, so the table keeps
        // its 24 rows.
        std::string when = gbk("（不在万年历数据的范围内）");
        if (auto instant = platform::solarTermInstant(year, i)) {
            platform::DateTime t = beijingTime(*instant);
            when = platform::dateText(t) + " " + twoDigits(t.hour) + ":" + twoDigits(t.minute);
        }
        out += "<tr><td>" + gbk(kNames[i]) + "</td><td>" + std::to_string(longitude) + gbk("°</td><td class=\"when\">") +
               when + "</td></tr>";
    }
    out += gbk("</table><p class=\"note\">交节时刻取自本程序的万年历数据（由 lunar-javascript 1.7.7 计算）。</p>");
    out += pageFoot();
    return out;
}

std::string renderPolyphonePage() {
    const Dictionary& dictionary = Dictionary::embedded();
    std::string out = pageHead(gbk("常用多音字表"));
    out += gbk("<h1>常用多音字表</h1><p>GB2312 一级汉字（3755 个常用字）中，本程序的拼音表给出不止一个读音的字。"
               "程序的拼音表不标声调、ü 记作 u；带声调的读音取自 pinyin-pro。点击字可查看字典页。</p>"
               "<table class=\"list\"><tr><th>字</th><th>程序拼音表</th><th>带声调的读音</th></tr>");
    int count = 0;
    // Walks the level-one characters by their two bytes: 40 lead bytes with 94 trail bytes each
    // make 3760, and the last row stops five short at 0xF9, which gives 3755.
    for (int lead = 0xB0; lead <= 0xD7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            if (lead == 0xD7 && trail > 0xF9) break;
            std::string c{static_cast<char>(lead), static_cast<char>(trail)};
            // An empty second reading means the character has only one, so it is neither listed
            // nor counted.
            if (engine::pinyinOf(c, 2).empty()) continue;
            std::string readings = engine::pinyinOf(c, 1);
            for (int r = 2; r <= 3; ++r) {
                std::string more = engine::pinyinOf(c, r);
                if (!more.empty()) readings += " " + more;
            }
            // Page 0 stands for "no dictionary page": the character is then shown without a link
            // and its last column stays empty.
            int page = dictionary.pageOf(c);
            const DictionaryEntry* e = page ? dictionary.entry(page) : nullptr;
            out += "<tr><td>";
            if (page)
                out += "<a href=\"../html3/" + std::to_string(page) + ".html\">" + c + "</a>";
            else
                out += c;
            out += "</td><td>" + readings + "</td><td>" + (e ? std::string(e->readings) : std::string()) + "</td></tr>";
            ++count;
        }
    }
    out += gbk("</table><p class=\"note\">共 ") + std::to_string(count) + gbk(" 个字。</p>");
    out += pageFoot();
    return out;
}

// An empty result means "not mine" and lets the caller try the files; a 404 page is a finished
// answer that ends the search. The status is meaningful only when a page is returned.
std::optional<std::string> renderReferencePage(const ReferencePages& pages, std::string_view requestPath, int year,
                                               int& status) {
    status = 200;
    const std::string path = lowerAscii(requestPath);
    // The home page, unless the root carries an index page of its own.
    if (path == "/") return openUnderRoot(pages.rootFolder, "/") ? std::nullopt : std::optional(homePage(pages));
    if (!startsWith(path, kSiteFolder)) return std::nullopt;
    // A view into path, as is rest below, so path must remain a named local for as long as they
    // are used.
    const std::string_view inside = std::string_view(path).substr(kSiteFolder.size());
    const Dictionary& dictionary = Dictionary::embedded();

    // Sets the status as a side effect, so it may be called only on the branch that really returns
    // its page.
    auto notFound = [&status] {
        status = 404;
        return notFoundPage();
    };
    // Matches the folder itself or the folder followed by a slash. For "html2/an.html" the folder
    // "html" fails because the next character is "2", so the order of the tests below does not
    // matter. The index stays in range because an equal text has already returned.
    auto under = [&inside](std::string_view folder, std::string_view& rest) {
        if (inside == folder) {
            rest = {};
            return true;
        }
        if (!startsWith(inside, folder) || inside[folder.size()] != '/') return false;
        rest = inside.substr(folder.size() + 1);
        return true;
    };

    std::string_view rest;
    if (under("html3", rest)) {
        if (!endsWith(rest, ".html")) return notFound();
        auto page = pageNumber(rest.substr(0, rest.size() - 5));
        auto html = page ? dictionary.renderCharacterPage(*page) : std::nullopt;
        return html ? std::move(*html) : notFound();
    }
    if (under("html2", rest)) {
        if (isIndexName(rest)) return dictionary.pinyinIndexPage();
        if (!endsWith(rest, ".html")) return notFound();
        auto html = dictionary.renderSyllablePage(rest.substr(0, rest.size() - 5));
        return html ? std::move(*html) : notFound();
    }
    if (under("html", rest)) {
        if (isIndexName(rest)) return dictionary.radicalIndexPage();
        if (!endsWith(rest, ".html")) return notFound();
        auto number = pageNumber(rest.substr(0, rest.size() - 5));
        // The bound is tested before the cast, so a large number cannot be cut down to a valid
        // radical.
        auto html = number && *number <= 214 ? dictionary.renderRadicalPage(static_cast<int>(*number)) : std::nullopt;
        return html ? std::move(*html) : notFound();
    }
    // Answering here, instead of returning nothing, keeps these requests from reaching the file
    // lookup.
    if (under("qtzs", rest)) return notFound();
    if (under("page_gs", rest)) {
        if (rest == "essjqb.htm") return renderSolarTermsPage(year);
        if (rest == "cydyzb.htm") return renderPolyphonePage();
        // A file of that name under the root takes precedence over the fallback. The lookup uses
        // the path as requested, since openUnderRoot prefers an exact spelling; the handle closes
        // at once and the file is opened again when served.
        if (isArticleName(rest) && !openUnderRoot(pages.rootFolder, requestPath)) return articleFallbackPage(rest);
    }
    return std::nullopt;
}

// On false the response is untouched, so the caller can still fill it. A 404 from here carries a
// body, which keeps the server's error handler from putting its own page in its place.
bool serveReferencePage(const ReferencePages& pages, const httplib::Request& req, httplib::Response& res) {
    int status = 200;
    auto html = renderReferencePage(pages, req.path, currentYear(), status);
    if (!html) return false;
    res.status = status;
    res.set_content(std::move(*html), "text/html; charset=gbk");
    return true;
}

}  // namespace tavimere::site
