// Loading the character tables from data/chars/ and indexing them.
#include "engine/characters/CharacterTables.h"

#include "platform/EmbeddedData.h"

namespace tavimere::engine::characters {

using platform::Case;
using platform::characterLength;
using platform::isLeadByte;
using platform::readCount;

const std::array<Text, 5>& elementCharacters() {
    static const std::array<Text, 5> elements = {platform::gbk("金"), platform::gbk("木"),
                                                 platform::gbk("水"), platform::gbk("火"),
                                                 platform::gbk("土")};
    return elements;
}

const Text& noElement() {
    static const Text none = platform::gbk("未");
    return none;
}

std::vector<std::int32_t> parseStrokeNumbers(std::string_view text) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(kHanziPositions);
    std::size_t i = 0;
    while (i < text.size()) {
        bool negative = text[i] == '-' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (negative) ++i;
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::int64_t v = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (v < INT32_MAX) v = v * 10 + (text[i] - '0');
            ++i;
        }
        if (v > INT32_MAX) v = INT32_MAX;
        numbers.push_back(static_cast<std::int32_t>(negative ? -v : v));
    }
    return numbers;
}

Text withoutElementLabels(std::string_view fiveElementGroups) {
    Text out(fiveElementGroups);
    for (const Text& e : elementCharacters())
        out = platform::removeAll(out, platform::gbk("“") + e + platform::gbk("”"));
    return out;
}

const TableTexts& embeddedTables() {
    static const TableTexts tables = [] {
        auto file = [](std::string_view name) {
            auto bytes = platform::embeddedFile(Text("chars/") + Text(name));
            return bytes ? Text(*bytes) : Text();
        };
        TableTexts t;
        t.simplifiedStrokes = parseStrokeNumbers(file("simplifiedStrokeTable.txt"));
        t.commonKangxiStrokes = file("commonKangxiStrokes.txt");
        t.simplifiedTraditionalStrokes = file("simplifiedTraditionalStrokes.txt");
        t.kangxiStrokeList = file("kangxiStrokeList.txt");
        t.fiveElementGroups = file("fiveElementGroups.txt");
        t.kangxiStrokeGroups = withoutElementLabels(t.fiveElementGroups);
        t.numberLuckTable = file("numberLuckTable.txt");
        t.traditionalMapping = file("traditional.txt");
        t.pinyinTable = file("pinyin.txt");
        return t;
    }();
    return tables;
}

std::int32_t reduceLuckNumber(std::int32_t total) {
    for (int i = 0; i < 5; ++i)
        if (total > 81) total -= 80;
    return total;
}

// --- the index ----------------------------------------------------------------------------

namespace {

constexpr std::size_t kKeys = 65536;

// Index (0-based) of the next occurrence of a one-byte marker at or after `from` (a character
// start), in character steps; npos when none follows.
std::size_t nextByte(std::string_view text, char marker, std::size_t from) {
    int p = platform::findText(text, std::string_view(&marker, 1), Case::Exact, static_cast<int>(from) + 1);
    return p < 0 ? std::string_view::npos : static_cast<std::size_t>(p - 1);
}

// The count from `from` up to the next `end` byte; 0 when none follows.
std::int32_t countUpTo(std::string_view text, std::size_t from, char end) {
    std::size_t e = nextByte(text, end, from);
    return e == std::string_view::npos ? 0 : readCount(text.substr(from, e - from));
}

bool isDoubleByte(std::string_view text, std::size_t i) { return platform::isDoubleByteAt(text, i); }

// Calls f(i, key) for every double-byte character start i of the text, in order.
template <typename F>
void forEachCharacter(std::string_view text, F&& f) {
    for (std::size_t i = 0; i < text.size(); i += characterLength(text, i))
        if (isDoubleByte(text, i)) f(i, characterKey(text.substr(i, 2)));
}

// Sets value[key] for the first occurrence of "√" + key + "|" of an entry table, with the
// count its entry gives.
template <typename Count>
void indexKeyedEntries(std::string_view text, std::vector<std::int32_t>& value,
                       std::vector<bool>& present, Count&& count) {
    static const Text tick = platform::gbk("√");
    forEachCharacter(text, [&](std::size_t i, std::uint16_t) {
        if (text.compare(i, 2, tick) != 0) return;
        std::size_t k = i + 2;
        if (k + 2 >= text.size() || !isLeadByte(text[k]) || text[k + 2] != '|') return;
        std::uint16_t key = characterKey(text.substr(k, 2));
        if (present[key]) return;
        present[key] = true;
        value[key] = count(k + 3);
    });
}

}  // namespace

