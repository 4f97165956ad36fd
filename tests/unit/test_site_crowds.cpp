// The stand-in site against crowds of hostile clients on a real loopback port: clients that
// read their replies one byte a second, a flood of connections that never send a word, and
// thousands of complete requests with large bodies. A normal client is served meanwhile and
// the site's memory stays bounded.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "SiteProcess.h"
#include "TestHome.h"

namespace fs = std::filesystem;
using namespace tavimere;
using test::responseBody;
using test::responseStatus;
using test::sendRawRequest;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLargeFile = "/P20111229/wnl2/lunar.js";

// A root with a small page and the site's own P20111229 (generation data, lunar.js).
fs::path siteRoot(const std::string& name) {
    fs::path root = fs::path(test::prepareTestHome()) / "tmp" / name;
    fs::remove_all(root);
    fs::create_directories(root);
    test::writeFileBytes((root / "page.htm").string(), "<html>page</html>");
    fs::copy(fs::path(test::SiteProcess::defaultRoot()) / "P20111229", root / "P20111229", fs::copy_options::recursive);
    return root;
}

// Room for as many descriptors as a case opens (the site inherits the limit).
void allowDescriptors(rlim_t wanted) {
    rlimit l{};
    ::getrlimit(RLIMIT_NOFILE, &l);
    if (l.rlim_cur >= wanted) return;
    l.rlim_cur = std::min(wanted, l.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &l);
}

std::string get(int port, const std::string& target, int timeoutMs) {
    return sendRawRequest(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
                          timeoutMs);
}

