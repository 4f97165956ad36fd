// The birth-date section of the five-element report, its tables and its closing section.
#include <gtest/gtest.h>

#include "engine/fiveelement/BirthDateTables.h"
#include "engine/fiveelement/FiveElementBalance.h"
#include "frame/Globals.h"
#include "platform/calendar/ChineseCalendar.h"

using namespace tavimere;
using namespace tavimere::engine;
using platform::DateTime;
using platform::gbk;
using platform::Text;

namespace {

// Each test starts with freshly initialised globals and releases them afterwards, because the
// report takes the name's tally from the globals and leaves its text and pillar fields there for
// the tests to read.
class BirthDateReport : public ::testing::Test {
  protected:
    void SetUp() override { frame::initializeGlobals(); }
    void TearDown() override { frame::releaseGlobals(); }

    // The box after the birth-date section for a birth date given as the lists show it, with
    // the tally of a name whose characters were 金木.
    Text report(const char* y, const char* m, const char* d, const char* h) {
        // Set again on every call, since several tests ask for more than one report under the same
        // globals and each closing line has to start from this name's 金木 alone.
        frame::globals().bossElementTally = gbk("金木");
        FiveElementInput in;
        in.yearText = gbk(y);
        in.monthText = gbk(m);
        in.dayText = gbk(d);
        in.hourText = gbk(h);
        // The box is not empty at the start, so a test can tell whether the section was added
        // after the earlier lines or took their place.
        ReportBox box{gbk("name lines\r\n")};
        appendBirthDateReport(in, box);
        return box.text;
    }
    // The line of a report that begins with the caption; empty when there is none.
    static Text line(const Text& report, const char* caption) {
        Text c = gbk(caption);
        // The caption has to stand at the very start of a line: "五行：" therefore does not pick the
        // "天运五行：" line. The first match is returned without its line break.
        for (const Text& l : platform::splitText(report, "\r\n"))
            if (l.starts_with(c)) return l;
        return {};
    }
};

}  // namespace

TEST_F(BirthDateReport, TenSeptember2008AtFifteen) {
    Text r = report("2008", "9", "10", "15");
    // The four pillars give 土水 金金 水土 金金, so the section itself lacks 木 and 火. The closing tally
    // also holds the name's 金木, which supplies 木 and leaves only 火 missing; 金 then stands five
    // times and is the heavy one.
    Text expected =
        gbk("name lines\r\n"
            "公历：2008年9月10日15时(星期三)\r\n"
            "农历：戊子年八月十一日申时\r\n"
            "春节：2月7日\r\n"
            "天运五行：火\r\n"
            "纳音：霹雳火  石榴木  桑怀木  石榴木\r\n"
            "八字：戊子  辛酉  癸丑  庚申\r\n"
            "五行：土水  金金  水土  金金 (五行缺木火)\r\n"
            "生肖：鼠\r\n\r\n"
            "姓名生辰八字五行总计:金木  土水  金金  水土  金金\r\n"
            "偏重的五行元素:金  缺少的五行元素:火\r\n\r\n"
            "公司取名用字建议:不带偏重的五行元素,补上缺少的五行元素\r\n");
    // Both sides are turned into UTF-8 so that a failure prints readable characters instead of GBK
    // bytes.
    EXPECT_EQ(platform::toUtf8(r), platform::toUtf8(expected));
    // Three GBK characters are six bytes. The global text holds the section alone, from 公历 to 生肖,
    // without the name lines before it or the closing section after it.
    EXPECT_EQ(frame::globals().birthReportText.substr(0, 6), gbk("公历："));
    EXPECT_TRUE(frame::globals().birthReportText.ends_with(gbk("生肖：鼠")));
    // Three fields for each pillar in the order year, month, day, hour: the table entry, the name
    // and the element. The hour pillar therefore starts at index 9 and its element is at 11.
    const auto& n = frame::globals().pillarNayinFields;
    EXPECT_EQ(n[0], gbk("戊子己丑霹雳火"));
    EXPECT_EQ(n[1], gbk("霹雳火"));
    EXPECT_EQ(n[2], gbk("火"));
    EXPECT_EQ(n[9], gbk("庚申辛酉石榴木"));
    EXPECT_EQ(n[11], gbk("木"));
}

