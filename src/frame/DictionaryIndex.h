#pragma once
// The online dictionary's page index: which page of the site's dictionary holds a character.
//
// The index is a GBK text carried with the program (data/pages/dictionaryPageIndex.txt):
// lines of a key, "|" and a page number, each ended by CR LF. A key is one character, and a
// double-byte key's second byte may itself be "|" or an ASCII letter, so the index is searched
// character by character and never from a trail byte.
#include <optional>
#include <string_view>

#include "platform/text/Text.h"

namespace tavimere::frame {

using platform::Text;

// The carried index (empty when the program carries none).
std::string_view dictionaryPageIndex();

// The page number (decimal text) of `text` in `index`: the text after the first occurrence
// of text + "|" that starts at a character of the index and ends with a "|" of its own (not
// the second byte of a double-byte key), up to the next CR LF (or the end).
// Nothing when there is no such occurrence. In practice a text is found exactly when it is
// one of the keys ("/" finds the line "//|25722" by its second slash).
std::optional<Text> findDictionaryPageNumber(std::string_view index, std::string_view text);
// The same over the carried index.
std::optional<Text> findDictionaryPageNumber(std::string_view text);

// The site's page of a character: base + sitePath + "/html3/" + n + ".html"; the indexes by
// pinyin ("/html2/") and by radical ("/html/").
Text dictionaryCharacterPageAddress(std::string_view pageNumber);
Text dictionaryPinyinIndexAddress();
Text dictionaryRadicalIndexAddress();

}  // namespace tavimere::frame
