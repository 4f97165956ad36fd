/*
 * Converts between Gregorian and Chinese lunar dates and names the stem-branch pillars of a
 * moment, using two embedded text tables. The tables are parsed and checked at the first lookup,
 * then kept for the life of the process and only read. Date arithmetic runs on day numbers counted
 * from 1 January 1970: a date becomes a day number, which is placed within a lunar year's run of
 * month lengths or, with the time added, compared with the solar terms. The results are put into
 * words from one shared set of GBK names. A date outside the tables gives an empty optional, an
 * empty text or zero.
 */
#include "platform/calendar/ChineseCalendar.h"

#include <array>
#include <charconv>
#include <vector>

#include "platform/EmbeddedData.h"

namespace tavimere::platform {
namespace {

// Added to the term instants on loading and taken off again by solarTermInstant; the two uses must
// stay a pair.
constexpr long long kBeijingOffsetSeconds = 8 * 3600;
constexpr int kTermsPerYear = 24;

// Rounds down where the plain division rounds towards zero: -1 / 400 is 0, but floorDiv(-1, 400)
// is -1. Day numbers before 1970 are negative and need this.
long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
// For a positive b the result lies in 0 to b - 1, so it can serve as a table index even for a
// negative a: floorMod(-1, 60) is 59.
long long floorMod(long long a, long long b) { return a - floorDiv(a, b) * b; }

// --- the tables -----------------------------------------------------------------------------

struct LunarYearEntry {
    int year = 0;
    long long firstDay = 0;    // day number of 正月初一
    int leapMonth = 0;         // 0 = none
    // Twelve entries, or thirteen in a leap year. With leapMonth 4, index 3 is month 4, index 4
    // the leap month 4 and index 5 month 5.
    std::vector<int> lengths;  // day counts in order; the leap month follows its namesake
};

long long daysOfLunarYear(const LunarYearEntry& e) {
    long long n = 0;
    for (int l : e.lengths) n += l;
    return n;
}

struct CalendarTables {
    int firstLunarYear = 0;
    std::vector<LunarYearEntry> lunarYears;
    int firstTermYear = 0;
    // Row 0 belongs to firstTermYear and the years follow without gaps. The even positions of a
    // row are the terms that open a pillar month.
    std::vector<std::array<long long, kTermsPerYear>> terms;  // Beijing wall-clock seconds
};

// Numbers of one table line; a "YYYY-MM-DD" field gives its day number.
bool readFields(std::string_view line, std::vector<long long>& out) {
    // The caller reuses one vector for all lines, so the last line's numbers must go first. After
    // a false answer it may hold part of a line.
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        std::string_view field = line.substr(i, end - i);
        // The shape alone decides: ten characters with dashes at positions 4 and 7 are a date,
        // anything else must be one whole decimal number.
        if (field.size() == 10 && field[4] == '-' && field[7] == '-') {
            int y = 0, m = 0, d = 0;
            auto r1 = std::from_chars(field.data(), field.data() + 4, y);
            auto r2 = std::from_chars(field.data() + 5, field.data() + 7, m);
            auto r3 = std::from_chars(field.data() + 8, field.data() + 10, d);
            if (r1.ec != std::errc() || r2.ec != std::errc() || r3.ec != std::errc() ||
                !isValidDate(y, m, d))
                return false;
            out.push_back(dayNumber(y, m, d));
        } else {
            long long v = 0;
            auto r = std::from_chars(field.data(), field.data() + field.size(), v);
            if (r.ec != std::errc() || r.ptr != field.data() + field.size()) return false;
            out.push_back(v);
        }
        i = end;
    }
    return true;
}

template <typename F>
void forEachLine(std::string_view text, F&& f) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        // Moved on before the line is looked at, so that the continue below cannot loop on the
        // same line. A last line without a line end puts pos past the size and ends the loop.
        pos = nl + 1;
        if (line.empty() || line[0] == '#' || line[0] == '\r' || line[0] == '\0') continue;
        f(line);
    }
}

