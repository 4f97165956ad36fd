#pragma once
// The character attribute query: the typed text is cut into its two-byte characters (and
// blanks) with Boost.Regex, and each character is written with one attribute in brackets:
// its five-element attribute, simplified strokes, Kangxi strokes (after its traditional form)
// or pinyin.
#include <string>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::tools {

using platform::Text;

// The four pages of the query window, in tab order.
enum class CharacterQueryKind { FiveElements = 0, SimplifiedStrokes = 1, KangxiStrokes = 2, Pinyin = 3 };

// The cutting pattern: "([^" 0x01 "-" 0x80 " ]{2}| )", letter case ignored. A unit is two
// bytes that both lie outside 0x01..0x80 and are no blank, or one blank; GBK characters whose
// trail byte is 0x80 or below and every other ASCII byte are passed over.
const std::string& characterSplitPattern();

// Every match of the pattern, left to right, each search starting where the previous match
// ended: two-byte characters and single blanks.
std::vector<Text> splitQueryUnits(std::string_view input);

// Most bytes a query takes (100 two-byte characters).
inline constexpr std::size_t kMaxCharacterQueryBytes = 200;

// Why a query is refused before it runs (GBK message), or empty when it may run.
Text characterQueryRefusal(std::string_view input);

// One unit written for the page: a blank stays a blank; a character becomes the character
// (the traditional form on the Kangxi page), "(", the attribute, ")".
Text formatQueryUnit(CharacterQueryKind kind, std::string_view unit);

// The whole result of a query that is not refused: the units written one after another.
Text runCharacterQuery(CharacterQueryKind kind, std::string_view input);

}  // namespace tavimere::tools
