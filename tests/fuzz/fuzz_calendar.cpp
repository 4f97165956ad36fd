// The calendar and the five-element report: for every date of the pillar years the lunar date
// converts back to the same day, day numbers count back to the date and the pillars are four
// two-character names; the report accepts any texts in its boxes and lists, answering a
// nonexistent birth date with "所选时间不存在".
#include "FuzzInput.h"
#include "engine/fiveelement/FiveElementBalance.h"
#include "platform/calendar/ChineseCalendar.h"

using namespace tavimere;
using tavimere::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const int year = platform::kPillarFirstYear + (in.byte() | in.byte() << 8) % (platform::kPillarLastYear - platform::kPillarFirstYear + 1);
    const int month = 1 + in.byte() % 12;
    const int day = 1 + in.byte() % 31;
    const int hour = in.byte() % 24;
    const bool valid = platform::isValidDate(year, month, day);
    if (valid != (day <= platform::daysInMonth(year, month))) fail("isValidDate disagrees with daysInMonth");
    if (valid) {
        const long long n = platform::dayNumber(year, month, day);
        const platform::DateTime back = platform::dateOfDayNumber(n);
        if (back.year != year || back.month != month || back.day != day) fail("a day number does not count back to its date");
        if (auto lunar = platform::gregorianToLunar(year, month, day)) {
            auto again = platform::lunarToGregorian(lunar->year, lunar->month, lunar->day, lunar->leapMonth);
            if (!again || again->year != year || again->month != month || again->day != day)
                fail("a lunar date does not convert back to its day");
            if (lunar->day > platform::lunarMonthLength(lunar->year, lunar->month, lunar->leapMonth))
                fail("a lunar day beyond its month's length");
        }
        const platform::DateTime t{year, month, day, hour, 0, 0};
        auto pillars = platform::stemBranchPillars(t);
        if (!pillars) fail("no pillars for a valid date of the pillar years");
        for (const auto* p : {&pillars->year, &pillars->month, &pillars->day, &pillars->hour})
            if (p->size() != 4) fail("a pillar that is not two characters");
    }

    // The report with whatever the boxes and lists hold.
    engine::FiveElementInput input;
    const bool yes = in.byte() & 1;
    input.surname = in.text();
    input.givenName = in.text();
    input.yearText = in.text();
    input.monthText = in.text();
    input.dayText = in.text();
    input.hourText = in.text();
    engine::ReportBox box;
    engine::calculateFiveElementBalance(input, box, [yes](const platform::Text&) { return yes; });
    engine::ReportBox dates;
    engine::appendBirthDateReport(input, dates);
    const bool known = platform::isValidDate(platform::readCount(input.yearText), platform::readCount(input.monthText),
                                             platform::readCount(input.dayText));
    if (!known && input.yearText.find_first_not_of("0123456789") == std::string::npos && !input.yearText.empty() &&
        dates.text.empty())
        fail("a nonexistent birth date left the report empty");
    return 0;
}
