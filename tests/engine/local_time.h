// The time a test expects for local date and time fields, made by the C library rather than
// by the engine's own parser.
#pragma once

#include <ctime>

#include "engine/datetime.h"

namespace testtime {

inline wTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return static_cast<wTime>(std::mktime(&t));
}

}  // namespace testtime
