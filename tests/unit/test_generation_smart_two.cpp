// Smart mode two: draw counts, reseeding points, pools read in fixed units.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "RecordingRunView.h"
#include "engine/generation/SmartModeTwo.h"
#include "frame/Globals.h"

using namespace tavimere;
using engine::NameRow;
using platform::gbk;
using platform::Text;

namespace {

// Every seeding reads the tick once, so counting the reads counts the seedings.
std::atomic<int> tickReads{0};
std::uint32_t countingTick() {
    ++tickReads;
    return 777;
}

Text repeatUnits(const char* utf8, int times) {
    Text t;
    for (int i = 0; i < times; ++i) t += gbk(utf8);
    return t;
}

class SmartModeTwo : public ::testing::Test {
protected:
    void SetUp() override {
        frame::initializeGlobals();
        tickReads = 0;
        platform::setMillisecondTickForTesting(countingTick);
        auto& g = frame::globals();
        g.twoCharNamePool.publish(gbk("岚禾"));
        // Words and characters kept apart, so a body tells where it came from.
        g.wordPool.publish(gbk("东方华夏天宇星辰长城黄河泰山昆仑江南海岳春秋风雅"));
        g.characterPool.publish(gbk("金木水火土日月"));
        g.namesPerRunText.publish("2000");
        view.form.prefix = gbk("苏州");
        view.form.suffix = gbk("软件有限公司");
    }
    void TearDown() override {
        platform::setMillisecondTickForTesting(nullptr);
        frame::releaseGlobals();
    }
    void run(int length) {
        view.form.nameLengthIndex = length - 2;
        engine::generateSmartModeTwoNames(view);
    }
    bool isWord(const Text& body) const {
        const Text pool = frame::globals().wordPool.value();
        for (std::size_t i = 0; i + 4 <= pool.size(); i += 4)
            if (pool.compare(i, 4, body) == 0) return true;
        return false;
    }
    bool isPair(const Text& body) const {
        const Text pool = frame::globals().characterPool.value();
        if (body.size() != 4) return false;
        for (const auto& u : platform::twoByteUnits(body)) {
            bool found = false;
            for (std::size_t i = 0; i + 2 <= pool.size(); i += 2) found |= pool.compare(i, 2, u) == 0;
            if (!found) return false;
        }
        return true;
    }

    test::RecordingRunView view;
};

TEST(SmartModeTwoTables, LeadingCharactersAreNinetyTwoDistinctCharacters) {
    const Text& t = engine::leadingCharacters();
    ASSERT_EQ(t.size(), 184u);
    const auto units = platform::twoByteUnits(t);
    EXPECT_EQ(std::set<Text>(units.begin(), units.end()).size(), 92u);
    EXPECT_EQ(units.front(), gbk("梦"));
    EXPECT_EQ(units[9], gbk("凯"));
    EXPECT_EQ(units[67], gbk("金"));
    EXPECT_EQ(units.back(), gbk("铁"));
    for (int i = 0; i < 500; ++i)
        EXPECT_NE(t.find(engine::pickLeadingCharacter()), Text::npos);
}

TEST_F(SmartModeTwo, TwoThousandWithTwoCharactersMakes450DrawsThe30FirstFromTheWordPool) {
    run(2);
    EXPECT_EQ(tickReads.load(), 1 + 450);  // R6, then one reseed per draw; the pairs reseed nothing
    std::size_t words = 0;
    while (words < view.rows.size() && isWord(view.rows[words].body())) ++words;
    EXPECT_GE(words, 1u);
    EXPECT_LE(words, 30u);
    for (std::size_t k = words; k < view.rows.size(); ++k)
        EXPECT_TRUE(isPair(view.rows[k].body())) << k;
    EXPECT_GT(view.rows.size(), words);  // 7 characters give up to 49 pairs
    // The bar runs 0..100 over the pair pool, returns to 0, and runs to 100 over the draws.
    const auto& p = view.progress;
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p.front(), 0);
    auto top = std::find(p.begin(), p.end(), 100);
    ASSERT_NE(top, p.end());
    EXPECT_TRUE(std::is_sorted(p.begin(), top));
    ASSERT_NE(top + 1, p.end());
    EXPECT_EQ(*(top + 1), 0);
    EXPECT_TRUE(std::is_sorted(top + 1, p.end()));
    EXPECT_EQ(p.back(), 100);
    ASSERT_GE(view.captions.size(), 2u);
    EXPECT_EQ(view.captions.front(), "%2");
    EXPECT_EQ(view.captions[view.captions.size() - 2], "%100");
    EXPECT_EQ(view.captions.back(), gbk("立即起名"));
}