OverrideIndex::OverrideIndex(std::string_view overrides) {
    // Every two-byte unit that stands before a "-" anywhere (at a character start or not): a
    // unit not marked here has no item.
    for (std::size_t j = 0; j + 2 < overrides.size(); ++j)
        if (overrides[j + 2] == '-' && !isLeadByte(overrides[j]))
            unitsBeforeDash_.set(characterKey(overrides.substr(j, 2)));
    forEachCharacter(overrides, [&](std::size_t i, std::uint16_t key) {
        if (i + 2 >= overrides.size() || overrides[i + 2] != '-' || counts_.count(key)) return;
        std::size_t end = nextByte(overrides, '/', i + 3);
        if (end == std::string_view::npos) {
            counts_.emplace(key, 0);  // an item cut off before its "/" counts 0
            return;
        }
        // An implausible count (a corrupt or hostile correction) is passed over: a later
        // item of the character, or the built-in tables, answer instead.
        std::int32_t count = readCount(overrides.substr(i + 3, end - (i + 3)));
        if (isPlausibleStrokeCount(count)) counts_.emplace(key, count);
    });
}

UnitAnswers::UnitAnswers() : state_(new std::atomic<std::uint8_t>[kUnits]()) {
    for (auto& v : values_) v.reset(new std::atomic<std::int32_t>[kUnits]());
}

CharacterIndex::CharacterIndex(const TableTexts& t)
    : simplified_(t.simplifiedStrokes),
      kangxi_(kKeys, 0),
      list_(kKeys, 0),
      groups_(kKeys, 0),
      element_(kKeys, 5),
      traditional_(kKeys, 0),
      readings_(kHanziPositions) {
    // Source 5: the group header above the first occurrence.
    std::vector<bool> inGroups(kKeys, false);
    {
        std::string_view g = t.kangxiStrokeGroups;
        std::size_t open = std::string_view::npos, close = std::string_view::npos;
        for (std::size_t i = 0; i < g.size(); i += characterLength(g, i)) {
            if (g[i] == '{') open = i;
            if (g[i] == '}') close = i;
            if (!isDoubleByte(g, i)) continue;
            std::uint16_t key = characterKey(g.substr(i, 2));
            if (inGroups[key]) continue;
            inGroups[key] = true;
            if (open != std::string_view::npos && close != std::string_view::npos && close >= open)
                groups_[key] = readCount(g.substr(open + 1, close - open - 1));
        }
    }
    // Source 4: the two bytes after the first occurrence, falling through to the groups.
    std::vector<bool> inList(kKeys, false);
    {
        std::string_view l = t.kangxiStrokeList;
        forEachCharacter(l, [&](std::size_t i, std::uint16_t key) {
            if (inList[key]) return;
            inList[key] = true;
            list_[key] = readCount(l.substr(i + 2, 2));
        });
        for (std::size_t k = 0; k < kKeys; ++k)
            if (!inList[k]) list_[k] = groups_[k];
    }
    // Sources 2 and 3 in front of the list.
    std::vector<std::int32_t> common(kKeys, 0), st(kKeys, 0);
    std::vector<bool> inCommon(kKeys, false), inSt(kKeys, false);
    std::string_view c = t.commonKangxiStrokes;
    indexKeyedEntries(c, common, inCommon, [&](std::size_t from) { return countUpTo(c, from, '|'); });
    std::string_view s = t.simplifiedTraditionalStrokes;
    indexKeyedEntries(s, st, inSt, [&](std::size_t from) {
        std::size_t bar = nextByte(s, '|', from);
        return bar == std::string_view::npos ? 0 : countUpTo(s, bar + 1, '|');
    });
    for (std::size_t k = 0; k < kKeys; ++k)
        kangxi_[k] = inCommon[k] ? common[k] : inSt[k] ? st[k] : list_[k];

    // Elements: the element whose last occurrence lies furthest left of the first occurrence.
    {
        const auto& elements = elementCharacters();
        std::array<std::uint16_t, 5> elementKeys{};
        for (int e = 0; e < 5; ++e) elementKeys[e] = characterKey(elements[e]);
        std::vector<bool> seen(kKeys, false);
        int current = 5;  // the element seen last, or none
        forEachCharacter(t.fiveElementGroups, [&](std::size_t, std::uint16_t key) {
            if (!seen[key]) {
                seen[key] = true;
                element_[key] = static_cast<std::uint8_t>(current);
            }
            for (int e = 0; e < 5; ++e)
                if (key == elementKeys[e]) current = e;
        });
        for (int e = 0; e < 5; ++e) element_[elementKeys[e]] = static_cast<std::uint8_t>(e);
    }

    // The traditional mapping and the pinyin readings: the first line of a character counts.
    auto forEachLine = [](std::string_view table, auto&& f) {
        std::size_t start = 0;
        while (start < table.size()) {
            std::size_t eol = table.find('\n', start);
            std::string_view line =
                table.substr(start, eol == std::string_view::npos ? eol : eol - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.size() >= 2) f(line);
            if (eol == std::string_view::npos) break;
            start = eol + 1;
        }
    };
    {
        std::vector<bool> seen(kKeys, false);
        forEachLine(t.traditionalMapping, [&](std::string_view line) {
            std::uint16_t key = characterKey(line);
            if (seen[key]) return;
            seen[key] = true;
            if (line.size() >= 4 && isLeadByte(line[2])) traditional_[key] = characterKey(line.substr(2, 2));
        });
    }
    {
        std::vector<bool> seen(kHanziPositions, false);
        forEachLine(t.pinyinTable, [&](std::string_view line) {
            auto b1 = static_cast<unsigned char>(line[0]);
            auto b2 = static_cast<unsigned char>(line[1]);
            if (b1 < 0xB0 || b1 > 0xF7 || b2 < 0xA1 || b2 > 0xFE) return;
            std::size_t pos = (b1 - 0xB0) * 94u + (b2 - 0xA1);
            if (seen[pos]) return;
            seen[pos] = true;
            if (line.size() < 3 || line[2] != ' ') return;
            auto pieces = platform::splitText(line.substr(3), " ");
            for (std::size_t n = 0; n < 3 && n < pieces.size(); ++n) {
                readings_[pos][n] = {static_cast<std::uint32_t>(readingPool_.size()),
                                     static_cast<std::uint32_t>(pieces[n].size())};
                readingPool_ += pieces[n];
            }
        });
    }
    for (int n = 1; n <= 81; ++n) luck_[n] = reference::rateNumberLuck(t, n);
}

