// The character query's cutting on any text against a plain scan of the pattern's rule: from
// left to right, a blank is a unit, two bytes that both lie outside 0x01..0x80 and are no
// blank are a unit, every other byte is passed over. Refusals follow the length rule; a
// query that may run writes one bracketed attribute per character and keeps the blanks.
#include "FuzzInput.h"
#include "tools/CharacterQuery.h"

using namespace tavimere;
using platform::Text;
using tavimere::fuzz::fail;

namespace {

bool unitByte(unsigned char c) { return (c == 0 || c > 0x80) && c != ' '; }

std::vector<Text> plainUnits(std::string_view t) {
    std::vector<Text> units;
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] == ' ') {
            units.emplace_back(" ");
            ++i;
        } else if (i + 1 < t.size() && unitByte(static_cast<unsigned char>(t[i])) &&
                   unitByte(static_cast<unsigned char>(t[i + 1]))) {
            units.emplace_back(t.substr(i, 2));
            i += 2;
        } else {
            ++i;
        }
    }
    return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const auto kind = static_cast<tools::CharacterQueryKind>(in.byte() % 4);
    const std::string_view input = in.rest();

    const auto units = tools::splitQueryUnits(input);
    if (units != plainUnits(input)) fail("the units differ from the plain scan", input);

    const Text refusal = tools::characterQueryRefusal(input);
    if (refusal.empty() != (!input.empty() && input.size() <= tools::kMaxCharacterQueryBytes))
        fail("the refusal does not follow the length rule", input);
    if (!refusal.empty()) return 0;

    const Text result = tools::runCharacterQuery(kind, input);
    // Every unit is written in order: a blank as itself, a character with its bracket.
    std::size_t at = 0;
    for (const Text& u : units) {
        const Text piece = tools::formatQueryUnit(kind, u);
        if (u == " " ? piece != " " : piece.empty() || piece.back() != ')') fail("a unit is written wrongly", u);
        if (result.compare(at, piece.size(), piece) != 0) fail("the result is not the units one after another", input);
        at += piece.size();
    }
    if (at != result.size()) fail("the result holds more than its units", input);
    return 0;
}
