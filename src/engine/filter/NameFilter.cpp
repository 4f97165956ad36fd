#include "engine/filter/NameFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

namespace {

// The pass over a list asks the lookup once per character, not once per body: what it
// answers for each two-byte unit that occurs is kept in a table keyed by the unit's two
// bytes, the five element as one bit of six ("金" "木" "水" "火" "土" "未"), so that an
// element set is a mask. Conditions or answers that the bits cannot express exactly (an
// element text that is none of the six, a set that is not made of them) send the body to the
// plain test of nameBodyPasses.
constexpr std::uint8_t kIrregularElement = 0;

std::uint8_t elementBit(std::string_view element) {
    static const std::array<Text, 6> six = {gbk("金"), gbk("木"), gbk("水"), gbk("火"), gbk("土"), gbk("未")};
    for (std::size_t e = 0; e < six.size(); ++e)
        if (element == six[e]) return static_cast<std::uint8_t>(1u << e);
    return kIrregularElement;
}

// A set of elements as a text of whole elements ("金水"); false when it is anything else.
bool elementMask(std::string_view set, std::uint8_t& mask) {
    mask = 0;
    if (set.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < set.size(); i += 2) {
        const std::uint8_t bit = elementBit(set.substr(i, 2));
        if (bit == kIrregularElement) return false;
        mask |= bit;
    }
    return true;
}

class ListPass {
public:
    ListPass(const NameFilterConditions& c, AttributeLookup lookup) : c_(c), lookup_(lookup) {
        switch (c.page) {
            case kElementPage: wanted_ = kWantFiveElement; break;
            case kStrokePage: wanted_ = c.simplifiedStrokes ? kWantSimplifiedStrokes : kWantKangxiStrokes; break;
            case kReadingPage: wanted_ = kWantPinyin; break;
            default: wanted_ = 0; break;
        }
        if (c.page == kElementPage) {
            for (std::size_t j = 0; j < 4; ++j) {
                if (c.elementSets[j].empty()) continue;
                masksExact_ = masksExact_ && elementMask(c.elementSets[j], setMask_[j]);
                restricted_[j] = true;
            }
            auto listMask = [this](const std::vector<Text>& list, std::uint8_t& mask) {
                mask = 0;
                for (const auto& e : list) {
                    const std::uint8_t bit = elementBit(e);
                    if (bit == kIrregularElement) masksExact_ = false;
                    mask |= bit;
                }
            };
            if (c.mustHaveChecked) listMask(c.mustHave, mustHaveMask_);
            if (c.mustNotChecked) listMask(c.mustNot, mustNotMask_);
        }
        if (c.page == kReadingPage) {
            wholeNeedle_ = "|" + c.wholeReading + "|";
            wholePlain_ = c.wholeReading.find('|') == Text::npos;
        }
        if (wanted_ != 0) entries_.assign(65536, Entry{});
    }

    bool passes(std::string_view body) {
        switch (c_.page) {
            case kElementPage: return elements(body);
            case kStrokePage: return strokes(body);
            case kReadingPage: return readings(body);
            case kTextPage: return containsText(body, c_.containedText, Case::IgnoreAscii);
            default: return true;
        }
    }

private:
    struct Entry {
        bool known = false;
        std::uint8_t element = kIrregularElement;
        std::int32_t strokes = 0;
        std::uint32_t reading = 0;  // index into readings_
        // The reading is ASCII without "|", so that a match of the whole-reading needle in the
        // joined readings can only be one whole reading; bits 0 to 3: it is the reading asked
        // at that position, bit 4: it is the whole reading asked.
        bool plainReading = false;
        std::uint8_t readingMatches = 0;
    };

    // The entry of the two-byte unit at p.
    const Entry& entry(const char* p) {
        Entry& e = entries_[(static_cast<unsigned char>(p[0]) << 8) | static_cast<unsigned char>(p[1])];
        if (!e.known) fill(e, std::string_view(p, 2));
        return e;
    }
    [[gnu::noinline]] void fill(Entry& e, std::string_view unit) {
        CharacterAttributes a;
        lookup_(unit, wanted_, a);
        e.known = true;
        e.element = elementBit(a.fiveElement);
        e.strokes = c_.simplifiedStrokes ? a.simplifiedStrokes : a.kangxiStrokes;
        e.reading = static_cast<std::uint32_t>(readings_.size());
        if (wanted_ & kWantPinyin) {
            e.plainReading = std::all_of(a.pinyin.begin(), a.pinyin.end(),
                                         [](char ch) { return !platform::isLeadByte(ch) && ch != '|'; });
            for (std::size_t j = 0; j < 4; ++j)
                if (a.pinyin == c_.readings[j]) e.readingMatches |= static_cast<std::uint8_t>(1u << j);
            if (containsText("|" + a.pinyin + "|", wholeNeedle_, Case::IgnoreAscii)) e.readingMatches |= 1u << 4;
            readings_.push_back(std::move(a.pinyin));
        }
    }

