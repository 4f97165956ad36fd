// The result list's actions without a window: the limiting items by body length, the pop-up
// captions, the evaluation body under the form's affixes and the export file.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestHome.h"
#include "platform/Files.h"
#include "tools/ResultListActions.h"

using namespace tavimere;
using namespace tavimere::tools;
using platform::gbk;
using platform::Text;

TEST(LimitItems, FollowTheBodysLength) {
    const LimitItems two = limitItemsForBody(gbk("岚禾"));
    ASSERT_TRUE(two.laidOut);
    EXPECT_EQ(two.captions[0], gbk("将[岚]设置为限定词1"));
    EXPECT_EQ(two.captions[1], gbk("将[禾]设置为限定词2"));
    EXPECT_EQ(two.visible, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(two.characters, (std::array<Text, 4>{gbk("岚"), gbk("禾"), "", ""}));

    const LimitItems three = limitItemsForBody(gbk("朔棠星"));
    ASSERT_TRUE(three.laidOut);
    EXPECT_EQ(three.captions[2], gbk("将[星]设置为限定词3"));
    EXPECT_EQ(three.visible, (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(three.characters[3], "");

    const LimitItems four = limitItemsForBody(gbk("宏达兴业"));
    ASSERT_TRUE(four.laidOut);
    EXPECT_EQ(four.captions, (std::array<Text, 4>{gbk("将[宏]设为限定词1"), gbk("将[达]设为限定词2"),
                                                 gbk("将[兴]设为限定词3"), gbk("将[业]设为限定词4")}));
    EXPECT_EQ(four.visible, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(four.characters, (std::array<Text, 4>{gbk("宏"), gbk("达"), gbk("兴"), gbk("业")}));
}

TEST(LimitItems, OtherLengthsLeaveTheItemsAndEmptyTheCharacters) {
    for (const Text& body : {Text(), gbk("岚"), gbk("华盛达信远"), gbk("华盛达信远集团"), Text("abc")}) {
        const LimitItems items = limitItemsForBody(body);
        EXPECT_FALSE(items.laidOut) << platform::toUtf8(body);
        for (const Text& c : items.characters) EXPECT_TRUE(c.empty());
    }
    // The pieces are cut by byte position: a body of two ASCII bytes and one character still
    // has four bytes.
    const LimitItems mixed = limitItemsForBody("ab" + gbk("岚"));
    ASSERT_TRUE(mixed.laidOut);
    EXPECT_EQ(mixed.characters[0], "ab");
    EXPECT_EQ(mixed.characters[1], gbk("岚"));
}

TEST(PopUpCaptions, CarryTheNameOrTheBody) {
    EXPECT_EQ(copyItemCaption(gbk("苏州岚禾软件有限公司")), gbk("复制公司名[苏州岚禾软件有限公司]"));
    EXPECT_EQ(evaluateItemCaption(gbk("苏州岚禾软件有限公司")), gbk("测算公司名[苏州岚禾软件有限公司]"));
    EXPECT_EQ(duplicateItemCaption(gbk("岚禾")), gbk("公司重名查询[岚禾]"));
    EXPECT_EQ(favouritesItemCaption(gbk("岚禾")), gbk("将[岚禾]加入自选列表"));
}

TEST(EvaluationBody, TheAffixesOfTheBoxesAreTakenOut) {
    const Text name = gbk("苏州岚禾软件有限公司");
    EXPECT_EQ(bodyWithoutAffixes(name, gbk("苏州"), gbk("软件有限公司")), gbk("岚禾"));
    EXPECT_EQ(bodyWithoutAffixes(name, "", gbk("软件有限公司")), gbk("苏州岚禾"));
    EXPECT_EQ(bodyWithoutAffixes(name, gbk("苏州"), ""), gbk("岚禾软件有限公司"));
    EXPECT_EQ(bodyWithoutAffixes(name, "", ""), name);
    // Every occurrence goes, the prefix first.
    EXPECT_EQ(bodyWithoutAffixes(gbk("苏州苏州园软件有限公司"), gbk("苏州"), gbk("软件有限公司")), gbk("园"));
    // Whole characters only: 苏州 = CB D5 D6 DD; a prefix of the bytes D5 D6 is no character of it.
    EXPECT_EQ(bodyWithoutAffixes(name, "\xD5\xD6", ""), name);
    // Exact case.
    EXPECT_EQ(bodyWithoutAffixes("ABCx", "abc", ""), "ABCx");
}

TEST(GeneratedNamesExport, WritesAndReplacesTheFileInTheDataDirectory) {
    const Text dir = test::prepareTestHome() + "tmp/export-data/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EXPECT_EQ(generatedNamesExportPath(dir), dir + gbk("本次生成的所有公司名.txt"));
    const Text names = gbk("苏州岚禾软件有限公司\r\n苏州朔棠软件有限公司\r\n");
    const Text path = writeGeneratedNamesExport(dir, names);
    EXPECT_EQ(path, generatedNamesExportPath(dir));
    EXPECT_EQ(platform::readFileBytes(path).value_or("(none)"), names);
    EXPECT_EQ(writeGeneratedNamesExport(dir, ""), path);
    EXPECT_EQ(platform::readFileBytes(path).value_or("(none)"), "");
    // A data directory that does not exist: nothing written, no path.
    EXPECT_EQ(writeGeneratedNamesExport(dir + "missing/", names), "");
}
