// Character knowledge: the lookup rules on small tables written here, then the real tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "TestHome.h"
#include "engine/characters/CharacterKnowledge.h"
#include "engine/characters/CharacterTables.h"
#include "frame/Globals.h"
#include "platform/text/Text.h"

using namespace tavimere;
using namespace tavimere::engine;
using namespace tavimere::engine::characters;
using platform::gbk;

namespace {

// Small tables in the carried formats, with the cases the rules care about: a character twice
// in the list (first counts), a count with a carriage return, a line feed as separator, two
// segments on one line, a character standing twice in the groups.
TableTexts fixtureTables() {
    TableTexts t;
    t.simplifiedStrokes = parseStrokeNumbers("10 7\r\n8 0\n5");
    t.commonKangxiStrokes = gbk("√健|11|√柏|9|√金|8|√珺|12|√罐|24|");
    t.simplifiedTraditionalStrokes = gbk("√轩|軒|10|√泽|澤|17|√国|國|11|√鹦|鸚|28|");
    t.kangxiStrokeList = gbk("啊16 阿13 埃10 挨11 哎 8 冲24\n从 4 哎11 达5\r冲 6 岳 8 岳 8");
    t.fiveElementGroups = gbk(
        "{1}\r\n“土”：一乙\r\n{2}\r\n“金”：匕刀人入厶\r\n“水”：勹卜乜\r\n“火”：刁丁二力了\r\n"
        "“土”：又\r\n{8}\r\n“金”：金\r\n“木”：林　“火”：炎\r\n{4}\r\n“木”：木\r\n{24}\r\n"
        "“金”：鑫\r\n{9}\r\n“金”：勹柏\r\n\r\n");
    t.kangxiStrokeGroups = withoutElementLabels(t.fiveElementGroups);
    t.numberLuckTable = gbk("|1|吉|2|凶|3|半吉|5|大吉|81|吉|");
    t.traditionalMapping = gbk("钟鐘\r\n国國\r\n国囯\r\n表錶\r\n");
    t.pinyinTable = gbk("啊 a e\r\n行 xing hang heng\r\n行 zzz\r\n");
    return t;
}

struct KangxiCase {
    const char* character;
    std::int32_t count;
    const char* why;
};

TEST(CharacterRules, KangxiSourcesInOrderAndFirstOccurrence) {
    TableTexts t = fixtureTables();
    CharacterKnowledge k(t);
    const KangxiCase cases[] = {
        {"健", 11, "first entry of the common table"},
        {"金", 8, "common table, before the groups"},
        {"罐", 24, "last common entry"},
        {"国", 11, "third field of the simplified/traditional entry"},
        {"國", 0, "stands only as a traditional form"},
        {"軒", 0, "stands only as a traditional form"},
        {"啊", 16, "first list entry"},
        {"哎", 8, "first of its two list entries"},
        {"冲", 24, "first of its two list entries"},
        {"从", 4, "after a line feed separator, a blank after the digit"},
        {"达", 5, "a digit followed by a carriage return"},
        {"岳", 8, "the same count twice"},
        {"勹", 2, "only in the groups; its first occurrence lies under {2}"},
        {"林", 8, "second line of group 8"},
        {"炎", 8, "second segment on a line"},
        {"一", 1, "first group"},
        {"柏", 9, "common table before the groups ({9})"},
        {"鍾", 0, "no source keys it"},
        {"", 0, "empty text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Text ch = gbk(c.character);
        EXPECT_EQ(k.countKangxiStrokes(ch, std::string_view()), c.count) << c.character;
        EXPECT_EQ(reference::countKangxiStrokes(t, {}, ch), c.count) << c.character;
    }
    // The list and group lookups on their own.
    EXPECT_EQ(k.lookupKangxiStrokeList(gbk("啊")), 16);
    EXPECT_EQ(k.lookupKangxiStrokeList(gbk("勹")), 2);  // falls through to the groups
    EXPECT_EQ(k.lookupKangxiStrokeList(gbk("金")), 8);  // only in the groups of this fixture
    EXPECT_EQ(k.lookupKangxiStrokeGroups(gbk("炎")), 8);
    EXPECT_EQ(k.lookupKangxiStrokeGroups(gbk("啊")), 0);
    EXPECT_EQ(k.lookupKangxiStrokeGroups(gbk("鑫")), 24);
}

TEST(CharacterRules, Corrections) {
    TableTexts t = fixtureTables();
    CharacterKnowledge k(t);
    struct Case {
        const char* overrides;
        const char* character;
        std::int32_t count;
    };
    const Case cases[] = {
        {"金-9/", "金", 9},
        {"木-4/金-9/", "金", 9},
        {"金-9/金-7/", "金", 9},        // a later item for the same character has no effect
        {"金-9/鑫-30", "鑫", 0},        // an item at the very end without "/" counts 0
        {"金-9/鑫-30", "金", 9},
        {"金-9x/", "金", 9},            // reading stops at the first byte that is no digit
        // A count that is no stroke count (0, negative, more than three digits, out of the int
        // range) is ignored: the next item of the character or the tables answer.
        {"金-/", "金", 8},
        {"金-0/", "金", 8},
        {"金--5/", "金", 8},
        {"金-1000/", "金", 8},
        {"金-2147483647/", "金", 8},
        {"金-99999999999/", "金", 8},
        {"金-999/", "金", 999},
        {"金-1/", "金", 1},
        {"金-1000/金-12/", "金", 12},
        {"金-0/金-12", "金", 0},  // the next item, cut off before its "/", counts 0
        {"國-5/", "國", 5},             // corrections key any character
        {"金-9/", "健", 11},            // no item: the tables answer
        {"", "金", 8},
        {"a金-3/", "金", 3},
    };
    for (const auto& c : cases) {
        Text o = gbk(c.overrides);
        Text ch = gbk(c.character);
        EXPECT_EQ(k.countKangxiStrokes(ch, o), c.count) << c.overrides << " " << c.character;
        EXPECT_EQ(reference::countKangxiStrokes(t, o, ch), c.count) << c.overrides;
    }
    // A trail byte that looks like "-" never starts an item: 0x81 0x2D is no character here,
    // but "\x81-" read in character steps is one double-byte character.
    Text o = Text("\x81-5/");
    EXPECT_EQ(k.countKangxiStrokes(gbk("金"), o), 8);
}

TEST(CharacterRules, FiveElements) {
    TableTexts t = fixtureTables();
    CharacterKnowledge k(t);
    const std::pair<const char*, const char*> cases[] = {
        {"金", "金"}, {"木", "木"}, {"水", "水"}, {"火", "火"}, {"土", "土"},
        {"一", "土"}, {"乙", "土"}, {"刀", "金"}, {"卜", "水"}, {"二", "火"}, {"又", "土"},
        {"林", "木"}, {"炎", "火"},  // two segments on one line
        {"勹", "水"},                // first occurrence counts, not the later 金 one
        {"柏", "金"}, {"鑫", "金"},
        {"鍾", "未"}, {"", "未"},
    };
    for (const auto& [ch, element] : cases) {
        EXPECT_EQ(k.findFiveElement(gbk(ch)), gbk(element)) << ch;
        EXPECT_EQ(reference::findFiveElement(t, gbk(ch)), gbk(element)) << ch;
    }
}

TEST(CharacterRules, LuckSimplifiedTraditionalPinyin) {
    TableTexts t = fixtureTables();
    CharacterKnowledge k(t);
    EXPECT_EQ(k.rateNumberLuck(1), 100);
    EXPECT_EQ(k.rateNumberLuck(2), 98);
    EXPECT_EQ(k.rateNumberLuck(3), 99);
    EXPECT_EQ(k.rateNumberLuck(4), 0);   // no entry
    EXPECT_EQ(k.rateNumberLuck(5), 0);   // a verdict the score table does not know
    EXPECT_EQ(k.rateNumberLuck(161), 100);

    // The stroke table holds five numbers here; positions past it count 0.
    EXPECT_EQ(k.countSimplifiedStrokes("\xB0\xA1"), 10);
    EXPECT_EQ(k.countSimplifiedStrokes("\xB0\xA2xyz"), 7);
    EXPECT_EQ(k.countSimplifiedStrokes("\xB0\xA5"), 5);
    EXPECT_EQ(k.countSimplifiedStrokes("\xB0\xA6"), 0);
    EXPECT_EQ(k.countSimplifiedStrokes("\xB0"), -1);
    EXPECT_EQ(k.countSimplifiedStrokes("\xAF\xA1"), -1);
    EXPECT_EQ(k.countSimplifiedStrokes("\xB0\xA0"), -1);

    // "钟" alone is the exception; in a longer text the mapping answers, first line counts.
    EXPECT_EQ(k.toTraditionalChinese(gbk("钟")), gbk("鍾"));
    EXPECT_EQ(k.toTraditionalChinese(gbk("钟表")), gbk("鐘錶"));
    EXPECT_EQ(k.toTraditionalChinese(gbk("a国b")), gbk("a國b"));
    EXPECT_EQ(k.toTraditionalChinese(gbk("苏")), gbk("苏"));
    EXPECT_EQ(k.toTraditionalChinese(""), "");
    EXPECT_EQ(k.toTraditionalChinese("\xD6"), "\xD6");  // a cut character stays

    EXPECT_EQ(k.pinyinOf(gbk("行"), 1), "xing");
    EXPECT_EQ(k.pinyinOf(gbk("行"), 2), "hang");
    EXPECT_EQ(k.pinyinOf(gbk("行"), 3), "heng");
    EXPECT_EQ(k.pinyinOf(gbk("行"), 4), "");
    EXPECT_EQ(k.pinyinOf(gbk("行"), 0), "");
    EXPECT_EQ(k.pinyinOf(gbk("啊") + "x", 2), "e");
    EXPECT_EQ(k.pinyinOf(gbk("啊"), 3), "");
    EXPECT_EQ(k.pinyinOf(gbk("鍾"), 1), "");
    EXPECT_EQ(k.pinyinOf("a", 1), "");
}

// Every double-byte key of GBK, and a few arguments that are not one character.
std::vector<Text> allDoubleByteCharacters() {
    std::vector<Text> out;
    for (int b1 = 0x81; b1 <= 0xFE; ++b1)
        for (int b2 = 0x40; b2 <= 0xFE; ++b2)
            if (b2 != 0x7F) out.push_back(Text{static_cast<char>(b1), static_cast<char>(b2)});
    return out;
}

void expectIndexMatchesReference(const TableTexts& t, const CharacterKnowledge& k,
                                 const std::vector<Text>& characters, std::string_view overrides) {
    OverrideIndex overrideIndex(overrides);
    int mismatches = 0;
    for (const Text& ch : characters) {
        CharacterAttributes fast, slow;
        k.getCharacterAttributes(ch, kWantAll, fast, &overrideIndex, overrides);
        reference::getCharacterAttributes(t, overrides, ch, kWantAll, slow);
        bool same = fast.simplifiedStrokes == slow.simplifiedStrokes &&
                    fast.kangxiStrokes == slow.kangxiStrokes && fast.pinyin == slow.pinyin &&
                    fast.fiveElement == slow.fiveElement && fast.traditional == slow.traditional &&
                    k.lookupKangxiStrokeList(ch) == reference::lookupKangxiStrokeList(t, ch) &&
                    k.lookupKangxiStrokeGroups(ch) == reference::lookupKangxiStrokeGroups(t, ch);
        for (int n = 2; n <= 4 && same; ++n) same = k.pinyinOf(ch, n) == reference::pinyinOf(t, ch, n);
        if (!same && ++mismatches <= 10)
            ADD_FAILURE() << "index and scan differ for " << std::hex
                          << (static_cast<unsigned char>(ch[0]) << 8 | static_cast<unsigned char>(ch[1]))
                          << ": kangxi " << std::dec << fast.kangxiStrokes << "/" << slow.kangxiStrokes
                          << " element " << platform::toUtf8(fast.fiveElement) << "/"
                          << platform::toUtf8(slow.fiveElement);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CharacterRules, IndexEqualsScanOnFixtureForEveryKey) {
    TableTexts t = fixtureTables();
    CharacterKnowledge k(t);
    auto chars = allDoubleByteCharacters();
    expectIndexMatchesReference(t, k, chars, {});
    expectIndexMatchesReference(t, k, chars, gbk("金-9/木-4/金-7/") + "\x81-5/" + gbk("鑫-30"));
    // Label and separator characters of the groups follow the scan too ("：" lies under {1}).
    EXPECT_EQ(k.findFiveElement(gbk("：")), gbk("土"));
    EXPECT_EQ(k.findFiveElement(gbk("“")), gbk("未"));
    EXPECT_EQ(k.countKangxiStrokes(gbk("："), std::string_view()), 1);
}

// Two-byte units of hand-edited lists that are not one character (ASCII pairs, the table
// texts' own separators and digits, control bytes, NUL), and lead bytes before bytes that are
// no trail byte (ASCII, 7F, FF) and the bytes 80 and FF in pairs.
std::vector<Text> twoByteUnitSample() {
    const unsigned char bytes[] = {0x00, 0x01, '\t', '\n', '\r', ' ', '-', '/', '0', '1', '4', '6', '9',
                                   '{', '}', '|', 'a', 'b', 'Z', '@', '~', 0x7F, 0x80, 0x81, 0xA1,
                                   0xA3, 0xB0, 0xBD, 0xFE, 0xFF};
    std::vector<Text> out;
    for (unsigned char b1 : bytes)
        for (unsigned char b2 : bytes) out.push_back(Text{static_cast<char>(b1), static_cast<char>(b2)});
    // Every pair of printable ASCII digits and table separators with a letter.
    for (char c = '0'; c <= '9'; ++c)
        for (char d : {'|', ' ', 'x', '-'}) {
            out.push_back(Text{c, d});
            out.push_back(Text{d, c});
        }
    out.push_back("cd");
    out.push_back("zz");
    return out;
}

// Corrections with items keyed by units, a unit item cut off, and "cd-" standing behind a
// lead byte (the unit's first byte is a trail byte there: no item of "cd").
Text unitCorrections() {
    return Text("ab-5/") + gbk("金-9/") + "1|-7/ab-8/99-x/99-12/\xB0" "cd-3/\xB0" "1-6/zz-";
}

// The kept answers for two-byte units equal the scans the first time and every time after,
// with corrections and without, on the fixture and on the real tables.
TEST(CharacterRules, TwoByteUnitsAnswerAsTheScans) {
    const auto units = twoByteUnitSample();
    for (const bool embedded : {false, true}) {
        const TableTexts fixture = fixtureTables();
        const TableTexts& t = embedded ? embeddedTables() : fixture;
        CharacterKnowledge k(t);
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(testing::Message() << (embedded ? "real tables" : "fixture") << ", pass " << pass);
            expectIndexMatchesReference(t, k, units, {});
            expectIndexMatchesReference(t, k, units, unitCorrections());
            for (const Text& unit : units)
                EXPECT_EQ(k.countKangxiStrokes(unit, unitCorrections()),
                          reference::countKangxiStrokes(t, unitCorrections(), unit));
        }
    }
    // The corrections' rules for units, spelled out on the fixture (no unit in its tables).
    const TableTexts t = fixtureTables();
    CharacterKnowledge k(t);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(k.countKangxiStrokes("ab", unitCorrections()), 5);
        EXPECT_EQ(k.countKangxiStrokes("99", unitCorrections()), 12);  // "x" is no count
        EXPECT_EQ(k.countKangxiStrokes("zz", unitCorrections()), 0);   // cut off before its "/"
        EXPECT_EQ(k.countKangxiStrokes("ab", std::string_view()), 0);
    }
    // The corrections' index marks every unit that stands before "-", at a character start or
    // not; the search of the corrections text then decides.
    OverrideIndex index(unitCorrections());
    EXPECT_TRUE(index.mayCorrectUnit(characterKey("ab")));
    EXPECT_TRUE(index.mayCorrectUnit(characterKey("cd")));
    EXPECT_FALSE(index.mayCorrectUnit(characterKey("ef")));
    EXPECT_EQ(k.countKangxiStrokes("cd", &index, unitCorrections()), 0);
    EXPECT_EQ(k.countKangxiStrokes("1|", &index, unitCorrections()), 7);
}

TEST(CharacterRules, ArgumentsThatAreNotOneCharacter) {
    TableTexts t = fixtureTables();
    CharacterKnowledge k(t);
    const Text odd[] = {"", "a", "1", "{", "}", "|", "\xB0", gbk("金林"), gbk("啊") + "1",
                        gbk("√"), "\r\n", gbk("国|")};
    for (const Text& ch : odd) {
        EXPECT_EQ(k.countKangxiStrokes(ch, gbk("金-9/")), reference::countKangxiStrokes(t, gbk("金-9/"), ch));
        EXPECT_EQ(k.findFiveElement(ch), reference::findFiveElement(t, ch));
        EXPECT_EQ(k.lookupKangxiStrokeList(ch), reference::lookupKangxiStrokeList(t, ch));
        EXPECT_EQ(k.toTraditionalChinese(ch), reference::toTraditionalChinese(t, ch));
        EXPECT_EQ(k.pinyinOf(ch, 1), reference::pinyinOf(t, ch, 1));
    }
    // The scan rules for such arguments, spelled out.
    EXPECT_EQ(k.lookupKangxiStrokeList("1"), 6);  // "1" first stands in "啊16", "6" follows
    EXPECT_EQ(k.findFiveElement("{"), gbk("未"));
    EXPECT_EQ(k.countKangxiStrokes(gbk("金林"), std::string_view()), 0);
}

TEST(CharacterRules, AttributesFillOnlyWhatIsWanted) {
    TableTexts t = fixtureTables();
    CharacterKnowledge k(t);
    CharacterAttributes a;
    a.simplifiedStrokes = 77;
    a.kangxiStrokes = 66;
    a.pinyin = "keep";
    a.fiveElement = "keep";
    a.traditional = "keep";
    EXPECT_EQ(k.getCharacterAttributes(gbk("国"), 0, a, nullptr, {}), 1);
    EXPECT_EQ(a.simplifiedStrokes, 77);
    EXPECT_EQ(a.kangxiStrokes, 66);
    EXPECT_EQ(a.pinyin, "keep");
    EXPECT_EQ(a.fiveElement, "keep");
    EXPECT_EQ(a.traditional, "keep");
    EXPECT_EQ(k.getCharacterAttributes(gbk("国"), kWantKangxiStrokes | kWantTraditional, a, nullptr, {}), 1);
    EXPECT_EQ(a.simplifiedStrokes, 77);
    EXPECT_EQ(a.kangxiStrokes, 11);
    EXPECT_EQ(a.pinyin, "keep");
    EXPECT_EQ(a.fiveElement, "keep");
    EXPECT_EQ(a.traditional, gbk("國"));
}

// --- the real tables ------------------------------------------------------------------------

TEST(CharacterData, SimplifiedStrokes) {
    const TableTexts& t = embeddedTables();
    ASSERT_EQ(t.simplifiedStrokes.size(), static_cast<std::size_t>(kHanziPositions));
    for (int i = 0; i < kHanziPositions; ++i) {
        bool unassigned = i >= (0xD7 - 0xB0) * 94 + (0xFA - 0xA1) && i <= (0xD7 - 0xB0) * 94 + (0xFE - 0xA1);
        if (unassigned)
            EXPECT_EQ(t.simplifiedStrokes[i], 0) << i;
        else
            EXPECT_TRUE(t.simplifiedStrokes[i] >= 1 && t.simplifiedStrokes[i] <= 30) << i;
    }
    const std::pair<const char*, std::int32_t> cases[] = {
        {"啊", 10}, {"爨", 30}, {"齄", 23}, {"苏州", 7}, {"一", 1}, {"乙", 1}, {"丨", 1},
        {"丿", 1},  {"丶", 1},  {"鍾", -1}, {"a", -1},   {"", -1},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(countSimplifiedStrokes(gbk(text)), count) << text;
    EXPECT_EQ(countSimplifiedStrokes("\xD7\xFA"), 0);
    EXPECT_EQ(countSimplifiedStrokes("\xD7\xFE\xB0\xA1"), 0);
    int thirty = 0;
    for (int v : t.simplifiedStrokes) thirty += v == 30;
    EXPECT_EQ(thirty, 1);  // 爨 alone
}

TEST(CharacterData, KangxiStrokes) {
    frame::globals().kangxiStrokeOverrides.clear();
    const std::pair<const char*, std::int32_t> cases[] = {
        {"金", 8},  {"国", 11}, {"健", 11}, {"柏", 9},  {"轩", 10}, {"泽", 17}, {"鹦", 28},
        {"罐", 24}, {"阿", 13}, {"埃", 10}, {"挨", 11}, {"勹", 2},  {"啊", 16}, {"國", 0},
        {"一", 1},  {"二", 2},  {"三", 3},  {"四", 4},  {"五", 5},  {"六", 6},  {"七", 7},
        {"八", 8},  {"九", 9},  {"十", 10}, {"苏", 22}, {"州", 6},  {"鑫", 24}, {"", 0},
        {"a", 0},   {"珺", 12}, {"玥", 9},
        // Side forms count as their full radicals.
        {"江", 7},  {"打", 6},  {"情", 12}, {"花", 10}, {"陈", 16}, {"郑", 19}, {"玲", 10},
        {"福", 14}, {"裕", 13}, {"胡", 11}, {"达", 16}, {"狗", 9},  {"朋", 8},  {"王", 4},
        // Surnames counted in their own form; the others by their traditional form.
        {"范", 11}, {"岳", 8},  {"于", 3},  {"叶", 15}, {"钟", 17},
    };
    for (const auto& [ch, count] : cases) EXPECT_EQ(countKangxiStrokes(gbk(ch)), count) << ch;
    EXPECT_EQ(lookupKangxiStrokeGroups(gbk("勹")), 2);
    EXPECT_EQ(lookupKangxiStrokeList(gbk("阿")), 13);
    // Every GB2312 hanzi has a count.
    for (int b1 = 0xB0; b1 <= 0xF7; ++b1)
        for (int b2 = 0xA1; b2 <= 0xFE; ++b2) {
            if (b1 == 0xD7 && b2 >= 0xFA) continue;
            Text ch{static_cast<char>(b1), static_cast<char>(b2)};
            EXPECT_GT(countKangxiStrokes(ch), 0) << std::hex << b1 << b2;
        }
}

// The count is never below the strokes of the character as written: a character that is its
// own traditional form counts at least its simplified strokes (the corrections list, read from
// the generator's input, is the only exception). And the characters whose Kangxi filing is one
// stroke short count their full strokes.
TEST(CharacterData, KangxiCountsNeverBelowTheWrittenStrokes) {
    frame::globals().kangxiStrokeOverrides.clear();
    std::ifstream list(test::sourceDir() + "/datagen/kangxi_corrections.txt");
    ASSERT_TRUE(list.good());
    std::set<Text> corrected;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        corrected.insert(gbk(line.substr(0, line.find('\t'))));
    }
    ASSERT_GE(corrected.size(), 20u);
    int ownForms = 0;
    for (int b1 = 0xB0; b1 <= 0xF7; ++b1)
        for (int b2 = 0xA1; b2 <= 0xFE; ++b2) {
            if (b1 == 0xD7 && b2 >= 0xFA) continue;
            Text ch{static_cast<char>(b1), static_cast<char>(b2)};
            if (toTraditionalChinese(ch) != ch || corrected.count(ch)) continue;
            ++ownForms;
            EXPECT_GE(countKangxiStrokes(ch), countSimplifiedStrokes(ch)) << platform::toUtf8(ch);
        }
    EXPECT_GT(ownForms, 4000);
    const std::pair<const char*, std::int32_t> fullStrokes[] = {
        {"斌", 12}, {"政", 9}, {"紫", 12}, {"泰", 10}, {"兴", 16}, {"致", 10}, {"御", 12}, {"毓", 14},
    };
    for (const auto& [ch, count] : fullStrokes) EXPECT_EQ(countKangxiStrokes(gbk(ch)), count) << ch;
}

// A radical written in full adds nothing to the Kangxi dictionary's filing (the full radical's
// strokes plus the residual strokes it files the character under), even where Unicode's own
// residual is one higher than the written strokes imply and so makes the radical look short.
TEST(CharacterData, KangxiRadicalWrittenInFullAddsNothing) {
    frame::globals().kangxiStrokeOverrides.clear();
    const std::pair<const char*, std::int32_t> cases[] = {
        {"睡", 13},  // 目 109.8: 5 + 8; written 13 (Unicode's 109.9 would leave 目 4 strokes)
        {"着", 11},  // 目 109.6: 5 + 6; written 11 (Unicode's 109.7 would leave 目 4 strokes)
        {"劝", 19},  // 勸 under 力 19.17: 2 + 17; written 19
        {"癀", 16},  // 疒 104.11: 5 + 11; written 16
        {"馕", 30},  // 饢 under 食 184.21: 9 + 21; written 30 (its 飠 is no reduced radical)
        {"狱", 14},  // 獄 under its right-hand 犬 94.10: 4 + 10 (犭 3 + 言 7); its 犭 is not the radical
        {"搜", 13},  // 手 64.9: 4 + 9, the same as 扌 3 + 叟 9 written, plus 1 for 扌
        {"涩", 17},  // 澀 under 水 85.12: 4 + 12 = 16; written 氵 3 + 歰 14 = 17 stands, with
                     // nothing added for 氵, since the filing gives 歰 fewer strokes still
    };
    for (const auto& [ch, count] : cases) EXPECT_EQ(countKangxiStrokes(gbk(ch)), count) << ch;
}

// What the rule keeps: where the filing is a stroke short of the character as written, the
// written strokes stand; a radical written in a reduced form counts at its full strokes.
TEST(CharacterData, KangxiCountsTheRuleKeeps) {
    frame::globals().kangxiStrokeOverrides.clear();
    const std::pair<const char*, std::int32_t> writtenAboveFiling[] = {
        {"斌", 12},  // 文 67.7 files 11; 文 4 + 武 8 written
        {"政", 9},   // 攴 66.4 files 8; 正 5 + 攵 4 written
        {"紫", 12},  // 糸 120.5 files 11; 此 6 + 糸 6 written
        {"泰", 10},  // 水 85.5 files 9; written 10 with its 氺 at the foot
        {"兴", 16},  // 興 134.9 files 15; written 16
        {"致", 10},  // 至 133.3 files 9; 至 6 + 攵 4 written
        {"御", 12},  // 彳 60.8 files 11; written 12
        {"毓", 14},  // 毋 80.9 files 13; written 14
        {"求", 7},   // 水 85.2 files 6; written 7
        {"些", 8},   // 二 7.5 files 7; 此 6 + 二 2 written
        {"整", 16},  // 攴 66.11 files 15; written 16
        {"露", 21},  // 雨 173.12 files 20; 雨 8 + 路 13 written
    };
    for (const auto& [ch, count] : writtenAboveFiling) EXPECT_EQ(countKangxiStrokes(gbk(ch)), count) << ch;
    const std::pair<const char*, std::int32_t> reducedRadicals[] = {
        {"河", 9},   // 85.5: 水 4 + 5 (氵 written 3)
        {"情", 12},  // 61.8: 心 4 + 8 (忄 3)
        {"打", 6},   // 64.2: 手 4 + 2 (扌 3)
        {"狗", 9},   // 94.5: 犬 4 + 5 (犭 3)
        {"花", 10},  // 140.4: 艸 6 + 4 (艹 3)
        {"肠", 15},  // 腸 130.9: 肉 6 + 9 (月 4)
        {"进", 15},  // 進 162.8: 辵 7 + 8 (辶 3)
        {"陈", 16},  // 陳 170.8: 阜 8 + 8 (阝 2)
        {"郑", 19},  // 鄭 163.12: 邑 7 + 12 (阝 2)
        {"福", 14},  // 113.9: 示 5 + 9 (礻 4)
        {"裕", 13},  // 145.7: 衣 6 + 7 (衤 5)
        {"玲", 10},  // 96.5: 玉 5 + 5 (王 4)
        {"罪", 14},  // 122.8: 网 6 + 8 (罒 5)
    };
    for (const auto& [ch, count] : reducedRadicals) EXPECT_EQ(countKangxiStrokes(gbk(ch)), count) << ch;
}

TEST(CharacterData, KangxiCorrectionsFromGlobals) {
    auto& overrides = frame::globals().kangxiStrokeOverrides;
    overrides.publish(gbk("金-9/木-3/鑫-25"));
    EXPECT_EQ(countKangxiStrokes(gbk("金")), 9);
    EXPECT_EQ(countKangxiStrokes(gbk("木")), 3);
    EXPECT_EQ(countKangxiStrokes(gbk("鑫")), 0);  // last item without "/"
    CharacterAttributes a;
    getCharacterAttributes(gbk("金"), kWantKangxiStrokes, a);
    EXPECT_EQ(a.kangxiStrokes, 9);
    overrides.publish(gbk("木-5/"));
    EXPECT_EQ(countKangxiStrokes(gbk("金")), 8);
    EXPECT_EQ(countKangxiStrokes(gbk("木")), 5);
    overrides.clear();
    EXPECT_EQ(countKangxiStrokes(gbk("木")), 4);
}

TEST(CharacterData, FiveElements) {
    const std::pair<const char*, const char*> cases[] = {
        {"苏", "木"}, {"州", "金"}, {"鑫", "金"}, {"未", "木"}, {"金", "金"}, {"木", "木"},
        {"水", "水"}, {"火", "火"}, {"土", "土"}, {"一", "土"}, {"鍾", "未"}, {"", "未"},
    };
    for (const auto& [ch, element] : cases) EXPECT_EQ(findFiveElement(gbk(ch)), gbk(element)) << ch;
    const std::set<Text> elements = {gbk("金"), gbk("木"), gbk("水"), gbk("火"), gbk("土")};
    for (int b1 = 0xB0; b1 <= 0xF7; ++b1)
        for (int b2 = 0xA1; b2 <= 0xFE; ++b2) {
            if (b1 == 0xD7 && b2 >= 0xFA) continue;
            Text ch{static_cast<char>(b1), static_cast<char>(b2)};
            EXPECT_TRUE(elements.count(findFiveElement(ch))) << std::hex << b1 << b2;
        }
    // Each element character stands once, in a segment labelled with itself.
    const Text& groups = embeddedTables().fiveElementGroups;
    for (const Text& e : elements) {
        Text stripped = platform::removeAll(groups, gbk("“") + e + gbk("”"));
        EXPECT_EQ(platform::countOccurrences(stripped, e), 1) << platform::toUtf8(e);
    }
}

TEST(CharacterData, TraditionalForms) {
    EXPECT_EQ(toTraditionalChinese(gbk("钟")), gbk("鍾"));
    EXPECT_EQ(toTraditionalChinese(gbk("国")), gbk("國"));
    EXPECT_EQ(toTraditionalChinese(gbk("苏州a1")), gbk("蘇州a1"));
    EXPECT_EQ(toTraditionalChinese(gbk("轩泽鹦")), gbk("軒澤鸚"));
    EXPECT_EQ(toTraditionalChinese(gbk("鍾")), gbk("鍾"));
    EXPECT_EQ(toTraditionalChinese(gbk("范")), gbk("範"));  // the text mapping is not the count's form
    EXPECT_EQ(toTraditionalChinese(""), "");
    Text mixed = gbk("中华人民共和国 abc 发展") + "\xB0";
    EXPECT_EQ(toTraditionalChinese(mixed).size(), mixed.size());
    // Mixed one-byte and double-byte texts: ASCII bytes stay in place, each character is
    // replaced by a character, a cut character at the end stays as it is.
    const std::pair<Text, Text> cases[] = {
        {gbk("a国b"), gbk("a國b")},
        {gbk("1苏2州3"), gbk("1蘇2州3")},
        {gbk("国") + "\xB9", gbk("國") + "\xB9"},
        {"x\xB9", "x\xB9"},
        {gbk("发展-有限公司"), gbk("發展-有限公司")},
        {gbk("ＡＢ国"), gbk("ＡＢ國")},
    };
    for (const auto& [text, traditional] : cases) {
        EXPECT_EQ(toTraditionalChinese(text), traditional) << platform::toUtf8(text);
        EXPECT_EQ(toTraditionalChinese(text).size(), text.size()) << platform::toUtf8(text);
    }
}

TEST(CharacterData, Pinyin) {
    const std::pair<const char*, const char*> cases[] = {
        {"行", "xing"}, {"重", "zhong"}, {"乐", "le"}, {"绿", "lu"}, {"女", "nu"},
        {"啊", "a"},    {"金", "jin"},   {"鍾", ""},   {"a", ""},   {"", ""},
    };
    for (const auto& [ch, py] : cases) EXPECT_EQ(pinyinOf(gbk(ch)), py) << ch;
    EXPECT_EQ(pinyinOf(gbk("行"), 2), "hang");
    EXPECT_EQ(pinyinOf(gbk("重"), 2), "chong");
    EXPECT_EQ(pinyinOf(gbk("行"), 4), "");
    // Every GB2312 hanzi has a first reading of lower-case letters; no reading has other bytes.
    for (int b1 = 0xB0; b1 <= 0xF7; ++b1)
        for (int b2 = 0xA1; b2 <= 0xFE; ++b2) {
            if (b1 == 0xD7 && b2 >= 0xFA) continue;
            Text ch{static_cast<char>(b1), static_cast<char>(b2)};
            EXPECT_FALSE(pinyinOf(ch, 1).empty()) << std::hex << b1 << b2;
            for (int n = 1; n <= 3; ++n)
                for (char c : pinyinOf(ch, n)) EXPECT_TRUE(c >= 'a' && c <= 'z');
        }
}

TEST(CharacterData, NumberLuck) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 100}, {2, 98},   {26, 99},  {81, 100}, {82, 98}, {100, 98},
        {161, 100}, {162, 98}, {481, 100}, {482, 0}, {0, 0},  {-5, 0},
    };
    for (const auto& [n, score] : cases) EXPECT_EQ(rateNumberLuck(n), score) << n;
    int good = 0, half = 0, bad = 0;
    for (int n = 1; n <= 81; ++n) {
        int s = rateNumberLuck(n);
        good += s == 100;
        half += s == 99;
        bad += s == 98;
    }
    EXPECT_EQ(good, 34);
    EXPECT_EQ(half, 19);
    EXPECT_EQ(bad, 28);
    EXPECT_EQ(embeddedTables().numberLuckTable.size(), 516u);
}