CalendarTables loadTables() {
    CalendarTables t;
    std::vector<long long> fields;
    if (auto months = embeddedFile("calendar/lunar_months.txt")) {
        // forEachLine cannot be stopped, so after the first bad line this flag turns the remaining
        // calls into no-ops.
        bool ok = true;
        forEachLine(*months, [&](std::string_view line) {
            if (!ok) return;
            // Year, first day and leap month come before the 12 or 13 month lengths, which makes
            // 15 or 16 fields.
            if (!readFields(line, fields) || fields.size() < 15 || fields.size() > 16) {
                ok = false;
                return;
            }
            LunarYearEntry e;
            e.year = static_cast<int>(fields[0]);
            e.firstDay = fields[1];
            e.leapMonth = static_cast<int>(fields[2]);
            e.lengths.assign(fields.begin() + 3, fields.end());
            // Both sides must agree: no leap month goes with exactly 12 lengths, a leap month with
            // 13. monthSlot and gregorianToLunar index the list relying on this.
            bool leapCountOk = (e.leapMonth == 0) == (e.lengths.size() == 12);
            // Each lunar year starts the day after the last one ended.
            bool follows =
                t.lunarYears.empty() ||
                (e.year == t.lunarYears.back().year + 1 &&
                 e.firstDay == t.lunarYears.back().firstDay + daysOfLunarYear(t.lunarYears.back()));
            if (!leapCountOk || !follows || e.leapMonth < 0 || e.leapMonth > 12) {
                ok = false;
                return;
            }
            t.lunarYears.push_back(std::move(e));
        });
        // One bad line discards the whole table, since lunarYearEntry finds a year by its distance
        // from the first one and a gap would shift the later years.
        if (!ok) t.lunarYears.clear();
        if (!t.lunarYears.empty()) t.firstLunarYear = t.lunarYears.front().year;
    }
    if (auto terms = embeddedFile("calendar/solar_terms.txt")) {
        bool ok = true;
        forEachLine(*terms, [&](std::string_view line) {
            if (!ok) return;
            // A row is the year and its 24 instants, and each row's year must be one more than the
            // row before, as termsOf also indexes by distance.
            if (!readFields(line, fields) || fields.size() != 1 + kTermsPerYear ||
                (!t.terms.empty() && fields[0] != t.firstTermYear + (long long)t.terms.size())) {
                ok = false;
                return;
            }
            if (t.terms.empty()) t.firstTermYear = static_cast<int>(fields[0]);
            std::array<long long, kTermsPerYear> row{};
            // Shifted to Beijing wall-clock time so that stemBranchPillars can compare a row
            // directly with the seconds of a DateTime.
            for (int i = 0; i < kTermsPerYear; ++i) row[i] = fields[1 + i] + kBeijingOffsetSeconds;
            t.terms.push_back(row);
        });
        if (!ok) t.terms.clear();
    }
    return t;
}

const CalendarTables& tables() {
    // A function-local static is initialised once even when several threads arrive together. The
    // table is const afterwards, so reading it takes no lock.
    static const CalendarTables t = loadTables();
    return t;
}

// The pointer leads into the static table and stays valid; null means the year is not covered. The
// subtraction is done in long long so that an extreme year cannot overflow.
const LunarYearEntry* lunarYearEntry(int lunarYear) {
    const auto& t = tables();
    long long i = static_cast<long long>(lunarYear) - t.firstLunarYear;
    if (t.lunarYears.empty() || i < 0 || i >= static_cast<long long>(t.lunarYears.size()))
        return nullptr;
    return &t.lunarYears[static_cast<std::size_t>(i)];
}

// Position of a month in a lunar year's list, or -1.
int monthSlot(const LunarYearEntry& e, int month, bool leap) {
    if (month < 1 || month > 12) return -1;
    // The leap month stands right after its namesake, whose index is month - 1, so its own index
    // equals the month number. Asking for a leap month the year does not have gives -1.
    if (leap) return e.leapMonth == month ? month : -1;
    // Months after the leap month are pushed back by one place: with leapMonth 4, month 4 is at
    // index 3 and month 5 at index 5; without a leap month, month 5 is at index 4.
    return (e.leapMonth != 0 && month > e.leapMonth) ? month : month - 1;
}

const std::array<long long, kTermsPerYear>* termsOf(int year) {
    const auto& t = tables();
    long long i = static_cast<long long>(year) - t.firstTermYear;
    if (t.terms.empty() || i < 0 || i >= static_cast<long long>(t.terms.size())) return nullptr;
    return &t.terms[static_cast<std::size_t>(i)];
}

