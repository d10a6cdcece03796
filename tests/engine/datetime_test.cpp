#include <ctime>

#include "tests/engine/cell_helpers.h"
#include "engine/datetime.h"
#include "tests/engine/local_time.h"

using namespace cells;
using testtime::local;

namespace {

class DateTimeTest : public StackTest {};

int thisYear() {
    std::tm now{};
    wTimeLocal(wTimeNow(), &now);
    return now.tm_year + 1900;
}

wTime today(int hour, int minute = 0) {
    std::tm now{};
    wTimeLocal(wTimeNow(), &now);
    return local(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, hour, minute);
}

TEST_F(DateTimeTest, Parser) {
    struct Row {
        const char *text;
        bool ok;
        wTime expect;
    } rows[] = {
        {"12/25/2005 10:30", true, local(2005, 12, 25, 10, 30)},
        {"December 25, 2005", true, local(2005, 12, 25)},
        {"25 december 05", true, local(2005, 12, 25)},
        {"25 december 2005", true, local(2005, 12, 25)},
        {"Jan 5 1999 23:59:58", true, local(1999, 1, 5, 23, 59, 58)},
        {"7-4-99", true, local(1999, 7, 4)},
        {"2/30/2004", true, local(2004, 3, 1)},  // out-of-range days roll over
        {"3:15 pm", true, today(15, 15)},
        {"3 pm", true, today(15)},
        {"12 pm", true, today(12)},  // noon
        {"12:30 pm", true, today(12, 30)},
        {"12 am", true, today(0)},  // midnight
        {"12:05 AM", true, today(0, 5)},
        {"11:00 am", true, today(11)},
        // Only an hour takes am/pm: after a date, the number before it is a date part.
        {"12/25/2005 am", true, local(2005, 12, 25)},
        {"12/25/2005 pm", true, local(2005, 12, 25)},
        {"1/1/1999 10 am", false, 0},  // a fourth date number
        {"hello", false, 0},
        {"", false, 0},
        {"1/2/3/4", false, 0},             // a fourth date number
        {"abcdefghijklmnopq 1", false, 0},  // a word of more than 15 letters
        {"pm", false, 0},                  // neither month nor hour
        {"Sunday, December 25, 10:30:00", false, 0},  // a word before the month
        {"december hello 3", true, local(thisYear(), 12, 3)},  // a word after the month is skipped
        {"may", true, local(thisYear(), 5, 1)},
    };
    for (const Row &r : rows) {
        wTime got = 0;
        bool ok = wDateParse(r.text, &got);
        EXPECT_EQ(ok, r.ok) << r.text;
        if (ok && r.ok) {
            EXPECT_EQ(got, r.expect) << r.text;
        }
    }
    // Huge numbers are no overflow: the calendar takes them or the text fails.
    wTime t;
    wDateParse("99999999999999999999/1 99999999999:99999999999", &t);
}

TEST_F(DateTimeTest, ConversionsAndText) {
    Cell d;
    wCellSetString(d.get(), "25 december 2005 10:30", -1);
    wCellConvert(d.get(), W_DATETIME);
    EXPECT_EQ(d->datetime, local(2005, 12, 25, 10, 30));
    EXPECT_EQ(text(d.get()), "Sunday, December 25, 10:30:00");

    // The text made does not convert back.
    Cell back;
    wCellSetString(back.get(), text(d.get()).c_str(), -1);
    EXPECT_EQ(caught([&] { wCellConvert(back.get(), W_DATETIME); }),
              (Caught{0, "No se puede convertir string a datetime "}));

    // Same second: not equal (no equal op), but compare 0.
    Cell e;
    wCellSetDateTime(e.get(), d->datetime);
    EXPECT_FALSE(wCellEqual(d.get(), e.get()));
    EXPECT_EQ(wCellCompare(d.get(), e.get()), 0);
    wCellSetDateTime(e.get(), d->datetime + 1);
    EXPECT_EQ(wCellCompare(d.get(), e.get()), -1);
    // Not a number.
    EXPECT_EQ(caught([&] { wCellToNumber(d.get()); }).message, "No se puede convertir datetime a number ");
}

TEST_F(DateTimeTest, Parts) {
    wTime t = local(2005, 12, 25, 10, 30, 7);  // a Sunday
    struct Row {
        char letter;
        const char *text;
    } rows[] = {{'d', "25"}, {'h', "10"}, {'n', "30"}, {'s', "7"},         {'m', "12"},
                {'y', "2005"}, {'w', "0"}, {'M', "December"}, {'W', "Sunday"}, {'D', "Sunday"}};
    for (const Row &r : rows) {
        wDateTimePush(r.letter, t);
        wCell *c = wStackPop();
        EXPECT_EQ(text(c), r.text) << r.letter;
        wCellClear(c);
    }
    EXPECT_EQ(caught([&] { wDateTimePush('x', t); }),
              (Caught{0, "Formato de fecha desconocido \"x\" (wDateTimePush)"}));
}

// Times are 64-bit: dates past 2038 survive the round trip.
TEST_F(DateTimeTest, BeyondYear2038) {
    wTime t = 0;
    ASSERT_TRUE(wDateParse("6/15/2100 08:00", &t));
    EXPECT_GT(t, wTime{INT32_MAX});
    wDateTimePush('y', t);
    EXPECT_EQ(wStackPopNumber(), 2100.0f);
}

}  // namespace