// The carried tables in the forms the lookups read: every entry parsed from its first byte to
// the last, the telling first and last rows, CR LF lines and the number table byte for byte.
namespace format {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits at p (advancing p); -1 when none.
int digitsAt(std::string_view t, std::size_t& p) {
    std::size_t start = p;
    while (p < t.size() && isDigit(t[p])) ++p;
    return p == start ? -1 : platform::readCount(t.substr(start, p - start));
}

bool takeCharacter(std::string_view t, std::size_t& p, Text& out) {
    if (!platform::isDoubleByteAt(t, p)) return false;
    out = Text(t.substr(p, 2));
    p += 2;
    return true;
}

bool take(std::string_view t, std::size_t& p, std::string_view what) {
    if (t.substr(p, what.size()) != what) return false;
    p += what.size();
    return true;
}

}  // namespace format

TEST(CharacterData, NumberLuckTableByteForByte) {
    const int good[] = {1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 29,
                        31, 32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 63, 65, 67, 68, 73, 81};
    const int half[] = {26, 27, 30, 38, 40, 42, 43, 50, 51, 53, 55, 57, 58, 61, 71, 75, 77, 78, 80};
    const int bad[] = {2,  4,  9,  10, 12, 14, 19, 20, 22, 28, 34, 36, 44, 46,
                       49, 54, 56, 59, 60, 62, 64, 66, 69, 70, 72, 74, 76, 79};
    std::vector<Text> verdict(82);
    for (int n : good) verdict[n] = gbk("吉");
    for (int n : half) verdict[n] = gbk("半吉");
    for (int n : bad) verdict[n] = gbk("凶");
    Text expected = "|";
    for (int n = 1; n <= 81; ++n) {
        ASSERT_FALSE(verdict[n].empty()) << n;
        expected += platform::decimalText(n) + "|" + verdict[n] + "|";
    }
    EXPECT_EQ(expected.size(), 516u);
    EXPECT_EQ(embeddedTables().numberLuckTable, expected);
    for (int n = 1; n <= 81; ++n)
        EXPECT_EQ(rateNumberLuck(n), verdict[n] == gbk("吉") ? 100 : verdict[n] == gbk("凶") ? 98 : 99) << n;
}

