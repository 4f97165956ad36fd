// The stand-in site (tavimere-site) from the outside: what it serves, what it refuses, and
// that it keeps serving under malformed requests, long addresses and many clients.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "SiteProcess.h"
#include "TestHome.h"
#include "frame/GenerationData.h"
#include "platform/Files.h"
#include "platform/Profile.h"

namespace fs = std::filesystem;
using namespace tavimere;
using platform::gbk;
using test::responseBody;
using test::responseStatus;
using test::sendRawRequest;

namespace {

std::string get(int port, const std::string& target, const std::string& method = "GET") {
    return sendRawRequest(port, method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

std::string header(const std::string& response, const std::string& name) {
    std::string head = response.substr(0, response.find("\r\n\r\n"));
    std::string key = "\r\n" + name + ": ";
    auto at = head.find(key);
    if (at == std::string::npos) return {};
    auto start = at + key.size();
    return head.substr(start, head.find("\r\n", start) - start);
}

std::string wwwFile(const std::string& relative) {
    return test::readFileBytes(test::SiteProcess::defaultRoot() + "/" + relative);
}

// A double-byte GBK character: lead 0x81-0xFE, trail 0x40-0xFE without 0x7F.
bool isGbkCharacter(unsigned char lead, unsigned char trail) {
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

bool allGbkCharacters(const std::string& pool) {
    if (pool.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < pool.size(); i += 2)
        if (!isGbkCharacter(pool[i], pool[i + 1])) return false;
    return true;
}

// A fresh folder under the test home.
fs::path freshFolder(const std::string& name) {
    fs::path p = fs::path(test::prepareTestHome()) / "tmp" / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

class SiteTest : public testing::Test {
protected:
    static void SetUpTestSuite() { site = std::make_unique<test::SiteProcess>(); }
    static void TearDownTestSuite() { site.reset(); }
    static int port() { return site->port(); }
    static inline std::unique_ptr<test::SiteProcess> site;
};

TEST_F(SiteTest, ServesOnTheLoopbackAddressItNamesFirst) {
    // The first output line was "http://127.0.0.1:PORT/" (SiteProcess reads it); that
    // address answers, and two sites on port 0 get ports of their own.
    EXPECT_EQ(responseStatus(get(port(), "/ver/yelto.txt")), 200);
    test::SiteProcess second;
    EXPECT_NE(second.port(), port());
    EXPECT_EQ(responseStatus(get(second.port(), "/ver/yelto.txt")), 200);
    EXPECT_TRUE(second.running());
    second.stop();
    EXPECT_FALSE(second.running());
    EXPECT_EQ(responseStatus(get(second.port(), "/ver/yelto.txt")), 0) << "stopped: nothing answers";
}

TEST_F(SiteTest, UpdateInformationIsAGbkIniWithTheFourKeys) {
    std::string response = get(port(), "/ver/yelto.txt");
    ASSERT_EQ(responseStatus(response), 200);
    EXPECT_EQ(header(response, "Content-Type"), "text/plain; charset=gbk");
    std::string body = responseBody(response);
    EXPECT_EQ(body, wwwFile("ver/yelto.txt"));

    const platform::Text file = platform::getTempDirectory() + "yelto-copy.ini";
    ASSERT_TRUE(platform::writeFileBytes(file, body));
    auto key = [&](const char* name) { return platform::readProfileText(file, "Tavimere", gbk(name), "MISSING"); };
    EXPECT_EQ(key("最新版本号"), "22.7");
    EXPECT_EQ(key("最新版下载地址").rfind("http://", 0), 0u);
    std::string forced = key("强制升级的版本号");
    ASSERT_NE(forced, "MISSING");
    EXPECT_TRUE(forced.empty() || (forced.front() == '/' && forced.back() == '/'));
    EXPECT_EQ(forced.find("/22.7/"), std::string::npos) << "the running version must not be forced";

    // "kang": items of a character, "-" and a count, each ended by "/".
    std::string kang = key("kang");
    ASSERT_NE(kang, "MISSING");
    ASSERT_FALSE(kang.empty());
    for (const std::string& item : platform::splitText(kang, "/")) {
        ASSERT_GE(item.size(), 4u) << item;
        EXPECT_TRUE(isGbkCharacter(item[0], item[1])) << item;
        EXPECT_EQ(item[2], '-') << item;
        EXPECT_GT(platform::readCount(item.substr(3)), 0) << item;
    }
    EXPECT_EQ(kang.back(), '/');
}

TEST_F(SiteTest, GenerationDataCarryTheSixValues) {
    std::string response = get(port(), "/P20111229" + std::string(frame::kGenerationDataPath));
    ASSERT_EQ(responseStatus(response), 200);
    EXPECT_EQ(header(response, "Content-Type"), "text/plain; charset=gbk");
    frame::GenerationDataSet data = frame::parseGenerationReply(responseBody(response));

    const std::string folder = "P20111229/startdata/";
    EXPECT_EQ(data.twoCharNamePool, wwwFile(folder + "twochar.txt"));
    EXPECT_EQ(data.characterPool, wwwFile(folder + "chars.txt"));
    EXPECT_EQ(data.wordPool, wwwFile(folder + "words.txt"));

    for (const std::string* pool : {&data.twoCharNamePool, &data.characterPool}) {
        EXPECT_TRUE(allGbkCharacters(*pool));
        EXPECT_GE(pool->size() / 2, 200u);
        auto units = platform::twoByteUnits(*pool);
        EXPECT_EQ(std::set<std::string>(units.begin(), units.end()).size(), units.size()) << "no repeats";
    }
    EXPECT_TRUE(allGbkCharacters(data.wordPool));
    EXPECT_EQ(data.wordPool.size() % 4, 0u);
    std::set<std::string> words;
    for (std::size_t i = 0; i + 4 <= data.wordPool.size(); i += 4) words.insert(data.wordPool.substr(i, 4));
    EXPECT_GE(words.size(), 1000u);
    EXPECT_EQ(words.size() * 4, data.wordPool.size()) << "no repeated word";
    EXPECT_TRUE(words.count(gbk("华盛")) || words.count(gbk("盛华")) || words.count(gbk("兴旺")));

    EXPECT_EQ(data.namesPerRunText, "2000");
    EXPECT_FALSE(data.networkDataText.empty());
    EXPECT_EQ(data.scorePlaceholder, gbk("分数"));
}

TEST_F(SiteTest, UnknownAddressesAnswer404WithASmallHtmlPage) {
    for (const char* target : {"/nothing-here.htm", "/P20111229/none/", "/ver/", "/P20111229/startdata.asp/x"}) {
        std::string response = get(port(), target);
        EXPECT_EQ(responseStatus(response), 404) << target;
        EXPECT_EQ(header(response, "Content-Type"), "text/html; charset=gbk") << target;
        std::string body = responseBody(response);
        EXPECT_NE(body.find("<html>"), std::string::npos) << target;
        EXPECT_NE(body.find("404"), std::string::npos) << target;
        EXPECT_LT(body.size(), 1024u) << target;
    }
}

TEST_F(SiteTest, OnlyGetAndHeadAreAnswered) {
    std::string head = get(port(), "/ver/yelto.txt", "HEAD");
    EXPECT_EQ(responseStatus(head), 200);
    EXPECT_EQ(responseBody(head), "");
    for (const char* method : {"POST", "PUT", "DELETE"}) {
        std::string response = get(port(), "/ver/yelto.txt", method);
        EXPECT_EQ(responseStatus(response), 405) << method;
        EXPECT_EQ(responseBody(response).find("[Tavimere]"), std::string::npos) << method;
    }
}

TEST_F(SiteTest, ServesEveryFileOfItsRootAsIsWithItsContentType) {
    fs::path root = freshFolder("typed-root");
    fs::create_directories(root / "pages" / "sub");
    const std::string gbkPage = "<html><body>" + gbk("公司起名") + "</body></html>";
    struct Case {
        const char* file;
        std::string bytes;
        const char* type;
    } cases[] = {
        {"pages/a.htm", gbkPage, "text/html; charset=gbk"},
        {"pages/b.HTML", gbkPage, "text/html; charset=gbk"},
        {"pages/sub/c.txt", gbk("文本") + "\r\n", "text/plain; charset=gbk"},
        {"pages/d.css", "body{}", "text/css"},
        {"pages/e.js", "var a=1;", "application/javascript; charset=utf-8"},
        {"pages/f.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "image/png"},
        {"pages/g.jpg", "\xff\xd8\xff", "image/jpeg"},
        {"pages/h.gif", "GIF89a", "image/gif"},
        {"pages/i.bin", std::string("\0\1\2", 3), "application/octet-stream"},
        {"pages/noext", "x", "application/octet-stream"},
    };
    for (const Case& c : cases) test::writeFileBytes((root / c.file).string(), c.bytes);
    test::SiteProcess own(root.string());
    for (const Case& c : cases) {
        std::string response = get(own.port(), std::string("/") + c.file);
        ASSERT_EQ(responseStatus(response), 200) << c.file;
        EXPECT_EQ(header(response, "Content-Type"), c.type) << c.file;
        EXPECT_EQ(responseBody(response), c.bytes) << c.file;
    }
    // Percent-encoded names and a folder's index page.
    test::writeFileBytes((root / "pages" / "index.html").string(), "index");
    EXPECT_EQ(responseBody(get(own.port(), "/pages/%61.htm")), gbkPage);
    EXPECT_EQ(responseBody(get(own.port(), "/pages/")), "index");
    EXPECT_EQ(responseStatus(get(own.port(), "/pages/sub/")), 404) << "a folder without index";
}

TEST_F(SiteTest, NeverServesAFileOutsideItsRoot) {
    fs::path base = freshFolder("jail");
    fs::path root = base / "www";
    fs::create_directories(root / "sub");
    fs::create_directories(base / "outside");
    const std::string secret = "SECRET-OUTSIDE-THE-ROOT";
    test::writeFileBytes((base / "secret.txt").string(), secret);
    test::writeFileBytes((base / "outside" / "secret.txt").string(), secret);
    test::writeFileBytes((root / "sub" / "inside.txt").string(), "inside");
    fs::create_symlink(base / "outside", root / "link-out");
    fs::create_symlink(base / "secret.txt", root / "file-link-out.txt");
    fs::create_symlink(root / "sub" / "inside.txt", root / "link-in.txt");
    fs::create_symlink("/etc", root / "etc-link");
    test::SiteProcess own(root.string());

    const std::string absolute = (base / "secret.txt").string();
    const std::string refused[] = {
        "/../secret.txt",
        "/sub/../../secret.txt",
        "/%2e%2e/secret.txt",
        "/%2E%2E/secret.txt",
        "/%2e%2e%2fsecret.txt",
        "/sub/%2e%2e/%2e%2e/secret.txt",
        "/..%2fsecret.txt",
        "/.%2e/secret.txt",
        "/sub/..%5c..%5csecret.txt",
        "/" + absolute,
        "//" + absolute,
        absolute,
        "/link-out/secret.txt",
        "/file-link-out.txt",
        "/etc-link/passwd",
        "/etc/passwd",
        "/sub/inside.txt%00.htm",
        "/%00",
        "http://127.0.0.1/../secret.txt",
    };
    for (const std::string& target : refused) {
        std::string response = get(own.port(), target);
        int status = responseStatus(response);
        EXPECT_TRUE(status == 404 || status == 400) << target << " -> " << status;
        EXPECT_EQ(response.find(secret), std::string::npos) << target;
        EXPECT_EQ(response.find("root:"), std::string::npos) << target;
    }
    // Links that stay inside the root are followed; plain files are served.
    EXPECT_EQ(responseBody(get(own.port(), "/link-in.txt")), "inside");
    EXPECT_EQ(responseBody(get(own.port(), "/sub/./inside.txt")), "inside");
    EXPECT_EQ(responseBody(get(own.port(), "/sub//inside.txt")), "inside");
}

TEST_F(SiteTest, GenerationDataMissingFromItsRootAnswer404) {
    fs::path root = freshFolder("no-startdata");
    fs::create_directories(root / "P20111229" / "startdata");
    test::SiteProcess own(root.string());
    EXPECT_EQ(responseStatus(get(own.port(), "/P20111229/startdata.asp")), 404);
    // A value holding the field separator cannot be sent in the reply's form.
    for (const char* f : {"twochar.txt", "count.txt", "words.txt", "chars.txt", "network.txt", "score.txt"})
        test::writeFileBytes((root / "P20111229" / "startdata" / f).string(), "x");
    EXPECT_EQ(responseStatus(get(own.port(), "/P20111229/startdata.asp")), 200);
    test::writeFileBytes((root / "P20111229" / "startdata" / "network.txt").string(), "a/b");
    EXPECT_EQ(responseStatus(get(own.port(), "/P20111229/startdata.asp")), 404);
}

TEST_F(SiteTest, PathsTheSiteAnswersItselfIgnoreLetterCaseAndLinesMayEndInABareLf) {
    // The generation data and the registry query answer other letter cases as every file does.
    const std::string data = get(port(), "/P20111229/startdata.asp");
    ASSERT_EQ(responseStatus(data), 200);
    const std::string query = get(port(), "/P20111229/companyname_gs/list.asp?key=x");
    ASSERT_EQ(responseStatus(query), 200);
    const std::string file = get(port(), "/P20111229/wnl2/index.html");
    ASSERT_EQ(responseStatus(file), 200);
    struct Case {
        const char* target;
        const std::string& same;
    };
    const Case cases[] = {
        {"/p20111229/STARTDATA.ASP", data},
        {"/P20111229/StartData.asp", data},
        {"/p20111229/CompanyName_GS/List.ASP?key=x", query},
        {"/P20111229/companyname_gs/LIST.asp?key=x", query},
        {"/p20111229/WNL2/Index.HTML", file},
    };
    for (const Case& c : cases) {
        const std::string response = get(port(), c.target);
        EXPECT_EQ(responseStatus(response), 200) << c.target;
        EXPECT_EQ(responseBody(response), responseBody(c.same)) << c.target;
    }
    // Heads whose lines end in a bare LF (all or some of them) are answered at once.
    const std::string heads[] = {
        "GET /P20111229/startdata.asp HTTP/1.1\nHost: 127.0.0.1\nConnection: close\n\n",
        "GET /P20111229/startdata.asp HTTP/1.1\r\nHost: 127.0.0.1\nConnection: close\r\n\n",
        "GET /P20111229/startdata.asp HTTP/1.1\nHost: 127.0.0.1\r\nConnection: close\n\r\n",
    };
    for (const std::string& head : heads) {
        const std::string response = sendRawRequest(port(), head, 3000);
        EXPECT_EQ(responseStatus(response), 200) << head;
        EXPECT_EQ(responseBody(response), responseBody(data)) << head;
    }
    // Kept alive: two requests in one go, each line ended by a bare LF, answered in turn.
    const std::string yelto = responseBody(get(port(), "/ver/yelto.txt"));
    const std::string pair = "GET /ver/yelto.txt HTTP/1.1\nHost: a\n\nGET /ver/yelto.txt HTTP/1.1\nHost: a\nConnection: close\n\n";
    int fd = test::connectToLoopback(port());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::send(fd, pair.data(), pair.size(), MSG_NOSIGNAL), static_cast<ssize_t>(pair.size()));
    const std::string both = test::receiveFrom(fd, 3000);
    ::close(fd);
    const std::size_t second = both.find("HTTP/1.1 200", 1);
    ASSERT_NE(second, std::string::npos) << both.substr(0, 300);
    EXPECT_EQ(responseStatus(both), 200);
    EXPECT_EQ(responseBody(both.substr(second)), yelto);
}

TEST_F(SiteTest, SurvivesMalformedRequests) {
    const std::string malformed[] = {
        "garbage\r\n\r\n",
        "GET\r\n\r\n",
        "GET /ver/yelto.txt\r\n\r\n",
        "GET /ver/yelto.txt HTTP/1.1\r\nno colon here\r\n\r\n",
        "GET /ver/yelto.txt HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(20000, 'b') + "\r\n\r\n",
        "POST /x HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\nabc",
        "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
        "GET /ver/yelto.txt HTTP/1.1\r\nRange: bytes=999999-1\r\n\r\n",
        std::string("\0\1\2\3\xff\xfe\r\n\r\n", 10),
        std::string(3000, '\n'),
        "GET /" + std::string(5000, '%') + " HTTP/1.1\r\n\r\n",
        "",
    };
    for (const std::string& request : malformed) {
        std::string response = sendRawRequest(port(), request, 7000);
        int status = responseStatus(response);
        EXPECT_TRUE(status == 0 || status >= 200) << request.substr(0, 60);
        EXPECT_EQ(responseStatus(get(port(), "/ver/yelto.txt")), 200) << "after " << request.substr(0, 60);
    }
    EXPECT_TRUE(site->running());
}

TEST_F(SiteTest, AHundredKilobyteAddressIsRefusedAndTheSiteGoesOn) {
    std::string response = get(port(), "/" + std::string(100 * 1024, 'a'));
    EXPECT_EQ(responseStatus(response), 414);
    EXPECT_NE(responseBody(response).find("<html>"), std::string::npos);
    std::string query = get(port(), "/ver/yelto.txt?" + std::string(100 * 1024, 'q'));
    EXPECT_EQ(responseStatus(query), 414);
    EXPECT_EQ(responseBody(get(port(), "/ver/yelto.txt")), wwwFile("ver/yelto.txt"));
}

TEST_F(SiteTest, FiftyClientsAtOnceAllGetWholeAnswers) {
    const std::string yelto = wwwFile("ver/yelto.txt");
    const std::string reply = responseBody(get(port(), "/P20111229/startdata.asp"));
    ASSERT_FALSE(reply.empty());
    constexpr int kClients = 50;
    std::atomic<int> whole{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            bool ok = true;
            for (int round = 0; round < 4; ++round) {
                bool data = (i + round) % 2 == 0;
                std::string body = responseBody(get(port(), data ? "/P20111229/startdata.asp" : "/ver/yelto.txt"));
                ok = ok && body == (data ? reply : yelto);
            }
            if (ok) whole.fetch_add(1);
        });
    }
    go.store(true);
    for (auto& t : clients) t.join();
    EXPECT_EQ(whole.load(), kClients);
}

TEST_F(SiteTest, LogsOneLinePerRequest) {
    fs::path root = freshFolder("log-root");
    test::writeFileBytes((root / "a.txt").string(), "a");
    test::SiteProcess own(root.string());
    auto lines = [&] {
        std::vector<std::string> requestLines;
        for (const std::string& line : platform::splitText(own.log(), "\n"))
            if (line.rfind("127.0.0.1 ", 0) == 0) requestLines.push_back(line);
        return requestLines;
    };
    // A request is logged after its answer has gone out: the next one waits for that line,
    // so the log's order is the order of the requests.
    auto loggedSoon = [&](std::size_t n) {
        // Bounded, but long enough for a machine under heavy load (a shorter wait let the next
        // request overtake a line that had not been written yet).
        for (int i = 0; i < 3000 && lines().size() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    get(own.port(), "/a.txt");
    loggedSoon(1);
    get(own.port(), "/missing.htm?x=1");
    loggedSoon(2);
    get(own.port(), "/a.txt", "HEAD");
    loggedSoon(3);
    get(own.port(), "/" + std::string(200, 'z') + "\x01");
    loggedSoon(4);
    own.stop();
    const std::vector<std::string> requestLines = lines();
    ASSERT_EQ(requestLines.size(), 4u) << own.log();
    EXPECT_EQ(requestLines[0], "127.0.0.1 GET /a.txt 200 1");
    EXPECT_EQ(requestLines[1].rfind("127.0.0.1 GET /missing.htm?x=1 404 ", 0), 0u) << requestLines[1];
    EXPECT_EQ(requestLines[2].rfind("127.0.0.1 HEAD /a.txt 200", 0), 0u) << requestLines[2];
    EXPECT_NE(requestLines[3].find("%01"), std::string::npos) << "control bytes are escaped: " << requestLines[3];
}

TEST_F(SiteTest, RefusesABadCommandLine) {
    const char* program = std::getenv("TAVIMERE_SITE_PROGRAM");
    ASSERT_NE(program, nullptr);
    auto exitCode = [&](const std::string& args) {
        // Bounded, so a site that starts after all cannot hang the test (it then answers 124).
        int status = std::system(("timeout 10 " + std::string(program) + " " + args + " >/dev/null 2>&1").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(exitCode("--root /nonexistent/folder --listen 127.0.0.1:0"), 2);
    EXPECT_EQ(exitCode("--listen 127.0.0.1:99999"), 2);
    EXPECT_EQ(exitCode("--listen nonsense"), 2);
    EXPECT_EQ(exitCode("--bogus"), 2);
    EXPECT_EQ(exitCode("--help"), 0);
    // The port the suite's site holds cannot be taken twice.
    EXPECT_EQ(exitCode("--listen 127.0.0.1:" + std::to_string(port()) + " --root " + test::SiteProcess::defaultRoot()),
              1);
}

}  // namespace
