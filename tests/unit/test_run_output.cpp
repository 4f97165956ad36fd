// Everything a few deterministic runs hand to the window and to the name lists, pinned as
// checksums: two full combination runs of about a million rows (one of different characters,
// one with a repeated character, characters outside GB2312 and Kangxi corrections, cut at the
// name limit), a two-character combination run with affixes outside GB2312, smart mode one and
// two from a known seed at every name length, the filter's pass over a million bodies on every
// page and the rebuild of the list from what it kept. A change to how rows are made, stored or
// handed over must give the same bytes in the same order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "RecordingRunView.h"
#include "engine/combination/CombinationRun.h"
#include "engine/filter/NameFilter.h"
#include "engine/filter/ResultListRebuild.h"
#include "engine/generation/SmartModeOne.h"
#include "engine/generation/SmartModeTwo.h"
#include "frame/Globals.h"

using namespace tavimere;
using namespace tavimere::engine;
using platform::gbk;
using platform::Text;

namespace {

// FNV-1a, 64 bits.
class Checksum {
public:
    void add(std::string_view bytes) {
        addLength(bytes.size());
        for (char c : bytes) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001B3ull;
        }
    }
    void addLength(std::size_t n) {
        for (int i = 0; i < 4; ++i) {
            hash_ ^= (n >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::string hex(std::uint64_t v) {
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
    return buffer;
}

// Keeps no rows: every cell goes into the row checksum as it arrives, every display value
// and every other call (batches aside, whose number depends on the clock) into another.
class ChecksumView : public test::RecordingRunView {
public:
    Checksum rowSum;
    Checksum callSum;
    std::size_t rowCount = 0;

    void appendRows(PackedRows batch) override {
        for (std::size_t r = 0; r < batch.size(); ++r)
            for (std::size_t c = 0; c < NameRow::kColumnCount; ++c) rowSum.add(batch.cell(r, c));
        rowCount += batch.size();
    }
    void setGenerateCaption(const Text& c) override {
        callSum.add("caption");
        callSum.add(c);
        RecordingRunView::setGenerateCaption(c);
    }
    void setProgress(int p) override {
        callSum.add("progress");
        callSum.addLength(static_cast<std::size_t>(p + 1));
    }
    void setStatusText(const Text& t) override {
        callSum.add("status");
        callSum.add(t);
        RecordingRunView::setStatusText(t);
    }
    void clearRows() override {
        callSum.add("clearRows");
        rowSum = Checksum();
        rowCount = 0;
    }
    // The calls recorded as events, batches left out.
    std::uint64_t eventSum() const {
        Checksum sum;
        for (const auto& e : events)
            if (e != "appendRows") sum.add(e);
        return sum.value();
    }
};

// What a run left behind.
struct RunSums {
    std::size_t rows;
    std::string rowSum, callSum, eventSum, bodies, companyNames;
    bool operator==(const RunSums&) const = default;
};

void PrintTo(const RunSums& s, std::ostream* os) {
    *os << "{" << s.rows << ", \"" << s.rowSum << "\", \"" << s.callSum << "\", \"" << s.eventSum
        << "\", \"" << s.bodies << "\", \"" << s.companyNames << "\"}";
}

std::string sumOf(std::string_view text) {
    Checksum c;
    c.add(text);
    return hex(c.value());
}

RunSums sumsOf(const ChecksumView& view) {
    auto& g = frame::globals();
    return {view.rowCount,
            hex(view.rowSum.value()),
            hex(view.callSum.value()),
            hex(view.eventSum()),
            sumOf(g.generatedNameBodies.value()),
            sumOf(g.generatedCompanyNames.value())};
}

// n GB2312 hanzi from the start of the table.
std::vector<Text> tableStart(int n) {
    std::vector<Text> out;
    for (int i = 0; i < n; ++i)
        out.push_back({static_cast<char>(0xB0 + i / 94), static_cast<char>(0xA1 + i % 94)});
    return out;
}

// 102 characters: hanzi from all over GB2312 (some with Kangxi corrections), characters of
// the GBK extension and a repeated one.
std::vector<Text> mixedCharacters() {
    std::vector<Text> out;
    for (int i = 0; i < 80; ++i)
        out.push_back({static_cast<char>(0xB0 + (i * 7) % 72), static_cast<char>(0xA1 + (i * 13) % 94)});
    for (int i = 0; i < 18; ++i)
        out.push_back({static_cast<char>(0x81 + i * 3), static_cast<char>(0x40 + i * 9)});
    out.push_back(gbk("金"));
    out.push_back(gbk("钟"));
    out.push_back(gbk("鑫"));
    out.push_back(out[5]);
    return out;
}

class RunOutput : public ::testing::Test {
protected:
    void SetUp() override {
        frame::initializeGlobals();
        platform::setMillisecondTickForTesting(fixedTick);
        platform::setSeedCounterForTesting(0);
        view.form.prefix = gbk("苏州");
        view.form.suffix = gbk("软件有限公司");
    }
    void TearDown() override {
        platform::setMillisecondTickForTesting(nullptr);
        frame::releaseGlobals();
    }
    static std::uint32_t fixedTick() { return 424242; }

    RunSums combination(const std::vector<Text>& characters, int length) {
        view = ChecksumView();
        view.form.prefix = prefix;
        view.form.suffix = suffix;
        view.form.nameLengthIndex = length - 2;
        frame::globals().combinationCharacters = characters;
        generateCombinationNames(view);
        return sumsOf(view);
    }

    ChecksumView view;
    Text prefix = gbk("苏州");
    Text suffix = gbk("软件有限公司");
};

TEST_F(RunOutput, CombinationRuns) {
    EXPECT_EQ(combination(tableStart(101), 3),
              (RunSums{999900, "5afb86380f9c4bd8", "aecf1a00fb74c443", "bc679d4ce6f6a521", "0219dd401420fc99",
                       "43e9c0b6792e0e54"}));

    frame::globals().kangxiStrokeOverrides.publish(gbk("金-9/钟-30/鑫-25/"));
    EXPECT_EQ(combination(mixedCharacters(), 3),
              (RunSums{980592, "e44f04797db72379", "c9ee1ae6ef9baf72", "fbaae6a80169913c", "3aedf781b544ac4b",
                       "b540ac9bd281ed2b"}));
    frame::globals().kangxiStrokeOverrides.clear();

    prefix = gbk("ＡＢ苏州") + "\xA1\xA1" + "\x81\x40";
    suffix = gbk("软件有限公司") + "~";
    view.answers = {};
    EXPECT_EQ(combination(tableStart(60), 2),
              (RunSums{3540, "7bd346423e37a2ec", "d62f95bba9a28427", "1c9ca5dfb8888f96", "50ae82434c626a97",
                       "d9f985315656de58"}));
}

TEST_F(RunOutput, SmartRuns) {
    auto& g = frame::globals();
    // Pools of a few hundred characters (and words of two), a character outside GB2312 among them.
    Text pool;
    for (const Text& c : mixedCharacters()) pool += c;
    Text words;
    for (const Text& c : tableStart(300)) words += c;
    g.twoCharNamePool.publish(pool);
    g.characterPool.publish(words.substr(200) + pool);
    g.wordPool.publish(words);
    g.namesPerRunText.publish("20000");
    std::vector<RunSums> sums;
    for (int length = 2; length <= 4; ++length) {
        view = ChecksumView();
        view.form.prefix = prefix;
        view.form.suffix = suffix;
        view.form.nameLengthIndex = length - 2;
        view.form.limits = {length == 3 ? gbk("森") : Text(), "", "", length == 4 ? gbk("鑫") : Text()};
        g.poolCharacterCache.clear();
        generateSmartModeOneNames(view);
        sums.push_back(sumsOf(view));

        view = ChecksumView();
        view.form.prefix = prefix;
        view.form.suffix = suffix;
        view.form.nameLengthIndex = length - 2;
        generateSmartModeTwoNames(view);
        sums.push_back(sumsOf(view));
    }
    const std::vector<RunSums> expected = {
        {9187, "0b24c11a88e5fb21", "0b93bb5823c2fe7e", "83ce66bf8eae85c8", "63284cc7a450dffe", "8a4280032dd2ce2c"},
        {526, "235d3c77202cfbfa", "3f7b3baeff13a38c", "28349ff2f57c4835", "1d58e5e62f9c74f0", "a0bb5bc81a57c82b"},
        {18700, "9bdef7b484f67875", "0b93bb5823c2fe7e", "83ce66bf8eae85c8", "e9776aab66e3cb2b", "b3835e893a7a3684"},
        {5906, "4b7c6fb84b6b64b4", "0b93bb5823c2fe7e", "83ce66bf8eae85c8", "7c6c371fa9be4efd", "43343b8ad6996258"},
        {20000, "1bdf61eac745b250", "0b93bb5823c2fe7e", "83ce66bf8eae85c8", "1a012c5cb2faf3af", "5d41946d398607f5"},
        {11568, "8d6bfa73d9b0f403", "0b93bb5823c2fe7e", "83ce66bf8eae85c8", "91924e6e8bb976e1", "01aee281f1be53ab"},
    };
    EXPECT_EQ(sums, expected);
}

// One condition set per page (and a few on the element and stroke pages).
std::vector<FilterWindowState> filterStates() {
    std::vector<FilterWindowState> states;
    FilterWindowState every;
    every.page = kElementPage;
    for (int n = 0; n < 4; ++n) {
        every.elementRowChecked[n] = true;
        every.elementChecked[n] = {true, true, true, false, true};
        every.rangeChecked[n] = true;
        every.lowText[n] = "1";
        every.highText[n] = "30";
    }
    every.mustHaveChecked = every.mustNotChecked = true;
    every.mustHaveElements = {true, false, false, false, false};
    every.mustNotElements = {false, false, false, true, false};
    every.totalRangeChecked = true;
    every.totalLowText = "1";
    every.totalHighText = "60";
    states.push_back(every);

    FilterWindowState secondOnly;
    secondOnly.elementRowChecked[1] = true;
    secondOnly.elementChecked[1] = {false, true, false, false, false};
    secondOnly.mustNotChecked = true;
    secondOnly.mustNotElements = {false, false, false, false, true};
    states.push_back(secondOnly);

    FilterWindowState strokes = every;
    strokes.page = kStrokePage;
    states.push_back(strokes);
    strokes.simplifiedStrokes = false;
    strokes.lowText[2] = "5";
    strokes.highText[2] = "12";
    states.push_back(strokes);

    FilterWindowState readings;
    readings.page = kReadingPage;
    readings.readingChecked[0] = true;
    readings.readingText[0] = "A";
    readings.wholeReadingChecked = true;
    readings.wholeReadingText = "bo";
    states.push_back(readings);
    FilterWindowState whole;
    whole.page = kReadingPage;
    whole.wholeReadingChecked = true;
    whole.wholeReadingText = "AN|BA";
    states.push_back(whole);

    FilterWindowState text;
    text.page = kTextPage;
    text.containedText = gbk("啊");
    states.push_back(text);
    return states;
}

TEST_F(RunOutput, FilterPassesAndRebuild) {
    frame::globals().kangxiStrokeOverrides.publish(gbk("金-9/钟-30/鑫-25/"));
    combination(mixedCharacters(), 3);
    const Text bodies = frame::globals().generatedNameBodies.value();
    std::vector<std::string> kept;
    std::vector<Text> results;
    for (const auto& state : filterStates()) {
        std::vector<int> positions;
        const Text last = filterNameBodies(deriveFilterConditions(state), bodies, [&](int p) {
            if (positions.empty() || positions.back() != p) positions.push_back(p);
        });
        kept.push_back(sumOf(last) + "/" + std::to_string(last.size()));
        EXPECT_EQ(positions.size(), 101u);  // 0 to 100
        results.push_back(last);
    }
    const std::vector<std::string> expected = {
        "388d0f65f31d3004/1345456", "e4bd0bfa5dfdb754/1504456", "c13b6bd7553e6f7b/4628560",
        "b6a6f40d71451738/1685600", "f31f9193ed78bd6f/1584",    "4d25767f9dce13f5/0",
        "40d762359f9525a1/235256",
    };
    EXPECT_EQ(kept, expected);

    view = ChecksumView();
    view.form.prefix = gbk("上海");
    view.form.suffix = gbk("贸易公司");
    rebuildResultList(view, results[1]);
    EXPECT_EQ(sumsOf(view), (RunSums{188057, "410314a0aaf71af5", "e83358484a330871", "6a1cc5833ace0332",
                                     "e4bd0bfa5dfdb754", "852db64af8e701f9"}));
}

}  // namespace
