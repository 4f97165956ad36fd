#pragma once
// Smart mode two ("单选框3", "智能模式2"): bodies from the word pool and the character pool.
//  - two characters: draws 1 to 30 take a word of `wordPool`, later draws a pair out of 500
//    random pairs of `characterPool` characters built once per run;
//  - three characters: a character of `leadingCharacters` followed by a word;
//  - four characters: two words from two different positions of the word pool.
// Pools are read as fixed units cut by byte position: 4 bytes a word, 2 bytes a character.
#include <cstdint>
#include <string_view>

#include "engine/generation/RunFrame.h"
#include "engine/generation/RunView.h"
#include "platform/text/Text.h"

namespace tavimere::engine {

// The 92 characters that lead a three-character body (184 bytes, GBK).
const Text& leadingCharacters();

// 500 pairs of pickPoolCharacter results (2,000 bytes when `characterPool` holds a character);
// moves "进度条4" from 0 to 100. Does not reseed.
Text buildRandomPairPool(RunProgress& progress);
// One two-byte unit of `characterPool` as it is now, or an empty text. Does not reseed.
Text pickPoolCharacter();
// One 4-byte unit of the pool, or an empty text; splits the pool into `wordPoolCache` on its
// first call in a run; reseeds.
Text pickPoolWord(std::string_view pool);
// A body of `length` characters (2, 3 or 4; any other length gives an empty text) from the
// 4-byte units of the pool, split into `bodyUnitCache` on the first call in a run; reseeds.
Text composeNameBody(std::string_view pool, std::int32_t length);
// One character of leadingCharacters. Does not reseed.
Text pickLeadingCharacter();

// The producer of smart mode two for the run frame, and its plan.
class SmartModeTwoSource : public BodySource {
public:
    RunSize prepare(RunContext& run) override;
    std::string_view body(std::int32_t step, RunContext& run, Text& buffer) override;

private:
    Text wordCopy_;
    Text bodyPool_;
    int length_ = 2;
};
RunPlan smartModeTwoPlan();

// One smart-mode-two run on the calling thread.
void generateSmartModeTwoNames(RunView& view);
// The thread routine started by startGeneration; the parameter is not read.
void runSmartMode2Thread(RunView& view, std::int32_t parameter);

}  // namespace tavimere::engine
