// The program's wall clock and its test seam.
#include <gtest/gtest.h>

#include <ctime>

#include "frame/Clock.h"

using namespace tavimere::frame;

TEST(Clock, RealClockGivesAPlausibleLocalDate) {
    // An empty function puts the real clock back, in case an earlier test left a replacement
    // installed.
    setClockForTesting({});
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    const LocalDateTime now = currentLocalTime();
    // tm_year counts from 1900, so 125 stands for 2025; both reads must fall in the same local
    // year to agree.
    EXPECT_EQ(now.year, tm.tm_year + 1900);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_GE(now.hour, 0);
    EXPECT_LE(now.hour, 23);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LE(now.millisecond, 999);
}

TEST(Clock, FixedMomentIsAnsweredUntilReleased) {
    fixClockForTesting({2025, 3, 10, 8, 30, 0, 0});
    const LocalDateTime fixed = currentLocalTime();
    EXPECT_EQ(fixed.year, 2025);
    EXPECT_EQ(fixed.month, 3);
    EXPECT_EQ(fixed.day, 10);
    EXPECT_EQ(fixed.hour, 8);
    EXPECT_EQ(fixed.minute, 30);

    int calls = 0;
    // Replaces the fixed moment directly, with no release in between.
    setClockForTesting([&calls] {
        ++calls;
        return LocalDateTime{1999, 12, 31, 23, 59, 59, 999};
    });
    EXPECT_EQ(currentLocalTime().year, 1999);
    // One read asks the source exactly once.
    EXPECT_EQ(calls, 1);

    // The installed lambda refers to the local calls, so it must be released before this test
    // returns.
    setClockForTesting({});
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    EXPECT_EQ(currentLocalTime().year, tm.tm_year + 1900);
}
