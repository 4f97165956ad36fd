/*
 * Forms names from two or three different characters in nested loop order and passes them one at a
 * time to a sink. Each candidate goes through Step, which reports progress, drops repeats through
 * BodyList and says whether to go on. A refusal by the sink or reaching the limit ends the loops
 * early, and the bodies gathered so far are still returned.
 */
#include "engine/combination/CombinationEnumeration.h"

#include <cmath>

namespace tavimere::engine {

using platform::decimalText;
using platform::gbk;

long long combinationCandidateSpace(std::size_t characterCount, int length) {
    auto n = static_cast<long long>(characterCount);
    // Counts arrangements with repeated characters too, which the loops skip: three characters at
    // length 2 give a space of 9 but at most 6 names.
    if (length == 2) return n * n;
    if (length == 3) return n * n * n;
    return 0;
}

CombinationProgress combinationProgress(long long count, long long space) {
    static const Text statusLead = gbk("进度：");
    CombinationProgress p;
    p.count = count;
    p.space = space;
    double percent = space > 0 ? static_cast<double>(count) / static_cast<double>(space) * 100.0 : 0.0;
    // The position is cut off while the caption is rounded: 10 of 36 is 27.8 percent, giving
    // position 27 and caption "%28".
    p.position = static_cast<int>(std::trunc(percent));
    p.caption = "%" + decimalText(std::llround(percent));
    p.status = statusLead + decimalText(count) + "/" + decimalText(space);
    return p;
}

void BodyList::reserve(std::size_t bodies, std::size_t bodyBytes) {
    // The extra 2 bytes are the line break that add() puts after a body.
    text_.reserve(bodies * (bodyBytes + 2));
    seen_.reserve(bodies);
}

bool BodyList::add(const Text& body) {
    if (!seen_.insert(body).second) return false;
    text_ += body;
    text_ += "\r\n";
    return true;
}

namespace {

// One candidate: progress at every tenth name, the duplicate test, the row. Answers false
// when the enumeration is to end.
class Step {
public:
    Step(CombinationSink& sink, long long space, long long limit) : sink_(sink), space_(space), limit_(limit) {}

    bool operator()(const Text& body) {
        // Runs before the duplicate test, so a repeat arriving at a multiple of ten shows the same
        // progress again.
        if (count_ % 10 == 0) sink_.showProgress(combinationProgress(count_, space_));
        if (!bodies_.add(body)) return true;
        ++count_;
        // The body is already listed and counted here, so one the sink refuses is still part of
        // the result.
        if (!sink_.addBody(body)) return false;
        return count_ < limit_;
    }
    BodyList& bodies() { return bodies_; }

private:
    CombinationSink& sink_;
    long long space_;
    long long limit_;
    long long count_ = 0;
    BodyList bodies_;
};

}  // namespace

Text enumerateCombinationNames(const std::vector<Text>& characters, int length, CombinationSink& sink,
                               long long limit) {
    const std::size_t n = characters.size();
    const long long space = combinationCandidateSpace(n, length);
    Step step(sink, space, limit);
    // Step tests the limit only after adding a body, so a limit of zero must be caught here.
    if (limit <= 0) return {};
    if (length == 2) {
        step.bodies().reserve(n * (n > 0 ? n - 1 : 0), 4);
        Text body;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                // Compares the characters, not their positions, so a character given twice is not
                // paired with itself.
                if (characters[i] == characters[j]) continue;
                body = characters[i];
                body += characters[j];
                if (!step(body)) return step.bodies().take();
            }
    } else if (length == 3) {
        step.bodies().reserve(n > 2 ? n * (n - 1) * (n - 2) : 0, 6);
        Text body;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                if (characters[i] == characters[j]) continue;
                for (std::size_t k = 0; k < n; ++k) {
                    if (characters[k] == characters[i] || characters[k] == characters[j]) continue;
                    body = characters[i];
                    body += characters[j];
                    body += characters[k];
                    if (!step(body)) return step.bodies().take();
                }
            }
    }
    return step.bodies().take();
}

}  // namespace tavimere::engine
