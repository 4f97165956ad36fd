#pragma once
// Combination mode, the worker half: every ordered pair or triple of different characters of
// the user's set, in a fixed order, with the progress counted against all n^L candidates.
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/text/Text.h"

namespace tavimere::engine {

using platform::Text;

// A run never produces more names than this.
inline constexpr long long kCombinationNameLimit = 1000000;

// X: n * n for two-character bodies, n * n * n for three; 0 for any other length.
long long combinationCandidateSpace(std::size_t characterCount, int length);

// What the run shows every tenth name (and at the first): the caption of "按钮1"
// ("%" + rounded percentage), part 1 of the status bar ("进度：" count "/" X) and the
// position of the progress bar (the percentage cut to its integer part).
struct CombinationProgress {
    long long count = 0;
    long long space = 0;
    int position = 0;
    Text caption;
    Text status;
};
CombinationProgress combinationProgress(long long count, long long space);

// What the enumeration reports to the run that builds the rows.
class CombinationSink {
public:
    virtual ~CombinationSink() = default;
    virtual void showProgress(const CombinationProgress& progress) = 0;
    // One new body; answers false when the run is to stop now (a stop request).
    virtual bool addBody(const Text& body) = 0;
};

// The run's body list: body + "\r\n" per kept body, with a hash set beside it so the test
// for an earlier equal body stays cheap however long the list grows.
class BodyList {
public:
    void reserve(std::size_t bodies, std::size_t bodyBytes);
    // Appends the body unless it is already there; answers whether it was appended.
    bool add(const Text& body);
    bool contains(const Text& body) const { return seen_.count(body) != 0; }
    const Text& text() const { return text_; }
    Text take() { return std::move(text_); }
    std::size_t size() const { return seen_.size(); }

private:
    Text text_;
    std::unordered_set<Text> seen_;
};

// The enumeration of one run: for i, j (and k) over the characters, skipping every
// candidate in which two characters are equal, B = ci + cj (+ ck). Before each candidate,
// at counts 0, 10, 20, ... the progress goes to the sink; a body that is new raises the count
// and goes to the sink; the enumeration ends at the name limit or when the sink says stop.
// Answers the run's body list text (what generatedNameBodies becomes at the end).
Text enumerateCombinationNames(const std::vector<Text>& characters, int length,
                               CombinationSink& sink, long long limit = kCombinationNameLimit);

}  // namespace tavimere::engine
