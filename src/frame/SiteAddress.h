#pragma once
// Addresses of the product's web service.
//
// Every address is the site base address, then either the site path (globals().sitePath,
// "P20111229") and a path below it, or a path straight under the base:
//   siteAddress("/qtzs/" + file), siteAddress("/html3/" + n + ".html"), ...
//   siteRootAddress("ver/yelto.txt"), siteRootAddress("shangbiaochaxun/"), getSiteBaseAddress()
// The parts are joined as they are, without further separators or escaping.
#include <string_view>

#include "platform/text/Text.h"

namespace tavimere::frame {

using platform::Text;

inline constexpr std::string_view kDefaultSiteBaseAddress = "http://127.0.0.1:8620/";
// The environment variable that names another base address.
inline constexpr const char* kSiteAddressVariable = "TAVIMERE_SITE";

// The site base address: TAVIMERE_SITE when set and not empty, else the compiled default;
// always ending with "/".
Text getSiteBaseAddress();

// base + sitePath + path (path normally starts with "/").
Text siteAddress(std::string_view path);
// base + path.
Text siteRootAddress(std::string_view path);

}  // namespace tavimere::frame
