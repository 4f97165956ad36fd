/*
 * Fetches one address through libcurl into either an open file descriptor or a string. Both public
 * functions fill a Sink and pass it to download, which sets up the transfer and turns its outcome
 * into a text. While the transfer runs, libcurl hands each block to receive, which stores it or
 * sets a flag in the Sink and stops. Those flags are read afterwards to name the cause.
 */
#include "Download.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace tavimere::release {

namespace {

struct Sink {
    int fd = -1;                   // the file, or
    std::string* bytes = nullptr;  // the memory
    std::int64_t received = 0;
    std::int64_t maxBytes = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* target) {
    Sink& sink = *static_cast<Sink*>(target);
    const std::size_t n = size * count;
    // The cap is tested before storing, so an oversized block is dropped whole. With a cap of 100
    // and 90 received, 10 more bytes pass and 11 do not. Returning less than n makes libcurl
    // abort.
    if (sink.received + static_cast<std::int64_t>(n) > sink.maxBytes) {
        sink.tooLarge = true;
        return 0;
    }
    sink.received += static_cast<std::int64_t>(n);
    if (sink.bytes) {
        // An exception must not travel through libcurl's C code, so a failed append becomes a
        // flag.
        try {
            sink.bytes->append(data, n);
        } catch (...) {
            sink.writeFailed = true;
            return 0;
        }
        return n;
    }
    std::size_t done = 0;
    // write may take only part of the block, so the loop continues from the first unwritten byte.
    while (done < n) {
        const ssize_t w = ::write(sink.fd, data + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            sink.writeFailed = true;
            return 0;
        }
        done += static_cast<std::size_t>(w);
    }
    return n;
}

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};

std::string download(const std::string& address, Sink& sink, const DownloadLimits& limits) {
    // Global set-up runs once per process, and its result is kept for later calls.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) return "libcurl cannot start";
    std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) return "libcurl cannot start";
    CURL* h = handle.get();
    sink.maxBytes = limits.maxBytes;
    if (curl_easy_setopt(h, CURLOPT_URL, address.c_str()) != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK ||
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") != CURLE_OK)
        return "not an http:// or https:// address";
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, limits.totalSeconds);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
    // This refuses a file whose announced size is too large. receive enforces the cap when no size
    // is announced.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(h, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    const CURLcode code = curl_easy_perform(h);
    // The flags come first, because an abort by receive would otherwise show up as a general write
    // error.
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "larger than " + std::to_string(limits.maxBytes) + " bytes";
    if (sink.writeFailed) return "the downloaded bytes cannot be stored";
    if (code == CURLE_OPERATION_TIMEDOUT) return "timed out";
    if (code != CURLE_OK) return curl_easy_strerror(code);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // The body of such an answer has already gone into the sink, so callers must ignore the stored
    // bytes when a text is returned.
    if (status != 200) return "the server answered status " + std::to_string(status);
    return {};
}

}  // namespace

std::string downloadToFile(const std::string& address, int fd, const DownloadLimits& limits) {
    Sink sink;
    // The descriptor stays the caller's: writing starts at its current position, and it is not
    // closed here.
    sink.fd = fd;
    return download(address, sink, limits);
}

std::string downloadToMemory(const std::string& address, std::string& bytes, const DownloadLimits& limits) {
    bytes.clear();
    Sink sink;
    sink.bytes = &bytes;
    return download(address, sink, limits);
}

}  // namespace tavimere::release
