// The stand-in site against hostile clients and odd files under its root: slow senders,
// floods of header lines, many ranges, pipes, links swapped while it serves, value files it
// cannot send. In every case it keeps answering a normal request, and it stops on SIGTERM.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "SiteProcess.h"
#include "TestHome.h"
#include "platform/text/Text.h"

namespace fs = std::filesystem;
using namespace tavimere;
using platform::gbk;
using test::responseBody;
using test::responseStatus;
using test::sendRawRequest;

namespace {

using Clock = std::chrono::steady_clock;

std::string get(int port, const std::string& target, const std::string& extraHeaders = "", int timeoutMs = 10000) {
    return sendRawRequest(
        port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders + "Connection: close\r\n\r\n",
        timeoutMs);
}

fs::path freshFolder(const std::string& name) {
    fs::path p = fs::path(test::prepareTestHome()) / "tmp" / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// A root with a page and the site's own generation data.
fs::path siteRoot(const std::string& name) {
    fs::path root = freshFolder(name);
    test::writeFileBytes((root / "page.htm").string(), "<html>page</html>");
    fs::copy(fs::path(test::SiteProcess::defaultRoot()) / "P20111229", root / "P20111229", fs::copy_options::recursive);
    return root;
}

// The normal request every case checks: answered whole, well before the site's own
// per-request time bound of 10 s would free a worker held by a hostile client.
void expectNormalRequestAnswered(int port, const char* during) {
    std::string response = get(port, "/page.htm", "", 5000);
    EXPECT_EQ(responseStatus(response), 200) << during;
    EXPECT_EQ(responseBody(response), "<html>page</html>") << during;
}

TEST(SiteHostileClients, SlowClientsDoNotStallTheSiteAndAreCutOffInTheEnd) {
    test::SiteProcess site(siteRoot("slow").string());
    // More slow connections than the site has workers, each sending a header byte now and
    // then and never finishing its request.
    constexpr int kSlow = 100;
    std::vector<int> slow;
    for (int i = 0; i < kSlow; ++i) {
        int fd = test::connectToLoopback(site.port());
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::send(fd, "GET /page.htm HTTP/1.1\r\nX-Slow: ", 32, MSG_NOSIGNAL), 32);
        slow.push_back(fd);
    }
    for (int round = 0; round < 3; ++round) {
        for (int fd : slow) ::send(fd, "a", 1, MSG_NOSIGNAL);
        expectNormalRequestAnswered(site.port(), "slow clients");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    // The whole request has a time bound: a slow client is answered 408 and closed, however
    // steadily it keeps sending.
    std::atomic<bool> done{false};
    std::thread dripping([&] {
        while (!done.load()) {
            ::send(slow[1], "b", 1, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    const std::string cut = test::receiveFrom(slow[0], 20000);
    const std::string cutDripping = test::receiveFrom(slow[1], 20000);
    done.store(true);
    dripping.join();
    EXPECT_EQ(responseStatus(cut), 408);
    EXPECT_EQ(responseStatus(cutDripping), 408);
    for (int fd : slow) ::close(fd);
    expectNormalRequestAnswered(site.port(), "after the slow clients");
    EXPECT_TRUE(site.running());
}

TEST(SiteHostileClients, AFloodOfHeaderLinesIsRefusedAndOthersAreServedMeanwhile) {
    test::SiteProcess site(siteRoot("headers").string());
    // Header lines sent as fast as the site takes them, bounded at 2 million lines (26 MB).
    int fd = test::connectToLoopback(site.port());
    ASSERT_GE(fd, 0);
    std::atomic<long> sentLines{0};
    std::thread flood([&] {
        const std::string head = "GET /page.htm HTTP/1.1\r\n";
        ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
        std::string block;
        for (int i = 0; i < 1000; ++i) block += "X-Many: 123\r\n";
        while (sentLines.load() < 2000000) {
            if (::send(fd, block.data(), block.size(), MSG_NOSIGNAL) <= 0) break;  // the site closed it
            sentLines.fetch_add(1000);
        }
    });
    expectNormalRequestAnswered(site.port(), "a header flood");
    flood.join();
    const std::string response = test::receiveFrom(fd, 2000);
    ::close(fd);
    EXPECT_LT(sentLines.load(), 2000000) << "the site read on and on";
    // The refusal may be lost to the reset of a connection still sending; when it arrived it is 431.
    if (!response.empty()) {
        EXPECT_EQ(responseStatus(response), 431);
    }
    // A head of many lines sent at once is refused with 431; a hundred lines are fine.
    std::string many;
    for (int i = 0; i < 150; ++i) many += "X-H" + std::to_string(i) + ": v\r\n";
    EXPECT_EQ(responseStatus(get(site.port(), "/page.htm", many)), 431);
    std::string some;
    for (int i = 0; i < 90; ++i) some += "X-H" + std::to_string(i) + ": v\r\n";
    EXPECT_EQ(responseStatus(get(site.port(), "/page.htm", some)), 200);
    expectNormalRequestAnswered(site.port(), "after the header flood");
}

TEST(SiteHostileClients, ManyRangesAnswerTheWholeFileOnce) {
    fs::path root = siteRoot("ranges");
    std::string file;
    for (int i = 0; i < 4000; ++i) file += static_cast<char>('a' + i % 26);
    test::writeFileBytes((root / "data.txt").string(), file);
    test::SiteProcess site(root.string());
    std::string ranges = "bytes=0-1";
    for (int i = 1; i < 2725; ++i) ranges += "," + std::to_string(i) + "-" + std::to_string(i + 1000);
    std::thread client([&] {
        std::string response = get(site.port(), "/data.txt", "Range: " + ranges + "\r\n");
        EXPECT_EQ(responseStatus(response), 200);
        EXPECT_EQ(responseBody(response), file);
    });
    expectNormalRequestAnswered(site.port(), "a many-range request");
    client.join();
    // Two Range headers: the same.
    std::string twice = get(site.port(), "/data.txt", "Range: bytes=0-9\r\nRange: bytes=10-19\r\n");
    EXPECT_EQ(responseStatus(twice), 200);
    EXPECT_EQ(responseBody(twice), file);
    // One range is still answered as a part.
    std::string one = get(site.port(), "/data.txt", "Range: bytes=0-9\r\n");
    EXPECT_EQ(responseStatus(one), 206);
    EXPECT_EQ(responseBody(one), file.substr(0, 10));
    EXPECT_NE(one.find("Content-Range: bytes 0-9/4000"), std::string::npos) << one.substr(0, 300);
}

TEST(SiteHostileFiles, APipeUnderTheRootNeitherBlocksTheSiteNorItsStop) {
    fs::path root = siteRoot("fifo");
    fs::remove(root / "P20111229" / "startdata" / "words.txt");
    ASSERT_EQ(::mkfifo((root / "P20111229" / "startdata" / "words.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((root / "pipe.htm").c_str(), 0600), 0);
    test::SiteProcess site(root.string());
    // Far more requests for the pipes than the site has workers.
    std::vector<std::thread> clients;
    std::atomic<int> notFound{0};
    for (int i = 0; i < 80; ++i) {
        clients.emplace_back([&, i] {
            std::string r = get(site.port(), i % 2 ? "/pipe.htm" : "/P20111229/startdata.asp", "", 5000);
            if (responseStatus(r) == 404) notFound.fetch_add(1);
        });
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(notFound.load(), 80);
    expectNormalRequestAnswered(site.port(), "requests for pipes");
    // SIGTERM ends it (SiteProcess would fall back to SIGKILL after its grace period; the
    // site's own exit code tells which).
    const auto before = Clock::now();
    site.stop();
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - before).count(), 5);
    EXPECT_FALSE(site.running());
}

TEST(SiteHostileFiles, LinksOutOfTheRootNeverLeakAnOutsideFile) {
    fs::path base = freshFolder("linked");
    fs::path root = base / "www";
    fs::create_directories(root / "ver");
    const std::string secret = "SECRET-OUTSIDE";
    // A "startdata" folder that is a link to a folder outside the root, holding value files.
    fs::create_directories(base / "outside");
    for (const char* f : {"twochar.txt", "count.txt", "words.txt", "chars.txt", "network.txt", "score.txt"})
        test::writeFileBytes((base / "outside" / f).string(), secret);
    fs::create_directories(root / "P20111229");
    fs::create_symlink(base / "outside", root / "P20111229" / "startdata");
    test::writeFileBytes((root / "page.htm").string(), "<html>page</html>");
    test::SiteProcess site(root.string());
    std::string data = get(site.port(), "/P20111229/startdata.asp");
    EXPECT_EQ(responseStatus(data), 404);
    EXPECT_EQ(data.find(secret), std::string::npos);
    // A link inside the root that leads to the generation data inside the root is followed.
    fs::remove(root / "P20111229" / "startdata");
    fs::create_directories(root / "data");
    fs::copy(fs::path(test::SiteProcess::defaultRoot()) / "P20111229" / "startdata", root / "data" / "startdata",
             fs::copy_options::recursive);
    fs::create_symlink("../data/startdata", root / "P20111229" / "startdata");
    EXPECT_EQ(responseStatus(get(site.port(), "/P20111229/startdata.asp")), 200);
    EXPECT_EQ(responseStatus(get(site.port(), "/P20111229/startdata/count.txt")), 200);
}

TEST(SiteHostileFiles, AFileSwappedForALinkWhileServedNeverLeaksTheOutsideFile) {
    fs::path base = freshFolder("swap");
    fs::path root = base / "www";
    fs::create_directories(root / "a");
    const std::string secret = "SECRET-OUTSIDE-THE-ROOT";
    test::writeFileBytes((base / "secret.txt").string(), secret);
    test::writeFileBytes((root / "a" / "inside.txt").string(), "inside");
    fs::create_directories(base / "outdir");
    test::writeFileBytes((base / "outdir" / "inside.txt").string(), secret);
    test::SiteProcess site(root.string());
    // One thread swaps the file for a link out and back, another swaps the folder.
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const fs::path file = root / "a" / "inside.txt";
        const fs::path link = root / "a" / "link.tmp";
        const fs::path plain = root / "a" / "plain.tmp";
        test::writeFileBytes(plain.string(), "inside");
        while (!stop.load()) {
            std::error_code ec;
            fs::create_symlink(base / "secret.txt", link, ec);
            fs::rename(link, file, ec);
            test::writeFileBytes(plain.string(), "inside");
            fs::rename(plain, file, ec);
            fs::create_directories(root / "b", ec);
            fs::create_symlink(base / "outdir", root / "b.tmp", ec);
            fs::rename(root / "b.tmp", root / "c", ec);
            fs::remove(root / "c", ec);
            fs::create_directories(root / "c", ec);
            test::writeFileBytes((root / "c" / "inside.txt").string(), "inside");
        }
    });
    int leaked = 0, served = 0;
    const auto end = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < end) {
        for (const char* target : {"/a/inside.txt", "/c/inside.txt"}) {
            std::string r = get(site.port(), target);
            if (r.find(secret) != std::string::npos) ++leaked;
            if (responseBody(r) == "inside") ++served;
        }
    }
    stop.store(true);
    swapper.join();
    EXPECT_EQ(leaked, 0);
    EXPECT_GT(served, 0);
}

// Runs the site on a root and answers its exit code and standard error (bounded in time).
std::pair<int, std::string> runSite(const fs::path& root) {
    const char* program = std::getenv("TAVIMERE_SITE_PROGRAM");
    const std::string errors = (root.parent_path() / (root.filename().string() + ".err")).string();
    int status = std::system(("timeout 10 " + std::string(program) + " --listen 127.0.0.1:0 --root " +
                              root.string() + " >/dev/null 2>" + errors)
                                 .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::readFileBytes(errors)};
}

TEST(SiteHostileFiles, ValueFilesThatCannotBeSentKeepTheSiteFromStarting) {
    ASSERT_NE(std::getenv("TAVIMERE_SITE_PROGRAM"), nullptr);
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"saved as utf-8", "network.txt", "网络数据已就绪"},
        {"utf-8 pool", "twochar.txt", "华盛达信恒泰"},
        {"lone lead byte at the end", "chars.txt", gbk("金华") + "\xB0"},
        {"separator", "score.txt", "a/b"},
        {"separator at the start", "words.txt", "/" + gbk("兴旺")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path root = siteRoot(std::string("values-") + c.file);
        test::writeFileBytes((root / "P20111229" / "startdata" / c.file).string(), c.bytes);
        auto [code, errors] = runSite(root);
        EXPECT_EQ(code, 2);
        EXPECT_NE(errors.find(std::string("P20111229/startdata/") + c.file), std::string::npos) << errors;
    }
    // The site's own data start (and are ended by the time bound: exit code 124).
    EXPECT_EQ(runSite(siteRoot("values-good")).first, 124);
}

}  // namespace
