#include "frame/DictionaryIndex.h"

#include "frame/SiteAddress.h"
#include "platform/EmbeddedData.h"

namespace tavimere::frame {

std::string_view dictionaryPageIndex() {
    static const std::string_view index =
        platform::embeddedFile("pages/dictionaryPageIndex.txt").value_or(std::string_view());
    return index;
}

std::optional<Text> findDictionaryPageNumber(std::string_view index, std::string_view text) {
    const Text key = Text(text) + "|";
    int from = 1;
    for (;;) {
        // A character-step search with exact bytes: a match never begins on a trail byte.
        const int at = platform::findText(index, key, platform::Case::Exact, from);
        if (at < 0) return std::nullopt;
        // The key's "|" must be a character of its own there, not the second byte of a
        // double-byte key that a text ending in a lead byte would otherwise run into.
        const std::size_t start = static_cast<std::size_t>(at - 1);
        std::size_t boundary = start;
        while (boundary < start + text.size()) boundary += platform::characterLength(index, boundary);
        if (boundary == start + text.size()) {
            const std::size_t number = start + key.size();
            const std::size_t end = index.find("\r\n", number);
            return Text(index.substr(number, end == std::string_view::npos ? std::string_view::npos : end - number));
        }
        from = at + static_cast<int>(platform::characterLength(index, start));
    }
}

std::optional<Text> findDictionaryPageNumber(std::string_view text) {
    return findDictionaryPageNumber(dictionaryPageIndex(), text);
}

Text dictionaryCharacterPageAddress(std::string_view pageNumber) {
    return siteAddress("/html3/" + Text(pageNumber) + ".html");
}
Text dictionaryPinyinIndexAddress() { return siteAddress("/html2/"); }
Text dictionaryRadicalIndexAddress() { return siteAddress("/html/"); }

}  // namespace tavimere::frame
