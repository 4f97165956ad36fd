#pragma once
// The part of the site that meets the clients before the HTTP library does.
//
// cpp-httplib 0.11 reads a request on one of its worker threads with a time-out per read
// only, so a client that sends one byte every few seconds holds a worker for good, and it
// takes any number of header lines. Here one thread reads the heads (and the small bodies)
// of every open connection at once, with epoll, and hands a request to a worker only when
// it is complete:
//  - the whole request must arrive within `requestTime` of its first byte (an idle
//    connection between requests is closed after `idleTime`); otherwise 408;
//  - a request line of at most `maxRequestLineBytes`; otherwise 414;
//  - at most `maxHeadBytes` bytes and `maxHeaderLines` lines of head; otherwise 431;
//  - a body only with Content-Length, at most `maxBodyBytes`; otherwise 413 or 501;
//  - a Range header that asks for more than one range is dropped, so the whole file is
//    answered once instead of one part per range.
// The worker then runs the library's request handling on exactly the bytes received (it
// never reads the socket itself) and writes the reply within `responseTime`.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavimere::site {

struct FrontLimits {
    std::chrono::milliseconds requestTime{10000};
    std::chrono::milliseconds idleTime{5000};
    std::chrono::milliseconds responseTime{30000};
    std::size_t maxRequestLineBytes = 8192;  // the library's own bound for the address
    std::size_t maxHeadBytes = 32 * 1024;
    std::size_t maxHeaderLines = 100;
    std::size_t maxBodyBytes = 64 * 1024;
    std::size_t maxRequestsPerConnection = 5;
    int workers = 32;
};

// What a request head needs before it goes on (pure functions, so tests and fuzzing reach
// them without a socket).
struct HeadCheck {
    enum class Verdict { Incomplete, Complete, AddressTooLong, TooLarge, BodyTooLarge, UnsupportedBody };
    Verdict verdict = Verdict::Incomplete;
    std::size_t headLength = 0;   // bytes up to and including the blank line
    std::size_t bodyLength = 0;   // from Content-Length
};
HeadCheck checkRequestHead(std::string_view received, const FrontLimits& limits);
// The head with every Range header dropped when the range set holds more than one range
// (or more than one Range header stands there).
std::string withoutMultipleRanges(std::string_view head);

class RequestFront {
public:
    // Handles one complete request on the stream; `closeConnection` asks for the last one.
    // Answers false when the connection must end.
    using Serve = std::function<bool(httplib::Stream& stream, bool closeConnection, bool& connectionClosed)>;
    // One log line for a request the front answered itself.
    using Log = std::function<void(const std::string& peer, int status)>;

    RequestFront(FrontLimits limits, Serve serve, Log log);
    ~RequestFront();
    RequestFront(const RequestFront&) = delete;
    RequestFront& operator=(const RequestFront&) = delete;

    // Takes over an accepted connection (closes it in the end).
    void adopt(int socket);
    // Closes every connection and waits for the workers' current requests.
    void stop();

private:
    struct Connection {
        int socket = -1;
        std::string received;
        bool started = false;  // a byte of the current request arrived
        std::chrono::steady_clock::time_point deadline;
        std::size_t requestsLeft = 0;
    };
    struct Job {
        Connection connection;
        std::string request;  // head (rewritten) and body
    };

    void readLoop();
    void workLoop();
    void enqueueNew(Connection c);
    void onReadable(Connection& c, bool& done);
    void refuse(Connection& c, int status);
    void closeConnection(Connection& c);

    FrontLimits limits_;
    Serve serve_;
    Log log_;
    int epoll_ = -1;
    int wake_ = -1;

    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::deque<Connection> incoming_;  // adopted or handed back by a worker
    std::deque<Job> jobs_;
    bool stopping_ = false;

    std::map<int, Connection> open_;  // the read thread's own
    std::thread reader_;
    std::vector<std::thread> workers_;
};

}  // namespace tavimere::site
