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
    std::size_t start = head.find('\n');
    if (start == std::string_view::npos) return;
    ++start;
    while (start < head.size()) {
        std::size_t end = head.find('\n', start);
        if (end == std::string_view::npos) end = head.size() - 1;
        std::string_view line = head.substr(start, end + 1 - start);
        if (line != "\r\n" && line != "\n") f(line);
        start = end + 1;
    }
}

// The end of a head: just past the first empty line (CR LF or a bare LF) after the request
// line that ends at `firstLineEnd`, or npos while it has not arrived.
std::size_t headEndOf(std::string_view received, std::size_t firstLineEnd) {
    for (std::size_t at = firstLineEnd; at != std::string_view::npos; at = received.find('\n', at + 1)) {
        if (at + 1 < received.size() && received[at + 1] == '\n') return at + 2;
        if (at + 2 < received.size() && received[at + 1] == '\r' && received[at + 2] == '\n') return at + 3;
    }
    return std::string_view::npos;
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

// The stream a worker hands to the library: the request's bytes as received, and a reply
// collected in memory for the read thread to send (the socket is only asked for its
// addresses here).
class ReceivedRequestStream : public httplib::Stream {
public:
    ReceivedRequestStream(int socket, std::string request) : socket_(socket), request_(std::move(request)) {}

    bool is_readable() const override { return position_ < request_.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        std::size_t n = std::min(size, request_.size() - position_);
        std::copy_n(request_.data() + position_, n, ptr);
        position_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        reply_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(socket_, false, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(socket_, true, ip, port); }
    socket_t socket() const override { return socket_; }

    std::string takeReply() { return std::move(reply_); }

private:
    int socket_;
    std::string request_;
    std::size_t position_ = 0;
    std::string reply_;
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

}  // namespace

HeadCheck checkRequestHead(std::string_view received, const FrontLimits& limits) {
    HeadCheck check;
    std::size_t firstLineEnd = received.find('\n');
    std::size_t headEnd = std::string_view::npos;
    // The head ends at the first empty line after the request line; lines may end in a
    // bare LF, as most HTTP parsers accept.
    if (firstLineEnd != std::string_view::npos) headEnd = headEndOf(received, firstLineEnd);
    if (std::min(firstLineEnd, received.size()) > limits.maxRequestLineBytes) {
        check.verdict = HeadCheck::Verdict::AddressTooLong;
        return check;
    }
    std::string_view head = received.substr(0, std::min(headEnd, received.size()));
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
        if (headerValue(line, "transfer-encoding")) verdict = HeadCheck::Verdict::UnsupportedBody;
        if (auto v = headerValue(line, "content-length")) {
            std::size_t n = 0;
            for (char c : *v) {
                if (c < '0' || c > '9') break;
                n = n * 10 + static_cast<std::size_t>(c - '0');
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

std::string withCrLfLineEnds(std::string_view head) {
    std::string out;
    out.reserve(head.size() + 16);
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r')) out += '\r';
        out += head[i];
    }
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
        if (stopping_ && !reader_.joinable()) return;
        stopping_ = true;
    }
    // The workers finish the requests they hold; the read thread, which owns every
    // connection, closes them after that.
    workAvailable_.notify_all();
    for (auto& w : workers_)
        if (w.joinable()) w.join();
    {
        std::lock_guard lock(mutex_);
        readerStopping_ = true;
    }
    wake();
    if (reader_.joinable()) reader_.join();
    std::lock_guard lock(mutex_);
    for (int socket : incoming_) ::close(socket);
    incoming_.clear();
    jobs_.clear();
    finished_.clear();
}

void RequestFront::wake() {
    std::uint64_t one = 1;
    [[maybe_unused]] auto n = ::write(wake_, &one, sizeof one);
}

void RequestFront::adopt(int socket) {
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            ::close(socket);
            return;
        }
        incoming_.push_back(socket);
    }
    wake();
}

void RequestFront::closeConnection(Connection& c) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c.socket, nullptr);
    ::shutdown(c.socket, SHUT_RDWR);
    ::close(c.socket);
    c.socket = -1;
    bufferedReplyBytes_ -= c.reply.size();
    std::string().swap(c.reply);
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