// --- names --------------------------------------------------------------------------------

struct Names {
    std::array<Text, 10> stems;
    std::array<Text, 12> branches;
    std::array<Text, 12> animals;
    std::array<Text, 12> months;
    std::array<Text, 31> days;  // index 1 … 30
    Text leap;
    Text yearMark, monthMark, dayMark, hourMark;
};

// Built once, at first use, from the literals below. Each Chinese character takes two bytes in
// GBK, a width that dateTimeFromText and lunarDateFields count on.
const Names& names() {
    static const Names n = [] {
        Names r;
        const char* stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
        const char* branches[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                  "午", "未", "申", "酉", "戌", "亥"};
        const char* animals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                 "马", "羊", "猴", "鸡", "狗", "猪"};
        const char* months[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                "七月", "八月", "九月", "十月", "冬月", "腊月"};
        // The empty entry 0 lets a digit be its own index.
        const char* digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
        for (int i = 0; i < 10; ++i) r.stems[i] = gbk(stems[i]);
        for (int i = 0; i < 12; ++i) {
            r.branches[i] = gbk(branches[i]);
            r.animals[i] = gbk(animals[i]);
            r.months[i] = gbk(months[i]);
        }
        // Days 1 to 10 take 初, 11 to 19 take 十 and 21 to 29 take 廿; 20 and 30 have words of their
        // own. Entry 0 stays empty, so a day number indexes the array directly.
        for (int d = 1; d <= 30; ++d) {
            std::string u;
            if (d <= 10)
                u = std::string("初") + digits[d];
            else if (d < 20)
                u = std::string("十") + digits[d - 10];
            else if (d == 20)
                u = "二十";
            else if (d < 30)
                u = std::string("廿") + digits[d - 20];
            else
                u = "三十";
            r.days[d] = gbk(u);
        }
        r.leap = gbk("闰");
        r.yearMark = gbk("年");
        r.monthMark = gbk("月");
        r.dayMark = gbk("日");
        r.hourMark = gbk("时");
        return r;
    }();
    return n;
}

// The indexes are not checked: stem must be 0 to 9 and branch 0 to 11. The result is four bytes,
// the stem in the first two and the branch in the last two.
Text pillarText(int stem, int branch) {
    const Names& n = names();
    Text s;
    s.reserve(4);
    s += n.stems[static_cast<std::size_t>(stem)];
    s += n.branches[static_cast<std::size_t>(branch)];
    return s;
}

// The day number of 1 January 1901, a 己卯 day (cycle position 15).
constexpr long long kDay1901 = -25202;
// Positions count from 甲子 = 0. 15 % 10 = 5 gives 己 and 15 % 12 = 3 gives 卯.
constexpr int kCycle1901 = 15;

