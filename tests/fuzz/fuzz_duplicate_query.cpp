// The duplicate company-name query on any typed text and any reply: the strip against a plain
// restatement; the encoded key decodes to the stripped text and carries no byte that could
// end or split a query value; the reply's "<br>" become line ends as a plain scan finds them;
// the query itself strips the box, asks for exactly the key's address (never for an empty or
// over-long key) and shows the reply or "未查到重名", and leaves the window at rest.
#include "FuzzInput.h"
#include "Plain.h"
#include "tools/DuplicateQuery.h"

using namespace tavimere;
using platform::Text;
using tavimere::fuzz::fail;
namespace plain = tavimere::fuzz::plain;

namespace {

Text plainStrip(std::string_view text) {
    return plain::removeEach(text, "0123456789abcdefghijklmnopqrstuvwxyz?!.()[]{};:,<>|\\/-+='");
}

bool unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

struct View : tools::DuplicateQueryView {
    Text typed, caption, query, result;
    int queryTexts = 0, results = 0, enabled = 0;
    void setCaption(const Text& c) override { caption = c; }
    Text queryText() override { return typed; }
    void setQueryText(const Text& t) override {
        query = t;
        ++queryTexts;
    }
    void enableQueryButton() override { ++enabled; }
    void showResult(const Text& t) override {
        result = t;
        ++results;
    }
    bool windowClosed() override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    Text typed = in.text().substr(0, 1000);
    const Text reply = in.text();
    if (choice & 1) typed = Text(1340 + choice, '\x01') + typed;  // an over-long key

    const Text stripped = tools::stripDuplicateQueryText(typed);
    if (stripped != plainStrip(typed)) fail("the strip differs from the plain restatement", typed);

    const Text key = tools::encodeDuplicateQueryKey(stripped);
    if (plain::percentDecode(key) != stripped) fail("the encoded key does not decode to the text", stripped);
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        if (c == '%') {
            if (i + 2 >= key.size() || plain::hexValue(key[i + 1]) < 0 || plain::hexValue(key[i + 2]) < 0)
                fail("a % of the key is not an escape", stripped);
            i += 2;
        } else if (c < 0x80 && !unreserved(c)) {
            fail("the key carries a reserved ASCII byte as it is", stripped);
        }
    }
    const Text address = tools::duplicateQueryAddress(stripped);
    const Text tail = "/companyname_gs/list.asp?key=" + key;
    if (address.size() < tail.size() || address.compare(address.size() - tail.size(), tail.size(), tail) != 0)
        fail("the address does not end with the encoded key", stripped);

    const Text shown = tools::duplicateQueryReplyText(reply);
    if (shown != plain::replaceAll(reply, "<br>", "\r\n")) fail("the reply's line breaks differ from the plain scan", reply);

    View view;
    view.typed = typed;
    int fetches = 0;
    Text asked;
    tools::queryDuplicateCompanyNames(view, [&](const std::string& a, const std::function<bool()>&) {
        ++fetches;
        asked = a;
        return std::string(reply);
    });
    if (view.queryTexts != 1 || view.query != stripped) fail("the box does not show the stripped text", typed);
    if (view.enabled != 1 || view.caption != platform::gbk(tools::kDuplicateQueryIdleCaption))
        fail("the window is not at rest after the query", typed);
    const bool sendable = !stripped.empty() && key.size() <= tools::kMaxDuplicateQueryKeyBytes;
    if (fetches != (sendable ? 1 : 0)) fail("a request was made for an empty or over-long key, or none was", typed);
    if (sendable && asked != address) fail("the request went to another address", typed);
    if (stripped.empty() ? view.results != 0 : view.results != 1) fail("the result box was written wrongly", typed);
    if (!stripped.empty()) {
        const Text want = sendable && !shown.empty() ? shown : platform::gbk(tools::kNoDuplicateFound);
        if (view.result != want) fail("the result box does not show the reply", reply);
    }
    return 0;
}
