// The HTTP library: every use of libcurl in the program is here. The program loads this
// library while requests run (platform/Http.cpp), so libcurl and the libraries it needs are
// neither mapped nor relocated while the program starts, and leave again once idle.
#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/HttpLibrary.h"

namespace tavimere::platform::http {

namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTotalTimeoutSeconds = 60;

// curl_global_init is not to be raced: once for each load of this library, released by
// tavimere_http_release_1 when the program unloads it (no request runs then).
std::mutex globalMutex;
bool globalReady = false;

bool curlReady() {
    std::lock_guard lock(globalMutex);
    if (!globalReady) globalReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return globalReady;
}

void releaseCurl() {
    std::lock_guard lock(globalMutex);
    if (globalReady) curl_global_cleanup();
    globalReady = false;
}

struct Body {
    std::string bytes;
    std::size_t limit = 0;
};

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<Body*>(target);
    const std::size_t n = size * count;
    // Answering fewer bytes than offered makes curl end the transfer with an error: a body
    // past its bound is dropped as soon as it passes it, whatever the server announced.
    if (n > body->limit - body->bytes.size()) return 0;
    try {
        body->bytes.append(data, n);
        return n;
    } catch (...) {
        return 0;  // out of memory: the same
    }
}

int checkCancel(void* check, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return (*static_cast<const HttpCancelCheck*>(check))() ? 1 : 0;
}

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

bool get(const std::string& target, const HttpCancelCheck* cancelled, std::size_t maxBytes,
         std::string* answer) {
    if (!curlReady()) return false;
    std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) return false;
    CURL* h = handle.get();

    curl_slist* list = nullptr;
    for (const char* header : {"Content-Type: application/x-www-form-urlencoded", "Connection: close"}) {
        curl_slist* next = curl_slist_append(list, header);
        if (!next) {
            curl_slist_free_all(list);
            return false;
        }
        list = next;
    }
    std::unique_ptr<curl_slist, ListDeleter> headers(list);

    Body body;
    body.limit = maxBytes;
    bool ok = curl_easy_setopt(h, CURLOPT_URL, target.c_str()) == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    if (!ok) return false;
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    // A body announced longer than the bound is refused before any of it is read.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM for resolver time-outs in threads
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    // The local stand-in site is never reached through a proxy from the environment.
    curl_easy_setopt(h, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    if (cancelled && *cancelled) {
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkCancel);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, cancelled);
    }
    if (curl_easy_perform(h) != CURLE_OK) return false;
    *answer = std::move(body.bytes);
    return true;
}

}  // namespace

}  // namespace tavimere::platform::http

extern "C" __attribute__((visibility("default"))) bool tavimere_http_get_1(
    const std::string& target, const tavimere::platform::HttpCancelCheck* cancelled, std::size_t maxBytes,
    std::string* body) {
    return tavimere::platform::http::get(target, cancelled, maxBytes, body);
}

extern "C" __attribute__((visibility("default"))) void tavimere_http_release_1() {
    tavimere::platform::http::releaseCurl();
}