TEST_F(SmartModeTwo, TwoThousandWithThreeCharactersMakes300DrawsOfALeaderAndAWord) {
    run(3);
    EXPECT_EQ(tickReads.load(), 1 + 300);
    ASSERT_FALSE(view.rows.empty());
    const Text& leaders = engine::leadingCharacters();
    std::set<Text> distinctWordsUsed;
    for (const auto& body : view.bodies()) {
        ASSERT_EQ(body.size(), 6u);
        EXPECT_EQ(leaders.find(body.substr(0, 2)) % 2, 0u);
        EXPECT_TRUE(isWord(body.substr(2))) << body;
        distinctWordsUsed.insert(body.substr(2));
    }
    // 300 draws over 14 words: the same word behind different leaders gives several rows.
    EXPECT_GT(view.rows.size(), distinctWordsUsed.size());
}

TEST_F(SmartModeTwo, FourCharactersAreTwoWordsFromDifferentPositions) {
    run(4);
    EXPECT_EQ(tickReads.load(), 1 + 300);
    for (const auto& body : view.bodies()) {
        ASSERT_EQ(body.size(), 8u);
        EXPECT_TRUE(isWord(body.substr(0, 4)));
        EXPECT_TRUE(isWord(body.substr(4)));
        EXPECT_NE(body.substr(0, 4), body.substr(4));  // the pool lists each word once
    }
}

// The literal steps from a known seed: R6 seeds once; the pair pool draws its characters
// without reseeding; every word and body reseeds; a three-character body draws its word before
// its leading character; a four-character body draws its second word from the remaining ones.
TEST_F(SmartModeTwo, BodiesReplayTheLiteralDrawsFromAKnownSeed) {
    auto& g = frame::globals();
    g.namesPerRunText.publish("1760");  // 210 draws of two characters, 60 of three or four
    const auto words = [&] {
        std::vector<Text> u;
        const Text pool = g.wordPool.value();
        for (std::size_t i = 0; i + 4 <= pool.size(); i += 4) u.push_back(pool.substr(i, 4));
        return u;
    }();
    const auto characters = platform::twoByteUnits(g.characterPool.value());
    const auto leaders = platform::twoByteUnits(engine::leadingCharacters());
    for (int length : {2, 3, 4}) {
        SCOPED_TRACE(length);
        platform::setSeedCounterForTesting(0);
        platform::RandomGenerator r;
        r.seed();  // R6
        std::vector<Text> pairs;
        if (length == 2) {
            for (int i = 0; i < 500; ++i) {
                Text pair = characters[r.position(static_cast<int>(characters.size())) - 1];
                pair += characters[r.position(static_cast<int>(characters.size())) - 1];
                pairs.push_back(pair);
            }
        }
        const int draws = length == 2 ? 210 : 60;
        std::vector<Text> expected;
        std::set<Text> seen;
        for (int i = 1; i <= draws; ++i) {
            r.seed();
            Text body;
            if (length == 2) {
                body = i <= 30 ? words[r.position(static_cast<int>(words.size())) - 1]
                               : pairs[r.position(500) - 1];
            } else if (length == 3) {
                const Text word = words[r.position(static_cast<int>(words.size())) - 1];
                body = leaders[r.position(92) - 1] + word;
            } else {
                auto working = words;
                const int first = r.position(static_cast<int>(working.size()));
                body = working[first - 1];
                working.erase(working.begin() + (first - 1));
                body += working[r.position(static_cast<int>(working.size())) - 1];
            }
            if (seen.insert(body).second) expected.push_back(body);
        }
        test::RecordingRunView v;
        v.form = view.form;
        v.form.nameLengthIndex = length - 2;
        platform::setSeedCounterForTesting(0);
        engine::generateSmartModeTwoNames(v);
        EXPECT_EQ(v.bodies(), expected);
    }
}