// Clients that each ask for the large file five times in one go and then take the replies
// one byte at a time.
std::vector<int> slowReaders(int port, int count) {
    std::string requests;
    for (int i = 0; i < 5; ++i) requests += std::string("GET ") + kLargeFile + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<int> fds;
    for (int i = 0; i < count; ++i) {
        int fd = test::connectToLoopback(port, 1024);
        if (fd < 0) break;
        ::send(fd, requests.data(), requests.size(), MSG_NOSIGNAL);
        fds.push_back(fd);
    }
    return fds;
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

TEST(SiteCrowds, ClientsThatReadOneByteASecondNeverKeepANormalClientWaiting) {
    const fs::path root = siteRoot("slow-readers");
    const std::string file = test::readFileBytes((root / "P20111229/wnl2/lunar.js").string());
    ASSERT_GT(file.size(), 100000u);
    test::SiteProcess site(root.string());
    // More slow readers than the site has workers.
    std::vector<int> slow = slowReaders(site.port(), 40);
    ASSERT_EQ(slow.size(), 40u);
    std::vector<std::string> taken(slow.size());
    for (int second = 0; second < 3; ++second) {
        for (std::size_t i = 0; i < slow.size(); ++i) {
            char c;
            if (::recv(slow[i], &c, 1, MSG_DONTWAIT) == 1) taken[i] += c;
        }
        for (int request = 0; request < 2; ++request) {
            const std::string response = get(site.port(), "/page.htm", 5000);
            EXPECT_EQ(responseStatus(response), 200) << "second " << second;
            EXPECT_EQ(responseBody(response), "<html>page</html>");
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    // Every slow reader is being answered, and a reader that speeds up gets its five
    // replies whole, in order (the site closes the connection after the fifth).
    for (const std::string& t : taken) {
        EXPECT_FALSE(t.empty());
        EXPECT_EQ(std::string("HTTP/1.1 200 OK").rfind(t, 0), 0u) << t;
    }
    std::string rest;
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < until) {
        pollfd p{slow[0], POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) break;
        char buffer[65536];
        ssize_t n = ::recv(slow[0], buffer, sizeof buffer, 0);
        if (n <= 0) break;
        rest.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string all = taken[0] + rest;
    std::size_t at = 0;
    for (int reply = 0; reply < 5; ++reply) {
        ASSERT_EQ(all.compare(at, 15, "HTTP/1.1 200 OK"), 0) << "reply " << reply;
        std::size_t body = all.find("\r\n\r\n", at);
        ASSERT_NE(body, std::string::npos);
        ASSERT_EQ(all.compare(body + 4, file.size(), file), 0) << "reply " << reply;
        at = body + 4 + file.size();
    }
    EXPECT_EQ(at, all.size());
    for (int fd : slow) ::close(fd);
    EXPECT_TRUE(site.running());
}

TEST(SiteCrowds, AFloodOfSilentConnectionsLeavesRoomForANormalClient) {
    allowDescriptors(4096);
    test::SiteProcess site(siteRoot("idle-flood").string());
    // One client holds 600 connections that send nothing, more than the site keeps, and
    // opens a new one for each the site closes.
    constexpr int kFlood = 600;
    std::atomic<bool> done{false};
    std::atomic<int> held{0};
    std::atomic<long> reopened{0};
    std::thread flood([&] {
        std::vector<pollfd> fds;
        for (int i = 0; i < kFlood; ++i) {
            int fd = test::connectToLoopback(site.port());
            if (fd >= 0) fds.push_back({fd, POLLIN, 0});
        }
        held.store(static_cast<int>(fds.size()));
        while (!done.load()) {
            if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
            for (pollfd& p : fds) {
                if (p.revents == 0) continue;
                char buffer[4096];
                if (::recv(p.fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) continue;
                ::close(p.fd);
                p.fd = test::connectToLoopback(site.port());
                p.revents = 0;
                reopened.fetch_add(1);
                if (p.fd < 0) {
                    done.store(true);
                    break;
                }
            }
        }
        for (pollfd& p : fds)
            if (p.fd >= 0) ::close(p.fd);
    });
    for (int i = 0; i < 200 && held.load() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(held.load(), kFlood);
    // A normal client's requests over some seconds of the flood.
    constexpr int kRequests = 40;
    int answered = 0;
    for (int i = 0; i < kRequests; ++i) {
        const std::string response = get(site.port(), "/page.htm", 5000);
        if (responseStatus(response) == 200 && responseBody(response) == "<html>page</html>") ++answered;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    done.store(true);
    flood.join();
    EXPECT_GE(answered, kRequests * 95 / 100) << reopened.load() << " connections reopened";
    // The flood was really kept at the bound: the site closed silent connections meanwhile.
    EXPECT_GT(reopened.load(), 0);
    EXPECT_TRUE(site.running());
}

TEST(SiteCrowds, ThousandsOfRequestsWithLargeBodiesKeepTheSiteMemoryBounded) {
    allowDescriptors(12000);
    test::SiteProcess site(siteRoot("queue").string());
    // Slow readers first: a site whose workers write the replies is then out of workers.
    std::vector<int> slow = slowReaders(site.port(), 40);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long before = residentKilobytes(site.pid());
    ASSERT_GT(before, 0);
    // 5,000 connections, each sending a complete request with a 64 KB body and reading nothing.
    const std::string request = "GET /page.htm HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 65536\r\n\r\n" +
                                std::string(65536, 'b');
    std::vector<int> fds;
    long peak = before;
    const auto until = Clock::now() + std::chrono::seconds(60);
    for (int i = 0; i < 5000 && Clock::now() < until; ++i) {
        int fd = test::connectToLoopback(site.port());
        if (fd < 0) continue;
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        fds.push_back(fd);
        if (i % 250 == 0) peak = std::max(peak, residentKilobytes(site.pid()));
    }
    for (int i = 0; i < 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        peak = std::max(peak, residentKilobytes(site.pid()));
    }
    EXPECT_GT(fds.size(), 4000u);
    // Every request kept in full would take over 300 MB.
    std::printf("resident: %ld kB before, %ld kB at most\n", before, peak);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // (The sanitizers keep freed memory aside and shadow all of it, so the figure says
    // nothing there.)
    EXPECT_LT(peak - before, 160L * 1024);
#endif
    for (int fd : fds) ::close(fd);
    for (int fd : slow) ::close(fd);
    const std::string response = get(site.port(), "/page.htm", 5000);
    EXPECT_EQ(responseStatus(response), 200);
    EXPECT_TRUE(site.running());
}

}  // namespace
