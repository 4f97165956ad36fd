#pragma once
// The five-element balance report of the boss's name and birth date: the attributes of the
// name's characters, the five grids and their three talents, the birth-date section with the
// eight characters, and the closing advice. Pure core code: the window hands in what its
// controls show and writes back what comes out, so the whole report is testable without a
// display.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

// The five grids of a name, in the order computeFiveGrids yields them.
struct FiveGrids {
    std::int32_t tianGe = 0;  // 天格
    std::int32_t renGe = 0;   // 人格
    std::int32_t diGe = 0;    // 地格
    std::int32_t zongGe = 0;  // 总格
    std::int32_t waiGe = 0;   // 外格
    friend bool operator==(const FiveGrids&, const FiveGrids&) = default;
};

// What the five-element window shows when "测算" is pressed (all GBK).
struct FiveElementInput {
    Text surname;    // "编辑框1"
    Text givenName;  // "编辑框2"
    Text yearText;  // the texts the lists "组合框18", "组合框21", "组合框22" and "组合框23"
    Text monthText;  // show; empty when a list has no selected item
    Text dayText;
    Text hourText;
};

// The report box "八字编辑框": the report routines replace or append its text.
struct ReportBox {
    Text text;
    void replace(Text t) { text = std::move(t); }
    void append(std::string_view t) { text += t; }
};

// Answers the Yes/No question titled "询问" (question icon); true for Yes.
using AskYesNo = std::function<bool(const Text& question)>;

// "测算": checks the name (asking whether to clean non-Chinese characters out of the surname;
// input.surname is cleaned on Yes) and writes the whole report into the box.
void calculateFiveElementBalance(FiveElementInput& input, ReportBox& box, const AskYesNo& ask);

// The birth-date section from the four list texts, then the closing section; for a birth date
// that does not exist the whole box becomes "所选时间不存在".
void appendBirthDateReport(const FiveElementInput& input, ReportBox& box);

// The closing section: the element tally, the heavy and missing elements and the advice.
void appendClosingSection(ReportBox& box);

FiveGrids computeFiveGrids(std::string_view surname, std::string_view givenName);
// countKangxiStrokes through the memo of the global state (kangxiStrokeMemo).
int countKangxiStrokesMemoized(std::string_view character);
Text describeThreeTalents(std::int32_t tianGe, std::int32_t renGe, std::int32_t diGe);
// 1-2 木, 3-4 火, 5-6 土, 7-8 金, 9-0 水 by the last decimal digit; "未" for a negative number.
Text elementOfNumber(std::int32_t n);
// birthReportText += text.
void appendReportText(std::string_view text);
// Occurrences counted left to right, not overlapping, in whole-character steps.
int countOccurrences(std::string_view text, std::string_view marker);

}  // namespace tavimere::engine
