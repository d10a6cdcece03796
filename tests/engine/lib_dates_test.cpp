#include <ctime>

#include "tests/engine/builtin_call.h"
#include "engine/datetime.h"
#include "tests/engine/local_time.h"

using namespace builtins;
using testtime::local;

namespace {

class DateBuiltins : public BuiltinTest {};

// Sunday 25 December 2005, 10:30:15, given as a text and as a datetime.
TEST_F(DateBuiltins, PartsOfADate) {
    const Arg dates[] = {Arg("December 25, 2005 10:30:15"), Arg::datetime(local(2005, 12, 25, 10, 30, 15))};
    const struct {
        const char *name;
        const char *expected;
    } parts[] = {
        {"day", "25"},    {"month", "12"},           {"year", "2005"},
        {"hour", "10"},   {"minute", "30"},          {"second", "15"},
        {"weekday", "0"}, {"monthname", "\"December\""}, {"monthname$", "\"December\""},
        {"weekdayname", "\"Sunday\""}, {"weekdayname$", "\"Sunday\""},
    };
    for (const Arg &d : dates)
        for (const auto &p : parts) EXPECT_EQ(call(p.name, {d}), p.expected) << p.name << " " << d.type;
    EXPECT_EQ(call("weekday", {"12/31/2005"}), "6");
    EXPECT_EQ(call("year", {"1/2/99"}), "1999");
    EXPECT_EQ(call("day", {"hello"}), "[0] No se puede convertir string a datetime ");
}

TEST_F(DateBuiltins, DateValueParsesText) {
    const wTime christmas = local(2005, 12, 25, 0, 0, 0);
    for (const char *text : {"12/25/2005", "December 25, 2005", "25 december 05"}) {
        wCell *c = (Arg(text).push(), wStackPeek(0));
        frame.argc = 1;
        wCurrentFrame = &frame;
        routine("datevalue")();
        EXPECT_EQ(c->type, W_DATETIME) << text;
        EXPECT_EQ(c->datetime, christmas) << text;
        wStackDropCells(1);
    }
}

TEST_F(DateBuiltins, Now) {
    const wTime before = wTimeNow();
    wStackPushNumber(0);  // something below, which the builtin must leave alone
    frame.argc = 0;
    wCurrentFrame = &frame;
    routine("now")();
    wCell *r = wStackPop();
    EXPECT_EQ(r->type, W_DATETIME);
    EXPECT_GE(r->datetime, before);
    EXPECT_LE(r->datetime, wTimeNow());
    EXPECT_EQ(wStackPopNumber(), 0);

    // Today as month:day:year and the time as hh:mm:ss, taken around the call.
    // Now as the builtins show it; a second (or a day) may pass between two readings.
    auto now = [](const char *format) {
        std::tm tm{};
        wTimeLocal(wTimeNow(), &tm);
        char buf[32];
        std::strftime(buf, sizeof buf, format, &tm);
        return std::string(buf);
    };
    std::string first = now("\"%m:%d:%Y\"");
    std::string date = call("date", {}), date2 = call("date$", {});
    EXPECT_TRUE(date == first || date == now("\"%m:%d:%Y\"")) << date;
    EXPECT_EQ(date2, date);
    first = now("\"%H:%M:%S\"");
    std::string time = call("time", {});
    EXPECT_TRUE(time == first || time == now("\"%H:%M:%S\"")) << time;
}

}  // namespace
