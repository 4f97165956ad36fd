#pragma once
// The one-byte characters that the generators, the combination window and the five-element
// window remove from their inputs.
#include <string_view>

#include "platform/text/Text.h"

namespace tavimere::engine {

// "0123456789abcdefghijklmnopqrstuvwxyz?!.()[]{};:,<>|\/-+=" (56 characters, in this order).
std::string_view nonChineseCharacters();

// Every occurrence of every character of nonChineseCharacters deleted, one character after
// the other in table order, ASCII letter case ignored, double-byte characters untouched.
platform::Text removeNonChineseCharacters(std::string_view text);

}  // namespace tavimere::engine
