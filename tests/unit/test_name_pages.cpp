// The name-list pages: the rows of a name, the carried pages and pictures, paging and
// captions, the favourites page and the meaning of a link.
#include <gtest/gtest.h>

#include <string>

#include "engine/characters/CharacterKnowledge.h"
#include "frame/Globals.h"
#include "platform/text/Text.h"
#include "tools/namepages/NamePages.h"

using namespace tavimere;
using namespace tavimere::tools;
using platform::gbk;
using platform::Text;

namespace {

// n names "<prefix>" + a number written with Chinese digits, each followed by CR LF; every
// name differs, so a row tells which name it is.
Text numberedNames(std::size_t n) {
    static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    Text out;
    for (std::size_t i = 1; i <= n; ++i) {
        Text name = gbk("名");
        for (char d : std::to_string(i)) name += gbk(kDigits[d - '0']);
        out += name + "\r\n";
    }
    return out;
}
Text numberedName(std::size_t i) {
    const Text all = numberedNames(i);
    return platform::splitText(all, "\r\n").back();
}

int rowCount(const Text& html) { return platform::countOccurrences(html, "ok.htm?name="); }
bool showsName(const Text& html, const Text& name) {
    return platform::containsText(html, "ok.htm?name=" + name + "\"");
}

// The row a page holds for a name, built the way the page does.
Text expectedRow(const Text& name) {
    const NameAttributeRow row = buildNameAttributeRow(name);
    Text out = platform::replaceAll(nameRowTemplate(), gbk("替换1"), row.links);
    out = platform::replaceAll(out, gbk("替换A"), name);
    out = platform::replaceAll(out, gbk("替换2"), row.pinyinColumn);
    out = platform::replaceAll(out, gbk("替换3"), row.simplifiedColumn);
    out = platform::replaceAll(out, gbk("替换4"), row.kangxiColumn);
    out = platform::replaceAll(out, gbk("替换5"), row.elementColumn);
    out = platform::replaceAll(out, gbk("替换6"), platform::decimalText(row.simplifiedTotal));
    out = platform::replaceAll(out, gbk("替换7"), platform::decimalText(row.kangxiTotal));
    return out;
}

class NamePages : public ::testing::Test {
protected:
    void SetUp() override { frame::initializeGlobals(); }
};

}  // namespace

// --- carried pages and pictures ------------------------------------------------------------

TEST_F(NamePages, LinkTargetPagesAreMinimalGbkPagesWithTheirTitles) {
    const Text& ok = okPageText();
    EXPECT_EQ(ok.size(), 210u);
    EXPECT_TRUE(platform::containsText(ok, "http-equiv=\"Content-Language\" content=\"zh-cn\""));
    EXPECT_TRUE(platform::containsText(ok, "http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\""));
    EXPECT_TRUE(platform::containsText(ok, gbk("<title>自选列表</title>")));
    EXPECT_TRUE(platform::containsText(ok, "<body>\r\n\r\n</body>"));

    const Text& stub = dictionaryStubPageText();
    EXPECT_EQ(stub.size(), 156u);
    EXPECT_FALSE(platform::containsText(stub, "Content-Language"));
    EXPECT_TRUE(platform::containsText(stub, "charset=gb2312"));
    EXPECT_TRUE(platform::containsText(stub, gbk("<title>查找字典中</title>")));

    // Every line of both ends with CR LF, and there is no lone line feed.
    for (const Text* page : {&ok, &stub, &nameListPageTemplate(), &nameRowTemplate()}) {
        EXPECT_EQ(page->substr(page->size() - 2), "\r\n");
        EXPECT_EQ(platform::countOccurrences(*page, "\n"), platform::countOccurrences(*page, "\r\n"));
    }
}

