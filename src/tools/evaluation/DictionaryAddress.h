#pragma once
// The dictionary page of a character of the evaluation window's tab pages.
#include "platform/text/Text.h"

namespace tavimere::tools {

using platform::Text;

// The site address of the character's page ("/html3/" + its page number + ".html") when the
// dictionary index lists it, else the index by pinyin ("/html2/"). An empty text has no page.
Text dictionaryPageAddress(const Text& character);

}  // namespace tavimere::tools
