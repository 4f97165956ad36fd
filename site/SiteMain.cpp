// tavimere-site: the stand-in for the product's web service.
//
//   tavimere-site [--listen HOST:PORT] [--root FOLDER]
//                 [--announce-version VERSION --release-dir FOLDER [--release-name NAME]]
//                 [--registry FILE] | --build-registry FILE [--registry-size N]
//
// Defaults: 127.0.0.1:8620 and site/www. Port 0 picks a free port. The first line on
// standard output is the address served ("http://127.0.0.1:PORT/"); every request is logged
// on standard error in one line. SIGTERM or SIGINT ends the server cleanly. A newer release
// is announced only with --announce-version (Release.h). The duplicate company-name query
// answers from the synthetic registry named by --registry (Registry.h).
#include <httplib.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "Release.h"
#include "Registry.h"
#include "RequestFront.h"
#include "SiteFiles.h"
#include "SitePages.h"
#include "StartData.h"
#include "frame/GenerationData.h"

namespace fs = std::filesystem;
using namespace tavimere::site;

namespace {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8620;
    std::string root = "site/www";
    std::string announceVersion;
    std::string releaseDir;
    std::string releaseName = "tavimere";
    std::string registry;       // --registry FILE
    std::string buildRegistry;  // --build-registry FILE
    std::size_t registrySize = kDefaultRegistrySize;
};

void usage(std::FILE* to) {
    std::fputs("usage: tavimere-site [--listen HOST:PORT] [--root FOLDER]\n"
               "  --listen  address to serve on (default 127.0.0.1:8620; port 0 picks a free one)\n"
               "  --root    folder of the files served (default site/www)\n"
               "  --announce-version VERSION  announce a newer release in ver/yelto.txt\n"
               "  --release-dir FOLDER        the signed release (tavimere-sign), served under ver/release/\n"
               "  --release-name NAME         the release's file name (default tavimere)\n"
               "  --registry FILE             the synthetic company-name registry (built first if missing)\n"
               "  --build-registry FILE       build the registry and end\n"
               "  --registry-size N           names in a built registry (default 1000000)\n",
               to);
}

bool parsePort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    port = value;
    return true;
}

// "HOST:PORT", "[V6]:PORT" or ":PORT" (loopback).
bool parseListen(const std::string& text, Options& options) {
    std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (!parsePort(text.substr(colon + 1), options.port)) return false;
    if (!host.empty()) options.host = host;
    return true;
}

bool parseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            std::exit(0);
        }
        if ((arg == "--announce-version" || arg == "--release-dir" || arg == "--release-name") && i + 1 < argc) {
            std::string& slot = arg == "--announce-version" ? options.announceVersion
                                : arg == "--release-dir"    ? options.releaseDir
                                                            : options.releaseName;
            slot = argv[++i];
            continue;
        }
        if ((arg == "--registry" || arg == "--build-registry") && i + 1 < argc) {
            (arg == "--registry" ? options.registry : options.buildRegistry) = argv[++i];
            continue;
        }
        if (arg == "--registry-size" && i + 1 < argc) {
            const std::string value = argv[++i];
            char* end = nullptr;
            const unsigned long long n = std::strtoull(value.c_str(), &end, 10);
            if (value.empty() || *end || n == 0 || n > 100000000ull) {
                std::fprintf(stderr, "tavimere-site: bad --registry-size value \"%s\"\n", value.c_str());
                return false;
            }
            options.registrySize = static_cast<std::size_t>(n);
            continue;
        }
        if ((arg == "--listen" || arg == "--root") && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "--root") {
                options.root = value;
            } else if (!parseListen(value, options)) {
                std::fprintf(stderr, "tavimere-site: bad --listen value \"%s\"\n", value.c_str());
                return false;
            }
            continue;
        }
        std::fprintf(stderr, "tavimere-site: unknown argument \"%s\"\n", arg.c_str());
        return false;
    }
    return true;
}

