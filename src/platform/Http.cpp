#include "platform/Http.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/HttpLibrary.h"
#include "platform/text/Text.h"

namespace tavimere::platform {

namespace {

// The folder of the running program, "" when it cannot be told.
std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    const std::string file(path, static_cast<std::size_t>(n));
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// libcurl sits in a library of our own, loaded while requests run: a start never links or
// relocates it, and once the last running request has ended (the start-up thread's, at
// first) it is unloaded again, with the libraries it brought that can go. The library sits
// beside the program; a program run from the build tree (the tests) finds it where the build
// put it.
class HttpLibrary {
public:
    // The library's request function, loaded if need be; nothing when it cannot be loaded.
    http::GetFunction acquire() {
        std::lock_guard lock(mutex_);
        if (!handle_ && !load()) return nullptr;
        ++users_;
        return get_;
    }

    void release() {
        std::lock_guard lock(mutex_);
        if (--users_ > 0) return;
        if (release_) release_();
        ::dlclose(handle_);
        handle_ = nullptr;
        get_ = nullptr;
        release_ = nullptr;
    }

private:
    bool load() {
        std::string error;
        for (const std::string& path : {programFolder() + TAVIMERE_HTTP_MODULE_NAME,
                                        std::string(TAVIMERE_HTTP_MODULE_BUILD_PATH)}) {
            void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                error = ::dlerror();
                continue;
            }
            auto get = reinterpret_cast<http::GetFunction>(::dlsym(library, http::kGetSymbol));
            auto release = reinterpret_cast<http::ReleaseFunction>(::dlsym(library, http::kReleaseSymbol));
            if (get && release) {
                handle_ = library;
                get_ = get;
                release_ = release;
                return true;
            }
            error = ::dlerror();
            ::dlclose(library);
        }
        if (!reported_) std::fprintf(stderr, "HTTP library not loaded: %s\n", error.c_str());
        reported_ = true;
        return false;
    }

    std::mutex mutex_;
    void* handle_ = nullptr;
    http::GetFunction get_ = nullptr;
    http::ReleaseFunction release_ = nullptr;
    int users_ = 0;
    bool reported_ = false;
};

HttpLibrary& httpLibrary() {
    static HttpLibrary* library = new HttpLibrary;  // never destroyed: threads may still ask at exit
    return *library;
}

}  // namespace

std::string httpGetBytes(const std::string& url) { return httpGetBytes(url, HttpCancelCheck{}); }

std::string httpGetBytes(const std::string& url, const HttpCancelCheck& cancelled, std::size_t maxBytes) {
    // The address goes out as given, except for the bytes a request target cannot carry
    // (libcurl refuses a blank and takes "#" for the end of the target): those are sent
    // percent-encoded. GBK bytes and existing "%XX" stay as they are.
    const std::string target = percentEncode(url, unsendableInRequestTarget);
    std::string body;
    HttpLibrary& library = httpLibrary();
    const http::GetFunction get = library.acquire();
    if (!get) return {};
    const bool received = get(target, cancelled ? &cancelled : nullptr, maxBytes, &body);
    library.release();
    return received ? body : std::string();
}

}  // namespace tavimere::platform
