/*
 * Collects requests from many sockets on one thread and lets a pool of workers answer them. A
 * connection enters through adopt into incoming_, moves to the read thread's open_, and once its
 * request is complete travels inside a Job through jobs_ to a worker, which closes it or puts it
 * back into incoming_. At each moment one place owns the socket, so open_ needs no lock, while
 * incoming_, jobs_ and stopping_ are guarded by mutex_. The eventfd wake_ gets the read thread out
 * of epoll_wait when incoming_ or stopping_ changes, and workAvailable_ does the same for the
 * workers.
 */
#include "RequestFront.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace tavimere::site {

namespace {

using Clock = std::chrono::steady_clock;

// Compares just the start of the line, and lowers only the line's letters, so `name` must already
// be lower case.
bool sameNameIgnoringCase(std::string_view line, std::string_view name) {
    if (line.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = line[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != name[i]) return false;
    }
    return true;
}

// The value of a header line "Name: value" when its name is `name` (lower case), else nothing.
std::optional<std::string_view> headerValue(std::string_view line, std::string_view name) {
    // The colon must follow the name at once, which keeps "Ranges: x" from passing as "range".
    if (!sameNameIgnoringCase(line, name) || line.size() <= name.size() || line[name.size()] != ':')
        return std::nullopt;
    std::string_view v = line.substr(name.size() + 1);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == '\r' || v.back() == '\n' || v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    return v;
}

// Calls f(line) for every header line of a complete head (request line and blank line left out).
template <typename F>
void forEachHeaderLine(std::string_view head, F&& f) {
    // Starting after the first '\n' skips the request line. Each line is passed with its line end,
    // so a caller can copy it unchanged.
    std::size_t start = head.find('\n');
    if (start == std::string_view::npos) return;
    ++start;
    while (start < head.size()) {
        std::size_t end = head.find('\n', start);
        // An unfinished last line runs to the end of the head, and the next start is then
        // head.size(), which ends the loop.
        if (end == std::string_view::npos) end = head.size() - 1;
        std::string_view line = head.substr(start, end + 1 - start);
        if (line != "\r\n") f(line);
        start = end + 1;
    }
}

// Needs a socket that is still open; "-" stands in when the peer can't be determined.
std::string peerOf(int socket) {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&a), &len) != 0) return "-";
    char text[INET6_ADDRSTRLEN] = "-";
    if (a.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&a)->sin_addr, text, sizeof text);
    else if (a.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&a)->sin6_addr, text, sizeof text);
    return text;
}

// When the call fails, ip and port keep what the caller had in them.
void addressOf(int socket, bool local, std::string& ip, int& port) {
    sockaddr_storage a{};
    socklen_t len = sizeof a;
    int r = local ? ::getsockname(socket, reinterpret_cast<sockaddr*>(&a), &len)
                  : ::getpeername(socket, reinterpret_cast<sockaddr*>(&a), &len);
    if (r != 0) return;
    char text[INET6_ADDRSTRLEN] = "";
    if (a.ss_family == AF_INET) {
        auto* in = reinterpret_cast<sockaddr_in*>(&a);
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        port = ntohs(in->sin_port);
    } else if (a.ss_family == AF_INET6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&a);
        ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
        port = ntohs(in6->sin6_port);
    }
    ip = text;
}