TEST_F(NamePages, NameListPageTemplateHoldsTheHeaderTableAndThePlaceholder) {
    const Text& page = nameListPageTemplate();
    EXPECT_EQ(page.size(), 762u);
    EXPECT_TRUE(platform::containsText(page, gbk("<title>查看各名字属性</title>")));
    EXPECT_TRUE(platform::containsText(page, "http-equiv=\"Content-Language\" content=\"zh-cn\""));
    EXPECT_TRUE(platform::containsText(
        page, "<table border=\"0\" width=\"950\" id=\"table1\" cellspacing=\"1\" style=\"font-size: 10pt\">"));
    const char* const cells[][3] = {{"96", "#808080", "名字"},       {"58", "#FEA010", "加入自选"},
                                    {"211", "#808080", "拼音"},      {"191", "#808080", "简体笔画"},
                                    {"204", "#808080", "康熙笔画"},  {"174", "#808080", "五行属性"}};
    int previous = 0;
    for (const auto& c : cells) {
        const Text cell = gbk(std::string("<td width=\"") + c[0] + "\"><font color=\"" + c[1] + "\">" + c[2] + "</font></td>");
        const int at = platform::findText(page, cell);
        EXPECT_GT(at, previous) << c[2];
        previous = at;
    }
    EXPECT_TRUE(platform::containsText(page, "<td width=\"919\" colspan=\"6\"><hr size=\"1\"></td>"));
    EXPECT_EQ(platform::countOccurrences(page, gbk("表格一行")), 1);
    EXPECT_GT(platform::findText(page, gbk("表格一行")), platform::findText(page, "<hr size=\"1\">"));
    EXPECT_GT(platform::findText(page, "</table>"), platform::findText(page, gbk("表格一行")));
}

