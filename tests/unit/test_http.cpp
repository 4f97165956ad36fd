// httpGetBytes over libcurl against the stand-in site and against bare loopback servers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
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

}  // namespace
