// Combination mode: cleaning and extracting the user's characters, the archive, and the fixed
// enumeration of ordered pairs and triples with its progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "RecordingRunView.h"
#include "TestHome.h"
#include "engine/combination/CombinationCharacters.h"
#include "engine/combination/CombinationRun.h"
#include "frame/Globals.h"
#include "platform/Files.h"

using namespace tavimere;
using namespace tavimere::engine;
using platform::gbk;
using platform::Text;

namespace {

const Text kDesignText = gbk("美达威金誉嘉信康思晟华宏昌泰亿旭");

std::vector<Text> units(const Text& text) { return platform::twoByteUnits(text); }

// Joins the elements of a character list, one after the other.
Text joined(const std::vector<Text>& list) {
    Text out;
    for (const auto& t : list) out += t;
    return out;
}

// A fresh product data directory of our own in the test home for each test.
class CombinationArchive : public ::testing::Test {
protected:
    void SetUp() override {
        frame::initializeGlobals();
        dir_ = test::prepareTestHome() + "tmp/combination-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        frame::globals().productDataDirectory = platform::pathFromNative(dir_);
        archive_ = dir_ + "组词模式存档.txt";
    }
    void TearDown() override { frame::releaseGlobals(); }

    // The window's sequence: restore when it opens, confirm on "确定(&O)".
    Text open() { return restoreCombinationInput(kDesignText); }

