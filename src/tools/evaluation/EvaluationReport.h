#pragma once
// The evaluation report: the 81-number evaluation of a name by the Kangxi stroke counts of its
// characters, as the GBK HTML page that the evaluation window writes to "temp.htm".
//
// The body's stroke sum, and in company mode the sum of the whole name, is brought into 1..81
// by steps of 80; each number picks its fragment from `luckFragmentTable` (verdict sentence,
// verdict, fortunes) and is followed by its score table. A fixed note closes the page.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::tools {

using platform::Text;

// The three input boxes of the evaluation window.
struct EvaluationBoxes {
    Text prefix;  // "编辑框1"
    Text body;    // "编辑框2"
    Text suffix;  // "编辑框3"
};

struct EvaluationReport {
    Text page;               // empty when the body is empty after stripping
    EvaluationBoxes boxes;   // the stripped texts, written back into the boxes
    std::int32_t bodySum = 0;   // B: Kangxi strokes of the body, not reduced
    std::int32_t totalSum = 0;  // T: prefix + body + suffix, not reduced
};

// The 57 one-byte characters removed from the boxes (digits, letters, marks, the space).
std::string_view evaluationStripCharacters();
// "<br>" and the one-row score table; the word "分数" is where the score goes.
const Text& evaluationScoreTable();
// "<p></p>" and the one-row note table, ending with "</table>" and no line break.
const Text& evaluationNoteTable();
// The page around the content; its line "替换" is where the content goes.
const Text& evaluationPageTemplate();
// The 81 fragments, "【n】" ... "【结束】" for n = 1..81 (data/evaluation/luckFragmentTable.txt).
std::string_view luckFragmentTable();

// Every character of evaluationStripCharacters removed, in its order, ASCII case ignored; a
// removal never starts inside a double-byte character.
Text stripEvaluationText(std::string_view text);
// Kangxi strokes of the text's two-byte units (cut by position; an odd last byte dropped).
std::int32_t sumKangxiStrokes(std::string_view text);
// Four times: a value of 82 or more loses 80. Up to 401 lands in 1..81; 0 stays 0.
std::int32_t reduceStrokeSum(std::int32_t sum);
// The content of entry n of luckFragmentTable: from the line breaks after "【n】" to the
// blank lines before "【结束】"; empty for a number without an entry.
Text lookupLuckFragment(std::int32_t n);

// The whole report of the three box texts. `scorePlaceholder` is the word of the score table
// that the score replaces (normally "分数"; an empty one leaves the word standing).
EvaluationReport buildEvaluationReport(const EvaluationBoxes& boxes, bool companyMode,
                                       std::string_view scorePlaceholder);
// The same with the start-up data's score placeholder.
EvaluationReport buildEvaluationReport(const EvaluationBoxes& boxes, bool companyMode);

// The name whose characters get a tab page of their own: prefix + body + suffix in company
// mode, the body alone otherwise, stripped like the boxes.
Text evaluationTabName(const EvaluationBoxes& boxes, bool companyMode);
// The titles of the character pages: the two-byte units of evaluationTabName.
std::vector<Text> evaluationTabTitles(const EvaluationBoxes& boxes, bool companyMode);

}  // namespace tavimere::tools
