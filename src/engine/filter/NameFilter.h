#pragma once
// The result filter: conditions on the name body (the characters between region prefix and
// industry suffix) by five-element attribute, stroke counts, pinyin readings or a contained
// text. Only the conditions of the page that is current on confirmation apply.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/characters/CharacterKnowledge.h"
#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

// The lookup the filter asks for each character (getCharacterAttributes; tests may pass a
// table of their own).
using AttributeLookup = int (*)(std::string_view character, unsigned wanted, CharacterAttributes& out);

enum FilterPage { kElementPage = 0, kStrokePage = 1, kReadingPage = 2, kTextPage = 3 };

// The elements in the order of the element boxes, left to right: "金" "木" "水" "火" "土".
const std::array<Text, 5>& filterElements();

// The window's controls as the user left them (checked states and typed texts). Unchecked
// boxes keep their element checks and texts; deriving the conditions decides what applies.
struct FilterWindowState {
    int page = kElementPage;

    // Page 0: element row boxes of positions 1 to 4 and their element boxes (金 木 水 火 土).
    std::array<bool, 4> elementRowChecked{};
    std::array<std::array<bool, 5>, 4> elementChecked{};
    bool mustHaveChecked = false;  // "选择框19"
    std::array<bool, 5> mustHaveElements{};
    bool mustNotChecked = false;  // "选择框25"
    std::array<bool, 5> mustNotElements{};

    // Page 1.
    bool simplifiedStrokes = true;  // "单选框1"; Kangxi otherwise
    std::array<bool, 4> rangeChecked{};
    std::array<Text, 4> lowText{}, highText{};
    bool totalRangeChecked = false;  // "选择框1"
    Text totalLowText, totalHighText;

    // Page 2.
    std::array<bool, 4> readingChecked{};
    std::array<Text, 4> readingText{};
    bool wholeReadingChecked = false;  // "选择框18"
    Text wholeReadingText;

    // Page 3.
    Text containedText;
};

// What applyNameFilter derives from the window.
struct NameFilterConditions {
    int page = kElementPage;

    std::array<Text, 4> elementSets{};  // e.g. "金水"; empty: no restriction
    bool mustHaveChecked = false;
    std::vector<Text> mustHave;  // built whatever the state of its row box
    bool mustNotChecked = false;
    std::vector<Text> mustNot;

    bool simplifiedStrokes = true;
    std::array<bool, 4> rangeChecked{};
    std::array<int, 4> low{}, high{};
    bool totalRangeChecked = false;
    int totalLow = 0, totalHigh = 0;

    std::array<bool, 4> readingChecked{};
    std::array<Text, 4> readings{};  // ASCII letters lowered, nothing trimmed
    bool wholeReadingChecked = false;
    Text wholeReading;

    Text containedText;
};

// A bound typed or picked in a range list: the leading decimal number (full-width digits
// read as digits), truncated toward zero; 0 when the text holds no number.
int readFilterBound(std::string_view text);

NameFilterConditions deriveFilterConditions(const FilterWindowState& state);

// Whether the body survives the conditions of the current page. Characters are the body's
// two-byte units from its first byte (an odd last byte is not looked at); positions 1 to 4
// are tested, every character counts for the totals, the element text and the readings.
bool nameBodyPasses(const NameFilterConditions& conditions, std::string_view body,
                    AttributeLookup lookup = getCharacterAttributes);

// The pass over a body list (body + "\r\n" each): the kept bodies in their order, each
// followed by "\r\n". `progress` (may be empty) receives the progress-bar position, i / N *
// 100 cut to its integer part, before body i is tested when it differs from the last one
// sent. The list is walked in place, and the lookup is asked once per two-byte unit of the
// pass (a table keyed by its two bytes keeps the answer: the element as one bit of six, the
// strokes, the reading); element sets are tested as masks.
Text filterNameBodies(const NameFilterConditions& conditions, std::string_view bodies,
                      const std::function<void(int position)>& progress = {},
                      AttributeLookup lookup = getCharacterAttributes);

}  // namespace tavimere::engine
