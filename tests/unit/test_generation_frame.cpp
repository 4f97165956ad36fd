// The run frame and smart mode one, with a recording run view and a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <set>
#include <string>
#include <vector>

#include "RecordingRunView.h"
#include "engine/characters/CharacterKnowledge.h"
#include "engine/generation/RunFrame.h"
#include "engine/generation/SmartModeOne.h"
#include "frame/Globals.h"

using namespace tavimere;
using engine::NameRow;
using engine::RunButton;
using platform::gbk;
using platform::Text;

namespace {

std::uint32_t fixedTick() { return 123456; }

class SmartModeOne : public ::testing::Test {
protected:
    void SetUp() override {
        frame::initializeGlobals();
        platform::setMillisecondTickForTesting(fixedTick);
        platform::setSeedCounterForTesting(0);
        auto& g = frame::globals();
        g.twoCharNamePool.publish(gbk("岚禾嘉信瑞泽东华天宇"));
        g.characterPool.publish(gbk("金木水火土山川日月星"));
        g.namesPerRunText.publish("25");
        view.form.prefix = gbk("苏州");
        view.form.suffix = gbk("软件有限公司");
    }
    void TearDown() override {
        platform::setMillisecondTickForTesting(nullptr);
        frame::releaseGlobals();
    }
    // One run as the generate command starts it: the cache emptied first.
    void run() {
        frame::globals().poolCharacterCache.clear();
        engine::generateSmartModeOneNames(view);
    }
    static std::vector<Text> units(const Text& t) { return platform::twoByteUnits(t); }

