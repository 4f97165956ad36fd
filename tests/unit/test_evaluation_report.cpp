// The evaluation report: strip, sums, reduction, fragments, scores and the page around them.
// Stroke counts are fixed through the Kangxi corrections, so every sum below is known.
#include <gtest/gtest.h>

#include "engine/characters/CharacterKnowledge.h"
#include "frame/Globals.h"
#include "platform/text/Text.h"
#include "frame/SiteAddress.h"
#include "tools/evaluation/DictionaryAddress.h"
#include "tools/evaluation/EvaluationReport.h"

using namespace tavimere;
using namespace tavimere::tools;
using platform::gbk;

namespace {

class EvaluationReportTest : public testing::Test {
protected:
    void SetUp() override {
        frame::initializeGlobals();
        // 苏州 28, 岚禾 17, 软件有限公司 47: T = 92, which reduces to 12.
        frame::globals().kangxiStrokeOverrides.publish(
            gbk("苏-22/州-6/岚-12/禾-5/软-11/件-6/有-6/限-14/公-5/司-5/"));
        frame::globals().scorePlaceholder.publish(gbk("分数"));
    }
    void TearDown() override { frame::releaseGlobals(); }

    static EvaluationBoxes example() { return {gbk("苏州"), gbk("岚禾"), gbk("软件有限公司")}; }
};

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// The entry of n read straight from the carried table, without the report's helpers.
std::string rawEntry(int n) {
    const std::string table(luckFragmentTable());
    const std::string marker = gbk("【") + std::to_string(n) + gbk("】");
    const std::size_t start = table.find(marker);
    if (start == std::string::npos) return {};
    const std::size_t from = start + marker.size();
    return table.substr(from, table.find(gbk("【结束】"), from) - from);
}

std::string scoreCell(int score) { return "<font size=\"6\">" + std::to_string(score) + "</font>"; }

std::string shownName(const char* name, int strokes) {
    return gbk(name) + "</font></b> " + gbk("（") + std::to_string(strokes) + gbk("）");
}

}  // namespace

TEST(EvaluationTables, CarriedTextsHaveTheirSizesAndForms) {
    EXPECT_EQ(evaluationStripCharacters().size(), 57u);
    EXPECT_EQ(evaluationStripCharacters().back(), ' ');
    EXPECT_EQ(evaluationScoreTable().size(), 452u);
    EXPECT_EQ(evaluationScoreTable().rfind("<br>\r\n<table", 0), 0u);
    EXPECT_EQ(occurrences(evaluationScoreTable(), gbk("分数")), 1);
    EXPECT_NE(evaluationScoreTable().find(gbk("评分：<font size=\"6\">分数</font>&nbsp;分&nbsp;&nbsp;&nbsp;")),
              std::string::npos);
    EXPECT_EQ(evaluationNoteTable().size(), 525u);
    EXPECT_EQ(evaluationNoteTable().rfind("<p></p>\r\n<table", 0), 0u);
    EXPECT_TRUE(evaluationNoteTable().ends_with("</table>"));
    EXPECT_NE(evaluationNoteTable().find(gbk("切勿影响生活,公司的发展主要还在于后天的经营!")),
              std::string::npos);
    EXPECT_EQ(evaluationPageTemplate().size(), 158u);
    EXPECT_EQ(evaluationPageTemplate(),
              gbk("<html>\r\n\r\n<head>\r\n"
                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
                  "<title>公司评分</title>\r\n</head>\r\n\r\n<body>\r\n替换\r\n</body>\r\n\r\n"
                  "</html>\r\n"));
    EXPECT_EQ(luckFragmentTable().size(), 52872u);
}

