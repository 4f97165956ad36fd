#pragma once
// The stand-in site for a test: started on a free loopback port, stopped when the object
// goes away. The program is the one ctest names in TAVIMERE_SITE_PROGRAM.
#include <sys/types.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tavimere::test {

class SiteProcess {
public:
    // Serves `root` (default: the source tree's site/www). Throws std::runtime_error when
    // the site cannot be started or names no address within a few seconds.
    explicit SiteProcess(const std::string& root = defaultRoot());
    // The same with further arguments after the address and root ("--announce-version", ...).
    SiteProcess(const std::string& root, const std::vector<std::string>& moreArguments);
    ~SiteProcess();
    SiteProcess(const SiteProcess&) = delete;
    SiteProcess& operator=(const SiteProcess&) = delete;

    // "http://127.0.0.1:PORT/"
    const std::string& address() const { return address_; }
    int port() const { return port_; }
    // The site's process id (for what /proc says of it).
    pid_t pid() const { return pid_; }
    // The site's standard error (its request log).
    const std::string& logPath() const { return logPath_; }
    std::string log() const;
    // Ends the site now (SIGTERM, then SIGKILL after a grace period); the address then
    // refuses connections. Called by the destructor.
    void stop();
    // False once the site has ended (stopped, or ended by itself).
    bool running();

    static std::string defaultRoot();

    // Runs "tavimere-site --root root --build-registry file --registry-size count" to its end;
    // true when it built the file.
    static bool buildRegistry(const std::string& file, std::size_t count, const std::string& root = defaultRoot());

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string address_;
    std::string logPath_;
};

// A loopback port on which nothing listens (bound once, then released).
int unusedLoopbackPort();

// Sends raw bytes to 127.0.0.1:port and answers everything the server sends back until it
// closes the connection (or `timeoutMs` passes without data). For requests that an HTTP
// client would not send as written ("/../", malformed lines).
std::string sendRawRequest(int port, const std::string& bytes, int timeoutMs = 10000);

// A connection to 127.0.0.1:port (to be closed by the caller), or -1. A `receiveBuffer` above 0
// is set before connecting, so the receive window stays that small.
int connectToLoopback(int port, int receiveBuffer = 0);
// What the server sends on the connection until it closes it, `timeoutMs` pass without data
// or (when asked) one whole response has arrived.
std::string receiveFrom(int fd, int timeoutMs, bool untilCompleteResponse = false);

// The status code of a raw HTTP response ("HTTP/1.1 404 ..."), or 0.
int responseStatus(const std::string& response);
// The body of a raw HTTP response (everything after the blank line).
std::string responseBody(const std::string& response);

}  // namespace tavimere::test

namespace tavimere::test {

// A bare HTTP server on a loopback port for what the stand-in site never does: it records
// each request head it receives and answers it with `reply` (raw bytes, sent as given),
// or holds the connection open without a word while `reply` is empty.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // The request heads received so far (up to and including the blank line).
    std::vector<std::string> requests() const;
    // Waits until at least n connections were accepted (false after the time-out).
    bool waitForConnections(int n, int timeoutMs = 10000) const;

private:
    void serve();

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace tavimere::test