// A new connection. At the bound, the connection that has gone longest without a complete
// request makes room (a connection being answered is never closed for a new one).
void RequestFront::admit(int socket, Clock::time_point now) {
    Connection c;
    c.socket = socket;
    if (open_.size() >= limits_.maxConnections) {
        auto oldest = open_.end();
        for (auto it = open_.begin(); it != open_.end(); ++it)
            if (it->second.state == State::Reading &&
                (oldest == open_.end() || it->second.waitingSince < oldest->second.waitingSince))
                oldest = it;
        if (oldest == open_.end()) {
            refuse(c, 503);
            return;
        }
        if (oldest->second.started)
            refuse(oldest->second, 408);
        else
            closeConnection(oldest->second);
        open_.erase(oldest);
    }
    epoll_event e{};
    e.events = EPOLLIN | EPOLLRDHUP;
    e.data.fd = socket;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &e) != 0) {
        ::close(socket);
        return;
    }
    c.serial = ++nextSerial_;
    c.requestsLeft = limits_.maxRequestsPerConnection;
    c.deadline = now + limits_.firstByteTime;
    c.waitingSince = now;
    auto [it, inserted] = open_.emplace(socket, std::move(c));
    // Its request may be here already.
    if (!onReadable(it->second)) open_.erase(it);
}

// Reads what arrived and decides: wait, refuse, or hand the complete request to a worker.
bool RequestFront::onReadable(Connection& c) {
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
        ended = true;
        break;
    }
    if (c.received.empty()) {
        if (ended) closeConnection(c);
        return !ended;
    }
    if (ended) c.requestsLeft = 1;  // a request complete before the end is still answered
    if (!c.started) {
        c.started = true;
        c.deadline = Clock::now() + limits_.requestTime;
    }
    HeadCheck check = checkRequestHead(c.received, limits_);
    switch (check.verdict) {
    case HeadCheck::Verdict::Incomplete:
        if (ended) closeConnection(c);
        return !ended;
    case HeadCheck::Verdict::AddressTooLong: refuse(c, 414); return false;
    case HeadCheck::Verdict::TooLarge: refuse(c, 431); return false;
    case HeadCheck::Verdict::BodyTooLarge: refuse(c, 413); return false;
    case HeadCheck::Verdict::UnsupportedBody: refuse(c, 501); return false;
    case HeadCheck::Verdict::Complete: break;
    }
    if (c.received.size() < check.headLength + check.bodyLength) {
        if (ended) closeConnection(c);
        return !ended;
    }
    return handOn(c, check.headLength, check.bodyLength);
}

// A complete request goes to a worker, unless too many wait already or the replies not yet
// taken hold too much.
bool RequestFront::handOn(Connection& c, std::size_t headLength, std::size_t bodyLength) {
    Job job;
    job.socket = c.socket;
    job.serial = c.serial;
    job.last = c.requestsLeft <= 1;
    job.request = withoutMultipleRanges(withCrLfLineEnds(std::string_view(c.received).substr(0, headLength)));
    job.request.append(c.received, headLength, bodyLength);
    c.received.erase(0, headLength + bodyLength);
    bool full = bufferedReplyBytes_ >= limits_.maxBufferedReplyBytes;
    {
        std::lock_guard lock(mutex_);
        full = full || jobs_.size() >= limits_.maxQueuedRequests;
        if (!full) jobs_.push_back(std::move(job));
    }
    if (full) {
        refuse(c, 503);
        return false;
    }
    workAvailable_.notify_one();
    // Nothing more is read from it until its reply has gone.
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, c.socket, nullptr);
    c.state = State::Serving;
    c.deadline = Clock::time_point::max();
    c.waitingSince = Clock::now();
    return true;
}