TEST(CharacterData, KangxiTableForms) {
    using namespace format;
    const TableTexts& t = embeddedTables();
    const Text tick = gbk("√");

    // "√" + character + "|" + count + "|", back to back, no character twice, counts 1 to 24.
    std::set<Text> common;
    {
        std::string_view c = t.commonKangxiStrokes;
        std::size_t p = 0;
        int outsideGb2312 = 0;
        while (p < c.size()) {
            Text ch;
            ASSERT_TRUE(take(c, p, tick) && takeCharacter(c, p, ch) && take(c, p, "|")) << p;
            int n = digitsAt(c, p);
            ASSERT_TRUE(take(c, p, "|")) << p;
            EXPECT_TRUE(n >= 1 && n <= 24) << platform::toUtf8(ch) << " " << n;
            EXPECT_TRUE(common.insert(ch).second) << platform::toUtf8(ch);
            outsideGb2312 += countSimplifiedStrokes(ch) < 0;
        }
        EXPECT_EQ(outsideGb2312, 2);
        EXPECT_TRUE(common.count(gbk("珺")) && common.count(gbk("玥")));
        EXPECT_EQ(c.substr(0, gbk("√健|11|√柏|9|√金|8|").size()), gbk("√健|11|√柏|9|√金|8|"));
        EXPECT_TRUE(c.ends_with(gbk("√罐|24|")));
    }
    // "√" + simplified + "|" + traditional + "|" + count + "|"; no simplified character twice,
    // none of them in the common table.
    {
        std::string_view s = t.simplifiedTraditionalStrokes;
        std::set<Text> keys;
        std::size_t p = 0;
        while (p < s.size()) {
            Text ch, traditional;
            ASSERT_TRUE(take(s, p, tick) && takeCharacter(s, p, ch) && take(s, p, "|") &&
                        takeCharacter(s, p, traditional) && take(s, p, "|"))
                << p;
            int n = digitsAt(s, p);
            ASSERT_TRUE(take(s, p, "|")) << p;
            EXPECT_GE(n, 4) << platform::toUtf8(ch);
            EXPECT_TRUE(keys.insert(ch).second) << platform::toUtf8(ch);
            EXPECT_FALSE(common.count(ch)) << platform::toUtf8(ch);
        }
        EXPECT_EQ(s.substr(0, gbk("√轩|軒|10|√泽|澤|17|").size()), gbk("√轩|軒|10|√泽|澤|17|"));
        EXPECT_TRUE(platform::containsText(s, gbk("√国|國|11|")));
        EXPECT_TRUE(s.ends_with(gbk("√鹦|鸚|28|")));
    }
    // Five bytes an entry: the character, the count in two bytes (two digits, or one digit with
    // a blank before or after it, or a digit and a carriage return), one separator (a blank or
    // a line feed); the last entry without its separator.
    {
        std::string_view l = t.kangxiStrokeList;
        ASSERT_EQ(l.size() % 5, 4u);
        for (std::size_t p = 0; p < l.size(); p += 5) {
            ASSERT_TRUE(platform::isLeadByte(l[p])) << p;
            char a = l[p + 2], b = l[p + 3];
            bool count = (isDigit(a) && isDigit(b)) || (a == ' ' && isDigit(b)) ||
                         (isDigit(a) && (b == ' ' || b == '\r'));
            EXPECT_TRUE(count) << p;
            if (p + 4 < l.size()) {
                EXPECT_TRUE(l[p + 4] == ' ' || l[p + 4] == '\n') << p;
            }
        }
        EXPECT_EQ(l.substr(0, gbk("啊16 阿13 埃10 挨11 ").size()), gbk("啊16 阿13 埃10 挨11 "));
    }
}

