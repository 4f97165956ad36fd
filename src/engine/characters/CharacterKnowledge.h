#pragma once
// What the program knows about single Chinese characters and stroke totals. Every lookup is a
// pure function of its argument and the tables carried in data/ (plus the Kangxi corrections
// that arrive at start-up); safe on any thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

struct CharacterAttributes {
    std::int32_t simplifiedStrokes = 0;  // -1 when not a GB2312 hanzi
    std::int32_t kangxiStrokes = 0;      // 0 when no source knows the character
    Text pinyin;                         // first reading, lower case, no tone
    Text fiveElement;                    // "金" "木" "水" "火" "土" or "未" (GBK)
    Text traditional;
};

// Which attributes getCharacterAttributes fills (bit set).
enum AttributeWanted : unsigned {
    kWantSimplifiedStrokes = 1u << 0,
    kWantKangxiStrokes = 1u << 1,
    kWantPinyin = 1u << 2,
    kWantFiveElement = 1u << 3,
    kWantTraditional = 1u << 4,
    kWantAll = 0x1Fu,
};

// Simplified strokes of the text's first character; -1 when it is not a GB2312 hanzi.
std::int32_t countSimplifiedStrokes(std::string_view text);
// The traditional form, same byte length; "钟" alone gives "鍾".
Text toTraditionalChinese(std::string_view text);
// Kangxi strokes of one character (corrections first, then the built-in tables); 0 if unknown.
std::int32_t countKangxiStrokes(std::string_view character);
std::int32_t lookupKangxiStrokeList(std::string_view character);
std::int32_t lookupKangxiStrokeGroups(std::string_view character);
// "金" "木" "水" "火" "土" or "未" (GBK).
Text findFiveElement(std::string_view character);
// 81-number luck score of a stroke total: 100, 99, 98, or 0 without an entry.
std::int32_t rateNumberLuck(std::int32_t total);
// Fills the wanted fields in order; fields not wanted stay as they were. Answers 1.
int getCharacterAttributes(std::string_view character, unsigned wanted, CharacterAttributes& out);

// Pinyin reading n (1-3) of a GB2312 hanzi (the text's first two bytes); empty otherwise.
Text pinyinOf(std::string_view text, int reading = 1);

namespace characters {
class OverrideIndex;
}

// Every attribute of one double-byte character, the texts as views into the tables.
struct CharacterFacts {
    std::int32_t simplifiedStrokes = 0;
    std::int32_t kangxiStrokes = 0;
    std::string_view pinyin;       // first reading
    std::string_view fiveElement;  // "金" "木" "水" "火" "土" or "未" (GBK)
    char traditional[2] = {};      // the traditional form's two bytes
};

// The lookups for many characters in a row (a run's rows, a filter pass): the Kangxi
// corrections are taken once, when the lookup is made, instead of once per character, and
// the answers are views into the tables. Answers equal the functions above; a lookup made
// before new corrections are published keeps answering with the old ones.
class CharacterLookup {
public:
    CharacterLookup();
    ~CharacterLookup();
    CharacterLookup(const CharacterLookup&) = delete;
    CharacterLookup& operator=(const CharacterLookup&) = delete;

    // Fills `out` for one double-byte character (two bytes, a lead byte first) and answers
    // true; answers false (out untouched) for any other text.
    bool facts(std::string_view character, CharacterFacts& out) const;
    std::int32_t kangxiStrokes(std::string_view character) const;
    // The five element of a character (a view into the tables or into a kept answer).
    std::string_view fiveElement(std::string_view character) const;
    // Appends the traditional form of a text (as toTraditionalChinese).
    void appendTraditional(Text& out, std::string_view text) const;

private:
    std::shared_ptr<const std::string> corrections_;
    const characters::OverrideIndex* index_ = nullptr;
    std::shared_ptr<const characters::OverrideIndex> indexOwner_;
    mutable Text scratch_;  // an answer of the plain scans, for a view
};

}  // namespace tavimere::engine