    std::string dir_;
    std::string archive_;
};

TEST(CombinationPunctuation, FiftyEightMarksInOrder) {
    const auto& marks = punctuationMarks();
    ASSERT_EQ(marks.size(), 58u);
    EXPECT_EQ(marks[0], "\r\n");
    EXPECT_EQ(marks[1], " ");
    EXPECT_EQ(Text(marks[6]), gbk("，"));
    EXPECT_EQ(marks[9], marks[6]);   // step 10 repeats step 7
    EXPECT_EQ(marks[10], marks[5]);  // step 11 repeats step 6
    EXPECT_EQ(Text(marks[38]), gbk("￥"));
    EXPECT_EQ(Text(marks[47]), gbk("～"));
    EXPECT_EQ(Text(marks[55]), gbk("§"));
    EXPECT_EQ(marks[57], "=");
}

TEST(CombinationPunctuation, StripTable) {
    struct C {
        const char* name;
        Text text;
        Text expected;
    } cases[] = {
        {"every mark goes", gbk("美\r\n “”、。，；：，。.《》\"’'<>[]『』【】{}#@!$&()（）％%￥＃·－—_-+＋～`*×/\\÷|§＝=达"),
         gbk("美达")},
        {"a lone CR or LF stays", "a\rb\nc", "a\rb\nc"},
        {"a trail byte equal to a mark is not a mark", "\x81\x5C\x81\x7C\x81\x40", "\x81\x5C\x81\x7C\x81\x40"},
        {"letters and digits stay", "AB12", "AB12"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(stripPunctuation(c.text), c.expected) << c.name;
}

TEST(CombinationCharacters, CleaningAndExtraction) {
    struct C {
        const char* name;
        Text input;
        Text cleaned;
        Text characters;  // the distinct units, joined
    } cases[] = {
        {"mixed input", gbk("美 达，美ABC达"), gbk("美达美达"), gbk("美达")},
        {"only ascii", "Hello, World 2024!", "", ""},
        {"full-width letters and digits", gbk("ＡＢＣ美１２３达ｘ"), gbk("美达"), gbk("美达")},
        {"full-width blank", gbk("美　达"), gbk("美达"), gbk("美达")},
        {"ascii kept by no rule is passed over", gbk("美~^达"), gbk("美~^达"), gbk("美达")},
        // Trail bytes 40..80: the pattern passes over such symbols.
        {"trail byte 0x40", "\x81\x40" + gbk("美"), "\x81\x40" + gbk("美"), gbk("美")},
        {"trail byte 0x80", "\x81\x80" + gbk("美"), "\x81\x80" + gbk("美"), gbk("美")},
        {"trail byte 0x7E", gbk("美") + "\xA1\x7E", gbk("美") + "\xA1\x7E", gbk("美")},
        // A double-byte symbol the cleaning leaves counts like any other character.
        {"double-byte symbol left in place", gbk("美★"), gbk("美★"), gbk("美★")},
        {"odd high byte at the end", gbk("美") + "\xC3", gbk("美") + "\xC3", gbk("美")},
        {"empty", "", "", ""},
    };
    for (const auto& c : cases) {
        Text cleaned = cleanCombinationInput(c.input);
        EXPECT_EQ(cleaned, c.cleaned) << c.name;
        EXPECT_EQ(joined(extractCombinationCharacters(cleaned)), c.characters) << c.name;
    }
}

TEST(CombinationCharacters, UnitsKeepOrderOfFirstAppearance) {
    auto found = extractCombinationCharacters(gbk("威达美达威"));
    EXPECT_EQ(found, units(gbk("威达美")));
}

// The distinct-unit test as first written: each unit searched for in the text of the units
// accepted so far, by character steps.
std::vector<Text> extractByScanningTheText(std::string_view cleaned) {
    std::vector<Text> found;
    Text joined;
    for (std::size_t i = 0; i + 1 < cleaned.size();) {
        const auto a = static_cast<unsigned char>(cleaned[i]);
        const auto b = static_cast<unsigned char>(cleaned[i + 1]);
        const bool inUnit = (a == 0 || a > 0x80) && a != ' ';
        const bool nextInUnit = (b == 0 || b > 0x80) && b != ' ';
        if (!inUnit) { ++i; continue; }
        if (!nextInUnit) { i += 2; continue; }
        Text unit(cleaned.substr(i, 2));
        if (!platform::containsText(joined, unit)) {
            joined += unit;
            found.push_back(unit);
        }
        i += 2;
    }
    return found;
}

// Random texts of hanzi, ASCII, blanks, odd lead bytes and NUL bytes: the quick test of units
// already taken answers exactly what scanning the accepted text answers.
TEST(CombinationCharacters, DistinctUnitsEqualTheScanOfTheAcceptedText) {
    platform::RandomGenerator random;
    const unsigned char alphabet[] = {0xB0, 0xA1, 0xC3, 0xC0, 0xB4, 0xEF, 0x81, 0x40, 0xFE,
                                      'a',  ' ',  '1',  0x80, 0x00, 0xA1, 0xB1};
    for (int round = 0; round < 2000; ++round) {
        Text text;
        const int length = 1 + random.next() % 40;
        for (int k = 0; k < length; ++k)
            text += static_cast<char>(alphabet[random.next() % sizeof alphabet]);
        ASSERT_EQ(extractCombinationCharacters(text), extractByScanningTheText(text))
            << "round " << round;
    }
}

TEST_F(CombinationArchive, MixedInputWritesTheDistinctCharacters) {
    EXPECT_EQ(open(), kDesignText);  // no archive yet
    auto result = confirmCombinationInput(gbk("美 达，美ABC达"));
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.count, 2u);
    EXPECT_EQ(result.cleanedText, gbk("美达美达"));
    EXPECT_EQ(frame::globals().combinationCharacters, units(gbk("美达")));
    EXPECT_EQ(frame::globals().combinationCharacterText, gbk("美达"));
    EXPECT_EQ(test::readFileBytes(archive_), gbk("美达"));
    EXPECT_EQ(open(), gbk("美达"));
}

TEST_F(CombinationArchive, FiftyOneCharactersAreRefusedAndKept) {
    open();
    // 51 distinct hanzi from the first GB2312 row, with blanks and commas between them.
    Text input, expected;
    for (int i = 0; i < 51; ++i) {
        Text c = {static_cast<char>(0xB0), static_cast<char>(0xA1 + i)};
        input += c + (i % 2 ? gbk("，") : " ");
        expected += c;
    }
    auto result = confirmCombinationInput(input);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(result.count, 51u);
    EXPECT_EQ(result.refusalMessage, gbk("为保证正常运行,请不要输入超过50个汉字.当前字数:51"));
    EXPECT_EQ(result.cleanedText, expected);
    EXPECT_EQ(test::readFileBytes(archive_), expected);
    EXPECT_EQ(open(), expected);

    // Fifty are accepted.
    auto fifty = confirmCombinationInput(expected.substr(0, 100));
    EXPECT_FALSE(fifty.refused);
    EXPECT_EQ(fifty.count, 50u);
}

TEST_F(CombinationArchive, AsciiOnlyInputEmptiesTheArchive) {
    open();
    confirmCombinationInput(gbk("美达"));
    ASSERT_EQ(test::readFileBytes(archive_), gbk("美达"));
    auto result = confirmCombinationInput("abc 123");
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.count, 0u);
    EXPECT_TRUE(std::filesystem::exists(archive_));
    EXPECT_EQ(test::readFileBytes(archive_), "");
    EXPECT_TRUE(frame::globals().combinationCharacters.empty());
    EXPECT_EQ(open(), kDesignText);
}

TEST_F(CombinationArchive, BadArchivesLeaveTheDesignTextOrPassThrough) {
    EXPECT_EQ(open(), kDesignText);  // missing
    test::writeFileBytes(archive_, "");
    EXPECT_EQ(open(), kDesignText);  // empty
    std::filesystem::remove(archive_);
    std::filesystem::create_directory(archive_);  // unreadable: a folder of that name
    EXPECT_EQ(open(), kDesignText);
    // A write that cannot replace a folder is not reported; the characters are still taken.
    auto result = confirmCombinationInput(gbk("美达"));
    EXPECT_EQ(result.count, 2u);
    EXPECT_EQ(frame::globals().combinationCharacterText, gbk("美达"));
    std::filesystem::remove_all(archive_);
    // Binary bytes are shown as they are; the cleaning later takes what it can.
    const Text binary("\x00\xFF\x01\x80\xC3\xC0\x7F", 7);
    test::writeFileBytes(archive_, binary);
    EXPECT_EQ(open(), binary);
    EXPECT_EQ(confirmCombinationInput(gbk("美") + "\x01\x7F\xFF").count, 1u);
}

TEST_F(CombinationArchive, ArchivePathFollowsTheProductDirectory) {
    open();
    EXPECT_EQ(frame::globals().combinationArchivePath, platform::pathFromNative(archive_));
}

// --- the run ------------------------------------------------------------------------------

// Records every status text and what generatedNameBodies held while rows arrived.
struct CombinationView : test::RecordingRunView {
    std::vector<Text> statuses;
    std::vector<std::size_t> bodiesDuringRun;
    void setStatusText(const Text& t) override {
        statuses.push_back(t);
        RecordingRunView::setStatusText(t);
    }
    void appendRows(engine::PackedRows batch) override {
        bodiesDuringRun.push_back(frame::globals().generatedNameBodies.value().size());
        RecordingRunView::appendRows(std::move(batch));
    }
};

Text lines(const std::vector<Text>& bodies) {
    Text out;
    for (const auto& b : bodies) out += b + "\r\n";
    return out;
}

class CombinationRunTest : public ::testing::Test {
protected:
    void SetUp() override { frame::initializeGlobals(); }
    void TearDown() override { frame::releaseGlobals(); }

