/*
 * Turns free-form date text into seconds since 1970 and turns such times back into text or single
 * calendar parts, in local time. Parsing goes through the text once, sorting numbers and words
 * into date and time fields, and the C library then combines them into one time. The opposite
 * direction splits a time into local fields first, and a time the calendar can't hold raises a
 * conversion error. The cell operations at the end are thin layers over these two paths.
 */
#include "engine/datetime.h"

#include <cctype>
#include <cstring>

#include "engine/error.h"
#include "engine/memory.h"
#include "engine/stack.h"

namespace {

const char *const kMonths[12] = {"january", "february", "march",     "april",   "may",      "june",
                                 "july",    "august",   "september", "october", "november", "december"};

// Month 1..12 of an English month name, short ("jan") or long ("january"); 0 otherwise.
int monthOfWord(const char *word) {
    // The word must already be in lower case. The 0 for no match doubles as false in the parser's
    // condition.
    size_t n = std::strlen(word);
    for (int m = 0; m < 12; ++m)
        if ((n == 3 && std::strncmp(word, kMonths[m], 3) == 0) || std::strcmp(word, kMonths[m]) == 0)
            return m + 1;
    return 0;
}

// Taking unsigned char keeps bytes above 127 from reaching the ctype functions as negative values,
// which is undefined.
bool isDigit(unsigned char c) { return std::isdigit(c) != 0; }
bool isLetter(unsigned char c) { return std::isalpha(c) != 0; }

// True when the next word, after blanks, is "am" or "pm": the number before it is an hour.
bool meridiemFollows(const unsigned char *p) {
    while (*p == ' ' || *p == '\t') ++p;
    // The tests stop at the first non-letter, so nothing past the terminator is read. The third
    // one turns down longer words such as "amber".
    if (!isLetter(p[0]) || !isLetter(p[1]) || isLetter(p[2])) return false;
    char a = static_cast<char>(std::tolower(p[0])), m = static_cast<char>(std::tolower(p[1]));
    return (a == 'a' || a == 'p') && m == 'm';
}

[[noreturn]] void outOfRange() { wErrorRaise(W_ERR_CONVERSION, "Fecha fuera de rango"); }

}  // namespace

wTime wTimeNow() { return static_cast<wTime>(std::time(nullptr)); }

bool wTimeLocal(wTime t, std::tm *out) {
    std::time_t tt = static_cast<std::time_t>(t);
    return localtime_r(&tt, out) != nullptr;
}

bool wDateParse(const char *text, wTime *out) {
    std::tm today{};
    if (!wTimeLocal(wTimeNow(), &today)) return false;
    // Fields the text leaves out keep these values: "10:30" is today at that time, and "12/25" is
    // midnight in the current year.
    int64_t year = today.tm_year + 1900, month = today.tm_mon + 1, day = today.tm_mday;
    int64_t hour = 0, minute = 0, second = 0;
    bool monthSeen = false, monthFromNumber = false, daySeen = false, yearSeen = false;
    bool hourSeen = false, afterColon = false;
    int timeParts = 0;

    const auto *p = reinterpret_cast<const unsigned char *>(text);
    while (*p) {
        if (isDigit(*p)) {
            int64_t n = 0;
            for (; isDigit(*p); ++p)
                if (n < 100000000) n = n * 10 + (*p - '0');  // a longer run stays out of range
            bool colon = *p == ':';
            // Only an hour takes am/pm: once a date number was read, a number before am/pm
            // is the next date part (so "12/25/2005 am" keeps its year).
            const bool dateNumberRead = monthFromNumber || daySeen || yearSeen;
            // A colon on either side marks a time part. In "10:30:15" the 15 has none after it and
            // is recognised by afterColon, left set by the 30.
            if (colon || afterColon || (!dateNumberRead && meridiemFollows(p))) {
                if (timeParts == 0) {
                    hour = n;
                    hourSeen = true;
                } else if (timeParts == 1) {
                    minute = n;
                } else {
                    second = n;
                }
                ++timeParts;
                afterColon = colon;
            } else if (!monthSeen) {
                month = n;
                monthSeen = monthFromNumber = true;
            } else if (!daySeen) {
                day = n;
                daySeen = true;
            } else if (!yearSeen) {
                // Short years are completed: 5 gives 2005, 31 gives 2031, 32 gives 1932 and 99
                // gives 1999. From 100 on the number is the year itself.
                year = n <= 31 ? 2000 + n : n <= 99 ? 1900 + n : n;
                yearSeen = true;
            } else {
                return false;
            }
        } else if (isLetter(*p)) {
            char word[16];
            int len = 0;
            // Letters past the fifteenth are counted but not stored, so the length check below can
            // reject the word without overrunning the buffer.
            for (; isLetter(*p); ++p, ++len)
                if (len < 15) word[len] = static_cast<char>(std::tolower(*p));
            if (len > 15) return false;
            word[len] = 0;
            if (std::strcmp(word, "am") == 0) {
                if (hourSeen && hour == 12) hour = 0;  // 12 am is midnight
            } else if (std::strcmp(word, "pm") == 0) {
                if (hourSeen && hour < 12) hour += 12;  // 12 pm is noon
            } else if (int m = monthOfWord(word)) {
                // "25 december": the number read as a month was the day.
                if (monthFromNumber) {
                    day = month;
                    daySeen = true;
                } else {
                    // A month name without a day means the first; daySeen stays false so that a
                    // following number can still replace it.
                    day = 1;
                }
                month = m;
                monthSeen = true;
                monthFromNumber = false;
            } else if (!monthSeen) {
                // An unknown word is an error only before a month is known; later ones are
                // skipped.
                return false;
            }
        } else {
            ++p;
        }
    }
    if (!monthSeen && !hourSeen) return false;

    std::tm t{};
    t.tm_year = static_cast<int>(year - 1900);
    t.tm_mon = static_cast<int>(month - 1);
    t.tm_mday = static_cast<int>(day);
    t.tm_hour = static_cast<int>(hour);
    t.tm_min = static_cast<int>(minute);
    t.tm_sec = static_cast<int>(second);
    // A negative value lets mktime work out whether daylight saving applies on that date.
    t.tm_isdst = -1;
    std::time_t r = std::mktime(&t);
    if (r == static_cast<std::time_t>(-1)) return false;
    *out = static_cast<wTime>(r);
    return true;
}

