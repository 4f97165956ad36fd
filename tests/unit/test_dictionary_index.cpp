// The dictionary's page index as the program carries it (data/pages/dictionaryPageIndex.txt):
// its lines, its order and the values the dictionary window and the site rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/EmbeddedData.h"
#include "platform/text/Text.h"

using namespace tavimere;
using platform::gbk;

namespace {

// The key is kept as raw GBK bytes, one or two for a character, so it must be compared with
// converted text.
struct IndexLine {
    std::string key;
    long page = 0;
};

// Splits the index into lines at CR LF; the key is everything before the last "|" of a line
// (a double-byte key may carry 0x7C as its trail byte).
std::vector<IndexLine> readIndex(std::string_view text, bool& wellFormed) {
    std::vector<IndexLine> lines;
    wellFormed = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        // Each line needs its CR LF, the last one included; a remainder without it marks the index
        // as malformed.
        if (end == std::string_view::npos) {
            wellFormed = false;
            break;
        }
        std::string_view line = text.substr(pos, end - pos);
        // Searching from the end is what keeps such keys whole: for 81 7C followed by "|12", a
        // search from the front would cut the key after 81.
        std::size_t bar = line.rfind('|');
        // Refuses a line without a separator and one with nothing behind it, which would otherwise
        // read as page 0.
        if (bar == std::string_view::npos || bar + 1 == line.size()) {
            wellFormed = false;
            break;
        }
        IndexLine entry;
        entry.key = std::string(line.substr(0, bar));
        for (char c : line.substr(bar + 1)) {
            // A wrong digit only clears the flag and the reading goes on, so the lines count for
            // something only when wellFormed is still true.
            if (c < '0' || c > '9') wellFormed = false;
            entry.page = entry.page * 10 + (c - '0');
        }
        lines.push_back(entry);
        pos = end + 2;
    }
    return lines;
}

class DictionaryIndex : public ::testing::Test {
protected:
    void SetUp() override {
        auto file = platform::embeddedFile("pages/dictionaryPageIndex.txt");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
        // or badly split index.
        ASSERT_TRUE(file.has_value());
        text = *file;
        lines = readIndex(text, wellFormed);
        ASSERT_TRUE(wellFormed);
        // A key that occurs twice would overwrite its earlier entry and leave the map smaller than
        // the list; the shape test compares the two sizes.
        for (const auto& line : lines) pageOf[line.key] = line.page;
    }
    std::string_view text;
    bool wellFormed = false;
    std::vector<IndexLine> lines;
    std::map<std::string, long> pageOf;
};

TEST_F(DictionaryIndex, HasTheShapeTheProgramReads) {
    // The exact size notices changes that a line count would miss, such as a re-encoding of the
    // keys.
    EXPECT_EQ(text.size(), 202408u);
    ASSERT_EQ(lines.size(), 21082u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Strictly descending, so every page number is used once.
    int gaps = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_LT(lines[i].page, lines[i - 1].page) << i;
        if (lines[i - 1].page - lines[i].page > 1) ++gaps;
    }
    // The pages from 25725 down to 1604 span 24122 numbers for 21082 lines, so 3040 numbers are
    // unused, all of them within these 11 gaps.
    EXPECT_EQ(gaps, 11);
    EXPECT_EQ(lines.front().page, 25725);
    EXPECT_EQ(lines.back().page, 1604);
    EXPECT_EQ(pageOf.size(), lines.size()) << "a key stands twice";
}

TEST_F(DictionaryIndex, FirstAndLastLinesAndTellingValues) {
    const char* first[] = {"♀|25725", "ㄛ|25723", "//|25722", "∪|25721", "≯|25720"};
    const char* last[] = {"瑴|1607", "羐|1606", "羋|1605", "卝|1604"};
    std::size_t pos = 0;
    // pos moves on by the byte length of each line, so the lines must follow one another from the
    // first byte without anything between them.
    for (const char* line : first) {
        std::string expected = gbk(line) + "\r\n";
        EXPECT_EQ(text.substr(pos, expected.size()), expected) << line;
        pos += expected.size();
    }
    std::string tail;
    for (const char* line : last) tail += gbk(line) + "\r\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    struct Case {
        const char* key;
        long page;
    } cases[] = {{"一", 1665}, {"公", 1758}, {"苏", 3675}, {"", 10469}, {"//", 25722}};
    for (const auto& c : cases) {
        auto it = pageOf.find(gbk(c.key));
        ASSERT_NE(it, pageOf.end()) << c.key;
        EXPECT_EQ(it->second, c.page) << c.key;
    }
    // Not every common character has a page, and among the letters some are present and others
    // not, so a lookup has to expect a miss.
    EXPECT_EQ(pageOf.count(gbk("字")), 0u);
    EXPECT_EQ(pageOf.count("A"), 0u);
    EXPECT_EQ(pageOf.count("e"), 1u);
    EXPECT_EQ(pageOf.count("Y"), 1u);
}

TEST_F(DictionaryIndex, KeysAreWholeCharacters) {
    int doubleByte = 0, singleByte = 0, gb2312Hanzi = 0, trailBar = 0;
    for (const auto& line : lines) {
        const std::string& k = line.key;
        if (k.empty() || k == "//") continue;
        // Single-byte keys are counted apart; none may be the separator itself.
        if (k.size() == 1) {
            ++singleByte;
            EXPECT_NE(k[0], '|');
            continue;
        }
        ASSERT_EQ(k.size(), 2u) << line.page;
        ASSERT_TRUE(platform::isLeadByte(k[0])) << line.page;
        ++doubleByte;
        // Converted to unsigned because a signed char would make the lead bytes negative and the
        // range test below fail.
        unsigned char lead = k[0], trail = k[1];
        if (lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1) ++gb2312Hanzi;
        if (trail == '|') ++trailBar;
    }
    EXPECT_EQ(singleByte, 14);
    // GB2312 has 6763 hanzi in this range; one fewer fits with 字, which has no entry.
    EXPECT_EQ(gb2312Hanzi, 6762);
    // The 2 accounts for the keys passed over at the top of the loop, so every line falls into
    // exactly one group.
    EXPECT_EQ(doubleByte + singleByte + 2, 21082);
    // Keys whose trail byte is the separator exist, so a reader must take keys as characters.
    EXPECT_GT(trailBar, 0);
}

}  // namespace