// The request target as a printable line: bytes outside printable ASCII as %XX, cut short.
std::string printable(const std::string& target) {
    constexpr std::size_t kMax = 300;
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : target) {
        if (out.size() >= kMax) {
            out += "...(" + std::to_string(target.size()) + " bytes)";
            break;
        }
        if (c > 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out.empty() ? "-" : out;
}

const char* reasonPhrase(int status) {
    switch (status) {
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    default: return status >= 500 ? "Server Error" : "Error";
    }
}

std::string errorPage(int status) {
    const char* reason = reasonPhrase(status);
    std::string code = std::to_string(status);
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">"
           "<title>" + code + " " + reason + "</title></head><body><h1>" + code + " " + reason +
           "</h1></body></html>\n";
}

// The library's server with the request front before it: the library only accepts; each
// connection goes to the front, which reads its requests within bounds and runs the
// library's request handling on a worker once a request is complete.
class SiteServer : public httplib::Server {
public:
    void useFront(RequestFront* front) { front_ = front; }

    // The library listens with a backlog of 5; fifty clients connecting at once would then
    // wait for retransmitted SYNs. Listening again on the bound socket widens the queue.
    void widenBacklog() {
        socket_t sock = svr_sock_;
        if (sock != INVALID_SOCKET) ::listen(sock, 256);
    }

    bool serveRequest(httplib::Stream& stream, bool closeConnection, bool& connectionClosed) {
        return process_request(stream, closeConnection, connectionClosed, nullptr);
    }

private:
    bool process_and_close_socket(socket_t sock) override {
        front_->adopt(sock);
        return true;
    }

    RequestFront* front_ = nullptr;
};

class Site {
public:
    Site(int rootFolder, ReleaseAnnouncement announcement, Registry* registry)
        : root_(rootFolder), announcement_(std::move(announcement)), registry_(registry) {
        pages_.rootFolder = root_;
        pages_.releaseServed = !announcement_.version.empty();
        pages_.updateInformation = [this] { return updateInformation(); };
    }
    // The address served, once the port is bound ("http://127.0.0.1:PORT/").
    void setAddress(std::string address) { address_ = std::move(address); }

    httplib::Server::HandlerResponse handle(const httplib::Request& req, httplib::Response& res) {
        if (req.method != "GET" && req.method != "HEAD") {
            res.status = 405;
            res.set_header("Allow", "GET, HEAD");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (serveRelease(announcement_, root_, address_, req, res)) return httplib::Server::HandlerResponse::Handled;
        if (serveRegistryQuery(registry_, req, res)) return httplib::Server::HandlerResponse::Handled;
        if (sameIgnoringAsciiCase(req.path, std::string("/") + kSitePath + std::string(tavimere::frame::kGenerationDataPath))) {
            std::string problem;
            if (auto reply = generationReply(root_, problem)) {
                res.status = 200;
                res.set_content(*reply, "text/plain; charset=gbk");
            } else {
                std::fprintf(stderr, "tavimere-site: generation data unavailable: %s\n", problem.c_str());
                res.status = 404;
            }
            return httplib::Server::HandlerResponse::Handled;
        }
        if (serveReferencePage(pages_, req, res)) return httplib::Server::HandlerResponse::Handled;
        serveFile(req, res);
        return httplib::Server::HandlerResponse::Handled;
    }

private:
    // "ver/yelto.txt" as the site answers it.
    std::string updateInformation() const {
        auto file = openUnderRoot(root_, "/ver/yelto.txt");
        std::string bytes = file ? readOpened(*file).value_or(std::string()) : std::string();
        if (announcement_.version.empty()) return bytes;
        return announcedUpdateInformation(bytes, announcement_.version, address_ + "ver/release/" + announcement_.name);
    }

    void serveFile(const httplib::Request& req, httplib::Response& res) {
        auto file = openUnderRoot(root_, req.path);
        auto bytes = file ? readOpened(*file) : std::nullopt;
        if (!bytes) {
            res.status = 404;
            return;
        }
        // A part asked for is answered as a part (the front leaves at most one range).
        res.status = req.ranges.empty() ? 200 : 206;
        res.set_content(std::move(*bytes), contentTypeFor(file->name).c_str());
    }

    int root_;
    ReleaseAnnouncement announcement_;
    Registry* registry_;
    std::string address_;
    ReferencePages pages_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseArguments(argc, argv, options)) {
        usage(stderr);
        return 2;
    }
    std::error_code ec;
    fs::path root = fs::canonical(options.root, ec);
    if (ec || !fs::is_directory(root, ec)) {
        std::fprintf(stderr, "tavimere-site: the root \"%s\" is not a folder\n", options.root.c_str());
        return 2;
    }

    // A client that goes away while we write must not end the server; the stop signals are
    // taken by a thread of their own (blocked here, before any thread exists).
    ::signal(SIGPIPE, SIG_IGN);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    ReleaseAnnouncement announcement;
    if (!options.announceVersion.empty() || !options.releaseDir.empty()) {
        const std::string& v = options.announceVersion;
        if (v.empty() || v.find_first_of("\r\n") != std::string::npos) {
            std::fprintf(stderr, "tavimere-site: --release-dir needs a one-line --announce-version\n");
            return 2;
        }
        announcement.releaseDir = fs::canonical(options.releaseDir, ec);
        if (ec || !fs::is_directory(announcement.releaseDir, ec)) {
            std::fprintf(stderr, "tavimere-site: the release folder \"%s\" is not a folder\n", options.releaseDir.c_str());
            return 2;
        }
        announcement.version = v;
        announcement.name = options.releaseName;
    }
    // The company-name registry: built and done, or opened read-only for the query route.
    if (!options.buildRegistry.empty()) return runBuildRegistry(options.buildRegistry, root, options.registrySize);
    std::unique_ptr<Registry> registry;
    if (!options.registry.empty()) {
        std::string problem;
        registry = openOrBuildRegistry(options.registry, root, problem);
        if (!registry) {
            std::fprintf(stderr, "tavimere-site: %s\n", problem.c_str());
            return 1;
        }
    }
    FileHandle rootFolder = openRootFolder(root);
    if (!rootFolder) {
        std::fprintf(stderr, "tavimere-site: the root \"%s\" cannot be opened\n", options.root.c_str());
        return 2;
    }
    // Value files that cannot be sent are a fault of the site's content: said at once, by
    // file, instead of an empty pool in the program later.
    if (std::string problem; !checkGenerationData(rootFolder.get(), problem)) {
        std::fprintf(stderr, "tavimere-site: cannot serve the generation data: %s\n", problem.c_str());
        return 2;
    }

    Site site(rootFolder.get(), announcement, registry.get());
    SiteServer server;
    // The library's own threads only hand accepted connections to the front.
    server.new_task_queue = [] { return new httplib::ThreadPool(2); };
    // SO_REUSEADDR only: the library's default adds SO_REUSEPORT, which lets a second site
    // start on a port that one already serves.
    server.set_socket_options([](socket_t sock) {
        int one = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    });
    // Replies are written as head and body; without this a kept-alive client waits for the
    // delayed acknowledgement (some 40 ms) on every request.
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(64 * 1024);
    server.set_read_timeout(5);
    server.set_write_timeout(5);
    server.set_keep_alive_timeout(5);
    server.set_pre_routing_handler(
        [&site](const httplib::Request& req, httplib::Response& res) { return site.handle(req, res); });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) res.set_content(errorPage(res.status), "text/html; charset=gbk");
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content(errorPage(500), "text/html; charset=gbk");
    });
    RequestFront front(
        FrontLimits{},
        [&server](httplib::Stream& stream, bool closeConnection, bool& connectionClosed) {
            return server.serveRequest(stream, closeConnection, connectionClosed);
        },
        [](const std::string& peer, int status) {
            std::fprintf(stderr, "%s - - %d 0\n", peer.c_str(), status);
        });
    server.useFront(&front);
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::fprintf(stderr, "%s %s %s %d %zu\n", req.remote_addr.empty() ? "-" : req.remote_addr.c_str(),
                     printable(req.method).c_str(), printable(req.target).c_str(), res.status,
                     res.body.size());
    });

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
        if (port < 0) port = 0;
    } else if (!server.bind_to_port(options.host, port)) {
        port = 0;
    }
    if (port == 0) {
        std::fprintf(stderr, "tavimere-site: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    server.widenBacklog();
    bool v6 = options.host.find(':') != std::string::npos;
    const std::string address = std::string("http://") + (v6 ? "[" : "") + options.host + (v6 ? "]" : "") + ":" +
                                std::to_string(port) + "/";
    site.setAddress(address);
    std::printf("%s\n", address.c_str());
    std::fflush(stdout);
    std::fprintf(stderr, "tavimere-site: serving %s on %s:%d\n", root.c_str(), options.host.c_str(), port);

    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    bool ok = server.listen_after_bind();
    if (!ok) {
        // listen ended by itself (not through a signal): let the stopper go as well.
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    front.stop();
    return ok ? 0 : 1;
}