namespace {

struct NumberPart {
    char letter;
    int std::tm::*field;
    int offset;
};
// Letters are case-sensitive: 'm' is the month number, 'M' its name. The offsets correct tm's
// counting of months from 0 and years from 1900.
const NumberPart kNumberParts[] = {
    {'d', &std::tm::tm_mday, 0}, {'h', &std::tm::tm_hour, 0},    {'n', &std::tm::tm_min, 0},
    {'s', &std::tm::tm_sec, 0},  {'m', &std::tm::tm_mon, 1},     {'y', &std::tm::tm_year, 1900},
    {'w', &std::tm::tm_wday, 0},
};

struct NamePart {
    char letter;
    const char *format;
};
const NamePart kNameParts[] = {{'M', "%B"}, {'W', "%A"}, {'D', "%A"}};

}  // namespace

// Either pushes exactly one value on the data stack or raises an error.
void wDateTimePush(char letter, wTime t) {
    std::tm tm{};
    for (const NumberPart &part : kNumberParts) {
        if (part.letter != letter) continue;
        if (!wTimeLocal(t, &tm)) outOfRange();
        wStackPushNumber(static_cast<float>(tm.*part.field + part.offset));
        return;
    }
    for (const NamePart &part : kNameParts) {
        if (part.letter != letter) continue;
        if (!wTimeLocal(t, &tm)) outOfRange();
        char buf[64];
        // After a result of 0 the buffer's contents are unspecified, so it is made an empty
        // string.
        if (std::strftime(buf, sizeof buf, part.format, &tm) == 0) buf[0] = 0;
        wStackPushString(buf);
        return;
    }
    wErrorRaise(W_ERR_CONVERSION, "Formato de fecha desconocido \"%c\" (wDateTimePush)", letter);
}

int wDateTimeFromTextOp(wCell *cell, const char *text) {
    wTime t;
    // On failure the cell keeps its old value.
    if (!wDateParse(text, &t)) return 0;
    cell->datetime = t;
    return 1;
}

char *wDateTimeToTextOp(const wCell *cell, int, int) {
    std::tm tm{};
    if (!wTimeLocal(cell->datetime, &tm)) outOfRange();
    char buf[64];
    if (std::strftime(buf, sizeof buf, "%A, %B %d, %H:%M:%S", &tm) == 0) buf[0] = 0;
    return wCStrDup(buf);
}

int wDateTimeCompareOp(const wCell *a, const wCell *b) {
    // Compared rather than subtracted, because a 64-bit difference might not fit the int result.
    return a->datetime < b->datetime ? -1 : a->datetime > b->datetime ? 1 : 0;
}
