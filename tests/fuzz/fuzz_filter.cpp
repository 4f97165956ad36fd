// The result filter on any window state and any list: deriving the conditions and testing a
// body never fail; the pass over a list keeps exactly the bodies that pass on their own, in
// their order, each with its CR LF.
#include "FuzzInput.h"
#include "engine/filter/NameFilter.h"

using namespace tavimere;
using tavimere::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    engine::FilterWindowState s;
    const std::uint8_t a = in.byte(), b = in.byte(), c = in.byte(), d = in.byte();
    s.page = a % 4;
    for (int p = 0; p < 4; ++p) {
        s.elementRowChecked[p] = (b >> p) & 1;
        for (int e = 0; e < 5; ++e) s.elementChecked[p][e] = ((c + p * 5 + e) * 37 >> 3) & 1;
        s.rangeChecked[p] = (d >> p) & 1;
        s.readingChecked[p] = (d >> (p + 4)) & 1;
    }
    s.mustHaveChecked = (a >> 2) & 1;
    s.mustNotChecked = (a >> 3) & 1;
    for (int e = 0; e < 5; ++e) {
        s.mustHaveElements[e] = (b >> (e % 8)) & 1;
        s.mustNotElements[e] = (c >> (e % 8)) & 1;
    }
    s.simplifiedStrokes = (a >> 4) & 1;
    s.totalRangeChecked = (a >> 5) & 1;
    s.wholeReadingChecked = (a >> 6) & 1;
    for (int p = 0; p < 4; ++p) {
        s.lowText[p] = in.text();
        s.highText[p] = in.text();
        s.readingText[p] = in.text();
    }
    s.totalLowText = in.text();
    s.totalHighText = in.text();
    s.wholeReadingText = in.text();
    s.containedText = in.text();
    const std::string list(in.rest());

    const engine::NameFilterConditions conditions = engine::deriveFilterConditions(s);
    std::string expected;
    int lastPosition = -1;
    for (const auto& body : platform::splitText(list, "\r\n"))
        if (engine::nameBodyPasses(conditions, body)) expected += body + "\r\n";
    const std::string kept = engine::filterNameBodies(conditions, list, [&](int position) {
        if (position < lastPosition || position < 0 || position > 100) fail("progress went back or out of range", list);
        lastPosition = position;
    });
    if (kept != expected) fail("the list pass differs from testing each body", list);
    return 0;
}