TEST_F(NamePages, RowTemplateHasSixCellsWithEveryPlaceholderOnce) {
    const Text& row = nameRowTemplate();
    EXPECT_EQ(platform::countOccurrences(row, "<td>"), 6);
    for (const char* p : {"替换1", "替换2", "替换3", "替换4", "替换5", "替换6", "替换7", "替换A"})
        EXPECT_EQ(platform::countOccurrences(row, gbk(p)), 1) << p;
    EXPECT_TRUE(platform::containsText(row, gbk("<font color=\"#0099CC\" size=\"3\">替换1</font>")));
    // The picture tag is closed before the link.
    EXPECT_TRUE(platform::containsText(row, gbk("<a href=\"ok.htm?name=替换A\"><img border=\"0\" src=\"arrow_200.gif\"></a>")));
    EXPECT_TRUE(platform::containsText(row, gbk("替换3 <font color=\"#C0C0C0\">总:替换6</font>")));
    EXPECT_TRUE(platform::containsText(row, gbk("替换4 <font color=\"#C0C0C0\">总:替换7</font>")));
    // Cells in the order links, add link, pinyin, simplified, Kangxi, elements.
    const char* const order[] = {"替换1", "替换A", "替换2", "替换3", "替换4", "替换5"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(platform::findText(row, gbk(order[i - 1])), platform::findText(row, gbk(order[i])));
}

TEST_F(NamePages, FavouriteTemplatesDifferOnlyInPictureAndHeader) {
    EXPECT_EQ(favouriteRowTemplate(),
              platform::replaceAll(nameRowTemplate(), "arrow_200.gif", "button_prvs.gif"));
    EXPECT_TRUE(platform::containsText(favouriteRowTemplate(), "src=\"button_prvs.gif\""));
    EXPECT_FALSE(platform::containsText(favouriteRowTemplate(), "arrow_200.gif"));
    EXPECT_EQ(favouritesPageTemplate(), platform::replaceAll(nameListPageTemplate(), gbk("加入自选"), gbk("删除自选")));
    EXPECT_TRUE(platform::containsText(favouritesPageTemplate(), gbk("<title>查看各名字属性</title>")));
    EXPECT_FALSE(platform::containsText(favouritesPageTemplate(), gbk("加入自选")));
}

TEST_F(NamePages, PicturesAreFifteenSquareGif89a) {
    for (const Text* gif : {&addFavouriteIcon(), &removeFavouriteIcon()}) {
        ASSERT_EQ(gif->size(), 255u);
        EXPECT_EQ(gif->substr(0, 6), "GIF89a");
        const auto b = [&](std::size_t i) { return static_cast<unsigned char>((*gif)[i]); };
        EXPECT_EQ(b(6) | (b(7) << 8), 15);
        EXPECT_EQ(b(8) | (b(9) << 8), 15);
        EXPECT_EQ(b(gif->size() - 1), 0x3B);  // the trailer
    }
    EXPECT_NE(addFavouriteIcon(), removeFavouriteIcon());
}

// --- rows ------------------------------------------------------------------------------------

TEST_F(NamePages, RowOfANameHasLinksColumnsAndTotalsPerCharacter) {
    const Text hua = gbk("华"), hong = gbk("宏");
    const NameAttributeRow row = buildNameAttributeRow(hua + hong);
    EXPECT_EQ(row.name, hua + hong);
    EXPECT_EQ(row.links, gbk("<a href='zidian.htm?word=华'><font color='#0099CC'>华</font></a> "
                             "<a href='zidian.htm?word=宏'><font color='#0099CC'>宏</font></a> "));
    EXPECT_EQ(row.pinyinColumn, gbk("华(hua)宏(hong)"));
    EXPECT_EQ(row.simplifiedColumn, gbk("华(6)宏(7)"));
    const int k1 = engine::countKangxiStrokes(hua), k2 = engine::countKangxiStrokes(hong);
    EXPECT_EQ(row.kangxiColumn, hua + "(" + std::to_string(k1) + ")" + hong + "(" + std::to_string(k2) + ")");
    EXPECT_EQ(row.elementColumn, engine::toTraditionalChinese(hua) + "(" + engine::findFiveElement(hua) + ")" +
                                     engine::toTraditionalChinese(hong) + "(" + engine::findFiveElement(hong) + ")");
    EXPECT_TRUE(platform::containsText(row.elementColumn, gbk("華(")));
    EXPECT_EQ(row.simplifiedTotal, 13);
    EXPECT_EQ(row.kangxiTotal, k1 + k2);
}

TEST_F(NamePages, RowWithoutLinksHasColumnsOnly) {
    const NameAttributeRow row = buildNameAttributeRow(gbk("华宏"), false);
    EXPECT_TRUE(row.links.empty());
    EXPECT_EQ(row.simplifiedTotal, 0);
    EXPECT_EQ(row.kangxiTotal, 0);
    EXPECT_EQ(row.pinyinColumn, gbk("华(hua)宏(hong)"));
    EXPECT_EQ(row.simplifiedColumn, gbk("华(6)宏(7)"));
}

TEST_F(NamePages, RowCutsTwoBytesAtATimeAndDropsAnOddByte) {
    const NameAttributeRow row = buildNameAttributeRow(gbk("华宏") + "a");
    EXPECT_EQ(platform::countOccurrences(row.links, "<a href="), 2);
    EXPECT_EQ(row.pinyinColumn, gbk("华(hua)宏(hong)"));

    // Two ASCII bytes are one "character": no pinyin, -1 simplified strokes, 0 Kangxi, "未".
    const NameAttributeRow ascii = buildNameAttributeRow("ab");
    EXPECT_EQ(ascii.pinyinColumn, "ab()");
    EXPECT_EQ(ascii.simplifiedColumn, "ab(-1)");
    EXPECT_EQ(ascii.kangxiColumn, "ab(0)");
    EXPECT_EQ(ascii.elementColumn, "ab(" + gbk("未") + ")");
    EXPECT_EQ(ascii.simplifiedTotal, -1);

    const NameAttributeRow empty = buildNameAttributeRow("");
    EXPECT_TRUE(empty.links.empty());
    EXPECT_TRUE(empty.pinyinColumn.empty());
    EXPECT_EQ(empty.simplifiedTotal, 0);
}

TEST_F(NamePages, FilledRowReplacesEveryPlaceholder) {
    const Text name = gbk("岚禾");
    const Text filled = fillNameRow(nameRowTemplate(), buildNameAttributeRow(name));
    EXPECT_EQ(filled, expectedRow(name));
    EXPECT_FALSE(platform::containsText(filled, gbk("替换")));
    EXPECT_TRUE(platform::containsText(filled, gbk("<a href=\"ok.htm?name=岚禾\">")));
}

TEST_F(NamePages, FilledRowKeepsMarkupBytesOfAHandEditedNameAsText) {
    // A line edited by hand may hold bytes that a page would read as markup or as an escape.
    const Text name = "a'<b>&\"50%";
    const Text filled = fillNameRow(nameRowTemplate(), buildNameAttributeRow(name));
    EXPECT_TRUE(platform::containsText(filled, "ok.htm?name=a&#39;&lt;b&gt;&amp;&quot;50%25\""));
    EXPECT_FALSE(platform::containsText(filled, "<b>"));
    EXPECT_TRUE(platform::containsText(filled, "zidian.htm?word=a&#39;'"));
    EXPECT_TRUE(platform::containsText(filled, "a&#39;()"));
}

TEST_F(NamePages, FilledRowTakesNoPlaceholderOutOfAName) {
    // A hand-edited line may hold the template's own words: they stay part of the name.
    const Text name = gbk("替换2替换A替换7");
    const Text filled = fillNameRow(nameRowTemplate(), buildNameAttributeRow(name));
    EXPECT_TRUE(platform::containsText(filled, "\"ok.htm?name=" + name + "\"")) << platform::toUtf8(filled);
    EXPECT_EQ(platform::countOccurrences(filled, gbk("替换")), 3);
    const Text plainName = gbk("岚禾");
    EXPECT_EQ(fillNameRow(nameRowTemplate(), buildNameAttributeRow(plainName)), expectedRow(plainName));
}

// --- paging ----------------------------------------------------------------------------------

TEST_F(NamePages, PageCountIsNamesDividedByTwentyFiveRoundedUp) {
    const std::pair<std::size_t, int> cases[] = {{0, 0}, {1, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}, {75, 3}, {10000, 400}, {10001, 401}};
    for (const auto& [n, pages] : cases) EXPECT_EQ(namePageCount(n), pages) << n;
}

TEST_F(NamePages, CaptionEndsWithABlank) {
    EXPECT_EQ(nameListCaption(1, 1), gbk("查看各名称属性 (当前页 1 / 总页数 1) "));
    EXPECT_EQ(nameListCaption(12, 400), gbk("查看各名称属性 (当前页 12 / 总页数 400) "));
}

struct PagingCase {
    std::size_t names;
    int page;
    int pageCount;
    std::size_t firstName, lastName;  // 0, 0: no rows
    bool previous, next;
};

TEST_F(NamePages, PagesHoldTheirNamesAndTheButtonsFollowThePage) {
    const PagingCase cases[] = {
        {25, 1, 1, 1, 25, false, false},
        {26, 1, 2, 1, 25, false, true},
        {26, 2, 2, 26, 26, true, false},
        {75, 1, 3, 1, 25, false, true},
        {75, 2, 3, 26, 50, true, true},
        {75, 3, 3, 51, 75, true, false},
        {10000, 400, 400, 9976, 10000, true, false},
        {10000, 17, 400, 401, 425, true, true},
        {1, 1, 1, 1, 1, false, false},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.names) + " names, page " + std::to_string(c.page));
        const NameListPage page = buildNameListPage(numberedNames(c.names), c.page);
        EXPECT_EQ(page.nameCount, c.names);
        EXPECT_EQ(page.pageCount, c.pageCount);
        EXPECT_EQ(page.selectedItem, c.page - 1);
        EXPECT_EQ(page.previousEnabled, c.previous);
        EXPECT_EQ(page.nextEnabled, c.next);
        EXPECT_EQ(page.caption, nameListCaption(c.page, c.pageCount));
        EXPECT_EQ(rowCount(page.html), static_cast<int>(c.lastName - c.firstName + 1));
        EXPECT_TRUE(showsName(page.html, numberedName(c.firstName)));
        EXPECT_TRUE(showsName(page.html, numberedName(c.lastName)));
        if (c.firstName > 1) {
            EXPECT_FALSE(showsName(page.html, numberedName(c.firstName - 1)));
        }
        if (c.lastName < c.names) {
            EXPECT_FALSE(showsName(page.html, numberedName(c.lastName + 1)));
        }
    }
}

