/*
 * Deletes a fixed set of one-byte characters from a text, one pass per character; ignoring case
 * lets the lower-case table cover capitals too.
 */
#include "engine/generation/NonChineseCharacters.h"

namespace tavimere::engine {

std::string_view nonChineseCharacters() {
    return "0123456789abcdefghijklmnopqrstuvwxyz?!.()[]{};:,<>|\\/-+=";
}

platform::Text removeNonChineseCharacters(std::string_view text) {
    platform::Text out(text);
    for (char c : nonChineseCharacters())
        out = platform::removeAll(out, std::string_view(&c, 1), platform::Case::IgnoreAscii);
    return out;
}

}  // namespace tavimere::engine
