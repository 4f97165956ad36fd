#pragma once
// What the program knows about single Chinese characters and stroke totals. Every lookup is a
// pure function of its argument and the tables carried in data/ (plus the Kangxi corrections
// that arrive at start-up); safe on any thread.
#include <cstdint>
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

}  // namespace tavimere::engine
