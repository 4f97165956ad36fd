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

// libcurl sits in a library of our own, loaded at the first request (the start-up thread's),
// so a start never links or relocates it. The library sits beside the program; a program run
// from the build tree (the tests) finds it where the build put it. It stays loaded.
http::GetFunction loadLibrary() {
    static std::once_flag once;
    static http::GetFunction get = nullptr;
    std::call_once(once, [] {
        std::string error;
        for (const std::string& path : {programFolder() + TAVIMERE_HTTP_MODULE_NAME,
                                        std::string(TAVIMERE_HTTP_MODULE_BUILD_PATH)}) {
            void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                error = ::dlerror();
                continue;
            }
            if (auto f = reinterpret_cast<http::GetFunction>(::dlsym(library, http::kGetSymbol))) {
                get = f;
                return;
            }
            error = ::dlerror();
            ::dlclose(library);
        }
        std::fprintf(stderr, "HTTP library not loaded: %s\n", error.c_str());
    });
    return get;
}

}  // namespace

std::string httpGetBytes(const std::string& url) { return httpGetBytes(url, HttpCancelCheck{}); }

std::string httpGetBytes(const std::string& url, const HttpCancelCheck& cancelled, std::size_t maxBytes) {
    const http::GetFunction get = loadLibrary();
    if (!get) return {};
    // The address goes out as given, except for the bytes a request target cannot carry
    // (libcurl refuses a blank and takes "#" for the end of the target): those are sent
    // percent-encoded. GBK bytes and existing "%XX" stay as they are.
    const std::string target = percentEncode(url, unsendableInRequestTarget);
    std::string body;
    if (!get(target, cancelled ? &cancelled : nullptr, maxBytes, &body)) return {};
    return body;
}

}  // namespace tavimere::platform