TEST(EvaluationTables, EveryNumberHasItsEntryVerdictAndFortunes) {
    const std::string table(luckFragmentTable());
    const int leader[] = {3, 13, 16, 21, 23, 29, 31, 37, 39, 41, 45, 47};
    const int wealth[] = {15, 16, 24, 29, 32, 33, 41, 52};
    const int arts[] = {13, 14, 18, 26, 29, 33, 35, 38, 48};
    auto in = [](const auto& list, int n) { return std::find(std::begin(list), std::end(list), n) != std::end(list); };
    std::size_t expectedStart = 0;
    int withFortunes = 0;
    for (int n = 1; n <= 81; ++n) {
        SCOPED_TRACE(n);
        const std::string marker = gbk("【") + std::to_string(n) + gbk("】");
        // Entries stand back to back in ascending order.
        ASSERT_EQ(table.find(marker), expectedStart);
        const std::string entry = lookupLuckFragment(n);
        EXPECT_EQ(entry, rawEntry(n));
        EXPECT_EQ(entry.rfind("\r\n\r\n<table", 0), 0u);
        EXPECT_TRUE(entry.ends_with("</table>\r\n\r\n\r\n"));
        EXPECT_EQ(occurrences(entry, gbk("显示公司名称")), 1);
        EXPECT_EQ(occurrences(entry, gbk("（显示笔画数）")), 1);
        EXPECT_EQ(occurrences(entry, gbk("主体名称：")), 1);
        const char* verdict = engine::rateNumberLuck(n) == 100  ? "　　（吉）"
                              : engine::rateNumberLuck(n) == 99 ? "　　（半吉）"
                                                                : "　　（凶）";
        EXPECT_EQ(occurrences(entry, gbk(verdict)), 1);
        const bool fortunes = in(leader, n) || in(wealth, n) || in(arts, n);
        withFortunes += fortunes;
        EXPECT_EQ(occurrences(entry, gbk("寓含运势：")), fortunes ? 1 : 0);
        const std::size_t l = entry.find(gbk("+首领运")), w = entry.find(gbk("+富贵运")),
                          a = entry.find(gbk("+艺能运"));
        EXPECT_EQ(l != std::string::npos, in(leader, n));
        EXPECT_EQ(w != std::string::npos, in(wealth, n));
        EXPECT_EQ(a != std::string::npos, in(arts, n));
        if (l != std::string::npos && w != std::string::npos) {
            EXPECT_LT(l, w);
        }
        if (w != std::string::npos && a != std::string::npos) {
            EXPECT_LT(w, a);
        }
        if (l != std::string::npos && a != std::string::npos) {
            EXPECT_LT(l, a);
        }
        expectedStart = table.find(gbk("【结束】"), expectedStart) + gbk("【结束】").size() + 2;
    }
    EXPECT_EQ(expectedStart, table.size());
    EXPECT_EQ(withFortunes, 23);
}

