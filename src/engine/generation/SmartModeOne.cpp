#include "engine/generation/SmartModeOne.h"

#include <algorithm>
#include <vector>

#include "frame/Globals.h"

namespace tavimere::engine {

namespace {

// Draws up to `count` entries of `units` without repeating a position, as if each pick removed
// its entry from a working copy (later entries moving up). Instead of copying the list for
// every body, the picked positions are kept sorted and a position in the shrunken list is
// mapped back to the original list: the same entries in the same order, without the copy.
Text drawWithoutRepeat(const std::vector<Text>& units, std::int32_t count,
                       platform::RandomGenerator& random) {
    Text result;
    if (count <= 0 || units.empty()) return result;
    const auto total = units.size();
    const auto picks = std::min<std::size_t>(static_cast<std::size_t>(count), total);
    std::vector<std::size_t> taken;  // original indexes already picked, ascending
    taken.reserve(picks);
    for (std::size_t c = 0; c < picks; ++c) {
        const int n = static_cast<int>(std::min<std::size_t>(total - taken.size(), INT32_MAX));
        std::size_t index = static_cast<std::size_t>(random.position(n) - 1);
        auto it = taken.begin();
        for (; it != taken.end() && *it <= index; ++it) ++index;
        taken.insert(it, index);
        result += units[index];
    }
    return result;
}

}  // namespace

Text pickRandomCharacters(std::string_view pool, std::int32_t count) {
    auto& cache = frame::globals().poolCharacterCache;
    if (cache.empty()) cache = platform::twoByteUnits(pool);
    auto& random = platform::threadRandom();
    random.seed();
    return drawWithoutRepeat(cache, count, random);
}

Text applyLimitingTexts(Text body, const std::array<Text, 4>& limits, int length) {
    for (int p = 1; p <= 4; ++p) {
        const Text& limit = limits[static_cast<std::size_t>(p - 1)];
        if (limit.empty() || length < p) continue;
        const std::size_t position = static_cast<std::size_t>(2 * p - 1);  // from 1
        if (body.size() >= position)
            body.replace(position - 1, 2, limit);
        else
            body += limit;
    }
    return body;
}

RunSize SmartModeOneSource::prepare(RunContext& run) {
    auto& g = frame::globals();
    limits_ = run.limits;
    length_ = run.length;
    pool_ = run.length == 2 ? g.twoCharNamePool.value() : g.characterPool.value();
    return {platform::readCount(g.namesPerRunText.value()), 0};
}

std::string_view SmartModeOneSource::body(std::int32_t, RunContext&, Text& buffer) {
    buffer = applyLimitingTexts(pickRandomCharacters(pool_, length_), limits_, length_);
    return buffer;
}

RunPlan smartModeOnePlan() { return RunPlan{}; }

void generateSmartModeOneNames(RunView& view) {
    SmartModeOneSource source;
    executeRun(view, smartModeOnePlan(), source);
}

void runSmartMode1Thread(RunView& view, std::int32_t) { generateSmartModeOneNames(view); }

}  // namespace tavimere::engine
