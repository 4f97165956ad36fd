#pragma once
// The character tables behind CharacterKnowledge.h, and the two ways of answering from them:
//
//  - `reference`: the lookups written as plain scans of the table texts, exactly as the rules
//    read (search from the start, first occurrence counts). Slow, obviously right; the tests
//    and the benchmark compare against it, and the public lookups use it for arguments that
//    are not one double-byte character (keeping its answers for two-byte units, `UnitAnswers`).
//  - `CharacterIndex`: the same answers from direct arrays keyed by the two bytes of a
//    character, built once from the same texts.
//
// Both take the table texts as arguments, so the rules can be tested on small tables written
// for a test, apart from the real data.
#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/characters/CharacterKnowledge.h"
#include "platform/text/Text.h"

namespace tavimere::engine::characters {

using platform::Text;

// Number of GB2312 hanzi positions (B0A1 to F7FE, 94 a row), assigned or not.
inline constexpr int kHanziPositions = 72 * 94;

// The table texts (GBK), as the program carries them in data/chars/.
struct TableTexts {
    // One simplified stroke count per GB2312 hanzi position, in code order.
    std::vector<std::int32_t> simplifiedStrokes;
    Text commonKangxiStrokes;           // "√健|11|√柏|9|..."
    Text simplifiedTraditionalStrokes;  // "√轩|軒|10|..."
    Text kangxiStrokeList;              // "啊16 阿13 ... 哎 8 ..."
    Text fiveElementGroups;             // "{1}\r\n“土”：一乙\r\n{2}\r\n..."
    Text kangxiStrokeGroups;            // fiveElementGroups without the element labels
    Text numberLuckTable;               // "|1|吉|2|凶|...|81|吉|"
    // The simplified-to-traditional mapping: lines of a character and its traditional form.
    Text traditionalMapping;  // "爱愛\r\n..."
    // Pinyin readings: lines of a character, a blank and up to three readings separated by blanks.
    Text pinyinTable;  // "啊 a e\r\n..."
};

// The numbers of a simplified stroke table text (decimal numbers separated by blanks or line
// breaks), in order. Anything that is not a digit separates.
std::vector<std::int32_t> parseStrokeNumbers(std::string_view text);
// The element-group text with every label "“" + element + "”" taken out.
Text withoutElementLabels(std::string_view fiveElementGroups);
// The tables carried in the program (data/chars/), loaded once. A table the program does not
// carry is empty (every lookup then gives its "unknown" answer).
const TableTexts& embeddedTables();

// The element characters in the order 金 木 水 火 土, and "未".
const std::array<Text, 5>& elementCharacters();
const Text& noElement();

namespace reference {

std::int32_t countSimplifiedStrokes(const TableTexts& t, std::string_view text);
Text toTraditionalChinese(const TableTexts& t, std::string_view text);
std::int32_t countKangxiStrokes(const TableTexts& t, std::string_view overrides,
                                std::string_view character);
// The count the corrections give the character, or none when no item of it counts (the
// built-in tables answer then).
std::optional<std::int32_t> correctedKangxiStrokes(std::string_view overrides, std::string_view character);
std::int32_t lookupKangxiStrokeList(const TableTexts& t, std::string_view character);
std::int32_t lookupKangxiStrokeGroups(const TableTexts& t, std::string_view character);
Text findFiveElement(const TableTexts& t, std::string_view character);
std::int32_t rateNumberLuck(const TableTexts& t, std::int32_t total);
Text pinyinOf(const TableTexts& t, std::string_view text, int reading);
int getCharacterAttributes(const TableTexts& t, std::string_view overrides,
                           std::string_view character, unsigned wanted, CharacterAttributes& out);

}  // namespace reference

// A stroke count a correction may carry: at most three digits. Corrections come from the
// network; a count outside this range (0, negative, near the int range) would only corrupt
// sums and could overflow them, so such an item is ignored. With it no sum over any text a
// box can hold comes near the int range.
inline constexpr std::int32_t kMaxPlausibleStrokeCount = 999;
inline bool isPlausibleStrokeCount(std::int32_t count) {
    return count >= 1 && count <= kMaxPlausibleStrokeCount;
}

// The Kangxi corrections text indexed: the count of the first item of each character whose
// count is plausible (an item without its "/" counts 0).
class OverrideIndex {
public:
    explicit OverrideIndex(std::string_view overrides);
    // The count for a double-byte character, or nullptr when no item is keyed by it.
    const std::int32_t* find(std::uint16_t key) const {
        auto it = counts_.find(key);
        return it == counts_.end() ? nullptr : &it->second;
    }
    bool empty() const { return counts_.empty(); }
    // False when no item can be keyed by the two-byte unit (an ASCII byte first): the text
    // holds the unit's two bytes followed by "-" nowhere.
    bool mayCorrectUnit(std::uint16_t key) const { return key < unitsBeforeDash_.size() && unitsBeforeDash_[key]; }

private:
    std::unordered_map<std::uint16_t, std::int32_t> counts_;
    std::bitset<0x8000> unitsBeforeDash_;
};

// The key of a double-byte character: its lead byte, then its trail byte.
inline std::uint16_t characterKey(std::string_view character) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(character[0]) << 8) |
                                      static_cast<unsigned char>(character[1]));
}
// True when the text is one double-byte character (exactly two bytes, a lead byte first):
// the arguments the index answers; everything else goes to the reference scans.
inline bool isOneDoubleByteCharacter(std::string_view text) {
    return text.size() == 2 && platform::isLeadByte(text[0]);
}

