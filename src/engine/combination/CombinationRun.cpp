#include "engine/combination/CombinationRun.h"

#include "frame/Globals.h"
#include "frame/Threads.h"

namespace tavimere::engine {

std::int64_t combinationCandidateSpace(std::size_t characterCount, int length) {
    auto n = static_cast<std::int64_t>(characterCount);
    if (length == 2) return n * n;
    if (length == 3) return n * n * n;
    return 0;
}

std::vector<Text> combinationBodies(const std::vector<Text>& c, int length, std::int64_t limit) {
    std::vector<Text> bodies;
    const std::size_t n = c.size();
    auto full = [&] { return static_cast<std::int64_t>(bodies.size()) >= limit; };
    if (limit <= 0) return bodies;
    if (length == 2) {
        bodies.reserve(n * (n > 0 ? n - 1 : 0));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                if (c[i] == c[j]) continue;
                bodies.push_back(c[i] + c[j]);
                if (full()) return bodies;
            }
    } else if (length == 3) {
        bodies.reserve(n > 2 ? n * (n - 1) * (n - 2) : 0);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                if (c[i] == c[j]) continue;
                for (std::size_t k = 0; k < n; ++k) {
                    if (c[k] == c[i] || c[k] == c[j]) continue;
                    bodies.push_back(c[i] + c[j] + c[k]);
                    if (full()) return bodies;
                }
            }
    }
    return bodies;
}

RunSize CombinationSource::prepare(RunContext& run) {
    const auto& characters = frame::globals().combinationCharacters;
    bodies_ = combinationBodies(characters, run.length);
    RunSize size;
    size.steps = static_cast<std::int32_t>(bodies_.size());
    size.progressTotal = combinationCandidateSpace(characters.size(), run.length);
    // Ordered picks of different places of a list of different two-byte units never repeat.
    std::vector<bool> seen(65536, false);
    size.bodiesDistinct = true;
    for (const Text& c : characters) {
        if (c.size() != 2) {
            size.bodiesDistinct = false;
            break;
        }
        const auto key = static_cast<std::size_t>((static_cast<unsigned char>(c[0]) << 8) |
                                                  static_cast<unsigned char>(c[1]));
        if (seen[key]) {
            size.bodiesDistinct = false;
            break;
        }
        seen[key] = true;
    }
    return size;
}

Text CombinationSource::body(std::int32_t step, RunContext&) {
    return bodies_[static_cast<std::size_t>(step - 1)];
}

RunPlan combinationPlan() {
    RunPlan plan;
    plan.cleaning = RunPlan::Cleaning::LimitsAndAffixes;
    plan.progress = RunPlan::Progress::PerKeptName;
    plan.bodiesList = RunPlan::BodiesList::AtEnd;
    return plan;
}

void generateCombinationNames(RunView& view) {
    CombinationSource source;
    executeRun(view, combinationPlan(), source);
}

void runCombinationThread(RunView& view, std::int32_t) { generateCombinationNames(view); }

void startCombinationRun(RunView& view) {
    RunView* v = &view;
    frame::startThread([v](std::int32_t p) { runCombinationThread(*v, p); }, 0, true,
                       frame::globals().generatorThreadHandle);
}

}  // namespace tavimere::engine
