// The character lookups as plain scans of the table texts: every call searches from the start
// of its table, moving over whole characters, and the first occurrence counts.
#include "engine/characters/CharacterTables.h"

namespace tavimere::engine::characters::reference {

using platform::Case;
using platform::findText;
using platform::readCount;

namespace {

// Index (0-based) of the first occurrence of the marker at or after `from` (0-based), or npos.
std::size_t find(std::string_view text, std::string_view marker, std::size_t from = 0) {
    int p = findText(text, marker, Case::Exact, static_cast<int>(from) + 1);
    return p < 0 ? std::string_view::npos : static_cast<std::size_t>(p - 1);
}

// Index of the last occurrence of the marker in the text, or npos.
std::size_t findLast(std::string_view text, std::string_view marker) {
    std::size_t last = std::string_view::npos;
    for (std::size_t p = find(text, marker); p != std::string_view::npos;
         p = find(text, marker, p + marker.size()))
        last = p;
    return last;
}

// The count read from `from` up to the next "|" (or the marker given); 0 when none follows.
std::int32_t countUpTo(std::string_view text, std::size_t from, std::string_view end) {
    std::size_t e = find(text, end, from);
    if (e == std::string_view::npos) return 0;
    return readCount(text.substr(from, e - from));
}

// The line of a line table whose first two bytes are the character (first such line counts).
std::string_view lineOf(std::string_view table, std::string_view character) {
    std::size_t start = 0;
    while (start < table.size()) {
        std::size_t eol = table.find('\n', start);
        std::string_view line = table.substr(start, eol == std::string_view::npos ? eol : eol - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() >= 2 && line.substr(0, 2) == character) return line;
        if (eol == std::string_view::npos) break;
        start = eol + 1;
    }
    return {};
}

bool isGb2312Hanzi(std::string_view text) {
    if (text.size() < 2) return false;
    auto b1 = static_cast<unsigned char>(text[0]);
    auto b2 = static_cast<unsigned char>(text[1]);
    return b1 >= 0xB0 && b1 <= 0xF7 && b2 >= 0xA1 && b2 <= 0xFE;
}

}  // namespace

std::int32_t countSimplifiedStrokes(const TableTexts& t, std::string_view text) {
    if (!isGb2312Hanzi(text)) return -1;
    std::size_t i = (static_cast<unsigned char>(text[0]) - 0xB0) * 94u +
                    (static_cast<unsigned char>(text[1]) - 0xA1);
    return i < t.simplifiedStrokes.size() ? t.simplifiedStrokes[i] : 0;
}

Text toTraditionalChinese(const TableTexts& t, std::string_view text) {
    static const Text zhong = platform::gbk("钟");
    static const Text zhongTraditional = platform::gbk("鍾");
    if (text == zhong) return zhongTraditional;
    Text out(text);
    for (std::size_t i = 0; i < text.size(); i += platform::characterLength(text, i)) {
        if (!platform::isDoubleByteAt(text, i)) continue;
        std::string_view line = lineOf(t.traditionalMapping, text.substr(i, 2));
        if (line.size() >= 4 && platform::isLeadByte(line[2])) out.replace(i, 2, line.substr(2, 2));
    }
    return out;
}

std::int32_t countKangxiStrokes(const TableTexts& t, std::string_view overrides,
                                std::string_view character) {
    if (character.empty()) return 0;
    if (auto corrected = correctedKangxiStrokes(overrides, character)) return *corrected;
    const Text keyed = platform::gbk("√") + Text(character) + "|";
    std::size_t p = find(t.commonKangxiStrokes, keyed);
    if (p != std::string_view::npos)
        return countUpTo(t.commonKangxiStrokes, p + keyed.size(), "|");
    p = find(t.simplifiedTraditionalStrokes, keyed);
    if (p != std::string_view::npos) {
        std::string_view st = t.simplifiedTraditionalStrokes;
        std::size_t bar = find(st, "|", p + keyed.size());  // the bar after the traditional form
        if (bar == std::string_view::npos) return 0;
        return countUpTo(st, bar + 1, "|");
    }
    return lookupKangxiStrokeList(t, character);
}

std::optional<std::int32_t> correctedKangxiStrokes(std::string_view overrides, std::string_view character) {
    if (character.empty() || overrides.empty()) return std::nullopt;
    // The first item of the character with a plausible count counts; an item whose count is
    // no stroke count is passed over, and one without its "/" counts 0.
    Text marker = Text(character) + "-";
    for (std::size_t p = find(overrides, marker); p != std::string_view::npos;
         p = find(overrides, marker, p + marker.size())) {
        std::size_t from = p + marker.size();
        std::size_t e = find(overrides, "/", from);
        if (e == std::string_view::npos) return 0;
        std::int32_t count = readCount(overrides.substr(from, e - from));
        if (isPlausibleStrokeCount(count)) return count;
    }
    return std::nullopt;
}

std::int32_t lookupKangxiStrokeList(const TableTexts& t, std::string_view character) {
    if (character.empty()) return 0;
    std::size_t p = find(t.kangxiStrokeList, character);
    if (p != std::string_view::npos)
        return readCount(std::string_view(t.kangxiStrokeList).substr(p + character.size(), 2));
    return lookupKangxiStrokeGroups(t, character);
}

std::int32_t lookupKangxiStrokeGroups(const TableTexts& t, std::string_view character) {
    if (character.empty()) return 0;
    std::size_t p = find(t.kangxiStrokeGroups, character);
    if (p == std::string_view::npos) return 0;
    std::string_view before = std::string_view(t.kangxiStrokeGroups).substr(0, p);
    std::size_t open = findLast(before, "{");
    std::size_t close = findLast(before, "}");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return 0;
    return readCount(before.substr(open + 1, close - open - 1));
}

Text findFiveElement(const TableTexts& t, std::string_view character) {
    const auto& elements = elementCharacters();
    for (const Text& e : elements)
        if (character == e) return e;
    std::size_t p = character.empty() ? 0 : find(t.fiveElementGroups, character);
    std::string_view left =
        p == std::string_view::npos ? std::string_view() : std::string_view(t.fiveElementGroups).substr(0, p);
    const Text* best = &noElement();
    std::size_t bestPosition = 0;
    for (const Text& e : elements) {
        std::size_t last = findLast(left, e);
        if (last != std::string_view::npos && (best == &noElement() || last > bestPosition)) {
            best = &e;
            bestPosition = last;
        }
    }
    return *best;
}

std::int32_t rateNumberLuck(const TableTexts& t, std::int32_t total) {
    std::int32_t n = reduceLuckNumber(total);
    if (n < 1 || n > 81) return 0;
    const Text marker = "|" + platform::decimalText(n) + "|";
    std::size_t p = find(t.numberLuckTable, marker);
    if (p == std::string_view::npos) return 0;
    std::string_view rest = std::string_view(t.numberLuckTable).substr(p + marker.size());
    std::size_t end = find(rest, "|");
    std::string_view verdict = end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
    static const Text good = platform::gbk("吉");
    static const Text half = platform::gbk("半吉");
    static const Text bad = platform::gbk("凶");
    if (verdict == good) return 100;
    if (verdict == half) return 99;
    if (verdict == bad) return 98;
    return 0;
}

Text pinyinOf(const TableTexts& t, std::string_view text, int reading) {
    if (!isGb2312Hanzi(text) || reading < 1 || reading > 3) return {};
    std::string_view line = lineOf(t.pinyinTable, text.substr(0, 2));
    if (line.size() < 3 || line[2] != ' ') return {};
    return platform::getDelimitedField(line.substr(3), " ", reading);
}

int getCharacterAttributes(const TableTexts& t, std::string_view overrides,
                           std::string_view character, unsigned wanted, CharacterAttributes& out) {
    if (wanted & kWantSimplifiedStrokes) out.simplifiedStrokes = countSimplifiedStrokes(t, character);
    if (wanted & kWantKangxiStrokes) out.kangxiStrokes = countKangxiStrokes(t, overrides, character);
    if (wanted & kWantPinyin) out.pinyin = pinyinOf(t, character, 1);
    if (wanted & kWantFiveElement) out.fiveElement = findFiveElement(t, character);
    if (wanted & kWantTraditional) out.traditional = toTraditionalChinese(t, character);
    return 1;
}

}  // namespace tavimere::engine::characters::reference