// True for two bytes that are not one double-byte character (the first is below 0x80): the
// units plain text, hand-edited lists and fuzzers hold ("ab", "1|", NUL pairs). Their key is
// below 0x8000.
inline bool isTwoByteUnit(std::string_view text) {
    return text.size() == 2 && !platform::isLeadByte(text[0]);
}

// The answers of the plain scans for two-byte units, kept per unit the first time one is
// asked for; afterwards such a unit answers as fast as a character. Only answers that hang on
// the built-in tables alone are kept (the Kangxi count without the corrections), so published
// corrections never meet a stale answer. Lookups on several threads fill it at once without a
// lock: an answer is stored, then its bit in the unit's state is set with release; a reader
// that sees the bit (acquire) sees the answer. Two threads that miss at once compute the same
// answer and both store it.
class UnitAnswers {
public:
    enum Kind : unsigned { kKangxiFromTables, kKangxiStrokeList, kKangxiStrokeGroups, kFiveElement, kKinds };
    static constexpr std::size_t kUnits = 0x8000;

    UnitAnswers();
    // The kept answer of the kind for the unit, computed by `compute` the first time.
    template <typename Compute>
    std::int32_t answer(Kind kind, std::uint16_t key, Compute&& compute) {
        const auto bit = static_cast<std::uint8_t>(1u << kind);
        std::atomic<std::int32_t>& value = values_[kind][key];
        if (state_[key].load(std::memory_order_acquire) & bit) return value.load(std::memory_order_relaxed);
        const std::int32_t v = compute();
        value.store(v, std::memory_order_relaxed);
        state_[key].fetch_or(bit, std::memory_order_release);
        return v;
    }
    std::size_t memoryBytes() const { return kUnits * (kKinds * sizeof(std::int32_t) + 1) + sizeof(*this); }

private:
    std::unique_ptr<std::atomic<std::uint8_t>[]> state_;
    std::array<std::unique_ptr<std::atomic<std::int32_t>[]>, kKinds> values_;
};

class CharacterIndex {
public:
    explicit CharacterIndex(const TableTexts& tables);

    // Kangxi count from the built-in tables (sources 2 to 5 in order), or 0.
    std::int32_t kangxiFromTables(std::uint16_t key) const { return kangxi_[key]; }
    std::int32_t kangxiStrokeList(std::uint16_t key) const { return list_[key]; }
    std::int32_t kangxiStrokeGroups(std::uint16_t key) const { return groups_[key]; }
    // "金" "木" "水" "火" "土" or "未".
    const Text& fiveElement(std::uint16_t key) const;
    // The traditional form's key, or the key itself.
    std::uint16_t traditional(std::uint16_t key) const {
        return traditional_[key] ? traditional_[key] : key;
    }
    // Reading n (1-3) of a GB2312 hanzi, or empty.
    std::string_view pinyin(std::uint16_t key, int reading) const;
    std::int32_t simplifiedStrokes(std::string_view text) const;
    std::int32_t numberLuck(std::int32_t reduced) const {
        return reduced >= 1 && reduced <= 81 ? luck_[reduced] : 0;
    }
    // Bytes the index holds (for the memory budget).
    std::size_t memoryBytes() const;

private:
    struct Reading {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    std::vector<std::int32_t> simplified_;
    std::vector<std::int32_t> kangxi_;  // 65536 entries each
    std::vector<std::int32_t> list_;
    std::vector<std::int32_t> groups_;
    std::vector<std::uint8_t> element_;
    std::vector<std::uint16_t> traditional_;
    std::vector<std::array<Reading, 3>> readings_;  // per GB2312 hanzi position
    std::string readingPool_;
    std::array<std::int32_t, 82> luck_{};
};

// The index of the embedded tables, built on first use (thread-safe).
const CharacterIndex& embeddedIndex();

// The answers of the built-in lookups for given tables, through the index where the argument
// allows it and through the kept answers of the scans for two-byte units. Tests build one on
// fixture tables; the public functions use the embedded one.
class CharacterKnowledge {
public:
    explicit CharacterKnowledge(const TableTexts& tables);
    CharacterKnowledge(const TableTexts& tables, const CharacterIndex& index);

    std::int32_t countSimplifiedStrokes(std::string_view text) const;
    Text toTraditionalChinese(std::string_view text) const;
    // With the corrections text as given (the public function passes the published one).
    std::int32_t countKangxiStrokes(std::string_view character, std::string_view overrides) const;
    std::int32_t countKangxiStrokes(std::string_view character,
                                    const OverrideIndex* overrides,
                                    std::string_view overridesText) const;
    std::int32_t lookupKangxiStrokeList(std::string_view character) const;
    std::int32_t lookupKangxiStrokeGroups(std::string_view character) const;
    Text findFiveElement(std::string_view character) const;
    std::int32_t rateNumberLuck(std::int32_t total) const;
    Text pinyinOf(std::string_view text, int reading) const;
    int getCharacterAttributes(std::string_view character, unsigned wanted,
                               CharacterAttributes& out, const OverrideIndex* overrides,
                               std::string_view overridesText) const;

    const CharacterIndex& index() const { return *index_; }
    // Bytes the kept answers for two-byte units take.
    std::size_t unitAnswerBytes() const { return units_->memoryBytes(); }

private:
    // The Kangxi count of the built-in tables alone, through the kept answers.
    std::int32_t unitKangxiFromTables(std::string_view unit) const;

    const TableTexts& tables_;
    std::unique_ptr<CharacterIndex> owned_;
    const CharacterIndex* index_;
    std::unique_ptr<UnitAnswers> units_;
};

// Five reductions by 80 of a total above 81.
std::int32_t reduceLuckNumber(std::int32_t total);

}  // namespace tavimere::engine::characters
