/*
 * Turns a boss's surname and given name into the name part of a report, then hands the same input
 * and box on to the birth-date section. Per-character attributes give the stroke totals, readings
 * and elements, while the five grids are computed separately from Kangxi stroke counts and three
 * of them are mapped to elements. Those counts are kept in a memo text in the global state, so
 * they carry over between calls. Texts are GBK, so sizes of 2, 4 and 6 bytes mean one, two and
 * three characters.
 */
#include "engine/fiveelement/FiveElementBalance.h"

#include "engine/characters/CharacterKnowledge.h"
#include "engine/generation/RunFrame.h"
#include "frame/Globals.h"

namespace tavimere::engine {

using platform::Case;
using platform::decimalText;
using platform::gbk;

namespace {

const char* const kCrLf = "\r\n";
const char* const kTwoBlanks = "  ";

}  // namespace

// --- the name ------------------------------------------------------------------------------

int countKangxiStrokesMemoized(std::string_view character) {
    Text& memo = frame::globals().kangxiStrokeMemo;
    // A text of one byte or none is no full character: it answers 0 and also empties the whole
    // memo.
    if (character.size() <= 1) {
        memo.clear();
        return 0;
    }
    // The brackets delimit an entry's key, so the count is whatever stands between the key and the
    // next slash. A character of 12 strokes is stored as its bracketed key followed by 12/.
    Text key = "[" + Text(character) + "]";
    if (platform::containsText(memo, key, Case::IgnoreAscii))
        return platform::readCount(
            platform::takeTextBefore(platform::takeTextAfter(memo, key), "/"));
    int n = countKangxiStrokes(character);
    memo += key + decimalText(n) + "/";
    return n;
}

FiveGrids computeFiveGrids(std::string_view surname, std::string_view givenName) {
    auto k = [](std::string_view text, std::size_t i) {
        return countKangxiStrokesMemoized(text.substr(2 * i, 2));
    };
    // The flags f1 and f2 record the 1 added to a one-character part's grid; a part of unsupported
    // length leaves its values at 0.
    std::int32_t last = 0, surnameSum = 0, f1 = 0;
    FiveGrids g;
    if (surname.size() == 2) {
        int s1 = k(surname, 0);
        g.tianGe = s1 + 1;
        last = s1;
        surnameSum = s1;
        f1 = 1;
    } else if (surname.size() == 4) {
        int s1 = k(surname, 0), s2 = k(surname, 1);
        g.tianGe = s1 + s2;
        last = s2;
        surnameSum = s1 + s2;
    }
    std::int32_t first = 0, givenSum = 0, f2 = 0;
    if (givenName.size() == 2) {
        int g1 = k(givenName, 0);
        g.diGe = g1 + 1;
        first = g1;
        givenSum = g1;
        f2 = 1;
    } else if (givenName.size() == 4 || givenName.size() == 6) {
        for (std::size_t i = 0; i < givenName.size() / 2; ++i) givenSum += k(givenName, i);
        g.diGe = givenSum;
        // The loop has already counted this character, so the memo answers here.
        first = k(givenName, 0);
    }
    g.renGe = last + first;
    g.zongGe = surnameSum + givenSum;
    // Strokes 7 for the surname and 8, 9 for the given name give tianGe 8, diGe 17, renGe 7 + 8 =
    // 15, zongGe 24 and waiGe 24 - 15 + 1 + 0 = 10.
    g.waiGe = g.zongGe - g.renGe + f1 + f2;
    return g;
}

Text elementOfNumber(std::int32_t n) {
    // Only numbers above 9 are reduced, so 10 becomes 0 while a negative number reaches the
    // default branch unchanged.
    if (n > 9) n %= 10;
    switch (n) {
        case 1:
        case 2:
            return gbk("木");
        case 3:
        case 4:
            return gbk("火");
        case 5:
        case 6:
            return gbk("土");
        case 7:
        case 8:
            return gbk("金");
        case 9:
        case 0:
            return gbk("水");
        default:
            return gbk("未");
    }
}

Text describeThreeTalents(std::int32_t tianGe, std::int32_t renGe, std::int32_t diGe) {
    return elementOfNumber(tianGe) + elementOfNumber(renGe) + elementOfNumber(diGe);
}

// --- the report ----------------------------------------------------------------------------

void calculateFiveElementBalance(FiveElementInput& input, ReportBox& box, const AskYesNo& ask) {
    auto& g = frame::globals();
    if (input.surname.empty() || input.givenName.empty()) {
        box.replace(gbk("姓或名不可为空"));
        return;
    }

    const std::string_view table = nonChineseCharacters;
    Text found;
    for (char c : table) {
        std::string_view one(&c, 1);
        if (platform::containsText(input.surname, one, Case::IgnoreAscii)) found += c;
    }
    if (!found.empty()) {
        Text question = gbk("'公司老板姓名'内含非中文字符'") + found + gbk("',是否清除?");
        // Without a callback nothing is asked and the surname stays as typed. On Yes the caller's
        // input itself changes, so everything below works on the cleaned surname.
        if (ask && ask(question)) {
            for (char c : table)
                input.surname =
                    platform::removeAll(input.surname, std::string_view(&c, 1), Case::IgnoreAscii);
        }
    }

    const Text name = input.surname + input.givenName;
    long long simplified = 0, kangxi = 0;
    Text pinyins, elements, traditional;
    bool firstReading = true;
    for (const Text& unit : platform::twoByteUnits(name)) {
        CharacterAttributes a;
        getCharacterAttributes(unit, kWantAll, a);
        simplified += a.simplifiedStrokes;
        kangxi += a.kangxiStrokes;
        if (!firstReading) pinyins += kTwoBlanks;
        pinyins += a.pinyin;
        firstReading = false;
        elements += a.fiveElement;
        traditional += a.traditional;
    }
    g.bossElementTally = elements;

    // Everything after this appends, so the previous report has to go first.
    box.replace({});
    box.append(gbk("公司老板姓名:") + input.surname + input.givenName + kTwoBlanks + "(" + pinyins +
               ")" + kCrLf);
    box.append(gbk("简体笔画:") + decimalText(simplified) + kTwoBlanks + gbk("康熙字:") +
               traditional + kTwoBlanks + gbk("康熙笔画:") + decimalText(kangxi) + kTwoBlanks +
               gbk("五行属性:") + elements + kCrLf);

    FiveGrids grids = computeFiveGrids(input.surname, input.givenName);
    Text talents = describeThreeTalents(grids.tianGe, grids.renGe, grids.diGe);
    box.append(gbk("天格:") + decimalText(grids.tianGe) + gbk("  地格:") + decimalText(grids.diGe) +
               gbk("  人格:") + decimalText(grids.renGe) + gbk("  外格:") +
               decimalText(grids.waiGe) + gbk("  总格:") + decimalText(grids.zongGe) +
               gbk("  三才:") + talents + kCrLf + kCrLf);

    // Comes last because a birth date that does not exist replaces the whole box, including the
    // lines written above.
    appendBirthDateReport(input, box);
}

}  // namespace tavimere::engine
