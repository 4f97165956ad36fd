// The five-element balance report: grids, talents, the Kangxi memo and the whole "测算" text.
#include <gtest/gtest.h>

#include "engine/characters/CharacterKnowledge.h"
#include "engine/fiveelement/FiveElementBalance.h"
#include "frame/Globals.h"

using namespace tavimere;
using namespace tavimere::engine;
using platform::gbk;
using platform::Text;

namespace {

class FiveElementBalance : public ::testing::Test {
  protected:
    void SetUp() override { frame::initializeGlobals(); }
    void TearDown() override { frame::releaseGlobals(); }

    struct Run {
        Text box;
        Text surname;
        std::vector<Text> questions;
    };
    // "测算" with the given inputs; the question is answered `answer`.
    Run calculate(const Text& surname, const Text& givenName, bool answer = false,
                  const char* y = "2008", const char* m = "9", const char* d = "10",
                  const char* h = "15") {
        FiveElementInput in{surname, givenName, gbk(y), gbk(m), gbk(d), gbk(h)};
        Run run;
        ReportBox box{gbk("an old report")};
        calculateFiveElementBalance(in, box, [&](const Text& q) {
            run.questions.push_back(q);
            return answer;
        });
        run.box = box.text;
        run.surname = in.surname;
        return run;
    }
};

std::string u8(const Text& t) { return platform::toUtf8(t); }

}  // namespace

TEST_F(FiveElementBalance, WholeReportForAOneCharacterSurnameAndName) {
    Run r = calculate(gbk("王"), gbk("明"));
    Text expected =
        gbk("公司老板姓名:王明  (wang  ming)\r\n"
            "简体笔画:12  康熙字:王明  康熙笔画:12  五行属性:土火\r\n"
            "天格:5  地格:9  人格:12  外格:2  总格:12  三才:土木水\r\n"
            "\r\n"
            "公历：2008年9月10日15时(星期三)\r\n"
            "农历：戊子年八月十一日申时\r\n"
            "春节：2月7日\r\n"
            "天运五行：火\r\n"
            "纳音：霹雳火  石榴木  桑怀木  石榴木\r\n"
            "八字：戊子  辛酉  癸丑  庚申\r\n"
            "五行：土水  金金  水土  金金 (五行缺木火)\r\n"
            "生肖：鼠\r\n"
            "\r\n"
            "姓名生辰八字五行总计:土火  土水  金金  水土  金金\r\n"
            "偏重的五行元素:金  缺少的五行元素:木\r\n"
            "\r\n"
            "公司取名用字建议:不带偏重的五行元素,补上缺少的五行元素\r\n");
    EXPECT_EQ(u8(r.box), u8(expected));
    EXPECT_TRUE(r.questions.empty());
    EXPECT_EQ(frame::globals().bossElementTally, gbk("土火  土水  金金  水土  金金"));

    // A second press rebuilds everything from the empty text.
    Run again = calculate(gbk("王"), gbk("明"));
    EXPECT_EQ(again.box, r.box);
}

TEST_F(FiveElementBalance, EmptyNamesAndMissingDates) {
    for (auto [s, g] : {std::pair{"", "明"}, {"王", ""}, {"", ""}, {"a", ""}}) {
        Run r = calculate(gbk(s), gbk(g));
        EXPECT_EQ(r.box, gbk("姓或名不可为空")) << s << "/" << g;
        EXPECT_TRUE(r.questions.empty()) << "the question comes after the empty check";
    }
    Run bad = calculate(gbk("王"), gbk("明"), false, "2009", "2", "29", "3");
    EXPECT_EQ(bad.box, gbk("所选时间不存在"));
    EXPECT_EQ(calculate(gbk("王"), gbk("明"), false, "2008", "2", "30").box, gbk("所选时间不存在"));
    EXPECT_NE(calculate(gbk("王"), gbk("明"), false, "2008", "2", "29").box, gbk("所选时间不存在"));
    EXPECT_EQ(calculate(gbk("王"), gbk("明"), false, "", "2", "1").box, gbk("所选时间不存在"));
}