// An unsigned decimal of at most nine digits, the whole piece; -1 otherwise.
long long readDecimal(std::string_view s) {
    // Nine digits stay below the int limit, so callers can narrow the result with a cast. An empty
    // piece is refused here; a caller that allows one must test for it first.
    if (s.empty() || s.size() > 9) return -1;
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

// --- ordinary dates -------------------------------------------------------------------------

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for a month that does not exist makes isValidDate refuse it, whatever the day.
    if (month < 1 || month > 12) return 0;
    return (month == 2 && isLeapYear(year)) ? 29 : kDays[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}

bool isValidDateTime(const DateTime& t) {
    return isValidDate(t.year, t.month, t.day) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// Howard Hinnant's days-from-civil.
long long dayNumber(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day becomes the last day of its year.
    long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
    long long era = floorDiv(y, 400);
    long long yoe = y - era * 400;
    long long mp = (month + 9) % 12;
    // (153 * mp + 2) / 5 is the number of days before month mp, with March as 0: 0, 31, 61, 92 and
    // so on.
    long long doy = (153 * mp + 2) / 5 + day - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 moves the zero point to 1 January 1970. For 1
    // March 2000, era is 5 and doe is 0, so the result is 730485 - 719468 = 11017.
    return era * 146097 + doe - 719468;
}

// The inverse of dayNumber; only the date part is set. Day 11017 gives z = 730485, era 5 and doe
// 0, which leads back to 1 March 2000.
DateTime dateOfDayNumber(long long days) {
    long long z = days + 719468;
    long long era = floorDiv(z, 146097);
    long long doe = z - era * 146097;
    // The corrections take the leap days out before dividing by 365. On the last day of an era,
    // doe is 146096 and (146096 - 100 + 4 - 1) / 365 = 399; without them it would come out as year
    // 400.
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    return t;
}

// Seconds since 1970-01-01 00:00 on the same wall clock, with no time zone applied. Two results
// can be compared only when both times come from the same zone.
long long wallSeconds(const DateTime& t) {
    return dayNumber(t.year, t.month, t.day) * 86400 + t.hour * 3600LL + t.minute * 60LL + t.second;
}

std::optional<DateTime> dateTimeFromText(std::string_view text) {
    const Names& n = names();
    // Positions count from 1 and a mark is two bytes long, so each search goes on at the last mark
    // + 2. In "2024年5月6日7时" the marks are at y = 5, m = 8, d = 11 and h = 14.
    int y = findText(text, n.yearMark, Case::Exact);
    if (y < 1) return std::nullopt;
    int m = findText(text, n.monthMark, Case::Exact, y + 2);
    if (m < 1) return std::nullopt;
    int d = findText(text, n.dayMark, Case::Exact, m + 2);
    if (d < 1) return std::nullopt;
    int h = findText(text, n.hourMark, Case::Exact, d + 2);
    // The hour mark must be the last thing in the text: with h = 14 its second byte is byte 15,
    // the text's size.
    if (h < 1 || static_cast<std::size_t>(h + 1) != text.size()) return std::nullopt;
    long long year = readDecimal(text.substr(0, static_cast<std::size_t>(y - 1)));
    // With y = 5 and m = 8 this takes one byte from offset 6, the "5". The day and hour pieces are
    // cut in the same way.
    long long month = readDecimal(text.substr(y + 1, static_cast<std::size_t>(m - y - 2)));
    long long day = readDecimal(text.substr(m + 1, static_cast<std::size_t>(d - m - 2)));
    std::string_view hourText = text.substr(d + 1, static_cast<std::size_t>(h - d - 2));
    // The hour digits may be left out, which reads as hour 0; the hour mark itself may not.
    long long hour = hourText.empty() ? 0 : readDecimal(hourText);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || hour > 23) return std::nullopt;
    if (!isValidDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)))
        return std::nullopt;
    DateTime t;
    t.year = static_cast<int>(year);
    t.month = static_cast<int>(month);
    t.day = static_cast<int>(day);
    t.hour = static_cast<int>(hour);
    return t;
}

// The text has no hour part, so dateTimeFromText, which requires the hour mark, does not accept
// it.
Text dateText(const DateTime& t) {
    const Names& n = names();
    return decimalText(t.year) + n.yearMark + decimalText(t.month) + n.monthMark +
           decimalText(t.day) + n.dayMark;
}

// Sunday is 0 and Saturday 6. Day 0 gives 4, Thursday, and day -4 (28 December 1969) gives 0,
// Sunday.
int weekdayOf(const DateTime& t) {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(floorMod(dayNumber(t.year, t.month, t.day) + 4, 7));
}

int yearOf(const DateTime& t) { return t.year; }

// The part of an hour is dropped towards zero in both directions: 90 minutes forward is 1, 90
// minutes back is -1.
long long wholeHoursBetween(const DateTime& from, const DateTime& to) {
    return (wallSeconds(to) - wallSeconds(from)) / 3600;
}

// --- lunar dates ----------------------------------------------------------------------------

