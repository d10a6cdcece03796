// The one table of builtin routines. Every layer reads it: the engine registers its rows
// as global routines, the book files store actions by row name, the program-text generator
// turns recorded actions into calls, the behaviour editor builds its dialogs from the
// captions, and the metadata file lists names with their parameter texts.
#pragma once

#include <cstdint>

// A builtin pops its own arguments from the data stack and pushes its result.
using wBuiltinRoutine = void (*)();

struct wBuiltinEntry {
    const char *name;         // lower case, as scripts write it; may end in "$"
    wBuiltinRoutine routine;  // bound by the library that owns the family (see wBindBuiltin);
                              // stays null for the editor's pseudo-actions zscodigo and
                              // zsestvalorvariable, which the program generator writes out
    int32_t required;         // required arguments (0 to 17)
    int32_t optional;         // optional arguments (0 to 3), or 20 for open-ended rows
    int32_t category;         // action category 0 to 17; 18 = not offered to authors
    int32_t form;             // parameter-form kind 0 to 15; 16 = no form
    const char *captions[16]; // dialog field captions, null past the last
    int32_t filter;           // -1 nothing, -2 any page object, -3 a page, else an object kind
    const char *paramText;    // declared parameter list shown to authors
};

constexpr int wBuiltinCount = 525;
constexpr int32_t W_CATEGORY_NONE = 18;
constexpr int32_t W_FORM_NONE = 16;
constexpr int32_t W_OPTIONAL_OPEN = 20;

// Values of the filter field that are not object kinds.
constexpr int32_t W_FILTER_NONE = -1;        // the first parameter names nothing special
constexpr int32_t W_FILTER_ANY_OBJECT = -2;  // any object of the current page
constexpr int32_t W_FILTER_PAGE = -3;        // a page of the book

// Rows 0..wBuiltinCount-1, then a row whose name is null.
extern wBuiltinEntry wBuiltinTable[wBuiltinCount + 1];

// Row index of a name (exact, case-sensitive), or -1; a null name gives -1.
// Built once into a hash index on first use, so it is cheap to call often.
int wBuiltinFind(const char *name);

// Binds the routine of a row by name (each family's library does this for its rows
// before the engine registers the table). Returns false when no row has that name.
bool wBindBuiltin(const char *name, wBuiltinRoutine routine);