TEST_F(FiveElementBalance, NonChineseCharactersInTheSurname) {
    // The question lists the table's characters in table order, letters in lower case.
    Run yes = calculate(gbk("B王a1"), gbk("明"), true);
    ASSERT_EQ(yes.questions.size(), 1u);
    EXPECT_EQ(yes.questions[0], gbk("'公司老板姓名'内含非中文字符'1ab',是否清除?"));
    EXPECT_EQ(yes.surname, gbk("王"));
    EXPECT_EQ(yes.box, calculate(gbk("王"), gbk("明")).box);

    // No keeps them: they are looked up two bytes at a time like characters.
    Run no = calculate(gbk("B王a1"), gbk("明"), false);
    ASSERT_EQ(no.questions.size(), 1u);
    EXPECT_EQ(no.surname, gbk("B王a1"));
    EXPECT_TRUE(no.box.starts_with(gbk("公司老板姓名:B王a1明  (")));
    EXPECT_NE(platform::findText(no.box, gbk("天格:0  ")), -1);  // a five-byte surname

    // A kept two-byte unit that is no GB2312 character counts -1 simplified strokes.
    Run unit = calculate("ab", gbk("明"), false);
    ASSERT_EQ(unit.questions.size(), 1u);
    EXPECT_EQ(unit.questions[0], gbk("'公司老板姓名'内含非中文字符'ab',是否清除?"));
    EXPECT_NE(platform::findText(unit.box, gbk("\r\n简体笔画:7  康熙字:")), -1) << u8(unit.box);

    // The given name is not examined.
    Run given = calculate(gbk("王"), gbk("明x"), true);
    EXPECT_TRUE(given.questions.empty());
    EXPECT_TRUE(given.box.starts_with(gbk("公司老板姓名:王明x")));

    // A surname made only of such characters is cleaned to nothing; the report still stands.
    Run emptied = calculate("xyz", gbk("明"), true);
    EXPECT_EQ(emptied.surname, "");
    EXPECT_NE(platform::findText(emptied.box, gbk("天格:0  地格:9  人格:8  外格:1  总格:8")), -1);

    // Trail bytes that look like ASCII signs or letters are never taken for them: 0x81 0x61
    // and 0x81 0x5C are characters whose trail bytes are "a" and the backslash.
    Text hidden = "\x81\x61\x81\x5C";
    Run trail = calculate(hidden, gbk("明"), true);
    EXPECT_TRUE(trail.questions.empty());
}

