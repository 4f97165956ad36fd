#pragma once
// Combination mode, the worker half: every ordered pair or triple of different characters of
// the user's set, in a fixed order, as the bodies of a run of the run frame. The progress
// counts the names made against all n^L candidates, so it stays below 100 percent.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/generation/RunFrame.h"
#include "engine/generation/RunView.h"
#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

// A run never produces more names than this.
inline constexpr std::int64_t kCombinationNameLimit = 1000000;

// X: n * n for two-character bodies, n * n * n for three; 0 for any other length.
std::int64_t combinationCandidateSpace(std::size_t characterCount, int length);

// The candidates in their fixed order: for i, j (and k) over the characters, skipping every
// candidate in which two characters are equal, B = ci + cj (+ ck); at most `limit` of them.
std::vector<Text> combinationBodies(const std::vector<Text>& characters, int length,
                                    std::int64_t limit = kCombinationNameLimit);

// The producer of combination mode: the characters of `combinationCharacters` combined for
// the name length read at R5, the bodies of combinationBodies in their order. A body is made
// from the characters' positions when its step comes (steps in order cost one move of the
// positions each), not kept in a list.
class CombinationSource : public BodySource {
public:
    RunSize prepare(RunContext& run) override;
    std::string_view body(std::int32_t step, RunContext& run, Text& buffer) override;

private:
    bool usable() const;       // no two equal characters at the positions
    bool advance();            // to the next usable positions; false past the last
    void restart();            // to the first usable positions

    std::vector<Text> characters_;
    std::vector<std::uint32_t> ids_;  // equal characters, equal ids
    int length_ = 0;
    std::array<std::size_t, 3> at_{};  // the positions of the characters of the current body
    std::int32_t current_ = 0;         // its step; 0 before the first
};
// The frame as combination mode runs it: progress per name made, also in the status bar;
// `generatedNameBodies` set once at the end.
RunPlan combinationPlan();

// One combination run on the calling thread.
void generateCombinationNames(RunView& view);
// The thread routine started by CombinationWindow's "确定(&O)"; the parameter is not read.
void runCombinationThread(RunView& view, std::int32_t parameter);
// Starts runCombinationThread on a worker, its handle in `generatorThreadHandle`.
void startCombinationRun(RunView& view);

}  // namespace tavimere::engine
