// Values inside values: lists, arrays, tables and instances hold other values, to any depth
// a script chooses (a list nested 200,000 deep, a chain of a million instances) and even
// themselves (l[1] = l). The three operations that go down into them, freeing, cloning and
// making their text, walk with a work stack of their own here instead of native recursion,
// so that no depth a script builds can exhaust the native stack. A container met again
// while it is being cloned or shown (one that holds itself) is copied or shown once.
//
//     wCellClone(copy, l)   // the clone ops of lists, arrays and instances come here
//     wCellTextStart(l, 1, 0, 1024, &cut)   // the error report's view of a huge value
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/value.h"

// Frees a block whose last reference has gone (a list, table or array with its reference
// count at 0, or a managed instance whose finalizer has run), and then, in a loop, every
// block that only it held, finalizers first as recursion would run them. Lists and tables
// come with their busy flag set.
void wFreeNested(int32_t type, void *block);

// The deep clone of a list, an array or an instance into `dst` (a blank cell): lists,
// arrays and instances inside are cloned too, every other value by its own clone op (a
// table's clone shares its values). One that is met again inside its own clone gives its
// copy.
void wCloneNested(wCell *dst, const wCell *src);

// The text of a value, as the to-text ops make it: wCellToText (cell, quote, limit). With
// maxBytes above 0 the text stops after about that many bytes and *cut tells whether it
// was cut; a huge string is then never copied whole.
std::string wCellTextStart(const wCell *cell, int quote, int limit, size_t maxBytes, bool *cut);