TEST_F(FiveElementBalance, FiveGridsByPartLengths) {
    auto k = [](const char* c) { return countKangxiStrokes(gbk(c)); };
    struct Case {
        const char* surname;
        const char* given;
        FiveGrids grids;
    } cases[] = {
        // one + one: 天 a+1, 地 b+1, 人 a+b, 总 a+b, 外 2
        {"王", "明", {k("王") + 1, k("王") + k("明"), k("明") + 1, k("王") + k("明"), 2}},
        // two + two: 天 a1+a2, 地 b1+b2, 人 a2+b1, 总 all, 外 a1+b2
        {"诸葛",
         "小明",
         {k("诸") + k("葛"), k("葛") + k("小"), k("小") + k("明"),
          k("诸") + k("葛") + k("小") + k("明"), k("诸") + k("明")}},
        {"欧阳", "华", {32, 31, 15, 46, 16}},
        {"张", "小明", {12, 14, 11, 22, 9}},
        {"王", "小明亮", {5, 7, 20, 24, 18}},
        {"诸葛亮", "明", {0, 8, 9, 8, 1}},    // a three-character surname gives 0
        {"王", "小明亮华", {5, 4, 0, 4, 1}},  // a four-character given name gives 0
        {"", "", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(computeFiveGrids(gbk(c.surname), gbk(c.given)), c.grids)
            << c.surname << " " << c.given;
    }
    // Odd byte lengths: the part counts by its byte length and nothing reads past the end.
    EXPECT_EQ(computeFiveGrids("\xCD", gbk("明")), (FiveGrids{0, 8, 9, 8, 1}));
    EXPECT_EQ(computeFiveGrids(gbk("王"), gbk("明") + "\xC3"), (FiveGrids{5, 4, 0, 4, 1}));
}

TEST_F(FiveElementBalance, KangxiMemo) {
    Text& memo = frame::globals().kangxiStrokeMemo;
    EXPECT_EQ(countKangxiStrokesMemoized(gbk("张")), 11);
    EXPECT_EQ(memo, "[" + gbk("张") + "]11/");
    EXPECT_EQ(countKangxiStrokesMemoized(gbk("张")), 11);
    EXPECT_EQ(countKangxiStrokesMemoized(gbk("华")), 14);
    EXPECT_EQ(memo, "[" + gbk("张") + "]11/[" + gbk("华") + "]14/");
    // An entry once memoised wins over the tables, and keys ignore ASCII letter case.
    memo = "[ab]7/";
    EXPECT_EQ(countKangxiStrokesMemoized("AB"), 7);
    EXPECT_EQ(countKangxiStrokesMemoized("ab"), 7);
    // A text of at most one byte empties the memo.
    EXPECT_EQ(countKangxiStrokesMemoized("a"), 0);
    EXPECT_EQ(memo, "");
    EXPECT_EQ(countKangxiStrokesMemoized(""), 0);
}

TEST_F(FiveElementBalance, ElementsOfNumbersAndTalents) {
    struct {
        int n;
        const char* element;
    } cases[] = {{10, "水"}, {0, "水"}, {19, "水"},  {21, "木"},        {-3, "未"}, {1, "木"},
                 {2, "木"},  {3, "火"}, {4, "火"},   {5, "土"},         {6, "土"},  {7, "金"},
                 {8, "金"},  {9, "水"}, {-10, "未"}, {2147483647, "金"}};
    for (auto c : cases) EXPECT_EQ(elementOfNumber(c.n), gbk(c.element)) << c.n;
    EXPECT_EQ(describeThreeTalents(5, 12, 9), gbk("土木水"));
    EXPECT_EQ(describeThreeTalents(0, 0, 0), gbk("水水水"));
}

TEST_F(FiveElementBalance, PinyinAndTotalsOfLongerNames) {
    Run r = calculate(gbk("欧阳"), gbk("小明"));
    EXPECT_TRUE(r.box.starts_with(gbk("公司老板姓名:欧阳小明  (ou  yang  xiao  ming)\r\n")));
    EXPECT_NE(platform::findText(
                  r.box, gbk("简体笔画:25  康熙字:歐陽小明  康熙笔画:43  五行属性:土土金火\r\n")),
              -1);
}

TEST_F(FiveElementBalance, AnyBytesNeverCrash) {
    platform::RandomGenerator rng;
    rng.setState(12345);
    for (int i = 0; i < 300; ++i) {
        Text s, g;
        int ls = rng.position(9) - 1, lg = rng.position(9) - 1;
        for (int j = 0; j < ls; ++j) s += static_cast<char>(rng.next() & 0xFF);
        for (int j = 0; j < lg; ++j) g += static_cast<char>(rng.next() & 0xFF);
        FiveElementInput in{s, g, gbk("1990"), gbk("5"), gbk("17"), gbk("23")};
        ReportBox box;
        calculateFiveElementBalance(in, box, [&](const Text&) { return (i % 2) == 0; });
        if (s.empty() || g.empty())
            EXPECT_EQ(box.text, gbk("姓或名不可为空"));
        else
            EXPECT_TRUE(box.text.ends_with(gbk("补上缺少的五行元素\r\n")));
    }
}
