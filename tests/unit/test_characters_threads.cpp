// ctest-label: threads
// The Kangxi corrections arrive from the start-up thread while lookups run on others: every
// lookup sees either no corrections or all of them.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/characters/CharacterKnowledge.h"
#include "engine/characters/CharacterTables.h"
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

// Two-byte units that are not one character are answered by the plain scans the first time
// and from kept answers after; threads that ask for the same units at once, each starting at
// another place, all get the scans' answers, the first time and the second.
TEST(CharacterThreads, TwoByteUnitsFromManyThreadsAnswerAsTheScans) {
    using namespace tavimere::engine::characters;
    const TableTexts& t = embeddedTables();
    std::vector<Text> units;
    for (int b1 = 0x00; b1 < 0x80; b1 += 3)  // every third ASCII byte before NUL, LF, blank, "-", digits, "|", ...
        for (int b2 : {0x00, 0x0A, 0x20, 0x2D, 0x30, 0x31, 0x38, 0x7C, 0x61, 0x7F, 0x80, 0xB0, 0xFF})
            units.push_back(Text{static_cast<char>(b1), static_cast<char>(b2)});
    for (const char* u : {"ab", "1|", "99", "zz"}) units.push_back(u);
    const Text corrections = Text("ab-5/") + gbk("金-9/") + "1|-7/99-x/99-12/\xB0" "cd-3/zz-";
    struct Expected {
        std::int32_t kangxi, corrected, list, groups;
        Text element;
    };
    std::vector<Expected> expected;
    for (const Text& u : units)
        expected.push_back({reference::countKangxiStrokes(t, {}, u), reference::countKangxiStrokes(t, corrections, u),
                            reference::lookupKangxiStrokeList(t, u), reference::lookupKangxiStrokeGroups(t, u),
                            reference::findFiveElement(t, u)});

    const CharacterKnowledge k(t, embeddedIndex());  // its kept answers start empty
    const OverrideIndex index(corrections);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int n = 0; n < 8; ++n) {
        threads.emplace_back([&, n] {
            for (std::size_t step = 0; step < 2 * units.size(); ++step) {
                const std::size_t i = (step + n * units.size() / 8) % units.size();
                const Text& u = units[i];
                const Expected& e = expected[i];
                if (k.countKangxiStrokes(u, nullptr, {}) != e.kangxi ||
                    k.countKangxiStrokes(u, &index, corrections) != e.corrected ||
                    k.lookupKangxiStrokeList(u) != e.list || k.lookupKangxiStrokeGroups(u) != e.groups ||
                    k.findFiveElement(u) != e.element)
                    ++wrong;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

// A unit's kept answer never stands in for a correction: while corrections for "ab" come and
// go, every lookup sees the tables' count or the corrected one, and the last published
// corrections count.
TEST(CharacterThreads, TwoByteUnitsFollowTheCorrections) {
    auto& overrides = frame::globals().kangxiStrokeOverrides;
    overrides.clear();
    const std::int32_t plain = countKangxiStrokes("ab");
    ASSERT_NE(plain, 77);
    const Text corrections = Text("ab-77/") + gbk("木-7/");
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> lookups{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        readers.emplace_back([&] {
            CharacterAttributes a;
            while (!stop.load()) {
                std::int32_t n = countKangxiStrokes("ab");
                getCharacterAttributes("ab", kWantAll, a);
                const CharacterLookup lookup;
                std::int32_t m = lookup.kangxiStrokes("ab");
                if ((n != plain && n != 77) || (a.kangxiStrokes != plain && a.kangxiStrokes != 77) ||
                    (m != plain && m != 77))
                    ++wrong;
                ++lookups;
            }
        });
    }
    for (int i = 0; i < 2000 || (lookups.load() < 20000 && i < 2000000); ++i) {
        if (i % 2 == 0)
            overrides.publish(corrections);
        else
            overrides.clear();
    }
    overrides.publish(corrections);
    stop = true;
    for (auto& th : readers) th.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(countKangxiStrokes("ab"), 77);
    EXPECT_EQ(CharacterLookup().kangxiStrokes("ab"), 77);
    overrides.clear();
    EXPECT_EQ(countKangxiStrokes("ab"), plain);
    EXPECT_EQ(CharacterLookup().kangxiStrokes("ab"), plain);
}