    // A run with the given characters and name length ("二字" 2, "三字" 3).
    void run(const std::vector<Text>& characters, int length) {
        frame::globals().combinationCharacters = characters;
        view.form.prefix = gbk("苏州");
        view.form.suffix = gbk("软件有限公司");
        view.form.nameLengthIndex = length - 2;
        generateCombinationNames(view);
    }
    // The captions shown while the run was under way (the last one is "立即起名").
    std::vector<Text> runCaptions() const {
        return {view.captions.begin(), view.captions.end() - (view.captions.empty() ? 0 : 1)};
    }
    std::vector<Text> runStatuses() const {
        return {view.statuses.begin(), view.statuses.end() - (view.statuses.empty() ? 0 : 1)};
    }

    CombinationView view;
};

TEST_F(CombinationRunTest, ThreeCharactersThreeCharacterBodiesInFixedOrder) {
    run(units(gbk("美达威")), 3);
    const std::vector<Text> expected = {gbk("美达威"), gbk("美威达"), gbk("达美威"),
                                        gbk("达威美"), gbk("威美达"), gbk("威达美")};
    EXPECT_EQ(view.bodies(), expected);
    EXPECT_EQ(view.rows[0][NameRow::kNumber], "1");
    EXPECT_EQ(view.rows[5][NameRow::kNumber], "6");
    EXPECT_EQ(view.rows[1][NameRow::kCompanyName], gbk("苏州美威达软件有限公司"));
    EXPECT_EQ(frame::globals().generatedNameBodies.value(), lines(expected));
    EXPECT_EQ(runCaptions(), std::vector<Text>{"%0"});
    EXPECT_EQ(runStatuses(), std::vector<Text>{gbk("进度：0/27")});
    EXPECT_EQ(view.caption, gbk("立即起名"));
    EXPECT_EQ(view.status, closingHint());
}

TEST_F(CombinationRunTest, MixedInputGivesBothOrders) {
    run(extractCombinationCharacters(cleanCombinationInput(gbk("美 达，美ABC达"))), 2);
    EXPECT_EQ(view.bodies(), (std::vector<Text>{gbk("美达"), gbk("达美")}));
}

TEST_F(CombinationRunTest, TenCharactersTwoCharacterBodies) {
    run(units(gbk("美达威金誉嘉信康思晟")), 2);
    EXPECT_EQ(view.rows.size(), 90u);
    EXPECT_EQ(view.rows.back()[NameRow::kNumber], "90");
    const auto captions = runCaptions();
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.front(), "%0");
    EXPECT_EQ(captions.back(), "%80");
    const auto statuses = runStatuses();
    ASSERT_EQ(statuses.size(), 9u);  // names 0, 10, ... 80
    EXPECT_EQ(statuses.back(), gbk("进度：80/100"));
    EXPECT_EQ(view.progress.back(), 80);
    EXPECT_FALSE(view.progressVisible);
    EXPECT_TRUE(view.listEnabled);
    EXPECT_FALSE(view.visible[static_cast<int>(RunButton::Help)]);
    EXPECT_TRUE(view.visible[static_cast<int>(RunButton::Filter)]);
    EXPECT_TRUE(view.enabled[static_cast<int>(RunButton::Generate)]);
}