    test::RecordingRunView view;
};

TEST(RunFrameRows, ColumnsOfAKnownPrefixBodyAndSuffix) {
    const auto prefix = engine::computeAffixAttributes(gbk("苏州"));
    const auto suffix = engine::computeAffixAttributes(gbk("软件有限公司"));
    EXPECT_EQ(prefix.simplifiedStrokes, 7 + 6);
    EXPECT_EQ(prefix.traditional, gbk("蘇州"));
    EXPECT_EQ(suffix.simplifiedStrokes, 8 + 6 + 6 + 8 + 4 + 5);
    EXPECT_EQ(suffix.traditional, gbk("軟件有限公司"));

    NameRow row = engine::buildNameRow(7, gbk("苏州"), gbk("金木"), gbk("软件有限公司"), prefix, suffix);
    EXPECT_EQ(row[NameRow::kNumber], "7");
    EXPECT_EQ(row[NameRow::kCompanyName], gbk("苏州金木软件有限公司"));
    EXPECT_EQ(row[NameRow::kSimplifiedStrokes], std::to_string(13 + 8 + 4 + 37));
    EXPECT_EQ(row[NameRow::kTraditional], gbk("蘇州金木軟件有限公司"));
    const int kangxi = prefix.kangxiStrokes + 8 + 4 + suffix.kangxiStrokes;
    EXPECT_EQ(row[NameRow::kKangxiStrokes], std::to_string(kangxi));
    EXPECT_EQ(row[NameRow::kElements], gbk("金木"));
    EXPECT_EQ(row[NameRow::kScore], std::to_string(engine::rateNumberLuck(kangxi)));
    EXPECT_EQ(row.body(), gbk("金木"));
}

TEST(RunFrameRows, AffixAttributesIgnoreAnOddLastByteAndCountNonHanziAsMinusOne) {
    auto a = engine::computeAffixAttributes(gbk("苏州") + "AB" + "C");
    EXPECT_EQ(a.simplifiedStrokes, 13 - 1);  // "AB" is one unit, "C" is left over
    EXPECT_EQ(engine::computeAffixAttributes("").simplifiedStrokes, 0);
}

TEST(RunFrameRows, AffixKangxiSumsIgnoreImplausibleCorrections) {
    // Corrections arrive from the network: counts near the int range must not reach the sums
    // (two of them would overflow a 32-bit total).
    frame::initializeGlobals();
    const Text affix = gbk("苏州苏州");
    const std::int32_t builtIn = engine::computeAffixAttributes(affix).kangxiStrokes;
    const std::int32_t zhou = engine::countKangxiStrokes(gbk("州"));
    ASSERT_GT(builtIn, 0);
    frame::globals().kangxiStrokeOverrides.publish(gbk("苏-2147483647/州-2147483647/"));
    EXPECT_EQ(engine::computeAffixAttributes(affix).kangxiStrokes, builtIn);
    frame::globals().kangxiStrokeOverrides.publish(gbk("苏--2147483648/州-99/"));
    EXPECT_EQ(engine::computeAffixAttributes(affix).kangxiStrokes,
              builtIn - 2 * zhou + 2 * 99);
    frame::globals().kangxiStrokeOverrides.clear();
}

TEST(RunFrameRows, ProgressTextsCutAndRoundHalvesAwayFromZero) {
    struct Case { double done, total; int position; const char* caption; };
    const Case cases[] = {
        {10, 25, 40, "%40"}, {20, 25, 80, "%80"}, {25, 25, 100, "%100"}, {10, 450, 2, "%2"},
        {1, 8, 12, "%13"},   // 12.5 rounds up
        {5, 8, 62, "%63"},   // 62.5 rounds up
        {1, 3, 33, "%33"},   {2, 3, 66, "%67"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::progressPosition(c.done, c.total), c.position) << c.done << "/" << c.total;
        EXPECT_EQ(engine::percentCaption(c.done, c.total), c.caption) << c.done << "/" << c.total;
    }
}

TEST(RunFrameRows, NonChineseCharactersAreTheFiftySixOfTheTable) {
    EXPECT_EQ(engine::nonChineseCharacters.size(), 56u);
    EXPECT_EQ(engine::nonChineseCharacters.substr(0, 10), "0123456789");
    EXPECT_EQ(engine::nonChineseCharacters.substr(36), "?!.()[]{};:,<>|\\/-+=");
    std::set<char> distinct(engine::nonChineseCharacters.begin(), engine::nonChineseCharacters.end());
    EXPECT_EQ(distinct.size(), 56u);
}

TEST_F(SmartModeOne, FrameStepsInOrderAndTheWindowRestoredAtTheEnd) {
    run();
    const std::vector<std::string> start(view.events.begin(), view.events.begin() + 4);
    EXPECT_EQ(start, (std::vector<std::string>{"hideHelp", "disableGenerate", "hideFilter",
                                               "hideAttributes"}));
    auto at = [&](const std::string& e) {
        return std::find(view.events.begin(), view.events.end(), e) - view.events.begin();
    };
    EXPECT_LT(at("focusA1"), at("clearRows"));
    EXPECT_LT(at("clearRows"), at("showBar"));
    EXPECT_LT(at("showBar"), at("disableList"));
    const std::vector<std::string> end(view.events.end() - 7, view.events.end());
    EXPECT_EQ(end, (std::vector<std::string>{"hideBar", "enableGenerate", "showFilter",
                                             "showAttributes", "caption", "enableList", "status"}));
    EXPECT_FALSE(view.visible[static_cast<int>(RunButton::Help)]);
    EXPECT_TRUE(view.enabled[static_cast<int>(RunButton::Generate)]);
    EXPECT_EQ(view.caption, gbk("立即起名"));
    EXPECT_EQ(view.status, engine::closingHint());
    EXPECT_EQ(view.status, gbk("提示:在表格上点击鼠标右键有操作菜单；直接双击表格一行可以查看评分。"));
    EXPECT_TRUE(view.listEnabled);
    EXPECT_FALSE(view.progressVisible);
}

TEST_F(SmartModeOne, CaptionsForTwentyFiveDrawsAndForThree) {
    run();
    EXPECT_EQ(view.captions, (std::vector<Text>{"%40", "%80", gbk("立即起名")}));
    EXPECT_EQ(view.progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(view.progress.begin(), view.progress.end()));

    test::RecordingRunView three;
    three.form = view.form;
    frame::globals().namesPerRunText.publish("3");
    frame::globals().poolCharacterCache.clear();
    engine::generateSmartModeOneNames(three);
    EXPECT_EQ(three.captions, (std::vector<Text>{gbk("立即起名")}));
    EXPECT_EQ(three.progress, (std::vector<int>{33, 66, 100}));
}

TEST_F(SmartModeOne, BodiesReplayTheLiteralDrawsFromAKnownSeed) {
    // Reference: the run seeds once at R6, then every body reseeds and draws from a fresh copy
    // of the pool's units, removing each pick.
    const auto pool = units(frame::globals().twoCharNamePool.value());
    platform::setSeedCounterForTesting(0);
    platform::RandomGenerator r;
    r.seed();  // R6
    std::vector<Text> expected;
    std::set<Text> seen;
    for (int i = 0; i < 25; ++i) {
        r.seed();
        auto working = pool;
        Text body;
        for (int c = 0; c < 2 && !working.empty(); ++c) {
            int k = r.position(static_cast<int>(working.size()));
            body += working[k - 1];
            working.erase(working.begin() + (k - 1));
        }
        if (seen.insert(body).second) expected.push_back(body);
    }
    platform::setSeedCounterForTesting(0);
    run();
    EXPECT_EQ(view.bodies(), expected);
}

TEST_F(SmartModeOne, DuplicatesAreSkippedWithoutAGapInTheNumbering) {
    frame::globals().twoCharNamePool.publish(gbk("金木"));
    frame::globals().namesPerRunText.publish("50");
    run();
    ASSERT_EQ(view.rows.size(), 2u);  // 金木 and 木金, each once
    const auto list0 = view.bodies();
    std::set<Text> bodies(list0.begin(), list0.end());
    EXPECT_EQ(bodies, (std::set<Text>{gbk("金木"), gbk("木金")}));
    for (std::size_t k = 0; k < view.rows.size(); ++k)
        EXPECT_EQ(view.rows[k][NameRow::kNumber], std::to_string(k + 1));
    Text names, list;
    for (const auto& row : view.rows) {
        names += row[NameRow::kCompanyName] + "\r\n";
        list += row.body() + "\r\n";
    }
    EXPECT_EQ(frame::globals().generatedCompanyNames.value(), names);
    EXPECT_EQ(frame::globals().generatedNameBodies.value(), list);
    EXPECT_EQ(view.captions.size(), 6u);  // %20 .. %100, then the closing caption
}

TEST_F(SmartModeOne, LimitingCharacters) {
    struct Case {
        const char* a1;
        const char* a2;
        const char* a3;
        int length;    // name length item + 2
        const char* mustStart;
        std::size_t bodyBytes;
        int maxRows;  // -1: not checked
    };
    const Case cases[] = {
        {"金", "", "", 2, "金", 4, -1},
        {"金", "木", "", 2, "金木", 4, 1},
        {"金木", "", "", 2, "金木", 6, -1},
        {"", "", "金", 2, "", 4, -1},  // A3 has no effect on two-character names
        {"", "", "金", 3, "", 6, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a1) + "|" + c.a2 + "|" + c.a3);
        test::RecordingRunView v;
        v.form = view.form;
        v.form.limits = {gbk(c.a1), gbk(c.a2), gbk(c.a3), ""};
        v.form.nameLengthIndex = c.length - 2;
        frame::globals().poolCharacterCache.clear();
        engine::generateSmartModeOneNames(v);
        ASSERT_FALSE(v.rows.empty());
        if (c.maxRows >= 0) {
            EXPECT_EQ(static_cast<int>(v.rows.size()), c.maxRows);
        }
        const Text pool = c.length == 2 ? frame::globals().twoCharNamePool.value()
                                        : frame::globals().characterPool.value();
        for (const auto& body : v.bodies()) {
            EXPECT_EQ(body.size(), c.bodyBytes);
            EXPECT_EQ(body.rfind(gbk(c.mustStart), 0), 0u);
            if (std::string(c.a3) == "金" && c.length == 3) {
                EXPECT_EQ(body.substr(4), gbk("金"));
            }
            if (std::string(c.a1) == "金木") {  // 金木 followed by the second drawn character
                EXPECT_NE(pool.find(body.substr(4)), Text::npos);
            }
            if (std::string(c.a3) == "金" && c.length == 2) {
                for (const auto& u : units(body)) EXPECT_NE(pool.find(u), Text::npos);
            }
        }
    }
}

