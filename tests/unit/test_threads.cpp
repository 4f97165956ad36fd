// ctest-label: threads
// Worker threads: handles, cooperative stops, and values published across threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "frame/Globals.h"
#include "frame/Threads.h"

using namespace tavimere::frame;
using namespace std::chrono_literals;

namespace {

// With keep false, startThread still returns 1 but stores 0 in the handle, so the caller has
// nothing to pass to stopThread later.
TEST(Threads, WithoutKeepTheHandleStaysZeroButTheThreadRuns) {
    std::atomic<int> seen{0};
    // Starts nonzero so that the check below proves startThread itself writes the 0.
    std::int32_t handle = 77;
    EXPECT_EQ(startThread([&](std::int32_t p) { seen = p; }, 5, false, handle), 1);
    EXPECT_EQ(handle, 0);
    // There is no handle to wait on, so the test polls, for at most 500 rounds of 2 ms, about one
    // second.
    for (int i = 0; i < 500 && seen == 0; ++i) std::this_thread::sleep_for(2ms);
    EXPECT_EQ(seen, 5);
}

TEST(Threads, StopAsksAndWaits) {
    std::atomic<bool> started{false}, ended{false};
    std::int32_t handle = 0;
    ASSERT_EQ(startThread(
                  [&](std::int32_t) {
                      // Set before the loop, so the test calls stopThread only once the worker is
                      // inside it.
                      started = true;
                      while (!stopRequested()) std::this_thread::sleep_for(1ms);
                      // Stored after the loop has ended; finding it true right after stopThread
                      // returns shows that the stop waits for the thread's function and does not
                      // merely ask.
                      ended = true;
                  },
                  0, true, handle),
              1);
    EXPECT_NE(handle, 0);
    while (!started) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(threadRunning(handle));
    EXPECT_EQ(stopThread(handle), 1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(threadRunning(handle));
    EXPECT_EQ(stopThread(handle), 0);  // already gone
}

TEST(Threads, StopWithoutAThreadHasNoEffect) {
    EXPECT_EQ(stopThread(0), 0);
    EXPECT_EQ(stopThread(123456), 0);
    // The test's own thread was not started by startThread, and stops aimed at unknown handles
    // must not make it look stopped.
    EXPECT_FALSE(stopRequested());
}

TEST(Threads, WaitUnlessStoppedGivesUpWhenStopped) {
    // Never fulfilled, so only the stop can end the wait. It has to outlive the worker: destroying
    // an unfulfilled promise makes its future ready with a broken_promise error.
    std::promise<int> never;
    auto future = never.get_future();
    std::atomic<int> answer{0};
    std::int32_t handle = 0;
    startThread([&](std::int32_t) { answer = waitUnlessStopped(future, -1); }, 0, true, handle);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(stopThread(handle), 1);
    EXPECT_EQ(answer, -1);
}

TEST(PublishedText, ReadersNeverMeetATornValue) {
    PublishedText value;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        // Each value is one letter repeated 1000 to 1006 times; i = 8 gives 1001 times 'i'. A
        // mixture of two neighbouring values would therefore contain a second letter.
        for (int i = 0; i < 2000; ++i) value.publish(std::string(1000 + i % 7, static_cast<char>('a' + i % 26)));
        done = true;
    });
    int torn = 0;
    while (!done) {
        auto s = value.snapshot();
        // Before the first publish the snapshot may be empty, and (*s)[0] would then say nothing.
        if (!s->empty() && s->find_first_not_of((*s)[0]) != std::string::npos) ++torn;
    }
    writer.join();
    EXPECT_EQ(torn, 0);
}

// Appending in place: a snapshot taken before an append keeps its value, and a reader on
// another thread only ever sees whole lines (the writer appends whole lines).
TEST(PublishedText, AppendsKeepEarlierSnapshotsAndNeverTearALine) {
    PublishedText value;
    value.publish("a\r\n");
    const auto before = value.snapshot();
    value.append("bb\r\n");
    value.append("ccc\r\n");
    EXPECT_EQ(*before, "a\r\n");
    EXPECT_EQ(value.value(), "a\r\nbb\r\nccc\r\n");
    value.clear();
    EXPECT_TRUE(value.empty());
    value.append("d\r\n");
    EXPECT_EQ(value.value(), "d\r\n");

    PublishedText lines;
    constexpr int kLines = 20000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < kLines; ++i) lines.append(std::string(1 + i % 5, 'x') + "\r\n");
        done = true;
    });
    int torn = 0;
    std::size_t lastSize = 0;
    bool shrank = false;
    while (!done) {
        auto s = lines.snapshot();
        // The shortest line is "x\r\n", so a non-empty text has at least three characters and
        // size() - 2 cannot wrap around.
        if (!s->empty() && s->compare(s->size() - 2, 2, "\r\n") != 0) ++torn;
        if (s->size() < lastSize) shrank = true;
        lastSize = s->size();
    }
    writer.join();
    EXPECT_EQ(torn, 0);
    EXPECT_FALSE(shrank);
    std::size_t expected = 0;
    // The lines take 3 to 7 bytes, 25 for every five lines, so 20000 lines give 100000 bytes.
    for (int i = 0; i < kLines; ++i) expected += 1 + i % 5 + 2;
    EXPECT_EQ(lines.value().size(), expected);
}

TEST(Globals, InitialValuesAndRelease) {
    initializeGlobals();
    auto& g = globals();
    EXPECT_EQ(g.inputCharFormat.fontName, tavimere::platform::gbk("宋体"));
    EXPECT_EQ(g.inputCharFormat.size, 9);
    EXPECT_EQ(g.inputCharFormat.colour, CharFormatRecord::kAutomaticColour);
    EXPECT_TRUE(g.productName.empty());
    EXPECT_TRUE(g.twoCharNamePool.empty());
    g.productName = "x";
    releaseGlobals();
    // Fetched through globals() again, so the check does not rely on g staying valid across the
    // release.
    EXPECT_TRUE(globals().productName.empty());
}

}  // namespace