TEST_F(BirthDateReport, BetweenStartOfSpringAndSpringFestival) {
    // 5 February 2008: the year pillar is 戊子 (鼠) already, the lunar year still 丁亥.
    Text r = report("2008", "2", "5", "12");
    EXPECT_EQ(line(r, "农历："), gbk("农历：丁亥年腊月廿九日午时"));
    EXPECT_EQ(line(r, "八字："), gbk("八字：戊子  甲寅  乙亥  壬午"));
    // The animal goes with the year pillar 戊子, not with the lunar year 丁亥 shown two lines earlier
    // in the report.
    EXPECT_EQ(line(r, "生肖："), gbk("生肖：鼠"));
    EXPECT_EQ(line(r, "春节："), gbk("春节：2月7日"));
}

TEST_F(BirthDateReport, HoursAndDayNames) {
    // 23 o'clock is 子 and takes the next day's pillar; 0 o'clock is 子 too.
    Text late = report("2008", "9", "10", "23");
    Text next = report("2008", "9", "11", "0");
    EXPECT_EQ(line(late, "农历："), gbk("农历：戊子年八月十一日子时"));
    // The two reports share all four pillars, yet their lunar days differ: the day pillar moves on
    // at 23 o'clock, the lunar day (十一, then 十二) only at midnight.
    EXPECT_EQ(line(late, "八字："), gbk("八字：戊子  辛酉  甲寅  甲子"));
    EXPECT_EQ(line(next, "八字："), gbk("八字：戊子  辛酉  甲寅  甲子"));
    EXPECT_EQ(line(next, "农历："), gbk("农历：戊子年八月十二日子时"));
    // The twentieth is written 二十, while the days after it take 廿, so both sides of that change
    // are checked.
    EXPECT_EQ(line(report("2008", "9", "19", "8"), "农历："), gbk("农历：戊子年八月二十日辰时"));
    EXPECT_EQ(line(report("2008", "9", "20", "8"), "农历："), gbk("农历：戊子年八月廿一日辰时"));
    // A list without a selected hour shows the empty text: 0 o'clock, "日" right before "时".
    Text none = report("2008", "9", "10", "");
    EXPECT_EQ(line(none, "公历："), gbk("公历：2008年9月10日时(星期三)"));
    EXPECT_EQ(line(none, "农历："), gbk("农历：戊子年八月十一日子时"));
    EXPECT_EQ(line(none, "八字："), gbk("八字：戊子  辛酉  癸丑  壬子"));
}

TEST_F(BirthDateReport, FiveElementLineWithAndWithoutMissing) {
    // All five elements occur here, so the bracket is left out altogether.
    EXPECT_EQ(line(report("1985", "3", "2", "9"), "五行："), gbk("五行：木土  土木  金水  金火"));
    EXPECT_EQ(line(report("1992", "2", "5", "3"), "五行："),
              gbk("五行：水金  水木  金水  金木 (五行缺火土)"));
}

TEST_F(BirthDateReport, DatesThatDoNotExist) {
    // The first item names the tuple type, which lets the others be plain braces. An empty year,
    // month or day counts as a date that does not exist, unlike an empty hour, which is read as 0.
    for (auto [y, m, d] : {std::tuple{"2009", "2", "29"},
                           {"2008", "2", "30"},
                           {"2008", "4", "31"},
                           {"", "2", "1"},
                           {"2008", "", "1"},
                           {"2008", "2", ""}}) {
        // The comparison is with the whole box: the refusal replaces even the name lines that
        // stood there before.
        EXPECT_EQ(report(y, m, d, "1"), gbk("所选时间不存在")) << y << "-" << m << "-" << d;
    }
    EXPECT_NE(report("2008", "2", "29", "1"), gbk("所选时间不存在"));
    // Outside the calendar's tables the date cannot be reported either.
    EXPECT_EQ(report("1800", "1", "1", "1"), gbk("所选时间不存在"));
}