TEST_F(SmartModeOne, ApplyLimitingTextsByPosition) {
    struct Case { const char* body; const char* a1; const char* a2; const char* a3; const char* a4;
                  int length; const char* expected; };
    const Case cases[] = {
        {"岚禾", "金", "", "", "", 2, "金禾"},
        {"岚禾", "", "木", "", "", 2, "岚木"},
        {"岚禾", "金木", "", "", "", 2, "金木禾"},
        {"岚禾嘉", "", "", "水", "", 2, "岚禾嘉"},
        {"岚禾嘉", "", "", "水", "", 3, "岚禾水"},
        {"岚", "", "", "水", "", 3, "岚水"},       // shorter body: appended
        {"", "金", "木", "", "", 2, "金木"},       // empty body: the limiting texts alone
        {"岚禾嘉信", "", "", "", "火", 4, "岚禾嘉火"},
        {"岚禾嘉信", "", "", "", "火", 3, "岚禾嘉信"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::applyLimitingTexts(gbk(c.body), {gbk(c.a1), gbk(c.a2), gbk(c.a3), gbk(c.a4)},
                                             c.length),
                  gbk(c.expected))
            << c.expected;
    }
}

TEST_F(SmartModeOne, LimitingBoxesAreCleanedAndWrittenBack) {
    // "\x81\x61" is a character whose trail byte is the letter a: it stays.
    view.form.limits = {gbk("金 ") + "\xA1\xA1", "ab12", Text("\x81\x61") + "a", gbk("木")};
    view.form.prefix = gbk("苏州");
    run();
    EXPECT_EQ(view.form.limits[0], gbk("金"));
    EXPECT_EQ(view.form.limits[1], "");
    EXPECT_EQ(view.form.limits[2], "\x81\x61");
    EXPECT_EQ(view.form.limits[3], gbk("木"));
    EXPECT_TRUE(view.questions.empty());
    const auto writes = std::count_if(view.events.begin(), view.events.end(),
                                      [](const std::string& e) { return e.rfind("writeLimit", 0) == 0; });
    EXPECT_EQ(writes, 3);  // box 4 was clean
    for (const auto& body : view.bodies()) EXPECT_EQ(body.substr(0, 2), gbk("金"));
}

