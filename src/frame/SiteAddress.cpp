#include "frame/SiteAddress.h"

#include <cstdlib>

#include "frame/Globals.h"

namespace tavimere::frame {

Text getSiteBaseAddress() {
    const char* configured = std::getenv(kSiteAddressVariable);
    Text base = (configured && *configured) ? Text(configured) : Text(kDefaultSiteBaseAddress);
    if (base.back() != '/') base += '/';
    return base;
}

Text siteAddress(std::string_view path) {
    Text address = getSiteBaseAddress();
    address += globals().sitePath;
    address += path;
    return address;
}

Text siteRootAddress(std::string_view path) {
    Text address = getSiteBaseAddress();
    address += path;
    return address;
}

}  // namespace tavimere::frame
