// Date and time values: seconds since 1970 in 64 bits, shown and split in local time.
#pragma once

#include <ctime>

#include "engine/value.h"

wTime wTimeNow();
// Local calendar fields of a time; false when the time is beyond what the calendar holds.
bool wTimeLocal(wTime t, std::tm *out);
// The date parser: 12/25/2005 10:30, December 25, 2005, 25 december 05, 3:15 pm ...
// Returns false when the text is no date or time.
bool wDateParse(const char *text, wTime *out);
// Pushes one part of the local date and time: d h n s m y w (numbers), M W D (names).
void wDateTimePush(char letter, wTime t);

// Type operations, for the table of value types.
int wDateTimeFromTextOp(wCell *cell, const char *text);
char *wDateTimeToTextOp(const wCell *cell, int quote, int limit);
int wDateTimeCompareOp(const wCell *a, const wCell *b);