TEST_F(SmartModeTwo, DrawCountsFromTheNamesPerRunText) {
    struct Case { const char* text; int length; int draws; };
    const Case cases[] = {
        {"1580.9", 2, 30}, {"1550", 2, 0}, {"1551", 2, 1}, {"1700", 4, 0}, {"1700", 3, 0},
        {"1705", 3, 5},    {"", 2, 0},     {"abc", 3, 0},  {"-3", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.length));
        test::RecordingRunView v;
        v.form = view.form;
        v.form.nameLengthIndex = c.length - 2;
        frame::globals().namesPerRunText.publish(c.text);
        tickReads = 0;
        engine::generateSmartModeTwoNames(v);
        EXPECT_EQ(tickReads.load(), 1 + c.draws);
        if (c.draws == 0) {
            EXPECT_TRUE(v.rows.empty());
        }
        if (std::string(c.text) == "1580.9") {
            for (const auto& body : v.bodies()) EXPECT_TRUE(isWord(body));
        }
        if (c.length == 2) {  // the pair pool is built all the same
            EXPECT_NE(std::find(v.progress.begin(), v.progress.end(), 100), v.progress.end());
        }
        EXPECT_EQ(v.caption, gbk("立即起名"));
        EXPECT_EQ(v.status, engine::closingHint());
    }
}

TEST_F(SmartModeTwo, WordPoolsOfOneWordAndOfTenBytes) {
    frame::globals().wordPool.publish(gbk("华夏"));
    run(4);
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_EQ(view.rows[0].body(), gbk("华夏"));

    test::RecordingRunView v;
    v.form = view.form;
    v.form.nameLengthIndex = 3 - 2;
    frame::globals().wordPool.publish(gbk("华夏长城") + gbk("江"));  // 10 bytes: two words
    engine::generateSmartModeTwoNames(v);
    ASSERT_FALSE(v.rows.empty());
    for (const auto& body : v.bodies()) {
        const Text word = body.substr(2);
        EXPECT_TRUE(word == gbk("华夏") || word == gbk("长城")) << body;
    }
}

TEST_F(SmartModeTwo, EmptyPoolsNeverCrash) {
    struct Case { const char* words; const char* characters; int length; std::size_t rows; };
    const Case cases[] = {
        {"", "金木", 3, 1},  // one row: prefix + suffix, then duplicates
        {"", "金木", 4, 1},
        {"", "", 2, 1},      // 30 empty words, then empty pairs
        {"华夏", "", 2, 1},   // the word, then empty pairs that count as duplicates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.words) + "|" + c.characters);
        test::RecordingRunView v;
        v.form = view.form;
        v.form.nameLengthIndex = c.length - 2;
        frame::globals().wordPool.publish(gbk(c.words));
        frame::globals().characterPool.publish(gbk(c.characters));
        engine::generateSmartModeTwoNames(v);
        ASSERT_EQ(v.rows.size(), c.rows);
        EXPECT_EQ(v.rows[0][NameRow::kCompanyName], gbk("苏州") + gbk(c.words) + gbk("软件有限公司"));
        EXPECT_EQ(v.caption, gbk("立即起名"));
    }
}

TEST_F(SmartModeTwo, APoolOfOneCharacterGivesOneFurtherRowAfterTheWords) {
    frame::globals().characterPool.publish(gbk("金"));
    run(2);
    ASSERT_FALSE(view.rows.empty());
    EXPECT_EQ(view.rows.back().body(), gbk("金金"));
    std::size_t pairs = 0;
    for (const auto& body : view.bodies()) pairs += !isWord(body);
    EXPECT_EQ(pairs, 1u);
}

