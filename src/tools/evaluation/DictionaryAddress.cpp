#include "tools/evaluation/DictionaryAddress.h"

#include <optional>

#include "frame/SiteAddress.h"
#include "platform/EmbeddedData.h"

namespace tavimere::tools {

namespace {

// The page number of the index line keyed by `key` (the text after key + "|" up to the line
// end), or nothing when no line has that key.
std::optional<Text> dictionaryPageNumber(const Text& key) {
    const std::string_view index =
        platform::embeddedFile("pages/dictionaryPageIndex.txt").value_or(std::string_view{});
    const Text marker = key + "|";
    const int at = platform::findText(index, marker, platform::Case::Exact);
    if (at < 0) return std::nullopt;
    const std::string_view rest = index.substr(static_cast<std::size_t>(at - 1) + marker.size());
    return Text(rest.substr(0, rest.find("\r\n")));
}

}  // namespace

Text dictionaryPageAddress(const Text& character) {
    if (!character.empty()) {
        if (auto n = dictionaryPageNumber(character)) return frame::siteAddress("/html3/" + *n + ".html");
    }
    return frame::siteAddress("/html2/");
}

}  // namespace tavimere::tools
