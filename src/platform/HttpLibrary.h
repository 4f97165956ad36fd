#pragma once
// What platform/Http.cpp (in the program) and the HTTP library tavimere_http (loaded at run time,
// the only code that links libcurl) share: C++ and std types only.
#include <cstddef>
#include <string>

#include "platform/Http.h"

namespace tavimere::platform::http {

// One GET of `target` (already encoded for the request line), the transfer rules of
// httpGetBytes. Answers true with the body in *body when a response arrived; false otherwise.
using GetFunction = bool (*)(const std::string& target, const HttpCancelCheck* cancelled,
                             std::size_t maxBytes, std::string* body);
inline constexpr const char* kGetSymbol = "tavimere_http_get_1";
// Called with no request running, just before the library is unloaded: libcurl's global state
// is released (a later load starts it anew).
using ReleaseFunction = void (*)();
inline constexpr const char* kReleaseSymbol = "tavimere_http_release_1";

}  // namespace tavimere::platform::http