TEST(EvaluationTables, GivenVerdictSentences) {
    const struct {
        int n;
        const char* sentence;
    } cases[] = {
        {1, "最吉之数，还本归元，能得繁荣，发达成功。　　（吉）"},
        {2, "动摇不安，一荣一枯，一盛一衰，劳而无功。　　（凶）"},
        {3, "立身处世，有贵人助，天赐吉祥，四海扬名。　　（吉）"},
        {26, "波澜起伏，千变万化，凌驾万难，必可成功。　　（半吉）"},
        {28, "鱼临旱地，难逃厄运，此数大凶，不如更名。　　（凶）"},
        {81, "最吉之数，还本归元，能得繁荣，发达成功。　　（吉）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_NE(lookupLuckFragment(c.n).find(gbk(c.sentence)), std::string::npos);
    }
}

TEST(EvaluationTables, NumbersWithoutAnEntryGiveNothing) {
    for (int n : {0, -1, -5, 82, 100, 402, 2147483647}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(lookupLuckFragment(n), "");
    }
}

TEST(EvaluationReduction, FourStepsOfEighty) {
    const struct {
        int sum, number;
    } cases[] = {{0, 0}, {1, 1}, {81, 81}, {82, 2}, {90, 10}, {161, 81}, {162, 2}, {401, 81},
                 {402, 82}, {481, 161}, {5000, 4680}, {-3, -3}};
    for (const auto& c : cases) EXPECT_EQ(reduceStrokeSum(c.sum), c.number) << c.sum;
}

TEST(EvaluationStrip, RemovesDigitsLettersMarksAndSpacesOnly) {
    const struct {
        const char* typed;
        const char* stripped;
    } cases[] = {
        {"岚a禾", "岚禾"},
        {"岚A禾", "岚禾"},
        {"岚禾2", "岚禾"},
        {"abcXYZ0189", ""},
        {"   ", ""},
        {"(岚)[禾]{};:,<>|\\/-+=?!.", "岚禾"},
        {"岚&禾*", "岚&禾*"},   // not in the list: kept
        {"乤丄亅乗", "乤丄亅乗"},  // trail bytes a, A, | and \ are never matched
        {"苏 州", "苏州"},
    };
    for (const auto& c : cases) EXPECT_EQ(stripEvaluationText(gbk(c.typed)), gbk(c.stripped)) << c.typed;
}

TEST_F(EvaluationReportTest, CompanyModeShowsBodyAndWholeName) {
    const EvaluationReport r = buildEvaluationReport(example(), true);
    EXPECT_EQ(r.bodySum, 17);
    EXPECT_EQ(r.totalSum, 92);
    EXPECT_EQ(r.boxes.prefix, gbk("苏州"));
    EXPECT_EQ(r.boxes.body, gbk("岚禾"));
    EXPECT_EQ(r.boxes.suffix, gbk("软件有限公司"));

    const std::string& page = r.page;
    EXPECT_EQ(page.rfind(gbk("<html>\r\n\r\n<head>"), 0), 0u);
    EXPECT_TRUE(page.ends_with("</table>\r\n</body>\r\n\r\n</html>\r\n"));
    EXPECT_EQ(occurrences(page, gbk("主体名称：")), 1);
    EXPECT_EQ(occurrences(page, gbk("整体名称：")), 1);
    // The totals stand unreduced beside the names.
    EXPECT_NE(page.find(shownName("岚禾", 17)), std::string::npos);
    EXPECT_NE(page.find(shownName("苏州岚禾软件有限公司", 92)), std::string::npos);
    // 17 is 吉 (100), 92 reduces to 12, 凶 (98).
    const std::size_t bodyScore = page.find(scoreCell(100));
    const std::size_t wholeScore = page.find(scoreCell(98));
    ASSERT_NE(bodyScore, std::string::npos);
    ASSERT_NE(wholeScore, std::string::npos);
    EXPECT_LT(page.find(gbk("主体名称：")), bodyScore);
    EXPECT_LT(bodyScore, page.find(gbk("整体名称：")));
    EXPECT_LT(page.find(gbk("整体名称：")), wholeScore);
    EXPECT_LT(wholeScore, page.find(gbk("说明：")));
    EXPECT_EQ(occurrences(page, gbk("分数")), 0);
    EXPECT_EQ(occurrences(page, gbk("显示")), 0);

    // The page as a whole: fragment, score, "<br>", fragment, score, note, in the template.
    auto fill = [](std::string entry, const std::string& name, const std::string& label, int sum) {
        entry = platform::replaceAll(entry, gbk("显示公司名称"), name);
        entry = platform::replaceAll(entry, gbk("主体名称："), label);
        return platform::replaceAll(entry, gbk("显示笔画数"), std::to_string(sum));
    };
    auto score = [](int value) {
        return platform::replaceAll(evaluationScoreTable(), gbk("分数"), std::to_string(value));
    };
    const std::string content = fill(rawEntry(17), gbk("岚禾"), gbk("主体名称："), 17) + score(100) +
                                "<br>" + fill(rawEntry(12), gbk("苏州岚禾软件有限公司"), gbk("整体名称："), 92) +
                                score(98) + evaluationNoteTable();
    EXPECT_EQ(page, platform::replaceAll(evaluationPageTemplate(), gbk("替换"), content));
}

TEST_F(EvaluationReportTest, GeneralModeShowsTheBodyAloneButStripsEveryBox) {
    const EvaluationReport r =
        buildEvaluationReport({gbk("苏州1"), gbk("岚禾"), gbk("软件 有限公司")}, false);
    EXPECT_EQ(r.boxes.prefix, gbk("苏州"));
    EXPECT_EQ(r.boxes.suffix, gbk("软件有限公司"));
    EXPECT_EQ(occurrences(r.page, gbk("主体名称：")), 1);
    EXPECT_EQ(occurrences(r.page, gbk("整体名称：")), 0);
    EXPECT_EQ(occurrences(r.page, "<font size=\"6\">"), 1);
    EXPECT_NE(r.page.find(shownName("岚禾", 17)), std::string::npos);
    EXPECT_EQ(r.page.find(gbk("苏州岚禾")), std::string::npos);
    EXPECT_NE(r.page.find(evaluationNoteTable()), std::string::npos);
}

TEST_F(EvaluationReportTest, BodySumNinetyUsesFragmentTenAndShowsNinety) {
    frame::globals().kangxiStrokeOverrides.publish(gbk("岚-45/禾-45/"));
    const EvaluationReport r = buildEvaluationReport({{}, gbk("岚禾"), {}}, false);
    EXPECT_NE(r.page.find(shownName("岚禾", 90)), std::string::npos);
    const std::string sentence10 = rawEntry(10).substr(rawEntry(10).find(gbk("解析结果：")));
    EXPECT_NE(r.page.find(sentence10.substr(0, sentence10.find("</tr>"))), std::string::npos);
    EXPECT_NE(r.page.find(scoreCell(98)), std::string::npos);  // 10 is 凶
}

TEST_F(EvaluationReportTest, ReducedTotals) {
    // The whole name's total in company mode, with the body fixed at 1 stroke.
    const struct {
        int total;
        int number;  // after the reduction
        int score;
    } cases[] = {{81, 81, 100}, {82, 2, 98}, {162, 2, 98}, {161, 81, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        frame::globals().kangxiStrokeOverrides.publish(
            gbk("禾-1/苏-") + std::to_string(c.total - 1) + "/");
        const EvaluationReport r = buildEvaluationReport({gbk("苏"), gbk("禾"), {}}, true);
        EXPECT_EQ(r.totalSum, c.total);
        EXPECT_NE(r.page.find(shownName("苏禾", c.total)), std::string::npos);
        const std::string whole = r.page.substr(r.page.find(gbk("整体名称：")));
        EXPECT_NE(whole.find(scoreCell(c.score)), std::string::npos);
        const std::string entry = rawEntry(c.number);
        const std::size_t v = entry.find(gbk("解析结果："));
        EXPECT_NE(whole.find(entry.substr(v, entry.find("</tr>", v) - v)), std::string::npos);
    }
}

TEST_F(EvaluationReportTest, SumsWithoutAnEntryGiveAnEmptyFragmentAndTheLookupScore) {
    // ◎ is known to no stroke table: a body of it sums to 0, which scores 0.
    EvaluationReport r = buildEvaluationReport({{}, gbk("◎"), {}}, false);
    EXPECT_EQ(r.bodySum, 0);
    EXPECT_EQ(occurrences(r.page, gbk("主体名称：")), 0);
    EXPECT_NE(r.page.find(scoreCell(0)), std::string::npos);
    EXPECT_NE(r.page.find(evaluationNoteTable()), std::string::npos);

    // 402 stays 82 after four steps; the luck lookup takes 82 on to 2 (凶).
    frame::globals().kangxiStrokeOverrides.publish(gbk("禾-402/"));
    r = buildEvaluationReport({{}, gbk("禾"), {}}, false);
    EXPECT_EQ(r.bodySum, 402);
    EXPECT_EQ(occurrences(r.page, gbk("主体名称：")), 0);
    EXPECT_NE(r.page.find(scoreCell(98)), std::string::npos);
}

TEST_F(EvaluationReportTest, EmptyBodyAfterStripGivesAnEmptyPage) {
    for (const char* body : {"", "abc123", "   ", "A-B"}) {
        SCOPED_TRACE(body);
        const EvaluationReport r = buildEvaluationReport({gbk("苏州"), gbk(body), gbk("公司")}, true);
        EXPECT_EQ(r.page, "");
        EXPECT_EQ(r.boxes.body, "");
        EXPECT_EQ(r.boxes.prefix, gbk("苏州"));
    }
}

TEST_F(EvaluationReportTest, UnstrippedAsciiShiftsTheUnitsThatFollow) {
    // "岚&禾": the units are 岚, "&" + the lead byte of 禾; the trail byte is dropped.
    const EvaluationReport r = buildEvaluationReport({{}, gbk("岚&禾"), {}}, false);
    EXPECT_EQ(r.boxes.body, gbk("岚&禾"));
    EXPECT_EQ(r.bodySum, 12 + engine::countKangxiStrokes(gbk("岚&禾").substr(2, 2)));
    EXPECT_NE(r.bodySum, 17);
    // An odd byte length: the last byte counts nothing.
    EXPECT_EQ(buildEvaluationReport({{}, gbk("岚禾*"), {}}, false).bodySum, 17);
    // "*" in front shifts every unit of the body.
    EXPECT_NE(buildEvaluationReport({{}, gbk("*岚禾"), {}}, false).bodySum, 17);
}

TEST_F(EvaluationReportTest, ScorePlaceholderFromTheStartupData) {
    frame::globals().scorePlaceholder.publish(gbk("评分"));
    std::string page = buildEvaluationReport(example(), true).page;
    EXPECT_EQ(occurrences(page, gbk("分数")), 2);  // the word stands; "评分" took the score
    EXPECT_NE(page.find(gbk("100：<font size=\"6\">分数")), std::string::npos);

    frame::globals().scorePlaceholder.publish("");
    page = buildEvaluationReport(example(), true).page;
    EXPECT_EQ(occurrences(page, gbk("<font size=\"6\">分数</font>")), 2);

    // The explicit form takes its own placeholder.
    page = buildEvaluationReport(example(), false, gbk("分数")).page;
    EXPECT_NE(page.find(scoreCell(100)), std::string::npos);
}

TEST_F(EvaluationReportTest, ALongPastedBodyStillGivesAPage) {
    std::string body;
    for (int i = 0; i < 1000; ++i) body += gbk("禾");
    const EvaluationReport r = buildEvaluationReport({gbk("苏州"), body, gbk("公司")}, true);
    EXPECT_EQ(r.bodySum, 5000);
    EXPECT_EQ(r.boxes.body, body);
    EXPECT_EQ(occurrences(r.page, gbk("名称：")), 0);  // 4680 and 5038 have no entry
    EXPECT_EQ(occurrences(r.page, scoreCell(0)), 2);
    EXPECT_TRUE(r.page.ends_with("</html>\r\n"));
}

TEST(EvaluationTabs, OneTitlePerCharacterOfTheStrippedName) {
    const EvaluationBoxes boxes{gbk("苏州"), gbk("岚禾2"), gbk("软件有限公司")};
    std::vector<std::string> expected;
    for (const char* c : {"苏", "州", "岚", "禾", "软", "件", "有", "限", "公", "司"}) expected.push_back(gbk(c));
    EXPECT_EQ(evaluationTabTitles(boxes, true), expected);
    EXPECT_EQ(evaluationTabTitles(boxes, false), (std::vector<std::string>{gbk("岚"), gbk("禾")}));
    EXPECT_TRUE(evaluationTabTitles({{}, gbk("ab"), {}}, false).empty());
    // An odd byte length: the last byte gets no page.
    EXPECT_EQ(evaluationTabTitles({{}, gbk("岚*"), {}}, false).size(), 1u);
}

TEST(EvaluationDictionaryPages, IndexedCharactersHaveTheirPageOthersTheIndexByPinyin) {
    frame::initializeGlobals();
    frame::globals().sitePath = "P20111229";
    const std::string base = frame::getSiteBaseAddress() + "P20111229";
    const struct {
        const char* character;
        const char* path;
    } cases[] = {
        {"禾", "/html3/2592.html"},
        {"苏", "/html3/3675.html"},
        {"公", "/html3/1758.html"},
        {"字", "/html2/"},       // no line in the index
        {"", "/html2/"},         // an empty title has no page (the index's empty key is not taken)
        {"/", "/html3/25722.html"},  // the key "//": a match need not start a line
    };
    for (const auto& c : cases) EXPECT_EQ(dictionaryPageAddress(gbk(c.character)), base + c.path) << c.character;
    frame::releaseGlobals();
}
