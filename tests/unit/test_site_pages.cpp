// The dictionary's page index and its lookup, and the knowledge article list: the carried
// data in its form and the lookups over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frame/ArticleList.h"
#include "frame/DictionaryIndex.h"
#include "frame/Globals.h"
#include "frame/SiteAddress.h"
#include "platform/text/Text.h"

using namespace tavimere;
using frame::findDictionaryPageNumber;
using platform::gbk;
using platform::Text;

namespace {

std::optional<Text> found(const char* utf8) { return findDictionaryPageNumber(gbk(utf8)); }

// A small index with the lines that tell: a key whose second byte is "|" (FE 7C), one whose
// second byte is "e" (FE 65) standing before the one-byte key "e", the slashes, the empty key,
// and a last line without CR LF.
const Text kFixture = gbk("♀|25725\r\n") + "\xFE\x7C|500\r\n" + "\xFE" "e|400\r\n" + "e|300\r\n" +
                      "//|250\r\n" + "|200\r\n" + gbk("苏|3675\r\n") + gbk("一|12");

TEST(DictionaryPageNumber, FixtureKeysAreWholeCharacters) {
    struct Case {
        std::string text;
        std::optional<Text> page;
    } cases[] = {
        {gbk("♀"), "25725"},
        {"\xFE\x7C", "500"},
        {"\xFE" "e", "400"},
        // Not the trail byte of FE 65: the one-byte key's own line.
        {"e", "300"},
        // "||" stands in the bytes of FE 7C's line, but starts on a trail byte there.
        {"|", std::nullopt},
        {"/", "250"},
        {"//", "250"},
        {gbk("苏"), "3675"},
        // The last line has no CR LF: the number runs to the end.
        {gbk("一"), "12"},
        // Exact bytes: no case folding.
        {"E", std::nullopt},
        {gbk("苏") + "a", std::nullopt},
        {gbk("字"), std::nullopt},
        {"\xFE", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::toUtf8(c.text));
        EXPECT_EQ(findDictionaryPageNumber(kFixture, c.text), c.page);
    }
    EXPECT_EQ(findDictionaryPageNumber("", gbk("苏")), std::nullopt);
}

TEST(DictionaryPageNumber, CarriedIndexHasItsForm) {
    const std::string_view index = frame::dictionaryPageIndex();
    ASSERT_EQ(index.size(), 202408u);
    ASSERT_TRUE(index.ends_with("\r\n"));
    std::size_t lines = 0;
    long previous = 0;
    bool descending = true;
    for (std::size_t start = 0; start < index.size();) {
        const std::size_t end = index.find("\r\n", start);
        ASSERT_NE(end, std::string_view::npos);
        const std::string_view line = index.substr(start, end - start);
        const std::size_t bar = line.rfind('|');
        ASSERT_NE(bar, std::string_view::npos);
        const long page = std::strtol(std::string(line.substr(bar + 1)).c_str(), nullptr, 10);
        if (lines > 0 && page >= previous) descending = false;
        previous = page;
        ++lines;
        start = end + 2;
    }
    EXPECT_EQ(lines, 21082u);
    EXPECT_TRUE(descending);
    EXPECT_TRUE(index.starts_with(gbk("♀|25725\r\nㄛ|25723\r\n//|25722\r\n∪|25721\r\n≯|25720\r\n")));
    EXPECT_TRUE(index.ends_with(gbk("瑴|1607\r\n羐|1606\r\n羋|1605\r\n卝|1604\r\n")));
}

TEST(DictionaryPageNumber, CarriedIndexLookups) {
    struct Case {
        const char* text;
        std::optional<Text> page;
    } cases[] = {
        {"苏", "3675"}, {"一", "1665"}, {"公", "1758"}, {"字", std::nullopt},
        {"♀", "25725"}, {"卝", "1604"}, {"瑴", "1607"}, {"/", "25722"},
        {"e", "25711"}, {"Y", "25713"}, {"A", std::nullopt},
        // The empty text's key "|" first stands behind the first line's character.
        {"", "25725"},
        {"苏州", std::nullopt}, {"苏a", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(found(c.text), c.page);
    }
    // The key whose second byte is "|" is found whole, and "|" alone is not found on its trail.
    EXPECT_EQ(findDictionaryPageNumber("\xFE\x7C"), Text("25587"));
    EXPECT_EQ(findDictionaryPageNumber("|"), std::nullopt);
    // A lone lead byte with the key's "|" spells FE 7C: still not that key's line.
    EXPECT_EQ(findDictionaryPageNumber("\xFE"), std::nullopt);
}

class SitePageAddressTest : public testing::Test {
protected:
    void SetUp() override {
        setenv(frame::kSiteAddressVariable, "http://127.0.0.1:8620/", 1);
        frame::initializeGlobals();
        frame::globals().sitePath = "P20111229";
    }
    void TearDown() override {
        unsetenv(frame::kSiteAddressVariable);
        frame::releaseGlobals();
    }
};

TEST_F(SitePageAddressTest, DictionaryAndArticleAddresses) {
    EXPECT_EQ(frame::dictionaryCharacterPageAddress("3675"), "http://127.0.0.1:8620/P20111229/html3/3675.html");
    EXPECT_EQ(frame::dictionaryPinyinIndexAddress(), "http://127.0.0.1:8620/P20111229/html2/");
    EXPECT_EQ(frame::dictionaryRadicalIndexAddress(), "http://127.0.0.1:8620/P20111229/html/");
    EXPECT_EQ(frame::knowledgeArticleAddress("page_Gs", "C20107MO5.htm"),
              "http://127.0.0.1:8620/P20111229/page_Gs/C20107MO5.htm");
}

TEST(ArticleList, SplitAtCrLf) {
    struct Case {
        std::string list;
        std::vector<std::pair<const char*, const char*>> rows;
    } cases[] = {
        {"", {}},
        {"a|x.htm\r\n", {{"a", "x.htm"}}},
        {"a|x.htm\r\nb|y.htm\r\n", {{"a", "x.htm"}, {"b", "y.htm"}}},
        // No CR LF at the end: the last piece is a row all the same.
        {"a|x.htm\r\nb|y.htm", {{"a", "x.htm"}, {"b", "y.htm"}}},
        // A line without "|" has neither title nor file; an empty line is a row too.
        {"plain\r\n\r\nc|z|w.htm\r\n", {{"", ""}, {"", ""}, {"c", "z|w.htm"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const auto rows = frame::splitArticleList(c.list);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].title, c.rows[i].first);
            EXPECT_EQ(rows[i].file, c.rows[i].second);
        }
    }
}

TEST(ArticleList, CarriedListHasItsForm) {
    const std::string_view list = frame::knowledgeArticleList();
    ASSERT_TRUE(list.ends_with("\r\n"));
    const auto rows = frame::splitArticleList(list);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, gbk("重要取名知识(必看)"));
    EXPECT_EQ(rows[0].file, "xuzhi.htm");
    EXPECT_EQ(rows[2].title, gbk("超市起名应该遵循什么原则"));
    EXPECT_EQ(rows[2].file, "C20107MO5.htm");
    // The other files: "C20107", two capital letters, a number, ".htm", numbers ascending.
    long previous = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Text& f = rows[i].file;
        SCOPED_TRACE(f);
        ASSERT_TRUE(f.starts_with("C20107") && f.ends_with(".htm") && f.size() > 12);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(f[6])) && std::isupper(static_cast<unsigned char>(f[7])));
        const long n = std::strtol(f.substr(8, f.size() - 12).c_str(), nullptr, 10);
        EXPECT_GT(n, previous);
        EXPECT_LE(n, 356);
        previous = n;
        EXPECT_FALSE(rows[i].title.empty());
        EXPECT_EQ(rows[i].title.find('|'), std::string::npos);
    }
}

}  // namespace