    bool elements(std::string_view body) {
        if (!masksExact_) return nameBodyPasses(c_, body, lookup_);
        std::uint8_t all = 0;
        bool rejected = false;
        const std::size_t n = body.size() / 2;
        for (std::size_t j = 0; j < n; ++j) {
            const std::uint8_t bit = entry(body.data() + 2 * j).element;
            if (bit == kIrregularElement) return nameBodyPasses(c_, body, lookup_);
            all |= bit;
            if (j < 4 && restricted_[j] && !(setMask_[j] & bit)) rejected = true;
        }
        if (c_.mustHaveChecked && (mustHaveMask_ & ~all) != 0) rejected = true;
        if (c_.mustNotChecked && (mustNotMask_ & all) != 0) rejected = true;
        return !rejected;
    }

    bool strokes(std::string_view body) {
        std::int64_t total = 0;
        bool rejected = false;
        const std::size_t n = body.size() / 2;
        for (std::size_t j = 0; j < n; ++j) {
            const int s = entry(body.data() + 2 * j).strokes;
            total += s;
            if (j < 4 && c_.rangeChecked[j] && (s < c_.low[j] || s > c_.high[j])) rejected = true;
        }
        if (c_.totalRangeChecked && (total < c_.totalLow || total > c_.totalHigh)) rejected = true;
        return !rejected;
    }

    bool readings(std::string_view body) {
        if (wholePlain_) {
            bool rejected = false;
            std::uint8_t any = 0;
            const std::size_t n = body.size() / 2;
            bool plain = true;
            for (std::size_t j = 0; j < n && plain; ++j) {
                const Entry& e = entry(body.data() + 2 * j);
                plain = e.plainReading;
                if (j < 4 && c_.readingChecked[j] && !((e.readingMatches >> j) & 1u)) rejected = true;
                any |= e.readingMatches;
            }
            if (plain) {
                if (c_.wholeReadingChecked && !(any & (1u << 4))) rejected = true;
                return !rejected;
            }
        }
        return joinedReadings(body);
    }

    // The readings joined as "|r1|r2|...|" and searched, as nameBodyPasses does.
    bool joinedReadings(std::string_view body) {
        bool rejected = false;
        joined_.assign("|");
        const std::size_t n = body.size() / 2;
        for (std::size_t j = 0; j < n; ++j) {
            const Text& pinyin = readings_[entry(body.data() + 2 * j).reading];
            joined_ += pinyin;
            joined_ += '|';
            if (j < 4 && c_.readingChecked[j] && pinyin != c_.readings[j]) rejected = true;
        }
        if (c_.wholeReadingChecked && !containsText(joined_, wholeNeedle_, Case::IgnoreAscii)) rejected = true;
        return !rejected;
    }

    const NameFilterConditions& c_;
    AttributeLookup lookup_;
    unsigned wanted_ = 0;
    std::vector<Entry> entries_;
    std::vector<Text> readings_;
    bool masksExact_ = true;
    std::array<bool, 4> restricted_{};
    std::array<std::uint8_t, 4> setMask_{};
    std::uint8_t mustHaveMask_ = 0, mustNotMask_ = 0;
    Text wholeNeedle_;
    bool wholePlain_ = false;  // the whole reading asked holds no "|"
    Text joined_;
};

}  // namespace

Text filterNameBodies(const NameFilterConditions& c, std::string_view bodies,
                      const std::function<void(int position)>& progress, AttributeLookup lookup) {
    // Bodies of one width (every body of a run has as many characters) are taken line by line;
    // any other list is walked piece by piece.
    std::size_t width = 0;
    const bool fixedWidth = platform::isFixedWidthLines(bodies, "\r\n", width);
    const std::size_t n = fixedWidth ? bodies.size() / (width + 2) : platform::countPieces(bodies, "\r\n");
    ListPass pass(c, lookup);
    // The kept lines are written into room made ahead (doubling), not appended one by one.
    Text kept;
    std::size_t used = 0;
    std::size_t i = 0;
    // The position of body i changes at few bodies: it is worked out again only at the next
    // body where it changes (positions never go back as i grows).
    auto positionOf = [n](std::size_t body) {
        return static_cast<int>(std::trunc(static_cast<double>(body) / static_cast<double>(n) * 100.0));
    };
    auto nextChange = [&](std::size_t body, int position) {
        std::size_t next = std::max<std::size_t>(
            body + 1, static_cast<std::size_t>(static_cast<double>(position + 1) * static_cast<double>(n) / 100.0));
        while (next > body + 1 && positionOf(next - 1) != position) --next;
        while (next <= n && positionOf(next) == position) ++next;
        return next;
    };
    std::size_t due = 1;  // the next body whose position is sent
    auto take = [&](std::string_view body) {
        ++i;
        if (progress && i == due) {
            const int position = positionOf(i);
            progress(position);
            due = nextChange(i, position);
        }
        if (pass.passes(body)) {
            if (kept.size() - used < body.size() + 2)
                kept.resize(std::max<std::size_t>(2 * kept.size(), used + body.size() + 4096));
            platform::copyBytes(kept.data() + used, body.data(), body.size());
            used += body.size();
            kept[used++] = '\r';
            kept[used++] = '\n';
        }
        return true;
    };
    if (fixedWidth) {
        for (std::size_t at = 0; at < bodies.size(); at += width + 2) take(bodies.substr(at, width));
    } else {
        platform::walkPieces(bodies, "\r\n", take);
    }
    kept.resize(used);
    if (kept.capacity() > 2 * used + 4096) kept.shrink_to_fit();
    return kept;
}

}  // namespace tavimere::engine
