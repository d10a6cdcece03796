// The date and time builtins of the classic library. Everything is local time; names of
// months and weekdays come from the C library in the "C" locale (English).
#include <cstdio>
#include <ctime>

#include "engine/datetime.h"
#include "engine/error.h"
#include "engine/library.h"
#include "engine/stack.h"

namespace {

std::tm localNow() {
    std::tm tm{};
    if (!wTimeLocal(wTimeNow(), &tm)) wErrorRaise(W_ERR_CONVERSION, "Fecha fuera de rango");
    return tm;
}

// Today as month:day:year, e.g. 12:25:2005.
void date() {
    std::tm tm = localNow();
    char buf[64];
    if (std::strftime(buf, sizeof buf, "%m:%d:%Y", &tm) == 0) buf[0] = 0;
    wStackPushString(buf);
}

void time() {
    std::tm tm = localNow();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    wStackPushString(buf);
}

// One part of a date (any value is converted to a datetime first).
template <char Letter>
void part() {
    wDateTimePush(Letter, wStackPopDateTime());
}

const wBuiltinBinding kDateBuiltins[] = {
    {"now", [] { wStackPushDateTime(wTimeNow()); }},
    {"date", date},
    {"date$", date},
    {"time", time},
    {"day", part<'d'>},
    {"hour", part<'h'>},
    {"minute", part<'n'>},
    {"second", part<'s'>},
    {"month", part<'m'>},
    {"year", part<'y'>},
    {"weekday", part<'w'>},
    {"monthname", part<'M'>},
    {"monthname$", part<'M'>},
    {"weekdayname", part<'W'>},
    {"weekdayname$", part<'W'>},
    {nullptr, nullptr},
};

}  // namespace

void wBindDateBuiltins() { wBindBuiltins(kDateBuiltins); }
