#pragma once
// Smart mode one ("单选框1", "智能模式1"): bodies of L random characters from a character pool,
// with the limiting characters "编辑框A1".."编辑框A4" put into their positions.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/generation/RunFrame.h"
#include "engine/generation/RunView.h"
#include "platform/text/Text.h"

namespace tavimere::engine {

// At most `count` characters of `pool` (two-byte units by position), drawn without taking a
// pool position twice. The units come from `poolCharacterCache`, which the first call after
// it was emptied fills from `pool`; every call reseeds the thread's generator. A pool of more
// than 32,768 units is drawn from its first 32,768 positions only.
Text pickRandomCharacters(std::string_view pool, std::int32_t count);

// Puts the limiting texts into a body of L characters: for p = 1..4, when A(p) is not empty
// and L >= p, the two bytes at byte position 2p-1 are replaced by the whole of A(p), or A(p)
// is appended when the body is shorter than that position.
Text applyLimitingTexts(Text body, const std::array<Text, 4>& limits, int length);

// The producer of smart mode one for the run frame, and its plan.
class SmartModeOneSource : public BodySource {
public:
    RunSize prepare(RunContext& run) override;
    std::string_view body(std::int32_t step, RunContext& run, Text& buffer) override;

private:
    Text pool_;
    std::array<Text, 4> limits_;
    int length_ = 2;
};
RunPlan smartModeOnePlan();

// One smart-mode-one run on the calling thread.
void generateSmartModeOneNames(RunView& view);
// The thread routine started by startGeneration; the parameter is not read.
void runSmartMode1Thread(RunView& view, std::int32_t parameter);

}  // namespace tavimere::engine
