// httpGetBytes over libcurl against the stand-in site and against bare loopback servers.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "SiteProcess.h"
#include "TestHome.h"
#include "platform/Http.h"
#include "platform/text/Text.h"

namespace fs = std::filesystem;
using namespace tavimere;
using platform::httpGetBytes;

namespace {

// True while the process maps the HTTP library (libcurl's home).
bool httpLibraryMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libtavimere_http") != std::string::npos) return true;
    return false;
}

const std::string kNulBody = std::string("\0head\0\0middle\xb9\xab\0tail\0", 22);

class HttpTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        root = fs::path(test::prepareTestHome()) / "tmp" / "http-root";
        fs::remove_all(root);
        fs::create_directories(root / "ver");
        test::writeFileBytes((root / "nul.bin").string(), kNulBody);
        test::writeFileBytes((root / "empty.txt").string(), "");
        test::writeFileBytes((root / "page.htm").string(), "<html>" + platform::gbk("公司") + "</html>");
        std::string big;
        for (int i = 0; i < 300000; ++i) big += static_cast<char>(i * 7);
        test::writeFileBytes((root / "big.bin").string(), big);
        site = std::make_unique<test::SiteProcess>(root.string());
    }
    static void TearDownTestSuite() { site.reset(); }
    static std::string url(const std::string& path) { return site->address() + path; }
    static std::string file(const std::string& name) { return test::readFileBytes((root / name).string()); }

    static inline fs::path root;
    static inline std::unique_ptr<test::SiteProcess> site;
};

TEST_F(HttpTest, AnswersTheBodyAsBytes) {
    EXPECT_EQ(httpGetBytes(url("page.htm")), file("page.htm"));
    EXPECT_EQ(httpGetBytes(url("big.bin")), file("big.bin"));
    EXPECT_EQ(httpGetBytes(url("empty.txt")), "");
}

TEST_F(HttpTest, ABodyWithZeroBytesIsAnsweredWhole) {
    std::string body = httpGetBytes(url("nul.bin"));
    EXPECT_EQ(body.size(), kNulBody.size());
    EXPECT_EQ(body, kNulBody);
}

TEST_F(HttpTest, A404AnswersItsHtmlBytes) {
    std::string body = httpGetBytes(url("no-such-page.htm"));
    EXPECT_NE(body.find("<html>"), std::string::npos);
    EXPECT_NE(body.find("404"), std::string::npos);
}

TEST_F(HttpTest, NothingReceivedGivesEmptyBytes) {
    const int closedPort = test::unusedLoopbackPort();
    ASSERT_GT(closedPort, 0);
    const std::string cases[] = {
        "http://127.0.0.1:" + std::to_string(closedPort) + "/ver/yelto.txt",  // refused
        "",                                                                 // no address
        "not an address",
        "file://" + (root / "page.htm").string(),  // only http and https
        "ftp://127.0.0.1:" + std::to_string(site->port()) + "/page.htm",
        "gopher://127.0.0.1:" + std::to_string(site->port()) + "/",
    };
    for (const std::string& address : cases) EXPECT_EQ(httpGetBytes(address), "") << address;
}

TEST_F(HttpTest, SendsAGetWithTheTwoHeadersAndTheAddressAsGiven) {
    test::LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    const std::string path = "P20111229/companyname_gs/list.asp?key=" + platform::gbk("华盛") + "abc";
    EXPECT_EQ(httpGetBytes(server.address() + path), "ok");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& head = requests[0];
    EXPECT_EQ(head.rfind("GET /" + path + " HTTP/1.1\r\n", 0), 0u) << head;
    EXPECT_NE(head.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nConnection: close\r\n"), std::string::npos) << head;
}

// A key typed by a user may hold blanks, "#", tabs or line breaks: they reach the server
// percent-encoded, inside the one request target, and every other byte (GBK, "%", "+", "&",
// "?") arrives as it was given.
TEST_F(HttpTest, BytesATargetCannotCarryArriveEncoded) {
    const struct {
        std::string given;
        std::string received;
    } cases[] = {
        {"list.asp?key=" + platform::gbk("朔棠") + " Ltd.2", "list.asp?key=" + platform::gbk("朔棠") + "%20Ltd.2"},
        {"list.asp?key=a#b", "list.asp?key=a%23b"},
        {"list.asp?key=a\tb\r\nc\x7F", "list.asp?key=a%09b%0D%0Ac%7F"},
        {"list.asp?key=100%25+1&x=?", "list.asp?key=100%25+1&x=?"},
        {"a b/c d.htm", "a%20b/c%20d.htm"},
    };
    for (const auto& c : cases) {
        test::LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        EXPECT_EQ(httpGetBytes(server.address() + c.given), "ok") << c.given;
        auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u) << c.given;
        EXPECT_EQ(requests[0].rfind("GET /" + c.received + " HTTP/1.1\r\n", 0), 0u) << requests[0];
    }
}

TEST_F(HttpTest, ErrorStatusesStillAnswerTheBody) {
    test::LoopbackServer server("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\n\r\noops!");
    EXPECT_EQ(httpGetBytes(server.address()), "oops!");
}

TEST_F(HttpTest, ACutOffTransferGivesEmptyBytes) {
    test::LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part");
    EXPECT_EQ(httpGetBytes(server.address()), "");
}