std::optional<LunarDate> gregorianToLunar(int year, int month, int day) {
    if (!isValidDate(year, month, day)) return std::nullopt;
    long long dn = dayNumber(year, month, day);
    // 正月初一 falls in January or February of the Gregorian year of the same number.
    const LunarYearEntry* e = lunarYearEntry(year);
    // A date before this year's 正月初一 belongs to the lunar year before. This also serves the first
    // weeks of the Gregorian year after the table's last lunar year.
    if (e == nullptr || dn < e->firstDay) e = lunarYearEntry(year - 1);
    if (e == nullptr || dn < e->firstDay) return std::nullopt;
    long long offset = dn - e->firstDay;
    int number = 0;
    for (std::size_t slot = 0; slot < e->lengths.size(); ++slot) {
        // The leap month's index equals leapMonth. It does not advance the number, so it is
        // reported under its namesake's number with leap set.
        bool leap = e->leapMonth != 0 && static_cast<int>(slot) == e->leapMonth;
        if (!leap) ++number;
        if (offset < e->lengths[slot])
            return LunarDate{e->year, number, static_cast<int>(offset) + 1, leap};
        // What remains is the offset into the next month. With a first month of 29 days, offset 30
        // becomes 1 and is answered as month 2, day 2.
        offset -= e->lengths[slot];
    }
    // Reached when the date lies past the end of the last lunar year in the table.
    return std::nullopt;
}

std::optional<DateTime> lunarToGregorian(int lunarYear, int lunarMonth, int lunarDay,
                                         bool leapMonth) {
    const LunarYearEntry* e = lunarYearEntry(lunarYear);
    if (e == nullptr) return std::nullopt;
    int slot = monthSlot(*e, lunarMonth, leapMonth);
    // Day 30 of a 29-day month is refused here rather than running on into the next month.
    if (slot < 0 || lunarDay < 1 || lunarDay > e->lengths[static_cast<std::size_t>(slot)])
        return std::nullopt;
    // Day 1 of the first month is firstDay itself, hence the - 1; the loop then adds the lengths
    // of the months before the slot, a leap month among them.
    long long dn = e->firstDay + lunarDay - 1;
    for (int i = 0; i < slot; ++i) dn += e->lengths[static_cast<std::size_t>(i)];
    return dateOfDayNumber(dn);
}

int lunarMonthLength(int lunarYear, int lunarMonth, bool leapMonth) {
    const LunarYearEntry* e = lunarYearEntry(lunarYear);
    if (e == nullptr) return 0;
    int slot = monthSlot(*e, lunarMonth, leapMonth);
    return slot < 0 ? 0 : e->lengths[static_cast<std::size_t>(slot)];
}

// 0 stands both for a year without a leap month and for a year the table does not cover.
int leapMonthOf(int lunarYear) {
    const LunarYearEntry* e = lunarYearEntry(lunarYear);
    return e == nullptr ? 0 : e->leapMonth;
}

Text lunarMonthName(int month, bool leapMonth) {
    if (month < 1 || month > 12) return {};
    const Names& n = names();
    return leapMonth ? n.leap + n.months[static_cast<std::size_t>(month - 1)]
                     : n.months[static_cast<std::size_t>(month - 1)];
}

Text lunarDayName(int day) {
    if (day < 1 || day > 30) return {};
    return names().days[static_cast<std::size_t>(day)];
}

// --- pillars --------------------------------------------------------------------------------

std::optional<long long> solarTermInstant(int year, int termIndex) {
    const auto* row = termsOf(year);
    if (row == nullptr || termIndex < 0 || termIndex >= kTermsPerYear) return std::nullopt;
    // Taking the offset off again turns Beijing wall-clock seconds into seconds since 1970 in UTC.
    return (*row)[static_cast<std::size_t>(termIndex)] - kBeijingOffsetSeconds;
}

// Index 0 is 甲子 and any other number wraps round: 60 is 甲子 again and -1 is 癸亥.
Text sexagenaryName(long long index) {
    int i = static_cast<int>(floorMod(index, 60));
    return pillarText(i % 10, i % 12);
}

// The day here runs from midnight to midnight; the change at 23:00 is made only in
// stemBranchPillars. 1 January 1970 gives 15 + 25202 = 25217, position 17, which is 辛巳.
int dayCyclePosition(int year, int month, int day) {
    return static_cast<int>(floorMod(kCycle1901 + dayNumber(year, month, day) - kDay1901, 60));
}

