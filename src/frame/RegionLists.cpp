#include "frame/RegionLists.h"

#include "platform/EmbeddedData.h"

namespace tavimere::frame {

using platform::Text;
using platform::gbk;

namespace {
Text embeddedText(const char* name) {
    const auto bytes = platform::embeddedFile(name);
    return bytes ? Text(bytes->data(), bytes->size()) : Text();
}
}  // namespace

const Text& provinceListText() {
    static const Text text = embeddedText("regions/provinces.sql");
    return text;
}

const Text& cityListText() {
    static const Text text = embeddedText("regions/cities.sql");
    return text;
}

std::vector<Text> insertedNames(const Text& text) {
    std::vector<Text> names;
    for (const Text& piece : platform::splitText(text, "\r\n"))
        if (platform::containsText(piece, "insert"))
            names.push_back(platform::takeTextBefore(platform::takeTextAfter(piece, "'"), "'"));
    return names;
}

std::vector<Text> cityRowsFor(const Text& cityText, const Text& province) {
    const int at = platform::findText(cityText, province, platform::Case::Exact);
    if (at < 0) return {province};
    // The section behind that same exact occurrence (not one that differs in ASCII case).
    const std::string_view behind = std::string_view(cityText).substr(static_cast<std::size_t>(at - 1) + province.size());
    return insertedNames(platform::takeTextBefore(behind, "--"));
}

Text regionPrefixOf(const Text& name) {
    return platform::removeAll(platform::removeAll(name, gbk("省")), gbk("市"));
}

}  // namespace tavimere::frame
