#pragma once
// The stand-in site's dictionary: one page per key of the program's page index
// ("html3/N.html"), the index by pinyin ("html2/") and the index by radical ("html/").
//
// What a page shows comes from two places: the entries the site carries
// (site/data/dictionaryEntries.txt, written by datagen/dictionary/generate.py: readings with
// tones, radical, Unihan's definition, CC-CEDICT words) and, at request time, the program's
// own character lookups (simplified strokes, traditional form, Kangxi strokes, five element),
// so the page says exactly what the program says. All pages are GBK HTML.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavimere::site {

struct DictionaryEntry {
    int page = 0;
    char kind = 0;  // 'H' hanzi, 'S' symbol, 'A' single-byte, 'D' the key "//", 'E' the empty key
    std::string_view shown;       // the character as HTML text (GBK)
    std::string_view readings;    // readings with tones, separated by blanks
    int radical = 0;              // Kangxi radical number, 0 when unknown
    int residual = -1;            // strokes beside the radical
    std::string_view totalStrokes;  // Unihan's total strokes
    std::string_view codePoints;    // "U+82CF"
    std::string_view traditionalVariants;
    std::string_view definition;
    std::vector<std::array<std::string_view, 3>> words;  // word, pinyin, gloss
};

struct Radical {
    int number = 0;
    std::string_view character;
    int strokes = 0;
};

class Dictionary {
public:
    // Parses the entries text (kept by reference: it must outlive the dictionary).
    explicit Dictionary(std::string_view entries);

    // The entries the site carries (embedded in the site program).
    static const Dictionary& embedded();

    const DictionaryEntry* entry(long page) const;
    // The page of a key (GBK, as the page index holds it), 0 when it has none.
    int pageOf(std::string_view key) const;
    const std::vector<DictionaryEntry>& entries() const { return entries_; }
    const std::vector<Radical>& radicals() const { return radicals_; }
    // The toneless syllables, in alphabetical order ("ü" written "v").
    const std::vector<std::string>& syllables() const { return syllables_; }

    // The page of a character, or nothing for an unknown page number.
    std::optional<std::string> renderCharacterPage(long page) const;
    // "html2/": every syllable, grouped by initial letter.
    const std::string& pinyinIndexPage() const { return pinyinIndex_; }
    // "html2/<syllable>.html": the characters with that reading.
    std::optional<std::string> renderSyllablePage(std::string_view syllable) const;
    // "html/": the 214 radicals by stroke count.
    const std::string& radicalIndexPage() const { return radicalIndex_; }
    // "html/<n>.html": the characters of radical n by residual strokes.
    std::optional<std::string> renderRadicalPage(int radical) const;

private:
    std::vector<DictionaryEntry> entries_;
    std::vector<std::int32_t> byPage_;  // page number -> entry index, -1
    std::unordered_map<std::string_view, int> pageOfKey_;
    std::vector<Radical> radicals_;
    std::vector<std::string> syllables_;
    std::vector<std::vector<std::int32_t>> bySyllable_;  // parallel to syllables_
    std::string pinyinIndex_;
    std::string radicalIndex_;
};

// A reading with tone marks without them, in the file-name form: "sū" -> "su", "lǜ" -> "lv".
// The input and output are GBK; empty when the reading holds anything but pinyin letters.
std::string toneless(std::string_view reading);

// The page number of "html3/<n>.html" style names: decimal digits only, no leading zero, at
// most six digits; nothing otherwise.
std::optional<long> pageNumber(std::string_view digits);

}  // namespace tavimere::site
