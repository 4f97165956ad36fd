// ctest-label: threads
// The Kangxi corrections arrive from the start-up thread while lookups run on others: every
// lookup sees either no corrections or all of them.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/characters/CharacterKnowledge.h"
#include "frame/Globals.h"
#include "platform/text/Text.h"

using namespace tavimere;
using namespace tavimere::engine;
using platform::gbk;

TEST(CharacterThreads, FirstUseFromManyThreadsBuildsOneIndex) {
    // The tables are indexed on first use; threads that start at once all get the same answers.
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    const Text guo = gbk("国");
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] {
            CharacterAttributes a;
            getCharacterAttributes(guo, kWantAll, a);
            if (a.simplifiedStrokes != 8 || a.kangxiStrokes != 11 || a.pinyin != "guo" ||
                a.traditional != gbk("國") || rateNumberLuck(26) != 99)
                ++wrong;
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(CharacterThreads, CorrectionsAreSeenWholeOrNotAtAll) {
    auto& overrides = frame::globals().kangxiStrokeOverrides;
    overrides.clear();
    const Text jin = gbk("金");
    const Text mu = gbk("木");
    // A text in which the item for 金 comes first and the one for 木 last: a torn copy would
    // show up as 木 with a count of neither table (4) nor correction (7).
    Text corrections = gbk("金-9/");
    for (int i = 0; i < 200; ++i) corrections += gbk("水-4/");
    corrections += gbk("木-7/");

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> lookups{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        readers.emplace_back([&] {
            CharacterAttributes a;
            while (!stop.load()) {
                std::int32_t j = countKangxiStrokes(jin);
                getCharacterAttributes(mu, kWantKangxiStrokes, a);
                if ((j != 8 && j != 9) || (a.kangxiStrokes != 4 && a.kangxiStrokes != 7)) ++wrong;
                ++lookups;
            }
        });
    }
    // Keep publishing until the readers have looked up a good number of times meanwhile.
    for (int i = 0; i < 2000 || (lookups.load() < 20000 && i < 2000000); ++i) {
        if (i % 2 == 0)
            overrides.publish(corrections);
        else
            overrides.clear();
    }
    overrides.publish(corrections);
    stop = true;
    for (auto& t : readers) t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(countKangxiStrokes(jin), 9);
    EXPECT_EQ(countKangxiStrokes(mu), 7);
    overrides.clear();
    EXPECT_EQ(countKangxiStrokes(mu), 4);
}