TEST_F(SmartModeOne, LettersInThePrefixAnsweredYesAndNo) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        test::RecordingRunView v;
        v.form = view.form;
        v.form.prefix = gbk("苏州") + "BA";
        v.answers = {yes};
        frame::globals().poolCharacterCache.clear();
        engine::generateSmartModeOneNames(v);
        ASSERT_EQ(v.questions.size(), 1u);
        EXPECT_EQ(v.questions[0], gbk("'地区前缀'内含非中文字符'ab',是否清除?"));
        ASSERT_FALSE(v.rows.empty());
        const auto& row = v.rows[0];
        const Text prefix = yes ? gbk("苏州") : gbk("苏州") + "BA";
        EXPECT_EQ(v.form.prefix, prefix);
        EXPECT_EQ(row[NameRow::kCompanyName], prefix + row.body() + gbk("软件有限公司"));
        const auto expected = engine::computeAffixAttributes(gbk("苏州")).simplifiedStrokes +
                              engine::computeAffixAttributes(row.body()).simplifiedStrokes +
                              engine::computeAffixAttributes(gbk("软件有限公司")).simplifiedStrokes +
                              (yes ? 0 : -1);
        EXPECT_EQ(row[NameRow::kSimplifiedStrokes], std::to_string(expected));
    }
}

TEST_F(SmartModeOne, SuffixQuestionListsItsCharactersInTableOrder) {
    view.form.suffix = gbk("软件") + "(X1)";
    view.answers = {true};
    run();
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0], gbk("'行业后缀'内含非中文字符'1x()',是否清除?"));
    EXPECT_EQ(view.form.suffix, gbk("软件"));
}

