// The birth-date section of the five-element report and its closing section.
#include <array>

#include "engine/fiveelement/BirthDateTables.h"
#include "engine/fiveelement/FiveElementBalance.h"
#include "frame/Globals.h"
#include "platform/calendar/ChineseCalendar.h"

namespace tavimere::engine {

using platform::Case;
using platform::gbk;

namespace {

const char* const kCrLf = "\r\n";
const char* const kTwoBlanks = "  ";

// The five elements in the order the closing section names them.
const std::array<Text, 5>& elementCharacters() {
    static const std::array<Text, 5> e = {gbk("金"), gbk("木"), gbk("水"), gbk("火"), gbk("土")};
    return e;
}

}  // namespace

void appendReportText(std::string_view text) { frame::globals().birthReportText += text; }

int countOccurrences(std::string_view text, std::string_view marker) {
    return platform::countOccurrences(text, marker, Case::Exact);
}

void appendBirthDateReport(const FiveElementInput& input, ReportBox& box) {
    auto& g = frame::globals();
    const Text birth = input.yearText + gbk("年") + input.monthText + gbk("月") + input.dayText +
                       gbk("日") + input.hourText + gbk("时");
    auto t = platform::dateTimeFromText(birth);
    // A date outside the calendar's tables cannot be reported either; the year list never
    // offers one, but the core takes any text.
    auto pillars = t ? platform::stemBranchPillars(*t) : std::nullopt;
    if (!t || !pillars) {
        box.replace(gbk("所选时间不存在"));
        return;
    }

    g.birthReportText.clear();
    static const char* const kWeekdays[] = {"星期日", "星期一", "星期二", "星期三",
                                            "星期四", "星期五", "星期六"};
    appendReportText(gbk("公历：") + birth + "(" + gbk(kWeekdays[platform::weekdayOf(*t)]) + ")" +
                     kCrLf);
    appendReportText(gbk("农历：") + formatLunarDate(*t, gbk("%Y年%M%D")) + gbk("日") +
                     branchOfHour(platform::readCount(input.hourText)) + gbk("时") + kCrLf);

    Text festival;
    if (auto first = platform::lunarToGregorian(platform::readCount(input.yearText), 1, 1, false))
        festival = platform::takeTextAfter(platform::dateText(*first), gbk("年"));
    appendReportText(gbk("春节：") + festival + kCrLf);

    const Text* four[] = {&pillars->year, &pillars->month, &pillars->day, &pillars->hour};
    for (std::size_t i = 0; i < 4; ++i) {
        NayinFields n = lookupNayin(*four[i]);
        g.pillarNayinFields[3 * i] = n.entry;
        g.pillarNayinFields[3 * i + 1] = n.name;
        g.pillarNayinFields[3 * i + 2] = n.element;
    }
    appendReportText(gbk("天运五行：") + g.pillarNayinFields[2] + kCrLf);
    appendReportText(gbk("纳音：") + g.pillarNayinFields[1] + kTwoBlanks + g.pillarNayinFields[4] +
                     kTwoBlanks + g.pillarNayinFields[7] + kTwoBlanks + g.pillarNayinFields[10] +
                     kCrLf);
    appendReportText(gbk("八字：") + pillars->year + kTwoBlanks + pillars->month + kTwoBlanks +
                     pillars->day + kTwoBlanks + pillars->hour + kCrLf);

    Text p = elementsOfPillar(pillars->year) + kTwoBlanks + elementsOfPillar(pillars->month) +
             kTwoBlanks + elementsOfPillar(pillars->day) + kTwoBlanks +
             elementsOfPillar(pillars->hour);
    g.bossElementTally += kTwoBlanks + p;
    Text missing;
    for (const Text& e : elementCharacters())
        if (!platform::containsText(p, e, Case::Exact)) missing += e;
    appendReportText(gbk("五行：") + p +
                     (missing.empty() ? Text() : gbk(" (五行缺") + missing + ")") + kCrLf);
    appendReportText(gbk("生肖：") + formatLunarDate(*t, "%S"));

    box.append(g.birthReportText + kCrLf + kCrLf);
    appendClosingSection(box);
}

void appendClosingSection(ReportBox& box) {
    const Text& tally = frame::globals().bossElementTally;
    box.append(gbk("姓名生辰八字五行总计:") + tally + kCrLf);
    Text heavy, missing;
    for (const Text& e : elementCharacters()) {
        int n = countOccurrences(tally, e);
        if (n > 3) heavy += e;
        if (n < 1) missing += e;
    }
    if (heavy.empty()) heavy = gbk("无");
    if (missing.empty()) missing = gbk("无");
    box.append(gbk("偏重的五行元素:") + heavy + kTwoBlanks);
    box.append(gbk("缺少的五行元素:") + missing + kCrLf + kCrLf);
    box.append(gbk("公司取名用字建议:不带偏重的五行元素,补上缺少的五行元素") + kCrLf);
}

}  // namespace tavimere::engine
