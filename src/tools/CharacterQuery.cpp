#include "tools/CharacterQuery.h"

#include <boost/regex.hpp>

#include "engine/characters/CharacterKnowledge.h"

namespace tavimere::tools {

using platform::gbk;

const std::string& characterSplitPattern() {
    static const std::string pattern = std::string("([^") + '\x01' + "-" + '\x80' + " ]{2}| )";
    return pattern;
}

std::vector<Text> splitQueryUnits(std::string_view input) {
    static const boost::regex unit(characterSplitPattern(), boost::regex::perl | boost::regex::icase);
    std::vector<Text> units;
    auto begin = input.begin();
    const auto end = input.end();
    boost::match_results<std::string_view::const_iterator> m;
    while (begin != end && boost::regex_search(begin, end, m, unit)) {
        units.emplace_back(m[1].first, m[1].second);
        begin = m[0].second;
    }
    return units;
}

Text characterQueryRefusal(std::string_view input) {
    if (input.empty()) return gbk("请输入至少一个字");
    if (input.size() > kMaxCharacterQueryBytes) return gbk("输入的文字不能超过100个");
    return {};
}

Text formatQueryUnit(CharacterQueryKind kind, std::string_view unit) {
    if (unit == " ") return " ";
    switch (kind) {
        case CharacterQueryKind::FiveElements:
            return Text(unit) + "(" + engine::findFiveElement(unit) + ")";
        case CharacterQueryKind::SimplifiedStrokes:
            return Text(unit) + "(" + platform::decimalText(engine::countSimplifiedStrokes(unit)) + ")";
        case CharacterQueryKind::KangxiStrokes:
            return engine::toTraditionalChinese(unit) + "(" +
                   platform::decimalText(engine::countKangxiStrokes(unit)) + ")";
        case CharacterQueryKind::Pinyin:
            return Text(unit) + "(" + engine::pinyinOf(unit, 1) + ")";
    }
    return {};
}

Text runCharacterQuery(CharacterQueryKind kind, std::string_view input) {
    Text result;
    for (const Text& unit : splitQueryUnits(input)) result += formatQueryUnit(kind, unit);
    return result;
}

}  // namespace tavimere::tools