bool RequestFront::startReply(Connection& c, Reply reply) {
    c.state = State::Writing;
    c.reply = std::move(reply.bytes);
    c.sent = 0;
    c.keepOpen = reply.keepOpen;
    c.deadline = Clock::now() + limits_.responseTime;
    bufferedReplyBytes_ += c.reply.size();
    epoll_event e{};
    e.events = EPOLLOUT;
    e.data.fd = c.socket;
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, c.socket, &e) != 0) {
        closeConnection(c);
        return false;
    }
    return sendSome(c);
}

// Sends what the client takes now; once the reply is gone, the connection reads its next
// request (perhaps one that is here already) or ends.
bool RequestFront::sendSome(Connection& c) {
    while (c.sent < c.reply.size()) {
        ssize_t n = ::send(c.socket, c.reply.data() + c.sent, c.reply.size() - c.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            c.sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        closeConnection(c);
        return false;
    }
    bufferedReplyBytes_ -= c.reply.size();
    std::string().swap(c.reply);
    c.sent = 0;
    if (!c.keepOpen) {
        closeConnection(c);
        return false;
    }
    --c.requestsLeft;
    c.state = State::Reading;
    c.started = false;
    c.deadline = Clock::now() + limits_.idleTime;
    epoll_event e{};
    e.events = EPOLLIN | EPOLLRDHUP;
    e.data.fd = c.socket;
    if (::epoll_ctl(epoll_, EPOLL_CTL_MOD, c.socket, &e) != 0) {
        closeConnection(c);
        return false;
    }
    return onReadable(c);
}

void RequestFront::readLoop() {
    epoll_event events[64];
    for (;;) {
        std::deque<int> arrived;
        std::deque<Reply> replies;
        {
            std::lock_guard lock(mutex_);
            if (readerStopping_) break;
            arrived.swap(incoming_);
            replies.swap(finished_);
        }
        for (Reply& r : replies) {
            auto it = open_.find(r.socket);
            if (it == open_.end() || it->second.serial != r.serial || it->second.state != State::Serving) continue;
            if (!startReply(it->second, std::move(r))) open_.erase(it);
        }
        for (int socket : arrived) admit(socket, Clock::now());

        auto wait = std::chrono::milliseconds(1000);
        const auto now = Clock::now();
        for (const auto& [fd, c] : open_)
            if (c.state != State::Serving)
                wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(c.deadline - now));
        int n = ::epoll_wait(epoll_, events, 64, static_cast<int>(std::max<long long>(wait.count(), 0) + 1));
        for (int i = 0; i < n; ++i) {
            int fd = events[i].data.fd;
            if (fd == wake_) {
                std::uint64_t v;
                [[maybe_unused]] auto r = ::read(wake_, &v, sizeof v);
                continue;
            }
            auto it = open_.find(fd);
            if (it == open_.end()) continue;
            Connection& c = it->second;
            bool open = true;
            if (c.state == State::Reading)
                open = onReadable(c);
            else if (c.state == State::Writing)
                open = sendSome(c);
            if (!open) open_.erase(it);
        }
        const auto after = Clock::now();
        for (auto it = open_.begin(); it != open_.end();) {
            Connection& c = it->second;
            if (c.state == State::Serving || after < c.deadline) {
                ++it;
                continue;
            }
            // A request that did not arrive in time is answered 408; an idle connection or
            // a reply the client did not take in time simply ends.
            if (c.state == State::Reading && c.started)
                refuse(c, 408);
            else
                closeConnection(c);
            it = open_.erase(it);
        }
    }
    for (auto& [fd, c] : open_) closeConnection(c);
    open_.clear();
}

void RequestFront::workLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            workAvailable_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        bool closed = false;
        ReceivedRequestStream stream(job.socket, std::move(job.request));
        bool ok = serve_(stream, job.last, closed);
        Reply reply;
        reply.socket = job.socket;
        reply.serial = job.serial;
        reply.bytes = stream.takeReply();
        reply.keepOpen = ok && !closed && !job.last;
        {
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(reply));
        }
        wake();
    }
}

}  // namespace tavimere::site
