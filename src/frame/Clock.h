#pragma once
// The wall clock of the program: local date and time. Everything that asks for "today" (the
// default birth date, the calendar) reads it here, so a test can fix the day.
#include <functional>

namespace tavimere::frame {

struct LocalDateTime {
    int year = 0;
    int month = 0;   // 1-12
    int day = 0;     // 1-31
    int hour = 0;    // 0-23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The local date and time now (or the fixed moment a test set).
LocalDateTime currentLocalTime();

// Tests: answer this moment from now on; an empty function goes back to the real clock.
void setClockForTesting(std::function<LocalDateTime()> clock);
void fixClockForTesting(const LocalDateTime& moment);

}  // namespace tavimere::frame