TEST_F(SmartModeOne, PoolsThatDoNotFillTheLength) {
    struct Case { const char* pool; int length; const char* a1; std::size_t rows; const char* onlyBody; };
    const Case cases[] = {
        {"", 3, "", 1, ""},        // empty pool: one empty body, then duplicates
        {"", 3, "金", 1, "金"},     // the limiting text alone
        {"山", 3, "", 1, "山"},     // one character: the body is that character
        {"\xC9", 3, "", 1, ""},    // a lone byte is no unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onlyBody);
        test::RecordingRunView v;
        v.form = view.form;
        v.form.nameLengthIndex = c.length - 2;
        v.form.limits[0] = gbk(c.a1);
        frame::globals().characterPool.publish(c.pool[0] == '\xC9' ? Text(c.pool) : gbk(c.pool));
        frame::globals().poolCharacterCache.clear();
        engine::generateSmartModeOneNames(v);
        ASSERT_EQ(v.rows.size(), c.rows);
        EXPECT_EQ(v.rows[0].body(), gbk(c.onlyBody));
        EXPECT_EQ(v.rows[0][NameRow::kCompanyName], gbk("苏州") + gbk(c.onlyBody) + gbk("软件有限公司"));
        EXPECT_EQ(v.caption, gbk("立即起名"));
    }
}

TEST_F(SmartModeOne, AnOddByteAtThePoolEndIsNeverDrawn) {
    frame::globals().twoCharNamePool.publish(gbk("金木水") + "X");
    frame::globals().namesPerRunText.publish("200");
    run();
    EXPECT_EQ(view.rows.size(), 6u);  // the ordered pairs of three characters
    for (const auto& body : view.bodies()) EXPECT_EQ(body.find('X'), Text::npos);
}

TEST_F(SmartModeOne, APoolCharacterListedTwiceMayAppearTwice) {
    frame::globals().twoCharNamePool.publish(gbk("金金"));
    run();
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_EQ(view.rows[0].body(), gbk("金金"));
}

TEST_F(SmartModeOne, OnlyTheFirst32768PoolPositionsAreDrawn) {
    Text pool;
    for (int i = 0; i < 32768; ++i) pool += gbk("金");
    for (int i = 0; i < 5000; ++i) pool += gbk("木");
    frame::globals().poolCharacterCache.clear();
    for (int i = 0; i < 3000; ++i) EXPECT_EQ(engine::pickRandomCharacters(pool, 1), gbk("金"));
    EXPECT_EQ(frame::globals().poolCharacterCache.size(), 32768u + 5000u);
}

TEST_F(SmartModeOne, PickRandomCharactersKeepsTheFirstPoolOfARun) {
    frame::globals().poolCharacterCache.clear();
    EXPECT_EQ(engine::pickRandomCharacters(gbk("金"), 2), gbk("金"));
    EXPECT_EQ(engine::pickRandomCharacters(gbk("木"), 2), gbk("金"));  // cache not rebuilt
    const Text all = engine::pickRandomCharacters("", 5);
    EXPECT_EQ(all, gbk("金"));
    frame::globals().poolCharacterCache.clear();
    EXPECT_EQ(engine::pickRandomCharacters("", 2), "");
    EXPECT_EQ(engine::pickRandomCharacters("X", 2), "");  // one byte is no character
    frame::globals().poolCharacterCache.clear();
    const Text three = engine::pickRandomCharacters(gbk("金木水"), 5);  // all, in some order
    auto u = units(three);
    std::sort(u.begin(), u.end());
    auto want = units(gbk("金木水"));
    std::sort(want.begin(), want.end());
    EXPECT_EQ(u, want);
    EXPECT_EQ(engine::pickRandomCharacters(gbk("金木水"), 0), "");
    EXPECT_EQ(engine::pickRandomCharacters(gbk("金木水"), -3), "");
}

TEST_F(SmartModeOne, NoDrawsWhenTheCountIsEmptyOrNoNumber) {
    for (const char* count : {"", "abc", "0", "-5", "0.9"}) {
        SCOPED_TRACE(count);
        test::RecordingRunView v;
        v.form = view.form;
        frame::globals().namesPerRunText.publish(count);
        frame::globals().generatedNameBodies.publish("old\r\n");
        frame::globals().poolCharacterCache.clear();
        engine::generateSmartModeOneNames(v);
        EXPECT_TRUE(v.rows.empty());
        EXPECT_EQ(v.captions, (std::vector<Text>{gbk("立即起名")}));
        EXPECT_EQ(v.status, engine::closingHint());
        EXPECT_EQ(frame::globals().generatedNameBodies.value(), "");
        EXPECT_TRUE(v.listEnabled);
    }
}