const Text& CharacterIndex::fiveElement(std::uint16_t key) const {
    std::uint8_t e = element_[key];
    return e < 5 ? elementCharacters()[e] : noElement();
}

std::string_view CharacterIndex::pinyin(std::uint16_t key, int reading) const {
    unsigned b1 = key >> 8, b2 = key & 0xFF;
    if (b1 < 0xB0 || b1 > 0xF7 || b2 < 0xA1 || b2 > 0xFE || reading < 1 || reading > 3) return {};
    const Reading& r = readings_[(b1 - 0xB0) * 94u + (b2 - 0xA1)][reading - 1];
    return std::string_view(readingPool_).substr(r.offset, r.length);
}

std::int32_t CharacterIndex::simplifiedStrokes(std::string_view text) const {
    if (text.size() < 2) return -1;
    auto b1 = static_cast<unsigned char>(text[0]);
    auto b2 = static_cast<unsigned char>(text[1]);
    if (b1 < 0xB0 || b1 > 0xF7 || b2 < 0xA1 || b2 > 0xFE) return -1;
    std::size_t i = (b1 - 0xB0) * 94u + (b2 - 0xA1);
    return i < simplified_.size() ? simplified_[i] : 0;
}

std::size_t CharacterIndex::memoryBytes() const {
    return simplified_.capacity() * sizeof(std::int32_t) +
           (kangxi_.capacity() + list_.capacity() + groups_.capacity()) * sizeof(std::int32_t) +
           element_.capacity() + traditional_.capacity() * sizeof(std::uint16_t) +
           readings_.capacity() * sizeof(readings_[0]) + readingPool_.capacity() + sizeof(*this);
}

const CharacterIndex& embeddedIndex() {
    static const CharacterIndex index(embeddedTables());
    return index;
}

}  // namespace tavimere::engine::characters
