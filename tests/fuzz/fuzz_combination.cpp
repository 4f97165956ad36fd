// Combination cleaning against a plain scan: the characters taken from a cleaned text (with
// Boost.Regex) are exactly the distinct two-byte units a left-to-right byte scan finds, in
// order of first appearance; cleaning leaves no one-byte character of the non-Chinese table.
#include <algorithm>

#include "FuzzInput.h"
#include "engine/combination/CombinationCharacters.h"
#include "engine/generation/RunFrame.h"

using namespace tavimere;
using tavimere::fuzz::fail;

namespace {

// A unit byte: outside 01..80 and no blank (the pattern's class).
bool unitByte(unsigned char b) { return !(b >= 0x01 && b <= 0x80) && b != ' '; }

std::vector<std::string> plainUnits(std::string_view t) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i + 1 < t.size();) {
        if (unitByte(static_cast<unsigned char>(t[i])) && unitByte(static_cast<unsigned char>(t[i + 1]))) {
            std::string u(t.substr(i, 2));
            if (std::find(found.begin(), found.end(), u) == found.end()) found.push_back(u);
            i += 2;
        } else {
            ++i;
        }
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Typed or pasted text holds no zero byte (the unit pattern would take it for a unit
    // byte); everything else reaches the cleaner.
    std::string input(reinterpret_cast<const char*>(data), size);
    std::replace(input.begin(), input.end(), '\0', '\x01');

    const platform::Text cleaned = engine::cleanCombinationInput(input);
    if (cleaned.size() > platform::toHalfWidth(input).size()) fail("cleaning made the text longer", input);
    for (char c : engine::nonChineseCharacters) {
        for (std::size_t i = 0; i < cleaned.size(); i += platform::characterLength(cleaned, i)) {
            if (platform::characterLength(cleaned, i) != 1) continue;
            char lower = (cleaned[i] >= 'A' && cleaned[i] <= 'Z') ? static_cast<char>(cleaned[i] + 32) : cleaned[i];
            if (lower == c) fail("a character of the non-Chinese table survived cleaning", input);
        }
    }
    const auto units = engine::extractCombinationCharacters(cleaned);
    if (units != plainUnits(cleaned)) fail("the regex units differ from the plain scan", cleaned);
    // Also on raw text, which the same rule must take the same way.
    if (engine::extractCombinationCharacters(input) != plainUnits(input)) fail("the regex units differ on raw text", input);
    return 0;
}