TEST_F(NamePages, PageIsTheTemplateWithTheRowsInOrder) {
    const Text names = gbk("华宏\r\n岚禾\r\n美达易\r\n");
    const NameListPage page = buildNameListPage(names, 1);
    const Text rows = expectedRow(gbk("华宏")) + expectedRow(gbk("岚禾")) + expectedRow(gbk("美达易"));
    EXPECT_EQ(page.html, platform::replaceAll(nameListPageTemplate(), gbk("表格一行"), rows));
}

TEST_F(NamePages, NoNamesGiveTheHeaderRowsOnlyAndNoPageToGoTo) {
    const NameListPage page = buildNameListPage("", 1);
    EXPECT_EQ(page.nameCount, 0u);
    EXPECT_EQ(page.pageCount, 0);
    EXPECT_EQ(page.html, platform::replaceAll(nameListPageTemplate(), gbk("表格一行"), ""));
    EXPECT_FALSE(page.previousEnabled);
    EXPECT_FALSE(page.nextEnabled);
    EXPECT_EQ(page.caption, nameListCaption(1, 0));
}

TEST_F(NamePages, PageZeroShowsTheFirstPage) {
    const NameListPage page = buildNameListPage(numberedNames(30), 0);
    EXPECT_EQ(page.selectedItem, 0);
    EXPECT_EQ(rowCount(page.html), 25);
    EXPECT_TRUE(showsName(page.html, numberedName(1)));
    EXPECT_FALSE(page.previousEnabled);
}