TEST_F(SmartModeOne, RowsArriveInBatchesInRowOrder) {
    frame::globals().characterPool.publish(gbk("金木水火土山川日月星辰宇宙洪荒天地玄黄"));
    frame::globals().namesPerRunText.publish("3000");
    view.form.nameLengthIndex = 1;
    run();
    ASSERT_FALSE(view.rows.empty());
    for (std::size_t k = 0; k < view.rows.size(); ++k)
        ASSERT_EQ(view.rows[k][NameRow::kNumber], std::to_string(k + 1));
    std::size_t total = 0;
    for (auto n : view.batchSizes) {
        EXPECT_GT(n, 0u);
        total += n;
    }
    EXPECT_EQ(total, view.rows.size());
    const auto all = view.bodies();
    std::set<Text> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), view.rows.size());
}

// A producer that hands out a fixed list of bodies.
class ListSource : public engine::BodySource {
public:
    explicit ListSource(std::vector<Text> bodies) : bodies_(std::move(bodies)) {}
    engine::RunSize prepare(engine::RunContext&) override {
        return {static_cast<std::int32_t>(bodies_.size()), 0};
    }
    std::string_view body(std::int32_t step, engine::RunContext&, Text&) override {
        return bodies_[static_cast<std::size_t>(step - 1)];
    }

private:
    std::vector<Text> bodies_;
};

TEST(RunFrameDuplicates, EqualBodiesOfEveryLengthAreSkipped) {
    frame::initializeGlobals();
    // Short bodies are packed with their length, so bodies that differ only in a trailing zero
    // byte or in length stay apart; bodies of more than seven bytes take the other path.
    const std::vector<Text> bodies = {
        gbk("美达"),          gbk("美达威金"), gbk("美达"),   gbk("美达威金"), gbk("美达威金誉"),
        gbk("美达威"),        gbk("美达威金誉"), "a",        Text("a\0", 2),   "a",
        Text("\0", 1),        Text("\0", 1),   gbk("达美"),  gbk("美达威"),    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
        "\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
    };
    const std::vector<Text> kept = {gbk("美达"), gbk("美达威金"), gbk("美达威金誉"), gbk("美达威"), "a",
                                    Text("a\0", 2), Text("\0", 1), gbk("达美"), "\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};
    test::RecordingRunView view;
    ListSource source(bodies);
    engine::RunPlan plan;
    plan.cleaning = engine::RunPlan::Cleaning::None;
    auto outcome = engine::executeRun(view, plan, source);
    EXPECT_EQ(outcome.steps, static_cast<std::int32_t>(bodies.size()));
    EXPECT_EQ(view.bodies(), kept);

    // Many bodies, half of them repeated.
    std::vector<Text> many;
    for (int i = 0; i < 3000; ++i) many.push_back(gbk("美") + platform::decimalText(i % 1500));
    test::RecordingRunView big;
    ListSource manySource(many);
    engine::executeRun(big, plan, manySource);
    EXPECT_EQ(big.rows.size(), 1500u);

    // Without the duplicate test every body becomes a row.
    plan.testsDuplicates = false;
    test::RecordingRunView all;
    ListSource again(bodies);
    engine::executeRun(all, plan, again);
    EXPECT_EQ(all.bodies(), bodies);
    frame::releaseGlobals();
}

// One new body, then only duplicates, slowly: the row must not wait for the end of the run.
class OneThenDuplicates : public engine::BodySource {
public:
    explicit OneThenDuplicates(test::RecordingRunView& v) : view_(v) {}
    engine::RunSize prepare(engine::RunContext&) override { return {120, 0}; }
    std::string_view body(std::int32_t, engine::RunContext&, Text& buffer) override {
        view_.events.push_back("body");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        buffer = gbk("金木");
        return buffer;
    }

private:
    test::RecordingRunView& view_;
};

TEST_F(SmartModeOne, RowsBeforeALongStretchOfDuplicatesReachTheListDuringTheRun) {
    OneThenDuplicates source(view);
    engine::executeRun(view, engine::smartModeOnePlan(), source);
    const auto handed = std::find(view.events.begin(), view.events.end(), "appendRows");
    ASSERT_NE(handed, view.events.end());
    EXPECT_NE(std::find(handed, view.events.end(), "body"), view.events.end());
    EXPECT_EQ(view.batchSizes, (std::vector<std::size_t>{1}));
}

}  // namespace
