#include "engine/filter/NameFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/characters/CharacterKnowledge.h"

namespace tavimere::engine {

using platform::Case;
using platform::containsText;
using platform::gbk;

const std::array<Text, 5>& filterElements() {
    static const std::array<Text, 5> elements = {gbk("金"), gbk("木"), gbk("水"), gbk("火"), gbk("土")};
    return elements;
}

int readFilterBound(std::string_view text) { return platform::readCount(platform::toHalfWidth(text)); }

namespace {

std::vector<Text> chosenElements(const std::array<bool, 5>& checked) {
    std::vector<Text> chosen;
    for (std::size_t e = 0; e < 5; ++e)
        if (checked[e]) chosen.push_back(filterElements()[e]);
    return chosen;
}

std::size_t characterCount(std::string_view body) { return body.size() / 2; }
std::string_view characterAt(std::string_view body, std::size_t j) { return body.substr(2 * j, 2); }

bool passesElements(const NameFilterConditions& c, std::string_view body, AttributeLookup lookup) {
    bool rejected = false;
    Text joined;
    CharacterAttributes a;
    for (std::size_t j = 0; j < characterCount(body); ++j) {
        lookup(characterAt(body, j), kWantFiveElement, a);
        joined += a.fiveElement;
        if (j < 4 && !c.elementSets[j].empty() && !containsText(c.elementSets[j], a.fiveElement))
            rejected = true;
    }
    if (c.mustHaveChecked)
        for (const auto& e : c.mustHave)
            if (!containsText(joined, e)) rejected = true;
    if (c.mustNotChecked)
        for (const auto& e : c.mustNot)
            if (containsText(joined, e)) rejected = true;
    return !rejected;
}

bool passesStrokes(const NameFilterConditions& c, std::string_view body, AttributeLookup lookup) {
    bool rejected = false;
    std::int64_t total = 0;
    CharacterAttributes a;
    const unsigned wanted = c.simplifiedStrokes ? kWantSimplifiedStrokes : kWantKangxiStrokes;
    for (std::size_t j = 0; j < characterCount(body); ++j) {
        lookup(characterAt(body, j), wanted, a);
        const int s = c.simplifiedStrokes ? a.simplifiedStrokes : a.kangxiStrokes;
        total += s;
        if (j < 4 && c.rangeChecked[j] && (s < c.low[j] || s > c.high[j])) rejected = true;
    }
    if (c.totalRangeChecked && (total < c.totalLow || total > c.totalHigh)) rejected = true;
    return !rejected;
}

bool passesReadings(const NameFilterConditions& c, std::string_view body, AttributeLookup lookup) {
    bool rejected = false;
    Text joined = "|";
    CharacterAttributes a;
    for (std::size_t j = 0; j < characterCount(body); ++j) {
        lookup(characterAt(body, j), kWantPinyin, a);
        joined += a.pinyin;
        joined += "|";
        if (j < 4 && c.readingChecked[j] && a.pinyin != c.readings[j]) rejected = true;
    }
    if (c.wholeReadingChecked && !containsText(joined, "|" + c.wholeReading + "|", Case::IgnoreAscii))
        rejected = true;
    return !rejected;
}

}  // namespace

NameFilterConditions deriveFilterConditions(const FilterWindowState& s) {
    NameFilterConditions c;
    c.page = s.page;
    for (std::size_t n = 0; n < 4; ++n) {
        if (s.elementRowChecked[n])
            for (const auto& e : chosenElements(s.elementChecked[n])) c.elementSets[n] += e;
        c.rangeChecked[n] = s.rangeChecked[n];
        c.low[n] = readFilterBound(s.lowText[n]);
        c.high[n] = readFilterBound(s.highText[n]);
        c.readingChecked[n] = s.readingChecked[n];
        c.readings[n] = platform::toLowerAscii(s.readingText[n]);
    }
    c.mustHaveChecked = s.mustHaveChecked;
    c.mustHave = chosenElements(s.mustHaveElements);
    c.mustNotChecked = s.mustNotChecked;
    c.mustNot = chosenElements(s.mustNotElements);
    c.simplifiedStrokes = s.simplifiedStrokes;
    c.totalRangeChecked = s.totalRangeChecked;
    c.totalLow = readFilterBound(s.totalLowText);
    c.totalHigh = readFilterBound(s.totalHighText);
    c.wholeReadingChecked = s.wholeReadingChecked;
    c.wholeReading = platform::toLowerAscii(s.wholeReadingText);
    c.containedText = s.containedText;
    return c;
}

bool nameBodyPasses(const NameFilterConditions& c, std::string_view body, AttributeLookup lookup) {
    switch (c.page) {
    case kElementPage: return passesElements(c, body, lookup);
    case kStrokePage: return passesStrokes(c, body, lookup);
    case kReadingPage: return passesReadings(c, body, lookup);
    case kTextPage: return containsText(body, c.containedText, Case::IgnoreAscii);
    default: return true;
    }
}

Text filterNameBodies(const NameFilterConditions& c, std::string_view bodies,
                      const std::function<void(int position)>& progress, AttributeLookup lookup) {
    const auto items = platform::splitText(bodies, "\r\n");
    const std::size_t n = items.size();
    Text kept;
    for (std::size_t i = 0; i < n; ++i) {
        if (progress)
            progress(static_cast<int>(std::trunc(static_cast<double>(i + 1) / static_cast<double>(n) * 100.0)));
        if (nameBodyPasses(c, items[i], lookup)) {
            kept += items[i];
            kept += "\r\n";
        }
    }
    return kept;
}

}  // namespace tavimere::engine