TEST_F(CombinationRunTest, TooFewCharactersGiveNoRow) {
    struct C {
        const char* name;
        Text characters;
        int length;
    } cases[] = {
        {"two characters, three-character names", gbk("美达"), 3},
        {"one character, two-character names", gbk("美"), 2},
        {"no character", "", 2},
    };
    for (const auto& c : cases) {
        view = CombinationView();
        run(units(c.characters), c.length);
        EXPECT_TRUE(view.rows.empty()) << c.name;
        EXPECT_EQ(frame::globals().generatedNameBodies.value(), "") << c.name;
        EXPECT_EQ(view.status, closingHint()) << c.name;
        EXPECT_TRUE(view.enabled[static_cast<int>(RunButton::Generate)]) << c.name;
    }
}

// A list that holds a character twice makes the same body more than once; the duplicate
// test keeps the first of each.
TEST_F(CombinationRunTest, ARepeatedCharacterStillMakesEachBodyOnce) {
    run(units(gbk("金木金")), 2);
    EXPECT_EQ(view.bodies(), (std::vector<Text>{gbk("金木"), gbk("木金")}));
    EXPECT_EQ(frame::globals().generatedNameBodies.value(), lines({gbk("金木"), gbk("木金")}));
    run(units(gbk("金木水金")), 3);
    const auto bodies = view.bodies();
    EXPECT_EQ(std::set<Text>(bodies.begin(), bodies.end()).size(), bodies.size());
    EXPECT_EQ(bodies.size(), 6u);  // the orders of three different characters
}

