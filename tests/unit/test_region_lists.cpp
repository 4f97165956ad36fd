// The region picker's lists: the bytes of the two texts the program carries and what the
// picker reads from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/RegionLists.h"
#include "platform/text/Text.h"

using namespace tavimere;
using frame::cityListText;
using frame::cityRowsFor;
using frame::provinceListText;
using frame::regionPrefixOf;
using platform::gbk;
using platform::Text;

namespace {

std::vector<Text> gbkList(const std::vector<std::string>& utf8) {
    std::vector<Text> out;
    for (const std::string& s : utf8) out.push_back(gbk(s));
    return out;
}

TEST(RegionListsTest, ProvinceTextHasItsLinesAndBytes) {
    const Text& text = provinceListText();
    EXPECT_EQ(text.size(), 1575u);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::vector<Text> lines = platform::splitText(text, "\r\n");
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], gbk("insert into r_province values(1,'北京市');"));
    EXPECT_EQ(lines[4], gbk("insert into r_province values(11,'江苏省');"));
    EXPECT_EQ(lines[26], gbk("insert into r_province values(7,'台湾省');"));
    EXPECT_EQ(lines[33], gbk("insert into r_province values(35,'香港特别行政区');"));
}

TEST(RegionListsTest, ProvinceNamesInListOrder) {
    const std::vector<Text> names = frame::insertedNames(provinceListText());
    EXPECT_EQ(names, gbkList({"北京市", "天津市", "上海市", "重庆市", "江苏省", "浙江省", "广东省", "河北省", "山西省",
                              "辽宁省", "吉林省", "黑龙江省", "安徽省", "福建省", "江西省", "山东省", "河南省",
                              "湖北省", "湖南省", "甘肃省", "四川省", "贵州省", "海南省", "云南省", "青海省",
                              "陕西省", "台湾省", "广西壮族自治区", "西藏自治区", "宁夏回族自治区", "新疆维吾尔自治区",
                              "内蒙古自治区", "澳门特别行政区", "香港特别行政区"}));
}

// A CR LF first, 30 sections in ascending province id, city ids 5..391 without gaps, each
// city line naming its section's province, and "--" without line end at the very end.
TEST(RegionListsTest, CityTextHasItsSectionsAndFrame) {
    const Text& text = cityListText();
    ASSERT_GT(text.size(), 4u);
    EXPECT_EQ(text.substr(0, 2), "\r\n");
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n--");
    const std::vector<Text> lines = platform::splitText(text.substr(2), "\r\n");
    int sections = 0, lastProvince = 0, section = 0, nextCity = 5;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text& line = lines[i];
        if (line.rfind("--", 0) == 0) {
            if (i + 1 == lines.size()) {
                EXPECT_EQ(line, "--");
                break;
            }
            section = platform::readCount(line.substr(2));
            EXPECT_GT(section, lastProvince) << i;
            lastProvince = section;
            ++sections;
            continue;
        }
        const std::string prefix = "insert into r_city values(";
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << i;
        EXPECT_EQ(platform::readCount(line.substr(prefix.size())), nextCity) << i;
        ++nextCity;
        const std::string tail = "," + std::to_string(section) + ");";
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << i;
    }
    EXPECT_EQ(sections, 30);
    EXPECT_EQ(nextCity - 1, 391);
    EXPECT_EQ(lines.back(), "--");
}

TEST(RegionListsTest, TheKnownHeaders) {
    const Text& text = cityListText();
    EXPECT_GE(platform::findText(text, gbk("\r\n--11江苏省(2005年辖：13个地级市；54个市辖区、27个县级市、25个县);\r\n"
                                          "insert into r_city values(86,'南京市',11);\r\n"),
                                 platform::Case::Exact),
              1);
    EXPECT_GE(platform::findText(text, gbk("\r\n--6山西省11个城市\r\n"), platform::Case::Exact), 1);
    EXPECT_EQ(text.substr(text.size() - gbk("--35香港特别行政区\r\ninsert into r_city values(391,'香港特别行政区',35);\r\n--").size()),
              gbk("--35香港特别行政区\r\ninsert into r_city values(391,'香港特别行政区',35);\r\n--"));
}

TEST(RegionListsTest, JiangsuHasThirteenCities) {
    EXPECT_EQ(cityRowsFor(cityListText(), gbk("江苏省")),
              gbkList({"南京市", "无锡市", "徐州市", "常州市", "苏州市", "南通市", "连云港市", "淮安市", "盐城市",
                       "扬州市", "镇江市", "泰州市", "宿迁市"}));
}

