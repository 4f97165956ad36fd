#include "engine/combination/CombinationRun.h"

#include <algorithm>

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
    characters_ = frame::globals().combinationCharacters;
    length_ = run.length;
    const std::size_t n = characters_.size();
    // An id per character: the position of its first equal one.
    ids_.assign(n, 0);
    bool distinct = true;
    for (std::size_t i = 0; i < n; ++i) {
        ids_[i] = static_cast<std::uint32_t>(i);
        for (std::size_t j = 0; j < i; ++j)
            if (characters_[j] == characters_[i]) {
                ids_[i] = ids_[j];
                distinct = false;
                break;
            }
    }
    // The number of bodies combinationBodies gives, up to the limit.
    std::int64_t count = 0;
    if (length_ == 2 || length_ == 3) {
        const auto m = static_cast<std::int64_t>(n);
        if (distinct) {
            count = length_ == 2 ? m * (m - 1) : (m > 2 ? m * (m - 1) * (m - 2) : 0);
        } else {
            restart();
            while (current_ > 0 && count < kCombinationNameLimit) {
                ++count;
                if (!advance()) break;
            }
        }
    }
    count = std::clamp<std::int64_t>(count, 0, kCombinationNameLimit);
    current_ = 0;
    RunSize size;
    size.steps = static_cast<std::int32_t>(count);
    size.progressTotal = combinationCandidateSpace(n, length_);
    // Ordered picks of different places of a list of different two-byte units never repeat.
    size.bodiesDistinct = distinct;
    for (const Text& c : characters_)
        if (c.size() != 2) size.bodiesDistinct = false;
    return size;
}

bool CombinationSource::usable() const {
    if (ids_[at_[0]] == ids_[at_[1]]) return false;
    if (length_ == 3 && (ids_[at_[2]] == ids_[at_[0]] || ids_[at_[2]] == ids_[at_[1]])) return false;
    return true;
}

bool CombinationSource::advance() {
    const std::size_t n = characters_.size();
    const auto places = static_cast<std::size_t>(length_);
    do {
        std::size_t p = places;
        while (p > 0) {
            --p;
            if (++at_[p] < n) break;
            at_[p] = 0;
            if (p == 0) {
                current_ = 0;
                return false;
            }
        }
    } while (!usable());
    ++current_;
    return true;
}

void CombinationSource::restart() {
    at_ = {};
    current_ = 0;
    if (characters_.empty() || (length_ != 2 && length_ != 3)) return;
    if (usable()) {
        current_ = 1;
        return;
    }
    advance();
}

std::string_view CombinationSource::body(std::int32_t step, RunContext&, Text& buffer) {
    if (current_ == 0 || step <= current_) restart();
    while (current_ != 0 && current_ < step) advance();
    if (current_ != step) {
        buffer.clear();
        return buffer;
    }
    std::size_t bytes = 0;
    for (int p = 0; p < length_; ++p) bytes += characters_[at_[static_cast<std::size_t>(p)]].size();
    buffer.resize(bytes);
    std::size_t at = 0;
    for (int p = 0; p < length_; ++p) {
        const Text& c = characters_[at_[static_cast<std::size_t>(p)]];
        platform::copyBytes(buffer.data() + at, c.data(), c.size());
        at += c.size();
    }
    return buffer;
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