TEST_F(BirthDateReport, YearsAtTheEdgesOfTheTables) {
    // 1949 and 2030 are the ends of the year list; every day of both gives a whole section.
    for (int year : {1949, 2030}) {
        // Hour 23 takes the following day's pillar, so 31 December 2030 also needs a day beyond
        // the end of the list.
        for (long long dn = platform::dayNumber(year, 1, 1);
             dn <= platform::dayNumber(year, 12, 31); ++dn) {
            DateTime d = platform::dateOfDayNumber(dn);
            Text r = report(std::to_string(year).c_str(), std::to_string(d.month).c_str(),
                            std::to_string(d.day).c_str(), "23");
            ASSERT_TRUE(r.ends_with(gbk("补上缺少的五行元素\r\n"))) << year << "-" << d.month;
            // Only the length is compared, which accepts whichever single element the year has but
            // not an empty or a longer value.
            ASSERT_EQ(line(r, "天运五行：").size(), gbk("天运五行：火").size());
            // Taking one off the size turns "greater than" into "at least as long as"; a leap
            // month makes the line longer by its 闰.
            ASSERT_GT(line(r, "农历：").size(), gbk("农历：甲子年正月初一日子时").size() - 1);
        }
    }
    // Outside 1930 … 2046 the lunar text is empty: the lunar line keeps "日", branch and "时".
    Text old = report("1925", "6", "1", "5");
    EXPECT_EQ(line(old, "农历："), gbk("农历：日卯时"));
    EXPECT_EQ(line(old, "生肖："), gbk("生肖："));
}

TEST(BirthDateTables, HourBranches) {
    const char* expected[] = {"子", "丑", "丑", "寅", "寅", "卯", "卯", "辰",
                              "辰", "巳", "巳", "午", "午", "未", "未", "申",
                              "申", "酉", "酉", "戌", "戌", "亥", "亥", "子"};
    // Every branch covers two hours and 子 lies across midnight, so the position is (h + 1) / 2,
    // modulo 12: 15 gives 8, 申, and 23 gives 12, back to 子.
    for (int h = 0; h < 24; ++h) EXPECT_EQ(branchOfHour(h), gbk(expected[h])) << h;
    EXPECT_EQ(branchOfHour(24), gbk("未知"));
    EXPECT_EQ(branchOfHour(-1), gbk("未知"));
    EXPECT_TRUE(hourBranchTable().starts_with(gbk("子 0\r\n丑 1\r\n")));
    EXPECT_TRUE(hourBranchTable().ends_with(gbk("子 23\r\n")));
    EXPECT_EQ(platform::countOccurrences(hourBranchTable(), "\r\n"), 24);
}

