#pragma once
// The part of the site that meets the clients before the HTTP library does.
//
// cpp-httplib 0.11 reads a request on one of its worker threads with a time-out per read
// only, so a client that sends one byte every few seconds holds a worker for good, and it
// takes any number of header lines. Here one thread, with epoll, reads the heads (and the
// small bodies) of every open connection at once and writes every reply; a worker only
// turns a complete request into the bytes of its reply:
//  - a connection must send its first byte within `firstByteTime`; the whole request must
//    arrive within `requestTime` of its first byte (an idle connection between requests is
//    closed after `idleTime`); otherwise 408;
//  - a request line of at most `maxRequestLineBytes`; otherwise 414;
//  - at most `maxHeadBytes` bytes and `maxHeaderLines` lines of head; otherwise 431;
//    lines may end in CR LF or a bare LF;
//  - a body only with Content-Length, at most `maxBodyBytes`; otherwise 413 or 501;
//  - a Range header that asks for more than one range is dropped, so the whole file is
//    answered once instead of one part per range;
//  - at most `maxConnections` connections: a new one beyond them closes the one that has
//    waited longest without a complete request (503 when every one is being answered);
//  - at most `maxQueuedRequests` complete requests wait for a worker, and the replies not
//    yet taken by their clients hold at most `maxBufferedReplyBytes`; beyond either, 503.
// The worker runs the library's request handling on exactly the bytes received (it never
// touches the socket); the read thread then sends the reply without blocking as the client
// takes it, within `responseTime`, and reads the connection's next request only after it.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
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
    std::chrono::milliseconds firstByteTime{3000};
    std::size_t maxConnections = 512;
    std::size_t maxQueuedRequests = 64;
    std::size_t maxBufferedReplyBytes = 128u * 1024 * 1024;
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
// The head with every line ended by CR LF (a bare LF gets its CR), as the library reads it.
std::string withCrLfLineEnds(std::string_view head);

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
    using Clock = std::chrono::steady_clock;
    enum class State { Reading, Serving, Writing };
    struct Connection {
        int socket = -1;
        std::uint64_t serial = 0;  // tells a reply's connection from a later one on the same descriptor
        State state = State::Reading;
        std::string received;
        bool started = false;  // a byte of the current request arrived
        Clock::time_point deadline;
        Clock::time_point waitingSince;  // opened, or handed on its last complete request
        std::size_t requestsLeft = 0;
        std::string reply;  // being sent
        std::size_t sent = 0;
        bool keepOpen = false;  // after the reply
    };
    struct Job {
        int socket = -1;
        std::uint64_t serial = 0;
        std::string request;  // head (rewritten) and body
        bool last = false;
    };
    struct Reply {
        int socket = -1;
        std::uint64_t serial = 0;
        std::string bytes;
        bool keepOpen = false;
    };

    void readLoop();
    void workLoop();
    void wake();
    void admit(int socket, Clock::time_point now);
    // Each answers false when it closed the connection (the caller then forgets it).
    bool onReadable(Connection& c);
    bool handOn(Connection& c, std::size_t headLength, std::size_t bodyLength);
    bool startReply(Connection& c, Reply reply);
    bool sendSome(Connection& c);
    void refuse(Connection& c, int status);
    void closeConnection(Connection& c);

    FrontLimits limits_;
    Serve serve_;
    Log log_;
    int epoll_ = -1;
    int wake_ = -1;

    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::deque<int> incoming_;  // adopted sockets
    std::deque<Job> jobs_;
    std::deque<Reply> finished_;  // the workers' replies, for the read thread to send
    bool stopping_ = false;        // workers end
    bool readerStopping_ = false;  // the read thread ends (after the workers)

    // The read thread's own.
    std::map<int, Connection> open_;
    std::uint64_t nextSerial_ = 0;
    std::size_t bufferedReplyBytes_ = 0;

    std::thread reader_;
    std::vector<std::thread> workers_;
};

}  // namespace tavimere::site