TEST_F(NamePages, ListWithoutFinalLineEndStillCountsItsLastName) {
    const NameListPage page = buildNameListPage(numberedNames(26) + gbk("末名"), 2);
    EXPECT_EQ(page.nameCount, 27u);
    EXPECT_EQ(rowCount(page.html), 2);
    EXPECT_TRUE(showsName(page.html, gbk("末名")));
}

TEST_F(NamePages, LargeListShowsPageOneWithTheCountOfAll) {
    const Text names = numberedNames(100000);
    const NameListPage page = buildNameListPage(names, 1);
    EXPECT_EQ(page.nameCount, 100000u);
    EXPECT_EQ(page.pageCount, 4000);
    EXPECT_EQ(rowCount(page.html), 25);
    EXPECT_EQ(page.caption, nameListCaption(1, 4000));
}

// --- favourites page -------------------------------------------------------------------------

TEST_F(NamePages, FavouritesPageListsEveryLineWithRemoveLinks) {
    const std::vector<Text> lines = {gbk("华宏"), "", gbk("昌华宏")};
    const auto built = buildFavouritesPage(gbk("华宏\r\n\r\n昌华宏\r\n"));
    ASSERT_TRUE(built);
    EXPECT_EQ(built->count, 3u);
    const Text& page = built->html;
    Text rows;
    for (const Text& line : lines) rows += fillNameRow(favouriteRowTemplate(), buildNameAttributeRow(line));
    EXPECT_EQ(page, platform::replaceAll(favouritesPageTemplate(), gbk("表格一行"), rows));
    EXPECT_EQ(platform::countOccurrences(page, "button_prvs.gif"), 3);
    // The empty line is a row with empty texts and the totals 0.
    EXPECT_TRUE(platform::containsText(page, gbk("ok.htm?name=\"")));
    EXPECT_TRUE(platform::containsText(page, gbk("总:0</font>")));

    const auto empty = buildFavouritesPage("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->count, 0u);
    EXPECT_EQ(empty->html, platform::replaceAll(favouritesPageTemplate(), gbk("表格一行"), ""));
}

// A list longer than a page holds: the first names in order, then one row naming how many
// more there are; the count is that of every line. At the bound exactly there is no note.
TEST_F(NamePages, FavouritesPageListsTheFirstNamesAndNamesTheRest) {
    const struct {
        std::size_t lines;
        std::size_t rows;
        bool note;
    } cases[] = {
        {kFavouritesPageRows, kFavouritesPageRows, false},
        {kFavouritesPageRows + 1, kFavouritesPageRows, true},
        {100000, kFavouritesPageRows, true},
    };
    for (const auto& c : cases) {
        const Text names = numberedNames(c.lines);
        const auto built = buildFavouritesPage(names);
        ASSERT_TRUE(built);
        EXPECT_EQ(built->count, c.lines);
        EXPECT_EQ(static_cast<std::size_t>(platform::countOccurrences(built->html, "button_prvs.gif")), c.rows);
        const Text note = favouritesNotListedNote(kFavouritesPageRows, c.lines - kFavouritesPageRows);
        EXPECT_EQ(platform::containsText(built->html, note), c.note) << c.lines;
        // The last listed name is the bound's, in file order.
        const auto all = platform::splitLines(names);
        const Text last = fillNameRow(favouriteRowTemplate(), buildNameAttributeRow(all[kFavouritesPageRows - 1]));
        EXPECT_TRUE(platform::containsText(built->html, last));
    }
    EXPECT_EQ(favouritesNotListedNote(5000, 7), gbk("只列出前 5000 个名字，另有 7 个未列出（“导出”可得全部名字）"));
    // A stop request ends the build without a page.
    EXPECT_FALSE(buildFavouritesPage(numberedNames(2000), [] { return true; }));
}

TEST_F(NamePages, FavouritesCaptions) {
    EXPECT_EQ(favouritesTabCaption(0), gbk("自选列表 (个数 0)"));
    EXPECT_EQ(favouritesTabCaption(3), gbk("自选列表 (个数 3)"));
    EXPECT_EQ(favouritesWindowCaption(3), gbk("自选列表 (个数 3)"));
    EXPECT_EQ(favouritesWindowCaption(0),
              gbk("自选列表 (点主界面上 生成 -> 查看各名称属性,可以选择看中的公司名称加入自选列表)"));
}

// --- links -----------------------------------------------------------------------------------

struct LinkCase {
    const char* address;  // UTF-8, converted to GBK as the decoded address
    PageLinkKind kind;
    const char* query;
};

TEST_F(NamePages, LinksAreToldByTheirTargetFile) {
    const LinkCase cases[] = {
        {"file:///home/u/Vartel/Tavimere/ok.htm?name=华宏", PageLinkKind::Favourite, "华宏"},
        {"file:///home/u/Vartel/Tavimere/OK.HTM?name=华宏", PageLinkKind::Favourite, "华宏"},
        {"file:///w/ok.htm?NAME=岚禾", PageLinkKind::Favourite, "岚禾"},
        {"file:///w/ok.htm", PageLinkKind::Favourite, ""},
        {"file:///w/zidian.htm?word=苏", PageLinkKind::Dictionary, "苏"},
        {"file:///w/ZiDian.htm?word=苏", PageLinkKind::Dictionary, "苏"},
        {"file:///w/zidian.htm?x=1&ok.htm?name=华", PageLinkKind::Favourite, "华"},
        {"file:///w/namelist.htm", PageLinkKind::Page, ""},
        {"file:///w/namelist2.htm", PageLinkKind::Page, ""},
        {"about:blank", PageLinkKind::Page, ""},
    };
    for (const LinkCase& c : cases) {
        const PageLink link = classifyPageLink(gbk(c.address));
        EXPECT_EQ(link.kind, c.kind) << c.address;
        EXPECT_EQ(link.query, gbk(c.query)) << c.address;
    }
}

TEST_F(NamePages, AddNoticeSaysWhetherTheNameWasAdded) {
    EXPECT_EQ(favouriteAddedNotice(gbk("华宏"), true), gbk("提示：华宏 成功加入到自选列表"));
    EXPECT_EQ(favouriteAddedNotice(gbk("华宏"), false), gbk("提示：华宏 已存在于自选列表中！"));
}
