// ctest-label: threads
// The result filter's conditions over name bodies, page by page, with a small table of
// characters of our own so that every expected survivor can be read off the table.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "RecordingRunView.h"
#include "engine/filter/NameFilter.h"
#include "engine/filter/ResultListRebuild.h"
#include "frame/Globals.h"
#include "frame/Threads.h"

using namespace tavimere;
using namespace tavimere::engine;
using tavimere::platform::gbk;
using tavimere::platform::Text;

namespace {

// Strokes are numbers and the two texts are UTF-8 literals. The pinyin is plain ASCII and is
// compared as it stands, while the element must pass through gbk() before it can be compared with
// what a lookup returns.
struct Entry {
    int simplified;
    int kangxi;
    const char* pinyin;
    const char* element;
};

// A character missing from the table behaves like one outside GB2312: -1 simplified strokes,
// 0 Kangxi strokes, no reading, element "未".
const std::map<Text, Entry>& table() {
    // Built once, on the first call, and keyed by the two GBK bytes of each character, so a search
    // must be made with GBK text and not with a UTF-8 literal.
    static const std::map<Text, Entry> t = {
        {gbk("金"), {8, 8, "jin", "金"}},   {gbk("林"), {8, 8, "lin", "木"}},
        {gbk("江"), {6, 7, "jiang", "水"}}, {gbk("炎"), {8, 8, "yan", "火"}},
        {gbk("城"), {9, 10, "cheng", "土"}}, {gbk("美"), {9, 9, "mei", "水"}},
        {gbk("达"), {6, 16, "da", "火"}},   {gbk("森"), {12, 12, "sen", "木"}},
    };
    return t;
}

// Counts calls of fakeLookup across the whole test program. It is not reset between tests, so a
// test that reads it must set it to 0 right before the pass it measures.
int lookups = 0;

// Stands in for the real lookup. It writes only the fields whose bit is set in `wanted` and leaves
// the others of `out` untouched, so a filter that reads an attribute it did not ask for will not
// find this table's value there. It returns 1 for a missing character too.
int fakeLookup(std::string_view character, unsigned wanted, CharacterAttributes& out) {
    ++lookups;
    auto it = table().find(Text(character));
    Entry e = it != table().end() ? it->second : Entry{-1, 0, "", "未"};
    if (wanted & kWantSimplifiedStrokes) out.simplifiedStrokes = e.simplified;
    if (wanted & kWantKangxiStrokes) out.kangxiStrokes = e.kangxi;
    if (wanted & kWantPinyin) out.pinyin = e.pinyin;
    // The conversion gives the same encoding as the filter's element sets, which are GBK texts as
    // well.
    if (wanted & kWantFiveElement) out.fiveElement = gbk(e.element);
    return 1;
}

// A character no table knows (GBK 0x8140).
const Text kUnknown = "\x81\x40";

// The survivors among `bodies` (UTF-8 literals, or GBK when `raw`), as one GBK text.
Text survivors(const FilterWindowState& state, const std::vector<Text>& bodies) {
    // Each body, the last one included, is closed with CRLF. The filter hands survivors back in
    // the same form, which is why the expected texts from lines() also end with CRLF. No progress
    // callback is passed.
    Text list;
    for (const auto& b : bodies) list += b + "\r\n";
    return filterNameBodies(deriveFilterConditions(state), list, {}, fakeLookup);
}

Text lines(std::initializer_list<const char*> utf8) {
    Text out;
    for (const char* s : utf8) out += gbk(s) + "\r\n";
    return out;
}

// The counterpart of lines(): the same GBK bodies as separate texts without CRLF, for survivors()
// and for comparison with the rows of a view.
std::vector<Text> bodies(std::initializer_list<const char*> utf8) {
    std::vector<Text> out;
    for (const char* s : utf8) out.push_back(gbk(s));
    return out;
}

// Column numbers in elementChecked, mustHaveElements and mustNotElements: metal, wood, water,
// fire, earth. The order matters, because the derived sets list their elements by ascending
// column.
constexpr int kJin = 0, kMu = 1, kShui = 2, kHuo = 3, kTu = 4;

// A state with the given page and preset bounds of 1 to 30 for a position and 1 to 60 for the
// total. No box is checked here, so a test adds just the condition it is about. The low bound 1 is
// what turns away stroke counts of -1 and 0.
FilterWindowState onPage(int page) {
    FilterWindowState s;
    s.page = page;
    for (auto& t : s.lowText) t = "1";
    for (auto& t : s.highText) t = "30";
    s.totalLowText = "1";
    s.totalHighText = "60";
    return s;
}

// The table holds what the program's character knowledge says of these characters, so the
// survivors below are also those of the real lookups.
TEST(FilterTable, AgreesWithTheCharacterKnowledge) {
    // Compares all four attributes of one character with the real lookup. If the knowledge tables
    // change, this test fails and shows that the small table has to follow, since the other tests
    // rest on it.
    auto check = [](const Text& c, const Entry& e) {
        CharacterAttributes real;
        getCharacterAttributes(c, kWantAll, real);
        EXPECT_EQ(real.simplifiedStrokes, e.simplified) << tavimere::platform::toUtf8(c);
        EXPECT_EQ(real.kangxiStrokes, e.kangxi) << tavimere::platform::toUtf8(c);
        EXPECT_EQ(real.pinyin, e.pinyin) << tavimere::platform::toUtf8(c);
        EXPECT_EQ(real.fiveElement, gbk(e.element)) << tavimere::platform::toUtf8(c);
    };
    for (const auto& [c, e] : table()) check(c, e);
    // The unknown character has no row in the table, so its fallback values are checked on their
    // own, with the same Entry that fakeLookup builds for a miss.
    check("\x81\x40", Entry{-1, 0, "", "未"});
}

// No lookup is passed to the filter, so its default one is used. With metal asked for at position
// 1, 金林 stays, 林金 falls because 林 is wood, and the third body falls because its first character
// has no known element.
TEST(FilterTable, RealLookupsByDefault) {
    FilterWindowState s;
    s.page = kElementPage;
    s.elementRowChecked[0] = true;
    s.elementChecked[0][0] = true;  // 金
    EXPECT_EQ(filterNameBodies(deriveFilterConditions(s), gbk("金林\r\n林金\r\n") + "\x81\x40" + gbk("金\r\n")),
              gbk("金林\r\n"));
}

TEST(FilterElements, PerPositionSets) {
    // Read as elements: metal wood, wood metal, water metal, fire earth, earth fire. Each expected
    // list below can be worked out from these pairs.
    const auto all = bodies({"金林", "林金", "江金", "炎城", "城炎"});
    // A case edits a fresh state from onPage(), so nothing checked in one case reaches the next.
    // The name is printed when the case fails.
    struct C {
        const char* name;
        std::function<void(FilterWindowState&)> set;
        Text expected;
    } cases[] = {
        {"nothing checked", [](FilterWindowState&) {}, lines({"金林", "林金", "江金", "炎城", "城炎"})},
        {"position 1 metal",
         [](FilterWindowState& s) {
             s.elementRowChecked[0] = true;
             s.elementChecked[0][kJin] = true;
         },
         lines({"金林"})},
        {"position 1 metal or water",
         [](FilterWindowState& s) {
             s.elementRowChecked[0] = true;
             // Elements within one row are alternatives: the first character may be metal (金林) or
             // water (江金).
             s.elementChecked[0][kJin] = s.elementChecked[0][kShui] = true;
         },
         lines({"金林", "江金"})},
        {"position 2 earth",
         [](FilterWindowState& s) {
             s.elementRowChecked[1] = true;
             s.elementChecked[1][kTu] = true;
         },
         lines({"炎城"})},
        {"row box checked without elements: no restriction",
         [](FilterWindowState& s) { s.elementRowChecked[0] = true; },
         lines({"金林", "林金", "江金", "炎城", "城炎"})},
        {"elements checked but row box unchecked: no restriction",
         [](FilterWindowState& s) { s.elementChecked[0][kJin] = true; },
         lines({"金林", "林金", "江金", "炎城", "城炎"})},
        {"positions 1 and 2 together",
         [](FilterWindowState& s) {
             // Rows are combined with "and". 金林 is out at position 1, 林金 has metal at position 2
             // but wood at position 1, and only 江金 meets both.
             s.elementRowChecked[0] = s.elementRowChecked[1] = true;
             s.elementChecked[0][kShui] = true;
             s.elementChecked[1][kJin] = true;
         },
         lines({"江金"})},
    };
    for (const auto& c : cases) {
        auto s = onPage(kElementPage);
        c.set(s);
        EXPECT_EQ(survivors(s, all), c.expected) << c.name;
    }
}

TEST(FilterElements, UnknownElementOccursInNoSet) {
    auto s = onPage(kElementPage);
    s.elementRowChecked[0] = true;
    // Even with all five elements checked the row still restricts, because "未" is none of them.
    // The unknown character fails at position 1 but does no harm at position 2, whose row box is
    // unchecked.
    for (auto& e : s.elementChecked[0]) e = true;
    EXPECT_EQ(survivors(s, {kUnknown + gbk("金"), gbk("金") + kUnknown}), gbk("金") + kUnknown + "\r\n");
}

TEST(FilterElements, MustHaveAndMustNot) {
    const auto all = bodies({"金江", "金林", "江炎", "林森", "金江炎"});
    struct C {
        const char* name;
        std::function<void(FilterWindowState&)> set;
        Text expected;
    } cases[] = {
        {"must have metal and water",
         [](FilterWindowState& s) {
             s.mustHaveChecked = true;
             // Both elements must occur somewhere in the body. 金林 has metal without water and 江炎
             // water without metal, so both fall; a third element, as in 金江炎, does not matter.
             s.mustHaveElements[kJin] = s.mustHaveElements[kShui] = true;
         },
         lines({"金江", "金江炎"})},
        {"must have checked with no element rejects nothing",
         [](FilterWindowState& s) { s.mustHaveChecked = true; },
         lines({"金江", "金林", "江炎", "林森", "金江炎"})},
        {"must have elements chosen but box unchecked",
         [](FilterWindowState& s) { s.mustHaveElements[kTu] = true; },
         lines({"金江", "金林", "江炎", "林森", "金江炎"})},
        {"must not fire",
         [](FilterWindowState& s) {
             s.mustNotChecked = true;
             // One forbidden element at any place is enough to drop a body, so 江炎 and 金江炎 go.
             s.mustNotElements[kHuo] = true;
         },
         lines({"金江", "金林", "林森"})},
        {"must not wood or fire, must have metal",
         [](FilterWindowState& s) {
             // Both conditions have to hold: 金林 and 林森 fall by wood, 江炎 and 金江炎 by fire, although
             // two of these four contain metal.
             s.mustNotChecked = true;
             s.mustNotElements[kMu] = s.mustNotElements[kHuo] = true;
             s.mustHaveChecked = true;
             s.mustHaveElements[kJin] = true;
         },
         lines({"金江"})},
    };
    for (const auto& c : cases) {
        auto s = onPage(kElementPage);
        c.set(s);
        EXPECT_EQ(survivors(s, all), c.expected) << c.name;
    }
}

TEST(FilterStrokes, RangesSimplifiedAndKangxi) {
    // Simplified: 金 8, 江 6, 城 9, 达 6, 森 12. Kangxi: 金 8, 江 7, 城 10, 达 16, 森 12.
    const auto all = std::vector<Text>{gbk("金江"), gbk("城达"), gbk("森森"), kUnknown + gbk("金")};
    struct C {
        const char* name;
        std::function<void(FilterWindowState&)> set;
        Text expected;
    } cases[] = {
        {"preset range on position 1: the -1 of an unknown character is rejected",
         [](FilterWindowState& s) { s.rangeChecked[0] = true; }, lines({"金江", "城达", "森森"})},
        {"Kangxi preset range: the 0 of an unknown character is rejected",
         [](FilterWindowState& s) {
             s.simplifiedStrokes = false;
             s.rangeChecked[0] = true;
         },
         lines({"金江", "城达", "森森"})},
        {"position 2 simplified 6 to 6",
         [](FilterWindowState& s) {
             s.rangeChecked[1] = true;
             // Equal bounds show that both ends are inclusive: 江 and 达 have exactly 6 strokes,
             // while 森 with 12 and 金 with 8 fall outside.
             s.lowText[1] = "6";
             s.highText[1] = "6";
         },
         lines({"金江", "城达"})},
        {"position 2 Kangxi 6 to 7",
         [](FilterWindowState& s) {
             s.simplifiedStrokes = false;
             s.rangeChecked[1] = true;
             s.lowText[1] = "6";
             // With Kangxi counts 江 has 7 and just passes, but 达 has 16 and fails, although both
             // have 6 simplified strokes.
             s.highText[1] = "7";
         },
         lines({"金江"})},
        {"body total 10 to 20 simplified (14, 15, 24, 7)",
         [](FilterWindowState& s) {
             s.totalRangeChecked = true;
             // The sums are 8+6=14, 9+6=15, 12+12=24 and -1+8=7, so the first two lie within 10 to
             // 20.
             s.totalLowText = "10";
             s.totalHighText = "20";
         },
         lines({"金江", "城达"})},
        {"body total 10 to 20 Kangxi (15, 26, 24, 8)",
         [](FilterWindowState& s) {
             s.simplifiedStrokes = false;
             s.totalRangeChecked = true;
             // The switch to Kangxi changes the totals too: 8+7=15, 10+16=26, 12+12=24 and 0+8=8,
             // which leaves one body.
             s.totalLowText = "10";
             s.totalHighText = "20";
         },
         lines({"金江"})},
        {"the total of an unknown character counts its -1",
         [](FilterWindowState& s) {
             s.totalRangeChecked = true;
             // The unknown character is not skipped in the sum: -1+8=7. If it counted as 0 the
             // total would be 8 and this range would keep nothing.
             s.totalLowText = "7";
             s.totalHighText = "7";
         },
         kUnknown + gbk("金") + "\r\n"},
        {"low above high passes nothing",
         [](FilterWindowState& s) {
             s.rangeChecked[0] = true;
             // The bounds are not swapped when they are in the wrong order; no count is at least
             // 20 and at most 5.
             s.lowText[0] = "20";
             s.highText[0] = "5";
         },
         ""},
        {"bounds typed with letters are 0",
         [](FilterWindowState& s) {
             s.rangeChecked[0] = true;
             // Both texts read as 0, the digit after the "x" included, so the range is 0 to 0. The
             // first characters have 8, 9, 12 and -1 strokes, and none of them fits.
             s.lowText[0] = "abc";
             s.highText[0] = "x9";
         },
         ""},
        {"full-width digits and fractions",
         [](FilterWindowState& s) {
             s.rangeChecked[0] = true;
             // The bounds become 8 and 9. That keeps 金 with 8 and 城 with 9, and rejects 森 with 12
             // and the unknown character with -1.
             s.lowText[0] = gbk("８");
             s.highText[0] = "9.9";
         },
         lines({"金江", "城达"})},
        {"unchecked boxes keep their bounds but do not apply",
         [](FilterWindowState& s) {
             s.lowText[0] = "20";
             s.highText[0] = "5";
             s.totalLowText = "100";
         },
         Text(lines({"金江", "城达", "森森"})) + kUnknown + gbk("金") + "\r\n"},
    };
    for (const auto& c : cases) {
        auto s = onPage(kStrokePage);
        c.set(s);
        EXPECT_EQ(survivors(s, all), c.expected) << c.name;
    }
}

// Reading skips a leading blank, stops at the first character that is not part of the number, and
// cuts the fraction toward zero, so "12.9" gives 12 and "-3.5" gives -3, not -4. Text without a
// leading number gives 0. Full-width digits and the full-width point count like their ASCII forms.
TEST(FilterStrokes, BoundsReadFromTexts) {
    struct C {
        Text text;
        int bound;
    } cases[] = {
        {"12", 12},   {"abc", 0}, {"", 0},       {gbk("１２"), 12}, {"12.9", 12},
        {"-3.5", -3}, {" 7", 7},  {"7abc", 7},   {gbk("１２．７"), 12},
    };
    for (const auto& c : cases) EXPECT_EQ(readFilterBound(c.text), c.bound) << c.text;
}

TEST(FilterReadings, PerPositionAndWholeBody) {
    // The readings are jin lin, lin jin, jiang lin, and jin followed by none.
    const auto all = std::vector<Text>{gbk("金林"), gbk("林金"), gbk("江林"), gbk("金") + kUnknown};
    struct C {
        const char* name;
        std::function<void(FilterWindowState&)> set;
        Text expected;
    } cases[] = {
        {"position 2 typed in capitals is lowered",
         [](FilterWindowState& s) {
             s.readingChecked[1] = true;
             s.readingText[1] = "LIN";
         },
         lines({"金林", "江林"})},
        {"a trailing blank matches nothing",
         [](FilterWindowState& s) {
             s.readingChecked[1] = true;
             // The typed text is not trimmed. It has to equal the whole reading, and "lin " does
             // not equal "lin".
             s.readingText[1] = "lin ";
         },
         ""},
        {"an empty reading matches only a character without reading",
         [](FilterWindowState& s) { s.readingChecked[1] = true; }, gbk("金") + kUnknown + "\r\n"},
        {"positions 1 and 2",
         [](FilterWindowState& s) {
             s.readingChecked[0] = s.readingChecked[1] = true;
             // 江林 shows that the reading is compared as a whole: "jiang" is not "jin". 林金 has both
             // readings, but in the wrong places.
             s.readingText[0] = "jin";
             s.readingText[1] = "Lin";
         },
         lines({"金林"})},
        {"whole body in capitals: some character has the reading",
         [](FilterWindowState& s) {
             s.wholeReadingChecked = true;
             // The position does not matter here, so 林金 is kept along with 金林. 江林 is not, as
             // neither "jiang" nor "lin" equals "jin".
             s.wholeReadingText = "JIN";
         },
         Text(lines({"金林", "林金"})) + gbk("金") + kUnknown + "\r\n"},
        {"whole body: a part of a reading is not the reading",
         [](FilterWindowState& s) {
             s.wholeReadingChecked = true;
             // "ji" begins both "jin" and "jiang", so a search for a part of the reading would
             // keep every body of this list.
             s.wholeReadingText = "ji";
         },
         ""},
        {"whole body empty: only where some character has no reading",
         [](FilterWindowState& s) { s.wholeReadingChecked = true; }, gbk("金") + kUnknown + "\r\n"},
        {"texts typed but boxes unchecked",
         [](FilterWindowState& s) {
             s.readingText[0] = "zzz";
             s.wholeReadingText = "zzz";
         },
         Text(lines({"金林", "林金", "江林"})) + gbk("金") + kUnknown + "\r\n"},
    };
    for (const auto& c : cases) {
        auto s = onPage(kReadingPage);
        c.set(s);
        EXPECT_EQ(survivors(s, all), c.expected) << c.name;
    }
}

TEST(FilterText, ContainedText) {
    // The last body is two characters whose trail bytes 0x41 and 0x42 are the ASCII codes of "A"
    // and "B". A plain byte search for "A" would find it there; the filter must step by whole
    // characters.
    const auto all = std::vector<Text>{gbk("金林"), gbk("美达"), "AB", "\x81\x41\x81\x42"};
    struct C {
        const char* name;
        Text text;
        Text expected;
    } cases[] = {
        {"one character", gbk("林"), lines({"金林"})},
        {"ascii without regard to case", "ab", "AB\r\n"},
        {"never from a trail byte", "A", "AB\r\n"},
        {"empty passes every non-empty body", "", Text(lines({"金林", "美达"})) + "AB\r\n" + "\x81\x41\x81\x42\r\n"},
        {"absent", gbk("森"), ""},
    };
    for (const auto& c : cases) {
        auto s = onPage(kTextPage);
        s.containedText = c.text;
        EXPECT_EQ(survivors(s, all), c.expected) << c.name;
    }
}

TEST(FilterPages, OnlyTheCurrentPageApplies) {
    // The stroke page is current and none of its boxes is checked, so both bodies pass although
    // three other pages hold conditions that would reject at least one of them.
    auto s = onPage(kStrokePage);
    s.elementRowChecked[0] = true;
    s.elementChecked[0][kJin] = true;  // page 0, not current
    s.readingChecked[0] = true;        // page 2, not current
    s.containedText = gbk("森");        // page 3, not current
    const auto all = bodies({"金林", "林金"});
    EXPECT_EQ(survivors(s, all), lines({"金林", "林金"}));
    // Nothing but the page number changes from here on. The element page keeps 金林 for its metal at
    // position 1, and the text page keeps nothing because neither body contains 森.
    s.page = kElementPage;
    EXPECT_EQ(survivors(s, all), lines({"金林"}));
    s.page = kTextPage;
    EXPECT_EQ(survivors(s, all), "");
    s.page = 7;  // no such page: nothing to test
    EXPECT_EQ(survivors(s, all), lines({"金林", "林金"}));
}

TEST(FilterBodies, LongShortAndOddBodies) {
    // Five characters: positions 1 to 4 are tested, the fifth counts for E, T and R.
    auto s = onPage(kElementPage);
    for (int n = 0; n < 4; ++n) {
        s.elementRowChecked[n] = true;
        s.elementChecked[n][kJin] = true;
    }
    // The first body has its fire at the fifth place, which no row covers, and passes. The second
    // has it at the fourth place and fails that row.
    EXPECT_EQ(survivors(s, bodies({"金金金金炎", "金金金炎金"})), lines({"金金金金炎"}));
    // The state still has its four rows, which this body passes, so the rejection comes from the
    // fire in the fifth character.
    s.mustNotChecked = true;
    s.mustNotElements[kHuo] = true;
    EXPECT_EQ(survivors(s, bodies({"金金金金炎"})), "");

    auto t = onPage(kStrokePage);
    t.totalRangeChecked = true;
    // Five times 8 strokes make 40. If the sum stopped after four characters it would be 32 and
    // the body would be lost.
    t.totalLowText = "40";
    t.totalHighText = "40";
    EXPECT_EQ(survivors(t, bodies({"金金金金金"})), lines({"金金金金金"}));

    // Positions beyond the body's length are not tested.
    auto u = onPage(kStrokePage);
    u.rangeChecked[2] = true;
    // The high bound is still 30, so no character could pass at position 3. The body is kept
    // because it has only two.
    u.lowText[2] = "50";
    EXPECT_EQ(survivors(u, bodies({"金林"})), lines({"金林"}));

    // An odd last byte belongs to no character and is never looked up.
    auto v = onPage(kElementPage);
    v.mustHaveChecked = true;
    v.mustHaveElements[kMu] = true;
    lookups = 0;
    // Five bytes are two characters and a lone "~". 林 supplies the wood, the "~" stays in the
    // surviving text, and the count of 2 proves that no third lookup took place.
    EXPECT_EQ(survivors(v, {gbk("金林") + "~"}), gbk("金林") + "~\r\n");
    EXPECT_EQ(lookups, 2);
}

TEST(FilterPass, ProgressAndEmptyLists) {
    std::vector<int> positions;
    auto c = deriveFilterConditions(onPage(kTextPage));
    Text kept = filterNameBodies(c, lines({"金林", "美达", "江林"}), [&](int p) { positions.push_back(p); },
                                 fakeLookup);
    // One call after each body, with the percentage done cut to a whole number: 1 of 3 gives 33, 2
    // of 3 gives 66, 3 of 3 gives 100.
    EXPECT_EQ(positions, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(kept, lines({"金林", "美达", "江林"}));

    positions.clear();
    // With no bodies the callback is not called at all, so a caller cannot count on a closing 100.
    EXPECT_EQ(filterNameBodies(c, "", [&](int p) { positions.push_back(p); }, fakeLookup), "");
    EXPECT_TRUE(positions.empty());
}

TEST(FilterPass, FilteringTwiceActsOnTheFirstResult) {
    auto first = onPage(kElementPage);
    first.mustHaveChecked = true;
    first.mustHaveElements[kJin] = true;
    // The result has the same CRLF form as the input, so it can be passed straight into the next
    // pass. 美达 is water and fire and 森林 is wood twice, so both lack the metal.
    Text once = filterNameBodies(deriveFilterConditions(first), lines({"金林", "美达", "江金", "森林"}), {},
                                 fakeLookup);
    EXPECT_EQ(once, lines({"金林", "江金"}));
    auto second = onPage(kTextPage);
    second.containedText = gbk("江");
    EXPECT_EQ(filterNameBodies(deriveFilterConditions(second), once, {}, fakeLookup), lines({"江金"}));
}

// Derivation carries over the settings of all the pages, not just the current one: an element page
// state still yields readings and bounds.
TEST(FilterConditions, DerivedFromTheWindowState) {
    auto s = onPage(kElementPage);
    s.elementRowChecked[1] = true;
    // Earth is written before metal, yet the set reads "金土": the order comes from the columns, not
    // from the order of checking.
    s.elementChecked[1][kTu] = s.elementChecked[1][kJin] = true;
    s.elementChecked[2][kMu] = true;  // row box unchecked
    // The must-have list is filled although its box is unchecked; the box travels separately as
    // mustHaveChecked. An element row works differently: without its box the set comes out empty.
    // The elements here are separate texts, since each one has to be found by itself.
    s.mustHaveElements[kHuo] = s.mustHaveElements[kShui] = true;
    // Lowering touches the ASCII letters and leaves the bytes of 美 alone. The blank before "Lin"
    // below is kept.
    s.readingText[0] = gbk("JIN美");
    s.wholeReadingText = " Lin";
    auto c = deriveFilterConditions(s);
    EXPECT_EQ(c.elementSets[0], "");
    EXPECT_EQ(c.elementSets[1], gbk("金土"));
    EXPECT_EQ(c.elementSets[2], "");
    EXPECT_FALSE(c.mustHaveChecked);
    EXPECT_EQ(c.mustHave, bodies({"水", "火"}));
    EXPECT_EQ(c.readings[0], gbk("jin美"));
    EXPECT_EQ(c.wholeReading, " lin");
    EXPECT_EQ(c.low[0], 1);
    EXPECT_EQ(c.high[3], 30);
    EXPECT_EQ(c.totalHigh, 60);
}

// --- the rebuild of the list --------------------------------------------------------------

class RebuildTest : public ::testing::Test {
protected:
    // The rebuild takes its bodies from the globals and publishes its results there, so they must
    // exist before a test sets anything. Releasing them in TearDown keeps one test's lists out of
    // the next.
    void SetUp() override {
        frame::initializeGlobals();
        view.form.prefix = gbk("苏州");
        view.form.suffix = gbk("软件有限公司");
    }
    void TearDown() override { frame::releaseGlobals(); }

    // googletest makes a new fixture object for each test, so the recorded rows, captions and
    // events start afresh.
    test::RecordingRunView view;
};

TEST_F(RebuildTest, TwentyFiveRows) {
    std::vector<Text> kept;
    // Makes 25 different one-character bodies, from bytes B0 A1 up to B0 B9, so that a lost,
    // doubled or misplaced row shows up in the comparison below.
    for (int i = 0; i < 25; ++i) kept.push_back({static_cast<char>(0xB0), static_cast<char>(0xA1 + i)});
    Text list;
    for (const auto& b : kept) list += b + "\r\n";
    frame::globals().filteredNameBodies = list;
    rebuildResultList(view);
    ASSERT_EQ(view.rows.size(), 25u);
    for (std::size_t k = 0; k < 25; ++k) {
        EXPECT_EQ(view.rows[k][NameRow::kNumber], std::to_string(k + 1));
        EXPECT_EQ(view.rows[k].body(), kept[k]);
    }
    // 10 of 25 rows are 40 percent and 20 of 25 are 80, so the caption moves once in ten rows. The
    // last entry is the resting caption, put back at the end.
    EXPECT_EQ(view.captions, (std::vector<Text>{"%40", "%80", gbk("立即起名")}));
    EXPECT_EQ(view.progress.back(), 100);
    EXPECT_FALSE(view.progressVisible);
    // The kept bodies become the generated ones, which are what the next filter pass starts from.
    EXPECT_EQ(frame::globals().generatedNameBodies.value(), list);
    // What the rebuild leaves alone: "按钮4", the list's enabled state, the status bar, the
    // limiting boxes and the focus; it asks nothing.
    for (const auto& e : view.events) {
        EXPECT_EQ(e.find("Help"), std::string::npos) << e;
        EXPECT_NE(e, "disableList");
        EXPECT_NE(e, "enableList");
        EXPECT_NE(e, "status");
        EXPECT_NE(e, "ask");
        EXPECT_NE(e, "focusA1");
        EXPECT_EQ(e.find("write"), std::string::npos) << e;
    }
    EXPECT_TRUE(view.enabled[static_cast<int>(RunButton::Generate)]);
    EXPECT_TRUE(view.visible[static_cast<int>(RunButton::Filter)]);
    EXPECT_TRUE(view.visible[static_cast<int>(RunButton::Attributes)]);
}

TEST_F(RebuildTest, CurrentPrefixAndSuffixReachTheRows) {
    frame::globals().filteredNameBodies = gbk("美达\r\n达美\r\n");
    view.form.prefix = gbk("杭州") + "x";  // taken as it stands, no question
    view.form.suffix = gbk("科技有限公司");
    rebuildResultList(view);
    ASSERT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(view.rows[0][NameRow::kCompanyName], gbk("杭州") + "x" + gbk("美达科技有限公司"));
    EXPECT_EQ(view.rows[1][NameRow::kCompanyName], gbk("杭州") + "x" + gbk("达美科技有限公司"));
    // The names are published in row order, each closed with CRLF. The literal in the middle spans
    // the end of the first name and the start of the second.
    EXPECT_EQ(frame::globals().generatedCompanyNames.value(),
              gbk("杭州") + "x" + gbk("美达科技有限公司\r\n杭州") + "x" + gbk("达美科技有限公司\r\n"));
    EXPECT_TRUE(view.questions.empty());
}

// A prefix changed after the run: the stroke totals, the traditional forms and the score of
// every rebuilt row follow the prefix the form holds now.
TEST_F(RebuildTest, ChangedPrefixReachesTotalsTraditionalAndScore) {
    struct Totals {
        int simplified = 0, kangxi = 0;
        Text traditional;
    };
    // Works out the expected values apart from the rebuild, by adding up the lookups of each
    // two-byte character of the full company name.
    auto totals = [](const Text& text) {
        Totals t;
        for (const Text& c : tavimere::platform::twoByteUnits(text)) {
            t.simplified += countSimplifiedStrokes(c);
            t.kangxi += countKangxiStrokes(c);
            t.traditional += toTraditionalChinese(c);
        }
        return t;
    };
    frame::globals().filteredNameBodies = gbk("美达\r\n");
    view.form.prefix = gbk("苏州");
    rebuildResultList(view);
    ASSERT_EQ(view.rows.size(), 1u);
    // A copy, not a reference: the next rebuild refills view.rows, and the old values are needed
    // for the comparison.
    const NameRow before = view.rows[0];

    view.form.prefix = gbk("龍岩");
    // The filtered bodies are not set again, so the row count below also shows that a rebuild
    // leaves them in place.
    rebuildResultList(view);
    ASSERT_EQ(view.rows.size(), 1u);
    const NameRow& row = view.rows[0];
    const Totals all = totals(gbk("龍岩美达软件有限公司"));
    EXPECT_EQ(row[NameRow::kCompanyName], gbk("龍岩美达软件有限公司"));
    EXPECT_EQ(row[NameRow::kSimplifiedStrokes], std::to_string(all.simplified));
    EXPECT_EQ(row[NameRow::kKangxiStrokes], std::to_string(all.kangxi));
    EXPECT_EQ(row[NameRow::kTraditional], all.traditional);
    // The score rests on the Kangxi total of the whole company name, not on that of the body.
    EXPECT_EQ(row[NameRow::kScore], std::to_string(rateNumberLuck(all.kangxi)));
    // These inequalities make sure the two prefixes really differ in strokes and written form.
    // Otherwise a row still holding the old values could pass the checks above.
    EXPECT_NE(row[NameRow::kSimplifiedStrokes], before[NameRow::kSimplifiedStrokes]);
    EXPECT_NE(row[NameRow::kKangxiStrokes], before[NameRow::kKangxiStrokes]);
    EXPECT_NE(row[NameRow::kTraditional], before[NameRow::kTraditional]);
    EXPECT_EQ(row[NameRow::kElements], before[NameRow::kElements]);  // the body's alone
}

TEST_F(RebuildTest, EqualBodiesAreAllKept) {
    // The rebuild does not merge equal bodies. Rows are numbered by their place in the list, so
    // the second one still gets "2".
    frame::globals().filteredNameBodies = gbk("美达\r\n美达\r\n");
    rebuildResultList(view);
    EXPECT_EQ(view.rows.size(), 2u);
    EXPECT_EQ(view.rows[1][NameRow::kNumber], "2");
}

TEST_F(RebuildTest, NothingKeptEmptiesTheList) {
    frame::globals().generatedNameBodies.publish(gbk("美达\r\n"));
    // Leftover rows and an old list of bodies are put in place first, so that the empty results
    // below can only come from the rebuild clearing them.
    view.rows.resize(3);
    frame::globals().filteredNameBodies.clear();
    rebuildResultList(view);
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(frame::globals().generatedNameBodies.value(), "");
    EXPECT_EQ(frame::globals().generatedCompanyNames.value(), "");
    // Even with no row to build, the run ends as usual: the button is enabled and carries its
    // resting caption.
    EXPECT_TRUE(view.enabled[static_cast<int>(RunButton::Generate)]);
    EXPECT_EQ(view.caption, gbk("立即起名"));
}

TEST_F(RebuildTest, FilteringTwiceRenumbersFromOne) {
    frame::globals().generatedNameBodies.publish(lines({"金林", "美达", "江金", "森林", "江林"}));
    auto first = onPage(kTextPage);
    first.containedText = gbk("林");
    frame::globals().filteredNameBodies = filterNameBodies(
        deriveFilterConditions(first), frame::globals().generatedNameBodies.value(), {}, fakeLookup);
    rebuildResultList(view);
    ASSERT_EQ(view.bodies(), bodies({"金林", "森林", "江林"}));
    EXPECT_EQ(view.rows[1][NameRow::kNumber], "2");

    // The order matters: the first rebuild has already published 金林, 森林 and 江林, so this pass reads
    // those three. On the five bodies from the start it would also have kept 江金.
    auto second = onPage(kTextPage);
    second.containedText = gbk("江");
    frame::globals().filteredNameBodies = filterNameBodies(
        deriveFilterConditions(second), frame::globals().generatedNameBodies.value(), {}, fakeLookup);
    rebuildResultList(view);
    ASSERT_EQ(view.bodies(), bodies({"江林"}));
    EXPECT_EQ(view.rows[0][NameRow::kNumber], "1");
}

TEST_F(RebuildTest, OnAWorkerWithTheCopyTakenAtTheStart) {
    frame::globals().filteredNameBodies = gbk("美达\r\n");
    startResultListRebuild(view);
    // The start call has already copied the bodies when it returns, so the worker builds 美达
    // whatever is written here afterwards.
    frame::globals().filteredNameBodies = gbk("达美\r\n");  // too late for the running rebuild
    // Polls for at most 500 times 2 ms, about one second, instead of waiting without limit for the
    // worker.
    for (int i = 0; i < 500 && resultListRebuildRunning(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Comes before the rows are read and before TearDown releases the globals, because the worker
    // uses both the view and the globals.
    stopResultListRebuild();
    EXPECT_FALSE(resultListRebuildRunning());
    EXPECT_EQ(view.bodies(), bodies({"美达"}));
}

}  // namespace
