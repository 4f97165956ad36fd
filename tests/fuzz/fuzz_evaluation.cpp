// The evaluation window's rules on any box texts: the strip against a plain restatement (the
// 57 one-byte characters removed one after another, ASCII case ignored, never inside a
// double-byte character); the sums are those of the stripped boxes; the reduction lands in
// 1..81 on the number's class modulo 80; the page is there exactly when the stripped body is
// not empty, inside the page template, with one score table per number and the note last;
// the tab titles are the two-byte units of the stripped name.
#include "FuzzInput.h"
#include "Plain.h"
#include "engine/characters/CharacterKnowledge.h"
#include "tools/evaluation/EvaluationReport.h"

using namespace tavimere;
using platform::Text;
using tavimere::fuzz::fail;
namespace plain = tavimere::fuzz::plain;

namespace {

Text plainStrip(std::string_view text) {
    return plain::removeEach(text, "0123456789abcdefghijklmnopqrstuvwxyz?!.()[]{};:,<>|\\/-+= ");
}

std::int32_t plainReduce(std::int32_t sum) { return sum < 82 ? sum : (sum - 2) % 80 + 2; }

std::size_t occurrences(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavimere::fuzz::FuzzInput in(data, size);
    const std::uint8_t choice = in.byte();
    const bool company = choice & 1;
    tools::EvaluationBoxes boxes;
    // The boxes hold a name's parts: 80 bytes each are plenty (a unit that is not a character
    // is looked up by a scan of the tables, so long random boxes only run slowly).
    boxes.prefix = in.text().substr(0, 80);
    boxes.body = in.text().substr(0, 80);
    boxes.suffix = in.text().substr(0, 80);

    if (tools::evaluationStripCharacters() != "0123456789abcdefghijklmnopqrstuvwxyz?!.()[]{};:,<>|\\/-+= ")
        fail("the strip characters changed");
    const Text p = plainStrip(boxes.prefix), b = plainStrip(boxes.body), s = plainStrip(boxes.suffix);
    if (tools::stripEvaluationText(boxes.body) != b) fail("the strip differs from the plain restatement", boxes.body);

    std::int32_t bodySum = 0, total = 0;
    for (const Text& u : platform::twoByteUnits(b)) bodySum += engine::countKangxiStrokes(u);
    for (const Text& t : {p, s})
        for (const Text& u : platform::twoByteUnits(t)) total += engine::countKangxiStrokes(u);
    total += bodySum;

    const tools::EvaluationReport r = tools::buildEvaluationReport(boxes, company, platform::gbk("分数"));
    if (r.boxes.prefix != p || r.boxes.body != b || r.boxes.suffix != s) fail("the report's boxes are not the stripped texts", b);
    if (r.bodySum != bodySum || r.totalSum != total) fail("the report's sums differ from the sums of the units", b);
    if (r.page.empty() != b.empty()) fail("a page without a body, or no page for a body", b);
    if (!r.page.empty()) {
        const Text& tpl = tools::evaluationPageTemplate();
        const std::size_t mark = tpl.find(platform::gbk("替换"));
        if (r.page.compare(0, mark, tpl, 0, mark) != 0 || r.page.size() < tpl.size() ||
            r.page.compare(r.page.size() - (tpl.size() - mark - 4), std::string::npos, tpl, mark + 4) != 0)
            fail("the page is not inside its template", b);
        if (occurrences(r.page, "id=\"AutoNumber1\"") != (company ? 2u : 1u)) fail("not one score table per number", b);
        const Text& note = tools::evaluationNoteTable();
        if (r.page.find(note) == Text::npos || r.page.find(note) + note.size() + (tpl.size() - mark - 4) != r.page.size())
            fail("the note does not close the content", b);
        // Sums above 401 stay above 81 and have no fragment, as the rule says.
        if (bodySum >= 1 && bodySum <= 401 && tools::lookupLuckFragment(tools::reduceStrokeSum(bodySum)).empty())
            fail("a body's number has no fragment", b);
    }

    // The reduction on the sums and on any number up to 401.
    const std::int32_t n = static_cast<std::int32_t>((static_cast<unsigned>(choice) << 1 | (size & 1)) % 402);
    for (std::int32_t v : {n, bodySum, total}) {
        if (v > 401) continue;
        const std::int32_t got = tools::reduceStrokeSum(v);
        if (got != plainReduce(v) || (v > 0 && (got < 1 || got > 81))) fail("the reduction left 1..81");
    }
    // Every number of 1..81 has its fragment; others have none.
    const std::int32_t k = static_cast<std::int32_t>(choice) - 40;
    if (tools::lookupLuckFragment(k).empty() != (k < 1 || k > 81)) fail("a number's fragment is missing or extra");

    const Text name = company ? p + b + s : b;
    if (tools::evaluationTabName(boxes, company) != plainStrip(company ? boxes.prefix + boxes.body + boxes.suffix : boxes.body))
        fail("the tab name is not the stripped name", name);
    if (tools::evaluationTabTitles(boxes, company) != platform::twoByteUnits(tools::evaluationTabName(boxes, company)))
        fail("the tab titles are not the units of the tab name", name);
    return 0;
}
