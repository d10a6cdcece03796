// What the builtin libraries share: a view of the running builtin's arguments and the
// binding of a family's routines to their rows of the builtin table.
//
// A builtin reads its arguments where they lie (the top cells of the data stack, the last
// one on top) and leaves its result in their place. A result made from the first argument
// is built in that argument's own cell, so most string builtins allocate only the bytes of
// their result:
//
//     wArgs a;                       // at entry, before anything is popped or pushed
//     int32_t n = a.integer(2);
//     wCell *s = a.string(1);        // converted in place
//     wStringSlice(s, s, 1, n);
//     a.keepFirst();                 // drops the other arguments; s is the result
#pragma once

#include <cstdint>

#include "engine/builtin_table.h"
#include "engine/stack.h"
#include "engine/value.h"

struct wArgs {
    int32_t count;  // arguments passed (the running frame's argument count)
    int32_t base;   // stack height below the first argument

    wArgs() : count(wCurrentFrame ? wCurrentFrame->argc : 0), base(wStackHeight() - count) {}

    // Argument i, 1 = the first.
    wCell *operator[](int i) const { return wStackItem(base + i); }
    // Argument i as a number (a text that holds no number raises the conversion error).
    float number(int i) const { return wCellToNumber((*this)[i]); }
    // Argument i as a number truncated toward zero.
    int32_t integer(int i) const { return wTruncate(number(i)); }
    // Argument i converted to a string in its own cell.
    wCell *string(int i) const {
        wCell *c = (*this)[i];
        if (c->type != W_STRING) wCellConvert(c, W_STRING);
        return c;
    }
    // Everything above the first argument is dropped: the first argument is the result.
    void keepFirst() const { wStackDropCells(wStackHeight() - base - 1); }
    // The arguments are dropped and a number is the result.
    void returnNumber(float x) const {
        wStackDropCells(wStackHeight() - base);
        wStackPushNumber(x);
    }
};

// One row of a family's bindings: a builtin-table name and its routine.
struct wBuiltinBinding {
    const char *name;
    wBuiltinRoutine routine;
};

// Binds every row of the list (ended by a null name); a name that is no row of the builtin
// table is an internal error of the family.
void wBindBuiltins(const wBuiltinBinding *rows);

// The classic library of numbers, strings, conversions and dates, one family per unit.
void wBindNumberBuiltins();
void wBindStringBuiltins();
void wBindDateBuiltins();
// The three above.
void wBindClassicBuiltins();