TEST_F(CombinationRunTest, FiftyCharactersThreeCharacterBodies) {
    std::vector<Text> chars;
    for (int i = 0; i < 50; ++i) chars.push_back({static_cast<char>(0xB1), static_cast<char>(0xA1 + i)});
    run(chars, 3);
    EXPECT_EQ(view.rows.size(), 117600u);
    EXPECT_EQ(runStatuses().back(), gbk("进度：117590/125000"));
    EXPECT_EQ(runCaptions().back(), "%94");
    // The body list is set once at the end: empty while rows arrive.
    for (std::size_t b : view.bodiesDuringRun) EXPECT_EQ(b, 0u);
    const Text bodies = frame::globals().generatedNameBodies.value();
    EXPECT_EQ(bodies.size(), 117600u * 8);
    EXPECT_EQ(bodies.substr(0, 8), chars[0] + chars[1] + chars[2] + "\r\n");
    EXPECT_EQ(frame::globals().generatedCompanyNames.value().size(), 117600u * (6 + 4 + 12 + 2));
}

TEST_F(CombinationRunTest, LimitingBoxesAreCleanedButNotApplied) {
    view.form.limits = {gbk("森 a"), "", "", ""};
    frame::globals().combinationCharacters = units(gbk("美达"));
    view.form.nameLengthIndex = 0;
    generateCombinationNames(view);
    EXPECT_EQ(view.form.limits[0], gbk("森"));
    EXPECT_EQ(view.bodies(), (std::vector<Text>{gbk("美达"), gbk("达美")}));
}

TEST_F(CombinationRunTest, PrefixWithADigitAnsweredYes) {
    view.answers = {true};
    frame::globals().combinationCharacters = units(gbk("美达"));
    view.form.prefix = gbk("苏州") + "2";
    view.form.suffix = gbk("软件有限公司");
    generateCombinationNames(view);
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0], gbk("'地区前缀'内含非中文字符'2',是否清除?"));
    for (const auto& row : view.rows) EXPECT_EQ(row[NameRow::kCompanyName].substr(0, 6), gbk("苏州") + row.body().substr(0, 2));
}

TEST_F(CombinationRunTest, NonChineseAffixesAnsweredNoStayInEveryName) {
    view.answers = {false, false};
    frame::globals().combinationCharacters = units(gbk("美达"));
    view.form.prefix = gbk("苏州") + "2";
    view.form.suffix = gbk("软件") + "AB";
    generateCombinationNames(view);
    ASSERT_EQ(view.questions.size(), 2u);
    EXPECT_EQ(view.questions[1], gbk("'行业后缀'内含非中文字符'ab',是否清除?"));
    EXPECT_EQ(view.form.prefix, gbk("苏州") + "2");
    EXPECT_EQ(view.form.suffix, gbk("软件") + "AB");
    ASSERT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(view.rows[0][NameRow::kCompanyName], gbk("苏州") + "2" + gbk("美达软件") + "AB");
    EXPECT_EQ(view.rows[1][NameRow::kCompanyName], gbk("苏州") + "2" + gbk("达美软件") + "AB");
    EXPECT_EQ(frame::globals().generatedCompanyNames.value(),
              gbk("苏州") + "2" + gbk("美达软件") + "AB\r\n" + gbk("苏州") + "2" + gbk("达美软件") + "AB\r\n");
}

TEST(CombinationBodies, FixedOrderLimitAndSpace) {
    EXPECT_EQ(combinationBodies(units(gbk("美达威")), 2),
              (std::vector<Text>{gbk("美达"), gbk("美威"), gbk("达美"), gbk("达威"), gbk("威美"), gbk("威达")}));
    EXPECT_EQ(combinationBodies(units(gbk("美达威金誉")), 3, 7).size(), 7u);
    EXPECT_EQ(combinationBodies(units(gbk("美达威金誉")), 3).size(), 60u);
    EXPECT_TRUE(combinationBodies(units(gbk("美达威金")), 4).empty());
    EXPECT_EQ(combinationCandidateSpace(10, 2), 100);
    EXPECT_EQ(combinationCandidateSpace(50, 3), 125000);
    EXPECT_EQ(combinationCandidateSpace(50, 4), 0);
}

}  // namespace
