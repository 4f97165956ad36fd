#pragma once
// The small tables of the birth-date report and the routines that read them: the earthly
// branch of an hour, the 纳音 of a pillar, the elements of a pillar's stem and branch, and the
// lunar date text with the stem-branch name of the lunar year.
#include <string_view>

#include "platform/calendar/ChineseCalendar.h"
#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

// 24 lines "<branch> <hour>" CR LF, one per hour 0 … 23 (GBK).
const Text& hourBranchTable();
// 30 entries "<pillar><pillar><name>" separated by "，", with an extra CR LF CR LF after every
// second entry (GBK).
const Text& nayinTable();
// "天干：" … the ten stems with their elements, "地支：" … the twelve branches (GBK).
const Text& stemBranchElements();
// The stem-branch names of the years 1929 … 2047 separated by "," (GBK); entry k names 1928 + k.
const Text& sexagenaryYearNames();
// For each year 1930 … 2046 the hours from 1 January 00:00 to 正月初一 00:00, separated by ","
// (derived from the calendar once).
const Text& lunarNewYearOffsets();

// The branch of an hour 0 … 23; "未知" for any other number.
Text branchOfHour(int hour);

struct NayinFields {
    Text entry;    // the whole entry, e.g. 甲子乙丑海中金
    Text name;     // its last three characters, 海中金
    Text element;  // its last character, 金
};
// The first 纳音 entry that contains the pillar; all empty when none does.
NayinFields lookupNayin(std::string_view pillar);

// The elements of the pillar's stem and branch, joined: 甲子 gives 木水.
Text elementsOfPillar(std::string_view pillar);

// The pattern with "%Y" (ASCII case ignored) replaced by the stem-branch name of the lunar year
// of the date-time and the other fields by lunarDateFields; empty outside 1930 … 2046.
Text formatLunarDate(const platform::DateTime& t, std::string_view pattern);

}  // namespace tavimere::engine