TEST_F(SmartModeTwo, PairPoolIs500PairsOfPoolCharacters) {
    test::RecordingRunView v;
    engine::RunProgress progress(v);
    const Text pool = engine::buildRandomPairPool(progress);
    ASSERT_EQ(pool.size(), 2000u);
    EXPECT_TRUE(isPair(pool.substr(0, 4)));
    EXPECT_TRUE(isPair(pool.substr(1996)));
    EXPECT_EQ(v.progress.size(), 101u);  // 0, then 1..100 (i / 5 changes every fifth pass)
    EXPECT_EQ(tickReads.load(), 0);      // no reseeding
    frame::globals().characterPool.publish("");
    EXPECT_EQ(engine::buildRandomPairPool(progress), "");
    frame::globals().characterPool.publish(gbk("金") + "Z");  // odd byte at the end
    for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::pickPoolCharacter(), gbk("金"));
}

TEST_F(SmartModeTwo, ComposeAndPickWorkOnTheUnitsOfTheirFirstCallInARun) {
    auto& g = frame::globals();
    g.bodyUnitCache.clear();
    g.wordPoolCache.clear();
    EXPECT_EQ(engine::composeNameBody(gbk("华夏"), 2), gbk("华夏"));
    EXPECT_EQ(engine::composeNameBody(gbk("长城"), 2), gbk("华夏"));  // cache kept
    EXPECT_EQ(engine::composeNameBody(gbk("长城"), 4), gbk("华夏"));  // a single unit
    EXPECT_EQ(engine::composeNameBody(gbk("长城"), 5), "");
    EXPECT_EQ(engine::composeNameBody(gbk("长城"), 1), "");
    EXPECT_EQ(engine::pickPoolWord(gbk("江南")), gbk("江南"));
    EXPECT_EQ(engine::pickPoolWord(gbk("海岳")), gbk("江南"));
    g.bodyUnitCache.clear();
    g.wordPoolCache.clear();
    EXPECT_EQ(engine::composeNameBody("", 3), "");
    EXPECT_EQ(engine::pickPoolWord("abc"), "");  // three bytes are no word
    EXPECT_EQ(tickReads.load(), 9);              // every call reseeds
}

TEST_F(SmartModeTwo, OnlyTheFirst32768UnitsOfALargePoolAreDrawn) {
    const Text pool = repeatUnits("华夏", 32768) + repeatUnits("长城", 4000);
    auto& g = frame::globals();
    g.bodyUnitCache.clear();
    g.wordPoolCache.clear();
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(engine::composeNameBody(pool, 2), gbk("华夏"));
        ASSERT_EQ(engine::pickPoolWord(pool), gbk("华夏"));
    }
    EXPECT_EQ(g.bodyUnitCache.size(), 32768u + 4000u);
}

TEST_F(SmartModeTwo, LimitingBoxesAreNeitherCleanedNorApplied) {
    view.form.limits = {gbk("金 a"), "12", "", ""};
    run(2);
    EXPECT_EQ(view.form.limits[0], gbk("金 a"));
    EXPECT_EQ(view.form.limits[1], "12");
    for (const auto& e : view.events) EXPECT_NE(e.rfind("writeLimit", 0), 0u) << e;
    EXPECT_NE(std::find(view.events.begin(), view.events.end(), "focusA1"), view.events.end());
    for (const auto& body : view.bodies()) EXPECT_TRUE(isWord(body) || isPair(body));
}

TEST_F(SmartModeTwo, PrefixQuestionNamesTheDigitAndTheLetterInTableOrder) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        test::RecordingRunView v;
        v.form = view.form;
        v.form.prefix = "A1" + gbk("苏州");
        v.answers = {yes};
        frame::globals().namesPerRunText.publish("1600");
        engine::generateSmartModeTwoNames(v);
        ASSERT_EQ(v.questions.size(), 1u);
        EXPECT_EQ(v.questions[0], gbk("'地区前缀'内含非中文字符'1a',是否清除?"));
        const Text prefix = yes ? gbk("苏州") : "A1" + gbk("苏州");
        EXPECT_EQ(v.form.prefix, prefix);
        ASSERT_FALSE(v.rows.empty());
        for (const auto& row : v.rows)
            EXPECT_EQ(row[NameRow::kCompanyName], prefix + row.body() + gbk("软件有限公司"));
    }
}

}  // namespace