TEST(RegionListsTest, EveryProvinceHasItsCities) {
    const struct {
        const char* province;
        std::size_t count;
        const char* first;
        const char* last;
    } rows[] = {
        {"北京市", 1, "北京市", "北京市"},       {"天津市", 1, "天津市", "天津市"},
        {"上海市", 1, "上海市", "上海市"},       {"重庆市", 1, "重庆市", "重庆市"},
        {"浙江省", 11, "杭州市", "丽水市"},      {"广东省", 21, "广州市", "云浮市"},
        {"河北省", 11, "石家庄市", "衡水市"},    {"山西省", 11, "太原市", "吕梁市"},
        {"辽宁省", 14, "沈阳市", "葫芦岛市"},    {"吉林省", 9, "长春市", "延边朝鲜族自治州"},
        {"黑龙江省", 13, "哈尔滨市", "大兴安岭地区"}, {"安徽省", 17, "合肥市", "宣城市"},
        {"福建省", 9, "福州市", "宁德市"},       {"江西省", 11, "南昌市", "上饶市"},
        {"山东省", 17, "济南市", "菏泽市"},      {"河南省", 18, "郑州市", "济源市"},
        {"湖北省", 17, "武汉市", "恩施土家族苗族自治州"}, {"湖南省", 14, "长沙市", "湘西土家族苗族自治州"},
        {"甘肃省", 14, "兰州市", "甘南藏族自治州"}, {"四川省", 21, "成都市", "凉山彝族自治州"},
        {"贵州省", 9, "贵阳市", "黔南布依族苗族自治州"}, {"海南省", 18, "海口市", "琼中黎族苗族自治县"},
        {"云南省", 16, "昆明市", "迪庆藏族自治州"}, {"青海省", 8, "西宁市", "海西蒙古族藏族自治州"},
        {"陕西省", 10, "西安市", "商洛市"},      {"台湾省", 23, "台北市", "花莲县"},
        {"广西壮族自治区", 14, "南宁市", "崇左市"}, {"西藏自治区", 7, "拉萨市", "林芝地区"},
        {"宁夏回族自治区", 5, "银川市", "中卫市"}, {"新疆维吾尔自治区", 22, "乌鲁木齐市", "阿勒泰市"},
        {"内蒙古自治区", 12, "呼和浩特市", "阿拉善盟"}, {"澳门特别行政区", 1, "澳门特别行政区", "澳门特别行政区"},
        {"香港特别行政区", 1, "香港特别行政区", "香港特别行政区"},
    };
    for (const auto& r : rows) {
        const std::vector<Text> cities = cityRowsFor(cityListText(), gbk(r.province));
        ASSERT_EQ(cities.size(), r.count) << r.province;
        EXPECT_EQ(cities.front(), gbk(r.first)) << r.province;
        EXPECT_EQ(cities.back(), gbk(r.last)) << r.province;
    }
}

TEST(RegionListsTest, NamesKeepTheirBlanks) {
    const std::vector<Text> heilongjiang = cityRowsFor(cityListText(), gbk("黑龙江省"));
    ASSERT_EQ(heilongjiang.size(), 13u);
    for (int i : {2, 4, 5, 6, 10, 11}) EXPECT_NE(heilongjiang[static_cast<std::size_t>(i)].find(' '), Text::npos) << i;
    EXPECT_EQ(heilongjiang[2], gbk("鹤 岗 市"));
    EXPECT_EQ(heilongjiang[11], gbk("绥 化 市"));
    const std::vector<Text> xinjiang = cityRowsFor(cityListText(), gbk("新疆维吾尔自治区"));
    ASSERT_EQ(xinjiang.size(), 22u);
    EXPECT_EQ(xinjiang[2], gbk("石河子市") + "\xA1\xA1");
    EXPECT_EQ(xinjiang[13], gbk("昌吉市") + "\xA1\xA1");
    EXPECT_EQ(xinjiang[3], gbk("阿拉尔市"));
}

TEST(RegionListsTest, NoProvinceGivesNoCities) {
    EXPECT_TRUE(cityRowsFor(cityListText(), "").empty());
    // A name the text does not hold is its own single row.
    EXPECT_EQ(cityRowsFor(cityListText(), gbk("火星")), gbkList({"火星"}));
}

TEST(RegionListsTest, CitiesFollowTheExactOccurrenceOfTheProvince) {
    // An earlier name that differs only in ASCII letter case is not the province's section.
    const Text text = "\r\n--1ab\r\ninsert into r_city values(1,'x',1);\r\n--\r\n--2Ab\r\n"
                      "insert into r_city values(2,'y',2);\r\n--";
    EXPECT_EQ(cityRowsFor(text, "Ab"), std::vector<Text>{"y"});
    EXPECT_EQ(cityRowsFor(text, "ab"), std::vector<Text>{"x"});
    EXPECT_EQ(cityRowsFor(text, "AB"), std::vector<Text>{"AB"});
}

TEST(RegionListsTest, PrefixesLoseEveryProvinceAndCityCharacter) {
    const struct {
        std::string name;
        std::string prefix;
    } rows[] = {
        {"苏州市", "苏州"},
        {"江苏省", "江苏"},
        {"北京市", "北京"},
        {"延边朝鲜族自治州", "延边朝鲜族自治州"},
        {"广西壮族自治区", "广西壮族自治区"},
        {"香港特别行政区", "香港特别行政区"},
        {"鹤 岗 市", "鹤 岗 "},
        {"石河子市\u3000", "石河子\u3000"},
        {"市省市", ""},
    };
    for (const auto& r : rows) EXPECT_EQ(regionPrefixOf(gbk(r.name)), gbk(r.prefix)) << r.name;
}

// "市" is CA D0 in GBK: a character ending in CA followed by one starting with D0 holds those
// two bytes across the characters' border, and nothing is removed.
TEST(RegionListsTest, PrefixNeverCutsInsideACharacter) {
    const Text tricky = "\xB0\xCA\xD0\xA1";
    EXPECT_EQ(regionPrefixOf(tricky), tricky);
}

}  // namespace
