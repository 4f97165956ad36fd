#include "engine/combination/CombinationCharacters.h"

#include <boost/regex.hpp>

#include "engine/generation/RunFrame.h"
#include "frame/Globals.h"
#include "platform/Files.h"

namespace tavimere::engine {

using platform::gbk;

const std::array<std::string_view, 58>& punctuationMarks() {
    static const std::array<std::string_view, 58> marks = {
        "\x0D\x0A", " ",        "\xA1\xB1", "\xA1\xB0", "\xA1\xA2", "\xA1\xA3", "\xA3\xAC",
        "\xA3\xBB", "\xA3\xBA", "\xA3\xAC", "\xA1\xA3", ".",        "\xA1\xB6", "\xA1\xB7",
        "\"",       "\xA1\xAF", "'",        "<",        ">",        "[",        "]",
        "\xA1\xBA", "\xA1\xBB", "\xA1\xBE", "\xA1\xBF", "{",        "}",        "#",
        "@",        "!",        "$",        "&",        "(",        ")",        "\xA3\xA8",
        "\xA3\xA9", "\xA3\xA5", "%",        "\xA3\xA4", "\xA3\xA3", "\xA1\xA4", "\xA3\xAD",
        "\xA1\xAA", "_",        "-",        "+",        "\xA3\xAB", "\xA1\xAB", "`",
        "*",        "\xA1\xC1", "/",        "\\",       "\xA1\xC2", "|",        "\xA1\xEC",
        "\xA3\xBD", "=",
    };
    return marks;
}

Text stripPunctuation(std::string_view text) {
    Text out(text);
    for (std::string_view mark : punctuationMarks()) out = platform::removeAll(out, mark);
    return out;
}

Text cleanCombinationInput(std::string_view text) {
    Text out = platform::toHalfWidth(text);
    for (char c : nonChineseCharacters)
        out = platform::removeAll(out, std::string_view(&c, 1), platform::Case::IgnoreAscii);
    return stripPunctuation(out);
}

std::vector<Text> extractCombinationCharacters(std::string_view cleaned) {
    // "([^" 01 "-" 80 " ]{2})": two bytes, each in 81..FF (or 00, which no typed text holds).
    static const boost::regex unit(std::string("([^\x01-\x80 ]{2})"), boost::regex::perl);
    std::vector<Text> found;
    Text joined;
    auto begin = cleaned.begin();
    auto end = cleaned.end();
    boost::match_results<std::string_view::const_iterator> m;
    while (begin != end && boost::regex_search(begin, end, m, unit)) {
        Text character = m[1].str();
        if (!platform::containsText(joined, character)) {
            joined += character;
            found.push_back(std::move(character));
        }
        begin = m[0].second;
    }
    return found;
}

Text combinationArchivePathFor(const Text& productDataDirectory) {
    return productDataDirectory + gbk("组词模式存档.txt");
}

Text readCombinationArchive(const Text& path) {
    auto bytes = platform::readFileBytes(path);
    return bytes ? *bytes : Text();
}

CombinationConfirmation confirmCombinationInput(std::string_view input) {
    auto& g = frame::globals();
    CombinationConfirmation result;
    result.cleanedText = cleanCombinationInput(input);
    g.combinationCharacters = extractCombinationCharacters(result.cleanedText);
    g.combinationCharacterText.clear();
    for (const auto& c : g.combinationCharacters) g.combinationCharacterText += c;
    if (!g.combinationArchivePath.empty())
        platform::replaceFileAtomically(g.combinationArchivePath, g.combinationCharacterText);
    result.count = g.combinationCharacters.size();
    if (result.count > kMaxCombinationCharacters) {
        result.refused = true;
        result.refusalMessage = gbk("为保证正常运行,请不要输入超过50个汉字.当前字数:") +
                                platform::decimalText(static_cast<long long>(result.count));
    }
    return result;
}

Text restoreCombinationInput(const Text& designText) {
    auto& g = frame::globals();
    g.combinationArchivePath = combinationArchivePathFor(g.productDataDirectory);
    Text archived = readCombinationArchive(g.combinationArchivePath);
    return archived.empty() ? designText : archived;
}

}  // namespace tavimere::engine
