#pragma once
// HTTP access to the product's web service.
#include <functional>
#include <string>

namespace tavimere::platform {

// Asked now and then while a transfer runs; answering true abandons it.
using HttpCancelCheck = std::function<bool()>;

// A blocking GET of the address as given (no escaping added), with the headers
// "Content-Type: application/x-www-form-urlencoded" and "Connection: close". Answers the
// response body as bytes (zero bytes kept), whatever the status: an error page's body is
// answered like any other. Answers empty bytes when nothing was received: no connection,
// a failed or cut-off transfer, a time-out (10 s to connect, 60 s in all), an address
// that is not http:// or https://, or a cancelled transfer.
// Safe to call from several threads at once; never call it on the window thread.
std::string httpGetBytes(const std::string& url);
std::string httpGetBytes(const std::string& url, const HttpCancelCheck& cancelled);

}  // namespace tavimere::platform