TEST(CharacterData, ElementGroupForms) {
    using namespace format;
    const TableTexts& t = embeddedTables();
    std::string_view f = t.fiveElementGroups;
    // CR LF lines only, and an empty line at the end.
    ASSERT_TRUE(f.ends_with("\r\n\r\n"));
    EXPECT_FALSE(f.ends_with("\r\n\r\n\r\n"));
    EXPECT_EQ(platform::countOccurrences(f, "\n"), platform::countOccurrences(f, "\r\n"));
    EXPECT_EQ(platform::countOccurrences(f, "\r"), platform::countOccurrences(f, "\r\n"));
    std::vector<Text> lines = platform::splitText(f.substr(0, f.size() - 4), "\r\n");
    ASSERT_FALSE(lines.empty());

    const Text open = gbk("“"), close = gbk("”："), blank = gbk("　");
    int group = 0;
    std::set<Text> elements(elementCharacters().begin(), elementCharacters().end());
    for (const Text& line : lines) {
        std::string_view s = line;
        if (s.starts_with("{")) {
            ++group;
            EXPECT_EQ(line, "{" + platform::decimalText(group) + "}");
            continue;
        }
        ASSERT_GT(group, 0) << "a line before the first group header";
        // Segments "“" + element + "”：" + characters, separated by full-width blanks.
        std::size_t p = 0;
        for (;;) {
            Text element, ch;
            ASSERT_TRUE(take(s, p, open) && takeCharacter(s, p, element) && take(s, p, close))
                << platform::toUtf8(line);
            EXPECT_TRUE(elements.count(element)) << platform::toUtf8(line);
            int characters = 0;
            while (p < s.size() && s.substr(p, 2) != blank) {
                ASSERT_TRUE(takeCharacter(s, p, ch)) << platform::toUtf8(line);
                EXPECT_TRUE(ch != open && ch != close.substr(0, 2) && ch != gbk("”"));
                ++characters;
            }
            EXPECT_GT(characters, 0) << platform::toUtf8(line);
            if (p == s.size()) break;
            ASSERT_TRUE(take(s, p, blank));
        }
    }
    EXPECT_GE(group, 30);
    EXPECT_TRUE(f.starts_with("{1}\r\n"));
    EXPECT_EQ(t.kangxiStrokeGroups, withoutElementLabels(f));
    EXPECT_FALSE(platform::containsText(t.kangxiStrokeGroups, open));
}

