// ctest-label: threads
// The site's request front in process: where a head ends (CR LF or bare LF lines), how a
// head is handed to the library, the bound on requests waiting for a worker, and which
// connection makes room at the connection bound.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RequestFront.h"

using namespace tavimere::site;

namespace {

using Verdict = HeadCheck::Verdict;

TEST(SiteFrontHeads, AHeadEndsAtItsFirstEmptyLineWhateverItsLinesEndWith) {
    struct Case {
        const char* received;
        Verdict verdict;
        std::size_t headLength;
    };
    const Case cases[] = {
        {"GET / HTTP/1.1\r\nHost: a\r\n\r\n", Verdict::Complete, 27},
        {"GET / HTTP/1.1\nHost: a\n\n", Verdict::Complete, 24},
        {"GET / HTTP/1.1\r\nHost: a\n\r\n", Verdict::Complete, 26},
        {"GET / HTTP/1.1\nHost: a\r\n\n", Verdict::Complete, 25},
        {"GET / HTTP/1.1\n\nGET /next HTTP/1.1\n\n", Verdict::Complete, 16},
        {"GET / HTTP/1.1\nHost: a\n", Verdict::Incomplete, 0},
        {"GET / HTTP/1.1\nHost: a\n\r", Verdict::Incomplete, 0},
        {"GET / HTTP/1.1\r\nHost: a\r\n", Verdict::Incomplete, 0},
        {"GET / HTTP/1.1", Verdict::Incomplete, 0},
    };
    for (const Case& c : cases) {
        HeadCheck check = checkRequestHead(c.received, FrontLimits{});
        EXPECT_EQ(check.verdict, c.verdict) << c.received;
        EXPECT_EQ(check.headLength, c.headLength) << c.received;
    }
    // The bounds hold for bare LF lines as well.
    std::string many = "GET / HTTP/1.1\n";
    for (int i = 0; i < 150; ++i) many += "X-H: v\n";
    EXPECT_EQ(checkRequestHead(many, FrontLimits{}).verdict, Verdict::TooLarge);
    const HeadCheck body = checkRequestHead("POST / HTTP/1.1\nContent-Length: 5\n\nabcde", FrontLimits{});
    EXPECT_EQ(body.verdict, Verdict::Complete);
    EXPECT_EQ(body.bodyLength, 5u);
    EXPECT_EQ(checkRequestHead("GET / HTTP/1.1\nTransfer-Encoding: chunked\n\n", FrontLimits{}).verdict,
              Verdict::UnsupportedBody);
}

TEST(SiteFrontHeads, LinesReachTheLibraryEndedByCrLf) {
    EXPECT_EQ(withCrLfLineEnds("GET / HTTP/1.1\nHost: a\r\nX: b\n\n"), "GET / HTTP/1.1\r\nHost: a\r\nX: b\r\n\r\n");
    EXPECT_EQ(withCrLfLineEnds("GET / HTTP/1.1\r\n\r\n"), "GET / HTTP/1.1\r\n\r\n");
    EXPECT_EQ(withCrLfLineEnds("\n"), "\r\n");
    // A multi-range header on a bare LF line is still dropped.
    EXPECT_EQ(withoutMultipleRanges(withCrLfLineEnds("GET / HTTP/1.1\nRange: bytes=0-1,3-4\nHost: a\n\n")),
              "GET / HTTP/1.1\r\nHost: a\r\n\r\n");
}

// A client end of a connection the front has adopted.
struct Pair {
    int client = -1;
    int server = -1;
};
Pair connection() {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return {};
    return {fds[0], fds[1]};
}

// What arrives on fd until it closes or `timeoutMs` pass without data; `closed` tells which.
std::string receive(int fd, int timeoutMs, bool* closed = nullptr) {
    std::string out;
    if (closed) *closed = false;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return out;
        char buffer[4096];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            if (closed) *closed = true;
            return out;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

const std::string kRequest = "GET / HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n";
const std::string kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

// A request handler that holds its worker until released, answering kReply.
struct PinnedWorkers {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    int serving = 0;

    RequestFront::Serve serve() {
        return [this](httplib::Stream& stream, bool, bool& closed) {
            std::unique_lock lock(mutex);
            ++serving;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
            stream.write(kReply.data(), kReply.size());
            closed = true;
            return true;
        };
    }
    bool waitServing(int n) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return serving >= n; });
    }
    void release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