TEST_F(HttpTest, ARedirectIsFollowedOverHttpButNeverToAFile) {
    test::LoopbackServer toFile("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(httpGetBytes(toFile.address()).find("root:"), std::string::npos);
    test::LoopbackServer toSite("HTTP/1.1 302 Found\r\nLocation: " + url("page.htm") +
                                "\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(httpGetBytes(toSite.address()), file("page.htm"));
}

TEST_F(HttpTest, ACancelCheckAbandonsAServerThatNeverAnswers) {
    test::LoopbackServer silent("");  // accepts and holds the connection without a word
    std::atomic<bool> cancel{false};
    std::string body = "unset";
    std::thread caller([&] { body = httpGetBytes(silent.address(), [&] { return cancel.load(); }); });
    ASSERT_TRUE(silent.waitForConnections(1));
    cancel.store(true);
    caller.join();  // returns long before the 60 s limit
    EXPECT_EQ(body, "");
}

// A loopback server that answers one connection with a body that never ends (no length,
// 64 KiB blocks) until the client goes away; bounded at 1 GiB and 30 s so that a client
// which keeps reading still ends the test.
class EndlessServer {
public:
    EndlessServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            throw std::runtime_error("EndlessServer: cannot listen");
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~EndlessServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Body bytes the client took before it went away (valid after the call returned).
    std::size_t sent() const { return sent_.load(); }

private:
    void serve() {
        int c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) return;
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
        bool ok = ::send(c, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size());
        const std::string block(65536, 'x');
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ok && sent_.load() < (std::size_t{1} << 30) && std::chrono::steady_clock::now() < end) {
            ssize_t n = ::send(c, block.data(), block.size(), MSG_NOSIGNAL);
            if (n <= 0) break;
            sent_.fetch_add(static_cast<std::size_t>(n));
        }
        ::close(c);
    }
    int listener_ = -1;
    int port_ = 0;
    std::atomic<std::size_t> sent_{0};
    std::thread thread_;
};

TEST_F(HttpTest, AnEndlessBodyIsCutAtTheBoundAndAnswersNothing) {
    EndlessServer endless;
    constexpr std::size_t kBound = 1024 * 1024;
    EXPECT_EQ(httpGetBytes(endless.address(), {}, kBound), "");
    // The transfer stopped soon after the bound: what the kernel buffers hold, not the whole
    // stream.
    EXPECT_LT(endless.sent(), 64 * kBound);
}

TEST_F(HttpTest, TheDefaultBoundStopsAnEndlessBodyToo) {
    EndlessServer endless;
    EXPECT_EQ(httpGetBytes(endless.address()), "");
    EXPECT_LT(endless.sent(), 4 * platform::kDefaultHttpBodyLimit);
}

TEST_F(HttpTest, ABodyUpToTheBoundIsAnsweredAndOneByteMoreIsNot) {
    const std::string big = file("big.bin");
    EXPECT_EQ(httpGetBytes(url("big.bin"), {}, big.size()), big);
    EXPECT_EQ(httpGetBytes(url("big.bin"), {}, big.size() - 1), "");
    // Announced longer than the bound: refused before the body is read.
    test::LoopbackServer announced("HTTP/1.1 200 OK\r\nContent-Length: 5000000\r\n\r\nabc");
    EXPECT_EQ(httpGetBytes(announced.address(), {}, 1000), "");
    // Without a length (chunked), counted as it arrives.
    test::LoopbackServer chunked(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
        "5\r\nabcde\r\n5\r\nfghij\r\n0\r\n\r\n");
    EXPECT_EQ(httpGetBytes(chunked.address(), {}, 10), "abcdefghij");
    test::LoopbackServer chunkedLong(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
        "5\r\nabcde\r\n5\r\nfghij\r\n0\r\n\r\n");
    EXPECT_EQ(httpGetBytes(chunkedLong.address(), {}, 9), "");
}

TEST_F(HttpTest, SeveralThreadsAtOnce) {
    const std::string expectedPage = file("page.htm");
    const std::string expectedBig = file("big.bin");
    std::atomic<int> right{0};
    std::vector<std::thread> threads;
    constexpr int kThreads = 16, kCalls = 6;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i) {
                bool big = (t + i) % 3 == 0;
                if (httpGetBytes(url(big ? "big.bin" : "page.htm")) == (big ? expectedBig : expectedPage))
                    right.fetch_add(1);
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(right.load(), kThreads * kCalls);
}

// libcurl is mapped only while a request runs: loaded by the request, unloaded once no other
// runs, and loaded again by the next (which answers as the first did).
TEST_F(HttpTest, TheHttpLibraryIsMappedOnlyWhileARequestRuns) {
    EXPECT_EQ(httpGetBytes(url("page.htm")), file("page.htm"));
    EXPECT_FALSE(httpLibraryMapped());
    test::LoopbackServer silent("");
    std::atomic<bool> cancel{false}, seenMapped{false};
    std::thread caller([&] {
        httpGetBytes(silent.address(), [&] {
            if (httpLibraryMapped()) seenMapped.store(true);
            return cancel.load();
        });
    });
    ASSERT_TRUE(silent.waitForConnections(1));
    // A second request while the first runs shares the loaded library and leaves it loaded.
    EXPECT_EQ(httpGetBytes(url("nul.bin")), kNulBody);
    EXPECT_TRUE(httpLibraryMapped());
    cancel.store(true);
    caller.join();
    EXPECT_TRUE(seenMapped.load());
    EXPECT_FALSE(httpLibraryMapped());
    EXPECT_EQ(httpGetBytes(url("page.htm")), file("page.htm"));
    EXPECT_FALSE(httpLibraryMapped());
}

}  // namespace
