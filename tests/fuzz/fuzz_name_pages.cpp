// The name pages on any list of names: the page holds the names of its page in order, one row
// each; the name link of every row, read back from the page as a browser reads the attribute
// and then percent-decoded, is the name byte for byte and is classified as the favourite link
// of that name; the dictionary links are its two-byte units in order. The counts, captions
// and buttons follow from the number of lines of the list. classifyPageLink on any address
// against a plain restatement.
#include <algorithm>

#include "FuzzInput.h"
#include "Plain.h"
#include "tools/namepages/NamePages.h"

using namespace tavimere;
using platform::Text;
using tavimere::fuzz::fail;
namespace plain = tavimere::fuzz::plain;

namespace {

// The values of every attribute that starts with `head` (a quoted href up to its closing
// quote), in page order.
std::vector<std::string> linkValues(std::string_view html, std::string_view head, char quote) {
    std::vector<std::string> values;
    for (std::size_t at = html.find(head); at != std::string_view::npos; at = html.find(head, at + 1)) {
        const std::size_t from = at + head.size();
        const std::size_t end = html.find(quote, from);
        if (end == std::string_view::npos) fail("a link's attribute is not closed", html.substr(at, 64));
        values.emplace_back(html.substr(from, end - from));
    }
    return values;
}

std::size_t occurrences(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The names of a page's rows and their dictionary links against the names it should show.
void checkRows(const Text& html, const std::vector<Text>& names, std::string_view icon, const std::string& input) {
    if (occurrences(html, icon) != names.size() + occurrences(tools::nameListPageTemplate(), icon))
        fail("the page does not hold one row per name", input);
    const auto nameLinks = linkValues(html, "\"ok.htm?name=", '"');
    if (nameLinks.size() != names.size()) fail("the page does not hold one name link per name", input);
    std::vector<Text> units;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string address = "ok.htm?name=" + plain::percentDecode(plain::htmlUnescape(nameLinks[i]));
        if (address.substr(12) != names[i]) fail("a name link does not give the name back", names[i]);
        const tools::PageLink link = tools::classifyPageLink(address);
        if (link.kind != tools::PageLinkKind::Favourite || link.query != names[i])
            fail("a name link is not the favourite link of its name", names[i]);
        for (const Text& u : platform::twoByteUnits(names[i])) units.push_back(u);
    }
    const auto wordLinks = linkValues(html, "'zidian.htm?word=", '\'');
    if (wordLinks.size() != units.size()) fail("the page does not hold one dictionary link per character", input);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::string address = "zidian.htm?word=" + plain::percentDecode(plain::htmlUnescape(wordLinks[i]));
        const tools::PageLink link = tools::classifyPageLink(address);
        if (link.kind != tools::PageLinkKind::Dictionary || link.query != units[i])
            fail("a dictionary link does not give its character back", units[i]);
    }
}

tools::PageLink plainClassify(std::string_view address) {
    tools::PageLink link;
    auto after = [&](std::string_view key) {
        const std::size_t at = plain::find(address, key, true);
        return at == std::string_view::npos ? Text() : Text(address.substr(at + key.size()));
    };
    if (plain::find(address, "ok.htm", true) != std::string_view::npos) {
        link.kind = tools::PageLinkKind::Favourite;
        link.query = after("name=");
    } else if (plain::find(address, "zidian.htm", true) != std::string_view::npos) {
        link.kind = tools::PageLinkKind::Dictionary;
        link.query = after("word=");
    }
    return link;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    const int page = static_cast<int>(in.byte() % 6) - 1;  // -1 .. 4
    const std::string input(in.rest());

    // Any address.
    {
        const auto got = tools::classifyPageLink(input);
        const auto want = plainClassify(input);
        if (got.kind != want.kind || got.query != want.query) fail("classifyPageLink differs from the plain scan", input);
    }

    // The list as the run publishes it: names, each followed by CR LF. Lines of a hand-made
    // list are cut with the program's own splitting (its line rule is tested on its own).
    std::vector<Text> names;
    std::string bodies;
    const std::size_t skip = std::min<std::size_t>(2, size);
    for (tavimere::fuzz::FuzzInput parts(data + skip, size - skip); !parts.rest().empty() && names.size() < 60;) {
        // Names of up to 24 bytes (a unit that is not a character is looked up by a scan of the
        // tables, so long random names only run slowly).
        Text name = parts.text().substr(0, 24);
        if (name.find('\r') != Text::npos || name.find('\n') != Text::npos) continue;
        if (!name.empty() && platform::isLeadByte(name.back())) continue;  // a name is whole characters
        bodies += name + "\r\n";
        names.push_back(std::move(name));
    }
    if (choice & 1) {
        const tools::NameListPage p = tools::buildNameListPage(bodies, page);
        const int shown = page < 1 ? 1 : page;
        const std::size_t first = static_cast<std::size_t>(shown - 1) * tools::kNamesPerPage;
        const std::vector<Text> onPage(names.begin() + std::min(first, names.size()),
                                       names.begin() + std::min(first + tools::kNamesPerPage, names.size()));
        if (p.nameCount != names.size()) fail("the page counts another number of names", bodies);
        const int pages = static_cast<int>((names.size() + 24) / 25);
        if (p.pageCount != pages || p.selectedItem != shown - 1) fail("the page count or selection is wrong", bodies);
        const bool prev = pages > 1 && page > 1, next = pages > 1 && page < pages;
        if (p.previousEnabled != prev || p.nextEnabled != next) fail("the page buttons are wrong", bodies);
        if (p.caption != tools::nameListCaption(page, pages)) fail("the caption is wrong", bodies);
        checkRows(p.html, onPage, "src=\"arrow_200.gif\"", bodies);
    } else {
        names.resize(std::min<std::size_t>(names.size(), 12));
        std::string list;
        for (const Text& n : names) list += n + "\r\n";
        const auto html = tools::buildFavouritesPage(list);
        if (!html || html->count != names.size()) fail("the favourites page counts another number of names", list);
        checkRows(html->html, names, "src=\"button_prvs.gif\"", list);
        // Any short text as a hand-edited file: its lines are the pieces between the CR LF.
        if (input.size() <= 256) {
            const auto any = tools::buildFavouritesPage(input);
            const auto lines = plain::linesByBytes(input);
            if (!any || any->count != lines.size()) fail("the favourites page does not count the file's lines", input);
            checkRows(any->html, std::vector<Text>(lines.begin(), lines.end()), "src=\"button_prvs.gif\"", input);
        }
        if (tools::favouritesWindowCaption(names.size()) !=
            (names.empty() ? tools::favouritesWindowCaption(0) : tools::favouritesTabCaption(names.size())))
            fail("the window caption is wrong");
    }
    return 0;
}
