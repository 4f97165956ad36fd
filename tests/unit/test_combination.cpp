// Combination mode: cleaning and extracting the user's characters, the archive, and the fixed
// enumeration of ordered pairs and triples with its progress.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestHome.h"
#include "engine/combination/CombinationCharacters.h"
#include "engine/combination/CombinationEnumeration.h"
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

// --- the enumeration -----------------------------------------------------------------------

struct RecordingSink : CombinationSink {
    std::vector<CombinationProgress> progress;
    std::vector<Text> bodies;
    std::size_t stopAfter = SIZE_MAX;
    void showProgress(const CombinationProgress& p) override { progress.push_back(p); }
    bool addBody(const Text& body) override {
        bodies.push_back(body);
        return bodies.size() < stopAfter;
    }
};

Text lines(const std::vector<Text>& bodies) {
    Text out;
    for (const auto& b : bodies) out += b + "\r\n";
    return out;
}

TEST(CombinationEnumeration, ThreeCharactersThreeCharacterBodiesInFixedOrder) {
    RecordingSink sink;
    Text list = enumerateCombinationNames(units(gbk("美达威")), 3, sink);
    const std::vector<Text> expected = {gbk("美达威"), gbk("美威达"), gbk("达美威"),
                                        gbk("达威美"), gbk("威美达"), gbk("威达美")};
    EXPECT_EQ(sink.bodies, expected);
    EXPECT_EQ(list, lines(expected));
    ASSERT_EQ(sink.progress.size(), 1u);  // count 0 only
    EXPECT_EQ(sink.progress[0].caption, "%0");
    EXPECT_EQ(sink.progress[0].status, gbk("进度：0/27"));
}

TEST(CombinationEnumeration, TwoCharactersGiveBothOrders) {
    RecordingSink sink;
    enumerateCombinationNames(units(gbk("美达")), 2, sink);
    EXPECT_EQ(sink.bodies, (std::vector<Text>{gbk("美达"), gbk("达美")}));
}

TEST(CombinationEnumeration, TenCharactersTwoCharacterBodies) {
    RecordingSink sink;
    Text list = enumerateCombinationNames(units(gbk("美达威金誉嘉信康思晟")), 2, sink);
    EXPECT_EQ(sink.bodies.size(), 90u);
    EXPECT_EQ(list.size(), 90u * 6);
    ASSERT_EQ(sink.progress.size(), 9u);  // counts 0, 10, ... 80
    for (std::size_t k = 0; k < sink.progress.size(); ++k) {
        EXPECT_EQ(sink.progress[k].count, static_cast<long long>(10 * k));
        EXPECT_EQ(sink.progress[k].position, static_cast<int>(10 * k));
    }
    EXPECT_EQ(sink.progress.back().caption, "%80");
    EXPECT_EQ(sink.progress.back().status, gbk("进度：80/100"));
}

TEST(CombinationEnumeration, TooFewCharactersGiveNoBody) {
    struct C {
        const char* name;
        Text characters;
        int length;
    } cases[] = {
        {"two characters, three-character names", gbk("美达"), 3},
        {"one character, two-character names", gbk("美"), 2},
        {"no character", "", 2},
        {"four-character names never combine", gbk("美达威金"), 4},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        EXPECT_EQ(enumerateCombinationNames(units(c.characters), c.length, sink), "") << c.name;
        EXPECT_TRUE(sink.bodies.empty()) << c.name;
    }
}

TEST(CombinationEnumeration, FiftyCharactersThreeCharacterBodies) {
    std::vector<Text> chars;
    for (int i = 0; i < 50; ++i) chars.push_back({static_cast<char>(0xB1), static_cast<char>(0xA1 + i)});
    RecordingSink sink;
    enumerateCombinationNames(chars, 3, sink);
    EXPECT_EQ(sink.bodies.size(), 117600u);
    EXPECT_EQ(sink.progress.size(), 11760u);
    EXPECT_EQ(sink.progress.back().status, gbk("进度：117590/125000"));
    EXPECT_EQ(sink.progress.back().caption, "%94");
}

TEST(CombinationEnumeration, LimitAndStopEndTheEnumeration) {
    RecordingSink limited;
    enumerateCombinationNames(units(gbk("美达威金誉")), 3, limited, 7);
    EXPECT_EQ(limited.bodies.size(), 7u);

    RecordingSink stopped;
    stopped.stopAfter = 3;
    Text list = enumerateCombinationNames(units(gbk("美达威金誉")), 2, stopped);
    EXPECT_EQ(stopped.bodies.size(), 3u);
    EXPECT_EQ(list, lines(stopped.bodies));
}

TEST(CombinationEnumeration, ProgressRoundsHalvesAwayFromZero) {
    struct C {
        long long count, space;
        const char* caption;
        int position;
    } cases[] = {
        {0, 100, "%0", 0},     {80, 100, "%80", 80}, {1, 8, "%13", 12},
        {5, 8, "%63", 62},     {10, 0, "%0", 0},     {117590, 125000, "%94", 94},
    };
    for (const auto& c : cases) {
        auto p = combinationProgress(c.count, c.space);
        EXPECT_EQ(p.caption, c.caption) << c.count << "/" << c.space;
        EXPECT_EQ(p.position, c.position) << c.count << "/" << c.space;
    }
}

TEST(CombinationBodyList, RefusesAnEqualEarlierBody) {
    BodyList list;
    EXPECT_TRUE(list.add(gbk("美达")));
    EXPECT_TRUE(list.add(gbk("达美")));
    EXPECT_FALSE(list.add(gbk("美达")));
    EXPECT_TRUE(list.contains(gbk("达美")));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.text(), gbk("美达\r\n达美\r\n"));
}

}  // namespace
