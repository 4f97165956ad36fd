// The character attribute query: cutting the typed text into units with the pattern, the two
// refusals, and the unit output of each page.
#include <gtest/gtest.h>

#include "engine/characters/CharacterKnowledge.h"
#include "tools/CharacterQuery.h"

using namespace tavimere;
using namespace tavimere::tools;
using platform::gbk;
using platform::Text;

namespace {

Text joined(const std::vector<Text>& units) {
    Text out;
    for (const Text& u : units) out += "[" + u + "]";
    return out;
}

}  // namespace

TEST(CharacterSplitPattern, IsTheUnitPatternByteForByte) {
    const std::string expected = std::string("([^\x01-") + '\x80' + " ]{2}| )";
    EXPECT_EQ(characterSplitPattern(), expected);
}

TEST(CharacterSplit, KeepsDoubleByteCharactersAndBlanksOnly) {
    struct Case {
        const char* what;
        Text input;
        Text units;
    };
    const Case cases[] = {
        {"two characters", gbk("岚禾"), gbk("[岚][禾]")},
        {"a blank between", gbk("岚 禾"), gbk("[岚][ ][禾]")},
        {"two blanks stay two units", gbk("岚  禾"), gbk("[岚][ ][ ][禾]")},
        {"ASCII, digits, marks and line breaks pass", gbk("a岚1\r\n,禾Z\t!"), gbk("[岚][禾]")},
        {"only ASCII letters", "abcXYZ", ""},
        {"trail byte 0x40 passed over", Text("\x81\x40") + gbk("岚"), gbk("[岚]")},
        {"trail byte 0x80 passed over", Text("\x81\x80") + gbk("禾"), gbk("[禾]")},
        {"trail byte 0x7E passed over", Text("\xB0\x7E") + gbk("禾"), gbk("[禾]")},
        {"GBK outside GB2312 with a high trail byte is a unit", gbk("亖"), gbk("[亖]")},
        {"鍾 (trail byte 0x52) passed over", gbk("鍾岚"), gbk("[岚]")},
        {"a lone lead byte at the end", gbk("岚") + "\xB0", gbk("[岚]")},
        {"full-width blank is a unit", gbk("岚　"), gbk("[岚][　]")},
    };
    for (const Case& c : cases) EXPECT_EQ(joined(splitQueryUnits(c.input)), c.units) << c.what;
}

TEST(CharacterSplit, EachSearchStartsWhereThePreviousMatchEnded) {
    // Three high bytes: the first two make a unit, the third has no partner.
    EXPECT_EQ(joined(splitQueryUnits("\xB0\xA1\xB0")), gbk("[啊]"));
    // A skipped character's lead byte does not pair with the byte before it.
    EXPECT_EQ(joined(splitQueryUnits(gbk("啊") + "\x81\x40" + gbk("啊"))), gbk("[啊][啊]"));
}

TEST(CharacterQueryRefusal, EmptyAndLongerThanOneHundredCharacters) {
    EXPECT_EQ(characterQueryRefusal(""), gbk("请输入至少一个字"));
    Text hundred;
    for (int i = 0; i < 100; ++i) hundred += gbk("岚");
    EXPECT_EQ(characterQueryRefusal(hundred), "");
    EXPECT_EQ(characterQueryRefusal(hundred + gbk("禾")), gbk("输入的文字不能超过100个"));
    // The limit counts bytes: 200 ASCII letters pass, 201 do not.
    EXPECT_EQ(characterQueryRefusal(Text(200, 'a')), "");
    EXPECT_EQ(characterQueryRefusal(Text(201, 'a')), gbk("输入的文字不能超过100个"));
    // A line break counts its two bytes.
    EXPECT_EQ(characterQueryRefusal(hundred.substr(0, 198) + "\r\n"), "");
    EXPECT_EQ(characterQueryRefusal(hundred.substr(0, 198) + "\r\na"), gbk("输入的文字不能超过100个"));
}

TEST(CharacterQuery, FiveElementsPage) {
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::FiveElements, gbk("金苏州")), gbk("金(金)苏(木)州(金)"));
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::FiveElements, gbk("苏 州")), gbk("苏(木) 州(金)"));
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::FiveElements, gbk("亖")), gbk("亖(未)"));
    const Text lan = gbk("岚"), he = gbk("禾");
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::FiveElements, gbk("岚禾")),
              lan + "(" + engine::findFiveElement(lan) + ")" + he + "(" + engine::findFiveElement(he) + ")");
}

TEST(CharacterQuery, SimplifiedStrokesPage) {
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::SimplifiedStrokes, gbk("啊爨")), gbk("啊(10)爨(30)"));
    // Not a GB2312 hanzi: -1.
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::SimplifiedStrokes, gbk("亖")), gbk("亖(-1)"));
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::SimplifiedStrokes, gbk("１")), gbk("１(-1)"));
}

TEST(CharacterQuery, KangxiPageShowsTheTraditionalFormWithTheTypedCharactersCount) {
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::KangxiStrokes, gbk("国")), gbk("國(11)"));
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::KangxiStrokes, gbk("金 啊")), gbk("金(8) 啊(16)"));
    // The count is the typed character's, not the traditional form's (國 itself counts 0).
    EXPECT_EQ(engine::countKangxiStrokes(gbk("國")), 0);
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::KangxiStrokes, gbk("钟")),
              gbk("鍾(") + platform::decimalText(engine::countKangxiStrokes(gbk("钟"))) + ")");
}

TEST(CharacterQuery, PinyinPage) {
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::Pinyin, gbk("苏州")), gbk("苏(su)州(zhou)"));
    // ü is written as a plain u.
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::Pinyin, gbk("绿")), gbk("绿(lu)"));
    // Not a GB2312 hanzi: empty brackets.
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::Pinyin, gbk("亖")), gbk("亖()"));
}

TEST(CharacterQuery, OnlyAsciiGivesNothing) {
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(runCharacterQuery(static_cast<CharacterQueryKind>(k), "abc 123"), " ") << k;
    EXPECT_EQ(runCharacterQuery(CharacterQueryKind::Pinyin, "abc\r\n123"), "");
}
