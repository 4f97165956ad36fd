// The byte rules of GBK text: searching, cutting, splitting, case, numbers, random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <thread>

#include "platform/text/Text.h"

using namespace tavimere::platform;

namespace {

// Two GBK characters whose trail bytes are the ASCII letters 'A' and 'a': 0x81 0x41 and
// 0x81 0x61. A trail byte equal to '|' : 0x81 0x7C.
const Text kTrailUpperA = "\x81\x41";
const Text kTrailLowerA = "\x81\x61";
const Text kTrailBar = "\x81\x7C";

TEST(TextConversion, RoundTripsAndLiterals) {
    EXPECT_EQ(gbk("苏州"), "\xCB\xD5\xD6\xDD");
    EXPECT_EQ(toUtf8("\xCB\xD5\xD6\xDD"), "苏州");
    EXPECT_EQ(gbk("abc"), "abc");
    EXPECT_EQ(gbk(""), "");
    // A character GBK cannot hold becomes "?", the rest survives.
    EXPECT_EQ(gbk("a😀b"), "a?b");
    EXPECT_FALSE(encodableInGbk("😀"));
    EXPECT_TRUE(encodableInGbk("鍾"));
    // A cut double-byte character at the end does not throw or hang.
    EXPECT_EQ(toUtf8("a\xCB"), "a\xEF\xBF\xBD");
}

struct FindCase {
    const char* name;
    Text text;
    Text marker;
    Case cs;
    int expected;
};

TEST(TextSearch, FindTable) {
    const FindCase cases[] = {
        {"plain", "abcabc", "c", Case::Exact, 3},
        {"absent", "abc", "x", Case::Exact, -1},
        {"empty marker in text", "abc", "", Case::Exact, 1},
        {"empty marker in empty text", "", "", Case::Exact, -1},
        {"anything in empty text", "", "a", Case::Exact, -1},
        {"ascii case ignored", "ABC", "b", Case::IgnoreAscii, 2},
        {"ascii case kept", "ABC", "b", Case::Exact, -1},
        {"trail byte differs only in case", "x" + kTrailUpperA, kTrailLowerA, Case::IgnoreAscii, -1},
        {"trail byte same", "x" + kTrailUpperA, kTrailUpperA, Case::IgnoreAscii, 2},
        {"never starts on a trail byte", kTrailUpperA, "A", Case::IgnoreAscii, -1},
        {"trail byte | is not a separator", kTrailBar + "|", "|", Case::Exact, 3},
        {"across a character boundary", gbk("中外"), Text("\xD0\xCD"), Case::Exact, -1},
        {"chinese", gbk("中外重要节日"), gbk("重要"), Case::Exact, 5},
        {"longer than text", "ab", "abc", Case::Exact, -1},
        // A match ends on a character boundary too: a needle that stops on a lead byte does not
        // match the first half of a character.
        {"lead-byte needle against a character", "\xB0\xA1", "\xB0", Case::Exact, -1},
        {"lead-byte needle, case ignored", "\xB0\xA1", "\xB0", Case::IgnoreAscii, -1},
        {"needle ending on a lead byte", "a\xB0\xA1", "a\xB0", Case::Exact, -1},
        {"lead-byte needle finds a lone last byte", "\xB0\xA1\xB0", "\xB0", Case::Exact, 3},
        {"lead-byte needle after a character", gbk("中") + "a\xB0", "a\xB0", Case::Exact, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(findText(c.text, c.marker, c.cs), c.expected) << c.name;
}

TEST(TextSearch, TakeAfterAndBefore) {
    const Text entry = gbk("中外重要节日简表.htm|zwzyjrjb.htm");
    EXPECT_EQ(takeTextAfter(entry, "|"), "zwzyjrjb.htm");
    EXPECT_EQ(takeTextAfter(entry, "#"), "");
    EXPECT_EQ(takeTextBefore(entry, "#"), "");
    EXPECT_EQ(takeTextBefore(entry, "."), gbk("中外重要节日简表"));
    EXPECT_EQ(takeTextAfter(entry, ".HTM|"), "zwzyjrjb.htm");  // other letter case is found
    EXPECT_EQ(takeTextBefore(entry, ".HTM|"), gbk("中外重要节日简表"));
    EXPECT_EQ(takeTextAfter("abc|", "|"), "");
    EXPECT_EQ(takeTextBefore("abc|", "|"), "abc");
    EXPECT_EQ(takeTextBefore("|abc", "|"), "");
    // The trail byte '|' inside a character is not the marker.
    EXPECT_EQ(takeTextAfter(kTrailBar + "x|y", "|"), "y");
    EXPECT_EQ(takeTextBefore(kTrailBar + "x|y", "|"), kTrailBar + "x");
}

// Does `marker` match at the character start i? The search's own answer for the text from i
// on, which looks at position i first, whatever else it skips.
bool matchesHere(std::string_view text, std::size_t i, std::string_view marker, Case cs) {
    return findText(text.substr(i), marker, cs) == 1;
}

// The searches as plain walks over every character start.
int referenceFind(std::string_view text, std::string_view marker, Case cs, int from) {
    if (text.empty() || static_cast<std::size_t>(from) > text.size()) return -1;
    if (marker.empty()) return from;
    // The walk starts at `from`, which counts as a character start.
    for (std::size_t i = from - 1; i < text.size(); i += characterLength(text, i))
        if (matchesHere(text, i, marker, cs)) return static_cast<int>(i) + 1;
    return -1;
}

Text referenceReplace(std::string_view text, std::string_view from, std::string_view to, Case cs) {
    Text out;
    for (std::size_t i = 0; i < text.size();) {
        if (matchesHere(text, i, from, cs)) {
            out += to;
            i += from.size();
        } else {
            out += text.substr(i, characterLength(text, i));
            i += characterLength(text, i);
        }
    }
    return out;
}

// Random texts over lead bytes, trail bytes that are ASCII letters or '|', and ASCII of both
// cases: the searches that jump to the bytes a match can begin with answer what a walk over
// every character start answers, also for long runs of double-byte characters.
TEST(TextSearch, JumpingSearchEqualsTheCharacterWalk) {
    RandomGenerator random;
    const char alphabet[] = {'\x81', '\xB0', '\xA1', '\xC3', 'A', 'a', 'b', 'B', '|', ' ', '\xFE'};
    auto draw = [&](int maxLength) {
        Text t;
        const int n = random.next() % (maxLength + 1);
        for (int k = 0; k < n; ++k) t += alphabet[random.next() % sizeof alphabet];
        return t;
    };
    for (int round = 0; round < 20000; ++round) {
        const Text text = round % 50 == 0 ? Text(300, '\xB0') + draw(40) + Text(7, '\xC3') : draw(30);
        const Text marker = draw(3);
        for (Case cs : {Case::Exact, Case::IgnoreAscii}) {
            const int from = 1 + random.next() % 8;
            ASSERT_EQ(findText(text, marker, cs, from), referenceFind(text, marker, cs, from))
                << "round " << round << " text " << ::testing::PrintToString(text) << " marker "
                << ::testing::PrintToString(marker) << " from " << from;
            if (marker.empty()) continue;
            ASSERT_EQ(replaceAll(text, marker, "#", cs), referenceReplace(text, marker, "#", cs))
                << "round " << round;
        }
    }
}

TEST(TextSplit, FieldsTable) {
    struct C {
        Text text;
        int n;
        Text expected;
    } cases[] = {
        {"a/b/c", 1, "a"},  {"a/b/c", 3, "c"}, {"a/b/c", 4, ""}, {"a//c", 2, ""},
        {"a//c", 3, "c"},   {"a/b/", 2, "b"},  {"a/b/", 3, ""},  {"", 1, ""},
        {"a/b", 0, ""},     {"a/b", -1, ""},   {"/a", 1, ""},    {"/a", 2, "a"},
        {kTrailBar + "|x", 1, kTrailBar},
    };
    for (const auto& c : cases) {
        const Text sep = c.text.find('|') != Text::npos ? "|" : "/";
        EXPECT_EQ(getDelimitedField(c.text, sep, c.n), c.expected) << c.text << " #" << c.n;
    }
    EXPECT_EQ(splitText("a/b/", "/").size(), 2u);
    EXPECT_EQ(splitText("a//", "/").size(), 2u);
    EXPECT_TRUE(splitText("", "/").empty());
    // A separator compared exactly: ASCII case matters.
    EXPECT_EQ(splitText("aXbxc", "x").size(), 2u);
}

TEST(TextSplit, PiecesOneByOneStopWhenAsked) {
    const Text text = gbk("华宏\r\n\r\n昌华宏\r\n末");
    std::vector<Text> seen;
    const std::size_t visited = forEachPiece(text, "\r\n", [&](std::string_view piece) {
        seen.emplace_back(piece);
        return true;
    });
    EXPECT_EQ(seen, splitText(text, "\r\n"));
    EXPECT_EQ(visited, 4u);
    EXPECT_EQ(countPieces(text, "\r\n"), 4u);
    EXPECT_EQ(countPieces("", "\r\n"), 0u);
    EXPECT_EQ(countPieces("a\r\n", "\r\n"), 1u);

    seen.clear();
    EXPECT_EQ(forEachPiece(text, "\r\n", [&](std::string_view piece) {
                  seen.emplace_back(piece);
                  return seen.size() < 2;
              }),
              2u);
    EXPECT_EQ(seen, (std::vector<Text>{gbk("华宏"), ""}));
}

// Lines of a hand-edited file: a line end always ends a line, even right after a lead byte
// that has no trail byte of its own; every other character is stepped whole.
TEST(TextSplit, ALineEndAlwaysEndsALine) {
    const struct {
        const char* what;
        Text text;
        std::vector<Text> lines;
    } cases[] = {
        {"empty", "", {}},
        {"plain lines", gbk("华宏\r\n\r\n昌华宏\r\n末"), {gbk("华宏"), "", gbk("昌华宏"), gbk("末")}},
        {"lone lead byte before CR LF", "AA\r\nXY\x81\r\nBB\r\n", {"AA", "XY\x81", "BB"}},
        {"lone lead byte at the end", "AA\r\nXY\x81", {"AA", "XY\x81"}},
        {"lead byte before LF alone", "a\x81\nb\r\n", {"a\x81\nb"}},
        {"lead byte before CR alone", "a\xb0\rb\r\nc", {"a\xb0\rb", "c"}},
        {"character after a lone lead byte", "\x81\r\n" + gbk("华") + "\r\n", {"\x81", gbk("华")}},
        {"two lead bytes pair before CR LF", "\x81\x81\r\n", {"\x81\x81"}},
        {"three lead bytes: the last stands alone", "\x81\x81\x81\r\nx", {"\x81\x81\x81", "x"}},
        {"trail byte 0x0D never forms a character", "\xb0\r\n\r\n", {"\xb0", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitLines(c.text), c.lines) << c.what;
        for (const Text& line : c.lines) EXPECT_TRUE(hasLine(c.text, line)) << c.what << ": " << line;
        std::size_t seen = 0;
        EXPECT_EQ(forEachLine(c.text, [&](std::string_view) { return ++seen < 1; }), c.lines.empty() ? 0u : 1u)
            << c.what << ": the walk stops when asked";
    }
    // Elsewhere the character steps stay: a lead byte takes a CR behind it as its trail.
    EXPECT_EQ(splitText("XY\x81\r\nBB", "\r\n"), (std::vector<Text>{"XY\x81\r\nBB"}));
    EXPECT_EQ(findText("\x81\r\n", "\r\n"), -1);
}

// A line found in the bytes: the answer of a walk over the lines, for lines at the start, in
// the middle and at the end, and for texts that hold the bytes without a whole line of them.
TEST(TextSplit, HasLineFindsWholeLinesOnly) {
    const struct {
        Text text;
        Text line;
        bool found;
    } cases[] = {
        {"", "", false},
        {"", "a", false},
        {"a", "a", true},
        {"a\r\n", "a", true},
        {"a\r\n", "", false},
        {"\r\n", "", true},
        {"a\r\n\r\nb", "", true},
        {"a\r\nb\r\n", "", false},
        {gbk("昌华宏\r\n"), gbk("华宏"), false},
        {gbk("华宏宇\r\n"), gbk("华宏"), false},
        {gbk("甲\r\n昌华宏\r\n华宏"), gbk("华宏"), true},
        {gbk("甲\r\n华宏\r\n乙\r\n"), gbk("华宏"), true},
        {gbk("甲\r\n华宏乙\r\n华宏"), gbk("华宏"), true},
        {"ABC\r\n", "abc", false},
        {"a\r\nb\r\n", "a\r\nb", false},
        {"a\r\r\n", "a\r", true},
        {"a\r\nb", "a\r", false},
        {"x\r\n\nb\r\n", "\nb", true},
        {"AA\r\nXY\x81\r\nBB", "XY\x81", true},
        {"AA\r\nXY\x81\r\nBB", "BB", true},
        {"AA\r\nXY\x81\r\nBB", "XY\x81\r\nBB", false},
    };
    for (const auto& c : cases) {
        const std::vector<Text> lines = splitLines(c.text);
        EXPECT_EQ(std::find(lines.begin(), lines.end(), c.line) != lines.end(), c.found) << c.text << " / " << c.line;
        EXPECT_EQ(hasLine(c.text, c.line), c.found) << c.text << " / " << c.line;
    }
}

TEST(TextHtml, MarkupBytesBecomeReferencesAndCharactersStayWhole) {
    EXPECT_EQ(escapeHtmlText(gbk("华宏")), gbk("华宏"));
    EXPECT_EQ(escapeHtmlText("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&#39;f");
    EXPECT_EQ(escapeHtmlText(""), "");
    // A trail byte in 0x40..0x7E is no markup byte and stays.
    EXPECT_EQ(escapeHtmlText(kTrailBar), kTrailBar);
}

TEST(TextHtml, LinkQueriesKeepTheirBytesThroughPercentDecoding) {
    EXPECT_EQ(escapeLinkQuery(gbk("华宏")), gbk("华宏"));
    EXPECT_EQ(escapeLinkQuery("50% a\tb"), "50%25%20a%09b");
    EXPECT_EQ(escapeLinkQuery(Text("\x00\x7f", 2)), "%00%7F");
    EXPECT_EQ(escapeLinkQuery("a'b#c"), "a'b#c");
}

TEST(TextReplace, ExactAndIgnoringCase) {
    EXPECT_EQ(replaceAll("aAaA", "a", "b"), "bAbA");
    EXPECT_EQ(replaceAll("aAaA", "a", "b", Case::IgnoreAscii), "bbbb");
    EXPECT_EQ(removeAll("a-b-c", "-"), "abc");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // The trail byte 'A' of a character is left alone.
    EXPECT_EQ(removeAll(kTrailUpperA + "A", "A"), kTrailUpperA);
    EXPECT_EQ(removeAll(kTrailUpperA + "a", "A", Case::IgnoreAscii), kTrailUpperA);
    EXPECT_EQ(replaceAll(gbk("美达美"), gbk("美"), gbk("威")), gbk("威达威"));
    EXPECT_EQ(countOccurrences(gbk("金木金水"), gbk("金")), 2);
    EXPECT_EQ(countOccurrences("aaaa", "aa"), 2);
}

TEST(TextUnits, TwoByteUnitsAndCharacters) {
    EXPECT_EQ(twoByteUnits("abcde"), (std::vector<Text>{"ab", "cd"}));
    EXPECT_TRUE(twoByteUnits("a").empty());
    EXPECT_EQ(twoByteUnits(gbk("苏州")), (std::vector<Text>{gbk("苏"), gbk("州")}));
    EXPECT_EQ(characters("a" + gbk("苏") + "b"), (std::vector<Text>{"a", gbk("苏"), "b"}));
    EXPECT_EQ(characters("\xCB"), (std::vector<Text>{"\xCB"}));
}

TEST(TextCase, AsciiLettersOnly) {
    EXPECT_EQ(toLowerAscii("AbC" + kTrailUpperA), "abc" + kTrailUpperA);
    EXPECT_EQ(toUpperAscii("aBc" + kTrailLowerA), "ABC" + kTrailLowerA);
    EXPECT_EQ(toLowerAscii("\xC4"), "\xC4");  // no locale folding of high bytes
    EXPECT_TRUE(equalsIgnoreAsciiCase("ABC", "abc"));
    EXPECT_FALSE(equalsIgnoreAsciiCase(kTrailUpperA, kTrailLowerA));
}

TEST(TextHalfWidth, FullWidthAsciiFormsOnly) {
    struct C {
        const char* name;
        Text text;
        Text expected;
    } cases[] = {
        {"letters and digits", gbk("ＡＢｃ１２３"), "ABc123"},
        {"full-width blank", gbk("美　达"), gbk("美") + " " + gbk("达")},
        {"marks", gbk("，．！＃％（）＋／：；＜＝＞？＠［＼］＿｛｜｝"), ",.!#%()+/:;<=>?@[\\]_{|}"},
        {"dollar and tilde", gbk("＄～"), "$~"},
        {"yen and macron have no ascii form", gbk("￥￣"), gbk("￥￣")},
        {"chinese marks stay", gbk("、。《》“”"), gbk("、。《》“”")},
        {"chinese stays", gbk("美达威"), gbk("美达威")},
        {"a trail byte equal to A3 is not a lead", "\x81\xA3\xC1", "\x81\xA3\xC1"},
        {"a cut last byte", "a\xA3", "a\xA3"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(toHalfWidth(c.text), c.expected) << c.name;
}

TEST(TextSearch, ReplaceAndCountNeverCutACharacter) {
    const Text text = gbk("啊阿啊");  // B0A1 B0A2 B0A1
    EXPECT_EQ(replaceAll(text, "\xB0", "x"), text);
    EXPECT_EQ(removeAll(text, "\xB0"), text);
    EXPECT_EQ(countOccurrences(text, "\xB0"), 0);
    EXPECT_EQ(replaceAll(text, gbk("啊"), "x"), "x" + gbk("阿") + "x");
    EXPECT_EQ(takeTextAfter(text, "\xB0"), "");
    EXPECT_EQ(takeTextBefore(text, "\xB0"), "");
    // A lone lead byte at the very end is a character of its own and can be matched.
    EXPECT_EQ(replaceAll(text + "\xB0", "\xB0", "x"), text + "x");
}

TEST(TextForms, WellFormedGbkAndTextSavedAsUtf8) {
    struct C {
        const char* name;
        Text text;
        bool gbk;
        bool utf8;
    } cases[] = {
        {"empty", "", true, false},
        {"ascii", "2000", true, false},
        {"chinese", gbk("网络数据已就绪"), true, false},
        {"pool", gbk("华盛达信恒泰兴隆昌瑞祥福"), true, false},
        {"trail byte 40 and 7E", "\x81\x40\x81\x7E", true, false},
        {"lone lead byte at the end", gbk("华") + "\xB0", false, false},
        {"lead byte before ascii", "\xB0/", false, false},
        {"trail byte 7F", "\x81\x7F", false, false},
        {"byte 80", "\x80", false, false},
        {"byte FF", "\xFF\xA1", false, false},
        {"the same words in utf-8", "网络数据已就绪", false, true},
        {"utf-8 pool", "华盛达信", true, true},  // well-formed in both: still refused as UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isWellFormedGbk(c.text), c.gbk) << c.name;
        EXPECT_EQ(looksLikeUtf8(c.text), c.utf8) << c.name;
    }
}

TEST(TextNumbers, ReadTable) {
    struct C {
        Text text;
        double number;
        int count;
    } cases[] = {
        {"2000", 2000, 2000},   {"  42abc", 42, 42},  {"1580.9", 1580.9, 1580},
        {"", 0, 0},             {"abc", 0, 0},        {"-3", -3, -3},
        {"\t7", 7, 7},          {".5", 0.5, 0},       {"1e3", 1000, 1000},
        {"12e", 12, 12},        {"+", 0, 0},          {"3.", 3, 3},
        {"99999999999", 99999999999.0, 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.number) << c.text;
        EXPECT_EQ(readCount(c.text), c.count) << c.text;
    }
}

TEST(RandomGenerator, FirstValuesFromStateOne) {
    RandomGenerator r;
    // x1 = 1*214013+2531011 = 2745024 -> r = 41; the next ones follow the same recurrence.
    EXPECT_EQ(r.next(), 41);
    EXPECT_EQ(r.next(), 18467);
    EXPECT_EQ(r.next(), 6334);
    EXPECT_EQ(r.next(), 26500);
    RandomGenerator p;
    EXPECT_EQ(p.position(10), 1 + 41 % 10);
    EXPECT_EQ(p.position(0), 0);
}

TEST(RandomGenerator, SeedingTwiceInOneMillisecondDiffers) {
    setMillisecondTickForTesting([]() -> std::uint32_t { return 5000; });
    RandomGenerator a, b;
    a.seed();
    b.seed();
    EXPECT_NE(a.state(), b.state());
    setMillisecondTickForTesting(nullptr);
}

TEST(RandomGenerator, SeedFromAKnownCounterFollowsTheCounterRule) {
    setMillisecondTickForTesting([]() -> std::uint32_t { return 1000; });
    setSeedCounterForTesting(7);
    RandomGenerator a, b;
    a.seed();  // state 1000 + 7; the counter grows by ((1000 + 7) mod 256) + 100 = 339
    b.seed();
    EXPECT_EQ(a.state(), 1007u);
    EXPECT_EQ(b.state(), 1000u + 7u + 339u);
    setMillisecondTickForTesting(nullptr);
}

TEST(RandomGenerator, EachThreadStartsAtOne) {
    threadRandom().next();
    std::uint32_t other = 0;
    std::thread([&] { other = threadRandom().state(); }).join();
    EXPECT_EQ(other, 1u);
}

TEST(TextNumbers, ReadWithTheDecimalPointWhateverTheLocale) {
    // A locale with a decimal comma must not change how the program reads its texts: the
    // update check compares versions such as "22.8".
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup makes it)";
    EXPECT_DOUBLE_EQ(readNumber("22.8"), 22.8);
    EXPECT_DOUBLE_EQ(readNumber("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(readNumber("1580.9"), 1580.9);
    EXPECT_DOUBLE_EQ(readNumber("2,5"), 2.0);  // the comma ends the number here as anywhere
    EXPECT_EQ(readCount("7.9"), 7);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace

// Lists of bodies of one width are recognised (so a walk can step line by line), and only
// when their pieces are exactly those lines.
TEST(TextSplit, FixedWidthLines) {
    const struct {
        const char* what;
        Text text;
        std::size_t width;  // 0: not fixed-width
    } cases[] = {
        {"three-character bodies", gbk("美达威\r\n达威美\r\n威美达\r\n"), 6},
        {"one body", gbk("华宏\r\n"), 4},
        {"empty", "", 0},
        {"no separator at the end", gbk("美达\r\n达美"), 0},
        {"two widths", gbk("美达\r\n达美威\r\n"), 0},
        {"an empty line", gbk("美达\r\n\r\n"), 0},
        {"ASCII bodies", "ab\r\ncd\r\n", 0},
        {"a single-byte character inside", gbk("美") + "a" + "\x81\r\n" + gbk("美达") + "\r\n", 0},
        {"a lead byte taking the CR", Text("\x81\x81\x81\r\nab\r\n"), 0},
        {"a separator inside a line", Text("\x81\r\n\x81\r\n"), 0},
        {"three characters, then one with an ASCII pair", gbk("美达威\r\n") + "ab" + gbk("美达") + "\r\n", 0},
        {"three characters, then a wrong line end", gbk("美达威\r\n美达威") + "\r\r", 0},
        {"three characters with a trail byte below 0x80", Text("\xb0\x41\xb0\xa1\xb0\x7e\r\n"), 6},
    };
    for (const auto& c : cases) {
        std::size_t width = 99;
        EXPECT_EQ(isFixedWidthLines(c.text, "\r\n", width), c.width != 0) << c.what;
        EXPECT_EQ(width, c.width) << c.what;
        if (c.width == 0) continue;
        std::vector<Text> lines;
        for (std::size_t at = 0; at < c.text.size(); at += c.width + 2) lines.push_back(c.text.substr(at, c.width));
        EXPECT_EQ(lines, splitText(c.text, "\r\n")) << c.what;
    }
    std::size_t width = 0;
    EXPECT_FALSE(isFixedWidthLines(gbk("美达") + "\x81\x40" + gbk("达美") + "\x81\x40", "\x81\x40", width))
        << "a separator that begins with a lead byte";
}
