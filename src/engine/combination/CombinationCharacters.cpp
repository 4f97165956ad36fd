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
    // The unit is "([^" 01 "-" 80 " ]{2})": two bytes, each in 81..FF (or 00, which no typed
    // text holds), each search starting where the previous match ended. Within a run of such
    // bytes those searches take the pairs from the run's start one after another, and an odd
    // last byte of a run pairs with nothing, so one search per run finds the same units.
    static const boost::regex run(std::string("[^\x01-\x80 ]{2,}"), boost::regex::perl);
    std::vector<Text> found;
    // "Already taken" means: found in the text of the units accepted so far, searched by
    // character steps. Every accepted unit starts with a lead byte, so those steps land on unit
    // boundaries only and the search is the same as asking whether the unit was accepted: a
    // bit per two-byte value answers that at once, where scanning the text made a long paste
    // quadratic. Once a unit starting with a NUL byte (never typed) is accepted, the steps no
    // longer keep to the boundaries and the literal search answers from then on.
    std::vector<bool> taken(1u << 16);
    bool onBoundaries = true;
    Text joined;
    auto take = [&](std::string_view character) {
        const auto b0 = static_cast<unsigned char>(character[0]);
        const auto key = static_cast<unsigned>(b0) << 8 | static_cast<unsigned char>(character[1]);
        if (onBoundaries ? taken[key] : platform::containsText(joined, character)) return;
        joined += character;
        taken[key] = true;
        if (!platform::isLeadByte(b0)) onBoundaries = false;
        found.emplace_back(character);
    };
    auto begin = cleaned.begin();
    const auto end = cleaned.end();
    boost::match_results<std::string_view::const_iterator> m;
    while (begin != end && boost::regex_search(begin, end, m, run)) {
        const std::string_view bytes(&*m[0].first, static_cast<std::size_t>(m[0].length()));
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) take(bytes.substr(i, 2));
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