TEST(SiteFrontQueue, RequestsBeyondTheQueueBoundAre503AndTheQueuedOnesAreAnswered) {
    PinnedWorkers pinned;
    FrontLimits limits;
    limits.workers = 1;
    limits.maxQueuedRequests = 2;
    RequestFront front(limits, pinned.serve(), nullptr);
    std::vector<Pair> clients;
    // One request at the worker, then two waiting, then two too many.
    for (int i = 0; i < 5; ++i) {
        Pair p = connection();
        ASSERT_GE(p.client, 0);
        clients.push_back(p);
        ASSERT_EQ(::send(p.client, kRequest.data(), kRequest.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(kRequest.size()));
        front.adopt(p.server);
        if (i == 0) {
            ASSERT_TRUE(pinned.waitServing(1));
        }
        if (i >= 3) {
            bool closed = false;
            const std::string refused = receive(p.client, 5000, &closed);
            EXPECT_EQ(refused.rfind("HTTP/1.1 503 ", 0), 0u) << i << ": " << refused;
            EXPECT_TRUE(closed);
        }
    }
    pinned.release();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(receive(clients[i].client, 5000), kReply) << i;
    front.stop();
    for (const Pair& p : clients) ::close(p.client);
}

TEST(SiteFrontConnections, AtTheBoundTheLongestWaitingConnectionMakesRoom) {
    FrontLimits limits;
    limits.maxConnections = 3;
    limits.workers = 2;
    RequestFront front(
        limits,
        [](httplib::Stream& stream, bool, bool& closed) {
            stream.write(kReply.data(), kReply.size());
            closed = true;
            return true;
        },
        nullptr);
    // Three silent connections, the oldest first.
    std::vector<Pair> silent;
    for (int i = 0; i < 3; ++i) {
        silent.push_back(connection());
        front.adopt(silent.back().server);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A fourth with a request: the oldest silent one is closed (without a reply), the
    // newcomer is answered, the other two stay.
    Pair fresh = connection();
    ::send(fresh.client, kRequest.data(), kRequest.size(), MSG_NOSIGNAL);
    front.adopt(fresh.server);
    EXPECT_EQ(receive(fresh.client, 5000), kReply);
    bool closed = false;
    EXPECT_EQ(receive(silent[0].client, 2000, &closed), "");
    EXPECT_TRUE(closed);
    for (int i = 1; i < 3; ++i) {
        pollfd p{silent[i].client, POLLIN, 0};
        EXPECT_EQ(::poll(&p, 1, 0), 0) << i;
    }
    front.stop();
    for (const Pair& p : silent) ::close(p.client);
    ::close(fresh.client);
}

TEST(SiteFrontConnections, ASilentConnectionEndsSoonAStartedRequestGets408) {
    FrontLimits limits;
    limits.firstByteTime = std::chrono::milliseconds(300);
    limits.requestTime = std::chrono::milliseconds(1500);
    limits.workers = 1;
    RequestFront front(limits, [](httplib::Stream&, bool, bool&) { return false; }, nullptr);
    Pair silent = connection();
    Pair started = connection();
    ::send(started.client, "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL);
    front.adopt(silent.server);
    front.adopt(started.server);
    bool closed = false;
    EXPECT_EQ(receive(silent.client, 5000, &closed), "");
    EXPECT_TRUE(closed);
    // The silent one ends first, well before the started request's own bound.
    pollfd p{started.client, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0);
    const std::string timedOut = receive(started.client, 5000, &closed);
    EXPECT_EQ(timedOut.rfind("HTTP/1.1 408 ", 0), 0u) << timedOut;
    EXPECT_TRUE(closed);
    front.stop();
    ::close(silent.client);
    ::close(started.client);
}

}  // namespace
