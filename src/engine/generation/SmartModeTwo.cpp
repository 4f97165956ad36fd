#include "engine/generation/SmartModeTwo.h"

#include <cmath>
#include <vector>

#include "frame/Globals.h"
#include "frame/Threads.h"

namespace tavimere::engine {

namespace {

constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kCharacterBytes = 2;
constexpr int kPairs = 500;
constexpr int kWordDraws = 30;

std::vector<Text> fourByteUnits(std::string_view pool) {
    std::vector<Text> units;
    units.reserve(pool.size() / kWordBytes);
    for (std::size_t i = 0; i + kWordBytes <= pool.size(); i += kWordBytes)
        units.emplace_back(pool.substr(i, kWordBytes));
    return units;
}

// The 4-byte units of a pool, kept in the run's `cache` (split from the pool on the first
// call of a run), with the thread's generator reseeded: answers how many units a draw may
// pick from, 0 when there is none.
int reseededUnitCount(std::vector<Text>& cache, std::string_view pool) {
    if (cache.empty()) cache = fourByteUnits(pool);
    platform::threadRandom().seed();
    return static_cast<int>(std::min<std::size_t>(cache.size(), INT32_MAX));
}

// The unit at a random position from 1 to the number of units of a pool read in units of
// `unit` bytes; the pool is not split, the unit is cut out at its position.
Text randomUnit(std::string_view pool, std::size_t unit) {
    const std::size_t n = pool.size() / unit;
    if (n == 0) return {};
    const int count = static_cast<int>(std::min<std::size_t>(n, INT32_MAX));
    const std::size_t position = static_cast<std::size_t>(platform::threadRandom().position(count));
    return Text(pool.substr((position - 1) * unit, unit));
}

// The draw count: the numeric value of namesPerRunText less `base`, cut toward zero.
std::int32_t drawCount(double base) {
    const double v = std::trunc(platform::readNumber(frame::globals().namesPerRunText.value()) - base);
    if (!(v > static_cast<double>(INT32_MIN))) return INT32_MIN;  // also NaN
    if (v >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<std::int32_t>(v);
}

}  // namespace

const Text& leadingCharacters() {
    static const Text text = platform::gbk(
        "梦邦酷福东圣同利吉凯"
        "美瑞星泽千胜科龙兰博"
        "正惠嘉联悦奥维中风云"
        "德月天通万真欧达元亚"
        "信羽飞宝彩尚富高盛百"
        "汇华海世迈新冠远泰顺"
        "茂润亿启凡康智金银微"
        "爱振耀苏贝优蓝雷双玉"
        "创清精大白全速水时缘"
        "花铁");
    return text;
}

Text buildRandomPairPool(RunProgress& progress) {
    progress.setPosition(0);
    progress.setVisible(true);
    Text pool;
    pool.reserve(kPairs * 2 * kCharacterBytes);
    for (int i = 1; i <= kPairs; ++i) {
        if (frame::stopRequested()) break;
        progress.setPosition(i * 100 / kPairs);
        const Text first = pickPoolCharacter();
        const Text second = pickPoolCharacter();
        pool += first;
        pool += second;
    }
    return pool;
}

Text pickPoolCharacter() {
    // The pool as it is at this call (a finished text, never a torn one).
    const auto pool = frame::globals().characterPool.snapshot();
    return randomUnit(*pool, kCharacterBytes);
}

Text pickPoolWord(std::string_view pool) {
    auto& cache = frame::globals().wordPoolCache;
    const int n = reseededUnitCount(cache, pool);
    if (n == 0) return {};
    auto& random = platform::threadRandom();
    return cache[static_cast<std::size_t>(random.position(n) - 1)];
}

Text composeNameBody(std::string_view pool, std::int32_t length) {
    auto& cache = frame::globals().bodyUnitCache;
    const int n = reseededUnitCount(cache, pool);
    if (n == 0) return {};
    auto& random = platform::threadRandom();
    switch (length) {
        case 2:
            return cache[static_cast<std::size_t>(random.position(n) - 1)];
        case 3: {
            const Text& word = cache[static_cast<std::size_t>(random.position(n) - 1)];
            return pickLeadingCharacter() + word;
        }
        case 4: {
            // The first unit leaves the working list; the second is drawn from the rest, so
            // its position in the shortened list maps past the first one.
            const auto first = static_cast<std::size_t>(random.position(n) - 1);
            Text body = cache[first];
            if (n > 1) {
                auto second = static_cast<std::size_t>(random.position(n - 1) - 1);
                if (second >= first) ++second;
                body += cache[second];
            }
            return body;
        }
        default:
            return {};
    }
}

Text pickLeadingCharacter() { return randomUnit(leadingCharacters(), kCharacterBytes); }

RunSize SmartModeTwoSource::prepare(RunContext& run) {
    auto& g = frame::globals();
    // Each run splits the pools afresh (nothing uses the caches between R1 and here).
    g.bodyUnitCache.clear();
    g.wordPoolCache.clear();
    length_ = run.length;
    std::int32_t steps;
    if (length_ == 2) {
        bodyPool_ = buildRandomPairPool(run.progress);
        steps = drawCount(1550);
    } else {
        bodyPool_ = g.wordPool.value();
        steps = drawCount(1700);
    }
    wordCopy_ = g.wordPool.value();
    return {steps, 0};
}

std::string_view SmartModeTwoSource::body(std::int32_t step, RunContext&, Text& buffer) {
    buffer = length_ == 2 && step <= kWordDraws ? pickPoolWord(wordCopy_) : composeNameBody(bodyPool_, length_);
    return buffer;
}

RunPlan smartModeTwoPlan() {
    RunPlan plan;
    plan.cleaning = RunPlan::Cleaning::AffixesOnly;
    plan.zeroesProgressBar = true;
    return plan;
}

void generateSmartModeTwoNames(RunView& view) {
    SmartModeTwoSource source;
    executeRun(view, smartModeTwoPlan(), source);
}

void runSmartMode2Thread(RunView& view, std::int32_t) { generateSmartModeTwoNames(view); }

}  // namespace tavimere::engine
