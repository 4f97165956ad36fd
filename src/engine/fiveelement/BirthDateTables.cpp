#include "engine/fiveelement/BirthDateTables.h"

#include <array>
#include <vector>

namespace tavimere::engine {

using platform::Case;
using platform::gbk;

namespace {

const char* const kCrLf = "\r\n";

constexpr int kFirstOffsetYear = 1930;
constexpr int kOffsetYears = 117;  // 1930 … 2046

Text buildHourBranchTable() {
    static const char* const kBranches[] = {"子", "丑", "丑", "寅", "寅", "卯", "卯", "辰",
                                            "辰", "巳", "巳", "午", "午", "未", "未", "申",
                                            "申", "酉", "酉", "戌", "戌", "亥", "亥", "子"};
    Text t;
    for (int h = 0; h < 24; ++h) t += gbk(kBranches[h]) + " " + platform::decimalText(h) + kCrLf;
    return t;
}

Text buildNayinTable() {
    static const char* const kEntries[] = {
        "甲子乙丑海中金", "丙寅丁卯炉中火", "戊辰己巳大林木", "庚午辛未路旁土", "壬申癸酉剑锋金",
        "甲戌乙亥山头火", "丙子丁丑涧下水", "戊寅己卯城头土", "庚辰辛巳白腊金", "壬午癸未杨柳木",
        "甲申乙酉泉中水", "丙戌丁亥屋上土", "戊子己丑霹雳火", "庚寅辛卯松柏木", "壬辰癸巳长流水",
        "甲午乙未沙中金", "丙申丁酉山下火", "戊戌己亥平地木", "庚子辛丑壁上土", "壬寅癸卯金箔金",
        "甲辰乙巳复灯火", "丙午丁未天河水", "戊申己酉太驿土", "庚戌辛亥钗训金", "壬子癸丑桑怀木",
        "甲寅乙卯大溪水", "丙辰丁巳沙中土", "戊午己未天上火", "庚申辛酉石榴木", "壬戌癸亥大海水"};
    Text t;
    for (int i = 0; i < 30; ++i) {
        if (i > 0) {
            t += gbk("，");
            if (i % 2 == 0) t += std::string(kCrLf) + kCrLf;
        }
        t += gbk(kEntries[i]);
    }
    return t;
}

Text buildStemBranchElements() {
    static const char* const kStems[] = {"甲木", "乙木", "丙火", "丁火", "戊土",
                                         "己土", "庚金", "辛金", "壬水", "癸水"};
    static const char* const kBranches[] = {"子水", "丑土", "寅木", "卯木", "辰土", "巳火",
                                            "午火", "未土", "申金", "酉金", "戌土", "亥水"};
    Text t = gbk("天干：") + " " + kCrLf;
    for (const char* s : kStems) t += gbk(s) + kCrLf;
    t += kCrLf;
    t += gbk("地支：") + kCrLf;
    for (const char* b : kBranches) t += gbk(b) + kCrLf;
    return t;
}

Text buildLunarNewYearOffsets() {
    Text t;
    for (int y = kFirstOffsetYear; y < kFirstOffsetYear + kOffsetYears; ++y) {
        if (y > kFirstOffsetYear) t += ",";
        long long hours = -1;
        if (auto first = platform::lunarToGregorian(y, 1, 1, false))
            hours = platform::wholeHoursBetween(platform::DateTime{y, 1, 1}, *first);
        t += platform::decimalText(hours);
    }
    return t;
}

struct HourBranches {
    std::array<Text, 24> branch;
};

const std::vector<Text>& nayinEntries() {
    static const std::vector<Text> entries =
        platform::splitText(platform::removeAll(nayinTable(), kCrLf), gbk("，"));
    return entries;
}

const std::vector<Text>& offsetEntries() {
    static const std::vector<Text> e = platform::splitText(lunarNewYearOffsets(), ",");
    return e;
}

const std::vector<Text>& yearNameEntries() {
    static const std::vector<Text> e = platform::splitText(sexagenaryYearNames(), ",");
    return e;
}

// Entry n (from 1) of a list, empty when there is none.
const Text& entry(const std::vector<Text>& list, long long n) {
    static const Text none;
    return (n >= 1 && n <= static_cast<long long>(list.size()))
               ? list[static_cast<std::size_t>(n - 1)]
               : none;
}

}  // namespace

const Text& hourBranchTable() {
    static const Text t = buildHourBranchTable();
    return t;
}

const Text& nayinTable() {
    static const Text t = buildNayinTable();
    return t;
}

const Text& stemBranchElements() {
    static const Text t = buildStemBranchElements();
    return t;
}

const Text& sexagenaryYearNames() {
    static const Text t =
        gbk("己巳,庚午,辛未,壬申,癸酉,甲戌,乙亥,丙子,丁丑,戊寅,己卯,庚辰,辛巳,壬午,癸未,甲申,乙酉,"
            "丙戌,丁亥,戊子,己丑,庚寅,辛卯,壬辰,癸巳,甲午,乙未,丙申,丁酉,戊戌,己亥,庚子,辛丑,壬寅,"
            "癸卯,甲辰,乙巳,丙午,丁未,戊申,己酉,庚戌,辛亥,壬子,癸丑,甲寅,乙卯,丙辰,丁巳,戊午,己未,"
            "庚申,辛酉,壬戌,癸亥,甲子,乙丑,丙寅,丁卯,戊辰,己巳,庚午,辛未,壬申,癸酉,甲戌,乙亥,丙子,"
            "丁丑,戊寅,己卯,庚辰,辛巳,壬午,癸未,甲申,乙酉,丙戌,丁亥,戊子,己丑,庚寅,辛卯,壬辰,癸巳,"
            "甲午,乙未,丙申,丁酉,戊戌,己亥,庚子,辛丑,壬寅,癸卯,甲辰,乙巳,丙午,丁未,戊申,己酉,庚戌,"
            "辛亥,壬子,癸丑,甲寅,乙卯,丙辰,丁巳,戊午,己未,庚申,辛酉,壬戌,癸亥,甲子,乙丑,丙寅,丁卯");
    return t;
}

const Text& lunarNewYearOffsets() {
    static const Text t = buildLunarNewYearOffsets();
    return t;
}

Text branchOfHour(int hour) {
    static const HourBranches table = [] {
        HourBranches h;
        for (const Text& line : platform::splitText(hourBranchTable(), kCrLf)) {
            Text hourText = platform::takeTextAfter(line, " ");
            int n = platform::readCount(hourText);
            if (n >= 0 && n < 24 && h.branch[static_cast<std::size_t>(n)].empty())
                h.branch[static_cast<std::size_t>(n)] = platform::takeTextBefore(line, " ");
        }
        return h;
    }();
    if (hour < 0 || hour > 23) return gbk("未知");
    return table.branch[static_cast<std::size_t>(hour)];
}

NayinFields lookupNayin(std::string_view pillar) {
    for (const Text& e : nayinEntries()) {
        if (!platform::containsText(e, pillar, Case::Exact)) continue;
        NayinFields f;
        f.entry = e;
        if (e.size() >= 6) f.name = e.substr(e.size() - 6);
        if (e.size() >= 2) f.element = e.substr(e.size() - 2);
        return f;
    }
    return {};
}

Text elementsOfPillar(std::string_view pillar) {
    auto elementOf = [](std::string_view part) -> Text {
        if (part.empty()) return {};
        return platform::takeTextBefore(platform::takeTextAfter(stemBranchElements(), part), kCrLf);
    };
    std::string_view stem = pillar.substr(0, std::min<std::size_t>(2, pillar.size()));
    std::string_view branch = pillar.size() >= 2 ? pillar.substr(pillar.size() - 2) : pillar;
    return elementOf(stem) + elementOf(branch);
}

Text formatLunarDate(const platform::DateTime& t, std::string_view pattern) {
    int y = platform::yearOf(t);
    long long h = platform::wholeHoursBetween(platform::DateTime{y, 1, 1}, t);
    long long f = static_cast<long long>(y) - kFirstOffsetYear + 1;
    if (f < 1 || f > kOffsetYears) return {};
    long long x = platform::readCount(entry(offsetEntries(), f));
    const Text& name = entry(yearNameEntries(), h >= x ? f + 1 : f);
    Text withYear = platform::replaceAll(pattern, "%Y", name, Case::IgnoreAscii);
    return platform::lunarDateFields(t, withYear);
}

}  // namespace tavimere::engine
