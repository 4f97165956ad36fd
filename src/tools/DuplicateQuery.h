#pragma once
// The duplicate company-name query, the worker's half: the query text is cleaned of the strip
// characters, sent to the site's registry ("/companyname_gs/list.asp?key=" + the key, its
// reserved ASCII bytes percent-encoded) and the reply shown one company a line. The window
// behind the view (DuplicateQueryWindow) owns the controls.
#include <functional>
#include <string>

#include "platform/text/Text.h"

namespace tavimere::tools {

using platform::Text;

// The 57 characters removed from a query text, ASCII case ignored: every digit and letter,
// "?!.()[]{};:,<>|\/-+=" and the apostrophe (no blank).
const Text& duplicateQueryStripCharacters();

// The text with every strip character removed, one after another in their order.
Text stripDuplicateQueryText(std::string_view text);

// The key as it goes into the address: ASCII bytes outside the unreserved set as "%XX",
// Chinese bytes as they are.
Text encodeDuplicateQueryKey(std::string_view stripped);

// The longest encoded key that is sent. The site takes request lines of about 8 KB and
// answers a longer one with an error page, which the result box would show as if it were a
// list; no company name comes near this length, so a longer key finds no duplicate without
// a request.
inline constexpr std::size_t kMaxDuplicateQueryKeyBytes = 4000;

// Site base + sitePath + "/companyname_gs/list.asp?key=" + the encoded key.
Text duplicateQueryAddress(std::string_view stripped);

// The reply as the result box shows it: every "<br>" (exact case) a CR LF.
Text duplicateQueryReplyText(std::string_view reply);

// What the query needs of its window. Called on the query thread; every call reaches the
// window thread through the window's bridge and is dropped once the window has closed.
class DuplicateQueryView {
public:
    virtual ~DuplicateQueryView() = default;
    virtual void setCaption(const Text& caption) = 0;
    // The text of "编辑框1" (empty once the window has closed).
    virtual Text queryText() = 0;
    virtual void setQueryText(const Text& text) = 0;
    virtual void enableQueryButton() = 0;
    // "编辑框2": black text, the given text.
    virtual void showResult(const Text& text) = 0;
    // True once the window has closed: nothing more is written, and a request under way is
    // given up.
    virtual bool windowClosed() = 0;
};

// The fetch of an address (httpGetBytes with a cancel check); tests may put another here.
using DuplicateQueryFetch = std::function<std::string(const std::string& address, const std::function<bool()>& cancelled)>;
DuplicateQueryFetch defaultDuplicateQueryFetch();

inline constexpr const char* kDuplicateQueryIdleCaption = "公司重名查询";
inline constexpr const char* kDuplicateQueryBusyCaption = "查询中,请稍等...";
inline constexpr const char* kNoDuplicateFound = "未查到重名";

// The query (on the query thread): caption busy, the query box stripped, no request for an
// empty text (nor for a key over kMaxDuplicateQueryKeyBytes), else the reply (or "未查到重名" for an empty or failed one) in the result
// box; the button enabled and the caption at rest again.
void queryDuplicateCompanyNames(DuplicateQueryView& view, const DuplicateQueryFetch& fetch = defaultDuplicateQueryFetch());

}  // namespace tavimere::tools
