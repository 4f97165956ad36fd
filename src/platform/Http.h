#pragma once
// HTTP access to the product's web service.
#include <cstddef>
#include <functional>
#include <string>

namespace tavimere::platform {

// Asked now and then while a transfer runs; answering true abandons it.
using HttpCancelCheck = std::function<bool()>;

// The most body bytes a request keeps unless its caller names its own bound.
inline constexpr std::size_t kDefaultHttpBodyLimit = 16u * 1024 * 1024;

// A blocking GET of the address as given (no escaping added, except that the bytes a request
// target cannot carry, blank, "#", control bytes and DEL, go out as "%XX"), with the headers
// "Content-Type: application/x-www-form-urlencoded" and "Connection: close". Answers the
// response body as bytes (zero bytes kept), whatever the status: an error page's body is
// answered like any other. Answers empty bytes when nothing was received: no connection,
// a failed or cut-off transfer, a time-out (10 s to connect, 60 s in all), an address
// that is not http:// or https://, a cancelled transfer, or a body longer than `maxBytes`
// (announced or actually sent: the transfer stops as soon as the bound is passed).
// Safe to call from several threads at once; never call it on the window thread.
std::string httpGetBytes(const std::string& url);
std::string httpGetBytes(const std::string& url, const HttpCancelCheck& cancelled,
                         std::size_t maxBytes = kDefaultHttpBodyLimit);

}  // namespace tavimere::platform