TEST(CharacterData, AttributesOfOneCharacter) {
    frame::globals().kangxiStrokeOverrides.clear();
    CharacterAttributes a;
    EXPECT_EQ(getCharacterAttributes(gbk("国"), kWantAll, a), 1);
    EXPECT_EQ(a.simplifiedStrokes, 8);
    EXPECT_EQ(a.kangxiStrokes, 11);
    EXPECT_EQ(a.pinyin, "guo");
    EXPECT_EQ(a.fiveElement, findFiveElement(gbk("国")));
    EXPECT_EQ(a.traditional, gbk("國"));
    CharacterAttributes b;
    EXPECT_EQ(getCharacterAttributes(gbk("鍾"), kWantAll, b), 1);
    EXPECT_EQ(b.simplifiedStrokes, -1);
    EXPECT_EQ(b.kangxiStrokes, 0);
    EXPECT_EQ(b.pinyin, "");
    EXPECT_EQ(b.fiveElement, gbk("未"));
    EXPECT_EQ(b.traditional, gbk("鍾"));
}

TEST(CharacterData, IndexEqualsScanForEveryGbkCharacter) {
    const TableTexts& t = embeddedTables();
    CharacterKnowledge k(t, embeddedIndex());
    auto chars = allDoubleByteCharacters();
    expectIndexMatchesReference(t, k, chars, {});
    EXPECT_LT(embeddedIndex().memoryBytes(), 5u * 1024 * 1024);
}

