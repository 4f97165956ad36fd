#pragma once
// Combination mode, the window-thread half: the user's own characters are cleaned out of
// whatever text was typed or pasted, kept in the archive "组词模式存档.txt" for the next
// time, and handed to the combination run.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

// The 58 marks stripPunctuation deletes, in the order it deletes them (GBK bytes). The
// comma and the ideographic full stop appear twice, as they always have.
const std::array<std::string_view, 58>& punctuationMarks();

// The text without any of the punctuation marks, each mark deleted on its own in table
// order (exact byte match, never starting on a trail byte).
Text stripPunctuation(std::string_view text);

// Cleaning steps 1 to 3 of a confirmation: half-width form, then every character of
// nonChineseCharacters deleted (ASCII case ignored), then stripPunctuation.
Text cleanCombinationInput(std::string_view text);

// The distinct two-byte units of a cleaned text, in order of first appearance. A unit is a
// pair of bytes that both lie outside 01..80 and are not blanks (the character unit pattern,
// searched with Boost.Regex, each search starting where the previous match ended).
std::vector<Text> extractCombinationCharacters(std::string_view cleaned);

// Most characters a run combines.
inline constexpr std::size_t kMaxCombinationCharacters = 50;

// "组词模式存档.txt" in the product's data directory.
Text combinationArchivePathFor(const Text& productDataDirectory);

// The archive's text, or nothing when the file is missing, unreadable or empty (the caller
// keeps the design text then).
Text readCombinationArchive(const Text& path);

// What a press of "确定(&O)" decided.
struct CombinationConfirmation {
    Text cleanedText;        // what the input box shows afterwards
    std::size_t count = 0;   // distinct characters found
    bool refused = false;    // more than kMaxCombinationCharacters
    Text refusalMessage;     // "为保证正常运行,请不要输入超过50个汉字.当前字数:" + count
};

// Steps 1 to 7 of a confirmation on the global state: cleans the input, fills
// combinationCharacters and combinationCharacterText, rewrites the archive at
// combinationArchivePath (atomically; a failed write is not reported) and says whether the
// input is refused. Starting the run is the window's business.
CombinationConfirmation confirmCombinationInput(std::string_view input);

// Sets combinationArchivePath from productDataDirectory and answers the text the input box
// should show: the archive when it holds something, else `designText`.
Text restoreCombinationInput(const Text& designText);

}  // namespace tavimere::engine