// The time is taken as Beijing wall-clock time, as that is how the term rows are stored.
std::optional<StemBranchPillars> stemBranchPillars(const DateTime& t) {
    if (!isValidDateTime(t) || t.year < kPillarFirstYear || t.year > kPillarLastYear)
        return std::nullopt;
    const auto* thisYear = termsOf(t.year);
    const auto* lastYear = termsOf(t.year - 1);
    if (thisYear == nullptr || lastYear == nullptr) return std::nullopt;
    long long dn = dayNumber(t.year, t.month, t.day);
    long long at = dn * 86400 + t.hour * 3600LL + t.minute * 60LL + t.second;

    // The jie term most recently begun: 小寒 (k = 0) opens 丑, 立春 (k = 1) opens 寅, …,
    // 大雪 (k = 11) opens 子. Before this year's 小寒 it is last year's 大雪.
    int k = -1;
    // Searched from the latest term back, so the first match is the one in force. A term counts
    // from its exact second, and 2 * j skips the terms between, which open no month.
    for (int j = 11; j >= 0; --j) {
        if (at >= (*thisYear)[static_cast<std::size_t>(2 * j)]) {
            k = j;
            break;
        }
    }
    int pillarYear = (k >= 1) ? t.year : t.year - 1;  // the year turns at 立春
    // k = 0 gives 1 (丑), k = 1 gives 2 (寅) and k = 11 wraps to 0 (子), the same branch as before
    // 小寒.
    int monthBranch = (k < 0) ? 0 : (k + 1) % 12;

    // Year 4 is a 甲子 year, hence the - 4. For 2024, 2020 gives stem 0 and branch 4, 甲辰.
    int yearStem = static_cast<int>(floorMod(pillarYear - 4, 10));
    int yearBranch = static_cast<int>(floorMod(pillarYear - 4, 12));
    // 五虎遁: the 寅 month of a 甲 or 己 year is 丙寅, of a 乙 or 庚 year 戊寅, and so on.
    int firstMonthStem = (yearStem % 5 * 2 + 2) % 10;
    // Counted in months from 寅, with which the pillar year begins, so 子 and 丑 are 10 and 11 months
    // on. In a 甲 year 寅 has stem 2, and 子 gets (2 + 10) % 10 = 2, 丙子.
    int monthStem = (firstMonthStem + (monthBranch - 2 + 12) % 12) % 10;

    // The day pillar changes at 23:00, when the 子 hour begins, not at midnight. The hour stem
    // below is derived from this moved day, so the two stay in step.
    int dayPos =
        static_cast<int>(floorMod(kCycle1901 + dn - kDay1901 + (t.hour >= 23 ? 1 : 0), 60));
    int dayStem = dayPos % 10;
    // Two-hour spans starting at odd hours: 23 and 0 give 0 (子), 1 and 2 give 1 (丑), 3 and 4 give
    // 2 (寅).
    int hourBranch = ((t.hour + 1) / 2) % 12;
    // 五鼠遁: the 子 hour of a 甲 or 己 day is 甲子, of a 乙 or 庚 day 丙子, and so on.
    int hourStem = (dayStem % 5 * 2 + hourBranch) % 10;

    StemBranchPillars p;
    p.year = pillarText(yearStem, yearBranch);
    p.month = pillarText(monthStem, monthBranch);
    p.day = pillarText(dayStem, dayPos % 12);
    p.hour = pillarText(hourStem, hourBranch);
    return p;
}

// A field that cannot be worked out is replaced by nothing, so no placeholder is left in the
// result. The animal follows the year pillar, which turns at 立春, while month and day follow the
// lunar year, which turns at 正月初一; between those two dates they belong to different years.
Text lunarDateFields(const DateTime& t, std::string_view pattern) {
    Text monthName, dayName, animal;
    if (auto ld = gregorianToLunar(t.year, t.month, t.day)) {
        monthName = lunarMonthName(ld->month, ld->leapMonth);
        dayName = lunarDayName(ld->day);
    }
    if (auto p = stemBranchPillars(t)) {
        const Names& n = names();
        // Bytes 2 and 3 of the year pillar are its branch, and branches and animals share their
        // order.
        for (std::size_t b = 0; b < 12; ++b)
            if (p->year.compare(2, 2, n.branches[b]) == 0) animal = n.animals[b];
    }
    Text out = replaceAll(pattern, "%M", monthName);
    out = replaceAll(out, "%D", dayName);
    return replaceAll(out, "%S", animal);
}

}  // namespace tavimere::platform