// Waits until the socket can take bytes, at most until the deadline.
bool waitWritable(int socket, Clock::time_point deadline) {
    for (;;) {
        // The cast cuts off fractions, so less than one millisecond left already counts as
        // expired.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{socket, POLLOUT, 0};
        // Each poll lasts at most a second; a time-out or EINTR goes round again with the time
        // left worked out afresh.
        int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
        // An error flag together with POLLOUT still counts as writable, and the send that follows
        // then reports the error.
        if (r > 0) return (p.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0 || (p.revents & POLLOUT);
        if (r < 0 && errno != EINTR) return false;
    }
}

// The stream a worker hands to the library: the request's bytes as received (the socket is
// never read here), and writes to the socket that give up at the response deadline.
class ReceivedRequestStream : public httplib::Stream {
public:
    // Borrows the socket and does not close it. The deadline is one fixed moment shared by all
    // writes, so a client that reads slowly can't extend it with each piece.
    ReceivedRequestStream(int socket, std::string request, Clock::time_point writeDeadline)
        : socket_(socket), request_(std::move(request)), writeDeadline_(writeDeadline) {}

    bool is_readable() const override { return position_ < request_.size(); }
    bool is_writable() const override { return waitWritable(socket_, writeDeadline_); }
    // Returns 0 once the stored bytes are used up, which the library sees as the end of the
    // stream.
    ssize_t read(char* ptr, size_t size) override {
        std::size_t n = std::min(size, request_.size() - position_);
        std::copy_n(request_.data() + position_, n, ptr);
        position_ += n;
        return static_cast<ssize_t>(n);
    }
    // May send fewer bytes than asked and returns that count. The socket is non-blocking, so a
    // full send buffer gives EAGAIN and leads back to the wait.
    ssize_t write(const char* ptr, size_t size) override {
        for (;;) {
            if (!waitWritable(socket_, writeDeadline_)) return -1;
            // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
            // SIGPIPE, which ends the process by default.
            ssize_t n = ::send(socket_, ptr, size, MSG_NOSIGNAL);
            if (n >= 0) return n;
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
        }
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(socket_, false, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(socket_, true, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    int socket_;
    std::string request_;
    std::size_t position_ = 0;
    Clock::time_point writeDeadline_;
};

const char* reasonOf(int status) {
    switch (status) {
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

// Bounds open_, the connections the read thread waits on; those queued in jobs_ or held by a
// worker are not counted.
constexpr std::size_t kMaxConnections = 512;

}  // namespace

// Runs again over everything received so far each time bytes arrive, so the limits also apply to a
// head that is still incomplete.
HeadCheck checkRequestHead(std::string_view received, const FrontLimits& limits) {
    HeadCheck check;
    std::size_t firstLineEnd = received.find('\n');
    std::size_t headEnd = std::string_view::npos;
    // The library ends a head at the first line that is just CR LF after the request line.
    if (firstLineEnd != std::string_view::npos) {
        // The search begins at the request line's own '\n', so a head without header lines ends
        // correctly too. In "GET / HTTP/1.1\r\nHost: a\r\n\r\n" the match is at 24, and the head
        // is 27 bytes long.
        std::size_t blank = received.find("\n\r\n", firstLineEnd);
        if (blank != std::string_view::npos) headEnd = blank + 3;
    }
    // With no '\n' yet, firstLineEnd is npos and the size received counts instead: at the default
    // limit, 8193 bytes without a line end are refused at once.
    if (std::min(firstLineEnd, received.size()) > limits.maxRequestLineBytes) {
        check.verdict = HeadCheck::Verdict::AddressTooLong;
        return check;
    }
    std::string_view head = received.substr(0, std::min(headEnd, received.size()));
    // The count includes the request line and the blank line, so with a limit of 100 a head with
    // 102 line ends passes and one with 103 does not.
    const auto lines = static_cast<std::size_t>(std::count(head.begin(), head.end(), '\n'));
    // Request line, header lines, blank line.
    if (head.size() > limits.maxHeadBytes || lines > limits.maxHeaderLines + 2) {
        check.verdict = HeadCheck::Verdict::TooLarge;
        return check;
    }
    if (headEnd == std::string_view::npos) return check;  // incomplete
    check.headLength = headEnd;
    HeadCheck::Verdict verdict = HeadCheck::Verdict::Complete;
    forEachHeaderLine(head, [&](std::string_view line) {
        // Transfer-Encoding overrides a verdict of BodyTooLarge, and Content-Length changes only
        // Complete, so 501 wins in either order of the headers.
        if (headerValue(line, "transfer-encoding")) verdict = HeadCheck::Verdict::UnsupportedBody;
        if (auto v = headerValue(line, "content-length")) {
            std::size_t n = 0;
            for (char c : *v) {
                if (c < '0' || c > '9') break;
                n = n * 10 + static_cast<std::size_t>(c - '0');
                // Stopping as soon as the limit is passed keeps n from overflowing on a long row
                // of digits.
                if (n > limits.maxBodyBytes) break;
            }
            if (n > limits.maxBodyBytes && verdict == HeadCheck::Verdict::Complete)
                verdict = HeadCheck::Verdict::BodyTooLarge;
            check.bodyLength = std::max(check.bodyLength, std::min(n, limits.maxBodyBytes));
        }
    });
    check.verdict = verdict;
    return check;
}

// Expects a complete head. "bytes=0-99" leaves it unchanged, while "bytes=0-1,5-6" or a second
// Range line removes all Range lines.
std::string withoutMultipleRanges(std::string_view head) {
    int rangeLines = 0;
    bool several = false;
    forEachHeaderLine(head, [&](std::string_view line) {
        if (auto v = headerValue(line, "range")) {
            ++rangeLines;
            if (v->find(',') != std::string_view::npos) several = true;
        }
    });
    if (rangeLines == 0 || (rangeLines == 1 && !several)) return std::string(head);
    std::string out;
    std::size_t firstLineEnd = head.find('\n');
    out.append(head.substr(0, firstLineEnd + 1));
    forEachHeaderLine(head, [&](std::string_view line) {
        if (!headerValue(line, "range")) out.append(line);
    });
    // forEachHeaderLine leaves out the blank line, so it is put back here; without it the library
    // would find no end of the head.
    out.append("\r\n");
    return out;
}

RequestFront::RequestFront(FrontLimits limits, Serve serve, Log log)
    : limits_(limits), serve_(std::move(serve)), log_(std::move(log)) {
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.fd = wake_;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &e);
    // The threads start last because they use epoll_, wake_ and the callbacks from their first
    // moment.
    reader_ = std::thread([this] { readLoop(); });
    for (int i = 0; i < limits_.workers; ++i) workers_.emplace_back([this] { workLoop(); });
}

RequestFront::~RequestFront() {
    // The threads must have ended before the descriptors they use are closed.
    stop();
    ::close(wake_);
    ::close(epoll_);
}

void RequestFront::stop() {
    {
        std::lock_guard lock(mutex_);
        // A second call, such as the destructor's after an explicit stop, finds the reader already
        // joined and has nothing left to do.
        if (stopping_ && !reader_.joinable()) return;
        // Set under the mutex, so a worker can't miss the change between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(wake_, &one, sizeof one);
    workAvailable_.notify_all();
    // The reader is joined first, since it is what adds jobs; the workers then finish what is
    // queued before they leave.
    if (reader_.joinable()) reader_.join();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
    std::lock_guard lock(mutex_);
    // What is left are sockets the reader never took over, and jobs queued after the last worker
    // had gone.
    for (auto& c : incoming_) ::close(c.socket);
    incoming_.clear();
    for (auto& j : jobs_) ::close(j.connection.socket);
    jobs_.clear();
}

void RequestFront::adopt(int socket) {
    Connection c;
    c.socket = socket;
    c.requestsLeft = limits_.maxRequestsPerConnection;
    // Time allowed for the first byte. onReadable starts the period anew when that byte arrives.
    c.deadline = Clock::now() + limits_.requestTime;
    enqueueNew(std::move(c));
}

// Takes new sockets and those handed back by workers. They must be non-blocking, or the recv loop
// in onReadable would hold up every other connection.
void RequestFront::enqueueNew(Connection c) {
    ::fcntl(c.socket, F_SETFL, ::fcntl(c.socket, F_GETFL) | O_NONBLOCK);
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            ::close(c.socket);
            return;
        }
        incoming_.push_back(std::move(c));
    }
    // Written after the push, so the reader finds the connection in incoming_ when it wakes.
    std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(wake_, &one, sizeof one);
}

// Leaves the entry in open_ for the caller to erase. A socket that was not yet registered, as with
// a 503, merely makes the removal from epoll fail.
void RequestFront::closeConnection(Connection& c) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c.socket, nullptr);
    ::shutdown(c.socket, SHUT_RDWR);
    ::close(c.socket);
    c.socket = -1;
}

void RequestFront::refuse(Connection& c, int status) {
    const std::string code = std::to_string(status);
    const std::string body = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\"><title>" +
                             code + " " + reasonOf(status) + "</title></head><body><h1>" + code + " " +
                             reasonOf(status) + "</h1></body></html>\n";
    const std::string reply = "HTTP/1.1 " + code + " " + reasonOf(status) +
                              "\r\nContent-Type: text/html; charset=gbk\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    // One try without waiting: a client that does not read gets nothing more.
    [[maybe_unused]] auto n = ::send(c.socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // Logged before closing, because peerOf needs the open socket.
    if (log_) log_(peerOf(c.socket), status);
    closeConnection(c);
}

// Reads what arrived and decides: wait, refuse, or hand the complete request to a worker.
// `done` is set when the connection left the read thread (closed or handed on).
void RequestFront::onReadable(Connection& c, bool& done) {
    // One byte more than the largest request allowed, 98305 with the defaults. Beyond that the
    // check can always decide, so reading more would only use memory; the rest stays in the
    // socket.
    const std::size_t cap = limits_.maxHeadBytes + limits_.maxBodyBytes + 1;
    char buffer[16384];
    bool ended = false;  // the client closed its side: nothing more will come
    for (;;) {
        if (c.received.size() > cap) break;
        ssize_t n = ::recv(c.socket, buffer, sizeof buffer, 0);
        if (n > 0) {
            c.received.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // Reached on an orderly end (0) and on any other receive error.
        ended = true;
        break;
    }
    auto end = [&] {
        closeConnection(c);
        done = true;
    };
    if (c.received.empty()) {
        if (ended) end();
        return;
    }
    if (ended) c.requestsLeft = 1;  // a request complete before the end is still answered
    if (!c.started) {
        c.started = true;
        c.deadline = Clock::now() + limits_.requestTime;
    }
    HeadCheck check = checkRequestHead(c.received, limits_);
    switch (check.verdict) {
    case HeadCheck::Verdict::Incomplete:
        if (ended) end();
        return;
    case HeadCheck::Verdict::AddressTooLong: refuse(c, 414); done = true; return;
    case HeadCheck::Verdict::TooLarge: refuse(c, 431); done = true; return;
    case HeadCheck::Verdict::BodyTooLarge: refuse(c, 413); done = true; return;
    case HeadCheck::Verdict::UnsupportedBody: refuse(c, 501); done = true; return;
    case HeadCheck::Verdict::Complete: break;
    }
    const std::size_t need = check.headLength + check.bodyLength;
    if (c.received.size() < need) {
        if (ended) end();
        return;
    }
    Job job;
    job.request = withoutMultipleRanges(std::string_view(c.received).substr(0, check.headLength));
    job.request.append(c.received, check.headLength, check.bodyLength);
    // Bytes after this request belong to the next one and stay with the connection while a worker
    // has it.
    c.received.erase(0, need);
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c.socket, nullptr);
    // The socket has left epoll before the job is queued, because a worker may close it or hand it
    // back as soon as the lock is released. From here c is moved from, and `done` makes the caller
    // erase its entry.
    job.connection = std::move(c);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    workAvailable_.notify_one();
    done = true;
}

void RequestFront::readLoop() {
    epoll_event events[64];
    for (;;) {
        std::deque<Connection> arrived;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Taking the whole queue at once keeps the lock short; the sockets are then handled
            // without it.
            arrived.swap(incoming_);
        }
        const auto now = Clock::now();
        for (Connection& c : arrived) {
            if (open_.size() >= kMaxConnections) {
                refuse(c, 503);
                continue;
            }
            epoll_event e{};
            e.events = EPOLLIN | EPOLLRDHUP;
            e.data.fd = c.socket;
            if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, c.socket, &e) != 0) {
                ::close(c.socket);
                continue;
            }
            // A connection handed back after a request: its next one may already be here.
            c.started = false;
            if (!c.received.empty()) c.deadline = now + limits_.requestTime;
            int fd = c.socket;
            auto [it, inserted] = open_.emplace(fd, std::move(c));
            // Bytes already in `received` are no longer in the socket, so epoll would not report
            // them and the request would wait until its deadline.
            if (!it->second.received.empty()) {
                bool done = false;
                onReadable(it->second, done);
                if (done) open_.erase(it);
            }
        }
        auto wait = std::chrono::milliseconds(1000);
        for (const auto& [fd, c] : open_)
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(c.deadline - Clock::now()));
        // Sleeps until the nearest deadline, at most about a second. The cast rounds down, so one
        // millisecond is added: 3.7 ms left gives a wait of 4, not a wake-up before the deadline.
        int n = ::epoll_wait(epoll_, events, 64, static_cast<int>(std::max<long long>(wait.count(), 0) + 1));
        for (int i = 0; i < n; ++i) {
            int fd = events[i].data.fd;
            if (fd == wake_) {
                std::uint64_t v;
                // Reading sets the counter back to zero; otherwise epoll_wait would return at once
                // every time.
                [[maybe_unused]] auto r = ::read(wake_, &v, sizeof v);
                continue;
            }
            auto it = open_.find(fd);
            if (it == open_.end()) continue;
            bool done = false;
            onReadable(it->second, done);
            if (done) open_.erase(it);
        }
        // Deadlines are checked after the events, so a request completed in this round is already
        // out of open_ and gets no 408.
        const auto after = Clock::now();
        for (auto it = open_.begin(); it != open_.end();) {
            if (after < it->second.deadline) {
                ++it;
                continue;
            }
            // A request that did not arrive in time is answered 408; an idle connection
            // between requests simply ends.
            if (it->second.started)
                refuse(it->second, 408);
            else
                closeConnection(it->second);
            it = open_.erase(it);
        }
    }
    // When stopping, connections still waiting are closed without a reply.
    for (auto& [fd, c] : open_) closeConnection(c);
    open_.clear();
}

void RequestFront::workLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            workAvailable_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // An empty queue here means stopping_; while jobs remain they are served even then.
            if (jobs_.empty()) return;  // stopping
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Connection& c = job.connection;
        // The count includes the current request: starting from 5, the fifth arrives with 1 left
        // and is the last.
        const bool last = c.requestsLeft <= 1;
        bool closed = false;
        // The response time starts when a worker takes the job, so waiting in the queue does not
        // use it up.
        ReceivedRequestStream stream(c.socket, std::move(job.request), Clock::now() + limits_.responseTime);
        bool ok = serve_(stream, last, closed);
        if (ok && !closed && !last) {
            --c.requestsLeft;
            c.started = false;
            // With `started` false, running out of idle time closes the connection quietly instead
            // of sending a 408.
            c.deadline = Clock::now() + limits_.idleTime;
            // Ownership goes back to the read thread here, so the worker must not touch the socket
            // afterwards.
            enqueueNew(std::move(c));
        } else {
            ::shutdown(c.socket, SHUT_RDWR);
            ::close(c.socket);
        }
    }
}

}  // namespace tavimere::site
