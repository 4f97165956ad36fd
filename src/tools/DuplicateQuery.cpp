#include "tools/DuplicateQuery.h"

#include "frame/SiteAddress.h"
#include "frame/Threads.h"
#include "platform/Http.h"

namespace tavimere::tools {

using platform::gbk;

const Text& duplicateQueryStripCharacters() {
    static const Text characters = "0123456789abcdefghijklmnopqrstuvwxyz?!.()[]{};:,<>|\\/-+='";
    return characters;
}

Text stripDuplicateQueryText(std::string_view text) {
    Text out(text);
    for (char c : duplicateQueryStripCharacters()) out = platform::removeAll(out, std::string_view(&c, 1), platform::Case::IgnoreAscii);
    return out;
}

Text encodeDuplicateQueryKey(std::string_view stripped) {
    return platform::percentEncode(stripped, platform::asciiOutsideUnreserved);
}

Text duplicateQueryAddress(std::string_view stripped) {
    return frame::siteAddress("/companyname_gs/list.asp?key=" + encodeDuplicateQueryKey(stripped));
}

Text duplicateQueryReplyText(std::string_view reply) { return platform::replaceAll(reply, "<br>", "\r\n"); }

DuplicateQueryFetch defaultDuplicateQueryFetch() {
    return [](const std::string& address, const std::function<bool()>& cancelled) {
        return platform::httpGetBytes(address, cancelled);
    };
}

void queryDuplicateCompanyNames(DuplicateQueryView& view, const DuplicateQueryFetch& fetch) {
    view.setCaption(gbk(kDuplicateQueryBusyCaption));
    const Text text = stripDuplicateQueryText(view.queryText());
    view.setQueryText(text);
    if (text.empty()) {
        view.enableQueryButton();
        view.setCaption(gbk(kDuplicateQueryIdleCaption));
        return;
    }
    // The program's exit, or the window closing, gives the request up.
    const std::function<bool()> cancelled = [&view] { return frame::stopRequested() || view.windowClosed(); };
    const bool sendable = encodeDuplicateQueryKey(text).size() <= kMaxDuplicateQueryKeyBytes;
    const Text reply = sendable ? duplicateQueryReplyText(fetch(duplicateQueryAddress(text), cancelled)) : Text();
    view.showResult(reply.empty() ? gbk(kNoDuplicateFound) : reply);
    view.enableQueryButton();
    view.setCaption(gbk(kDuplicateQueryIdleCaption));
}

}  // namespace tavimere::tools