TEST(BirthDateTables, NayinOfEveryPillar) {
    // Each of the sixty pillars lies in exactly one entry, whose name ends in its element.
    auto entries = platform::splitText(platform::removeAll(nayinTable(), "\r\n"), gbk("，"));
    // The line breaks are removed first because they fall between entries and would otherwise stay
    // attached to the next one.
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_TRUE(nayinTable().starts_with(gbk("甲子乙丑海中金，丙寅丁卯炉中火，\r\n\r\n戊辰")));
    EXPECT_TRUE(nayinTable().ends_with(gbk("壬戌癸亥大海水")));
    for (int i = 0; i < 60; ++i) {
        Text pillar = platform::sexagenaryName(i);
        int hits = 0;
        for (const Text& e : entries) hits += platform::containsText(e, pillar) ? 1 : 0;
        EXPECT_EQ(hits, 1) << platform::toUtf8(pillar);
        NayinFields n = lookupNayin(pillar);
        // The entries follow the cycle with two neighbouring pillars in each, so pillar i stands
        // in entry i / 2.
        EXPECT_EQ(n.entry, entries[static_cast<std::size_t>(i / 2)]);
        // Two pillars fill the first 8 bytes and the three-character name the next 6. The element
        // is the name's last character, at byte 12.
        EXPECT_EQ(n.name, n.entry.substr(8));
        EXPECT_EQ(n.element, n.entry.substr(12));
    }
    NayinFields jz = lookupNayin(gbk("甲子"));
    EXPECT_EQ(jz.entry, gbk("甲子乙丑海中金"));
    EXPECT_EQ(jz.name, gbk("海中金"));
    EXPECT_EQ(jz.element, gbk("金"));
    EXPECT_EQ(lookupNayin(gbk("戊申")).name, gbk("太驿土"));
    EXPECT_EQ(lookupNayin(gbk("辛亥")).name, gbk("钗训金"));
    EXPECT_TRUE(lookupNayin("ab").entry.empty());
    EXPECT_TRUE(lookupNayin("").entry == gbk("甲子乙丑海中金"));  // the empty text is in any entry
}

TEST(BirthDateTables, ElementsOfPillars) {
    EXPECT_EQ(elementsOfPillar(gbk("甲子")), gbk("木水"));
    EXPECT_EQ(elementsOfPillar(gbk("癸亥")), gbk("水水"));
    EXPECT_EQ(elementsOfPillar(gbk("戊午")), gbk("土火"));
    EXPECT_EQ(elementsOfPillar(gbk("庚申")), gbk("金金"));
    // A character that is not in the table adds nothing to the result.
    EXPECT_EQ(elementsOfPillar(""), "");
    EXPECT_EQ(elementsOfPillar("ab"), "");
    elementsOfPillar("\xB9");  // half a character: whatever it finds, it must not crash
    EXPECT_TRUE(stemBranchElements().starts_with(gbk("天干： \r\n甲木\r\n")));
    EXPECT_NE(platform::findText(stemBranchElements(), gbk("癸水\r\n\r\n地支：\r\n子水\r\n")), -1);
    EXPECT_TRUE(stemBranchElements().ends_with(gbk("亥水\r\n")));
}

TEST(BirthDateTables, YearNamesAndNewYearOffsets) {
    auto names = platform::splitText(sexagenaryYearNames(), ",");
    ASSERT_EQ(names.size(), 119u);
    // The list runs from 1929 to 2047. Year 4 begins a cycle, so the name's index is the year
    // minus 4: 1984 gives 1980, a multiple of 60, and so 甲子.
    for (int k = 1; k <= 119; ++k)
        EXPECT_EQ(names[k - 1], platform::sexagenaryName(1928 + k - 4)) << 1928 + k;
    EXPECT_EQ(names.front(), gbk("己巳"));
    EXPECT_EQ(names[1984 - 1929], gbk("甲子"));
    EXPECT_EQ(names.back(), gbk("丁卯"));

    auto offsets = platform::splitText(lunarNewYearOffsets(), ",");
    ASSERT_EQ(offsets.size(), 117u);
    // An offset is the number of hours from the start of 1 January to the lunar new year: 888
    // hours in 2008 are 37 days, which leads to 7 February.
    struct {
        int year, hours;
    } telling[] = {{1930, 696}, {1931, 1128}, {1949, 672}, {1984, 768},
                   {2008, 888}, {2030, 792},  {2046, 864}};
    for (auto t : telling)
        EXPECT_EQ(platform::readCount(offsets[t.year - 1930]), t.hours) << t.year;
    for (const Text& o : offsets) {
        int h = platform::readCount(o);
        EXPECT_EQ(h % 24, 0);
        EXPECT_GE(h, 20 * 24);  // 21 January at the earliest
        EXPECT_LE(h, 50 * 24);  // 20 February at the latest
    }
}

