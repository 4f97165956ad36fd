// The Kangxi lookup with corrections: the index answers what the plain scan of the texts
// answers, for any corrections text and any character, and a correction never yields a count
// outside 0 to 999 (so no sum of counts can overflow).
#include "FuzzInput.h"
#include "engine/characters/CharacterTables.h"

using namespace tavimere::engine::characters;
using tavimere::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TableTexts& tables = embeddedTables();
    static const CharacterKnowledge knowledge(tables, embeddedIndex());
    tavimere::fuzz::FuzzInput in(data, size);
    const std::string character = in.text();
    const std::string overrides(in.rest());
    const OverrideIndex index(overrides);

    const std::int32_t plain = reference::countKangxiStrokes(tables, overrides, character);
    const std::int32_t fast = knowledge.countKangxiStrokes(character, &index, overrides);
    if (plain != fast) fail("the corrections index differs from the plain scan", character + "|" + overrides);
    if (fast < 0 || fast > kMaxPlausibleStrokeCount) fail("a count outside 0 to 999", character + "|" + overrides);
    if (knowledge.countKangxiStrokes(character, overrides) != plain) fail("the text form differs from the scan");

    // Every character of the corrections text, looked up against the same text.
    for (std::size_t i = 0; i + 1 < overrides.size(); i += tavimere::platform::characterLength(overrides, i)) {
        if (!tavimere::platform::isDoubleByteAt(overrides, i)) continue;
        const std::string c = overrides.substr(i, 2);
        if (reference::countKangxiStrokes(tables, overrides, c) != knowledge.countKangxiStrokes(c, &index, overrides))
            fail("the corrections index differs from the plain scan for a character of the text", c + "|" + overrides);
    }
    return 0;
}