TEST(CharacterData, IndexEqualsScanWithCorrections) {
    const TableTexts& t = embeddedTables();
    CharacterKnowledge k(t, embeddedIndex());
    // The hanzi of two rows, with corrections for a few of them.
    std::vector<Text> chars;
    for (int b1 : {0xB0, 0xBD, 0xF7})
        for (int b2 = 0xA1; b2 <= 0xFE; ++b2) chars.push_back(Text{static_cast<char>(b1), static_cast<char>(b2)});
    expectIndexMatchesReference(t, k, chars, gbk("啊-3/阿-/埃-12x/啊-9/齄-40"));
}

// The lookup a run makes once per row answers what the one-character functions answer, for
// every double-byte character, with corrections published and without; a lookup made before
// new corrections keeps the ones it was made with.
TEST(CharacterData, LookupEqualsTheFunctionsForEveryGbkCharacter) {
    auto& overrides = frame::globals().kangxiStrokeOverrides;
    for (const Text& corrections : {Text(), gbk("啊-3/阿-/埃-12x/啊-9/齄-40/钟-30/")}) {
        overrides.publish(corrections);
        const CharacterLookup lookup;
        for (const Text& ch : allDoubleByteCharacters()) {
            CharacterFacts f;
            ASSERT_TRUE(lookup.facts(ch, f)) << platform::toUtf8(ch);
            CharacterAttributes a;
            getCharacterAttributes(ch, kWantAll, a);
            EXPECT_EQ(f.simplifiedStrokes, a.simplifiedStrokes) << platform::toUtf8(ch);
            EXPECT_EQ(f.kangxiStrokes, a.kangxiStrokes) << platform::toUtf8(ch);
            EXPECT_EQ(f.pinyin, a.pinyin) << platform::toUtf8(ch);
            EXPECT_EQ(f.fiveElement, a.fiveElement) << platform::toUtf8(ch);
            EXPECT_EQ(std::string_view(f.traditional, 2), a.traditional) << platform::toUtf8(ch);
            EXPECT_EQ(lookup.kangxiStrokes(ch), a.kangxiStrokes);
            EXPECT_EQ(lookup.fiveElement(ch), a.fiveElement);
            Text t;
            lookup.appendTraditional(t, ch);
            EXPECT_EQ(t, a.traditional);
        }
    }
    const CharacterLookup before;  // made with the second corrections
    overrides.publish(gbk("啊-5/"));
    EXPECT_EQ(before.kangxiStrokes(gbk("啊")), 3);
    EXPECT_EQ(CharacterLookup().kangxiStrokes(gbk("啊")), 5);
    // Texts that are not one double-byte character go to the plain rules.
    CharacterFacts f;
    EXPECT_FALSE(before.facts("ab", f));
    EXPECT_FALSE(before.facts(gbk("金木"), f));
    Text t;
    before.appendTraditional(t, "ab");
    EXPECT_EQ(t, toTraditionalChinese("ab"));
    EXPECT_EQ(before.fiveElement("ab"), findFiveElement("ab"));
    overrides.clear();
}

}  // namespace