TEST(BirthDateTables, LunarDateTexts) {
    EXPECT_EQ(formatLunarDate(DateTime{2008, 2, 7, 0}, gbk("%Y年%M%D")), gbk("戊子年正月初一"));
    // The lunar date changes at midnight, so 23 o'clock on the eve still belongs to the old year,
    // although the day pillar has already moved on.
    EXPECT_EQ(formatLunarDate(DateTime{2008, 2, 6, 23}, gbk("%Y年%M%D")), gbk("丁亥年腊月三十"));
    EXPECT_EQ(formatLunarDate(DateTime{2008, 2, 6, 23}, gbk("%y|%S")), gbk("丁亥|鼠"));
    // January 1930 before the festival still belongs to the lunar year of 1929, which is why the
    // year names begin one year before the offsets.
    EXPECT_EQ(formatLunarDate(DateTime{1930, 1, 29, 0}, gbk("%Y")), gbk("己巳"));
    EXPECT_EQ(formatLunarDate(DateTime{1930, 1, 30, 0}, gbk("%Y")), gbk("庚午"));
    EXPECT_EQ(formatLunarDate(DateTime{2046, 12, 31, 23}, gbk("%Y")), gbk("丙寅"));
    EXPECT_EQ(formatLunarDate(DateTime{1929, 12, 31, 0}, gbk("%Y")), "");
    // Outside 1930 to 2046 the whole result is empty; even the literal "x" of the pattern is
    // dropped.
    EXPECT_EQ(formatLunarDate(DateTime{2047, 1, 1, 0}, gbk("x%M")), "");
    EXPECT_EQ(formatLunarDate(DateTime{2023, 4, 19, 0}, gbk("%M%D")), gbk("闰二月廿九"));
}

TEST(FiveElementClosing, HeavyAndMissingTallies) {
    frame::initializeGlobals();
    // An element is heavy from four occurrences on: three 金 in the second case are not enough,
    // four in the third are. Missing elements are listed in the order 金木水火土, and characters such
    // as 未 count for none of them.
    struct Case {
        const char* tally;
        const char* heavy;
        const char* missing;
    } cases[] = {
        {"金金金金木", "金", "水火土"},       {"金木水火土  金木  水火  土金  木水", "无", "无"},
        {"金金金  金木水  火土", "金", "无"}, {"", "无", "金木水火土"},
        {"未未未未", "无", "金木水火土"},     {"水水水水火火火火  土", "水火", "金木"},
    };
    for (const auto& c : cases) {
        frame::globals().bossElementTally = gbk(c.tally);
        ReportBox box;
        appendClosingSection(box);
        Text expected = gbk("姓名生辰八字五行总计:") + gbk(c.tally) + "\r\n" +
                        gbk("偏重的五行元素:") + gbk(c.heavy) + "  " + gbk("缺少的五行元素:") +
                        gbk(c.missing) + "\r\n\r\n" +
                        gbk("公司取名用字建议:不带偏重的五行元素,补上缺少的五行元素\r\n");
        EXPECT_EQ(platform::toUtf8(box.text), platform::toUtf8(expected)) << c.tally;
    }
    frame::releaseGlobals();
}

TEST(FiveElementClosing, CountsAndReportText) {
    EXPECT_EQ(countOccurrences(gbk("金金金"), gbk("金")), 3);
    // Matches do not overlap: after the first 金金 only one character is left.
    EXPECT_EQ(countOccurrences(gbk("金金金"), gbk("金金")), 1);
    EXPECT_EQ(countOccurrences("", gbk("金")), 0);
    // 0xBD 0xF0 is 金; a text whose characters hold those bytes across a boundary does not match.
    EXPECT_EQ(countOccurrences(std::string("\xB0\xBD\xF0\xA1"), gbk("金")), 0);
    // The report text has to be empty before the two appends, since the check below compares all
    // of it.
    frame::initializeGlobals();
    appendReportText("ab");
    appendReportText(gbk("金"));
    EXPECT_EQ(frame::globals().birthReportText, "ab" + gbk("金"));
    frame::releaseGlobals();
}
