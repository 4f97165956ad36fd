/*
 * Supplies the local time from the system clock, or from a replacement function when one is set.
 */
#include "frame/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace tavimere::frame {

namespace {
std::mutex clockMutex;
std::function<LocalDateTime()>& clockOverride() {
    static std::function<LocalDateTime()> clock;
    return clock;
}

LocalDateTime systemLocalTime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime d;
    // The C library counts years from 1900 and months from 0, so 124 becomes 2024.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    // Taken from the same now as the other fields; a count ending in 5123 gives 123.
    d.millisecond =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return d;
}
}  // namespace

LocalDateTime currentLocalTime() {
    std::function<LocalDateTime()> clock;
    {
        // The clock is copied under the lock but called after it is released, so a replacement
        // that sets the clock itself does not deadlock.
        std::lock_guard lock(clockMutex);
        clock = clockOverride();
    }
    return clock ? clock() : systemLocalTime();
}

void setClockForTesting(std::function<LocalDateTime()> clock) {
    std::lock_guard lock(clockMutex);
    clockOverride() = std::move(clock);
}

void fixClockForTesting(const LocalDateTime& moment) {
    setClockForTesting([moment] { return moment; });
}

}  // namespace tavimere::frame
